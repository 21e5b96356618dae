#include "DiskAudioDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>
#include <gtest/gtest.h>

namespace {

// A machine without sound (no card, or SDL's dummy driver) gives the null
// device and one line in the log; nothing else fails.
TEST(SdlAudioDeviceTest, NoUsableDriverGivesTheNullDeviceAndOneLogLine) {
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        Engine::LogCapture capture(log);
        Engine::AudioMixer mixer;
        auto device = Engine::OpenAudioDevice(mixer, log);
        ASSERT_NE(device, nullptr);
        EXPECT_FALSE(device->IsAudible());
        EXPECT_EQ(device->BufferFrames(), 0);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].Severity, Engine::Log::Level::Warning);
        EXPECT_TRUE(capture.ContainsText("Sound is off: ")) << capture.Entries()[0].Message;
        EXPECT_TRUE(capture.ContainsText("the game runs on silent"));
    }
    ::unsetenv("SDL_AUDIODRIVER");
}

} // namespace

namespace {

// SDL's disk driver writes what the device plays into a file: the mix
// reaches it through the device's own thread, on every channel.
TEST(SdlAudioDeviceTest, TheDevicePlaysTheMixOnEveryChannel) {
    const Testing::DiskAudioDriver disk("ma-disk-audio");
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::AudioMixer mixer;
    std::vector<float> tone(4800);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] = 0.5f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
    }
    const std::vector<Engine::StoredSample> stored = Engine::SoundSynth::ToStored(tone);
    mixer.Play({.Samples = stored.data(), .Length = static_cast<std::uint32_t>(stored.size()), .Loop = true, .Id = 1});
    {
        auto device = Engine::OpenAudioDevice(mixer, log);
        ASSERT_TRUE(device->IsAudible());
        EXPECT_EQ(device->BufferFrames(), 512);
        disk.WaitForSamples(16384);
    }
    const std::vector<float> samples = disk.FirstSamples(16384);
    ASSERT_EQ(samples.size(), 16384u);
    float peak = 0.0f;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        EXPECT_EQ(samples[i], samples[i + 1]) << "left and right differ at frame " << i / 2;
        peak = std::max(peak, std::abs(samples[i]));
    }
    // The tone through the mixer's headroom, under its ceiling.
    EXPECT_NEAR(peak, 0.5f * Engine::AudioMixer::Headroom, 0.01f);
}

} // namespace
