/*
 * Opens the second-chance popup with its default or a given variant and follows each way out:
 * retry, decline, countdown and missing video. The popup builds a variant when it opens and
 * removes it when it closes, while static events report the player's choice. The later fixture
 * puts the offer on top, which turns these choices and the ad result into one restart or one
 * failure. The ad script is set before the screens are assembled, and buttons are pressed after
 * the opening has enabled them.
 */
#include "ScreensFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScreenRects.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardedOptionPopupUI.h"
#include "game/ui/RewardedOptionPopupVariantUI.h"
#include "game/minigames/framework/SecondChanceOffer.h"

namespace Testing {
namespace {

using UI::Popups::RewardedOptionPopupUI;
using UI::Popups::RewardedOptionPopupVariantUI;
using GameMechBehaviours::MiniGames::SecondChanceOffer;
using Variant = RewardedOptionPopupVariantUI;

// Counts the popup's two outcome events next to the popup's own state, so a test can tell a
// decline from a watch even after the variant is gone.
class RewardedOptionPopupUITest : public ScreensFixture {
protected:
    // The base fixture is set up first, then the counters are attached. The subscriptions are
    // stored because the handlers have to stay attached for the whole test.
    void SetUp() override {
        ScreensFixture::SetUp();
        _counters.push_back(RewardedOptionPopupUI::NoThanksClicked.Subscribe([this] { ++NoThanks; }));
        _counters.push_back(RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe([this] { ++Watch; }));
    }
    RewardedOptionPopupUI& Popup() { return *Screens->GetPopupUI<RewardedOptionPopupUI>(UI::PopupTypes::RewardedOptionPopup); }
    Variant& Current() { return *Popup().CurrentPopupObject(); }
    // Wraps a typed pointer, so even the default null arrives as a template pointer with no value.
    // That differs from an empty any, which one test below passes on purpose.
    void Open(const Engine::Template* variant = nullptr) {
        Screens->ChangeToPopup(UI::PopupTypes::RewardedOptionPopup, std::any(variant));
    }
    // Until the variant's opening has enabled its buttons.
    void Shown() { StepSeconds(Variant::OpeningSeconds + 0.1); }
    int VariantsInScene() {
        int count = 0;
        for (auto* v : GetScene().FindOrCreateRoot("Game").GetComponentsInChildren<Variant>(true)) {
            // A variant that is marked for destruction can still be found in the scene, so it is
            // left out of the count.
            count += v->Owner().IsDestroying() ? 0 : 1;
        }
        return count;
    }

