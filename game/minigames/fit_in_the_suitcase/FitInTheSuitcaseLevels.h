#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace FitInTheSuitcaseMiniGame {

// One level: the items (0..ItemCount-1, indexes into the controller's
// objectToFits) that start outside the suitcase, in the order they take
// the waiting spots in front of it. Every other item stays in its slot.
// Slots, when given, packs the suitcase differently: item i's slot lies in
// cell Slots[i] of the three rows of three (0 at the far left, 8 at the
// near right); empty, item i lies in cell i.
struct FitInTheSuitcaseLevel {
    std::vector<int> Items;
    std::vector<int> Slots;

    int CellOf(int item) const { return Slots.empty() ? item : Slots[static_cast<std::size_t>(item)]; }
};

class FitInTheSuitcaseLevels {
public:
    // The suitcase has a slot for each of its nine items.
    static constexpr int ItemCount = 9;

    FitInTheSuitcaseLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"items": [0, 3, 6], "slots": [8, 7, ...]}, ...]}.
    // A level must list at least one item and no item twice, or it could
    // never be won, and its slots, when given, must put each item in a cell
    // of its own; the message names the source and the entry at fault.
    static Engine::Result<std::vector<FitInTheSuitcaseLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<FitInTheSuitcaseLevel>> Load(const std::filesystem::path& file);

    // Played when the file cannot be read: the first suitcase of five.
    static FitInTheSuitcaseLevel Fallback();
};

} // namespace FitInTheSuitcaseMiniGame
