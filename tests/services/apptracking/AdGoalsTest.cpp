/*
 * Checks that counting watched ads adds up points in the store and sends one attribution token for
 * each goal passed. The points and the index of the next goal are stored values, so a test can
 * seed them, count one ad and compare the new values with the tracked tokens. The last two tests
 * call the sending function directly to see its error handling.
 */
#include "../ServiceFixture.h"

#include "services/apptracking/TL_AppTrackingAnalyticUtility.h"

namespace Testing {
namespace {

using TL::TL_AppTrackingAnalyticUtility;

class AdGoalsTest : public ServiceFixture {
protected:
    // Returns the tokens in the order they were tracked, so comparisons cover order and repeats as
    // well.
    std::vector<std::string> Tokens() {
        std::vector<std::string> out;
        for (const auto& event : Sdks().Attribution->Tracked()) {
            out.push_back(event.Token);
        }
        return out;
    }
};

TEST_F(AdGoalsTest, GoalsAreSentOnceWhenTheirPointsAreReached) {
    struct Case {
        int Points;
        int Index;
        int ExpectedPoints;
        int ExpectedIndex;
        std::vector<std::string> ExpectedTokens;
    };
    // One rewarded ad adds 25 points. From 395 with index 0 the total of 420 passes two goals at
    // once, so both tokens go out in order; with index 1 the first is not sent again. Index 3 lies
    // past the last goal, so points still grow but nothing is sent.
    const std::vector<Case> cases{
        {240, 0, 265, 1, {"tok-goal-1"}},
        {395, 1, 420, 2, {"tok-goal-2"}},
        {395, 0, 420, 2, {"tok-goal-1", "tok-goal-2"}},
        {900, 3, 925, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Points);
        // Rebuilds the fixture by hand for each row; otherwise tokens and the ad counter, expected
        // to be 1 below, would carry over.
        TearDown();
        SetUp();
        StartServices();
        Ctx().Store().SetInt("AppTrackingAdGoalPoints", c.Points);
        Ctx().Store().SetInt("AppTrackingAdGoalIndex", c.Index);
        TL_AppTrackingAnalyticUtility::SetRewardedAdCount();
        EXPECT_EQ(Ctx().Store().GetInt("AppTrackingAdGoalPoints"), c.ExpectedPoints);
        EXPECT_EQ(Ctx().Store().GetInt("AppTrackingAdGoalIndex"), c.ExpectedIndex);
        EXPECT_EQ(Ctx().Store().GetInt("TL_AD_REW_COUNT"), 1);
        EXPECT_EQ(Tokens(), c.ExpectedTokens);
    }
}

TEST_F(AdGoalsTest, TwentyFiveInterstitialsReachTheFirstGoal) {
    StartServices();
    // Stops one ad short of the goal, so the next call alone must trigger the token.
    for (int i = 0; i < 24; ++i) {
        TL_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    }
    EXPECT_TRUE(Tokens().empty());
    TL_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    EXPECT_EQ(Tokens(), std::vector<std::string>{"tok-goal-1"});
    EXPECT_EQ(TL_AppTrackingAnalyticUtility::TL_AD_INT_COUNT(), 25);
}

TEST_F(AdGoalsTest, EmptyTokenIsRefusedWithItsText) {
    StartServices();
    Engine::LogCapture log(Ctx().GetLog());
    TL_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("", {{"CT", "1"}});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending "));
    EXPECT_TRUE(Tokens().empty());
}

TEST_F(AdGoalsTest, ThrowingAttributionIsCaughtAndLoggedWithTheEventToken) {
    StartServices();
    // The exception must end inside the sending function; if it escaped, the test itself would
    // fail.
    Sdks().Attribution->SetThrowing(true);
    Engine::LogCapture log(Ctx().GetLog());
    TL_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("tok-remote-config", {{"CT", "1"}, {"AV", "1.0.0"}});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "Send App Tracking Analytic exception - while sending tok-remote-config"));
    EXPECT_TRUE(Tokens().empty());
}

} // namespace
} // namespace Testing
