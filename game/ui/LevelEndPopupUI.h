#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/core/ExternalEvents.h"
#include "game/ui/PopupUI.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace UI::Popups {

// Opens after every level. It shows the number of the level just played,
// how it went (stars and a word that follow the level's score, or the
// failure look of a lost mini-game) and the money it won or lost, sends
// "GD_LevelComplete", bursts money after a good run and moves on to the
// next level by itself one second after its opening animation; the next
// button moves on at once. Either way the next level is asked for once per
// opening.
class LevelEndPopupUI : public PopupUI {
public:
    // Start-up loads the next level on this (the event it already wires).
    static inline Engine::Event<>& NextLevelClicked = Managers::ExternalEvents::NextLevelClicked;
    static inline Engine::Event<> OnLevelEndPopUpOpen;
    static inline Engine::Event<> OnLevelEndPopUpClose;

    static constexpr float OpeningSeconds = 0.5f;
    static constexpr float NextLevelDelay = 1.0f;
    static constexpr float ClosingSeconds = 0.35f;

    // What the editor sets on the popup; the card is what the opening and
    // closing animation moves.
    struct Links {
        Engine::Button* NextLevelButton = nullptr;
        Engine::Text* LevelText = nullptr;
        Engine::Text* ResultText = nullptr;
        Engine::GameObject* Card = nullptr;
        Engine::GameObject* SuccessBadge = nullptr;
        // The stars of the success badge, left to right.
        std::vector<Engine::Image*> Stars;
        Engine::GameObject* FailureBadge = nullptr;
        // The money the level moved the total by, with its sign.
        Engine::Text* MoneyText = nullptr;
        Utilities::AnimEventTriggerDetector* EventTriggerDetector = nullptr;
    };

    // How a level went, as the popup tells it.
    struct Result {
        int Stars = 0;
        const char* Words = "";
        bool Celebrates = false; // the money burst
    };
    // A lost mini-game fails; a won level earns three stars when it lost
    // nothing, two when it gained more than it lost, one when it gained
    // something, none when it only lost.
    static Result ResultOf(bool success, int gained, int lost);
    static constexpr int StarCount = 3;

    LevelEndPopupUI() : PopupUI(PopupTypes::LevelEndPopup) {}
    void SetLinks(const Links& links) { _links = links; }
    const Links& GetLinks() const { return _links; }

    bool IsClickEnabled() const { return _clickEnabled; }
    // True once the opening animation has finished in this opening.
    bool IsOpeningFinished() const { return _openingFinished; }

    void SendAnalyticEvent();
    void OnAnimEventOccured(const std::string& tag);
    void OnNextLevelClicked();

    static void ClearEvents() {
        OnLevelEndPopUpOpen.Clear();
        OnLevelEndPopUpClose.Clear();
    }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override;

private:
    void ShowResult(bool isSuccessful);
    void PlayOpening();
    void PlayEnd();

    Links _links;
    bool _celebrates = false;
    bool _clickEnabled = true;
    bool _openingFinished = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace UI::Popups
