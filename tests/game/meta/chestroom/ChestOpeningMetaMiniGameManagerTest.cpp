/*
 * Plays the chest room from its opening to the end: keys are spent on chests, chests pay money, a
 * rewarded video brings more keys or opens the special chest, and the room finishes or is left.
 * Most tests call the room's click handlers directly and raise ad results by hand, then step real
 * time, because the room holds the game's time scale at 0. Results are read from the trace
 * ("ChestOpened", "ChestRoomFinished"), from the score and from the stored values. Score ranges
 * must be set before AssembleWithRoom, as the tests here do.
 */
#include "../ChestRoomFixture.h"

#include "engine/ui/Text.h"
#include "game/ui/GamePanelUI.h"

#include <climits>
#include <set>

namespace {

using Testing::ChestRoomFixture;
namespace TL = Vesperline::TransportLayer;
using GameMechBehaviours::MetaMiniGames::ChestOpening::BaseChestBehaviour;

TEST(ChestAmountTest, DrawsWithinTheRangeBothEndsIncludedAndNeverBelowZero) {
    struct Case {
        int Min, Max, Low, High;
    };
    // The -20 case shows negative amounts cut off at 0. The INT_MAX case reaches the largest int,
    // which a draw computing Max + 1 in int would overflow.
    const Case cases[] = {{50, 60, 50, 60}, {7, 8, 7, 8}, {3, 3, 3, 3}, {-20, 1, 0, 1}, {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX}};
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Min);
        // A fresh generator with a fixed seed for each case keeps the outcome repeatable; 400
        // draws are plenty for both ends of these small ranges to turn up.
        Engine::Random random(4);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            const int amount = BaseChestBehaviour::DrawAmount(random, log, c.Min, c.Max);
            ASSERT_GE(amount, c.Low);
            ASSERT_LE(amount, c.High);
            seen.insert(amount);
        }
        EXPECT_EQ(*seen.begin(), c.Low);
        EXPECT_EQ(*seen.rbegin(), c.High);
    }
    Engine::LogCapture capture(log);
    Engine::Random random(1);
    // A range given the wrong way round yields its first bound, 900, and a warning. The capture
    // starts after the loop, so the warning belongs to this call.
    EXPECT_EQ(BaseChestBehaviour::DrawAmount(random, log, 900, 100), 900);
    EXPECT_TRUE(capture.Contains(Engine::Log::Level::Warning, BaseChestBehaviour::ReversedRangeMessage));
}

class ChestOpeningMetaMiniGameManagerTest : public ChestRoomFixture {};

// Three keys, four chests clicked and one clicked twice. The repeat must not cost a key, or the
// third chest would stay shut; the fourth click comes with no key left and must do nothing.
TEST_F(ChestOpeningMetaMiniGameManagerTest, ThreeKeysOpenThreeChestsWithinTheNormalRangeAndPayThem) {
    Managers::GameConfig::SetNormalChestMinScore(100);
    Managers::GameConfig::SetNormalChestMaxScore(120);
    AssembleWithRoom();
    OpenRoom();
    const int before = Managers::GameDataManager::Score();
    auto chests = OrdinaryChests();
    ChestRoom->OnChestClicked(*chests[0]);
    // An opened chest takes no second key.
    ChestRoom->OnChestClicked(*chests[0]);
    EXPECT_NE(ChestRoom->GetUsableKey(), nullptr);
    ChestRoom->OnChestClicked(*chests[1]);
    // Leaving is not offered while a key is left; it appears together with the video offer once
    // the third is spent.
    EXPECT_FALSE(ButtonShown(ChestRoom->GetLinks().NoThanksButton));
    ChestRoom->OnChestClicked(*chests[2]);
    EXPECT_EQ(ChestRoom->GetUsableKey(), nullptr);
    EXPECT_TRUE(ButtonShown(ChestRoom->GetLinks().WatchRewardedButton));
    EXPECT_TRUE(ButtonShown(ChestRoom->GetLinks().NoThanksButton));
    ChestRoom->OnChestClicked(*chests[3]);
    EXPECT_FALSE(chests[3]->IsOpened());
    StepSeconds(1.0); // the openings run on real time
    const auto opened = Opened();
    ASSERT_EQ(opened.size(), 3u);
    int paid = 0;
    for (const auto& chest : opened) {
        EXPECT_FALSE(chest["rewarded"].get<bool>());
        EXPECT_GE(chest["amount"].get<int>(), 100);
        EXPECT_LE(chest["amount"].get<int>(), 120);
        paid += chest["amount"].get<int>();
    }
    // The sum of the traced amounts must match the score in memory, the stored score and the
    // session total, so a chest paid twice or left unsaved shows up.
    EXPECT_EQ(Managers::GameDataManager::Score(), before + paid);
    EXPECT_EQ(StoredInt(KeyData::ScoreKey), before + paid);
    EXPECT_EQ(Managers::RewardedKeysManager::SessionScoreOnlyNonRewarded, paid);
    EXPECT_EQ(StoredInt(KeyData::ChestRoomKeysKey), 0);
    EXPECT_EQ(StoredInt(KeyData::ChestRoomPayoutKey), 0);
}

