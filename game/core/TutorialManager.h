#pragma once

#include "engine/scene/Component.h"
#include "game/ui/TutorialHandOverlayUI.h"

namespace Managers {

// The gate of the tutorial hand: it shows a hand only for the game types
// that the configuration's tutorial-hand list names. The hand overlay is
// opened at start-up and stays open.
class TutorialManager : public Engine::Component {
public:
    using HandMovementData = UI::Overlays::TutorialHandOverlayUI::HandMovementData;
    using HandActionType = UI::Overlays::TutorialHandOverlayUI::HandActionType;
    using LoopType = UI::Overlays::TutorialHandOverlayUI::LoopType;

    ~TutorialManager() override;

    void Initialize();
    static void ShowHand(const HandMovementData& data);
    static void HideHand();
    static TutorialManager* Instance() { return _instance; }

private:
    static inline TutorialManager* _instance = nullptr;
    UI::Overlays::TutorialHandOverlayUI* _tutorialHandOverlayUi = nullptr;
};

} // namespace Managers
