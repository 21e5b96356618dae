/*
 * Tests the production ad engine against a scripted mediation SDK: when it asks for an ad, how it
 * retries, and how SDK callbacks become statuses, show results, analytics events and trace lines.
 * Some tests step time and let the script answer; others raise mediation events by hand to feed an
 * exact sequence. A custom script has to go to CreateServices before StartServices. A request
 * starts a loop that runs over frames, so load counts are read after stepping.
 */
#include "../ServiceFixture.h"

#include "services/ads/production/MoPubAdManager.h"

#include <fmt/format.h>
#include <map>

namespace Testing {
namespace {

using TL::AdRequestStatus;
using TL::AdResult;

class MoPubAdManagerTest : public ServiceFixture {
protected:
    TL::Production::MoPubAdManager& AdEngine() {
        return dynamic_cast<TL::Production::MoPubAdManager&>(TL::TransportLayer::AdManager->AdEngine());
    }
    AdRequestStatus InterstitialStatus() { return AdEngine().InterstitialRequest(InterstitialUnit())->requestStatus; }
    // Loads add up over the test; neither a fill nor a failure resets the count.
    int InterstitialLoads() { return Count(Mediation().LoadRequests(), InterstitialUnit()); }
};

TEST_F(MoPubAdManagerTest, RetriesWithGrowingRealTimeWaitsUntilAFill) {
    Sdk::AdNetworkScript neverFills = FillingScript();
    neverFills.Default.FillProbability = 0.0;
    CreateServices(TL::ServiceSet::Production, neverFills);
    StartServices();
    // Waits before the successive tries, the last one repeating. With a failure 0.5 s after each
    // load, loads fall at 3, 3.5 + 1 = 4.5, 5 + 15 = 20, 20.5 + 30 = 50.5 and 51 + 30 = 81 s; the
    // checkpoints sit just before and after these times.
    AdEngine().SetInterstitialParameters({3, 1, 15, 30});
    GetTime().SetTimeScale(0.0f); // the waits are real time
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    // Asked at 3 s, failed 0.5 s later; then 1, 15, 30 and 30 s after each failure.
    struct Checkpoint {
        double At;
        int Loads;
    };
    double now = 0.0;
    for (const Checkpoint c : {Checkpoint{2.9, 0}, {3.1, 1}, {4.4, 1}, {4.7, 2}, {19.8, 2}, {20.2, 3}, {50.3, 3}, {50.8, 4},
                               {80.9, 4}, {81.4, 5}}) {
        StepSeconds(c.At - now);
        now = c.At;
        SCOPED_TRACE(c.At);
        EXPECT_EQ(InterstitialLoads(), c.Loads);
    }
    // At 81.4 s the fifth load has been out for 0.4 s, so its failure is still to come.
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::REQUESTING);
}

TEST_F(MoPubAdManagerTest, FailureTextsMapToNoFillOrError) {
    StartServices();
    struct Case {
        const char* Text;
        AdRequestStatus Expected;
    };
    // The first two texts differ in letter case and wording, yet both mean no fill; a time-out
    // counts as an error. No request is made first, since the failure event alone sets the status.
    for (const Case c : {Case{"NO ADS FOUND", AdRequestStatus::NO_FILL}, Case{"No ads for ad unit x", AdRequestStatus::NO_FILL},
                         Case{"Request timed out after 10 seconds", AdRequestStatus::ERROR}}) {
        SCOPED_TRACE(c.Text);
        Mediation().InterstitialFailed.Raise(InterstitialUnit(), c.Text);
        EXPECT_EQ(InterstitialStatus(), c.Expected);
        EXPECT_TRUE(HasEvent(*Sdks().GameAnalytics, std::string("AD_INT_REQ_") + TL::ToString(c.Expected) + "_Mopub"));
    }
}

TEST_F(MoPubAdManagerTest, RewardedResultIsCollectedUntilClose) {
    StartServices();
    std::vector<AdResult> results;
    auto subscription = TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [&](std::string, std::string, AdResult result) { results.push_back(result); });
    const std::string& unit = RewardedUnit();
    // Three closes give three results. The first reports the reward collected before it, the error
    // of the failed play comes next, and the last close finds nothing left over and reports a
    // plain CLOSE.
    Mediation().RewardedReceivedReward.Raise(unit, "coins", 1.0f);
    Mediation().RewardedClosed.Raise(unit);
    Mediation().RewardedFailedToPlay.Raise(unit, "broken");
    Mediation().RewardedClosed.Raise(unit);
    Mediation().RewardedClosed.Raise(unit);
    EXPECT_EQ(results, (std::vector<AdResult>{AdResult::REWARD, AdResult::ERROR, AdResult::CLOSE}));
}

