/*
 * Completes levels by raising the session event and follows the end popup from its opening to the
 * loading of the next level and its closing. The next level can be asked for by the button or by a
 * delayed call after the opening, and the tests hold both to one load per opening. The popup's
 * words, stars and money are compared with the score changes fed in before the completion. Counts
 * are taken before each step and compared as differences, since one assembled game serves several
 * completions.
 */
#include "ScreensFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePanelUI.h"
#include "game/ui/LevelEndPopupUI.h"

namespace Testing {
namespace {

using Managers::LevelManager;
using Managers::UIManager;
using UI::Popups::LevelEndPopupUI;

// Counts loads through the trace, which shows a doubled load that the current level index alone
// might hide.
class LevelEndPopupUITest : public ScreensFixture {
protected:
    LevelEndPopupUI& Popup() { return *Screens->GetPopupUI<LevelEndPopupUI>(UI::PopupTypes::LevelEndPopup); }
    int Loads() { return Traced("LevelDataLoaded"); }
};

TEST_F(LevelEndPopupUITest, OpensOnEveryCompletionWithTheLevelJustPlayedAndItsAnalytics) {
    Assemble();
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "failure");
        // Read before the completion is raised, so that it names the level just played even after
        // the session moves on. The index counts from zero and the label from one.
        const int played = LevelManager::Session().CurrentLevelIndex() + 1;
        const int transitions = Traced("TransitionShown");
        const std::size_t sent = Sent("GD_LevelComplete").size();
        LevelManager::LevelSessionCompleted.Raise(success);
        ASSERT_TRUE(Popup().IsOpen());
        EXPECT_EQ(UIManager::ActivePopupType(), UI::PopupTypes::LevelEndPopup);
        EXPECT_EQ(Popup().GetLinks().LevelText->Value(), "Level " + std::to_string(played));
        ASSERT_EQ(Sent("GD_LevelComplete").size(), sent + 1) << "sent for failed levels too";
        EXPECT_EQ(Parameter(Sent("GD_LevelComplete").back(), "LevelNumber"), std::to_string(played));
        EXPECT_EQ(Parameter(Sent("GD_LevelComplete").back(), "LevelTag"),
                  GameMechBehaviours::Level::Enums::LevelIDName(LevelManager::Session().CurrentLevelID()));
        EXPECT_EQ(Traced("TransitionShown"), transitions + (success ? 1 : 0)) << "the money burst only after a success";
        // The game panel hides its menu while the popup is up.
        auto* panel = Screens->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
        EXPECT_FALSE(panel->GetLinks().MenuObjects->ActiveSelf());
        // Waits for the popup to close by itself, so the next round starts from a level in play.
        // The limit of 300 makes a popup that never closes a failure and not an endless loop.
        ASSERT_TRUE(StepUntil([&] { return !Popup().IsOpen(); }, 300));
        EXPECT_TRUE(panel->GetLinks().MenuObjects->ActiveSelf());
    }
}

TEST_F(LevelEndPopupUITest, MovesOnByItselfOneSecondAfterItsOpening) {
    Assemble();
    const int loads = Loads();
    LevelManager::LevelSessionCompleted.Raise(true);
    // The two steps bracket the moment of loading: nothing is loaded 0.1 seconds before the
    // opening time plus the delay, and one level is loaded 0.1 seconds after it.
    StepSeconds(LevelEndPopupUI::OpeningSeconds + LevelEndPopupUI::NextLevelDelay - 0.1);
    EXPECT_EQ(Loads(), loads);
    EXPECT_TRUE(Popup().IsOpeningFinished());
    StepSeconds(0.2);
    EXPECT_EQ(Loads(), loads + 1);
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
    StepSeconds(LevelEndPopupUI::ClosingSeconds + 0.1);
    EXPECT_FALSE(Popup().IsOpen());
    // The manager's record of the active popup has to be cleared as well as the popup closed, or
    // later code would still see one in front.
    EXPECT_FALSE(UIManager::ActivePopupType().has_value());
    StepSeconds(3.0);
    EXPECT_EQ(Loads(), loads + 1) << "one load per opening";
}

TEST_F(LevelEndPopupUITest, ThePressedNextButtonAndTheDelayedCallLoadOneLevel) {
    struct Case {
        const char* Name;
        double PressAfter; // seconds after the completion
        int Taps;
    };
    // The press falls during the opening, after it, twice in a row, and shortly before the delayed
    // call would load the level. In each case the press has to win and the delayed call has to
    // find its work done.
    const Case cases[] = {
        {"during the opening", 0.2, 1},
        {"after the opening", 0.8, 1},
        {"double tap", 0.8, 2},
        {"just before the delayed call", 1.45, 1},
    };
    Assemble();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int loads = Loads();
        LevelManager::LevelSessionCompleted.Raise(true);
        StepSeconds(c.PressAfter);
        for (int i = 0; i < c.Taps; ++i) {
            TapButton(*Popup().GetLinks().NextLevelButton);
        }
        EXPECT_EQ(Loads(), loads + 1) << "the press loads the next level at once";
        ASSERT_TRUE(StepUntil([&] { return !Popup().IsOpen(); }, 300));
        // Two more seconds give a delayed call that is still pending time to fire, which would
        // show as a second load.
        StepSeconds(2.0);
        EXPECT_EQ(Loads(), loads + 1);
    }
}

