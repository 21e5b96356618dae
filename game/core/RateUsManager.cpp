/*
 * Listens for the end of a level session and enables the rate-us overlay once the player is far
 * enough. Initialize must run first, as it makes the subscription.
 */
#include "game/core/RateUsManager.h"

#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/ui/AndroidRateUs.h"
#include "game/ui/UIManager.h"

namespace Managers {

void RateUsManager::Initialize() {
    _levelCompleted = LevelManager::LevelSessionCompleted.Subscribe([this](bool success) { OnLevelSessionCompleted(success); });
}

void RateUsManager::OnLevelSessionCompleted(bool /*isSuccessful*/) {
    if (!LevelManager::HasSession() || UIManager::Instance() == nullptr) {
        return;
    }
    // The index counts from 0, hence the + 1: with a setting of 3, index 1 gives 2 and returns,
    // while index 2 gives 3 and goes on.
    if (LevelManager::Session().CurrentLevelIndex() + 1 < GameConfig::ShowRateUsAfterLevel()) {
        return;
    }
    if (auto* rateUs = UIManager::Instance()->GetOverlayUI<UI::Overlays::AndroidRateUs>(UI::OverlayTypes::AndroidRateUsOverlayUI)) {
        rateUs->Enable();
    }
}

} // namespace Managers
