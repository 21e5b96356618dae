/*
 * Keeps one object's position, rotation and scale as plain local values, the only state besides
 * the link to the owner. Local setters write these fields directly, while world setters go through
 * the parent first. A change to an ancestor therefore shows in the next world query of its
 * descendants, with no notification needed.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// Placement of a scene object relative to its parent. World values are
// computed through the parent chain on request; the hierarchy itself lives
// in GameObject.
class Transform {
public:
    // Only a reference is kept, so the owner must outlive its transform.
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& Owner() const { return _owner; }
    // Null for a root object, whose local and world values are then the same.
    Transform* Parent() const;

    // Refers to the live field: take a copy to keep the old value across a later set.
    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const Vec3& position) { _localPosition = position; }
    // Kept at unit length because the world getters multiply and invert rotations without
    // renormalizing.
    void SetLocalRotation(const Quat& rotation) { _localRotation = glm::normalize(rotation); }
    void SetLocalScale(const Vec3& scale) { _localScale = scale; }
    // Worked out from the quaternion, so the angles can differ from those that were set while
    // meaning the same rotation.
    Vec3 LocalEulerAngles() const { return MathUtil::QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { _localRotation = MathUtil::EulerToQuat(degrees); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    Vec3 EulerAngles() const { return MathUtil::QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(MathUtil::EulerToQuat(degrees)); }

    Mat4 LocalMatrix() const;
    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    Vec3 Forward() const { return Rotation() * Vectors::Forward; }
    Vec3 Up() const { return Rotation() * Vectors::Up; }
    Vec3 Right() const { return Rotation() * Vectors::Right; }

    void Translate(const Vec3& delta, bool inWorldSpace = false);
    // Turns by Euler degrees about the local axes (or the world axes).
    void Rotate(const Vec3& eulerDegrees, bool inWorldSpace = false);
    // Both point and axis are in world space.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vectors::Up);

private:
    GameObject& _owner;
    Vec3 _localPosition{0.0f};
    Quat _localRotation = IdentityQuat();
    Vec3 _localScale{1.0f};
};

} // namespace Engine
