/*
 * Plays the suitcase packing mini-game in an assembled scene, carrying items by pointer and
 * checking placement, scoring, the closing of the suitcase and the camera jolt. Start builds the
 * scene from a list of levels and has to come first, because the other helpers reach the items
 * through Controller::Instance. Carry turns a world point into a press, a run of moves and a
 * release; afterwards the tests read the items, the amounts in Scores, the results in Finishes and
 * the recorded haptics. Several waits are built from the controller's own delays, so they follow a
 * change there.
 */
#include "../../GameSceneFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/minigames/fit_in_the_suitcase/DragObject.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcase.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseTemplate.h"
#include "game/minigames/fit_in_the_suitcase/ObjectToFit.h"

#include <algorithm>

namespace {

using namespace FitInTheSuitcaseMiniGame;
using Controller = FitInTheSuitcaseController;
using Managers::MiniGameSystemManager;

// Five of the nine items wait outside; 1, 2, 4 and 5 start packed.
const FitInTheSuitcaseLevel LevelZero{.Items = {0, 3, 6, 8, 7}};

class FitInTheSuitcaseTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
        // Subscribed before a level starts, so that its first score can't be missed.
        _subscriptions.push_back(MiniGameSystemManager::MiniGameScored.Subscribe([this](int s) { Scores.push_back(s); }));
    }
    void TearDown() override {
        // The callbacks hold this fixture, so they are dropped before the base fixture tears down.
        _subscriptions.clear();
        GameSceneFixture::TearDown();
    }
    void Start(std::vector<FitInTheSuitcaseLevel> levels, int index = 0) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Ca});
        Assemble({MiniGame(LevelIDs::Ca, MiniGameTypes::SuitCaseInPlacement, index)}, 10,
                 {FitInTheSuitcaseMiniGame::MakePrefab({}, std::move(levels))});
        CompleteFetch();
        StepFrames(2);
        ASSERT_NE(Controller::Instance, nullptr);
        // The mini-game's own finish, before the host's freeze frame.
        _subscriptions.push_back(Suitcase().MiniGame()->Finished.Subscribe([this](bool success) {
            Finishes.push_back(success);
        }));
    }
    static Controller& Suitcase() { return *Controller::Instance; }
    static ObjectToFit& ItemAt(int i) { return *Suitcase().Item(i); }
    static Engine::Vec3 PositionOf(const Engine::GameObject* object) { return object->GetTransform().Position(); }
    Engine::Vec2 ScreenOf(Engine::Vec3 world) {
        const Engine::Vec3 s = Suitcase().miniGameCamera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Presses on the item, carries it so that it hangs over the world
    // point (the item rides a little ahead of the finger), holds a moment
    // and lets go there.
    void Carry(int item, Engine::Vec3 over, int steps = 8) {
        ObjectToFit& object = ItemAt(item);
        // Taken before the press, as the item moves once it is held; it is also the start of the
        // path.
        Engine::Vec2 at = ScreenOf(object.GetTransform().Position());
        const DragObject* drag = object.GetComponent<DragObject>();
        // The item rides AheadOfFinger further along z than the finger, so the finger aims that
        // much short. The point is taken at the drag height FixedY, since projecting the slot's
        // own height could land elsewhere on the screen.
        const Engine::Vec2 to = ScreenOf(Engine::Vec3(over.x, drag->FixedY(), over.z - DragObject::AheadOfFinger));
        Press(at);
        for (int i = 1; i <= steps; ++i) {
            StepFrames(1);
            // Even steps along a straight line on the screen: with 8 steps the first move covers
            // an eighth of the way and the last ends on the target.
            Move(glm::mix(at, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        StepFrames(3);
        Release(to);
        StepFrames(1);
    }
    // Slots are addressed by the item that belongs in them, so the item fits when both numbers are
    // equal.
    void CarryToSlot(int item, int slot) { Carry(item, PositionOf(ItemAt(slot).placedLocation)); }
    int Haptic(const char* kind) {
        const auto lines = Ctx().Trace().RecordedOf("HapticPlayed");
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l["kind"] == kind; }));
    }
    static bool Near(const Engine::Vec3& a, const Engine::Vec3& b) { return glm::distance(a, b) < 0.01f; }
    // Degrees the camera is turned away from the rotation it rests at.
    static float Tilt(const Engine::GameObject& camera, const Engine::Quat& rest) {
        // A quaternion and its negative are the same rotation, hence the absolute value; the cap
        // at 1 keeps rounding from handing acos a value outside its range, which would give NaN.
        // Half the angle comes back, so it is doubled: a dot of 0.5 means 120 degrees.
        const float dot = std::min(1.0f, std::abs(glm::dot(camera.GetTransform().Rotation(), rest)));
        return glm::degrees(2.0f * std::acos(dot));
    }

    // The amount of each score event, not a running total.
    std::vector<int> Scores;
    std::vector<bool> Finishes;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

TEST_F(FitInTheSuitcaseTest, TheLevelsItemsWaitOutsideAndAppearAfterASecond) {
    Start({LevelZero});
    EXPECT_EQ(Suitcase().LevelItems(), LevelZero.Items);
    // The target is one more than the five items.
    EXPECT_EQ(Suitcase().TargetPoint(), 6);
    for (int i = 0; i < Controller::ItemCount; ++i) {
        SCOPED_TRACE(i);
        const bool listed = std::find(LevelZero.Items.begin(), LevelZero.Items.end(), i) != LevelZero.Items.end();
        ObjectToFit& item = ItemAt(i);
        EXPECT_EQ(item.placed, !listed);
        EXPECT_EQ(item.Owner().ActiveSelf(), !listed) << "a listed item is hidden at first";
        EXPECT_TRUE(Near(item.GetTransform().Position(),
                         PositionOf(listed ? item.unplacedLocation : item.placedLocation)));
    }
    StepSeconds(Controller::AppearDelay + 0.1);
    for (int i : LevelZero.Items) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ItemAt(i).Owner().ActiveSelf());
        EXPECT_EQ(ItemAt(i).Animator()->CurrentStateName(), "Appear");
    }
    EXPECT_EQ(Suitcase().GetLinks().SuitcaseAnimator->CurrentStateName(), "Enter");
}

