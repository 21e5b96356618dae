/*
 * Plays whole rounds on a single instance by tapping the bar inside or outside the green, then
 * checks scores, counter, animations and the finish. A round starts with six rolls and needs three
 * hits; it is offered a second chance once the rolls left cannot supply the missing hits. The
 * later tests answer that offer through the static ad and popup events, and call Start() again to
 * play the host's part in the reload. What was bought passes from one instance to the next in
 * static state, so the order of reward and Start() matters.
 */
#include "TimingThrowFixture.h"

#include "engine/log/Log.h"

#include <set>

namespace {

using Testing::TimingThrowFixture;
using GameMechBehaviours::MiniGames::RewardedOptionSeam;
using TimingThrowMoney::TimingThrowRollMiniGameManager;
using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;

using TimingThrowRoundTest = TimingThrowFixture;

TEST_F(TimingThrowRoundTest, ThreeHitsWinHalfASecondAfterTheThirdResult) {
    Start();
    EXPECT_EQ(Counter(), "0/3");
    for (int i = 0; i < 3; ++i) {
        ThrowAndSettle(true);
    }
    EXPECT_EQ(Scores, (std::vector<int>{25, 25, 25}));
    EXPECT_EQ(Counter(), "3/3");
    // Taken in the frame where the third score appeared, so the difference below is the pause
    // before the finish. The tolerance leaves room for whole frames.
    const double resultAt = GetTime().TimeSinceStart();
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_NEAR(GetTime().TimeSinceStart() - resultAt, 0.5, 0.05);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // The three rolls left never rose.
    for (int i = 3; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RollAnimator(i)->CurrentStateName(), "Idle");
    }
    // Three more seconds would show a second finish or a fourth roll thrown after the win.
    StepSeconds(3.0);
    EXPECT_EQ(Finished.size(), 1u);
    EXPECT_EQ(Scores.size(), 3u);
}

// Four misses out of six leave two rolls for three hits, so the round is lost before the rolls run
// out. No opener is set here, and the offer turns straight into a failure.
TEST_F(TimingThrowRoundTest, FourMissesOfferTheSecondChanceAndWithoutAPopupTheLevelFails) {
    Start();
    std::vector<float> widths;
    for (int i = 0; i < 4; ++i) {
        // The width is read only once the bar waits, so it belongs to the throw that follows.
        // ThrowAndSettle() then finds the bar ready.
        ASSERT_TRUE(StepUntil([this] { return Bar().WaitingForInput; }));
        widths.push_back(Bar().CurrentPercentage());
        ThrowAndSettle(false);
    }
    // Entries 0, 1, 2 of the level's widths, then the third again.
    const auto& percentages = Game->BarPercentages();
    EXPECT_EQ(widths, (std::vector<float>{percentages[0] / 100.0f, percentages[1] / 100.0f, percentages[2] / 100.0f,
                                          percentages[2] / 100.0f}));
    EXPECT_EQ(Scores, (std::vector<int>{-15, -15, -15, -15}));
    EXPECT_EQ(Counter(), "0/3");
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_EQ(Finished, std::vector<bool>{false});
    EXPECT_EQ(Ctx().Trace().RecordedOf("SecondChanceOffered").size(), 1u);
    // No fifth roll was thrown.
    EXPECT_EQ(RollAnimator(4)->CurrentStateName(), "Idle");
    EXPECT_FALSE(Haptics().Played().empty());
}

// After five rolls there are two hits and one roll left, 2 + 1 = 3, so the round must stay alive
// without an offer until the sixth.
TEST_F(TimingThrowRoundTest, MixedRoundWinsOnTheLastRoll) {
    Start();
    const bool plan[] = {false, true, false, true, false, true};
    for (bool hit : plan) {
        ThrowAndSettle(hit);
    }
    EXPECT_EQ(Counter(), "3/3");
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_EQ(Scores, (std::vector<int>{-15, 25, -15, 25, -15, 25}));
}

