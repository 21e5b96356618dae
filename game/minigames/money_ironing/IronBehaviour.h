#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "game/minigames/framework/HeldTool.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <optional>

namespace Engine {
class ParticleEmitter;
}

namespace GameMechBehaviours::GameItems {

// The iron: a tool the player takes from its rest beside the board (as the
// game field's lamp and glass are, HeldTool) and drags over the note on the
// board, where it leaves its colour. Lifting it judges the note: flat when
// more than FULL_PAINT_TRESHOLD texels of the active note carry the iron's
// colour, or as many as the level asks for instead.
class IronBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = 0.07f;
    static constexpr int FULL_PAINT_TRESHOLD = 16500;
    static constexpr float TurnDuration = 0.2f;
    // Held low over the board, turned a little, right under the finger.
    static constexpr HeldTool::Shape Shape{.PositionYOffset = POSITION_Y_OFFSET,
                                           .SelectedRotation = {0.0f, -40.0f, 0.0f},
                                           .GrabTurnSeconds = TurnDuration};
    // The iron's sole, in texels of the note's paint mask.
    static constexpr float SoleRadius = 26.0f;

    static inline Engine::Event<bool> MoneyFullyIroned;
    static inline Engine::Event<> ironDragged;
    static void ClearEvents() {
        MoneyFullyIroned.Clear();
        ironDragged.Clear();
    }

    struct Links {
        float SmoothDampTime = 0.05f;
        Engine::GameObject* MeshContainer = nullptr;
        Engine::ParticleEmitter* SteamEffect = nullptr;
        Engine::Color PaintColor = Engine::Colors::White;
    };
    void SetLinks(const Links& links);

    Engine::Color PaintColor() const { return _color; }
    float PositionYUp() const { return _tool.PositionYUp(); }
    bool IsHeld() const { return _tool.IsHeld(); }

protected:
    void Awake() override;
    void Update() override;

    void OnObjectSelected(const Engine::PointerEvent& event) override;
    void OnObjectDragged(const Engine::PointerEvent& event) override;
    void OnObjectReleased(const Engine::PointerEvent& event) override;
    void InitOnActivate() override {}

private:
    void Paint();

    float _smoothDampTime = 0.05f;
    Engine::GameObject* _meshContainer = nullptr;
    Engine::ParticleEmitter* _steamEffect = nullptr;
    Engine::Color _color = Engine::Colors::White;
    // Its rest, the drag plane, the turn of the mesh while held.
    HeldTool _tool{Shape};
    std::optional<Engine::Vec2> _lastUv;
};

} // namespace GameMechBehaviours::GameItems
