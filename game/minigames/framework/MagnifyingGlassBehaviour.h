#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/PlayerInputBase.h"
#include "game/minigames/framework/TweenWrapper.h"

namespace GameMechBehaviours::GameItems {

// The magnifying glass: held over a note it shows the note's magnified look, where a doodle shows.
// Its pointer handlers run whether or not the component is enabled; the
// follow movement runs only while it is.
class MagnifyingGlassBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = 0.3f;

    // Raised on every press; the game-field tutorial waits for it.
    static inline Engine::Event<> Clicked;

    struct Links {
        Engine::GameObject* MeshContainer = nullptr;

        float SmoothDampTime = 0.1f;
    };
    void SetLinks(const Links& links) { _links = links; }

    const Engine::Vec3& TargetMovementPosition() const { return _targetMovementPosition; }
    const Engine::Vec3& ReleaseTargetPosition() const { return _releaseTargetPosition; }
    float PositionYUp() const { return _positionYUp; }
    Engine::Vec3 FingerShiftAmount() const { return _fingerShiftAmount; }

protected:
    void Awake() override;
    void Update() override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    Engine::Vec3 Projected(const Engine::PointerEvent& event) const;
    void RotateMesh(const Engine::Vec3& euler, float duration);

    Links _links;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _releaseTargetPosition{0.0f};
    Engine::Vec3 _selectedRotation{0.0f, 150.0f, 0.0f};
    Engine::Vec3 _initialRotation{0.0f};
    float _positionYUp = 0.0f;
    Engine::Vec3 _fingerShiftAmount{-0.1f, 0.0f, 1.0f};
    Utilities::TweenWrapper _meshTween;
};

} // namespace GameMechBehaviours::GameItems
