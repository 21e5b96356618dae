/*
 * Drives the vending-machine shop through the mini-game host and reads the outcome from the
 * manager, the scene and the host's records. Start wraps a list of levels in a prefab and has the
 * host load it; Insert drags a note into the machine, and Settle lets the display count up and the
 * payment be judged. Tests then look at the manager's state, the scene's texts and last animation,
 * and the Scores and Finishes that reached the host. Timing matters throughout, because scoring,
 * popup and finish come at different delays after the judgement. The offer tests replace the ad
 * calls with their own functions and raise the button and ad events by hand.
 */
#include "../framework/HostedMiniGameFixture.h"

#include "engine/animation/Animator.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/automat_shopping/AutomatMachineClips.h"
#include "game/minigames/automat_shopping/AutomatMoneyBehaviour.h"
#include "game/minigames/automat_shopping/AutomatShoppingMiniGameManager.h"
#include "game/minigames/automat_shopping/AutomatShoppingTemplate.h"
#include "game/minigames/automat_shopping/AutomatStackBehaviour.h"
#include "game/minigames/automat_shopping/AutomatStackContainerBehaviour.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "services/ads/TL_AdUtility.h"

namespace {

using namespace AutomatShoppingMiniGame;
using GameMechBehaviours::GameItems::AutomatMoneyBehaviour;
using Managers::MiniGameSystemManager;
using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;
using State = AutomatShoppingMiniGameManager::State;

// The prices are cast unchecked, so pass values of the price enum. The item matters just to tests
// that look at which object is on show.
AutomatShoppingLevel ShopLevel(int total, int left, int mid, int right, SaledObject item = SaledObject::YellowStar) {
    return {.saledObject = item,
            .leftStackPrice = static_cast<AutomatPriceTypes>(left),
            .midStackPrice = static_cast<AutomatPriceTypes>(mid),
            .rightStackPrice = static_cast<AutomatPriceTypes>(right),
            .totalPrice = total};
}

// The mini-game in the real host, played with scripted pointer input.
class AutomatShoppingTest : public Testing::HostedMiniGameFixture {
protected:
    // The event cleanup is a static call, so it needs no manager object to be called on after the
    // fixture's own teardown has run.
    void TearDown() override {
        HostedMiniGameFixture::TearDown();
        AutomatShoppingMiniGameManager::ClearEvents();
    }
    // The index goes to the host as given: it may lie past the end of the list, and the list may
    // be empty. Tests below rely on both.
    void Start(std::vector<AutomatShoppingLevel> levels, int index = 0) {
        StartHosted(LevelIDs::Ha, MiniGameTypes::AutomatShopping, AutomatShoppingMiniGame::MakePrefab({}, std::move(levels)),
                    index);
    }
    // Dereferences the instance without a check, so call it after Start and while a manager
    // exists. A restart creates the mini-game again, so fetch it anew instead of keeping a
    // reference across one.
    static AutomatShoppingMiniGameManager& Game() { return *AutomatShoppingMiniGameManager::Instance(); }
    // Looks the note up on each call, so the same side gives a different note once the top one has
    // been inserted.
    static AutomatMoneyBehaviour* Top(Side side) { return Game().Stack(side)->ActiveStack()->TopMostMoney(); }
    Engine::Vec2 ScreenOf(Engine::Vec3 world) {
        const Engine::Vec3 s = AutomatShoppingMiniGameManager::Camera()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Keeps the note's own x and takes the depth from the machine's trigger, at height 0. The drag
    // therefore runs straight towards the machine whichever pile the note lies on.
    Engine::Vec2 PadPoint(const AutomatMoneyBehaviour& note) {
        Engine::Vec3 goal = Game().GetLinks().MachineTrigger->GetTransform().Position();
        goal.x = note.GetTransform().Position().x;
        goal.y = 0.0f;
        return ScreenOf(goal);
    }
    // Drags the side's top note onto the pad and lets go once it has gone in.
    void Insert(Side side) {
        // Held for the whole drag, because asking for the side's top again after the insertion
        // would give the next note. A failed ASSERT in this helper leaves the helper but not the
        // test that called it.
        AutomatMoneyBehaviour* note = Top(side);
        ASSERT_NE(note, nullptr);
        const Engine::Vec2 from = ScreenOf(note->GetTransform().Position());
        const Engine::Vec2 to = PadPoint(*note);
        Press(from);
        // Ten moves, one a frame, each a tenth of the way; at i = 10 the pointer is exactly on the
        // pad.
        for (int i = 1; i <= 10; ++i) {
            StepFrames(1);
            Move(glm::mix(from, to, i / 10.0f));
        }
        // Losing control is the sign that the machine has taken the note. Letting go before that
        // would send the note back to its pile, so the release has to wait for it.
        ASSERT_TRUE(StepUntil([note] { return !note->IsControlEnabled(); }, 120)) << "the note never reached the slot";
        Release(to);
        StepFrames(1);
    }
    // Waits for the display to count and the machine to judge.
    void Settle() { StepSeconds(AutomatShoppingMiniGameManager::CountUpDuration + 0.4); }
    // The scene animator's state: the last trigger's clip.
    std::string LastTrigger() { return Game().GetLinks().SceneAnimator->CurrentStateName(); }

};

TEST_F(AutomatShoppingTest, SetsUpTheLevelOfTheWrappedIndex) {
    Start({ShopLevel(30, 10, 20, 50), ShopLevel(70, 20, 50, 100, SaledObject::WhiteDiamond)}, 9);
    // 9 modulo 2 is 1, the second entry.
    EXPECT_EQ(Game().CurrentLevel().totalPrice, 70) << "index 9 of two levels plays the second";
    EXPECT_EQ(Game().GetLinks().CurrentPriceTagText->Value(), "70");
    EXPECT_EQ(Game().GetLinks().InsertedMoneyText->Value(), "0");
    EXPECT_FALSE(Game().GetLinks().YellowStar->ActiveSelf());
    EXPECT_TRUE(Game().GetLinks().WhiteDiamond->ActiveSelf());
    for (Side side : {Side::Left, Side::Mid, Side::Right}) {
        SCOPED_TRACE(static_cast<int>(side));
        auto* pile = Game().Stack(side)->ActiveStack();
        ASSERT_NE(pile, nullptr);
        EXPECT_TRUE(pile->Owner().ActiveSelf());
        EXPECT_EQ(Game().Stack(side)->GetPriceType(), Game().CurrentLevel().PriceOf(side));
        const auto& notes = pile->MoneyBehaviours();
        for (std::size_t i = 0; i < notes.size(); ++i) {
            // The list runs from the bottom note to the top one, so the last entry is the one
            // switched on.
            EXPECT_EQ(notes[i]->Enabled(), i + 1 == notes.size()) << "only the top note can be taken";
            EXPECT_EQ(notes[i]->GetSide(), side);
        }
    }
}

// How far the vending machine moves while a clip plays, frame by frame.
struct MachineMotion {
    // Lift is measured from the resting height and turn as an absolute angle about y. Both are
    // running maxima that start at 0, so a dip below the rest position does not show in
    // HighestLift.
    float HighestLift = 0.0f;
    float WidestTurn = 0.0f;
    Engine::Vec3 EndPosition{0.0f};
    Engine::Vec3 EndAngles{0.0f};
};

TEST_F(AutomatShoppingTest, TheMachineHopsOnAWinAndShakesOnALossThenStandsStill) {
    Start({ShopLevel(30, 10, 20, 50)});
    Engine::GameObject* machine = Game().Owner().Find("Automat");
    ASSERT_NE(machine, nullptr);
    // Read before any clip plays; lifts and the landing position are measured against it.
    const Engine::Vec3 rest = machine->GetTransform().LocalPosition();
    auto play = [&](const char* trigger, float seconds) {
        Game().GetLinks().SceneAnimator->SetTrigger(trigger);
        MachineMotion motion;
        // Steps the clip's length at 60 frames a second plus 30 frames, half a second to spare, so
        // the end pose is read after the clip is over.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) + 30; ++frame) {
            StepFrames(1);
            const Engine::Transform& t = machine->GetTransform();
            motion.HighestLift = std::max(motion.HighestLift, t.LocalPosition().y - rest.y);
            motion.WidestTurn = std::max(motion.WidestTurn, std::abs(t.LocalEulerAngles().y));
        }
        motion.EndPosition = machine->GetTransform().LocalPosition();
        motion.EndAngles = machine->GetTransform().LocalEulerAngles();
        return motion;
    };
    const MachineMotion win = play("LevelCompleted", AutomatMachineClips::HopSeconds);
    // The pose is sampled once a frame and may miss the exact peak, so four fifths of the height
    // is enough.
    EXPECT_GT(win.HighestLift, AutomatMachineClips::HopHeight * 0.8f) << "it hops";
    EXPECT_LT(win.WidestTurn, 0.01f);
    EXPECT_LT(glm::distance(win.EndPosition, rest), 1e-3f) << "and lands where it stood";

