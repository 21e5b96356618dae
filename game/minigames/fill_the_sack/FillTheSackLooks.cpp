/*
 * Makes the meshes, textures and materials of the room once and shares them among its parts.
 * Prepare fills tables indexed by Shape and Look, and Part builds a child object whose renderer
 * points into them. The tables own the resources and the renderers get raw pointers, so this
 * component has to stay alive as long as the parts are drawn.
 */
#include "game/minigames/fill_the_sack/FillTheSackLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace FillTheSack {
namespace {

using Engine::Color;
using Engine::Material;
using Engine::Vec2;

std::unique_ptr<Material> Lit(unsigned rgb, const char* name, bool rim = false) {
    return Material::LitColor(Color::FromHex(rgb), name, rim);
}

// The material keeps a plain pointer to the texture, so the texture must outlive it; Prepare
// stores its textures in the same component for that.
std::unique_ptr<Material> Textured(const Engine::Texture* texture, const char* name, Material::Shading shading,
                                   bool transparent) {
    auto material = std::make_unique<Material>();
    material->Name = name;
    material->Kind = shading;
    material->MainColor = Engine::Colors::White;
    material->MainTexture = texture;
    material->BlendMode = transparent ? Material::Blend::Transparent : Material::Blend::Opaque;
    return material;
}

// A vault wall: warm light from above fading to a deep green at the floor,
// with a row of safe doors' outlines so the stream reads against it.
std::unique_ptr<Engine::Texture> BackdropTexture() {
    Engine::PixelCanvas canvas(128, 256);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(128.0f, 256.0f), 0.0f, Color::FromHex(0x123d2b),
                                   Color::FromHex(0x3f8a63));
    // The doors start at x 10, 50 and 90 and are 28 wide, so the last ends at 118 and leaves the
    // same 10 pixel margin as on the left.
    for (int i = 0; i < 3; ++i) {
        const float x = 10.0f + 40.0f * static_cast<float>(i);
        canvas.FillRoundedRect(Vec2(x, 150.0f), Vec2(x + 28.0f, 190.0f), 4.0f, Color::FromHex(0x2d6e4f));
        canvas.FillCircle(Vec2(x + 14.0f, 170.0f), 7.0f, Color::FromHex(0xc9a227));
        // Painted over the gold disc in the door's own colour, this leaves a gold ring 3 pixels
        // wide; it has to come second.
        canvas.FillCircle(Vec2(x + 14.0f, 170.0f), 4.0f, Color::FromHex(0x2d6e4f));
    }
    return canvas.ToTexture();
}

} // namespace

// Both are defined here, where Mesh, Material and Texture are complete types, because destroying a
// unique_ptr needs the full type.
FillTheSackLooks::FillTheSackLooks() = default;
FillTheSackLooks::~FillTheSackLooks() = default;

void FillTheSackLooks::Prepare() {
    // A second run would replace the meshes and materials and so destroy the ones that existing
    // renderers still point to.
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    auto shape = [this](Shape s, Mesh mesh) { _shapes[static_cast<int>(s)] = std::make_unique<Mesh>(std::move(mesh)); };
    // The shapes are about one unit across, so the scale given to Part reads as a size: the
    // cylinder scaled by (0.2, 2.0, 0.2) is 0.2 wide and 2 tall.
    shape(Shape::Box, Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f}));
    shape(Shape::Quad, Primitives::Quad());
    shape(Shape::Plane, Primitives::Plane({.Size = Vec2(1.0f)}));
    shape(Shape::Cylinder, Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    shape(Shape::Sphere, Primitives::Sphere());
    shape(Shape::Torus, Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.08f}));

    _textures.push_back(BackdropTexture());
    // The pointer is taken before the next push_back changes what back() means. It stays valid
    // when the vector grows, since only the unique_ptr moves, not the texture.
    const Texture* backdrop = _textures.back().get();
    _textures.push_back(Art::IconTexture(Art::Icon::Coin, 128));
    const Texture* badge = _textures.back().get();
    _textures.push_back(Art::BanknoteTexture({.Value = 100, .Seed = 5}, 128, 64));
    const Texture* note = _textures.back().get();
    _textures.push_back(Art::IconTexture(Art::Icon::Banknote, 64));
    _noteSprite = _textures.back().get();

    auto look = [this](Look l, std::unique_ptr<Material> material) { _looks[static_cast<int>(l)] = std::move(material); };
    look(Look::Backdrop, Textured(backdrop, "Backdrop", Material::Shading::UnlitTexture, false));
    look(Look::Floor, Lit(0x6b4a2f, "Floor"));
    look(Look::Pipe, Lit(0x9aa4ab, "Pipe", true));
    look(Look::PipeRim, Lit(0xf7c531, "PipeRim", true));
    look(Look::Sack, Lit(0xc29a62, "Sack", true));
    look(Look::SackRim, Lit(0x7a5530, "SackRim"));
    look(Look::SackMouth, Lit(0x2a1b0e, "SackMouth"));
    look(Look::SackBadge, Textured(badge, "SackBadge", Material::Shading::UnlitTexture, true));
    look(Look::Fill, Textured(note, "Fill", Material::Shading::Lit, false));
    look(Look::Stripe, Lit(0x2fa35f, "Stripe"));
}

Engine::GameObject& FillTheSackLooks::Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                                           const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                                           const Engine::Vec3& eulerAngles) {
    // Makes Part usable without an earlier call to Prepare; after the first time it returns at
    // once.
    Prepare();
    Engine::GameObject& part = GetScene().CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(localPosition);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalEulerAngles(eulerAngles);
    // Parts with the same shape or look share one mesh or material, so editing a material through
    // one part changes the others too.
    part.AddComponent<Engine::MeshRenderer>(_shapes[static_cast<int>(shape)].get(), _looks[static_cast<int>(look)].get());
    return part;
}

} // namespace FillTheSack
