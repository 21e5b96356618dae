/*
 * Exercises the start-up gate and the wiring between levels and screens. A scene is assembled, the
 * remote config fetch is completed by hand, and the outcome is read back from the event trace, the
 * recording Screens object and the managers' static instances. The level order is set first, then
 * the scene is assembled, then the fetch completes, because the first level loads during that
 * completion. Later steps raise level events directly instead of playing notes.
 */
#include "../GameSceneFixture.h"

#include "game/core/ExternalEvents.h"

#include <algorithm>

namespace {

using Managers::GameManager;
using Managers::LevelManager;

class GameManagerTest : public Testing::GameSceneFixture {
protected:
    void AssembleTwoLevels() {
        Managers::GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ab});
        Assemble({Field(LevelIDs::Aa, {MoneyTypes::Ok}), Field(LevelIDs::Ab, {MoneyTypes::Fake})});
    }
    // Gives the position of the first match. An event that was not recorded yields the number of
    // events, one past the last index, so a missing event on the left of EXPECT_LT fails the
    // check.
    std::size_t IndexOf(const std::string& event) {
        const auto events = TracedEvents();
        return static_cast<std::size_t>(std::find(events.begin(), events.end(), event) - events.begin());
    }
};

TEST_F(GameManagerTest, CreationCapsFrameRatePreparesHapticsAndStartsRemoteConfig) {
    AssembleTwoLevels();
    EXPECT_EQ(GameManager::Instance(), Manager);
    EXPECT_EQ(GetTime().TargetFrameRate(), 60);
    EXPECT_TRUE(Haptics().IsInitialized());
    EXPECT_EQ(RemoteConfigStarts, 1);
    EXPECT_EQ(Managers::RemoteConfigGate::FetchingCompleted.SubscriberCount(), 1);
}

TEST_F(GameManagerTest, NothingStartsBeforeFetchingCompleted) {
    AssembleTwoLevels();
    // Time alone must not open the gate: no CompleteFetch is called here.
    StepSeconds(5.0);
    EXPECT_FALSE(Manager->IsRunning());
    EXPECT_FALSE(LevelManager::HasSession());
    EXPECT_EQ(Managers::GameDataManager::Instance(), nullptr);
    EXPECT_EQ(Screens.Initialized, 0);
    EXPECT_EQ(Count("LevelDataLoaded"), 0);
}

TEST_F(GameManagerTest, FirstCompletionInitialisesInOrderAndLoadsTheStoredLevel) {
    AssembleTwoLevels();
    CompleteFetch();
    EXPECT_TRUE(Manager->IsRunning());
    // Progress store, screens, level manager (which loads the level), field.
    EXPECT_LT(IndexOf("ProgressLoaded"), IndexOf("LevelDataLoaded"));
    EXPECT_EQ(Screens.Initialized, 1);
    EXPECT_LT(IndexOf("LevelDataLoaded"), IndexOf("ManagersInitialized"));
    EXPECT_EQ(LevelManager::Session().CurrentLevelID(), LevelIDs::Aa);
    EXPECT_EQ(Managers::GameFieldManager::Instance(), GameField);
    EXPECT_EQ(Utilities::FieldInPlay::Current(), GameField) << "the field the framework's notes and bot see";
    EXPECT_TRUE(GameField->Owner().ActiveSelf()) << "the field caught up with the loaded level";
    EXPECT_EQ(InterstitialRequests, 1);

    // A field that is gone is in play no more: its camera is not asked.
    GetScene().DestroyImmediate(GameField->Owner());
    EXPECT_EQ(Utilities::FieldInPlay::Current(), nullptr);
    EXPECT_EQ(Managers::GameFieldManager::GameFieldCamera(), nullptr);
}

TEST_F(GameManagerTest, ASecondCompletionHasNoEffect) {
    AssembleTwoLevels();
    CompleteFetch();
    const auto before = TracedEvents().size();
    CompleteFetch();
    EXPECT_EQ(TracedEvents().size(), before);
    EXPECT_EQ(Screens.Initialized, 1);
    EXPECT_EQ(Count("LevelDataLoaded"), 1);
    // Creation left one subscriber. Zero here means the handler was removed, so a repeated raise
    // finds nothing to run.
    EXPECT_EQ(Managers::RemoteConfigGate::FetchingCompleted.SubscriberCount(), 0);
}

TEST_F(GameManagerTest, ItsHandlersRunBeforeTheProgressStore) {
    AssembleTwoLevels();
    CompleteFetch();
    // GameManager subscribed first, so the popup opens before the store saves.
    int storedLevelWhenPopupOpened = -2;
    Screens.OnPopup = [&] { storedLevelWhenPopupOpened = Ctx().Store().GetInt("__FISHLEVELSAVEKEY__", -1); };
    LevelManager::LevelSessionCompleted.Raise(true);
    ASSERT_EQ(Screens.Popups.size(), 1u);
    EXPECT_EQ(storedLevelWhenPopupOpened, -1);
    // Level index 0 was finished, so the store now holds 0 + 1.
    EXPECT_EQ(Ctx().Store().GetInt("__FISHLEVELSAVEKEY__", -1), 1);
    EXPECT_EQ(Screens.ClosedOverlays, std::vector<UI::OverlayTypes>{UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI});
}

TEST_F(GameManagerTest, LevelEndPopupCarriesTheOutcomeAndNextLevelLoads) {
    AssembleTwoLevels();
    CompleteFetch();
    // Both outcomes are raised on the same session, hence back() to read the newest popup.
    for (bool success : {false, true}) {
        LevelManager::LevelSessionCompleted.Raise(success);
        ASSERT_FALSE(Screens.Popups.empty());
        EXPECT_EQ(Screens.Popups.back().Type, UI::PopupTypes::LevelEndPopup);
        EXPECT_EQ(Screens.Popups.back().Success, success);
    }
    Managers::ExternalEvents::NextLevelClicked.Raise();
    // Two completions were raised, yet one click moves the index from 0 to 1 only.
    EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 1);
}

TEST_F(GameManagerTest, MoneyBubbleLevelsOpenTheirOverlay) {
    Managers::GameConfig::SetLevelOrder({LevelIDs::Aa, LevelIDs::Ba});
    // The setting takes game types, not level identifiers: "A" covers Aa, the level loaded first.
    Managers::GameConfig::SetMoneyBubbleGames({"A"});
    Assemble({Field(LevelIDs::Aa, {MoneyTypes::Ok})});
    CompleteFetch();
    EXPECT_EQ(Screens.OpenedOverlays, std::vector<UI::OverlayTypes>{UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI});
}

} // namespace
