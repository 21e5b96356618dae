#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::CrossRoad {

class CrossRoadCamera;
class CrossRoadMiniGameManager;

// One banknote of the queue. Once brought to the start it hops one step
// along the road per tap; a hop that ends on the finish line delivers it.
// A car that catches it shreds it (Dead).
class RoadMoney : public Engine::Component {
public:
    static constexpr const char* JumpAnimation = "Road_Money_Jumping";
    static constexpr const char* DeathAnimation = "Road_Money_Dying";
    static constexpr float MoveTime = 0.25f;
    static constexpr float RestTime = 0.5f;
    // Where the camera looks from relative to the banknote's landing place.
    static constexpr float CameraBehind = 0.9f;
    // Steps add up in floats; a landing this close before the line counts.
    static constexpr float FinishTolerance = 0.01f;

    void SetLinks(Engine::Animator* animator, Engine::Collider* collider) {
        _animator = animator;
        _collider = collider;
    }

    // Places it on the start and ties it to the manager that plays it.
    void Initialize(CrossRoadMiniGameManager* manager, const Engine::Vec3& start, const Engine::Vec3& finish);
    // One step forward, the camera following; ignored during a hop and
    // once dead.
    void Jump(CrossRoadCamera* camera);
    void Move(const Engine::Vec3& position, float time);
    // Into the rest place of the suitcase slot it was put under.
    void MoveRestPosition();
    void PlayJumpAnim(std::function<void()> action);
    // Shredded: it stops where it is and is out of play for good.
    void PlayDeathAnim(std::function<void()> action);

    bool Dead = false;
    bool IsJumping() const { return _animPlaying; }
    // The manager it was brought into play by; nullptr while queued.
    CrossRoadMiniGameManager* Manager() const { return _crossRoadMiniGameManager; }
    Engine::Animator* GetAnimator() const { return _animator; }

private:
    Engine::Animator* _animator = nullptr;
    Engine::Collider* _collider = nullptr;
    CrossRoadMiniGameManager* _crossRoadMiniGameManager = nullptr;
    Utilities::TweenWrapper _tweener;
    bool _animPlaying = false;
    Engine::Vec3 _startLine{0.0f};
    Engine::Vec3 _finishLine{0.0f};
};

} // namespace GameMechBehaviours::MiniGames::CrossRoad
