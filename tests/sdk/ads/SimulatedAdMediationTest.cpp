/*
 * Drives the simulated ad network through a headless engine context and checks its callbacks
 * against lines of text. The fixture builds the network from a script with fixed timings and turns
 * the callbacks it subscribes to into entries of one shared list, so a test requests or shows ads,
 * steps simulated time and compares that list. Tests that need other settings build the network
 * again with a changed script. The last test uses a counting component to see whether the scene
 * runs while something covers the game.
 */
#include "HeadlessFixture.h"

#include "sdk/ads/SimulatedAdMediation.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::DeviceInfo;

// The local mediation network alone, recording every callback it raises in
// order as "event unit [text]".
class SimulatedAdMediationTest : public Testing::HeadlessFixture {
protected:
    static constexpr const char* Interstitial = "int-unit";
    static constexpr const char* Rewarded = "rew-unit";

    // The minimum and maximum latency are equal and the fill is certain, so a load ends after
    // exactly 1 s. The tests step 1.1 s to get just past it, and 2.1 s to get past a 2 s show.
    // Changing these numbers shifts the expectations of nearly every test here.
    static Sdk::AdNetworkScript Script() {
        Sdk::AdNetworkScript script;
        script.Default.FillProbability = 1.0;
        script.Default.LatencyMin = 1.0;
        script.Default.LatencyMax = 1.0;
        script.Default.ShowSeconds = 2.0;
        return script;
    }

    void SetUp() override {
        HeadlessFixture::SetUp();
        Make(Script());
    }
    // The network was built on the context, so it goes before the base class takes its own state
    // down, and the subscriptions go before the network they listen to.
    void TearDown() override {
        _subscriptions.clear();
        Mediation.reset();
        HeadlessFixture::TearDown();
    }

    // Can be called again within a test to swap the script or to act as a new start of the game.
    // The old subscriptions are dropped first, because the assignment below destroys the network
    // they belong to. Events is left alone, so earlier lines stay until a test clears them.
    void Make(Sdk::AdNetworkScript script) {
        _subscriptions.clear();
        Mediation = std::make_unique<Sdk::SimulatedAdMediation>(Ctx(), std::move(script));
        Sdk::SimulatedAdMediation& m = *Mediation;
        // Returns a handler that keeps the name pointer, which is fine because the names passed in
        // are string literals and outlive the network.
        auto record = [this](const char* name) {
            return [this, name](std::string unit) { Events.push_back(std::string(name) + " " + unit); };
        };
        auto recordText = [this](const char* name) {
            return [this, name](std::string unit, std::string text) {
                Events.push_back(std::string(name) + " " + unit + " " + text);
            };
        };
        _subscriptions.push_back(m.InterstitialLoaded.Subscribe(record("loaded")));
        _subscriptions.push_back(m.InterstitialFailed.Subscribe(recordText("failed")));
        _subscriptions.push_back(m.InterstitialExpired.Subscribe(record("expired")));
        _subscriptions.push_back(m.InterstitialShown.Subscribe(record("shown")));
        _subscriptions.push_back(m.InterstitialFailedToShow.Subscribe(recordText("failedToShow")));
        _subscriptions.push_back(m.InterstitialDismissed.Subscribe(record("dismissed")));
        _subscriptions.push_back(m.RewardedLoaded.Subscribe(record("loaded")));
        _subscriptions.push_back(m.RewardedExpired.Subscribe(record("expired")));
        _subscriptions.push_back(m.RewardedFailedToPlay.Subscribe(recordText("failedToPlay")));
        _subscriptions.push_back(m.RewardedClosed.Subscribe(record("closed")));
        // The banner callback carries a float as well, so it needs its own handler, which drops
        // that number.
        _subscriptions.push_back(m.BannerLoaded.Subscribe([this](std::string unit, float) { Events.push_back("loaded " + unit); }));
        _subscriptions.push_back(m.BannerFailed.Subscribe(recordText("failed")));
        // The time is written in tenths of a second, rounded to the nearest: 0.5 s gives 5.0 +
        // 0.5, cut to 5.
        _subscriptions.push_back(m.AdapterResponseTime.Subscribe([this](std::string unit, double seconds) {
            Events.push_back("responseTime " + unit + " " + std::to_string(static_cast<int>(seconds * 10.0 + 0.5)));
        }));
    }

