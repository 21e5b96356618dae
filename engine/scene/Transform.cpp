/*
 * Turns an object's local placement into world placement and back. World getters recurse through
 * Parent() up to the root and combine the local values on the way down; world setters pull the
 * given value back through the parent and store the local result. No result is cached, so a query
 * costs one step per ancestor and sees the current state of the chain.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

// Translation * rotation * scale, so a point is scaled first, then turned, then moved. With scale
// 2 and position (1,0,0), unrotated, the point (1,0,0) lands on (3,0,0).
Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    m = glm::scale(m, _localScale);
    return m;
}

Mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

// Multiplies the scales component by component and ignores rotations between the levels, so it
// cannot express the skew that a turned child gets under an unevenly scaled parent.
Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LossyScale() * _localScale : _localScale;
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = Parent();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = Parent();
    _localRotation = glm::normalize(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(LocalToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(WorldToLocalMatrix() * Vec4(world, 1.0f));
}

// Applies rotation only, so a direction keeps its length whatever the scales are.
Vec3 Transform::TransformDirection(const Vec3& local) const { return Rotation() * local; }

Vec3 Transform::InverseTransformDirection(const Vec3& world) const { return glm::inverse(Rotation()) * world; }

void Transform::Translate(const Vec3& delta, bool inWorldSpace) {
    if (inWorldSpace) {
        SetPosition(Position() + delta);
    } else {
        // The delta is turned but not scaled: a local delta of length 1 moves the object one world
        // unit even under a scaled parent.
        SetPosition(Position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vec3& eulerDegrees, bool inWorldSpace) {
    const Quat turn = MathUtil::EulerToQuat(eulerDegrees);
    if (inWorldSpace) {
        // A turn on the left acts about the world axes; on the right, as below, about the object's
        // own, which needs no parent.
        SetRotation(turn * Rotation());
    } else {
        _localRotation = glm::normalize(_localRotation * turn);
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = MathUtil::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Aims from the current world position, so move the object before calling this.
void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    SetRotation(MathUtil::LookRotation(worldTarget - Position(), worldUp));
}

} // namespace Engine
