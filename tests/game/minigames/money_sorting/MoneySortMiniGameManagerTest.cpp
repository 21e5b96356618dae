/*
 * Drives the money-sorting manager through simulated pointer input on a headless scene and checks
 * what the player would see and score. Tests call Play to build and activate an instance, wait for
 * the top note to become active, then press, drag and release it at screen points projected from
 * world positions. The manager's answers come back through the piles' counters, the Scores and
 * Finished lists and the captured log. Order matters: a note takes no input before the deck has
 * entered, and a result may be read only after enough frames have been stepped for the flight or
 * the finish delay.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/HumanTouch.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/DeckEntranceClip.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"
#include "game/minigames/money_sorting/SortableMoneyBehaviour.h"
#include "game/minigames/money_sorting/SortingAreasBehaviour.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"

#include <vector>

namespace {

using namespace SortingMoneyMiniGame;
using Engine::Vec2;
using Engine::Vec3;
using Level = MoneySortMiniGameManager::SortingMoneyLevel;
using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// One money-sorting instance on a headless scene with pointer routing and
// physics, activated the way the host does it.
class MoneySortMiniGameManagerTest : public Testing::MiniGameFixture<MoneySortMiniGameManager> {
protected:
    // The note events are static, so a handler subscribed in one test would otherwise still be
    // reachable from the next.
    void ResetKindStatics() override { SortableMoneyBehaviour::ClearEvents(); }

    // Builds an instance from levels that count as loaded and activates the given index at once.
    // On return the deck is still entering, so a test that wants to drag must first call
    // WaitForActiveNote.
    void Play(std::vector<Level> levels, int levelIndex, int scoreAmount = 10, Autoplay bots = Autoplay::Off) {
        MoneySortingLevels data{.ScoreAmount = scoreAmount, .Levels = std::move(levels)};
        Instantiate(Engine::Result<MoneySortingLevels>::Ok(std::move(data)), bots);
        Game->ActivateMiniGame(levelIndex);
    }
    // Takes a Result rather than plain levels so that a test can hand in a failed load. It stops
    // before activation, which leaves the caller to call ActivateMiniGame.
    void Instantiate(Engine::Result<MoneySortingLevels> data, Autoplay bots = Autoplay::Off) {
        Build({.Template = MakeTemplate(std::move(data), bots)});
        ASSERT_NE(Game, nullptr);
    }
    // Waits for the deck's entrance, after which the top note takes input.
    SortableMoneyBehaviour* WaitForActiveNote() {
        // Gives up after 600 frames, in which case the returned pointer is null; callers assert on
        // it before use.
        StepUntil([this] { return Game->ActiveMoney() != nullptr; }, 600);
        return Game->ActiveMoney();
    }

    // Pointer positions are two-dimensional, so the depth the camera returns in z is dropped.
    Vec2 ScreenOf(const Vec3& world) {
        const Vec3 screen = Game->MiniGameCamera()->WorldToScreenPoint(world);
        return Vec2(screen.x, screen.y);
    }
    // Where the pointer must be for the note to hover over this area.
    Vec2 OverArea(const SortableMoneyBehaviour& note, const SortingAreasBehaviour& area) {
        // Takes x and z from the pile but the height from the note. A point at the pile's own
        // height would in general project to another screen position, and the note would hover
        // beside the pile.
        const Vec3 pile = area.Stack()->GetTransform().Position();
        return ScreenOf(Vec3(pile.x, note.PositionY(), pile.z));
    }
    // Presses the note, drags it to the screen point in steps and holds
    // there until it has caught up; the pointer stays down.
    void PressAndDrag(SortableMoneyBehaviour& note, Vec2 to) {
        const Vec2 from = ScreenOf(note.GetTransform().Position());
        // The press gets a frame of its own, so it is handled at the note's position before the
        // first move arrives.
        Press(from);
        StepFrames(1);
        constexpr int Steps = 15;
        // Starts at 1 because the press already covered the starting point: the first move goes
        // 1/15 of the way and the fifteenth lands exactly on the target.
        for (int i = 1; i <= Steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / Steps));
            StepFrames(1);
        }
        // Alternates one pixel right and one pixel left of the target, so every Move differs from
        // the one before and the drag keeps receiving movement while the note catches up.
        for (int i = 0; i < 20; ++i) {
            Move(to + Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0.0f));
            StepFrames(1);
        }
    }
    // The frame after the release lets it be handled, so on return the note is already on its way
    // to a pile or back to its start.
    void DropOn(SortableMoneyBehaviour& note, Vec2 to) {
        PressAndDrag(note, to);
        Release(to);
        StepFrames(1);
    }
    // With matching true this finds the pile of the given price, otherwise the first pile from the
    // left with another price. For piles 50, 100, 200 and a note of 50, false skips the left pile
    // and returns the middle one; for a note of 100 it returns the left one.
    SortingAreasBehaviour* AreaOf(PriceTypes price, bool matching) {
        for (SortingAreasBehaviour* area : {Game->LeftArea(), Game->MidArea(), Game->RightArea()}) {
            if ((area->Stack()->AreaType() == price) == matching) {
                return area;
            }
        }
        // Reached when matching is true and no pile has the price. With three different prices a
        // non-matching pile is always found.
        return nullptr;
    }
    // A note's object is switched off when it reaches its pile. Notes that were not dealt are
    // inactive too, so this means something only for a note known to be in play.
    bool Landed(const SortableMoneyBehaviour& note) { return !note.Owner().ActiveSelf(); }
};

// The deck sizes 3, 5 and 2 all differ, as do the price orders, so playing the wrong entry shows
// up in the checks. Most tests use entry 0, with three notes and piles of 50, 100 and 200.
const std::vector<Level> ThreeLevels{
    {PriceTypes::Price_50, PriceTypes::Price_100, PriceTypes::Price_200, 3},
    {PriceTypes::Price_100, PriceTypes::Price_500, PriceTypes::Price_1000, 5},
    {PriceTypes::Price_1000, PriceTypes::Price_200, PriceTypes::Price_50, 2},
};

TEST_F(MoneySortMiniGameManagerTest, SetUpShowsThePilesAndDealsTheDeck) {
    struct Case {
        int Index;
        int Played; // past the end plays the last level
    };
    // Indexes are clamped at both ends: 9 plays entry 2, the last, and -1 plays entry 0.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{9, 2}, Case{-1, 0}}) {
        SCOPED_TRACE(c.Index);
        Play(ThreeLevels, c.Index);
        const Level& level = ThreeLevels[static_cast<std::size_t>(c.Played)];
        EXPECT_EQ(Game->CurrentLevel(), c.Played);
        EXPECT_EQ(Game->LeftArea()->Stack()->AreaType(), level.firstPrice);
        EXPECT_EQ(Game->MidArea()->Stack()->AreaType(), level.secondPrice);
        EXPECT_EQ(Game->RightArea()->Stack()->AreaType(), level.thirdPrice);
        EXPECT_EQ(Game->CurrentLevelMoneyCount(), level.moneySize);
        // Nothing has been sorted yet, so the notes left equal the whole deck.
        EXPECT_EQ(Game->CurrentSessionLeftMoney(), level.moneySize);
        int shown = 0;
        for (SortableMoneyBehaviour* note : Game->MoneyBehaviours()) {
            if (!note->Owner().ActiveSelf()) {
                continue;
            }
            ++shown;
            EXPECT_FALSE(note->Enabled()) << "notes wait until the deck has entered";
            // The test accepts any of the three pile prices, because a note of another price would
            // have no right pile to go to.
            const PriceTypes price = note->PriceType();
            EXPECT_TRUE(price == level.firstPrice || price == level.secondPrice || price == level.thirdPrice);
        }
        EXPECT_EQ(shown, level.moneySize);
        // The hand drags the top note onto the pile of its own value.
        ASSERT_FALSE(Game->Tutorial()->TutorialPhases().empty());
        const auto& phase = Game->Tutorial()->TutorialPhases().front();
        // Dealt notes fill the list from the front and the last dealt one lies on top: a deck of 3
        // has its top note at index 2, and later entries stay hidden.
        SortableMoneyBehaviour* top = Game->MoneyBehaviours()[static_cast<std::size_t>(level.moneySize - 1)];
        EXPECT_EQ(phase.FromObject, &top->Owner());
        EXPECT_EQ(phase.ToObject, &AreaOf(top->PriceType(), true)->Stack()->Owner());
        EXPECT_EQ(phase.HandActionType, Managers::TutorialManager::HandActionType::Drag);
        // Removes this instance before the next case builds its own.
        Clear();
    }
}

// Sorts the three notes right, wrong, right and compares the whole score list after each: {10},
// then {10, -10}, then {10, -10, 10}. Comparing the list also catches a note that scores twice.
TEST_F(MoneySortMiniGameManagerTest, EachNoteScoresOncePlusWhenRightMinusWhenWrong) {
    Play(ThreeLevels, 0);
    std::vector<int> expected;
    for (bool right : {true, false, true}) {
        SCOPED_TRACE(right);
        SortableMoneyBehaviour* note = WaitForActiveNote();
        ASSERT_NE(note, nullptr);
        SortingAreasBehaviour* area = AreaOf(note->PriceType(), right);
        // Two notes may go to the same pile, so the count is compared with its value before the
        // drop instead of with 1.
        const int before = area->Stack()->AddedCount();
        DropOn(*note, OverArea(*note, *area));
        ASSERT_TRUE(StepUntil([&] { return Landed(*note); }, 120));
        EXPECT_EQ(area->Stack()->AddedCount(), before + 1);
        expected.push_back(right ? 10 : -10);
        EXPECT_EQ(Scores, expected);
    }
    EXPECT_EQ(Game->CurrentSessionLeftMoney(), 0);
    EXPECT_TRUE(Finished.empty()) << "the finish waits for the completion clip";
    // The extra 0.1 seconds puts the check just past the delay. The one wrong note does not turn
    // the result into a failure.
    StepSeconds(MoneySortMiniGameManager::FinishDelay + 0.1);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    StepSeconds(3.0);
    EXPECT_EQ(Finished.size(), 1u) << "finished once";
}

// Chances of 0 and 1 take the luck out of the bot's choice, so the outcome of all three notes is
// known. The bot is asked to win in both passes, so minus scores can come only from the wrong
// choices.
TEST_F(MoneySortMiniGameManagerTest, AHumanLikeBotPutsANoteOnAWrongPileWhenItsChoiceComesOutWrong) {
    for (const float chance : {0.0f, 1.0f}) {
        SCOPED_TRACE(chance);
        // Renews the fixture's context, so that each pass begins with its own pointer and its own
        // HumanTouch.
        TearDown();
        SetUp();
        Scores.clear();
        auto touch = std::make_unique<Engine::HumanTouch>(1);
        touch->SetSettings({.WrongChoiceChance = chance});
        // Must happen before Play, so that the bot's first note is already subject to the chance.
        Ctx().Pointer().SetHumanTouch(std::move(touch));
        Play(ThreeLevels, 0, 10, Autoplay::Win);
        ASSERT_TRUE(StepUntil([this] { return Scores.size() == 3; }, 1800));
        // One choice is made per note: chance 1 gives {-10, -10, -10} and three wrong choices,
        // chance 0 gives {10, 10, 10} and none.
        EXPECT_EQ(Scores, std::vector<int>(3, chance > 0.5f ? -10 : 10));
        EXPECT_EQ(Ctx().Pointer().GetHumanTouch()->WrongChoices(), chance > 0.5f ? 3 : 0);
    }
}

// The note's own start competes with the piles for being nearest. When it wins, the drop counts as
// no choice: nothing is scored, the deck keeps its three notes and the same note can be dragged
// again.
TEST_F(MoneySortMiniGameManagerTest, ANoteDroppedNearItsStartFliesBackAndStaysActive) {
    Play(ThreeLevels, 0);
    SortableMoneyBehaviour* note = WaitForActiveNote();
    ASSERT_NE(note, nullptr);
    const Vec3 start = note->InitialMoneyPosition();
    // A little to the side of the deck: the start is still the nearest place.
    DropOn(*note, ScreenOf(start + Vec3(0.4f, 0.85f, 0.3f)));
    // Leaves time for the flight back; right after the drop the note would still be away from its
    // start.
    StepSeconds(1.0);
    EXPECT_EQ(Game->ActiveMoney(), note);
    EXPECT_LT(glm::distance(note->GetTransform().Position(), start), 0.1f);
    EXPECT_TRUE(Scores.empty());
    EXPECT_EQ(Game->CurrentSessionLeftMoney(), 3);
}

TEST_F(MoneySortMiniGameManagerTest, HoveringRaisesOnlyTheNearestPileAndReleaseLandsAll) {
    Play(ThreeLevels, 0);
    SortableMoneyBehaviour* note = WaitForActiveNote();
    ASSERT_NE(note, nullptr);
    // The pointer stays down here, since raising a pile belongs to hovering and ends with the
    // release.
    PressAndDrag(*note, OverArea(*note, *Game->MidArea()));
    EXPECT_TRUE(Game->MidArea()->IsRaised());
    EXPECT_FALSE(Game->LeftArea()->IsRaised());
    EXPECT_FALSE(Game->RightArea()->IsRaised());
    PressAndDrag(*note, OverArea(*note, *Game->LeftArea()));
    // Gives the change of pile time to settle before both piles are checked.
    StepSeconds(0.3);
    EXPECT_TRUE(Game->LeftArea()->IsRaised());
    EXPECT_FALSE(Game->MidArea()->IsRaised());
    Release(OverArea(*note, *Game->LeftArea()));
    StepSeconds(0.5);
    for (SortingAreasBehaviour* area : {Game->LeftArea(), Game->MidArea(), Game->RightArea()}) {
        EXPECT_FALSE(area->IsRaised());
    }
}

// Covers the two times when a dealt note must not react: before the deck has entered and after it
// was released towards a pile.
TEST_F(MoneySortMiniGameManagerTest, AWaitingOrFlyingNoteIgnoresThePointer) {
    Play(ThreeLevels, 0);
    // Before the deck's entrance has finished, the top note waits.
    int firstInputs = 0;
    const auto counting = SortableMoneyBehaviour::FirstInput.Subscribe([&] { ++firstInputs; });
    // Index 2 is the top of the three dealt notes, the one that would react first if input were
    // already open.
    SortableMoneyBehaviour* top = Game->MoneyBehaviours()[2];
    const Vec3 start = top->GetTransform().Position();
    const Vec2 at = ScreenOf(start);
    Press(at);
    StepFrames(1);
    Move(at + Vec2(0.0f, 200.0f));
    StepFrames(10);
    Release(at + Vec2(0.0f, 200.0f));
    StepFrames(10);
    EXPECT_LT(glm::distance(top->GetTransform().Position(), start), 1e-4f);
    EXPECT_FALSE(top->Enabled());
    EXPECT_EQ(firstInputs, 0);

    SortableMoneyBehaviour* note = WaitForActiveNote();
    // The note that ignored the early press is the same one that becomes active, so that press has
    // not cost it its turn.
    ASSERT_EQ(note, top);
    SortingAreasBehaviour* right = AreaOf(note->PriceType(), true);
    DropOn(*note, OverArea(*note, *right));
    ASSERT_TRUE(note->IsFlying());
    float decidedAt = -1.0f;
    // Measures inside the event handler, because the distance matters at the very moment of the
    // decision; by the time Landed is true the note may have been moved.
    const auto deciding = SortableMoneyBehaviour::MoneyMovedToCorrectStack.Subscribe([&] {
        decidedAt = glm::distance(note->GetTransform().Position(),
                                  right->Stack()->AnimationStartPoint()->GetTransform().Position());
    });
    // Grabbing it again on its way must not pull it back nor decide it twice.
    const Vec2 now = ScreenOf(note->GetTransform().Position());
    // Press, move and release each get a frame, so each one has its chance to disturb the flight.
    Press(now);
    StepFrames(1);
    Move(ScreenOf(note->InitialMoneyPosition()));
    StepFrames(1);
    Release(ScreenOf(note->InitialMoneyPosition()));
    StepFrames(1);
    ASSERT_TRUE(StepUntil([&] { return Landed(*note); }, 120));
    // Some frames more after landing, so that a second decision would still show in the scores and
    // the pile's count.
    StepFrames(5);
    EXPECT_LT(decidedAt, SortableMoneyBehaviour::ArrivalDistance) << "decided on the pile, not where it was grabbed";
    EXPECT_EQ(Scores, std::vector<int>{10});
    EXPECT_EQ(right->Stack()->AddedCount(), 1);
}

// A pile must be strictly nearer to replace the current choice. The note is first held over the
// right pile, then placed at equal distance from the other two.
TEST_F(MoneySortMiniGameManagerTest, ATieKeepsTheEarlierChoice) {
    Play(ThreeLevels, 0);
    SortableMoneyBehaviour* note = WaitForActiveNote();
    ASSERT_NE(note, nullptr);
    PressAndDrag(*note, OverArea(*note, *Game->RightArea()));
    ASSERT_TRUE(Game->RightArea()->IsRaised());
    // Exactly halfway between the left and middle piles, which rest at the
    // same height: neither is nearer, so the right pile stays chosen.
    const Vec3 left = Game->LeftArea()->Stack()->GetTransform().Position();
    const Vec3 mid = Game->MidArea()->Stack()->GetTransform().Position();
    // Sets the position directly because a drag could not hit the midpoint exactly. With piles at
    // x 0 and 2, for example, the note goes to x 1. No frame is stepped before the release, so the
    // note has no time to follow the pointer away.
    note->GetTransform().SetPosition(Vec3((left.x + mid.x) * 0.5f, note->PositionY(), left.z));
    Move(ScreenOf(mid));
    Release(ScreenOf(mid));
    StepFrames(1);
    // Compared exactly and not within a tolerance: the smallest difference would make one pile
    // nearer and the case would no longer be a tie.
    EXPECT_EQ(note->distanceToLeft, note->distanceToMid);
    ASSERT_TRUE(StepUntil([&] { return Landed(*note); }, 120));
    EXPECT_EQ(Game->RightArea()->Stack()->AddedCount(), 1);
    EXPECT_EQ(Game->LeftArea()->Stack()->AddedCount() + Game->MidArea()->Stack()->AddedCount(), 0);
}

// With a single note the landing also ends the level, so both clips and the finish can be followed
// in one go, once for the right pile and once for a wrong one.
TEST_F(MoneySortMiniGameManagerTest, ADeckOfOneEndsWithSuccessWhicheverPile) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        Scores.clear();
        Finished.clear();
        // The amount 25 differs from the default 10 of Play, which shows that the score is taken
        // from the level data.
        Play({{PriceTypes::Price_50, PriceTypes::Price_500, PriceTypes::Price_1000, 1}}, 0, 25);
        SortableMoneyBehaviour* note = WaitForActiveNote();
        ASSERT_NE(note, nullptr);
        SortingAreasBehaviour* target = AreaOf(note->PriceType(), right);
        Engine::GameObject* pileNotes = target->Stack()->Owner().Find("Notes");
        ASSERT_NE(pileNotes, nullptr);
        Engine::GameObject* row = Game->Owner().FindDeep("StackContainer");
        // The pile's notes squash as the note lands; the row of piles swells at the end.
        float lowestPile = 1.0f;
        float widestRow = 1.0f;
        PressAndDrag(*note, OverArea(*note, *target));
        Release(OverArea(*note, *target));
        // Both clips begin and end at scale 1, so a look at the end would miss them. Sampling each
        // frame keeps the lowest height and the greatest width that were reached.
        auto sample = [&] {
            StepFrames(1);
            lowestPile = std::min(lowestPile, pileNotes->GetTransform().LocalScale().y);
            widestRow = std::max(widestRow, row->GetTransform().LocalScale().x);
        };
        // Steps by hand instead of using StepUntil, so that no frame goes unsampled.
        for (int frame = 0; frame < 120 && !Landed(*note); ++frame) {
            sample();
        }
        ASSERT_TRUE(Landed(*note));
        // The clip's length in frames at 60 per second, plus two spare ones: a clip of 1.5 seconds
        // would give 92.
        constexpr int RowFrames = static_cast<int>(Utilities::PileClips::CompletedSeconds * 60.0f) + 2;
        for (int frame = 0; frame < RowFrames; ++frame) {
            sample();
        }
        // The limit lies halfway between rest and the clip's extreme, since a sampled frame need
        // not hit the extreme itself. A squash to 0.8 would have to show a value below 0.9.
        EXPECT_LT(lowestPile, 0.5f * (1.0f + Utilities::PileClips::AddMoneySquash)) << "the pile takes the note";
        EXPECT_GT(widestRow, 0.5f * (1.0f + Utilities::PileClips::CompletedSwell)) << "the piles cheer";
        EXPECT_NEAR(pileNotes->GetTransform().LocalScale().y, 1.0f, 1e-3f);
        EXPECT_EQ(row->GetComponent<Engine::Animator>()->CurrentStateName(), "LevelCompleted");
        // The delay runs from the landing, so the sampled frames are subtracted. This stops 0.1
        // seconds before the finish, and the next 0.2 seconds carry the time past it.
        StepSeconds(MoneySortMiniGameManager::FinishDelay - 0.1 - RowFrames / 60.0);
        EXPECT_TRUE(Finished.empty());
        StepSeconds(0.2);
        EXPECT_EQ(Finished, std::vector<bool>{true});
        EXPECT_EQ(Scores, std::vector<int>{right ? 25 : -25});
        Clear();
    }
}

// The event may come many times, while the manager keeps a flag that is set once.
TEST_F(MoneySortMiniGameManagerTest, OnlyTheFirstDragOfALevelEndsTheTutorial) {
    Play(ThreeLevels, 0);
    int firstInputs = 0;
    const auto counting = SortableMoneyBehaviour::FirstInput.Subscribe([&] { ++firstInputs; });
    SortableMoneyBehaviour* note = WaitForActiveNote();
    ASSERT_NE(note, nullptr);
    PressAndDrag(*note, OverArea(*note, *Game->MidArea()));
    PressAndDrag(*note, OverArea(*note, *Game->LeftArea()));
    // Every drag movement raises the event; the hand is finished on the first.
    EXPECT_GT(firstInputs, 1);
    EXPECT_TRUE(Game->FirstInputTaken());
}

// Hands the levels over directly, past the parser that would refuse such a deck size. The manager
// must then count the notes it could deal, or the level would wait for notes that do not exist.
TEST_F(MoneySortMiniGameManagerTest, ADeckBiggerThanTheNotesCountsOnlyDealtNotes) {
    // Capturing starts before Play because the warning is logged during activation.
    Engine::LogCapture log(Ctx().GetLog());
    Play({{PriceTypes::Price_50, PriceTypes::Price_100, PriceTypes::Price_200, DeckNoteCount + 4}}, 0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning,
                             "MoneySortMiniGameManager.InitializeMiniGame() --> moneySize exceeds the notes!"));
    EXPECT_EQ(Game->CurrentSessionLeftMoney(), DeckNoteCount);
    EXPECT_NE(WaitForActiveNote(), nullptr);
    EXPECT_EQ(Game->ActiveMoney(), Game->MoneyBehaviours().back());
}

TEST_F(MoneySortMiniGameManagerTest, APriceOutsideTheFiveIsRefused) {
    Play(ThreeLevels, 0);
    Engine::LogCapture log(Ctx().GetLog());
    // A value that matches no enumerator, as a cast from an unchecked number could produce.
    const auto outside = static_cast<PriceTypes>(75);
    SortableMoneyBehaviour* note = Game->MoneyBehaviours()[0];
    // Refusing a price hides the note as well as logging, so no note is shown with a stale value.
    note->SetData(outside);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "SortableMoneyBehaviour.SetData() --> price type out of range!"));
    EXPECT_FALSE(note->Owner().ActiveSelf());

    SortingAreasBehaviour* left = Game->LeftArea();
    SortingMoneyStackBehaviour* before = left->Stack();
    left->SetStackObject(outside);
    EXPECT_EQ(left->Stack(), before) << "the pile stays the one it was";
    int shown = 0;
    for (const auto& child : left->Owner().Children()) {
        shown += child->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 0) << "every pile object is hidden";
}

// A failed load must not leave the host waiting: both the load error and the manager's own error
// are logged, and the level then finishes as a success without any score.
TEST_F(MoneySortMiniGameManagerTest, BrokenLevelDataIsLoggedAndTheLevelEnds) {
    Engine::LogCapture log(Ctx().GetLog());
    Instantiate(Engine::Result<MoneySortingLevels>::Error("money_sorting.json: level 2: the three piles must differ"));
    Game->ActivateMiniGame(0);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "money_sorting.json: level 2: the three piles must differ"));
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error,
                             "MoneySortMiniGameManager.InitializeMiniGame() --> no level data or piles!"));
    StepSeconds(MoneySortMiniGameManager::FinishDelay + 0.1);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_TRUE(Scores.empty());
}

} // namespace
