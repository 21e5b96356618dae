#include "game/minigames/merge_money/MergeMoneyLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace MergeMoneyMiniGame {
namespace {

std::unique_ptr<Engine::Material> LitPaint(unsigned rgb, const char* name, bool rim = false) {
    return Engine::Material::LitColor(Engine::Color::FromHex(rgb), name, rim);
}

} // namespace

MergeMoneyLooks::MergeMoneyLooks() = default;
MergeMoneyLooks::~MergeMoneyLooks() = default;

void MergeMoneyLooks::Prepare() {
    if (_prepared) {
        return;
    }
    _prepared = true;
    using namespace Engine;
    _box = &Keep(Primitives::Box({.Size = Vec3(1.0f)}));
    _roundedBox = &Keep(Primitives::RoundedBox({.Size = Vec3(1.0f), .Radius = 0.08f}));
    _cylinder = &Keep(Primitives::Cylinder({.Radius = 0.5f, .Height = 1.0f}));
    _materials.push_back(&Keep(LitPaint(0x2f8f5b, "Felt")));
    _materials.push_back(&Keep(LitPaint(0x9a5b2c, "Wood")));
    _materials.push_back(&Keep(LitPaint(0x8b4a22, "Leather")));
    _materials.push_back(&Keep(LitPaint(0x5e2f14, "DarkLeather")));
    _materials.push_back(&Keep(LitPaint(0x7a1f2b, "Lining")));
    _materials.push_back(&Keep(LitPaint(0xf7c531, "Brass", true)));
    _materials.push_back(&Keep(LitPaint(0x1d5e3a, "Shadow")));

    // The notes carry no number: the band says what the wad is worth.
    _noteTexture = &Keep(Art::BanknoteTexture({.Value = 100, .ValueFont = nullptr}, 256, 128));
    _note = &Keep(std::make_unique<Material>());
    _note->Name = "Banknote";
    _note->Kind = Material::Shading::Lit;
    _note->MainTexture = _noteTexture;

    constexpr std::array<unsigned, 8> bandColours{0x4fb3e8, 0x5cc25f, 0xf2b826, 0xf26b3a,
                                                  0xe8457c, 0xa24fd0, 0x4f5fd0, 0xffd84a};
    constexpr std::array<const char*, 8> names{"Band2", "Band4", "Band8", "Band16",
                                               "Band32", "Band64", "Band128", "Band256"};
    for (std::size_t i = 0; i < _bands.size(); ++i) {
        // The top band shines like gold.
        _bands[i] = &Keep(LitPaint(bandColours[i], names[i], i + 1 == _bands.size()));
        _bandLinks[i] = _bands[i];
    }
}

Engine::Renderer& MergeMoneyLooks::Dress(Engine::GameObject& object, const Engine::Mesh& mesh,
                                         const Engine::Material& material) const {
    return object.AddComponent<Engine::MeshRenderer>(&mesh, &material);
}

} // namespace MergeMoneyMiniGame