TEST_F(LevelEndPopupUITest, TheAdvanceRunsAtMostOncePerOpening) {
    Assemble();
    const int loads = Loads();
    LevelManager::LevelSessionCompleted.Raise(false);
    // Calls the handlers directly, past any blocking by the button itself. Two clicks and an
    // opening event that comes after them must still make one load, so the guard has to sit in the
    // popup's own advance.
    Popup().OnNextLevelClicked();
    Popup().OnNextLevelClicked();
    Popup().OnAnimEventOccured("OpeningFinished");
    StepSeconds(2.0);
    EXPECT_EQ(Loads(), loads + 1);
    // The next opening may advance again.
    LevelManager::LevelSessionCompleted.Raise(true);
    // One more load, and not none, shows that the guard is reset on each opening.
    StepSeconds(2.0);
    EXPECT_EQ(Loads(), loads + 2);
}

// The popup tells how the level went: its stars and word follow the
// level's score, a failure shows the failure look, and the money line is
// what the total really moved by (a loss takes at most what the wallet held).
TEST_F(LevelEndPopupUITest, StarsWordsAndMoneyFollowHowTheLevelWent) {
    // Changes are scored in order on top of Wallet. Money is the text as shown, with its plus
    // sign; the last check strips the plus because a number turned into text carries none.
    struct Case {
        const char* Name;
        bool Success;
        int Wallet;
        std::vector<int> Changes;
        int Stars;
        const char* Words;
        const char* Money;
        bool Burst;
    };
    // The wallet stops at zero after each change, so order counts. From 0, the changes -10, -10,
    // -10, +10 leave it at 0 three times and then at 10: the line says "+10" although the level's
    // score is -20, and the star still follows the score. From 20, a change of -30 takes 20. A
    // failed level shows no stars even with a gain of 10.
    const Case cases[] = {
        {"every decision right", true, 0, {10, 10, 10}, 3, "Perfect!", "+30", true},
        {"more right than wrong", true, 0, {10, 10, -10}, 2, "Well done!", "+10", true},
        {"more wrong than right", true, 50, {10, -10, -10}, 1, "Completed", "-10", false},
        {"a belt left alone on an empty wallet", true, 0, {-10, -10, -10, 10}, 1, "Completed", "+10", false},
        {"every note wrong", true, 0, {-10, -10, -10}, 0, "Keep trying!", "0", false},
        {"a loss beyond the wallet", true, 20, {-30}, 0, "Keep trying!", "-20", false},
        {"a lost mini-game", false, 100, {25, -15}, 0, "Failed", "+10", false},
    };
    Assemble();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Sets the wallet by spending or adding the difference. The first case leaves 30 and the
        // second wants 0, so -30 is sent. It has to come before the level's changes, which the
        // popup measures from there.
        Managers::GameDataManager::OnMergeGemsMoneyChanged(c.Wallet - Managers::GameDataManager::Score());
        ASSERT_EQ(Managers::GameDataManager::Score(), c.Wallet);
        for (const int change : c.Changes) {
            Level->OnMiniGameScored(change);
        }
        const int transitions = Traced("TransitionShown");
        LevelManager::LevelSessionCompleted.Raise(c.Success);
        ASSERT_TRUE(Popup().IsOpen());
        const LevelEndPopupUI::Links& links = Popup().GetLinks();
        EXPECT_EQ(links.ResultText->Value(), c.Words);
        EXPECT_EQ(links.MoneyText->Value(), c.Money);
        EXPECT_EQ(links.SuccessBadge->ActiveSelf(), c.Success);
        EXPECT_EQ(links.FailureBadge->ActiveSelf(), !c.Success);
        // An earned star is drawn in plain white and the others in another colour, so counting the
        // white ones gives the rating.
        int bright = 0;
        for (const Engine::Image* star : links.Stars) {
            bright += star->GetColor() == Engine::Colors::White ? 1 : 0;
        }
        EXPECT_EQ(bright, c.Stars);
        EXPECT_EQ(Traced("TransitionShown"), transitions + (c.Burst ? 1 : 0)) << "the money burst only after a good run";
        // The line is the store's own change.
        EXPECT_EQ(std::to_string(Managers::GameDataManager::Score() - c.Wallet),
                  std::string(c.Money[0] == '+' ? c.Money + 1 : c.Money));
        ASSERT_TRUE(StepUntil([&] { return !Popup().IsOpen(); }, 300));
    }
}

TEST_F(LevelEndPopupUITest, APopupOverThePanelBlocksItsButtons) {
    Assemble();
    auto* panel = Screens->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
    // The first tap shows that the button works and is hit, so a count that stays at 1 later can
    // be put down to the popup in front.
    int restarts = 0;
    auto counting = UI::Panels::GamePanelUI::RestartLevelClicked.Subscribe([&] { ++restarts; });
    TapButton(*panel->GetLinks().RefreshLevelButton);
    EXPECT_EQ(restarts, 1);
    LevelManager::LevelSessionCompleted.Raise(true);
    StepFrames(1);
    TapButton(*panel->GetLinks().RefreshLevelButton);
    EXPECT_EQ(restarts, 1) << "the popup's blocker catches the tap";
}

} // namespace
} // namespace Testing
