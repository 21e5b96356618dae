/*
 * Tests the static calls through which the game shows ads, on top of the production engine and a
 * scripted network. The returned bool says that the request was accepted, not that an ad is on
 * screen; a rewarded result comes later through one event shared by its listeners, which therefore
 * filter by placement. Tests with a script of their own pass it to CreateServices before starting.
 * Stepped seconds are chosen against the simulated times, about half a second for a load and two
 * for a show.
 */
#include "../ServiceFixture.h"

#include "services/apptracking/TL_AppTrackingAnalyticUtility.h"

namespace Testing {
namespace {

using TL::AdResult;
using TL::TL_AdUtility;

// A screen offering a rewarded choice: acts only on its own placement.
struct RewardedOffer {
    explicit RewardedOffer(std::string placement) : Placement(std::move(placement)) {
        // The callback keeps a pointer to this object, so an offer has to stay where it was built
        // and not be moved.
        Subscription = TL_AdUtility::OnRewardedAdWatched.Subscribe([this](std::string, std::string from, AdResult result) {
            if (from != Placement) {
                return;
            }
            ++Answers;
            if (result == AdResult::REWARD) {
                ++Rewards;
            }
        });
    }
    std::string Placement;
    int Answers = 0;
    int Rewards = 0;
    // Declared last and thus destroyed first, while the fields its callback uses still exist.
    Engine::Subscription Subscription;
};

class TL_AdUtilityTest : public ServiceFixture {
protected:
    void StartWithAdsLoaded(float showGap = 15.0f) {
        StartServices(showGap);
        StepSeconds(7.0); // first requests 6 s in, filled half a second later
        ASSERT_TRUE(TL_AdUtility::HasRewardedVideo());
        ASSERT_TRUE(TL_AdUtility::IsInterstitialReady());
    }
};

TEST_F(TL_AdUtilityTest, RewardIsGrantedOnlyForItsOwnPlacementOnReward) {
    StartWithAdsLoaded();
    RewardedOffer moneyRun("MoneyRun");
    RewardedOffer pin("PinRewarded");
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("MoneyRun"));
    StepSeconds(2.1);
    EXPECT_EQ(moneyRun.Rewards, 1);
    // Both offers receive the event; this one ignores it because the placement differs.
    EXPECT_EQ(pin.Answers, 0);
    EXPECT_EQ(TL::TL_AppTrackingAnalyticUtility::TL_AD_REW_COUNT(), 1);
    // The next rewarded ad is asked for at once after the result.
    StepSeconds(1.0);
    EXPECT_TRUE(TL_AdUtility::HasRewardedVideo());
}

TEST_F(TL_AdUtilityTest, ClosedBeforeTheEndGrantsNothing) {
    Sdk::AdNetworkScript closes = FillingScript();
    closes.Default.CloseEarlyProbability = 1.0;
    CreateServices(TL::ServiceSet::Production, closes);
    StartWithAdsLoaded();
    RewardedOffer moneyRun("MoneyRun");
    RewardedOffer slap("MoneySlap");
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("MoneyRun"));
    StepSeconds(2.1);
    // An early close is an answer too, so a waiting screen hears of it without getting a reward.
    EXPECT_EQ(moneyRun.Answers, 1);
    EXPECT_EQ(moneyRun.Rewards, 0);
    EXPECT_EQ(slap.Answers, 0);
}

TEST_F(TL_AdUtilityTest, NoRewardedVideoReturnsFalseRequestsOneAndStillReportsTheOpportunity) {
    StartServices();
    StepFrames(2);
    RewardedOffer wheel("WheelRewarded");
    EXPECT_FALSE(TL_AdUtility::ShowRewardedAd("WheelRewarded"));
    EXPECT_TRUE(HasEvent(*Sdks().GameAnalytics, "AD_REW_OPP"));
    // The refused call has itself asked for an ad; the usual first request would come 6 s in,
    // after this check.
    StepSeconds(1.0);
    EXPECT_TRUE(TL_AdUtility::HasRewardedVideo());
    // A false return brings no result event, so a caller must not wait for one.
    EXPECT_EQ(wheel.Answers, 0);
    EXPECT_EQ(TL::TL_AppTrackingAnalyticUtility::TL_AD_REW_COUNT(), 0);
}

TEST_F(TL_AdUtilityTest, DelayedShowRunsInRealTimeWhileTheGameIsFrozen) {
    StartWithAdsLoaded();
    TL::TransportLayer::AdTiming().AdShowWithADelayAmount = 2.0f;
    GetTime().SetTimeScale(0.0f);
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("RewardedChest"));
    // The delay of 2 s is checked from both sides: nothing at 1.9 s, the ad up at 2.1 s.
    StepSeconds(1.9);
    EXPECT_EQ(Mediation().ShownCount(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Mediation().ShownCount(), 1);
}

