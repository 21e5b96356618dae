/*
 * Logs the trigger and collision callbacks its object receives, in the order they arrive, so that
 * a test can count them or look at the first of a kind. The hooks pass a kind name to one of two
 * overloads that append to the same list.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Testing {

// Records the physics hooks its object receives.
class PhysicsProbe : public Engine::Component {
public:
    // Trigger records keep zero velocity and no contacts, because a trigger callback passes just
    // the other collider.
    struct Record {
        std::string Kind;
        std::string Other;
        Engine::Vec3 RelativeVelocity{0.0f};
        std::size_t Contacts = 0;
    };
    std::vector<Record> Records;

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Record& r : Records) {
            n += r.Kind == kind ? 1 : 0;
        }
        return n;
    }
    // Returns null if there is no such record. The pointer is into the vector, so a later callback
    // may invalidate it.
    const Record* First(const std::string& kind) const {
        for (const Record& r : Records) {
            if (r.Kind == kind) {
                return &r;
            }
        }
        return nullptr;
    }

protected:
    void OnTriggerEnter(Engine::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { Add("CollisionExit", c); }

private:
    void Add(const char* kind, Engine::Collider& other) { Records.push_back({kind, other.Owner().Name}); }
    // The name is copied, so a record stays readable after the other object is destroyed.
    void Add(const char* kind, const Engine::Collision& c) {
        Records.push_back({kind, c.OtherObject->Name, c.RelativeVelocity, c.Contacts.size()});
    }
};

} // namespace Testing
