/*
 * Plays the flick-match game headlessly and checks what the player and the host would see:
 * animator states, haptics, scores and the finish result. A test starts a level, steps frames
 * until the bar accepts input, then taps at the bar's screen position when the indicator is where
 * a hit or a miss needs it. Misses use up the matches one by one until the second-chance offer
 * opens, which the tests answer by raising the ad and popup events themselves. The last tests need
 * no running game and check only the level data and its parser.
 */
#include "../framework/MiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/flick_match/FlickMatchBar.h"
#include "game/minigames/flick_match/FlickMatchTemplate.h"
#include "game/minigames/flick_match/ThrowMatchMiniGameManager.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "game/minigames/framework/TimingBarLevels.h"
#include "services/ads/TL_AdUtility.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using GameMechBehaviours::MiniGames::FlickMatchBar;
using GameMechBehaviours::MiniGames::ThrowMatchMiniGameManager;
using Haptics::HapticTypes;
using GameMechBehaviours::MiniGames::RewardedOptionSeam;
using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;
namespace FlickMatch = GameMechBehaviours::MiniGames::FlickMatch;

// One flick-match instance from its template, activated as the host does,
// with taps going through the pointer queue onto the invisible button.
class FlickMatchTest : public Testing::MiniGameFixture<ThrowMatchMiniGameManager> {
protected:
    ThrowMatchMiniGameManager& Start(int levelIndex = 0) {
        return MiniGameFixture::Start(FlickMatch::MakePrefab({}), levelIndex);
    }
    FlickMatchBar& Bar() { return *Game->Bar(); }
    // Projects the bar's world position through the game's own camera, so a tap still lands on it
    // if the layout or camera changes. Needs a started game.
    Engine::Vec2 BarOnScreen() {
        const Engine::Vec3 screen = Game->MiniGameCamera()->WorldToScreenPoint(Bar().GetTransform().Position());
        return Engine::Vec2(screen.x, screen.y);
    }
    Engine::Animator& MatchBox() { return *Root->Find("MatchBox")->GetComponent<Engine::Animator>(); }
    Engine::Animator& Stack() { return *Root->Find("MoneyStack")->GetComponent<Engine::Animator>(); }

    // Taps once, on the first frame that gives the wanted outcome. A miss waits until the
    // indicator is more than 0.5 left of the green's edge, because on long frames a tap can hit
    // slightly outside the drawn green. The assertion leaves only this helper, so the calling test
    // carries on after a timeout.
    void Strike(bool hit) {
        ASSERT_TRUE(StepUntil([this, hit] {
            return Bar().WaitingForInput &&
                   (hit ? Bar().IsIndicatorInGreen() : Bar().IndicatorX() < Bar().GreenLeftX() - 0.5f);
        })) << "the bar never came up";
        Tap(BarOnScreen());
    }
    // Misses every match of the level and waits for the offer.
    void BreakEveryMatch() {
        // No wait is needed between strikes, as Strike itself waits for the next match's bar to
        // accept input.
        for (int i = 0; i < Game->AllMatchCount(); ++i) {
            Strike(false);
        }
        ASSERT_TRUE(StepUntil([this] { return !Game->Bar()->WaitingForInput && Game->IsOfferOpen(); }));
    }
    // Tells whether the type is anywhere in the recorded haptics, not when or how often it was
    // played.
    bool Played(HapticTypes type) const {
        const auto& played = Haptics().Played();
        return std::find(played.begin(), played.end(), type) != played.end();
    }
};

TEST_F(FlickMatchTest, TheHostKeepsItsRestartButtonHidden) {
    Start();
    EXPECT_TRUE(Game->HideRestartButton());
    EXPECT_TRUE(Game->HasOwnRestartSystem());
}

TEST_F(FlickMatchTest, AHitStrikesTheMatchBurnsTheStackAndWinsOnce) {
    Start();
    // The bar comes up only after the stack has fallen and the box risen.
    ASSERT_TRUE(StepUntil([this] { return Bar().IsShown(); }));
    EXPECT_EQ(MatchBox().CurrentStateName(), "MatchBox_Rise");
    Strike(true);
    // Checked straight after the tap, with no further stepping: the match must react to the tap
    // itself, not to a later animation event.
    EXPECT_EQ(MatchBox().CurrentStateName(), "Match1_Success");
    EXPECT_TRUE(Played(HapticTypes::Success));
    ASSERT_TRUE(StepUntil([this] { return !Scores.empty(); }));
    // The score comes before the finish, while the stack is still burning and the vibration loop
    // still running. Once the finish is reported, the loop must have stopped.
    EXPECT_EQ(Scores, std::vector<int>{50});
    EXPECT_EQ(Stack().CurrentStateName(), "MoneyStack_Burn");
    EXPECT_TRUE(Managers::VibrationManager::HasRunningLoop());
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_EQ(Finished, std::vector<bool>{true});
    // The burn's continuous light impact; the heavy one 0.6 s in meets the
    // haptic gate the loop keeps closing, as every haptic during a loop does.
    EXPECT_TRUE(Played(HapticTypes::LightImpact));
    EXPECT_FALSE(Managers::VibrationManager::HasRunningLoop());
    // Time enough for a repeated finish to show up.
    StepSeconds(3.0);
    EXPECT_EQ(Finished.size(), 1u);
}

