/*
 * Replays single levels in the real binary with the human-like bot, on seeds that once left the
 * level unable to end. Each case runs one level in a process of its own, then reads the trace: one
 * completed session, won, and no soft lock reported.
 */
#include "BinaryRun.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Seeds on which the human-like bot once left a level that could not end;
// each still plays to its win.
struct Case {
    // Also used as the test's name and in the run's name, so two seeds of the same level would
    // clash unless the seed were added to both.
    std::string Level;
    int Seed = 0;
    // What went wrong there.
    std::string Fault;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.Level << " seed " << c.Seed; }

class HumanSoftLockTest : public ::testing::TestWithParam<Case> {};

TEST_P(HumanSoftLockTest, TheLevelEndsInAWin) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.Fault);
    Testing::BinaryRun binary{"human-softlock-" + c.Level};
    // The level order holds just this level, so the seed's draws are spent on it from the start.
    ASSERT_EQ(binary.Play(fmt::format("--autoplay=human --levels 1 --level-order {} --level-timeout 120", c.Level), c.Seed),
              0);
    const auto completed = binary.Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(completed[0]["success"].get<bool>());
    EXPECT_TRUE(binary.Trace("SoftLock").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, HumanSoftLockTest,
    ::testing::Values(
        Case{.Level = "Wa",
             .Seed = 17,
             .Fault = "money fishing: the first press slipped off the rod's grip and the bot dragged on with nothing in hand"},
        Case{.Level = "Wl",
             .Seed = 1,
             .Fault = "money fishing: the hook caught a neighbour of the note it chased and held it for good"},
        Case{.Level = "Rh",
             .Seed = 14,
             .Fault = "wobble money: the character stopped a hair short of a corner and the finger rested there for good "
                      "(the character walks only while the finger moves)"}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.Level; });

} // namespace
