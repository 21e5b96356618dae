/*
 * Plays the spot-the-difference game in an assembled game scene, with levels built in code in
 * place of the shipped file. Play loads one level, finds the controller and hangs a counter on the
 * marks; the tests then tap screen points worked out from the tap areas' world positions. What
 * they check is read back from the session score, the label, the marks' counters and the results
 * of the finished event. Tests that tap first step past the opening flash, and Play must come
 * before any helper that uses the controller.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/find_the_differences/DiffereceToTap.h"
#include "game/minigames/find_the_differences/DifferenceToTapTrigger.h"
#include "game/minigames/find_the_differences/FindDifferenceLevel.h"
#include "game/minigames/find_the_differences/FindDifferencesController.h"
#include "engine/animation/Animator.h"
#include "game/minigames/find_the_differences/FindTheDifferencesClips.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/find_the_differences/FindTheDifferencesAutoplay.h"
#include "game/minigames/find_the_differences/FindTheDifferencesTemplate.h"
#include "game/minigames/find_the_differences/TutorialController.h"
#include "game/minigames/framework/MiniGameManager.h"

#include <fmt/format.h>

namespace {

namespace Differences = GameMechBehaviours::MiniGames::FindTheDifferences;
using Differences::DiffereceToTap;
using Differences::DifferenceKind;
using Differences::DifferencesLevel;
using Differences::FindDifferencesController;
using Differences::MarkColor;
using Differences::MarkShape;

// Builds a level from bare positions. The order of the points is the index that Difference,
// AreaPoint and the names Mark0, Mark1 and so on use.
DifferencesLevel Spots(std::vector<std::pair<float, float>> points) {
    // Recoloured marks: both notes carry one, so both flash.
    DifferencesLevel level;
    for (std::size_t i = 0; i < points.size(); ++i) {
        level.Differences.push_back(
            {.Mark = {.X = points[i].first, .Y = points[i].second, .Shape = MarkShape::Dot, .Color = MarkColor::Red},
             .Kind = DifferenceKind::Colour});
    }
    return level;
}

const DifferencesLevel FiveSpots = Spots({{-0.8f, 0.6f}, {-0.2f, -0.6f}, {0.3f, 0.6f}, {0.8f, -0.5f}, {0.0f, 0.0f}});

// Counts how often its object starts to swell from its resting size 1: a
// difference mark's flash swells twice without coming to rest between.
class FlashCounter : public Engine::Component {
public:
    int Flashes = 0;

protected:
    // Counts only the step from resting to swollen. A flash that swells twice without returning to
    // rest is thus one count per mark, and the small margin above 1 keeps rounding in the scale
    // from counting as a swell.
    void LateUpdate() override {
        const bool swollen = GetTransform().LocalScale().x > 1.005f;
        Flashes += swollen && !_swollen ? 1 : 0;
        _swollen = swollen;
    }

private:
    bool _swollen = false;
};

class FindDifferencesControllerTest : public Testing::GameSceneFixture {
protected:
    // The opening flash and a frame to spare.
    static constexpr double Opened = 1.5 + 0.05;

    void SetUp() override {
        GameSceneFixture::SetUp();
        // The router and the physics world are added before Play assembles the scene, so both are
        // there when the level and its tap areas are built.
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }

    // Takes a Result so that a failed load can be played as well as a list of levels. Only one
    // level is put in the order, so the session starts on this game at the given index.
    void Play(Engine::Result<std::vector<DifferencesLevel>> levels, int index = 0) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Na});
        Assemble({MiniGame(LevelIDs::Na, MiniGameTypes::FindTheDifferences, index)}, 10,
                 {Differences::MakePrefab({}, std::move(levels))});
        CompleteFetch();
        Controller = FindDifferencesController::Instance();
        ASSERT_NE(Controller, nullptr);
        _finished = Managers::MiniGameSystemManager::CurrentMiniGameManager()->Finished.Subscribe(
            [this](bool success) { FinishedWith.push_back(success); });
        // The counters go on before any test steps past the opening, because a swell that began
        // earlier would be missed. Marks are found by name under the parent of each tap area.
        if (Controller->CurrentLevel() != nullptr) {
            for (const auto* difference : Controller->CurrentLevel()->differeceToTaps) {
                for (const auto* trigger : difference->DiffToTapTriggers()) {
                    for (const auto& child : trigger->Owner().Parent()->Children()) {
                        if (child->Name.starts_with("Mark")) {
                            child->AddComponent<FlashCounter>();
                        }
                    }
                }
            }
        }
    }
    void Play(std::vector<DifferencesLevel> levels, int index = 0) {
        Play(Engine::Result<std::vector<DifferencesLevel>>::Ok(std::move(levels)), index);
    }

    // Uses at, so an index past the level's differences throws instead of reading beyond the list.
    DiffereceToTap& Difference(int index) const { return *Controller->CurrentLevel()->differeceToTaps.at(index); }
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const {
        const Engine::Vec3 screen = Controller->MinigameCamera()->WorldToScreenPoint(world);
        return Engine::Vec2(screen.x, screen.y);
    }
    // side 0 is the real note's tap area, 1 the fake note's.
    Engine::Vec2 AreaPoint(int index, int side) const {
        return ScreenOf(Difference(index).DiffToTapTriggers().at(side)->GetTransform().Position());
    }
    void TapDifference(int index, int side = 1) {
        Tap(AreaPoint(index, side));
        // Past the haptic gate, which keeps one haptic per tenth of a second.
        StepSeconds(0.12);
    }
    // Asks the autoplay for a point that belongs to no difference, so the tests need not know the
    // layout. A failed assertion here leaves only this helper, not the test that called it.
    void TapBeside() {
        const auto blank = Differences::FindTheDifferencesAutoplay::BlankPoint(*Controller);
        ASSERT_TRUE(blank.has_value());
        Tap(ScreenOf(*blank));
    }
    std::string Label() const {
        return Controller->Owner().Parent()->FindDeep("RemainText")->GetComponent<Engine::TextMesh>()->Value();
    }
    // Adds up the flashes of one difference over both notes, so a single flash of a recoloured
    // mark gives 2. A note without that mark adds nothing.
    int Places(int index) const {
        int count = 0;
        for (const auto* trigger : Difference(index).DiffToTapTriggers()) {
            const auto* mark = trigger->Owner().Parent()->Find(fmt::format("Mark{}", index));
            if (mark != nullptr) {
                count += mark->GetComponent<FlashCounter>()->Flashes;
            }
        }
        return count;
    }
    int Score() const { return Managers::LevelManager::Session().Score(); }
    Differences::TutorialController& Tutorial() const { return *Controller->CurrentLevel()->tutorialController; }

    FindDifferencesController* Controller = nullptr;
    std::vector<bool> FinishedWith;

private:
    Engine::Subscription _finished;
};

// Even indices are tapped on the real note and odd ones on the fake, so both sides are shown to
// count.
TEST_F(FindDifferencesControllerTest, FiveDifferencesScore50AndTheLabelCountsUp) {
    Play({FiveSpots});
    EXPECT_EQ(Label(), "0/5");
    StepSeconds(Opened);
    for (int i = 0; i < 5; ++i) {
        // Either note's tap area finds it.
        TapDifference(i, i % 2);
        EXPECT_EQ(Label(), fmt::format("{}/5", i + 1));
        EXPECT_EQ(Score(), 10 * (i + 1));
    }
    EXPECT_TRUE(Controller->IsClosing());
    EXPECT_TRUE(FinishedWith.empty());
    // The closing flight: 0.3 + 0.3 + 0.2 + 0.3 + 0.4, then 1.35 s more.
    StepSeconds(2.85 - 0.12 - 0.1);
    // The closing takes 1.5 + 1.35 = 2.85 seconds from the last find. TapDifference has already
    // spent 0.12 of it, so this check falls 0.1 seconds before the end and the next one 0.1
    // seconds after.
    EXPECT_TRUE(FinishedWith.empty());
    StepSeconds(0.2);
    ASSERT_EQ(FinishedWith, std::vector<bool>{true});
    EXPECT_EQ(Score(), 50);
    // The fake note went into the shredder, the real one onto the pile.
    auto* shredder = Controller->Owner().Parent()->Find("Shredder");
    EXPECT_TRUE(Controller->CurrentLevel()->fakeMoney->IsChildOf(*shredder));
    EXPECT_FALSE(shredder->Find("ShredMouth")->ActiveSelf()) << "the note sank into the shredder";
    EXPECT_TRUE(shredder->Find("Strip0")->ActiveSelf()) << "and came out in strips";
    EXPECT_TRUE(Controller->CurrentLevel()->moneyBulkAnimator->Owner().Find("PileNote0")->ActiveSelf())
        << "the pile grew by the real note";
    EXPECT_GE(Count("HapticPlayed"), 5);
    // Waits on to show that the win is reported only once.
    StepSeconds(2.0);
    EXPECT_EQ(FinishedWith.size(), 1u);
}

TEST_F(FindDifferencesControllerTest, AFoundDifferenceCannotBeFoundAgain) {
    Play({FiveSpots});
    StepSeconds(Opened);
    TapDifference(2, 1);
    EXPECT_EQ(Score(), 10);
    // The tap was on the fake note, yet the areas on both notes must go dead, or the same
    // difference could be found again on the other side.
    for (const auto* trigger : Difference(2).DiffToTapTriggers()) {
        EXPECT_FALSE(trigger->IsActive());
    }
    // Both notes' rings mark it.
    EXPECT_TRUE(Difference(2).DiffToTapTriggers()[0]->Owner().Parent()->Find("WhiteRing2")->ActiveSelf());
    EXPECT_TRUE(Difference(2).DiffToTapTriggers()[1]->Owner().Parent()->Find("WhiteRing2")->ActiveSelf());
    TapDifference(2, 1);
    TapDifference(2, 0);
    EXPECT_EQ(Score(), 10);
    EXPECT_EQ(Label(), "1/5");
    // Only the first tap took a difference off the list: five less one.
    EXPECT_EQ(Controller->DifferencesRemain().size(), 4u);
}

TEST_F(FindDifferencesControllerTest, TwoFingersOnOneDifferenceFindItOnce) {
    Play({Spots({{-0.6f, 0.0f}, {0.6f, 0.0f}})});
    StepSeconds(Opened);
    // Both notes' areas of the last difference pressed in the same frame:
    // the level must not be won twice nor score twice.
    Press(AreaPoint(1, 0), 0);
    // The second finger goes down before a frame has been stepped, so both presses are waiting
    // when the game next updates.
    Press(AreaPoint(1, 1), 1);
    StepFrames(1);
    Release(AreaPoint(1, 0), 0);
    Release(AreaPoint(1, 1), 1);
    StepFrames(1);
    EXPECT_EQ(Score(), 10);
    TapDifference(0);
    EXPECT_EQ(Score(), 20);
    // Longer than the 2.85 seconds of closing, so a second win would have had time to arrive.
    StepSeconds(4.0);
    EXPECT_EQ(FinishedWith, std::vector<bool>{true});
}

TEST_F(FindDifferencesControllerTest, ATapBesideFlashesTheRestAndPointsAtTheLastOne) {
    Play({FiveSpots});
    StepSeconds(Opened);
    // Two is one flash on each note, since the double swell counts once per mark.
    EXPECT_EQ(Places(0), 2) << "the opening flash";
    EXPECT_FALSE(Tutorial().IsTutorialFinished()) << "the hand stays on the first difference";
    TapDifference(0);
    EXPECT_TRUE(Tutorial().IsTutorialFinished()) << "a find ends the opening hint";
    const int foundFlashes = Places(0);
    // Taken after the find and before the miss, so only flashes caused by the miss are compared.
    const int before = Places(4);
    TapBeside();
    StepSeconds(0.12);
    // One more flash on each of the two notes. The short step before this is enough for the swell
    // to begin.
    EXPECT_EQ(Places(4), before + 2);
    EXPECT_EQ(Places(0), foundFlashes) << "found ones are left alone";
    EXPECT_EQ(Score(), 10);
    EXPECT_FALSE(Tutorial().IsTutorialFinished());
    // The hint ends by itself after its time and one second more.
    StepSeconds(1.5 + 1.0 + 0.1);
    EXPECT_TRUE(Tutorial().IsTutorialFinished());
}

TEST_F(FindDifferencesControllerTest, TapsBesideDuringTheOpeningHintDoNotRestartIt) {
    Play({FiveSpots});
    StepSeconds(Opened);
    // A hint started by a miss lasts 2.5 seconds, so the 4 seconds waited below would outlast one
    // started by either tap.
    TapBeside();
    StepSeconds(0.5);
    TapBeside();
    // A restarted, timed hint would have ended by now; the opening one
    // stays until the first find.
    StepSeconds(4.0);
    EXPECT_FALSE(Tutorial().IsTutorialFinished());
    EXPECT_EQ(Score(), 0);
}

TEST_F(FindDifferencesControllerTest, ALevelIndexPastTheListRepeatsTheList) {
    Play({FiveSpots, Spots({{0.0f, 0.0f}, {0.7f, 0.5f}})}, 7);
    // Index 7 in a list of two levels gives 7 % 2 = 1, the second level, which is why two
    // differences are expected and not five.
    EXPECT_EQ(Controller->CurrentLevelIndex(), 1);
    EXPECT_EQ(Controller->DifferencesRemain().size(), 2u);
    EXPECT_EQ(Label(), "0/2");
}

TEST_F(FindDifferencesControllerTest, ABrokenLevelFilePlaysTheBuiltInLevel) {
    // The capture has to exist before Play, because the load error is logged while the game is
    // being set up.
    Engine::LogCapture log(Ctx().GetLog());
    Play(Engine::Result<std::vector<DifferencesLevel>>::Error("fd.json: needs a non-empty \"levels\" list"));
    EXPECT_TRUE(log.ContainsText("fd.json: needs a non-empty \"levels\" list"));
    // Compared with the fallback's own size, so the built-in level can change without breaking
    // this test.
    EXPECT_EQ(Controller->DifferencesRemain().size(),
              Differences::FindTheDifferencesLevels::Fallback().Differences.size());
}

} // namespace