TEST_F(MoPubAdManagerTest, SwitchedOffEngineRequestsNothingAndIsNeverReady) {
    StartServices();
    AdEngine().SetStatus(false);
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    StepSeconds(3.0);
    EXPECT_EQ(InterstitialLoads(), 0);
    // Even a fill that arrives while the engine is off does not make the unit ready.
    Mediation().InterstitialLoaded.Raise(InterstitialUnit());
    EXPECT_FALSE(AdEngine().IsInterstitialReady(InterstitialUnit()));
    AdEngine().ShowInterstitialAd(InterstitialUnit());
    EXPECT_EQ(Mediation().ShownCount(), 0);
}

TEST_F(MoPubAdManagerTest, SecondRequestWhileALoopRunsOrAfterAFillIsIgnored) {
    StartServices();
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    // A second loop would show as a second load after the step.
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    StepSeconds(1.0);
    EXPECT_EQ(InterstitialLoads(), 1);
    EXPECT_TRUE(AdEngine().IsInterstitialReady(InterstitialUnit()));
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    StepSeconds(1.0);
    EXPECT_EQ(InterstitialLoads(), 1);
    const TL::AdRequestFillData* fill = AdEngine().GetInterstitialFillData(InterstitialUnit());
    ASSERT_NE(fill, nullptr);
    EXPECT_NEAR(fill->responseTime, 0.5f, 0.05f);
}

TEST_F(MoPubAdManagerTest, ThrowingLoadIsLoggedBecomesErrorAndIsRetried) {
    Sdk::AdNetworkScript throwing = FillingScript();
    throwing.ThrowingCalls.insert("RequestInterstitial");
    CreateServices(TL::ServiceSet::Production, throwing);
    StartServices();
    Engine::LogCapture log(Ctx().GetLog());
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    StepFrames(2);
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::REQUESTING); // back in the loop after the error
    StepFrames(3);
    // At least two warnings mean that the load threw again after the first error; the exact number
    // of tries in five frames is left open.
    EXPECT_GE(log.Count(Engine::Log::Level::Warning), 2);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "MopubAdManager - simulated mediation failure in RequestInterstitial"));
}

TEST_F(MoPubAdManagerTest, OfflineWaitsInOneSecondStepsWithoutSpendingIntervals) {
    StartServices();
    // If the 40 s offline used up the first interval, the next wait would be 30 s and the load
    // would miss the window below. Instead it falls at most 1 + 3 = 4 s after the return, within
    // 2.9 + 1.3 = 4.2 s.
    AdEngine().SetInterstitialParameters({3, 30});
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::NotReachable);
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    StepSeconds(40.0);
    EXPECT_EQ(InterstitialLoads(), 0);
    Ctx().Device().SetReachability(Engine::DeviceInfo::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Back online: the first interval (3 s) still applies, after at most one offline step.
    StepSeconds(2.9);
    EXPECT_EQ(InterstitialLoads(), 0);
    StepSeconds(1.3);
    EXPECT_EQ(InterstitialLoads(), 1);
}

TEST_F(MoPubAdManagerTest, ShowReportsStartAndResetsTheUnitAndDismissReportsClose) {
    StartServices(0.0f);
    StepFrames(2); // the second analytics back end answers its readiness check
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    StepSeconds(1.0);
    ASSERT_TRUE(AdEngine().IsInterstitialReady(InterstitialUnit()));
    std::vector<AdResult> results;
    auto subscription = TL::TransportLayer::AdManager->OnInterstitialShowEvent().Subscribe(
        [&](std::string, AdResult result) { results.push_back(result); });
    // Read before the show, because showing resets the unit to NONE.
    const float responseTime = AdEngine().GetInterstitialFillData(InterstitialUnit())->responseTime;
    AdEngine().ShowInterstitialAd(InterstitialUnit());
    EXPECT_EQ(InterstitialStatus(), AdRequestStatus::NONE);
    ASSERT_FALSE(Sdks().Attribution->Tracked().empty());
    // back() is the newest event, so the start report must be the last thing tracked by the show
    // call.
    const Sdk::AttributionEvent& start = Sdks().Attribution->Tracked().back();
    EXPECT_EQ(start.Token, _assets.AppTracking.interstitialEventId);
    ASSERT_EQ(start.CallbackParameters.size(), 4u);
    EXPECT_EQ(start.CallbackParameters[0], (std::pair<std::string, std::string>{"med", "mopub"}));
    // The impression record comes with the show, after the start report.
    EXPECT_EQ(start.CallbackParameters[1], (std::pair<std::string, std::string>{"item", "na"}));
    EXPECT_EQ(start.CallbackParameters[2], (std::pair<std::string, std::string>{"respT", fmt::format("{:.2f}", responseTime)}));
    // The network's own share of the half-second load, reported after the fill.
    EXPECT_EQ(start.CallbackParameters[3], (std::pair<std::string, std::string>{"netRespT", "0.40"}));
    for (const auto* backend : {Sdks().GameAnalytics.get(), Sdks().Firebase.get(), Sdks().Facebook.get()}) {
        SCOPED_TRACE(backend->Name());
        EXPECT_TRUE(HasEvent(*backend, "AD_INT_START_Mopub"));
    }
    // The simulated ad stays up for about two seconds and then closes by itself.
    StepSeconds(2.1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::CLOSE});
    EXPECT_TRUE(HasEvent(*Sdks().Facebook, "AD_INT_SHOW_CLOSE_Mopub"));
}

