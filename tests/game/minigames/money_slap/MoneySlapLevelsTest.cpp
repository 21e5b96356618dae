/*
 * Checks the money slap level data and the dial's threshold lookup without building a scene. The
 * authored file must load through MoneySlapLevels and get harder step by step, and malformed text
 * must come back as an error that says where it went wrong and, for most cases, what was wrong.
 * The last test skips the level file and asks IndicatorValues directly which band an angle falls
 * in. The tests share no state and can run in any order.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_slap/Indicator.h"
#include "game/minigames/money_slap/MoneySlapLevels.h"

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MiniGames::MoneySlap::IndicatorValues;
using GameMechBehaviours::MiniGames::MoneySlap::MoneySlapLevels;

TEST(MoneySlapLevelsTest, TheAuthoredLevelsLoadAndGetHarder) {
    auto levels = MoneySlapLevels::Load(MoneySlapLevels::DefaultFile());
    // An assert, because the loop below reads Value(), which needs a successful load.
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 5u);
    for (std::size_t i = 1; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        // A faster needle and a narrower first green band each level.
        const auto& before = levels.Value()[i - 1];
        const auto& level = levels.Value()[i];
        // IndicatorTime is in seconds, so a smaller value means a faster needle. It has to drop
        // strictly at every step.
        EXPECT_LT(level.IndicatorTime, before.IndicatorTime);
        // The green band runs from Green to Yellow1. Equal widths pass, and only the first dial is
        // compared, so later dials are free to vary.
        EXPECT_LE(level.Dials[0].Yellow1 - level.Dials[0].Green, before.Dials[0].Yellow1 - before.Dials[0].Green);
    }
}

TEST(MoneySlapLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    // Puts the given JSON object second, after a valid level 0. Every refusal must therefore name
    // level 1, which shows that the reported index follows the faulty entry and is not simply the
    // first.
    const auto level = [](const std::string& fields) {
        return R"({"levels": [{"indicatorTime": 1.0, "skin": 0, "dials": [{"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}]}, )" +
               fields + "]}";
    };
    // Message is matched as a part of the error, so a case may give just the beginning. The dial
    // without yellow1 pins down only "slap.json: level 1: dial 0" and leaves the rest of the
    // wording open.
    const struct Case {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"{", "slap.json: line"},
        {R"({"levels": []})", "slap.json: needs a non-empty \"levels\" list"},
        {level(R"({"skin": 0, "dials": []})"), "slap.json: level 1"},
        {level(R"({"indicatorTime": 0.2, "skin": 0, "dials": [{"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}]})"),
         "slap.json: level 1: indicatorTime 0.2 is outside 0.6..10 seconds"},
        {level(R"({"indicatorTime": 1, "skin": 3, "dials": [{"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}]})"),
         "slap.json: level 1: skin 3 is not one of 0..2"},
        {level(R"({"indicatorTime": 1, "skin": 1, "dials": []})"), "slap.json: level 1: needs a non-empty \"dials\" list"},
        {level(R"({"indicatorTime": 1, "skin": 1, "dials": [{"yellow0": 10, "green": 30, "yellow1": 20, "red1": 60}]})"),
         "slap.json: level 1: dial 0: thresholds must rise within 0..88"},
        {level(R"({"indicatorTime": 1, "skin": 1, "dials": [{"yellow0": 10, "green": 30, "yellow1": 40, "red1": 95}]})"),
         "slap.json: level 1: dial 0: thresholds must rise within 0..88"},
        {level(R"({"indicatorTime": 1, "skin": 1, "dials": [{"yellow0": 10, "green": 30, "yellow1": 33, "red1": 60}]})"),
         "slap.json: level 1: dial 0: the green band is 3 degrees, less than 4"},
        {level(R"({"indicatorTime": 1, "skin": 1, "dials": [{"yellow0": 10, "green": 30, "red1": 60}]})"),
         "slap.json: level 1: dial 0"},
        {level(R"({"indicatorTime": 1, "skin": 1, "dials": [{"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60},
            {"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}, {"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60},
            {"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}, {"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60},
            {"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}, {"yellow0": 10, "green": 30, "yellow1": 40, "red1": 60}]})"),
         "slap.json: level 1: 7 dials, more than 6"},
    };
    // The name passed to Parse is the prefix expected in each message; the text itself comes from
    // the table.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return MoneySlapLevels::Parse(text, "slap.json"); }, Testing::Says::Containing);
    // Values exactly on the limits are accepted: yellow0 at 0, red1 at 88, skin 2, and a green
    // band of 34 - 30 = 4 degrees.
    EXPECT_TRUE(MoneySlapLevels::Parse(level(R"({"indicatorTime": 1, "skin": 2, "dials": [{"yellow0": 0, "green": 30, "yellow1": 34, "red1": 88}]})"),
                                       "slap.json"));
    // A file that cannot be opened must give a failed result that the caller can test.
    auto missing = MoneySlapLevels::Load("/nonexistent/money_slap.json");
    EXPECT_FALSE(missing);
}

TEST(MoneySlapLevelsTest, TheDialKeyFollowsTheThresholds) {
    // These thresholds give red below 20, yellow from 20, green from 40, yellow again from 50 and
    // red from 70. Each threshold belongs to the band it opens, so 50.0 is already yellow while
    // 49.9 is still green.
    IndicatorValues values;
    values.yellow0 = 20.0f;
    values.green = 40.0f;
    values.yellow1 = 50.0f;
    values.red1 = 70.0f;
    // On long frames the green band reaches out into the yellow on both
    // sides (never into the red); with no reach it is just as drawn.
    const struct {
        float Angle;
        // Degrees added to both ends of the green band. A reach of 4 makes green run from 36 up
        // to, but not including, 54, while 19.9 and 70 stay red.
        float Reach;
        const char* Key;
    } cases[] = {{0.0f, 0.0f, "Red"},     {19.9f, 0.0f, "Red"},    {20.0f, 0.0f, "Yellow"}, {39.9f, 0.0f, "Yellow"},
                 {40.0f, 0.0f, "Green"},  {49.9f, 0.0f, "Green"},  {50.0f, 0.0f, "Yellow"}, {69.9f, 0.0f, "Yellow"},
                 {70.0f, 0.0f, "Red"},    {88.0f, 0.0f, "Red"},    {36.0f, 4.0f, "Green"},  {35.9f, 4.0f, "Yellow"},
                 {53.9f, 4.0f, "Green"},  {54.0f, 4.0f, "Yellow"}, {19.9f, 4.0f, "Red"},    {70.0f, 4.0f, "Red"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Angle << " reaching " << c.Reach);
        EXPECT_EQ(values.ReturnAnimKey(c.Angle, c.Reach), c.Key);
    }
}

} // namespace
