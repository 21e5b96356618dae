/*
 * Checks that what the rendered frame shows and what a touch reaches agree, by measuring element
 * rectangles with the layout report and asking the pointer router what lies at a chosen pixel. The
 * first test moves a money bubble onto the restart button, proves from two captures that it is
 * drawn there, then taps for real and reads the event trace. The parameterised test works from
 * rectangles alone: it takes the middle of each measured button face and compares the picked
 * object with the button's path. Both need the game stepped until the screen has settled before
 * anything is measured.
 */
#include "GameFrames.h"

#include "app/LayoutReport.h"
#include "engine/input/PointerRouter.h"
#include "engine/log/EventTrace.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"

#include <map>

namespace {

using Engine::PixelBox;

// A touch reaches the element drawn on top where it lands, and that one
// alone: what is drawn there (read back from the frame) and what the touch
// reaches (the pointer router's pick, then a real tap) agree.
class TouchPickingTest : public Testing::GameFrames {
protected:
    std::map<std::string, PixelBox> Rects() {
        std::map<std::string, PixelBox> rects;
        const App::LayoutReport report = App::LayoutReport::Measure(Ctx());
        for (const auto& entry : report.Hud()) {
            // The first rectangle wins when two entries share a name, as emplace leaves an
            // existing key alone.
            rects.emplace(entry.Name, entry.Rect);
        }
        return rects;
    }
    Engine::GameObject* PickAt(int x, int y) {
        // Picture rows count down from the top while the router's y counts up from the bottom, so
        // y is flipped here; callers pass plain picture coordinates.
        auto hit = Ctx().GetSystem<Engine::PointerRouter>()->PickAt(Engine::Vec2(x, Height - y));
        return hit ? hit->Object : nullptr;
    }
    static bool Differs(const Picture& a, const Picture& b, int x, int y) {
        const std::uint8_t* p = a.At(x, y);
        const std::uint8_t* q = b.At(x, y);
        // The three colour differences are summed, so a change of 10 in each channel gives 30 and
        // still counts as the same; only 31 or more is a difference.
        return std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 30;
    }
};

TEST_F(TouchPickingTest, ABubbleOverTheRestartButtonIsWhatATapThereReaches) {
    if (!Start({"--level-order", "Ba", "--show-screen", "MoneyBubble"})) {
        GTEST_SKIP() << Errors();
    }
    // Recording has to be on before the tap, since the checks at the end count recorded events.
    Ctx().Trace().SetRecording(true);
    Step(90);
    auto rects = Rects();
    ASSERT_EQ(rects.count("GamePanel/Menu/TopBar/RefreshLevelButton/Face"), 1u);
    const PixelBox button = rects["GamePanel/Menu/TopBar/RefreshLevelButton/Face"];
    const int x = button.X + button.Width / 2;
    const int y = button.Y + button.Height / 2;
    // The bubbles float along the top, over the panel: the bare button is
    // the one without the bubble.
    const auto* floating = Ctx().GetScene().FindComponentsOfType<UI::Floating3DItemOverlayUIsHandler>().front();
    Engine::GameObject* bubble = floating->Owner().FindDeep("MoneyBubble");
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->ActiveInHierarchy());
    Engine::GameObject* keyBubble = floating->Owner().FindDeep("KeyBubble");
    // The key bubble is hidden only if it was showing, and it stays hidden to the end, so it
    // cannot be what a later pick finds in place of the money bubble.
    const bool keyShown = keyBubble != nullptr && keyBubble->ActiveSelf();
    bubble->SetActive(false);
    if (keyShown) {
        keyBubble->SetActive(false);
    }
    ASSERT_NE(PickAt(x, y), nullptr);
    // Kept as the reference for the later pick with the bubble hidden, which must find this same
    // object again.
    Engine::GameObject* restart = PickAt(x, y);
    EXPECT_EQ(restart->Parent()->Name, "RefreshLevelButton") << "the bare button takes its own taps";
    bubble->SetActive(true);

    // Stop the bubble over the button.
    const Engine::Camera& camera = *floating->Camera();
    // A tween still running on the bubble could move it off the button during the steps that
    // follow, so its tweens are cancelled before it is placed.
    Ctx().Tweens().CancelOwner(bubble->Id());
    // The bubble's present distance from the camera is reused as the depth of the new point, which
    // moves it across the screen without bringing it noticeably nearer or farther.
    const float distance = glm::length(bubble->GetTransform().Position() - camera.GetTransform().Position());
    bubble->GetTransform().SetPosition(camera.ScreenToWorldPoint(Engine::Vec3(x, Height - y, distance)));
    Step(2);
    // The earlier rectangles were measured before the move, so they are taken again.
    rects = Rects();
    ASSERT_EQ(rects.count("MoneyBubble"), 1u);
    EXPECT_TRUE(rects["MoneyBubble"].Contains(x, y));

    // No step runs between the two captures, so the bubble's visibility is the only thing changed
    // between them and a difference at the pixel is the bubble's own.
    const Picture over = Capture();
    bubble->SetActive(false);
    const Picture bare = Capture();
    EXPECT_EQ(PickAt(x, y), restart);
    bubble->SetActive(true);
    ASSERT_TRUE(Differs(over, bare, x, y)) << "the bubble is drawn over the button";
    ASSERT_NE(PickAt(x, y), nullptr);
    EXPECT_EQ(PickAt(x, y), bubble) << "so the touch there is the bubble's";

