/*
 * Checks the physics world as game code meets it: falling and resting bodies, collision and
 * trigger hooks, layers, constraints, sleep, solver iterations, queries and refused input. Tests
 * build small scenes with the fixture's helpers, step frames, and then read transforms, bodies or
 * what a PhysicsProbe has recorded. Two components defined here act inside the scene, one
 * destroying objects from a collision hook and one dragging its body under the pointer. Transforms
 * moved between steps reach the queries through SyncTransforms. The final test plays one scripted
 * scene twice and compares a hash of each frame.
 */
#include "PhysicsFixture.h"
#include "PhysicsProbe.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/input/CameraRaycaster.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/ScreenToWorld.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"

#include <cstring>
#include <limits>
#include <utility>

namespace Testing {
namespace {

using Engine::Vec3;

class PhysicsWorldTest : public PhysicsFixture {};

TEST_F(PhysicsWorldTest, FallingBodyComesToRestOnTheFloor) {
    struct Case {
        const char* Name;
        float Top; // expected height of the centre at rest
        // Runs before the rigidbody is added, so the body finds its collider already on the
        // object.
        std::function<void(Engine::GameObject&)> AddShape;
    };
    // The top of the floor is at y = 0, so a centre comes to rest at half the height of its shape:
    // 0.5 for the default box and sphere, 1 for the default capsule and for the box scaled by 2,
    // 0.25 for the hull.
    const Case cases[] = {
        {"box", 0.5f, [](Engine::GameObject& o) { o.AddComponent<Engine::BoxCollider>(); }},
        {"sphere", 0.5f, [](Engine::GameObject& o) { o.AddComponent<Engine::SphereCollider>(); }},
        {"capsule", 1.0f, [](Engine::GameObject& o) { o.AddComponent<Engine::CapsuleCollider>(); }},
        {"scaled box", 1.0f,
         [](Engine::GameObject& o) {
             o.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
             o.AddComponent<Engine::BoxCollider>();
         }},
        {"hull", 0.25f,
         [](Engine::GameObject& o) {
             auto& hull = o.AddComponent<Engine::MeshCollider>();
             std::vector<Vec3> corners;
             // The three low bits of i pick the sign on x, y and z, which gives the eight corners
             // of a cube with sides of 0.5. For i = 5 the corner is (0.25, -0.25, 0.25).
             for (int i = 0; i < 8; ++i) {
                 corners.push_back({(i & 1) ? 0.25f : -0.25f, (i & 2) ? 0.25f : -0.25f, (i & 4) ? 0.25f : -0.25f});
             }
             hull.SetVertices(corners);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each shape falls in a scene of its own, so no earlier body lies where it lands.
        SetUp();
        MakeFloor();
        Engine::GameObject& body = GetScene().CreateObject("Body");
        body.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
        c.AddShape(body);
        auto& rigidbody = body.AddComponent<Engine::Rigidbody>();
        // The fall itself takes less than 0.8 s; the rest of the time is for the body to settle.
        StepSeconds(4.0);
        EXPECT_NEAR(body.GetTransform().Position().y, c.Top, 0.03f);
        EXPECT_NEAR(glm::length(rigidbody.Velocity()), 0.0f, 0.05f);
        TearDown();
    }
}

TEST_F(PhysicsWorldTest, CollisionEnterReportsTheApproachVelocity) {
    Engine::GameObject& floor = MakeFloor();
    auto& floorProbe = floor.AddComponent<PhysicsProbe>();
    // Half of 9.81 is about 4.9, so the box lands at roughly 9.81 units a second. The extra 0.5 is
    // half its height, since the underside is what touches the floor.
    Engine::GameObject& box = MakeBox("Box", {0.0f, 0.5f + 4.9f, 0.0f}); // 1 s of free fall
    auto& boxProbe = box.AddComponent<PhysicsProbe>();
    StepSeconds(1.5);

    ASSERT_EQ(boxProbe.Count("CollisionEnter"), 1);
    const PhysicsProbe::Record* enter = boxProbe.First("CollisionEnter");
    EXPECT_EQ(enter->Other, "Floor");
    EXPECT_GT(enter->Contacts, 0u);
    // The floor moves up at the box, as the box sees it.
    EXPECT_NEAR(enter->RelativeVelocity.y, 9.81f, 0.4f);
    // The floor gets the same meeting with the sign turned. The relative velocity is the other
    // object's minus one's own: 0 - (-9.81) for the box, -9.81 - 0 for the floor.
    ASSERT_EQ(floorProbe.Count("CollisionEnter"), 1);
    EXPECT_NEAR(floorProbe.First("CollisionEnter")->RelativeVelocity.y, -9.81f, 0.4f);
    // Stay repeats during the contact, while Enter came once and Exit has to wait until the box
    // leaves.
    EXPECT_GT(boxProbe.Count("CollisionStay"), 0);
    EXPECT_EQ(boxProbe.Count("CollisionExit"), 0);

    // At 8 units a second upwards the box is in the air for about 1.6 s, so within 0.3 s there is
    // one Exit and no second landing.
    box.GetComponent<Engine::Rigidbody>()->SetVelocity({0.0f, 8.0f, 0.0f});
    StepSeconds(0.3);
    EXPECT_EQ(boxProbe.Count("CollisionExit"), 1);
}

TEST_F(PhysicsWorldTest, ChildCollidersMoveWithTheirParentsBodyAndReportToBoth) {
    MakeFloor();
    Engine::GameObject& cart = GetScene().CreateObject("Cart");
    cart.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    auto& cartProbe = cart.AddComponent<PhysicsProbe>();
    auto& body = cart.AddComponent<Engine::Rigidbody>();
    // The cart stands on a single sphere and could tip over, which would spoil the heights checked
    // below.
    body.SetConstraints(Engine::Rigidbody::Constraint::FreezeRotation);
    Engine::GameObject& wheel = GetScene().CreateObject("Wheel", &cart);
    wheel.GetTransform().SetLocalPosition({0.0f, -1.0f, 0.0f});
    wheel.AddComponent<Engine::SphereCollider>().SetRadius(0.5f);
    auto& wheelProbe = wheel.AddComponent<PhysicsProbe>();
    Engine::GameObject& roof = GetScene().CreateObject("Roof", &cart);
    roof.AddComponent<Engine::BoxCollider>().SetCenter({0.0f, 0.5f, 0.0f});
    StepSeconds(3.0);

    // The wheel's centre is 1 below the cart and its radius is 0.5, so the cart rests at 1.5.
    EXPECT_NEAR(cart.GetTransform().Position().y, 1.5f, 0.03f);
    // One landing reaches both the child that owns the collider and the parent that owns the body,
    // once each.
    EXPECT_EQ(wheelProbe.Count("CollisionEnter"), 1);
    EXPECT_EQ(cartProbe.Count("CollisionEnter"), 1);
    const auto hit = Physics().Raycast(Engine::Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->HitCollider->Owner().Name, "Roof");
    // The hit names the child's collider but the parent's body. The roof's top is at 1.5 + 0.5 +
    // 0.5 = 2.5.
    EXPECT_EQ(hit->HitBody, &body);
    EXPECT_NEAR(hit->Point.y, 2.5f, 0.05f);
    EXPECT_EQ(roof.GetComponent<Engine::BoxCollider>()->AttachedRigidbody(), &body);

    // A child collider moved on its own is found where it went.
    roof.GetTransform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    // Queries see the poses the world last took over, so the moved roof is handed over here
    // without running a step.
    Physics().SyncTransforms();
    const auto moved = Physics().Raycast(Engine::Ray{{3.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}});
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->HitCollider->Owner().Name, "Roof");
    roof.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});

