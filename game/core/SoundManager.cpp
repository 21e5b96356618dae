/*
 * Plays sounds, looping effects and music, and renders haptics as sounds, over one shared audio
 * system. SetUp has to run first; before it and after Reset, Audio() gives null and the playing
 * calls do nothing. Sounds start through Play, which refuses while the game is covered or sound is
 * switched off. Music alone is remembered through a silence, and Refresh starts it afterwards.
 */
#include "game/core/SoundManager.h"

#include "engine/app/Context.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/FeedbackLink.h"
#include "game/core/GameDataManager.h"
#include "game/minigames/framework/Sounds.h"

#include <algorithm>
#include <fmt/format.h>

namespace Managers {

void SoundManager::SetUp(Engine::Context& context, Engine::AudioSystem* audio) {
    // State from an earlier set-up goes first, since its voice ids belong to the old playback.
    // Refresh comes last because it needs the audio system in place.
    Reset();
    _context = &context;
    _audio = audio;
    FeedbackLink::Install();
    Refresh();
}

void SoundManager::Reset() {
    _context = nullptr;
    _audio = nullptr;
    _covered = false;
    _hapticGateUntil = -1.0;
    _hapticLoop = 0;
    _musicTrack = {};
    _music = 0;
}

// Gives the audio system only when a context is set too, so callers that get a non-null result can
// use _context without a check of their own.
Engine::AudioSystem* SoundManager::Audio() { return _context != nullptr ? _audio : nullptr; }

bool SoundManager::IsSilenced() { return _covered || !GameDataManager::IsSoundEnabled(); }

// A result of 0 means that no voice was started; the loop and music fields use 0 in the same
// sense.
SoundManager::VoiceId SoundManager::Play(std::string_view sound, float gain, float rate) {
    Engine::AudioSystem* audio = Audio();
    if (audio == nullptr || IsSilenced()) {
        return 0;
    }
    const Engine::AudioSystem::SoundId id = audio->Find(sound);
    if (id == Engine::SoundBank::NoSound) {
        _context->GetLog().Warning(fmt::format(UnknownSoundMessage, sound));
        return 0;
    }
    return audio->Play(id, {.Gain = gain, .Rate = rate});
}

SoundManager::VoiceId SoundManager::PlayWithHaptic(std::string_view sound, float gain, float rate) {
    if (Audio() == nullptr) {
        return 0;
    }
    // Closes the gate before playing, so a haptic requested right after this sound is dropped
    // instead of doubling it.
    _hapticGateUntil = _context->GetTime().UnscaledTime() + HapticGateTime;
    return Play(sound, gain, rate);
}

void SoundManager::PlayCountUp(float seconds, bool ignoreTimeScale) {
    if (Audio() == nullptr || IsSilenced()) {
        return;
    }
    // Between 3 and 12 ticks whatever the duration, each a little higher than the last: four ticks
    // play at rates 1.0, 1.125, 1.25 and 1.375.
    const int ticks = std::clamp(static_cast<int>(seconds / CountUpTickSeconds), 3, 12);
    for (int i = 0; i < ticks; ++i) {
        const float rate = 1.0f + 0.5f * static_cast<float>(i) / static_cast<float>(ticks);
        _context->Tweens()
            .DelayedCall(static_cast<float>(i) * CountUpTickSeconds, [rate] { Play(Sounds::MoneyTick, 1.0f, rate); })
            .SetIgnoreTimeScale(ignoreTimeScale);
    }
}

SoundManager::VoiceId SoundManager::PlayLoop(std::string_view sound) { return Play(sound); }

void SoundManager::Stop(VoiceId voice) {
    if (Engine::AudioSystem* audio = Audio(); audio != nullptr) {
        audio->Stop(voice, 0.05f);
    }
}

void SoundManager::PlayHaptic(HapticTypes hapticType) {
    if (Audio() == nullptr) {
        return;
    }
    const double now = _context->GetTime().UnscaledTime();
    // A millisecond's slack: the haptics' gate reopens on the frame its
    // 0.1 s have passed, which the sum of frame times may just miss.
    if (now < _hapticGateUntil - 0.001) {
        return;
    }
    std::string_view sound;
    switch (hapticType) {
    case HapticTypes::Selection: sound = Sounds::HapticSelection; break;
    case HapticTypes::Success: sound = Sounds::HapticSuccess; break;
    case HapticTypes::Warning: sound = Sounds::HapticWarning; break;
    case HapticTypes::Failure: sound = Sounds::HapticFailure; break;
    case HapticTypes::LightImpact: sound = Sounds::HapticLight; break;
    case HapticTypes::MediumImpact: sound = Sounds::HapticMedium; break;
    case HapticTypes::HeavyImpact: sound = Sounds::HapticHeavy; break;
    // Leaves before the gate is moved, so None does not hold back the next haptic.
    case HapticTypes::None: return;
    }
    _hapticGateUntil = now + HapticGateTime;
    Play(sound);
}

void SoundManager::PlayHapticLoopFor(float seconds, bool ignoreTimeScale) {
    if (Audio() == nullptr) {
        return;
    }
    // The haptic loops of a few seconds are the shredders' grinding.
    StopHapticLoop();
    _hapticLoop = PlayLoop(Sounds::ShredLoop);
    // The timer keeps the id of its own loop. If another loop has replaced it by then, the ids
    // differ and the newer one plays on.
    const VoiceId loop = _hapticLoop;
    _context->Tweens()
        .DelayedCall(seconds, [loop] {
            if (_hapticLoop == loop) {
                StopHapticLoop();
            }
        })
        .SetIgnoreTimeScale(ignoreTimeScale);
}

void SoundManager::PlayHapticLoop() {
    if (Audio() == nullptr) {
        return;
    }
    StopHapticLoop();
    _hapticLoop = PlayLoop(Sounds::Rattle);
}

void SoundManager::StopHapticLoop() {
    if (_hapticLoop != 0) {
        Stop(_hapticLoop);
        _hapticLoop = 0;
    }
}

void SoundManager::PlayMusic(std::string_view track) {
    Engine::AudioSystem* audio = Audio();
    // The same track already playing is left alone. Without an audio system the request is only
    // noted.
    if (audio == nullptr || (track == _musicTrack && _music != 0)) {
        _musicTrack = track;
        return;
    }
    audio->StopBus(Engine::AudioBus::Music, MusicFadeSeconds);
    _musicTrack = track;
    // Silenced, the track starts when the silence lifts (Refresh).
    _music = Play(track);
}

void SoundManager::SetCovered(bool covered) {
    if (covered != _covered) {
        _covered = covered;
        Refresh();
    }
}

void SoundManager::Refresh() {
    Engine::AudioSystem* audio = Audio();
    if (audio == nullptr) {
        return;
    }
    const bool silenced = IsSilenced();
    audio->SetSilenced(silenced);
    // A track that already has a voice is not started again; this catches one requested during
    // silence, whose voice is still 0.
    if (!silenced && _music == 0 && !_musicTrack.empty()) {
        _music = Play(_musicTrack);
    }
}

} // namespace Managers
