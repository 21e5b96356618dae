#include "../../ui/ScreensFixture.h"

#include "game/minigames/money_run/MoneyRunMiniGame.h"
#include "game/minigames/money_run/MoneyRunMiniGameController.h"
#include "game/minigames/money_run/MoneyRunTemplate.h"
#include "game/minigames/money_run/PlayerCharacter.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"

#include <numeric>

namespace Testing {
namespace {

using namespace GameMechBehaviours::MiniGames::MoneyRun;
using UI::Popups::RewardedOptionPopupUI;
using UI::Popups::RewardedOptionPopupVariantUI;

// The run over the real screens and ad layer, so a death goes through the
// rewarded-option popup and a watched video.
class MoneyRunSecondChanceTest : public ScreensFixture {
protected:
    void StartRun() {
        CreateServices(TL::ServiceSet::Production, FillingScript());
        Assemble();
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(MakePrefab({}).Template);
        root.SetActive(false);
        scene.EndBuild();
        Game = root.GetComponent<MoneyRunMiniGame>();
        Controller = Game->controller;
        Runner = Controller->playerCharacter;
        // Three bundles on the middle line, then a shredder across it.
        Controller->levels = {MoneyRunLevel{.Length = 30.0f,
                                            .Speed = 5.0f,
                                            .MoneyItems = {{0.0f, 5.0f}, {0.0f, 6.5f}, {0.0f, 8.0f}},
                                            .Shredders = {{.X = 0.0f, .Z = 12.0f, .Width = 1.6f}}}};
        _subscriptions.push_back(Game->Scored.Subscribe([this](int score) { Scores.push_back(score); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool success) { Results.push_back(success); }));
        Game->ActivateMiniGame(0);
        StepFrames(1);
        // A finger down and up in the middle of the screen starts the run.
        Tap(Ctx().ScreenSize() * 0.5f);
    }
    void TearDown() override {
        _subscriptions.clear();
        ScreensFixture::TearDown();
    }
    RewardedOptionPopupUI& Popup() { return *Screens->GetPopupUI<RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup); }
    // Dies on the shredder and waits for the offer's buttons.
    void DieAndWaitForTheOffer() {
        ASSERT_TRUE(StepUntil([this] { return Runner->isDead; }, 600));
        ASSERT_TRUE(StepUntil([this] { return Popup().IsOpen(); }, 600));
        StepSeconds(RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    }
    int Total() const { return std::accumulate(Scores.begin(), Scores.end(), 0); }

    MoneyRunMiniGame* Game = nullptr;
    MoneyRunMiniGameController* Controller = nullptr;
    PlayerCharacter* Runner = nullptr;
    std::vector<int> Scores;
    std::vector<bool> Results;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(MoneyRunSecondChanceTest, AWatchedVideoPutsTheRunnerBackAndThePicksScoreAgain) {
    StartRun();
    DieAndWaitForTheOffer();
    EXPECT_EQ(Total(), 90);
    EXPECT_TRUE(Controller->IsOfferingSecondChance());
    TapButton(*Popup().CurrentPopupObject()->GetLinks().RetryButton);
    ASSERT_TRUE(StepUntil([this] { return !Runner->isDead; }, 600));
    EXPECT_EQ(Runner->GetTransform().Position(), Runner->startPos);
    EXPECT_TRUE(Runner->characterModel->ActiveSelf());
    EXPECT_TRUE(Results.empty());
    ASSERT_TRUE(StepUntil([this] { return Controller->IsRunning(); }, 120));

    // The three bundles lie on the track again and pay again; the same
    // shredder ends this run too, and declining ends the level.
    DieAndWaitForTheOffer();
    EXPECT_EQ(Scores, std::vector<int>(6, 30));
    TapButton(*Popup().CurrentPopupObject()->GetLinks().NoThanksButton);
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 600));
    EXPECT_EQ(Results, std::vector<bool>{false});
    EXPECT_EQ(Total(), 180);
    EXPECT_EQ(Traced("MoneyRunSecondChance"), 1);
}

} // namespace
} // namespace Testing
