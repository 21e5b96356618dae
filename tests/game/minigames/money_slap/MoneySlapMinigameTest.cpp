/*
 * Plays the slap duel frame by frame in a headless scene and checks scores, hearts, dials,
 * animation and the second chance. A test calls Start, then SlapIn to tap while the needle is in a
 * chosen band, then one of the waiting helpers until the controller has resolved the slap. Results
 * are read from the fixture's Finished and Scores records and from the controller. A derived
 * fixture registers a popup opener, so that a lost duel stops at the offer and the test gives the
 * answer itself.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/money_slap/CharactersController.h"
#include "game/minigames/money_slap/Indicator.h"
#include "game/minigames/money_slap/InputField.h"
#include "game/minigames/money_slap/MoneySlapMinigame.h"
#include "game/minigames/money_slap/MoneySlapMinigameController.h"
#include "game/minigames/money_slap/MoneySlapTemplate.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "services/ads/TL_AdUtility.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <functional>

namespace {

using namespace GameMechBehaviours::MiniGames::MoneySlap;
using GameMechBehaviours::MiniGames::CatalogOptions;
using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;

// The duel alone in a headless scene, taps going through the real pointer
// routing onto its tap area.
class MoneySlapMinigameTest : public Testing::MiniGameFixture<MoneySlapMinigame> {
protected:
    enum class Band { Green, Yellow, Red };

    // A fresh scene for the next case of a table.
    void Restart() {
        // The test framework has already run SetUp before the body and runs TearDown after it, so
        // this order keeps the pairs balanced. The table tests rely on Finished and Scores being
        // empty again afterwards.
        TearDown();
        SetUp();
    }
    Engine::GameObject* Find(std::string_view name) const { return Root->FindDeep(name); }

    // Builds the duel and records the stance that later motion is measured from. An assert that
    // fails in a helper leaves only that helper, not the test that called it.
    void Start(int levelIndex, CatalogOptions options = {}) {
        MiniGameFixture::Start(MakePrefab(options), levelIndex);
        ASSERT_NE(Game, nullptr);
        Controller = Game->controller;
        // The rest rotations are read after this frame, so they hold the stance the duellists have
        // once the scene has run.
        StepFrames(1);
        // WaitResolvedWatching reads these by index, so the order must stay player arm, player
        // body, enemy arm, enemy body.
        _parts = {Find("Player")->FindDeep("Arm"), Find("Player")->FindDeep("Body"), Find("Enemy")->FindDeep("Arm"),
                  Find("Enemy")->FindDeep("Body")};
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            _rest[i] = _parts[i]->GetTransform().LocalRotation();
        }
    }

    Indicator& Dial() { return *Controller->indicator(); }
    // Projects the tap area's world position through the minigame's own camera, so taps still hit
    // it if the layout or camera moves.
    Engine::Vec2 ScreenCentre() {
        const Engine::Vec3 s =
            Controller->miniGameCamera()->WorldToScreenPoint(Controller->inputField()->GetTransform().Position());
        return {s.x, s.y};
    }
    // Waits until the needle is inside the band of the dial in use, then taps:
    // the tap is read at the start of the next frame, before the needle moves.
    void SlapIn(Band band) {
        // Keeps 0.3 degrees clear of each threshold so that a tap never sits on an edge. With
        // thresholds 10, 30, 40 and 60, green is accepted between 30.3 and 39.7, yellow between
        // 10.3 and 29.7, and red below 9.7. The yellow and red beyond green are not used.
        auto inside = [this, band] {
            const IndicatorValues* values = Dial().CurrentIndicatorValues();
            // There may be no dial values yet, and a tap while input is closed or the needle rests
            // would not count as a slap, so these are ruled out before the angle is looked at.
            if (values == nullptr || !Controller->inputField()->inputAllowed || !Dial().IsSwinging()) {
                return false;
            }
            const float a = Dial().NeedleAngle();
            switch (band) {
            case Band::Green: return a > values->green + 0.3f && a < values->yellow1 - 0.3f;
            case Band::Yellow: return a > values->yellow0 + 0.3f && a < values->green - 0.3f;
            case Band::Red: return a < values->yellow0 - 0.3f;
            }
            return false;
        };
        // Gives up after 1200 frames, twenty seconds at sixty frames a second, so a band that is
        // never reached fails instead of hanging.
        ASSERT_TRUE(StepUntil(inside, 1200));
        Press(ScreenCentre());
        Release(ScreenCentre());
        StepFrames(1);
    }
    void WaitResolved() {
        ASSERT_TRUE(StepUntil([this] { return !Controller->IsResolvingSlap(); }, 1200));
    }
    // How far each duellist's arm swung and body leant, in degrees from where
    // they stood at the start, while a slap was resolved.
    struct Motion {
        float PlayerSwing = 0.0f;
        float PlayerLean = 0.0f;
        float EnemySwing = 0.0f;
        float EnemyLean = 0.0f;
    };
    // Steps until the slap is resolved and keeps the largest turn of each part. Call it straight
    // after SlapIn: if nothing is being resolved the loop never runs and every angle comes back as
    // zero.
    Motion WaitResolvedWatching() {
        Motion widest;
        // The inverse of the rest rotation times the current one is the turn away from rest. Its
        // angle has no direction, so a swing forward and a lean back both count as positive
        // degrees.
        const auto turn = [](const Engine::GameObject* part, const Engine::Quat& rest) {
            return glm::degrees(glm::angle(glm::inverse(rest) * part->GetTransform().LocalRotation()));
        };
        for (int frame = 0; frame < 1200 && Controller->IsResolvingSlap(); ++frame) {
            StepFrames(1);
            widest.PlayerSwing = std::max(widest.PlayerSwing, turn(_parts[0], _rest[0]));
            widest.PlayerLean = std::max(widest.PlayerLean, turn(_parts[1], _rest[1]));
            widest.EnemySwing = std::max(widest.EnemySwing, turn(_parts[2], _rest[2]));
            widest.EnemyLean = std::max(widest.EnemyLean, turn(_parts[3], _rest[3]));
        }
        // Tells a slap that resolved from a loop that merely ran out of frames.
        EXPECT_FALSE(Controller->IsResolvingSlap());
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            // Both duellists must return to rest, or the next slap would be measured from the
            // wrong stance.
            EXPECT_LT(turn(_parts[i], _rest[i]), 0.5f) << _parts[i]->Name << " is back where it stood";
        }
        return widest;
    }

    // Belongs to the scene that Start built. After Restart it must not be used until Start has run
    // again.
    MoneySlapMinigameController* Controller = nullptr;

private:
    std::array<Engine::GameObject*, 4> _parts{}; // the player's arm and body, the enemy's arm and body
    // Rest rotations, index for index with _parts.
    std::array<Engine::Quat, 4> _rest{};
};

TEST_F(MoneySlapMinigameTest, StartsOnceWithTheLevelsSwingTimeAndSkin) {
    Start(2);
    EXPECT_EQ(Started, 1);
    EXPECT_EQ(Controller->PlayedLevel(), 2);
    auto levels = MoneySlapLevels::Load(MoneySlapLevels::DefaultFile());
    ASSERT_TRUE(levels);
    // Despite its name, needleSpeed holds the level's sweep time, so it is compared with
    // IndicatorTime.
    EXPECT_FLOAT_EQ(Dial().needleSpeed, levels.Value()[2].IndicatorTime);
    EXPECT_TRUE(Dial().IsSwinging());
    EXPECT_TRUE(Controller->inputField()->inputAllowed);
    EXPECT_EQ(Dial().CurrentIndex(), 0);
    // Level 2 shows the tycoon's hat, not the banker's tie.
    EXPECT_TRUE(Find("Hat")->ActiveInHierarchy());
    EXPECT_FALSE(Find("Tie")->ActiveInHierarchy());
    // The needle sweeps to the far end and comes back.
    float widest = 0.0f;
    // Two seconds of frames, which must be enough for one full sweep at this level's time.
    for (int i = 0; i < 120; ++i) {
        StepFrames(1);
        widest = std::max(widest, Dial().NeedleAngle());
    }
    // The angle is sampled once a frame, so the exact turning point can fall between two samples;
    // hence the 3 degrees of tolerance.
    EXPECT_NEAR(widest, MoneySlapLevels::SweepDegrees, 3.0f);
}

TEST_F(MoneySlapMinigameTest, AnIndexPastTheAuthoredLevelsPlaysAWrappedOne) {
    auto levels = MoneySlapLevels::Load(MoneySlapLevels::DefaultFile());
    ASSERT_TRUE(levels);
    const int count = static_cast<int>(levels.Value().size());
    // With five levels this asks for index 6, which wraps to level 1.
    Start(count + 1);
    EXPECT_EQ(Controller->PlayedLevel(), 1);
    EXPECT_FLOAT_EQ(Dial().needleSpeed, levels.Value()[1].IndicatorTime);
}

// Each slap is seen: the player's arm swings the note, harder for green, and
// the opponent leans back from the blow, further for green.
TEST_F(MoneySlapMinigameTest, WinningSlapSequencesSwingAndLeanScoreAndFinishOnce) {
    using Characters = CharactersController;
    const struct Case {
        const char* Name;
        std::vector<Band> Slaps;
        int Score;
    } cases[] = {
        {"three yellows", {Band::Yellow, Band::Yellow, Band::Yellow}, 90},
        {"green then yellow", {Band::Green, Band::Yellow}, 90},
        {"two greens", {Band::Green, Band::Green}, 120},
    };
    // A yellow scores 30 and a green 60, so the three sequences give 3 * 30 = 90, 60 + 30 = 90 and
    // 2 * 60 = 120. Each ends with the slap that beats the opponent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Start(0);
        for (std::size_t i = 0; i < c.Slaps.size(); ++i) {
            SCOPED_TRACE(i);
            // Checked before each slap, so a duel won too soon is caught at the slap where it
            // happened.
            ASSERT_TRUE(Finished.empty()) << "finished early";
            SlapIn(c.Slaps[i]);
            const Motion motion = WaitResolvedWatching();
            const bool green = c.Slaps[i] == Band::Green;
            const float swing = green ? Characters::HardSwingDegrees : Characters::SwingDegrees;
            const float lean = green ? Characters::HardLeanDegrees : Characters::LeanDegrees;
            // The peak is sampled once a frame and may be missed slightly, so 15 percent either
            // way is allowed.
            EXPECT_NEAR(motion.PlayerSwing, swing, 0.15f * swing);
            EXPECT_NEAR(motion.EnemyLean, lean, 0.15f * lean);
            EXPECT_LT(motion.EnemySwing, 1.0f) << "the opponent does not hit back";
            EXPECT_LT(motion.PlayerLean, 1.0f) << "nor is the player hit";
        }
        StepFrames(2);
        EXPECT_EQ(Total(), c.Score);
        EXPECT_EQ(Finished, std::vector<bool>{true});
        // At most zero, not exactly zero, as the check only needs the opponent to be beaten.
        EXPECT_LE(Controller->EnemyHealth(), 0);
        EXPECT_EQ(Controller->CharacterHealth(), 3);
        // Time for a stray second finish to show up before the count is checked again.
        StepSeconds(3.0);
        EXPECT_EQ(Finished.size(), 1u) << "no second finish";
        EXPECT_FALSE(Find("EnemyHearts")->Child(0)->ActiveSelf()) << "the last heart fell";
    }
}

TEST_F(MoneySlapMinigameTest, SuccessiveSlapsUseSuccessiveDialsAndTheLastStays) {
    Start(0); // two dials
    std::vector<int> used;
    for (int i = 0; i < 2; ++i) {
        used.push_back(Dial().CurrentIndex());
        SlapIn(Band::Yellow);
        WaitResolved();
    }
    used.push_back(Dial().CurrentIndex());
    // The third entry is read after both dials are used: with no third dial to move to, the index
    // stays at 1.
    EXPECT_EQ(used, (std::vector<int>{0, 1, 1}));
    // Two yellows are not enough to win, so the duel is still open.
    EXPECT_TRUE(Finished.empty());
}

TEST_F(MoneySlapMinigameTest, TapsWhileASlapIsResolvedAreIgnored) {
    Start(0);
    SlapIn(Band::Yellow);
    EXPECT_TRUE(Controller->IsResolvingSlap());
    EXPECT_FALSE(Controller->inputField()->inputAllowed);
    // The taps are spread over the time the first slap is being resolved. If resolving became
    // shorter than this loop, a later tap would count as a real slap and raise the counter.
    for (int i = 0; i < 5; ++i) {
        Tap(ScreenCentre());
        StepFrames(10);
    }
    EXPECT_EQ(Controller->SlapCounter(), 1);
    EXPECT_EQ(Scores, std::vector<int>{30});
    // Two taps in one frame are one slap too.
    WaitResolved();
    // Waits until the needle swings again, so that the first of the two taps is a valid one. The
    // band is left to chance, which is why only the counter is checked.
    ASSERT_TRUE(StepUntil([this] { return Dial().IsSwinging(); }));
    Press(ScreenCentre());
    Release(ScreenCentre());
    Press(ScreenCentre());
    Release(ScreenCentre());
    StepFrames(1);
    EXPECT_EQ(Controller->SlapCounter(), 2);
}

TEST_F(MoneySlapMinigameTest, TwoMissesEmptyThePlayersHeartsAndWithNoPopupTheLevelFails) {
    // Capturing starts before the duel so that the message logged at the second miss is recorded.
    Engine::LogCapture log(Ctx().GetLog());
    Start(0);
    // A miss: the opponent dodges the weak swing and slaps back hard.
    const auto expectMiss = [](const Motion& motion) {
        using Characters = CharactersController;
        EXPECT_NEAR(motion.PlayerSwing, Characters::SwingDegrees, 0.15f * Characters::SwingDegrees);
        EXPECT_NEAR(motion.EnemyLean, Characters::DodgeDegrees, 0.15f * Characters::DodgeDegrees);
        EXPECT_NEAR(motion.EnemySwing, Characters::HardSwingDegrees, 0.15f * Characters::HardSwingDegrees);
        EXPECT_NEAR(motion.PlayerLean, Characters::HardLeanDegrees, 0.15f * Characters::HardLeanDegrees);
    };
    SlapIn(Band::Red);
    // A miss costs two hearts, taken in the frame of the tap and before the motion plays: 3 to 1
    // here, then 1 to -1. Health is not held at zero.
    EXPECT_EQ(Controller->CharacterHealth(), 1);
    expectMiss(WaitResolvedWatching());
    ASSERT_TRUE(Finished.empty());
    SlapIn(Band::Red);
    EXPECT_EQ(Controller->CharacterHealth(), -1);
    expectMiss(WaitResolvedWatching());
    StepFrames(1);
    EXPECT_EQ(Finished, std::vector<bool>{false});
    // Each miss scores -30.
    EXPECT_EQ(Total(), -60);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Info, "MoneySlap: no rewarded-option popup; the second chance is declined"));
}

// The popup is present: the test plays the player's answers.
class MoneySlapSecondChanceTest : public MoneySlapMinigameTest {
protected:
    // Brings the duel to the open offer: two misses, health at -1, a total of -60 and the level
    // not yet finished.
    void Lose() {
        // The opener only counts the offer. Since it gives no answer, the controller keeps waiting
        // until the test raises one.
        GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([this](const Engine::Template*) { ++OffersOpened; });
        Start(0);
        SlapIn(Band::Red);
        WaitResolved();
        SlapIn(Band::Red);
        WaitResolved();
        ASSERT_EQ(OffersOpened, 1);
        ASSERT_TRUE(Controller->IsOfferingSecondChance());
        ASSERT_TRUE(Finished.empty());
    }
    int OffersOpened = 0;
};

TEST_F(MoneySlapSecondChanceTest, ARewardAtOnceGivesTwoHeartsThatStay) {
    Lose();
    // The reward comes in the same frame as the offer; the hearts given back
    // come at their own size and no earlier fall hides them again.
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneySlap", AdResult::REWARD);
    // Health is set to two and not raised by two, since -1 + 2 would give 1.
    EXPECT_EQ(Controller->CharacterHealth(), 2);
    EXPECT_FALSE(Controller->IsOfferingSecondChance());
    // Long enough for any falling motion left over from the lost hearts to end before their size
    // is checked.
    StepSeconds(3.0);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Engine::GameObject& heart = *Find("PlayerHearts")->Child(i);
        EXPECT_TRUE(heart.ActiveSelf());
        EXPECT_FLOAT_EQ(heart.GetTransform().LocalScale().x, 0.45f);
    }
    // Only two of the three hearts come back.
    EXPECT_FALSE(Find("PlayerHearts")->Child(2)->ActiveSelf());
    EXPECT_TRUE(Dial().IsSwinging());
    // The duel goes on with the last dial instead of starting again from the first.
    EXPECT_EQ(Dial().CurrentIndex(), 1);
    // Play on and win: two greens.
    SlapIn(Band::Green);
    WaitResolved();
    SlapIn(Band::Green);
    WaitResolved();
    StepFrames(1);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // The penalties for the two misses stay in the total: -60 + 120 = 60.
    EXPECT_EQ(Total(), -60 + 120);
}

TEST_F(MoneySlapSecondChanceTest, AnyOtherAnswerFailsTheLevelOnce) {
    const struct {
        const char* Name;
        std::function<void()> Answer;
    } cases[] = {
        {"no thanks", [] { GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise(); }},
        {"ad closed", [] { TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneySlap", AdResult::CLOSE); }},
        {"ad error", [] { TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneySlap", AdResult::ERROR); }},
        // The popup closes on the watch button; with no video to show and no
        // result to come the duel must not wait for ever.
        {"watched with no video", [] { GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Raise(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        // Restart does not reset this count, and Lose expects exactly one offer.
        OffersOpened = 0;
        Lose();
        // Someone else's reward is not ours.
        TL_AdUtility::OnRewardedAdWatched.Raise("unit", "Chest", AdResult::REWARD);
        EXPECT_TRUE(Controller->IsOfferingSecondChance());
        c.Answer();
        // No frame is stepped after the answer, so the level must fail within the event itself.
        EXPECT_EQ(Finished, std::vector<bool>{false});
        // Late answers of both kinds, to show that the first one settled the offer.
        GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise();
        TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneySlap", AdResult::REWARD);
        EXPECT_EQ(Finished, std::vector<bool>{false}) << "finished once, no revival after";
        EXPECT_EQ(Controller->CharacterHealth(), -1);
    }
}

TEST_F(MoneySlapSecondChanceTest, DeactivationDropsThePopupSubscriptions) {
    Lose();
    // Deactivated while the offer is open. The decline raised next must not finish the level, and
    // the reward must not give hearts back.
    Game->DeActivateMiniGame();
    GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneySlap", AdResult::REWARD);
    EXPECT_TRUE(Finished.empty());
    EXPECT_EQ(Controller->CharacterHealth(), -1);
}

// The bot, on every authored level: it wins by green taps, and plays to
// lose by red taps (the second chance is declined with no popup).
TEST_F(MoneySlapMinigameTest, TheBotWinsAndLosesEveryAuthoredLevel) {
    auto levels = MoneySlapLevels::Load(MoneySlapLevels::DefaultFile());
    ASSERT_TRUE(levels);
    for (auto mode : {CatalogOptions::Autoplay::Win, CatalogOptions::Autoplay::Fail}) {
        for (int level = 0; level < static_cast<int>(levels.Value().size()); ++level) {
            SCOPED_TRACE(fmt::format("level {} {}", level, mode == CatalogOptions::Autoplay::Win ? "win" : "fail"));
            Restart();
            Start(level, {.Bots = mode});
            // Up to one minute of frames for each duel.
            ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }, 60 * 60));
            const bool win = mode == CatalogOptions::Autoplay::Win;
            EXPECT_EQ(Finished, std::vector<bool>{win});
            // Two greens give 120 and two misses -60, so both outcomes take exactly two slaps on
            // every level.
            EXPECT_EQ(Total(), win ? 120 : -60);
            EXPECT_EQ(Controller->SlapCounter(), 2);
        }
    }
}

} // namespace
