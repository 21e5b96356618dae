#include "app/GameApp.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A broken sound bank stops the game at start-up, with the entry named,
// rather than letting it play without its sounds.
TEST(SoundBankStartTest, ABadEntryStopsTheStartNamingIt) {
    const Testing::ScratchFolder scratch("ma-bad-bank");
    const std::filesystem::path file = scratch / "sounds.json";
    std::ofstream(file) << R"({"sounds": [{"name": "Click", "waveform": "sawtooth", "pitch": 900, "volume": 0.3,
                                            "envelope": {"attack": 0.001, "decay": 0.03, "release": 0.01}}]})";
    App::AppOptions options;
    options.Headless = true;
    options.SeedGiven = true;
    options.Frames = 1;
    options.LogLevel = Engine::Log::Level::Off;
    options.SoundBankFile = file;
    App::GameApp app(options);
    ::testing::internal::CaptureStderr();
    const int code = app.Run();
    const std::string output = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(output.find("sound \"Click\": unknown waveform \"sawtooth\""), std::string::npos) << output;
}

} // namespace
