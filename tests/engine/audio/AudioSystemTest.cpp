#include "DiskAudioDriver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

using Engine::AudioSystem;
using Testing::DiskAudioDriver;

// One looping tone, loud enough to find in a recording.
Engine::SoundBank ToneBank() {
    const Engine::Json root{
        {"sounds", Engine::Json::array({Engine::Json{
                       {"name", "Tone"},
                       {"waveform", "sine"},
                       {"envelope", {{"attack", 0.01}, {"decay", 0.05}, {"sustain", 1.0}, {"hold", 0.3}, {"release", 0.02}}},
                       {"pitch", 440},
                       {"volume", 0.8},
                       {"loop", true}}})}};
    auto bank = Engine::SoundBank::Parse(root, "bank.json");
    EXPECT_TRUE(bank) << bank.ErrorMessage();
    return std::move(bank).Value();
}

// SDL's audio driver for one test.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) { ::setenv("SDL_AUDIODRIVER", driver, 1); }
    ~ScopedAudioDriver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

// Runs frames until the device has been taken over (bounded, so a driver
// that never answers fails the test instead of hanging it).
void FramesUntilOpen(AudioSystem& audio) {
    for (int i = 0; i < 10000 && audio.IsOpeningDevice(); ++i) {
        audio.OnFrameEnd();
        SDL_Delay(1);
    }
    ASSERT_FALSE(audio.IsOpeningDevice());
}

// While the device opens, sounds are still posted (they start with it);
// without one, the frame that finds out says so once, as a device opened in
// the call does, and nothing is posted from then on.
TEST(AudioSystemTest, ADeviceThatCannotOpenInTheBackgroundEndsSilentWithOneLogLine) {
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        const ScopedAudioDriver scoped(driver);
        Engine::Time time;
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        Engine::LogCapture capture(log);
        AudioSystem audio(time, ToneBank());
        audio.OpenDeviceInBackground(log);
        ASSERT_TRUE(audio.IsOpeningDevice());
        EXPECT_TRUE(audio.HasOutput());
        EXPECT_NE(audio.Play(audio.Find("Tone")), 0u);
        EXPECT_TRUE(capture.Entries().empty());
        FramesUntilOpen(audio);
        ASSERT_NE(audio.Device(), nullptr);
        EXPECT_FALSE(audio.Device()->IsAudible());
        EXPECT_FALSE(audio.HasOutput());
        EXPECT_EQ(audio.Play(audio.Find("Tone")), 0u);
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].Severity, Engine::Log::Level::Warning);
        EXPECT_TRUE(capture.ContainsText("Sound is off: ")) << capture.Entries()[0].Message;
    }
}

// A sound played before the device is open is heard once it is: SDL's disk
// driver writes what the device plays into a file.
TEST(AudioSystemTest, ASoundPlayedWhileTheDeviceOpensIsHeardWhenItIs) {
    const DiskAudioDriver disk("ma-background-audio");
    {
        Engine::Time time;
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        AudioSystem audio(time, ToneBank());
        audio.OpenDeviceInBackground(log);
        ASSERT_NE(audio.Play(audio.Find("Tone")), 0u);
        FramesUntilOpen(audio);
        ASSERT_NE(audio.Device(), nullptr);
        ASSERT_TRUE(audio.Device()->IsAudible());
        disk.WaitForSamples(16384);
    }
    const std::vector<float> samples = disk.FirstSamples(16384);
    ASSERT_EQ(samples.size(), 16384u);
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.2f) << "the tone played before the device opened was not heard";
}

} // namespace
