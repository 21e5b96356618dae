#pragma once

#include "engine/events/Event.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/merge_money/NumericTypes.h"

#include <functional>
#include <vector>

namespace Engine {
class Animator;
class Collider;
class Material;
class Renderer;
class TextMesh;
} // namespace Engine

namespace GameMechBehaviours::GameItems {

using MergeMoneyMiniGame::NumericTypes;

// One wad of banknotes wrapped in a band that shows its value. The player
// drags it onto a wad of the same value; the manager decides what a release
// does (merge, or back to its start).
class MergeMoneyDeckBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = 1.05f;
    static constexpr float COLOR_BLACKED_MULTIPLIER = 0.5f;
    static constexpr float SmoothDampTime = 0.2f;
    static constexpr float ArrivalDistance = 0.1f;
    // The "Double" pulse: the wad swells and settles, and its new band
    // shows at the swell's top.
    static constexpr float DoubleDuration = 0.3f;
    static constexpr float SequenceMoveTime = 0.3f;
    static constexpr float SequencePause = 0.2f;

    // Raised by whichever wad is played; the running manager listens.
    static inline Engine::Event<MergeMoneyDeckBehaviour*> MoneyReleased;
    static inline Engine::Event<NumericTypes> MoneyRaised;
    static inline Engine::Event<MergeMoneyDeckBehaviour*> MoneyDropToCase;
    static inline Engine::Event<> InputTaken;
    static void ClearEvents();

    struct Links {
        Engine::Renderer* Holder = nullptr;
        std::vector<Engine::Renderer*> MoneyMeshes;
        // Plays "Double"; its clip's event "DoubleMaterials" shows the new band.
        Engine::Animator* Anim = nullptr;
        Engine::GameObject* MeshContainers = nullptr;
        Engine::Collider* Collider = nullptr;
        // The number printed on the band.
        Engine::TextMesh* Label = nullptr;
    };
    void SetLinks(const Links& links);

    void SetData(const Engine::Material* material, NumericTypes type);
    void SetDataOnNewStage(const Engine::Material* material, NumericTypes type);
    void SetGhost(bool status);
    void SetNextType(const Engine::Material* material, NumericTypes type);
    void DoubleMaterials();
    void StartSuitCaseSequence(const Engine::GameObject& location);

    // Where the wad goes next and what runs once it is there.
    void MoveTo(const Engine::Vec3& target);
    void SetDestroyed(bool destroyed) { _isDestroyed = destroyed; }
    void ShowMeshes(bool shown);
    void SetColliderEnabled(bool enabled);

    NumericTypes NumericType() const { return _numericType; }
    bool IsSelected() const { return _isSelected; }
    bool IsDestroyed() const { return _isDestroyed; }
    bool IsGhost() const { return _isGhost; }
    bool IsShown() const;
    const Engine::Vec3& InitialPosition() const { return initialPosition; }
    float PositionY() const { return _positionY; }
    float SmoothDamp() const { return _smoothDampTime; }
    const Engine::Material* HolderMaterial() const;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    Engine::Vec3 PointerOnPlane(const Engine::PointerEvent& event) const;
    void ApplyLooks(const Engine::Material* material, NumericTypes type);
    void BackToStart();
    void CancelTweens();
    void RestoreColors();

    NumericTypes _numericType = NumericTypes::_2;
    Engine::Vec3 initialPosition{0.0f};
    Engine::Vec3 initialRotation{0.0f};
    bool _isSelected = false;
    Engine::Renderer* _holder = nullptr;
    std::vector<Engine::Renderer*> _moneyMeshes;
    Engine::Animator* _anim = nullptr;
    Engine::Subscription _animEvents;
    Engine::GameObject* _meshContainers = nullptr;
    Engine::Collider* _collider = nullptr;
    Engine::TextMesh* _label = nullptr;
    Engine::Vec3 _targetMovementPosition{0.0f};
    std::function<void()> _moveCallback;
    std::function<void()> _dropAction;
    NumericTypes _nextType = NumericTypes::_2;
    const Engine::Material* _nextMaterial = nullptr;
    bool _stopUpdate = false;
    bool _isDestroyed = false;
    bool _isGhost = false;
    bool _initialised = false;
    float _smoothDampTime = SmoothDampTime;
    float _positionY = 0.0f;
    std::vector<Engine::TweenId> _tweens;
};

} // namespace GameMechBehaviours::GameItems
