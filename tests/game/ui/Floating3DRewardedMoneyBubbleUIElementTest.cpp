/*
 * Taps the floating money bubble through the assembled screens and checks what a scripted ad
 * network's answer does to the wallet, the overlay and the bubble's blocked state. The ad script
 * and the list of bubble games have to be in place before the screens are assembled, because the
 * first level's start opens the overlay. Payment is read from the stored score, and taps and
 * feedback from the recorded trace. The last test leaves ads aside: it samples the bubble's
 * movement targets, projects them through the floating camera and compares them with the lane in
 * pixels.
 */
#include "ScreensFixture.h"

#include "engine/app/Context.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenRects.h"
#include "game/ui/GamePanelUI.h"
#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/Floating3DRewardedMoneyBubbleUIElement.h"

#include <algorithm>

namespace Testing {
namespace {

using UI::Floating3DItemOverlayUIElement;
using UI::Floating3DItemOverlayUIsHandler;
using UI::Floating3DRewardedMoneyBubbleUIElement;

// Relies on the overlay holding a bubble element; the helpers below dereference it unchecked, so
// they are for use after AssembleWithBubbles.
class MoneyBubbleTest : public ScreensFixture {
protected:
    // The order matters: services with their ad script first, then the games that get bubbles,
    // then the assembly that starts the level. The open overlay is asserted here so that a test
    // does not go on to a bubble that was never shown.
    void AssembleWithBubbles(Sdk::AdNetworkScript script = FillingScript()) {
        CreateServices(TL::ServiceSet::Production, script);
        Managers::GameConfig::SetMoneyBubbleGames({"A"});
        Assemble();
        // Assembled after the ads loaded: the first level's start opened it.
        ASSERT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    }
    Floating3DRewardedMoneyBubbleUIElement& Bubble() {
        auto* overlay = Screens->GetOverlayUI<UI::Overlays::Floating3DItemOverlayUI>(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI);
        return *dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->Element());
    }
    // Projects the bubble's world position to the screen and taps there, so the tap takes the
    // input path and follows the bubble wherever it has floated.
    void TapBubble() {
        Engine::Camera* camera = Screens->GetLinks().Floating3DItemOverlayUIsHandler->Camera();
        const Engine::Vec3 at = camera->WorldToScreenPoint(Bubble().Owner().GetTransform().Position());
        Tap(Engine::Vec2(at.x, at.y));
    }
    int Money() { return Ctx().Store().GetInt("__SCORESAVEKEY__", 0); }
};

TEST_F(MoneyBubbleTest, AWatchedVideoPopsTheBubbleAndPaysFiveHundredOnce) {
    AssembleWithBubbles();
    const int before = Money();
    TapBubble();
    EXPECT_EQ(Traced("BubbleTapped"), 1);
    EXPECT_TRUE(Bubble().IsBlocked());
    ASSERT_EQ(Sent("GD_Rewarded_PrizeBalloon_Pop").size(), 1u);
    EXPECT_EQ(Parameter(Sent("GD_Rewarded_PrizeBalloon_Pop").front(), "LevelTag"), "Aa");
    // The second tap lands while the first video is still running. The tap count staying at 1
    // shows that a blocked bubble drops the tap, so one video cannot be asked for twice.
    TapBubble();
    EXPECT_EQ(Traced("BubbleTapped"), 1) << "blocked while its video plays";
    // Three seconds cover the video, the reward and the pop. The wallet is compared with its
    // earlier amount, so the check does not depend on what it held at the start.
    StepSeconds(3.0);
    EXPECT_EQ(Money(), before + Floating3DRewardedMoneyBubbleUIElement::MoneyReward);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI)) << "closed after its pop";
    EXPECT_FALSE(Bubble().Owner().ActiveSelf());
    // Another screen's reward never pays the bubble.
    TL::TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneyBubble", TL::AdResult::REWARD);
    EXPECT_EQ(Money(), before + Floating3DRewardedMoneyBubbleUIElement::MoneyReward) << "its handler went with it";
}

TEST_F(MoneyBubbleTest, WithoutAVideoItCanBeTappedAgainAfterAnEarlyCloseItStaysBlocked) {
    struct Case {
        const char* Name;
        double Fill;
        double CloseEarly;
        bool BlockedAfter;
    };
    // With a fill chance of 0 no video comes: feedback is shown, the bubble stays free and a
    // second tap brings the count to 2. With a close chance of 1 the video starts but ends without
    // a reward: no feedback, the bubble stays blocked and the count remains 1. Neither case pays
    // or closes the overlay.
    const Case cases[] = {{"no video", 0.0, 0.0, false}, {"closed early", 1.0, 1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture is rebuilt for each case because the trace counts below are absolute, and
        // because the ad script has to be set before assembly.
        TearDown();
        SetUp();
        Sdk::AdNetworkScript script = FillingScript();
        script.Default.FillProbability = c.Fill;
        script.Default.CloseEarlyProbability = c.CloseEarly;
        AssembleWithBubbles(script);
        const int before = Money();
        TapBubble();
        StepSeconds(3.0);
        EXPECT_EQ(Bubble().IsBlocked(), c.BlockedAfter);
        EXPECT_EQ(Traced("FeedbackShown"), c.BlockedAfter ? 0 : 1);
        TapBubble();
        EXPECT_EQ(Traced("BubbleTapped"), c.BlockedAfter ? 1 : 2);
        EXPECT_EQ(Money(), before);
        EXPECT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    }
}

TEST_F(MoneyBubbleTest, TheLevelEndClosesTheBubble) {
    AssembleWithBubbles();
    // The level end is raised directly, without a tap or a video, so the closing seen here comes
    // from the level and not from a reward.
    Managers::LevelManager::LevelSessionCompleted.Raise(true);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    EXPECT_FALSE(Bubble().Owner().ActiveSelf());
}

// The screen rectangle (pixels from the bottom left) of a bubble's box at a
// world point, as the floating camera draws it.
struct ScreenBox {
    // The extremes start inverted, so the first projected corner replaces all four of them.
    float Left = 1e9f, Bottom = 1e9f, Right = -1e9f, Top = -1e9f;
};
ScreenBox BoxAt(const Engine::Camera& camera, const Engine::Vec3& centre, float h) {
    ScreenBox box;
    // The three low bits of the corner number pick the sign on x, y and z. Corner 5 is binary 101,
    // which gives (+h, -h, +h). Taking the minimum and maximum over all eight corners keeps the
    // box right even when the camera looks at it from an angle.
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vec3 offset((corner & 1) ? h : -h, (corner & 2) ? h : -h, (corner & 4) ? h : -h);
        const Engine::Vec3 at = camera.WorldToScreenPoint(centre + offset);
        box.Left = std::min(box.Left, at.x);
        box.Right = std::max(box.Right, at.x);
        box.Bottom = std::min(box.Bottom, at.y);
        box.Top = std::max(box.Top, at.y);
    }
    return box;
}

