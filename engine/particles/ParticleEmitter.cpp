/*
 * Simulates particles kept in parallel arrays, where one index stands for the same particle in
 * each. Update passes the frame's time to Simulate, which ages and moves the living and then,
 * while _emitting is set, emits bursts and a steady rate along a cycle of Duration seconds. Kill
 * moves the last particle into the freed slot, so an index holds only until the next removal; the
 * serial is what identifies a particle.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr Vec3 WorldGravity{0.0f, -9.81f, 0.0f};

} // namespace

void ParticleEmitter::SetSettings(const Settings& settings) {
    const bool resize = settings.MaxParticles != _settings.MaxParticles;
    _settings = settings;
    _settings.MaxParticles = std::max(0, _settings.MaxParticles);
    // A Duration of zero would keep the cycle loop in Simulate from ever advancing.
    _settings.Duration = std::max(0.0001f, _settings.Duration);
    if (resize) {
        Clear();
    }
    Reserve();
}

void ParticleEmitter::Reserve() {
    const auto capacity = static_cast<std::size_t>(_settings.MaxParticles);
    _positions.reserve(capacity);
    _velocities.reserve(capacity);
    _ages.reserve(capacity);
    _lifetimes.reserve(capacity);
    _serials.reserve(capacity);
}

void ParticleEmitter::Start() {
    Reserve();
    if (_settings.PlayOnAwake && !_playing) {
        Play();
    }
}

void ParticleEmitter::Update() {
    Simulate(_settings.UnscaledTime ? Ctx().GetTime().UnscaledDeltaTime() : Ctx().GetTime().DeltaTime());
}

// Has no effect while already playing. Otherwise the cycle starts over, but particles still alive
// stay.
void ParticleEmitter::Play() {
    if (_playing && _emitting) {
        return;
    }
    _playing = true;
    _emitting = true;
    _cycleTime = 0.0f;
    _emitDebt = 0.0f;
    _cycleStarted = false;
}

// Particles already out go on moving and ageing unless the behavior clears them, as Simulate looks
// at _emitting only after moving them.
void ParticleEmitter::Stop(StopBehavior behavior) {
    _playing = false;
    _emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) {
        Clear();
    }
}

// _nextSerial is not reset, so ParticleCounterVolume does not take new particles for old ones it
// saw inside.
void ParticleEmitter::Clear() {
    _positions.clear();
    _velocities.clear();
    _ages.clear();
    _lifetimes.clear();
    _serials.clear();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleEmitter::EmitOne() {
    // At the limit the particle is dropped, not postponed.
    if (static_cast<int>(_ages.size()) >= _settings.MaxParticles) {
        return;
    }
    Random& random = Ctx().GetRandom();
    // Uniform over the cone's spherical cap.
    const float cone = std::clamp(_settings.ConeAngle, 0.0f, 180.0f) * MathUtil::Deg2Rad;
    // Picking the cosine evenly spreads directions evenly over the cap; picking the angle evenly
    // would crowd the axis. With a cone of 60 degrees, a random value of 0.5 gives cosTheta =
    // 0.75, about 41 degrees from +z.
    const float cosTheta = 1.0f - random.Value() * (1.0f - std::cos(cone));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Value() * 2.0f * MathUtil::Pi;
    Vec3 direction(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    const float speed = random.Range(_settings.StartSpeedMin, _settings.StartSpeedMax);
    const float lifetime = std::max(0.0001f, random.Range(_settings.LifetimeMin, _settings.LifetimeMax));
    Vec3 position(0.0f);
    // World particles take the emitter's pose at birth and then ignore it; local ones start at the
    // origin and have it applied when read.
    if (_settings.Space == SimulationSpace::World) {
        position = GetTransform().Position();
        direction = GetTransform().Rotation() * direction;
    }
    _positions.push_back(position);
    _velocities.push_back(direction * speed);
    _ages.push_back(0.0f);
    _lifetimes.push_back(lifetime);
    _serials.push_back(_nextSerial++);
}

void ParticleEmitter::Kill(int index) {
    // A negative index turns into a huge unsigned value, so the bounds check refuses it too.
    const auto i = static_cast<std::size_t>(index);
    if (i >= _ages.size()) {
        return;
    }
    const std::size_t last = _ages.size() - 1;
    _positions[i] = _positions[last];
    _velocities[i] = _velocities[last];
    _ages[i] = _ages[last];
    _lifetimes[i] = _lifetimes[last];
    _serials[i] = _serials[last];
    _positions.pop_back();
    _velocities.pop_back();
    _ages.pop_back();
    _lifetimes.pop_back();
    _serials.pop_back();
}

void ParticleEmitter::Simulate(float deltaTime) {
    // Written this way so that NaN is refused along with zero and negative steps. A _lastStep of
    // zero makes the previous position equal the current one.
    if (!(deltaTime > 0.0f)) {
        _lastStep = 0.0f;
        return;
    }
    _lastStep = deltaTime;
    // Age and move what is alive first, so new particles start at the emitter.
    Vec3 gravity = WorldGravity * _settings.GravityModifier;
    if (_settings.Space == SimulationSpace::Local) {
        // Local positions are rotated when read, so gravity is turned back first to keep pointing
        // down in the world.
        gravity = glm::inverse(GetTransform().Rotation()) * gravity;
    }
    const Vec3 gravityStep = gravity * deltaTime;
    for (std::size_t i = 0; i < _ages.size();) {
        _ages[i] += deltaTime;
        if (_ages[i] >= _lifetimes[i]) {
            Kill(static_cast<int>(i));
            continue;
        }
        _velocities[i] += gravityStep;
        _positions[i] += _velocities[i] * deltaTime;
        ++i;
    }

    if (!_emitting) {
        return;
    }
    float from = _cycleTime;
    float to = _cycleTime + deltaTime;
    // Each pass covers one cycle's share of the step. With Duration 1, _cycleTime 0.9 and a step
    // of 0.3, the first pass covers 0.9 to 1.0 and the second 0 to 0.2.
    while (true) {
        const float end = std::min(to, _settings.Duration);
        for (const Burst& burst : _settings.Bursts) {
            // The start is excluded and the end included, so a burst on the border of two steps
            // fires once; the second half lets a burst at the very start of a cycle fire.
            const bool due = (burst.Time > from && burst.Time <= end) || (!_cycleStarted && burst.Time == from);
            if (due) {
                Emit(burst.Count);
            }
        }
        _cycleStarted = true;
        _emitDebt += std::max(0.0f, _settings.RateOverTime) * (end - from);
        // The tolerance keeps float sums of 1/60 s steps from losing a particle.
        const int count = static_cast<int>(_emitDebt + 1e-4f);
        // Can end slightly below zero after the tolerance rounds up; the following steps make up
        // for it.
        _emitDebt -= static_cast<float>(count);
        Emit(count);
        if (to < _settings.Duration) {
            _cycleTime = to;
            return;
        }
        if (!_settings.Looping) {
            _cycleTime = _settings.Duration;
            _emitting = false;
            _playing = false;
            return;
        }
        // The next cycle starts; its bursts at time 0 fire again.
        to -= _settings.Duration;
        from = 0.0f;
        _cycleStarted = false;
        // The step ended exactly on the cycle's end, so bursts at time 0 wait for the next step.
        if (to <= 0.0f) {
            _cycleTime = 0.0f;
            return;
        }
    }
}

float ParticleEmitter::LifeFraction(std::size_t index) const {
    return std::clamp(_ages[index] / _lifetimes[index], 0.0f, 1.0f);
}

Vec3 ParticleEmitter::ParticlePosition(int index) const {
    const Vec3& p = _positions[static_cast<std::size_t>(index)];
    return _settings.Space == SimulationSpace::World ? p : GetTransform().TransformPoint(p);
}

Vec3 ParticleEmitter::ParticlePreviousPosition(int index) const {
    const auto i = static_cast<std::size_t>(index);
    // Each step adds the new velocity times the step to the position, so
    // the step before is exactly one velocity-step back; a particle born
    // after the step (age 0) has not moved yet.
    const Vec3 p = _ages[i] > 0.0f ? _positions[i] - _velocities[i] * _lastStep : _positions[i];
    return _settings.Space == SimulationSpace::World ? p : GetTransform().TransformPoint(p);
}

// With StartSize 2 and EndSizeMultiplier 0, a particle halfway through its life has size 1.
float ParticleEmitter::ParticleSize(int index) const {
    const float t = LifeFraction(static_cast<std::size_t>(index));
    return _settings.StartSize * MathUtil::LerpUnclamped(1.0f, _settings.EndSizeMultiplier, t);
}

Color ParticleEmitter::ParticleColor(int index) const {
    if (!_settings.ColorOverLifetime) {
        return _settings.StartColor;
    }
    return Color::Lerp(_settings.StartColor, _settings.EndColor, LifeFraction(static_cast<std::size_t>(index)));
}

} // namespace Engine
