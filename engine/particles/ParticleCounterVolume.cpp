/*
 * Detects entries by comparing the particles inside the box this frame with those found on the
 * previous scan. LateUpdate gathers the current keys through Scan, sorts them for the next frame's
 * lookup, and then updates the count and raises the event.
 */
#include "engine/particles/ParticleCounterVolume.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

void ParticleCounterVolume::Watch(ParticleEmitter& emitter) {
    _watched.emplace_back(&GetScene(), emitter.Id());
}

bool ParticleCounterVolume::Contains(const Vec3& worldPoint) const {
    // The test runs in local space, so the box follows its object's rotation and scale. Faces
    // count as inside, and a negative Size acts like a positive one.
    const Vec3 local = GetTransform().InverseTransformPoint(worldPoint) - Center;
    const Vec3 half = glm::abs(Size) * 0.5f;
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

void ParticleCounterVolume::Scan(ParticleEmitter& emitter, int& entered) {
    // The emitter id fills the upper 32 bits, so equal serials from different emitters give
    // different keys.
    const std::uint64_t high = emitter.Id() << 32;
    for (int i = 0; i < emitter.ParticleCount();) {
        if (!Contains(emitter.ParticlePosition(i))) {
            ++i;
            continue;
        }
        const std::uint64_t key = high | emitter.ParticleSerial(i);
        const bool wasInside = std::binary_search(_inside.begin(), _inside.end(), key);
        if (!wasInside) {
            ++entered;
            if (KillOnEnter) {
                emitter.Kill(i);
                // Kill moves the last particle into slot i, so i must stay put or that particle
                // would be skipped.
                continue;
            }
        }
        _insideNow.push_back(key);
        ++i;
    }
}

void ParticleCounterVolume::LateUpdate() {
    _insideNow.clear();
    int entered = 0;
    // This tests the list, not the live handles: once an emitter has been watched, its destruction
    // does not bring back the scene-wide search.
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
    // Scan's binary search needs sorted keys, so sorting must come before the swap.
    std::sort(_insideNow.begin(), _insideNow.end());
    _inside.swap(_insideNow);
    if (entered > 0) {
        // Added before the event is raised, so handlers reading Count see the new total.
        _count += entered;
        ParticlesEntered.Raise(entered);
    }
}

} // namespace Engine
