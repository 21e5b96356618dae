/*
 * Checks that AppendRecent bounds a list by dropping its older half when full.
 */
#include "engine/core/RecentHistory.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentHistoryTest, AtTheLimitTheOlderHalfGoesAndTheNewestStay) {
    std::vector<int> history;
    for (int i = 0; i < 10; ++i) {
        Engine::AppendRecent(history, i, 8);
    }
    // 0..7 filled it; 8 dropped 0..3 and went in after 4..7; 9 followed.
    EXPECT_EQ(history, (std::vector<int>{4, 5, 6, 7, 8, 9}));
    // Crosses the limit many times, so both rules are tested after each append.
    for (int i = 10; i < 1000; ++i) {
        Engine::AppendRecent(history, i, 8);
        ASSERT_LE(history.size(), 8u);
        ASSERT_EQ(history.back(), i);
    }
}

} // namespace
