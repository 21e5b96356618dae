// Fixed-step cost of 500 boxes falling onto a plane, through our physics
// layer and through Bullet alone, so the layer's overhead can be read off.
#include "engine/app/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int Boxes = 500;
// At 0.02 s a step, one run covers 2 s of simulated time.
constexpr int StepsPerRun = 100;
constexpr float Step = 0.02f;

// Both benchmarks place their boxes with this, so they start from the same scene. Box 237 is
// column 7, row 3, layer 2, which gives (2.4, 3.4, -2.4).
Engine::Vec3 BoxPosition(int i) {
    // A 10 x 10 grid, five layers high, a little apart.
    return Engine::Vec3(static_cast<float>(i % 10) * 1.2f - 6.0f, 1.0f + static_cast<float>(i / 100) * 1.2f,
                        static_cast<float>((i / 10) % 10) * 1.2f - 6.0f);
}

void BM_OurWorld500BoxesPerStep(benchmark::State& state) {
    for (auto _ : state) {
        // Building and destroying the world is kept out of the timing. Each iteration gets a fresh
        // world, since boxes that have already landed would cost something else than falling ones.
        state.PauseTiming();
        auto context = std::make_unique<Engine::Context>(Engine::Context::Options{.Seed = 1, .Headless = true});
        auto& physics = context->AddSystem<Engine::PhysicsWorld>(*context);
        auto& floor = context->GetScene().CreateObject("Floor");
        // The floor is 1 thick and centred at -0.5, so its top lies at y = 0.
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Engine::BoxCollider>().SetSize({100.0f, 1.0f, 100.0f});
        for (int i = 0; i < Boxes; ++i) {
            auto& box = context->GetScene().CreateObject("Box");
            box.GetTransform().SetPosition(BoxPosition(i));
            box.AddComponent<Engine::BoxCollider>();
            box.AddComponent<Engine::Rigidbody>();
        }
        // Passes the new positions to the physics before the clock starts, so the first timed step
        // does not carry that cost.
        physics.SyncTransforms();
        state.ResumeTiming();
        for (int s = 0; s < StepsPerRun; ++s) {
            physics.OnFixedStep(Step);
        }
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
    // Counts steps, not runs, so the rate is comparable with the raw Bullet one.
    state.SetItemsProcessed(state.iterations() * StepsPerRun);
    state.SetLabel("items = fixed steps");
}
BENCHMARK(BM_OurWorld500BoxesPerStep)->Unit(benchmark::kMillisecond);

// The member order matters: World keeps pointers to the four members before it, so they must be
// built earlier and destroyed later.
struct RawWorld {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    btBoxShape FloorShape{btVector3(50.0f, 0.5f, 50.0f)};
    btBoxShape BoxShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> Bodies;

    RawWorld() {
        World.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // Zero mass makes the body static in Bullet. The shape takes half extents, so 50 x 0.5 x
        // 50 is the same floor as the 100 x 1 x 100 one above.
        btRigidBody::btRigidBodyConstructionInfo floorInfo(0.0f, nullptr, &FloorShape);
        floorInfo.m_startWorldTransform.setOrigin(btVector3(0.0f, -0.5f, 0.0f));
        Bodies.push_back(std::make_unique<btRigidBody>(floorInfo));
        World.addRigidBody(Bodies.back().get());
        btVector3 inertia;
        BoxShape.calculateLocalInertia(1.0f, inertia);
        for (int i = 0; i < Boxes; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &BoxShape, inertia);
            const Engine::Vec3 p = BoxPosition(i);
            info.m_startWorldTransform.setIdentity();
            info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
            info.m_friction = 0.6f;
            // The angular drag our bodies have by default (0.05), in Bullet's terms.
            Bodies.push_back(std::make_unique<btRigidBody>(info));
            // Bullet scales velocity by (1 - damping)^step. Solving that for a factor of 1 / (1 +
            // 0.05 * 0.02) = 1 / 1.001 a step gives a damping of about 0.0488.
            Bodies.back()->setDamping(0.0f, 1.0f - std::pow(1.0f / (1.0f + 0.05f * Step), 1.0f / Step));
            World.addRigidBody(Bodies.back().get());
        }
    }
    ~RawWorld() {
        for (auto& body : Bodies) {
            // Bodies is destroyed before World, so the world has to let go of each body first.
            World.removeRigidBody(body.get());
        }
    }
};

void BM_RawBullet500BoxesPerStep(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<RawWorld>();
        state.ResumeTiming();
        for (int s = 0; s < StepsPerRun; ++s) {
            // With zero substeps Bullet advances by exactly the given time in one step, without
            // its own accumulator.
            world->World.stepSimulation(Step, 0, Step);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * StepsPerRun);
    state.SetLabel("items = fixed steps");
}
BENCHMARK(BM_RawBullet500BoxesPerStep)->Unit(benchmark::kMillisecond);

} // namespace
