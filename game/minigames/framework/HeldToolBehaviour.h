#pragma once

#include "engine/events/Event.h"
#include "game/minigames/framework/Sounds.h"
#include "game/minigames/framework/HeldTool.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <string_view>

namespace GameMechBehaviours::GameItems {

// A game-field tool the player picks up from the table: the UV lamp and the
// magnifying glass are this behaviour with their own Tool (see
// UVLightBehaviour.h, MagnifyingGlassBehaviour.h). Its pointer handlers run
// whether or not the component is enabled; the follow movement runs only
// while it is.
template <typename Tool>
class HeldToolBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = Tool::Shape.PositionYOffset;

    // Raised on every press; the game-field tutorial waits for it.
    static inline Engine::Event<> Clicked;

    struct Links {
        Engine::GameObject* MeshContainer = nullptr;
        // Shown while pressed: the UV lamp's lit purple area (the glass has none).
        Engine::GameObject* PurplePlane = nullptr;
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
    HeldTool _tool{Tool::Shape};
};

// The UV lamp: while pressed it lights a purple area in which the UV look of
// the notes shows, where a fake shows. Held high and tilted toward the
// notes, well off the finger; it lights up where it is on the press and
// follows once dragged.
struct UvLampTool {
    static constexpr HeldTool::Shape Shape{.PositionYOffset = 1.2f,
                                           .SelectedRotation = {60.0f, 80.0f, 60.0f},
                                           .FingerShift = {-0.65f, 0.0f, 1.0f}};
    static constexpr std::string_view Sound = Managers::Sounds::UvLamp;
    static constexpr bool JumpsToFingerOnPress = false;
};

// The magnifying glass: held over a note it shows the note's magnified look,
// where a doodle shows. Held with the lens turned toward the player, just off
// the finger, under which it jumps on the press.
struct MagnifierTool {
    static constexpr HeldTool::Shape Shape{.PositionYOffset = 0.3f,
                                           .SelectedRotation = {0.0f, 150.0f, 0.0f},
                                           .FingerShift = {-0.1f, 0.0f, 1.0f}};
    static constexpr std::string_view Sound = Managers::Sounds::Magnifier;
    static constexpr bool JumpsToFingerOnPress = true;
};

extern template class HeldToolBehaviour<UvLampTool>;
extern template class HeldToolBehaviour<MagnifierTool>;

} // namespace GameMechBehaviours::GameItems
