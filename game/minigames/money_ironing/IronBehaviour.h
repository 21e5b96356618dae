#pragma once

#include "engine/core/Color.h"
#include "engine/events/Event.h"
#include "engine/tweens/TweenScheduler.h"
#include "game/minigames/framework/PlayerInputBase.h"

#include <optional>

namespace Engine {
class ParticleEmitter;
}

namespace GameMechBehaviours::GameItems {

// The iron: the player drags it over the note on the board, where it leaves
// its colour. Lifting it judges the note: flat when more than
// FULL_PAINT_TRESHOLD texels of the active note carry the iron's colour, or
// as many as the level asks for instead.
class IronBehaviour : public InputControllers::PlayerInputBase {
public:
    static constexpr float POSITION_Y_OFFSET = 0.07f;
    static constexpr int FULL_PAINT_TRESHOLD = 16500;
    static constexpr float TurnDuration = 0.2f;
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
    float PositionYUp() const { return _positionYUp; }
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
    void Paint();
    void Turn(const Engine::Vec3& euler);

    float _smoothDampTime = 0.05f;
    Engine::GameObject* _meshContainer = nullptr;
    Engine::ParticleEmitter* _steamEffect = nullptr;
    Engine::Color _color = Engine::Colors::White;
    Engine::Vec3 _targetMovementPosition{0.0f};
    Engine::Vec3 _releaseTargetPosition{0.0f};
    Engine::Vec3 _selectedRotation{0.0f, -40.0f, 0.0f};
    Engine::Vec3 _initialRotation{0.0f};
    float _positionYUp = 0.0f;
    bool _held = false;
    std::optional<Engine::Vec2> _lastUv;
    Engine::TweenId _turn = 0;
};

} // namespace GameMechBehaviours::GameItems
