/*
 * Tests how the merge board is kept in the key-value store and how it comes back on a later visit:
 * batched writes, boards that cannot be read or are cut short, numbers out of range, and a process
 * killed during a merge. The tests seed raw keys or play by pointer, then compare the stored text,
 * read through GridData::Parse, with the tiles in the scene and the gems standing on them. Keys
 * have to be seeded before Start, because the visit is expected to be built from them. The kill
 * test spans two processes that share nothing but a store file.
 */
#include "MergeGemsBoardFixture.h"

#include "game/core/GameData.h"
#include "ScratchFolder.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Testing::MergeGemsBoardFixture;
using GameMechBehaviours::MiniGames::MergeGems::TileData;

class MergebleGemsDataManagerTest : public MergeGemsBoardFixture {
protected:
    static constexpr const char* MoneyKey = Managers::Data::GameData::ScoreKey;

    // Every occupied tile shows a gem of its stored tier, and nothing else does.
    void ExpectGemsMatchTheirTiles() {
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                SCOPED_TRACE(fmt::format("{},{}", x, y));
                Tile& tile = At(x, y);
                Gem* gem = tile.GetMergebleObject();
                // A LockedWRewarded tile belongs here too: while still for sale it shows the gem
                // it offers, whereas a plain Locked tile must show none.
                if (tile.State() == TileState::Occupied || tile.State() == TileState::LockedWRewarded) {
                    // A failed ASSERT leaves only this helper: the remaining tiles go unchecked,
                    // but the calling test carries on.
                    ASSERT_NE(gem, nullptr);
                    EXPECT_EQ(gem->MergebleTierType, tile.Tier());
                } else {
                    EXPECT_EQ(gem, nullptr);
                }
            }
        }
    }
};

TEST_F(MergebleGemsDataManagerTest, AChangeWritesTheBoardOnceWhenItEnds) {
    Engine::GameObject& object = GetScene().CreateObject("Store");
    auto& data = object.AddComponent<Data>();
    data.SetData({1, 1}, {TileState::Opened, Tier::None});
    // Set outside any Change, so this text is the reference that must stay untouched while the
    // batch below is open.
    const std::string first = Store().GetString(Data::GridDataKey);
    {
        Data::Change change(data);
        data.SetData({1, 2}, {TileState::Occupied, Tier::Tier3});
        {
            // The inner change ends at its own brace, while the outer one is still open. That must
            // not write yet, which is why the stored text is compared after this block and not
            // inside it.
            Data::Change inner(data);
            data.SetData({1, 3}, {TileState::Opened, Tier::None});
        }
        Store().SetInt(MoneyKey, 5);
        EXPECT_EQ(Store().GetString(Data::GridDataKey), first) << "nothing written before the step ends";
    }
    auto stored = GridData::Parse(Store().GetString(Data::GridDataKey));
    ASSERT_TRUE(stored.IsOk());
    EXPECT_EQ(stored.Value().Grid.At({1, 2}), (TileData{TileState::Occupied, Tier::Tier3}));
    EXPECT_EQ(stored.Value().Grid.At({1, 3}), (TileData{TileState::Opened, Tier::None}));
    EXPECT_EQ(Store().GetInt(MoneyKey), 5);
}