    // Leaves one interstitial and one rewarded ad ready, 0.1 s after they filled, and an empty
    // event list, so a test sees just what follows the loads.
    void LoadBoth() {
        Mediation->RequestInterstitial(Interstitial, "", "");
        Mediation->RequestRewardedVideo(Rewarded, 99999.0, 99999.0);
        StepSeconds(1.1);
        Events.clear();
    }

    std::unique_ptr<Sdk::SimulatedAdMediation> Mediation;
    std::vector<std::string> Events;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(SimulatedAdMediationTest, LoadsFailWhileOffline) {
    Ctx().Device().SetReachability(DeviceInfo::NetworkReachability::NotReachable);
    Mediation->RequestBanner("banner-unit", 5, 320, 50);
    Mediation->RequestInterstitial(Interstitial, "", "");
    StepSeconds(1.1);
    // The failures come in the order of the requests, and no "responseTime" line accompanies them.
    EXPECT_EQ(Events, (std::vector<std::string>{"failed banner-unit No internet connection detected.",
                                                "failed int-unit No internet connection detected."}));
    // Back online, the next load fills.
    Ctx().Device().SetReachability(DeviceInfo::NetworkReachability::ReachableViaLocalAreaNetwork);
    Events.clear();
    Mediation->RequestInterstitial(Interstitial, "", "");
    StepSeconds(1.1);
    EXPECT_EQ(Events, (std::vector<std::string>{"loaded int-unit", "responseTime int-unit 8"}));
}

TEST_F(SimulatedAdMediationTest, TheAdapterResponseTimeFollowsTheFill) {
    Sdk::AdNetworkScript script = Script();
    // Half of the fixed 1 s latency is 0.5 s, which the recorder writes as 5.
    script.Default.NetworkResponseShare = 0.5;
    Make(script);
    Mediation->RequestRewardedVideo(Rewarded, 99999.0, 99999.0);
    StepSeconds(1.1);
    EXPECT_EQ(Events, (std::vector<std::string>{"loaded rew-unit", "responseTime rew-unit 5"}));
}

TEST_F(SimulatedAdMediationTest, AShowWhileAnotherAdIsUpFailsWithACallbackOnALaterFrame) {
    LoadBoth();
    Mediation->ShowInterstitial(Interstitial);
    Mediation->ShowRewardedVideo(Rewarded);
    // The refused rewarded show has not called back yet. Its failure arrives in the next frame,
    // not inside the call, so callers can rely on not being re-entered.
    EXPECT_EQ(Events, std::vector<std::string>{"shown int-unit"});
    StepFrames(1);
    EXPECT_EQ(Events, (std::vector<std::string>{"shown int-unit", "failedToPlay rew-unit Another ad is already showing.",
                                                "closed rew-unit"}));
    // The rewarded ad was not used up, and the interstitial still closes.
    EXPECT_TRUE(Mediation->HasRewardedVideo(Rewarded));
    // The show lasts 2 s and one frame has already passed, so this step ends it.
    StepSeconds(2.1);
    EXPECT_EQ(Events.back(), "dismissed int-unit");
    // Now the rewarded one shows; the interstitial asked meanwhile fails.
    Events.clear();
    Mediation->ShowRewardedVideo(Rewarded);
    Mediation->ShowInterstitial(Interstitial);
    StepFrames(1);
    // No line marks the start of the rewarded show, as the fixture subscribes to no such callback;
    // the refusal is the sole entry.
    EXPECT_EQ(Events, std::vector<std::string>{"failedToShow int-unit Another ad is already showing."});
    StepSeconds(2.1);
    EXPECT_EQ(Events.back(), "closed rew-unit");
}

TEST_F(SimulatedAdMediationTest, LoadedAdsExpireUnlessShownOrLoadedAgain) {
    Sdk::AdNetworkScript script = Script();
    script.Default.ExpireSeconds = 30.0;
    Make(script);
    LoadBoth();
    // LoadBoth ends at 1.1 s, so this reaches 28.1 s, when the ads are 27.1 s old. The next 3 s
    // make them 30.1 s old, just past the limit of 30.
    StepSeconds(27.0); // filled at 1 s
    EXPECT_TRUE(Events.empty());
    EXPECT_TRUE(Mediation->HasRewardedVideo(Rewarded));
    StepSeconds(3.0);
    EXPECT_EQ(Events, (std::vector<std::string>{"expired int-unit", "expired rew-unit"}));
    EXPECT_FALSE(Mediation->HasRewardedVideo(Rewarded));
    // A shown ad does not expire later.
    LoadBoth();
    Mediation->ShowRewardedVideo(Rewarded);
    // The rewarded ad closes after its 2 s show and gets no expiry line, while the untouched
    // interstitial reaches 32.1 s after its request, beyond its expiry at 31 s.
    StepSeconds(31.0);
    EXPECT_EQ(Events, (std::vector<std::string>{"closed rew-unit", "expired int-unit"}));
}

TEST_F(SimulatedAdMediationTest, TheConsentAnswerIsRememberedAcrossStartsUnlessScriptedOtherwise) {
    struct Case {
        bool Remembered;
        bool AsksAgain;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.Remembered);
        // Both cases share one device store, so an answer remembered by the first would otherwise
        // carry into the second.
        Ctx().Store().DeleteAll();
        Sdk::AdNetworkScript script = Script();
        script.Consent.ShouldShowDialog = true;
        script.Consent.PlayerConsents = false;
        script.Consent.Remembered = c.Remembered;
        Make(script);
        ASSERT_TRUE(Mediation->ShouldShowConsentDialog());
        Mediation->LoadConsentDialog();
        StepSeconds(0.5);
        Mediation->ShowConsentDialog();
        StepSeconds(1.1);
        EXPECT_EQ(Mediation->CurrentConsentStatus(), 1); // denied
        // The next start of the game: a new SDK over the same device.
        Make(script);
        // A remembered refusal is still status 1 and the dialog stays away; a forgotten one is
        // back to 0 and the dialog is due again.
        EXPECT_EQ(Mediation->ShouldShowConsentDialog(), c.AsksAgain);
        EXPECT_EQ(Mediation->CurrentConsentStatus(), c.AsksAgain ? 0 : 1);
    }
}

} // namespace

