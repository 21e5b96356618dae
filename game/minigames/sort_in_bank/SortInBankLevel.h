#pragma once

#include "engine/core/Result.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace SortInBankMiniGame {

// The safe-deposit wall: WallGroups rows of four slots, slot i of group g
// at index 4 g + i.
inline constexpr int WallGroups = 4;
inline constexpr int SlotsPerGroup = 4;
inline constexpr int SlotCount = WallGroups * SlotsPerGroup;
// Item kinds 1..KindCount (0: an empty slot).
inline constexpr int KindCount = 5;

using SlotIds = std::array<int, SlotCount>;

struct SortInBankLevel {
    SlotIds Slots{};
};

// True when every group holds four items of one kind or nothing.
bool IsSorted(const SlotIds& slots);

// Moves (from slot, to free slot) that sort the wall.
std::vector<std::pair<int, int>> PlanMoves(SlotIds slots);

// The level list of assets/minigames/sort_in_bank.json: each level lists
// its groups, four item ids each (0 for an empty slot). A level must be
// sortable and not sorted already: every kind comes in fours and at least
// one slot is free.
class SortInBankLevels {
public:
    SortInBankLevels() = delete;

    static Engine::Result<std::vector<SortInBankLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<SortInBankLevel>> Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

} // namespace SortInBankMiniGame
