/*
 * Starts the game in two phases, then connects level events to the screens. Awake publishes the
 * instance and requests remote configuration; the completion signal leads to InitializeManagers,
 * which subscribes the handlers here before it initialises the linked managers. After that a
 * started session may open the money overlay, a completed one closes it and shows the level-end
 * popup, and a next-level click has the level manager load the following level, which begins the
 * loop again.
 */
#include "game/core/GameManager.h"

#include "engine/app/Context.h"
#include "game/minigames/framework/AssetsManager.h"
#include "game/core/ExternalEvents.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameFieldManager.h"
#include "game/core/LevelManager.h"
#include "game/core/RateUsManager.h"
#include "game/core/TutorialManager.h"
#include "game/core/RemoteConfigGate.h"
#include "game/core/ScreenFlow.h"
#include "game/core/VibrationManager.h"
#include "game/meta/keys/RewardedKeysManager.h"
#include "game/minigames/framework/MiniGameSystemManager.h"

namespace Managers {

GameManager::~GameManager() {
    // Another instance may have taken the static slot in its own Awake; in that case it must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// These accessors give null before Awake, after the instance is destroyed and for a link left
// empty, so callers must test the result.
UI::ScreenFlow* GameManager::UIManager() { return _instance != nullptr ? _instance->_links.UIManager : nullptr; }
LevelManager* GameManager::LevelManager() { return _instance != nullptr ? _instance->_links.Level : nullptr; }
GameDataManager* GameManager::GameDataManager() { return _instance != nullptr ? _instance->_links.GameData : nullptr; }
AssetsManager* GameManager::AssetsManager() { return _instance != nullptr ? _instance->_links.Assets : nullptr; }
MiniGameSystemManager* GameManager::MiniGameSystemManager() {
    return _instance != nullptr ? _instance->_links.MiniGameSystem : nullptr;
}

void GameManager::Awake() {
    _instance = this;
    Ctx().GetTime().SetTargetFrameRate(TargetFrameRate);
    VibrationManager::InitializeHaptics();
    // Subscribed before the request below, so that a completion raised during
    // InitializeRemoteConfig itself still arrives here.
    _fetchingCompleted = RemoteConfigGate::FetchingCompleted.Subscribe([this](bool fetched) { OnFetchingCompleted(fetched); });
    Ctx().Trace().Write("RemoteConfigRequested");
    RemoteConfigGate::InitializeRemoteConfig();
}

// The game starts whichever value the signal carries.
void GameManager::OnFetchingCompleted(bool /*ignored*/) { InitializeManagers(); }

void GameManager::InitializeManagers() {
    // A later completion (a fetch that ends after the time-out signal) must
    // never initialise the game a second time.
    _fetchingCompleted.Reset();
    // Covers direct calls, which dropping the subscription cannot stop. The flag is set before the
    // work, so a nested call returns here too.
    if (_running) {
        return;
    }
    _running = true;
    Ctx().Trace().Write("ManagersInitializing");
    // Must precede the managers: LevelManager::Initialize loads the first level, and a game-field
    // level raises LevelSessionStarted within that call.
    RegisterToGamePlayEventsBeforeInitialization();
    if (_links.Assets != nullptr) {
        _links.Assets->Initialize();
    }
    if (_links.GameData != nullptr) {
        _links.GameData->Initialize();
    }
    if (_links.UIManager != nullptr) {
        _links.UIManager->Initialize();
    }
    if (_links.MiniGameSystem != nullptr) {
        _links.MiniGameSystem->Initialize();
    }
    if (_links.RewardedKeys != nullptr) {
        _links.RewardedKeys->Initialize();
    }
    if (_links.Tutorial != nullptr) {
        _links.Tutorial->Initialize(_links.UIManager);
    }
    // Comes after GameData, whose current level and score it reads while loading the first level.
    if (_links.Level != nullptr) {
        _links.Level->Initialize();
    }
    if (_links.GameField != nullptr) {
        _links.GameField->Initialize();
    }
    if (_links.RateUs != nullptr) {
        _links.RateUs->Initialize(_links.UIManager);
    }
    Ctx().Trace().Write("ManagersInitialized");
}

void GameManager::RegisterToGamePlayEventsBeforeInitialization() {
    _subscriptions.push_back(ExternalEvents::NextLevelClicked.Subscribe([this] { OnNextLevelClicked(); }));
    // The Managers:: prefix is needed because inside this class the plain name LevelManager finds
    // the static accessor, not the type.
    _subscriptions.push_back(Managers::LevelManager::LevelSessionCompleted.Subscribe([this](bool s) { OnLevelSessionCompleted(s); }));
    _subscriptions.push_back(Managers::LevelManager::LevelSessionStarted.Subscribe([this] { OnLevelSessionStarted(); }));
}

void GameManager::OnLevelSessionStarted() {
    if (Managers::LevelManager::Session().IsMoneyBubbledLevel() && _links.UIManager != nullptr) {
        _links.UIManager->OpenOverlay(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI);
    }
}

void GameManager::OnLevelSessionCompleted(bool isSuccesful) {
    if (_links.UIManager == nullptr) {
        return;
    }
    _links.UIManager->CloseOverlay(UI::OverlayTypes::Floating3DRewardedMoneyOverlayUI);
    _links.UIManager->ChangeToPopup(UI::PopupTypes::LevelEndPopup, isSuccesful);
}

void GameManager::OnNextLevelClicked() {
    if (_links.Level != nullptr) {
        _links.Level->LoadNextLevel();
    }
}

} // namespace Managers
