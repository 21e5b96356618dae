#pragma once

#include "game/minigames/framework/KindLooks.h"

#include <map>

namespace Engine {
class Texture;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MoneySlicing {

enum class MoneySlicingShape { Box, Note, Cylinder, Plane, Count };
enum class MoneySlicingLook { Table, Belt, Metal, DarkMetal, Blade, Wood, Seam, Ruined, Band, Line, Count };

// The slicing room's meshes, materials and textures, drawn in code; owned
// by its root, so they go with it. The line's material is changed at run
// time (its colour shows a seam on the line), so each room has its own.
class MoneySlicingLooks : public KindLooks<MoneySlicingShape, MoneySlicingLook> {
public:
    using Shape = MoneySlicingShape;
    using Look = MoneySlicingLook;

    // The line's own material, for the treadmill to recolour.
    Engine::Material& LineMaterial() const { return *_line; }
    // The face of a note of that value, drawn on first use.
    const Engine::Material& NoteFace(int value);
    const Engine::Texture* NoteTexture(int value);

protected:
    void Fill() override;

private:
    Engine::Material* _line = nullptr;
    // Kept by the kit; found again here by value.
    std::map<int, const Engine::Texture*> _noteTextures;
    std::map<int, const Engine::Material*> _noteFaces;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
