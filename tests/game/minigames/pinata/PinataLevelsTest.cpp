/*
 * Checks how the pinata's level list is read: which documents are refused and with what message,
 * how a left-out hit power is filled in, and that the authored file loads with rising goals. Parse
 * works on a JSON document already in memory and takes a name to put in its messages, while Load
 * starts from a path. Both return a result that has to be tested before its value is used.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/pinata/PinataLevels.h"

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MiniGames::Pinata::PinataLevels;

TEST(PinataLevelsTest, BadDocumentsAreRefusedWithWhereAndWhat) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Entries are numbered from 0 in the messages, so a fault in the second entry is reported as
    // entry 1. The hit counts 0 and 201 lie just outside the allowed 1 to 200.
    const Case cases[] = {
        {R"([])", "pinata.json: needs a \"levels\" list"},
        {R"({"levels": {}})", "pinata.json: needs a \"levels\" list"},
        {R"({"levels": []})", "pinata.json: the \"levels\" list is empty"},
        {R"({"levels": [{"hits": 5}, 7]})", "pinata.json: entry 1: not an object"},
        {R"({"levels": [{"hits": 5}, {"hit": 7}]})", "pinata.json: entry 1: \"hits\" must be a whole number"},
        {R"({"levels": [{"hits": 2.5}]})", "pinata.json: entry 0: \"hits\" must be a whole number"},
        {R"({"levels": [{"hits": 0}]})", "pinata.json: entry 0: \"hits\" must be 1 to 200, not 0"},
        {R"({"levels": [{"hits": 4}, {"hits": 201}]})", "pinata.json: entry 1: \"hits\" must be 1 to 200, not 201"},
        {R"({"levels": [{"hits": 4, "hitPower": "hard"}]})", "pinata.json: entry 0: \"hitPower\" must be a number"},
        {R"({"levels": [{"hits": 4}, {"hits": 5, "hitPower": 0.2}]})",
         "pinata.json: entry 1: \"hitPower\" must be 0.5 to 2, not 0.2"},
        {R"({"levels": [{"hits": 4, "hitPower": 2.5}]})", "pinata.json: entry 0: \"hitPower\" must be 0.5 to 2, not 2.5"},
    };
    // Each text is good JSON: a reader's error would not be the case's message.
    Testing::ExpectEachRefused(cases, [](const std::string& text) {
        auto document = Engine::JsonUtil::Parse(text, "test");
        // A text that is not JSON becomes an error of the same result type, so the shared check
        // can treat both outcomes alike.
        return document ? PinataLevels::Parse(document.Value(), "pinata.json")
                        : Engine::Result<PinataLevels>::Error(document.ErrorMessage());
    });
}

TEST(PinataLevelsTest, AHitPowerIsReadAndALevelWithoutOneKeepsThePinatasOwn) {
    auto document = Engine::JsonUtil::Parse(R"({"levels": [{"hits": 8}, {"hits": 12, "hitPower": 1.8}]})", "test");
    ASSERT_TRUE(document);
    auto parsed = PinataLevels::Parse(document.Value(), "pinata.json");
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    // Goals and hit powers are parallel lists with one item per level. The first level names no
    // power, yet still gets an entry, which keeps the second level's 1.8 at index 1.
    EXPECT_EQ(parsed.Value().ScoreGoals, (std::vector<int>{8, 12}));
    EXPECT_EQ(parsed.Value().HitPowers, (std::vector<float>{PinataLevels::DefaultHitPower, 1.8f}));
}

TEST(PinataLevelsTest, AMissingFileNamesTheFile) {
    // The reason may depend on the platform, so only the file's name is looked for in the message.
    auto loaded = PinataLevels::Load("/nonexistent/pinata.json");
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorMessage().find("pinata.json"), std::string::npos) << loaded.ErrorMessage();
}

TEST(PinataLevelsTest, TheAuthoredLevelsLoadAndGrowHarder) {
    auto loaded = PinataLevels::Load(PinataLevels::DefaultFile());
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const std::vector<int>& goals = loaded.Value().ScoreGoals;
    ASSERT_GE(goals.size(), 5u) << "five levels at least, for remote orders";
    // A power is stored for every level, whether the file gives one or not, so both lists can be
    // read with the same index.
    EXPECT_EQ(loaded.Value().HitPowers.size(), goals.size());
    // Starts at 1 because each level is compared with the one before it. Equal goals fail as well.
    for (std::size_t i = 1; i < goals.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(goals[i], goals[i - 1]) << "each level needs more hits than the one before";
    }
}

} // namespace
