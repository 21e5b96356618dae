/*
 * Checks how frame times given in seconds come out as milliseconds, grouped by the label in force
 * when each frame was added. The order of calls matters: SetLabel and SetLevel apply to what is
 * recorded after them. Summary then turns everything gathered into one JSON object, which the
 * tests read back by key.
 */
#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameStatsTest, SpreadTakesNearestRankPercentilesInMilliseconds) {
    std::vector<double> seconds;
    // Added longest first, so the ranks hold only if SpreadOf orders the values itself. Of 100
    // values, rank 99 is exactly 99 ms, with no interpolation towards 100.
    for (int i = 100; i >= 1; --i) {
        seconds.push_back(i / 1000.0);
    }
    const auto spread = App::FrameStats::SpreadOf(seconds);
    EXPECT_DOUBLE_EQ(spread.P50, 50.0);
    EXPECT_DOUBLE_EQ(spread.P99, 99.0);
    EXPECT_DOUBLE_EQ(spread.Max, 100.0);

    // No samples give zero, and a single sample is its own 99th percentile.
    const auto empty = App::FrameStats::SpreadOf({});
    EXPECT_EQ(empty.Max, 0.0);
    EXPECT_DOUBLE_EQ(App::FrameStats::SpreadOf({0.002}).P99, 2.0);
}

TEST(FrameStatsTest, FramesAreGroupedByKindAndCountedAgainstTheBudgetAndHitches) {
    App::FrameStats stats;
    stats.AddFrame(0.001, 0.0, 0.001, 0.0);
    stats.SetLabel("Pinata");
    stats.AddFrame(0.010, 0.010, 0.020, 0.020);
    // The 0.9 s in the last argument counts as a hitch but not against the 16.7 ms budget, which
    // looks at the third argument: only the 0.020 s frame is over it.
    stats.AddFrame(0.001, 0.001, 0.002, 0.9);
    stats.MarkInteractive(0.5);
    // A later mark must not replace the first, so 0.5 stays.
    stats.MarkInteractive(2.0);

    const auto summary = stats.Summary();
    EXPECT_EQ(summary["frames"], 3);
    EXPECT_EQ(summary["kinds"]["StartUp"]["frames"], 1);
    EXPECT_EQ(summary["kinds"]["Pinata"]["frames"], 2);
    EXPECT_DOUBLE_EQ(summary["kinds"]["Pinata"]["logic_ms"]["max"].get<double>(), 10.0);
    EXPECT_EQ(summary["frames_over_16_7ms"], 1);
    EXPECT_EQ(summary["frames_over_700ms"], 1);
    EXPECT_DOUBLE_EQ(summary["first_interactive_s"].get<double>(), 0.5);
    EXPECT_FALSE(summary.contains("bare_frame_ms"));
    EXPECT_GT(summary["peak_rss_kb"].get<long>(), 0);
}

TEST(FrameStatsTest, ProcessCpuTimeIsKeptPerKindOnlyWhereMeasured) {
    App::FrameStats stats;
    stats.AddFrame(0.001, 0.001, 0.002, 0.0); // StartUp: no CPU figure
    stats.SetLabel("Pinata");
    for (int i = 1; i <= 100; ++i) {
        stats.AddFrame(0.001, 0.001, 0.002, 0.016);
        stats.AddFrameCpu(i / 1000.0);
    }
    const auto kinds = stats.Summary()["kinds"];
    // The key is absent, not zero, so an unmeasured kind can't be read as one that used no CPU.
    EXPECT_FALSE(kinds["StartUp"].contains("cpu_ms"));
    EXPECT_NEAR(kinds["Pinata"]["cpu_ms"]["p50"].get<double>(), 50.0, 0.5);
    EXPECT_DOUBLE_EQ(kinds["Pinata"]["cpu_ms"]["max"].get<double>(), 100.0);
}

TEST(FrameStatsTest, EachLevelKeepsItsKindAndMostTrianglesDrawn) {
    App::FrameStats stats;
    stats.NoteTriangles(999); // before any level: counted nowhere
    stats.SetLabel("SortInBank");
    stats.SetLevel("Fa");
    stats.NoteTriangles(300);
    // The peak sits in the middle, so keeping the first or the last count would fail.
    stats.NoteTriangles(5000);
    stats.NoteTriangles(1200);
    stats.SetLabel("Pinata");
    stats.SetLevel("Ya");
    stats.NoteTriangles(40);

    const auto levels = stats.Summary()["levels"];
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels["Fa"]["kind"], "SortInBank");
    EXPECT_EQ(levels["Fa"]["triangles"], 5000);
    EXPECT_EQ(levels["Ya"]["kind"], "Pinata");
    EXPECT_EQ(levels["Ya"]["triangles"], 40);
}

} // namespace