TEST_F(FlickMatchTest, EachMissBreaksAMatchAndTheNextRisesWithItsOwnWidth) {
    Start(3);
    const std::vector<int> widths = Game->BarPercentages();
    ASSERT_EQ(Game->AllMatchCount(), static_cast<int>(widths.size()));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(StepUntil([this] { return Bar().WaitingForInput; }));
        // The level stores whole percents while the bar reports a fraction, so a width of 30 is
        // expected as 0.3.
        EXPECT_FLOAT_EQ(Bar().CurrentPercentage(), static_cast<float>(widths[i]) / 100.0f);
        EXPECT_EQ(Game->CurrentMatchCount(), static_cast<int>(i));
        Strike(false);
        // The match count starts at 0 but the animator states start at 1: the first miss, with i
        // at 0, ends in Match1_Fail.
        EXPECT_EQ(MatchBox().CurrentStateName(), "Match" + std::to_string(i + 1) + "_Fail");
        EXPECT_TRUE(Played(HapticTypes::Warning));
    }
    EXPECT_TRUE(Scores.empty());
}

// A slow device draws the indicator a long jump apart each frame: a zone
// narrower than the jump would be stepped over, on a steady frame rate on
// every pass. Every crossing of the middle still shows the player a frame
// whose tap hits, while at 60 Hz a tap hits just where the green is drawn.
TEST_F(FlickMatchTest, EveryPassOfTheIndicatorOffersAHitOnLongFrames) {
    Start();
    ASSERT_TRUE(StepUntil([this] { return Bar().WaitingForInput; }));
    // Takes a percent, not a fraction. At 12 the green reaches 0.12 * 5.8, about 0.7, to either
    // side of the middle.
    Bar().SetNewPercentage(12.0f);
    for (const double frame : {1.0 / 60.0, 0.09, 0.1}) {
        SCOPED_TRACE(frame);
        std::optional<std::pair<float, bool>> last;
        int crossings = 0;
        // Covers four seconds of play at each frame length: about 240 frames at 60 Hz, 44 at 0.09
        // s and 40 at 0.1 s.
        for (int i = 0; i < static_cast<int>(4.0 / frame); ++i) {
            Ctx().RunFrame(frame);
            const float x = Bar().IndicatorX();
            const bool hit = Bar().IsIndicatorInGreen();
            // Only the short frame is held to the drawn edges; on long frames a hit may also count
            // outside them.
            if (frame < 0.02) {
                EXPECT_EQ(hit, Bar().GreenLeftX() <= x && x <= Bar().GreenRightX()) << x;
            }
            // A change of sign between two frames is a pass over the middle. A jump from -0.8 to
            // 0.8 clears a green that ends near 0.7 on both sides, yet one of those two frames
            // must still report a hit.
            if (last && (last->first < 0.0f) != (x < 0.0f)) {
                ++crossings;
                EXPECT_TRUE(last->second || hit) << "stepped over the green from " << last->first << " to " << x;
            }
            last = std::make_pair(x, hit);
        }
        // Keeps the check above from passing merely because the indicator hardly moved.
        EXPECT_GE(crossings, 6);
    }
    ASSERT_TRUE(Bar().WaitingForInput);
}

TEST_F(FlickMatchTest, GreenZoneSpansItsShareOfTheIndicatorRange) {
    Start();
    // The indicator runs 5.8 to either side of the middle, so half the green is that share of 5.8:
    // 30 percent gives 1.74 and 100 percent fills the range.
    const struct {
        float Percent;
        float Half;
    } cases[] = {{30.0f, 1.74f}, {60.0f, 3.48f}, {100.0f, 5.8f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Percent);
        Bar().SetNewPercentage(c.Percent);
        EXPECT_NEAR(Bar().GreenLeftX(), -c.Half, 1e-4f);
        EXPECT_NEAR(Bar().GreenRightX(), c.Half, 1e-4f);
    }
}

TEST_F(FlickMatchTest, TapsOutsideTheWaitAreIgnored) {
    Start();
    // While the stack falls and the box rises.
    StepSeconds(0.5);
    Tap(BarOnScreen());
    // While the bar opens.
    ASSERT_TRUE(StepUntil([this] { return Bar().IsShown(); }));
    // The bar is visible but not yet accepting, which is the moment the next tap has to fall in.
    ASSERT_FALSE(Bar().WaitingForInput);
    Tap(BarOnScreen());
    EXPECT_EQ(MatchBox().CurrentStateName(), "MatchBox_Rise");
    Strike(false);
    // While the match breaks and the next one rises.
    Tap(BarOnScreen());
    StepSeconds(0.3);
    Tap(BarOnScreen());
    ASSERT_TRUE(StepUntil([this] { return Bar().WaitingForInput; }));
    // Four taps were made but only the one from Strike used up a match.
    EXPECT_EQ(Game->CurrentMatchCount(), 1);
    EXPECT_TRUE(Finished.empty());
}

