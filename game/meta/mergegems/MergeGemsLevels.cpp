/*
 * Reads the authored start board and refuses one a first visit could not begin with. Load hands
 * the file's text to Parse, which takes out "defaultBoard", lets MergeGemsGridData read the
 * elements and then applies the rules for a start board. Errors come back as results that name the
 * source and the position or rule; nothing is kept between calls.
 */
#include "engine/platform/BuildFolders.h"
#include "game/meta/mergegems/MergeGemsLevels.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {

std::filesystem::path MergeGemsLevels::DefaultFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "minigames" / "merge_gems.json";
}

// Tries every open tile with every tier below the highest. Two gems touching the tile are not
// enough by themselves: with 2 touching and 2 on the whole board there is none left to drop. With
// 3 touching and 3 in total it passes, since one of the three can be moved in while two still
// touch.
bool MergeGemsLevels::HasOneMoveMerge(const GridDictionary& grid) {
    const SerializableVector2Int steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            if (grid.At({x, y}).TileState != TileState::Opened) {
                continue;
            }
            for (int tier = 0; tier < TierCount - 1; ++tier) {
                int touching = 0;
                for (const SerializableVector2Int step : steps) {
                    const SerializableVector2Int next{x + step.X, y + step.Y};
                    // Contains has to come first, because At asserts that the position is on the
                    // board and tiles at the rim have neighbours off it.
                    if (GridDictionary::Contains(next) && grid.At(next).TileState == TileState::Occupied &&
                        TierValue(grid.At(next).TierType) == tier) {
                        ++touching;
                    }
                }
                int total = 0;
                for (int i = 0; i < GridSize; ++i) {
                    for (int j = 0; j < GridSize; ++j) {
                        const TileData& data = grid.At({i, j});
                        total += data.TileState == TileState::Occupied && TierValue(data.TierType) == tier ? 1 : 0;
                    }
                }
                // Two touch the open tile; a third, anywhere else, is dropped there.
                if (touching >= 2 && total >= 3) {
                    return true;
                }
            }
        }
    }
    return false;
}

Engine::Result<GridDictionary> MergeGemsLevels::Parse(std::string_view text, std::string_view sourceName) {
    using Result = Engine::Result<GridDictionary>;
    auto json = Engine::JsonUtil::Parse(text, sourceName);
    if (!json) {
        return Result::Error(json.ErrorMessage());
    }
    const Engine::Json& root = json.Value();
    // The order matters: the key is looked up once the root is known to be an object, and read
    // once it is known to be there.
    if (!root.is_object() || !root.contains("defaultBoard") || !root["defaultBoard"].is_array()) {
        return Result::Error(fmt::format("{}: needs a \"defaultBoard\" list", sourceName));
    }
    // Written back to text so that the authored board goes through the same parser, and the same
    // checks, as a stored one.
    auto grid = MergeGemsGridData::Parse(root["defaultBoard"].dump());
    if (!grid) {
        return Result::Error(fmt::format("{}: defaultBoard: {}", sourceName, grid.ErrorMessage()));
    }
    // The count of missing positions is not looked at: a start board may leave positions out.
    const GridDictionary& board = grid.Value().Grid;
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            const TileState state = board.At({x, y}).TileState;
            if (state == TileState::Locked || state == TileState::LockedWRewarded) {
                return Result::Error(
                    fmt::format("{}: defaultBoard: ({}, {}) is for sale; the first visit puts the tiles up", sourceName, x, y));
            }
        }
    }
    if (!HasOneMoveMerge(board)) {
        return Result::Error(fmt::format("{}: defaultBoard: no merge can be made in one move", sourceName));
    }
    return Result::Ok(board);
}

Engine::Result<GridDictionary> MergeGemsLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
