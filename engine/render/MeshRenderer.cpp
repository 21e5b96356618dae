/*
 * Holds a mesh either borrowed or owned; handing over an owned one, which must not be null, frees
 * its predecessor.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Mesh.h"

namespace Engine {

MeshRenderer::MeshRenderer(const Mesh* mesh, const Material* material) : _mesh(mesh) { SetMaterial(material); }

MeshRenderer::~MeshRenderer() = default;

Mesh& MeshRenderer::SetOwnedMesh(std::unique_ptr<Mesh> mesh) {
    _ownedMesh = std::move(mesh);
    _mesh = _ownedMesh.get();
    return *_ownedMesh;
}

} // namespace Engine
