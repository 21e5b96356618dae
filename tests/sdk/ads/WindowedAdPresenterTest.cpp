/*
 * Drives ads and the consent dialog through taps on a headless screen and checks what the
 * mediation reports back. A test calls MakeMediation, then ShowLoaded or ShowConsent to load and
 * open an overlay, steps time, and taps a button on it. The mediation's events are appended to Log
 * as short texts, so a test compares both what happened and in which order. GameTaps counts the
 * taps that get past the overlay to the game screen beneath. Two tests call SetUp again for each
 * case to start from a new context.
 */
#include "HeadlessFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdOverlay.h"
#include "sdk/ads/ConsentDialog.h"
#include "sdk/ads/OverlayWidgets.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/ads/WindowedAdPresenter.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vec2;

// A windowed mediation network on a 540x960 screen, over a game screen that
// is one big button counting the taps that reach it.
class WindowedAdPresenterTest : public Testing::HeadlessFixture {
protected:
    static constexpr double AdSeconds = 3.0;
    static constexpr const char* Interstitial = "int-unit";
    static constexpr const char* Rewarded = "rew-unit";

    // Builds the context and the game screen anew on each call, but leaves Log and GameTaps as
    // they were, so a test that repeats it clears Log itself.
    void SetUp() override {
        MakeContext(Engine::Context::Options{.ScreenWidth = 540, .ScreenHeight = 960});
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Engine::GameObject& game = GetScene().CreateObject("GameScreen");
        game.AddComponent<Engine::Canvas>().SortOrder = 10;
        Engine::GameObject& field = GetScene().CreateObject("Field", &game);
        field.AddComponent<Engine::RectTransform>().Stretch();
        field.AddComponent<Engine::Image>();
        _gameTaps = field.AddComponent<Engine::Button>().OnClick.Subscribe([this] { ++GameTaps; });
    }
    void TearDown() override {
        // The mediation and its presenter were built on Ctx(), so they go before the base class
        // takes the fixture down.
        Mediation.reset();
        HeadlessFixture::TearDown();
    }

    void MakeMediation(Sdk::WindowedAdPresenter::Options options = {}) {
        // The old subscriptions go first, while the mediation whose events they listen to still
        // exists.
        _subscriptions.clear();
        Mediation.reset();
        Sdk::AdNetworkScript script;
        // A fill of 1.0 and equal latency bounds leave nothing to chance: each load succeeds after
        // 0.1 seconds.
        script.Default.FillProbability = 1.0;
        script.Default.LatencyMin = 0.1;
        script.Default.LatencyMax = 0.1;
        script.Default.ShowSeconds = AdSeconds;
        script.Consent.GdprApplies = true;
        script.Consent.ShouldShowDialog = true;
        Mediation = std::make_unique<Sdk::SimulatedAdMediation>(Ctx(), script);
        Mediation->SetPresenter(std::make_unique<Sdk::WindowedAdPresenter>(Ctx(), options));
        _subscriptions.push_back(Mediation->RewardedReceivedReward.Subscribe(
            [this](std::string unit, std::string, float) { Log.push_back("reward " + unit); }));
        _subscriptions.push_back(
            Mediation->RewardedClosed.Subscribe([this](std::string unit) { Log.push_back("closed " + unit); }));
        _subscriptions.push_back(
            Mediation->InterstitialDismissed.Subscribe([this](std::string unit) { Log.push_back("dismissed " + unit); }));
        _subscriptions.push_back(Mediation->ConsentStatusChanged.Subscribe([this](int, int status, bool canCollect) {
            Log.push_back("consent " + std::to_string(status) + (canCollect ? " collect" : " no-collect"));
        }));
    }
    // Loading has to finish before the show call. The rewarded branch polls HasRewardedVideo until
    // the video is there; the interstitial branch waits 0.2 seconds, twice the scripted latency.
    void ShowLoaded(Sdk::AdFormat format) {
        if (format == Sdk::AdFormat::Rewarded) {
            Mediation->RequestRewardedVideo(Rewarded, 99999, 99999);
            ASSERT_TRUE(StepUntil([this] { return Mediation->HasRewardedVideo(Rewarded); }, 60));
            Mediation->ShowRewardedVideo(Rewarded);
        } else {
            Mediation->RequestInterstitial(Interstitial, "", "");
            StepSeconds(0.2);
            Mediation->ShowInterstitial(Interstitial);
        }
        StepFrames(1);
        ASSERT_NE(Overlay(), nullptr);
    }
    void ShowConsent() {
        Mediation->LoadConsentDialog();
        ASSERT_TRUE(StepUntil([this] { return Mediation->IsConsentDialogReady(); }, 60));
        Mediation->ShowConsentDialog();
        StepFrames(1);
        ASSERT_NE(Dialog(), nullptr);
    }

