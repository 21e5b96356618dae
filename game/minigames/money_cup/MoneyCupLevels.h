#pragma once

#include "engine/core/Result.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace GameMechBehaviours::MiniGames::MoneyCup {

// One authored level: how many suitcases stand in the row, which place the
// money goes into, and the shuffle as pairs of places whose suitcases swap,
// one pair after the other, each swap taking SwapTime seconds.
struct MoneyCupLevel {
    int Suitcases = 3;
    int Money = 1;
    float SwapTime = 0.8f;
    std::vector<std::pair<int, int>> Swaps;
};

class MoneyCupLevels {
public:
    static constexpr int MinSuitcases = 3;
    static constexpr int MaxSuitcases = 4;
    static constexpr int MaxSwaps = 20;
    // Faster than this no eye can follow a suitcase.
    static constexpr float ShortestSwap = 0.3f;
    static constexpr float LongestSwap = 1.5f;
    // The money dropping in and the lid closing, before the first swap.
    static constexpr float IntroTime = 1.2f;
    // The whole shuffle must end well before the tutorial hand is due
    // (8.5 s after it starts), so the hand has a pick to point at.
    static constexpr float LongestShuffle = 7.5f;

    MoneyCupLevels() = delete;

    static std::filesystem::path DefaultFile();
    // Reads {"levels": [{"suitcases", "money", "swapTime", "swaps": [[a, b],
    // ...]}, ...]}; the message names the source and the entry at fault.
    static Engine::Result<std::vector<MoneyCupLevel>> Parse(std::string_view text, std::string_view sourceName);
    static Engine::Result<std::vector<MoneyCupLevel>> Load(const std::filesystem::path& file);

    // Seconds from the start of the shuffle animation to its end.
    static float ShuffleTime(const MoneyCupLevel& level);
    // The place the suitcase with the money stands in after the shuffle.
    static int FinalMoneyPlace(const MoneyCupLevel& level);
    // Used when the file cannot be read, so the level still plays.
    static MoneyCupLevel Fallback();
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
