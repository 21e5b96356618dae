/*
 * Checks the level data of merge money: which level files are accepted, with what message others
 * are refused, and that no accepted stage can leave the player stuck. The tests compare the
 * loader's quick sum rule with EveryOrderReachesTheGoal, a full search over the merges a player
 * could make. That search is also run on the authored levels and on the built-in one. ParseText
 * feeds JSON text to the same Parse function with a fixed file name, so that messages can be
 * compared.
 */
#include "../framework/LevelFileRefusals.h"
#include "engine/json/Json.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace MergeMoneyMiniGame;

Engine::Result<MergeMoneyLevels> ParseText(const std::string& text) {
    auto json = Engine::JsonUtil::Parse(text, "merge.json");
    if (!json) {
        // Broken JSON is passed on as the same kind of Result as a broken level, so callers check
        // both in one way.
        return Engine::Result<MergeMoneyLevels>::Error(json.ErrorMessage());
    }
    return MergeMoneyLevels::Parse(json.Value(), "merge.json");
}

// True when every order of merges the player may choose ends with a wad of
// the goal value: the stage can never be left without an end.
bool EveryOrderReachesTheGoal(std::vector<int> wads, int goal) {
    // Stays false when no two wads are equal. That is a dead end, because a merge that reaches the
    // goal is never followed further: {4, 2} with goal 8 is stuck.
    bool canMerge = false;
    for (std::size_t i = 0; i < wads.size(); ++i) {
        for (std::size_t j = i + 1; j < wads.size(); ++j) {
            if (wads[i] != wads[j]) {
                continue;
            }
            canMerge = true;
            // This merge makes the goal and ends the stage, so the branch is a success and needs
            // no deeper search.
            if (wads[i] * 2 == goal) {
                continue;
            }
            // Each branch works on its own copy, so the loops go on with the unchanged list. Since
            // j is greater than i, erasing j leaves index i in place. For {2, 2, 4} and goal 8 the
            // only merge gives {4, 4}, whose merge makes 8. The list gets one shorter per call,
            // which ends the recursion.
            std::vector<int> next = wads;
            next[i] *= 2;
            next.erase(next.begin() + static_cast<std::ptrdiff_t>(j));
            // One bad order is enough to refuse the stage: {2, 2, 2} with goal 8 turns into {4, 2}
            // and stops there.
            if (!EveryOrderReachesTheGoal(next, goal)) {
                return false;
            }
        }
    }
    return canMerge;
}

// Turns the stage's enum values into face values, which the search can compare and double as plain
// numbers.
std::vector<int> Values(const StageData& stage) {
    std::vector<int> values;
    for (NumericTypes type : stage.stageNumericValues) {
        values.push_back(ValueOf(type));
    }
    return values;
}

