/*
 * Runs the slicing room in a headless scene and checks cutting, braking, scoring, bundling, the
 * tutorial hand and the end of the level. Start builds the room and subscribes to the tutorial's
 * events; the tap helpers then watch the belt and time the tap so that the blade lands at a chosen
 * distance from a seam. Since the blade ignores input while it runs, tests wait for it to come up
 * before the next cut. Scores and finishes are read from the base fixture's records.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"
#include "game/minigames/money_slicing/MoneySlicingAutoplay.h"
#include "game/minigames/money_slicing/MoneySlicingLevels.h"
#include "game/minigames/money_slicing/MoneySlicingMiniGameManager.h"
#include "game/minigames/money_slicing/MoneySlicingTemplate.h"
#include "game/minigames/money_slicing/GuillotineBehaviour.h"
#include "game/minigames/money_slicing/MoneyTrioBehaviour.h"
#include "game/minigames/money_slicing/TreadmillBehaviour.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using namespace GameMechBehaviours::MiniGames::MoneySlicing;
using GameMechBehaviours::MiniGames::CatalogOptions;

// The slicing room alone in a headless scene; taps go through the real
// pointer routing onto its touch area, notes meet the line through physics.
class MoneySlicingTest : public Testing::MiniGameFixture<MoneySlicingMiniGameManager> {
protected:
    // The subscriptions go first, while the objects they listen to still exist.
    void TearDown() override {
        _subscriptions.clear();
        MiniGameFixture::TearDown();
    }
    // A fresh scene for the next case of a table.
    void Restart() {
        // The tutorial records are emptied between the two scenes, so nothing from the old one is
        // counted in the next. Landings is not reset and carries on across restarts.
        TearDown();
        TutorialShown.clear();
        TutorialFinished = 0;
        SetUp();
    }

    void Start(int levelIndex, CatalogOptions options = {}) {
        MiniGameFixture::Start(MakePrefab(options), levelIndex);
        ASSERT_NE(Game, nullptr);
        Belt = Root->GetComponentInChildren<TreadmillBehaviour>();
        ASSERT_NE(Belt, nullptr);
        Hand = Root->GetComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
        ASSERT_NE(Hand, nullptr);
        // Subscribed before the first frame is stepped, so a phase shown in that frame is recorded
        // too.
        _subscriptions.push_back(Hand->PhaseShown.Subscribe([this](int step) { TutorialShown.push_back(step); }));
        _subscriptions.push_back(Hand->Finished.Subscribe([this] { ++TutorialFinished; }));
        StepFrames(1);
    }
    Engine::GameObject* Find(std::string_view name) const { return Root->FindDeep(name); }
    // The handler comes from a static accessor, so a game must have been started before this is
    // called.
    Engine::Vec2 TouchPoint() {
        const Engine::Vec3 s =
            Game->MiniGameCamera()->WorldToScreenPoint(MoneySlicingMiniGameManager::InputEventHandler()->GetTransform().Position());
        return {s.x, s.y};
    }
    // Press, release and one frame, so the tap has been handled on return. Pointer 0 is the first
    // finger.
    void TapNow(int pointer = 0) {
        Press(TouchPoint(), pointer);
        Release(TouchPoint(), pointer);
        StepFrames(1);
    }
    // The leading note's back seam, this far before the line along the belt.
    float SeamBeforeLine() {
        // The length of Direction carries the level's speed, so it is normalised here to make the
        // result a plain distance. It is positive before the line and negative past it. The belt
        // must hold at least one note, as front() is read.
        const Engine::Vec3 d = glm::normalize(Belt->Direction());
        return glm::dot(Belt->SliceLinePosition() - Belt->MoneysOnTheBelt().front()->NextMoneyPlacementPosition(), d);
    }
    // Taps so that the blade lands with the seam `offset` before the line.
    void TapForSeamAt(float offset) {
        // The belt brakes instead of stopping at once, so the tap has to come early by the
        // distance the seam still travels. LeadDistance works that out from the belt's current
        // speed and the frame time. The check for an empty belt must stay ahead of SeamBeforeLine,
        // which reads the front note.
        ASSERT_TRUE(StepUntil([&] {
            // Not a seam already past the line: its note is about to overrun.
            return !Belt->IsIgnoringInput() && !Belt->MoneysOnTheBelt().empty() && SeamBeforeLine() > 0.0f &&
                   SeamBeforeLine() <=
                       MoneySlicingAutoplay::LeadDistance(Belt->BeltSpeed(), glm::length(Belt->Direction()), 1.0f / 60.0f) + offset;
        }, 3000));
        TapNow();
    }
    void WaitBladeUp() {
        ASSERT_TRUE(StepUntil([this] { return !Belt->IsIgnoringInput(); }, 600));
    }
    // How far the blade is below where it rests.
    float BladeDrop() {
        // Grows as the blade goes down. The rest height is recorded by CountLandings, which must
        // be called first.
        const Engine::GameObject* blade = Find("Blade");
        return _bladeRest - blade->GetTransform().LocalPosition().y;
    }
    // Counts the blade's landings on the belt, as its clip marks them.
    void CountLandings() {
        // Has to run while the blade is up, because this height is what BladeDrop measures from.
        _bladeRest = Find("Blade")->GetTransform().LocalPosition().y;
        _subscriptions.push_back(
            Find("Guillotine")->GetComponent<GuillotineBehaviour>()->Cut.Subscribe([this] { ++Landings; }));
    }
    int Landings = 0;
    // A null handle would be a note or seam that was destroyed without being taken off the line's
    // lists.
    bool LineListsAreLive() {
        for (const auto& handle : Belt->MoneysOnLine()) {
            if (handle.Get() == nullptr) return false;
        }
        for (const auto& handle : Belt->SeparationsOnLine()) {
            if (handle.Get() == nullptr) return false;
        }
        return true;
    }

    TreadmillBehaviour* Belt = nullptr;
    GameMechBehaviours::Tutorial::EasyTutorialHandler* Hand = nullptr;
    std::vector<int> TutorialShown;
    int TutorialFinished = 0;

private:
    std::vector<Engine::Subscription> _subscriptions;
    float _bladeRest = 0.0f;
};

TEST_F(MoneySlicingTest, NeverTappingRuinsEveryNoteButTheLastAndStillSucceeds) {
    Start(0); // nine notes
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 60));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // Eight of the nine notes are ruined at -10 each and the last one counts +10, which gives -70.
    EXPECT_EQ(Total(), -10 * (9 - 1) + 10);
    EXPECT_EQ(Belt->InitedMoneyCount(), 9) << "never more notes than the level has";
    EXPECT_FALSE(Belt->Enabled());
    StepSeconds(3.0);
    EXPECT_EQ(Finished.size(), 1u);
    EXPECT_TRUE(LineListsAreLive()) << "ruined notes left the line when they went";
}

TEST_F(MoneySlicingTest, TheLevelEndsOneAndAHalfSecondsAfterTheBeltRunsEmpty) {
    Start(0);
    // The belt switches itself off when it has run empty, and the delay is measured from that
    // frame. The level must still be open at 1.4 seconds and finished by 1.6.
    ASSERT_TRUE(StepUntil([this] { return !Belt->Enabled(); }, 60 * 60));
    StepSeconds(1.4);
    EXPECT_TRUE(Finished.empty());
    StepSeconds(0.2);
    EXPECT_EQ(Finished, std::vector<bool>{true});
}

TEST_F(MoneySlicingTest, ATapWithNothingOnTheLineBrakesAndDropsTheBladeButCutsNothing) {
    Start(0);
    CountLandings();
    ASSERT_TRUE(Belt->MoneysOnLine().empty());
    TapNow();
    EXPECT_TRUE(Belt->IsIgnoringInput());
    StepSeconds(GuillotineBehaviour::DropDuration);
    EXPECT_GT(BladeDrop(), 1.0f) << "the blade is down on the belt";
    EXPECT_EQ(Landings, 1);
    // The drop time has already been waited, so it is taken off here. Together the two waits cover
    // the braking time with a small margin.
    StepSeconds(TreadmillBehaviour::BrakeDuration + 0.05 - GuillotineBehaviour::DropDuration);
    EXPECT_FLOAT_EQ(Belt->BeltSpeed(), 0.0f);
    // A tap while the blade runs is ignored.
    TapNow();
    WaitBladeUp();
    EXPECT_LT(BladeDrop(), 0.01f) << "the blade is back up";
    EXPECT_EQ(Landings, 1);
    // The belt speeds up again once the blade is up, and is back at its full factor of 1 within
    // the same duration as the braking.
    StepSeconds(TreadmillBehaviour::BrakeDuration + 0.05);
    EXPECT_FLOAT_EQ(Belt->BeltSpeed(), 1.0f);
    EXPECT_TRUE(Scores.empty());
    // Another finger than the first is not a tap.
    TapNow(1);
    // The second finger must neither start the blade nor brake the belt, so the count of landings
    // stays at 1.
    EXPECT_FALSE(Belt->IsIgnoringInput());
    StepSeconds(GuillotineBehaviour::DropDuration);
    EXPECT_LT(BladeDrop(), 0.01f);
    EXPECT_EQ(Landings, 1);
}

// The belt's slats keep pace with the notes riding on it, and stand still
// while the belt is braked for the blade.
TEST_F(MoneySlicingTest, TheBeltsSlatsRunWithTheNotesAndStopWithTheBrake) {
    Start(0);
    const Engine::GameObject* slats = Find("Slats");
    // How far the slats moved over ten frames, one slat spacing (1) wrapping.
    const auto travel = [this, slats] {
        const float from = slats->GetTransform().LocalPosition().z;
        StepFrames(10);
        // The slats move towards smaller z and jump back by one spacing. From 0.1 to 0.9 this
        // gives 0.1 - 0.9 + 1 = 0.2. It holds as long as they travel less than one spacing in ten
        // frames.
        return std::fmod(from - slats->GetTransform().LocalPosition().z + 1.0f, 1.0f);
    };
    StepFrames(2);
    // BeltSpeed is a factor; the notes' real speed is that factor times the length of Direction.
    const float noteSpeed = Belt->BeltSpeed() * glm::length(Belt->Direction());
    // At a speed of 1 unit a second, ten frames at sixty a second come to about 0.17 units.
    EXPECT_NEAR(travel(), noteSpeed * 10.0f / 60.0f, 0.01f);
    TapNow();
    StepSeconds(TreadmillBehaviour::BrakeDuration + 0.05);
    ASSERT_FLOAT_EQ(Belt->BeltSpeed(), 0.0f);
    EXPECT_NEAR(travel(), 0.0f, 1e-4f);
}

TEST_F(MoneySlicingTest, ACutOnASeamBundlesTheNoteAndACutThroughTheMiddleRuinsIt) {
    Start(0);
    // With no offset the seam stops on the line, so the cut is clean.
    TapForSeamAt(0.0f);
    WaitBladeUp();
    EXPECT_EQ(Scores, std::vector<int>{10});
    EXPECT_TRUE(Belt->CorrectCutOccured());
    MoneyTrioBehaviour* first = Find("MoneyTrio0")->GetComponent<MoneyTrioBehaviour>();
    EXPECT_EQ(first->CurrentMoneyCount(), 1);

    // The seam stops half a unit short of the line, so the blade comes down on the note itself.
    TapForSeamAt(0.5f);
    WaitBladeUp();
    EXPECT_EQ(Scores, (std::vector<int>{10, -10}));
    EXPECT_EQ(first->CurrentMoneyCount(), 1);
    // Gives the ruined note time to go before the lists are checked for dead handles.
    StepSeconds(1.0);
    EXPECT_TRUE(LineListsAreLive()) << "the ruined note was destroyed on the line and left it";
}

TEST_F(MoneySlicingTest, AFullBundleGetsItsBandAndSlidesToItsSide) {
    Start(0);
    auto* trio = Find("MoneyTrio0");
    auto* next = Find("MoneyTrio1");
    const Engine::Vec3 trioAt = trio->GetTransform().LocalPosition();
    const Engine::Vec3 nextAt = next->GetTransform().LocalPosition();
    // Taken before the band is shown, so that its final size can be compared with the one it was
    // built with.
    const Engine::Vec3 bandSize = trio->FindDeep("Band")->GetTransform().LocalScale();
    // Three clean cuts fill one bundle.
    for (int i = 0; i < 3; ++i) {
        TapForSeamAt(0.0f);
        WaitBladeUp();
    }
    EXPECT_EQ(Scores, (std::vector<int>{10, 10, 10}));
    StepSeconds(1.0);
    EXPECT_TRUE(trio->FindDeep("Band")->ActiveSelf());
    EXPECT_LT(glm::distance(trio->FindDeep("Band")->GetTransform().LocalScale(), bandSize), 1e-3f) << "at its full size";
    EXPECT_NEAR(trio->GetTransform().LocalPosition().x - trioAt.x, MoneyTrioBehaviour::SlideDistance, 1e-3f)
        << "the first bundle slid off to its right";
    EXPECT_FALSE(next->FindDeep("Band")->ActiveSelf());
    EXPECT_EQ(next->GetTransform().LocalPosition(), nextAt);
    // The nine notes of this level make three bundles of three, and one of them is done.
    EXPECT_EQ(Belt->RemainingTrioCount(), 2) << "the belt moved on to the next bundle";
    // The next clean cut fills the second bundle.
    TapForSeamAt(0.0f);
    WaitBladeUp();
    EXPECT_EQ(Find("MoneyTrio1")->GetComponent<MoneyTrioBehaviour>()->CurrentMoneyCount(), 1);
}

TEST_F(MoneySlicingTest, TheTutorialHandShowsForSeamsUntilTheFirstCleanCut) {
    Start(0);
    // The hand taps the cutting line itself, as the slicing camera sees it.
    ASSERT_EQ(Hand->TutorialPhases().size(), 1u);
    const auto& phase = Hand->TutorialPhases().front();
    EXPECT_EQ(phase.HandActionType, Managers::TutorialManager::HandActionType::Click);
    EXPECT_EQ(phase.FromObject, Find("SliceLine"));
    EXPECT_EQ(phase.ToObject, Find("SliceLine"));
    EXPECT_EQ(phase.RenderingCamera, Game->MiniGameCamera());
    ASSERT_TRUE(StepUntil([this] { return !TutorialShown.empty(); }, 3000));
    EXPECT_TRUE(Belt->IsSeparationOnLine()) << "shown when a seam reaches the line";
    // Lets the seam pass uncut, after which the hand must have been hidden at least once. It may
    // be shown again for a later seam.
    ASSERT_TRUE(StepUntil([this] { return !Belt->IsSeparationOnLine(); }, 600));
    EXPECT_GE(TutorialFinished, 1);
    TapForSeamAt(0.0f);
    WaitBladeUp();
    ASSERT_TRUE(Belt->CorrectCutOccured());
    // Taken after the first clean cut. The count must not grow from here on, however the belt
    // runs.
    const std::size_t shown = TutorialShown.size();
    StepSeconds(4.0);
    EXPECT_EQ(TutorialShown.size(), shown) << "stopped for good";
}

TEST_F(MoneySlicingTest, AnIndexPastTheTemplatesWrapsRound) {
    auto levels = MoneySlicingLevels::Load(MoneySlicingLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const int count = static_cast<int>(levels.Value().size());
    // One past the wrap, so level 1 is expected: its note count in the prefab and its speed in the
    // length of Direction.
    Start(count + 1);
    EXPECT_EQ(MoneySlicingMiniGameManager::MoneyPrefab().TargetMoneyCount, levels.Value()[1].TargetMoneyCount);
    EXPECT_FLOAT_EQ(glm::length(Belt->Direction()), levels.Value()[1].SpeedMultiplier);
}

// The bot on every authored level: every cut clean when it plays to win;
// every note ruined when it plays to lose (the level still succeeds).
TEST_F(MoneySlicingTest, TheBotCutsCleanlyOrRuinsEveryAuthoredLevel) {
    auto levels = MoneySlicingLevels::Load(MoneySlicingLevels::DefaultFile());
    ASSERT_TRUE(levels);
    for (auto mode : {CatalogOptions::Autoplay::Win, CatalogOptions::Autoplay::Fail}) {
        for (int level = 0; level < static_cast<int>(levels.Value().size()); ++level) {
            const bool win = mode == CatalogOptions::Autoplay::Win;
            SCOPED_TRACE(fmt::format("level {} {}", level, win ? "win" : "fail"));
            Restart();
            Start(level, {.Bots = mode});
            // Allows two minutes of frames, as the level ends only when all its notes have gone
            // by.
            ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 120));
            const int notes = levels.Value()[static_cast<std::size_t>(level)].TargetMoneyCount;
            EXPECT_EQ(Finished, std::vector<bool>{true});
            // The losing bot ruins the last note as well, so nine notes give -90, where never
            // tapping gives -70.
            EXPECT_EQ(Total(), win ? 10 * notes : -10 * notes);
        }
    }
}

} // namespace
