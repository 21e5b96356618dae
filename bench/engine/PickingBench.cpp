// 1,000 raycasts against 200 colliders.
#include "engine/app/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ThousandRaycastsAgainst200Colliders(benchmark::State& state) {
    Engine::Context context(Engine::Context::Options{.Seed = 3, .Headless = true});
    auto& physics = context.AddSystem<Engine::PhysicsWorld>(context);
    // Lays the boxes out as 20 columns by 10 rows, 1.5 apart, on the plane z = 10. For example, i
    // = 47 is column 7 and row 2, which puts the box at x = -4.5, y = -4.5.
    for (int i = 0; i < 200; ++i) {
        auto& box = context.GetScene().CreateObject("Target");
        box.GetTransform().SetPosition(
            {static_cast<float>(i % 20) * 1.5f - 15.0f, static_cast<float>(i / 20) * 1.5f - 7.5f, 10.0f});
        box.AddComponent<Engine::BoxCollider>();
    }
    // Runs once after the last box is placed; nothing moves in the timed loop, so it needs no
    // second call there.
    physics.SyncTransforms();
    std::vector<Engine::Ray> rays;
    Engine::Random& random = context.GetRandom();
    for (int i = 0; i < 1000; ++i) {
        // The target range is a little wider than the grid, so rays can miss as well as hit. With
        // z fixed at 10 the vector never has zero length, which normalize needs, and the farthest
        // target is about 20.5 away, well inside the 100 limit used below.
        const Engine::Vec3 target(random.Range(-16.0f, 16.0f), random.Range(-8.0f, 8.0f), 10.0f);
        rays.push_back(Engine::Ray{Engine::Vec3(0.0f), glm::normalize(target)});
    }
    int hits = 0;
    for (auto _ : state) {
        for (const Engine::Ray& ray : rays) {
            hits += physics.Raycast(ray, 100.0f).has_value() ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    // Each iteration casts the whole set, so the rate is reported in rays and not in passes over
    // the list.
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("time per 1,000 rays");
}
BENCHMARK(BM_ThousandRaycastsAgainst200Colliders)->Unit(benchmark::kMicrosecond);

} // namespace
