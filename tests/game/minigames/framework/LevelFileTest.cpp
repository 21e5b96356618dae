#include "game/minigames/framework/LevelFile.h"

#include <gtest/gtest.h>

namespace {

// The level table counts past every kind's authored levels: the session's
// index wraps round them, and an index no list can serve plays the first.
TEST(LevelFileTest, AnIndexPastTheAuthoredLevelsWrapsRound) {
    const struct {
        int Index, Count, Played;
    } cases[] = {
        {0, 10, 0},  {9, 10, 9},  {10, 10, 0}, {25, 10, 5}, {11, 12, 11}, {12, 12, 0},
        {25, 12, 1}, {25, 6, 1},  {0, 1, 0},   {7, 1, 0},   {-1, 10, 0},  {-3, 12, 0},
        {4, 0, 0},   {-2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Index << " of " << c.Count);
        EXPECT_EQ(Utilities::LevelFile::WrapIndex(c.Index, c.Count), c.Played);
    }
}

} // namespace
