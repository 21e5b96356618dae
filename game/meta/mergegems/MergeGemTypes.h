#pragma once

#include <cstddef>
#include <functional>

namespace GameMechBehaviours::MiniGames::MergeGems {

enum class TileState {
    None = 0,            // not part of the board yet, hidden
    LockedWRewarded = 1, // for sale for a rewarded video, shows a preview gem
    Locked = 2,          // for sale for money, shows its price
    Opened = 3,          // empty, a gem may be dropped on it
    Occupied = 4,        // holds one gem
};

enum class MergebleTierTypes {
    None = -1,
    Tier1 = 0,
    Tier2,
    Tier3,
    Tier4,
    Tier5,
    Tier6,
    Tier7,
    Tier8,
    Tier9,
    Tier10,
    Tier11,
    Tier12,
};

// Twelve tiers; three gems of the last one do not merge, as there is no
// thirteenth to make of them.
inline constexpr int TierCount = 12;
inline constexpr MergebleTierTypes TopTier = MergebleTierTypes::Tier12;
// The board is GridSize rows of GridSize tiles.
inline constexpr int GridSize = 10;

inline int TierValue(MergebleTierTypes tier) { return static_cast<int>(tier); }
inline MergebleTierTypes TierFromValue(int value) { return static_cast<MergebleTierTypes>(value); }

// One board position's lasting state. The store's dictionary owns it; the
// tile that shows the position points at the same record, so what the tile
// changes is what the store writes.
struct TileData {
    MergeGems::TileState TileState = MergeGems::TileState::None;
    MergebleTierTypes TierType = MergebleTierTypes::None;

    bool operator==(const TileData&) const = default;
};

// A board position: X is the row, Y the column.
struct SerializableVector2Int {
    int X = 0;
    int Y = 0;

    bool operator==(const SerializableVector2Int&) const = default;
};

struct SerializableVector2IntHash {
    std::size_t operator()(const SerializableVector2Int& v) const { return std::hash<int>()(v.X * 1000 + v.Y); }
};

} // namespace GameMechBehaviours::MiniGames::MergeGems
