/*
 * Builds sounds sample by sample from their descriptions. Synthesize handles a single sound, with
 * its repeats or as a seamless loop, and SynthesizeTrack lays the notes of several parts on one
 * beat grid. Both size a zeroed buffer first and then let AddPlay mix into it, so overlapping
 * notes simply add up. AddPlay runs oscillator, noise, low-pass and envelope in that order. The
 * sums may pass full scale until ToStored clamps them to 16 bits.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine::SoundSynth {
namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a square or saw over one sample, so the edges do not
// alias into a harsh buzz.
float PolyBlep(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// One cycle of a sine, read with linear interpolation: much cheaper than
// std::sin per sample, and closer than 1e-6 to it.
constexpr int SineSize = 4096;
// The extra entry lets Sine read index + 1 from the last cell. The table is filled on the first
// call.
const std::array<float, SineSize + 1>& SineTable() {
    static const std::array<float, SineSize + 1> table = [] {
        std::array<float, SineSize + 1> t{};
        for (int i = 0; i <= SineSize; ++i) {
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SineSize));
        }
        return t;
    }();
    return table;
}

float Sine(float phase) {
    const float at = phase * SineSize;
    // The cap keeps index + 1 inside the table: a phase of 1 gives index 4095 and a fraction of 1,
    // which reads the last entry.
    const int index = std::min(static_cast<int>(at), SineSize - 1);
    const float frac = at - static_cast<float>(index);
    const auto& table = SineTable();
    return table[static_cast<std::size_t>(index)] + (table[static_cast<std::size_t>(index) + 1] - table[static_cast<std::size_t>(index)]) * frac;
}

float Oscillator(SoundDesc::Waveform wave, float phase, float step) {
    switch (wave) {
    case SoundDesc::Waveform::Sine: return Sine(phase);
    // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak of 1.
    case SoundDesc::Waveform::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case SoundDesc::Waveform::Square: {
        float value = phase < 0.5f ? 1.0f : -1.0f;
        value += PolyBlep(phase, step);
        // The falling edge sits at phase 0.5, so half a cycle is added to bring it to the wrap
        // point that PolyBlep smooths.
        float shifted = phase + 0.5f;
        if (shifted >= 1.0f) {
            shifted -= 1.0f;
        }
        return value - PolyBlep(shifted, step);
    }
    case SoundDesc::Waveform::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, step);
    case SoundDesc::Waveform::Noise: return 0.0f;
    }
    return 0.0f;
}

// Takes hold apart from env because a track sets it from the note's beats. Each stage subtracts
// its own length from t before the next is tested, and the strict comparisons skip a stage of zero
// length, so nothing divides by zero.
float EnvelopeAt(const SoundDesc::Envelope& env, float hold, float t) {
    if (t < env.Attack) {
        return t / env.Attack;
    }
    t -= env.Attack;
    if (t < env.Decay) {
        // A curved fall sounds more natural than a straight line.
        const float k = 1.0f - t / env.Decay;
        // With a sustain of 0.5, halfway through the decay k is 0.5 and the level 0.5 + 0.5 * 0.25
        // = 0.625.
        return env.Sustain + (1.0f - env.Sustain) * k * k;
    }
    t -= env.Decay;
    if (t < hold) {
        return env.Sustain;
    }
    t -= hold;
    if (t < env.Release) {
        // From the sustain level, or from the decay's end when nothing is held.
        return env.Sustain * (1.0f - t / env.Release);
    }
    return 0.0f;
}

} // namespace

void AddPlay(const SoundDesc& desc, float pitch, float hold, std::vector<float>& out, std::size_t offset, bool wrap,
             unsigned seed) {
    const float length = desc.Env.Attack + desc.Env.Decay + hold + desc.Env.Release;
    const auto count = static_cast<std::size_t>(std::ceil(length * AudioSampleRate));
    // The sweep keeps its ratio to the pitch: a sound at 880 sweeping to 660, played at 440, ends
    // at 330. Pitch must be above zero for the logarithm below.
    const float endPitch = desc.Sweep > 0.0f ? desc.Sweep * (pitch / desc.Pitch) : pitch;
    const float glide = std::log(endPitch / pitch);
    // A two-pole low-pass (two one-pole stages).
    const float cutoff = desc.Filter > 0.0f ? std::min(desc.Filter, 0.45f * AudioSampleRate) : 0.0f;
    // An alpha of 1 passes samples through unchanged; a cut-off of 5000 gives about 0.48.
    const float alpha = cutoff > 0.0f ? 1.0f - std::exp(-TwoPi * cutoff / AudioSampleRate) : 1.0f;
    float low1 = 0.0f;
    float low2 = 0.0f;
    float phase = 0.0f;
    // The noise generator only shifts and xors its state, so a state of 0 would stay 0 for good.
    std::uint32_t noise = seed != 0 ? seed : 0x9e3779b9u;
    const bool pureNoise = desc.Wave == SoundDesc::Waveform::Noise;
    const float noiseShare = pureNoise ? 1.0f : std::clamp(desc.Noise, 0.0f, 1.0f);
    // The glide is exponential: the same factor every sample.
    const double glideStep = std::exp(static_cast<double>(glide) / (static_cast<double>(length) * AudioSampleRate));
    double frequency = pitch;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / AudioSampleRate;
        const auto step = static_cast<float>(frequency / AudioSampleRate);
        frequency *= glideStep;
        float tone = pureNoise ? 0.0f : Oscillator(desc.Wave, phase, step);
        // The phase advances after the oscillator has read it, so a play starts at phase 0.
        // Dropping the whole part keeps it below 1, as Sine and PolyBlep expect.
        phase += step;
        phase -= std::floor(phase);
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        const float white = static_cast<float>(noise) / 2147483648.0f - 1.0f;
        float sample = tone * (1.0f - noiseShare) + white * noiseShare;
        low1 += alpha * (sample - low1);
        low2 += alpha * (low1 - low2);
        // Shaping after the filter lets the envelope fade out whatever the filter still holds.
        sample = low2 * EnvelopeAt(desc.Env, hold, t) * desc.Volume;
        std::size_t at = offset + i;
        if (at >= out.size()) {
            if (!wrap || out.empty()) {
                break;
            }
            at %= out.size();
        }
        out[at] += sample;
    }
}

std::vector<float> Synthesize(const SoundDesc& desc) {
    // The name's bytes are hashed into the noise seed; the unsigned arithmetic wraps by design of
    // the language.
    unsigned seed = 2166136261u;
    for (char c : desc.Name) {
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    if (desc.Loop) {
        // Held at full level, one fade's length longer than the loop; the
        // extra tail is cross-faded into the start, so the end runs on into
        // the start without a seam.
        const auto length = std::max<std::size_t>(64, static_cast<std::size_t>(std::llround(desc.Length() * AudioSampleRate)));
        // At most 2400 samples, or 50 ms. The minimum length of 64 keeps the fade at 16 or more,
        // so the division by it below is sound.
        const std::size_t fade = std::min<std::size_t>(length / 4, AudioSampleRate / 20);
        // The one-sample attack makes the first raw sample silent, so the loop is cut from just
        // after it.
        constexpr std::size_t Lead = 2;
        SoundDesc flat = desc;
        flat.Env = {.Attack = 1.0f / AudioSampleRate, .Decay = 0.0f, .Sustain = 1.0f,
                    .Hold = static_cast<float>(length + fade + Lead) / AudioSampleRate, .Release = 1.0f / AudioSampleRate};
        std::vector<float> raw(length + fade + Lead + 4, 0.0f);
        AddPlay(flat, flat.Pitch, flat.Env.Hold, raw, 0, false, seed);
        std::vector<float> loop(length);
        for (std::size_t i = 0; i < length; ++i) {
            loop[i] = raw[i + Lead];
        }
        for (std::size_t i = 0; i < fade; ++i) {
            const float w = static_cast<float>(i) / static_cast<float>(fade);
            // At i = 0 the weight is 0 and the sample is raw[length + Lead], the one that follows
            // the loop's last sample. By the end of the fade the start's own samples have taken
            // over.
            loop[i] = raw[i + Lead] * w + raw[length + i + Lead] * (1.0f - w);
        }
        return loop;
    }
    const float play = desc.Length();
    const int repeats = std::max(1, desc.Repeats);
    const float total = play * static_cast<float>(repeats) + desc.Gap * static_cast<float>(repeats - 1);
    // With plays of 0.072 s, a gap of 0.03 s and two repeats, the total is 0.174 s, or 8352
    // samples, and the second play starts near 4896. The spare sample absorbs rounding.
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(total * AudioSampleRate)) + 1, 0.0f);
    float pitch = desc.Pitch;
    for (int r = 0; r < repeats; ++r) {
        const auto offset = static_cast<std::size_t>(static_cast<float>(r) * (play + desc.Gap) * AudioSampleRate);
        // Adding r to the seed gives the repeats different noise.
        AddPlay(desc, pitch, desc.Env.Hold, samples, offset, false, seed + static_cast<unsigned>(r));
        pitch *= desc.RepeatPitch;
    }
    return samples;
}

std::vector<float> SynthesizeTrack(const TrackDesc& track) {
    // Seconds per beat: a tempo of 100 gives 0.6. The tempo must not be zero.
    const float beat = 60.0f / track.Tempo;
    float longest = 0.0f;
    float tail = 0.0f;
    for (const TrackDesc::Part& part : track.Parts) {
        float beats = 0.0f;
        for (const TrackDesc::Note& note : part.Notes) {
            beats += note.Beats;
        }
        // The longest part sets the track's length; a shorter one is followed by silence, not
        // repeated.
        longest = std::max(longest, beats);
        tail = std::max(tail, part.Instrument.Env.Release);
    }
    const float seconds = longest * beat + (track.Loop ? 0.0f : tail);
    // A loop is exactly its beats long, so it repeats without a seam.
    const auto count = track.Loop ? static_cast<std::size_t>(std::llround(seconds * AudioSampleRate))
                                  : static_cast<std::size_t>(std::ceil(seconds * AudioSampleRate)) + 1;
    std::vector<float> samples(count, 0.0f);
    unsigned seed = 1;
    for (const TrackDesc::Part& part : track.Parts) {
        const SoundDesc::Envelope& env = part.Instrument.Env;
        float at = 0.0f;
        for (const TrackDesc::Note& note : part.Notes) {
            if (note.Pitch > 0.0f) {
                // The note lasts its beats; its release rings on past them.
                const float hold = std::max(0.0f, note.Beats * beat - env.Attack - env.Decay);
                // Copied so that the track's volume can be applied without changing the
                // description.
                SoundDesc instrument = part.Instrument;
                instrument.Volume *= track.Volume;
                // At tempo 100 a two-beat note lasts 1.2 s; an attack of 0.002 and a decay of 0.05
                // leave a hold of 1.148. Without a sustain level, holding would add silence and
                // stretch the sweep, so hold is 0.
                AddPlay(instrument, note.Pitch, env.Sustain > 0.0f ? hold : 0.0f, samples,
                        static_cast<std::size_t>(at * AudioSampleRate), track.Loop, ++seed);
            }
            // Rests advance the time too, which keeps the parts aligned.
            at += note.Beats * beat;
        }
    }
    return samples;
}

std::vector<StoredSample> ToStored(const std::vector<float>& samples) {
    std::vector<StoredSample> stored(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamping comes first because a larger value would not fit 16 bits. A level of 0.5
        // becomes 16384.
        stored[i] = static_cast<StoredSample>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * StoredSampleScale));
    }
    return stored;
}

} // namespace Engine::SoundSynth
