// One frame of 20,000 live particles.
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TwentyThousandParticlesPerFrame(benchmark::State& state) {
    Engine::Context context(Engine::Context::Options{.Seed = 5, .Headless = true});
    auto& emitter = context.GetScene().CreateObject("Emitter").AddComponent<Engine::ParticleEmitter>();
    // Nothing is emitted by time or on waking, so the Emit call below is the only source. A
    // lifetime of 1e6 seconds is 60 million frames of 1/60 s, so the particles outlast the
    // benchmark and each iteration handles the same number.
    emitter.SetSettings({.PlayOnAwake = false,
                         .RateOverTime = 0.0f,
                         .LifetimeMin = 1e6f,
                         .LifetimeMax = 1e6f,
                         .GravityModifier = 1.0f,
                         .MaxParticles = 20000});
    emitter.Emit(20000);
    for (auto _ : state) {
        emitter.Simulate(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(emitter.ParticlePosition(0));
    state.SetLabel("time per frame");
}
BENCHMARK(BM_TwentyThousandParticlesPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
