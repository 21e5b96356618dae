#include "../ServiceFixture.h"

namespace Testing {
namespace {

class AdManagerTest : public ServiceFixture {
protected:
    // The pointers lead into the SDK's own list, so read them before further events are tracked.
    std::vector<const Sdk::AttributionEvent*> Tracked(const std::string& token) {
        std::vector<const Sdk::AttributionEvent*> out;
        for (const auto& event : Sdks().Attribution->Tracked()) {
            if (event.Token == token) {
                out.push_back(&event);
            }
        }
        return out;
    }
};

TEST_F(AdManagerTest, OpportunitiesReportFirstThenGapAndSkipAttemptsWithinASecond) {
    StartServices();
    // With the frame already run by StartServices this makes 2430 frames, and 2430 / 60 = 40.5.
    StepFrames(2429); // unscaled time 40.5 s
    TL::IAdManager& ads = *TL::TransportLayer::AdManager;
    const std::string& token = _assets.AppTracking.interstitialOppEventId;
    ads.ShowInterstitialAd(InterstitialUnit());
    StepFrames(48); // 0.8 s later
    ads.ShowInterstitialAd(InterstitialUnit());
    // The skipped attempt at 0.8 s does not restart the measurement: the gap is 30.00 from the
    // first call, not 29.20.
    StepFrames(1800 - 48); // 30 s after the first
    ads.ShowInterstitialAd(InterstitialUnit());

    const auto events = Tracked(token);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->CallbackParameters.front(), (std::pair<std::string, std::string>{"first", "40.50"}));
    EXPECT_EQ(events[1]->CallbackParameters.front(), (std::pair<std::string, std::string>{"gap", "30.00"}));
    const auto& firebase = Sdks().Firebase->Events();
    const auto first = std::find_if(firebase.begin(), firebase.end(), [](const auto& e) { return e.Name == "AD_INT_OPP"; });
    ASSERT_NE(first, firebase.end());
    ASSERT_EQ(first->Parameters.size(), 1u);
    EXPECT_EQ(first->Parameters[0].Key, "first");
    EXPECT_NEAR(std::get<float>(first->Parameters[0].Value), 40.5f, 0.01f);
}

TEST_F(AdManagerTest, SwitchedOffInterstitialsReportNothingAndAreNeverReady) {
    StartServices(0.0f);
    // Long enough for a load to be filled, so the unit is not ready because of the switch and not
    // for lack of time.
    StepSeconds(7.0);
    TL::IAdManager& ads = *TL::TransportLayer::AdManager;
    ads.DisableInterstitial();
    EXPECT_FALSE(ads.IsInterstitialReady(InterstitialUnit()));
    ads.ShowInterstitialAd(InterstitialUnit());
    EXPECT_TRUE(Tracked(_assets.AppTracking.interstitialOppEventId).empty());
    EXPECT_EQ(Mediation().ShownCount(), 0);
}

TEST_F(AdManagerTest, AssetWithOnlyRewardedUnitsStartsTheSdkWithTheFirstRewardedId) {
    // Must come before StartServices, which hands the unit lists to the root.
    _assets.AdUnits.InterstitialAdUnits.clear();
    _assets.AdUnits.BannerAdUnits.clear();
    StartServices();
    EXPECT_EQ(Mediation().LastInit().AnyAdUnitId, RewardedUnit());
    ASSERT_FALSE(Mediation().LastInit().Networks.empty());
    EXPECT_EQ(Mediation().LastInit().Networks[0].Settings.at("npa"), "0");
    // The game's interstitial request finds no unit and shows nothing.
    EXPECT_FALSE(TL::TL_AdUtility::ShowInterstitialAd());
}

} // namespace
} // namespace Testing
