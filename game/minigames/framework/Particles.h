#pragma once

#include "engine/scene/Component.h"

namespace Utilities {

// A burst of particles that puts itself away: each time its object is
// enabled it waits LifeTime seconds and deactivates the object.
class Particles : public Engine::Component {
public:
    static constexpr float LifeTime = 3.5f;

protected:
    void OnEnable() override;

private:
    Engine::Routine DeactivateLater();
};

} // namespace Utilities
