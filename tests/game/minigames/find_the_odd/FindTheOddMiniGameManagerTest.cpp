/*
 * Plays short, hand-built levels of the find-the-odd mini-game in an assembled scene and checks
 * scoring, timing, feedback and input locking. Play puts the levels into a prefab, assembles the
 * game and keeps the manager in Game, which the note helpers read, so it has to run before them.
 * Taps go through the pointer at a note's projected position, frames are stepped until the manager
 * reports a new layer, and the outcome is read from the session score and the recorded trace. The
 * input lock is static and can outlive a level, so one test sets it before playing.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/ExternalEvents.h"
#include "game/minigames/find_the_odd/FindTheOddClips.h"
#include "game/minigames/find_the_odd/FindTheOddMiniGameManager.h"
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddStackBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddTemplate.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <fmt/format.h>

namespace {

namespace Odd = GameMechBehaviours::MiniGames::FindTheOdd;
using Odd::FindTheOddLevel;
using Odd::FindTheOddLevelList;
using Odd::FindTheOddMiniGameManager;
using Odd::FindTheOddMoneyBehaviour;
using Odd::FindTheOddMoneyTypes;
using Odd::LayerData;

// The odd index counts from one while Note counts slots from zero: Layer(4, 2) has four notes and
// its counterfeit is Note(layer, 1). An index above the note count, as in Layer(3, 9), leaves the
// layer without a counterfeit.
LayerData Layer(int notes, int odd) {
    return {.LayerColor = Odd::LayerColorTypes::Blue,
            .OddIndex = odd,
            .NoteCount = notes,
            .oddMaterial = Engine::Color::FromHex(0xff8080),
            .normalMaterial = Engine::Colors::White};
}

// A found layer is worth 20 and a missed one costs 20, so the score checks are multiples of it:
// three found layers give 60, three missed ones -60.
FindTheOddLevelList List(std::vector<FindTheOddLevel> levels) {
    FindTheOddLevelList list;
    list.ScoreAmount = 20;
    list.Levels = std::move(levels);
    return list;
}

class FindTheOddTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }

    // Takes a Result so that a test can hand over a failed load as well as a list. The manager is
    // fetched only after CompleteFetch, and is checked here because the helpers below dereference
    // it.
    void Play(Engine::Result<FindTheOddLevelList> levels, int index = 0) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Ma});
        Assemble({MiniGame(LevelIDs::Ma, MiniGameTypes::FindTheOdd, index)}, 10,
                 {Odd::MakePrefab({}, std::move(levels))});
        CompleteFetch();
        Game = FindTheOddMiniGameManager::Instance();
        ASSERT_NE(Game, nullptr);
    }
    void Play(std::vector<FindTheOddLevel> levels, int index = 0) {
        Play(Engine::Result<FindTheOddLevelList>::Ok(List(std::move(levels))), index);
    }

    // Layer and slot both count from zero. The named layer must exist, and a slot past its notes
    // throws from at().
    FindTheOddMoneyBehaviour& Note(int layer, int slot) const {
        auto& stack = *Game->Owner().Find(fmt::format("Layer{}", layer))->GetComponent<Odd::FindTheOddStackBehaviour>();
        return *stack.moneysList.at(static_cast<std::size_t>(slot));
    }
    Engine::Vec2 ScreenOf(const FindTheOddMoneyBehaviour& note) const {
        const Engine::Vec3 screen = Game->MiniGameCamera()->WorldToScreenPoint(note.GetTransform().Position());
        return Engine::Vec2(screen.x, screen.y);
    }
    void TapNote(int layer, int slot) { Tap(ScreenOf(Note(layer, slot))); }
    // Taps and waits for the layer to be resolved and the next one to take taps.
    void TapAndWaitForNextLayer(int layer, int slot) {
        const int before = Game->CurrentLayer();
        TapNote(layer, slot);
        ASSERT_TRUE(StepUntil([&] { return Game->CurrentLayer() > before; }, 600));
        // After the last layer no further one takes taps, so a finished level ends this wait as
        // well.
        StepUntil([&] { return Finished() > 0 || Game->IsWaitingForTap(); }, 600);
    }
    // The level's own score (the total shown never goes below zero).
    int Score() const { return Managers::LevelManager::Session().PlayScore(); }
    int Finished() { return Count("LevelSessionCompleted"); }
    bool LastSuccess() { return Ctx().Trace().RecordedOf("LevelSessionCompleted").back()["success"].get<bool>(); }
    int Haptic(const char* kind) {
        const auto lines = Ctx().Trace().RecordedOf("HapticPlayed");
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l["kind"] == kind; }));
    }
    // What the table's objects did while frames ran: the shredder's widest
    // rattle, how often the stack bounced up, and each note's largest and
    // smallest size.
    struct Motion {
        float ShredderRattle = 0.0f;
        int StackBounces = 0;
        // Keyed by the note's object; first is the largest size seen and second the smallest.
        std::map<const Engine::GameObject*, std::pair<float, float>> NoteSizes;
    };
    // Runs frames until `done` holds (at most 600) and `after` frames more,
    // watching the table and the notes of the layer in play at the start.
    Motion Watch(const std::function<bool()>& done, int after = 0) {
        Motion motion;
        // A copy of the list, because the manager moves on to another layer while the frames run
        // and these notes still have to be watched as they burst.
        const std::vector<FindTheOddMoneyBehaviour*> notes = Game->CurrentLayerObject()->moneysList;
        const Engine::GameObject* shredder = Game->Owner().FindDeep("Shredder");
        const Engine::GameObject* stack = Game->Owner().FindDeep("MoneyStack");
        const float shredderX = shredder->GetTransform().LocalPosition().x;
        bool up = false;
        int left = after;
        // The extra frames are used up only while done() holds, because || skips left-- otherwise:
        // with after = 2 the loop runs two more frames once it is true, with 0 it stops at once.
        // The limit of 600 covers both parts, so a return alone does not prove that done() held.
        for (int frame = 0; frame < 600 && (!done() || left-- > 0); ++frame) {
            StepFrames(1);
            motion.ShredderRattle =
                std::max(motion.ShredderRattle, std::abs(shredder->GetTransform().LocalPosition().x - shredderX));
            const float height = stack->GetTransform().LocalScale().y;
            // Halfway between the resting height 1 and the full stretch; a stretch of 1.2, say,
            // would put the line at 1.1.
            const bool high = height > 0.5f * (1.0f + Odd::FindTheOddClips::StackStretch);
            // Only the change from low to high counts, so a bounce lasting many frames is counted
            // once.
            if (high && !up) {
                ++motion.StackBounces;
            }
            up = high;
            for (const auto* note : notes) {
                const float size = note->GetTransform().LocalScale().x;
                // The first frame enters the size as both largest and smallest; later frames find
                // that entry and widen it.
                auto [entry, added] = motion.NoteSizes.try_emplace(&note->Owner(), size, size);
                entry->second = {std::max(entry->second.first, size), std::min(entry->second.second, size)};
            }
        }
        return motion;
    }

    FindTheOddMiniGameManager* Game = nullptr;
};

TEST_F(FindTheOddTest, FindingEveryCounterfeitScoresEachLayerAndFinishesOnce) {
    Play({{.layersList = {Layer(4, 2), Layer(3, 3), Layer(5, 1)}}});
    // The layer takes no taps at first; by 1.1 seconds it does, as the test of the lock below
    // shows with taps at 0.5 and 1.1 seconds.
    StepSeconds(1.1);
    ASSERT_TRUE(Game->IsWaitingForTap());
    FindTheOddMoneyBehaviour& odd = Note(0, 1);
    ASSERT_EQ(odd.MoneyType(), FindTheOddMoneyTypes::Odd);
    TapNote(0, 1);
    // Watching starts straight after the tap, so that the shredder and the stack are followed
    // until the layer changes.
    const Motion motion = Watch([&] { return Game->CurrentLayer() > 0; });
    StepUntil([&] { return Game->IsWaitingForTap(); }, 600);
    EXPECT_EQ(Score(), 20);
    EXPECT_GT(motion.ShredderRattle, 0.5f * Odd::FindTheOddClips::ShredRattle) << "the shredder eats the counterfeit";
    EXPECT_EQ(motion.StackBounces, 1) << "the stack bounces once, as the first note lands";
    EXPECT_GE(Haptic("LightImpact"), 1);
    EXPECT_GE(Haptic("MediumImpact"), 1);
    StepSeconds(1.1);
    EXPECT_FALSE(Game->Owner().Find("Layer0")->ActiveSelf()) << "the found layer is put away";

    TapAndWaitForNextLayer(1, 2);
    TapAndWaitForNextLayer(2, 0);
    EXPECT_EQ(Score(), 60);
    ASSERT_TRUE(StepUntil([&] { return Finished() > 0; }, 120));
    EXPECT_TRUE(LastSuccess());
    StepSeconds(3.0);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(Count("Scored"), 3);
    EXPECT_FALSE(FindTheOddMoneyBehaviour::InputDisabled) << "leaving the level lowers the static lock";
}

TEST_F(FindTheOddTest, MissingEveryLayerLosesScoreButStillSucceeds) {
    Play({{.layersList = {Layer(4, 2), Layer(3, 3), Layer(5, 1)}}});
    StepSeconds(1.1);
    // A genuine slot for each layer: the counterfeits lie in slots 1, 2 and 0, so 0, 0 and 1 are
    // misses.
    const int genuine[] = {0, 0, 1};
    for (int layer = 0; layer < 3; ++layer) {
        SCOPED_TRACE(layer);
        // Both objects are looked up before the tap, because CurrentLayerObject changes once the
        // miss is resolved.
        const Engine::GameObject* odd = &Game->CurrentLayerObject()->OddMoney()->Owner();
        const Engine::GameObject* tapped = &Note(layer, genuine[layer]).Owner();
        TapNote(layer, genuine[layer]);
        // Until the burst is over.
        Motion motion = Watch([&] { return Game->CurrentLayer() > layer; },
                              static_cast<int>(Odd::FindTheOddClips::PufSeconds * 60.0f) + 2);
        ASSERT_GT(Game->CurrentLayer(), layer);
        EXPECT_GT(motion.NoteSizes[odd].first, 0.5f * (1.0f + Odd::FindTheOddClips::WarningSwell))
            << "the counterfeit shows itself";
        EXPECT_LT(motion.NoteSizes[tapped].second, 0.05f) << "the missed layer bursts";
        EXPECT_LT(motion.NoteSizes[odd].second, 0.05f);
        StepUntil([&] { return Finished() > 0 || Game->IsWaitingForTap(); }, 600);
    }
    EXPECT_EQ(Score(), -60);
    ASSERT_TRUE(StepUntil([&] { return Finished() > 0; }, 120));
    EXPECT_TRUE(LastSuccess());
    EXPECT_EQ(Haptic("Warning"), 3);
}

TEST_F(FindTheOddTest, ASecondTapWhileTheFirstResolvesIsIgnored) {
    Play({{.layersList = {Layer(4, 2), Layer(4, 1)}}});
    StepSeconds(1.1);
    TapNote(0, 1);
    // This note and the next are genuine and would be misses if they were taken; the score of 20
    // and the single Scored event show that only the first tap counted.
    TapNote(0, 0);
    TapNote(0, 2);
    EXPECT_FALSE(Note(0, 0).IsSelected());
    ASSERT_TRUE(StepUntil([&] { return Game->CurrentLayer() == 1; }, 600));
    EXPECT_EQ(Score(), 20);
    EXPECT_EQ(Count("Scored"), 1);
}

TEST_F(FindTheOddTest, EveryLevelTakesTapsOnlyOnceItsLayerIsReady) {
    // The lock is static; whatever an earlier level left in it, a level
    // starts locked and opens after the same delay.
    for (const bool leftOver : {false, true}) {
        SCOPED_TRACE(leftOver);
        GetScene().DestroyAll();
        Managers::GameStatics::ResetAll();
        Managers::VibrationManager::SetUp(Ctx(), Haptics());
        FindTheOddMoneyBehaviour::InputDisabled = leftOver;
        Play({{.layersList = {Layer(4, 2)}}});
        StepSeconds(0.5);
        TapNote(0, 1);
        EXPECT_FALSE(Note(0, 1).IsSelected()) << "too early";
        // 0.5 and 0.6 seconds bring the level to 1.1 seconds, past its opening delay.
        StepSeconds(0.6);
        TapNote(0, 1);
        EXPECT_TRUE(Note(0, 1).IsSelected());
    }
}

TEST_F(FindTheOddTest, TheTutorialHandTapsTheFirstLayersCounterfeitUntilTheLevelIsTapped) {
    Play({{.layersList = {Layer(4, 3), Layer(4, 1)}}});
    ASSERT_NE(Game->Tutorial(), nullptr);
    ASSERT_EQ(Game->Tutorial()->TutorialPhases().size(), 1u);
    const auto& phase = Game->Tutorial()->TutorialPhases().front();
    EXPECT_EQ(phase.HandActionType, Managers::TutorialManager::HandActionType::Click);
    EXPECT_EQ(phase.FromObject, &Note(0, 2).Owner()) << "over the first layer's counterfeit";
    EXPECT_EQ(phase.ToObject, phase.FromObject);
    StepSeconds(2.0);
    EXPECT_FALSE(Game->IsTutorialFinished());
    // Slot 0 is genuine, so even a miss puts the hand away.
    TapNote(0, 0);
    EXPECT_TRUE(Game->IsTutorialFinished()) << "any tap ends the hand for the level";
}

TEST_F(FindTheOddTest, AnIndexOutsideTheListPlaysTheNearestLevel) {
    struct Case {
        int Index;
        int Level;
    };
    // Index 7 is cut to the last level, 1, and -3 to the first, 0; the levels have one and two
    // layers, so the layer count is the level plus one.
    for (const Case c : {Case{7, 1}, Case{1, 1}, Case{-3, 0}}) {
        SCOPED_TRACE(c.Index);
        GetScene().DestroyAll();
        Managers::GameStatics::ResetAll();
        Play({{.layersList = {Layer(3, 1)}}, {.layersList = {Layer(3, 1), Layer(3, 2)}}}, c.Index);
        EXPECT_EQ(Game->CurrentLevel(), c.Level);
        EXPECT_EQ(Game->LayerCount(), c.Level + 1);
        // Layer1 exists even when the level has a single layer; it is then merely inactive.
        EXPECT_EQ(Game->Owner().Find("Layer1")->ActiveSelf(), c.Level == 1);
    }
}

TEST_F(FindTheOddTest, NotesOfTheLayersBelowTakeNoTaps) {
    // Slot 3 is used only by the lower layer, so it shows through the gap.
    Play({{.layersList = {Layer(3, 1), Layer(4, 4)}}});
    StepSeconds(1.1);
    TapNote(1, 3);
    StepSeconds(0.5);
    EXPECT_FALSE(Note(1, 3).IsSelected());
    EXPECT_EQ(Game->CurrentLayer(), 0);
    EXPECT_TRUE(Game->IsWaitingForTap());
    EXPECT_EQ(Count("Scored"), 0);
}

TEST_F(FindTheOddTest, OnlyTheStackOfAFoundLayerEndsIt) {
    Play({{.layersList = {Layer(3, 1), Layer(3, 2)}}});
    StepSeconds(1.1);
    auto* detector = Game->Owner().FindDeep("MoneyStack")->GetComponent<Utilities::AnimEventTriggerDetector>();
    detector->OnAnimEvent();
    StepFrames(2);
    EXPECT_EQ(Game->CurrentLayer(), 0) << "a stray end event is no found layer";
    EXPECT_EQ(Count("Scored"), 0);
    TapAndWaitForNextLayer(0, 0);
    // The same event again after layer 0 was found: layer 1 is still unsolved, so it must neither
    // advance nor score.
    detector->OnAnimEvent();
    StepFrames(2);
    EXPECT_EQ(Game->CurrentLayer(), 1);
    EXPECT_EQ(Score(), 20) << "the layer is scored once";
}

TEST_F(FindTheOddTest, ALayerWithoutGenuineNoteStillEnds) {
    // The level list refuses such a layer; a list built in code still must
    // not lock the level up.
    Engine::LogCapture log(Ctx().GetLog());
    // The only note is the counterfeit, so there is no genuine one to land on the stack and end
    // the layer in the usual way.
    Play({{.layersList = {Layer(1, 1), Layer(3, 2)}}});
    StepSeconds(1.1);
    TapAndWaitForNextLayer(0, 0);
    EXPECT_EQ(Score(), 20);
    EXPECT_TRUE(
        log.Contains(Engine::Log::Level::Warning, "FindTheOddMiniGameManager: layer has no genuine note to stack"));
}

TEST_F(FindTheOddTest, WithoutLevelsItLogsAndFinishesEmpty) {
    struct Case {
        Engine::Result<FindTheOddLevelList> Levels;
        const char* Message;
    };
    Case cases[] = {
        {Engine::Result<FindTheOddLevelList>::Ok(List({})), "FindTheOddMiniGameManager: no levels to play"},
        {Engine::Result<FindTheOddLevelList>::Error("odd.json: level 2: needs a \"layers\" list"),
         "odd.json: level 2: needs a \"layers\" list"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Message);
        GetScene().DestroyAll();
        Managers::GameStatics::ResetAll();
        // Without this the completion of the case before would still be counted, and the wait for
        // Finished() would end at once.
        Ctx().Trace().ClearRecorded();
        Engine::LogCapture log(Ctx().GetLog());
        Play(std::move(c.Levels));
        EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, c.Message));
        ASSERT_TRUE(StepUntil([&] { return Finished() > 0; }, 120));
        EXPECT_TRUE(LastSuccess());
        EXPECT_EQ(Score(), 0);
    }
}

} // namespace

namespace {

TEST_F(FindTheOddTest, ALayerWithoutCounterfeitCountsAMissAndGoesOn) {
    // The level list refuses an index that matches no note; built in code,
    // the layer has nothing to find, and a tap on it is a plain miss.
    Play({{.layersList = {Layer(3, 9), Layer(3, 1)}}});
    StepSeconds(1.1);
    EXPECT_EQ(Game->CurrentLayerObject()->OddMoney(), nullptr);
    // Counts as a miss for -20; the second layer's find adds 20 and brings the score back to 0.
    TapAndWaitForNextLayer(0, 0);
    EXPECT_EQ(Score(), -20);
    TapAndWaitForNextLayer(1, 0);
    EXPECT_EQ(Score(), 0);
    ASSERT_TRUE(StepUntil([&] { return Finished() > 0; }, 120));
    EXPECT_TRUE(LastSuccess());
}

} // namespace