    int NoThanks = 0;
    int Watch = 0;

private:
    std::vector<Engine::Subscription> _counters;
};

TEST_F(RewardedOptionPopupUITest, OneVariantLivesExactlyWhileThePopupIsOpen) {
    Assemble();
    EXPECT_EQ(VariantsInScene(), 0);
    Open();
    ASSERT_NE(Popup().CurrentPopupObject(), nullptr);
    EXPECT_EQ(VariantsInScene(), 1);
    // Opens again without closing first, and with an empty argument. The old variant has to go as
    // the new one comes, so the count stays at 1.
    Screens->ChangeToPopup(UI::PopupTypes::RewardedOptionPopup, std::any());
    StepFrames(1);
    EXPECT_EQ(VariantsInScene(), 1) << "reopening replaces the variant";
    Screens->CloseCurrentPopup();
    StepFrames(1);
    EXPECT_EQ(Popup().CurrentPopupObject(), nullptr);
    EXPECT_EQ(VariantsInScene(), 0);
}

TEST_F(RewardedOptionPopupUITest, AMiniGameMayPassItsOwnVariant) {
    Assemble();
    int built = 0;
    // Adds a bare variant without any buttons, so a null retry button is the sign that this
    // template was used and not the default one. The popup is handed a pointer to it, and the
    // template stays alive until the test ends.
    const Engine::Template own{.Name = "OwnVariant", .Build = [&built](Engine::GameObject& root) {
                                   ++built;
                                   root.AddComponent<Variant>();
                               }};
    Open(&own);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Popup().CurrentPopupObject()->GetLinks().RetryButton, nullptr);
    Screens->CloseCurrentPopup();
    Open();
    EXPECT_EQ(built, 1) << "without one the default variant is used";
    EXPECT_NE(Popup().CurrentPopupObject()->GetLinks().RetryButton, nullptr);
}

TEST_F(RewardedOptionPopupUITest, ButtonsWaitForTheOpeningThenTheCountdownDeclines) {
    Assemble();
    Open();
    EXPECT_FALSE(Current().GetLinks().RetryButton->Interactable());
    EXPECT_FALSE(Current().GetLinks().NoThanksButton->Interactable());
    // A tap that comes too early must be lost and not kept for later, or the popup would decline
    // as soon as its opening ends.
    TapButton(*Current().GetLinks().NoThanksButton);
    EXPECT_EQ(NoThanks, 0) << "pressed before the opening finished";
    Shown();
    EXPECT_TRUE(Current().GetLinks().RetryButton->Interactable());
    // The helper has already run 0.1 seconds of the countdown. This step stops 0.2 seconds short
    // of its end and the next goes 0.2 seconds past it.
    StepSeconds(Variant::CountdownSeconds - 0.3);
    EXPECT_EQ(NoThanks, 0);
    StepSeconds(0.4);
    EXPECT_EQ(NoThanks, 1) << "the countdown ran out";
    EXPECT_FALSE(Popup().IsOpen());
    // Another full countdown passes to show that a closed popup does not decline a second time.
    StepSeconds(Variant::CountdownSeconds);
    EXPECT_EQ(NoThanks, 1);
}

TEST_F(RewardedOptionPopupUITest, RetryWithAVideoClosesWithOneWatchEvent) {
    Assemble();
    const std::size_t sent = Sent("UI_Button_SecondChance").size();
    Open();
    Shown();
    TapButton(*Current().GetLinks().RetryButton);
    EXPECT_EQ(Watch, 1);
    EXPECT_EQ(NoThanks, 0);
    EXPECT_FALSE(Popup().IsOpen());
    // One press must send one analytics event, with the level counted from one.
    ASSERT_EQ(Sent("UI_Button_SecondChance").size(), sent + 1);
    EXPECT_EQ(Parameter(Sent("UI_Button_SecondChance").back(), "LevelIndex"), "1");
    EXPECT_EQ(Parameter(Sent("UI_Button_SecondChance").back(), "LevelTag"), "Aa");
}

TEST_F(RewardedOptionPopupUITest, RetryWithoutAVideoLeavesTheDeclinePathOpen) {
    Sdk::AdNetworkScript empty = FillingScript();
    empty.Default.FillProbability = 0.0;
    // An ad network that never fills has to be in place before assembly, so the popup finds no
    // video when it opens.
    CreateServices(TL::ServiceSet::Production, empty);
    Assemble();
    ASSERT_FALSE(TL::TL_AdUtility::HasRewardedVideo());
    Open();
    Shown();
    EXPECT_LT(Current().GetLinks().VideoSign->GetColor().A, 1.0f) << "no video: the sign is greyed";
    // A retry that finds no video reports nothing and keeps the popup open. It locks itself but
    // leaves the decline button usable, so the player is not stuck.
    TapButton(*Current().GetLinks().RetryButton);
    EXPECT_EQ(Watch, 0);
    EXPECT_TRUE(Popup().IsOpen());
    EXPECT_FALSE(Current().GetLinks().RetryButton->Interactable());
    EXPECT_TRUE(Current().GetLinks().NoThanksButton->Interactable());
    // The popup's own retry path (the variant is bypassed) still reports it.
    Popup().OnCurrentPopupRetryButtonClicked();
    EXPECT_EQ(Watch, 1);
    EXPECT_EQ(Traced("FeedbackShown"), 1);
    EXPECT_EQ(Ctx().Trace().RecordedOf("FeedbackShown").back().value("text", ""), "No video available!");
    Engine::Text* feedback = Screens->GetLinks().FeedbackText;
    EXPECT_EQ(feedback->Value(), "No video available!");
    EXPECT_TRUE(feedback->Owner().ActiveSelf());
    // The text has to disappear by itself once its time is over, with the popup still open.
    StepSeconds(Managers::UIManager::FeedbackSeconds + 0.1);
    EXPECT_FALSE(feedback->Owner().ActiveSelf()) << "gone once it has played";
}

// Retrying costs a video: the retry button carries the video sign, bright
// while a video is ready (greyed while none is, below).
TEST_F(RewardedOptionPopupUITest, TheRetryButtonCarriesTheVideoSign) {
    Assemble();
    ASSERT_TRUE(TL::TL_AdUtility::HasRewardedVideo());
    Open();
    Shown();
    const Engine::Image* sign = Current().GetLinks().VideoSign;
    ASSERT_NE(sign, nullptr);
    const Engine::Vec2 screen = Ctx().ScreenSize();
    const auto signBox = Engine::ScreenRects::OfGraphic(*sign, screen);
    const auto buttonBox = Engine::ScreenRects::OfGraphic(*Current().GetLinks().RetryButton->TargetGraphic, screen);
    ASSERT_TRUE(signBox && buttonBox);
    // An empty sign box would make the overlap check below pass with 0 equal to 0, so its area is
    // checked first.
    ASSERT_GT(signBox->Area(), 0);
    // The overlap is as large as the sign itself only when no part of the sign sticks out of the
    // button.
    EXPECT_EQ(signBox->Intersect(*buttonBox).Area(), signBox->Area()) << "the sign lies on the retry button";
    EXPECT_EQ(sign->GetColor(), Engine::Colors::White);
}

// The second-chance flow a failing mini-game runs through the popup.
class SecondChanceOfferTest : public RewardedOptionPopupUITest {
protected:
    void Offer(const std::string& placement = "MiniGameSecondChance") {
        // Both callbacks count into this fixture, so the sum of the two shows how often an offer
        // was settled.
        _offer.Offer(placement, {.Restart = [this] { ++Restarts; }, .Fail = [this] { ++Fails; }});
    }
    SecondChanceOffer _offer;
    int Restarts = 0;
    int Fails = 0;
};

TEST_F(SecondChanceOfferTest, ExactlyOneOutcomePerOffer) {
    struct Case {
        const char* Name;
        double CloseEarly;         // the ad network's chance to close before the reward
        bool Retry;                // retry, or decline
        int Restarts;
        int Fails;
    };
    // A retry alone decides nothing: with a close chance of 0 the reward comes and gives a
    // restart, with a chance of 1 the video ends early and gives a failure. Declining fails
    // without a video.
    const Case cases[] = {
        {"watched to the end", 0.0, true, 1, 0},
        {"closed early", 1.0, true, 0, 1},
        {"declined", 0.0, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        // The same fixture object is set up again for each case, so its counters keep their values
        // and have to be cleared by hand.
        Restarts = 0;
        Fails = 0;
        Sdk::AdNetworkScript script = FillingScript();
        script.Default.CloseEarlyProbability = c.CloseEarly;
        CreateServices(TL::ServiceSet::Production, script);
        Assemble();
        Offer();
        ASSERT_TRUE(Popup().IsOpen());
        Shown();
        TapButton(c.Retry ? *Current().GetLinks().RetryButton : *Current().GetLinks().NoThanksButton);
        // Another screen's reward must not count for this offer.
        TL::TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MoneyBubble", TL::AdResult::REWARD);
        // Still zero after a reward for another placement, since the offer has to match the
        // placement it was made with.
        EXPECT_EQ(Restarts, 0);
        StepSeconds(4.0);
        EXPECT_EQ(Restarts, c.Restarts);
        EXPECT_EQ(Fails, c.Fails);
        EXPECT_FALSE(_offer.IsPending());
        // The offer is already settled, so even a reward with its own placement must not add a
        // second outcome.
        TL::TL_AdUtility::OnRewardedAdWatched.Raise("unit", "MiniGameSecondChance", TL::AdResult::REWARD);
        EXPECT_EQ(Restarts + Fails, 1) << "a late result changes nothing";
    }
}

TEST_F(SecondChanceOfferTest, NoScreensOrNoVideoFailCleanly) {
    // Made before Assemble, so there is no popup to show and the failure has to be reported within
    // the call.
    Offer();
    EXPECT_EQ(Fails, 1) << "no screen manager: declined at once";
    Sdk::AdNetworkScript empty = FillingScript();
    empty.Default.FillProbability = 0.0;
    CreateServices(TL::ServiceSet::Production, empty);
    Assemble();
    Offer();
    Shown();
    // Calls the popup's retry directly, past the variant's own check for a video. The failure
    // count goes from 1 to 2 with no time stepped, so the offer does not wait for an ad result.
    Popup().OnCurrentPopupRetryButtonClicked();
    EXPECT_EQ(Fails, 2) << "nothing to show: no result will come, so it fails now";
    EXPECT_EQ(Restarts, 0);
}

} // namespace
} // namespace Testing