TEST_F(MergebleGemsDataManagerTest, AStoredBoardThatCannotBeReadIsRebuiltAndTheMoneyKept) {
    // The cases break at different depths: text cut off in mid-object, valid JSON of the wrong
    // shape, a value of another type under the key, and a well-formed tile whose X of 40 lies
    // outside the 10 by 10 board.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"not JSON", [this] { Store().SetString(Data::GridDataKey, "[{\"Key\":{\"X\":4"); }},
        {"an array of numbers", [this] { Store().SetString(Data::GridDataKey, "[1,2,3]"); }},
        {"a number", [this] { Store().SetInt(Data::GridDataKey, 12); }},
        {"a tile off the board", [this] {
             Store().SetString(Data::GridDataKey,
                               "[{\"Key\":{\"X\":40,\"Y\":5},\"Value\":{\"TileState\":4,\"TierType\":0}}]");
         }},
    };
    for (const auto& [name, corrupt] : cases) {
        SCOPED_TRACE(name);
        // The previous case left a freshly stored board behind, so each case starts from an empty
        // store and seeds its own keys.
        Store().DeleteAll();
        Store().SetInt(MoneyKey, 777);
        // The flag says the first visit is already over, yet the refused board must still be set
        // up like a first visit, with its starting gems.
        Store().SetInt(Data::FirstTimeMergingGemsKey, 1);
        corrupt();
        Engine::LogCapture log(Ctx().GetLog());
        Start();
        EXPECT_TRUE(log.ContainsText("the stored board cannot be read")) << name;
        // The three starting gems stand on neighbours of (5,5), so one drag onto that tile merges
        // them.
        for (const auto& [x, y] : {std::pair{4, 5}, {5, 4}, {6, 5}}) {
            EXPECT_EQ(TierAt(x, y), Tier::Tier1);
        }
        EXPECT_EQ(CountState(TileState::Occupied), 3) << "set up as a first visit, no random gems";
        EXPECT_EQ(CountState(TileState::Locked), 1);
        EXPECT_EQ(CountState(TileState::LockedWRewarded), 1);
        EXPECT_EQ(Store().GetInt(MoneyKey), 777);
        EXPECT_TRUE(GridData::Parse(Store().GetString(Data::GridDataKey)).IsOk()) << "the new board is stored";
        Leave();
    }
}

TEST_F(MergebleGemsDataManagerTest, ABoardCutShortKeepsItsGemsAndOffersTilesForSaleAgain) {
    // Tiers are stored counting from zero: TierType 3 comes back as Tier4 and 1 as Tier2.
    Store().SetString(Data::GridDataKey,
                      "[{\"Key\":{\"X\":2,\"Y\":2},\"Value\":{\"TileState\":4,\"TierType\":3}},"
                      "{\"Key\":{\"X\":2,\"Y\":3},\"Value\":{\"TileState\":4,\"TierType\":1}}]");
    Store().SetInt(Data::FirstTimeMergingGemsKey, 1);
    Store().SetInt(Data::MaximumOpenedTierKey, 3);
    Engine::LogCapture log(Ctx().GetLog());
    Start();
    // The board has 10 x 10 = 100 positions and two are stored, which leaves 98.
    EXPECT_TRUE(log.ContainsText("lacks 98 positions"));
    EXPECT_EQ(TierAt(2, 2), Tier::Tier4);
    EXPECT_EQ(TierAt(2, 3), Tier::Tier2);
    EXPECT_EQ(CountState(TileState::Locked), 1);
    EXPECT_EQ(CountState(TileState::LockedWRewarded), 1);
    // The tile offers the highest opened tier: the stored 3 is Tier4, counted from zero.
    EXPECT_EQ(Board().LockedWRewardedTile()->Tier(), Tier::Tier4);
    ExpectGemsMatchTheirTiles();
}

TEST_F(MergebleGemsDataManagerTest, StoredNumbersOutOfRangeReadAsTheirDefaults) {
    // Both values parse as integers but make no sense as a move count or a tier. The visit must
    // then open with 4 moves, and the rewarded tile must offer Tier2, as it does when no tier is
    // stored.
    Store().SetInt(Data::LastMoveCountKey, 99);
    Store().SetInt(Data::MaximumOpenedTierKey, -4);
    Start();
    EXPECT_EQ(Game->MoveCount(), 4);
    EXPECT_EQ(Board().LockedWRewardedTile()->Tier(), Tier::Tier2);
}

TEST_F(MergebleGemsDataManagerTest, TheNextVisitShowsTheBoardExactlyAsItWasLeftPlusItsRandomGems) {
    Start();
    // The first drag merges the starting gems on (5,5), the second drags from there to (5,6), so
    // the board left behind differs from a fresh one.
    Drag(5, 4, 5, 5);
    Drag(5, 5, 5, 6);
    const Dictionary left = Stored();
    // Nothing is stored while the highest tier is still the default, so the default has to be
    // passed here.
    const int tier = Store().GetInt(Data::MaximumOpenedTierKey, Data::DefaultMaximumOpenedTier);
    Leave();
    Start();
    int added = 0;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            SCOPED_TRACE(fmt::format("{},{}", x, y));
            const TileData& before = left.At({x, y});
            // Only an open tile that has become occupied counts as a random gem; any other
            // difference fails the comparison below.
            if (before.TileState == TileState::Opened && StateAt(x, y) == TileState::Occupied) {
                ++added;
                // Strictly below the highest opened tier: with a highest of 1 (Tier2), only 0
                // (Tier1) may appear.
                EXPECT_LT(static_cast<int>(TierAt(x, y)), tier);
                continue;
            }
            EXPECT_EQ(StateAt(x, y), before.TileState);
            EXPECT_EQ(TierAt(x, y), before.TierType);
        }
    }
    EXPECT_GE(added, 1);
    EXPECT_LE(added, 3);
    ExpectGemsMatchTheirTiles();
    EXPECT_EQ(Stored(), Game->DataManager()->GetDictionary());
}

