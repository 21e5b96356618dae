/*
 * Checks the screenshot option from the command line to the file on disk. Options are parsed as
 * the program would parse them, the app is run in this process with a chosen SDL video driver, and
 * the result is judged by exit code, captured error output and the PNG itself. The driver is
 * chosen through an environment variable, so it must be set before the app runs and is put back
 * after each test.
 */
#include "engine/platform/BuildFolders.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <variant>

namespace {

App::AppOptions Parse(std::vector<const char*> args) {
    // Stands in for argv[0], the program name that comes before the options.
    args.insert(args.begin(), "money-arcade");
    auto parsed = App::ParseCommandLine(static_cast<int>(args.size()), args.data());
    EXPECT_TRUE(std::holds_alternative<App::AppOptions>(parsed));
    // If parsing gave something other than options, the check above reports it and std::get then
    // throws, which ends the test.
    return std::get<App::AppOptions>(parsed);
}

class ScreenshotTest : public ::testing::Test {
protected:
    void TearDown() override {
        // An empty string means that the variable was not set before, so it is removed and not set
        // to an empty value.
        if (!_previousDriver.empty()) {
            setenv("SDL_VIDEODRIVER", _previousDriver.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }
    // Call it once per test: a second call would save the first call's driver as the value to
    // restore.
    void SetDriver(const char* driver) {
        if (const char* now = std::getenv("SDL_VIDEODRIVER")) {
            _previousDriver = now;
        }
        setenv("SDL_VIDEODRIVER", driver, 1);
    }
    std::filesystem::path Output(const char* name) {
        const auto dir = std::filesystem::path(Engine::Platform::BinaryFolder()) / "tests";
        std::filesystem::create_directories(dir);
        const auto path = dir / name;
        // Removes the picture of an earlier run, so a file found afterwards was written by this
        // one.
        std::filesystem::remove(path);
        return path;
    }

    std::string _previousDriver;
};

TEST_F(ScreenshotTest, HeadlessDemoWritesThePictureOfItsLastFrame) {
    SetDriver("offscreen");
    const auto path = Output("app_demo_screenshot.png");
    const std::string file = path.string();
    App::AppOptions options = Parse({"--headless", "--demo", "--frames", "3", "--seed", "1", "--screen", "270x480",
                                     "--screenshot", file.c_str()});
    options.DataDir.clear(); // keep the store in memory
    EXPECT_EQ(options.Screenshot, path);
    App::GameApp app(options);
    testing::internal::CaptureStderr();
    const int code = app.Run();
    const std::string errors = testing::internal::GetCapturedStderr();
    // Only this one failure counts as a machine without offscreen GL and skips the test; any other
    // nonzero code fails below.
    if (code == 1 && errors.find("needs OpenGL ES 3") != std::string::npos) {
        GTEST_SKIP() << "no offscreen GL here: " << errors;
    }
    ASSERT_EQ(code, 0) << errors;
    int w = 0;
    int h = 0;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, which is why the pixel offset below is
    // multiplied by 4.
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    // The gold button is centred 230 canvas units up, 57 pixels at this
    // quarter scale (PNG rows go down). A label letter may cover the very
    // middle, so look a little to the left of it.
    const unsigned char* button = data + ((h - 1 - 57) * w + w / 2 - 70) * 4;
    // The sampled pixel is row 422 (480 - 1 - 57) and column 65 (135 - 70). High red and green
    // with low blue make it gold.
    EXPECT_GT(button[0], 200);
    EXPECT_GT(button[1], 150);
    EXPECT_LT(button[2], 120);
    stbi_image_free(data);
}

TEST_F(ScreenshotTest, NoGlContextIsAClearErrorNotACrash) {
    // SDL has no driver of this name, so starting the video system fails on every machine, with or
    // without a display.
    SetDriver("no-such-video-driver");
    const auto path = Output("never_written.png");
    const std::string file = path.string();
    App::AppOptions options = Parse({"--headless", "--frames", "1", "--screenshot", file.c_str()});
    options.DataDir.clear();
    App::GameApp app(options);
    testing::internal::CaptureStderr();
    const int code = app.Run();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(errors.find("money-arcade: --screenshot needs OpenGL ES 3: cannot start the video system"), std::string::npos) << errors;
    // Output removed any older file, so its absence shows that the failed run left nothing behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Needs no fixture, as it only parses and never starts an app.
TEST(CommandLineScreenshotTest, OptionIsEmptyUnlessGiven) {
    EXPECT_TRUE(Parse({"--headless"}).Screenshot.empty());
    EXPECT_FALSE(Parse({"--headless"}).Demo);
    EXPECT_TRUE(Parse({"--demo"}).Demo);
}

} // namespace
