/*
 * Plays note-shredding levels through real pointer taps and simulated frames, and checks the
 * scores, triggers, haptics, counter text and final result. A test starts its own level list,
 * steps until the note is in the state it needs, then taps. PlayNote returns only once the note
 * index has moved on or the level has finished, so checks placed after it see the outcome of that
 * throw. Scores, Finished and Started keep adding up within a test, which is why they are compared
 * as whole lists or exact counts.
 */
#include "SMSShreddingFixture.h"

#include "engine/log/Log.h"
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace Testing {
namespace {

using Scenario = GameMechBehaviours::GameItems::SMSMoneyBehaviour::ThrowScenarios;
using HapticTypes = Haptics::HapticTypes;

class SMSMiniGameManagerTest : public SMSShreddingFixture {
protected:
    // Searches the whole record, so it proves that a haptic was played but not when or how often.
    bool Played(HapticTypes type) {
        const auto& played = Haptics().Played();
        return std::find(played.begin(), played.end(), type) != played.end();
    }
    // Reads the first TextMesh found under the game's owner. Callers step at least one frame
    // first, so that the text has caught up with the score.
    std::string Counter() { return Game->Owner().GetComponentInChildren<Engine::TextMesh>()->Value(); }
};

TEST_F(SMSMiniGameManagerTest, SetUpActivatesTheLevelsNotesAndStartsOnce) {
    // Index 7 is past both entries. The two levels differ in both numbers, so playing the wrong
    // one would show as 3 and 2 instead of 5 and 4.
    Start({{.moneyCount = 3, .minimumScoreAmount = 2}, {.moneyCount = 5, .minimumScoreAmount = 4}}, 7);
    // An index past the end plays the last level.
    EXPECT_EQ(Game->MoneyCountInLevel(), 5);
    EXPECT_EQ(Manager::TextRemainRight(), 4);
    EXPECT_EQ(Game->TextRemainLeft(), 0);
    EXPECT_EQ(Started, 1);
    // Counts active notes rather than the length of the list, which would not show whether unused
    // notes were left switched on.
    int active = 0;
    for (auto* money : Game->Moneys()) {
        active += money->Owner().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 5);
    StepFrames(1);
    EXPECT_EQ(Counter(), "0/4");
    ASSERT_TRUE(WaitForSliding());
    EXPECT_EQ(Current(), Game->Moneys().front());
}

TEST_F(SMSMiniGameManagerTest, ATapSendsTheNoteInOrOutByTheMouthBorders) {
    struct Case {
        Scenario Where;
        int Score;
        int Shredded;
        const char* ShredderTrigger;
        HapticTypes Haptic;
    };
    // Each row pairs a throw with what must follow from it: a hit pays 25 and counts as shredded,
    // a miss costs 15 and triggers the first enlargement of the shredder.
    const Case cases[] = {
        {Scenario::In, 25, 1, "MoneyShredEnd", HapticTypes::MediumImpact},
        {Scenario::FailOut, -15, 0, "Enlarge1", HapticTypes::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Where));
        // The framework sets the fixture up once per test, so each row rebuilds it by hand.
        // Otherwise the scores and haptics of the first row would leak into the second.
        TearDown();
        SetUp();
        // With a goal of 2 out of 5 notes, a single hit does not win and a single miss leaves 4
        // notes, so the level is still running after either row.
        Start({{.moneyCount = 5, .minimumScoreAmount = 2}});
        PlayNote(c.Where);
        EXPECT_EQ(Scores, std::vector<int>{c.Score});
        EXPECT_EQ(Game->TextRemainLeft(), c.Shredded);
        EXPECT_EQ(Game->ScoredMoneyInSession(), c.Shredded);
        EXPECT_EQ(Game->Owner().GetComponentInChildren<SMSMiniGame::SMSShredderData>()->LastTrigger(), c.ShredderTrigger);
        EXPECT_TRUE(Played(HapticTypes::LightImpact));
        EXPECT_TRUE(Played(c.Haptic));
        EXPECT_TRUE(Finished.empty());
        StepFrames(2);
        EXPECT_EQ(Counter(), c.Shredded == 1 ? "1/2" : "0/2");
        // The next note comes in and slides.
        ASSERT_TRUE(WaitForSliding());
        EXPECT_EQ(Current(), Game->Moneys()[1]);
        EXPECT_FALSE(Game->Moneys()[0]->Owner().ActiveSelf());
    }
}

TEST_F(SMSMiniGameManagerTest, AMissIsCaughtByTheNetOrTheShredderEdge) {
    Start({{.moneyCount = 5, .minimumScoreAmount = 1}});
    ASSERT_TRUE(WaitForSliding());
    // Far out: past the shredder into the net.
    ASSERT_TRUE(StepUntil([&] { return std::fabs(CurrentX()) > 2.05f; }));
    // The pointer is kept before the tap, because Current() moves on to the next note once this
    // one is done.
    Money* wide = Current();
    Tap(ScreenCentre());
    ASSERT_TRUE(StepUntil([&] { return wide->State() == Money::States::Caught; }));
    EXPECT_EQ(wide->LastTrigger(), "Puf");
    EXPECT_LT(wide->GetTransform().Position().z, Money::MissFlightZ);
    ASSERT_TRUE(StepUntil([&] { return Game->MoneyIndex() == 1; }));

    // Just past the border: against the shredder's edge, and it drops.
    ASSERT_TRUE(WaitForSliding());
    // The absolute value accepts the band on either side of the mouth. The band is narrow, so the
    // position is tested while stepping and the tap follows at once.
    ASSERT_TRUE(StepUntil([&] {
        const float x = std::fabs(CurrentX());
        return x > 1.15f && x < 1.35f;
    }));
    Money* close = Current();
    Tap(ScreenCentre());
    ASSERT_TRUE(StepUntil([&] { return Game->MoneyIndex() == 2; }));
    EXPECT_EQ(close->LastTrigger(), "Crumble");
    EXPECT_NEAR(close->GetTransform().Position().y, Money::CrashDropY, 1e-3f);
    // Both kinds of miss cost the same 15; only their triggers and end positions differ.
    EXPECT_EQ(Scores, (std::vector<int>{-15, -15}));
}

TEST_F(SMSMiniGameManagerTest, ReachingTheNeededCountWinsWithNotesLeft) {
    Start({{.moneyCount = 6, .minimumScoreAmount = 2}});
    PlayNote(Scenario::In);
    PlayNote(Scenario::In);
    ASSERT_TRUE(StepUntil([&] { return !Finished.empty(); }));
    // The extra three seconds give a second finish report or a fourth note time to appear. The
    // list must still hold one win, and the index must stay at 2 with four notes unplayed.
    StepSeconds(3.0);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_EQ(Game->MoneyIndex(), 2);
    EXPECT_EQ(Total(), 50);
    EXPECT_FALSE(Game->IsFreshTryOffered());
}

TEST_F(SMSMiniGameManagerTest, LosingUntilTheGoalIsOutOfReachOffersAFreshTryAndDecliningFails) {
    Start({{.moneyCount = 5, .minimumScoreAmount = 3}});
    Engine::LogCapture log(Ctx().GetLog());
    PlayNote(Scenario::FailOut);
    PlayNote(Scenario::FailOut);
    // After two losses three notes are left for a goal of three, so the level can still be won.
    // The pause gives an offer made too early time to show.
    StepSeconds(1.0);
    EXPECT_FALSE(Game->IsFreshTryOffered());
    PlayNote(Scenario::FailOut);
    // Two notes left for three needed: offered after the third loss.
    ASSERT_TRUE(StepUntil([&] { return Game->IsFreshTryOffered(); }, 60));
    EXPECT_EQ(Game->MoneyIndex(), 3);
    EXPECT_EQ(Game->ShredderEnlargementLevel(), 2);
    const auto enlarged = Ctx().Trace().RecordedOf("AnimatorTrigger");
    // The trace also holds other animators' triggers, so only names starting with "Enlarge" are
    // kept. Three losses yield two entries, in step with the enlargement level of 2 above.
    std::vector<std::string> steps;
    for (const auto& line : enlarged) {
        if (line["trigger"].get<std::string>().rfind("Enlarge", 0) == 0) {
            steps.push_back(line["trigger"]);
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"Enlarge1", "Enlarge2"}));
    // No popup in this build: the offer is declined and the level fails once.
    ASSERT_TRUE(StepUntil([&] { return !Finished.empty(); }));
    StepSeconds(3.0);
    EXPECT_EQ(Finished, std::vector<bool>{false});
    // Three misses at -15 each; failing the level adds no further penalty.
    EXPECT_EQ(Total(), -45);
    EXPECT_EQ(Current(), Game->Moneys()[3]) << "no further note is brought in";
    EXPECT_FALSE(Current()->WaitingForInput);
}

