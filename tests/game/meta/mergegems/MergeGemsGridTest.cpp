/*
 * Plays the merge board through simulated drags and taps, then compares three views of it: the
 * tiles, the move counter and the board written to the store. Start begins a visit, either on the
 * board a test has just stored with StoreBoard or on what earlier visits left. Dropping a gem on
 * an open tile costs a move and sets off a check for three touching gems of one tier, which may
 * chain into further merges. Merges take time, so tests wait with Settle or StepUntil before
 * reading the result. Tests that need a fixed layout also limit the open tiles, because a visit
 * may place random gems.
 */
#include "MergeGemsBoardFixture.h"

#include "engine/ui/Text.h"

#include <set>

namespace {

using Testing::MergeGemsBoardFixture;
using GameMechBehaviours::MiniGames::MergeGems::MergeGemsGrid;
using GameMechBehaviours::MiniGames::MergeGems::TierFromValue;
using GameMechBehaviours::MiniGames::MergeGems::TierValue;

class MergeGemsGridTest : public MergeGemsBoardFixture {
protected:
    std::string MoveLabel() { return Game->GetLinks().MoveCountText->Value(); }

    // A board of only the given gems on open tiles, the rest empty.
    struct Placed {
        int X, Y;
        int Tier; // -1: open, no gem
    };
    // Tiers are given by number from 0, so 0 is Tier1, 1 is Tier2 and 11 is Tier12. Tiles not
    // listed keep the state a fresh Dictionary gives them, so they are not open and take no gem.
    static Dictionary BoardOf(std::initializer_list<Placed> tiles) {
        Dictionary board;
        for (const Placed& t : tiles) {
            board.At({t.X, t.Y}) = t.Tier < 0 ? GameMechBehaviours::MiniGames::MergeGems::TileData{TileState::Opened, Tier::None}
                                             : GameMechBehaviours::MiniGames::MergeGems::TileData{TileState::Occupied,
                                                                                                   TierFromValue(t.Tier)};
        }
        return board;
    }
};

// The starting gems touch one another only at corners, which does not count. Dropped on (5,5), the
// gem from (5,4) has (4,5) and (6,5) on either side, and the three become one gem on the tile of
// the drop.
TEST_F(MergeGemsGridTest, TheFirstVisitMergesTheThreeStartingGemsIntoATier2WithOneMove) {
    Start();
    EXPECT_EQ(MoveLabel(), "MOVE\n4/4");
    for (const auto& [x, y] : {std::pair{4, 5}, {5, 4}, {6, 5}}) {
        EXPECT_EQ(StateAt(x, y), TileState::Occupied);
        EXPECT_EQ(TierAt(x, y), Tier::Tier1);
    }
    EXPECT_EQ(CountState(TileState::Locked), 1);
    EXPECT_EQ(CountState(TileState::LockedWRewarded), 1);
    EXPECT_EQ(Board().LockedWRewardedTile()->Tier(), Tier::Tier2) << "the preview shows the highest tier";
    EXPECT_EQ(Board().LockedTile()->Price(), 280);

    Drag(5, 4, 5, 5);

    EXPECT_EQ(StateAt(5, 5), TileState::Occupied);
    EXPECT_EQ(TierAt(5, 5), Tier::Tier2);
    for (const auto& [x, y] : {std::pair{4, 5}, {5, 4}, {6, 5}}) {
        EXPECT_EQ(StateAt(x, y), TileState::Opened);
        EXPECT_EQ(At(x, y).GetMergebleObject(), nullptr);
    }
    EXPECT_EQ(Game->MoveCount(), 3);
    EXPECT_EQ(MoveLabel(), "MOVE\n3/4");
    EXPECT_EQ(Stored().At({5, 5}).TierType, Tier::Tier2);
    // Tiles for sale are not among the occupied ones, so the merged gem stands alone in the list.
    EXPECT_EQ(Board().OccupiedTiles.size(), 1u);
}

// Every Start on the same fixture is another visit that builds on the stored moves: 4, then 2 more
// each time until the limit of 10 holds. Both halves of the label rise, so a visit opens with the
// full count.
TEST_F(MergeGemsGridTest, EachVisitGrantsTwoMoreMovesUpToTen) {
    const int expected[] = {4, 6, 8, 10, 10, 10};
    for (int visit = 0; visit < 6; ++visit) {
        SCOPED_TRACE(visit);
        Start();
        EXPECT_EQ(Game->MoveCount(), expected[visit]);
        EXPECT_EQ(MoveLabel(), fmt::format("MOVE\n{0}/{0}", expected[visit]));
    }
}

TEST_F(MergeGemsGridTest, ADropOnATileThatIsNotOpenSendsTheGemHomeWithoutAMove) {
    Start();
    const Tile* money = Board().LockedTile();
    // Onto another gem, onto the tile for sale, and back onto its own tile.
    const std::pair<int, int> targets[] = {{6, 5}, {money->X, money->Y}, {5, 4}};
    for (const auto& [x, y] : targets) {
        SCOPED_TRACE(fmt::format("{},{}", x, y));
        Drag(5, 4, x, y);
        // The same gem is dragged for each target, which works only because every refused drop
        // puts it back on (5,4).
        EXPECT_EQ(StateAt(5, 4), TileState::Occupied);
        EXPECT_NE(At(5, 4).GetMergebleObject(), nullptr);
        EXPECT_EQ(Game->MoveCount(), 4);
        // The local position is measured from the tile's own gem parent, so near zero means the
        // gem has come to rest on its tile.
        EXPECT_NEAR(glm::length(At(5, 4).GetMergebleObject()->GetTransform().LocalPosition()), 0.0f, 0.02f);
    }
}

// Uses up the four moves by shifting one gem between (5,4) and (5,6). Neither tile shares an edge
// with the other two gems, so nothing merges and the last drop is what ends the visit. After three
// moves there must be no result yet.
TEST_F(MergeGemsGridTest, TheLastMoveThatMergesNothingEndsTheVisitOnceTheGemHasSettled) {
    Start();
    // No screens: the offer of more moves is declined at once.
    Drag(5, 4, 5, 6);
    Drag(5, 6, 5, 4);
    Drag(5, 4, 5, 6);
    EXPECT_TRUE(Results.empty());
    Drag(5, 6, 5, 4);
    EXPECT_EQ(Game->MoveCount(), 0);
    // The result is not there right after the drop; it may take up to 120 frames while the gem
    // settles.
    ASSERT_TRUE(StepUntil([this] { return !Results.empty(); }, 120));
    EXPECT_EQ(Results, std::vector<bool>{true});
    EXPECT_EQ(StateAt(5, 4), TileState::Occupied) << "the last gem still landed";
}

TEST_F(MergeGemsGridTest, ReleasingAwayFromEveryTileDropsOnTheLastOpenTileHovered) {
    Start();
    Gem* gem = At(5, 4).GetMergebleObject();
    const Engine::Vec2 from = ScreenOf(gem->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f));
    const Engine::Vec2 over = ScreenOf(At(5, 5).MergebleObjectParent()->GetTransform().Position());
    const Engine::Vec2 away(over.x + 400.0f, over.y - 900.0f);
    Press(from);
    StepFrames(1);
    // Each point gets its own frame, so the tile under the finger is noticed before the pointer
    // leaves the board. The release then happens far from any tile, with (5,5) the last open one
    // passed.
    for (const Engine::Vec2 point : {over, over, away, away}) {
        Move(point);
        StepFrames(1);
    }
    Release(away);
    StepFrames(1);
    Settle();
    EXPECT_EQ(TierAt(5, 5), Tier::Tier2) << "dropped on (5,5), where it merged";
}

