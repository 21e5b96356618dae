#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

// The convex hull of a mesh's vertices (local space). Concave meshes are
// hulled too: dynamic bodies can only collide with convex shapes here.
class MeshCollider : public Collider {
public:
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    void SetVertices(std::vector<Vec3> vertices);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, Log& log) const override;

private:
    std::vector<Vec3> _vertices;
};

} // namespace Engine
