/*
 * Plays memory match through a real scene and screen taps, and checks pairs, mismatches, the
 * preview, the choice of level and the ways a level ends. Play assembles a one-game level and
 * subscribes to the manager's Finished event, which fills FinishedWith. Tests then step past the
 * preview, since taps before BoardReady do nothing, and tap blocks by their index in the board's
 * list. Results are read from the controller's open and remaining blocks, the session score, the
 * lid angles and the recorded haptics.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/memory_match/MemoryMatchClips.h"
#include "game/minigames/memory_match/MemoryMatchBlock.h"
#include "game/minigames/memory_match/MemoryMatchController.h"
#include "game/minigames/memory_match/MemoryMatchTemplate.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

namespace Memory = GameMechBehaviours::MiniGames::MemoryMatch;
using Memory::MemoryMatchBlock;
using Memory::MemoryMatchBoard;
using Memory::MemoryMatchBoardList;
using Memory::MemoryMatchController;

class MemoryMatchTest : public Testing::GameSceneFixture {
protected:
    // Preview start, preview, and a frame to spare.
    static constexpr double BoardReady = 0.5 + 2.4 + 0.05;

    // Both systems are added before Play assembles the scene, so they are in place when the blocks
    // and the first tap arrive.
    void SetUp() override {
        GameSceneFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }

    // Takes a Result instead of a plain list so that a test can also hand over a failed load. The
    // subscription comes after CompleteFetch, because the controller and its manager are looked up
    // only then.
    void Play(Engine::Result<MemoryMatchBoardList> boards, int index = 0) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Ka});
        Assemble({MiniGame(LevelIDs::Ka, MiniGameTypes::MemoryMatch, index)}, 10,
                 {Memory::MakePrefab({}, std::move(boards))});
        CompleteFetch();
        Controller = MemoryMatchController::Instance();
        ASSERT_NE(Controller, nullptr);
        _finished = Managers::MiniGameSystemManager::CurrentMiniGameManager()->Finished.Subscribe(
            [this](bool success) { FinishedWith.push_back(success); });
    }
    void Play(std::vector<MemoryMatchBoard> boards, int index = 0) {
        MemoryMatchBoardList list;
        list.Levels = std::move(boards);
        Play(Engine::Result<MemoryMatchBoardList>::Ok(std::move(list)), index);
    }

    MemoryMatchBlock& Block(int index) const {
        return *Controller->Owner().FindDeep(fmt::format("Block{}", index))->GetComponent<MemoryMatchBlock>();
    }
    void TapBlock(int index) {
        const Engine::Vec3 top = Block(index).GetTransform().Position() + Engine::Vec3(0.0f, 0.3f, 0.0f);
        // The block is hit through the minigame's own camera: a point 0.3 above its origin is
        // projected to the screen, so the tap takes the path of a player's finger.
        const Engine::Vec3 screen = Controller->MinigameCamera()->WorldToScreenPoint(top);
        Tap(Engine::Vec2(screen.x, screen.y));
    }
    bool BoardTakesTaps() const {
        const auto& remain = Controller->RemainBlocks();
        // all_of is true for an empty list, so a board with no blocks left also counts as taking
        // taps.
        return std::all_of(remain.begin(), remain.end(), [](const MemoryMatchBlock* b) { return b->IsInputActive(); });
    }
    // Taps one block, then another a player's moment later (past the haptic
    // gate, which keeps one haptic per tenth of a second).
    void TapTwo(int first, int second) {
        TapBlock(first);
        StepSeconds(0.15);
        TapBlock(second);
    }
    // The two blocks must hold the same note. A match is over when the first block's object is
    // inactive and the remaining blocks accept input again; a pair that does not match never gets
    // there and fails the wait.
    void MatchPair(int first, int second) {
        TapTwo(first, second);
        ASSERT_TRUE(StepUntil([&] { return !Block(first).Owner().ActiveSelf() && BoardTakesTaps(); }, 300));
    }
    // How far the block's lid stands open, in degrees.
    static float LidAngle(const MemoryMatchBlock& block) {
        const Engine::GameObject* hinge = block.Owner().Find("BlockModel/LidHinge");
        // glm::angle gives the size of the turn without its direction, so a lid opened either way
        // reads as a positive number.
        return glm::degrees(glm::angle(hinge->GetTransform().LocalRotation()));
    }
    // The minus turns the clip's angle into the positive size that LidAngle reports.
    static constexpr float Open = -Memory::MemoryMatchClips::OpenAngle;
    int Score() const { return Managers::LevelManager::Session().Score(); }
    int Haptic(const char* kind) {
        // Counts over everything the trace has recorded so far, not just since the last call.
        const auto lines = Ctx().Trace().RecordedOf("HapticPlayed");
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l["kind"] == kind; }));
    }

    MemoryMatchController* Controller = nullptr;
    std::vector<bool> FinishedWith;

private:
    Engine::Subscription _finished;
};

// The partners are 0 and 5 (50), 1 and 3 (100), 2 and 4 (200). Blocks 0 and 1 differ, which makes
// them the mismatch case.
const MemoryMatchBoard ThreePairs{.Columns = 3, .blocks = {50, 100, 200, 100, 200, 50}};

TEST_F(MemoryMatchTest, ThreePairsScore150AndFinishAfterTheLastMatch) {
    Play({ThreePairs});
    StepSeconds(BoardReady);
    ASSERT_TRUE(BoardTakesTaps());
    MatchPair(0, 5);
    EXPECT_EQ(Score(), 50);
    auto* pile = Controller->Owner().Parent()->FindDeep("Money50Pos");
    ASSERT_NE(pile, nullptr);
    EXPECT_TRUE(pile->Find("PileNote0")->ActiveSelf()) << "the pile grew";
    EXPECT_FALSE(pile->Find("PileNote1")->ActiveSelf()) << "by one note";
    // The bounce is over within a few frames, so the widest scale of 20 frames is kept. It has to
    // pass the midpoint between 1 and GrowSwell: a swell of 1.2 would need more than 1.1.
    float widest = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        widest = std::max(widest, pile->GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 0.5f * (1.0f + Utilities::PileClips::GrowSwell)) << "and bounced";
    EXPECT_FLOAT_EQ(pile->GetTransform().LocalScale().x, 1.0f);
    MatchPair(1, 3);
    // TapTwo is used here because MatchPair would wait an unknown number of frames, and the time
    // to the finish is measured from this tap.
    TapTwo(2, 4);
    // The level ends 1.8 s after the last pair was made.
    StepSeconds(1.75 - 1.0 / 60.0);
    // The two waits add up to about 1.73 s and 1.83 s, which puts one check on each side of the
    // 1.8 s mark.
    EXPECT_TRUE(FinishedWith.empty());
    StepSeconds(0.1);
    ASSERT_EQ(FinishedWith, std::vector<bool>{true});
    EXPECT_EQ(Score(), 150);
    StepSeconds(3.0);
    EXPECT_EQ(FinishedWith.size(), 1u);
    // Later ones may fall in the gaps of the pile's vibration, but the
    // first pair's success is not swallowed by the tap's selection.
    EXPECT_GE(Haptic("Success"), 1);
}

TEST_F(MemoryMatchTest, TappingAnOpenBlockClosesIt) {
    Play({ThreePairs});
    StepSeconds(BoardReady);
    TapBlock(0);
    EXPECT_EQ(Controller->OpenedBlocks().size(), 1u);
    // The open list changes with the tap itself, but the lid needs LidSeconds to turn, so its
    // angle is read only after that.
    StepSeconds(Memory::MemoryMatchClips::LidSeconds + 0.05);
    EXPECT_NEAR(LidAngle(Block(0)), Open, 1.0f) << "its lid opened";
    EXPECT_LT(LidAngle(Block(1)), 1.0f) << "only its own";
    TapBlock(0);
    EXPECT_TRUE(Controller->OpenedBlocks().empty());
    StepSeconds(Memory::MemoryMatchClips::LidSeconds + 0.05);
    EXPECT_LT(LidAngle(Block(0)), 1.0f) << "and closed again";
    EXPECT_EQ(Score(), 0);
}

TEST_F(MemoryMatchTest, AMismatchClosesBothAndTheNextTapStartsANewPair) {
    Play({ThreePairs});
    StepSeconds(BoardReady);
    TapTwo(0, 1);
    EXPECT_TRUE(Controller->OpenedBlocks().empty()) << "both leave the open list at once";
    EXPECT_EQ(Haptic("Failure"), 1);
    EXPECT_FALSE(BoardTakesTaps());
    // Both stand open, then shake and close.
    StepSeconds(0.2);
    // Block 1 was tapped 0.15 s after block 0 and so has had the least time to open; if its lid is
    // past halfway, the other one is too.
    EXPECT_GT(LidAngle(Block(1)), 0.5f * Open);
    // The shake swings through zero, so a single sample could miss it. The largest sideways offset
    // of either model is collected while waiting for input to return.
    float shake = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        for (int i : {0, 1}) {
            shake = std::max(shake, std::abs(Block(i).Owner().Find("BlockModel")->GetTransform().LocalPosition().x));
        }
        return BoardTakesTaps();
    }, 90));
    EXPECT_GT(shake, 0.5f * Memory::MemoryMatchClips::ShakeDistance);
    StepSeconds(0.1);
    EXPECT_LT(LidAngle(Block(0)), 1.0f);
    EXPECT_LT(LidAngle(Block(1)), 1.0f);
    // Block 1 was the second half of the failed pair. Finding it alone at index 0 shows that
    // nothing of that pair was left in the open list.
    TapBlock(1);
    ASSERT_EQ(Controller->OpenedBlocks().size(), 1u);
    EXPECT_EQ(Controller->OpenedBlocks()[0], &Block(1));
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Controller->RemainBlocks().size(), 6u);
}

TEST_F(MemoryMatchTest, TapsDuringThePreviewAndAMatchAreIgnored) {
    Play({ThreePairs});
    // The preview runs from 0.5 s to 2.9 s, so this looks at the board half a second into it.
    StepSeconds(1.0);
    // The preview shows every note under an open lid.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(LidAngle(Block(i)), Open, 1.0f) << i;
    }
    TapBlock(0);
    EXPECT_TRUE(Controller->OpenedBlocks().empty()) << "preview";
    StepSeconds(BoardReady - 1.0);
    EXPECT_LT(LidAngle(Block(1)), 1.0f) << "the preview is over";
    // Blocks 0 and 5 are the two 50s and start a match; block 1 is tapped while that match is
    // still running.
    TapBlock(0);
    TapBlock(5);
    TapBlock(1);
    EXPECT_TRUE(Controller->OpenedBlocks().empty()) << "the pair flies";
    StepSeconds(Memory::MemoryMatchClips::LidSeconds + 0.05);
    EXPECT_LT(LidAngle(Block(1)), 1.0f) << "a tap during the match opens nothing";
}

TEST_F(MemoryMatchTest, ALevelIndexPastTheListRepeatsTheList) {
    // The index wraps around the two boards: 5 % 2 = 1, the board with two blocks.
    Play({ThreePairs, {.Columns = 2, .blocks = {50, 50}}}, 5);
    EXPECT_EQ(Controller->CurrentLevel(), 1);
    EXPECT_EQ(Controller->RemainBlocks().size(), 2u);
}

TEST_F(MemoryMatchTest, WithoutBoardsItLogsAndFinishes) {
    struct Case {
        Engine::Result<MemoryMatchBoardList> Boards;
        const char* Message;
    };
    // One case is a list that loaded but holds no levels, the other a load that failed. Both must
    // log an error and still finish as a success, so that the player is not stuck.
    Case cases[] = {
        {Engine::Result<MemoryMatchBoardList>::Ok({}), "MemoryMatchController: no levels to play"},
        {Engine::Result<MemoryMatchBoardList>::Error("mm.json: needs a non-empty \"levels\" list"),
         "mm.json: needs a non-empty \"levels\" list"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Message);
        // SetUp runs once per test, so the scene, the statics and the recorded results are cleared
        // by hand. Otherwise the second case would find two values in FinishedWith.
        GetScene().DestroyAll();
        Managers::GameStatics::ResetAll();
        FinishedWith.clear();
        // The capture has to exist before Play, because the error is logged while the game starts.
        Engine::LogCapture log(Ctx().GetLog());
        Play(std::move(c.Boards));
        EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, c.Message));
        StepSeconds(2.0);
        EXPECT_EQ(FinishedWith, std::vector<bool>{true});
    }
}

TEST_F(MemoryMatchTest, BlocksWithoutPartnerDoNotLockTheLevel) {
    // The level list refuses such a board; one built in code still ends.
    Engine::LogCapture log(Ctx().GetLog());
    // The two 50s match and the 100 stays behind alone. The level must then end as a win with a
    // warning instead of waiting for a pair that cannot come.
    Play({{.Columns = 2, .blocks = {50, 50, 100}}});
    StepSeconds(BoardReady);
    MatchPair(0, 1);
    StepSeconds(2.0);
    EXPECT_EQ(FinishedWith, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "MemoryMatchController: blocks left without a partner"));
}

} // namespace
