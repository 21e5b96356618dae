/*
 * Follows the level end popup from a completed level to the load of the next one. Raising
 * LevelSessionCompleted opens the popup, which then moves on through its own delayed call or a
 * press of its next button. Each load leaves a LevelDataLoaded trace, and the tests of the advance
 * compare that count with one taken before the completion. The rule they guard is one load per
 * opening, whichever way it is triggered.
 */
#include "ScreensFixture.h"

#include "engine/ui/Text.h"
#include "game/ui/GamePanelUI.h"
#include "game/ui/LevelEndPopupUI.h"

namespace Testing {
namespace {

using Managers::LevelManager;
using Managers::UIManager;
using UI::Popups::LevelEndPopupUI;

class LevelEndPopupUITest : public ScreensFixture {
protected:
    LevelEndPopupUI& Popup() { return *Screens->GetPopupUI<LevelEndPopupUI>(UI::PopupTypes::LevelEndPopup); }
    int Loads() { return Traced("LevelDataLoaded"); }
};

TEST_F(LevelEndPopupUITest, OpensOnEveryCompletionWithTheLevelJustPlayedAndItsAnalytics) {
    Assemble();
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success ? "success" : "failure");
        // Read before the completion, because the popup's advance changes the index. Labels and
        // analytics count from one, so index 0 is "Level 1".
        const int played = LevelManager::Session().CurrentLevelIndex() + 1;
        const int transitions = Traced("TransitionShown");
        const std::size_t sent = Sent("GD_LevelComplete").size();
        LevelManager::LevelSessionCompleted.Raise(success);
        ASSERT_TRUE(Popup().IsOpen());
        EXPECT_EQ(UIManager::ActivePopupType(), UI::PopupTypes::LevelEndPopup);
        EXPECT_EQ(Popup().GetLinks().LevelText->Value(), "Level " + std::to_string(played));
        ASSERT_EQ(Sent("GD_LevelComplete").size(), sent + 1) << "sent for failed levels too";
        EXPECT_EQ(Parameter(Sent("GD_LevelComplete").back(), "LevelNumber"), std::to_string(played));
        // The session still holds the level just played here, since no time has passed for the
        // popup to advance.
        EXPECT_EQ(Parameter(Sent("GD_LevelComplete").back(), "LevelTag"),
                  GameMechBehaviours::Level::Enums::LevelIDName(LevelManager::Session().CurrentLevelID()));
        EXPECT_EQ(Traced("TransitionShown"), transitions + (success ? 1 : 0)) << "the money burst only after a success";
        // The game panel hides its menu while the popup is up.
        auto* panel = Screens->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
        EXPECT_FALSE(panel->GetLinks().MenuObjects->ActiveSelf());
        // Waits for the popup to close by itself, which also gives the failure pass a closed popup
        // to start from.
        ASSERT_TRUE(StepUntil([&] { return !Popup().IsOpen(); }, 300));
        EXPECT_TRUE(panel->GetLinks().MenuObjects->ActiveSelf());
    }
}

TEST_F(LevelEndPopupUITest, MovesOnByItselfOneSecondAfterItsOpening) {
    Assemble();
    const int loads = Loads();
    LevelManager::LevelSessionCompleted.Raise(true);
    // Stops 0.1 s before the delayed call is due. The next step of 0.2 s ends 0.1 s after it, so
    // the two checks enclose the moment of the load.
    StepSeconds(LevelEndPopupUI::OpeningSeconds + LevelEndPopupUI::NextLevelDelay - 0.1);
    EXPECT_EQ(Loads(), loads);
    EXPECT_TRUE(Popup().IsOpeningFinished());
    StepSeconds(0.2);
    EXPECT_EQ(Loads(), loads + 1);
    // The session began at index 0, so a single advance leaves it at 1.
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
    StepSeconds(LevelEndPopupUI::ClosingSeconds + 0.1);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(UIManager::ActivePopupType().has_value());
    // Waits well past the closing to catch a second load from a call left behind.
    StepSeconds(3.0);
    EXPECT_EQ(Loads(), loads + 1) << "one load per opening";
}

TEST_F(LevelEndPopupUITest, ThePressedNextButtonAndTheDelayedCallLoadOneLevel) {
    struct Case {
        const char* Name;
        double PressAfter; // seconds after the completion
        int Taps;
    };
    // The times count from the completion and rely on the popup's opening and delay constants.
    // Changing those can move a press out of the phase that its case name states.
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
            // In the double tap case the second press arrives after the first has already started
            // the load, and must not add another.
            TapButton(*Popup().GetLinks().NextLevelButton);
        }
        EXPECT_EQ(Loads(), loads + 1) << "the press loads the next level at once";
        ASSERT_TRUE(StepUntil([&] { return !Popup().IsOpen(); }, 300));
        // Long enough for the delayed call to come due if the press had left it active.
        StepSeconds(2.0);
        EXPECT_EQ(Loads(), loads + 1);
    }
}

TEST_F(LevelEndPopupUITest, TheAdvanceRunsAtMostOncePerOpening) {
    Assemble();
    const int loads = Loads();
    LevelManager::LevelSessionCompleted.Raise(false);
    // Calls the handlers directly, so no button state or blocker can absorb the repeats. The
    // animation event that follows would normally lead to the delayed advance and must add nothing
    // once this opening has advanced.
    Popup().OnNextLevelClicked();
    Popup().OnNextLevelClicked();
    Popup().OnAnimEventOccured("OpeningFinished");
    StepSeconds(2.0);
    EXPECT_EQ(Loads(), loads + 1);
    // The next opening may advance again.
    LevelManager::LevelSessionCompleted.Raise(true);
    StepSeconds(2.0);
    EXPECT_EQ(Loads(), loads + 2);
}

TEST_F(LevelEndPopupUITest, APopupOverThePanelBlocksItsButtons) {
    Assemble();
    auto* panel = Screens->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
    int restarts = 0;
    auto counting = UI::Panels::GamePanelUI::RestartLevelClicked.Subscribe([&] { ++restarts; });
    // The first tap proves that the button works when nothing covers it, so the unchanged count
    // later can be put down to the popup.
    TapButton(*panel->GetLinks().RefreshLevelButton);
    EXPECT_EQ(restarts, 1);
    LevelManager::LevelSessionCompleted.Raise(true);
    // Gives the popup a frame on screen before the tap is sent to the same place.
    StepFrames(1);
    TapButton(*panel->GetLinks().RefreshLevelButton);
    EXPECT_EQ(restarts, 1) << "the popup's blocker catches the tap";
}

} // namespace
} // namespace Testing
