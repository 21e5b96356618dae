/*
 * Checks how a second-chance offer turns the popup's buttons and a rewarded video's result into
 * one of the kind's actions: restart, fail, or a decline of its own. A test installs an opener and
 * an ad shower in the static seam, makes an offer, then raises the button and result events
 * itself. Each action writes its name to Ran, which shows what ran and how often. An offer stays
 * pending until it is answered or cancelled, and events that come after that must do nothing.
 */
#include "game/minigames/framework/SecondChanceOffer.h"

#include "engine/log/Log.h"
#include "engine/scene/Template.h"
#include "game/minigames/framework/RewardedOptionSeam.h"
#include "services/ads/TL_AdUtility.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GameMechBehaviours::MiniGames::RewardedOptionSeam;
using GameMechBehaviours::MiniGames::SecondChanceOffer;
using Vesperline::TransportLayer::AdResult;
using Vesperline::TransportLayer::TL_AdUtility;

// The offer hands this name to the ad shower and takes only results that come back under it.
constexpr const char* Placement = "KindRewarded";

// The offer as a kind sees it, over the popup's seam with no screens: the
// test presses the popup's buttons and answers for the ad layer.
class SecondChanceOfferSeamTest : public ::testing::Test {
protected:
    // The openers and showers capture locals of the test by reference, so they must not stay
    // installed in the static seam after it.
    void TearDown() override {
        RewardedOptionSeam::Reset();
        TL_AdUtility::Reset();
    }

    void Offer(bool ownDecline, const Engine::Template* variant = nullptr) {
        SecondChanceOffer::Actions actions{.Restart = [this] { Ran.push_back("restart"); },
                                           .Fail = [this] { Ran.push_back("fail"); }};
        // Without a Decline action the offer falls back to Fail, which is why the same button
        // gives "fail" in the first row of the table and "decline" in the second.
        if (ownDecline) {
            actions.Decline = [this] { Ran.push_back("decline"); };
        }
        _offer.Offer(Placement, std::move(actions),
                     {.Variant = variant, .Log = &_log, .NoVideoWarning = "Kind: no rewarded video to show"});
    }

    // Declared before the offer, which is given its address, so it is destroyed after the offer.
    Engine::Log _log;
    SecondChanceOffer _offer;
    std::vector<std::string> Ran;
};

TEST_F(SecondChanceOfferSeamTest, EachAnswerRunsExactlyOneAction) {
    enum class Press { NoThanks, Watch, Nothing };
    struct Case {
        const char* Name;
        bool OwnDecline;
        Press Button;
        bool VideoReady;
        const char* From; // the placement a result comes for, or none
        AdResult Result;
        std::vector<std::string> Ran;
    };
    // The rows that are easy to get wrong: a reward for "MoneyBubble" runs nothing and leaves the
    // offer pending, a missing video runs "fail" even though the kind has its own decline, and a
    // result under the right placement counts although no button was pressed.
    const Case cases[] = {
        {"declined, plain", false, Press::NoThanks, true, nullptr, AdResult::NONE, {"fail"}},
        {"declined, the kind's own decline", true, Press::NoThanks, true, nullptr, AdResult::NONE, {"decline"}},
        {"watched to the end", true, Press::Watch, true, Placement, AdResult::REWARD, {"restart"}},
        {"closed early", true, Press::Watch, true, Placement, AdResult::CLOSE, {"fail"}},
        {"failed to show", true, Press::Watch, true, Placement, AdResult::ERROR, {"fail"}},
        {"another placement's reward", true, Press::Watch, true, "MoneyBubble", AdResult::REWARD, {}},
        {"no video to show fails, not declines", true, Press::Watch, false, nullptr, AdResult::NONE, {"fail"}},
        {"the kind's own result while the popup is up", true, Press::Nothing, true, Placement, AdResult::REWARD,
         {"restart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Ran and the offer are shared by the rows, so each row starts from an empty list and ends
        // with a Cancel.
        Ran.clear();
        int opened = 0;
        RewardedOptionSeam::SetOpener([&opened](const Engine::Template*) { ++opened; });
        int shown = 0;
        RewardedOptionSeam::SetAdShower([&shown, &c](const std::string& placement) {
            EXPECT_EQ(placement, Placement);
            ++shown;
            return c.VideoReady;
        });
        Engine::LogCapture log(_log);
        Offer(c.OwnDecline);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(_offer.IsPending());
        if (c.Button == Press::NoThanks) {
            RewardedOptionSeam::NoThanksButtonClicked.Raise();
        } else if (c.Button == Press::Watch) {
            RewardedOptionSeam::WatchButtonClicked.Raise();
            // A second press and a late decline while the video plays change nothing.
            RewardedOptionSeam::WatchButtonClicked.Raise();
            RewardedOptionSeam::NoThanksButtonClicked.Raise();
            // This holds for the row without a video as well: its first press already fails the
            // offer, so the second must not reach the shower again.
            EXPECT_EQ(shown, 1);
        }
        if (c.From != nullptr) {
            TL_AdUtility::OnRewardedAdWatched.Raise("unit", c.From, c.Result);
        }
        EXPECT_EQ(Ran, c.Ran);
        // Pending and answered exclude each other: the offer still waits exactly in the row where
        // no action ran.
        EXPECT_EQ(_offer.IsPending(), c.Ran.empty());
        EXPECT_EQ(log.Contains(Engine::Log::Level::Warning, "Kind: no rewarded video to show"), !c.VideoReady);
        if (!c.Ran.empty()) {
            // Whatever comes after the answer is not an answer.
            TL_AdUtility::OnRewardedAdWatched.Raise("unit", Placement, AdResult::REWARD);
            RewardedOptionSeam::NoThanksButtonClicked.Raise();
            EXPECT_EQ(Ran, c.Ran) << "a late answer ran another action";
        }
        // Drops the offer that the row with the other placement leaves waiting, so it cannot
        // answer in the next row.
        _offer.Cancel();
    }
}

TEST_F(SecondChanceOfferSeamTest, WithNoPopupTheOfferIsDeclinedAtOnce) {
    // No opener is installed, so the answer must come before Offer returns, with no button raised.
    Offer(false);
    EXPECT_EQ(Ran, std::vector<std::string>{"fail"});
    Ran.clear();
    Offer(true);
    EXPECT_EQ(Ran, std::vector<std::string>{"decline"});
    EXPECT_FALSE(_offer.IsPending());
}

TEST_F(SecondChanceOfferSeamTest, TheKindsVariantReachesThePopupAndCancelSilencesTheOffer) {
    const Engine::Template variant;
    std::vector<const Engine::Template*> opened;
    RewardedOptionSeam::SetOpener([&opened](const Engine::Template* given) { opened.push_back(given); });
    Offer(false, &variant);
    // Made while the first offer still waits: the popup is opened again, this time with a null
    // variant. The one Cancel below must then silence everything.
    Offer(false);
    EXPECT_EQ(opened, (std::vector<const Engine::Template*>{&variant, nullptr}));
    _offer.Cancel();
    RewardedOptionSeam::NoThanksButtonClicked.Raise();
    TL_AdUtility::OnRewardedAdWatched.Raise("unit", Placement, AdResult::REWARD);
    EXPECT_TRUE(Ran.empty()) << "a cancelled offer (the kind deactivated) answers nothing";
}

} // namespace
