/*
 * Reads and checks the wall layouts, tells whether a wall is sorted and plans the moves that sort
 * it. Parse and Load both send each level entry through ParseEntry, which rejects layouts that
 * break the counting rules or are already solved. IsSorted and PlanMoves work on plain slot ids,
 * without scene objects, so the same rules serve level checking and the autoplay bot.
 */
#include "game/minigames/sort_in_bank/SortInBankLevel.h"

#include "engine/json/Json.h"
#include "game/minigames/framework/LevelFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace SortInBankMiniGame {
namespace {

using Levels = std::vector<SortInBankLevel>;

// Returns the first id that is not 0, so {0, 3, 0, 1} gives 3 and an empty group gives 0. It does
// not tell whether the group is uniform; IsSorted compares the other items with it.
int KindOfGroup(const SlotIds& slots, int group) {
    int kind = 0;
    for (int i = 0; i < SlotsPerGroup; ++i) {
        const int id = slots[static_cast<std::size_t>(group * SlotsPerGroup + i)];
        if (id != 0 && kind == 0) {
            kind = id;
        }
    }
    return kind;
}

Engine::Result<SortInBankLevel> ParseEntry(const Engine::Json& entry, const std::string& where) {
    using R = Engine::Result<SortInBankLevel>;
    if (!entry.is_object() || !entry.contains("groups") || !entry["groups"].is_array()) {
        return R::Error(fmt::format("{}: expected an object with a \"groups\" list", where));
    }
    const Engine::Json& groups = entry["groups"];
    if (static_cast<int>(groups.size()) != WallGroups) {
        return R::Error(fmt::format("{}: the wall has {} groups, not {}", where, WallGroups, groups.size()));
    }
    SortInBankLevel level;
    // Counts how often each id occurs, free slots included under key 0.
    std::map<int, int> counts;
    for (int g = 0; g < WallGroups; ++g) {
        const Engine::Json& group = groups[static_cast<std::size_t>(g)];
        if (!group.is_array() || static_cast<int>(group.size()) != SlotsPerGroup) {
            return R::Error(fmt::format("{}: group {}: expected a list of {} item ids", where, g, SlotsPerGroup));
        }
        for (int i = 0; i < SlotsPerGroup; ++i) {
            const Engine::Json& id = group[static_cast<std::size_t>(i)];
            if (!id.is_number_integer() || id.get<int>() < 0 || id.get<int>() > KindCount) {
                return R::Error(fmt::format("{}: group {}: item {} must be 0 to {}, not {}", where, g, i, KindCount, id.dump()));
            }
            level.Slots[static_cast<std::size_t>(g * SlotsPerGroup + i)] = id.get<int>();
            ++counts[id.get<int>()];
        }
    }
    for (const auto& [id, count] : counts) {
        // With every kind present exactly four times, free slots also come in fours: three kinds
        // take 12 of the 16 slots and leave 4, while four kinds leave none and fail the next
        // check.
        if (id != 0 && count != SlotsPerGroup) {
            return R::Error(fmt::format("{}: {} items of kind {}; a kind fills one group of {}", where, count, id, SlotsPerGroup));
        }
    }
    if (counts[0] == 0) {
        return R::Error(fmt::format("{}: no free slot to move an item to", where));
    }
    // This also turns down a wall with no items at all, because empty groups count as sorted.
    if (IsSorted(level.Slots)) {
        return R::Error(fmt::format("{}: already sorted", where));
    }
    return R::Ok(level);
}

} // namespace

// A group passes with no items or with four equal ones. {2, 2, 2, 0} fails on the count of 3, and
// {2, 2, 2, 1} fails at the 1. Two groups of the same kind would both pass, as groups are judged
// one by one.
bool IsSorted(const SlotIds& slots) {
    for (int g = 0; g < WallGroups; ++g) {
        const int kind = KindOfGroup(slots, g);
        int held = 0;
        for (int i = 0; i < SlotsPerGroup; ++i) {
            const int id = slots[static_cast<std::size_t>(g * SlotsPerGroup + i)];
            if (id != 0) {
                ++held;
                if (id != kind) {
                    return false;
                }
            }
        }
        if (held != 0 && held != SlotsPerGroup) {
            return false;
        }
    }
    return true;
}

