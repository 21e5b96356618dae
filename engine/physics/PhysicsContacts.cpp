// Contact bookkeeping and the collision and trigger hooks.
#include "engine/physics/PhysicsWorld.h"

#include "engine/app/Context.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSlots.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <tuple>

namespace Engine {

using BulletConvert::FromBt;
using BulletConvert::ToBt;

namespace {

// Points further apart than this are kept by Bullet for the next step but
// are not touching yet.
constexpr float ContactTolerance = 0.001f;

} // namespace

// Maps Bullet's child index to a collider; Built is in compound child order, so the index fits
// directly. A single entry is returned whatever childIndex says, since a shape standing alone has
// no child index. With several, an index out of range, such as -1, falls back to the first.
Collider* PhysicsWorld::ColliderAt(const BodySlot& slot, int childIndex) const {
    if (slot.Built.empty()) {
        return nullptr;
    }
    if (slot.Built.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(slot.Built.size())) {
        return slot.Built.front();
    }
    return slot.Built[static_cast<std::size_t>(childIndex)];
}

void PhysicsWorld::CollectContacts() {
    // One event per touching collider pair: gathered per manifold, sorted
    // by pair, then merged against last step's sorted pairs.
    _current.clear();
    _contactPoints.clear();
    const int manifolds = _dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(m);
        const auto* slot0 = static_cast<const BodySlot*>(manifold->getBody0()->getUserPointer());
        const auto* slot1 = static_cast<const BodySlot*>(manifold->getBody1()->getUserPointer());
        if (slot0 == nullptr || slot1 == nullptr) {
            continue;
        }
        PendingEvent* event = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > ContactTolerance) {
                continue;
            }
            Collider* c0 = ColliderAt(*slot0, point.m_index0);
            Collider* c1 = ColliderAt(*slot1, point.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                continue;
            }
            const bool swapped = c0->Id() > c1->Id();
            const PairKey key = swapped ? PairKey{c1->Id(), c0->Id()} : PairKey{c0->Id(), c1->Id()};
            if (event == nullptr || event->A != key.first || event->B != key.second) {
                event = &_current.emplace_back();
                const bool trigger = slot0->Trigger || slot1->Trigger;
                event->EventKind = trigger ? PendingEvent::Kind::TriggerStay : PendingEvent::Kind::CollisionStay;
                event->A = key.first;
                event->B = key.second;
                event->ColliderA = swapped ? c1 : c0;
                event->ColliderB = swapped ? c0 : c1;
                event->Removals = _colliderRemovals;
                event->VelocityA = swapped ? slot1->PreVelocity : slot0->PreVelocity;
                event->VelocityB = swapped ? slot0->PreVelocity : slot1->PreVelocity;
                event->Resting = !manifold->getBody0()->isActive() && !manifold->getBody1()->isActive();
                event->FirstContact = static_cast<std::uint32_t>(_contactPoints.size());
            }
            if (event->EventKind == PendingEvent::Kind::CollisionStay) {
                const Vec3 normal = FromBt(point.m_normalWorldOnB); // from body1 towards body0
                ContactPoint contact;
                contact.Point = FromBt((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                contact.Normal = swapped ? -normal : normal;
                contact.Separation = point.getDistance();
                // One manifold's points follow each other in the pool.
                if (event->ContactCount < PendingEvent::MaxContacts) {
                    _contactPoints.push_back(contact);
                    ++event->ContactCount;
                }
            }
        }
    }
    // Sorted by pair through small keys, so equal pairs keep their order.
    _order.clear();
    for (std::size_t i = 0; i < _current.size(); ++i) {
        _order.push_back(EventOrder{PairKey{_current[i].A, _current[i].B}, static_cast<std::uint32_t>(i)});
    }
    std::sort(_order.begin(), _order.end(),
              [](const EventOrder& a, const EventOrder& b) {
                  return std::tie(a.Key.first, a.Key.second, a.Index) < std::tie(b.Key.first, b.Key.second, b.Index);
              });

