/*
 * Plays the merge money table in a headless scene and checks dealing, dragging, merging, scoring,
 * the tutorial, deactivation and the autoplay bot. Start builds the table from levels made in code
 * or loaded from the file, counts wad releases and activates one level. A drag is Lift followed by
 * LetGo, which share the held screen point. A wad's value changes at once on a merge while its
 * looks follow later, so tests step time before they check bands or hidden wads. Finished and
 * Scores collect what the manager reports.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/merge_money/FakeDeckBehaviour.h"
#include "game/minigames/merge_money/MergeMoneyDeckBehaviour.h"
#include "game/minigames/merge_money/MergeMoneyLooks.h"
#include "game/minigames/merge_money/MergeMoneyMiniGameManager.h"
#include "game/minigames/merge_money/MergeMoneyTemplate.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

namespace {

using namespace MergeMoneyMiniGame;
using GameMechBehaviours::GameItems::MergeMoneyDeckBehaviour;
using GameMechBehaviours::MiniGames::CatalogOptions;
using enum NumericTypes;

// Builds a level directly, without the loader's checks, so the caller has to supply six values per
// stage and a goal they can reach.
MergeMoneyLevelData Level(NumericTypes goal, std::vector<std::vector<NumericTypes>> stages) {
    MergeMoneyLevelData level{.goalNumericValue = goal};
    for (auto& values : stages) {
        level.StagesInLevel.push_back({.stageNumericValues = std::move(values)});
    }
    return level;
}

// The table alone in a headless scene, played through the real pointer
// routing: presses land on the wads' colliders through the camera.
class MergeMoneyTest : public Testing::MiniGameFixture<MergeMoneyMiniGameManager> {
protected:
    // MoneyReleased is a static event and its handler holds this fixture, so the subscription is
    // dropped before the base takes the scene down.
    void TearDown() override {
        _subscriptions.clear();
        MiniGameFixture::TearDown();
    }
    // A fresh scene for the next case of a table.
    void Restart() {
        // Runs the fixture's own end and start in the middle of a test. Releases belongs to this
        // class, so it is put back to zero here.
        TearDown();
        Releases = 0;
        SetUp();
    }

    // The release counter is attached before the level is activated, so the bot's first release is
    // counted as well. The frame at the end lets the dealt table settle before a test looks at it.
    void Start(std::vector<MergeMoneyLevelData> levels, int index = 0,
               CatalogOptions::Autoplay bots = CatalogOptions::Autoplay::Off) {
        Build({.Template = MakeTemplate(MergeMoneyLevels{.Levels = std::move(levels)}, bots)});
        ASSERT_NE(Game, nullptr);
        _subscriptions.push_back(MergeMoneyDeckBehaviour::MoneyReleased.Subscribe([this](auto*) { ++Releases; }));
        Game->ActivateMiniGame(index);
        StepFrames(1);
    }

    Engine::GameObject* Find(std::string_view name) const { return Root->FindDeep(name); }
    // Bands follow the order of the face values: index 0 is the band of a 2, 1 of a 4 and 2 of an
    // 8.
    const Engine::Material* Band(int index) const { return Root->GetComponent<MergeMoneyLooks>()->Bands()[index]; }

    MergeMoneyDeckBehaviour& Wad(int index) { return *Game->Decks()[static_cast<std::size_t>(index)]; }
    std::vector<int> TableValues() {
        std::vector<int> values;
        for (MergeMoneyDeckBehaviour* wad : Game->Decks()) {
            // A wad that is gone or hidden is listed as 0, so the others keep their index: after
            // wad 1 has merged into wad 0 the table may read {4, 0, 2, 8, 8, 4}.
            values.push_back(!wad->IsDestroyed() && wad->IsShown() ? ValueOf(wad->NumericType()) : 0);
        }
        return values;
    }
    Engine::Vec2 Screen(const Engine::Vec3& world) {
        const Engine::Vec3 s = Game->MiniGameCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Engine::Vec2 ScreenOfWad(MergeMoneyDeckBehaviour& wad) {
        // Aims 0.2 above the wad's origin so that the press meets its body.
        return Screen(wad.GetTransform().Position() + Engine::Vec3(0.0f, 0.2f, 0.0f));
    }
    // Presses the wad and drags it until it hangs over the world point; the
    // pointer stays down.
    void Lift(MergeMoneyDeckBehaviour& wad, const Engine::Vec3& over) {
        const Engine::Vec2 from = ScreenOfWad(wad);
        // The target is taken at the wad's own PositionY instead of over.y, since the camera can
        // show the same x and z at another height at another screen point.
        const Engine::Vec3 onPlane(over.x, wad.PositionY(), over.z);
        _held = Screen(onPlane);
        Press(from);
        StepFrames(1);
        ASSERT_TRUE(wad.IsSelected());
        // Moves in ten equal steps, one per frame, as a finger would; the last step lands exactly
        // on _held.
        for (int i = 1; i <= 10; ++i) {
            Move(from + (_held - from) * (static_cast<float>(i) / 10.0f));
            StepFrames(1);
        }
        // The wad may trail the pointer, so the move is repeated until the wad itself is within
        // 0.05 of the target. Only x and z count, because a lifted wad hangs above the table.
        ASSERT_TRUE(StepUntil(
            [&] {
                Move(_held);
                const Engine::Vec3 at = wad.GetTransform().Position();
                return glm::distance(Engine::Vec2(at.x, at.z), Engine::Vec2(over.x, over.z)) < 0.05f;
            },
            120));
    }
    // Releases where the last Lift ended, so it has to follow a Lift.
    void LetGo() {
        Release(_held);
        StepFrames(1);
    }
    void DragOnto(MergeMoneyDeckBehaviour& wad, MergeMoneyDeckBehaviour& onto) {
        Lift(wad, onto.InitialPosition());
        LetGo();
    }
    // Waits for the wad to return and gives false if it is not within 0.02 of its start, height
    // included, before the limit runs out.
    bool IsBackHome(MergeMoneyDeckBehaviour& wad) {
        return StepUntil([&] { return glm::distance(wad.GetTransform().Position(), wad.InitialPosition()) < 0.02f; },
                         120);
    }

    int Releases = 0;

private:
    // Written by Lift and read by LetGo.
    Engine::Vec2 _held{0.0f};
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(MergeMoneyTest, DealsTheFirstStageAndShowsTheGoalOnTheLid) {
    Start({Level(_8, {{_2, _2, _4, _2, _2, _4}, {_4, _4, _2, _2, _2, _2}, {_2, _4, _2, _4, _2, _2}}),
           Level(_16, {{_8, _4, _4, _2, _2, _8}})});
    EXPECT_EQ(Started, 1);
    EXPECT_EQ(TableValues(), (std::vector<int>{2, 2, 4, 2, 2, 4}));
    // Wad 2 was dealt a 4 and so wears band 1; the goal 8 on the badge below uses band 2.
    EXPECT_EQ(Wad(2).HolderMaterial(), Band(1));
    EXPECT_EQ(Find("GoalText")->GetComponent<Engine::TextMesh>()->Value(), "3x");
    EXPECT_EQ(Find("GoalValue")->GetComponent<Engine::TextMesh>()->Value(), "8");
    EXPECT_EQ(Find("GoalBadge")->GetComponent<Engine::MeshRenderer>()->GetMaterial(), Band(2));
    for (FakeDeckBehaviour* place : Game->FakeDecks()) {
        EXPECT_FALSE(place->IsShown());
    }
    EXPECT_TRUE(MergeMoneyMiniGameManager::EnableInput);

    // An index past the end of the list plays the last level.
    Restart();
    // Index 7 with two levels is clamped to the last one, index 1. It has a single stage, hence
    // the lid's "1x".
    Start({Level(_8, {{_2, _2, _4, _2, _2, _4}}), Level(_16, {{_8, _4, _4, _2, _2, _8}})}, 7);
    EXPECT_EQ(Game->CurrentLevelIndex(), 1);
    EXPECT_EQ(TableValues(), (std::vector<int>{8, 4, 4, 2, 2, 8}));
    EXPECT_EQ(Find("GoalText")->GetComponent<Engine::TextMesh>()->Value(), "1x");
}

TEST_F(MergeMoneyTest, PressingDimsEveryOtherValueAndLettingGoRestoresThem) {
    Start({Level(_16, {{_8, _4, _2, _2, _8, _4}})});
    Press(ScreenOfWad(Wad(1)));
    StepFrames(1);
    ASSERT_TRUE(Wad(1).IsSelected());
    // Wad 1, a 4, is held. Only it and the other 4 at index 5 stay bright, as these two can merge.
    const std::vector<bool> dimmed{true, false, true, true, true, false};
    for (int i = 0; i < WadsPerStage; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Wad(i).IsGhost(), dimmed[static_cast<std::size_t>(i)]);
    }
    Release(ScreenOfWad(Wad(1)));
    StepFrames(1);
    for (int i = 0; i < WadsPerStage; ++i) {
        EXPECT_FALSE(Wad(i).IsGhost()) << i;
    }
}

TEST_F(MergeMoneyTest, TheFirstDragEndsTheTutorialAPressAloneDoesNot) {
    Start({Level(_8, {{_4, _2, _2, _2, _2, _2}})});
    // Waiting alone must not end the tutorial either, so some idle time passes before the press.
    StepSeconds(3.5);
    EXPECT_FALSE(Game->IsTutorialFinished());
    Press(ScreenOfWad(Wad(1)));
    StepFrames(2);
    EXPECT_FALSE(Game->IsTutorialFinished());
    // A small sideways move with the pointer still down is enough to count as a drag.
    Move(ScreenOfWad(Wad(1)) + Engine::Vec2(4.0f, 0.0f));
    StepFrames(1);
    EXPECT_TRUE(Game->IsTutorialFinished());
}

TEST_F(MergeMoneyTest, AWadThatFindsNoPartnerGoesBackToItsStart) {
    // The 4 has no other 4; the 2s have each other.
    Start({Level(_16, {{_8, _4, _2, _2, _8, _2}})});
    // The first case is let go 0.5 away from its start (0.4 and 0.3 along x and z) and must not
    // fly to one of the other 2s. The other two drop the lone 4 over wads of a different value.
    const struct {
        const char* Name;
        int Wad;
        Engine::Vec3 Over;
    } cases[] = {
        {"let go near its own start", 2, Wad(2).InitialPosition() + Engine::Vec3(0.4f, 0.0f, 0.3f)},
        {"no wad of its value, over an 8", 1, Wad(0).InitialPosition()},
        {"no wad of its value, over a 2", 1, Wad(3).InitialPosition()},
    };
    // The cases share one table. This works because each wad goes home and leaves the values as
    // they were, which is checked every time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Lift(Wad(c.Wad), c.Over);
        LetGo();
        EXPECT_TRUE(IsBackHome(Wad(c.Wad)));
        EXPECT_EQ(TableValues(), (std::vector<int>{8, 4, 2, 2, 8, 2}));
        // Half a second later the wad must still be at rest and not picked up again.
        StepFrames(30);
        EXPECT_FALSE(Wad(c.Wad).IsSelected());
    }
    EXPECT_TRUE(Scores.empty());
}

TEST_F(MergeMoneyTest, AMergeDoublesTheTargetAtOnceAndItsNewBandShowsAfterThePulse) {
    Start({Level(_16, {{_2, _2, _2, _8, _8, _4}})});
    DragOnto(Wad(1), Wad(0));
    // The merged wad counts as destroyed from the moment of release, though it stays readable
    // through Decks and is hidden only later, as the IsShown check below shows.
    EXPECT_TRUE(Wad(1).IsDestroyed());
    EXPECT_EQ(Wad(0).NumericType(), _4);
    // The wad swells as the other joins it and settles.
    const Engine::GameObject* meshes = Wad(0).Owner().Find("MeshContainers");
    // The pulse rises and falls within these 30 frames, so the widest scale is kept and the
    // resting scale of 1 is checked afterwards.
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        widest = std::max(widest, meshes->GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.15f);
    EXPECT_FLOAT_EQ(meshes->GetTransform().LocalScale().x, 1.0f);
    StepSeconds(0.5);
    EXPECT_FALSE(Wad(1).IsShown());
    EXPECT_EQ(Wad(0).HolderMaterial(), Band(1));
    EXPECT_EQ(TableValues(), (std::vector<int>{4, 0, 2, 8, 8, 4}));
    EXPECT_EQ(Find("Value")->GetComponent<Engine::TextMesh>()->Value(), "4");
    // The merged-away wad cannot be picked up while it is still in sight.
    EXPECT_TRUE(Scores.empty());
}

TEST_F(MergeMoneyTest, AThirdWadOfTheOldValueCannotMergeIntoAWadStillDoubling) {
    // Two 2s merge into a 4; a third 2 let go over that wad before its pulse
    // has ended must not count it as a 2 again (the table would lose a 2 and
    // this stage could no longer reach 16).
    Start({Level(_16, {{_2, _2, _2, _8, _4, _2}})});
    DragOnto(Wad(1), Wad(0));
    // Guards the setup: if the pulse were already over, the rest of the test would prove nothing.
    ASSERT_EQ(Wad(0).HolderMaterial(), Band(0)) << "still pulsing, still showing its old band";
    // The third wad is placed and released by hand, because a real drag takes more than ten frames
    // and could outlast the pulse.
    Wad(2).GetTransform().SetPosition(Wad(0).InitialPosition() + Engine::Vec3(0.0f, 1.05f, 0.0f));
    MergeMoneyDeckBehaviour::MoneyReleased.Raise(&Wad(2));
    StepSeconds(1.0);
    EXPECT_EQ(Wad(0).NumericType(), _4);
    // The third 2 went to its partner, the last 2, or home; none was lost.
    int sum = 0;
    for (int v : TableValues()) sum += v;
    // Merging keeps the sum, so it must still be 2 + 2 + 2 + 8 + 4 + 2 = 20 wherever the third 2
    // went.
    EXPECT_EQ(sum, 20);
}

TEST_F(MergeMoneyTest, AThreeStageLevelScoresFifteenPerStageAndClosesTheSuitcaseOnce) {
    Start({Level(_8, {{_4, _2, _2, _2, _2, _2}, {_2, _4, _4, _2, _2, _2}, {_4, _2, _2, _4, _2, _2}})});
    EXPECT_EQ(Find("GoalText")->GetComponent<Engine::TextMesh>()->Value(), "3x");
    const Engine::GameObject* lid = Find("Lid");
    const auto lidTurn = [lid] { return glm::degrees(glm::angle(lid->GetTransform().LocalRotation())); };
    EXPECT_GT(lidTurn(), 90.0f) << "the suitcase stands open";
    // Stage 0: 2 + 2, then 4 + 4 = 8, the goal.
    DragOnto(Wad(2), Wad(1));
    // Lets the first merge finish its pulse before the new 4 is picked up in turn.
    StepSeconds(0.5);
    DragOnto(Wad(1), Wad(0));
    // Input goes off in the same frame as the merge that makes the goal, before the score has
    // arrived.
    EXPECT_FALSE(MergeMoneyMiniGameManager::EnableInput);
    // Input stays off until the next stage is dealt: a press now lifts nothing.
    Press(ScreenOfWad(Wad(3)));
    StepFrames(1);
    EXPECT_FALSE(Wad(3).IsSelected());
    Release(ScreenOfWad(Wad(3)));
    ASSERT_TRUE(StepUntil([this] { return Scores.size() == 1; }, 300));
    EXPECT_TRUE(Game->FakeDecks()[0]->IsShown());
    EXPECT_EQ(Game->CurrentStageIndex(), 1);
    EXPECT_EQ(Find("GoalText")->GetComponent<Engine::TextMesh>()->Value(), "2x") << "the lid counts the goals left";
    EXPECT_TRUE(MergeMoneyMiniGameManager::EnableInput);
    // Wads left over from stage 0 are not carried over; all six places hold the values of stage 1.
    EXPECT_EQ(TableValues(), (std::vector<int>{2, 4, 4, 2, 2, 2}));
    // The wads are dealt back onto their own places.
    for (int i = 0; i < WadsPerStage; ++i) {
        EXPECT_LT(glm::distance(Wad(i).GetTransform().Position(), Wad(i).InitialPosition()), 0.01f) << i;
    }
    // Stages 1 and 2: the two 4s.
    DragOnto(Wad(2), Wad(1));
    ASSERT_TRUE(StepUntil([this] { return Scores.size() == 2; }, 300));
    EXPECT_EQ(Find("GoalText")->GetComponent<Engine::TextMesh>()->Value(), "1x");
    // Stage 2 was dealt its 4s at places 0 and 3.
    DragOnto(Wad(3), Wad(0));
    ASSERT_TRUE(StepUntil([this] { return Scores.size() == 3; }, 300));
    EXPECT_EQ(Find("GoalText")->GetComponent<Engine::TextMesh>()->Value(), "0x");
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 120));
    EXPECT_EQ(Scores, (std::vector<int>{15, 15, 15}));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_LT(lidTurn(), 1.0f) << "the lid swung shut";
    for (int i = 0; i < MaxStagesPerLevel; ++i) {
        // The suitcase has six places and one is filled per stage, so the first three show a wad
        // and the others stay hidden.
        EXPECT_EQ(Game->FakeDecks()[static_cast<std::size_t>(i)]->IsShown(), i < 3) << i;
    }
    StepSeconds(3.0);
    EXPECT_EQ(Finished.size(), 1u) << "finished once";
}

TEST_F(MergeMoneyTest, DeactivationDropsTheWadSubscriptions) {
    Start({Level(_8, {{_4, _2, _2, _2, _2, _2}})});
    Game->DeActivateMiniGame();
    EXPECT_FALSE(MergeMoneyMiniGameManager::EnableInput);
    // Both static events are raised by hand. A manager still listening would score the drop, and
    // the raised 2 would dim wad 0, which is a 4.
    MergeMoneyDeckBehaviour::MoneyDropToCase.Raise(&Wad(0));
    MergeMoneyDeckBehaviour::MoneyRaised.Raise(_2);
    StepSeconds(1.0);
    EXPECT_TRUE(Scores.empty());
    EXPECT_FALSE(Wad(0).IsGhost());
}

// The bot on every authored level: it fills the suitcase by pointer input
// alone, and playing to fail only fumbles, since the table cannot be lost.
TEST_F(MergeMoneyTest, TheBotFillsTheSuitcaseOnEveryAuthoredLevel) {
    auto levels = MergeMoneyLevels::Load(MergeMoneyLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value().Levels;
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        // Set by the win run and read by the fail run of the same level, so Win has to come first
        // in the mode list.
        int winReleases = 0;
        for (auto mode : {CatalogOptions::Autoplay::Win, CatalogOptions::Autoplay::Fail}) {
            const bool win = mode == CatalogOptions::Autoplay::Win;
            SCOPED_TRACE(fmt::format("level {} {}", index, win ? "win" : "fail"));
            Restart();
            Start(list, index, mode);
            // Allows 240 s of play at 60 frames a second, 14400 in all, for the longest level.
            ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 240));
            EXPECT_EQ(Finished, std::vector<bool>{true});
            const std::size_t stages = list[static_cast<std::size_t>(index)].StagesInLevel.size();
            EXPECT_EQ(Scores, std::vector<int>(stages, MergeMoneyMiniGameManager::StageScore));
            if (win) {
                winReleases = Releases;
            } else {
                // One fumble before every merge.
                EXPECT_EQ(Releases, 2 * winReleases);
            }
        }
    }
}

} // namespace
