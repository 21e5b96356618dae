/*
 * Checks the reader of the shredding levels: good entries keep their order and get a default
 * speed, bad ones are refused with file and level in the message, and the shipped levels grow
 * harder. Parsing takes the text, a name for the messages and the highest note count allowed;
 * loading takes a path and the same limit.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/sms_shredding/SMSMiniGameLevels.h"
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"

#include <gtest/gtest.h>

namespace {

using SMSMiniGame::ParseSMSMiniGameLevels;

TEST(SMSMiniGameLevelsTest, ReadsEveryLevelInOrder) {
    // The last argument is the highest moneyCount allowed. The second level sits right on it and
    // also asks for all twelve notes, so both limits are shown to be inclusive.
    auto levels = ParseSMSMiniGameLevels(
        R"({"levels": [{"moneyCount": 4, "minimumScoreAmount": 2},
                       {"moneyCount": 12, "minimumScoreAmount": 12, "slideSeconds": 0.8}]})",
        "sms.json", 12);
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_EQ(levels.Value().size(), 2u);
    EXPECT_EQ(levels.Value()[0].moneyCount, 4);
    EXPECT_EQ(levels.Value()[0].minimumScoreAmount, 2);
    EXPECT_FLOAT_EQ(levels.Value()[0].slideSeconds, 0.5f) << "a level without a speed slides as it always did";
    EXPECT_EQ(levels.Value()[1].moneyCount, 12);
    EXPECT_FLOAT_EQ(levels.Value()[1].slideSeconds, 0.8f);
}

TEST(SMSMiniGameLevelsTest, RejectsLevelsThatCannotBeReadOrWon) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Levels are numbered from 0 in the messages, and the upper end of 1..12 is the limit passed
    // to the parser below. The counts 0 and 13 lie just outside it.
    const Case cases[] = {
        {"[1, 2]", "sms.json: expected an object with a \"levels\" list"},
        {R"({"levels": []})", "sms.json: the \"levels\" list is empty"},
        {R"({"levels": [3]})", "sms.json: level 0: not an object"},
        {R"({"levels": [{"moneyCount": 4, "minimumScoreAmount": 2}, {"moneyCount": 0, "minimumScoreAmount": 1}]})",
         "sms.json: level 1: moneyCount 0 is outside 1..12"},
        {R"({"levels": [{"moneyCount": 13, "minimumScoreAmount": 1}]})", "sms.json: level 0: moneyCount 13 is outside 1..12"},
        {R"({"levels": [{"moneyCount": 5, "minimumScoreAmount": 0}]})", "sms.json: level 0: minimumScoreAmount 0 is below 1"},
        {R"({"levels": [{"moneyCount": 3, "minimumScoreAmount": 4}]})",
         "sms.json: level 0: minimumScoreAmount 4 cannot be reached with 3 notes"},
        {R"({"levels": [{"moneyCount": 3, "minimumScoreAmount": 2}, {"moneyCount": 3, "minimumScoreAmount": 2, "slideSeconds": 0.1}]})",
         "sms.json: level 1: slideSeconds 0.1 is outside 0.25..2"},
        {R"({"levels": [{"moneyCount": 3, "minimumScoreAmount": 2, "slideSeconds": 3}]})",
         "sms.json: level 0: slideSeconds 3 is outside 0.25..2"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return ParseSMSMiniGameLevels(text, "sms.json", 12); });
    // Missing fields and bad JSON name the place too.
    auto missing = ParseSMSMiniGameLevels(R"({"levels": [{"moneyCount": 3}]})", "sms.json", 12);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.ErrorMessage().find("sms.json: level 0"), std::string::npos) << missing.ErrorMessage();
    auto wordy = ParseSMSMiniGameLevels(R"({"levels": [{"moneyCount": 3, "minimumScoreAmount": 1, "slideSeconds": "slow"}]})",
                                        "sms.json", 12);
    ASSERT_FALSE(wordy);
    EXPECT_NE(wordy.ErrorMessage().find("sms.json: level 0"), std::string::npos) << wordy.ErrorMessage();
    auto broken = ParseSMSMiniGameLevels("{", "sms.json", 12);
    ASSERT_FALSE(broken);
    // Searching backwards from position 0 can match only at the very start, so the message must
    // begin with the file's name. Text that is not JSON has no level to point at.
    EXPECT_EQ(broken.ErrorMessage().rfind("sms.json", 0), 0u) << broken.ErrorMessage();
}

TEST(SMSMiniGameLevelsTest, TheShippedLevelsLoadAndGrowHarder) {
    auto levels = SMSMiniGame::LoadSMSMiniGameLevels(SMSMiniGame::DefaultSMSMiniGameLevelsFile(), SMSMiniGame::MaxMoneyCount);
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value();
    ASSERT_GE(list.size(), 5u);
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Notes minus the minimum gives the misses a level allows, so 4 notes with a minimum of 2
        // allow two. That number may stay the same from one level to the next but not rise, while
        // the minimum has to rise every time.
        SCOPED_TRACE(i);
        // Fewer misses allowed never goes down, and more must be shredded.
        EXPECT_LE(list[i].moneyCount - list[i].minimumScoreAmount,
                  list[i - 1].moneyCount - list[i - 1].minimumScoreAmount + 0);
        EXPECT_GT(list[i].minimumScoreAmount, list[i - 1].minimumScoreAmount);
    }
    // A file that cannot be opened has to come back as an error naming it, not as an empty list.
    auto absent = SMSMiniGame::LoadSMSMiniGameLevels("/nonexistent/sms_shredding.json", SMSMiniGame::MaxMoneyCount);
    ASSERT_FALSE(absent);
    EXPECT_NE(absent.ErrorMessage().find("sms_shredding.json"), std::string::npos) << absent.ErrorMessage();
}

} // namespace
