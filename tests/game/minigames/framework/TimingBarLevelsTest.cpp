/*
 * Checks how timing bar levels are read from JSON text and picked by index. Parse either gives the
 * widths in file order or refuses the text with a message that names the file and, where it can,
 * the level and width, both counted from 0.
 */
#include "LevelFileRefusals.h"
#include "game/minigames/framework/TimingBarLevels.h"

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MiniGames::TimingBarLevel;
using GameMechBehaviours::MiniGames::TimingBarLevels;

TEST(TimingBarLevelsTest, RejectsBrokenLevelData) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {R"({"levels": )", "t.json: line 1"},
        {R"([])", "t.json: needs a \"levels\" list"},
        {R"({"levels": []})", "t.json: the \"levels\" list is empty"},
        {R"({"levels": [3]})", "t.json: level 0: not an object"},
        {R"({"levels": [{"widths": [50, 40, 30]}]})", "t.json: level 0: needs a \"barPercentages\" list"},
        {R"({"levels": [{"barPercentages": [50, 40, 30]}, {"barPercentages": [50, 40]}]})",
         "t.json: level 1: \"barPercentages\" has 2 widths, needs 3"},
        {R"({"levels": [{"barPercentages": [50, "40", 30]}]})", "t.json: level 0: width 1: \"40\" is not a whole number"},
        {R"({"levels": [{"barPercentages": [50, 40, 30.5]}]})", "t.json: level 0: width 2: 30.5 is not a whole number"},
        // Too narrow to be hit for sure at 60 frames a second: the level could not be won.
        {R"({"levels": [{"barPercentages": [50, 40, 5]}]})", "t.json: level 0: width 2: 5 % is outside 10 to 100"},
        {R"({"levels": [{"barPercentages": [120, 40, 30]}]})", "t.json: level 0: width 0: 120 % is outside 10 to 100"},
    };
    // Only part of each message has to match, so the row with cut-off JSON fixes the file and line
    // but not the parser's wording.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return TimingBarLevels::Parse(text, "t.json"); }, Testing::Says::Containing);
}

TEST(TimingBarLevelsTest, ReadsWidthsInOrder) {
    const auto parsed = TimingBarLevels::Parse(R"({"levels": [{"barPercentages": [60, 45, 35, 20]}]})", "t.json");
    ASSERT_TRUE(parsed.IsOk()) << parsed.ErrorMessage();
    ASSERT_EQ(parsed.Value().size(), 1u);
    // Four widths are accepted, so the three asked for above are a minimum and not an exact count.
    EXPECT_EQ(parsed.Value()[0].BarPercentages, (std::vector<int>{60, 45, 35, 20}));
}

TEST(TimingBarLevelsTest, IndexesWrapAroundTheList) {
    const std::vector<TimingBarLevel> levels{{{60, 50, 40}}, {{50, 40, 30}}, {{40, 30, 20}}};
    const struct {
        int Index;
        int Expected;
    } cases[] = {{0, 0}, {2, 2}, {3, 0}, {25, 1}, {-1, 0}};
    // With three levels, 3 wraps to 0 and 25 to 1, since 25 = 8 * 3 + 1. A negative index gives
    // the first level and does not count back from the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        // Addresses are compared, so a copy of the right level would fail.
        EXPECT_EQ(&TimingBarLevels::ForIndex(levels, c.Index), &levels[static_cast<std::size_t>(c.Expected)]);
    }
    // The empty list is a temporary, so the reference handed back must point to something that
    // outlives it.
    EXPECT_EQ(&TimingBarLevels::ForIndex({}, 4), &TimingBarLevels::BuiltInLevel());
}

} // namespace