TEST_F(TL_AdUtilityTest, DelayedShowWhoseVideoIsGoneAnswersWithAnError) {
    StartWithAdsLoaded();
    TL::TransportLayer::AdTiming().AdShowWithADelayAmount = 2.0f;
    RewardedOffer wheel("WheelRewarded");
    std::vector<AdResult> results;
    auto subscription = TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [&](std::string, std::string from, AdResult result) { results.push_back(from == "WheelRewarded" ? result : AdResult::NONE); });
    // Promised now, so the wheel waits for a result ...
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("WheelRewarded"));
    // ... but ads are switched off before the show is due.
    TL::TransportLayer::AdManager->SetMopubStatus(false);
    StepSeconds(2.1);
    // A true return is a promise of one result, kept here by an ERROR even though no ad was shown.
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::ERROR});
    EXPECT_EQ(wheel.Rewards, 0);
    EXPECT_EQ(Mediation().ShownCount(), 0);
}

TEST_F(TL_AdUtilityTest, InterstitialWithinTheGapCountsButIsNotShown) {
    StartWithAdsLoaded(15.0f);
    EXPECT_TRUE(TL_AdUtility::ShowInterstitialAd());
    EXPECT_EQ(Mediation().ShownCount(), 0);
    EXPECT_EQ(TL::TL_AppTrackingAnalyticUtility::TL_AD_INT_COUNT(), 1);
    // The gap counts from the start here: 7 s had passed at the first call, and 7 + 8.5 = 15.5 s
    // exceeds 15.
    StepSeconds(8.5);
    EXPECT_TRUE(TL_AdUtility::ShowInterstitialAd());
    EXPECT_EQ(Mediation().ShownCount(), 1);
    StepSeconds(2.1); // dismissed: the gap starts again
    EXPECT_FALSE(_utility->CanShowInterstitial());
    StepSeconds(1.0);
    EXPECT_TRUE(TL_AdUtility::ShowInterstitialAd()); // reloaded, held back by the gap
    EXPECT_EQ(Mediation().ShownCount(), 1);
}

TEST_F(TL_AdUtilityTest, NetworkThatNeverAnswersNeverBlocksTheGame) {
    Sdk::AdNetworkScript silent = FillingScript();
    silent.Default.NeverAnswers = true;
    CreateServices(TL::ServiceSet::Production, silent);
    // With a show gap of 0, the false returns below come from the missing ad and not from the gap.
    StartServices(0.0f);
    RewardedOffer chest("3MoreKeys");
    for (int level = 0; level < 20; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(TL_AdUtility::ShowInterstitialAd());
        EXPECT_FALSE(TL_AdUtility::ShowRewardedAd("3MoreKeys"));
        // Twenty rounds of 10 s give 200 s in which requests that did not wait for the open load
        // would add more.
        StepSeconds(10.0);
    }
    EXPECT_EQ(chest.Answers, 0);
    EXPECT_EQ(Mediation().ShownCount(), 0);
    // One load per unit stays unanswered; no request piles up behind it.
    EXPECT_EQ(Count(Mediation().LoadRequests(), InterstitialUnit()), 1);
}

TEST_F(TL_AdUtilityTest, ThrowingShowEndsAsAnErrorResultWithoutReward) {
    Sdk::AdNetworkScript throwing = FillingScript();
    throwing.ThrowingCalls.insert("ShowRewardedVideo");
    CreateServices(TL::ServiceSet::Production, throwing);
    StartWithAdsLoaded();
    RewardedOffer pin("PinRewarded");
    std::vector<AdResult> results;
    auto subscription = TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [&](std::string, std::string from, AdResult result) { results.push_back(from == "PinRewarded" ? result : AdResult::NONE); });
    Engine::LogCapture log(Ctx().GetLog());
    // Accepted, because the video is loaded; the failure happens only in the show itself.
    EXPECT_TRUE(TL_AdUtility::ShowRewardedAd("PinRewarded"));
    // Not inside the call: a caller that sets its waiting state after asking still sees it.
    EXPECT_TRUE(results.empty());
    StepFrames(1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::ERROR});
    EXPECT_EQ(pin.Rewards, 0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "MopubAdManager - simulated mediation failure in ShowRewardedVideo"));
    // The error result asks for the next ad, which loads again.
    StepSeconds(1.0);
    EXPECT_TRUE(TL_AdUtility::HasRewardedVideo());
}

TEST_F(TL_AdUtilityTest, ExpiredRewardedAdIsRequestedAgainAtOnce) {
    StartWithAdsLoaded();
    Mediation().RewardedExpired.Raise(RewardedUnit());
    // Taken after the event and before the step. The new load must come from the stepped frames:
    // had it been issued within Raise, this count would already include it and the check would
    // fail.
    const int before = Count(Mediation().LoadRequests(), RewardedUnit());
    StepFrames(2);
    EXPECT_EQ(Count(Mediation().LoadRequests(), RewardedUnit()), before + 1);
}

} // namespace
} // namespace Testing