    // Without the body the child colliders stand as static geometry.
    body.SetEnabled(false);
    // With its body disabled the collider belongs to none. The cart then stays at 1.5, as nothing
    // moves it any more, and rays still hit its colliders.
    EXPECT_EQ(roof.GetComponent<Engine::BoxCollider>()->AttachedRigidbody(), nullptr);
    StepSeconds(0.5);
    EXPECT_NEAR(cart.GetTransform().Position().y, 1.5f, 0.03f);
    EXPECT_TRUE(Physics().Raycast(Engine::Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}).has_value());
}

TEST_F(PhysicsWorldTest, TriggerEnterAndExitFireOnceForAPassingBody) {
    Engine::GameObject& gate = GetScene().CreateObject("Gate");
    gate.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    gate.AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    auto& gateProbe = gate.AddComponent<PhysicsProbe>();
    Engine::GameObject& ball = GetScene().CreateObject("Ball");
    // The ball touches the unit gate from z = 4.25 to z = 5.75. At 5 units a second that takes 0.3
    // s, long enough for several steps to see it inside and raise Stay.
    ball.AddComponent<Engine::SphereCollider>().SetRadius(0.25f);
    auto& body = ball.AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& ballProbe = ball.AddComponent<PhysicsProbe>();
    body.SetVelocity({0.0f, 0.0f, 5.0f});
    StepSeconds(2.5);

    // 2.5 s at 5 units a second make 12.5, so the ball is well past the gate when the hooks are
    // counted.
    EXPECT_GT(ball.GetTransform().Position().z, 10.0f);
    EXPECT_EQ(gateProbe.Count("TriggerEnter"), 1);
    EXPECT_EQ(gateProbe.Count("TriggerExit"), 1);
    EXPECT_GT(gateProbe.Count("TriggerStay"), 0);
    EXPECT_EQ(ballProbe.Count("TriggerEnter"), 1);
    EXPECT_EQ(ballProbe.Count("TriggerExit"), 1);
    // A trigger reports overlap and makes no solid contact, so the collision hooks must stay
    // silent.
    EXPECT_EQ(gateProbe.Count("CollisionEnter"), 0);
    // The trigger did not slow the ball.
    EXPECT_NEAR(body.Velocity().z, 5.0f, 1e-3f);
}

