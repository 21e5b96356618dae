#include "game/ui/ScreensAutoplay.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AndroidRateUs.h"
#include "game/ui/LevelEndPopupUI.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/UIManager.h"

namespace UI {

void ScreensAutoplay::Update() {
    if (!_released) {
        Ctx().Pointer().QueueRelease(PointerId, _pressedAt);
        _released = true;
        return;
    }
    Managers::UIManager* screens = Managers::UIManager::Instance();
    if (screens == nullptr || screens->Canvas() == nullptr) {
        return;
    }
    // The rate-us prompt lies over the popup: answer it first.
    auto* rateUs = screens->GetOverlayUI<Overlays::AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI);
    if (rateUs != nullptr && rateUs->IsReady() && rateUs->GetLinks().NoThanksButton != nullptr &&
        rateUs->GetLinks().NoThanksButton->IsInteractable()) {
        PressButton(*rateUs->GetLinks().NoThanksButton);
        return;
    }
    auto* popup = screens->GetPopupUI<Popups::LevelEndPopupUI>(PopupTypes::LevelEndPopup);
    if (popup != nullptr && popup->IsOpen() && popup->IsOpeningFinished() && popup->IsClickEnabled() &&
        popup->GetLinks().NextLevelButton != nullptr && popup->GetLinks().NextLevelButton->IsInteractable() &&
        !screens->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI)) {
        PressButton(*popup->GetLinks().NextLevelButton);
    }
}

void ScreensAutoplay::PressButton(Engine::Button& button) {
    const auto* rect = button.Owner().GetComponent<Engine::RectTransform>();
    Managers::UIManager* screens = Managers::UIManager::Instance();
    if (rect == nullptr || screens == nullptr) {
        return;
    }
    _pressedAt = Widgets::ScreenCentre(*screens->Canvas(), *rect);
    Ctx().Pointer().QueuePress(PointerId, _pressedAt);
    _released = false;
    Ctx().Trace().Write("BotPressed", {{"button", button.Owner().Parent() != nullptr ? button.Owner().Parent()->Name : ""}});
}

} // namespace UI