    // Looks the overlay up by object name on each call and gives null once it has left the scene,
    // so tests also use it to see that an ad is gone.
    Sdk::AdOverlay* Overlay() {
        Engine::GameObject* object = GetScene().Find("AdOverlay");
        return object != nullptr ? object->GetComponent<Sdk::AdOverlay>() : nullptr;
    }
    Sdk::ConsentDialog* Dialog() {
        Engine::GameObject* object = GetScene().Find("ConsentDialog");
        return object != nullptr ? object->GetComponent<Sdk::ConsentDialog>() : nullptr;
    }
    void TapButton(const Engine::Button& button) {
        // Taps the button's place on the screen instead of raising its click directly, so the
        // press is routed like a player's and anything lying above would take it.
        Tap(Sdk::OverlayWidgets::ScreenCentre(*button.Owner().GetComponent<Engine::RectTransform>()));
    }

    std::unique_ptr<Sdk::SimulatedAdMediation> Mediation;
    std::vector<std::string> Log;
    int GameTaps = 0;

private:
    Engine::Subscription _gameTaps;
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(WindowedAdPresenterTest, RewardedPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* Name;
        // Seconds stepped between the show and the tap on close: 2.5 is short of the 3.0 the ad
        // lasts, 3.1 is past it.
        double WaitSeconds;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"closed at once", 0.0, {"closed rew-unit"}},
        {"closed a moment before the end", AdSeconds - 0.5, {"closed rew-unit"}},
        {"watched to the end", AdSeconds + 0.1, {"reward rew-unit", "closed rew-unit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        MakeMediation();
        Log.clear();
        ShowLoaded(Sdk::AdFormat::Rewarded);
        ASSERT_TRUE(Overlay()->CloseButton().Owner().ActiveInHierarchy());
        StepSeconds(c.WaitSeconds);
        EXPECT_TRUE(Log.empty()) << "a shown ad in a window waits for the player";
        TapButton(Overlay()->CloseButton());
        // When the ad pays, the reward comes before the closed event; an early close gives the
        // closed event alone.
        EXPECT_EQ(Log, c.Expected);
        EXPECT_FALSE(Mediation->IsShowing());
        StepFrames(1);
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_EQ(GameTaps, 0);
    }
}

TEST_F(WindowedAdPresenterTest, InterstitialCloseButtonAppearsWhenItsCountdownEnds) {
    MakeMediation();
    ShowLoaded(Sdk::AdFormat::Interstitial);
    Sdk::AdOverlay& overlay = *Overlay();
    // One frame has passed, so slightly under 3 seconds remain and the label still says 3: the
    // rest is rounded up. A second later just under 2 remain, which reads as 2.
    EXPECT_EQ(overlay.CountdownLabel().Value(), "Ad ends in 3");
    EXPECT_FALSE(overlay.CloseButton().Owner().ActiveInHierarchy());
    // Where the close button will be, nothing answers yet, and the tap does
    // not fall through to the game.
    const Vec2 closeAt = Sdk::OverlayWidgets::ScreenCentre(*overlay.CloseButton().Owner().GetComponent<Engine::RectTransform>());
    Tap(closeAt);
    StepSeconds(1.0);
    EXPECT_EQ(overlay.CountdownLabel().Value(), "Ad ends in 2");
    EXPECT_TRUE(Log.empty());

    StepSeconds(AdSeconds);
    EXPECT_TRUE(overlay.IsCountdownOver());
    EXPECT_EQ(overlay.CountdownLabel().Value(), "Ad over");
    EXPECT_TRUE(overlay.CloseButton().Owner().ActiveInHierarchy());
    // Unlike the scripted player, it never closes by itself.
    StepSeconds(5.0);
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Mediation->IsShowing());

    Tap(closeAt);
    EXPECT_EQ(Log, std::vector<std::string>{"dismissed int-unit"});
    EXPECT_FALSE(Mediation->IsShowing());
    EXPECT_EQ(GameTaps, 0);
}

