#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

class CharacterMain;

// The root of a maze template: the maze it was built from, where its cells
// lie, and its character. Links only; everything is the level's child.
class WobbleMoneyLevel : public Engine::Component {
public:
    static constexpr float CellSize = 1.0f;

    WobbleMoneyMaze Maze;
    CharacterMain* Character = nullptr;
    // What the tutorial's drag points at: the first pickup, or the exit.
    Engine::GameObject* FirstGoal = nullptr;

    // The centre of a cell on the floor, in the level's local axes (the top
    // row furthest up the screen).
    static Engine::Vec3 LocalCellCentre(const WobbleMoneyMaze& maze, const WobbleMoneyMaze::Cell& cell);
    Engine::Vec3 CellCentre(const WobbleMoneyMaze::Cell& cell) const;
};

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
