#pragma once

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine
namespace Managers {
class GameFieldManager;
}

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

    // The field is created under parent; its manager is returned (owned by
    // the scene like the rest of the field).
    static Managers::GameFieldManager& Build(Engine::Scene& scene, Engine::GameObject* parent, int fieldSize);
};

} // namespace Utilities
