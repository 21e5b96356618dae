/*
 * Stresses the physics world with 600 frames of random changes to a growing set of boxes above a
 * floor. Each frame picks one action, applies it to a randomly chosen object, steps once and casts
 * a ray. Objects are held through handles, so entries whose object has been destroyed stay in the
 * list and resolve to null. At the end, the surviving objects must have finite positions and the
 * world must still hold bodies.
 */
#include "PhysicsFixture.h"
#include "PhysicsProbe.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

namespace Testing {
namespace {

// Objects that come and go, change kind and move while bodies touch them:
// the world must stay finite and never reach a freed object.
class PhysicsChurnTest : public PhysicsFixture {};

TEST_F(PhysicsChurnTest, RandomChangesKeepTheWorldSound) {
    MakeFloor();
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced. Adding
    // or reordering a random draw changes everything that follows.
    Engine::Random random(99);
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    for (int frame = 0; frame < 600; ++frame) {
        const int action = random.Range(0, 10);
        // The upper bound is exclusive, as its use as an index shows. The target is null when the
        // list is empty or the chosen object is already destroyed, so the actions that use it
        // check first.
        Engine::GameObject* target = objects.empty() ? nullptr : objects[random.Range(0, static_cast<int>(objects.size()))].Get();
        switch (action) {
        case 0:
        case 1: {
            Engine::GameObject& box = MakeBox("Box", {random.Range(-2.0f, 2.0f), random.Range(0.5f, 4.0f), 0.0f});
            box.AddComponent<PhysicsProbe>();
            // About three boxes in ten get a child with its own sphere collider but no body, half
            // of those as triggers, so later changes to the parent also affect a collider further
            // down.
            if (random.Chance(0.3)) {
                Engine::GameObject& child = GetScene().CreateObject("Child", &box);
                child.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
                child.AddComponent<Engine::SphereCollider>().SetIsTrigger(random.Chance(0.5));
            }
            objects.push_back(box.GetHandle());
            break;
        }
        case 2:
            if (target != nullptr) {
                GetScene().Destroy(*target);
            }
            break;
        case 3:
            if (target != nullptr) {
                // Toggling takes an object out of the scene's active set and may bring it back
                // later, with whatever joints and contacts it had.
                target->SetActive(!target->ActiveSelf());
            }
            break;
        case 4:
            if (target != nullptr) {
                if (auto* collider = target->GetComponent<Engine::BoxCollider>()) {
                    // The collider switches between solid and trigger while other bodies may be
                    // touching it.
                    collider->SetIsTrigger(!collider->IsTrigger());
                }
            }
            break;
        case 5:
            if (target != nullptr && objects.size() > 1) {
                // The second pick may be the target itself, or an object that is gone or has no
                // body. The joint then links a body to itself or gets a null connected body, and
                // the world has to cope with both.
                Engine::GameObject* other = objects[random.Range(0, static_cast<int>(objects.size()))].Get();
                if (target->GetComponent<Engine::Rigidbody>() != nullptr) {
                    auto& joint = target->AddComponent<Engine::HingeJoint>();
                    joint.SetConnectedBody(other != nullptr ? other->GetComponent<Engine::Rigidbody>() : nullptr);
                    joint.SetBreakForce(random.Range(5.0f, 200.0f));
                }
            }
            break;
        case 6:
            if (target != nullptr) {
                if (auto* body = target->GetComponent<Engine::Rigidbody>()) {
                    body->SetIsKinematic(!body->IsKinematic());
                }
            }
            break;
        case 7:
            if (target != nullptr) {
                if (auto* body = target->GetComponent<Engine::Rigidbody>()) {
                    // The body may still be an end of hinges made by case 5, on this object or on
                    // others. A later pick of the same object adds a body again.
                    GetScene().Destroy(*body);
                } else {
                    target->AddComponent<Engine::Rigidbody>();
                }
            }
            break;
        case 8:
            if (target != nullptr) {
                target->GetTransform().SetLocalScale(Engine::Vec3(random.Range(0.5f, 1.5f)));
                // The lift gives a scaled box some room above whatever it was resting on.
                target->GetTransform().Translate({0.0f, 0.5f, 0.0f});
            }
            break;
        default:
            if (target != nullptr) {
                if (auto* collider = target->GetComponent<Engine::BoxCollider>()) {
                    // The range reaches down to -0.5 on purpose of the test's coverage: zero and
                    // negative sizes must not upset the world either.
                    collider->SetSize(Engine::Vec3(random.Range(-0.5f, 1.5f)));
                }
            }
            break;
        }
        StepFrames(1);
        // The hit is not used. The query runs straight after each change and step, when a stale
        // shape would be most likely to show up.
        Physics().Raycast(Engine::Ray{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}});
    }
    for (const auto& handle : objects) {
        // Destroyed objects are skipped. One bad position is enough to stop the test, and the
        // message names the object.
        if (Engine::GameObject* object = handle.Get()) {
            const Engine::Vec3 p = object->GetTransform().Position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << object->Name;
        }
    }
    // Guards against a run that passes merely because the world ended up almost empty.
    EXPECT_GT(Physics().BodyCount(), 1);
}

} // namespace
} // namespace Testing
