/*
 * Checks the floating money bubble from the tap to the payout, using a scripted ad network in
 * place of real videos. AssembleWithBubbles starts a game with the overlay open, TapBubble hits
 * the bubble where it is at that moment, and the tests then read the traces, the sent events and
 * the stored money. The last test leaves input aside and asks the bubble directly for the points
 * it would float to.
 */
#include "ScreensFixture.h"

#include "engine/render/Camera.h"
#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/Floating3DRewardedMoneyBubbleUIElement.h"

namespace Testing {
namespace {

using UI::Floating3DItemOverlayUIElement;
using UI::Floating3DItemOverlayUIsHandler;
using UI::Floating3DRewardedMoneyBubbleUIElement;

// The helpers rely on an assembled game, so AssembleWithBubbles has to run first in each test.
class MoneyBubbleTest : public ScreensFixture {
protected:
    void AssembleWithBubbles(Sdk::AdNetworkScript script = FillingScript()) {
        // The services come first, because the script has to be in place when the ads load, and
        // the bubble opens only in a game listed below.
        CreateServices(TL::ServiceSet::Production, script);
        Managers::GameConfig::SetMoneyBubbleGames({"A"});
        Assemble();
        // Assembled after the ads loaded: the first level's start opened it.
        ASSERT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    }
    // The overlay keeps its element after closing, so tests may still ask here whether the bubble
    // was switched off.
    Floating3DRewardedMoneyBubbleUIElement& Bubble() {
        auto* overlay = Screens->GetOverlayUI<UI::Overlays::Floating3DItemOverlayUI>(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI);
        return *dynamic_cast<Floating3DRewardedMoneyBubbleUIElement*>(overlay->Element());
    }
    void TapBubble() {
        // The bubble is drawn by the overlay's own camera, so its screen position has to come from
        // that camera too. It is worked out anew for each tap, since the bubble moves.
        Engine::Camera* camera = Screens->GetLinks().Floating3DItemOverlayUIsHandler->Camera();
        const Engine::Vec3 at = camera->WorldToScreenPoint(Bubble().Owner().GetTransform().Position());
        Tap(Engine::Vec2(at.x, at.y));
    }
    // Read from the saved data, so a reward counts only once it has been stored.
    int Money() { return Ctx().Store().GetInt("__SCORESAVEKEY__", 0); }
};

TEST_F(MoneyBubbleTest, AWatchedVideoPopsTheBubbleAndPaysFiveHundredOnce) {
    AssembleWithBubbles();
    // Taken after the start of the game, so that only the bubble's own payment shows in the
    // difference.
    const int before = Money();
    TapBubble();
    EXPECT_EQ(Traced("BubbleTapped"), 1);
    // The block is set in the same call as the tap, before any frame has run, which leaves no gap
    // for a second tap.
    EXPECT_TRUE(Bubble().IsBlocked());
    ASSERT_EQ(Sent("GD_Rewarded_PrizeBalloon_Pop").size(), 1u);
    EXPECT_EQ(Parameter(Sent("GD_Rewarded_PrizeBalloon_Pop").front(), "LevelTag"), "Aa");
    TapBubble();
    EXPECT_EQ(Traced("BubbleTapped"), 1) << "blocked while its video plays";
    // Covers the whole video, the payment and the pop that closes the overlay.
    StepSeconds(3.0);
    EXPECT_EQ(Money(), before + Floating3DRewardedMoneyBubbleUIElement::MoneyReward);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI)) << "closed after its pop";
    EXPECT_FALSE(Bubble().Owner().ActiveSelf());
    // Another screen's reward never pays the bubble.
    TL::TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneyBubble", TL::AdResult::REWARD);
    EXPECT_EQ(Money(), before + Floating3DRewardedMoneyBubbleUIElement::MoneyReward) << "its handler went with it";
}

// Neither case pays. They differ in the block: with no video to show the player may try again,
// while a video closed early uses the bubble up.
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
        // Done by hand, because each case needs a new game with its own ad script. The test
        // framework cleans up after the last one.
        TearDown();
        SetUp();
        Sdk::AdNetworkScript script = FillingScript();
        // A chance of 0 or 1 leaves nothing to luck, so each case takes the same path in every
        // run.
        script.Default.FillProbability = c.Fill;
        script.Default.CloseEarlyProbability = c.CloseEarly;
        AssembleWithBubbles(script);
        const int before = Money();
        TapBubble();
        StepSeconds(3.0);
        EXPECT_EQ(Bubble().IsBlocked(), c.BlockedAfter);
        // The player gets a message only when there was no video to show.
        EXPECT_EQ(Traced("FeedbackShown"), c.BlockedAfter ? 0 : 1);
        TapBubble();
        // The second tap counts only if the bubble is free again: two taps are traced without a
        // video, one after an early close.
        EXPECT_EQ(Traced("BubbleTapped"), c.BlockedAfter ? 1 : 2);
        EXPECT_EQ(Money(), before);
        EXPECT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    }
}

TEST_F(MoneyBubbleTest, TheLevelEndClosesTheBubble) {
    AssembleWithBubbles();
    // Raised directly, so the test does not have to play a level to its end. No video is involved
    // in this way of closing.
    Managers::LevelManager::LevelSessionCompleted.Raise(true);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI));
    EXPECT_FALSE(Bubble().Owner().ActiveSelf());
}

TEST_F(MoneyBubbleTest, TargetsOnTheEdgesNeverRepeatAnEdgeAndStayInside) {
    AssembleWithBubbles();
    const Engine::Vec3 tl = Floating3DItemOverlayUIsHandler::ViewportTopLeft;
    const Engine::Vec3 br = Floating3DItemOverlayUIsHandler::ViewportBottomRight;
    ASSERT_LT(tl.x, br.x);
    // The top has the larger y, so insets from the top are subtracted and insets from the bottom
    // are added.
    ASSERT_GT(tl.y, br.y);
    // Distance that targets keep from the edges: an edge at x = -5 would put the points of the
    // left side at x = -4.2.
    const float h = 0.8f;
    // The fixed seed gives the same 400 points in each run, so a failing index can be reproduced.
    Engine::Random random(11);
    // Starts from the edge the bubble already has, so the first draw is held to the rule as well.
    auto previous = Bubble().LastContactEdge();
    for (int i = 0; i < 400; ++i) {
        const Engine::Vec3 p = Bubble().GetRandomPointOnEdgesOfRectangle(random.Value(), random.Value());
        // Read after the call above, which picks the new edge and stores it.
        const auto edge = Bubble().LastContactEdge();
        SCOPED_TRACE(i);
        ASSERT_NE(edge, previous);
        previous = edge;
        using Edges = Floating3DItemOverlayUIElement::Edges;
        // Only the coordinate fixed by the chosen edge is checked here; the limits below hold the
        // free one inside the same inset rectangle.
        switch (edge) {
        case Edges::Left: EXPECT_NEAR(p.x, tl.x + h, 1e-4f); break;
        case Edges::Right: EXPECT_NEAR(p.x, br.x - h, 1e-4f); break;
        case Edges::Top: EXPECT_NEAR(p.y, tl.y - h, 1e-4f); break;
        case Edges::Bottom: EXPECT_NEAR(p.y, br.y + h, 1e-4f); break;
        }
        EXPECT_GE(p.x, tl.x + h - 1e-4f);
        EXPECT_LE(p.x, br.x - h + 1e-4f);
        EXPECT_GE(p.y, br.y + h - 1e-4f);
        EXPECT_LE(p.y, tl.y - h + 1e-4f);
    }
}

} // namespace
} // namespace Testing