// The gem from (3,4) closes the gap at (2,4), which gives four in a row from (2,2) to (2,5). A
// merge takes exactly three of them, the dropped one included.
TEST_F(MergeGemsGridTest, ALineOfFourMergesThreeAndTheFourthStays) {
    StoreBoard(BoardOf({{2, 2, 0}, {2, 3, 0}, {2, 5, 0}, {2, 4, -1}, {3, 4, 0}, {3, 3, -1}}));
    Start();
    // The visit's random Tier1 gems would merge on either open tile, so
    // none is placed.
    Drag(3, 4, 2, 4);
    int tier2 = 0;
    int tier1 = 0;
    // Counts gems instead of naming tiles, as the test does not fix which gem of the row is left
    // over.
    for (Tile* tile : Board().OccupiedTiles) {
        tier2 += tile->Tier() == Tier::Tier2 ? 1 : 0;
        tier1 += tile->Tier() == Tier::Tier1 && tile->X == 2 ? 1 : 0;
    }
    EXPECT_EQ(tier2, 1);
    EXPECT_EQ(tier1, 1) << "one of the row of four stays";
}

TEST_F(MergeGemsGridTest, ADropBesideAStoredTrioMergesTheDroppedGemAndTwoOthersOnly) {
    // A trio left unmerged on the stored board (the game closed between a
    // merge and the next one in its chain). A Tier1 dropped on (3,5)
    // touches its middle gem only; with one open tile no random gem comes.
    StoreBoard(BoardOf({{2, 4, 0}, {3, 4, 0}, {4, 4, 0}, {3, 5, -1}, {7, 7, 0}}));
    Start();
    Drag(7, 7, 3, 5);
    // Waits for both conditions: the tier alone could already be right while gems are still
    // moving. Should a chain hang, the wait gives up after 600 frames.
    ASSERT_TRUE(StepUntil([this] { return TierAt(3, 5) == Tier::Tier2 && IsSettled(); }, 600));
    EXPECT_EQ(StateAt(3, 4), TileState::Opened) << "the gem it touches went into it";
    // Either end of the trio may be the one that stays, so both are counted and the sum must be 1.
    // The stored board is checked in the same way below.
    const int left = (TierAt(2, 4) == Tier::Tier1 ? 1 : 0) + (TierAt(4, 4) == Tier::Tier1 ? 1 : 0);
    EXPECT_EQ(left, 1) << "three gems made the Tier2; one of the trio stays";
    EXPECT_EQ(Board().OccupiedTiles.size(), 2u);
    const Dictionary stored = Stored();
    int storedTier1 = 0;
    for (const auto& [x, y] : {std::pair{2, 4}, {3, 4}, {4, 4}}) {
        storedTier1 += stored.At({x, y}).TierType == Tier::Tier1 ? 1 : 0;
    }
    EXPECT_EQ(storedTier1, 1);
    EXPECT_EQ(stored.At({3, 5}).TierType, Tier::Tier2);
}

