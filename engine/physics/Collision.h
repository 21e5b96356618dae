#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vec3 Point{0.0f};
    // Points from the other collider towards this one.
    Vec3 Normal{0.0f};
    // Negative while the shapes overlap.
    float Separation = 0.0f;
};

// What a collision hook receives. Every pointer is valid only during the
// hook; keep a Handle to remember the other object.
struct Collision {
    Collider* ThisCollider = nullptr;
    Collider* Other = nullptr;
    Rigidbody* OtherBody = nullptr; // nullptr for a static collider
    GameObject* OtherObject = nullptr;
    // The other body's velocity minus this body's, taken before the step
    // that made the contact, so an impact reports its approach speed.
    Vec3 RelativeVelocity{0.0f};
    // Empty in exit hooks.
    std::vector<ContactPoint> Contacts;
};

// The nearest hit of a ray or sphere cast. Pointers stay valid until the
// collider is destroyed.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Rigidbody* HitBody = nullptr;
    Vec3 Point{0.0f};
    Vec3 Normal{0.0f};
    float Distance = 0.0f;
};

} // namespace Engine
