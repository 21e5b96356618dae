/*
 * Plays the merge board inside the assembled game, where a purchase takes real money and running
 * out of moves opens a popup. Each test calls Assemble first and StartBoard after it, then taps or
 * drags through the board's camera. Results are checked in several places that have to agree: the
 * tile, the stored board, the stored money and the running session. The second test goes through
 * the popup twice, once taking the video and once declining it.
 */
#include "../../ui/ScreensFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/meta/mergegems/MergebleGemsDataManager.h"
#include "game/meta/mergegems/MergebleObject.h"
#include "game/meta/mergegems/MergeGemGridTile.h"
#include "game/meta/mergegems/MergeGemsGrid.h"
#include "game/meta/mergegems/MergeGemsGridData.h"
#include "game/meta/mergegems/MergeGemsMiniGameManager.h"
#include "game/meta/mergegems/MergeGemsTemplate.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "services/ads/TL_AdUtility.h"

namespace {

using namespace GameMechBehaviours::MiniGames::MergeGems;
using UI::Popups::RewardedOptionPopupUI;

// The board among the real screens, progress store, level manager and ad
// services: money it spends and the popup for more moves.
class MergeGemsMiniGameManagerTest : public Testing::ScreensFixture {
protected:
    // Starts the one visit of a test on top of the assembled screens. The subscription is made
    // before the activation, so an early finish would be recorded too.
    void StartBoard() {
        Engine::Scene& scene = GetScene();
        scene.BeginBuild();
        Engine::GameObject& root = scene.Instantiate(MakePrefab({}).Template);
        root.SetActive(false);
        scene.EndBuild();
        Game = root.GetComponent<MergeGemsMiniGameManager>();
        ASSERT_NE(Game, nullptr);
        _finished = Game->Finished.Subscribe([this](bool success) { Results.push_back(success); });
        Game->ActivateMiniGame(0);
        StepFrames(2);
    }
    MergeGemsGrid& Board() { return *Game->Grid(); }
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) {
        const Engine::Vec3 s = Game->MiniGameCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Drag(MergeGemGridTile& from, MergeGemGridTile& to) {
        const Engine::Vec2 a = ScreenOf(from.GetMergebleObject()->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f));
        const Engine::Vec2 b = ScreenOf(to.MergebleObjectParent()->GetTransform().Position());
        Press(a);
        StepFrames(1);
        for (int i = 1; i <= 10; ++i) {
            Move(a + (b - a) * (static_cast<float>(i) / 10.0f));
            StepFrames(1);
        }
        Release(b);
        // A fixed number of frames instead of a wait for idle gems, as the last move may open the
        // popup.
        StepFrames(60);
    }
    RewardedOptionPopupUI& Popup() {
        return *Screens->GetPopupUI<RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup);
    }
    // Reads the store itself, so a test can tell saved money from the score the session holds.
    int StoredMoney() { return Ctx().Store().GetInt(Managers::Data::GameData::ScoreKey); }

    MergeGemsMiniGameManager* Game = nullptr;
    std::vector<bool> Results;

private:
    Engine::Subscription _finished;
};

TEST_F(MergeGemsMiniGameManagerTest, BuyingTheMoneyTileSpendsItsPriceOnceAndAPriceTooHighIsRefused) {
    // Written before Assemble, so the level manager starts out with this money.
    Ctx().Store().SetInt(Managers::Data::GameData::ScoreKey, 1000);
    Assemble();
    StartBoard();
    MergeGemGridTile* money = Board().LockedTile();
    ASSERT_NE(money, nullptr);
    // The price follows the money at hand: 1000 gives 570.
    EXPECT_EQ(money->Price(), 570);
    Tap(ScreenOf(money->GetTransform().Position()));
    StepFrames(60);

    EXPECT_EQ(money->State(), TileState::Occupied);
    ASSERT_NE(money->GetMergebleObject(), nullptr);
    // 1000 - 570 = 430, taken once, and both the store and the running session must show it.
    EXPECT_EQ(StoredMoney(), 430);
    EXPECT_EQ(Managers::LevelManager::Session().Score(), 430);
    // Parsed from the store and not read from the live board, to show that the purchase was saved.
    auto stored = MergeGemsGridData::Parse(Ctx().Store().GetString(MergebleGemsDataManager::GridDataKey));
    ASSERT_TRUE(stored.IsOk());
    EXPECT_EQ(stored.Value().Grid.At(money->Position()).TileState, TileState::Occupied);
    MergeGemGridTile* next = Board().LockedTile();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, money);
    EXPECT_EQ(stored.Value().Grid.At(next->Position()).TileState, TileState::Locked) << "stored with the purchase";

    // The next tile keeps the visit's price, 570, more than is left.
    const int shown = Traced("FeedbackShown");
    Tap(ScreenOf(next->GetTransform().Position()));
    StepFrames(30);
    EXPECT_EQ(next->State(), TileState::Locked);
    EXPECT_EQ(StoredMoney(), 430);
    // Compared with the count taken before the tap, so messages shown earlier do not matter.
    EXPECT_EQ(Traced("FeedbackShown"), shown + 1) << "the player is told";
    EXPECT_EQ(Traced("MergeGemsTileUnaffordable"), 1);
}

TEST_F(MergeGemsMiniGameManagerTest, OutOfMovesAVideoGivesFiveMoreAndDecliningEndsTheVisitWell) {
    Assemble();
    StartBoard();
    // Moving one gem between (5, 4) and (5, 6) merges nothing as long as (5, 5) stays empty, so
    // every drag simply costs a move.
    MergeGemGridTile& a = *Board().TileAt(5, 4);
    MergeGemGridTile& b = *Board().TileAt(5, 6);
    for (int move = 0; move < 4; ++move) {
        // Even moves go from a to b and odd ones back, so after four moves the gem is on a again,
        // where the next round begins.
        Drag(move % 2 == 0 ? a : b, move % 2 == 0 ? b : a);
    }
    EXPECT_EQ(Game->MoveCount(), 0);
    ASSERT_TRUE(Popup().IsOpen());
    ASSERT_TRUE(Game->IsOfferingMoreMoves());
    // The popup needs its opening time before its buttons are tapped; the 0.1 is a margin.
    StepSeconds(UI::Popups::RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    // Checked first, so that a missing video fails here and not as a long wait further down.
    ASSERT_TRUE(Vesperline::TransportLayer::TL_AdUtility::HasRewardedVideo());
    TapButton(*Popup().CurrentPopupObject()->GetLinks().RetryButton);
    // The moves arrive after the video has run, so the wait is generous: 60 * 30 = 1800.
    ASSERT_TRUE(StepUntil([this] { return Game->MoveCount() == MergeGemsMiniGameManager::MovesPerVideo; }, 60 * 30));
    // The second number stays at the 4 the visit began with, so the moves left can exceed it.
    EXPECT_EQ(Game->GetLinks().MoveCountText->Value(), "MOVE\n5/4");
    EXPECT_TRUE(Results.empty());

    // Five drags use up the five moves of the video, and the popup is offered a second time.
    for (int move = 0; move < 5; ++move) {
        Drag(move % 2 == 0 ? a : b, move % 2 == 0 ? b : a);
    }
    ASSERT_TRUE(Popup().IsOpen());
    StepSeconds(UI::Popups::RewardedOptionPopupVariantUI::OpeningSeconds + 0.1);
    TapButton(*Popup().CurrentPopupObject()->GetLinks().NoThanksButton);
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 120));
    // Declining ends the visit as a success, and the one entry shows that taking the video earlier
    // did not end it.
    EXPECT_EQ(Results, std::vector<bool>{true});
}

} // namespace
