// 1,000 brush stamps of radius 8 on a 256 x 256 mask, then the colour count.
#include "engine/app/Context.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ThousandStampsAndCount(benchmark::State& state) {
    // The fixed seed gives the same stamp positions in every run, so timings can be compared.
    Engine::Context context(Engine::Context::Options{.Seed = 9, .Headless = true});
    auto& surface = context.GetScene().CreateObject("Surface").AddComponent<Engine::PaintableSurface>();
    surface.SetResolution(256, 256);
    // Drawn before the timed loop, so the cost of the random numbers stays out of the result.
    std::vector<Engine::Vec2> points;
    for (int i = 0; i < 1000; ++i) {
        points.emplace_back(context.GetRandom().Value(), context.GetRandom().Value());
    }
    const Engine::Color colors[2] = {Engine::Colors::Red, Engine::Colors::Blue};
    int total = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Even stamps are red and odd ones blue, so neighbours in the sequence differ in
            // colour and later stamps can paint over earlier ones of the other colour.
            surface.PaintAtUv(points[i], {.Paint = colors[i % 2], .Radius = 8.0f});
        }
        total += surface.CountOf(Engine::Colors::Red);
    }
    benchmark::DoNotOptimize(total);
    state.SetLabel("time per 1,000 stamps and a count");
}
BENCHMARK(BM_ThousandStampsAndCount)->Unit(benchmark::kMicrosecond);

} // namespace
