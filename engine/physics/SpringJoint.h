#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

// Pulls the anchors of the two bodies together with a damped spring once
// they are further apart than MaxDistance (or nearer than MinDistance).
class SpringJoint : public Joint {
public:
    struct Settings {
        float Spring = 10.0f;
        float Damper = 0.2f;
        float MinDistance = 0.0f;
        float MaxDistance = 0.0f;
    };

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings);

protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& own, btRigidBody& connected,
                                                        const btTransform& frameOwn,
                                                        const btTransform& frameConnected) override;
    void PreStep(btRigidBody& own, btRigidBody& connected, const btTransform& frameOwn,
                 const btTransform& frameConnected, float step) override;

private:
    Settings _settings;
};

} // namespace Engine
