/*
 * Plays a particle burst in the colour of the bale and hides the emitter's object again after a
 * delay that each new burst restarts.
 */
#include "game/minigames/pin/PinDropBurst.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace PinMiniGame {

void PinDropBurst::Play(const Engine::Material* baleMaterial) {
    if (_emitter == nullptr) {
        return;
    }
    ++_plays;
    Engine::ParticleEmitter::Settings settings = _emitter->GetSettings();
    if (baleMaterial != nullptr) {
        settings.StartColor = baleMaterial->MainColor;
        settings.EndColor = baleMaterial->MainColor.WithAlpha(0.0f);
        _emitter->SetSettings(settings);
    }
    _emitter->Owner().SetActive(true);
    _emitter->Play();
    // The hide still pending from an earlier drop would cut this burst short.
    if (_hidingRuns) {
        StopRoutine(_hiding);
    }
    // A particle born at the end of the duration still has its lifetime to go: 0.5 s plus 1 s
    // hides the object after 1.5 s.
    _hiding = StartRoutine(HideAfter(settings.Duration + settings.LifetimeMax));
    _hidingRuns = true;
}

Engine::Routine PinDropBurst::HideAfter(float seconds) {
    co_await Engine::Wait::Seconds{seconds};
    _hidingRuns = false;
    if (_emitter != nullptr) {
        _emitter->Owner().SetActive(false);
    }
}

void PinDropBurst::OnDestroy() { _emitter = nullptr; }

} // namespace PinMiniGame