// A crash right after a merge: the child plays the first visit's merge on a
// store file and is killed the moment the merge is stored, while the gems
// are still flying into each other. The board read back holds the merged
// gem and nothing of the three: no gem lost, none doubled.
TEST_F(MergebleGemsDataManagerTest, ABoardKilledRightAfterAMergeComesBackMerged) {
    // Created before the fork so that both processes name the same folder. The child ends by a
    // signal or by _Exit, and neither runs destructors.
    const Testing::ScratchFolder dir("ma-mergegems-kill");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MakeContext({.Seed = 5, .DataDir = dir});
        AddSystems();
        Start();
        Gem* gem = At(5, 4).GetMergebleObject();
        const Engine::Vec2 from = ScreenOf(gem->GetTransform().Position() + Engine::Vec3(0.0f, 0.4f, 0.0f));
        const Engine::Vec2 to = ScreenOf(At(5, 5).MergebleObjectParent()->GetTransform().Position());
        Press(from);
        StepFrames(1);
        Move(to);
        StepFrames(1);
        Release(to);
        // The store is parsed after each single frame, so the kill lands on the first frame whose
        // stored board holds the Tier2 gem on (5,5).
        for (int frame = 0; frame < 600; ++frame) {
            StepFrames(1);
            auto stored = GridData::Parse(Store().GetString(Data::GridDataKey));
            if (stored && stored.Value().Grid.At({5, 5}).TierType == Tier::Tier2) {
                // SIGKILL cannot be caught: no destructor runs and the store is not closed, so the
                // parent finds only what had already reached the file.
                std::raise(SIGKILL);
            }
        }
        // Reached when no merge was stored within 600 frames. _Exit keeps the child from running
        // on into the remaining tests, and a plain exit code fails the WIFSIGNALED check in the
        // parent.
        std::_Exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child never stored the merge (exit " << WEXITSTATUS(status) << ")";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    Engine::Log log;
    // A new store on the same file, opened only after waitpid has confirmed that the child is
    // gone.
    Engine::KeyValueStore store(log);
    ASSERT_TRUE(store.Open(dir / "store.sqlite"));
    auto parsed = GridData::Parse(store.GetString(Data::GridDataKey));
    ASSERT_TRUE(parsed.IsOk()) << parsed.ErrorMessage();
    const Dictionary& board = parsed.Value().Grid;
    EXPECT_EQ(board.At({5, 5}), (TileData{TileState::Occupied, Tier::Tier2}));
    for (const auto& [x, y] : {std::pair{4, 5}, {5, 4}, {6, 5}}) {
        EXPECT_EQ(board.At({x, y}).TileState, TileState::Opened);
    }
    // Counting the whole board catches a gem doubled or left on a tile that the checks above do
    // not name.
    int occupied = 0;
    int forSale = 0;
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            occupied += board.At({x, y}).TileState == TileState::Occupied ? 1 : 0;
            forSale += board.At({x, y}).TileState == TileState::Locked ||
                               board.At({x, y}).TileState == TileState::LockedWRewarded
                           ? 1
                           : 0;
        }
    }
    EXPECT_EQ(occupied, 1);
    EXPECT_EQ(forSale, 2);
    // The fallback of -1 tells a missing key apart from a stored default.
    EXPECT_EQ(store.GetInt(Data::MaximumOpenedTierKey, -1), -1) << "Tier2 is the default highest: nothing to store";
    EXPECT_EQ(store.GetInt(Data::FirstTimeMergingGemsKey), 1);
    store.Close();
}

} // namespace
