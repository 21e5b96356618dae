/*
 * Checks how the human-like bot's play settings are read from JSON. Parse is given text and a file
 * name, and returns either the profiles, looked up by kind with For, or an error naming the file,
 * the entry and the field. The last test loads the real default file, so a mistake in it fails
 * here.
 */
#include "game/minigames/framework/HumanPlayProfiles.h"

#include <gtest/gtest.h>

namespace {

using Utilities::HumanPlayProfiles;

TEST(HumanPlayProfilesTest, AKindOverridesOnlyTheFieldsItNames) {
    const auto profiles = HumanPlayProfiles::Parse(
        R"({"default": {"reactionSeconds": 0.3, "aimNoisePixels": 12, "slipChance": 0.05},
            "kinds": {"CrossRoad": {"reactionSeconds": 0.08}, "GameField": {"slipChance": 0, "wrongChoiceChance": 0.04}}})",
        "human.json");
    ASSERT_TRUE(profiles.IsOk()) << profiles.ErrorMessage();
    const auto& road = profiles.Value().For("CrossRoad");
    EXPECT_FLOAT_EQ(road.ReactionSeconds, 0.08f);
    EXPECT_FLOAT_EQ(road.AimNoisePixels, 12.0f) << "taken from the default";
    // The default is 0.05, so an explicit 0 has to count as a named value and not as a missing
    // one.
    EXPECT_FLOAT_EQ(profiles.Value().For("GameField").SlipChance, 0.0f);
    EXPECT_FLOAT_EQ(profiles.Value().For("GameField").WrongChoiceChance, 0.04f);
    EXPECT_FLOAT_EQ(profiles.Value().For("Pin").ReactionSeconds, 0.3f) << "a kind without an entry plays the default";
}

TEST(HumanPlayProfilesTest, BadFilesAreRefusedWithWhereAndWhat) {
    const struct {
        const char* Text;
        // The whole message is compared, path included, so rewording an error means changing it
        // here too. Chances are bounded by 0 and 1, while times and pixels have only the lower
        // bound.
        const char* Message;
    } cases[] = {
        {R"({"kinds": {}})", "human.json: needs a \"default\" entry"},
        {R"({"default": {"reaction": 1}})", "human.json: default: unknown field \"reaction\""},
        {R"({"default": {"slipChance": 1.5}})", "human.json: default: \"slipChance\" must be a number from 0 to 1"},
        {R"({"default": {"aimNoisePixels": -2}})", "human.json: default: \"aimNoisePixels\" must be a number from 0 up"},
        {R"({"default": {}, "kinds": {"Chess": {}}})", "human.json: kinds: unknown kind \"Chess\""},
        {R"({"default": {}, "kinds": {"Pin": {"reactionSeconds": "slow"}}})",
         "human.json: kinds: Pin: \"reactionSeconds\" must be a number from 0 up"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto profiles = HumanPlayProfiles::Parse(c.Text, "human.json");
        // Stops this test at the first text that parses, since there would be no error message to
        // compare.
        ASSERT_FALSE(profiles.IsOk());
        EXPECT_EQ(profiles.ErrorMessage(), c.Message);
    }
}

TEST(HumanPlayProfilesTest, TheShippedFileLoads) {
    const auto profiles = HumanPlayProfiles::Load(HumanPlayProfiles::DefaultFile());
    ASSERT_TRUE(profiles.IsOk()) << profiles.ErrorMessage();
    EXPECT_GT(profiles.Value().Default.ReactionSeconds, 0.0f);
    EXPECT_GT(profiles.Value().Default.AimNoisePixels, 0.0f);
}

} // namespace