// One answer to the offer and its outcome. NewBox and Fails are separate because an ad for another
// placement causes neither and leaves the offer unanswered.
struct RewardCase {
    const char* Name;
    const char* From;
    AdResult Result;
    bool NewBox;
    bool Fails;
};

class FlickMatchOfferTest : public FlickMatchTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(FlickMatchOfferTest, AnswersTheOffer) {
    const RewardCase& c = GetParam();
    int opened = 0;
    // Having an opener keeps the offer open instead of declined, so it must be set before the last
    // match breaks. This one only counts the calls.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([&opened](const Engine::Template*) { ++opened; });
    Start();
    BreakEveryMatch();
    EXPECT_EQ(opened, 1);
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", c.From, c.Result);
    StepFrames(2);
    // No finish may be reported after a reward either, since the level goes on with a new box.
    EXPECT_EQ(Finished, c.Fails ? std::vector<bool>{false} : std::vector<bool>{});
    if (c.NewBox) {
        EXPECT_EQ(Game->CurrentMatchCount(), 0);
        // The new box starts with its first match ready and the level's first width again.
        EXPECT_EQ(MatchBox().CurrentStateName(), "Match1_Idle");
        ASSERT_TRUE(StepUntil([this] { return Bar().WaitingForInput; }));
        EXPECT_FLOAT_EQ(Bar().CurrentPercentage(), static_cast<float>(Game->BarPercentages()[0]) / 100.0f);
        // The new box can be won.
        Strike(true);
        ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
        EXPECT_EQ(Finished, std::vector<bool>{true});
    }
}

INSTANTIATE_TEST_SUITE_P(Results, FlickMatchOfferTest,
                         ::testing::Values(RewardCase{"Reward", "FlickMatchRewarded", AdResult::REWARD, true, false},
                                           RewardCase{"Closed", "FlickMatchRewarded", AdResult::CLOSE, false, true},
                                           RewardCase{"Error", "FlickMatchRewarded", AdResult::ERROR, false, true},
                                           RewardCase{"OtherPlacement", "TimingThrowRollRewarded", AdResult::REWARD,
                                                      false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FlickMatchTest, WithoutAPopupTheOfferIsDeclinedAndTheLevelFailsOnce) {
    Start();
    // BreakEveryMatch is not used because it waits for an open offer; with no opener the offer is
    // declined and the level ends.
    for (int i = 0; i < Game->AllMatchCount(); ++i) {
        Strike(false);
    }
    ASSERT_TRUE(StepUntil([this] { return !Finished.empty(); }));
    EXPECT_EQ(Finished, std::vector<bool>{false});
    // A late answer changes nothing.
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "FlickMatchRewarded", AdResult::REWARD);
    GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise();
    StepSeconds(1.0);
    EXPECT_EQ(Finished.size(), 1u);
    EXPECT_FALSE(Bar().WaitingForInput);
}

TEST_F(FlickMatchTest, WatchingWithNoVideoFailsInsteadOfWaitingForEver) {
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([](const Engine::Template*) {});
    Start();
    BreakEveryMatch();
    // Capturing starts after the misses, so the warning can only come from the watch click.
    Engine::LogCapture log(Ctx().GetLog());
    GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Raise();
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Warning, "ThrowMatchMiniGameManager: no rewarded video to show"));
    // No frame is stepped after the click, so the failure must be reported within the event
    // itself.
    EXPECT_EQ(Finished, std::vector<bool>{false});
}

TEST(FlickMatchLevelsTest, ShippedLevelsFitTheBoxAndGrowHarder) {
    const auto loaded = GameMechBehaviours::MiniGames::TimingBarLevels::Load(FlickMatch::LevelFile(),
                                                                  {.Fewest = 1, .Most = FlickMatch::MaxMatches});
    ASSERT_TRUE(loaded.IsOk()) << loaded.ErrorMessage();
    const auto& levels = loaded.Value();
    ASSERT_GE(levels.size(), 5u);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the first width of each level is compared, and it must be strictly narrower than
        // the one before.
        EXPECT_LT(levels[i].BarPercentages[0], levels[i - 1].BarPercentages[0]);
    }
}

TEST(FlickMatchLevelsTest, RejectsMoreMatchesThanTheBoxHoldsAndNone) {
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {R"({"levels": [{"barPercentages": [50, 40, 30, 20, 15, 12]}]})",
         "f.json: level 0: \"barPercentages\" has 6 widths, at most 5 fit"},
        {R"({"levels": [{"barPercentages": []}]})", "f.json: level 0: \"barPercentages\" has 0 widths, needs 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // The text is parsed from memory; "f.json" is just the name that the error message must
        // begin with.
        const auto parsed =
            GameMechBehaviours::MiniGames::TimingBarLevels::Parse(c.Text, "f.json", {.Fewest = 1, .Most = FlickMatch::MaxMatches});
        ASSERT_FALSE(parsed.IsOk());
        EXPECT_EQ(parsed.ErrorMessage(), c.Message);
    }
}

} // namespace
