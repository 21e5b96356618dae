/*
 * Drives the pin mini game through its fixture and checks when a level is won, lost, offered a
 * second chance or rebuilt. Most cases start a level by index, then either report arrivals
 * straight to the manager with OnNewBaleDrops or pull a pin with simulated touches and let the
 * bales fall. Reporting by hand leaves physics out of the timing checks. The outcome is read from
 * the recorded Started, Restarts, Scores and Finished, and timed results show only after the clock
 * has been stepped. Start has to run before a test uses Game.
 */
#include "PinFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/minigames/pin/MoneyBale.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/minigames/pin/Pin.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "game/minigames/pin/PinDropBurst.h"
#include "game/minigames/pin/PinShredder.h"
#include "game/minigames/pin/PinSuitcase.h"

namespace Testing {
namespace {

using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;

// Adds a search by component type, for parts such as the suitcase and the shredder that the tests
// do not reach through the manager.
class PinMiniGameManagerTest : public PinFixture {
protected:
    // Tries the scene's roots in order and returns the first match, so with several of a type the
    // earliest root wins. The result is null when no root has one, which is why callers assert on
    // it before use.
    template <typename T>
    T* InScene() {
        for (const auto& root : GetScene().Roots()) {
            if (T* found = root->GetComponentInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(PinMiniGameManagerTest, ALandingBaleThrowsUpParticlesInItsColourThatHideAgain) {
    Start(0);
    auto* suitcase = InScene<PinMiniGame::PinSuitcase>();
    auto* shredder = InScene<PinMiniGame::PinShredder>();
    ASSERT_NE(suitcase, nullptr);
    ASSERT_NE(shredder, nullptr);
    auto* burst = suitcase->Owner().GetComponent<PinMiniGame::PinDropBurst>();
    ASSERT_NE(burst, nullptr);
    // The emitter's object is still inactive here, as the check below confirms, so the search is
    // told to look at inactive objects too.
    Engine::ParticleEmitter* emitter = suitcase->Owner().GetComponentInChildren<Engine::ParticleEmitter>(true);
    ASSERT_NE(emitter, nullptr);
    EXPECT_FALSE(emitter->Owner().ActiveSelf()) << "hidden until a bale lands";

    Engine::Material green;
    green.MainColor = Engine::Color::FromHex(0x2fa35f);
    suitcase->OnObjectDrop(&green, true);
    suitcase->OnObjectDrop(&green, true); // while its animation plays: ignored
    // Two drops were reported but one play is expected: the second came before any frame had run,
    // while the first was still animating.
    StepFrames(2);
    EXPECT_EQ(burst->Plays(), 1);
    EXPECT_TRUE(emitter->Owner().ActiveSelf());
    EXPECT_GT(emitter->ParticleCount(), 0);
    // The burst must take its start colour from the material handed to the drop; comparing the
    // green channel is enough to show that.
    EXPECT_EQ(emitter->GetSettings().StartColor.G, green.MainColor.G);
    StepSeconds(1.5);
    EXPECT_FALSE(emitter->Owner().ActiveSelf()) << "hidden once the burst is over";

    // The shredder plays both its systems.
    shredder->OnObjectDrop(&green);
    StepFrames(2);
    // This loop alone would also pass on an empty list, so the size check after it is what proves
    // that both systems were there and played.
    for (auto* system : shredder->Owner().GetComponents<PinMiniGame::PinDropBurst>()) {
        EXPECT_EQ(system->Plays(), 1);
    }
    EXPECT_EQ(shredder->Owner().GetComponents<PinMiniGame::PinDropBurst>().size(), 2u);
}

TEST_F(PinMiniGameManagerTest, ActivationBuildsTheLevelByIndexModuloAndStarts) {
    // Past the twelve shipped levels.
    Start(19);
    EXPECT_EQ(Manager::Instance(), Game);
    // With twelve levels, index 19 becomes 19 - 12 = 7. The expected value is worked out from the
    // list's size, so added levels do not break it, but from twenty levels on 19 would no longer
    // wrap and the case would need a higher index.
    EXPECT_EQ(Game->LevelIndex(), 19 % static_cast<int>(Game->LevelPrefabs.size()));
    ASSERT_NE(Game->CurrentLevel(), nullptr);
    EXPECT_EQ(Started, 1);
    EXPECT_TRUE(Game->HideRestartButton());
    EXPECT_TRUE(Game->HasOwnRestartSystem());
}

// Reporting every bale passes through both waits: the last but one arrival meets the three-second
// condition and the last one the two-second condition. Only one win may come out of the two.
TEST_F(PinMiniGameManagerTest, AllBalesInScoresPerGreenAndWinsTwoSecondsAfterTheLast) {
    Start(0);
    const int bales = Bales();
    for (int i = 0; i < bales; ++i) {
        Game->OnNewBaleDrops(true, Manager::BaleScore);
    }
    StepSeconds(1.9);
    EXPECT_TRUE(Finished.empty());
    // 1.9 + 1.5 = 3.4 seconds since the last arrival, which is past the end of both waits, so a
    // second win would already be in the list.
    StepSeconds(1.5);
    EXPECT_EQ(Finished, std::vector<bool>{true}) << "the all-but-one wait must not finish a second time";
    EXPECT_EQ(Scores, std::vector<int>(static_cast<std::size_t>(bales), 10));
    StepSeconds(3.0);
    EXPECT_EQ(Finished.size(), 1u);
}

TEST_F(PinMiniGameManagerTest, AllButOneBaleWinsThreeSecondsLater) {
    Start(0);
    for (int i = 0; i < Bales() - 1; ++i) {
        Game->OnNewBaleDrops(true, Manager::BaleScore);
    }
    // The two steps bracket the three-second wait: nothing at 2.9 seconds, the win by 3.1.
    StepSeconds(2.9);
    EXPECT_TRUE(Finished.empty());
    StepSeconds(0.2);
    EXPECT_EQ(Finished, std::vector<bool>{true});
}

TEST_F(PinMiniGameManagerTest, AShreddedGreenBaleOffersTheSecondChanceAndDecliningFails) {
    Start(0);
    // The first argument is false only for a green bale lost in the shredder. A grey one there is
    // reported as true with no points, and so does not open the offer.
    Game->OnNewBaleDrops(true, 0); // a grey one in the shredder is harmless
    EXPECT_FALSE(Game->IsRewardedUIOpened());
    Game->OnNewBaleDrops(false, 0);
    // No popup in this build: declined at once.
    EXPECT_TRUE(Game->IsRewardedUIOpened());
    EXPECT_EQ(Finished, std::vector<bool>{false});
    // Each arrival leaves an entry in the scores, even one worth nothing, so two reports give two
    // zeros.
    EXPECT_EQ(Scores, (std::vector<int>{0, 0}));
    // Four seconds outlast both win waits, so a win still pending after the loss would show up as
    // a second entry.
    StepSeconds(4.0);
    EXPECT_EQ(Finished, std::vector<bool>{false});
}

TEST_F(PinMiniGameManagerTest, WithThePopupOpenEveryArrivalCounts) {
    // This opener does nothing, so the offer stays open and unanswered. That keeps the level
    // undecided while more bales are reported.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([](const Engine::Template*) {});
    Start(0);
    Game->OnNewBaleDrops(false, 0);
    // The shredded bale that opens the offer is not counted itself; only those reported after it
    // are.
    EXPECT_EQ(Game->Counter(), 0);
    Game->OnNewBaleDrops(false, 0);
    EXPECT_EQ(Game->Counter(), 1) << "a second shredded green bale after the popup counts";
    EXPECT_TRUE(Finished.empty());
}

TEST_F(PinMiniGameManagerTest, TheRewardedResultOfItsOwnPlacementRebuildsTheLevel) {
    for (const VideoAnswer& c : VideoAnswers()) {
        SCOPED_TRACE(c.Name);
        // The test framework runs SetUp and TearDown once per test, not once per row, so each row
        // renews the fixture by hand to start without the counts and answers of the row before.
        TearDown();
        SetUp();
        AnswerTheOffer(c, "SMSGameRewarded");
        // Made after SetUp so that it listens to this row's log, and gone at the end of the loop
        // body, before the next TearDown.
        Engine::LogCapture log(Ctx().GetLog());
        Start(0);
        // Kept only to compare addresses after the rebuild. It must not be dereferenced then, as
        // the old level may be gone.
        const auto* before = Game->CurrentLevel();
        Game->OnNewBaleDrops(true, 10);
        Game->OnNewBaleDrops(false, 0);
        StepFrames(2);
        EXPECT_EQ(Restarts, c.Restarts);
        EXPECT_EQ(Finished, c.Finished);
        // The warning must appear exactly when no ad is available, so the same check also fails on
        // a warning in the rows that do have one.
        EXPECT_EQ(log.Contains(Engine::Log::Level::Warning, "PinMiniGameManager: no rewarded video to show; the level fails"),
                  !c.AdAvailable);
        if (c.Restarts == 1) {
            EXPECT_NE(Game->CurrentLevel(), before);
            EXPECT_EQ(Game->Counter(), 0);
            EXPECT_FALSE(Game->IsGameFinished());
        }
    }
}

TEST_F(PinMiniGameManagerTest, AfterTheRebuildEveryArrivalCountsAndTheLevelIsWon) {
    struct Case {
        const char* Name;
        // Added to Bales(). The shredded bale already counts as one arrival, so with ten bales -1
        // gives 1 + 9 = 10, all of them, and -2 gives 1 + 8 = 9, all but one.
        int MoreArrivals; // after the shredded green bale of the rebuilt level
        double WinsAfter;
    };
    const Case cases[] = {{"all arrive", -1, Manager::AllArrivedDelay}, {"all but one", -2, Manager::AllButOneDelay}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        // The opener presses the watch button at once and the ad shower below reports the reward
        // before it returns. The offer is thus answered inside OnNewBaleDrops, and Restarts can be
        // checked without stepping a frame.
        GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([](const Engine::Template*) { GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Raise(); });
        GameMechBehaviours::MiniGames::RewardedOptionSeam::SetAdShower([](const std::string& placement) {
            // The placement is handed back as received, so the result matches the one the game
            // asked for.
            TL_AdUtility::OnRewardedAdWatched.Raise("unit", placement, AdResult::REWARD);
            return true;
        });
        Start(0);
        Game->OnNewBaleDrops(true, 10);
        // Before the loss, the all-but-one wait may already run; it must
        // not end the rebuilt level.
        Game->OnNewBaleDrops(true, 10);
        Game->OnNewBaleDrops(false, 0);
        ASSERT_EQ(Restarts, 1);
        // Longer than the three-second wait, so a wait left over from the lost level would have
        // ended by now and shown as a win.
        StepSeconds(4.0);
        EXPECT_TRUE(Finished.empty());
        Game->OnNewBaleDrops(false, 0);
        EXPECT_EQ(Game->Counter(), 1) << "a shredded green bale of the rebuilt level counts as arrived";
        EXPECT_TRUE(Finished.empty());
        EXPECT_EQ(Restarts, 1);
        for (int i = 0; i < Bales() + c.MoreArrivals; ++i) {
            Game->OnNewBaleDrops(true, 10);
        }
        // Stops a tenth of a second short of the expected delay; the next step ends a tenth past
        // it.
        StepSeconds(c.WinsAfter - 0.1);
        EXPECT_TRUE(Finished.empty());
        StepSeconds(0.2);
        EXPECT_EQ(Finished, std::vector<bool>{true});
    }
}

TEST_F(PinMiniGameManagerTest, ABaleStillFallingWhenTheWaitEndsLandsAndCounts) {
    Start(0);
    StepFrames(2);
    auto* suitcase = InScene<PinMiniGame::PinSuitcase>();
    ASSERT_NE(suitcase, nullptr);
    PinMiniGame::MoneyBale* last = Game->CurrentLevel()->MoneyBaleList.front();
    // The arrivals are reported by hand and name no bale, so the manager counts all but one while
    // the bale picked above has not arrived itself.
    for (int i = 0; i < Bales() - 1; ++i) {
        Game->OnNewBaleDrops(true, Manager::BaleScore);
    }
    StepSeconds(Manager::AllButOneDelay - 0.2);
    // The last bale is let go above the suitcase and lands after the three
    // seconds are over.
    last->ChangeThisColorGreen();
    auto* body = last->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    body->MovePosition(suitcase->GetTransform().Position() + Engine::Vec3(0.0f, 4.0f, 0.0f));
    // Clears the speed it had gathered, so that the fall starts from rest above the suitcase.
    body->SetVelocity(Engine::Vec3(0.0f));
    // The clock stood 0.2 seconds before the end of the wait, so this goes 0.2 seconds past it
    // with the bale still in the air.
    StepSeconds(0.4);
    EXPECT_TRUE(Finished.empty()) << "no win while a bale falls";
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 600));
    EXPECT_TRUE(last->HasArrived());
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_EQ(Scores.back(), Manager::BaleScore) << "its ten points count";
    // All but one came from the loop and the last from the real landing, so a bale scored twice
    // would make the list too long.
    EXPECT_EQ(static_cast<int>(Scores.size()), Bales());
}

TEST_F(PinMiniGameManagerTest, BalesAreSolvedFirmlyAndNeverHangInTheAir) {
    Start(0);
    StepFrames(2);
    const auto* physics = Ctx().GetSystem<Engine::PhysicsWorld>();
    ASSERT_NE(physics, nullptr);
    // The world has a single iteration count, which is expected to be the sum of the bale's two
    // settings.
    EXPECT_EQ(physics->SolverIterations(),
              PinMiniGame::MoneyBale::SolverIterations + PinMiniGame::MoneyBale::SolverVelocityIterations);
    // A bale falls asleep two seconds after it was last woken, moving or
    // not; one falling for longer, beside the level, keeps falling.
    PinMiniGame::MoneyBale* bale = Game->CurrentLevel()->MoneyBaleList.front();
    auto* body = bale->GetComponent<Engine::Rigidbody>();
    bale->ChangeThisColorGreen();
    // Forty units to the side there is nothing of the level to land on, so the bale stays in free
    // fall.
    body->MovePosition(body->Position() + Engine::Vec3(40.0f, 0.0f, 0.0f));
    StepSeconds(3.0);
    EXPECT_FALSE(body->IsSleeping());
    // At ordinary gravity of about 9.8, three seconds of falling give a speed of about 29, while a
    // bale stopped at two seconds would have reached only about 20. The limit of 25 lies between
    // the two.
    EXPECT_LT(body->Velocity().y, -25.0f) << "still speeding up under gravity";
}

TEST_F(PinMiniGameManagerTest, APinTakenAwayMidPullStopsItsVibration) {
    Start(0);
    StepFrames(2);
    PinMiniGame::Pin* pin = Game->CurrentLevel()->Pins.at(0);
    const Engine::Vec3 at = Game->MiniGameCamera()->WorldToScreenPoint(pin->GetTransform().Position());
    Press(Engine::Vec2(at.x, at.y));
    StepFrames(1);
    // The finger is moved but not released, so the pin is still on its way when it is destroyed.
    Move(Engine::Vec2(at.x + 20.0f, at.y));
    StepFrames(2);
    ASSERT_TRUE(pin->IsMoving());
    // Without a running loop at this point the final check would pass for nothing.
    ASSERT_TRUE(Managers::VibrationManager::HasRunningLoop());
    GetScene().Destroy(pin->Owner());
    StepFrames(2);
    EXPECT_FALSE(Managers::VibrationManager::HasRunningLoop());
}

TEST_F(PinMiniGameManagerTest, APinIsPulledByTheFirstDragOnlyOnce) {
    Start(0);
    StepFrames(2);
    PinMiniGame::Pin* pin = Game->CurrentLevel()->Pins.at(0);
    // A pull moves the pin's parent, so the test measures that object's position.
    Engine::GameObject* holder = pin->Owner().Parent();
    const Engine::Vec3 start = holder->GetTransform().Position();
    const Engine::Camera& camera = *Game->MiniGameCamera();
    const auto drag = [&] {
        // Looked up on every drag, because the first pull moves the pin and the second press has
        // to land on it where it is then.
        const Engine::Vec3 at = camera.WorldToScreenPoint(pin->GetTransform().Position());
        Press(Engine::Vec2(at.x, at.y));
        StepFrames(1);
        Move(Engine::Vec2(at.x + 20.0f, at.y));
        StepFrames(1);
        Release(Engine::Vec2(at.x + 20.0f, at.y));
        StepFrames(1);
    };
    // A tap alone does nothing.
    const Engine::Vec3 at = camera.WorldToScreenPoint(pin->GetTransform().Position());
    Tap(Engine::Vec2(at.x, at.y));
    EXPECT_EQ(holder->GetTransform().Position(), start);
    drag();
    StepSeconds(0.5);
    EXPECT_TRUE(pin->used);
    const Engine::Vec3 pulled = holder->GetTransform().Position();
    // The end of the pull is compared with a small tolerance, whereas after the second drag the
    // position must be exactly the same as before it.
    EXPECT_NEAR(glm::distance(pulled, pin->target), 0.0f, 1e-3f);
    drag();
    StepSeconds(0.5);
    EXPECT_EQ(holder->GetTransform().Position(), pulled);
}

TEST_F(PinMiniGameManagerTest, AGreenBaleTurnsTheGreyOneItTouchesGreen) {
    // Level 4: a grey bale waits on the ramp below the green ones.
    Start(4);
    PinMiniGame::MoneyBale* grey = nullptr;
    for (auto* bale : Game->CurrentLevel()->MoneyBaleList) {
        if (bale->IsThisGrey()) {
            grey = bale;
        }
    }
    ASSERT_NE(grey, nullptr);
    const Engine::Vec3 placed = grey->GetTransform().Position();
    StepSeconds(1.0);
    EXPECT_TRUE(grey->IsThisGrey()) << "inert until touched";
    EXPECT_NEAR(glm::distance(grey->GetTransform().Position(), placed), 0.0f, 1e-3f) << "frozen grey bales do not fall";
    PinMiniGame::Pin* pin = Game->CurrentLevel()->Pins.at(0);
    const Engine::Vec3 at = Game->MiniGameCamera()->WorldToScreenPoint(pin->GetTransform().Position());
    Press(Engine::Vec2(at.x, at.y));
    StepFrames(1);
    Move(Engine::Vec2(at.x + 30.0f, at.y));
    StepFrames(1);
    Release(Engine::Vec2(at.x + 30.0f, at.y));
    // The pulled pin releases the green bales, and one of them has to reach the grey one within
    // 240 steps.
    ASSERT_TRUE(StepUntil([&] { return !grey->IsThisGrey(); }, 60 * 4));
    ASSERT_TRUE(StepUntil([&] { return !Finished.empty(); }, 60 * 10));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // Arrivals without points also leave entries, so the sum is checked: it reaches ten per bale
    // only if every bale, the turned one included, has scored.
    int total = 0;
    for (int score : Scores) {
        total += score;
    }
    EXPECT_EQ(total, 10 * Bales()) << "the turned bale scores like the others";
}

TEST_F(PinMiniGameManagerTest, TheNeckShrinksTheBalesThatPassIt) {
    // Level 0: the bales fall through a funnel whose neck is narrower than
    // a bale, into the suitcase below.
    Start(0);
    StepFrames(2);
    for (auto* bale : Game->CurrentLevel()->MoneyBaleList) {
        // The starting radius is pinned down first, so that the small radius at the end can only
        // come from shrinking on the way.
        EXPECT_EQ(bale->GetComponent<Engine::SphereCollider>()->Radius(), 0.3f);
    }
    PinMiniGame::Pin* pin = Game->CurrentLevel()->Pins.at(0);
    const Engine::Vec3 at = Game->MiniGameCamera()->WorldToScreenPoint(pin->GetTransform().Position());
    Press(Engine::Vec2(at.x, at.y));
    StepFrames(1);
    Move(Engine::Vec2(at.x + 30.0f, at.y));
    StepFrames(1);
    Release(Engine::Vec2(at.x + 30.0f, at.y));
    ASSERT_TRUE(StepUntil([&] { return !Finished.empty(); }, 60 * 10));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    for (auto* bale : Game->CurrentLevel()->MoneyBaleList) {
        // A level can also be won with one bale missing, so each bale is checked for having
        // arrived.
        EXPECT_TRUE(bale->HasArrived());
        EXPECT_LT(bale->GetComponent<Engine::SphereCollider>()->Radius(), 0.05f);
    }
}

} // namespace
} // namespace Testing
