/*
 * Builds the minigame's visible pieces from one shared stock of meshes, textures and materials.
 * Prepare fills the stock once, and Part calls it before creating an object, so callers need no
 * set-up step. The stock owns everything and the renderers receive plain pointers into it, so this
 * component has to outlive the parts made from it.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ThrowBulk {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

std::unique_ptr<Material> Lit(unsigned rgb, const char* name, bool rim = false) {
    return Material::LitColor(Color::FromHex(rgb), name, rim);
}

// Filled in by hand to get flat colour shading, which the scene's lights do not change.
std::unique_ptr<Material> Unlit(unsigned rgb, const char* name) {
    auto material = std::make_unique<Material>();
    material->Name = name;
    material->Kind = Material::Shading::UnlitColor;
    material->MainColor = Color::FromHex(rgb);
    return material;
}

// A concrete back wall with its joints, light towards the ceiling.
std::unique_ptr<Engine::Texture> BackdropTexture() {
    Engine::PixelCanvas canvas(64, 128);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(64.0f, 128.0f), 0.0f, Color::FromHex(0x3a4652),
                                   Color::FromHex(0x7d8e9c));
    // Four joints, each 2 pixels thick, start at y 20, 48, 76 and 104 of the 128 pixel canvas.
    for (int i = 0; i < 4; ++i) {
        const float y = 20.0f + 28.0f * static_cast<float>(i);
        canvas.FillRect(Vec2(0.0f, y), Vec2(64.0f, y + 2.0f), Color::FromHex(0x56636f));
    }
    return canvas.ToTexture();
}

} // namespace

// Constructor and destructor are defined here, where Mesh, Material and Texture are complete
// types, as the owning pointers need that to delete what they hold.
ThrowBulkLooks::ThrowBulkLooks() = default;
ThrowBulkLooks::~ThrowBulkLooks() = default;

void ThrowBulkLooks::Prepare() {
    // Building twice would replace the meshes and materials and leave earlier parts pointing at
    // destroyed ones.
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    // The enum value is the slot index, so a new Shape needs an entry here as well; otherwise Part
    // would hand its renderer a null mesh. The same goes for Look below.
    auto shape = [this](Shape s, Mesh mesh) { _shapes[static_cast<int>(s)] = std::make_unique<Mesh>(std::move(mesh)); };
    shape(Shape::Box, Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.05f}));
    shape(Shape::Plane, Primitives::Plane({.Size = Vec2(1.0f)}));
    shape(Shape::Quad, Primitives::Quad());
    shape(Shape::Sphere, Primitives::Sphere({.Segments = 12, .Rings = 8}));
    shape(Shape::Cylinder, Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    shape(Shape::Torus, Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.06f}));

    _textures.push_back(BackdropTexture());
    // This pointer stays valid when the next push_back grows the list, because only the owning
    // pointers move and not the textures themselves.
    const Texture* backdrop = _textures.back().get();
    _textures.push_back(Art::BanknoteTexture({.Value = 100, .Counterfeit = true, .Seed = 9}, 256, 128));
    const Texture* note = _textures.back().get();

    auto look = [this](Look l, std::unique_ptr<Material> material) { _looks[static_cast<int>(l)] = std::move(material); };
    look(Look::Floor, Lit(0x6f7a66, "Floor"));
    auto wall = std::make_unique<Material>();
    wall->Name = "Backdrop";
    wall->Kind = Material::Shading::UnlitTexture;
    wall->MainTexture = backdrop;
    look(Look::Backdrop, std::move(wall));
    look(Look::Table, Lit(0x8a5a34, "Table"));
    auto bundle = Lit(0xffffff, "Bundle");
    // The material only borrows the note texture; _textures keeps it alive.
    bundle->MainTexture = note;
    look(Look::Bundle, std::move(bundle));
    look(Look::Band, Lit(0xe0433a, "Band"));
    look(Look::ShredderBody, Lit(0x3b4348, "ShredderBody", true));
    look(Look::ShredderSlot, Unlit(0x0d0f10, "ShredderSlot"));
    look(Look::Stripe, Lit(0xf7c531, "Stripe"));
    look(Look::Dot, Unlit(0xffffff, "Dot"));
}

// Position, scale and angles are relative to the parent. The box has unit size, so its scale reads
// as its size: (2, 0.5, 1) makes it 2 wide, 0.5 high and 1 deep, with the rounded edges stretched
// along.
Engine::GameObject& ThrowBulkLooks::Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                                         const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                                         const Engine::Vec3& eulerAngles) {
    Prepare();
    Engine::GameObject& part = GetScene().CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(localPosition);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalEulerAngles(eulerAngles);
    // Parts that use the same shape or look share one mesh or material, so changing a material
    // changes all of them.
    part.AddComponent<Engine::MeshRenderer>(_shapes[static_cast<int>(shape)].get(), _looks[static_cast<int>(look)].get());
    return part;
}

} // namespace ThrowBulk
