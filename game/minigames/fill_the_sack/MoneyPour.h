#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
}

namespace FillTheSack {

// Lets the level's notes out of the pipe's particle system, evenly over
// the pour and exactly as many as the level says, so a sack that catches
// them all holds the whole count.
class MoneyPour : public Engine::Component {
public:
    void SetEmitter(Engine::ParticleEmitter* emitter) { _emitter = emitter; }
    void Begin(int count, float seconds);

    int Emitted() const { return _emitted; }
    bool IsPouring() const { return _emitted < _count; }

protected:
    void Update() override;

private:
    Engine::ParticleEmitter* _emitter = nullptr;
    int _count = 0;
    int _emitted = 0;
    float _seconds = 1.0f;
    float _elapsed = 0.0f;
};

} // namespace FillTheSack
