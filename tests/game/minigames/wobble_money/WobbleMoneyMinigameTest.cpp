/*
 * Runs the wobble maze in the assembled game with hand-written mazes, and drives the character in
 * two ways. Finger tests press and drag at screen points computed from world points, so they pass
 * through the pointer queue, the grab and the capped chase velocity. Pickup, door and exit tests
 * skip the finger and move the body straight to a cell, so that the physics triggers fire without
 * a walk. Play() must come first in each scene test, since the helpers all reach the character
 * through the controller it finds.
 */
#include "../../GameSceneFixture.h"

#include "engine/input/FingerTracker.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/minigames/framework/MiniGameManager.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/DoorAnim.h"
#include "game/minigames/wobble_money/DoorNormal.h"
#include "game/minigames/wobble_money/LeanChaseRigidbody.h"
#include "game/minigames/wobble_money/MoneyTrigger.h"
#include "game/minigames/wobble_money/WobbleMoneyClips.h"
#include "game/minigames/wobble_money/WobbleMoneyLevel.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"
#include "game/minigames/wobble_money/WobbleMoneyTemplate.h"

#include <algorithm>
#include <cmath>

namespace {

namespace Wobble = GameMechBehaviours::MiniGames::WobbleMoney;
using Engine::Vec2;
using Engine::Vec3;
using Wobble::LeanChaseRigidbody;
using Wobble::WobbleMoneyLevels;
using Wobble::WobbleMoneyMaze;
using Wobble::WobbleMoneyMinigameController;

// A hall with the money in the middle, its door above and the exit beyond.
const WobbleMoneyMaze Hall{.Rows = {"#######", "#..E..#", "###A###", "#.....#", "#..a..#", "#.....#", "#..S..#",
                                    "#######"},
                           .Doors = {},
                           .Keys = {}};

class WobbleMoneyMinigameTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Ctx().AddSystem<Engine::PointerRouter>(Ctx());
        Ctx().AddSystem<Engine::FingerTracker>(Ctx());
        Ctx().AddSystem<Engine::PhysicsWorld>(Ctx());
    }

    // Builds the level from the given mazes instead of the shipped file. The controller exists
    // only after the fetch completes, and the two frames at the end let the level settle before a
    // test reads positions.
    void Play(std::vector<WobbleMoneyMaze> mazes, int index = 0) {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Ra});
        Assemble({MiniGame(LevelIDs::Ra, MiniGameTypes::WobbleMoney, index)}, 10,
                 {Wobble::MakePrefab({}, Engine::Result<std::vector<WobbleMoneyMaze>>::Ok(std::move(mazes)))});
        CompleteFetch();
        Controller = WobbleMoneyMinigameController::Instance();
        ASSERT_NE(Controller, nullptr);
        ASSERT_NE(Controller->CurrentLevel(), nullptr);
        // The subscription is kept in a member so that finishes are recorded for the whole test,
        // even after the controller is gone.
        _finished = Managers::MiniGameSystemManager::CurrentMiniGameManager()->Finished.Subscribe(
            [this](bool success) { FinishedWith.push_back(success); });
        StepFrames(2);
    }

    Wobble::CharacterMain& Character() const { return *Controller->CurrentLevel()->Character; }
    Engine::Rigidbody& Body() const { return *Character().Body(); }
    LeanChaseRigidbody& Chase() const { return *Character().GetComponent<LeanChaseRigidbody>(); }
    Vec3 Position() const { return Character().GetTransform().Position(); }
    Vec3 Cell(int row, int column) const {
        Vec3 at = Controller->CurrentLevel()->CellCentre({row, column});
        // Takes the character's height, so moving the body to a cell neither lifts it nor pushes
        // it into the floor.
        at.y = Position().y;
        return at;
    }
    Vec2 Screen(const Vec3& world) const {
        const Vec3 screen = Controller->MinigameCamera()->WorldToScreenPoint(world);
        return Vec2(screen.x, screen.y);
    }
    // Drags the finger from one world point to another over the given
    // frames, a little each frame, and keeps it down.
    void Drag(const Vec3& from, const Vec3& to, int frames) {
        // Starts at 1 because the finger is already at the first point: with 40 frames the first
        // move covers 1/40 of the way and the last lands exactly on the target.
        for (int i = 1; i <= frames; ++i) {
            Move(Screen(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames))));
            StepFrames(1);
        }
    }
    // Length on the floor plane, so small changes in height do not count as movement.
    static float Flat(const Vec3& v) { return std::hypot(v.x, v.z); }
    int Score() const { return Managers::LevelManager::Session().Score(); }

    // Not owned: the object belongs to the scene and must not be used once the host has torn the
    // mini-game down.
    WobbleMoneyMinigameController* Controller = nullptr;
    std::vector<bool> FinishedWith;

