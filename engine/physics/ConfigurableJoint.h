#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// Per-axis control of the connected body's motion relative to this one, in
// this object's local axes: each linear and angular axis is locked, limited
// or free, and may be driven towards a target by a spring with a damper.
class ConfigurableJoint : public Joint {
public:
    enum class Motion { Locked, Limited, Free };
    struct Drive {
        float Spring = 0.0f;
        float Damper = 0.0f;
    };
    struct Settings {
        Motion XMotion = Motion::Free;
        Motion YMotion = Motion::Free;
        Motion ZMotion = Motion::Free;
        Motion AngularXMotion = Motion::Free;
        Motion AngularYMotion = Motion::Free;
        Motion AngularZMotion = Motion::Free;
        float LinearLimit = 0.0f; // metres either side of the rest placement
        float LowAngularXLimit = 0.0f; // degrees
        float HighAngularXLimit = 0.0f;
        float AngularYLimit = 0.0f; // degrees either side
        float AngularZLimit = 0.0f;
        Drive XDrive;
        Drive YDrive;
        Drive ZDrive;
        Drive AngularXDrive;
        Drive AngularYDrive;
        Drive AngularZDrive;
        Vec3 TargetPosition{0.0f}; // offset from the rest placement
        Vec3 TargetRotation{0.0f}; // Euler degrees from the rest placement
    };

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings);
    void SetTargetPosition(const Vec3& target);
    void SetTargetRotation(const Vec3& eulerDegrees);

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                        const btTransform& frameOwn,
                                                        const btTransform& frameConnected) override;
    void ApplySettings(btTypedConstraint& constraint, float step) override;

private:
    Settings _settings;
};

} // namespace Engine
