/*
 * Plays the pinata mini game on a simulated clock, from the first tap to the reported win. Start
 * builds a fresh scene from the given goals and hit powers, and Hit turns the pinata's place in
 * the world into a tap on the screen, so input, camera and physics all take part. The tests then
 * read the controller for score and goal, the pinata for its model, motion and animation, and the
 * fixture's records for scores and results. Start must come first in each test and may be called
 * again for another round.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/input/FingerTracker.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/minigames/pinata/ObjectToHit.h"
#include "game/minigames/pinata/PinataAutoplay.h"
#include "game/minigames/pinata/PinataLevels.h"
#include "game/minigames/pinata/PinataMiniGameController.h"
#include "game/minigames/pinata/PinataMiniGameManager.h"
#include "game/minigames/pinata/PinataTemplate.h"

#include <vector>

namespace {

namespace Pinata = GameMechBehaviours::MiniGames::Pinata;
using Catalog = GameMechBehaviours::MiniGames::CatalogOptions;
using Haptics::HapticTypes;

// One pinata scene on the headless clock, with the pointer routed through
// its camera and the physics stepping, as in the game.
class PinataMiniGameTest : public Testing::MiniGameFixture<Pinata::PinataMiniGameManager> {
protected:
    void SetUp() override {
        // The base has to run first, since the tracker is built on the context it sets up.
        MiniGameFixture::SetUp();
        Ctx().AddSystem<Engine::FingerTracker>(Ctx());
    }
    // Replaces the current scene, so pointers taken from an earlier one must not be used
    // afterwards. Without hit powers the prefab is made with an empty list.
    void Start(std::vector<int> goals, int levelIndex, Catalog::Autoplay bots = Catalog::Autoplay::Off,
               std::vector<float> hitPowers = {}) {
        Clear();
        // The haptics record is not emptied between scenes. Its length is noted here so that
        // Played() can skip whatever earlier rounds added.
        _hapticsSeen = Haptics().Played().size();
        MiniGameFixture::Start(Pinata::MakePrefab({.Bots = bots}, std::move(goals), std::move(hitPowers)), levelIndex);
        ASSERT_NE(Game, nullptr);
        Controller = Pinata::PinataMiniGameController::Instance();
        ASSERT_NE(Controller, nullptr);
        Pinata_ = Controller->HitObject();
        StepFrames(1);
    }
    Engine::Vec2 ScreenOf(const Engine::Vec3& world) const {
        const Engine::Vec3 screen = Controller->MiniGameCamera()->WorldToScreenPoint(world);
        // The third component is dropped, as a tap needs only a place on the screen.
        return {screen.x, screen.y};
    }
    // A tap on the pinata's face, off its centre by the given metres.
    void Hit(Engine::Vec3 offset = Engine::Vec3(0.0f)) {
        // The position is read for every tap because the pinata swings; a point worked out once
        // could miss it later.
        Tap(ScreenOf(Pinata_->Owner().GetTransform().Position() + offset));
    }
    // The haptics played since this scene was made.
    std::vector<HapticTypes> Played() const {
        return {Haptics().Played().begin() + static_cast<std::ptrdiff_t>(_hapticsSeen), Haptics().Played().end()};
    }

    // Both pointers are set again by Start and belong to the scene it has just built.
    Pinata::PinataMiniGameController* Controller = nullptr;
    Pinata::ObjectToHit* Pinata_ = nullptr;

private:
    std::size_t _hapticsSeen = 0;
};

TEST_F(PinataMiniGameTest, StartsAtOnceWithTheWholeModelAndTheLevelsGoal) {
    Start({4, 9, 12}, 1);
    EXPECT_EQ(Started, 1);
    EXPECT_EQ(Controller->ScoreGoal(), 9);
    EXPECT_EQ(Game->MiniGameCamera(), Controller->MiniGameCamera());
    EXPECT_TRUE(Game->HideRestartButton());
    EXPECT_FALSE(Game->HasOwnRestartSystem());
    EXPECT_EQ(Pinata_->currentObjectToHitIndex, 0);
    const Engine::GameObject& pinata = Pinata_->Owner();
    // Counting the active models shows that exactly one is visible; checking Model0 alone would
    // miss a second one shown over it.
    int shown = 0;
    for (int i = 0; i < Pinata::ObjectToHit::ModelCount; ++i) {
        shown += pinata.Find("Model" + std::to_string(i))->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(pinata.Find("Model0")->ActiveSelf());
    EXPECT_FALSE(Controller->IsTutorialShowing());
    StepSeconds(1.1);
    EXPECT_TRUE(Controller->IsTutorialShowing()) << "the hand comes after a second without a hit";
    Hit();
    // Checked without stepping the clock, so the hand has to vanish with the hit itself.
    EXPECT_FALSE(Controller->IsTutorialShowing());
}

TEST_F(PinataMiniGameTest, ModelsChangePastAThirdAndTwoThirdsAndTheGoalWins) {
    struct Case {
        int Goal;
        int FirstChange;  // the hit after which model 1 shows
        int SecondChange; // and model 2
    };
    // 10 > 9.9 and 20 > 19.8; 1 > 0.99 and 2 > 1.98; 4 > 3.3 and 7 > 6.6.
    for (const Case c : {Case{30, 10, 20}, Case{3, 1, 2}, Case{10, 4, 7}}) {
        SCOPED_TRACE(c.Goal);
        Start({c.Goal}, 0);
        // Hits up to the goal, checking score and model after each one. With a goal of 10, hits 1
        // to 3 show model 0, hits 4 to 6 model 1 and hits 7 to 10 model 2.
        for (int hit = 1; hit <= c.Goal; ++hit) {
            SCOPED_TRACE(hit);
            Hit();
            StepFrames(4);
            EXPECT_EQ(Controller->Score(), hit);
            // The later change is tested first, since a hit past it is also past the earlier one.
            const int expected = hit >= c.SecondChange ? 2 : hit >= c.FirstChange ? 1 : 0;
            EXPECT_EQ(Pinata_->currentObjectToHitIndex, expected);
            EXPECT_TRUE(Pinata_->CurrentHitObject()->ActiveSelf());
            if (hit < c.Goal) {
                EXPECT_TRUE(Scores.empty()) << "nothing is scored before the pinata breaks";
            }
        }
        EXPECT_TRUE(Controller->IsWon());
        // The win pays a single 100, whatever the goal was.
        EXPECT_EQ(Scores, std::vector<int>{100});
        // Fetched after the last hit, because the animator sits on the model shown now and earlier
        // hits showed other ones.
        auto* animator = Pinata_->CurrentHitObject()->GetComponent<Engine::Animator>();
        StepFrames(2);
        EXPECT_EQ(animator->CurrentStateName(), "Finish");
        // Six frames have already passed since the last hit, about 0.1 seconds at 60 a second.
        // This makes about 1.9, and the next step goes to about 2.2, so the two checks enclose the
        // two-second wait.
        StepSeconds(1.8);
        EXPECT_TRUE(Finished.empty()) << "the win waits two seconds";
        StepSeconds(0.3);
        EXPECT_EQ(Finished, std::vector<bool>{true});
    }
}

TEST_F(PinataMiniGameTest, TapsAfterTheWinPushButScoreNothing) {
    Start({2}, 0);
    Hit();
    Hit();
    ASSERT_TRUE(Controller->IsWon());
    StepSeconds(1.0);
    // Stops the swing left by the earlier hits, so that the speed measured next comes from this
    // tap.
    Pinata_->Body()->SetVelocity(Engine::Vec3(0.0f));
    Hit();
    StepFrames(1);
    EXPECT_GT(Pinata_->Body()->Velocity().z, 0.1f) << "the pinata still swings away from the tap";
    EXPECT_EQ(Controller->Score(), 2);
    // With the second waited above this is 2.5 seconds after the win, so the two-second wait is
    // over and a repeated finish would show.
    StepSeconds(1.5);
    EXPECT_EQ(Scores, std::vector<int>{100});
    EXPECT_EQ(Finished, std::vector<bool>{true}) << "finished once";
}

TEST_F(PinataMiniGameTest, AHitPushesThePinataAwayAtTheTouchedPointAndBurstsThere) {
    Start({20}, 0);
    StepSeconds(1.0);
    const Engine::Vec3 before = Pinata_->Owner().GetTransform().Position();
    // Left of the centre by 0.4, so the push acts off the middle and sets the pinata turning as
    // well.
    Hit(Engine::Vec3(-0.4f, 0.0f, 0.0f));
    const Engine::Vec3 velocity = Pinata_->Body()->Velocity();
    EXPECT_GT(velocity.z, 0.3f) << "pushed away from the camera";
    EXPECT_GT(glm::length(Pinata_->Body()->AngularVelocity()), 0.05f) << "an off-centre hit turns it";
    StepSeconds(0.3);
    EXPECT_GT(Pinata_->Owner().GetTransform().Position().z, before.z);

    Engine::GameObject* burst = Pinata_->Owner().Parent()->Find("MoneyBurst0");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->ActiveSelf());
    EXPECT_GT(burst->GetComponent<Engine::ParticleEmitter>()->ParticleCount(), 0);
    EXPECT_LT(glm::distance(burst->GetTransform().Position(), before), 1.3f) << "on the pinata's surface";
    EXPECT_TRUE(Pinata_->Owner().Parent()->Find("ConfettiBurst0")->ActiveSelf());
    EXPECT_TRUE(Pinata_->Owner().Parent()->Find("CoinBurst0")->ActiveSelf());
    // One hit uses one burst of each kind, so the second money burst stays hidden.
    EXPECT_FALSE(Pinata_->Owner().Parent()->Find("MoneyBurst1")->ActiveSelf());
    StepSeconds(3.5);
    EXPECT_FALSE(burst->ActiveSelf()) << "a burst puts itself away";
}

TEST_F(PinataMiniGameTest, EachLevelsHitPowerSetsHowFarAHitPushes) {
    const std::vector<float> powers{0.6f, 1.8f};
    std::vector<float> pushed;
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        // Both levels have the same goal, so the hit power is the only setting that differs
        // between the two pushes.
        Start({20, 20}, level, Catalog::Autoplay::Off, powers);
        StepSeconds(1.0);
        // Removes any swing from the start, which would otherwise be added to the push and spoil
        // the ratio.
        Pinata_->Body()->SetVelocity(Engine::Vec3(0.0f));
        Hit();
        pushed.push_back(Pinata_->Body()->Velocity().z);
    }
    // Keeps the division below away from a push of nearly nothing.
    ASSERT_GT(pushed[0], 0.3f);
    // 1.8 / 0.6 = 3, with a tenth of that allowed either way.
    EXPECT_NEAR(pushed[1] / pushed[0], 3.0f, 0.3f) << "three times the power, three times the push";
}

TEST_F(PinataMiniGameTest, QuickHitsGrowTheHapticsAndAPauseResetsThem) {
    Start({40}, 0);
    // A second and a half without a hit, so the first tap begins a new run.
    StepFrames(90);
    for (int i = 0; i < 6; ++i) {
        Hit();
        StepFrames(10);
    }
    using H = HapticTypes;
    // In a run of quick hits the first three are light, the next two medium and the sixth heavy;
    // the seventh below shows that it then stays heavy.
    EXPECT_EQ(Played(), (std::vector<H>{H::LightImpact, H::LightImpact, H::LightImpact, H::MediumImpact,
                                        H::MediumImpact, H::HeavyImpact}));
    Hit();
    EXPECT_EQ(Played().back(), H::HeavyImpact);
    // After a pause the next run starts gently again, from its first hit.
    StepFrames(85);
    const std::size_t before = Played().size();
    for (int i = 0; i < 6; ++i) {
        Hit();
        StepFrames(10);
    }
    const std::vector<H> all = Played();
    // Only the part added after the pause is compared, which must be the same six steps as in the
    // first run.
    EXPECT_EQ(std::vector<H>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
              (std::vector<H>{H::LightImpact, H::LightImpact, H::LightImpact, H::MediumImpact, H::MediumImpact,
                              H::HeavyImpact}));
    // A pause is counted in seconds: on ten frames a second, 1.5 s is as
    // long a pause as at 60.
    for (int i = 0; i < 15; ++i) {
        // 15 frames of 0.1 seconds make 1.5 seconds. A pause counted in frames would see only 15
        // here and go on with a heavy impact.
        Ctx().RunFrame(0.1);
    }
    Hit();
    EXPECT_EQ(Played().back(), H::LightImpact) << "a slow device's pause starts gently too";
}

TEST_F(PinataMiniGameTest, TapsDuringTheHitAnimationScoreButDoNotRestartIt) {
    Start({10}, 0);
    auto* animator = Pinata_->CurrentHitObject()->GetComponent<Engine::Animator>();
    Hit();
    StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hit1");
    EXPECT_FALSE(Pinata_->IsHitAnimAvailable());
    StepFrames(6);
    // Remembers how far the animation has come. A restart would drop back below this value, while
    // one that carries on goes beyond it.
    const float played = animator->NormalizedTime();
    // Cleared so that the push of the second hit can be told from what is left of the first.
    Pinata_->Body()->SetVelocity(Engine::Vec3(0.0f));
    Hit();
    EXPECT_GT(Pinata_->Body()->Velocity().z, 0.1f) << "still pushed";
    EXPECT_EQ(Controller->Score(), 2) << "still scored";
    EXPECT_GT(animator->NormalizedTime(), played) << "the animation went on instead of starting again";
    // Long enough for the hit animation to end and the next one to be allowed.
    StepSeconds(0.35);
    EXPECT_TRUE(Pinata_->IsHitAnimAvailable());
    Hit();
    StepFrames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Hit1");
    // Tells a fresh start from the old run, which would be well past this point by now.
    EXPECT_LT(animator->NormalizedTime(), 0.3f) << "available again, so it starts over";
}

TEST_F(PinataMiniGameTest, TheBarFillsToTheShareOfHitsInAThirdOfASecond) {
    Start({4}, 0);
    Engine::GameObject* fillObject = Game->Owner().FindDeep("BarFill");
    ASSERT_NE(fillObject, nullptr);
    auto* fill = fillObject->GetComponent<Engine::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    Hit();
    // Six frames are about a tenth of a second, less than a third of the fill time, so the bar
    // must be between its start and the target of 1 / 4 = 0.25.
    StepFrames(6);
    EXPECT_GT(fill->FillAmount(), 0.0f);
    EXPECT_LT(fill->FillAmount(), 0.25f);
    StepSeconds(0.3);
    EXPECT_EQ(fill->FillAmount(), 0.25f) << "ends exactly on the target";
    Hit();
    Hit();
    // Two hits in quick succession move the target to 3 / 4, and the bar has to end there, not at
    // the half set by the first of them.
    StepSeconds(0.4);
    EXPECT_EQ(fill->FillAmount(), 0.75f);
}

TEST_F(PinataMiniGameTest, ALevelIndexPastTheGoalsWrapsAndNoGoalsMeansOneHit) {
    struct Case {
        std::vector<int> Goals;
        int Level;
        int Goal;
    };
    // The index is taken modulo the number of goals: 3 and 25 are both 1 modulo 2 and give 7,
    // while 6 modulo 3 is 0 and gives 5.
    for (const Case& c : {Case{{5, 7}, 0, 5}, Case{{5, 7}, 3, 7}, Case{{5, 7}, 25, 7}, Case{{5, 7, 9}, 6, 5}}) {
        SCOPED_TRACE(c.Level);
        Start(c.Goals, c.Level);
        EXPECT_EQ(Controller->ScoreGoal(), c.Goal);
    }
    // Set up before Start, because the error is logged while the level is being built.
    Engine::LogCapture capture(Ctx().GetLog());
    Start({}, 2);
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, "Pinata: no score goals, one hit wins"));
    EXPECT_EQ(Controller->ScoreGoal(), 1);
    Hit();
    EXPECT_TRUE(Controller->IsWon());
}

TEST_F(PinataMiniGameTest, TheBotBreaksEveryAuthoredPinataByTapsAlone) {
    auto levels = Pinata::PinataLevels::Load(Pinata::PinataLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const std::vector<int> goals = levels.Value().ScoreGoals;
    for (const Catalog::Autoplay mode : {Catalog::Autoplay::Win, Catalog::Autoplay::Fail}) {
        for (int level = 0; level < static_cast<int>(goals.size()); ++level) {
            SCOPED_TRACE(level);
            Start(goals, level, mode, levels.Value().HitPowers);
            // Gives the bot up to 3600 steps, about a minute at 60 a second, before the level
            // counts as stuck.
            ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 60));
            EXPECT_EQ(Finished, std::vector<bool>{true}) << "a pinata cannot be lost, so the bot wins either way";
            EXPECT_EQ(Scores, std::vector<int>{100});
            // The score must stop exactly at the goal, so taps by the bot after the win may not
            // add to it.
            EXPECT_EQ(Controller->Score(), goals[static_cast<std::size_t>(level)]);
        }
    }
}

} // namespace