// While the room holds the game's time, what it shows keeps up with every
// chest: one key fewer in its row, and the money counter over it at the
// stored total with the chest's money.
TEST_F(ChestOpeningMetaMiniGameManagerTest, TheKeysLeftAndTheCounterShowTheTruthAfterEveryChest) {
    AssembleWithRoom();
    OpenRoom();
    ASSERT_EQ(GetTime().TimeScale(), 0.0f);
    auto* panel = Screens->GetPanelUI<UI::Panels::GamePanelUI>(UI::PanelTypes::GamePanel);
    const Engine::Text& counter = *panel->GetLinks().CurrentScoreText;
    auto keysShown = [this] {
        int shown = 0;
        for (const auto* key : ChestRoom->GetLinks().KeyBehaviours) {
            const Engine::GameObject* look = key->Owner().FindDeep("Key");
            // A key counts as shown only if its look is active and not shrunk to almost nothing,
            // so either way of hiding a used key is accepted.
            shown += look != nullptr && look->ActiveInHierarchy() && look->GetTransform().LossyScale().x > 0.05f ? 1 : 0;
        }
        return shown;
    };
    EXPECT_EQ(keysShown(), 3);
    auto chests = OrdinaryChests();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ChestRoom->OnChestClicked(*chests[static_cast<std::size_t>(i)]);
        StepSeconds(1.5); // real time: the opening, the payment and the counter's rise
        // After the first chest (i = 0) two keys remain, after the third none.
        EXPECT_EQ(keysShown(), 2 - i);
        EXPECT_EQ(static_cast<int>(Opened().size()), i + 1);
        EXPECT_EQ(counter.Value(), std::to_string(Managers::GameDataManager::Score()));
    }
    EXPECT_TRUE(ChestRoom->IsOpen());
}