namespace {

// Counts the frames the game's own components get.
class UpdateCounter : public Engine::Component {
public:
    int Updates = 0;

protected:
    void Update() override { ++Updates; }
};

// A full-screen ad or the consent dialog sends the game to the background,
// headless too: its time and its components stand still until they close.
TEST_F(SimulatedAdMediationTest, TheGameIsPausedWhileAnAdOrTheConsentDialogIsUp) {
    auto& counter = Ctx().GetScene().CreateObject("Game").AddComponent<UpdateCounter>();
    // Checks 0.2 s on either side of the expected close. For a 2 s ad it looks at 1.8 s, still
    // paused, and at 2.2 s, running again; for the 1 s dialog at 0.8 s and 1.2 s. It must be
    // called right after the show, since the seconds count from there.
    const auto expectPausedFor = [&](const char* what, double seconds) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(Ctx().IsApplicationPaused());
        // Read once the pause has begun, so that frames from before the show don't count against
        // it.
        const int updates = counter.Updates;
        StepSeconds(seconds - 0.2);
        EXPECT_TRUE(Ctx().IsApplicationPaused());
        EXPECT_EQ(Ctx().GetTime().DeltaTime(), 0.0f) << "the game gets no time";
        EXPECT_EQ(counter.Updates, updates) << "the game's components wait";
        StepSeconds(0.4);
        EXPECT_FALSE(Ctx().IsApplicationPaused()) << "closed, the game goes on";
        StepFrames(2);
        EXPECT_GT(counter.Updates, updates);
        EXPECT_GT(Ctx().GetTime().DeltaTime(), 0.0f);
    };
    LoadBoth();
    Mediation->ShowInterstitial(Interstitial);
    expectPausedFor("interstitial", 2.0);
    // The rewarded ad from LoadBoth is still ready, as the interstitial's show did not use it up.
    Mediation->ShowRewardedVideo(Rewarded);
    expectPausedFor("rewarded", 2.0);
    EXPECT_FALSE(Ctx().IsApplicationPaused());

    Sdk::AdNetworkScript script = Script();
    script.Consent.ShouldShowDialog = true;
    Make(script);
    Mediation->LoadConsentDialog();
    StepSeconds(3.0);
    ASSERT_TRUE(Mediation->IsConsentDialogReady());
    Mediation->ShowConsentDialog();
    expectPausedFor("consent dialog", 1.0);
}

} // namespace
