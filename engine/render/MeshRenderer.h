#pragma once

#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

class Mesh;

// Draws a mesh (not owned unless given with SetOwnedMesh).
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const Mesh* mesh, const Material* material);
    ~MeshRenderer() override;

    const Mesh* DrawnMesh() const override { return _mesh; }
    void SetMesh(const Mesh* mesh) { _mesh = mesh; }
    Mesh& SetOwnedMesh(std::unique_ptr<Mesh> mesh);

private:
    const Mesh* _mesh = nullptr;
    std::unique_ptr<Mesh> _ownedMesh;
};

} // namespace Engine