private:
    Engine::Subscription _finished;
};

TEST_F(WobbleMoneyMinigameTest, TheCharacterFollowsTheFingerWithoutJumpingToIt) {
    Play({Hall});
    const Vec3 start = Position();
    // Pressed half a cell to the right of the character: it keeps that
    // offset while it follows.
    const Vec3 grab = start + Vec3(0.5f, 0.0f, 0.0f);
    Press(Screen(grab));
    StepFrames(1);
    Drag(grab, grab + Vec3(0.0f, 0.0f, 1.0f), 40);
    StepSeconds(1.0);
    EXPECT_TRUE(Chase().IsGrabbed());
    // The target is one unit from the character's start, not from the finger; a character that
    // jumped to the finger would be half a unit off.
    EXPECT_LT(Flat(Position() - (start + Vec3(0.0f, 0.0f, 1.0f))), 0.1f);
    // Held still, it stays there instead of sliding on.
    const Vec3 held = Position();
    StepSeconds(1.0);
    EXPECT_LT(Flat(Position() - held), 0.05f);
    EXPECT_LT(Flat(Body().Velocity()), 0.05f);

    Release(Screen(grab + Vec3(0.0f, 0.0f, 1.0f)));
    StepSeconds(0.5);
    EXPECT_FALSE(Chase().IsGrabbed()) << "lifting drops the grab";
    // A new touch a whole cell to the left grabs from there: no jump.
    const Vec3 before = Position();
    const Vec3 again = before + Vec3(-1.0f, 0.0f, 0.0f);
    Press(Screen(again));
    StepSeconds(0.5);
    // Half a second of holding without a drag: the distant touch alone must not pull the
    // character.
    EXPECT_LT(Flat(Position() - before), 0.05f);
    Drag(again, again + Vec3(0.0f, 0.0f, -1.0f), 40);
    StepSeconds(1.0);
    EXPECT_LT(Flat(Position() - (before + Vec3(0.0f, 0.0f, -1.0f))), 0.1f);
    // The offset is finger minus character, here one unit to the left, and it is still the same
    // after the drag.
    EXPECT_LT(Flat(Chase().GrabOffset() - Vec3(-1.0f, 0.0f, 0.0f)), 0.05f);
}

TEST_F(WobbleMoneyMinigameTest, AFastDragIsCappedAtTenUnitsASecondBeforeDamping) {
    const struct {
        Vec3 Direction;
        Vec3 Expected;
    } cases[] = {
        {Vec3(0.0f, 0.0f, 0.1f), Vec3(0.0f, 0.0f, 5.0f)},     // slow: direction / step
        {Vec3(0.0f, 0.0f, -3.0f), Vec3(0.0f, 0.0f, -10.0f)},  // z capped
        {Vec3(1.0f, 0.0f, 0.5f), Vec3(10.0f, 0.0f, 5.0f)},    // x capped, ratio kept
        {Vec3(0.5f, 0.3f, 2.0f), Vec3(2.5f, 15.0f, 10.0f)},   // z first, y untouched
    };
    for (const auto& c : cases) {
        // The direction is divided by the step, then x and z are scaled together to fit the cap.
        // In the last case (0.5, 0.3, 2) / 0.02 gives (25, 15, 100); z is cut to 10, a factor of
        // 0.1, so x becomes 2.5 while y keeps its 15.
        const Vec3 velocity = LeanChaseRigidbody::CappedVelocity(c.Direction, 0.02f, 10.0f);
        EXPECT_NEAR(velocity.x, c.Expected.x, 1e-4f);
        EXPECT_NEAR(velocity.y, c.Expected.y, 1e-4f);
        EXPECT_NEAR(velocity.z, c.Expected.z, 1e-4f);
    }

    Play({Hall});
    const Vec3 start = Position();
    Press(Screen(start));
    StepFrames(1);
    // Two units at once ask for far more than ten units a second, so the cap decides the speed.
    Move(Screen(start + Vec3(0.0f, 0.0f, 2.0f)));
    StepFrames(2);
    // Damping is applied after the cap, so the expected speed is the capped 10 times the damping
    // factor for one physics step.
    const float damped = 10.0f * Engine::FingerTracker::DampenFactor(10.0f, GetTime().FixedDeltaTime());
    EXPECT_NEAR(Chase().AppliedVelocity().z, damped, 0.05f);
    EXPECT_NEAR(Chase().AppliedVelocity().x, 0.0f, 0.05f);
    // And the character turned to face up the screen.
    EXPECT_GT(Character().GetTransform().Forward().z, 0.99f);
}

