// Per-frame cost of the tween and routine schedulers and of raising events.
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// A fixed seed and no window, shared by the context-based benchmarks here so that they start from
// the same state.
Engine::Context::Options Headless() { return Engine::Context::Options{.Seed = 1, .Headless = true}; }

void BM_TweensUpdatedPerFrame(benchmark::State& state) {
    Engine::Context context(Headless());
    auto& scene = context.GetScene();
    const int count = static_cast<int>(state.range(0));
    std::vector<Engine::GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        auto& object = scene.CreateObject("t");
        // Each tween lasts one second, or 60 updates at the step used below. Looping back and
        // forth keeps them all running however many iterations are timed; otherwise later
        // iterations would measure an empty list.
        context.Tweens().MoveLocal(object, Engine::Vec3(1, 2, 3), 1.0f).SetLoopPingPong();
    }
    for (auto _ : state) {
        // Updates the tweens directly and not through RunFrame, so the rest of a frame stays out
        // of the figure.
        context.Tweens().Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetLabel("time per frame");
}
BENCHMARK(BM_TweensUpdatedPerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Never finishes, so the number of routines resumed stays the same in every frame.
Engine::Routine Waiter() {
    for (;;) {
        co_await Engine::Wait::NextFrame{};
    }
}

// Adds nothing to Component; it only gives the routines an owner to be started on.
struct Host : Engine::Component {};

void BM_RoutinesResumedPerFrame(benchmark::State& state) {
    Engine::Context context(Headless());
    auto& host = context.GetScene().CreateObject("host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) {
        host.StartRoutine(Waiter());
    }
    for (auto _ : state) {
        // Times a whole frame, not just the routines. BM_EmptySceneFrame gives the cost of a frame
        // without them.
        context.RunFrame(1.0 / 60.0);
    }
    state.SetLabel("time per frame");
}
BENCHMARK(BM_RoutinesResumedPerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EventRaisedToHandlers(benchmark::State& state) {
    Engine::Event<int> event;
    // Declared after the event, so the subscriptions are destroyed before it. With 100 handlers,
    // each Raise(1) adds 100 to sum.
    std::vector<Engine::Subscription> subscriptions;
    long long sum = 0;
    for (int i = 0; i < state.range(0); ++i) {
        subscriptions.push_back(event.Subscribe([&sum](int v) { sum += v; }));
    }
    for (auto _ : state) {
        event.Raise(1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaisedToHandlers)->Arg(100);

void BM_EmptySceneFrame(benchmark::State& state) {
    Engine::Context context(Headless());
    for (auto _ : state) {
        context.RunFrame(1.0 / 60.0);
    }
    // kIsRate divides the count by the run's time: 1,000 frames in half a second show as 2,000.
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                             benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptySceneFrame);

} // namespace
