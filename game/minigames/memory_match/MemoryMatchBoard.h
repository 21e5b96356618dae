#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames::MemoryMatch {

// One board: the denominations under the blocks, row by row from the top
// left, in a grid of Columns columns.
struct MemoryMatchBoard {
    int Columns = 2;
    std::vector<int> blocks;
};

// The level list as shipped (assets/minigames/memory_match.json):
//   {"levels": [{"columns": 2, "blocks": [50, 100, 100, 50]}]}
// Every board is checked so that it can be cleared: each denomination is
// one of 50, 100, 200, 500, 1000 and comes an even number of times.
struct MemoryMatchBoardList {
    static constexpr int MaxColumns = 4;
    static constexpr int MaxBlocks = 16;

    std::vector<MemoryMatchBoard> Levels;

    // The board a level index plays: the list repeats from its start, so
    // every index (negative ones count from the end) has a board.
    const MemoryMatchBoard& ForIndex(int levelIndex) const;

    static bool IsDenomination(int matchId);
    static Engine::Result<MemoryMatchBoardList> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<MemoryMatchBoardList> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
