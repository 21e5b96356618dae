/*
 * Builds pieces of a scene from two sides: it stores meshes, textures and materials in owning
 * lists, and it makes child objects that draw with them. Every new material, however it is
 * described, ends up in Keep, which returns a reference into the list. Shape and Label place their
 * object through Child and then add a component to it; these three touch no state of the kit, so
 * what they draw with has to be kept beforehand.
 */
#include "engine/render/SceneKit.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace Engine {

SceneKit::SceneKit() = default;
// Defined here, where Mesh and Texture are complete types, because destroying the unique_ptr lists
// needs that. Members go in reverse order of declaration, so materials die before the textures
// they may point to.
SceneKit::~SceneKit() = default;

// The list holds pointers, so when it grows only those move and references given out earlier still
// hold.
const Mesh& SceneKit::Keep(Mesh mesh) {
    _meshes.push_back(std::make_unique<Mesh>(std::move(mesh)));
    return *_meshes.back();
}

// Must not be null, since the result is dereferenced; the same goes for the material overload.
const Texture& SceneKit::Keep(std::unique_ptr<Texture> texture) {
    _textures.push_back(std::move(texture));
    return *_textures.back();
}

Material& SceneKit::Keep(std::unique_ptr<Material> material) {
    _materials.push_back(std::move(material));
    return *_materials.back();
}

Material& SceneKit::Paint(Material material) { return Keep(std::make_unique<Material>(std::move(material))); }

Material& SceneKit::Lit(const Color& color, std::string name, bool rim) {
    return Keep(Material::LitColor(color, std::move(name), rim));
}

Material& SceneKit::Unlit(const Color& color, std::string name) {
    return Paint({.Name = std::move(name), .Kind = Material::Shading::UnlitColor, .MainColor = color});
}

Material& SceneKit::SeeThrough(const Color& color, std::string name) {
    return Paint({.Name = std::move(name),
                  .Kind = Material::Shading::UnlitColor,
                  .BlendMode = Material::Blend::Transparent,
                  .MainColor = color});
}

// A linear search, with the texture compared by address and null counting as a value of its own.
// The result is const because several renderers may share it, and an edit would recolour them all.
const Material& SceneKit::Tinted(const Color& color, const Texture* texture, Material::Shading shading) {
    for (const Tint& tint : _tints) {
        if (tint.TintColor == color && tint.TintTexture == texture && tint.Shading == shading) {
            return *tint.Made;
        }
    }
    const Material& made = Paint({.Kind = shading, .MainColor = color, .MainTexture = texture});
    // The bare pointer holds because nothing is ever taken out of the material list.
    _tints.push_back({color, texture, shading, &made});
    return made;
}

Material& SceneKit::Textured(const Texture* texture, std::string name, Material::Shading shading, Material::Blend blend) {
    return Keep(Material::WithTexture(texture, std::move(name), shading, blend));
}

GameObject& SceneKit::Child(GameObject& parent, std::string_view name, const Vec3& position, const Vec3& eulerAngles,
                            const Vec3& scale) {
    GameObject& object = parent.CreateChild(name, position);
    object.GetTransform().SetLocalEulerAngles(eulerAngles);
    object.GetTransform().SetLocalScale(scale);
    return object;
}

MeshRenderer& SceneKit::Shape(GameObject& parent, std::string_view name, const Mesh& mesh, const Material& material,
                              const Vec3& position, const Vec3& eulerAngles, const Vec3& scale) {
    GameObject& object = Child(parent, name, position, eulerAngles, scale);
    // Only addresses are passed on, so a temporary mesh or material would leave the renderer
    // dangling.
    return object.AddComponent<MeshRenderer>(&mesh, &material);
}

TextMesh& SceneKit::Label(GameObject& parent, std::string_view name, const LabelDesc& label, const Vec3& position,
                          const Vec3& eulerAngles) {
    GameObject& object = Child(parent, name, position, eulerAngles);
    auto& text = object.AddComponent<TextMesh>();
    text.SetText(label.Text);
    text.SetSize(label.Size);
    // A width of zero or less leaves the text's own outline setting alone, and OutlineColor is
    // then ignored.
    if (label.OutlineWidth > 0.0f) {
        text.SetOutline(label.OutlineWidth, label.OutlineColor);
    }
    if (label.TextColor) {
        text.SetColor(*label.TextColor);
    }
    return text;
}

} // namespace Engine
