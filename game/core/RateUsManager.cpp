/*
 * Listens for completed level sessions and enables the screens' rate-us prompt once the level
 * index has come far enough.
 */
#include "game/core/RateUsManager.h"

#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/core/ScreenFlow.h"
#include "game/core/RateUsPrompt.h"

namespace Managers {

void RateUsManager::Initialize(UI::ScreenFlow* screens) {
    _screens = screens;
    _levelCompleted = LevelManager::LevelSessionCompleted.Subscribe([this](bool success) { OnLevelSessionCompleted(success); });
}

void RateUsManager::OnLevelSessionCompleted(bool /*isSuccessful*/) {
    if (!LevelManager::HasSession() || _screens == nullptr) {
        return;
    }
    // The index counts from 0: with a threshold of 3, index 1 stops here and index 2 goes on.
    if (LevelManager::Session().CurrentLevelIndex() + 1 < GameConfig::ShowRateUsAfterLevel()) {
        return;
    }
    if (UI::RateUsPrompt* rateUs = _screens->RateUs()) {
        rateUs->Enable();
    }
}

} // namespace Managers
