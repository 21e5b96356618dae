#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace TimingThrowMoney {

// One authored level: the green-zone widths, in percent of the bar, of the
// first roll, of the roll after one miss, and of every roll after two or
// more misses.
struct TimingThrowLevel {
    std::vector<int> BarPercentages;
};

// How many widths a level may have: the throw uses three; the match game
// has one per match, as many as its box holds.
struct WidthCount {
    int Fewest = 3;
    int Most = 64;
};

// The levels of assets/minigames/timing_throw.json:
//   {"levels": [{"barPercentages": [60, 45, 35]}, ...]}
// The match game's levels (assets/minigames/flick_match.json) have the same
// shape and are read by the same code.
class TimingThrowLevels {
public:
    static constexpr int RequiredPercentages = 3;
    // Narrower than this, the indicator could jump over the zone between two
    // frames at 60 per second (it moves 0.4 of the bar's 11.6 each frame).
    static constexpr int MinPercentage = 10;
    static constexpr int MaxPercentage = 100;

    TimingThrowLevels() = delete;

    static Engine::Result<std::vector<TimingThrowLevel>> Parse(std::string_view text, std::string_view sourceName,
                                                               WidthCount count = {});
    static Engine::Result<std::vector<TimingThrowLevel>> Load(const std::filesystem::path& file, WidthCount count = {});
    static std::filesystem::path DefaultFile();
    // The shipped list, or (its error logged by the caller) the one built-in
    // level when the file cannot be read.
    static const TimingThrowLevel& BuiltInLevel();
    // Level indexes past the list wrap around (index mod count), so a remote
    // order may name any index; a negative index plays the first level.
    static const TimingThrowLevel& ForIndex(const std::vector<TimingThrowLevel>& levels, int index);
};

} // namespace TimingThrowMoney
