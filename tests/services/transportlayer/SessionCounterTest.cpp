/*
 * Drives the session and day counters through the service fixture, whose clock starts at 22:00 on
 * 31 January 2026, and checks counts, stored keys and InGameFetches. Building the root writes the
 * start date, but the first session is counted only once a frame has run. Later sessions come from
 * a long enough pause or a direct call to the setter, which also updates the day count.
 */
#include "../ServiceFixture.h"

#include "services/transportlayer/SessionCounter.h"

namespace Testing {
namespace {

using TL::SessionCounter;

class SessionCounterTest : public ServiceFixture {};

TEST_F(SessionCounterTest, FirstRunCountsOneSessionAndStartsTheDayCount) {
    BuildRoot();
    EXPECT_EQ(Ctx().Store().GetString("LastSessionDate", "None"), "01/31/2026 22:00:00");
    EXPECT_EQ(SessionCounter::SessionCount(), 0);
    StepFrames(1);
    EXPECT_EQ(Ctx().Store().GetInt("AppSessionCount"), 1);
    EXPECT_EQ(Ctx().Store().GetInt("ConsecutiveDayCount"), 0);
    EXPECT_EQ(InGameFetches, 1);
}

TEST_F(SessionCounterTest, ResumeCountsASessionOnlyAfterSixtySeconds) {
    struct Case {
        double AwaySeconds;
        int ExpectedSessions;
    };
    // The limit is inclusive: 59 seconds away leaves the count at 1, while exactly 60 raises it to
    // 2.
    for (const Case c : {Case{59.0, 1}, Case{60.0, 2}}) {
        SCOPED_TRACE(c.AwaySeconds);
        // Rebuilds the fixture by hand so the second case doesn't inherit the first one's count.
        // The calls stay paired with the SetUp and TearDown that the framework runs around the
        // test.
        TearDown();
        SetUp();
        BuildRoot();
        StepFrames(1);
        Ctx().SetApplicationPaused(true);
        Ctx().Clock().Advance(c.AwaySeconds);
        Ctx().SetApplicationPaused(false);
        EXPECT_EQ(SessionCounter::SessionCount(), c.ExpectedSessions);
        EXPECT_EQ(InGameFetches, c.ExpectedSessions);
    }
}

TEST_F(SessionCounterTest, ALaterCalendarDayCountsOnceAcrossMonthEnd) {
    BuildRoot();
    StepFrames(1);
    // 31 January 22:00 to 1 February 00:30 UTC: a new calendar day.
    Ctx().Clock().SetManual(Engine::DateTime::FromCivil(2026, 2, 1, 0, 30, 0));
    // Setting the count from 1 to 2 also runs the day calculation. Only 2.5 hours have passed, so
    // the calendar date decides, not 24 elapsed hours.
    SessionCounter::SetSessionCount(SessionCounter::SessionCount() + 1);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1);
    EXPECT_EQ(Ctx().Store().GetString("LastSessionDate", ""), "02/01/2026 00:30:00");
    // Later the same day: no new day.
    Ctx().Clock().Advance(20 * 3600.0);
    // Twenty hours after 00:30 is 20:30 on the same date.
    SessionCounter::DayCountCalculation();
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1);
}

TEST_F(SessionCounterTest, DamagedStoredDateRestartsFromToday) {
    CreateServices();
    Ctx().Store().SetString("LastSessionDate", "yesterday-ish");
    // The capture must exist before the calculation runs, or the warning would be missed.
    Engine::LogCapture log(Ctx().GetLog());
    SessionCounter::DayCountCalculation();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "SessionCounter - LastSessionDate is not a date; counting from today"));
    EXPECT_EQ(Ctx().Store().GetString("LastSessionDate", ""), "01/31/2026 22:00:00");
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 0);
}

TEST_F(SessionCounterTest, SecondRootDestroysItselfAndTheFirstStays) {
    BuildRoot();
    TL::TransportLayer* first = _root;
    Engine::GameObject& second = GetScene().CreateObject("Again");
    second.AddComponent<TL::TransportLayer>();
    StepFrames(1);
    EXPECT_EQ(TL::TransportLayer::Instance(), first);
    EXPECT_EQ(GetScene().FindRoot("Again"), nullptr);
    // The duplicate root must not count a session of its own.
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
}

} // namespace
} // namespace Testing
