/*
 * Plays a lost and then a perfect level's end popup in one running game and compares what each
 * draws. For each popup the fixture keeps a captured frame together with the layout measured at
 * the same moment. The layout gives the text and pixel box of a named HUD entry, and the frame is
 * then searched inside that box for gold or red pixels. The two popups share one session, so their
 * order and the scoring between them decide the money each one shows.
 */
#include "GameFrames.h"

#include "app/LayoutReport.h"
#include "game/core/LevelManager.h"
#include "game/ui/UIManager.h"

#include <any>
#include <optional>

namespace {

using App::LayoutReport;

// The level-end popup as a player sees it: a perfect level and a lost one
// are told apart by their pictures, stars against the failure cross, and
// each shows the money it really moved.
class LevelEndPopupPictureTest : public Testing::GameFrames {
protected:
    // The frame and the layout are taken with no step between them, so the boxes in Layout fit the
    // pixels in Frame.
    struct Shown {
        Picture Frame;
        LayoutReport Layout;
    };
    // Opens the popup with the level's outcome and lets its opening play.
    Shown Open(bool success) {
        Managers::UIManager::Instance()->ChangeToPopup(UI::PopupTypes::LevelEndPopup, std::any(success));
        // The steps must come before the capture, or the picture would show the popup part way
        // through its opening.
        Step(45);
        return {Capture(), LayoutReport::Measure(Ctx())};
    }
    // Gives the first entry with exactly this path, or nullopt when the HUD has none, which is how
    // the test tells that a badge is absent.
    static std::optional<Engine::PixelBox> Rect(const LayoutReport& layout, const std::string& name) {
        for (const auto& entry : layout.Hud()) {
            if (entry.Name == name) {
                return entry.Rect;
            }
        }
        return std::nullopt;
    }
    static std::string Text(const LayoutReport& layout, const std::string& name) {
        for (const auto& entry : layout.Hud()) {
            if (entry.Name == name) {
                return entry.Text;
            }
        }
        // A marker instead of an empty string, so a failed comparison says that the entry was
        // missing and not merely blank.
        return "<not drawn>";
    }
    // Pixels in the box whose colour passes the test.
    template <typename Test>
    static int Count(const Picture& picture, const Engine::PixelBox& box, const Test& test) {
        int count = 0;
        // The box is half open: a box at X 10 with Width 5 covers columns 10 to 14, so Width times
        // Height is the highest possible count.
        for (int y = box.Y; y < box.Y + box.Height; ++y) {
            for (int x = box.X; x < box.X + box.Width; ++x) {
                const std::uint8_t* p = picture.At(x, y);
                count += test(p[0], p[1], p[2]) ? 1 : 0;
            }
        }
        return count;
    }
    // Gold needs green above 150 and Red needs it below 110, so no pixel can count as both. For
    // example (230, 180, 60) is gold and (200, 60, 60) is red.
    static bool Gold(int r, int g, int b) { return r > 200 && g > 150 && b < 110; }
    static bool Red(int r, int g, int b) { return r > 170 && g < 110 && b < 110; }
};

TEST_F(LevelEndPopupPictureTest, APerfectLevelAndALostOneShowDifferentPopupsAndTheirMoney) {
    if (!Start({"--level-order", "Aa,Ab"})) {
        GTEST_SKIP() << Errors();
    }
    Step(30);
    // The loss comes first, while nothing has been scored yet, so its popup has to show 0.
    const Shown failed = Open(false);
    Step(150); // the popup moves on to the next level by itself
    // Three scores of 10 make the +30 expected in the won popup below.
    for (int i = 0; i < 3; ++i) {
        Managers::LevelManager::Instance()->OnMiniGameScored(10);
    }
    const Shown won = Open(true);

    const std::string star = "LevelEndPopup/Card/SuccessBadge/Star";
    const std::string cross = "LevelEndPopup/Card/FailureBadge";
    const auto starBox = Rect(won.Layout, star);
    const auto crossBox = Rect(failed.Layout, cross);
    ASSERT_TRUE(starBox) << "the won popup draws its stars";
    ASSERT_TRUE(crossBox) << "the lost one draws the failure cross";
    EXPECT_FALSE(Rect(won.Layout, cross)) << "no cross after a perfect level";
    EXPECT_FALSE(Rect(failed.Layout, star)) << "no stars after a loss";

    // The limits are shares of the box, so they hold at any drawn size. A 40 by 40 star has area
    // 1600: over 160 gold pixels and under 80 red ones are wanted, and under 32 gold ones at the
    // same place in the lost popup.
    const int area = starBox->Width * starBox->Height;
    EXPECT_GT(Count(won.Frame, *starBox, Gold), area / 10) << "a gold star";
    EXPECT_LT(Count(won.Frame, *starBox, Red), area / 20);
    EXPECT_LT(Count(failed.Frame, *starBox, Gold), area / 50) << "where the star was, the lost level's card is plain";
    // The cross must fill more of its box than the star: for 40 by 40 pixels, over 400 red and
    // under 80 gold.
    const int crossArea = crossBox->Width * crossBox->Height;
    EXPECT_GT(Count(failed.Frame, *crossBox, Red), crossArea / 4) << "a red cross";
    EXPECT_LT(Count(failed.Frame, *crossBox, Gold), crossArea / 20);

    EXPECT_EQ(Text(won.Layout, "LevelEndPopup/Card/ResultText"), "Perfect!");
    EXPECT_EQ(Text(failed.Layout, "LevelEndPopup/Card/ResultText"), "Failed");
    EXPECT_EQ(Text(won.Layout, "LevelEndPopup/Card/Money/MoneyText"), "+30");
    EXPECT_EQ(Text(failed.Layout, "LevelEndPopup/Card/Money/MoneyText"), "0");
    const auto money = Rect(won.Layout, "LevelEndPopup/Card/Money/MoneyText");
    ASSERT_TRUE(money);
    // The second test takes in pale gold that Gold turns away for its blue: (250, 235, 160) passes
    // only here. Digits cover little of their box, so a thirtieth of it is enough.
    EXPECT_GT(Count(won.Frame, *money, Gold) + Count(won.Frame, *money, [](int r, int g, int b) {
                  return r > 220 && g > 200 && b > 100;
              }),
              money->Width * money->Height / 30)
        << "the amount is drawn in light gold";
}

} // namespace
