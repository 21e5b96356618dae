/*
 * Checks the development services through the entry points the game uses, and that the service
 * root holds the cross promotion client belonging to the chosen set. SetUp creates the development
 * set; a test then starts it and steps frames, because simulated ad results reach listeners on a
 * later frame, after the call that caused them has returned. The last test destroys and recreates
 * the services once per set, so it clears the scene objects of one round before the next.
 */
#include "ServiceFixture.h"

#include "services/ads/development/MoPubAdManager.h"
#include "services/crosspromotion/production/CrossPromotionManager.h"
#include "services/crosspromotion/development/CrossPromotionManager.h"
#include "services/analytics/IAnalyticManager.h"
#include "services/gdpr/IGDPRManager.h"
#include "services/rating/IRatingSystem.h"
#include "services/transportlayer/CoroutineRunner.h"

namespace Testing {
namespace {

using TL::AdResult;

class DevelopmentDoublesTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // The set must be chosen before StartServices; the ad engine tests that start without this
        // call get the production engine.
        CreateServices(TL::ServiceSet::Development);
    }
};

TEST_F(DevelopmentDoublesTest, AdsAnswerOnTheNextFrameWithoutAnSdk) {
    // A show gap of 0 keeps the interstitial below from being held back.
    StartServices(0.0f);
    std::vector<AdResult> rewarded;
    // A result for another placement is stored as NONE, so it would make rewards plus closes fall
    // short of 50.
    auto subscription = TL::TL_AdUtility::OnRewardedAdWatched.Subscribe(
        [&](std::string, std::string from, AdResult result) { rewarded.push_back(from == "MoneyCup" ? result : AdResult::NONE); });
    int interstitials = 0;
    auto interstitialSubscription =
        TL::TL_AdUtility::OnInterstitialAdWatched.Subscribe([&](std::string, std::string, AdResult result) {
            interstitials += result == AdResult::CLOSE ? 1 : 0;
        });
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(TL::TL_AdUtility::ShowRewardedAd("MoneyCup"));
    }
    EXPECT_TRUE(TL::TL_AdUtility::ShowInterstitialAd());
    // As an SDK's callbacks do, the answers come after the calls returned.
    EXPECT_TRUE(rewarded.empty());
    EXPECT_EQ(interstitials, 0);
    StepFrames(1);
    ASSERT_EQ(rewarded.size(), 50u);
    const auto rewards = std::count(rewarded.begin(), rewarded.end(), AdResult::REWARD);
    const auto closes = std::count(rewarded.begin(), rewarded.end(), AdResult::CLOSE);
    EXPECT_EQ(rewards + closes, 50);
    // Outcomes are simulated, so just the balance is fixed: with 50 answers, at least 26 must be
    // rewards.
    EXPECT_GT(rewards, closes);
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(TL::TransportLayer::AdManager->GetAvailableRewards(RewardedUnit()).at(0).Label, "test");
}

TEST_F(DevelopmentDoublesTest, EngineDoubleRequestLoopFillsFromSimulatedOutcomes) {
    StartServices();
    auto& engine = dynamic_cast<TL::Development::MoPubAdManager&>(TL::TransportLayer::AdManager->AdEngine());
    Engine::GameObject& host = GetScene().CreateObject("Host");
    engine.Initialize(&host.AddComponent<TL::CoroutineRunner>(), "any", true);
    engine.SetupInterstitial({"dev-int"});
    engine.SetInterstitialParameters({1});
    EXPECT_EQ(engine.GetSdkName(), "TestSDK");
    engine.RequestInterstitialAd("dev-int");
    EXPECT_FALSE(engine.IsInterstitialReady("dev-int"));
    // How long the fill takes depends on the simulated outcomes, so the test waits for readiness
    // up to a bound of 60 * 30 = 1800 instead of stepping a fixed time.
    EXPECT_TRUE(StepUntil([&] { return engine.IsInterstitialReady("dev-int"); }, 60 * 30));
    std::vector<AdResult> results;
    auto subscription = engine.OnInterstitialShowEvent().Subscribe([&](std::string, AdResult result) { results.push_back(result); });
    engine.ShowInterstitialAd("dev-int");
    EXPECT_TRUE(results.empty());
    StepFrames(1);
    EXPECT_EQ(results, std::vector<AdResult>{AdResult::CLOSE});
    EXPECT_FALSE(engine.IsInterstitialReady("dev-int"));
}

TEST_F(DevelopmentDoublesTest, ConsentRatingAndAnalyticsDoubles) {
    StartServices();
    TL::IGDPRManager& gdpr = *TL::TransportLayer::GDPRManager;
    // The optional holds a definite true, as opposed to no value. The rules apply but consent is
    // already given, so no dialog is due.
    EXPECT_EQ(gdpr.IsGdprApplicable(), std::optional<bool>(true));
    EXPECT_FALSE(gdpr.ShouldShowConsentDialog());
    EXPECT_TRUE(gdpr.CanCollectPersonalInfo());
    EXPECT_EQ(gdpr.GetCurrentConsentStatus(), TL::Consent::Status::Consented);
    TL::TransportLayer::RatingSystem->Rate();
    EXPECT_EQ(Sdks().Urls->Opened(), std::vector<std::string>{"market://details?id=com.moneyarcade.game"});
    Engine::LogCapture log(Ctx().GetLog());
    // An empty platform list logs one error and sends nothing.
    TL::TransportLayer::AnalyticManager->SendEvent("X", std::vector<TL::AnalyticPlatform>{});
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 1);
    EXPECT_TRUE(Sdks().GameAnalytics->Events().empty());
}

TEST_F(DevelopmentDoublesTest, TheServiceRootHoldsACrossPromotionClientOfEachSet) {
    struct Case {
        TL::ServiceSet Set;
        bool Development;
    };
    for (const Case c : {Case{TL::ServiceSet::Production, false}, Case{TL::ServiceSet::Development, true}}) {
        SCOPED_TRACE(c.Development);
        TL::TransportLayer::DestroyServices();
        CreateServices(c.Set);
        StartServices();
        ASSERT_NE(TL::TransportLayer::CrossPromotionManager, nullptr);
        TL::ICrossPromotionManager& cross = *TL::TransportLayer::CrossPromotionManager;
        EXPECT_EQ(dynamic_cast<TL::Development::CrossPromotionManager*>(&cross) != nullptr, c.Development);
        EXPECT_EQ(dynamic_cast<TL::Production::CrossPromotionManager*>(&cross) != nullptr, !c.Development);
        // Nothing in the game starts it, so neither set ever has a promotion.
        StepSeconds(2.0);
        EXPECT_FALSE(cross.IsAdLoaded());
        EXPECT_FALSE(cross.IsAdShowed());
        EXPECT_EQ(cross.GetAdTexture(), nullptr);
        cross.ShowStorePage(1);
        EXPECT_TRUE(Sdks().Urls->Opened().empty());
        // Both rounds share one scene, so the root and utility objects of this round are removed,
        // and a frame is stepped, before the next set is created.
        GetScene().Destroy(_root->Owner());
        GetScene().Destroy(_utility->Owner());
        StepFrames(1);
    }
}

} // namespace
} // namespace Testing
