#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

#include <cstdlib>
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