TEST_F(FitInTheSuitcaseTest, FivePlacementsScoreFiftyAndTheSuitcaseClosesAndFinishesOnce) {
    Start({LevelZero});
    StepSeconds(Controller::AppearDelay + 0.5);
    for (std::size_t k = 0; k < LevelZero.Items.size(); ++k) {
        const int i = LevelZero.Items[k];
        SCOPED_TRACE(i);
        ObjectToFit& item = ItemAt(i);
        const Engine::Vec2 at = ScreenOf(item.GetTransform().Position());
        // Pressed and released in place, away from the slot: this shows the ghost without placing
        // the item.
        Press(at);
        StepFrames(1);
        EXPECT_TRUE(item.ghost->ActiveSelf()) << "the slot's ghost shows while the item is held";
        Release(at);
        StepFrames(1);
        EXPECT_FALSE(item.ghost->ActiveSelf());
        // Time for the item to settle before it is picked up again at its current position.
        StepSeconds(0.5);
        CarryToSlot(i, i);
        EXPECT_TRUE(item.placed);
        EXPECT_FALSE(item.ghost->ActiveSelf());
        EXPECT_EQ(static_cast<int>(Scores.size()), static_cast<int>(k) + 1);
        // Skipped after the last item, because waiting 0.4 seconds here would run past the start
        // of the closing that is timed below.
        if (k + 1 < LevelZero.Items.size()) {
            StepSeconds(0.4);
            EXPECT_TRUE(Near(item.GetTransform().Position(), PositionOf(item.placedLocation)));
            EXPECT_EQ(item.Animator()->CurrentStateName(), "Place");
        }
    }
    EXPECT_EQ(Scores, (std::vector<int>(5, 10)));
    EXPECT_EQ(Haptic("Success"), 5);
    // The win: "Exit" 0.1 s after the last placement, the finish 1 s later.
    StepSeconds(Controller::ExitDelay + 0.05);
    EXPECT_EQ(Suitcase().GetLinks().SuitcaseAnimator->CurrentStateName(), "Exit");
    // With delays of 0.1 and 1 second this stands at 0.15 + 0.85 = 1.0 seconds after the last
    // placement, just short of the finish at 1.1; the next 0.15 seconds go past it.
    StepSeconds(Controller::FinishDelay - 0.15);
    EXPECT_TRUE(Finishes.empty());
    StepSeconds(0.15);
    EXPECT_EQ(Finishes, (std::vector<bool>{true}));
    // Goes past the host's freeze, so that a second finish would have been seen.
    StepSeconds(MiniGameSystemManager::FreezeDuration + 1.0);
    EXPECT_EQ(Finishes, (std::vector<bool>{true}));
    EXPECT_EQ(Count("LevelSessionCompleted"), 1);
    EXPECT_EQ(Managers::LevelManager::Session().Score(), 50);
}