TEST_F(MergeGemsGridTest, AMergeThatMakesAGemTouchingTwoOfItsNewTierMergesAgainWithoutAMove) {
    // Dropping a Tier1 on (5,5) makes a Tier2 there, beside the two Tier2.
    // The visit's random Tier1 gems can only go to (8,8) and (9,9).
    StoreBoard(BoardOf({{5, 4, 0}, {5, 6, 0}, {7, 7, 0}, {5, 5, -1}, {4, 5, 1}, {6, 5, 1}, {8, 8, -1}, {9, 9, -1}}));
    Start();
    const int moves = Game->MoveCount();
    // Read after Start, so the random gems of the visit are part of the count.
    const int before = static_cast<int>(Board().OccupiedTiles.size());
    Drag(7, 7, 5, 5);
    ASSERT_TRUE(StepUntil([this] { return TierAt(5, 5) == Tier::Tier3 && IsSettled(); }, 600));
    EXPECT_EQ(Game->MoveCount(), moves - 1);
    // Five gems take part: three Tier1 become one Tier2, which joins the two waiting Tier2 to
    // become one Tier3. Five turn into one, so four fewer tiles are occupied.
    EXPECT_EQ(static_cast<int>(Board().OccupiedTiles.size()), before - 4);
    // The store holds the tier as a number from 0, so 2 stands for Tier3.
    EXPECT_EQ(Store().GetInt(Data::MaximumOpenedTierKey), 2);
    ASSERT_NE(Board().LockedWRewardedTile(), nullptr);
    EXPECT_EQ(Board().LockedWRewardedTile()->Tier(), Tier::Tier3) << "the preview follows the highest tier";
    EXPECT_EQ(Board().LockedWRewardedTile()->GetMergebleObject()->MergebleTierType, Tier::Tier3);
}

