/*
 * Passes tutorial hand requests from static calls to the hand overlay held by the instance that
 * was initialised last. Until Initialize has run with screens, both calls do nothing. Showing also
 * needs a level session of a permitted game type; hiding does not.
 */
#include "game/core/TutorialManager.h"

#include "game/core/GameConfig.h"
#include "game/core/LevelManager.h"
#include "game/core/ScreenFlow.h"

namespace Managers {

TutorialManager::~TutorialManager() {
    // Another instance may have registered since; its pointer must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void TutorialManager::Initialize(UI::ScreenFlow* screens) {
    _instance = this;
    if (screens != nullptr) {
        _tutorialHandOverlayUi = screens->Hand();
        screens->OpenOverlay(UI::OverlayTypes::TutorialHandOverlayUI);
    }
}

void TutorialManager::ShowHand(const HandMovementData& data) {
    if (_instance == nullptr || _instance->_tutorialHandOverlayUi == nullptr || !LevelManager::HasSession()) {
        return;
    }
    if (GameConfig::CanGameTutorialHand(LevelManager::Session().GameType())) {
        _instance->_tutorialHandOverlayUi->DoHandMovement(data);
    }
}

void TutorialManager::HideHand() {
    if (_instance != nullptr && _instance->_tutorialHandOverlayUi != nullptr) {
        _instance->_tutorialHandOverlayUi->HideHand();
    }
}

} // namespace Managers
