#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Samples per second of everything the audio layer makes and plays.
inline constexpr int AudioSampleRate = 48000;

// A stored sound's sample, -1 to 1 as 16 bits: every sound is mono, and the
// mix goes out at 16 bits, so this is all of it a player can hear, in half
// the memory of a float.
using StoredSample = std::int16_t;
inline constexpr float StoredSampleScale = 32767.0f;
inline constexpr float SampleLevel(StoredSample sample) { return static_cast<float>(sample) / StoredSampleScale; }

// Where a sound is mixed: each bus has its own volume.
enum class AudioBus : int { Effects = 0, Music = 1 };
inline constexpr int AudioBusCount = 2;

// One sound made in code: an oscillator (with a pitch sweep) mixed with
// noise, shaped by an envelope and a low-pass filter, played a number of
// times. Times are seconds, pitches hertz.
struct SoundDesc {
    enum class Waveform { Sine, Triangle, Square, Saw, Noise };
    struct Envelope {
        float Attack = 0.005f;
        float Decay = 0.05f;
        // Level held after the decay, 0 to 1, for Hold seconds.
        float Sustain = 0.0f;
        float Hold = 0.0f;
        float Release = 0.02f;
    };

    std::string Name;
    Waveform Wave = Waveform::Sine;
    Envelope Env;
    float Pitch = 440.0f;
    // The pitch at the end of each play (an exponential glide); 0 keeps Pitch.
    float Sweep = 0.0f;
    // Share of white noise in the mix, 0 to 1.
    float Noise = 0.0f;
    // Low-pass cut-off; 0 leaves the sound unfiltered.
    float Filter = 0.0f;
    int Repeats = 1;
    // Silence between repeats, and the pitch factor each repeat multiplies by.
    float Gap = 0.0f;
    float RepeatPitch = 1.0f;
    float Volume = 0.5f;
    // Voice stealing keeps the higher priority; equal ones lose the oldest.
    int Priority = 1;
    AudioBus Bus = AudioBus::Effects;
    // A loop holds its tone for its length and repeats without a seam until
    // stopped; its envelope times only set that length.
    bool Loop = false;

    // Seconds of one play, envelope only.
    float Length() const { return Env.Attack + Env.Decay + Env.Hold + Env.Release; }
};

// A short piece composed as note data: parts of notes on one beat grid, each
// played by its own instrument. A loop wraps its tails round to its start.
struct TrackDesc {
    struct Note {
        // 0 is a rest.
        float Pitch = 0.0f;
        float Beats = 1.0f;
    };
    struct Part {
        SoundDesc Instrument;
        std::vector<Note> Notes;
    };

    std::string Name;
    float Tempo = 120.0f;
    bool Loop = false;
    float Volume = 1.0f;
    int Priority = 1;
    AudioBus Bus = AudioBus::Music;
    std::vector<Part> Parts;
};

} // namespace Engine
