/*
 * Checks the cup levels from three sides: the authored file must load and grow harder, the money's
 * final place must follow from the swaps, and bad text must be refused with a message naming the
 * place and the fault. The tests call the static functions of the level class directly, so no
 * scene is built. Most of the refusal cases wrap their level behind a good one, which makes the
 * reported index part of what is tested.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_cup/MoneyCupLevels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using GameMechBehaviours::MiniGames::MoneyCup::MoneyCupLevel;
using GameMechBehaviours::MiniGames::MoneyCup::MoneyCupLevels;

TEST(MoneyCupLevelsTest, TheAuthoredLevelsLoadAndGetHarder) {
    auto levels = MoneyCupLevels::Load(MoneyCupLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 10u);
    // Starts at 1 because each level is compared with the one before it. The asserted minimum of
    // ten levels keeps the loop from passing on an empty list.
    for (std::size_t i = 1; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        const MoneyCupLevel& before = levels.Value()[i - 1];
        const MoneyCupLevel& level = levels.Value()[i];
        // More suitcases or quicker swaps, and never fewer of them.
        EXPECT_TRUE(level.Suitcases > before.Suitcases || level.SwapTime < before.SwapTime);
        EXPECT_GE(level.Swaps.size(), before.Swaps.size());
        EXPECT_GE(level.Suitcases, before.Suitcases);
        // The second level onwards must also fit the time limit that Parse enforces on the last
        // but one refusal below.
        EXPECT_LE(MoneyCupLevels::ShuffleTime(level), MoneyCupLevels::LongestShuffle);
    }
}

TEST(MoneyCupLevelsTest, TheMoneyFollowsItsSuitcaseThroughTheSwaps) {
    // Swaps are pairs of places, not of suitcases. In the third case the money starts at 2, goes
    // to 0 with the first swap and from there to 1 with the second.
    const struct Case {
        int Money;
        std::vector<std::pair<int, int>> Swaps;
        int Final;
    } cases[] = {
        {0, {{0, 1}}, 1},
        {0, {{1, 2}}, 0},                 // not touched
        {2, {{0, 2}, {0, 1}}, 1},         // carried twice
        {1, {{0, 1}, {0, 1}}, 1},         // there and back
        {3, {{2, 3}, {1, 2}, {0, 1}}, 0}, // down the row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Final);
        // Four suitcases in every case, so that place 3 in the last one exists.
        EXPECT_EQ(MoneyCupLevels::FinalMoneyPlace({.Suitcases = 4, .Money = c.Money, .Swaps = c.Swaps}), c.Final);
    }
    // Two swaps of half a second make one second, added to the fixed intro.
    EXPECT_FLOAT_EQ(MoneyCupLevels::ShuffleTime({.SwapTime = 0.5f, .Swaps = {{0, 1}, {1, 2}}}),
                    MoneyCupLevels::IntroTime + 1.0f);
}

TEST(MoneyCupLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    // Puts a valid level 0 in front of the one under test, so a right message must say level 1 and
    // the fault cannot come from the first entry.
    const auto level = [](const std::string& fields) {
        return R"({"levels": [{"suitcases": 3, "money": 0, "swapTime": 1, "swaps": [[0, 1]]}, )" + fields + "]}";
    };
    // Message is a part of the expected text, not the whole. The first and last cases stop early
    // and leave the rest of the wording open. In the case of seven swaps of one second, the
    // reported 8.20 s is 7 s of swaps and 1.2 s of intro.
    const struct Case {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"{", "cup.json: line"},
        {R"({"levels": []})", "cup.json: needs a non-empty \"levels\" list"},
        {level(R"({"suitcases": 2, "money": 0, "swapTime": 1, "swaps": [[0, 1]]})"),
         "cup.json: level 1: suitcases 2 is outside 3..4"},
        {level(R"({"suitcases": 3, "money": 3, "swapTime": 1, "swaps": [[0, 1]]})"),
         "cup.json: level 1: money 3 is not one of the places 0..2"},
        {level(R"({"suitcases": 3, "money": 0, "swapTime": 0.1, "swaps": [[0, 1]]})"),
         "cup.json: level 1: swapTime 0.1 is outside 0.3..1.5 seconds"},
        {level(R"({"suitcases": 3, "money": 0, "swapTime": 1, "swaps": []})"),
         "cup.json: level 1: needs a non-empty \"swaps\" list"},
        {level(R"({"suitcases": 3, "money": 0, "swapTime": 1, "swaps": [[0, 1], [1]]})"),
         "cup.json: level 1: swap 1: needs two places [a, b]"},
        {level(R"({"suitcases": 3, "money": 0, "swapTime": 1, "swaps": [[1, 1]]})"),
         "cup.json: level 1: swap 0: [1, 1] are not two different places of 0..2"},
        {level(R"({"suitcases": 3, "money": 0, "swapTime": 1, "swaps": [[0, 3]]})"),
         "cup.json: level 1: swap 0: [0, 3] are not two different places of 0..2"},
        {level(R"({"suitcases": 3, "money": 0, "swapTime": 1, "swaps": [[0, 1], [1, 2], [0, 2], [0, 1], [1, 2], [0, 2], [0, 1]]})"),
         "cup.json: level 1: the shuffle takes 8.20 s, longer than 7.5 s"},
        {level(R"({"suitcases": 3, "swapTime": 1, "swaps": [[0, 1]]})"), "cup.json: level 1"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return MoneyCupLevels::Parse(text, "cup.json"); }, Testing::Says::Containing);
    // The accepting side of the limits: the most suitcases, the last place for the money, the
    // quickest swap, and a pair with the higher place first.
    EXPECT_TRUE(MoneyCupLevels::Parse(level(R"({"suitcases": 4, "money": 3, "swapTime": 0.3, "swaps": [[3, 0]]})"), "cup.json"));
    // A path that cannot be read must come back as a failed result.
    EXPECT_FALSE(MoneyCupLevels::Load("/nonexistent/money_cup.json"));
}

} // namespace