TEST_F(PhysicsWorldTest, TriggerExitWhenTheObjectInsideGoesAway) {
    // Three ways for a collider to vanish without moving out. Each has to end the overlap just as
    // leaving would.
    enum class Removal { Destroy, Deactivate, DisableCollider };
    for (Removal removal : {Removal::Destroy, Removal::Deactivate, Removal::DisableCollider}) {
        SCOPED_TRACE(static_cast<int>(removal));
        SetUp();
        Engine::GameObject& zone = GetScene().CreateObject("Zone");
        // The zone is 4 units wide around a resting unit box, so an exit cannot come from
        // movement.
        zone.AddComponent<Engine::BoxCollider>().SetSize({4.0f, 4.0f, 4.0f});
        zone.GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
        // The probe sits on the zone, the side that stays, so it can still hear the exit once the
        // coin is gone.
        auto& probe = zone.AddComponent<PhysicsProbe>();
        Engine::GameObject& coin = MakeBox("Coin", {0.0f, 0.0f, 0.0f});
        coin.GetComponent<Engine::Rigidbody>()->SetUseGravity(false);
        StepFrames(3);
        ASSERT_EQ(probe.Count("TriggerEnter"), 1);

        switch (removal) {
        case Removal::Destroy: GetScene().Destroy(coin); break;
        case Removal::Deactivate: coin.SetActive(false); break;
        case Removal::DisableCollider: coin.GetComponent<Engine::BoxCollider>()->SetEnabled(false); break;
        }
        StepFrames(3);
        EXPECT_EQ(probe.Count("TriggerExit"), 1);
        // Still one Enter: the removal must not let the same overlap begin a second time.
        EXPECT_EQ(probe.Count("TriggerEnter"), 1);
        TearDown();
    }
}

TEST_F(PhysicsWorldTest, IgnoredLayersPassThroughEachOther) {
    const int ghosts = GetScene().Layers().Add("Ghosts");
    // The rule has no direction: it is set here as ghosts against Default and read back at the end
    // the other way round.
    Physics().IgnoreLayerCollision(ghosts, Engine::LayerRegistry::Default);
    MakeFloor();
    Engine::GameObject& ghost = GetScene().CreateObject("Ghost");
    // The layer is set before the collider is added, so the ghost is on it from the start.
    ghost.Layer = ghosts;
    ghost.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
    ghost.AddComponent<Engine::BoxCollider>();
    ghost.AddComponent<Engine::Rigidbody>();
    // A box on the default layer shows that the floor still stops everything the rule does not
    // name.
    Engine::GameObject& solid = MakeBox("Solid", {3.0f, 1.0f, 0.0f});
    StepSeconds(1.0);
    EXPECT_LT(ghost.GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_TRUE(Physics().IsLayerCollisionIgnored(Engine::LayerRegistry::Default, ghosts));
}

TEST_F(PhysicsWorldTest, ConstraintsFreezeAxes) {
    Engine::GameObject& box = MakeBox("Box", {0.0f, 5.0f, 0.0f});
    auto& body = *box.GetComponent<Engine::Rigidbody>();
    // Y is frozen against gravity and rotation against the torque, which leaves x and z free.
    body.SetConstraints(Engine::Rigidbody::Constraint::FreezePositionY | Engine::Rigidbody::Constraint::FreezeRotation);
    // An impulse of 2 on a mass of 1 gives 2 units a second, so the box is 2 units along x after
    // one second.
    body.AddForce({2.0f, 0.0f, 0.0f}, Engine::Rigidbody::ForceMode::Impulse);
    body.AddTorque({0.0f, 0.0f, 5.0f}, Engine::Rigidbody::ForceMode::Impulse);
    StepSeconds(1.0);
    EXPECT_NEAR(box.GetTransform().Position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(box.GetTransform().Position().x, 2.0f, 0.05f);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 0.0f, 1e-4f);
}

TEST_F(PhysicsWorldTest, RestingBodiesSleepAndWakeWhenPushed) {
    MakeFloor();
    Engine::GameObject& box = MakeBox("Box", {0.0f, 0.5f, 0.0f});
    auto& probe = box.AddComponent<PhysicsProbe>();
    auto& body = *box.GetComponent<Engine::Rigidbody>();
    // The wait has an upper bound, so a body that does not fall asleep fails the test instead of
    // hanging it.
    EXPECT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 600));
    // A resting body stays in contact but gets no stay hooks.
    const int stays = probe.Count("CollisionStay");
    StepSeconds(0.5);
    EXPECT_EQ(probe.Count("CollisionStay"), stays);
    EXPECT_EQ(probe.Count("CollisionExit"), 0);
    body.WakeUp();
    EXPECT_FALSE(body.IsSleeping());
    // VelocityChange gives the body its new speed regardless of mass. Without friction it would
    // slide 1.5 units in half a second; the floor slows it, so the check asks for just 0.5.
    body.AddForce({0.0f, 0.0f, 3.0f}, Engine::Rigidbody::ForceMode::VelocityChange);
    StepSeconds(0.5);
    EXPECT_GT(box.GetTransform().Position().z, 0.5f);
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // Putting a body to sleep by hand also leaves it with no velocity.
    EXPECT_EQ(body.Velocity(), Vec3(0.0f));
}

