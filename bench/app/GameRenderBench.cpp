// The render cost of a real level on the GL backend (offscreen, waiting for
// the GPU each frame), beside a bare clear on the same context: the
// yardstick the render frame is read against.
#include "app/GameApp.h"
#include "app/ProcessCpuClock.h"
#include "engine/app/Context.h"
#include "engine/render/RenderSystem.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// One game a process (the game's managers are one of a kind): the level is
// MA_BENCH_LEVEL (default Aa), played by its bot for four seconds first.
App::GameApp* Game() {
    static std::unique_ptr<App::GameApp> app = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        const char* level = std::getenv("MA_BENCH_LEVEL");
        const std::string order = level != nullptr ? level : "Aa";
        App::AppOptions options;
        options.SeedGiven = true;
        options.Seed = 3;
        options.LogLevel = Engine::Log::Level::Off;
        // No data folder: the store stays in memory, and nothing is left behind.
        options.AutoplayMode = App::AppOptions::Autoplay::Win;
        options.RemoteSettings.emplace_back("LevelOrder", order);
        auto game = std::make_unique<App::GameApp>(options);
        if (!game->Prepare()) {
            return std::unique_ptr<App::GameApp>();
        }
        Engine::RenderSystem& render = *game->Ctx().GetSystem<Engine::RenderSystem>();
        for (int i = 0; i < 240; ++i) {
            game->Ctx().RunFrame(1.0 / 60.0);
            render.Backend().Finish();
        }
        render.SetAutoRender(false);
        return game;
    }();
    return app.get();
}

void RenderLevel(benchmark::State& state) {
    App::GameApp* game = Game();
    if (game == nullptr) {
        state.SkipWithError("no GL context");
        return;
    }
    Engine::RenderSystem& render = *game->Ctx().GetSystem<Engine::RenderSystem>();
    const double cpuBegan = App::ProcessCpuSeconds();
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        render.Render();
        render.Backend().Finish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    state.counters["cpu_ms"] = (App::ProcessCpuSeconds() - cpuBegan) * 1000.0 / static_cast<double>(state.iterations());
    state.counters["draws"] = render.LastFrame().DrawCalls;
    state.counters["tris"] = render.LastFrame().Triangles;
}
BENCHMARK(RenderLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BareClear(benchmark::State& state) {
    App::GameApp* game = Game();
    if (game == nullptr) {
        state.SkipWithError("no GL context");
        return;
    }
    Engine::RenderBackend& backend = game->Ctx().GetSystem<Engine::RenderSystem>()->Backend();
    const int w = game->Ctx().ScreenWidth();
    const int h = game->Ctx().ScreenHeight();
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        backend.BeginTarget(nullptr, w, h, {0, 0, w, h});
        backend.Clear(true, true, Engine::Colors::Black);
        backend.Finish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
}
BENCHMARK(BareClear)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
