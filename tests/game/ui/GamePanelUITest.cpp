/*
 * Raises score, chest, drag and restart events against the assembled game panel and reads back its
 * labels, icons and visibility. A score change appears at once as a floating amount, while the
 * total label follows after a delay, so many tests step time to just before and just after that
 * moment. The session score, the stored wallet and the label have to agree once the delay is over.
 * Saved values that should show at the start are written before the assembly.
 */
#include "ScreensFixture.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/ExternalEvents.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/ui/GamePanelUI.h"

namespace Testing {
namespace {

using Managers::LevelManager;
using UI::Panels::GamePanelUI;

// Looks the panel up again on each call, so a test can use these helpers at any point after
// Assemble.
class GamePanelUITest : public ScreensFixture {
protected:
    GamePanelUI& Panel() { return *Screens->GetPanelUI<GamePanelUI>(UI::PanelTypes::GamePanel); }
    const GamePanelUI::Links& Links() { return Panel().GetLinks(); }
    std::string ScoreLabel() { return Links().CurrentScoreText->Value(); }
    static bool Active(const Engine::GameObject* object) { return object->ActiveSelf(); }
};

TEST_F(GamePanelUITest, ShowsTheLevelAndTotalWhenALevelStarts) {
    // Both values are saved before Assemble so that the starting level picks them up. The saved
    // level counts from zero, so 4 is shown as level 5.
    Ctx().Store().SetInt("__SCORESAVEKEY__", 250);
    Ctx().Store().SetInt("__FISHLEVELSAVEKEY__", 4);
    Assemble();
    EXPECT_EQ(Links().LevelText->Value(), "Level 5");
    EXPECT_EQ(ScoreLabel(), std::to_string(LevelManager::Session().Score()));
}

TEST_F(GamePanelUITest, ScoreChangesFloatTheirAmountAndUpdateTheTotalLate) {
    struct Case {
        int Change;
        bool Scored; // a level score, or a change from outside the level
        const char* Label;
        bool Praise;
        bool Blame;
    };
    // The same amount can mean different things by its source. A scored 0 is a miss, shown as "0"
    // in the lost label with blame; a 0 from outside the level is shown as "+0" in the gained
    // label with no verdict. Changes from outside bring neither praise nor blame, whatever their
    // sign.
    const Case cases[] = {
        {10, true, "+10", true, false},
        {-10, true, "-10", false, true},
        {0, true, "0", false, true}, // a scored 0 counts as a miss
        {500, false, "+500", false, false},
        {0, false, "+0", false, false},
        {-40, false, "-40", false, false},
    };
    Assemble();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Change);
        // Lets the previous case's delayed total arrive first, so that the label remembered below
        // is a settled one.
        StepSeconds(2.0);
        // Both bubbles are hidden by hand, because one left over from the case before would look
        // like a verdict on this one.
        Links().PositiveFeedback->SetActive(false);
        Links().NegativeFeedback->SetActive(false);
        const std::string before = ScoreLabel();
        if (c.Scored) {
            Level->OnMiniGameScored(c.Change);
        } else {
            Level->OnRealScoreUpdated(c.Change);
        }
        // Zero falls on different sides: a scored change needs more than 0 to count as a gain, an
        // outside change needs only 0.
        const bool gain = c.Scored ? c.Change > 0 : c.Change >= 0;
        Engine::Text* floating = gain ? Links().GainedScoreText : Links().LostScoreText;
        EXPECT_EQ(floating->Value(), c.Label);
        EXPECT_TRUE(Active(&floating->Owner()));
        EXPECT_EQ(Active(Links().PositiveFeedback), c.Praise);
        EXPECT_EQ(Active(Links().NegativeFeedback), c.Blame);
        // The two steps bracket the delay: 0.1 seconds before it the old total still stands, and
        // 0.1 seconds after it the new one is shown.
        StepSeconds(GamePanelUI::ScoreLabelDelay - 0.1);
        EXPECT_EQ(ScoreLabel(), before) << "the total waits for the floating amount";
        StepSeconds(0.2);
        EXPECT_EQ(ScoreLabel(), std::to_string(LevelManager::Session().Score()));
    }
}

