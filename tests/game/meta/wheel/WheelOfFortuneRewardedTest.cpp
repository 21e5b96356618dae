/*
 * Checks what becomes of the mega wheel's offer when a video is watched, closed early or not
 * available. ReachTheMegaWheel() sets up the services with a scripted ad network, plays the single
 * free spin and stops once the offer is up. From there each test presses the buttons and follows
 * the manager's results. Scores therefore already holds one award when a test takes over, and a
 * second entry can only come from the mega spin.
 */
#include "../../ui/ScreensFixture.h"

#include "engine/render/Camera.h"
#include "game/meta/wheel/Slice.h"
#include "game/meta/wheel/Wheel.h"
#include "game/meta/wheel/Wheel3DButton.h"
#include "game/meta/wheel/WheelOfFortuneManager.h"
#include "game/meta/wheel/WheelOfFortuneTemplate.h"

#include <numeric>

namespace Testing {
namespace {

using namespace GameMechBehaviours::MetaGames::Wheel;

// The wheel over the real screens and ad layer, so the mega wheel's video
// is shown (or not) by the ad network stand-in.
class WheelOfFortuneRewardedTest : public ScreensFixture {
protected:
    void TearDown() override {
        // The subscriptions go before the scene and its manager, and the static turn count returns
        // to 3 for later tests.
        _subscriptions.clear();
        Managers::GameConfig::SetWheelTurnCount(3);
        ScreensFixture::TearDown();
    }
    // One free spin, then the mega wheel is up with its two buttons.
    void ReachTheMegaWheel(Sdk::AdNetworkScript script) {
        // The ad script is handed over when the services are created, so it must be complete
        // before this call.
        CreateServices(TL::ServiceSet::Production, script);
        Assemble();
        Managers::GameConfig::SetWheelTurnCount(1);
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(MakePrefab({}).Template);
        root.SetActive(false);
        scene.EndBuild();
        Manager = root.GetComponent<WheelOfFortuneManager>();
        _subscriptions.push_back(Manager->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Manager->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        Manager->ActivateMiniGame(0);
        ASSERT_TRUE(StepUntil([this] { return !Manager->IsAnimating(); }, 600));
        TapOn(*Manager->GetLinks().TurnButton);
        ASSERT_TRUE(StepUntil([this] { return Manager->IsMegaPhase() && !Manager->IsAnimating(); }, 1200));
        // Fixes the starting point: the free spin has paid and the mega wheel has not.
        ASSERT_EQ(Scores.size(), 1u);
    }
    void TapOn(const Engine::Component& thing) {
        const Engine::Vec3 s = Manager->MiniGameCamera()->WorldToScreenPoint(thing.GetTransform().Position());
        Tap(Engine::Vec2(s.x, s.y));
    }

    WheelOfFortuneManager* Manager = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(WheelOfFortuneRewardedTest, AWatchedVideoSpinsTheMegaWheelOnceEvenWhenPressedTwice) {
    ReachTheMegaWheel(FillingScript());
    TapOn(*Manager->GetLinks().RewardedButton);
    ASSERT_TRUE(Manager->IsWaitingForVideo());
    // Pressed again, and no thanks, while the video is on its way.
    TapOn(*Manager->GetLinks().RewardedButton);
    TapOn(*Manager->GetLinks().NoThanksButton);
    EXPECT_TRUE(Results.empty());
    // The second press must not ask again, and no thanks must not end the level while the video is
    // pending.
    EXPECT_EQ(Sent("UI_Button_Rewarded_SpinMega").size(), 1u);
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 60 * 20));
    // Leaves time for a late duplicate spin or result to show itself.
    StepSeconds(3.0);
    EXPECT_EQ(Results, std::vector<bool>{true});
    ASSERT_EQ(Scores.size(), 2u);
    EXPECT_EQ(Scores[1], Manager->GetLinks().RewardedWheel->SelectedSlice()->_money);
    // One free spin and one mega spin.
    EXPECT_EQ(Traced("WheelSpin"), 2);
}

TEST_F(WheelOfFortuneRewardedTest, AClosedOrMissingVideoEndsTheLevelWithNoFurtherAward) {
    Sdk::AdNetworkScript closing = FillingScript();
    // A probability of 1 makes every video close before its reward, so the outcome does not hang
    // on chance.
    closing.Default.CloseEarlyProbability = 1.0;
    ReachTheMegaWheel(closing);
    TapOn(*Manager->GetLinks().RewardedButton);
    // A video that was shown but cut short uses up the offer: the level ends by itself, with only
    // the free spin paid.
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 60 * 20));
    EXPECT_EQ(Results, std::vector<bool>{true});
    EXPECT_EQ(Scores.size(), 1u);

    // The second half needs services with another script, so the fixture is taken down and set up
    // by hand. The lists belong to the test object and survive this, hence the clearing below.
    TearDown();
    SetUp();
    Results.clear();
    Scores.clear();
    Sdk::AdNetworkScript empty = FillingScript();
    // With no video ever filled, nothing can be shown. Unlike the closed video, this leaves the
    // offer open, and the player has to decline it to end the level.
    empty.Default.FillProbability = 0.0;
    ReachTheMegaWheel(empty);
    TapOn(*Manager->GetLinks().RewardedButton);
    EXPECT_EQ(Traced("FeedbackShown"), 1);
    EXPECT_EQ(Ctx().Trace().RecordedOf("FeedbackShown")[0]["text"], WheelOfFortuneManager::NoVideoText);
    EXPECT_FALSE(Manager->IsWaitingForVideo());
    EXPECT_TRUE(Results.empty()) << "the offer stays up";
    TapOn(*Manager->GetLinks().NoThanksButton);
    EXPECT_EQ(Results, std::vector<bool>{true});
    EXPECT_EQ(Scores.size(), 1u);
}

} // namespace
} // namespace Testing