TEST_F(PhysicsWorldTest, TheSleepThresholdDecidesWhenABodyFallsAsleep) {
    // A box gliding at 2 units a second with nothing to stop it, and a box
    // at rest on the floor, watched for three seconds.
    struct Case {
        const char* Name;
        float Threshold;
        bool GliderSleeps;
        bool RestingSleeps;
    };
    // The default threshold tells the two boxes apart. At 0 even the resting box stays awake,
    // since no motion is less than none, and at the largest float even the glider falls asleep.
    const Case cases[] = {
        {"default", Engine::Rigidbody::DefaultSleepThreshold, false, true},
        {"never", 0.0f, false, false},
        {"largest float", std::numeric_limits<float>::max(), true, true},
    };
    MakeFloor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The glider flies 5 units up without gravity, away from the floor and the resting box, so
        // nothing slows or wakes it.
        Engine::GameObject& glider = MakeBox("Glider", {0.0f, 5.0f, 0.0f});
        auto& gliding = *glider.GetComponent<Engine::Rigidbody>();
        gliding.SetUseGravity(false);
        gliding.SetSleepThreshold(c.Threshold);
        Engine::GameObject& box = MakeBox("Resting", {3.0f, 0.5f, 0.0f});
        auto& resting = *box.GetComponent<Engine::Rigidbody>();
        resting.SetSleepThreshold(c.Threshold);
        // Both bodies enter the world before the glider gets its speed.
        StepFrames(1);
        gliding.SetVelocity({2.0f, 0.0f, 0.0f});
        StepSeconds(3.0);
        EXPECT_EQ(gliding.IsSleeping(), c.GliderSleeps);
        EXPECT_EQ(resting.IsSleeping(), c.RestingSleeps);
        // The floor is shared by the cases, so the two boxes are removed, and one more frame is
        // run before the next pair takes their places.
        GetScene().Destroy(glider);
        GetScene().Destroy(box);
        StepFrames(1);
    }
}