TEST_F(GamePanelUITest, TwoQuickChangesEndOnTheLaterTotal) {
    Assemble();
    Level->OnMiniGameScored(10);
    // The changes come at 0 and 0.4 seconds. At 0.9 the first has reached the label and the second
    // has not, so it reads 10 less than the total; at 1.4 both have. This holds for a label delay
    // above 0.5 and below 0.9 seconds, so a new delay means new steps here.
    StepSeconds(0.4);
    Level->OnMiniGameScored(10);
    const int total = LevelManager::Session().Score();
    StepSeconds(0.5);
    EXPECT_EQ(ScoreLabel(), std::to_string(total - 10));
    StepSeconds(0.5);
    EXPECT_EQ(ScoreLabel(), std::to_string(total));
}

// The wallet holds 20 and the level loses 30: the counter stops at zero, as
// the store does, and every later change counts from there.
TEST_F(GamePanelUITest, TheCounterShowsWhatTheStoreHoldsWhenALossMeetsAThinWallet) {
    Ctx().Store().SetInt("__SCORESAVEKEY__", 20);
    Assemble();
    EXPECT_EQ(ScoreLabel(), "20");
    Level->OnMiniGameScored(-30);
    EXPECT_EQ(Links().LostScoreText->Value(), "-30") << "the level's own score floats up";
    StepSeconds(1.0);
    EXPECT_EQ(ScoreLabel(), "0");
    Level->OnMiniGameScored(10);
    StepSeconds(1.0);
    EXPECT_EQ(ScoreLabel(), "10");
    // Completing the level must not apply its score of -20 to the wallet again: the counter, the
    // manager and the store all stay at 10, also after the next level has started.
    LevelManager::LevelSessionCompleted.Raise(true);
    EXPECT_EQ(Managers::GameDataManager::Score(), 10);
    EXPECT_EQ(Ctx().Store().GetInt("__SCORESAVEKEY__"), 10);
    ASSERT_TRUE(StepUntil([&] { return LevelManager::Session().CurrentLevelIndex() == 1; }, 300));
    StepSeconds(0.5);
    EXPECT_EQ(ScoreLabel(), "10");

    // A spend the wallet cannot cover takes what there is, and says so.
    std::vector<int> announced;
    // The returned subscription is kept for the rest of the test, and the list it writes to is
    // declared before it, so the list outlives the handler.
    auto heard = Managers::GameDataManager::RealScoreUpdated.Subscribe([&](int change) { announced.push_back(change); });
    Managers::GameDataManager::OnMergeGemsMoneyChanged(-50);
    // The wallet holds 10 and 50 is asked for, so the change announced is -10 and not -50. The
    // floating label uses the same cut amount.
    EXPECT_EQ(announced, std::vector<int>{-10});
    EXPECT_EQ(Links().LostScoreText->Value(), "-10");
    StepSeconds(1.0);
    EXPECT_EQ(ScoreLabel(), "0");
    EXPECT_EQ(Ctx().Store().GetInt("__SCORESAVEKEY__"), 0);
}

// The chest room stops the game's time; its money must still reach the
// counter as each chest opens, not when the room closes.
TEST_F(GamePanelUITest, ChestMoneyCountsUpWhileTheGamesTimeStandsStill) {
    Assemble();
    // With the time scale at zero, anything that counts scaled game time stands still, so the
    // label's delay has to run on unscaled time to pass.
    GetTime().SetTimeScale(0.0f);
    Managers::ExternalEvents::ChestOpened.Raise(300, false);
    EXPECT_EQ(Links().GainedScoreText->Value(), "+300");
    StepSeconds(GamePanelUI::ScoreLabelDelay + 0.1);
    EXPECT_EQ(ScoreLabel(), "300");
    EXPECT_FALSE(Active(&Links().GainedScoreText->Owner())) << "the floating amount has risen and gone";
    // The second chest is opened while the scale is still zero and adds to the first: 300 and 120
    // give 420, which has to match the manager's score too.
    Managers::ExternalEvents::ChestOpened.Raise(120, false);
    StepSeconds(GamePanelUI::ScoreLabelDelay + 0.1);
    EXPECT_EQ(ScoreLabel(), "420");
    EXPECT_EQ(ScoreLabel(), std::to_string(Managers::GameDataManager::Score()));
    GetTime().SetTimeScale(1.0f);
}

