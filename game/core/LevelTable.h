#pragma once

#include "engine/core/Result.h"
#include "game/core/LevelData.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::Level {

// The level table as the game ships it (assets/levels.json):
//   {"fieldSize": 10, "levels": [
//     {"id": "Aa", "kind": "GameField", "money": ["Ok", "Fake", "Ok"]},
//     {"id": "Ba", "kind": "MoneySorting", "level": 0}, ...]}
// "kind" is a mini-game kind name or "GameField"; "level" is the mini-game
// level index; "money" the banknotes of a game-field level, dealt in order.
struct LevelTable {
    std::vector<LevelData> Levels;
    // Notes on the game field: the largest deck a level may deal.
    int FieldSize = 10;

    static Engine::Result<LevelTable> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<LevelTable> Load(const std::filesystem::path& file);
    // The shipped table, from the assets folder of the source tree.
    static std::filesystem::path DefaultFile();

    // Ok when every identifier of the order has an entry; otherwise the error
    // names each missing one, so the game never starts on a broken table.
    Engine::Status CheckCovers(const std::vector<Enums::LevelIDs>& order, std::string_view sourceName) const;
    const LevelData* Find(Enums::LevelIDs id) const;
};

} // namespace GameMechBehaviours::Level
