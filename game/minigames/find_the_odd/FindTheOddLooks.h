#pragma once

#include "engine/core/Color.h"
#include "engine/render/SceneKit.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The mini-game's art, drawn in code and owned here so that every renderer
// of the instance can point at it for as long as the instance lives.
class FindTheOddLooks : public Engine::SceneKit {
public:
    FindTheOddLooks();

    // The banknote face tinted by the colour; the same colour always gives
    // the same material. Owned by this component.
    const Engine::Material* NoteMaterial(const Engine::Color& tint);
    // A plain surface of that colour (lit, or glowing when unlit).
    const Engine::Material* Plain(const Engine::Color& color, bool lit = true);

    const Engine::Mesh& NoteMesh() const { return _noteMesh; }
    const Engine::Mesh& BoxMesh() const { return _boxMesh; }
    const Engine::Mesh& RoundedBoxMesh() const { return _roundedBoxMesh; }
    const Engine::Mesh& CylinderMesh() const { return _cylinderMesh; }

private:
    const Engine::Texture& _noteFace;
    const Engine::Mesh& _noteMesh;
    const Engine::Mesh& _boxMesh;
    const Engine::Mesh& _roundedBoxMesh;
    const Engine::Mesh& _cylinderMesh;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