TEST_F(SMSMiniGameManagerTest, TheFreshTryFollowsTheRewardedResultOfItsOwnPlacement) {
    for (const VideoAnswer& c : VideoAnswers()) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        // The answer is prepared after the rebuild, which would discard it, and before the level
        // can make its offer.
        AnswerTheOffer(c, "WheelRewarded");
        Engine::LogCapture log(Ctx().GetLog());
        // With one note and a goal of one, a single miss already puts the goal out of reach and
        // leads to the offer.
        Start({{.moneyCount = 1, .minimumScoreAmount = 1}});
        PlayNote(Scenario::FailOut);
        StepSeconds(3.0);
        EXPECT_EQ(Restarts, c.Restarts);
        EXPECT_EQ(Finished, c.Finished);
        // Comparing the two booleans checks both directions: the warning must appear when no ad is
        // available and must be absent when one is.
        EXPECT_EQ(log.Contains(Engine::Log::Level::Warning,
                               "SMSMiniGameManager: no rewarded video to show; the level fails"),
                  !c.AdAvailable);
    }
}

TEST_F(SMSMiniGameManagerTest, TapsOutsideTheSlideDoNothing) {
    Start({{.moneyCount = 3, .minimumScoreAmount = 1}});
    // Coming in.
    StepFrames(10);
    // An assert, because the tap below proves nothing if the note has already begun to slide.
    ASSERT_EQ(Current()->State(), Money::States::ComingIn);
    Tap(ScreenCentre());
    EXPECT_EQ(Current()->State(), Money::States::ComingIn);

    // Dropping and shredding.
    Money* first = Current();
    TapWhen(Scenario::In);
    ASSERT_TRUE(StepUntil([&] { return first->State() == Money::States::Shredding; }));
    // Spreads five taps over 30 frames, so that they fall at different moments of the shredding
    // and not just at its start.
    for (int i = 0; i < 5; ++i) {
        Tap(ScreenCentre());
        StepFrames(6);
    }
    ASSERT_TRUE(StepUntil([&] { return !Scores.empty(); }));
    EXPECT_EQ(Scores, std::vector<int>{25});
    StepSeconds(2.0);
    EXPECT_EQ(Finished, std::vector<bool>{true});
    EXPECT_EQ(Scores, std::vector<int>{25});
}

TEST_F(SMSMiniGameManagerTest, AFlyingNoteTakesNoSecondTap) {
    Start({{.moneyCount = 3, .minimumScoreAmount = 1}});
    TapWhen(Scenario::FailOut);
    Money* flying = Current();
    // Makes sure that the second tap reaches a note in flight; the single -15 at the end then
    // shows that it was ignored.
    ASSERT_EQ(flying->State(), Money::States::Flying);
    Tap(ScreenCentre());
    ASSERT_TRUE(StepUntil([&] { return Game->MoneyIndex() == 1; }));
    EXPECT_EQ(Scores, std::vector<int>{-15});
}

TEST_F(SMSMiniGameManagerTest, MissingLevelDataFailsTheLevelInsteadOfWaiting) {
    // The capture has to exist before Start, since the error is logged while the level is being
    // activated.
    Engine::LogCapture log(Ctx().GetLog());
    Start({});
    // The level reports its start and its failure without a frame being stepped in between.
    EXPECT_EQ(Started, 1);
    EXPECT_EQ(Finished, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "SMSMiniGameManager: no level data or no notes; the level fails"));
}

} // namespace
} // namespace Testing