// Works greedily on its own copy of the slots, so each move assumes that the earlier ones were
// carried out. Example: groups {1,1,1,2}, {2,2,2,1} and two empty ones get targets 1, 2, 0, 0. No
// free slot wants an item yet, so 3 to 8 parks the stray 2; then 7 to 3 and 8 to 7 fill the gaps.
// A sorted wall gives an empty list.
std::vector<std::pair<int, int>> PlanMoves(SlotIds slots) {
    // Each kind gets the free group that already holds most of it.
    std::array<int, WallGroups> target{};
    for (int round = 0; round < WallGroups; ++round) {
        int bestKind = 0, bestGroup = -1, bestCount = -1;
        for (int kind = 1; kind <= KindCount; ++kind) {
            if (std::find(target.begin(), target.end(), kind) != target.end() ||
                std::find(slots.begin(), slots.end(), kind) == slots.end()) {
                continue;
            }
            for (int g = 0; g < WallGroups; ++g) {
                if (target[static_cast<std::size_t>(g)] != 0) {
                    continue;
                }
                const auto begin = slots.begin() + g * SlotsPerGroup;
                const int count = static_cast<int>(std::count(begin, begin + SlotsPerGroup, kind));
                // Starting from -1 lets a kind win a group that holds none of it, so each kind
                // present can still get a target. The strict comparison settles ties for the lower
                // kind, then the lower group.
                if (count > bestCount) {
                    bestKind = kind, bestGroup = g, bestCount = count;
                }
            }
        }
        // Each kind on the wall has its group by now. Groups left at target 0 should end up empty,
        // so whatever lies in them counts as misplaced.
        if (bestGroup < 0) {
            break;
        }
        target[static_cast<std::size_t>(bestGroup)] = bestKind;
    }
    auto groupOf = [](int slot) { return slot / SlotsPerGroup; };
    auto misplaced = [&](int slot) {
        const int id = slots[static_cast<std::size_t>(slot)];
        return id != 0 && target[static_cast<std::size_t>(groupOf(slot))] != id;
    };
    std::vector<std::pair<int, int>> moves;
    auto move = [&](int from, int to) {
        moves.emplace_back(from, to);
        slots[static_cast<std::size_t>(to)] = slots[static_cast<std::size_t>(from)];
        slots[static_cast<std::size_t>(from)] = 0;
    };
    // A wrong item leaves its place for a free slot; a right one fills a
    // free slot of its group. Every two moves put one more item right.
    for (int guard = 0; guard < 4 * SlotCount; ++guard) {
        bool done = true;
        for (int s = 0; s < SlotCount; ++s) {
            done = done && !misplaced(s);
        }
        if (done) {
            break;
        }
        std::optional<std::pair<int, int>> fill;
        for (int to = 0; to < SlotCount && !fill; ++to) {
            if (slots[static_cast<std::size_t>(to)] != 0) {
                continue;
            }
            const int wanted = target[static_cast<std::size_t>(groupOf(to))];
            for (int from = 0; from < SlotCount && !fill; ++from) {
                if (misplaced(from) && slots[static_cast<std::size_t>(from)] == wanted && wanted != 0) {
                    fill = std::pair{from, to};
                }
            }
        }
        // Filling goes before parking, because a fill puts an item where it stays while a parked
        // item has to move again.
        if (fill) {
            move(fill->first, fill->second);
            continue;
        }
        // No free slot can take a right item: park a wrong one in a free
        // slot outside its own group.
        int from = -1, to = -1;
        for (int s = 0; s < SlotCount && from < 0; ++s) {
            if (misplaced(s)) {
                from = s;
            }
        }
        for (int s = 0; s < SlotCount && to < 0; ++s) {
            if (slots[static_cast<std::size_t>(s)] == 0 && groupOf(s) != groupOf(from)) {
                to = s;
            }
        }
        if (from < 0 || to < 0) {
            break;
        }
        move(from, to);
    }
    return moves;
}

Engine::Result<Levels> SortInBankLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<SortInBankLevel>(text, sourceName, ParseEntry);
}

Engine::Result<Levels> SortInBankLevels::Load(const std::filesystem::path& file) {
    return Utilities::LevelFile::Load<SortInBankLevel>(file, ParseEntry);
}

std::filesystem::path SortInBankLevels::DefaultFile() { return Utilities::LevelFile::AssetPath("sort_in_bank.json"); }

} // namespace SortInBankMiniGame