// The bubble floats in its lane beside the money counter: every target
// keeps the whole bubble inside the lane (a bounce touches the lane's edge),
// and the lane meets no button, text or counter of the panel.
TEST_F(MoneyBubbleTest, TargetsOnTheEdgesNeverRepeatAnEdgeAndKeepTheWholeBubbleInItsLaneClearOfThePanel) {
    AssembleWithBubbles();
    const Engine::Camera& camera = *Screens->GetLinks().Floating3DItemOverlayUIsHandler->Camera();
    const Engine::Vec2 screen = Ctx().ScreenSize();
    const Engine::Vec4 lane = Floating3DItemOverlayUIsHandler::LaneOnScreen;
    ASSERT_GT(lane.z, 0.0f);
    ASSERT_GT(lane.w, 0.0f);
    // The lane in pixels from the bottom left, as the camera counts.
    const float left = lane.x;
    // The lane is stored as x, y, width and height with y counted down from the top, so both
    // vertical edges are flipped. On a screen 1000 high, y 100 and height 200 give a top of 900
    // and a bottom of 700.
    const float right = lane.x + lane.z;
    const float top = screen.y - lane.y;
    const float bottom = screen.y - lane.y - lane.w;
    const Engine::PixelBox laneBox{static_cast<int>(lane.x), static_cast<int>(lane.y), static_cast<int>(lane.z),
                                   static_cast<int>(lane.w)};
    auto* panel = Screens->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
    int checked = 0;
    for (Engine::Graphic* graphic : panel->GetLinks().MenuObjects->GetComponentsInChildren<Engine::Graphic>(false)) {
        const auto box = Engine::ScreenRects::OfGraphic(*graphic, screen);
        // Graphics without a screen box or with zero alpha cannot visibly collide with the lane,
        // so they are neither tested nor counted.
        if (!box || graphic->GetColor().A <= 0.0f) {
            continue;
        }
        ++checked;
        EXPECT_TRUE(box->Intersect(laneBox).IsEmpty()) << graphic->Owner().Name << " lies in the bubbles' lane";
    }
    // Without this count the loop above would also pass if it had found nothing to measure.
    EXPECT_GT(checked, 5) << "the panel's buttons, title and counter were measured";
    const float h = Bubble().GetComponent<Engine::SphereCollider>()->Radius();
    constexpr float Pixel = 1.0f;
    // A fixed seed makes the 400 targets the same on each run, so the traced index of a failure
    // can be reproduced.
    Engine::Random random(11);
    auto previous = Bubble().LastContactEdge();
    for (int i = 0; i < 400; ++i) {
        // Even rounds ask for a bounce point on an edge and odd rounds for a point inside, 200 of
        // each. Both must keep the box in the lane, within one pixel of tolerance.
        const bool onEdge = i % 2 == 0;
        const Engine::Vec3 p = onEdge ? Bubble().GetRandomPointOnEdgesOfRectangle(random.Value(), random.Value())
                                      : Bubble().GetRandomPointInRectangle(random.Value(), random.Value());
        SCOPED_TRACE(i);
        const ScreenBox box = BoxAt(camera, p, h);
        EXPECT_GE(box.Left, left - Pixel);
        EXPECT_LE(box.Right, right + Pixel);
        EXPECT_LE(box.Top, top + Pixel);
        EXPECT_GE(box.Bottom, bottom - Pixel);
        if (!onEdge) {
            continue;
        }
        // Read after the edge point was drawn, since that call picks the edge. Inside points skip
        // this part, so each edge is compared with the one from two rounds earlier, and the first
        // with the edge the bubble had before the loop.
        const auto edge = Bubble().LastContactEdge();
        ASSERT_NE(edge, previous);
        previous = edge;
        // And a bounce target touches its edge.
        using Edges = Floating3DItemOverlayUIElement::Edges;
        switch (edge) {
        case Edges::Left: EXPECT_NEAR(box.Left, left, Pixel); break;
        case Edges::Right: EXPECT_NEAR(box.Right, right, Pixel); break;
        case Edges::Top: EXPECT_NEAR(box.Top, top, Pixel); break;
        case Edges::Bottom: EXPECT_NEAR(box.Bottom, bottom, Pixel); break;
        }
    }
}

} // namespace
} // namespace Testing