    // Press and release are separated by steps so that the game sees them in different frames, as
    // with a real tap.
    Press(x, y);
    Step(2);
    Release(x, y);
    Step(2);
    EXPECT_EQ(Ctx().Trace().RecordedOf("ButtonClicked").size(), 0u) << "the level was not restarted under the bubble";
    EXPECT_EQ(Ctx().Trace().RecordedOf("BubbleTapped").size(), 1u) << "the bubble took the tap";
}

} // namespace

namespace {

// Every button a screen draws takes a tap at the middle of its face, and a
// screen that holds every touch (a popup) leaves the buttons under it none.
struct ButtonScreen {
    const char* Name;
    std::vector<const char*> Args;
    // The screen holding every touch, or empty.
    std::string Modal;
    // Buttons covered by the modal screen are not counted: with a popup open this is the number of
    // the popup's own buttons.
    std::size_t Buttons; // drawn buttons expected on that screen
};

// GoogleTest finds this by its name and prints the screen's name for a parameter instead of its
// raw bytes.
void PrintTo(const ButtonScreen& screen, std::ostream* os) { *os << screen.Name; }

class ButtonTapTest : public Testing::GameFrames, public ::testing::WithParamInterface<ButtonScreen> {
protected:
    Engine::GameObject* PickAt(int x, int y) {
        auto hit = Ctx().GetSystem<Engine::PointerRouter>()->PickAt(Engine::Vec2(x, Height - y));
        return hit ? hit->Object : nullptr;
    }
};

// "Screen/Card/RetryButton/Face" names the button "RetryButton" in "Card".
bool LiesIn(const Engine::GameObject* hit, const std::string& buttonPath) {
    const std::size_t end = buttonPath.rfind('/');
    const std::string button = buttonPath.substr(end + 1);
    const std::size_t start = buttonPath.rfind('/', end - 1);
    // For "Screen/Card/RetryButton" end is 11 and start is 6, so four characters from position 7
    // give "Card". With a path of only two parts start is npos, and the unsigned end - start - 1
    // wraps round to end, which is the length of the first part.
    const std::string parent = buttonPath.substr(start == std::string::npos ? 0 : start + 1, end - start - 1);
    // The pick may return a child of the button, so the search climbs through the parents. The
    // parent's name is compared as well, because another screen may have a button of the same
    // name. A null hit gives false.
    for (const Engine::GameObject* o = hit; o != nullptr; o = o->Parent()) {
        if (o->Name == button && o->Parent() != nullptr && o->Parent()->Name == parent) {
            return true;
        }
    }
    return false;
}

TEST_P(ButtonTapTest, EveryDrawnButtonTakesTheTapsOnItsFaceAndAPopupHoldsTheRest) {
    const ButtonScreen& screen = GetParam();
    if (!Start(screen.Args)) {
        GTEST_SKIP() << Errors();
    }
    Step(90);
    const App::LayoutReport report = App::LayoutReport::Measure(Ctx());
    std::size_t buttons = 0;
    for (const auto& entry : report.Hud()) {
        const std::string suffix = "Button/Face";
        // The length is tested first: for a shorter name the unsigned subtraction would wrap and
        // compare would throw.
        if (entry.Name.size() < suffix.size() || entry.Name.compare(entry.Name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        SCOPED_TRACE(entry.Name);
        const std::string button = entry.Name.substr(0, entry.Name.size() - std::string("/Face").size());
        const int x = entry.Rect.X + entry.Rect.Width / 2;
        const int y = entry.Rect.Y + entry.Rect.Height / 2;
        Engine::GameObject* hit = PickAt(x, y);
        // rfind with position 0 is a starts-with test, and the added slash keeps a screen whose
        // name merely begins with the modal's name from passing as part of it.
        const bool underTheModal = !screen.Modal.empty() && entry.Name.rfind(screen.Modal + "/", 0) != 0;
        if (underTheModal) {
            // Reaching nothing or reaching something of the popup are both right here; only the
            // covered button itself is wrong.
            EXPECT_TRUE(hit == nullptr || !LiesIn(hit, button)) << "a button under the open popup took a tap";
            continue;
        }
        ++buttons;
        ASSERT_NE(hit, nullptr) << "nothing takes a tap at " << x << "," << y;
        EXPECT_TRUE(LiesIn(hit, button)) << "the tap at " << x << "," << y << " reached " << hit->Name;
    }
    // Without the exact count the test would pass when no entry matched the suffix and the loop
    // checked nothing.
    EXPECT_EQ(buttons, screen.Buttons);
}

// The last argument turns the Name field into part of the test's name, so it may hold only
// letters, digits and underscores and must differ between entries.
INSTANTIATE_TEST_SUITE_P(
    Screens, ButtonTapTest,
    ::testing::Values(ButtonScreen{"GamePanel", {"--level-order", "Aa"}, "", 3},
                      ButtonScreen{"SecondChance", {"--level-order", "Aa", "--show-screen", "RewardedOptionPopup"},
                                   "RewardedOptionPopup", 2},
                      ButtonScreen{"FailedLevelEnd", {"--level-order", "Aa", "--show-screen", "LevelEndPopupFailed"},
                                   "LevelEndPopup", 1}),
    [](const ::testing::TestParamInfo<ButtonScreen>& info) { return std::string(info.param.Name); });

} // namespace
