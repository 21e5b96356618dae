/*
 * Counts the particles whose last step touched a box. Each LateUpdate runs Scan over the watched
 * emitters, or those of the whole scene, and looks up each touching particle in _inside, the
 * sorted keys of those that ended the previous scan in the box. Scan gathers the next list in
 * _insideNow, and the two are swapped once the emitters are done.
 */
#include "engine/particles/ParticleCounterVolume.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

void ParticleCounterVolume::Watch(ParticleEmitter& emitter) {
    _watched.emplace_back(&GetScene(), emitter.Id());
}

// Works in local space, so the box turns and scales with its object. Faces count as inside, and a
// negative Size acts like a positive one.
bool ParticleCounterVolume::Contains(const Vec3& worldPoint) const {
    const Vec3 local = GetTransform().InverseTransformPoint(worldPoint) - Center;
    const Vec3 half = glm::abs(Size) * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

bool ParticleCounterVolume::Crosses(const Vec3& worldFrom, const Vec3& worldTo) const {
    // Slabs: clip the segment's parameter range to the box on each axis.
    const Vec3 from = GetTransform().InverseTransformPoint(worldFrom) - Center;
    const Vec3 to = GetTransform().InverseTransformPoint(worldTo) - Center;
    const Vec3 half = glm::abs(Size) * 0.5f;
    const Vec3 along = to - from;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0.0f) {
            if (std::abs(from[axis]) > half[axis]) {
                return false;
            }
            continue;
        }
        // Moving from x = -2 to 2 through a half size of 0.5 gives t0 = 0.375 and t1 = 0.625.
        // Moving the other way reverses them, hence the swap.
        float t0 = (-half[axis] - from[axis]) / along[axis];
        float t1 = (half[axis] - from[axis]) / along[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

void ParticleCounterVolume::Scan(ParticleEmitter& emitter, int& entered) {
    const std::uint64_t high = emitter.Id() << 32;
    for (int i = 0; i < emitter.ParticleCount();) {
        const Vec3 now = emitter.ParticlePosition(i);
        const bool inside = Contains(now);
        if (!inside && !Crosses(emitter.ParticlePreviousPosition(i), now)) {
            ++i;
            continue;
        }
        const std::uint64_t key = high | emitter.ParticleSerial(i);
        // A particle leaving the box is found here and not counted, but its key is not carried on,
        // so a later return counts again.
        const bool wasInside = std::binary_search(_inside.begin(), _inside.end(), key);
        if (!wasInside) {
            ++entered;
            if (KillOnEnter) {
                // Kill moves the last particle into slot i, so i stays put to examine that one.
                emitter.Kill(i);
                continue;
            }
        }
        if (inside) {
            _insideNow.push_back(key);
        }
        ++i;
    }
}

void ParticleCounterVolume::LateUpdate() {
    _insideNow.clear();
    int entered = 0;
    if (_watched.empty()) {
        for (ParticleEmitter* emitter : GetScene().FindComponentsOfType<ParticleEmitter>()) {
            Scan(*emitter, entered);
        }
    } else {
        for (const auto& handle : _watched) {
            if (ParticleEmitter* emitter = handle.Get()) {
                Scan(*emitter, entered);
            }
        }
    }
    // The binary search in the next frame's Scan needs sorted keys.
    std::sort(_insideNow.begin(), _insideNow.end());
    _inside.swap(_insideNow);
    if (entered > 0) {
        _count += entered;
        // Raised last, so handlers read a Count() that already includes these.
        ParticlesEntered.Raise(entered);
    }
}

} // namespace Engine
