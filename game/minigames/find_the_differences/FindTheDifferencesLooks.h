#pragma once

#include "engine/core/Color.h"
#include "engine/render/SceneKit.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

// The mini-game's art, drawn in code and owned by the template's root so
// that every renderer of the instance (the level notes included) can point
// at it for as long as the instance lives.
class FindTheDifferencesLooks : public Engine::SceneKit {
public:
    // The note's face, wide side along x, lying flat.
    static constexpr float NoteWidth = 4.3f;
    static constexpr float NoteDepth = 2.1f;

    FindTheDifferencesLooks();
    ~FindTheDifferencesLooks() override;

    static Engine::Color MarkTint(MarkColor color);

    // The banknote face of a denomination. Owned here.
    const Engine::Material* NoteMaterial(int value);
    // A plain surface of that colour (lit, or flat when unlit).
    const Engine::Material* Plain(const Engine::Color& color, bool lit = true);

    const Engine::Mesh& NoteMesh() const { return _noteMesh; }
    const Engine::Mesh& BoxMesh() const { return _boxMesh; }
    const Engine::Mesh& RoundedBoxMesh() const { return _roundedBoxMesh; }
    const Engine::Mesh& CylinderMesh() const { return _cylinderMesh; }
    const Engine::Mesh& SphereMesh() const { return _sphereMesh; }
    const Engine::Mesh& RingMesh() const { return _ringMesh; }
    const Engine::Mesh& ThinRingMesh() const { return _thinRingMesh; }

private:
    struct Face {
        int Value = 0;
        const Engine::Material* Material = nullptr;
    };

    const Engine::Mesh& _noteMesh;
    const Engine::Mesh& _boxMesh;
    const Engine::Mesh& _roundedBoxMesh;
    const Engine::Mesh& _cylinderMesh;
    const Engine::Mesh& _sphereMesh;
    const Engine::Mesh& _ringMesh;
    const Engine::Mesh& _thinRingMesh;
    std::vector<Face> _faces;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
