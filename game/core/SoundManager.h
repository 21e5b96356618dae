#pragma once

#include "engine/audio/AudioMixer.h"
#include "sdk/haptics/HapticTypes.h"

#include <string_view>

namespace Engine {
class AudioSystem;
class Context;
} // namespace Engine

namespace Managers {

// The one gate for the game's sounds, as VibrationManager is for haptics:
// honours the player's sound setting, falls silent while the game is
// covered (paused, an ad or a dialog up), and keeps the music playing that
// the game is in. Sounds are named (see Sounds.h); an unknown name plays
// nothing and is logged.
class SoundManager {
public:
    using VoiceId = Engine::AudioMixer::VoiceId;
    using HapticTypes = Haptics::HapticTypes;
    // Like the haptics' gate: at most one haptic sound per this many seconds.
    static constexpr float HapticGateTime = 0.1f;
    static constexpr float MusicFadeSeconds = 0.4f;
    static constexpr float CountUpTickSeconds = 0.07f;
    static constexpr const char* UnknownSoundMessage = "Unknown sound \"{}\"; nothing plays";

    SoundManager() = delete;

    // Start-up links the context and the audio system (nullptr: no sound at
    // all); both must outlive the link, which Reset drops.
    static void SetUp(Engine::Context& context, Engine::AudioSystem* audio);
    static void Reset();

    // gain scales the sound's own volume; rate plays it faster and higher.
    static VoiceId Play(std::string_view sound, float gain = 1.0f, float rate = 1.0f);
    // A sound that stands for the haptic played with it: the haptic's own
    // sound is left out (the two share the haptic gate).
    static VoiceId PlayWithHaptic(std::string_view sound, float gain = 1.0f, float rate = 1.0f);
    // The ticks of an amount counting up over seconds, rising in pitch.
    static void PlayCountUp(float seconds, bool ignoreTimeScale);
    // A looping sound, until Stop.
    static VoiceId PlayLoop(std::string_view sound);
    static void Stop(VoiceId voice);
    // The sound of each haptic kind, past its own gate and whatever the
    // vibration setting says. The loop forms stand for the haptic loops.
    static void PlayHaptic(HapticTypes hapticType);
    static void PlayHapticLoopFor(float seconds, bool ignoreTimeScale);
    static void PlayHapticLoop();
    static void StopHapticLoop();
    // The music of where the game is; the same track again goes on playing.
    static void PlayMusic(std::string_view track);

    // The game is covered: paused, or an ad or a dialog over it.
    static void SetCovered(bool covered);
    // Applies the sound setting and the cover at once.
    static void Refresh();
    static bool IsSilenced();

private:
    static Engine::AudioSystem* Audio();

    static inline Engine::Context* _context = nullptr;
    static inline Engine::AudioSystem* _audio = nullptr;
    static inline bool _covered = false;
    static inline double _hapticGateUntil = -1.0;
    static inline VoiceId _hapticLoop = 0;
    static inline std::string_view _musicTrack;
    static inline VoiceId _music = 0;
};

} // namespace Managers
