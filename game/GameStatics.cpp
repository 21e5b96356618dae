/*
 * Brings the game's process-wide state back to its starting point in one call. Managers and hooks
 * are reset first, then the static events drop their subscribers, and the configuration returns to
 * its built-in values last. A new static event or installed handler has to be added here too, or
 * it carries over into the next game.
 */
#include "game/GameStatics.h"

#include "game/core/ExternalEvents.h"
#include "game/core/GameConfig.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameHooks.h"
#include "game/core/LevelManager.h"
#include "game/core/RemoteConfigGate.h"
#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/meta/chestroom/ChestBehaviour.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"
#include "game/minigames/framework/KeysCheck.h"
#include "game/minigames/framework/MagnifyingGlassBehaviour.h"
#include "game/minigames/framework/MiniGameSystemManager.h"
#include "game/minigames/framework/MoneyBehaviour.h"
#include "game/minigames/framework/UVLightBehaviour.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/LevelEndPopupUI.h"
#include "game/ui/RewardedOptionPopupUI.h"

namespace Managers {

void GameStatics::ResetAll() {
    VibrationManager::Reset();
    SoundManager::Reset();
    GameHooks::Reset();
    // A null handler takes out the one installed before.
    KeysCheck::SetHandler(nullptr);
    RemoteConfigGate::Reset();
    // Static events outlive the scene's objects, so a subscriber left in one could be called after
    // its object is gone.
    ExternalEvents::ClearAll();
    LevelManager::ClearEvents();
    MiniGameSystemManager::ClearEvents();
    GameMechBehaviours::GameItems::MoneyBehaviour::ClearEvents();
    GameMechBehaviours::MiniGames::FindTheOdd::FindTheOddMoneyBehaviour::ClearEvents();
    GameMechBehaviours::GameItems::UVLightBehaviour::Clicked.Clear();
    GameMechBehaviours::GameItems::MagnifyingGlassBehaviour::Clicked.Clear();
    GameDataManager::RealScoreUpdated.Clear();
    GameDataManager::KeyCountUpdated.Clear();
    UI::Popups::LevelEndPopupUI::ClearEvents();
    UI::Popups::RewardedOptionPopupUI::ClearEvents();
    UI::Floating3DRewardedKeyBubbleUIElement::Popped.Clear();
    RewardedKeysManager::ClearEvents();
    GameMechBehaviours::MetaMiniGames::ChestOpening::ChestBehaviour::ChestClicked.Clear();
    GameConfig::ResetToBuiltIn();
}

} // namespace Managers
