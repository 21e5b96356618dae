#pragma once

#include "engine/core/Math.h"
#include "game/ui/TransitionParticleUI.h"

#include <vector>

namespace Engine {
class Image;
}

namespace UI::Transition {

// A burst of banknotes and coins from the middle of the screen, drawn as
// UI images and moved on real time. Also serves the golden-key burst with
// other sprites.
class GreenMoneyTransitionParticleUI : public TransitionParticleUI {
public:
    // The burst's own settings: how long it emits and how long one piece lives.
    struct ParticleSystem {
        float Duration = 0.2f;
        float MaxStartLifetime = 1.4f;
        float Speed = 2400.0f;
        float Gravity = 2600.0f;
    };

    explicit GreenMoneyTransitionParticleUI(TransitionParticleTypes type = TransitionParticleTypes::GreenMoneyParticles)
        : TransitionParticleUI(type) {}

    // The pieces are the caller's images below this screen.
    void SetParticles(std::vector<Engine::Image*> pieces) { _pieces = std::move(pieces); }
    ParticleSystem& Particles() { return _particleSystem; }
    float MaxParticleLifeTime() const override { return _particleSystem.Duration + _particleSystem.MaxStartLifetime; }

protected:
    void OnAfterOpen(const std::any& parameters) override;
    void Update() override;

private:
    struct Piece {
        Engine::Vec2 Velocity{0.0f};
        float Delay = 0.0f;
        float Lifetime = 1.0f;
        float Spin = 0.0f;
    };
    ParticleSystem _particleSystem;
    std::vector<Engine::Image*> _pieces;
    std::vector<Piece> _state;
    float _elapsed = 0.0f;
};

} // namespace UI::Transition