TEST_F(MergeGemsGridTest, AGemUnderTheFingerThatAMergeTakesEndsTheDragAndTheMergeCompletes) {
    // A group left idle (as a crash between a drop and its merge leaves
    // one); the finger holds one of its gems when the group is checked, as
    // when a bought gem lands beside it.
    StoreBoard(BoardOf({{2, 2, 0}, {2, 3, 0}, {2, 4, 0}, {3, 3, -1}, {8, 8, -1}, {9, 9, -1}}));
    Start();
    Gem* held = At(2, 4).GetMergebleObject();
    const Engine::Vec2 from = ScreenOf(held->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f));
    const Engine::Vec2 to = ScreenOf(At(3, 3).MergebleObjectParent()->GetTransform().Position());
    Press(from);
    StepFrames(1);
    Move(to);
    StepFrames(2);
    // Makes sure the drag has really begun; without a held gem the rest of the test would prove
    // nothing.
    ASSERT_EQ(Game->GetSelectedMergeble(), held);
    // Calling the check on another gem of the group starts the merge while (2,4) is in the hand.
    // The merge gathers on the tile of the gem that was asked, (2,2).
    At(2, 2).GetMergebleObject()->CheckIfMergeble();
    StepFrames(2);
    Release(to);
    StepFrames(1);
    Settle();
    EXPECT_EQ(TierAt(2, 2), Tier::Tier2);
    EXPECT_EQ(StateAt(2, 3), TileState::Opened);
    EXPECT_EQ(StateAt(2, 4), TileState::Opened);
    EXPECT_EQ(StateAt(3, 3), TileState::Opened) << "the taken gem was not dropped as well";
    // The gem was taken before it was let go, so the release is no drop and all four moves are
    // left.
    EXPECT_EQ(Game->MoveCount(), 4);
    EXPECT_TRUE(At(2, 2).GetMergebleObject()->IsIdle());
}

TEST_F(MergeGemsGridTest, TwoGroupsSharingAPairMergeItOnceAndTheLateOneWaitsForNothing) {
    // A gem still on its way to (4,4), as a dropped one flies in, finds the
    // pair (5,3), (5,4); a gem bought at (6,3) finds the same pair and, at
    // rest already, merges it first. The late one must neither wait for
    // the pair for ever nor take the flying gem.
    StoreBoard(BoardOf({{5, 3, 1}, {5, 4, 1}, {4, 4, 1}, {6, 3, 1}, {8, 8, -1}, {9, 9, -1}}));
    Start();
    Gem* flying = At(4, 4).GetMergebleObject();
    // Lifting the gem 6 units off its tile gives it a way to travel, so its check starts but
    // cannot finish before the other one begins.
    flying->GetTransform().SetLocalPosition(flying->GetTransform().LocalPosition() + Engine::Vec3(0.0f, 6.0f, 0.0f));
    flying->CheckIfMergeble();
    StepFrames(2);
    ASSERT_FALSE(flying->IsIdle()) << "still on its way";
    At(6, 3).GetMergebleObject()->CheckIfMergeble();
    Settle();
    int tier2 = 0;
    int tier3 = 0;
    // Four Tier2 gems went in. The group that finishes first uses three, which leaves one Tier3
    // and one Tier2; a pair merged twice or a gem lost would change these counts.
    for (Tile* tile : Board().OccupiedTiles) {
        tier2 += tile->Tier() == Tier::Tier2 ? 1 : 0;
        tier3 += tile->Tier() == Tier::Tier3 ? 1 : 0;
    }
    EXPECT_EQ(tier3, 1) << "three of the four Tier2 gems make one Tier3";
    EXPECT_EQ(tier2, 1);
    int storedTier3 = 0;
    const Dictionary stored = Stored();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            // Looks at state and tier together, so a Tier3 recorded on a tile that is not
            // occupied, such as the preview on a tile for sale, is not counted.
            storedTier3 += stored.At({x, y}).TileState == TileState::Occupied && stored.At({x, y}).TierType == Tier::Tier3 ? 1 : 0;
        }
    }
    EXPECT_EQ(storedTier3, 1) << "the store holds what the board shows";
}

