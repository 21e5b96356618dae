/*
 * Checks the money slicing level data without a scene. The authored file must load and get harder
 * from level to level, and faulty text or a missing file must be refused, with text errors naming
 * the place of the fault.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_slicing/MoneySlicingLevels.h"

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MiniGames::MoneySlicing::MoneySlicingLevels;

TEST(MoneySlicingLevelsTest, TheAuthoredLevelsLoadAndGetHarder) {
    auto levels = MoneySlicingLevels::Load(MoneySlicingLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 5u);
    for (std::size_t i = 1; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        // Speed must rise strictly, while the number of notes may stay the same from one level to
        // the next.
        EXPECT_GT(levels.Value()[i].SpeedMultiplier, levels.Value()[i - 1].SpeedMultiplier);
        EXPECT_GE(levels.Value()[i].TargetMoneyCount, levels.Value()[i - 1].TargetMoneyCount);
    }
}

TEST(MoneySlicingLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    // Message is matched as a part of the error. The note counts 0 and 31 lie just outside the
    // range 1..30, and the bad speed sits in the second entry to show that the index is counted
    // from zero. The case without a speed fixes only the place, not the wording.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"[", "slicing.json: line"},
        {R"({"levels": {}})", "slicing.json: needs a non-empty \"levels\" list"},
        {R"({"levels": [7]})", "slicing.json: level 0: not an object"},
        {R"({"levels": [{"value": 3, "targetMoneyCount": 9, "speed": 1}]})", "slicing.json: level 0: no banknote of value 3"},
        {R"({"levels": [{"value": 5, "targetMoneyCount": 0, "speed": 1}]})",
         "slicing.json: level 0: targetMoneyCount 0 is outside 1..30"},
        {R"({"levels": [{"value": 5, "targetMoneyCount": 31, "speed": 1}]})",
         "slicing.json: level 0: targetMoneyCount 31 is outside 1..30"},
        {R"({"levels": [{"value": 5, "targetMoneyCount": 9, "speed": 1}, {"value": 5, "targetMoneyCount": 9, "speed": 9}]})",
         "slicing.json: level 1: speed 9 is outside 0.5..4"},
        {R"({"levels": [{"value": 5, "targetMoneyCount": 9}]})", "slicing.json: level 0"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return MoneySlicingLevels::Parse(text, "slicing.json"); }, Testing::Says::Containing);
    // A missing file must also end in a failed result.
    EXPECT_FALSE(MoneySlicingLevels::Load("/nonexistent/money_slicing.json"));
}

} // namespace
