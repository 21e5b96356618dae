#pragma once

#include "HeadlessFixture.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"

#include <cstdlib>
#include <string>

namespace Testing {

// A headless scene with the real GL renderer on a hidden offscreen
// context (SDL's offscreen driver on Mesa). Tests skip, saying why, where
// no GL ES 3 context can be had.
class GlFixture : public HeadlessFixture {
protected:
    static constexpr int Width = 96;
    static constexpr int Height = 160;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        MakeContext(Engine::Context::Options{.ScreenWidth = Width, .ScreenHeight = Height});
        auto window = Engine::Window::Create(Engine::Window::Desc{.Width = Width, .Height = Height, .VSync = false, .Hidden = true});
        if (!window) {
            _skipReason = "no offscreen GL ES 3 context: " + window.ErrorMessage();
            return;
        }
        _window = std::move(window).Value();
        auto backend = Engine::GlRenderBackend::Create();
        if (!backend) {
            _skipReason = "GL backend unavailable: " + backend.ErrorMessage();
            return;
        }
        _render = &Ctx().AddSystem<Engine::RenderSystem>(Ctx(), std::move(backend).Value());
        _render->SetAutoRender(false);
    }
    void TearDown() override {
        HeadlessFixture::TearDown(); // the context (and its GL objects) before the window
        _window.reset();
    }

    bool HasGl() const { return _render != nullptr; }
    const std::string& SkipReason() const { return _skipReason; }
    Engine::RenderSystem& Render() { return *_render; }

    // Draws the frame offscreen and keeps its pixels.
    void Capture() {
        ASSERT_TRUE(_render->CaptureFrame(_pixels, _width, _height).IsOk());
    }
    // Pixel at x, y from the bottom left, as bytes.
    glm::ivec4 PixelAt(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
        return glm::ivec4(_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]);
    }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

private:
    std::unique_ptr<Engine::Window> _window;
    Engine::RenderSystem* _render = nullptr;
    std::string _skipReason;
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

} // namespace Testing