TEST_F(MergeGemsGridTest, AMergeEndingElsewhereLeavesTheGemUnderTheFingerInHand) {
    // One open tile only, so the visit places no random gems.
    StoreBoard(BoardOf({{2, 2, 0}, {2, 3, 0}, {2, 4, 0}, {6, 6, 1}, {6, 7, -1}}));
    Start();
    Tile& target = At(6, 7);
    Gem* held = At(6, 6).GetMergebleObject();
    const Engine::Vec2 from = ScreenOf(held->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f));
    const Engine::Vec2 to = ScreenOf(target.MergebleObjectParent()->GetTransform().Position());
    Press(from);
    StepFrames(1);
    Move(to);
    StepFrames(2);
    At(2, 2).GetMergebleObject()->CheckIfMergeble();
    ASSERT_TRUE(StepUntil([this] { return TierAt(2, 2) == Tier::Tier2; }, 300));
    // Half a second more after the merged tier appears, so that whatever the merge does as it ends
    // has also happened while the finger still holds the gem.
    StepFrames(30);
    EXPECT_EQ(Game->GetSelectedMergeble(), held);
    Release(to);
    StepFrames(1);
    Settle();
    EXPECT_EQ(target.State(), TileState::Occupied) << "the held gem is dropped where it was let go";
    EXPECT_EQ(target.Tier(), Tier::Tier2);
    EXPECT_TRUE(target.GetMergebleObject()->IsIdle());
    // One move for the player's own drop; the merge set off by calling the check costs none.
    EXPECT_EQ(Game->MoveCount(), 3);
}

TEST_F(MergeGemsGridTest, ThreeGemsOfTheTopTierStayAsTheyAre) {
    // The second argument stores 11, Tier12, as the highest tier reached, in keeping with the gems
    // on the board.
    StoreBoard(BoardOf({{5, 4, 11}, {5, 6, 11}, {7, 7, 11}, {5, 5, -1}}), 11);
    Start();
    Drag(7, 7, 5, 5);
    // Nothing is expected to happen, so there is no condition to wait for. The 60 frames give a
    // wrong merge time to show itself.
    StepFrames(60);
    for (const auto& [x, y] : {std::pair{5, 4}, {5, 5}, {5, 6}}) {
        EXPECT_EQ(StateAt(x, y), TileState::Occupied);
        EXPECT_EQ(TierAt(x, y), Tier::Tier12);
    }
}

TEST_F(MergeGemsGridTest, RandomGemsNeverMergeAtOnceAndStayBelowTheHighestTier) {
    Dictionary board;
    // Opens a block of 6 by 6 tiles, so there is room for the gems of the visit and of eight
    // further rounds.
    for (int x = 2; x < 8; ++x) {
        for (int y = 2; y < 8; ++y) {
            board.At({x, y}) = {TileState::Opened, Tier::None};
        }
    }
    StoreBoard(board, 3);
    Start();
    for (int press = 0; press < 8; ++press) {
        Board().GenerateRandomObjects();
    }
    std::vector<Tile*> found;
    // Guards the loop below: with few gems on the board, its checks would pass without saying
    // much.
    ASSERT_GT(Board().OccupiedTiles.size(), 12u);
    for (Tile* tile : Board().OccupiedTiles) {
        // With 3 stored as the highest tier, the gems placed must have the values 0 to 2, which
        // are Tier1 to Tier3.
        EXPECT_LT(TierValue(tile->Tier()), 3);
        EXPECT_EQ(Game->MoveCount(), 4) << "placing gems uses no move";
        // No group of three anywhere: none merged at once.
        EXPECT_FALSE(Board().AmIMergebleWNeighbours(tile->Position(), tile->Tier(), found))
            << tile->X << "," << tile->Y;
    }
}

// 280 is the lowest price: it holds from no money up to 500 and also for a negative balance. Above
// that the price rises with the money but stays below it, as with 570 for 1000.
TEST_F(MergeGemsGridTest, TheMoneyTilePriceFollowsTheMoney) {
    const std::pair<int, int> cases[] = {{0, 280}, {400, 280}, {500, 280}, {1000, 570}, {1750, 1000}, {-50, 280}};
    for (const auto& [money, price] : cases) {
        SCOPED_TRACE(money);
        EXPECT_EQ(MergeGemsGrid::PriceFor(money), price);
    }
}

TEST_F(MergeGemsGridTest, AMoneyTileThePlayerCannotAffordStaysForSale) {
    Start();
    Tile* money = Board().LockedTile();
    ASSERT_NE(money, nullptr);
    const std::string board = Store().GetString(Data::GridDataKey);
    const Engine::Vec2 point = ScreenOf(money->GetTransform().Position());
    Tap(point);
    StepFrames(30);
    EXPECT_EQ(money->State(), TileState::Locked);
    EXPECT_EQ(Board().LockedTile(), money);
    // The raw stored text is compared, so a change to any tile of the board would show, not just
    // one to the tile that was tapped.
    EXPECT_EQ(Store().GetString(Data::GridDataKey), board);
}

