/*
 * Makes the shared meshes and the note materials in code. Fill draws one banknote face, and
 * NoteMaterial tints it by denomination, so the blocks and the piles show a value in the same
 * colour.
 */
#include "game/minigames/memory_match/MemoryMatchLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::MemoryMatch {

void MemoryMatchLooks::Fill() {
    _noteFace = &Keep(Engine::Art::BanknoteTexture({.Value = 100}, 256, 128));
    Shapes.Set(Shape::Note, Keep(Engine::Primitives::Box({.Size = Engine::Vec3(1.1f, 0.03f, 0.55f)})));
    Shapes.Set(Shape::Box, Keep(Engine::Primitives::Box()));
    Shapes.Set(Shape::RoundedBox, Keep(Engine::Primitives::RoundedBox({.Radius = 0.06f})));
}

Engine::Color MemoryMatchLooks::DenominationColor(int matchId) {
    switch (matchId) {
    case 50: return Engine::Color::FromHex(0x7de07a);
    case 100: return Engine::Color::FromHex(0x7ab4ff);
    case 200: return Engine::Color::FromHex(0xc58cff);
    case 500: return Engine::Color::FromHex(0xffb347);
    case 1000: return Engine::Color::FromHex(0xff6b6b);
    default: return Engine::Color::FromHex(0xbbbbbb);
    }
}

// Needs _noteFace, which Fill sets, so the looks must be filled before the first note is built.
// All notes share the one face; the tint and the separate value labels tell them apart.
const Engine::Material* MemoryMatchLooks::NoteMaterial(int matchId) {
    return &Tinted(DenominationColor(matchId), _noteFace, Engine::Material::Shading::UnlitTexture);
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
