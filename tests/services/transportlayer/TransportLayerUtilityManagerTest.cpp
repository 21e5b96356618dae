#include "../ServiceFixture.h"

namespace Testing {
namespace {

class InterstitialGapTest : public ServiceFixture {};

TEST_F(InterstitialGapTest, GapOpensAfterShowGapOfUnscaledTimeAndOnlyAResultAfterItRestartsIt) {
    StartServices(15.0f);
    GetTime().SetTimeScale(0.0f); // the gap counts real time
    StepSeconds(14.0);
    EXPECT_FALSE(_utility->CanShowInterstitial());
    // A result before the gap has passed does not restart the wait.
    _utility->HandleInterstitialAdShow(InterstitialUnit(), TL::AdResult::CLOSE);
    StepSeconds(1.1);
    EXPECT_TRUE(_utility->CanShowInterstitial());
    _utility->HandleInterstitialAdShow(InterstitialUnit(), TL::AdResult::CLOSE);
    EXPECT_FALSE(_utility->CanShowInterstitial());
    EXPECT_FLOAT_EQ(_utility->InterstitialWaitTimer(), 0.0f);
}

TEST_F(InterstitialGapTest, NoGapMeansAlwaysAllowedAndTheTimerStopsAfterOneFrame) {
    StartServices(0.0f);
    StepFrames(3);
    EXPECT_TRUE(_utility->CanShowInterstitial());
    EXPECT_FLOAT_EQ(_utility->InterstitialWaitTimer(), 0.0f);
}

TEST_F(InterstitialGapTest, FirstAdsAreRequestedSixSecondsInBannerRewardedInterstitial) {
    StartServices();
    // With a request interval of 0 each loop asks the SDK one frame after it starts.
    StepSeconds(5.9);
    EXPECT_TRUE(Mediation().LoadRequests().empty());
    EXPECT_TRUE(Mediation().BannerRequests().empty());
    StepSeconds(0.2);
    ASSERT_EQ(Mediation().BannerRequests().size(), 1u);
    EXPECT_EQ(Mediation().BannerRequests()[0].Width, 320);
    EXPECT_EQ(Mediation().BannerRequests()[0].Height, 50);
    EXPECT_EQ(Mediation().BannerRequests()[0].Position, static_cast<int>(TL::AdPosition::BottomCenter));
    const std::vector<std::string> expected{_assets.AdUnits.BannerAdUnits.front().id, RewardedUnit(), InterstitialUnit()};
    EXPECT_EQ(Mediation().LoadRequests(), expected);
}

} // namespace
} // namespace Testing
