#pragma once

#include "engine/core/Result.h"
#include "game/meta/mergegems/MergeGemTypes.h"

#include <array>
#include <string>
#include <string_view>

namespace GameMechBehaviours::MiniGames::MergeGems {

// Every position of the board in row order (row 0 column 0, row 0 column 1,
// ... row 9 column 9), which is also the order "GridData" is written in.
class GridDictionary {
public:
    static constexpr int Count = GridSize * GridSize;

    static bool Contains(const SerializableVector2Int& pos) {
        return pos.X >= 0 && pos.X < GridSize && pos.Y >= 0 && pos.Y < GridSize;
    }
    // The record stays where it is for the dictionary's life. Asserts the
    // position is on the board.
    TileData& At(const SerializableVector2Int& pos);
    const TileData& At(const SerializableVector2Int& pos) const;

    bool operator==(const GridDictionary&) const = default;

private:
    std::array<TileData, Count> _tiles{};
};

// A stored board read back: the positions the text lacked are left empty
// (not part of the board), and counted so the caller can say so.
struct ParsedGrid {
    GridDictionary Grid;
    int MissingPositions = 0;
};

// The "GridData" text: a compact JSON array, one element per position,
// {"Key":{"X":4,"Y":5},"Value":{"TileState":4,"TierType":0}}.
class MergeGemsGridData {
public:
    MergeGemsGridData() = delete;

    // The first visit's board: three Tier1 gems around (5,5), and (5,5)
    // and (5,6) open.
    static GridDictionary DefaultGrid();
    static std::string Serialize(const GridDictionary& grid);
    // Rejects what cannot be the board: not JSON, not an array, an element
    // of the wrong shape, a position off the board or given twice, a state
    // or tier outside its values, an occupied tile without a gem, more than
    // one tile for sale of a kind. The message says which element is wrong.
    static Engine::Result<ParsedGrid> Parse(std::string_view text);
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
