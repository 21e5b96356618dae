#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {

class Material;
class Mesh;
class Texture;

// Something the render system draws as a mesh with a material: a mesh
// renderer, a 3D text. Colour and texture can be changed for this renderer
// alone; the shared material stays as it is.
class Renderer : public Component {
public:
    // Not owned unless given with SetOwnedMaterial; must outlive the renderer.
    const Material* GetMaterial() const { return _material; }
    void SetMaterial(const Material* material) { _material = material; }
    // The renderer keeps this material (a one-off, or a copy to edit).
    Material& SetOwnedMaterial(std::unique_ptr<Material> material);

    // Replaces the material colour for this renderer only.
    void SetColor(const Color& color) { _color = color; }
    void ClearColor() { _color.reset(); }
    Color InstanceColor() const;
    // Replaces the material's texture for this renderer only (not owned).
    void SetTexture(const Texture* texture) { _texture = texture; }
    const Texture* InstanceTexture() const;

    // Among transparent renderers at the same distance, higher draws later.
    int SortingOrder = 0;

    virtual const Mesh* DrawnMesh() const = 0;

protected:
    Renderer();
    ~Renderer() override;

private:
    const Material* _material = nullptr;
    std::unique_ptr<Material> _ownedMaterial;
    std::optional<Color> _color;
    const Texture* _texture = nullptr;
};

} // namespace Engine
