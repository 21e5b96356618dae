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

// A vault wall: warm light from above fading to a deep green at the floor,
// with a row of safe doors' outlines so the stream reads against it.
std::unique_ptr<Engine::Texture> BackdropTexture() {
    Engine::PixelCanvas canvas(128, 256);
    canvas.FillRoundedRectGradient(Vec2(0.0f), Vec2(128.0f, 256.0f), 0.0f, Color::FromHex(0x123d2b),
                                   Color::FromHex(0x3f8a63));
    for (int i = 0; i < 3; ++i) {
        const float x = 10.0f + 40.0f * static_cast<float>(i);
        canvas.FillRoundedRect(Vec2(x, 150.0f), Vec2(x + 28.0f, 190.0f), 4.0f, Color::FromHex(0x2d6e4f));
        canvas.FillCircle(Vec2(x + 14.0f, 170.0f), 7.0f, Color::FromHex(0xc9a227));
        canvas.FillCircle(Vec2(x + 14.0f, 170.0f), 4.0f, Color::FromHex(0x2d6e4f));
    }
    return canvas.ToTexture();
}

} // namespace

FillTheSackLooks::FillTheSackLooks() = default;
FillTheSackLooks::~FillTheSackLooks() = default;

void FillTheSackLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _shapes.Set(Shape::Box, Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f})));
    _shapes.Set(Shape::Quad, Keep(Primitives::Quad()));
    _shapes.Set(Shape::Plane, Keep(Primitives::Plane({.Size = Vec2(1.0f)})));
    _shapes.Set(Shape::Cylinder, Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f})));
    _shapes.Set(Shape::Sphere, Keep(Primitives::Sphere()));
    _shapes.Set(Shape::Torus, Keep(Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.08f})));

    const Texture* backdrop = &Keep(BackdropTexture());
    const Texture* badge = &Keep(Art::IconTexture(Art::Icon::Coin, 128));
    const Texture* note = &Keep(Art::BanknoteTexture({.Value = 100, .Seed = 5}, 128, 64));
    _noteSprite = &Keep(Art::IconTexture(Art::Icon::Banknote, 64));

    const auto lit = [this](unsigned rgb, const char* name, bool rim = false) -> const Material& {
        return Lit(Color::FromHex(rgb), name, rim);
    };
    _looks.Set(Look::Backdrop, Textured(backdrop, "Backdrop"));
    _looks.Set(Look::Floor, lit(0x6b4a2f, "Floor"));
    _looks.Set(Look::Pipe, lit(0x9aa4ab, "Pipe", true));
    _looks.Set(Look::PipeRim, lit(0xf7c531, "PipeRim", true));
    _looks.Set(Look::Sack, lit(0xc29a62, "Sack", true));
    _looks.Set(Look::SackRim, lit(0x7a5530, "SackRim"));
    _looks.Set(Look::SackMouth, lit(0x2a1b0e, "SackMouth"));
    _looks.Set(Look::SackBadge, Textured(badge, "SackBadge", Material::Shading::UnlitTexture, Material::Blend::Transparent));
    _looks.Set(Look::Fill, Textured(note, "Fill", Material::Shading::Lit));
    _looks.Set(Look::Stripe, lit(0x2fa35f, "Stripe"));
}

Engine::GameObject& FillTheSackLooks::Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                                           const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                                           const Engine::Vec3& eulerAngles) {
    Prepare();
    return SceneKit::Shape(parent, name, _shapes[shape], _looks[look], localPosition, eulerAngles, scale).Owner();
}

} // namespace FillTheSack
