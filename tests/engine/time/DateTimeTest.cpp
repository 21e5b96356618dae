/*
 * Checks a date type that is exact to the second: its month/day/year text form, its ISO 8601
 * parser, its two ways of counting days, and a clock set by hand. Parsing returns a result that
 * has to be tested before its value is read. The clock starts from a given date and is fed frame
 * times, so its outcome does not depend on when the test runs.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

namespace {

using Engine::DateTime;

TEST(DateTimeTest, InvariantTextRoundTripsLosslesslyToTheSecond) {
    const DateTime cases[] = {
        DateTime::FromCivil(2026, 12, 23, 23, 59, 59),
        DateTime::FromCivil(2024, 2, 29, 0, 0, 0),
        DateTime::FromCivil(1999, 1, 1, 12, 30, 5),
    };
    for (const DateTime& original : cases) {
        const std::string text = original.ToInvariantString();
        SCOPED_TRACE(text);
        auto parsed = DateTime::ParseInvariant(text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed.Value(), original);
        EXPECT_EQ(parsed.Value().ToInvariantString(), text);
    }
    EXPECT_EQ(DateTime::FromCivil(2026, 3, 4, 5, 6, 7).ToInvariantString(), "03/04/2026 05:06:07");
}

TEST(DateTimeTest, MalformedTextIsAnErrorNotAGuess) {
    for (const char* text : {"", "13/01/2026 00:00:00", "02/30/2026 00:00:00", "1/2/2026 00:00:00",
                             "01/02/2026 24:00:00", "01/02/2026 00:00:00Z", "garbage"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseInvariant(text));
    }
    // This text lacks both the T and the Z, so the pair does not show which of them the parser
    // insists on.
    EXPECT_FALSE(DateTime::ParseIso8601("2026-12-23 10:00:00"));
    EXPECT_TRUE(DateTime::ParseIso8601("2026-12-23T10:00:00Z"));
}

TEST(DateTimeTest, DayDifferencesAcrossMidnight) {
    const DateTime lateEvening = DateTime::FromCivil(2026, 12, 31, 23, 30, 0);
    const DateTime earlyMorning = DateTime::FromCivil(2027, 1, 1, 0, 10, 0);
    // Only 40 minutes lie between the two, which is no whole day, yet the calendar date has moved
    // on by one.
    EXPECT_EQ(DateTime::WholeDaysBetween(lateEvening, earlyMorning), 0);
    EXPECT_EQ(DateTime::CalendarDaysBetween(lateEvening, earlyMorning), 1);
    EXPECT_EQ(DateTime::WholeDaysBetween(lateEvening, earlyMorning.AddDays(2)), 2);
    EXPECT_EQ(DateTime::CalendarDaysBetween(earlyMorning, lateEvening), -1);
    EXPECT_EQ(earlyMorning.Date(), DateTime::FromCivil(2027, 1, 1));
}

TEST(UtcClockTest, ManualClockAdvancesWithSimulatedTimeAcrossADayBoundary) {
    Engine::UtcClock clock;
    clock.SetManual(DateTime::FromCivil(2026, 12, 23, 23, 59, 58));
    for (int i = 0; i < 180; ++i) {
        // 1/60 has no exact binary form, so the sum may fall slightly off three seconds; the clock
        // must still read 00:00:01.
        clock.Advance(1.0 / 60.0); // three seconds of frames
    }
    const DateTime now = clock.Now();
    EXPECT_EQ(now.Day(), 24);
    EXPECT_EQ(now.Hour(), 0);
    EXPECT_EQ(now.Second(), 1);
    EXPECT_EQ(DateTime::CalendarDaysBetween(DateTime::FromCivil(2026, 12, 23, 23, 59, 58), now), 1);
}

} // namespace
