/*
 * Checks that the description overlay obeys the description status in GameConfig: switched on, it
 * shows the current game's text at level starts and fades out again, and switched off, it stays
 * closed.
 */
#include "ScreensFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/MiniGameDescriptionOverlayUI.h"

namespace Testing {
namespace {

using UI::Overlays::MiniGameDescriptionOverlayUI;

class MiniGameDescriptionOverlayUITest : public ScreensFixture {
protected:
    MiniGameDescriptionOverlayUI& Overlay() {
        return *Screens->GetOverlayUI<MiniGameDescriptionOverlayUI>(UI::OverlayTypes::MiniGameDescriptionOverlayUI);
    }
};

TEST_F(MiniGameDescriptionOverlayUITest, ShowsTheGameTypesTextAtEachLevelStartWhenActive) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active);
        // GoogleTest sets up a fixture once per test, so the second setting needs a fresh one made
        // by hand. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        // Must come before Assemble, because the first level starts in there and already counts as
        // one of the two showings.
        Managers::GameConfig::SetDescriptionStatus(active);
        Assemble();
        EXPECT_EQ(Screens->IsOverlayOpen(UI::OverlayTypes::MiniGameDescriptionOverlayUI), active);
        Managers::LevelManager::LevelSessionStarted.Raise();
        EXPECT_EQ(Traced("DescriptionShown"), active ? 2 : 0) << "the first level's start and this one";
        if (active) {
            EXPECT_EQ(Overlay().GetLinks().DescriptionText->Value(), Managers::LevelManager::Session().GameDescription());
            StepSeconds(1.0);
            EXPECT_FLOAT_EQ(Overlay().GetLinks().Group->Alpha(), 1.0f);
            StepSeconds(MiniGameDescriptionOverlayUI::ShowSeconds);
            EXPECT_FLOAT_EQ(Overlay().GetLinks().Group->Alpha(), 0.0f);
        }
    }
}

} // namespace
} // namespace Testing