TEST_F(TimingThrowRoundTest, EveryFailAnimationPlaysAtMostOncePerLevel) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding before Start() makes all random choices of the new instance follow from this
        // seed, and four seeds try different orders.
        Ctx().GetRandom().Seed(seed);
        Start();
        std::set<std::string> played;
        for (int i = 0; i < 4; ++i) {
            ThrowAndSettle(false);
            played.insert(RollAnimator(i)->CurrentStateName());
        }
        // The set drops duplicates, so a repeated animation would leave fewer than four names.
        EXPECT_EQ(played.size(), 4u);
        for (const std::string& name : played) {
            EXPECT_EQ(name.rfind("Money_Roll_Fail_", 0), 0u) << name;
        }
        // Two indexes remain after four misses, so the list is not refilled within a level.
        EXPECT_EQ(Game->FailAnimIndexes().size(), 2u);
    }
}

TEST_F(TimingThrowRoundTest, TapsWhileTheBarIsNotWaitingAreIgnored) {
    Start();
    // The bar is coming up: its "On_Enable" is playing.
    ASSERT_TRUE(StepUntil([this] { return Bar().IsShown(); }));
    ASSERT_FALSE(Bar().WaitingForInput);
    Tap(BarOnScreen());
    ASSERT_TRUE(StepUntil([this] { return Bar().WaitingForInput; }));
    // The roll is still in its rise state, so the early tap did not throw it.
    EXPECT_EQ(RollAnimator(0)->CurrentStateName(), "Money_Roll_Rise_1");
    // A click with no pointer held down (a stray call) is ignored too.
    Bar().OnClick();
    // An accepted click would have ended the wait.
    EXPECT_TRUE(Bar().WaitingForInput);
    ThrowAndSettle(true);
    // While the roll flies, taps change nothing.
    Tap(BarOnScreen());
    StepSeconds(0.5);
    // A second entry here would mean that the later tap had counted as another throw.
    EXPECT_EQ(Scores, std::vector<int>{25});
}

TEST_F(TimingThrowRoundTest, AHitShredsTheRollAndShakesTheShredder) {
    Start();
    Throw(true);
    // The roll's mesh being switched off is taken as the moment of shredding, so the wait does not
    // depend on the length of the flight.
    ASSERT_TRUE(StepUntil([this] { return !RollAnimator(0)->Owner().Find("Mesh")->ActiveSelf(); }));
    // The trigger is taken on the shredder animator's next update.
    StepFrames(1);
    EXPECT_FALSE(Ctx().Trace().RecordedOf("HapticPlayed").empty());
    auto* shredder = RollAnimator(0)->Owner().GetScene().Find("Shredder");
    ASSERT_NE(shredder, nullptr);
    EXPECT_EQ(shredder->GetComponent<Engine::Animator>()->CurrentStateName(), "Shred");
}

// The second chance: what each answer of the rewarded video does.
struct RewardCase {
    // Becomes the suffix of the generated test's name, so it must be unique and hold only
    // characters that GoogleTest accepts there.
    const char* Name;
    // The placement the video result is reported for; a result for a different one must not touch
    // the offer.
    const char* From;
    AdResult Result;
    // With both flags false the offer is still open: neither a restart nor a finish may arrive.
    bool Restarts;
    bool Fails;
};

class TimingThrowSecondChanceTest : public TimingThrowFixture, public ::testing::WithParamInterface<RewardCase> {
protected:
    // Four misses with a popup that stays open until the test answers.
    void LoseTheRound() {
        // The opener only counts, so the round stays undecided until the test raises an answer.
        GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([this](const Engine::Template*) { ++PopupsOpened; });
        Start();
        for (int i = 0; i < 4; ++i) {
            ThrowAndSettle(false);
        }
        ASSERT_TRUE(StepUntil([this] { return PopupsOpened == 1; }));
    }
    int PopupsOpened = 0;
};

TEST_P(TimingThrowSecondChanceTest, AnswersTheOffer) {
    const RewardCase& c = GetParam();
    LoseTheRound();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", c.From, c.Result);
    // Leaves time for a delayed finish, and for a wrong one in the case where nothing should
    // happen.
    StepSeconds(1.0);
    EXPECT_EQ(Restarts, c.Restarts ? 1 : 0);
    EXPECT_EQ(Finished, c.Fails ? std::vector<bool>{false} : std::vector<bool>{});
    // The reward lowers the count to three at once, before a new instance is built.
    EXPECT_EQ(TimingThrowRollMiniGameManager::RollCount(), c.Restarts ? 3 : 6);
}