    std::vector<PendingEvent>& exits = _exits;
    exits.clear();
    _nextPairs.clear();
    std::size_t j = 0;
    for (std::size_t o = 0; o < _order.size();) {
        const PairKey key = _order[o].Key;
        PendingEvent& event = _current[_order[o].Index];
        // Two manifolds of one collider pair become one event, whose points
        // are copied together to the pool's end.
        for (++o; o < _order.size() && _order[o].Key == key; ++o) {
            const PendingEvent& more = _current[_order[o].Index];
            const std::uint32_t count = std::min(event.ContactCount + more.ContactCount, PendingEvent::MaxContacts);
            const auto first = static_cast<std::uint32_t>(_contactPoints.size());
            _contactPoints.reserve(_contactPoints.size() + count);
            for (std::uint32_t c = 0; c < count; ++c) {
                const std::uint32_t from =
                    c < event.ContactCount ? event.FirstContact + c : more.FirstContact + (c - event.ContactCount);
                _contactPoints.push_back(_contactPoints[from]);
            }
            event.FirstContact = first;
            event.ContactCount = count;
        }
        while (j < _pairs.size() && _pairs[j].Key < key) {
            exits.push_back(ExitOf(_pairs[j++]));
        }
        const bool trigger = event.EventKind == PendingEvent::Kind::TriggerStay;
        if (j < _pairs.size() && _pairs[j].Key == key) {
            _nextPairs.push_back(_pairs[j++]);
            if (event.Resting && !trigger) {
                continue; // like sleeping bodies elsewhere: no collision stay while at rest
            }
        } else {
            _nextPairs.push_back(PairEntry{key, trigger, event.ColliderA, event.ColliderB});
            event.EventKind = trigger ? PendingEvent::Kind::TriggerEnter : PendingEvent::Kind::CollisionEnter;
        }
        _pending.push_back(std::move(event));
    }
    while (j < _pairs.size()) {
        exits.push_back(ExitOf(_pairs[j++]));
    }
    for (PendingEvent& exit : exits) {
        _pending.push_back(std::move(exit));
    }
    _pairs.swap(_nextPairs);
    _current.clear();
}

void PhysicsWorld::EndPairsOf(const Collider& collider) {
    const std::uint64_t id = collider.Id();
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (it->Key.first == id || it->Key.second == id) {
            _pending.push_back(ExitOf(*it));
            it = _pairs.erase(it);
        } else {
            ++it;
        }
    }
    DispatchPending();
}

PhysicsWorld::PendingEvent PhysicsWorld::ExitOf(const PairEntry& pair) const {
    PendingEvent exit;
    exit.EventKind = pair.Trigger ? PendingEvent::Kind::TriggerExit : PendingEvent::Kind::CollisionExit;
    exit.A = pair.Key.first;
    exit.B = pair.Key.second;
    exit.ColliderA = pair.ColliderA;
    exit.ColliderB = pair.ColliderB;
    exit.Removals = _colliderRemovals;
    return exit;
}

// The batch is swapped out first because a hook may remove a collider, which queues exits and
// calls this again. The inner call then delivers its own events, and the vector being walked here
// isn't touched.
void PhysicsWorld::DispatchPending() {
    std::vector<PendingEvent> events;
    events.swap(_pending);
    for (PendingEvent& event : events) {
        Dispatch(event);
    }
    // Hand the buffer back so the next step reuses its capacity.
    if (_pending.empty()) {
        events.clear();
        _pending.swap(events);
    }
}

