/*
 * Provides the base for physics tests: a headless scene with a physics world added, plus helpers
 * for a floor and for boxes. Tests build their objects through these helpers and then step frames
 * with the base fixture.
 */
#pragma once

#include "HeadlessFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"

#include <string_view>

namespace Testing {

class PhysicsFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The base set-up has to run first, because the world is added to its context. The pointer
        // is refreshed on each call, so a test that sets up again gets the current world.
        _physics = &Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }

    Engine::PhysicsWorld& Physics() { return *_physics; }

    // A static floor whose top face is at y = 0.
    Engine::GameObject& MakeFloor() {
        Engine::GameObject& floor = GetScene().CreateObject("Floor");
        floor.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
        return floor;
    }
    Engine::GameObject& MakeBox(std::string_view name, const Engine::Vec3& position, bool dynamic = true) {
        Engine::GameObject& box = GetScene().CreateObject(name);
        box.GetTransform().SetPosition(position);
        box.AddComponent<Engine::BoxCollider>();
        // Without a rigidbody the box is only a collider and does not fall.
        if (dynamic) {
            box.AddComponent<Engine::Rigidbody>();
        }
        return box;
    }

private:
    Engine::PhysicsWorld* _physics = nullptr;
};

} // namespace Testing
