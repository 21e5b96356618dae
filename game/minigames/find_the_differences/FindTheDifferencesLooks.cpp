/*
 * Makes the meshes, tints and banknote materials that the template draws with, each banknote face
 * being made once and then reused.
 */
#include "game/minigames/find_the_differences/FindTheDifferencesLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// Sets one mesh for each Shape value except Count; a new value needs its own line here before the
// template can ask MeshOf for it.
void FindTheDifferencesLooks::Fill() {
    Shapes.Set(Shape::Note, Keep(Engine::Primitives::Box({.Size = Engine::Vec3(NoteWidth, 0.04f, NoteDepth)})));
    Shapes.Set(Shape::Box, Keep(Engine::Primitives::Box()));
    Shapes.Set(Shape::RoundedBox, Keep(Engine::Primitives::RoundedBox({.Radius = 0.08f})));
    Shapes.Set(Shape::Cylinder, Keep(Engine::Primitives::Cylinder()));
    Shapes.Set(Shape::Sphere, Keep(Engine::Primitives::Sphere()));
    Shapes.Set(Shape::Ring, Keep(Engine::Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.17f})));
    Shapes.Set(Shape::ThinRing, Keep(Engine::Primitives::Torus({.Radius = 0.5f, .TubeRadius = 0.07f})));
}

Engine::Color FindTheDifferencesLooks::MarkTint(MarkColor color) {
    switch (color) {
    case MarkColor::Red: return Engine::Color::FromHex(0xe0433a);
    case MarkColor::Blue: return Engine::Color::FromHex(0x2f6fe0);
    case MarkColor::Gold: return Engine::Color::FromHex(0xf2b51c);
    case MarkColor::Purple: return Engine::Color::FromHex(0x9a45d8);
    case MarkColor::Green: return Engine::Color::FromHex(0x1f9a4a);
    case MarkColor::Black: return Engine::Color::FromHex(0x1d2226);
    }
    // Reached only by a value outside the enum, such as one from a bad cast.
    return Engine::Color::FromHex(0x888888);
}

// Searches the faces made so far and draws a new one only for a value not met yet. One level asks
// nine times for its denomination (two notes, three bundles, four pile notes) and shares a single
// material.
const Engine::Material* FindTheDifferencesLooks::NoteMaterial(int value) {
    for (const Face& face : _faces) {
        if (face.Value == value) {
            return face.Material;
        }
    }
    // 256 by 128 is 2:1, close to the note's own 4.3 by 2.1.
    const Engine::Texture& texture = Keep(Engine::Art::BanknoteTexture({.Value = value}, 256, 128));
    const Engine::Material* result = &Textured(&texture, {});
    _faces.push_back({.Value = value, .Material = result});
    return result;
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
