#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/HeldTool.h"
#include "game/minigames/framework/PlayerInputBase.h"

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

    const Engine::Vec3& TargetMovementPosition() const { return _tool.Target(); }
    const Engine::Vec3& ReleaseTargetPosition() const { return _tool.RestPosition(); }
    float PositionYUp() const { return _tool.PositionYUp(); }
    Engine::Vec3 FingerShiftAmount() const { return _tool.GetShape().FingerShift; }
    bool IsHeld() const { return _tool.IsHeld(); }

protected:
    void Awake() override;
    void Update() override;
    void OnObjectDragged(const Engine::PointerEvent& event) override { _tool.Drag(event); }
    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    Links _links;
    // Held with the lens turned toward the player, just off the finger.
    HeldTool _tool{{.PositionYOffset = POSITION_Y_OFFSET,
                    .SelectedRotation = {0.0f, 150.0f, 0.0f},
                    .FingerShift = {-0.1f, 0.0f, 1.0f}}};
};

} // namespace GameMechBehaviours::GameItems
