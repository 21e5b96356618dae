#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Axis conventions, used everywhere in the engine and the game:
// y is up, x is right, z is forward (into the screen); the frame is
// left-handed, as the game's level data was authored. Euler angles are in
// degrees and apply about z first, then x, then y (so yaw is outermost):
// q = AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Vectors {
inline constexpr Vec3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Back{0.0f, 0.0f, -1.0f};
} // namespace Vectors

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

namespace MathUtil {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-6f;

float Clamp(float value, float min, float max);
float Clamp01(float value);
float Lerp(float a, float b, float t);          // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value); // 0 when a == b
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Unsigned angle in degrees between two vectors; 0 when either is zero.
float Angle(const Vec3& from, const Vec3& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
bool Approximately(float a, float b);

// Critically damped spring toward target; velocity is the caller's state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);

// Euler degrees (x, y, z) <-> quaternion, in the order documented above.
Quat EulerToQuat(const Vec3& eulerDegrees);
// Angles come back in [0, 360).
Vec3 QuatToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = Vectors::Up);
Quat Slerp(const Quat& a, const Quat& b, float t);

} // namespace MathUtil
} // namespace Engine
