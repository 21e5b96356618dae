/*
 * Turns the engine's protected contact hooks into public events: each override raises the matching
 * event with the argument it received, with no filter and no state of its own.
 */
#pragma once

#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Utilities {

// Relays the physics contacts and triggers of its own object, so a manager
// can listen to a child's contacts.
class CollisionDetector : public Engine::Component {
public:
    // Nothing here remembers who is inside the trigger; a listener that needs to know must pair
    // enters with exits itself.
    Engine::Event<Engine::Collider&> TriggerEntered;
    Engine::Event<Engine::Collider&> TriggerStayed;
    Engine::Event<Engine::Collider&> TriggerExited;
    // Solid contacts pass on the whole Collision record, not just the other collider, so their
    // handlers need a different signature.
    Engine::Event<const Engine::Collision&> CollisionEntered;
    Engine::Event<const Engine::Collision&> CollisionStayed;
    Engine::Event<const Engine::Collision&> CollisionExited;

protected:
    void OnTriggerEnter(Engine::Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerStay(Engine::Collider& other) override { TriggerStayed.Raise(other); }
    void OnTriggerExit(Engine::Collider& other) override { TriggerExited.Raise(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override { CollisionEntered.Raise(collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { CollisionStayed.Raise(collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { CollisionExited.Raise(collision); }
};

} // namespace Utilities
