#include "GameFrames.h"

#include "app/LayoutReport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/GamePanelUI.h"
#include "game/ui/UIManager.h"

#include <any>
#include <optional>

namespace {

using App::LayoutReport;

// The praise under a level's title lies where the three key slots are. The
// slots are drawn by the floating items' camera over the panel; the praise
// must still be read over them, not behind three dark discs.
class PraisePictureTest : public Testing::GameFrames {
protected:
    // The drawn rectangle of the HUD entry whose path ends so.
    static std::optional<Engine::PixelBox> Rect(const LayoutReport& layout, const std::string& end) {
        for (const auto& entry : layout.Hud()) {
            if (entry.Name.ends_with(end)) {
                return entry.Rect;
            }
        }
        return std::nullopt;
    }
    Picture Frame(Engine::GameObject& praise, bool praised, Engine::GameObject& slots, bool slotsShown) {
        praise.SetActive(praised);
        slots.SetActive(slotsShown);
        Step(1);
        return Capture();
    }
};

TEST_F(PraisePictureTest, ThePraiseIsReadOverTheKeySlotsAndUnderAPopup) {
    if (!Start({"--level-order", "Aa,Ab"})) {
        GTEST_SKIP() << Errors();
    }
    Step(30);
    auto* panel = Ctx().GetScene().FindComponentOfType<UI::Panels::GamePanelUI>();
    ASSERT_NE(panel, nullptr);
    const auto& links = panel->GetLinks();
    ASSERT_NE(links.PositiveFeedback, nullptr);
    ASSERT_NE(links.PositiveFeedbackText, nullptr);
    Engine::GameObject* slots = Ctx().GetScene().Find("KeySlots");
    ASSERT_NE(slots, nullptr);
    ASSERT_TRUE(slots->ActiveSelf()) << "a level shows the key slots";

    // Shown as it rests after its pop, without the animation's scale.
    links.PositiveFeedbackText->SetText("Great!");
    const Picture over = Frame(*links.PositiveFeedback, true, *slots, true);
    const auto text = Rect(LayoutReport::Measure(Ctx()), "PositiveFeedback/Text");
    ASSERT_TRUE(text) << "the praise is drawn";
    const Picture alone = Frame(*links.PositiveFeedback, true, *slots, false);
    const Picture slotsOnly = Frame(*links.PositiveFeedback, false, *slots, true);
    const Picture neither = Frame(*links.PositiveFeedback, false, *slots, false);

    EXPECT_GT(Inside(Changed(slotsOnly, neither), *text), text->Width * text->Height / 20)
        << "the slots lie where the praise is";
    EXPECT_EQ(Inside(Changed(over, alone), *text), 0) << "no slot covers a pixel of the praise";
    EXPECT_GT(Inside(Changed(alone, neither), *text), text->Width * text->Height / 20) << "the praise is drawn there";

    // An open popup lies over the praise, its shade and all.
    links.PositiveFeedback->SetActive(true);
    Managers::UIManager::Instance()->ChangeToPopup(UI::PopupTypes::LevelEndPopup, std::any(true));
    Step(45);
    ASSERT_TRUE(links.PositiveFeedback->ActiveInHierarchy()) << "the praise is still up behind the popup";
    EXPECT_GT(Inside(Changed(Capture(), alone), *text), text->Width * text->Height / 2) << "the popup's shade covers the praise";
}

} // namespace