TEST_F(WindowedAdPresenterTest, TapsWhileAnOverlayShowsNeverReachTheGame) {
    MakeMediation();
    // The centre, two opposite corners 5 units inside the screen, and a point on the middle line.
    // None may lie on an overlay's button: a tap there would close it, and Overlay() or Dialog()
    // would be null below.
    const Vec2 points[] = {{270.0f, 480.0f}, {5.0f, 5.0f}, {535.0f, 955.0f}, {270.0f, 100.0f}};
    ShowLoaded(Sdk::AdFormat::Rewarded);
    for (const Vec2& point : points) {
        Tap(point);
    }
    EXPECT_EQ(GameTaps, 0);
    TapButton(Overlay()->CloseButton());
    ASSERT_EQ(Overlay(), nullptr);

    ShowConsent();
    for (const Vec2& point : points) {
        Tap(point);
    }
    EXPECT_EQ(GameTaps, 0);
    TapButton(Dialog()->DeclineButton());

    // With the overlays gone the same taps reach the game again.
    StepFrames(1);
    for (const Vec2& point : points) {
        Tap(point);
    }
    EXPECT_EQ(GameTaps, 4);
}

TEST_F(WindowedAdPresenterTest, ConsentDialogReportsThePlayersAnswer) {
    struct Case {
        const char* Name;
        bool Agree;
        // What CurrentConsentStatus gives after the answer; it is 0 until then.
        int Status;
        std::string Expected;
    };
    const Case cases[] = {
        {"agree", true, 4, "consent 4 collect"},
        {"no thanks", false, 1, "consent 1 no-collect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        MakeMediation();
        Log.clear();
        ShowConsent();
        // The scripted answer would have come after a second; a window waits.
        StepSeconds(3.0);
        EXPECT_TRUE(Log.empty());
        EXPECT_EQ(Mediation->CurrentConsentStatus(), 0);
        TapButton(c.Agree ? Dialog()->AgreeButton() : Dialog()->DeclineButton());
        EXPECT_EQ(Log, std::vector<std::string>{c.Expected});
        EXPECT_EQ(Mediation->CurrentConsentStatus(), c.Status);
        EXPECT_EQ(Mediation->CanCollectPersonalInfo(), c.Agree);
        StepFrames(1);
        EXPECT_EQ(Dialog(), nullptr);
        // The script still says ShouldShowDialog is true, but the player's answer turns the
        // question off.
        EXPECT_FALSE(Mediation->ShouldShowConsentDialog());
    }
}

TEST_F(WindowedAdPresenterTest, AutoplayWatchesAdsToTheEndAndGivesTheScriptedAnswer) {
    // With Autoplay on, the test taps nothing: the presenter itself closes the ads and answers the
    // dialog, here with no.
    MakeMediation({.Autoplay = true, .AutoplayConsents = false});
    ShowLoaded(Sdk::AdFormat::Rewarded);
    StepSeconds(AdSeconds - 0.5);
    EXPECT_TRUE(Log.empty()) << "the bot waits the countdown out";
    ASSERT_TRUE(StepUntil([this] { return !Mediation->IsShowing(); }, 120));
    EXPECT_EQ(Log, (std::vector<std::string>{"reward rew-unit", "closed rew-unit"}));

    Log.clear();
    ShowLoaded(Sdk::AdFormat::Interstitial);
    // The limit is larger than the 120 above because the whole 3 seconds are still to run, while
    // the rewarded ad had already been stepped for 2.5.
    ASSERT_TRUE(StepUntil([this] { return !Mediation->IsShowing(); }, 400));
    EXPECT_EQ(Log, std::vector<std::string>{"dismissed int-unit"});

    Log.clear();
    ShowConsent();
    ASSERT_TRUE(StepUntil([this] { return !Log.empty(); }, 60));
    EXPECT_EQ(Log, std::vector<std::string>{"consent 1 no-collect"});
    EXPECT_EQ(GameTaps, 0);
}

TEST_F(WindowedAdPresenterTest, MediationGoneBeforeTheOverlayClosesIsNotCalled) {
    MakeMediation();
    ShowLoaded(Sdk::AdFormat::Rewarded);
    // Taken before the mediation goes. The overlay has to outlive it, or this reference would
    // dangle by the time of the tap.
    Engine::Button& close = Overlay()->CloseButton();
    Mediation.reset();
    TapButton(close);
    StepFrames(1);
    EXPECT_EQ(Overlay(), nullptr);
    // The subscriptions are still held, so an empty Log shows that closing raised none of the
    // events they listen to.
    EXPECT_TRUE(Log.empty());
}

} // namespace
