#include "app/GameApp.h"

#include "app/FrameStatsProbe.h"
#include "app/ProcessCpuClock.h"
#include "app/LayoutReport.h"
#include "app/SceneAssembly.h"
#include "app/StartUpPainting.h"
#include "engine/app/Context.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/BuildFolders.h"
#include "engine/core/Color.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FreedMemory.h"
#include "engine/platform/Background.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/NullRenderBackend.h"
#include "game/core/LevelManager.h"

#include <SDL.h>
#include <fmt/format.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <thread>
#include <unistd.h>

namespace App {
namespace {

// Headless runs with --frame-stats count what would be drawn this often (on
// the null renderer, which only counts), to find each kind's busiest level.
constexpr std::int64_t CountDrawnEvery = 60;

// Two draws fill the upper and lower halves of the 64-bit seed.
std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

GameApp::GameApp(AppOptions options) : _options(std::move(options)) {
    // The object exists only if a file was asked for. Later code tests it instead of the option,
    // so without it no timing is recorded.
    if (!_options.FrameStatsFile.empty()) {
        _frameStats.emplace();
    }
}

GameApp::~GameApp() = default;

bool GameApp::Prepare() {
    // The first faces the game field shows and the screens' art are painted
    // while the window and its GL context come up (mostly loading the driver).
    _painting = Engine::Platform::RunInBackground([] { return StartUpPainting::Paint(); });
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
    // Opening the player's data (a fresh install creates its store and
    // waits for the disk) needs nothing of the window, so it runs beside it.
    auto contextMaking =
        Engine::Platform::RunInBackground([contextOptions] { return std::make_unique<Engine::Context>(contextOptions); });
    const std::filesystem::path bankFile =
        _options.SoundBankFile.empty()
            ? std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "audio" / "sounds.json"
            : _options.SoundBankFile;
    _bankLoading = Engine::Platform::RunInBackground([bankFile] { return Engine::SoundBank::Load(bankFile); });
    std::unique_ptr<Engine::RenderBackend> backend;
    const bool gpuStarted = StartGpu(backend);
    _context = contextMaking.get();
    Engine::Context& context = *_context;
    if (const Engine::Status& data = context.DataStatus(); !data) {
        // Nothing has been written: the player's progress stays as it is
        // for a start that can open it.
        std::fprintf(stderr, "money-arcade: %s\n", data.ErrorMessage().c_str());
        _prepareFailure = 1;
        return false;
    }
    if (!gpuStarted) {
        _prepareFailure = 1;
        return false;
    }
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
    StartRenderer(context, std::move(backend));
    if (!StartAudio(context)) {
        return false;
    }
    Engine::RenderSystem& render = *context.GetSystem<Engine::RenderSystem>();
    UI::ScreenArt screenArt = _painting.get().HandOver(render.Fonts(), render.Banknotes());
    const Engine::Status assembled = AssembleScene(context, _options, std::move(screenArt));
    if (!assembled) {
        context.GetLog().Error(fmt::format("The scene could not be assembled: {}", assembled.ErrorMessage()));
        return false;
    }
    // The sounds are made and the scene painted: what that took for a while
    // goes back to the system before the first frame.
    Engine::Platform::ReturnFreedMemory();
    if (_frameStats) {
        context.GetScene().CreateObject("FrameStats").AddComponent<FrameStatsProbe>(*_frameStats, _processStart);
    }
    if (_options.FirstFrameFd >= 0) {
        _playableSubscription = Managers::LevelManager::LevelSessionStarted.Subscribe([this] { _playable = true; });
    }
    return true;
}

bool GameApp::StartGpu(std::unique_ptr<Engine::RenderBackend>& backend) {
    const bool wantsGpu = !_options.Headless || !_options.Screenshot.empty();
    if (!wantsGpu) {
        return true;
    }
    const auto began = std::chrono::steady_clock::now();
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
    auto gl = Engine::GlRenderBackend::Create();
    if (!gl) {
        std::fprintf(stderr, "money-arcade: the renderer cannot start: %s\n", gl.ErrorMessage().c_str());
        return false;
    }
    backend = std::move(gl).Value();
    if (_frameStats) {
        _frameStats->SetBareStart(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    return true;
}

void GameApp::StartRenderer(Engine::Context& context, std::unique_ptr<Engine::RenderBackend> backend) {
    if (!backend) {
        // Headless runs keep the render system for layout and fonts, but it
        // never touches GL, and nothing looks at the frames: none is drawn.
        context.AddSystem<Engine::RenderSystem>(context, std::make_unique<Engine::NullRenderBackend>())
            .SetAutoRender(false);
        return;
    }
    if (!_options.Headless) {
        context.SetScreenSize(_window->DrawableWidth(), _window->DrawableHeight());
    }
    auto& render = context.AddSystem<Engine::RenderSystem>(context, std::move(backend));
    // A headless run only needs its last frame, which SaveScreenshot draws.
    render.SetAutoRender(!_options.Headless);
}

bool GameApp::StartAudio(Engine::Context& context) {
    // Every sound is made before the first frame (Prepare started on it); a
    // broken bank stops the game at start-up rather than playing without its
    // sounds.
    auto bank = _bankLoading.get();
    if (!bank) {
        std::fprintf(stderr, "money-arcade: %s\n", bank.ErrorMessage().c_str());
        return false;
    }
    auto& audio = context.AddSystem<Engine::AudioSystem>(context.GetTime(), std::move(bank).Value());
    audio.SetBusVolume(Engine::AudioBus::Effects, _options.EffectsVolume);
    audio.SetBusVolume(Engine::AudioBus::Music, _options.MusicVolume);
    if (!_options.AudioOut.empty()) {
        if (const Engine::Status started = audio.StartRecording(_options.AudioOut); !started) {
            std::fprintf(stderr, "money-arcade: --audio-out: %s\n", started.ErrorMessage().c_str());
            return false;
        }
    } else if (!_options.Headless) {
        // The window is up, so SDL's video side is settled; the device
        // opens while the scene is assembled and the first frames run.
        audio.OpenDeviceInBackground(context.GetLog());
    }
    return true;
}

void GameApp::MeasureBareFrames() {
    constexpr int Frames = 120;
    Engine::RenderBackend& backend = _context->GetSystem<Engine::RenderSystem>()->Backend();
    const int width = _window->DrawableWidth();
    const int height = _window->DrawableHeight();
    for (int i = 0; i < Frames; ++i) {
        const auto began = std::chrono::steady_clock::now();
        // Each pass only clears the whole window, waits for the GPU and presents, giving a floor
        // to compare the game's frames with. It needs both the window and the render system.
        backend.BeginTarget(nullptr, width, height, {0, 0, width, height});
        backend.Clear(true, true, Engine::Color::FromHex(0x1f7a4d));
        backend.Finish();
        _window->Present();
        _frameStats->AddBareFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
}

void GameApp::RecordFrame(double totalSeconds, double intervalSeconds) {
    const auto& timing = _context->LastFrameTiming();
    // Presenting and waiting for the GPU count as rendering.
    const double render = std::max(0.0, totalSeconds - timing.LogicSeconds);
    _frameStats->AddFrame(timing.LogicSeconds, render, totalSeconds, intervalSeconds);
}

void GameApp::SignalFirstPlayableFrame() {
    if (!_playable || _firstFrameSignalled || _options.FirstFrameFd < 0) {
        return;
    }
    _firstFrameSignalled = true;
    const char shown = '1';
    if (::write(_options.FirstFrameFd, &shown, 1) != 1) {
        _context->GetLog().Warning("--first-frame-fd: the launcher's descriptor could not be written");
    }
    ::close(_options.FirstFrameFd);
}

int GameApp::WriteFrameStats() {
    if (!_frameStats) {
        return 0;
    }
    // Measured after the run, so that the game's start-up is not slowed by it.
    if (_window != nullptr) {
        MeasureBareFrames();
    }
    // Writing comes after the bare frames because the summary is built inside Write and would
    // otherwise lack them.
    const Engine::Status written = _frameStats->Write(_options.FrameStatsFile);
    if (!written) {
        std::fprintf(stderr, "money-arcade: --frame-stats: %s\n", written.ErrorMessage().c_str());
        return 1;
    }
    return 0;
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

int GameApp::WriteLayout() {
    if (_options.LayoutFile.empty()) {
        return 0;
    }
    const Engine::Status written = LayoutReport::Measure(*_context).Write(_options.LayoutFile);
    if (!written) {
        std::fprintf(stderr, "money-arcade: --layout: %s\n", written.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}

int GameApp::Run() {
    if (!_context && !Prepare()) {
        return _prepareFailure;
    }
    if (_options.Headless) {
        return Finish(RunHeadless());
    }
    RunWindowed();
    return _exitCode;
}

int GameApp::Finish(int code) {
    const int layout = WriteLayout();
    const int saved = SaveScreenshot();
    const int stats = WriteFrameStats();
    const int traced = CheckTrace();
    for (const int result : {code, layout, saved, stats, traced}) {
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

int GameApp::CheckTrace() {
    const Engine::EventTrace& trace = _context->Trace();
    if (trace.Failure().empty()) {
        return 0;
    }
    // A bot reading a trace with its end missing would judge the wrong run.
    std::fprintf(stderr, "money-arcade: --trace: could not write \"%s\" (%s)\n", trace.Destination().c_str(),
                 trace.Failure().c_str());
    return 1;
}

int GameApp::RunHeadless() {
    Engine::Context& context = *_context;
    const std::int64_t frames = _options.Frames.value_or(-1);
    auto previous = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; frames < 0 || frame < frames; ++frame) {
        const auto began = std::chrono::steady_clock::now();
        context.RunFrame(_options.HeadlessFrameTime);
        if (_frameStats) {
            const auto seconds = [](auto d) { return std::chrono::duration<double>(d).count(); };
            RecordFrame(seconds(std::chrono::steady_clock::now() - began), frame == 0 ? 0.0 : seconds(began - previous));
            previous = began;
            Engine::RenderSystem& render = *context.GetSystem<Engine::RenderSystem>();
            if (!render.HasGpu() && frame % CountDrawnEvery == 0) {
                render.Render();
                _frameStats->NoteTriangles(render.LastFrame().Triangles);
            }
        }
        if (context.QuitRequested()) {
            return context.ExitCode();
        }
        // A network call in flight answers in real time: wait a real frame so
        // the simulated clock does not run past it (its own timeout ends it).
        if (context.MainThread().AwaitedCount() > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(_options.HeadlessFrameTime));
        }
    }
    return 0;
}

void GameApp::RunWindowed() {
    _lastFrameCounter = SDL_GetPerformanceCounter();
    Engine::Platform::RunFrameLoop([this] { return StepWindowed(); },
                                   [this] {
                                       Engine::Context& context = *_context;
                                       _exitCode = Finish(context.QuitRequested() ? context.ExitCode() : 0);
                                       Engine::Platform::ExitAfterFrameLoop(_exitCode);
                                   });
}

bool GameApp::StepWindowed() {
    Engine::Context& context = *_context;
    const std::int64_t frames = _options.Frames.value_or(-1);
    if (!_window->PumpEvents(context) || context.QuitRequested() || (frames >= 0 && _windowedFrames >= frames)) {
        return false;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 now = SDL_GetPerformanceCounter();
    const double cpuBegan = _frameStats ? ProcessCpuSeconds() : 0.0;
    const double delta = static_cast<double>(now - _lastFrameCounter) / frequency;
    _lastFrameCounter = now;
    context.RunFrame(delta);
    if (_frameStats) {
        // Wait for the GPU so the frame's time is what drawing it took.
        context.GetSystem<Engine::RenderSystem>()->Backend().Finish();
    }
    _window->Present();
    SignalFirstPlayableFrame();
    if (_frameStats) {
        RecordFrame(static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency,
                    _windowedFrames == 0 ? 0.0 : delta);
        _frameStats->AddFrameCpu(ProcessCpuSeconds() - cpuBegan);
        _frameStats->NoteTriangles(context.GetSystem<Engine::RenderSystem>()->LastFrame().Triangles);
    }
    ++_windowedFrames;
    // Cap the frame rate the game asked for (60 on a phone); a browser
    // paces its animation frames by the display itself.
    const int target = context.GetTime().TargetFrameRate();
    if (target > 0 && !Engine::Platform::FrameLoopReturnsEarly) {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        const double budget = 1.0 / target;
        if (spent < budget) {
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    return true;
}

} // namespace App