void PhysicsWorld::Dispatch(PendingEvent& event) {
    Scene& scene = _context.GetScene();
    // Registered colliders are alive: they leave the map in OnDisable.
    auto find = [this](std::uint64_t id) -> Collider* {
        const auto it = _colliderIds.find(id);
        return it != _colliderIds.end() ? it->second : nullptr;
    };
    // The event's own pointers while no collider has left since it was
    // made (the common case, and the cheap one); the map after that, so a
    // collider destroyed by an earlier hook is never called.
    auto colliderOf = [&](std::uint64_t id, Collider* known) {
        return known != nullptr && event.Removals == _colliderRemovals ? known : find(id);
    };
    using Kind = PendingEvent::Kind;
    const bool trigger =
        event.EventKind == Kind::TriggerEnter || event.EventKind == Kind::TriggerStay || event.EventKind == Kind::TriggerExit;

    // Delivers to every component on the collider's object and on its
    // body's object; each call checks that both colliders still exist. self
    // and other are the colliders of the two ids, looked up by the caller.
    auto deliver = [&](std::uint64_t selfId, std::uint64_t otherId, Collider* self, Collider* other,
                       const Collision* collision) {
        // Colliders leave only through RemoveCollider; while none has, the
        // two pointers stay good without looking them up again.
        const std::uint64_t removals = _colliderRemovals;
        GameObject* objects[2] = {&self->Owner(), nullptr};
        const auto* slot = static_cast<const BodySlot*>(self->_slot);
        if (Rigidbody* body = slot != nullptr ? slot->Owner : nullptr; body != nullptr && &body->Owner() != &self->Owner()) {
            objects[1] = &body->Owner();
        }
        for (GameObject* object : objects) {
            if (object == nullptr || !object->ActiveInHierarchy() || object->IsDestroying()) {
                continue;
            }
            // Kept by id as well, so a hook that destroys components at once
            // is safe: once any component has gone, each is looked up again.
            constexpr std::size_t Inline = 16;
            struct Target {
                std::uint64_t Id;
                Component* Pointer;
            };
            Target inlineTargets[Inline]; // left unset: only the first count are written, then read
            std::vector<Target> moreTargets;
            const auto& components = object->Components();
            auto* targets = inlineTargets;
            if (components.size() > Inline) {
                moreTargets.resize(components.size());
                targets = moreTargets.data();
            }
            const std::size_t count = components.size();
            for (std::size_t i = 0; i < count; ++i) {
                targets[i] = Target{components[i]->Id(), components[i].get()};
            }
            const std::uint64_t componentsRemoved = scene.ComponentsRemoved();
            for (std::size_t i = 0; i < count; ++i) {
                if (removals != _colliderRemovals && (find(otherId) == nullptr || find(selfId) == nullptr)) {
                    return;
                }
                Component* component =
                    scene.ComponentsRemoved() == componentsRemoved ? targets[i].Pointer : scene.FindComponent(targets[i].Id);
                if (component == nullptr) {
                    continue;
                }
                switch (event.EventKind) {
                case Kind::TriggerEnter: ComponentHooks::TriggerEnter(*component, *other); break;
                case Kind::TriggerStay: ComponentHooks::TriggerStay(*component, *other); break;
                case Kind::TriggerExit: ComponentHooks::TriggerExit(*component, *other); break;
                case Kind::CollisionEnter: ComponentHooks::CollisionEnter(*component, *collision); break;
                case Kind::CollisionStay: ComponentHooks::CollisionStay(*component, *collision); break;
                case Kind::CollisionExit: ComponentHooks::CollisionExit(*component, *collision); break;
                }
            }
        }
    };

    if (trigger) {
        for (int side = 0; side < 2; ++side) {
            const std::uint64_t selfId = side == 0 ? event.A : event.B;
            const std::uint64_t otherId = side == 0 ? event.B : event.A;
            Collider* self = colliderOf(selfId, side == 0 ? event.ColliderA : event.ColliderB);
            Collider* other = colliderOf(otherId, side == 0 ? event.ColliderB : event.ColliderA);
            if (self != nullptr && other != nullptr) {
                deliver(selfId, otherId, self, other, nullptr);
            }
        }
        return;
    }
    for (int side = 0; side < 2; ++side) {
        const std::uint64_t selfId = side == 0 ? event.A : event.B;
        const std::uint64_t otherId = side == 0 ? event.B : event.A;
        Collider* self = colliderOf(selfId, side == 0 ? event.ColliderA : event.ColliderB);
        Collider* other = colliderOf(otherId, side == 0 ? event.ColliderB : event.ColliderA);
        if (self == nullptr || other == nullptr) {
            return;
        }
        // Reused per nesting depth, so contacts are copied without allocating.
        if (_collisionScratch.size() <= _dispatchDepth) {
            _collisionScratch.push_back(std::make_unique<Collision>());
        }
        Collision& collision = *_collisionScratch[_dispatchDepth];
        ++_dispatchDepth;
        struct DepthGuard {
            std::size_t& Depth;
            ~DepthGuard() { --Depth; }
        } guard{_dispatchDepth};
        collision.ThisCollider = self;
        collision.Other = other;
        const auto* otherSlot = static_cast<const BodySlot*>(other->_slot);
        collision.OtherBody = otherSlot != nullptr ? otherSlot->Owner : nullptr;
        collision.OtherObject = &other->Owner();
        collision.RelativeVelocity = side == 0 ? event.VelocityB - event.VelocityA : event.VelocityA - event.VelocityB;
        const auto points = _contactPoints.begin() + static_cast<std::ptrdiff_t>(event.FirstContact);
        collision.Contacts.assign(points, points + static_cast<std::ptrdiff_t>(event.ContactCount));
        if (side == 1) {
            for (ContactPoint& contact : collision.Contacts) {
                contact.Normal = -contact.Normal;
            }
        }
        deliver(selfId, otherId, self, other, &collision);
    }
}

} // namespace Engine