TEST_F(FitInTheSuitcaseTest, AnItemLetGoOverAnotherSlotOrTheTableSlidesBackWithAJolt) {
    Start({LevelZero});
    StepSeconds(Controller::AppearDelay + 0.5);
    Engine::GameObject& camera = Suitcase().miniGameCamera()->Owner();
    // The rest pose is read before the first drop, while no jolt turns the camera.
    const Engine::Quat rest = camera.GetTransform().Rotation();
    ObjectToFit& item = ItemAt(0);
    const Engine::Vec3 waiting = PositionOf(item.unplacedLocation);
    const struct {
        const char* Where;
        Engine::Vec3 Over;
    } drops[] = {
        {"over the slot of item 1, which stays packed", PositionOf(ItemAt(1).placedLocation)},
        {"over the slot of item 3, which waits outside too", PositionOf(ItemAt(3).placedLocation)},
        {"on the table", Engine::Vec3(0.0f, 0.0f, -4.5f)},
    };
    int failures = 0;
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.Where);
        Carry(0, drop.Over);
        EXPECT_FALSE(item.placed);
        EXPECT_TRUE(Scores.empty());
        EXPECT_EQ(Haptic("Failure"), ++failures);
        // A few frames into the jolt the camera must be visibly turned, yet by no more than
        // ShakeDegrees; the 0.01 allows for rounding.
        StepFrames(3);
        EXPECT_GT(Tilt(camera, rest), 0.05f) << "the camera jolts";
        EXPECT_LT(Tilt(camera, rest), Controller::ShakeDegrees + 0.01f);
        StepSeconds(ObjectToFit::SnapDuration + 0.1);
        EXPECT_TRUE(Near(item.GetTransform().Position(), waiting));
        EXPECT_LT(Tilt(camera, rest), 0.005f) << "and comes to rest";
    }
    // Still in play: the item goes in afterwards.
    CarryToSlot(0, 0);
    EXPECT_TRUE(item.placed);
    EXPECT_EQ(Scores, (std::vector<int>{10}));
}

TEST_F(FitInTheSuitcaseTest, ALevelPacksTheSlotsInItsOwnCells) {
    // Item 0's slot in the near right cell, item 8's (still packed) in the
    // far left one, the rest where they always are.
    Start({{.Items = {0}, .Slots = {8, 1, 2, 3, 4, 5, 6, 7, 0}}});
    StepSeconds(Controller::AppearDelay + 0.5);
    // Slots is indexed by item, Cells by place: with this level Slots[8] lies at Cells[0] and
    // Slots[0] at Cells[8].
    const Engine::GameObject* nearRight = Suitcase().GetLinks().Slots[8];
    const Engine::GameObject* farLeft = Suitcase().GetLinks().Slots[0];
    const Engine::Vec3 cellEight = Suitcase().GetLinks().Cells[8];
    const Engine::Vec3 cellZero = Suitcase().GetLinks().Cells[0];
    EXPECT_NEAR(PositionOf(farLeft).x, cellEight.x, 0.01f) << "item 0's slot moved to cell 8";
    EXPECT_NEAR(PositionOf(nearRight).z, cellZero.z, 0.01f) << "item 8's slot moved to cell 0";
    EXPECT_TRUE(Near(ItemAt(8).GetTransform().Position(), cellZero)) << "a packed item lies in its slot";
    // Where item 0 always went is item 8's place now: it slides back.
    Carry(0, cellZero);
    EXPECT_FALSE(ItemAt(0).placed);
    StepSeconds(ObjectToFit::SnapDuration + 0.1);
    Carry(0, cellEight);
    EXPECT_TRUE(ItemAt(0).placed);
    EXPECT_EQ(Scores, (std::vector<int>{10}));
}