TEST_F(MoPubAdManagerTest, AShowWhileAnotherAdIsUpEndsInAnErrorResult) {
    StartServices(0.0f);
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    AdEngine().RequestRewardedVideo(RewardedUnit());
    StepSeconds(1.0);
    std::vector<std::string> results;
    auto interstitials = TL::TransportLayer::AdManager->OnInterstitialShowEvent().Subscribe(
        [&](std::string, AdResult result) { results.push_back(std::string("interstitial ") + TL::ToString(result)); });
    auto rewarded = TL::TransportLayer::AdManager->OnRewardedVideoShowEvent().Subscribe(
        [&](std::string, std::string from, AdResult result) { results.push_back(from + " " + TL::ToString(result)); });
    AdEngine().ShowRewardedVideo(RewardedUnit(), "MoneyRun");
    // Ignored, since the interstitial was filled along with the rewarded video; it is ready at
    // once without a step.
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    ASSERT_TRUE(AdEngine().IsInterstitialReady(InterstitialUnit()));
    AdEngine().ShowInterstitialAd(InterstitialUnit());
    StepFrames(1);
    // The refused show answers by the next frame, while the rewarded ad that is still up goes on
    // to its own result.
    EXPECT_EQ(results, std::vector<std::string>{"interstitial ERROR"});
    EXPECT_TRUE(HasEvent(*Sdks().GameAnalytics, "AD_INT_SHOW_ERROR_Mopub"));
    StepSeconds(2.1);
    EXPECT_EQ(results, (std::vector<std::string>{"interstitial ERROR", "MoneyRun REWARD"}));
}

TEST_F(MoPubAdManagerTest, TheTraceFollowsEachAdFromRequestToClose) {
    Sdk::AdNetworkScript script = FillingScript();
    // This unit never fills while the rewarded one keeps the default, so a single run covers both
    // paths.
    script.Units[InterstitialUnit()].FillProbability = 0.0;
    CreateServices(TL::ServiceSet::Production, script);
    StartServices(0.0f);
    Ctx().Trace().SetRecording(true);
    AdEngine().RequestInterstitialAd(InterstitialUnit());
    AdEngine().RequestRewardedVideo(RewardedUnit());
    StepSeconds(1.0);
    AdEngine().ShowRewardedVideo(RewardedUnit(), "MoneyCup");
    StepSeconds(2.1);
    // Each format's steps in order (the two interleave).
    std::map<std::string, std::vector<std::string>> steps;
    for (const Engine::Json& line : Ctx().Trace().Recorded()) {
        const std::string event = line.value("event", std::string());
        // rfind with position 0 can match only at the beginning, so this is a prefix test.
        if (event.rfind("Ad", 0) == 0) {
            // Placement and result are joined without a separator, and absent fields are empty: a
            // close reads "AdClosed MoneyCupREWARD", a request "AdRequested " with a trailing
            // space.
            steps[line.value("format", std::string())].push_back(
                event + " " + line.value("placement", std::string()) + line.value("result", std::string()));
        }
    }
    // The next rewarded request follows the close, but the recording ends before its half-second
    // load is filled.
    EXPECT_EQ(steps["Rewarded"], (std::vector<std::string>{"AdRequested ", "AdFilled ", "AdShown MoneyCup", "AdRewarded MoneyCup",
                                                            "AdClosed MoneyCupREWARD", "AdRequested "}));
    // No fill, and the loop asks again a second later.
    ASSERT_GE(steps["Interstitial"].size(), 3u);
    EXPECT_EQ(steps["Interstitial"][0], "AdRequested ");
    EXPECT_EQ(steps["Interstitial"][1], "AdNoFill ");
    EXPECT_EQ(steps["Interstitial"][2], "AdRequested ");
    for (const Engine::Json& line : Ctx().Trace().Recorded()) {
        EXPECT_TRUE(line.contains("t"));
    }
}

} // namespace
} // namespace Testing
