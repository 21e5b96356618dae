/*
 * Follows a rewarded key from the floating bubble of a level to the chest room. A key is gained by
 * popping the bubble or, if it is left alone, by the check at the level's end, and the third key
 * held opens the room instead of letting the level end go on. The tests assemble the game, gain
 * keys, step time and then read the store, the overlays, the time scale and the analytics events.
 * Continued counts how often the level end was let through, so it shows whether a check passed or
 * was held back by the room.
 */
#include "../ChestRoomFixture.h"

#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/KeySlotsRect3DOverlayUI.h"

namespace {

using Testing::ChestRoomFixture;
using State = Managers::RewardedKeysManager::RoomState;

class RewardedKeysManagerTest : public ChestRoomFixture {
protected:
    // The overlay hands out its element by a more general type, so the cast has to find the key
    // bubble there; call this while a level offers a key.
    UI::Floating3DRewardedKeyBubbleUIElement& Bubble() {
        auto* overlay = Screens->GetOverlayUI<UI::Overlays::Floating3DItemOverlayUI>(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI);
        return *dynamic_cast<UI::Floating3DRewardedKeyBubbleUIElement*>(overlay->Element());
    }
};

TEST_F(RewardedKeysManagerTest, AnUntouchedBubbleStillYieldsItsKeyOncePerLevelStoredWithItsLevel) {
    AssembleWithRoom();
    ASSERT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI));
    // Nobody popped the bubble, so the check itself collects the key: the count goes from 0 to 1
    // and level 0 is stored as the last level that gave one.
    CheckKeys();
    EXPECT_EQ(Continued, 1);
    EXPECT_EQ(Managers::GameDataManager::KeyCount(), 1);
    EXPECT_EQ(StoredInt(KeyData::KeyCountKey), 1);
    EXPECT_EQ(StoredInt(KeyData::LastKeyCollectedLevelKey), 0);
    // The same level again (a restart): no bubble, no second key.
    Level->OnRestartLevelClicked();
    StepFrames(3);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI));
    // Level 0 already gave its key, so the check lets the level end through (Continued 1 to 2) and
    // leaves the count at 1.
    CheckKeys();
    EXPECT_EQ(Continued, 2);
    EXPECT_EQ(Managers::GameDataManager::KeyCount(), 1);
    // The next level's bubble, popped by the player, counts once too.
    NextLevel();
    ASSERT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::Floating3DRewardedKeyOverlayUI));
    Bubble().Pop(true);
    // The pop has already paid out the key, so this check must not add another: 1 + 1 gives 2, not
    // 3.
    CheckKeys();
    EXPECT_EQ(Managers::GameDataManager::KeyCount(), 2);
    EXPECT_EQ(StoredInt(KeyData::LastKeyCollectedLevelKey), 1);
    // A collected key sends one pop event whether the player or the level end popped it; the
    // restarted level sent none, hence two events for three checks.
    const auto pops = Sent("GD_KeyBalloon_Pop");
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_EQ(Parameter(pops[0], "DuringLevel"), "0");
    EXPECT_EQ(Parameter(pops[1], "DuringLevel"), "1");
    auto* slots = Screens->GetOverlayUI<UI::Overlays::KeySlotsRect3DOverlayUI>(UI::OverlayTypes::KeySlotsRect3DOverlayUI);
    StepSeconds(3.0);
    EXPECT_EQ(slots->ShownKeyCount(), 2);
}

TEST_F(RewardedKeysManagerTest, TheThirdKeyAtTheLevelEndCompletesTheLevelOnlyASecondAfterTheRoomClosed) {
    AssembleWithRoom();
    CollectKeys(2);
    CheckKeys();
    // The two keys collected before account for both continues; the third check starts opening the
    // room and holds its own continue back.
    EXPECT_EQ(Continued, 2);
    EXPECT_EQ(Keys->State(), State::Opening);
    EXPECT_EQ(GetTime().TimeScale(), 0.0f);
    // Opening spends the keys at once: the count falls back to 0 while the room's own entry holds
    // the 3 it was given.
    EXPECT_EQ(Managers::GameDataManager::KeyCount(), 0);
    EXPECT_EQ(StoredInt(KeyData::ChestRoomKeysKey), 3);
    // A game-time wait of the level stands still; the room's own waits run.
    bool levelWaitRan = false;
    Ctx().Tweens().DelayedCall(0.1f, [&levelWaitRan] { levelWaitRan = true; });
    StepSeconds(0.6);
    EXPECT_TRUE(ChestRoom->IsOpen());
    EXPECT_EQ(Keys->State(), State::Open);
    EXPECT_FALSE(Screens->IsOverlayOpen(UI::OverlayTypes::KeySlotsRect3DOverlayUI));
    StepSeconds(5.0);
    // The 0.1 second wait has not run after 5.6 seconds, because the time scale is 0 as long as
    // the room is up.
    EXPECT_FALSE(levelWaitRan);
    EXPECT_EQ(Continued, 2);

    ChestRoom->OnNoThanksClicked();
    // Game time runs again from the click, before the room has finished closing.
    EXPECT_EQ(GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(Traced("ChestRoomClosed"), 0);
    StepSeconds(0.6);
    EXPECT_FALSE(ChestRoom->IsOpen());
    EXPECT_EQ(Keys->State(), State::Closed);
    EXPECT_TRUE(levelWaitRan);
    EXPECT_TRUE(Screens->IsOverlayOpen(UI::OverlayTypes::KeySlotsRect3DOverlayUI));
    // The second is counted from the closed room, not from the click: 1.4 seconds after the click
    // the level end still waits, and at 1.7 it has gone on.
    StepSeconds(0.8);
    EXPECT_EQ(Continued, 2);
    StepSeconds(0.3);
    EXPECT_EQ(Continued, 3);
    const auto closes = Sent("UI_Screen_ChestRoom_Close");
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(Parameter(closes[0], "LevelIndex"), "3");
    EXPECT_EQ(Parameter(closes[0], "LevelTag"), "Ac");
}

TEST_F(RewardedKeysManagerTest, AThirdKeyPoppedDuringPlayOpensTheRoomAtOnceAndTheLevelEndGoesOn) {
    AssembleWithRoom();
    CollectKeys(2);
    Bubble().Pop(true);
    EXPECT_EQ(Keys->State(), State::Opening);
    StepSeconds(0.6);
    ChestRoom->OnNoThanksClicked();
    StepSeconds(0.6);
    ASSERT_EQ(Keys->State(), State::Closed);
    // The room has already been dealt with, so the level end passes straight through: two earlier
    // continues plus this one make 3.
    CheckKeys();
    EXPECT_EQ(Continued, 3);
    EXPECT_EQ(Managers::GameDataManager::KeyCount(), 0);
}

TEST_F(RewardedKeysManagerTest, KeysHeldOverARestartOfTheGameOpenTheRoomOnlyAtThree) {
    // Set before the game is assembled, so the two keys are found at start-up as if kept from an
    // earlier run. Two leave the room closed; the key of this level's bubble is the third.
    Ctx().Store().SetInt(KeyData::KeyCountKey, 2);
    AssembleWithRoom();
    EXPECT_EQ(Keys->State(), State::Closed);
    CheckKeys();
    EXPECT_EQ(Keys->State(), State::Opening);
}

} // namespace