    const MachineMotion loss = play("LevelFailed", AutomatMachineClips::ShakeSeconds);
    EXPECT_GT(loss.WidestTurn, AutomatMachineClips::ShakeDegrees * 0.5f) << "it shakes its head";
    EXPECT_LT(loss.HighestLift, 1e-3f);
    EXPECT_LT(glm::length(loss.EndAngles), 0.01f) << "and faces the player again";
}

// Inserted lists the sides in the order they are paid. The last note has to be the one that
// decides the level, because the test expects Won or Lost right after it.
struct PaymentCase {
    const char* Name;
    AutomatShoppingLevel Played;
    std::vector<Side> Inserted;
    bool Wins;
};

class AutomatShoppingPaymentTest : public AutomatShoppingTest, public ::testing::WithParamInterface<PaymentCase> {};

TEST_P(AutomatShoppingPaymentTest, ExactPaymentWinsOtherwiseTheLevelIsLost) {
    const PaymentCase& c = GetParam();
    Start({c.Played});
    // Added up from the prices of the inserted notes, as a reference for both the manager's amount
    // and the text on the display.
    int paid = 0;
    for (Side side : c.Inserted) {
        Insert(side);
        Settle();
        paid += Value(c.Played.PriceOf(side));
    }
    EXPECT_EQ(Game().InsertedMoneyAmount(), paid);
    EXPECT_EQ(Game().GetLinks().InsertedMoneyText->Value(), std::to_string(paid));
    if (c.Wins) {
        EXPECT_EQ(Game().CurrentState(), State::Won);
        EXPECT_EQ(LastTrigger(), "LevelCompleted");
        // Comparing the whole list also catches a score that is given twice.
        EXPECT_EQ(Scores, (std::vector<int>{100}));
        // Settle has already run 0.4 s past the count, so this stops about 0.1 s short of a delay
        // that starts when the count ends. The second step then crosses it.
        StepSeconds(AutomatShoppingMiniGameManager::FinishDelay - 0.5);
        EXPECT_TRUE(Finishes.empty()) << "the win is shown for a while first";
        // The host reports the finish after its freeze frame.
        StepSeconds(0.5 + MiniGameSystemManager::FreezeDuration + 0.1);
        EXPECT_EQ(Finishes, (std::vector<bool>{true}));
    } else {
        EXPECT_EQ(Game().CurrentState(), State::Lost);
        EXPECT_EQ(LastTrigger(), "LevelFailed");
        EXPECT_TRUE(Scores.empty());
        // No popup yet: the offer is declined, costing the level's score.
        StepSeconds(AutomatShoppingMiniGameManager::PopupDelay + 0.1);
        EXPECT_EQ(Scores, (std::vector<int>{-100}));
        EXPECT_TRUE(Finishes.empty());
        // The score goes down at once when the offer is declined, while the finish follows after
        // DeclineDelay and the host's freeze. That is why Finishes is still empty just above.
        StepSeconds(AutomatShoppingMiniGameManager::DeclineDelay + MiniGameSystemManager::FreezeDuration + 0.1);
        EXPECT_EQ(Finishes, (std::vector<bool>{false}));
    }
}

// A single 20 towards 30 loses when the piles are 20, 20 and 50, since the 10 left is smaller than
// any note. With a pile of tens the same 20 leaves the level open, and it takes a second one, 40
// in all, to lose. Three 20s towards 60 leave 40, 20 and then 0, and the first two can still be
// filled.
INSTANTIATE_TEST_SUITE_P(
    Payments, AutomatShoppingPaymentTest,
    ::testing::Values(PaymentCase{"TwentyThenTen", ShopLevel(30, 10, 20, 50), {Side::Mid, Side::Left}, true},
                      PaymentCase{"FiftyOverPays", ShopLevel(30, 10, 20, 50), {Side::Right}, false},
                      PaymentCase{"TwoTwentiesOverPay", ShopLevel(30, 10, 20, 50), {Side::Mid, Side::Mid}, false},
                      PaymentCase{"TenLeftByTwentiesIsUnfillable", ShopLevel(30, 20, 20, 50), {Side::Left}, false},
                      PaymentCase{"ThreeFromOnePile", ShopLevel(60, 20, 50, 100), {Side::Left, Side::Left, Side::Left}, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AutomatShoppingTest, AFillableRemainderUncoversTheNextNoteOfThatPile) {
    Start({ShopLevel(30, 10, 20, 50)});
    // Kept to check afterwards that this very note was hidden and that another one took its place.
    AutomatMoneyBehaviour* first = Top(Side::Mid);
    Insert(Side::Mid);
    Settle();
    // 20 of 30 leaves 10, which the left pile can still pay, so the level is not decided.
    EXPECT_EQ(Game().CurrentState(), State::Playing);
    EXPECT_FALSE(first->Owner().ActiveSelf()) << "the note went into the machine";
    AutomatMoneyBehaviour* next = Top(Side::Mid);
    ASSERT_NE(next, first);
    EXPECT_TRUE(next->Enabled());
    EXPECT_FALSE(LastTrigger().empty());
    EXPECT_NE(LastTrigger(), "Idle") << "the machine reacted to the note";
    EXPECT_GE(Count("HapticPlayed"), 2) << "a light impact on the press, medium ones on the insertion";
}

TEST_F(AutomatShoppingTest, ANoteLetGoAwayFromTheSlotReturnsToItsPlace) {
    Start({ShopLevel(30, 10, 20, 50)});
    AutomatMoneyBehaviour* note = Top(Side::Left);
    const Engine::Vec3 home = note->GetTransform().Position();
    const Engine::Vec2 from = ScreenOf(home);
    Press(from);
    StepFrames(1);
    // The offset is 1 unit long, as 0.8 and 0.6 are the sides of a right triangle. Half of that is
    // asked for below, which allows the note to trail behind the finger.
    Move(ScreenOf(home + Engine::Vec3(0.8f, 0.0f, 0.6f)));
    StepSeconds(0.5);
    EXPECT_GT(glm::distance(note->GetTransform().Position(), home), 0.5f) << "the note follows the finger";
    Release(ScreenOf(home + Engine::Vec3(0.8f, 0.0f, 0.6f)));
    StepSeconds(1.0);
    EXPECT_LT(glm::distance(note->GetTransform().Position(), home), 0.05f);
    EXPECT_TRUE(note->IsControlEnabled());
    EXPECT_EQ(Game().InsertedMoneyAmount(), 0);
    EXPECT_EQ(LastTrigger(), "MoneyReleased");
}

TEST_F(AutomatShoppingTest, TwoNotesInsertedWhileTheDisplayCountsBothCount) {
    Start({ShopLevel(30, 10, 20, 50)});
    AutomatMoneyBehaviour* ten = Top(Side::Left);
    AutomatMoneyBehaviour* twenty = Top(Side::Mid);
    // Start and target points are read before either press, because PadPoint and ScreenOf depend
    // on where the notes lie at that moment.
    const Engine::Vec2 fromTen = ScreenOf(ten->GetTransform().Position());
    const Engine::Vec2 fromTwenty = ScreenOf(twenty->GetTransform().Position());
    const Engine::Vec2 toTen = PadPoint(*ten);
    const Engine::Vec2 toTwenty = PadPoint(*twenty);
    // Pointers 0 and 1 each hold one note and must keep their numbers through move and release.
    Press(fromTen, 0);
    Press(fromTwenty, 1);
    for (int i = 1; i <= 10; ++i) {
        StepFrames(1);
        Move(glm::mix(fromTen, toTen, i / 10.0f), 0);
        Move(glm::mix(fromTwenty, toTwenty, i / 10.0f), 1);
    }
    ASSERT_TRUE(StepUntil([&] { return !ten->IsControlEnabled() && !twenty->IsControlEnabled(); }, 120));
    StepSeconds(0.2);
    EXPECT_TRUE(Game().IsCounting()) << "both went in within the count";
    // PaidAmount already includes both notes while the display is still counting.
    // InsertedMoneyAmount is checked after Settle, when the count has caught up.
    EXPECT_EQ(Game().PaidAmount(), 30);
    Release(toTen, 0);
    Release(toTwenty, 1);
    Settle();
    EXPECT_EQ(Game().InsertedMoneyAmount(), 30);
    EXPECT_EQ(Game().CurrentState(), State::Won);
}

TEST_F(AutomatShoppingTest, NothingCountsOnceTheLevelIsDecided) {
    Start({ShopLevel(30, 10, 20, 50)});
    Insert(Side::Mid);
    Settle();
    Insert(Side::Left);
    Settle();
    ASSERT_EQ(Game().CurrentState(), State::Won);
    for (Side side : {Side::Left, Side::Mid, Side::Right}) {
        EXPECT_FALSE(Top(side)->Enabled()) << "every note is switched off";
    }
    // A note that was on its way in when the level was decided.
    AutomatMoneyBehaviour::moneyPlacedToMachine.Raise(AutomatPriceTypes::Price_50, Side::Right);
    Settle();
    EXPECT_EQ(Game().InsertedMoneyAmount(), 30);
    EXPECT_EQ(Game().CurrentState(), State::Won);
    StepSeconds(AutomatShoppingMiniGameManager::FinishDelay + 1.0);
    // One entry means that the late note caused no second finish.
    EXPECT_EQ(Finishes, (std::vector<bool>{true}));
    EXPECT_EQ(Scores, (std::vector<int>{100}));
}

// VideoAvailable is what the ad call answers when asked to show a video. Result is raised
// afterwards in each case, so NoVideo also shows that a reward arriving after a refused video
// restarts nothing.
struct OfferCase {
    const char* Name;
    bool VideoAvailable;
    AdResult Result;
    bool Restarts;
};

class AutomatShoppingOfferTest : public AutomatShoppingTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(AutomatShoppingOfferTest, TheRewardedOfferRestartsOnlyOnItsOwnReward) {
    const OfferCase& c = GetParam();
    int opened = 0;
    std::vector<std::string> shown;
    // Both replacements are set before Start and capture local variables by reference, so they are
    // usable just while this test body runs.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetOpener([&](const Engine::Template*) { ++opened; });
    GameMechBehaviours::MiniGames::RewardedOptionSeam::SetAdShower([&](const std::string& placement) {
        shown.push_back(placement);
        return c.VideoAvailable;
    });
    Start({ShopLevel(30, 10, 20, 50)});
    Insert(Side::Right);
    Settle();
    ASSERT_EQ(Game().CurrentState(), State::Lost);
    StepSeconds(AutomatShoppingMiniGameManager::PopupDelay);
    EXPECT_EQ(opened, 1);
    GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Raise();
    // The second press has to be ignored; a second entry in shown would mean two videos for one
    // offer.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::WatchButtonClicked.Raise();
    EXPECT_EQ(shown, (std::vector<std::string>{"AutomatShoppingRewarded"})) << "one video per offer";
    // Another placement's result is not ours.
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "SomeoneElse", AdResult::REWARD);
    // With a video running, another placement's result must not end the level. Without one the
    // level may already have finished as lost, so that case is let through.
    EXPECT_TRUE(Finishes.empty() || !c.VideoAvailable);
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", "AutomatShoppingRewarded", c.Result);
    // Pressed after the result is in. A decline would cost 100 points, so the empty Scores below
    // shows that it had no effect.
    GameMechBehaviours::MiniGames::RewardedOptionSeam::NoThanksButtonClicked.Raise();
    StepSeconds(1.5);
    EXPECT_TRUE(Scores.empty()) << "no decline once the video was asked for";
    if (c.Restarts) {
        EXPECT_TRUE(Finishes.empty());
        // The first creation comes from Start, the second from the restart.
        EXPECT_EQ(Count("MiniGameCreated"), 2) << "the level is loaded again";
        ASSERT_NE(AutomatShoppingMiniGameManager::Instance(), nullptr);
        EXPECT_EQ(Game().CurrentState(), State::Playing);
        EXPECT_EQ(Game().InsertedMoneyAmount(), 0);
    } else {
        EXPECT_EQ(Finishes, (std::vector<bool>{false}));
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, AutomatShoppingOfferTest,
                         ::testing::Values(OfferCase{"Reward", true, AdResult::REWARD, true},
                                           OfferCase{"Closed", true, AdResult::CLOSE, false},
                                           OfferCase{"Error", true, AdResult::ERROR, false},
                                           OfferCase{"NoVideo", false, AdResult::REWARD, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AutomatShoppingTest, AnEmptyLevelListEndsTheLevelWithAMessage) {
    // Has to exist before Start, because the error is logged while the level is being set up.
    Engine::LogCapture capture(Ctx().GetLog());
    Start({});
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Error, "AutomatShoppingMiniGameManager: no levels to play"));
    StepSeconds(1.0);
    // Without levels the mini-game still reports a loss to the host, so the player is not left in
    // a level that cannot end.
    EXPECT_EQ(Finishes, (std::vector<bool>{false}));
}

} // namespace
