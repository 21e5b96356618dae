/*
 * Places maze cells in the world, with the grid centred on the level's own origin.
 */
#include "game/minigames/wobble_money/WobbleMoneyLevel.h"

#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::WobbleMoney {

Engine::Vec3 WobbleMoneyLevel::LocalCellCentre(const WobbleMoneyMaze& maze, const WobbleMoneyMaze::Cell& cell) {
    // With 5 columns the middle is 0.5 * 4 = 2, so columns 0 to 4 land at x -2 to 2.
    const float x = (static_cast<float>(cell.Column) - 0.5f * static_cast<float>(maze.ColumnCount() - 1)) * CellSize;
    const float z = (0.5f * static_cast<float>(maze.RowCount() - 1) - static_cast<float>(cell.Row)) * CellSize;
    return Engine::Vec3(x, 0.0f, z);
}

Engine::Vec3 WobbleMoneyLevel::CellCentre(const WobbleMoneyMaze::Cell& cell) const {
    return GetTransform().TransformPoint(LocalCellCentre(Maze, cell));
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
