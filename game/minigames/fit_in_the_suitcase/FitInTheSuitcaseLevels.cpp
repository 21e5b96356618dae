/*
 * Turns level JSON into checked FitInTheSuitcaseLevel values. Parse and Load both pass ParseLevel
 * to the shared LevelFile helper, one for text and one for a file; ParseLevel vets a single entry
 * and returns a level or an error message. The controller leans on these checks when it uses item
 * and cell numbers as positions in its nine-element arrays.
 */
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <array>
#include <fmt/format.h>

namespace FitInTheSuitcaseMiniGame {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<FitInTheSuitcaseLevel>;

Result<FitInTheSuitcaseLevel> ParseLevel(const Json& entry, const std::string& where) {
    using R = Result<FitInTheSuitcaseLevel>;
    // Evaluated left to right, so "items" is looked up only once the entry is known to be an
    // object holding it.
    if (!entry.is_object() || !entry.contains("items") || !entry["items"].is_array() || entry["items"].empty()) {
        return R::Error(fmt::format("{}: needs a non-empty \"items\" list", where));
    }
    FitInTheSuitcaseLevel level;
    std::array<bool, FitInTheSuitcaseLevels::ItemCount> listed{};
    const Json& items = entry["items"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Json& item = items[i];
        if (!item.is_number_integer() || item.get<int>() < 0 || item.get<int>() >= FitInTheSuitcaseLevels::ItemCount) {
            return R::Error(fmt::format("{}: item {} must be 0 to {}, not {}", where, i,
                                        FitInTheSuitcaseLevels::ItemCount - 1, item.dump()));
        }
        const int index = item.get<int>();
        // The range check has to come first, as index is a position in listed. For [0, 3, 3] the
        // third entry finds listed[3] set and the level is refused.
        if (listed[static_cast<std::size_t>(index)]) {
            return R::Error(fmt::format("{}: item {} is listed twice", where, index));
        }
        listed[static_cast<std::size_t>(index)] = true;
        level.Items.push_back(index);
    }
    if (entry.contains("slots")) {
        const Json& slots = entry["slots"];
        if (!slots.is_array() || slots.size() != FitInTheSuitcaseLevels::ItemCount) {
            return R::Error(fmt::format("{}: \"slots\" must give a cell for each of the {} items", where,
                                        FitInTheSuitcaseLevels::ItemCount));
        }
        std::array<bool, FitInTheSuitcaseLevels::ItemCount> taken{};
        // Nine entries within 0 to 8 and none repeated must be a permutation, so each cell gets
        // exactly one slot. The position is the item and the value its cell: a list starting [8,
        // 7] puts item 0 in cell 8.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const Json& cell = slots[i];
            if (!cell.is_number_integer() || cell.get<int>() < 0 || cell.get<int>() >= FitInTheSuitcaseLevels::ItemCount) {
                return R::Error(fmt::format("{}: slot of item {} must be a cell 0 to {}, not {}", where, i,
                                            FitInTheSuitcaseLevels::ItemCount - 1, cell.dump()));
            }
            if (taken[static_cast<std::size_t>(cell.get<int>())]) {
                return R::Error(fmt::format("{}: cell {} holds two slots", where, cell.get<int>()));
            }
            taken[static_cast<std::size_t>(cell.get<int>())] = true;
            level.Slots.push_back(cell.get<int>());
        }
    }
    return R::Ok(std::move(level));
}

} // namespace

std::filesystem::path FitInTheSuitcaseLevels::DefaultFile() {
    return Utilities::LevelFile::AssetPath("fit_in_the_suitcase.json");
}

Result<Levels> FitInTheSuitcaseLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> FitInTheSuitcaseLevels::Load(const std::filesystem::path& file) {
    return Utilities::LevelFile::Load<Levels::value_type>(file, ParseLevel);
}

// With Slots left empty, CellOf returns the item's own number as its cell. The order matters too:
// item 8 takes the fourth waiting spot, item 7 the fifth.
FitInTheSuitcaseLevel FitInTheSuitcaseLevels::Fallback() { return {.Items = {0, 3, 6, 8, 7}}; }

} // namespace FitInTheSuitcaseMiniGame