TEST_F(WobbleMoneyMinigameTest, TheCharacterTurnsFromWhereItFacesTowardWhereItGoes) {
    Play({Hall});
    const auto heading = [this] {
        const Vec3 forward = Character().GetTransform().Forward();
        // The angle is measured from +z towards +x, so +z reads 0 and -x reads -90.
        return std::atan2(forward.x, forward.z) * Engine::MathUtil::Rad2Deg;
    };
    // Facing -x, then dragged up the screen (+z).
    Body().MoveRotation(Engine::MathUtil::LookRotation(Vec3(-1.0f, 0.0f, 0.0f), Engine::Vectors::Up));
    StepFrames(1);
    ASSERT_NEAR(heading(), -90.0f, 0.5f);
    const Vec3 start = Position();
    Press(Screen(start));
    StepFrames(1);
    Move(Screen(start + Vec3(0.0f, 0.0f, 0.6f)));
    // Two frames are enough to see the turn begin but too few to finish it, which the two bounds
    // below check from both sides.
    StepFrames(2);
    const float early = heading();
    EXPECT_GT(early, -88.0f) << "it has begun to turn";
    EXPECT_LT(early, -10.0f) << "over some frames, not at once";
    Drag(start + Vec3(0.0f, 0.0f, 0.6f), start + Vec3(0.0f, 0.0f, 1.2f), 30);
    EXPECT_NEAR(heading(), 0.0f, 2.0f) << "it faces +z, where it goes";
}

// The character waddles from side to side while it moves and stands upright
// once it stops.
TEST_F(WobbleMoneyMinigameTest, TheCharacterWaddlesWhileItWalksAndStandsStillWhenItStops) {
    Play({Hall});
    const Engine::GameObject* visual = Character().Owner().Find("Visual");
    // The rotation angle has no sign here, so a lean to either side counts.
    const auto roll = [visual] { return glm::degrees(glm::angle(visual->GetTransform().LocalRotation())); };
    float widest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        // Set again before each frame, so the walk keeps its speed even if something slows the
        // body in between.
        Body().SetVelocity(Engine::Vec3(0.0f, 0.0f, 0.5f));
        StepFrames(1);
        widest = std::max(widest, roll());
    }
    // Sampling once a frame can miss the peak of the swing, so 80 percent of it is enough.
    EXPECT_GT(widest, 0.8f * Wobble::WobbleMoneyClips::WaddleDegrees);
    Body().SetVelocity(Engine::Vec3(0.0f));
    StepSeconds(1.0);
    EXPECT_LT(roll(), 0.5f);
}

TEST_F(WobbleMoneyMinigameTest, MoneyCountsOnceAndOpensItsDoor) {
    Play({Hall});
    // The name holds row and column: the 'a' in the hall is at row 4, column 3.
    auto* money = Controller->CurrentLevel()->Owner().FindDeep("Money4_3");
    ASSERT_NE(money, nullptr);
    auto* door = Controller->CurrentLevel()->Owner().FindDeep("DoorA")->GetComponent<Wobble::DoorNormal>();
    EXPECT_FALSE(door->IsUnlocked());
    // The character hops for joy and the bundle rises away and is gone.
    const Engine::GameObject* visual = Character().Owner().Find("Visual");
    Engine::GameObject* bundle = money->Find("Bundle");
    const float standing = visual->GetTransform().LocalPosition().y;
    const float lying = bundle->GetTransform().LocalPosition().y;
    float hop = 0.0f;
    float rise = 0.0f;
    // Samples each frame and keeps the maxima, since the hop and the rise are over by the time the
    // assertions run. Each call of 0.2 seconds steps 12 frames.
    const auto watch = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            StepFrames(1);
            hop = std::max(hop, visual->GetTransform().LocalPosition().y - standing);
            rise = std::max(rise, bundle->GetTransform().LocalPosition().y - lying);
        }
    };
    // Cell (5, 1) lies away from the money, so the second pass enters the trigger afresh and would
    // score again if the money were not used up.
    for (int pass = 0; pass < 2; ++pass) {
        Body().MovePosition(Cell(4, 3));
        watch(0.2);
        Body().MovePosition(Cell(5, 1));
        watch(0.2);
    }
    // One pickup is worth 50; counting both passes would give 100.
    EXPECT_EQ(Score(), 50);
    EXPECT_TRUE(door->IsUnlocked());
    EXPECT_GT(hop, 0.8f * Wobble::WobbleMoneyClips::HopHeight);
    EXPECT_NEAR(visual->GetTransform().LocalPosition().y, standing, 1e-3f) << "and lands";
    EXPECT_GT(rise, 0.8f * Wobble::WobbleMoneyClips::EarnRise);
    EXPECT_FALSE(bundle->ActiveSelf());
    // The full suitcase takes the place of the empty one, so exactly one of the two may be
    // showing.
    StepSeconds(1.0);
    EXPECT_TRUE(Character().Owner().FindDeep("SuitcaseFull")->ActiveSelf());
    EXPECT_FALSE(Character().Owner().FindDeep("Suitcase")->ActiveSelf());
}

