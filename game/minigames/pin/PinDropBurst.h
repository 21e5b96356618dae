#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleEmitter;
} // namespace Engine

namespace PinMiniGame {

// The particles a bale sets off where it lands (in the suitcase, in the
// shredder): they take the bale's colour, the object shows, the system
// plays, and a routine, restarted on each drop, hides the object again
// once the system's duration has passed.
class PinDropBurst : public Engine::Component {
public:
    void SetEmitter(Engine::ParticleEmitter* emitter) { _emitter = emitter; }
    void Play(const Engine::Material* baleMaterial);
    int Plays() const { return _plays; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine HideAfter(float seconds);

    Engine::ParticleEmitter* _emitter = nullptr;
    Engine::RoutineHandle _hiding{};
    bool _hidingRuns = false;
    int _plays = 0;
};

} // namespace PinMiniGame
