/*
 * Provides stateless helpers for scalars, vectors and rotations, with angles in degrees at the
 * interface and radians only inside. EulerToQuat and QuatToEuler rely on the same rotation order
 * and must change together. Thresholds near zero catch degenerate input before a division or a
 * normalize.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine::MathUtil {

// If min is above max, the result is max.
float Clamp(float value, float min, float max) { return std::min(std::max(value, min), max); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (std::fabs(b - a) < 1e-12f) {
        return 0.0f;
    }
    // Also works on a falling range: from 10 to 0, the value 4 gives 0.6.
    return Clamp01((value - a) / (b - a));
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target stops it from stepping back and forth around it. A negative
    // maxDelta moves away.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

// The floor keeps negative input in range: -30 with length 360 gives 330. The clamp catches
// rounding; length must not be 0.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 is on the way back and gives 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the raw 340 becomes -20, the short way round.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Angle(const Vec3& from, const Vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos returns NaN.
    const float dot = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Rad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Right to Up about Forward gives +90, and swapping the two gives -90.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0.0f ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000, but never drops below 0.000008, so
    // numbers near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power -x. It stays between 0 and 1 for any x from 0 up, so a long
    // frame does not blow up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by shortening the gap: maxSpeed 10 and smoothTime 0.5 allow at most 5.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Both tests agree when the output has passed the target from either side. The velocity
        // then becomes 0, so the spring starts the next call at rest.
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    const Vec3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float lengthSquared = glm::dot(change, change);
    if (lengthSquared > maxChange * maxChange) {
        // Scaled as a whole, so the limit keeps the direction, which clamping each axis would
        // bend.
        change = change / std::sqrt(lengthSquared) * maxChange;
    }
    const Vec3 clampedTarget = current - change;
    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vec3 output = clampedTarget + (change + temp) * exp;
    // Positive when the output lies beyond the target along the direction of travel.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : Vec3(0.0f);
    }
    return output;
}

// The axis may have any length except zero, which cannot be normalized.
Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis)); }

Quat EulerToQuat(const Vec3& e) {
    return AngleAxis(e.y, Vectors::Up) * AngleAxis(e.x, Vectors::Right) * AngleAxis(e.z, Vectors::Forward);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        // fmod keeps the sign, so -90 arrives here as -90 and leaves as 270.
        wrapped += 360.0f;
    }
    if (wrapped >= 360.0f - 1e-4f) {
        // A tiny negative angle from rounding would otherwise come out as nearly 360.
        wrapped = 0.0f;
    }
    return wrapped;
}
} // namespace

Vec3 QuatToEuler(const Quat& q) {
    // Inverse of R = Ry * Rx * Rz, read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float m12 = m[2][1]; // row 1, col 2
    const float sx = Clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Beyond about 89.2 degrees of pitch the terms used here come close to zero, and yaw and roll
    // can no longer be told apart.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all yaw into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) {
        return IdentityQuat();
    }
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // Forward runs along up, so the sideways axis is taken from Right instead. Looking straight up
    // gives r = Right and u = Back.
    if (glm::dot(r, r) < 1e-12f) {
        r = glm::cross(Vectors::Right, f);
        r = glm::cross(f, r);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f); // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

// glm flips one end when needed, so the turn takes the shorter arc.
Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

} // namespace Engine::MathUtil
