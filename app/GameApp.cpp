#include "app/GameApp.h"

#include "app/SceneAssembly.h"
#include "engine/app/Context.h"
#include "engine/core/Color.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

namespace App {
namespace {

constexpr double HeadlessFrame = 1.0 / 60.0;
constexpr Engine::Color Backdrop = Engine::Color::FromHex(0x1f7a4d);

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
    const Engine::Status assembled = AssembleScene(context, _options);
    if (!assembled) {
        context.GetLog().Error(fmt::format("The scene could not be assembled: {}", assembled.ErrorMessage()));
        return false;
    }
    return true;
}

int GameApp::Run() {
    if (!_context && !Prepare()) {
        return 2;
    }
    return _options.Headless ? RunHeadless() : RunWindowed();
}

int GameApp::RunHeadless() {
    Engine::Context& context = *_context;
    const std::int64_t frames = _options.Frames.value_or(-1);
    for (std::int64_t frame = 0; frames < 0 || frame < frames; ++frame) {
        context.RunFrame(HeadlessFrame);
        if (context.QuitRequested()) {
            return context.ExitCode();
        }
        // A network call in flight answers in real time: wait a real frame so
        // the simulated clock does not run past it (its own timeout ends it).
        if (context.MainThread().AwaitedCount() > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(HeadlessFrame));
        }
    }
    return 0;
}

int GameApp::RunWindowed() {
    Engine::Context& context = *_context;
    auto created = Engine::Window::Create(Engine::Window::Desc{.Width = _options.ScreenWidth, .Height = _options.ScreenHeight});
    if (!created) {
        context.GetLog().Error(fmt::format("No window: {}", created.ErrorMessage()));
        return 1;
    }
    std::unique_ptr<Engine::Window> window = std::move(created).Value();
    context.SetScreenSize(window->DrawableWidth(), window->DrawableHeight());

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::int64_t frame = 0;
    const std::int64_t frames = _options.Frames.value_or(-1);
    while (window->PumpEvents(context) && !context.QuitRequested() && (frames < 0 || frame < frames)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double delta = static_cast<double>(now - last) / frequency;
        last = now;
        window->Clear(Backdrop);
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
