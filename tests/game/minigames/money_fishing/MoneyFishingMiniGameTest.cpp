/*
 * Plays the fishing game on a headless scene through its real pointer path: a finger grabs the
 * rod, drags it over a note, carries the note to a suitcase and lets go. The fixture turns world
 * points into screen points with the game's camera, records when scores and the finish arrive, and
 * can rebuild the scene between cases. Some tests steer the finger by hand to check the hook, the
 * colours and the timing, while others let the bot play a level to its end. Start must come before
 * the drag helpers, since they read the game and the rod it sets.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/input/FingerTracker.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingLevelBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingMiniGameManager.h"
#include "game/minigames/money_fishing/MoneyFishingTemplate.h"
#include "game/minigames/money_fishing/StickController.h"

#include <memory>
#include <vector>

namespace {

namespace Fishing = GameMechBehaviours::MiniGames::MoneyFishing;
using Catalog = GameMechBehaviours::MiniGames::CatalogOptions;
using Fishing::FishingDeckTypes;
using Fishing::MoneyFishingLevels;

// Each inner list becomes one level, in order. The lists are taken by value so that they can be
// moved into the levels.
MoneyFishingLevels LevelsOf(std::vector<std::vector<FishingDeckTypes>> notes) {
    MoneyFishingLevels levels;
    for (auto& level : notes) {
        levels.Levels.push_back({std::move(level)});
    }
    return levels;
}

// One fishing scene on the headless clock, the pointer routed through its
// camera and physics stepping, as in the game.
class MoneyFishingMiniGameTest : public Testing::MiniGameFixture<Fishing::MoneyFishingMiniGameManager> {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        // The finger tracker is added on top of what the base fixture sets up, so the base must
        // run first.
        Ctx().AddSystem<Engine::FingerTracker>(Ctx());
    }
    void TearDown() override {
        // The handlers write into this fixture, so they are dropped before the base class takes
        // the rest down.
        _subscriptions.clear();
        MiniGameFixture::TearDown();
    }
    void Start(MoneyFishingLevels levels, int levelIndex, Catalog::Autoplay bots = Catalog::Autoplay::Off) {
        Build(Fishing::MakePrefab({.Bots = bots}, std::move(levels)));
        ASSERT_NE(Game, nullptr);
        // Subscribed before the game is activated, so that a score or finish cannot slip by
        // unrecorded. Both handlers store the scene clock, which lets a test measure the gap
        // between the last score and the end.
        _subscriptions.push_back(Game->Scored.Subscribe([this](int) { ScoreTimes.push_back(GetTime().TimeSinceStart()); }));
        _subscriptions.push_back(Game->Finished.Subscribe([this](bool) { FinishTime = GetTime().TimeSinceStart(); }));
        Game->ActivateMiniGame(levelIndex);
        // The rod is asked for after activation, and two frames pass before a test touches
        // anything.
        Stick = Game->Stick();
        StepFrames(2);
    }
    // Replaces the point's own height by that of the drag plane before projecting it. The finger
    // then lies over the wanted x and z on the plane the rod is dragged along, rather than being
    // shifted by the difference in height.
    Engine::Vec2 OnDragPlane(const Engine::Vec3& world) const {
        const Engine::Vec3 screen = Game->MiniGameCamera()->WorldToScreenPoint(
            Engine::Vec3(world.x, Stick->DragPlaneHeight(), world.z));
        return {screen.x, screen.y};
    }
    void GrabRod() {
        // Aims half a unit below the rod's own position to take hold of it. Finger keeps the spot,
        // because a later Release needs the last pointer position.
        const Engine::Vec3 grip = Game->MiniGameCamera()->WorldToScreenPoint(
            Stick->GetTransform().Position() - Engine::Vec3(0.0f, 0.5f, 0.0f));
        Finger = {grip.x, grip.y};
        Press(Finger);
        StepFrames(1);
    }
    // Drags the rod towards a moving world point every frame until done.
    template <typename Target, typename Done>
    bool DragUntil(Target&& target, Done&& done, int maxFrames = 600) {
        // The condition is tested before each move, so one that already holds moves nothing. The
        // target is asked again every frame because the notes turn with the pond. The default
        // limit of 600 frames is ten seconds at sixty frames a second.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Finger = OnDragPlane(target());
            Move(Finger);
            StepFrames(1);
        }
        // Asked once more, so that success on the very last frame still counts.
        return done();
    }
    bool Catch(Fishing::MagneticDecksBehaviour* note) {
        return DragUntil([note] { return note->GetTransform().Position(); },
                         [this, note] { return Stick->CatchedMoney() == note; });
    }
    Engine::Vec3 SuitcaseAt(const char* name) const { return Game->Owner().FindDeep(name)->GetTransform().Position(); }
    // Gives the first note of the colour that is still in the pond, passing over collected ones
    // and the one on the hook, or null if there is none.
    Fishing::MagneticDecksBehaviour* NoteOf(FishingDeckTypes skin) const {
        for (auto* deck : Game->CurrentLevel()->Decks()) {
            if (deck->SkinType() == skin && !deck->IsCollected && !deck->IsCatched) {
                return deck;
            }
        }
        return nullptr;
    }

    // Drops the scene of the previous case.
    void ResetScene() {
        // Handlers go first, while the game they listen to still exists; then the finger is lifted
        // and the scene cleared. The recorded times are emptied too, or the next case would start
        // with those of the last.
        _subscriptions.clear();
        Release(Finger);
        Clear();
        ScoreTimes.clear();
        FinishTime = -1.0;
    }

    // Points into the current scene, so it is good from Start until the scene is cleared.
    Fishing::StickController* Stick = nullptr;
    Engine::Vec2 Finger{0.0f};
    std::vector<double> ScoreTimes;
    // Minus one means not finished yet, as the scene clock does not run below zero.
    double FinishTime = -1.0;

private:
    // Holding these keeps the handlers connected; clearing the list disconnects them.
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(MoneyFishingMiniGameTest, ALevelIndexPastTheLastPlaysTheLast) {
    struct Case {
        int Index;
        int Level;
    };
    // With two levels the index is held to 0 and 1: 7 plays level 1 and -3 plays level 0.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{7, 1}, Case{-3, 0}}) {
        SCOPED_TRACE(c.Index);
        Start(LevelsOf({{FishingDeckTypes::Green, FishingDeckTypes::Pink}, {FishingDeckTypes::Pink, FishingDeckTypes::Pink, FishingDeckTypes::Green}}),
              c.Index);
        const auto* expected = Game->Owner().FindDeep("Level" + std::to_string(c.Level));
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(&Game->CurrentLevel()->Owner(), expected);
        EXPECT_TRUE(expected->ActiveSelf());
        // 1 - Level is the other one of the two, which must stay switched off.
        EXPECT_FALSE(Game->Owner().FindDeep("Level" + std::to_string(1 - c.Level))->ActiveSelf());
        // The levels hold two and three notes, so the count also shows which one was started.
        EXPECT_EQ(Game->MoneyRemained(), c.Level == 0 ? 2 : 3);
        EXPECT_FALSE(Game->HideRestartButton()) << "the host's restart button stays";
        ResetScene();
    }
}

TEST_F(MoneyFishingMiniGameTest, ThePondTurnsAtThirtySixDegreesASecond) {
    Start(LevelsOf({{FishingDeckTypes::Green}}), 0);
    auto* note = Game->CurrentLevel()->Decks()[0];
    // The note's parent sits at the centre of the turn. Measuring from it leaves only the note's
    // own way round the ring.
    const Engine::Vec3 centre = note->Owner().Parent()->GetTransform().Position();
    const Engine::Vec3 before = note->GetTransform().Position() - centre;
    StepSeconds(1.0);
    const Engine::Vec3 after = note->GetTransform().Position() - centre;
    // Height is dropped and both directions are brought to length one, so the arc cosine of their
    // dot product is the angle between them. It has no sign, so the way round is not checked. At
    // 36 degrees a second a full turn takes ten seconds.
    const float turned = glm::degrees(std::acos(glm::dot(glm::normalize(Engine::Vec2(before.x, before.z)),
                                                         glm::normalize(Engine::Vec2(after.x, after.z)))));
    EXPECT_NEAR(turned, 36.0f, 1.0f);
}

TEST_F(MoneyFishingMiniGameTest, ANoteOverTheOtherSuitcaseStaysOnTheHook) {
    Start(LevelsOf({{FishingDeckTypes::Green, FishingDeckTypes::Pink, FishingDeckTypes::Green}}), 0);
    StepSeconds(0.5);
    GrabRod();
    // The hook takes the first note it touches on the way.
    Fishing::MagneticDecksBehaviour* aimed = NoteOf(FishingDeckTypes::Green);
    // Ends on any catch, not just the aimed note, so the colour is read from the note that is
    // really on the hook.
    ASSERT_TRUE(DragUntil([aimed] { return aimed->GetTransform().Position(); },
                          [this] { return Stick->CatchedMoney() != nullptr; }));
    Fishing::MagneticDecksBehaviour* note = Stick->CatchedMoney();
    const bool green = note->SkinType() == FishingDeckTypes::Green;
    const Engine::Vec3 wrong = SuitcaseAt(green ? "PinkSuitcase" : "GreenSuitcase");
    // The condition never holds, so the drag lasts all 90 frames, a second and a half over the
    // wrong suitcase.
    DragUntil([wrong] { return wrong; }, [] { return false; }, 90);
    EXPECT_EQ(Stick->CatchedMoney(), note) << "a suitcase does not take a note of the other colour";
    EXPECT_EQ(Stick->TargetMovementPosition().y, Stick->FishCatchHeight()) << "a caught note is lifted, ending on the height";
    EXPECT_FALSE(note->IsCollected);
    EXPECT_TRUE(Scores.empty());
    const Engine::Vec3 right = SuitcaseAt(green ? "GreenSuitcase" : "PinkSuitcase");
    // The same note, still on the hook, is now taken by the suitcase of its own colour, which
    // shows that only the colour held it back before.
    ASSERT_TRUE(DragUntil([right] { return right; }, [note] { return note->IsCollected; }, 180));
    EXPECT_EQ(Scores, std::vector<int>{15});
    EXPECT_EQ(Stick->CatchedMoney(), nullptr);
    // Three notes less the one delivered.
    EXPECT_EQ(Game->MoneyRemained(), 2);
    // The rod is lowered some time after the drop, so the height is read only after a pause.
    StepSeconds(0.6);
    EXPECT_EQ(Stick->TargetMovementPosition().y, Stick->InitialStickPosition().y) << "lowered again after the drop";
    EXPECT_EQ(note->Owner().Layer, GetScene().Layers().Add("CatchedMoney"));
}

TEST_F(MoneyFishingMiniGameTest, ReleasingSendsTheRodHomeWithTheHookOffForAFifthOfASecond) {
    Start(LevelsOf({{FishingDeckTypes::Green, FishingDeckTypes::Pink}}), 0);
    GrabRod();
    // Read before the drag, as the place the rod must return to.
    const Engine::Vec3 home = Stick->InitialStickPosition();
    // Off to the side, clear of the pond.
    DragUntil([this] { return Stick->InitialStickPosition() + Engine::Vec3(1.0f, 0.0f, 0.4f); }, [] { return false; }, 20);
    ASSERT_EQ(Stick->CatchedMoney(), nullptr);
    EXPECT_NE(Stick->TargetMovementPosition().x, home.x);
    EXPECT_EQ(Stick->TargetMovementPosition().y, home.y) << "a drag keeps the aim's height";
    Release(Finger);
    StepFrames(1);
    EXPECT_TRUE(Stick->IsHookDisabled());
    EXPECT_EQ(Stick->TargetMovementPosition().x, home.x);
    EXPECT_EQ(Stick->TargetMovementPosition().z, home.z);
    // The hook stays off for 0.2 s. The frame above and these 0.15 s come to about 0.17 s, still
    // inside it; the 0.1 s further down brings it to about 0.27 s, past it.
    StepSeconds(0.15);
    EXPECT_TRUE(Stick->IsHookDisabled());
    EXPECT_EQ(Stick->CatchedMoney(), nullptr) << "nothing is caught on the way back";
    StepSeconds(0.1);
    EXPECT_FALSE(Stick->IsHookDisabled());
    EXPECT_NEAR(glm::distance(Stick->GetTransform().Position(), home), 0.0f, 0.05f);
}

TEST_F(MoneyFishingMiniGameTest, SixNotesScoreNinetyAndFinishASecondAfterTheLast) {
    using F = FishingDeckTypes;
    Start(LevelsOf({{F::Green, F::Pink, F::Green, F::Pink, F::Pink, F::Green}}), 0, Catalog::Autoplay::Win);
    // Allows the bot 60 * 60 frames, a minute of game time.
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 60));
    EXPECT_EQ(Scores, std::vector<int>(6, 15));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    ASSERT_EQ(ScoreTimes.size(), 6u);
    // Both moments fall on whole frames, so the gap may be off by up to one and a half frames.
    EXPECT_NEAR(FinishTime - ScoreTimes.back(), 1.0, 1.5 / 60.0);
    // Runs on past the end to catch a second Finished event.
    StepSeconds(2.0);
    EXPECT_EQ(Finished.size(), 1u) << "finished once";
}

TEST_F(MoneyFishingMiniGameTest, TheBotCarriesHomeTheNoteOnTheHookEvenWhenItChasedAnother) {
    // A finger a little off its mark catches a neighbour of the note it
    // chased; the rod then holds that one and catches nothing else, so the
    // bot has to carry it home first.
    using F = FishingDeckTypes;
    Start(LevelsOf({{F::Green, F::Pink, F::Green, F::Pink}}), 0, Catalog::Autoplay::Win);
    const Engine::Vec3 rod = Stick->GetTransform().Position();
    // Picks the note farthest from the rod to play the one caught by mistake.
    Fishing::MagneticDecksBehaviour* farthest = nullptr;
    for (auto* deck : Game->CurrentLevel()->Decks()) {
        if (farthest == nullptr ||
            glm::distance(deck->GetTransform().Position(), rod) > glm::distance(farthest->GetTransform().Position(), rod)) {
            farthest = deck;
        }
    }
    // Hangs the note on the hook directly, with no drag, while the bot is already playing.
    Stick->SetCatchedFish(farthest);
    StepFrames(1);
    ASSERT_EQ(Stick->CatchedMoney(), farthest);
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 60));
    EXPECT_TRUE(farthest->IsCollected);
    // All four notes score, so the wrong catch cost the bot nothing and did not stop it from
    // fetching the others.
    EXPECT_EQ(Scores, std::vector<int>(4, 15));
}

TEST_F(MoneyFishingMiniGameTest, ACountApartFromTheNotesIsMendedAndReported) {
    Start(LevelsOf({{FishingDeckTypes::Green, FishingDeckTypes::Pink, FishingDeckTypes::Pink}}), 0);
    // The capture must exist before StartLevel, since the warning is logged during that call.
    Engine::LogCapture capture(Ctx().GetLog());
    Fishing::MoneyFishingLevelBehaviour* level = Game->CurrentLevel();
    // Six is set on the behaviour while the level holds three notes. StartLevel has to warn and
    // put the true count, 3, into levelData.
    level->totalFishCount = 6;
    level->StartLevel();
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Warning, "Money fishing: level \"Level0\" counts 6 notes but holds 3"));
    EXPECT_EQ(level->levelData.totalFishCount, 3);
}

TEST_F(MoneyFishingMiniGameTest, TheBotFillsTheSuitcasesOnEveryAuthoredLevel) {
    auto levels = MoneyFishingLevels::Load(MoneyFishingLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    for (int level = 0; level < static_cast<int>(levels.Value().Levels.size()); ++level) {
        SCOPED_TRACE(level);
        // At the top of the loop, so each level starts with no notes, scores or finish left from
        // the one before.
        ResetScene();
        // The bot is told to fail here, unlike in the tests above, yet it must still win.
        Start(levels.Value(), level, Catalog::Autoplay::Fail);
        // Ninety seconds of game time for each level.
        ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 90));
        EXPECT_EQ(Finished, std::vector<bool>{true}) << "it cannot be lost, so the bot wins either way";
        const int notes = static_cast<int>(levels.Value().Levels[static_cast<std::size_t>(level)].Notes.size());
        EXPECT_EQ(Scores, std::vector<int>(static_cast<std::size_t>(notes), 15));
    }
}

} // namespace