TEST_F(GamePanelUITest, FeedbackBubblesHideAtTheirAnimationEnd) {
    Assemble();
    Level->OnMiniGameScored(10);
    EXPECT_TRUE(Active(Links().PositiveFeedback));
    const std::string& praise = Links().PositiveFeedbackText->Value();
    // The praise is one of a list of texts, so the test asks for membership and not for a certain
    // wording.
    EXPECT_NE(std::find(Links().PositiveFeedbacks.begin(), Links().PositiveFeedbacks.end(), praise), Links().PositiveFeedbacks.end());
    StepSeconds(GamePanelUI::FeedbackSeconds + 0.1);
    EXPECT_FALSE(Active(Links().PositiveFeedback));
}

TEST_F(GamePanelUITest, VibrationButtonTogglesTheStoredSettingAndItsIcon) {
    Assemble();
    // The first tap is expected to turn vibration off, so this order also checks that the setting
    // starts on. The second tap brings it back.
    for (const bool expected : {false, true}) {
        SCOPED_TRACE(expected);
        TapButton(*Links().VibrateButton);
        EXPECT_EQ(Managers::GameDataManager::IsVibrateEnabled(), expected);
        EXPECT_EQ(Active(Links().VibrateOn), expected);
        EXPECT_EQ(Active(Links().VibrateOff), !expected);
    }
}

TEST_F(GamePanelUITest, RestartButtonRestartsAndHidesForMiniGamesThatForbidIt) {
    Assemble();
    const int restarts = Traced("LevelRestarted");
    const int loads = Traced("LevelDataLoaded");
    TapButton(*Links().RefreshLevelButton);
    EXPECT_EQ(Traced("ButtonClicked"), 1);
    // The two counts are added because a restart may show in the trace as either event; one more
    // of either is enough.
    EXPECT_GT(Traced("LevelRestarted") + Traced("LevelDataLoaded"), restarts + loads);
    // The whole button goes, its lip included, and comes back.
    Engine::GameObject& face = Links().RefreshLevelButton->Owner();
    // The button's own object is the face and its parent carries the lip. The parent has to be the
    // one switched off, or the lip would stay on screen; the face then disappears through the
    // hierarchy.
    Managers::MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Raise();
    EXPECT_FALSE(face.ActiveInHierarchy());
    ASSERT_NE(face.Parent(), nullptr);
    EXPECT_FALSE(face.Parent()->ActiveSelf());
    Managers::MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Raise();
    EXPECT_TRUE(face.ActiveInHierarchy());
}

TEST_F(GamePanelUITest, HintZonesFadeInTowardTheDraggedSide) {
    Assemble();
    auto alphaOf = [](Engine::GameObject* zone) { return zone->GetComponentsInChildren<Engine::Graphic>(true).front()->Alpha(); };
    using GameMechBehaviours::GameItems::MoneyBehaviour;
    // The sign of the drag picks the zone and its size is the alpha: 0.6 lights the take zone to
    // 0.6, then -0.3 lights the shred zone to 0.3 and takes the other back to 0.
    MoneyBehaviour::MoneyMoved.Raise(0.6f);
    EXPECT_FLOAT_EQ(alphaOf(Links().TakeField), 0.6f);
    EXPECT_FLOAT_EQ(alphaOf(Links().ShredField), 0.0f);
    MoneyBehaviour::MoneyMoved.Raise(-0.3f);
    EXPECT_FLOAT_EQ(alphaOf(Links().TakeField), 0.0f);
    EXPECT_FLOAT_EQ(alphaOf(Links().ShredField), 0.3f);
    Level->OnMiniGameScored(10);
    EXPECT_FLOAT_EQ(alphaOf(Links().ShredField), 0.0f) << "a decision clears both";
}

} // namespace
} // namespace Testing
