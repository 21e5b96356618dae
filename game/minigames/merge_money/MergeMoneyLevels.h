#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/json/Json.h"
#include "game/minigames/merge_money/NumericTypes.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace MergeMoneyMiniGame {

// Every stage deals this many wads, one per wad object on the table.
inline constexpr int WadsPerStage = 6;
// The suitcase holds one goal wad per stage and has room for this many.
inline constexpr int MaxStagesPerLevel = 6;

struct StageData {
    std::vector<NumericTypes> stageNumericValues;
};

struct MergeMoneyLevelData {
    NumericTypes goalNumericValue = NumericTypes::_8;
    std::vector<StageData> StagesInLevel;
    // Where the tutorial hand drags from and to; without them the hand
    // drags between the first two wads of stage 0 that merge.
    std::optional<Engine::Vec3> tutorialStart;
    std::optional<Engine::Vec3> tutorialEnd;
};

// The merge-money levels as shipped (assets/minigames/merge_money.json):
//   {"levels": [{"goal": 8, "stages": [[2, 2, 4, 2, 4, 2], ...],
//                "tutorialStart": [x, y, z], "tutorialEnd": [x, y, z]}, ...]}
// A stage lists exactly six face values, each below the goal, adding up to
// at least the goal; a level has 1 to 6 stages. Merges keep the sum, and
// wads below the goal that cannot merge any more all differ, so they add up
// to at most goal - 2: a sum below the goal could never make it, a sum at or
// above it always does, whatever the order the player merges in.
struct MergeMoneyLevels {
    std::vector<MergeMoneyLevelData> Levels;

    static std::filesystem::path DefaultFile();
    static Engine::Result<MergeMoneyLevels> Parse(const Engine::Json& json, std::string_view source);
    static Engine::Result<MergeMoneyLevels> Load(const std::filesystem::path& file);
    // The level played when the file cannot be read: two short stages.
    static MergeMoneyLevels Fallback();
};

} // namespace MergeMoneyMiniGame