INSTANTIATE_TEST_SUITE_P(Results, TimingThrowSecondChanceTest,
                         ::testing::Values(RewardCase{"Reward", "TimingThrowRollRewarded", AdResult::REWARD, true, false},
                                           RewardCase{"Closed", "TimingThrowRollRewarded", AdResult::CLOSE, false, true},
                                           RewardCase{"Error", "TimingThrowRollRewarded", AdResult::ERROR, false, true},
                                           RewardCase{"OtherPlacement", "FlickMatchRewarded", AdResult::REWARD, false,
                                                      false}),
                         [](const auto& info) { return std::string(info.param.Name); });

using TimingThrowSecondChanceRunTest = TimingThrowSecondChanceTest;

// TEST_F works on this parameterised fixture as long as nothing in the test calls GetParam(),
// which has no value here.
TEST_F(TimingThrowSecondChanceRunTest, TheBoughtRoundHasThreeRollsAndNeedsTwoHits) {
    LoseTheRound();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "TimingThrowRollRewarded", AdResult::REWARD);
    ASSERT_EQ(Restarts, 1);
    // The host loads the level again: a fresh instance.
    Start();
    EXPECT_EQ(TimingThrowRollMiniGameManager::RollCount(), 3);
    EXPECT_EQ(Counter(), "0/2");
    // Index 3 is the fourth roll, which a round of three switches off.
    EXPECT_FALSE(RollAnimator(3)->Owner().ActiveSelf());
    ThrowAndSettle(true);
    ThrowAndSettle(true);
    // Two hits finish the round although a third roll is left.
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // The next level starts with six rolls again.
    Start();
    EXPECT_EQ(TimingThrowRollMiniGameManager::RollCount(), 6);
    EXPECT_EQ(Counter(), "0/3");
}

// The purchase is good for one Start(): the first uses it up, so the second finds the normal six
// rolls and three hits.
TEST_F(TimingThrowSecondChanceRunTest, ARestartFromThePanelDuringTheSecondChanceStartsOverWithSixRolls) {
    LoseTheRound();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "TimingThrowRollRewarded", AdResult::REWARD);
    Start();
    ASSERT_EQ(Counter(), "0/2");
    // The panel's restart loads the level again without a video.
    Start();
    EXPECT_EQ(TimingThrowRollMiniGameManager::RollCount(), 6);
    EXPECT_EQ(Counter(), "0/3");
    EXPECT_TRUE(RollAnimator(5)->Owner().ActiveSelf());
}

TEST_F(TimingThrowSecondChanceRunTest, TheBoughtRoundCanBeLostAndBoughtAgain) {
    LoseTheRound();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "TimingThrowRollRewarded", AdResult::REWARD);
    Start();
    ThrowAndSettle(false);
    ThrowAndSettle(false);
    // One roll left for two hits: offered again.
    ASSERT_TRUE(StepUntil([this] { return PopupsOpened == 2; }));
    EXPECT_EQ(Finished, std::vector<bool>{});
    // Declining stands in for the popup's button and must end the round as a loss.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise();
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_EQ(Finished, std::vector<bool>{false});
    StepSeconds(1.0);
    // The level is already decided, so neither answer may finish it twice or restart it.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "TimingThrowRollRewarded", AdResult::REWARD);
    EXPECT_EQ(Finished.size(), 1u);
    // Start() begins the count anew, so the reward raised before the bought round does not show
    // here.
    EXPECT_EQ(Restarts, 0);
}

TEST_F(TimingThrowSecondChanceRunTest, WatchingWithNoVideoFailsInsteadOfWaitingForEver) {
    LoseTheRound();
    // The capture must exist before the button is raised, because the warning and the failure both
    // come within that call, with no frame stepped.
    Engine::LogCapture log(Ctx().GetLog());
    GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Raise();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "TimingThrowRollMiniGameManager: no rewarded video to show"));
    EXPECT_EQ(Finished, std::vector<bool>{false});
}

} // namespace
