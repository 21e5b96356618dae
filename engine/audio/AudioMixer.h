#pragma once

#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/SoundDesc.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

// Mixes a fixed number of voices into mono floats. The game thread posts
// commands; Mix (the audio thread, or the game thread when recording) applies
// them at the start of its block and mixes without allocating or locking.
// Every start, stop and volume change is faded, and a limiter keeps the
// output at or below -1 dBFS however many voices sound at once.
class AudioMixer {
public:
    static constexpr int VoiceCount = 16;
    // -1 dBFS.
    static constexpr float Ceiling = 0.891250938f;
    static constexpr float Headroom = 0.7f;
    static constexpr int StartFadeSamples = 48;  // 1 ms
    static constexpr int StopFadeSamples = 240;  // 5 ms
    static constexpr int MasterFadeSamples = 480; // 10 ms
    // Voices are named by the game; 0 is none.
    using VoiceId = std::uint32_t;

    struct PlayDesc {
        // Owned by the caller; must stay put while the voice may play.
        const StoredSample* Samples = nullptr;
        std::uint32_t Length = 0;
        AudioBus Bus = AudioBus::Effects;
        bool Loop = false;
        float Gain = 1.0f;
        // Playback speed: 2 is an octave up and half as long.
        float Rate = 1.0f;
        int Priority = 1;
        VoiceId Id = 0;
    };

    AudioMixer();

    // Game thread. False when the queue is full (the command is dropped).
    bool Play(const PlayDesc& desc);
    bool Stop(VoiceId id, float fadeSeconds = 0.005f);
    bool StopBus(AudioBus bus, float fadeSeconds = 0.005f);
    bool SetBusVolume(AudioBus bus, float volume);
    // Silenced fades everything out within MasterFadeSamples; voices go on
    // underneath and are heard again when it lifts.
    bool SetSilenced(bool silenced);

    // Audio thread: applies the posted commands, then writes frames samples.
    void Mix(float* out, int frames);

    // Audio-thread state, read by tests and benchmarks between mixes.
    int ActiveVoices() const;
    bool IsPlaying(VoiceId id) const;

private:
    struct Command {
        enum class Kind : std::uint8_t { Play, Stop, StopBus, BusVolume, Silence };
        Kind What = Kind::Play;
        PlayDesc Play;
        float Value = 0.0f;
    };
    struct Voice {
        PlayDesc Sound;
        double Position = 0.0;
        double EndFadeAt = 0.0;
        float Fade = 0.0f;
        float FadeStep = 0.0f;
        bool Active = false;
        bool Stopping = false;
        // What plays once a stolen voice has faded out.
        bool HasNext = false;
        PlayDesc Next;
        std::uint64_t Started = 0;
    };

    void Apply(const Command& command);
    void Start(Voice& voice, const PlayDesc& desc);
    void FadeOut(Voice& voice, float seconds);
    void MixBlock(float* out, int frames);

    std::array<Voice, VoiceCount> _voices{};
    AudioCommandQueue<Command, 256> _commands;
    float _busVolume[AudioBusCount] = {1.0f, 1.0f};
    float _busTarget[AudioBusCount] = {1.0f, 1.0f};
    float _master = 1.0f;
    float _masterTarget = 1.0f;
    bool _mixedAny = false;
    float _limiterEnvelope = 0.0f;
    float _limiterRelease;
    std::uint64_t _startCount = 0;
};

} // namespace Engine