TEST_F(FitInTheSuitcaseTest, JoltsInQuickSuccessionLeaveTheCameraLevel) {
    Start({LevelZero});
    StepSeconds(Controller::AppearDelay + 0.5);
    Engine::GameObject& camera = Suitcase().miniGameCamera()->Owner();
    const Engine::Quat rest = camera.GetTransform().Rotation();
    // Two short wrong drops, the second while the first jolt still runs.
    Carry(0, PositionOf(ItemAt(1).placedLocation), 2);
    // At two steps a carry takes 2 + 3 + 1 = 6 frames, so this release follows the first by six
    // frames.
    Carry(3, PositionOf(ItemAt(2).placedLocation), 2);
    EXPECT_FALSE(ItemAt(0).placed);
    EXPECT_FALSE(ItemAt(3).placed);
    EXPECT_GT(Tilt(camera, rest), 0.0f) << "the second jolt runs";
    // A second jolt that took the tilted camera for its rest pose would leave it tilted; coming
    // back to the pose read before both drops rules that out.
    StepSeconds(Controller::ShakeDuration + 0.2);
    EXPECT_LT(Tilt(camera, rest), 0.005f);
}

TEST_F(FitInTheSuitcaseTest, PackedItemsCannotBeDraggedOut) {
    Start({LevelZero});
    StepSeconds(Controller::AppearDelay + 0.5);
    CarryToSlot(0, 0);
    StepSeconds(0.5);
    // Only the difference matters, as packing item 0 may have added some already.
    const int selections = Haptic("Selection");
    // Item 0 was just packed; item 4 was never out.
    for (int i : {0, 4}) {
        SCOPED_TRACE(i);
        const Engine::Vec3 before = ItemAt(i).GetTransform().Position();
        Carry(i, Engine::Vec3(0.0f, 0.0f, -3.0f));
        StepSeconds(0.5);
        EXPECT_TRUE(ItemAt(i).placed);
        EXPECT_TRUE(Near(ItemAt(i).GetTransform().Position(), before));
        EXPECT_FALSE(ItemAt(i).ghost->ActiveSelf());
    }
    EXPECT_EQ(Haptic("Selection"), selections);
    EXPECT_EQ(Scores, (std::vector<int>{10}));
}

TEST_F(FitInTheSuitcaseTest, AnIndexPastTheListPlaysAWrappedLevel) {
    // Three modulo two levels is 1, the second entry, whose two items give a target of 3.
    Start({{.Items = {4}}, {.Items = {2, 5}}}, 3);
    EXPECT_EQ(Suitcase().LevelItems(), (std::vector<int>{2, 5})) << "index 3 of two levels plays the second";
    EXPECT_EQ(Suitcase().TargetPoint(), 3);
}

TEST_F(FitInTheSuitcaseTest, WithoutLevelsTheBuiltInOnePlays) {
    // The capture has to exist before Start, since the error is logged while the scene comes up.
    Engine::LogCapture capture(Ctx().GetLog());
    Start({});
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, "FitInTheSuitcaseController: no levels, playing the built-in one"));
    EXPECT_EQ(Suitcase().LevelItems(), FitInTheSuitcaseLevels::Fallback().Items);
}

} // namespace
