/*
 * Checks the text of the progress line for a run with a known total, an overshot total and none.
 */
#include "app/RunProgressBar.h"

#include <gtest/gtest.h>

namespace {

TEST(RunProgressBarTest, LineShowsLevelsKindAndBothClocks) {
    struct Case {
        int Done;
        std::optional<int> Total;
        const char* Expected;
    };
    const Case cases[] = {
        {0, 8, "[........] 0/8 levels  MoneySorting          sim 12.5 s  wall 0.3 s"},
        {4, 8, "[####....] 4/8 levels  MoneySorting          sim 12.5 s  wall 0.3 s"},
        {8, 8, "[########] 8/8 levels  MoneySorting          sim 12.5 s  wall 0.3 s"},
        {9, 8, "[########] 9/8 levels  MoneySorting          sim 12.5 s  wall 0.3 s"},
        {3, std::nullopt, "3 levels  MoneySorting          sim 12.5 s  wall 0.3 s"},
    };
    // With 8 cells, 4 of 8 fills four. 9 of 8 leaves the bar full while the count still reads 9/8.
    // The clocks round to one decimal: 12.46 becomes 12.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(App::RunProgressBar::Format(c.Done, c.Total, "MoneySorting", 12.46, 0.31, 8), c.Expected);
    }
}

} // namespace
