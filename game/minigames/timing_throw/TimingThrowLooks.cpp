#include "game/minigames/timing_throw/TimingThrowLooks.h"

#include "engine/app/Context.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace TimingThrowMoney {

TimingThrowLooks::TimingThrowLooks() = default;
TimingThrowLooks::~TimingThrowLooks() = default;

std::unique_ptr<Engine::Material> TimingThrowLooks::LitPaint(unsigned rgb, const char* name) {
    auto material = std::make_unique<Engine::Material>();
    material->Name = name;
    material->Kind = Engine::Material::Shading::Lit;
    material->MainColor = Engine::Color::FromHex(rgb);
    return material;
}

std::unique_ptr<Engine::Material> TimingThrowLooks::UnlitPaint(unsigned rgb, const char* name) {
    auto material = std::make_unique<Engine::Material>();
    material->Name = name;
    material->Kind = Engine::Material::Shading::UnlitColor;
    material->MainColor = Engine::Color::FromHex(rgb);
    return material;
}

void TimingThrowLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    auto shape = [this](Shape s, Mesh mesh) { _shapes[static_cast<int>(s)] = &Keep(std::move(mesh)); };
    shape(Shape::Box, Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.06f}));
    shape(Shape::Plane, Primitives::Plane({.Size = Vec2(1.0f)}));
    shape(Shape::Quad, Primitives::Quad());
    shape(Shape::Cylinder, Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    shape(Shape::Sphere, Primitives::Sphere());
    shape(Shape::Cone, Primitives::Cone());

    auto look = [this](Look l, std::unique_ptr<Material> material) {
        _looks[static_cast<int>(l)] = &Keep(std::move(material));
    };
    look(Look::Floor, LitPaint(0x8a5a34, "Floor"));
    look(Look::Wall, LitPaint(0x2f5d4a, "Wall"));
    auto body = LitPaint(0x3b4348, "ShredderBody");
    body->Rim = true;
    look(Look::ShredderBody, std::move(body));
    look(Look::ShredderSlot, UnlitPaint(0x0d0f10, "ShredderSlot"));
    look(Look::Stripe, LitPaint(0xf7c531, "Stripe"));
    look(Look::Tray, LitPaint(0x5e3415, "Tray"));
    look(Look::Band, LitPaint(0xf7c531, "Band"));
    look(Look::BarFrame, UnlitPaint(0x20302a, "BarFrame"));
    look(Look::BarBack, UnlitPaint(0xe0433a, "BarBack"));
    look(Look::BarGreen, UnlitPaint(0x36c46b, "BarGreen"));
    look(Look::BarIndicator, UnlitPaint(0xffffff, "BarIndicator"));
    look(Look::MatchBox, LitPaint(0xc8402f, "MatchBox"));
    look(Look::MatchStick, LitPaint(0xe8c48a, "MatchStick"));
    look(Look::MatchHead, LitPaint(0xb3121b, "MatchHead"));
    auto flame = UnlitPaint(0xffa21f, "Flame");
    flame->BlendMode = Material::Blend::Additive;
    look(Look::Flame, std::move(flame));

    // Counterfeit notes: the money face, rolled around the roll and stacked.
    _textures.push_back(&Keep(Art::BanknoteTexture({.Value = 100, .Counterfeit = true, .Seed = 3}, 256, 128)));
    auto roll = LitPaint(0xffffff, "Roll");
    roll->MainTexture = _textures.back();
    look(Look::Roll, std::move(roll));
    auto stack = LitPaint(0xffffff, "MoneyStack");
    stack->MainTexture = _textures.back();
    look(Look::MoneyStack, std::move(stack));
}

Engine::GameObject& TimingThrowLooks::Part(Engine::GameObject& parent, const char* name, Shape shape, Look look,
                                           const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                                           const Engine::Vec3& eulerAngles) {
    Prepare();
    Engine::GameObject& part = GetScene().CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(localPosition);
    part.GetTransform().SetLocalScale(scale);
    part.GetTransform().SetLocalEulerAngles(eulerAngles);
    part.AddComponent<Engine::MeshRenderer>(_shapes[static_cast<int>(shape)], _looks[static_cast<int>(look)]);
    return part;
}

} // namespace TimingThrowMoney
