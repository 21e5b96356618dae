#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace GameMechBehaviours::MiniGames {

// One authored level of a timing-bar game: the green-zone widths, in
// percent of the bar, one for each try (the throw: the first roll, the roll
// after one miss, every roll after two or more; the match game: one for each
// match).
struct TimingBarLevel {
    std::vector<int> BarPercentages;
};

// How many widths a level may have: the throw uses three; the match game
// has one per match, as many as its box holds.
struct WidthCount {
    int Fewest = 3;
    int Most = 64;
};

// The levels of a timing-bar game, as in assets/minigames/timing_throw.json
// and flick_match.json:
//   {"levels": [{"barPercentages": [60, 45, 35]}, ...]}
class TimingBarLevels {
public:
    static constexpr int RequiredPercentages = 3;
    // Narrower than this, the indicator could jump over the zone between two
    // frames at 60 per second (it moves 0.4 of the bar's 11.6 each frame).
    static constexpr int MinPercentage = 10;
    static constexpr int MaxPercentage = 100;

    TimingBarLevels() = delete;

    static Engine::Result<std::vector<TimingBarLevel>> Parse(std::string_view text, std::string_view sourceName,
                                                               WidthCount count = {});
    static Engine::Result<std::vector<TimingBarLevel>> Load(const std::filesystem::path& file, WidthCount count = {});
    // The shipped list, or (its error logged by the caller) the one built-in
    // level when the file cannot be read.
    static const TimingBarLevel& BuiltInLevel();
    // Level indexes past the list wrap around (index mod count), so a remote
    // order may name any index; a negative index plays the first level.
    static const TimingBarLevel& ForIndex(const std::vector<TimingBarLevel>& levels, int index);
};

} // namespace GameMechBehaviours::MiniGames