// The digit opens door B through the key table, and the Slide type gives the door a DoorAnim
// instead of the DoorNormal that the money test finds.
TEST_F(WobbleMoneyMinigameTest, AKeyOpensItsSlidingDoorAndScoresNothing) {
    Play({{.Rows = {"#######", "#..E..#", "###B###", "#.....#", "#..1..#", "#..S..#", "#######"},
           .Doors = {{'B', WobbleMoneyMaze::DoorType::Slide}},
           .Keys = {{'1', 'B'}}}});
    Engine::GameObject& level = Controller->CurrentLevel()->Owner();
    auto* door = level.FindDeep("DoorB")->GetComponent<Wobble::DoorAnim>();
    Engine::GameObject* gate = level.FindDeep("DoorB")->Find("Gate");
    Engine::GameObject* key = level.FindDeep("Key4_3")->Find("Key");
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(key, nullptr);
    Body().MovePosition(Cell(4, 3));
    StepSeconds(0.1);
    EXPECT_TRUE(door->IsUnlocked());
    // Measured when the door is already unlocked, so the later drop of half a unit shows a gate
    // that sinks over time. The key is likewise still visible here and gone after the next wait.
    const float gateHeight = gate->GetTransform().Position().y;
    EXPECT_TRUE(key->ActiveSelf());
    StepSeconds(0.7);
    EXPECT_FALSE(key->ActiveSelf());
    // The gate has sunk below the character's feet: the way is open.
    EXPECT_LT(gate->GetTransform().Position().y + 0.8f, 0.0f);
    // The gate must lie more than 0.8 below zero: at -0.9 the sum on the line above is -0.1 and
    // passes, at -0.7 it is 0.1 and fails.
    EXPECT_LT(gate->GetTransform().Position().y, gateHeight - 0.5f) << "it sank after the key was taken";
    EXPECT_EQ(Score(), 0);
}

TEST_F(WobbleMoneyMinigameTest, OnlyTheCharacterGetsOutAndOnlyOnce) {
    Play({Hall});
    // A loose body crossing the exit does not win the level.
    Engine::GameObject& crate = GetScene().CreateObject("Crate", &Controller->CurrentLevel()->Owner());
    auto& crateBody = crate.AddComponent<Engine::Rigidbody>();
    // Without gravity the crate keeps its height and cannot drop out of the exit's reach before
    // the check.
    crateBody.SetUseGravity(false);
    crate.AddComponent<Engine::SphereCollider>().SetRadius(0.2f);
    StepFrames(1);
    crateBody.MovePosition(Cell(1, 3));
    StepSeconds(0.3);
    // Stops the test here, because a finish caused by the crate would make the character's own
    // finish below meaningless.
    ASSERT_TRUE(FinishedWith.empty());
    EXPECT_FALSE(Controller->IsWon());

    Body().MovePosition(Cell(1, 3));
    StepSeconds(0.1);
    EXPECT_TRUE(Controller->IsWon());
    EXPECT_FALSE(Chase().Enabled()) << "the character stops at the exit";
    // Out and in again while the level closes: still one finish.
    Body().MovePosition(Cell(1, 1));
    StepSeconds(0.1);
    // The character leaves the exit and enters it again, so the trigger has a second chance to
    // report a win that is already counted.
    Body().MovePosition(Cell(1, 3));
    StepSeconds(0.1);
    // The host tears the mini-game down after its freeze-frame; only the
    // recorded finishes are read from here on.
    Controller = nullptr;
    StepSeconds(1.0);
    EXPECT_EQ(FinishedWith, std::vector<bool>{true});
}

TEST_F(WobbleMoneyMinigameTest, TheHandRepeatsUntilTheFirstPress) {
    Play({Hall});
    EXPECT_TRUE(Controller->IsHintRepeating());
    // Seven seconds without input show that the hint does not run out by itself; only the tap
    // below ends it.
    StepSeconds(7.0);
    EXPECT_TRUE(Controller->IsHintRepeating());
    Tap(Screen(Position()));
    EXPECT_FALSE(Controller->IsHintRepeating());
}

TEST_F(WobbleMoneyMinigameTest, ALevelIndexPastTheListRepeatsTheList) {
    // Index 11 in a list of two wraps round to 11 % 2 = 1, the fallback maze.
    Play({Hall, WobbleMoneyLevels::Fallback()}, 11);
    EXPECT_EQ(Controller->CurrentLevelIndex(), 1);
    EXPECT_EQ(Controller->CurrentLevel()->Maze.Rows, WobbleMoneyLevels::Fallback().Rows);
}

} // namespace
