/*
 * Builds the starting board and turns a board into text and back. Reading checks the outer JSON
 * first and then one element after another, stopping at the first one it refuses, so a caller gets
 * either a finished result or an error and not a half-filled board. The dictionary and the
 * duplicate check share one index function, so they agree on which record a position means. States
 * and tiers are stored as their enum numbers, so renumbering either enum changes what saved text
 * means.
 */
#include "game/meta/mergegems/MergeGemsGridData.h"

#include "engine/json/Json.h"

#include <cassert>
#include <optional>
#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MergeGems {
namespace {

using Engine::Json;
using Engine::Result;

// X picks the block of GridSize records and Y the place within it: on the 10 by 10 board (4, 5) is
// record 45.
int IndexOf(const SerializableVector2Int& pos) { return pos.X * GridSize + pos.Y; }

// An integer member that fits in an int, or none.
std::optional<int> IntMember(const Json& object, const char* name) {
    // The shape is checked before the member is read, so a non-object, a missing name or a number
    // in quotes all end as none.
    if (!object.is_object() || !object.contains(name) || !object[name].is_number_integer()) {
        return std::nullopt;
    }
    const auto value = object[name].get<long long>();
    // The value is read as a wider type and bounded first, so the cast to int below cannot change
    // it.
    if (value < -1000000 || value > 1000000) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

TileData& GridDictionary::At(const SerializableVector2Int& pos) {
    // Callers test Contains first, because the index alone does not show a bad position: (0, 10)
    // would give 10, which is the record of (1, 0).
    assert(Contains(pos));
    return _tiles[static_cast<std::size_t>(IndexOf(pos))];
}

const TileData& GridDictionary::At(const SerializableVector2Int& pos) const {
    assert(Contains(pos));
    return _tiles[static_cast<std::size_t>(IndexOf(pos))];
}

GridDictionary MergeGemsGridData::DefaultGrid() {
    GridDictionary grid;
    // These three gems all touch the open tile (5, 5), so moving one of them there leaves it
    // touching the other two, and the board passes MergeGemsLevels::HasOneMoveMerge.
    for (const SerializableVector2Int pos : {SerializableVector2Int{4, 5}, {5, 4}, {6, 5}}) {
        grid.At(pos) = {.TileState = TileState::Occupied, .TierType = MergebleTierTypes::Tier1};
    }
    for (const SerializableVector2Int pos : {SerializableVector2Int{5, 5}, {5, 6}}) {
        grid.At(pos) = {.TileState = TileState::Opened, .TierType = MergebleTierTypes::None};
    }
    return grid;
}

std::string MergeGemsGridData::Serialize(const GridDictionary& grid) {
    std::string text = "[";
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            const TileData& data = grid.At({x, y});
            text += fmt::format("{}{{\"Key\":{{\"X\":{},\"Y\":{}}},\"Value\":{{\"TileState\":{},\"TierType\":{}}}}}",
                                text.size() > 1 ? "," : "", x, y, static_cast<int>(data.TileState),
                                TierValue(data.TierType));
        }
    }
    text += "]";
    return text;
}

Result<ParsedGrid> MergeGemsGridData::Parse(std::string_view text) {
    auto json = Engine::JsonUtil::Parse(text, "GridData");
    if (!json) {
        return Result<ParsedGrid>::Error(json.ErrorMessage());
    }
    const Json& root = json.Value();
    if (!root.is_array()) {
        return Result<ParsedGrid>::Error("GridData: not a JSON array");
    }
    ParsedGrid parsed;
    // One flag per position serves twice: to refuse a repeated position in the loop, and to count
    // the absent ones after it.
    std::array<bool, GridDictionary::Count> seen{};
    int locked = 0;
    int lockedWRewarded = 0;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& element = root[i];
        const auto fail = [i](std::string_view what) {
            return Result<ParsedGrid>::Error(fmt::format("GridData: element {}: {}", i, what));
        };
        if (!element.is_object() || !element.contains("Key") || !element.contains("Value")) {
            return fail("needs \"Key\" and \"Value\"");
        }
        const auto x = IntMember(element["Key"], "X");
        const auto y = IntMember(element["Key"], "Y");
        const auto state = IntMember(element["Value"], "TileState");
        const auto tier = IntMember(element["Value"], "TierType");
        if (!x || !y || !state || !tier) {
            return fail("\"X\", \"Y\", \"TileState\" and \"TierType\" must be integers");
        }
        const SerializableVector2Int pos{*x, *y};
        // This must come before the lookup in seen, which has room for board positions only.
        if (!GridDictionary::Contains(pos)) {
            return fail(fmt::format("position ({}, {}) is off the board", *x, *y));
        }
        if (seen[static_cast<std::size_t>(IndexOf(pos))]) {
            return fail(fmt::format("position ({}, {}) is given twice", *x, *y));
        }
        seen[static_cast<std::size_t>(IndexOf(pos))] = true;
        // Both range checks come before the casts to the enums, so the switch below meets known
        // states only.
        if (*state < static_cast<int>(TileState::None) || *state > static_cast<int>(TileState::Occupied)) {
            return fail(fmt::format("unknown tile state {}", *state));
        }
        if (*tier < TierValue(MergebleTierTypes::None) || *tier >= TierCount) {
            return fail(fmt::format("unknown tier {}", *tier));
        }
        TileData data{.TileState = static_cast<TileState>(*state), .TierType = TierFromValue(*tier)};
        switch (data.TileState) {
        case TileState::Occupied:
            if (data.TierType == MergebleTierTypes::None) {
                return fail("an occupied tile without a gem");
            }
            break;
        case TileState::Locked: ++locked; break;
        case TileState::LockedWRewarded: ++lockedWRewarded; break;
        // A tile that is outside the board or open holds no gem, so a tier stored with it is
        // dropped. A tile for sale keeps its stored tier.
        case TileState::None:
        case TileState::Opened: data.TierType = MergebleTierTypes::None; break;
        }
        parsed.Grid.At(pos) = data;
    }
    // The limit concerns the board as a whole, so it is tested after the loop and its message
    // gives counts instead of an element number.
    if (locked > 1 || lockedWRewarded > 1) {
        return Result<ParsedGrid>::Error(
            fmt::format("GridData: {} tiles for money and {} for a video; at most one of each", locked, lockedWRewarded));
    }
    for (bool found : seen) {
        // Repeats were refused above, so five accepted elements leave exactly 95 positions
        // missing.
        parsed.MissingPositions += found ? 0 : 1;
    }
    return Result<ParsedGrid>::Ok(std::move(parsed));
}

} // namespace GameMechBehaviours::MiniGames::MergeGems
