/*
 * Tests the loading, refusal and lane geometry of the money run levels. The shipped file must hold
 * runs that get longer and quicker, malformed or unplayable ones must be refused with the place
 * and the reason, and the last test asks a hand-built level which shredders form a row and where
 * the runner can pass. Shredders close together along the track count as one row, and both the
 * refusals and the lane search depend on that grouping.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_run/MoneyRunLevels.h"

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::MiniGames::MoneyRun::MoneyRunLevel;
using GameMechBehaviours::MiniGames::MoneyRun::MoneyRunLevels;

TEST(MoneyRunLevelsTest, TheAuthoredRunsLoadAndGetLongerAndQuicker) {
    auto levels = MoneyRunLevels::Load(MoneyRunLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 10u);
    for (std::size_t i = 0; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        const MoneyRunLevel& level = levels.Value()[i];
        EXPECT_FALSE(level.MoneyItems.empty());
        EXPECT_FALSE(level.Shredders.empty());
        if (i > 0) {
            const MoneyRunLevel& before = levels.Value()[i - 1];
            // Length and speed must strictly rise from run to run, while the shredder count may
            // stay level.
            EXPECT_GT(level.Length, before.Length);
            EXPECT_GT(level.Speed, before.Speed);
            EXPECT_GE(level.Shredders.size(), before.Shredders.size());
        }
    }
}

TEST(MoneyRunLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    // Puts a valid level first, so the fields under test become entry 1. A refusal that names
    // level 1 shows that the first entry passed and that the index is the real one.
    const auto level = [](const std::string& fields) {
        return R"({"levels": [{"length": 30, "speed": 5, "money": [{"x": 0, "z": 8}], "shredders": []}, )" + fields +
               "]}";
    };
    // A shredder spans X plus or minus half its Width. The pair at -1.3 and 1.3, each 2.4 wide,
    // covers -2.5 to -0.1 and 0.1 to 2.5, leaving a gap of only 0.2. In the last row the shredder
    // reaches 0.8 and the bundle lies at 1.2, too close to pick without a touch.
    const struct Case {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"[", "run.json: line"},
        {R"({"levels": []})", "run.json: needs a non-empty \"levels\" list"},
        {level(R"({"speed": 5})"), "run.json: level 1"},
        {level(R"({"length": 5, "speed": 5})"), "run.json: level 1: length 5 is outside 15..200"},
        {level(R"({"length": 30, "speed": 40})"), "run.json: level 1: speed 40 is outside 2..14"},
        {level(R"({"length": 30, "speed": 5, "money": {"x": 0}})"), "run.json: level 1: \"money\" is not a list"},
        {level(R"({"length": 30, "speed": 5, "money": [{"x": 0}]})"), "run.json: level 1: money 0"},
        {level(R"({"length": 30, "speed": 5, "money": [{"x": 2.4, "z": 8}]})"), "run.json: level 1: money 0: (2.4, 8) is off the track"},
        {level(R"({"length": 30, "speed": 5, "money": [{"x": 0, "z": 1}]})"), "run.json: level 1: money 0: (0, 1) is off the track"},
        {level(R"({"length": 30, "speed": 5, "money": [{"x": 0, "z": 29.5}]})"), "run.json: level 1: money 0: (0, 29.5) is off the track"},
        {level(R"({"length": 30, "speed": 5, "shredders": [{"x": 0, "z": 10, "width": 0}]})"),
         "run.json: level 1: shredder 0: x 0 z 10 width 0 is off the track"},
        // One shredder across the whole track, and a row of two that leaves
        // a gap narrower than the runner.
        {level(R"({"length": 30, "speed": 5, "shredders": [{"x": 0, "z": 10, "width": 5}]})"),
         "run.json: level 1: shredder 0: its row leaves no lane to the finish"},
        {level(R"({"length": 30, "speed": 5, "shredders": [{"x": -1.3, "z": 10, "width": 2.4}, {"x": 1.3, "z": 10.5, "width": 2.4}]})"),
         "run.json: level 1: shredder 0: its row leaves no lane to the finish"},
        // A lane outside the runner's reach at the edge is no lane.
        {level(R"({"length": 30, "speed": 5, "shredders": [{"x": -0.4, "z": 10, "width": 4.4}]})"),
         "run.json: level 1: shredder 0: its row leaves no lane to the finish"},
        {level(R"({"length": 30, "speed": 5, "money": [{"x": 1.2, "z": 10.8}], "shredders": [{"x": 0, "z": 10, "width": 1.6}]})"),
         "run.json: level 1: money 0: cannot be picked without touching shredder 0"},
    };
    // Matching by content is needed because some expected texts stop early: the broken "[" pins
    // only the start of the message, and a missing length only the level.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return MoneyRunLevels::Parse(text, "run.json"); }, Testing::Says::Containing);
    // Two shredders far enough apart along the track are two rows, each with its lane.
    EXPECT_TRUE(MoneyRunLevels::Parse(
        level(R"({"length": 30, "speed": 5, "money": [{"x": 1.9, "z": 10}], "shredders": [{"x": -1.3, "z": 10, "width": 2.4}, {"x": 1.3, "z": 12, "width": 2.4}]})"),
        "run.json"));
    // A file that cannot be opened must come back as a failed result.
    EXPECT_FALSE(MoneyRunLevels::Load("/nonexistent/money_run.json"));
}

TEST(MoneyRunLevelsTest, TheFreeLaneOfARowIsTheNearestGapWideEnoughForTheRunner) {
    MoneyRunLevel level;
    // A row of two leaving gaps at the left edge, in the middle and at the
    // right edge (the runner's centre reaches 2.15 either side), and a lone
    // shredder further on.
    level.Shredders = {{.X = -1.0f, .Z = 10.0f, .Width = 0.6f},
                       {.X = 1.0f, .Z = 10.4f, .Width = 0.6f},
                       {.X = 0.0f, .Z = 20.0f, .Width = 1.0f}};
    // Asking from the second shredder must also find the first, 0.4 before it; the one at 20
    // stands alone.
    EXPECT_EQ(MoneyRunLevels::RowOf(level, 1), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(MoneyRunLevels::RowOf(level, 2), (std::vector<std::size_t>{2}));
    const struct {
        float From;
        float Lane;
    } cases[] = {{-2.0f, -1.9f}, {-0.6f, 0.0f}, {0.3f, 0.0f}, {2.0f, 1.9f}};
    // The answer is one point per gap, not the closest free spot: the middle gap runs from -0.7 to
    // 0.7, so starting at -0.6 or at 0.3 gives its centre, 0. From -0.6 that is 0.6 away, against
    // 1.3 to the left lane at -1.9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.From);
        auto lane = MoneyRunLevels::FreeLaneX(level, 0, c.From);
        ASSERT_TRUE(lane);
        EXPECT_NEAR(*lane, c.Lane, 1e-4f);
    }
    EXPECT_FALSE(MoneyRunLevels::FreeLaneX(level, 7, 0.0f)) << "no such shredder";
}

} // namespace
