#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace Engine {
class ParticleEmitter;
}

namespace FillTheSack {

class MoneySack;

// Plays the pour by one finger only: it presses the screen to start, then
// drags so the sack sits under the next note about to fall in (Mode::Win)
// or on the far side from the stream (Mode::Fail). It reads the falling
// notes as a player's eye would and aims a little ahead of the sack's
// smoothed follow. A human-like finger now and then misjudges a turn of the
// stream (a wrong choice) and drags the wrong way for a moment.
class FillTheSackAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    static constexpr int PointerId = 0;
    // Notes lower than this above the mouth are left to the sack's lag.
    static constexpr float LookAheadHeight = 0.35f;
    // A misjudged turn: how long the finger goes the wrong way, and how far.
    static constexpr float MisjudgeSeconds = 0.35f;
    static constexpr float MisjudgeDistance = 0.8f;
    // The stream moves less than this in a frame: no turn to judge.
    static constexpr float StillStep = 0.005f;

    void SetLinks(MoneySack* sack, Engine::ParticleEmitter* stream, float mouthHeight, Mode mode) {
        _sack = sack;
        _stream = stream;
        _mouthHeight = mouthHeight;
        SetMode(mode);
    }

protected:
    void LateUpdate() override;

private:
    float AimX() const;

    MoneySack* _sack = nullptr;
    Engine::ParticleEmitter* _stream = nullptr;
    float _mouthHeight = 0.0f;
    bool _pressed = false;
    float _lastAim = 0.0f;
    int _heading = 0;
    float _misjudged = 0.0f;
};

} // namespace FillTheSack
