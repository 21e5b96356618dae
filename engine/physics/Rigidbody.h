#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>

class btRigidBody;

namespace Engine {

class PhysicsWorld;

// Makes its object move under physics. The colliders on the object and on
// children without a body of their own form its shape. The scene's
// PhysicsWorld system must exist before it is enabled.
class Rigidbody : public Component {
public:
    enum class BodyType {
        Dynamic,   // moved by forces and contacts; writes its object's transform
        Kinematic, // follows its object's transform, pushes dynamic bodies
        Static,    // never moves
    };
    enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
    // Freezes motion along or about world axes.
    enum class Constraint : std::uint32_t {
        None = 0,
        FreezePositionX = 1u << 0,
        FreezePositionY = 1u << 1,
        FreezePositionZ = 1u << 2,
        FreezeRotationX = 1u << 3,
        FreezeRotationY = 1u << 4,
        FreezeRotationZ = 1u << 5,
        FreezePosition = 7u,
        FreezeRotation = 7u << 3,
        FreezeAll = 63u,
    };

    BodyType Type() const { return _type; }
    void SetType(BodyType type);
    bool IsKinematic() const { return _type == BodyType::Kinematic; }
    void SetIsKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float Mass() const { return _mass; }
    // Must be positive; other values are refused with a warning.
    void SetMass(float mass);
    // Linear and angular drag: velocity shrinks by 1 / (1 + drag * step) each step.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    std::uint32_t Constraints() const { return _constraints; }
    void SetConstraints(std::uint32_t constraints);
    void SetConstraints(Constraint constraint) { SetConstraints(static_cast<std::uint32_t>(constraint)); }

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    // Radians per second about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& velocity);
    Vec3 Position() const;
    Quat Rotation() const;

    // Forces last for the next step; impulses change velocity at once.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // Places a kinematic body for the next step (and moves its object).
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // A body whose kinetic energy per unit of mass (0.5 v^2, with turning
    // weighed as Bullet's own defaults weigh it) stays below the threshold
    // for the world's deactivation time (2 s) falls asleep. 0: it never
    // sleeps on its own; the largest float: it sleeps that long after it was
    // last woken, moving or not. Negative or NaN values are refused.
    static constexpr float DefaultSleepThreshold = 0.32f;
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float threshold);
    // Solver passes over this body's contacts and joints each step: position
    // passes, then velocity passes. Bullet solves the whole world in one
    // loop, so while the body is awake the world runs the largest total any
    // awake body asks for, never fewer than its own default. At least 1.
    static constexpr int DefaultSolverIterations = 6;
    static constexpr int DefaultSolverVelocityIterations = 1;
    int SolverIterations() const { return _solverIterations; }
    void SetSolverIterations(int iterations);
    int SolverVelocityIterations() const { return _solverVelocityIterations; }
    void SetSolverVelocityIterations(int iterations);

    bool IsInWorld() const { return _world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // Builds the body now if it is pending; nullptr when there is no world.
    btRigidBody* Native() const;
    bool CheckFinite(const Vec3& value) const;
    void SetIterations(int& count, int iterations);

    BodyType _type = BodyType::Dynamic;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    std::uint32_t _constraints = 0;
    float _sleepThreshold = DefaultSleepThreshold;
    int _solverIterations = DefaultSolverIterations;
    int _solverVelocityIterations = DefaultSolverVelocityIterations;
    PhysicsWorld* _world = nullptr;
    void* _slot = nullptr;
};

constexpr std::uint32_t operator|(Rigidbody::Constraint a, Rigidbody::Constraint b) {
    return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b);
}
constexpr std::uint32_t operator|(std::uint32_t a, Rigidbody::Constraint b) { return a | static_cast<std::uint32_t>(b); }

} // namespace Engine