TEST(MergeMoneyLevelsTest, TheAuthoredLevelsLoadAndEveryStageCanOnlyEndInTheSuitcase) {
    auto levels = MergeMoneyLevels::Load(MergeMoneyLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value().Levels;
    ASSERT_GE(list.size(), 10u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(fmt::format("level {}", i));
        const MergeMoneyLevelData& level = list[i];
        // Without this check an empty level would skip the stage loop below and pass unnoticed.
        ASSERT_FALSE(level.StagesInLevel.empty());
        EXPECT_LE(level.StagesInLevel.size(), static_cast<std::size_t>(MaxStagesPerLevel));
        if (i > 0) {
            // Goals and stage counts only grow along the list.
            EXPECT_GE(ValueOf(level.goalNumericValue), ValueOf(list[i - 1].goalNumericValue));
            EXPECT_GE(level.StagesInLevel.size(), list[i - 1].StagesInLevel.size());
        }
        for (std::size_t s = 0; s < level.StagesInLevel.size(); ++s) {
            SCOPED_TRACE(fmt::format("stage {}", s));
            ASSERT_EQ(level.StagesInLevel[s].stageNumericValues.size(), static_cast<std::size_t>(WadsPerStage));
            EXPECT_TRUE(EveryOrderReachesTheGoal(Values(level.StagesInLevel[s]), ValueOf(level.goalNumericValue)));
        }
    }
}

// A merge keeps the sum of the wads. A stuck table holds only different face values below the
// goal, which add up to less than the goal: for 8 at most 2 + 4 = 6. So a stage whose sum is at
// least the goal cannot get stuck, and a smaller sum cannot reach it. Six 2s give 12 and pass for
// 8; five 2s and a 4 give 14 and fail for 16.
TEST(MergeMoneyLevelsTest, TheSumRuleAgreesWithEveryMergeOrder) {
    // The loader accepts a stage when its wads add up to the goal; the
    // search over all merge orders says the same for these stages.
    const struct {
        std::vector<int> Wads;
        int Goal;
        bool Reachable;
    } cases[] = {
        {{4, 2, 2, 4, 2, 2}, 8, true},     {{32, 16, 8, 4, 2, 2}, 64, true}, {{2, 2, 2, 2, 2, 2}, 8, true},
        {{2, 2, 2, 2, 2, 4}, 16, false},
        {{32, 16, 8, 4, 2, 4}, 128, false}, {{2, 4, 8, 16, 32, 2}, 128, false}, {{64, 64, 2, 2, 2, 2}, 256, false},
    };
    for (const auto& c : cases) {
        int sum = 0;
        for (int w : c.Wads) sum += w;
        SCOPED_TRACE(fmt::format("sum {} goal {}", sum, c.Goal));
        EXPECT_EQ(EveryOrderReachesTheGoal(c.Wads, c.Goal), c.Reachable);
        // Doubled braces are fmt's way to write one literal brace. The first case becomes
        // {"levels": [{"goal": 8, "stages": [[4, 2, 2, 4, 2, 2]]}]}.
        const std::string text = fmt::format(R"({{"levels": [{{"goal": {}, "stages": [[{}]]}}]}})", c.Goal,
                                             fmt::join(c.Wads, ", "));
        EXPECT_EQ(static_cast<bool>(ParseText(text)), c.Reachable);
    }
}

TEST(MergeMoneyLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    // Message only has to be a part of the real error, so the row with broken JSON can ask for
    // just the file name and leave the parser's wording open. The other rows also pin down the
    // order of checks: with goal 2 the wads are not below the goal either, yet the goal is what
    // gets reported.
    const struct Case {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"{", "merge.json"},
        {R"([1, 2])", "merge.json: expected an object"},
        {R"({"levels": []})", "merge.json: levels must be a non-empty array"},
        {R"({"levels": [3]})", "merge.json: level 0: expected an object"},
        {R"({"levels": [{"stages": [[2, 2, 2, 2, 2, 2]]}]})", "merge.json: level 0"},
        {R"({"levels": [{"goal": 12, "stages": [[2, 2, 2, 2, 2, 2]]}]})",
         "merge.json: level 0: goal 12 is not a face value from 4 to 256"},
        {R"({"levels": [{"goal": 2, "stages": [[2, 2, 2, 2, 2, 2]]}]})",
         "merge.json: level 0: goal 2 is not a face value from 4 to 256"},
        {R"({"levels": [{"goal": 8, "stages": []}]})", "merge.json: level 0: stages must be a non-empty array"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2]]}]})",
         "merge.json: level 0: stage 0: expected an array of 6 face values"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2, 2, 2]]}]})",
         "merge.json: level 0: stage 0: expected an array of 6 face values"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 3, 2, 2, 2]]}]})",
         "merge.json: level 0: stage 0: wad 2 is not a face value (2, 4, ... 256)"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, "4", 2, 2, 2]]}]})",
         "merge.json: level 0: stage 0: wad 2 is not a face value (2, 4, ... 256)"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2, 8]]}]})",
         "merge.json: level 0: stage 0: wad 5 (8) is not below the goal 8"},
        {R"({"levels": [{"goal": 32, "stages": [[2, 2, 2, 2, 2, 2], [16, 8, 4, 2, 2, 16]]}]})",
         "merge.json: level 0: stage 0: the wads add up to 12, which can never merge into 32"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2, 2], [2, 2, 2, 2, 2, 2], [2, 2, 2, 2, 2, 2],
            [2, 2, 2, 2, 2, 2], [2, 2, 2, 2, 2, 2], [2, 2, 2, 2, 2, 2], [2, 2, 2, 2, 2, 2]]}]})",
         "merge.json: level 0: 7 stages, more than the suitcase's 6"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2, 2]], "tutorialStart": [0, 0]}]})",
         "merge.json: level 0: tutorialStart must be three numbers"},
        {R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2, 2]], "tutorialStart": [0, 0, 1]}]})",
         "merge.json: level 0: tutorialStart and tutorialEnd come together"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return ParseText(text); }, Testing::Says::Containing);
    // The accepted counterpart of the two tutorial rows above: both points are given, each with
    // three numbers.
    auto tutorial = ParseText(
        R"({"levels": [{"goal": 8, "stages": [[2, 2, 2, 2, 2, 2]], "tutorialStart": [0, 0, 1], "tutorialEnd": [1, 0, 1]}]})");
    ASSERT_TRUE(tutorial) << tutorial.ErrorMessage();
    ASSERT_TRUE(tutorial.Value().Levels[0].tutorialEnd.has_value());
    EXPECT_FLOAT_EQ(tutorial.Value().Levels[0].tutorialEnd->x, 1.0f);
    EXPECT_FALSE(MergeMoneyLevels::Load("/nonexistent/merge_money.json"));
}

// No text is parsed here, so the rules for a stage, its wad count and a goal reached in every
// order, are checked directly.
TEST(MergeMoneyLevelsTest, TheBuiltInLevelIsPlayable) {
    const MergeMoneyLevels fallback = MergeMoneyLevels::Fallback();
    ASSERT_EQ(fallback.Levels.size(), 1u);
    for (const StageData& stage : fallback.Levels[0].StagesInLevel) {
        ASSERT_EQ(stage.stageNumericValues.size(), static_cast<std::size_t>(WadsPerStage));
        EXPECT_TRUE(EveryOrderReachesTheGoal(Values(stage), ValueOf(fallback.Levels[0].goalNumericValue)));
    }
}

} // namespace