// The ad events are raised by hand. Two near misses come first: the right result under another
// placement, then the right placement with a closed video. Each differs in one respect only, so
// both conditions are tested separately.
TEST_F(MergeGemsGridTest, AVideoWatchedToTheEndBuysTheRewardedTileWithItsPreviewGem) {
    using Vesperline::TransportLayer::AdResult;
    using Vesperline::TransportLayer::TL_AdUtility;
    Start();
    Tile* rewarded = Board().LockedWRewardedTile();
    ASSERT_NE(rewarded, nullptr);
    const std::string board = Store().GetString(Data::GridDataKey);
    // Another placement, or a video cut short, buys nothing.
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MergeGemsMoreMoves", AdResult::REWARD);
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", Tile::RewardedPlacement, AdResult::CLOSE);
    StepFrames(5);
    EXPECT_EQ(rewarded->State(), TileState::LockedWRewarded);
    EXPECT_EQ(Store().GetString(Data::GridDataKey), board);

    TL_AdUtility::OnRewardedAdWatched.Raise("unit", Tile::RewardedPlacement, AdResult::REWARD);
    Settle();
    EXPECT_EQ(rewarded->State(), TileState::Occupied);
    EXPECT_EQ(rewarded->Tier(), Tier::Tier2);
    ASSERT_NE(Board().LockedWRewardedTile(), nullptr);
    // Once bought, the tile is an ordinary occupied one and a different tile takes over the offer.
    // There must be exactly one such tile, on the board and in the store alike.
    EXPECT_NE(Board().LockedWRewardedTile(), rewarded) << "a new tile is up for a video";
    EXPECT_EQ(CountState(TileState::LockedWRewarded), 1);
    const Dictionary stored = Stored();
    EXPECT_EQ(stored.At(rewarded->Position()).TileState, TileState::Occupied);
    EXPECT_EQ(stored.At(Board().LockedWRewardedTile()->Position()).TileState, TileState::LockedWRewarded);
    EXPECT_TRUE(rewarded->GetMergebleObject()->IsIdle()) << "the bought gem can be dragged";
    EXPECT_EQ(Game->MoveCount(), 4);
}

// In the corner, (0,0) has just two neighbours, (1,0) and (0,1), and neither is free. Both forms
// of the call must return instead of drawing again without end, and must leave the board as it
// was.
TEST_F(MergeGemsGridTest, OpeningATileOnABoardWithNoFreeNeighbourGivesUp) {
    // The one open tile's neighbours are both for sale: no draw can succeed.
    Dictionary board;
    board.At({0, 0}) = {TileState::Opened, Tier::None};
    board.At({0, 1}) = {TileState::Locked, Tier::None};
    board.At({1, 0}) = {TileState::LockedWRewarded, Tier::Tier2};
    StoreBoard(board);
    Start();
    Board().OpenUpRandomTile(false);
    Board().OpenUpRandomTile(true);
    EXPECT_EQ(CountState(TileState::Locked), 1);
    EXPECT_EQ(CountState(TileState::LockedWRewarded), 1);
    // The board has 10 by 10 tiles and three were set above, which leaves 97 untouched.
    EXPECT_EQ(CountState(TileState::None), 97);
}

TEST_F(MergeGemsGridTest, TheCameraWidthSpansTheBoardAroundTheCentre) {
    Start();
    // (4,5),(5,4),(6,5),(5,6) lie 1 from (5,5), which lies 0 away; the tiles
    // for sale are next to them, at most sqrt(5) away.
    const float width = Board().GetGridWidthForCamera();
    // The bounds are a distance plus 2. The starting tiles lie 1 away, which gives at least 3. The
    // farthest a tile for sale can be is sqrt(5), about 2.236, which gives at most 4.236, with a
    // small allowance for float rounding.
    EXPECT_GE(width, 3.0f);
    EXPECT_LE(width, std::sqrt(5.0f) + 2.0f + 1e-4f);
}

} // namespace
