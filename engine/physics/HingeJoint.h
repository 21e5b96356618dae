#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// Lets the body turn about one axis through the anchor.
class HingeJoint : public Joint {
public:
    struct Limits {
        float Min = 0.0f; // degrees
        float Max = 0.0f;
    };
    struct Motor {
        float TargetVelocity = 0.0f; // degrees per second
        float Force = 0.0f;          // most torque it may use
    };

    // In the object's local space.
    const Vec3& Axis() const { return _axis; }
    void SetAxis(const Vec3& axis);
    bool UseLimits() const { return _useLimits; }
    const Limits& GetLimits() const { return _limits; }
    void SetLimits(const Limits& limits);
    void SetUseLimits(bool useLimits);
    bool UseMotor() const { return _useMotor; }
    const Motor& GetMotor() const { return _motor; }
    void SetMotor(const Motor& motor);
    void SetUseMotor(bool useMotor);
    // Degrees from the placement the joint was built at.
    float Angle() const;

protected:
    Quat FrameRotation() const override;
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                        const btTransform& frameOwn,
                                                        const btTransform& frameConnected) override;
    void ApplySettings(btTypedConstraint& constraint, float step) override;

private:
    Vec3 _axis{1.0f, 0.0f, 0.0f};
    Limits _limits;
    Motor _motor;
    bool _useLimits = false;
    bool _useMotor = false;
};

} // namespace Engine
