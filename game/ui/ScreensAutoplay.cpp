/*
 * Plays the part of a finger on the screens, one action at a time. Each Update first finishes a
 * press that is still down, then looks for the next thing to press in a fixed order: the rate-us
 * prompt, the money bubble, the key bubble, the next-level button. Whatever is chosen ends in
 * PressAt, which queues the press and leaves the release to the following Update. The level index
 * stored with each bubble tap keeps the bot from tapping the same kind of bubble twice on one
 * level.
 */
#include "game/ui/ScreensAutoplay.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"
#include "game/core/LevelManager.h"
#include "game/ui/AndroidRateUs.h"
#include "game/ui/Floating3DItemOverlayUI.h"
#include "game/ui/Floating3DItemOverlayUIElement.h"
#include "game/ui/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/LevelEndPopupUI.h"
#include "game/ui/ScreenWidgets.h"
#include "game/ui/UIManager.h"
#include "services/ads/TL_AdUtility.h"

namespace UI {

void ScreensAutoplay::Update() {
    // Press and release fall in separate updates, and the release uses the stored point, so a
    // button that has moved since still gets both at one place.
    if (!_released) {
        Ctx().Pointer().QueueRelease(PointerId, _pressedAt);
        _released = true;
        return;
    }
    Managers::UIManager* screens = Managers::UIManager::Instance();
    // The helpers below use the manager, and PressButton its canvas, without testing them all
    // again, so this check must come first.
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
    if (TapMoneyBubble() || TapKeyBubble()) {
        return;
    }
    auto* popup = screens->GetPopupUI<Popups::LevelEndPopupUI>(PopupTypes::LevelEndPopup);
    // The popup has to be fully open and accepting clicks; a press during its opening would be
    // lost, and the bot would only try again on a later update.
    if (popup != nullptr && popup->IsOpen() && popup->IsOpeningFinished() && popup->IsClickEnabled() &&
        popup->GetLinks().NextLevelButton != nullptr && popup->GetLinks().NextLevelButton->IsInteractable() &&
        !screens->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI)) {
        PressButton(*popup->GetLinks().NextLevelButton);
    }
}

bool ScreensAutoplay::TapMoneyBubble() {
    Managers::UIManager* screens = Managers::UIManager::Instance();
    if (!screens->IsOverlayOpen(OverlayTypes::Floating3DRewardedMoneyOverlayUI) || !Managers::LevelManager::HasSession()) {
        return false;
    }
    // The level index is the mark for one tap per level; -1 at the start matches no level, so the
    // first one counts as untapped.
    const int level = Managers::LevelManager::Session().CurrentLevelIndex();
    auto* overlay = screens->GetOverlayUI<Overlays::Floating3DItemOverlayUI>(OverlayTypes::Floating3DRewardedMoneyOverlayUI);
    Engine::Camera* camera = screens->GetLinks().Floating3DItemOverlayUIsHandler != nullptr
                                 ? screens->GetLinks().Floating3DItemOverlayUIsHandler->Camera()
                                 : nullptr;
    // A player taps when the balloon offers its video; the bot waits for one.
    if (!Vesperline::TransportLayer::TL_AdUtility::HasRewardedVideo()) {
        return false;
    }
    if (_bubbleTappedOnLevel == level || overlay == nullptr || overlay->Element() == nullptr || camera == nullptr ||
        !overlay->Element()->Owner().ActiveInHierarchy()) {
        return false;
    }
    // Marked before the press, and only once every check has passed, so a level where no video was
    // ready yet can still get its tap later.
    _bubbleTappedOnLevel = level;
    const Engine::Vec3 screen = camera->WorldToScreenPoint(overlay->Element()->Owner().GetTransform().Position());
    PressAt(Engine::Vec2(screen.x, screen.y), "MoneyBubble");
    return true;
}

// Returns true only when a press was queued, which makes Update stop there. The wait is spread
// over many updates through _keyBubbleSeenAt, where a negative value means that no wait is
// running.
bool ScreensAutoplay::TapKeyBubble() {
    Managers::UIManager* screens = Managers::UIManager::Instance();
    if (!screens->IsOverlayOpen(OverlayTypes::Floating3DRewardedKeyOverlayUI) || !Managers::LevelManager::HasSession()) {
        // A closed overlay ends the wait, so the next balloon gets its full delay.
        _keyBubbleSeenAt = -1.0;
        return false;
    }
    // The remainder test below lets through the level indices 1, 4, 7 and so on.
    const int level = Managers::LevelManager::Session().CurrentLevelIndex();
    auto* overlay = screens->GetOverlayUI<Overlays::Floating3DItemOverlayUI>(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    auto* bubble = overlay != nullptr ? dynamic_cast<Floating3DRewardedKeyBubbleUIElement*>(overlay->Element()) : nullptr;
    Engine::Camera* camera = screens->GetLinks().Floating3DItemOverlayUIsHandler != nullptr
                                 ? screens->GetLinks().Floating3DItemOverlayUIsHandler->Camera()
                                 : nullptr;
    // Only over the game field: a mini-game's own bot would go on playing
    // through a chest room that this key opened mid-level.
    if (Managers::LevelManager::Session().IsMiniGame() || level % 3 != 1 || _keyBubbleTappedOnLevel == level || bubble == nullptr || camera == nullptr || bubble->IsBlocked() ||
        !bubble->Owner().ActiveInHierarchy()) {
        return false;
    }
    // A player notices the balloon after a moment.
    const double now = Ctx().GetTime().UnscaledTime();
    if (_keyBubbleSeenAt < 0.0) {
        _keyBubbleSeenAt = now;
    }
    // Seen at 10.0 seconds, the balloon is tapped on the first update from 11.5 on. The clock is
    // unscaled, so slowed or paused game time doesn't stretch the wait.
    if (now < _keyBubbleSeenAt + 1.5) {
        return false;
    }
    _keyBubbleTappedOnLevel = level;
    _keyBubbleSeenAt = -1.0;
    const Engine::Vec3 screen = camera->WorldToScreenPoint(bubble->Owner().GetTransform().Position());
    PressAt(Engine::Vec2(screen.x, screen.y), "KeyBubble");
    return true;
}

void ScreensAutoplay::PressButton(Engine::Button& button) {
    const auto* rect = button.Owner().GetComponent<Engine::RectTransform>();
    Managers::UIManager* screens = Managers::UIManager::Instance();
    if (rect == nullptr || screens == nullptr) {
        return;
    }
    // MakeButton puts the Button on the "Face" child, so the parent's name is the one that tells
    // buttons apart in the trace.
    PressAt(Widgets::ScreenCentre(*screens->Canvas(), *rect),
            button.Owner().Parent() != nullptr ? button.Owner().Parent()->Name.c_str() : "");
}

void ScreensAutoplay::PressAt(const Engine::Vec2& screen, const char* what) {
    _pressedAt = screen;
    Ctx().Pointer().QueuePress(PointerId, _pressedAt);
    // Makes the next Update send the release before it looks for anything else to press.
    _released = false;
    Ctx().Trace().Write("BotPressed", {{"button", std::string(what)}});
}

} // namespace UI
