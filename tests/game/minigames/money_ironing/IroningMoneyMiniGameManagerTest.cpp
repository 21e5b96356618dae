/*
 * Plays the money-ironing game on a headless scene by moving a pointer over it, as a player would.
 * A note comes to the board, the iron paints it while it is dragged across, lifting the iron
 * decides whether the note is flat, and dragging the note to the pile scores it. The fixture
 * builds levels from a list of note counts and supplies the sweeps and drags, and the tests check
 * each step of that path, the end of the level, the tutorial and the iron's own movement. Pile,
 * board and events are reached through statics, so they must be handled with care between games.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/money_ironing/IronBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyBehaviour.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"
#include "game/minigames/money_ironing/IroningMoneyStackBehaviour.h"
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

#include <glm/geometric.hpp>
#include <vector>

namespace {

using namespace IroningMoneyMiniGame;
using GameMechBehaviours::GameItems::IronBehaviour;
using GameMechBehaviours::GameItems::IroningMoneyBehaviour;
using Engine::Vec2;
using Engine::Vec3;
using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// One money-ironing instance on a headless scene with pointer routing and
// physics, activated the way the host does it.
class IroningMoneyMiniGameManagerTest : public Testing::MiniGameFixture<IroningMoneyMiniGameManager> {
protected:
    // These events belong to the classes and not to one game, so handlers would otherwise live on
    // into the next test.
    void ResetKindStatics() override {
        IroningMoneyBehaviour::ClearEvents();
        IronBehaviour::ClearEvents();
    }

    // Makes one level for each entry of sizes, with that many notes and the same paint threshold,
    // and then starts the one asked for. The iron is looked up anew each time, since every call
    // builds a new scene.
    void Play(std::vector<int> sizes, int levelIndex, int scoreAmount = 10,
              int fullPaintTexels = IroningMoneyMiniGameManager::DefaultFullPaintTexels) {
        MoneyIroningLevels data{.ScoreAmount = scoreAmount};
        for (int size : sizes) {
            data.Levels.push_back({.moneySize = size, .fullPaintTexels = fullPaintTexels});
        }
        Build({.Template = MakeTemplate(Engine::Result<MoneyIroningLevels>::Ok(std::move(data)), Autoplay::Off)});
        ASSERT_NE(Game, nullptr);
        Iron = Root->GetComponentInChildren<IronBehaviour>(true);
        Game->ActivateMiniGame(levelIndex);
    }
    IroningMoneyBehaviour* WaitForNoteOnBoard() {
        // Control is enabled once the note has arrived, so this waits out its flight. After 600
        // frames it gives up and the active note is returned as it is, possibly null, which is why
        // callers check it.
        StepUntil(
            [this] {
                auto* note = Game->ActiveMoney();
                return note != nullptr && note->IsControlEnabled();
            },
            600);
        return Game->ActiveMoney();
    }
    Vec2 ScreenOf(const Vec3& world) {
        const Vec3 screen = Game->MiniGameCamera()->WorldToScreenPoint(world);
        return Vec2(screen.x, screen.y);
    }
    // Grabs the iron and passes it over the first `rows` of five rows of
    // the note, keeping the pointer down.
    void SweepIron(const IroningMoneyBehaviour& note, int rows) {
        Press(ScreenOf(Iron->GetTransform().Position()));
        StepFrames(1);
        for (int row = 0; row < rows; ++row) {
            // Gives the middle of each of five equal strips across a depth of 0.75: row 0 lies at
            // -0.3, row 2 at 0 and row 4 at 0.3.
            const float z = (-0.5f + (static_cast<float>(row) + 0.5f) / 5.0f) * 0.75f;
            for (int column = 0; column <= 10; ++column) {
                // Even rows run from the high end to the low one and odd rows back again, so the
                // iron goes to and fro without a jump. The eleven columns span x from -0.75 to
                // 0.75.
                const int c = row % 2 == 0 ? 10 - column : column;
                Vec3 world = note.GetTransform().TransformPoint(Vec3((-0.5f + c / 10.0f) * 1.5f, 0.0f, z));
                // The iron is held at this height, so the finger must aim at that plane and not at
                // the note below it.
                world.y = Iron->PositionYUp();
                Move(ScreenOf(world));
                // Two frames for each step give the iron time to follow and paint.
                StepFrames(2);
            }
        }
    }
    void LiftIron() {
        Release(ScreenOf(Iron->GetTransform().Position()));
        // Half a second for the iron to turn back and leave before the test goes on.
        StepFrames(30);
    }
    void DragNoteTo(const IroningMoneyBehaviour& note, const Vec3& world) {
        const Vec2 from = ScreenOf(note.GetTransform().Position());
        // Aimed at the height the note itself keeps, whatever the height of the goal.
        const Vec2 to = ScreenOf(Vec3(world.x, note.PositionY(), world.z));
        Press(from);
        StepFrames(1);
        // Fifteen even steps from start to goal, the last one landing exactly on it.
        for (int i = 1; i <= 15; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / 15.0f));
            StepFrames(1);
        }
        // Quivers by one pixel about the goal for fifteen frames, so that the note can catch up
        // with the finger before the release, when its place decides where it goes.
        for (int i = 0; i < 15; ++i) {
            Move(to + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0.0f));
            StepFrames(1);
        }
        Release(to);
        StepFrames(1);
    }
    // The pile and the board are found through statics of the manager, so a game must have been
    // built.
    Vec3 PilePosition() { return IroningMoneyMiniGameManager::MoneyStack()->GetTransform().Position(); }
    Vec3 BoardPosition() { return IroningMoneyMiniGameManager::MoneyIroningPoint()->GetTransform().Position(); }

    // Set by Play and good until the scene is cleared.
    IronBehaviour* Iron = nullptr;
};

TEST_F(IroningMoneyMiniGameManagerTest, NotesComeToTheBoardOneAtATimeFromTheTop) {
    struct Case {
        int Index;
        int Played; // wraps around the list
    };
    // An index past the end wraps round the two levels: 2 plays level 0 and 5 plays level 1.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{5, 1}}) {
        SCOPED_TRACE(c.Index);
        Play({2, 3}, c.Index);
        const int size = c.Played == 0 ? 2 : 3;
        EXPECT_EQ(Game->CurrentLevel(), c.Played);
        EXPECT_EQ(Game->CurrentSessionLeftMoney(), size);
        // Counts only the notes that are switched on, which must match the size of the level.
        int shown = 0;
        for (IroningMoneyBehaviour* note : Game->MoneyBehaviours()) {
            shown += note->Owner().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, size);
        IroningMoneyBehaviour* note = WaitForNoteOnBoard();
        // The last note in play is the top of the heap, so with three notes the one at index 2
        // comes first.
        ASSERT_EQ(note, Game->MoneyBehaviours()[static_cast<std::size_t>(size - 1)]);
        EXPECT_LT(glm::distance(note->GetTransform().Position(), BoardPosition()), 1e-3f);
        EXPECT_TRUE(note->Paintable()->Enabled());
        EXPECT_FALSE(Game->MoneyBehaviours()[0]->Paintable()->Enabled()) << "waiting notes take no paint";
        Clear();
    }
}

TEST_F(IroningMoneyMiniGameManagerTest, TheNoteTurnsFlatOnlyWhenTheIronIsLifted) {
    Play({1}, 0);
    IroningMoneyBehaviour* note = WaitForNoteOnBoard();
    ASSERT_NE(note, nullptr);
    SweepIron(*note, 5);
    // Enough paint is on the note already, yet it is not flat: the judgement waits for the iron to
    // be lifted.
    EXPECT_GT(note->Paintable()->CountOf(Iron->PaintColor()), IronBehaviour::FULL_PAINT_TRESHOLD);
    EXPECT_FALSE(note->IsFlat()) << "still held";
    EXPECT_FALSE(IroningMoneyMiniGameManager::FullyIroned());
    LiftIron();
    EXPECT_TRUE(note->IsFlat());
    EXPECT_TRUE(IroningMoneyMiniGameManager::FullyIroned());
}

TEST_F(IroningMoneyMiniGameManagerTest, HalfIroningLeavesTheNoteCrumpled) {
    Play({1}, 0);
    IroningMoneyBehaviour* note = WaitForNoteOnBoard();
    ASSERT_NE(note, nullptr);
    // Two rows of the five leave some paint, but less than the threshold asks for.
    SweepIron(*note, 2);
    LiftIron();
    EXPECT_GT(note->Paintable()->CountOf(Iron->PaintColor()), 0);
    EXPECT_FALSE(note->IsFlat());
    EXPECT_FALSE(IroningMoneyMiniGameManager::FullyIroned());
}

TEST_F(IroningMoneyMiniGameManagerTest, TheLevelSaysHowMuchOfTheNoteMustBeIroned) {
    struct Case {
        int FullPaintTexels;
        int Rows; // of the five the iron can pass over
        bool Flat;
    };
    // Three rows are enough for a threshold of 10000 texels but not for the default one, which
    // five rows do reach. The first two cases differ only in the threshold, the last two only in
    // the rows.
    const Case cases[] = {
        {10000, 3, true},
        {IroningMoneyMiniGameManager::DefaultFullPaintTexels, 3, false},
        {IroningMoneyMiniGameManager::DefaultFullPaintTexels, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.FullPaintTexels << " texels, " << c.Rows << " rows");
        Play({1}, 0, 10, c.FullPaintTexels);
        IroningMoneyBehaviour* note = WaitForNoteOnBoard();
        ASSERT_NE(note, nullptr);
        SweepIron(*note, c.Rows);
        LiftIron();
        EXPECT_EQ(note->IsFlat(), c.Flat) << note->Paintable()->CountOf(Iron->PaintColor()) << " texels ironed";
        Clear();
        // Clearing the scene does not empty the static events, so this is done by hand before the
        // next case builds its game.
        IroningMoneyBehaviour::ClearEvents();
        IronBehaviour::ClearEvents();
    }
}

TEST_F(IroningMoneyMiniGameManagerTest, FlatScoresPlusCrumpledMinusAndTheLevelEndsWithSuccess) {
    // A score of 15 rather than the default 10 shows that the amount comes from the level data.
    Play({2}, 0, 15);
    // The first note is ironed flat and the second is taken to the pile as it came, giving 15 and
    // then -15.
    for (bool iron : {true, false}) {
        SCOPED_TRACE(iron);
        IroningMoneyBehaviour* note = WaitForNoteOnBoard();
        ASSERT_NE(note, nullptr);
        if (iron) {
            SweepIron(*note, 5);
            LiftIron();
        }
        DragNoteTo(*note, PilePosition());
        // A note is switched off when it has reached the pile, so this waits for the end of its
        // flight.
        ASSERT_TRUE(StepUntil([&] { return !note->Owner().ActiveSelf(); }, 120));
    }
    EXPECT_EQ(Scores, (std::vector<int>{15, -15}));
    EXPECT_EQ(IroningMoneyMiniGameManager::MoneyStack()->AddedCount(), 2);
    Engine::GameObject* row = Game->Owner().FindDeep("StackContainer");
    // The last note is in, but the level ends only after a delay.
    EXPECT_TRUE(Finished.empty());
    // The pile and its place swell with joy, then stand as they were.
    float widest = 1.0f;
    // The length of the clip in frames, and two more so that it surely reaches its end.
    for (int frame = 0; frame < static_cast<int>(Utilities::PileClips::CompletedSeconds * 60.0f) + 2; ++frame) {
        StepFrames(1);
        widest = std::max(widest, row->GetTransform().LocalScale().x);
    }
    // The bound is halfway between the normal size 1 and the full swell, so the test does not
    // depend on a frame falling exactly on the peak.
    EXPECT_GT(widest, 0.5f * (1.0f + Utilities::PileClips::CompletedSwell));
    EXPECT_NEAR(row->GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(row->GetComponent<Engine::Animator>()->CurrentStateName(), "LevelCompleted");
    // The 0.1 s on top of the full delay leaves room for frame rounding.
    StepSeconds(IroningMoneyMiniGameManager::FinishDelay + 0.1);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // Waits on to show that the end is not reported twice.
    StepSeconds(2.0);
    EXPECT_EQ(Finished.size(), 1u);
}

TEST_F(IroningMoneyMiniGameManagerTest, EachNoteIsJudgedOnItsOwnPaint) {
    Play({2}, 0);
    IroningMoneyBehaviour* first = WaitForNoteOnBoard();
    ASSERT_NE(first, nullptr);
    // Three rows stay under the default threshold, so this note goes to the pile crumpled.
    SweepIron(*first, 3);
    LiftIron();
    ASSERT_FALSE(first->IsFlat());
    DragNoteTo(*first, PilePosition());
    ASSERT_TRUE(StepUntil([&] { return !first->Owner().ActiveSelf(); }, 120));
    IroningMoneyBehaviour* second = WaitForNoteOnBoard();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // The second note must start with no paint of its own.
    EXPECT_EQ(second->Paintable()->CountOf(Iron->PaintColor()), 0);
    // Together the two notes carry more than the threshold; alone this one does not.
    SweepIron(*second, 3);
    LiftIron();
    EXPECT_FALSE(second->IsFlat());
    EXPECT_FALSE(IroningMoneyMiniGameManager::FullyIroned());
    // Only the first note has been delivered, so there is one penalty of the default 10.
    EXPECT_EQ(Scores, std::vector<int>{-10});
}

TEST_F(IroningMoneyMiniGameManagerTest, ANoteReleasedNearerTheBoardGoesBack) {
    Play({1}, 0);
    IroningMoneyBehaviour* note = WaitForNoteOnBoard();
    ASSERT_NE(note, nullptr);
    // The drop point is about 0.92 from the board, clearly off it but still nearer to it than to
    // the pile.
    DragNoteTo(*note, BoardPosition() + Vec3(0.6f, 0.0f, 0.7f));
    StepSeconds(1.0);
    EXPECT_LT(glm::distance(note->GetTransform().Position(), BoardPosition()), 0.1f);
    EXPECT_TRUE(note->Owner().ActiveSelf());
    // A note that goes back is not judged, so there is no score and no penalty.
    EXPECT_TRUE(Scores.empty());
}

TEST_F(IroningMoneyMiniGameManagerTest, TheFirstIronDragEndsTheTutorialOnce) {
    Play({1}, 0);
    // The hand drags the iron onto the board.
    ASSERT_EQ(Game->Tutorial()->TutorialPhases().size(), 1u);
    EXPECT_EQ(Game->Tutorial()->TutorialPhases().front().FromObject->Name, "Iron");
    EXPECT_EQ(Game->Tutorial()->TutorialPhases().front().ToObject->Name, "MoneyIroningPoint");
    EXPECT_FALSE(Game->IsTutorialFinished());
    IroningMoneyBehaviour* note = WaitForNoteOnBoard();
    ASSERT_NE(note, nullptr);
    // One row is enough, because what ends the tutorial is dragging the iron, not a flat note.
    SweepIron(*note, 1);
    LiftIron();
    EXPECT_TRUE(Game->IsTutorialFinished());
    // A second drag must leave the tutorial finished.
    SweepIron(*note, 1);
    LiftIron();
    EXPECT_TRUE(Game->IsTutorialFinished());
}

TEST_F(IroningMoneyMiniGameManagerTest, AFlyingNoteIsNeitherGrabbedNorIroned) {
    Play({2}, 0);
    IroningMoneyBehaviour* note = WaitForNoteOnBoard();
    ASSERT_NE(note, nullptr);
    // The note was not ironed, so its arrival at the pile will cost 10.
    DragNoteTo(*note, PilePosition());
    ASSERT_TRUE(note->IsFlying());
    EXPECT_FALSE(note->Paintable()->Enabled());
    // The finger goes down on the note where it is in the air, then tries to pull it back to the
    // board.
    const Vec2 now = ScreenOf(note->GetTransform().Position());
    Press(now);
    StepFrames(1);
    Move(ScreenOf(BoardPosition()));
    StepFrames(1);
    Release(ScreenOf(BoardPosition()));
    // The note lands all the same, and the single penalty and single added note show that the grab
    // changed nothing.
    ASSERT_TRUE(StepUntil([&] { return !note->Owner().ActiveSelf(); }, 120));
    EXPECT_EQ(Scores, std::vector<int>{-10});
    EXPECT_EQ(IroningMoneyMiniGameManager::MoneyStack()->AddedCount(), 1);
}

} // namespace

namespace {

// Taken, the iron turns its sole and follows the finger low over the board;
// lifted, it turns back and goes home to its rest beside the board.
TEST_F(IroningMoneyMiniGameManagerTest, TheIronFollowsTheFingerWhileHeldAndGoesBackToItsRest) {
    Play({1}, 0);
    ASSERT_NE(WaitForNoteOnBoard(), nullptr);
    // Taken before the press, as the place and height the later checks compare with.
    const Vec3 rest = Iron->GetTransform().Position();
    Engine::GameObject* meshObject = Iron->Owner().Find("MeshContainer");
    ASSERT_NE(meshObject, nullptr);
    // The mesh's turn about the vertical, from -180 to 180 degrees.
    const auto turn = [&mesh = meshObject->GetTransform()] {
        const float y = mesh.LocalEulerAngles().y;
        // Angles above 180 are brought below zero, so 320 becomes -40 and can be compared with the
        // expected turn.
        return y > 180.0f ? y - 360.0f : y;
    };
    const float restTurn = turn();
    // A point beside the middle of the board, at the height the iron is held at.
    const Vec3 aim(0.3f, Iron->PositionYUp(), 0.1f);
    Press(ScreenOf(rest));
    StepFrames(1);
    // The finger trembles by a pixel for forty frames, so the iron has time to arrive and finish
    // its turn while still being dragged.
    for (int i = 0; i < 40; ++i) {
        Move(ScreenOf(aim) + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0.0f));
        StepFrames(1);
    }
    EXPECT_TRUE(Iron->IsHeld());
    EXPECT_LT(glm::distance(Iron->GetTransform().Position(), aim), 0.05f) << "held on its plane, under the finger";
    // Held, the iron keeps to a plane a fixed offset above its rest, whatever the finger does.
    EXPECT_NEAR(Iron->PositionYUp(), rest.y + IronBehaviour::POSITION_Y_OFFSET, 1e-5f);
    EXPECT_NEAR(turn(), -40.0f, 0.5f);
    Release(ScreenOf(aim));
    // A second is given for the way home and the turn back.
    StepFrames(60);
    EXPECT_FALSE(Iron->IsHeld());
    EXPECT_LT(glm::distance(Iron->GetTransform().Position(), rest), 0.01f);
    EXPECT_NEAR(turn(), restTurn, 0.5f);
}

} // namespace
