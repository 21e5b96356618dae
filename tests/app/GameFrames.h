#pragma once

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/app/Context.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ScreenRects.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace Testing {

// The whole game, assembled as the binary does, on a hidden offscreen GL ES
// 3 context at phone size: the test drives frames and touches and reads
// back what was drawn. Frames cost real GPU time on llvmpipe: draw few.
// Tests skip, saying why, where no GL context can be had.
// Skip messages name the reason.
class GameFrames : public ::testing::Test {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    struct Picture {
        std::vector<std::uint8_t> Rgba; // bottom row first
        int Width = 0;
        int Height = 0;
        // x, y from the top left, as PixelBox counts.
        const std::uint8_t* At(int x, int y) const {
            return Rgba.data() + (static_cast<std::size_t>(Height - 1 - y) * static_cast<std::size_t>(Width) +
                                  static_cast<std::size_t>(x)) * 4;
        }
    };

    void TearDown() override { _app.reset(); }

    // False (and the test should skip, saying Errors()) without GL.
    bool Start(std::vector<const char*> args) {
        // The service layer keeps static state from one game to the next,
        // so one game a process (ctest runs every test in its own).
        static int games = 0;
        if (++games > 1) {
            _errors = "one game a process: run this test on its own (as ctest does)";
            return false;
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        args.insert(args.begin(), {"money-arcade", "--headless", "--seed", "5", "--log-level", "off", "--screenshot",
                                   "unused.png"});
        auto parsed = App::ParseCommandLine(static_cast<int>(args.size()), args.data());
        if (!std::holds_alternative<App::AppOptions>(parsed)) {
            ADD_FAILURE() << "bad arguments";
            return false;
        }
        App::AppOptions options = std::get<App::AppOptions>(parsed);
        options.DataDir.clear(); // the store stays in memory
        _app = std::make_unique<App::GameApp>(options);
        testing::internal::CaptureStderr();
        const bool prepared = _app->Prepare();
        _errors = testing::internal::GetCapturedStderr();
        if (!prepared) {
            _app.reset();
        }
        return prepared;
    }
    const std::string& Errors() const { return _errors; }

    Engine::Context& Ctx() { return _app->Ctx(); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Ctx().RunFrame(1.0 / 60.0);
        }
    }
    // Touches, in pixels from the top left.
    void Press(int x, int y) { Ctx().Pointer().QueuePress(0, Engine::Vec2(x, Height - y)); }
    void Move(int x, int y) { Ctx().Pointer().QueueMove(0, Engine::Vec2(x, Height - y)); }
    void Release(int x, int y) { Ctx().Pointer().QueueRelease(0, Engine::Vec2(x, Height - y)); }
    // A press, a drag over some frames and a hold there (not released).
    void DragAndHold(int fromX, int fromY, int toX, int toY, int frames = 20) {
        Press(fromX, fromY);
        Step(2);
        for (int i = 1; i <= frames; ++i) {
            Move(fromX + (toX - fromX) * i / frames, fromY + (toY - fromY) * i / frames);
            Step(1);
        }
        Step(30);
    }

    Picture Capture() {
        Picture picture;
        const Engine::Status captured =
            Ctx().GetSystem<Engine::RenderSystem>()->CaptureFrame(picture.Rgba, picture.Width, picture.Height);
        EXPECT_TRUE(captured.IsOk()) << captured.ErrorMessage();
        return picture;
    }

    // Pixels that differ by more than the tolerance in any channel.
    static std::vector<std::pair<int, int>> Changed(const Picture& a, const Picture& b, int tolerance = 24) {
        std::vector<std::pair<int, int>> changed;
        for (int y = 0; y < a.Height; ++y) {
            for (int x = 0; x < a.Width; ++x) {
                const std::uint8_t* p = a.At(x, y);
                const std::uint8_t* q = b.At(x, y);
                for (int c = 0; c < 3; ++c) {
                    if (std::abs(static_cast<int>(p[c]) - static_cast<int>(q[c])) > tolerance) {
                        changed.emplace_back(x, y);
                        break;
                    }
                }
            }
        }
        return changed;
    }
    // How many changed pixels fall outside the ellipse inscribed in the box
    // (grown by the margin, for anti-aliased edges).
    static int OutsideEllipse(const std::vector<std::pair<int, int>>& pixels, const Engine::PixelBox& box, float margin = 3.0f) {
        const float cx = static_cast<float>(box.X) + static_cast<float>(box.Width) * 0.5f;
        const float cy = static_cast<float>(box.Y) + static_cast<float>(box.Height) * 0.5f;
        const float rx = static_cast<float>(box.Width) * 0.5f + margin;
        const float ry = static_cast<float>(box.Height) * 0.5f + margin;
        int outside = 0;
        for (const auto& [x, y] : pixels) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy > 1.0f) {
                ++outside;
            }
        }
        return outside;
    }
    static int Inside(const std::vector<std::pair<int, int>>& pixels, const Engine::PixelBox& box) {
        int inside = 0;
        for (const auto& [x, y] : pixels) {
            inside += box.Contains(x, y) ? 1 : 0;
        }
        return inside;
    }

private:
    std::unique_ptr<App::GameApp> _app;
    std::string _errors;
};

} // namespace Testing
