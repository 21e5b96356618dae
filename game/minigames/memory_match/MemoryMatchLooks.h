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

namespace GameMechBehaviours::MiniGames::MemoryMatch {

// The mini-game's art, drawn in code and owned here so that every renderer
// of the instance (the level boards included) can point at it.
class MemoryMatchLooks : public Engine::SceneKit {
public:
    MemoryMatchLooks();

    // The colour of a denomination's notes; other ids are grey.
    static Engine::Color DenominationColor(int matchId);

    // The banknote face in the denomination's colour. Owned here.
    const Engine::Material* NoteMaterial(int matchId);
    const Engine::Material* Plain(const Engine::Color& color, bool lit = true);

    const Engine::Mesh& NoteMesh() const { return _noteMesh; }
    const Engine::Mesh& BoxMesh() const { return _boxMesh; }
    const Engine::Mesh& RoundedBoxMesh() const { return _roundedBoxMesh; }

private:
    const Engine::Texture& _noteFace;
    const Engine::Mesh& _noteMesh;
    const Engine::Mesh& _boxMesh;
    const Engine::Mesh& _roundedBoxMesh;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
