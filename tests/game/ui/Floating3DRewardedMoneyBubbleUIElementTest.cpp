#include "ScreensFixture.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/Floating3DRewardedMoneyBubbleUIElement.h"

#include <algorithm>

namespace Testing {
namespace {

using UI::Floating3DItemOverlayUIElement;
using UI::Floating3DItemOverlayUIsHandler;
using UI::Floating3DRewardedMoneyBubbleUIElement;

class MoneyBubbleTest : public ScreensFixture {
protected:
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
    TapBubble();
    EXPECT_EQ(Traced("BubbleTapped"), 1) << "blocked while its video plays";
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
    const Case cases[] = {{"no video", 0.0, 0.0, false}, {"closed early", 1.0, 1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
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
    Managers::LevelManager::LevelSessionCompleted.Raise(true);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    EXPECT_FALSE(Bubble().Owner().ActiveSelf());
}

// The screen rectangle (pixels from the bottom left) of a bubble's box at a
// world point, as the floating camera draws it.
struct ScreenBox {
    float Left = 1e9f, Bottom = 1e9f, Right = -1e9f, Top = -1e9f;
};
ScreenBox BoxAt(const Engine::Camera& camera, const Engine::Vec3& centre, float h) {
    ScreenBox box;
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

TEST_F(MoneyBubbleTest, TargetsOnTheEdgesNeverRepeatAnEdgeAndKeepTheWholeBubbleInTheHudBand) {
    AssembleWithBubbles();
    const Engine::Camera& camera = *Screens->GetLinks().Floating3DItemOverlayUIsHandler->Camera();
    const Engine::Vec2 screen = Ctx().ScreenSize();
    const float bandBottom = screen.y * (1.0f - Floating3DItemOverlayUIsHandler::HudBandShare);
    const float h = 0.8f;
    constexpr float Pixel = 1.0f;
    Engine::Random random(11);
    auto previous = Bubble().LastContactEdge();
    for (int i = 0; i < 400; ++i) {
        const bool onEdge = i % 2 == 0;
        const Engine::Vec3 p = onEdge ? Bubble().GetRandomPointOnEdgesOfRectangle(random.Value(), random.Value())
                                      : Bubble().GetRandomPointInRectangle(random.Value(), random.Value());
        SCOPED_TRACE(i);
        const ScreenBox box = BoxAt(camera, p, h);
        // All of the bubble is on the screen and above the band's lower edge.
        EXPECT_GE(box.Left, -Pixel);
        EXPECT_LE(box.Right, screen.x + Pixel);
        EXPECT_LE(box.Top, screen.y + Pixel);
        EXPECT_GE(box.Bottom, bandBottom - Pixel);
        if (!onEdge) {
            continue;
        }
        const auto edge = Bubble().LastContactEdge();
        ASSERT_NE(edge, previous);
        previous = edge;
        // And a bounce target touches its edge.
        using Edges = Floating3DItemOverlayUIElement::Edges;
        switch (edge) {
        case Edges::Left: EXPECT_NEAR(box.Left, 0.0f, Pixel); break;
        case Edges::Right: EXPECT_NEAR(box.Right, screen.x, Pixel); break;
        case Edges::Top: EXPECT_NEAR(box.Top, screen.y, Pixel); break;
        case Edges::Bottom: EXPECT_NEAR(box.Bottom, bandBottom, Pixel); break;
        }
    }
}

} // namespace
} // namespace Testing
