#pragma once

#include "engine/events/Event.h"

namespace Managers {

// Static events whose owners are screens and reward pieces that join the
// game later: the game panel's buttons, the level-end popup, the rewarded
// keys, the chest room and the money bubble. The progress store, the level
// manager and start-up subscribe here; when an owner arrives, its event moves
// to it under the same name and these subscriptions point there.
struct ExternalEvents {
    // GamePanelUI.RestartLevelClicked
    static inline Engine::Event<> RestartLevelClicked;
    // GamePanelUI.VibrationButtonClicked
    static inline Engine::Event<> VibrationButtonClicked;
    // GamePanelUI.SoundButtonClicked
    static inline Engine::Event<> SoundButtonClicked;
    // LevelEndPopupUI.NextLevelClicked
    static inline Engine::Event<> NextLevelClicked;
    // RewardedKeysManager.BubblePopped and RewardedKeysManager.RewardedGameOpening
    static inline Engine::Event<> BubblePopped;
    static inline Engine::Event<> RewardedGameOpening;
    // BaseChestBehaviour.ChestOpened(amount, flag of the chest room)
    static inline Engine::Event<int, bool> ChestOpened;
    // Floating3DRewardedMoneyBubbleUIElement.RewardedWatched(amount)
    static inline Engine::Event<int> MoneyBubbleRewardedWatched;

    static void ClearAll() {
        RestartLevelClicked.Clear();
        VibrationButtonClicked.Clear();
        SoundButtonClicked.Clear();
        NextLevelClicked.Clear();
        BubblePopped.Clear();
        RewardedGameOpening.Clear();
        ChestOpened.Clear();
        MoneyBubbleRewardedWatched.Clear();
    }
};

} // namespace Managers
