#pragma once

#include "engine/core/Result.h"
#include "game/meta/mergegems/MergeGemsGridData.h"

#include <filesystem>
#include <string_view>

namespace GameMechBehaviours::MiniGames::MergeGems {

// The board is one and lasts: every level of the kind visits it again, so
// what is authored is the board a first visit starts from, in
// assets/minigames/merge_gems.json as {"defaultBoard": [elements]} with
// the elements of "GridData" (positions left out are not part of it).
class MergeGemsLevels {
public:
    MergeGemsLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Besides what "GridData" rejects, a start board must hold no tile for
    // sale (the first visit puts them up) and must offer a merge in one
    // move: an open tile touching two gems of a tier, and a third gem of
    // that tier to drop there.
    static Engine::Result<GridDictionary> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<GridDictionary> Load(const std::filesystem::path& file);
    // The built-in start board, used when the file cannot be read.
    static GridDictionary Fallback() { return MergeGemsGridData::DefaultGrid(); }
    static bool HasOneMoveMerge(const GridDictionary& grid);
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
