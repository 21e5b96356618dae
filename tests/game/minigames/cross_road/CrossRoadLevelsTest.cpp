/*
 * Checks the road-crossing levels as data and as something that can be won. Parse tests feed in
 * JSON with one thing wrong and expect a message that names the file, the level and the car. The
 * crossing test turns each shipped level into the bot's own car model and plays it on a simulated
 * clock: the bot picks a step, the test advances time and looks for a collision itself. Both
 * depend on how cars move back and forth, which the last test pins down with worked positions.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/cross_road/CrossRoadAutoplay.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace GameMechBehaviours::MiniGames::CrossRoad;
using Bot = CrossRoadAutoplay;

// AnimTime is the time for one pass from end to end, so the speed is the road's full width over
// that time. With the road running from -3 to 3, an animTime of 4 gives 6 / 4 = 1.5 units a
// second.
std::vector<Bot::Car> CarsOf(const CrossRoadLevel& level) {
    std::vector<Bot::Car> cars;
    for (const CrossRoadCar& car : level.Cars) {
        cars.push_back({.Row = car.Row,
                        .X = car.X,
                        .GoingLeft = car.GoingLeft,
                        .Speed = 2.0f * CrossRoadLevels::RoadEnd / car.AnimTime,
                        .HalfLength = 0.5f * car.Length});
    }
    return cars;
}

// Computes positions from the given cars in one go and leaves those untouched. Callers pass the
// level's starting cars and the total time, so rounding does not build up from frame to frame.
std::vector<Bot::Car> At(const std::vector<Bot::Car>& cars, float seconds) {
    std::vector<Bot::Car> later;
    for (const Bot::Car& car : cars) {
        later.push_back(Bot::Advanced(car, seconds));
    }
    return later;
}

// Whether a banknote of half-width w at x = 0 overlaps a car of the row.
bool Touches(const std::vector<Bot::Car>& cars, int row, float seconds) {
    // A car of length 1 reaches 0.5 to each side, so it touches once its centre is nearer to 0
    // than 0.5 plus MoneyHalfWidth. Meeting edge to edge is not a touch, and a row without cars,
    // such as the start or the goal, gives false.
    for (const Bot::Car& car : At(cars, seconds)) {
        if (car.Row == row && std::abs(car.X) < car.HalfLength + CrossRoadLevels::MoneyHalfWidth) {
            return true;
        }
    }
    return false;
}

TEST(CrossRoadLevelsTest, TheAuthoredLevelsLoadAndGetHarder) {
    auto levels = CrossRoadLevels::Load(CrossRoadLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 10u);
    for (std::size_t i = 1; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        const CrossRoadLevel& before = levels.Value()[i - 1];
        const CrossRoadLevel& level = levels.Value()[i];
        // Rows must grow strictly, and the loader accepts 3 to 16, so the list has room for at
        // most 14 levels.
        EXPECT_GT(level.Rows, before.Rows);
        EXPECT_GE(level.Cars.size(), before.Cars.size());
        EXPECT_LE(level.Moneys, before.Moneys);
    }
}

// A level the bot's planner cannot cross in its own model of the cars
// could not be won: play three crossings one after another on the
// simulated clock, as the banknotes come, and check no step touches a car;
// at 60 frames a second and at the longer frames of a browser or a slow phone.
TEST(CrossRoadLevelsTest, EveryAuthoredLevelCanBeCrossedThreeTimesAtAnyFrameRate) {
    auto levels = CrossRoadLevels::Load(CrossRoadLevels::DefaultFile());
    ASSERT_TRUE(levels);
    for (const float frame : {Bot::DefaultFrameTime, 1.0f / 30.0f, 1.0f / 20.0f}) {
        // Rounded up to whole frames, so a hop takes longer on the clock when frames are long.
        const int jumpFrames = static_cast<int>(std::ceil(CrossRoadLevels::JumpTime / frame));
        for (std::size_t i = 0; i < levels.Value().size(); ++i) {
            SCOPED_TRACE(testing::Message() << "level " << i << ", frames of " << frame << " s");
            const CrossRoadLevel& level = levels.Value()[i];
            const std::vector<Bot::Car> cars = CarsOf(level);
            // Runs on through all three crossings, so the second and third meet the cars wherever
            // they have got to by then.
            float t = 0.0f;
            for (int crossing = 0; crossing < 3; ++crossing) {
                int row = 0;
                while (row < level.Rows) {
                    // Turns a planner that waits for ever into a failure instead of a test that
                    // never ends.
                    ASSERT_LT(t, 300.0f) << "crossing " << crossing << " stuck in row " << row;
                    if (Bot::NextWinStep(At(cars, t), row, level.Rows, 0.0f, frame) == Bot::Step::Wait) {
                        ASSERT_FALSE(Touches(cars, row, t)) << "waiting in row " << row << " at " << t;
                        t += frame;
                        continue;
                    }
                    // Press read a frame later; then the hop, touching both rows.
                    for (int f = 0; f <= jumpFrames + 1; ++f) {
                        const float at = t + static_cast<float>(f) * frame;
                        // The first frame and half of the hop belong to the old row, the rest to
                        // the new one. For a hop of 10 frames, f from 0 to 6 checks the old row
                        // and 7 to 11 the new one.
                        const bool early = f <= 1 + jumpFrames / 2;
                        ASSERT_FALSE(Touches(cars, early ? row : row + 1, at)) << "hop from row " << row << " at " << t;
                    }
                    // Moves the clock to the last moment checked above, one frame for the press
                    // plus the hop, so no time goes unchecked between two steps.
                    t += static_cast<float>(1 + jumpFrames) * frame;
                    ++row;
                }
            }
        }
    }
}

TEST(CrossRoadLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    // Puts a valid level first, so the faulty one is level 1 and the message has to carry the
    // right index.
    const auto level = [](const std::string& fields) {
        return R"({"levels": [{"moneys": 4, "rows": 4, "cars": [{"row": 1, "x": 0, "goingLeft": true, "animTime": 4, "length": 1}]}, )" +
               fields + "]}";
    };
    // A valid car in row 2. Used once, it leaves the level's own fields as the fault; used twice,
    // it makes the duplicate row.
    const std::string car = R"("row": 2, "x": 0, "goingLeft": true, "animTime": 4, "length": 1)";
    // A car's row limit follows from its level: with 4 rows it may be 1 to 3, which keeps the
    // start and the goal free of traffic.
    const struct Case {
        std::string Text;
        std::string Message;
    } cases[] = {
        {"[", "road.json: line"},
        {R"({"levels": []})", "road.json: needs a non-empty \"levels\" list"},
        {level(R"({"moneys": 2, "rows": 4, "cars": [{)" + car + "}]}"), "road.json: level 1: moneys 2 is outside 3..6"},
        {level(R"({"moneys": 3, "rows": 17, "cars": [{)" + car + "}]}"), "road.json: level 1: rows 17 is outside 3..16"},
        {level(R"({"moneys": 3, "rows": 4, "cars": []})"), "road.json: level 1: needs a non-empty \"cars\" list"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{"row": 4, "x": 0, "goingLeft": true, "animTime": 4, "length": 1}]})"),
         "road.json: level 1: car 0: row 4 is outside 1..3"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{"row": 0, "x": 0, "goingLeft": true, "animTime": 4, "length": 1}]})"),
         "road.json: level 1: car 0: row 0 is outside 1..3"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{"row": 2, "x": 3.5, "goingLeft": true, "animTime": 4, "length": 1}]})"),
         "road.json: level 1: car 0: x 3.5 is outside -3..3"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{"row": 2, "x": 0, "goingLeft": 1, "animTime": 4, "length": 1}]})"),
         "road.json: level 1: car 0"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{"row": 2, "x": 0, "goingLeft": true, "animTime": 1, "length": 1}]})"),
         "road.json: level 1: car 0: animTime 1 is outside 1.5..12"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{"row": 2, "x": 0, "goingLeft": true, "animTime": 4, "length": 2.5}]})"),
         "road.json: level 1: car 0: length 2.5 is outside 0.8..2"},
        {level(R"({"moneys": 3, "rows": 4, "cars": [{)" + car + "}, {" + car + "}]}"),
         "road.json: level 1: car 1: row 2 has a car already"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return CrossRoadLevels::Parse(text, "road.json"); }, Testing::Says::Containing);
    // The largest allowed values, 6 and 16, must pass, so the upper limits are inclusive.
    EXPECT_TRUE(CrossRoadLevels::Parse(level(R"({"moneys": 6, "rows": 16, "cars": [{)" + car + "}]}"), "road.json"));
    EXPECT_FALSE(CrossRoadLevels::Load("/nonexistent/cross_road.json"));
}

TEST(CrossRoadLevelsTest, ACarThatLeavesNoRoomForAHopIsRejected) {
    // The longest car at the fastest pace: blocked for (2 + 0.5) / 4 s of
    // every 1.5 s, clear for 0.875 s only.
    const CrossRoadCar fast{.Row = 1, .X = 0.0f, .GoingLeft = true, .AnimTime = 1.5f, .Length = 2.0f};
    EXPECT_NEAR(CrossRoadLevels::BlockedTime(fast), 0.625f, 1e-5f);
    auto parsed = CrossRoadLevels::Parse(
        R"({"levels": [{"moneys": 3, "rows": 4, "cars": [{"row": 2, "x": 0, "goingLeft": true, "animTime": 1.5, "length": 2}]}]})",
        "road.json");
    ASSERT_FALSE(parsed);
    // 0.875 s appears in the message rounded to two decimals.
    EXPECT_NE(parsed.ErrorMessage().find("road.json: level 0: car 0: the row is clear for only 0.88 s between passes"),
              std::string::npos)
        << parsed.ErrorMessage();
    // Half the length at the same pace blocks the row for (1 + 0.5) / 4 = 0.375 s and leaves 1.125
    // s clear, which is enough for a hop.
    EXPECT_TRUE(CrossRoadLevels::Parse(
        R"({"levels": [{"moneys": 3, "rows": 4, "cars": [{"row": 2, "x": 0, "goingLeft": true, "animTime": 1.5, "length": 1}]}]})",
        "road.json"));
}

TEST(CrossRoadLevelsTest, CarsTurnRoundAtTheEndsOfTheRoad) {
    // All cases use a speed of 1.5 on a road from -3 to 3. From -2 going left, one second covers 1
    // unit to the end and 0.5 back, giving -2.5 and a turned car. A lap is 12 units, so after 8 s
    // place and direction are as before.
    const struct Case {
        float X;
        bool GoingLeft;
        float Seconds;
        float LaterX;
        bool LaterGoingLeft;
    } cases[] = {
        {0.0f, true, 1.0f, -1.5f, true},   // straight on
        {-2.0f, true, 1.0f, -2.5f, false}, // past the left end, back
        {2.5f, false, 1.0f, 2.0f, true},   // past the right end, back
        {1.0f, true, 8.0f, 1.0f, true},    // one whole lap
        {0.0f, false, 4.0f, 0.0f, true},   // to the right end and back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        const Bot::Car later = Bot::Advanced({.X = c.X, .GoingLeft = c.GoingLeft, .Speed = 1.5f}, c.Seconds);
        EXPECT_NEAR(later.X, c.LaterX, 1e-4f);
        EXPECT_EQ(later.GoingLeft, c.LaterGoingLeft);
    }
}

} // namespace