// Goes through both outcomes of the extra-keys video and then spends what it granted. The fixture
// needs at least six ordinary chests: 0 to 2 use up the first keys, 3 to 5 the extra ones.
TEST_F(ChestOpeningMetaMiniGameManagerTest, ExtraKeysComeOnlyWithARewardAndOnceSpentTheRoomFinishesASecondLater) {
    AssembleWithRoom();
    OpenRoom();
    auto chests = OrdinaryChests();
    for (int i = 0; i < 3; ++i) {
        ChestRoom->OnChestClicked(*chests[static_cast<std::size_t>(i)]);
    }
    ChestRoom->OnWatchRewardedClicked();
    EXPECT_FALSE(ButtonShown(ChestRoom->GetLinks().WatchRewardedButton));
    // Closed early: nothing granted, leaving still offered.
    AdResult("3MoreKeys", TL::AdResult::CLOSE);
    EXPECT_EQ(ChestRoom->GetUsableKey(), nullptr);
    EXPECT_TRUE(ButtonShown(ChestRoom->GetLinks().NoThanksButton));
    EXPECT_FALSE(ChestRoom->IsX3KeysUsed());

    StepSeconds(3.0); // the next video loads
    ChestRoom->OnWatchRewardedClicked();
    // A reward counts only under the room's own placement name; without that check, a reward from
    // elsewhere would hand out keys.
    AdResult("MoneyRun", TL::AdResult::REWARD); // another offer's result
    EXPECT_EQ(ChestRoom->GetUsableKey(), nullptr);
    AdResult("3MoreKeys", TL::AdResult::REWARD);
    EXPECT_TRUE(ChestRoom->IsX3KeysUsed());
    EXPECT_NE(ChestRoom->GetUsableKey(), nullptr);
    EXPECT_FALSE(ButtonShown(ChestRoom->GetLinks().NoThanksButton));
    EXPECT_EQ(StoredInt(KeyData::ChestRoomKeysKey), 3);
    ASSERT_EQ(Sent("UI_Button_Rewarded_MoreKeys").size(), 2u);

    for (int i = 3; i < 6; ++i) {
        ChestRoom->OnChestClicked(*chests[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(GetTime().TimeScale(), 0.0f);
    // With the time scale at 0, the closing second must run on real time. It is bracketed: not
    // finished at 0.9 s, finished exactly once at 1.1 s.
    StepSeconds(0.9);
    EXPECT_EQ(Traced("ChestRoomFinished"), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Traced("ChestRoomFinished"), 1);
    EXPECT_EQ(Opened().size(), 6u);
}

TEST_F(ChestOpeningMetaMiniGameManagerTest, TheVideoChestPaysTheMegaRangeOnlyForAReward) {
    Managers::GameConfig::SetMegaChestMinScore(900);
    Managers::GameConfig::SetMegaChestMaxScore(901);
    AssembleWithRoom();
    OpenRoom();
    VideoChest* chest = TheVideoChest();
    ASSERT_NE(chest, nullptr);
    const int before = Managers::GameDataManager::Score();
    // Tapped as a finger would, with time standing still.
    TapChest(*chest);
    EXPECT_TRUE(chest->IsClickBlocked());
    // The second tap falls while the chest waits for its video and is ignored. That is why three
    // taps in this test send only two button events.
    TapChest(*chest);
    AdResult("RewardedChest", TL::AdResult::ERROR);
    // A failed video must lift the block, or the chest could not be tried again.
    EXPECT_FALSE(chest->IsClickBlocked());
    StepSeconds(1.0);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Managers::GameDataManager::Score(), before);

    StepSeconds(2.0); // the next video loads
    TapChest(*chest);
    AdResult("RewardedChest", TL::AdResult::REWARD);
    StepSeconds(1.0);
    const auto opened = Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0]["rewarded"].get<bool>());
    EXPECT_GE(opened[0]["amount"].get<int>(), 900);
    EXPECT_LE(opened[0]["amount"].get<int>(), 901);
    EXPECT_EQ(Managers::GameDataManager::Score(), before + opened[0]["amount"].get<int>());
    // Keys untouched, and not counted as key money.
    EXPECT_NE(ChestRoom->GetUsableKey(), nullptr);
    EXPECT_EQ(Managers::RewardedKeysManager::SessionScoreOnlyNonRewarded, 0);
    EXPECT_EQ(Sent("UI_Button_Rewarded_Chest").size(), 2u);
}

// The room is left with no time stepped since the last click, so all three openings are still
// under way. Each must still be paid, and nothing may remain stored as owed.
TEST_F(ChestOpeningMetaMiniGameManagerTest, LeavingWhileAChestStillOpensPaysIt) {
    AssembleWithRoom();
    OpenRoom();
    auto chests = OrdinaryChests();
    for (int i = 0; i < 3; ++i) {
        ChestRoom->OnChestClicked(*chests[static_cast<std::size_t>(i)]);
    }
    ChestRoom->OnNoThanksClicked();
    StepSeconds(0.6);
    EXPECT_EQ(Opened().size(), 3u);
    EXPECT_EQ(StoredInt(KeyData::ChestRoomPayoutKey), 0);
}

} // namespace
