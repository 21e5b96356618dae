/*
 * Checks a histogram that keeps frame times in bins: quantiles may be off by a small relative
 * error, while the count, minimum and maximum stay exact.
 */
#include "app/FrameTimeHistogram.h"

#include <gtest/gtest.h>

namespace {

using App::FrameTimeHistogram;

TEST(FrameTimeHistogramTest, PercentilesOfManyFramesAreWithinHalfABin) {
    // 100,000 frames: 1 ms to 100 ms in even steps, shuffled by a stride.
    FrameTimeHistogram histogram;
    constexpr int Frames = 100000;
    for (int i = 0; i < Frames; ++i) {
        // 7919 shares no factor with 100,000, so each step comes up exactly once, out of order,
        // and the product still fits an int.
        const int step = (i * 7919) % Frames;
        histogram.Add(0.001 + 0.099 * static_cast<double>(step) / (Frames - 1));
    }
    EXPECT_EQ(histogram.Count(), static_cast<std::uint64_t>(Frames));
    struct Case {
        double Q;
        double Expected;
    };
    for (const Case& c : {Case{0.5, 0.0505}, Case{0.99, 0.09901}, Case{0.01, 0.00199}}) {
        SCOPED_TRACE(c.Q);
        // The tolerance is relative, 0.6% of the expected time: about 0.3 ms at 50.5 ms.
        EXPECT_NEAR(histogram.Quantile(c.Q), c.Expected, c.Expected * 0.006);
    }
    EXPECT_DOUBLE_EQ(histogram.Min(), 0.001);
    EXPECT_DOUBLE_EQ(histogram.Max(), 0.1);
    EXPECT_DOUBLE_EQ(histogram.Quantile(1.0), 0.1);
}

TEST(FrameTimeHistogramTest, EdgesStayInsideWhatWasSeen) {
    FrameTimeHistogram empty;
    EXPECT_EQ(empty.Quantile(0.99), 0.0);

    FrameTimeHistogram one;
    one.Add(0.004);
    EXPECT_DOUBLE_EQ(one.Quantile(0.5), 0.004);
    EXPECT_DOUBLE_EQ(one.Quantile(0.99), 0.004);

    // Zero, negative and beyond-the-last-bin times are counted, not lost.
    FrameTimeHistogram odd;
    odd.Add(0.0);
    odd.Add(-1.0);
    odd.Add(500.0);
    EXPECT_EQ(odd.Count(), 3u);
    EXPECT_DOUBLE_EQ(odd.Min(), 0.0);
    // The negative time counts as zero, so the three times rank as 0, 0, 500 and the middle one is
    // 0.
    EXPECT_DOUBLE_EQ(odd.Quantile(0.5), 0.0);
    EXPECT_DOUBLE_EQ(odd.Quantile(1.0), 500.0);
}

} // namespace
