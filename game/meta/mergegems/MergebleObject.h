#pragma once

#include "engine/core/Math.h"
#include "engine/events/Subscription.h"
#include "game/meta/mergegems/MergeGemTypes.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Collider;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace GameMechBehaviours::MiniGames::MergeGems {

class MergeGemGridTile;
class MergeGemsMiniGameManager;

// A gem on the board. Idle it rests on its tile's anchor with its collider
// on; dragged it follows the finger over the board (collider off, so the
// tiles below see the pointer); on release it glides to a free tile or
// back home, and a drop that touches two gems of its tier merges the three
// into one gem of the next tier on the dropped gem's tile.
class MergebleObject : public InputControllers::PlayerInputBase {
public:
    static constexpr float SmoothDampTime = 0.1f;
    static constexpr float POSITION_Y_OFFSET = 2.0f;
    // Within this of its aim a gem snaps onto it and has arrived.
    static constexpr float ArrivalDistance = 0.01f;

    explicit MergebleObject(MergebleTierTypes tier) : MergebleTierType(tier) {}

    const MergebleTierTypes MergebleTierType;

    void Initialize(MergeGemsMiniGameManager* manager, MergeGemGridTile* tile, bool enabled);
    void SetDropAction(MergeGemGridTile* tile);
    // Looks for a group at its own tile and merges it on arrival (at once
    // when it already rests there). Returns whether a group was found.
    bool CheckIfMergeble();
    void MoveToMerge(Engine::GameObject& parent, std::function<void()> onFinish);
    void Merge();
    void PlayMergeAnimation();
    void OnAnimEventOccured(const std::string& name);

    MergeGemGridTile* Tile() const { return _tile; }
    // Resting on its tile, ready for a finger.
    bool IsIdle() const;
    bool IsHeld() const { return _held; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    void Bind();
    void AimAt(const Engine::Vec3& screenPoint);
    void SetColliderEnabled(bool enabled);
    bool IsColliderEnabled() const;
    void MoveThere();
    void ReturnHome();
    // The merge list is taken now; the returned step runs on arrival.
    std::function<void()> MergeStep(std::vector<MergeGemGridTile*> foundList);

    MergeGemsMiniGameManager* _manager = nullptr;
    Engine::Collider* _collider = nullptr;
    Engine::Animator* _animator = nullptr;
    Utilities::AnimEventTriggerDetector* _animEventTriggerDetector = nullptr;
    MergeGemGridTile* _tile = nullptr;
    MergeGemGridTile* _targetTile = nullptr;
    Engine::Vec3 _targetMovementPosition{0.0f};
    float _positionY = 0.0f;
    bool _moveLocal = false;
    int _mergeFinishedCounter = 0;
    // Set once the merge that this gem receives has made its successor.
    bool _upgraded = false;
    bool _receivingMerge = false;
    bool _bound = false;
    // Between a press on it and the release.
    bool _held = false;
    std::function<void()> _moveCallback;
    std::function<void()> _dropAction;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
