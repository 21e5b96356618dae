#pragma once

#include "engine/scene/Component.h"
#include "game/core/TutorialHand.h"

namespace UI {
class ScreenFlow;
}

namespace Managers {

// The gate of the tutorial hand: it shows a hand only for the game types
// that the configuration's tutorial-hand list names. The hand overlay is
// opened at start-up and stays open.
class TutorialManager : public Engine::Component {
public:
    using HandMovementData = UI::TutorialHand::HandMovementData;
    using HandActionType = UI::TutorialHand::HandActionType;
    using LoopType = UI::TutorialHand::LoopType;

    ~TutorialManager() override;

    // Opens the hand overlay of the screens (none: no hand is ever shown).
    void Initialize(UI::ScreenFlow* screens);
    static void ShowHand(const HandMovementData& data);
    static void HideHand();
    static TutorialManager* Instance() { return _instance; }

private:
    static inline TutorialManager* _instance = nullptr;
    UI::TutorialHand* _tutorialHandOverlayUi = nullptr;
};

} // namespace Managers
