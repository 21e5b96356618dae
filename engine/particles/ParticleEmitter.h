#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A CPU particle system. Particles live in flat arrays sized once for
// MaxParticles, so a frame allocates nothing. Particles start at the
// emitter and leave in a cone around its forward (+z) axis. Randomness
// comes from the context's Random, so a seeded run repeats exactly. It
// updates in game time unless its settings ask for real time. Rendering reads the particle state below.
class ParticleEmitter : public Component {
public:
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };
    struct Burst {
        float Time = 0.0f; // seconds into each cycle
        int Count = 0;
    };
    struct Settings {
        float Duration = 5.0f;
        bool Looping = true;
        bool PlayOnAwake = true;
        float RateOverTime = 10.0f; // particles per second
        std::vector<Burst> Bursts;
        float LifetimeMin = 5.0f; // a range, or one value when both are equal
        float LifetimeMax = 5.0f;
        float StartSpeedMin = 5.0f;
        float StartSpeedMax = 5.0f;
        float ConeAngle = 25.0f; // degrees from the forward axis
        float GravityModifier = 0.0f;
        float StartSize = 1.0f;
        Color StartColor = Colors::White;
        // Over each particle's life, size goes from 1 to this times the
        // start size, and colour from the start colour to EndColor.
        float EndSizeMultiplier = 1.0f;
        bool ColorOverLifetime = false;
        Color EndColor = Colors::White;
        SimulationSpace Space = SimulationSpace::Local;
        int MaxParticles = 1000;
        // Real time instead of game time: the emitter also plays while the
        // time scale is 0.
        bool UnscaledTime = false;
    };

    const Settings& GetSettings() const { return _settings; }
    // Clears the particles when MaxParticles changes.
    void SetSettings(const Settings& settings);

    void Play();
    void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear();
    // Emits at once, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Emitting, or with particles still alive.
    bool IsAlive() const { return _emitting || !_ages.empty(); }
    float PlaybackTime() const { return _cycleTime; }

    // Advances by the seconds given; Update calls it with the frame's game time.
    void Simulate(float deltaTime);

    int ParticleCount() const { return static_cast<int>(_ages.size()); }
    // In world space whatever the simulation space.
    Vec3 ParticlePosition(int index) const;
    // Where the particle was before the last step (where it was born if it
    // has not moved since), in world space: with it a thin volume catches a
    // fast particle on a long frame, as a low frame rate gives.
    Vec3 ParticlePreviousPosition(int index) const;
    Vec3 ParticleVelocity(int index) const { return _velocities[static_cast<std::size_t>(index)]; }
    float ParticleAge(int index) const { return _ages[static_cast<std::size_t>(index)]; }
    float ParticleSize(int index) const;
    Color ParticleColor(int index) const;
    // Unique per emitter for the particle's whole life.
    std::uint32_t ParticleSerial(int index) const { return _serials[static_cast<std::size_t>(index)]; }
    // Removes one particle; the last one takes its index.
    void Kill(int index);

protected:
    void Start() override;
    void Update() override;

private:
    void Reserve();
    void EmitOne();
    float LifeFraction(std::size_t index) const;

    Settings _settings;
    bool _playing = false;
    bool _emitting = false;
    float _cycleTime = 0.0f;
    float _emitDebt = 0.0f;
    // The seconds the last Simulate moved the particles by (0 when paused).
    float _lastStep = 0.0f;
    bool _cycleStarted = false;
    std::uint32_t _nextSerial = 1;
    // Hot data first; one entry per live particle in every array.
    std::vector<Vec3> _positions;
    std::vector<Vec3> _velocities;
    std::vector<float> _ages;
    std::vector<float> _lifetimes;
    std::vector<std::uint32_t> _serials;
};

} // namespace Engine
