#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Mesh;
class TextMesh;
class Texture;

// How a label made by SceneKit::Label reads.
struct LabelDesc {
    std::string Text;
    // Line height in world units.
    float Size = 1.0f;
    // Outline behind the glyphs in world units; 0 draws none.
    float OutlineWidth = 0.0f;
    Color OutlineColor = Colors::Black;
    // Unset keeps the text material's own colour.
    std::optional<Color> TextColor;
};

// What a template builds its scene with: the owner of the meshes, textures
// and materials its renderers share, and the one way to make a child, a
// shape and a label. It sits on the template's root (a kind's looks derive
// from it), so everything it keeps outlives every renderer below the root.
class SceneKit : public Component {
public:
    // Kept meshes or materials named by a kind's own enum (ending in Count),
    // so its looks can hand out "the sack's mesh" without a member for each.
    template <typename Key, typename T>
    class Table {
    public:
        void Set(Key key, const T& value) { _items[Index(key)] = &value; }
        const T& operator[](Key key) const {
            assert(_items[Index(key)] != nullptr);
            return *_items[Index(key)];
        }

    private:
        static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
        std::array<const T*, static_cast<std::size_t>(Key::Count)> _items{};
    };

    SceneKit();
    ~SceneKit() override;

    // Each returns the kept object; it stays valid as long as the kit.
    const Mesh& Keep(Mesh mesh);
    const Texture& Keep(std::unique_ptr<Texture> texture);
    Material& Keep(std::unique_ptr<Material> material);
    // A kept copy of a material described in place: Paint({.Name = "Glass", ...}).
    Material& Paint(Material material);
    // A lit plain colour: the everyday look of the game's toy-like objects.
    Material& Lit(const Color& color, std::string name = {}, bool rim = false);
    // A plain colour that no light changes.
    Material& Unlit(const Color& color, std::string name = {});
    // An unlit colour seen through by its alpha: glass, shadows, ghosts.
    Material& SeeThrough(const Color& color, std::string name);
    // One material for each colour, texture (or none) and shading: asked
    // again, the same one; for looks tinted as they are needed.
    const Material& Tinted(const Color& color, const Texture* texture, Material::Shading shading);
    // White under the texture, shaded as asked.
    Material& Textured(const Texture* texture, std::string name, Material::Shading shading = Material::Shading::UnlitTexture,
                       Material::Blend blend = Material::Blend::Opaque);

    // A new object under parent, placed in parent's space.
    static GameObject& Child(GameObject& parent, std::string_view name, const Vec3& position = Vec3(0.0f),
                             const Vec3& eulerAngles = Vec3(0.0f), const Vec3& scale = Vec3(1.0f));
    // A child drawn with mesh and material (neither owned by it); the child
    // is the renderer's Owner().
    static MeshRenderer& Shape(GameObject& parent, std::string_view name, const Mesh& mesh, const Material& material,
                               const Vec3& position = Vec3(0.0f), const Vec3& eulerAngles = Vec3(0.0f),
                               const Vec3& scale = Vec3(1.0f));
    // A child with a text in the world.
    static TextMesh& Label(GameObject& parent, std::string_view name, const LabelDesc& label,
                           const Vec3& position = Vec3(0.0f), const Vec3& eulerAngles = Vec3(0.0f));

private:
    std::vector<std::unique_ptr<Mesh>> _meshes;
    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<std::unique_ptr<Material>> _materials;
    struct Tint {
        Color TintColor;
        const Texture* TintTexture;
        Material::Shading Shading;
        const Material* Made;
    };
    std::vector<Tint> _tints;
};

} // namespace Engine
