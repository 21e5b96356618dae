/*
 * Checks the maze data without a scene: loading the shipped file, parsing small mazes from text,
 * and refusing those that cannot be finished. Route() serves as the solver, giving the cells
 * walked from the start over the pickups to the exit, so both difficulty and reachability are
 * judged by its result. Failures come back in the result with a message instead of being thrown.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/wobble_money/WobbleMoneyLevels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using GameMechBehaviours::MiniGames::WobbleMoney::WobbleMoneyLevels;
using GameMechBehaviours::MiniGames::WobbleMoney::WobbleMoneyMaze;

TEST(WobbleMoneyLevelsTest, TheShippedMazesLoadAndGrowHarder) {
    auto mazes = WobbleMoneyLevels::Load(WobbleMoneyLevels::DefaultFile());
    ASSERT_TRUE(mazes) << mazes.ErrorMessage();
    ASSERT_GE(mazes.Value().size(), 10u);
    std::size_t firstWalk = 0;
    for (std::size_t i = 0; i < mazes.Value().size(); ++i) {
        SCOPED_TRACE(i);
        const auto route = WobbleMoneyLevels::Route(mazes.Value()[i]);
        ASSERT_FALSE(route.empty());
        if (i == 0) {
            firstWalk = route.size();
        }
    }
    // Difficulty is measured in cells walked: if the first route has 10, the last needs at least
    // 21.
    EXPECT_GT(WobbleMoneyLevels::Route(mazes.Value().back()).size(), 2 * firstWalk);
}

// Past door A the exit lies one cell to the left and the '$' two to the right. A route that took
// the nearest goal first would step on the exit too early, so this maze forces the detour.
TEST(WobbleMoneyLevelsTest, TheRouteWalksNeighbouringCellsOverEveryPickupToTheExit) {
    auto mazes = WobbleMoneyLevels::Parse(R"({"levels": [{"rows": [
        "#######",
        "#.E..$#",
        "###A###",
        "#1....#",
        "#.###B#",
        "#.S.a.#",
        "#######"], "doors": {"B": "Slide"}, "keys": {"1": "B"}}]})",
                                          "test.json");
    ASSERT_TRUE(mazes) << mazes.ErrorMessage();
    const WobbleMoneyMaze& maze = mazes.Value()[0];
    // B gets its type from the "doors" entry; A is not listed and falls back to Swing.
    EXPECT_EQ(maze.TypeOf('B'), WobbleMoneyMaze::DoorType::Slide);
    EXPECT_EQ(maze.TypeOf('A'), WobbleMoneyMaze::DoorType::Swing);
    // A digit needs its "keys" entry to name a door, while a small letter opens the door with the
    // same capital letter.
    EXPECT_EQ(maze.DoorOpenedBy('1'), 'B');
    EXPECT_EQ(maze.DoorOpenedBy('a'), 'A');
    const auto route = WobbleMoneyLevels::Route(maze);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), maze.Find('S'));
    EXPECT_EQ(route.back(), maze.Find('E'));
    for (std::size_t i = 1; i < route.size(); ++i) {
        SCOPED_TRACE(i);
        // A row and column distance of exactly 1 rules out diagonal steps, jumps and standing
        // still.
        EXPECT_EQ(std::abs(route[i].Row - route[i - 1].Row) + std::abs(route[i].Column - route[i - 1].Column), 1);
        // The exit is only stepped on at the end.
        EXPECT_TRUE(i == route.size() - 1 || maze.At(route[i]) != 'E');
    }
    for (const auto& item : maze.FindAll(&WobbleMoneyMaze::IsItem)) {
        EXPECT_NE(std::find(route.begin(), route.end(), item), route.end());
    }
    // Door A opens only after its money: the money comes first on the way.
    const auto money = std::find(route.begin(), route.end(), maze.Find('a'));
    // std::find returns the first visit to each cell, so a route that passes the money again later
    // does not upset the comparison.
    const auto door = std::find(route.begin(), route.end(), maze.Find('A'));
    EXPECT_LT(money, door);
}

TEST(WobbleMoneyLevelsTest, RefusesMazesThatCannotBeFinished) {
    const struct Case {
        const char* Name;
        std::string Text;
        // Only a part of the expected error, so the wording around it may change. Positions in
        // messages count from zero: in "#S.E." the open edge is the last character, column 4.
        const char* Message;
    } cases[] = {
        {"no levels", R"({"levels": []})", "non-empty \"levels\""},
        {"too small", R"({"levels": [{"rows": ["###", "#S#"]}]})", "the maze must be"},
        {"ragged", R"({"levels": [{"rows": ["#####", "#SE#", "#####"]}]})", "rows differ in length"},
        {"open edge", R"({"levels": [{"rows": ["#####", "#S.E.", "#####"]}]})", "row 1 column 4: the edge must be wall"},
        {"no exit", R"({"levels": [{"rows": ["#####", "#S..#", "#####"]}]})", "needs one start 'S' and one exit 'E'"},
        {"odd symbol", R"({"levels": [{"rows": ["#####", "#S?E#", "#####"]}]})", "'?' is not a maze symbol"},
        {"walled-off exit", R"({"levels": [{"rows": ["#####", "#S#E#", "#####"]}]})", "cannot be reached"},
        {"door nothing opens", R"({"levels": [{"rows": ["#####", "#S.##", "##A##", "#.E.#", "#####"]}]})",
         "nothing opens door 'A'"},
        {"money behind its own door",
         R"({"levels": [{"rows": ["#####", "#S..#", "##A##", "#aE.#", "#####"]}]})", "cannot be reached"},
        {"key without door", R"({"levels": [{"rows": ["#####", "#S1E#", "#####"]}]})", "key '1' opens no door"},
        {"loose door", R"({"levels": [{"rows": ["######", "#Sa.E#", "#..A.#", "######"]}]})",
         "must stand between two walls"},
        {"bad door type", R"({"levels": [{"rows": ["#####", "#SE.#", "#####"], "doors": {"A": "Spin"}}]})",
         "door \"A\""},
    };
    // The mazes are kept minimal so that one fault decides each. For "money behind its own door"
    // the 'a' lies below door A and the start above it, so the door can never be opened.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return WobbleMoneyLevels::Parse(text, "test.json"); }, Testing::Says::Containing);
}

TEST(WobbleMoneyLevelsTest, TheFallbackPlaysAndAMissingFileIsAnError) {
    EXPECT_EQ(WobbleMoneyLevels::Check(WobbleMoneyLevels::Fallback()), "");
    // Load() reports the missing file and does not put the fallback in its place; that choice is
    // left to the caller.
    EXPECT_FALSE(WobbleMoneyLevels::Load("/nonexistent/wobble_money.json"));
}

} // namespace
