#pragma once

#include "game/minigames/framework/GameFieldParts.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace Utilities {

// Builds the game field from engine primitives, as the editor would have
// placed it: camera, shredder (left), money stack (right), UV lamp and
// magnifying glass in front, and a deck of fieldSize notes in the middle.
//
// The looks a player must not see with the bare eye live on their own
// layers: the notes' UV looks on "UVView", their magnified looks on
// "MagnifiedView". The field camera leaves both out; the lamp carries a
// camera that sees only "UVView" and the glass a lens camera that sees
// "MagnifiedView", so a fake shows only under the lamp and a doodle only
// through the glass.
class GameFieldBuilder {
public:
    static constexpr const char* UVLayer = "UVView";
    static constexpr const char* MagnifiedLayer = "MagnifiedView";

    GameFieldBuilder() = delete;

    // The field is created under parent; its parts are returned (owned by
    // the scene), for the game's field manager to run.
    static GameFieldParts Build(Engine::Scene& scene, Engine::GameObject* parent, int fieldSize);
};

} // namespace Utilities
