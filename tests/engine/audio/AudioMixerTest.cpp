/*
 * Renders the mixer's output into plain buffers, with no audio device, and checks levels, ramps
 * and voice handling on the samples themselves. Desc wraps a stored sound for Play, Mix advances
 * the mixer by a number of samples, and Peak and LargestStep reduce the result to one number. A
 * click shows up as a large step between neighbouring samples. Voices move on only while Mix runs,
 * so the amount mixed between two calls sets the timing of each test.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine::AudioMixer;

// A full-scale tone that starts and stops at full level: the worst case for
// both clipping and clicks.
using Sound = std::vector<Engine::StoredSample>;

// Changes sign every 40 samples, so one period is 80 samples.
Sound Square(float seconds, float level = 1.0f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Engine::AudioSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ((i / 40) % 2 == 0 ? level : -level);
    }
    return Engine::SoundSynth::ToStored(samples);
}

Sound Constant(float seconds, float level) {
    return Engine::SoundSynth::ToStored(std::vector<float>(static_cast<std::size_t>(seconds * Engine::AudioSampleRate), level));
}

// The description points into the vector without owning it, so the sound must outlive the voice
// that plays it. The bus, rate and loop flag keep their defaults.
AudioMixer::PlayDesc Desc(const Sound& samples, AudioMixer::VoiceId id, int priority = 1) {
    return {.Samples = samples.data(), .Length = static_cast<std::uint32_t>(samples.size()), .Priority = priority, .Id = id};
}

std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    mixer.Mix(out.data(), frames);
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// Looks at steps that end in [from, to). The start is raised to 1 because each sample is compared
// with the one before it, and the end is cut to the buffer; an empty range gives 0.
float LargestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float step = 0.0f;
    for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, samples.size()); ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    }
    return step;
}

TEST(AudioMixerTest, SixteenFullScaleVoicesStayAtOrBelowMinusOneDecibel) {
    AudioMixer mixer;
    std::vector<Sound> tones;
    for (int v = 0; v < AudioMixer::VoiceCount; ++v) {
        tones.push_back(Square(0.5f));
    }
    for (int v = 0; v < AudioMixer::VoiceCount; ++v) {
        mixer.Play(Desc(tones[static_cast<std::size_t>(v)], static_cast<AudioMixer::VoiceId>(v + 1)));
    }
    const std::vector<float> out = Mix(mixer, Engine::AudioSampleRate / 2);
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::VoiceCount);
    EXPECT_LE(Peak(out), AudioMixer::Ceiling);
    // The limiter holds the level near the ceiling rather than crushing it.
    EXPECT_GT(Peak(out), 0.8f);
}

TEST(AudioMixerTest, StartsAndStopsWithoutAClick) {
    // A constant level starts, is stopped midway, and a second one is stolen
    // by a higher priority: every edge is a ramp, never a jump.
    const Sound level = Constant(1.0f, 0.5f);
    struct Case {
        const char* Name;
        bool Stop;
    };
    for (const Case& c : {Case{"end of the sound", false}, Case{"stopped", true}}) {
        SCOPED_TRACE(c.Name);
        AudioMixer mixer;
        // The short sound lasts 4800 samples, so it ends inside the second block. The long one
        // lasts 48000, so within the 12000 mixed here only Stop can end it.
        const Sound shortLevel = Constant(0.1f, 0.5f);
        mixer.Play(Desc(c.Stop ? level : shortLevel, 1));
        std::vector<float> out = Mix(mixer, 2400);
        if (c.Stop) {
            mixer.Stop(1);
        }
        const std::vector<float> rest = Mix(mixer, 9600);
        // Joined into one buffer so that the step across the border of the two Mix calls is
        // measured too.
        out.insert(out.end(), rest.begin(), rest.end());
        EXPECT_GT(Peak(out), 0.3f);
        EXPECT_LT(LargestStep(out, 0, out.size()), 0.02f);
        EXPECT_EQ(mixer.ActiveVoices(), 0);
    }
}

TEST(AudioMixerTest, AStolenVoiceFadesOutBeforeTheNewSoundStarts) {
    AudioMixer mixer;
    const Sound level = Constant(1.0f, 0.2f);
    for (int v = 0; v < AudioMixer::VoiceCount; ++v) {
        // Voice 1 gets priority 0 and the rest 2, so the newcomer with priority 3 has exactly one
        // lowest voice to replace.
        mixer.Play(Desc(level, static_cast<AudioMixer::VoiceId>(v + 1), v == 0 ? 0 : 2));
    }
    std::vector<float> out = Mix(mixer, 2400);
    mixer.Play(Desc(level, 100, 3));
    const std::vector<float> rest = Mix(mixer, 2400);
    out.insert(out.end(), rest.begin(), rest.end());
    // The lowest priority (voice 1) made way; the others play on.
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPlaying(100));
    for (AudioMixer::VoiceId v = 2; v <= AudioMixer::VoiceCount; ++v) {
        EXPECT_TRUE(mixer.IsPlaying(v));
    }
    // Starts at sample 100 because at the very beginning all voices rise together and their slopes
    // add up.
    EXPECT_LT(LargestStep(out, 100, out.size()), 0.02f);
}

TEST(AudioMixerTest, ASoundBelowEveryPlayingPriorityIsDropped) {
    AudioMixer mixer;
    const Sound level = Constant(1.0f, 0.1f);
    for (int v = 0; v < AudioMixer::VoiceCount; ++v) {
        mixer.Play(Desc(level, static_cast<AudioMixer::VoiceId>(v + 1), 5));
    }
    // All voices are taken at priority 5, so a sound of priority 1 finds none to replace.
    mixer.Play(Desc(level, 100, 1));
    Mix(mixer, 480);
    EXPECT_FALSE(mixer.IsPlaying(100));
    EXPECT_EQ(mixer.ActiveVoices(), AudioMixer::VoiceCount);
}

TEST(AudioMixerTest, SilencingFadesEverythingOutWithinTenMillisecondsAndBack) {
    AudioMixer mixer;
    const Sound level = Constant(2.0f, 0.5f);
    mixer.Play(Desc(level, 1));
    // Long enough for the voice to finish its own start ramp, so the fade below is the master's
    // alone.
    Mix(mixer, 4800);
    mixer.SetSilenced(true);
    const std::vector<float> fading = Mix(mixer, 4800);
    // Past the fade length the output must be exactly zero, not just quiet.
    EXPECT_EQ(Peak(std::vector<float>(fading.begin() + AudioMixer::MasterFadeSamples, fading.end())), 0.0f);
    EXPECT_LT(LargestStep(fading, 0, fading.size()), 0.01f);
    mixer.SetSilenced(false);
    const std::vector<float> back = Mix(mixer, 4800);
    // The voice is not ended by the silence: its two seconds are far from over, and it returns to
    // its full level.
    EXPECT_NEAR(back.back(), 0.5f * AudioMixer::Headroom, 1e-4f);
}

TEST(AudioMixerTest, BusVolumeScalesOnlyItsBusAndRampsToIt) {
    AudioMixer mixer;
    const Sound level = Constant(1.0f, 0.5f);
    AudioMixer::PlayDesc music = Desc(level, 2);
    music.Bus = Engine::AudioBus::Music;
    mixer.SetBusVolume(Engine::AudioBus::Music, 0.5f);
    mixer.Play(music);
    const std::vector<float> out = Mix(mixer, 4800);
    // The level of 0.5 times the bus volume of 0.5 gives 0.25, before the headroom.
    EXPECT_NEAR(out.back(), 0.25f * AudioMixer::Headroom, 1e-4f);
    EXPECT_LT(LargestStep(out, 0, out.size()), 0.01f);
}

// A game that starts muted and plays a sound at once (its music on the
// first frame) is silent from the first sample: there is no level before
// it to ramp down from.
TEST(AudioMixerTest, LevelsSetBeforeTheFirstSampleHoldFromIt) {
    struct Case {
        const char* Name;
        void (*Mute)(AudioMixer&);
    };
    const Case cases[] = {
        {"music bus at 0", [](AudioMixer& m) { m.SetBusVolume(Engine::AudioBus::Music, 0.0f); }},
        {"silenced", [](AudioMixer& m) { m.SetSilenced(true); }},
    };
    const Sound level = Constant(0.5f, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AudioMixer mixer;
        // Set before the first Mix call. A ramp down from full level would let some sound through,
        // and the peak below must be exactly zero.
        c.Mute(mixer);
        AudioMixer::PlayDesc music = Desc(level, 3);
        music.Bus = Engine::AudioBus::Music;
        mixer.Play(music);
        EXPECT_EQ(Peak(Mix(mixer, 800)), 0.0f);
    }
}

TEST(AudioMixerTest, ALoopPlaysOnUntilStoppedAndARateChangesItsLength) {
    AudioMixer mixer;
    const Sound level = Constant(0.01f, 0.3f);
    AudioMixer::PlayDesc loop = Desc(level, 1);
    loop.Loop = true;
    mixer.Play(loop);
    AudioMixer::PlayDesc fast = Desc(level, 2);
    fast.Rate = 2.0f;
    mixer.Play(fast);
    Mix(mixer, 300);
    // 480 samples at twice the speed are over after 240.
    EXPECT_TRUE(mixer.IsPlaying(1));
    EXPECT_FALSE(mixer.IsPlaying(2));
    // A hundred times the length of the loop, so it has wrapped around many times.
    Mix(mixer, 48000);
    EXPECT_TRUE(mixer.IsPlaying(1));
    // The loop was given no bus of its own and plays on Effects. The 480 samples mixed next leave
    // time for its fade, after which the voice is free.
    mixer.StopBus(Engine::AudioBus::Effects);
    Mix(mixer, 480);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

} // namespace