TEST_F(PhysicsWorldTest, TheWorldSolvesWithTheMostIterationsAnAwakeBodyAsks) {
    MakeFloor();
    Engine::GameObject& plain = MakeBox("Plain", {0.0f, 0.5f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(Physics().SolverIterations(), Engine::PhysicsWorld::DefaultSolverIterations)
        << "the default bodies ask for fewer than the world's own";
    Engine::GameObject& careful = MakeBox("Careful", {3.0f, 2.0f, 0.0f});
    auto& body = *careful.GetComponent<Engine::Rigidbody>();
    // The world solves with one number for all bodies, here the sum of both requests: 20 + 5 = 25.
    // That is above the world's own default, so it wins.
    body.SetSolverIterations(20);
    body.SetSolverVelocityIterations(5);
    StepFrames(1);
    EXPECT_EQ(Physics().SolverIterations(), 25);
    // The request stands while the body sleeps but does not count, and waking it brings the 25
    // back without setting anything again.
    body.Sleep();
    StepFrames(1);
    EXPECT_EQ(Physics().SolverIterations(), Engine::PhysicsWorld::DefaultSolverIterations) << "asleep, it asks nothing";
    body.WakeUp();
    StepFrames(1);
    EXPECT_EQ(Physics().SolverIterations(), 25);
    GetScene().Destroy(careful);
    StepFrames(2);
    EXPECT_EQ(Physics().SolverIterations(), Engine::PhysicsWorld::DefaultSolverIterations);
    // The plain body is still there, so the default has returned because of what it asks and not
    // because the world is empty.
    EXPECT_NE(plain.GetComponent<Engine::Rigidbody>(), nullptr);
}

// Hears collisions into a list that outlives it; the first to hear one may
// destroy its own object, or another, on the spot.
class CollisionWitness : public Engine::Component {
public:
    CollisionWitness(std::vector<std::string>& heard, std::string name, bool destroysOwner)
        : _heard(heard), _name(std::move(name)), _destroysOwner(destroysOwner) {}

    void SetVictim(Engine::GameObject* victim) { _victim = victim; }

protected:
    void OnCollisionEnter(const Engine::Collision& /*collision*/) override {
        // The name goes into the list first, since the calls below may free objects, this
        // component among them.
        _heard.push_back(_name);
        if (_victim != nullptr) {
            // The pointer is cleared before the victim is destroyed, so a later collision cannot
            // destroy it a second time.
            GetScene().DestroyImmediate(*std::exchange(_victim, nullptr));
        }
        // This has to come last: destroying the owner frees this component, and no member may be
        // read after that.
        if (_destroysOwner) {
            GetScene().DestroyImmediate(Owner());
        }
    }

private:
    // The list belongs to the test, which can read the entries after the component has been freed.
    std::vector<std::string>& _heard;
    std::string _name;
    bool _destroysOwner;
    // Not owned. It is null when there is no victim or when the victim has already been destroyed.
    Engine::GameObject* _victim = nullptr;
};

TEST_F(PhysicsWorldTest, AHookThatDestroysItsObjectAtOnceEndsTheEventThere) {
    MakeFloor();
    std::vector<std::string> heard;
    // The box starts with its underside 0.1 above the floor, so it falls a little and lands with a
    // proper Enter.
    Engine::GameObject& box = MakeBox("Box", {0.0f, 0.6f, 0.0f});
    // The order of adding matters: "first" gets the hook first and destroys the box, and "second"
    // goes with it before its turn.
    box.AddComponent<CollisionWitness>(heard, "first", true);
    box.AddComponent<CollisionWitness>(heard, "second", false);
    const PhysicsProbe& floorProbe = GetScene().FindRoot("Floor")->AddComponent<PhysicsProbe>();
    StepSeconds(1.0);
    EXPECT_EQ(heard, std::vector<std::string>{"first"}) << "a freed component heard the collision";
    EXPECT_EQ(GetScene().FindRoot("Box"), nullptr);
    // The floor outlives the box and must still hear its side of the landing, exactly once.
    EXPECT_EQ(floorProbe.Count("CollisionEnter"), 1);
}

// Two boxes land in the same step; the first to hear its landing destroys
// the other, whose landing is still queued: it must not reach the freed box.
TEST_F(PhysicsWorldTest, AHookThatDestroysAnotherObjectKeepsItsQueuedEventsFromIt) {
    MakeFloor();
    std::vector<std::string> heard;
    // Both boxes start at the same height, which makes them land in one step and puts both
    // landings in the queue together.
    Engine::GameObject& first = MakeBox("First", {-2.0f, 0.6f, 0.0f});
    Engine::GameObject& second = MakeBox("Second", {2.0f, 0.6f, 0.0f});
    // The test relies on this box's landing being told before the other's.
    first.AddComponent<CollisionWitness>(heard, "first", false).SetVictim(&second);
    second.AddComponent<CollisionWitness>(heard, "second", false);
    const PhysicsProbe& floorProbe = GetScene().FindRoot("Floor")->AddComponent<PhysicsProbe>();
    StepSeconds(1.0);
    EXPECT_EQ(heard, std::vector<std::string>{"first"}) << "a destroyed box heard its queued landing";
    EXPECT_EQ(GetScene().FindRoot("Second"), nullptr);
    EXPECT_NE(GetScene().FindRoot("First"), nullptr);
    // Two boxes hit the floor, but the second landing is dropped as a whole, so the floor hears
    // one Enter as well.
    EXPECT_EQ(floorProbe.Count("CollisionEnter"), 1);
}

// More boxes on the floor than the contact pools hold: every one still
// lands and stays on it.
TEST_F(PhysicsWorldTest, MoreTouchingPairsThanThePoolsHoldAllStillCollide) {
    Engine::GameObject& floor = GetScene().CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor.AddComponent<Engine::BoxCollider>().SetSize({80.0f, 1.0f, 80.0f});
    // 64 more boxes than the pool size, so the pools must run out. The assertion below stops the
    // build if the pool size ever outgrows the 24 × 24 = 576 places of the grid.
    constexpr int Boxes = Engine::PhysicsWorld::ContactPoolSize + 64;
    constexpr int Side = 24;
    static_assert(Side * Side >= Boxes);
    std::vector<Engine::GameObject*> boxes;
    for (int i = 0; i < Boxes; ++i) {
        // The remainder gives the column and the quotient the row, 1.5 apart so that unit boxes do
        // not touch. For i = 25 that is column 1, row 1, at x and z of -16.5. The grid ends at
        // 16.5, well inside the floor's 40.
        boxes.push_back(&MakeBox("Box", {static_cast<float>(i % Side) * 1.5f - 18.0f, 0.6f,
                                         static_cast<float>(i / Side) * 1.5f - 18.0f}));
    }
    // The gap of 0.1 closes in about 0.14 s. A box without contact would fall about 1.2 units in
    // this time, enough to be noticed below.
    StepSeconds(0.5);
    int fallen = 0;
    for (const Engine::GameObject* box : boxes) {
        // A resting box has its centre at 0.5, so below 0.4 it has sunk into the floor or fallen
        // through it.
        fallen += box->GetTransform().Position().y < 0.4f ? 1 : 0;
    }
    EXPECT_EQ(fallen, 0);
}

TEST_F(PhysicsWorldTest, KinematicBodyFollowsItsTransformAndPushes) {
    MakeFloor();
    Engine::GameObject& pusher = MakeBox("Pusher", {-2.0f, 0.5f, 0.0f});
    pusher.GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    Engine::GameObject& crate = MakeBox("Crate", {0.0f, 0.5f, 0.0f});
    // 120 moves of 0.05 take the pusher from x = -2 to x = 4. Small moves let it push the crate
    // along, where one jump could carry it to the far side.
    for (int i = 0; i < 120; ++i) {
        pusher.GetTransform().Translate({0.05f, 0.0f, 0.0f});
        StepFrames(1);
    }
    // The tolerance is tight because a kinematic body goes where its transform says, whatever the
    // crate's resistance.
    EXPECT_NEAR(pusher.GetTransform().Position().x, 4.0f, 1e-4f);
    // The pusher's front face ends at 4.5, so a crate that was pushed has its centre beyond that.
    EXPECT_GT(crate.GetTransform().Position().x, 4.5f);
}

TEST_F(PhysicsWorldTest, RaycastAndSphereCastFindTheNearestColliderOnTheMask) {
    const int far = GetScene().Layers().Add("Far");
    Engine::GameObject& nearBox = MakeBox("Near", {0.0f, 0.0f, 5.0f}, false);
    Engine::GameObject& farBox = MakeBox("FarBox", {0.0f, 0.0f, 10.0f}, false);
    farBox.Layer = far;
    Engine::GameObject& mist = GetScene().CreateObject("Mist");
    mist.GetTransform().SetPosition({0.0f, 0.0f, 2.0f});
    auto& mistCollider = mist.AddComponent<Engine::BoxCollider>();
    mistCollider.SetIsTrigger(true);
    mistCollider.SetSize({1.0f, 1.0f, 0.2f});
    // The direction has length 2, yet the distances below are in world units, so the query must
    // not scale them by that length.
    const Engine::Ray ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
    constexpr auto Ignore = Engine::PhysicsWorld::TriggerQuery::Ignore;
    constexpr auto Collide = Engine::PhysicsWorld::TriggerQuery::Collide;

    struct Case {
        const char* Name;
        std::uint32_t Mask;
        bool Sphere;
        Engine::PhysicsWorld::TriggerQuery Triggers;
        const char* Expected;
        float Distance;
    };
    // Distances run from the origin to the front face: 5 - 0.5 = 4.5 for the near box, 2 - 0.1 =
    // 1.9 for the thin mist, 10 - 0.5 = 9.5 for the far box. The sphere touches with its surface,
    // so it stops 0.5 earlier, at 4. A mask of 0 matches no layer.
    const Case cases[] = {
        {"all layers", Engine::PhysicsWorld::AllLayers, false, Ignore, "Near", 4.5f},
        {"triggers too", Engine::PhysicsWorld::AllLayers, false, Collide, "Mist", 1.9f},
        {"far layer only", Engine::LayerRegistry::Mask(far), false, Ignore, "FarBox", 9.5f},
        {"sphere", Engine::PhysicsWorld::AllLayers, true, Ignore, "Near", 4.0f},
        {"nothing", 0u, false, Collide, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto hit = c.Sphere ? Physics().SphereCast(ray, 0.5f, 100.0f, c.Mask, c.Triggers)
                            : Physics().Raycast(ray, 100.0f, c.Mask, c.Triggers);
        if (c.Expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->HitCollider->Owner().Name, c.Expected);
        EXPECT_NEAR(hit->Distance, c.Distance, 0.02f);
        // The normal points out of the face that was hit, back towards the start of the ray.
        EXPECT_NEAR(hit->Normal.z, -1.0f, 1e-3f);
    }
    // The near box begins at 4.5, beyond the limit of 4, and the mist in front of it is a trigger
    // and ignored.
    EXPECT_FALSE(Physics().Raycast(ray, 4.0f, Engine::PhysicsWorld::AllLayers, Ignore).has_value());

    // Moved while no step runs: seen only after SyncTransforms.
    mist.SetActive(false);
    nearBox.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    EXPECT_NEAR(Physics().Raycast(ray)->Distance, 4.5f, 0.02f);
    Physics().SyncTransforms();
    // The front face has moved to 3 - 0.5 = 2.5.
    EXPECT_NEAR(Physics().Raycast(ray)->Distance, 2.5f, 0.02f);
    const Engine::Bounds bounds = nearBox.GetComponent<Engine::BoxCollider>()->WorldBounds();
    EXPECT_NEAR(bounds.Center.z, 3.0f, 1e-3f);
    // Extents are half sizes, so a unit box has 0.5. The wider tolerance leaves room for bounds a
    // little larger than the box.
    EXPECT_NEAR(bounds.Extents.x, 0.5f, 0.06f);
}

TEST_F(PhysicsWorldTest, AnObjectScaledToNothingHasNoShapeUntilItGrowsAgain) {
    Engine::LogCapture log(Ctx().GetLog());
    Engine::GameObject& button = GetScene().CreateObject("Button");
    // The scale is zero but the collider's own size is positive. That is not bad input, so the
    // shape is left out without the warning.
    button.GetTransform().SetLocalScale(Vec3(0.0f));
    button.AddComponent<Engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
    StepFrames(2);
    const Engine::Ray down{{0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
    EXPECT_FALSE(Physics().Raycast(down).has_value());
    EXPECT_FALSE(log.Contains(Engine::Log::Level::Warning, "Collider size must be positive and finite; collider ignored"));

    // The scale alone changes here; the collider must get its shape back without being set again.
    button.GetTransform().SetLocalScale(Vec3(1.0f));
    StepFrames(5);
    EXPECT_TRUE(Physics().Raycast(down).has_value());
}

TEST_F(PhysicsWorldTest, BadInputWarnsAndHasNoEffect) {
    Engine::LogCapture log(Ctx().GetLog());
    Engine::GameObject& flat = GetScene().CreateObject("Flat");
    // The objects with broken colliders stand at x = 10, away from the box, so the last ray can
    // show that none of them got a shape.
    flat.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    flat.AddComponent<Engine::BoxCollider>().SetSize({1.0f, 0.0f, 1.0f});
    Engine::GameObject& negative = GetScene().CreateObject("Negative");
    negative.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    negative.AddComponent<Engine::SphereCollider>().SetRadius(-1.0f);
    negative.AddComponent<Engine::CapsuleCollider>().SetHeight(0.0f);
    Engine::GameObject& box = MakeBox("Box", {0.0f, 0.0f, 0.0f});
    auto& body = *box.GetComponent<Engine::Rigidbody>();
    body.AddForce({std::nanf(""), 0.0f, 0.0f});
    body.SetMass(-2.0f);
    body.SetSleepThreshold(-1.0f);
    // NaN makes every ordered comparison false, so a test for "less than zero" would let it
    // through; it has to be refused too.
    body.SetSleepThreshold(std::nanf(""));
    body.SetSolverIterations(0);
    body.SetSolverVelocityIterations(-3);

    // A ray without a direction cannot hit anything, even though it starts above the box.
    const auto hit = Physics().Raycast(Engine::Ray{{0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    StepFrames(10);
    EXPECT_FALSE(hit.has_value());
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Collider size must be positive and finite; collider ignored"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Raycast direction is zero or not finite; no hit"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Rigidbody value is not finite; ignored"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Rigidbody mass must be positive; mass unchanged"));
    // A refused value leaves the old one standing and is not pulled into range: the mass is 1
    // after -2 was tried.
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Rigidbody sleep threshold must not be negative; threshold unchanged"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "Rigidbody solver iterations must be at least 1; iterations unchanged"));
    EXPECT_FLOAT_EQ(body.SleepThreshold(), Engine::Rigidbody::DefaultSleepThreshold);
    EXPECT_EQ(body.SolverIterations(), Engine::Rigidbody::DefaultSolverIterations);
    EXPECT_EQ(body.SolverVelocityIterations(), Engine::Rigidbody::DefaultSolverVelocityIterations);
    const Vec3 p = box.GetTransform().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_LT(p.y, 0.0f); // the push was ignored, gravity was not
    EXPECT_FALSE(Physics().Raycast(Engine::Ray{{10.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, 10.0f).has_value());
}

// Drags its kinematic body along the floor plane under the pointer.
class FloorDragger : public Engine::Component {
protected:
    void OnPointerDrag(const Engine::PointerEvent& e) override {
        const auto* camera = Engine::Camera::FindMain(GetScene());
        // The plane lies at y = 0.5, the height of the paddle's centre, so dragging keeps the
        // paddle at that height. If the pointer gives no point on the plane, the body stays where
        // it is.
        if (const auto point = Engine::ScreenToWorld::OnPlane(*camera, e.ScreenPosition, Vec3(0, 0.5f, 0), Vec3(0, 1, 0))) {
            GetTransform().SetPosition(*point);
        }
    }
};

// The same seed and the same scripted input give the same world, frame by frame.
TEST_F(PhysicsWorldTest, SameSeedAndInputGiveTheSameStateEveryFrame) {
    auto run = [this]() {
        // Each run starts from a new context with the same seed, and its systems are added here in
        // the same order.
        MakeContext({.Seed = 1234});
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        Engine::GameObject& cameraObject = GetScene().CreateObject("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 12.0f, -12.0f});
        // From 12 up and 12 back, a pitch of 45 degrees points the camera at the origin, the
        // middle of the sweep.
        cameraObject.GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        const auto& camera = cameraObject.AddComponent<Engine::Camera>();
        cameraObject.AddComponent<Engine::CameraRaycaster>();
        MakeFloor();
        Engine::GameObject& paddle = MakeBox("Paddle", {-4.0f, 0.5f, 0.0f});
        // A kinematic paddle goes where the dragger puts it, and the pile cannot push it off its
        // path.
        paddle.GetComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        paddle.AddComponent<FloorDragger>();
        std::vector<Engine::GameObject*> boxes{&paddle};
        for (int i = 0; i < 30; ++i) {
            // The numbers come from the context's own generator, which the seed above fixes.
            // Another source of randomness would make the runs differ.
            Engine::Random& random = Ctx().GetRandom();
            Engine::GameObject& box =
                MakeBox("Box", {random.Range(-2.0f, 2.0f), 1.0f + i * 1.1f, random.Range(-2.0f, 2.0f)});
            box.GetTransform().SetEulerAngles({random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), 0.0f});
            boxes.push_back(&box);
        }
        // Press on the paddle, sweep it through the pile, let go.
        using Kind = Engine::InputScriptEvent::Kind;
        // The script holds screen positions, so both ends of the sweep are projected through the
        // camera first. The dragger later turns them back into points in the world.
        const Engine::Vec2 start(camera.WorldToScreenPoint({-4.0f, 0.5f, 0.0f}));
        const Engine::Vec2 end(camera.WorldToScreenPoint({4.0f, 0.5f, 0.0f}));
        // The boxes have 120 frames to fall before the paddle starts to move.
        Ctx().Script().Add({.EventKind = Kind::Press, .Frame = 120, .Position = start});
        // Sixty moves go evenly from start to end: frame 150 is at (150 - 120) / 60 = 0.5,
        // halfway, and frame 180 is exactly at the end.
        for (int f = 121; f <= 180; ++f) {
            Ctx().Script().Add({.EventKind = Kind::Move,
                                .Frame = f,
                                .Position = start + (end - start) * (static_cast<float>(f - 120) / 60.0f)});
        }
        Ctx().Script().Add({.EventKind = Kind::Release, .Frame = 181, .Position = end});

        std::vector<std::uint64_t> hashes;
        // 240 frames cover the fall, the sweep, the release at 181 and some time after it.
        for (int frame = 0; frame < 240; ++frame) {
            StepFrames(1);
            // The hash starts afresh in each frame, so it describes that frame alone and a
            // mismatch points to where the runs part.
            std::uint64_t hash = 1469598103934665603ull;
            for (Engine::GameObject* box : boxes) {
                const Vec3 p = box->GetTransform().Position();
                const Engine::Quat q = box->GetTransform().Rotation();
                const float values[7] = {p.x, p.y, p.z, q.w, q.x, q.y, q.z};
                for (float v : values) {
                    std::uint32_t bits = 0;
                    // Copying the bits keeps the float exact, so a difference in its last digit
                    // counts. Converting the value to an integer would drop the fraction.
                    std::memcpy(&bits, &v, sizeof bits);
                    hash = (hash ^ bits) * 1099511628211ull;
                }
            }
            hashes.push_back(hash);
        }
        EXPECT_NEAR(paddle.GetTransform().Position().x, 4.0f, 0.1f); // the drag really happened
        return hashes;
    };
    const auto first = run();
    const auto second = run();
    // The lengths must agree before the loop uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Stops at the first frame that differs, since later frames build on it and would tell
        // nothing new.
        ASSERT_EQ(first[i], second[i]) << "frame " << i;
    }
    // Two worlds in which nothing moved would match as well, so the state must have changed
    // between the first frame and the last.
    EXPECT_NE(first.front(), first.back());
}

} // namespace
} // namespace Testing
