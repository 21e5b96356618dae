#pragma once

#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace Engine {

class ParticleEmitter;

// A box (in its object's local space) that counts the particles entering
// it, once per particle. A particle enters when its path over the last step
// meets the box, so one that passes clean through on a long frame counts too. It watches the emitters given to Watch, or every
// emitter in the scene when none is given, after they have updated.
class ParticleCounterVolume : public Component {
public:
    Vec3 Center{0.0f};
    Vec3 Size{1.0f};
    // Counted particles are removed at once (caught by the volume).
    bool KillOnEnter = false;

    void Watch(ParticleEmitter& emitter);
    int Count() const { return _count; }
    void ResetCount() { _count = 0; }
    bool Contains(const Vec3& worldPoint) const;
    // Whether the straight path between two world points meets the box.
    bool Crosses(const Vec3& worldFrom, const Vec3& worldTo) const;

    // How many particles entered this frame; raised only when some did.
    Event<int> ParticlesEntered;

protected:
    void LateUpdate() override;

private:
    void Scan(ParticleEmitter& emitter, int& entered);

    std::vector<Handle<ParticleEmitter>> _watched;
    // (emitter id, particle serial) of particles inside, sorted; two
    // buffers swapped each frame so the check allocates nothing once warm.
    std::vector<std::uint64_t> _inside;
    std::vector<std::uint64_t> _insideNow;
    int _count = 0;
};

} // namespace Engine
