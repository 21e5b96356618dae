#pragma once

#include "engine/core/Color.h"
#include "game/minigames/framework/KindLooks.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"

#include <vector>

namespace Engine {
class Material;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

enum class FindTheDifferencesShape { Note, Box, RoundedBox, Cylinder, Sphere, Ring, ThinRing, Count };

// The mini-game's art, drawn in code and owned by the template's root so
// that every renderer of the instance (the level notes included) can point
// at it for as long as the instance lives.
class FindTheDifferencesLooks : public KindLooks<FindTheDifferencesShape> {
public:
    using Shape = FindTheDifferencesShape;

    // The note's face, wide side along x, lying flat.
    static constexpr float NoteWidth = 4.3f;
    static constexpr float NoteDepth = 2.1f;

    static Engine::Color MarkTint(MarkColor color);

    // The banknote face of a denomination. Owned here.
    const Engine::Material* NoteMaterial(int value);

protected:
    void Fill() override;

private:
    struct Face {
        int Value = 0;
        const Engine::Material* Material = nullptr;
    };

    std::vector<Face> _faces;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
