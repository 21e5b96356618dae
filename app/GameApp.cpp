#include "app/GameApp.h"

#include "app/SceneAssembly.h"
#include "engine/app/Context.h"
#include "engine/core/Color.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/NullRenderBackend.h"

#include <SDL.h>
#include <fmt/format.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

namespace App {
namespace {

constexpr double HeadlessFrame = 1.0 / 60.0;

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

GameApp::GameApp(AppOptions options) : _options(std::move(options)) {}

GameApp::~GameApp() = default;

bool GameApp::Prepare() {
    // Read the input script before anything else, so a bad file changes
    // nothing on disk.
    std::optional<Engine::InputScript> script;
    if (!_options.InputFile.empty()) {
        auto loaded = Engine::InputScript::Load(_options.InputFile);
        if (!loaded) {
            std::fprintf(stderr, "money-arcade: %s\n", loaded.ErrorMessage().c_str());
            return false;
        }
        script = std::move(loaded).Value();
    }
    Engine::Context::Options contextOptions{
        .Seed = _options.SeedGiven ? _options.Seed : FreshSeed(),
        .DataDir = _options.DataDir,
        .Headless = _options.Headless,
        .ScreenWidth = _options.ScreenWidth,
        .ScreenHeight = _options.ScreenHeight,
    };
    _context = std::make_unique<Engine::Context>(contextOptions);
    Engine::Context& context = *_context;
    context.GetLog().SetConsoleLevel(_options.LogLevel);
    context.GetTime().SetMaximumDeltaTime(_options.Headless ? 1.0 : 1.0 / 3.0);

    if (_options.Headless) {
        // The simulated wall clock starts now (or where asked) and moves with
        // the simulated frames.
        Engine::DateTime start = Engine::UtcClock().Now();
        if (!_options.Utc.empty()) {
            start = Engine::DateTime::ParseIso8601(_options.Utc).Value();
        }
        context.Clock().SetManual(start);
    }
    context.Device().PlatformName = _options.Platform;
    Engine::DeviceInfo::NetworkReachability reachability{};
    if (Engine::DeviceInfo::ParseReachability(_options.Network, reachability)) {
        context.Device().SetReachability(reachability);
    }
    if (script) {
        context.Script() = std::move(*script);
    }
    if (!StartRenderer(context)) {
        _prepareFailure = 1;
        return false;
    }
    const Engine::Status assembled = AssembleScene(context, _options);
    if (!assembled) {
        context.GetLog().Error(fmt::format("The scene could not be assembled: {}", assembled.ErrorMessage()));
        return false;
    }
    return true;
}

bool GameApp::StartRenderer(Engine::Context& context) {
    const bool wantsGpu = !_options.Headless || !_options.Screenshot.empty();
    if (!wantsGpu) {
        // Headless runs keep the render system for layout and fonts, but it
        // never touches GL.
        context.AddSystem<Engine::RenderSystem>(context, std::make_unique<Engine::NullRenderBackend>());
        return true;
    }
    if (_options.Headless) {
        // No display is needed: SDL draws into an offscreen EGL surface.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    auto created = Engine::Window::Create(Engine::Window::Desc{
        .Width = _options.ScreenWidth, .Height = _options.ScreenHeight, .Hidden = _options.Headless});
    if (!created) {
        std::fprintf(stderr, "money-arcade: %s: %s\n", _options.Headless ? "--screenshot needs OpenGL ES 3" : "no window",
                     created.ErrorMessage().c_str());
        return false;
    }
    _window = std::move(created).Value();
    auto backend = Engine::GlRenderBackend::Create();
    if (!backend) {
        std::fprintf(stderr, "money-arcade: the renderer cannot start: %s\n", backend.ErrorMessage().c_str());
        return false;
    }
    if (!_options.Headless) {
        context.SetScreenSize(_window->DrawableWidth(), _window->DrawableHeight());
    }
    auto& render = context.AddSystem<Engine::RenderSystem>(context, std::move(backend).Value());
    // A headless run only needs its last frame, which SaveScreenshot draws.
    render.SetAutoRender(!_options.Headless);
    return true;
}

int GameApp::SaveScreenshot() {
    if (_options.Screenshot.empty()) {
        return 0;
    }
    Engine::RenderSystem* render = _context->GetSystem<Engine::RenderSystem>();
    const Engine::Status saved = render != nullptr ? render->SaveScreenshot(_options.Screenshot)
                                                   : Engine::Status::Error("no renderer");
    if (!saved) {
        std::fprintf(stderr, "money-arcade: --screenshot: %s\n", saved.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}

int GameApp::Run() {
    if (!_context && !Prepare()) {
        return _prepareFailure;
    }
    const int code = _options.Headless ? RunHeadless() : RunWindowed();
    const int saved = SaveScreenshot();
    return code != 0 ? code : saved;
}

int GameApp::RunHeadless() {
    Engine::Context& context = *_context;
    const std::int64_t frames = _options.Frames.value_or(-1);
    for (std::int64_t frame = 0; frames < 0 || frame < frames; ++frame) {
        context.RunFrame(HeadlessFrame);
        if (context.QuitRequested()) {
            return context.ExitCode();
        }
    }
    return 0;
}

int GameApp::RunWindowed() {
    Engine::Context& context = *_context;
    Engine::Window* window = _window.get();

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::int64_t frame = 0;
    const std::int64_t frames = _options.Frames.value_or(-1);
    while (window->PumpEvents(context) && !context.QuitRequested() && (frames < 0 || frame < frames)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = static_cast<double>(now - last) / frequency;
        last = now;
        context.RunFrame(delta);
        window->Present();
        ++frame;
        // Cap the frame rate the game asked for (60 on a phone).
        const int target = context.GetTime().TargetFrameRate();
        if (target > 0) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const double budget = 1.0 / target;
            if (spent < budget) {
                SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
            }
        }
    }
    return context.QuitRequested() ? context.ExitCode() : 0;
}

} // namespace App
