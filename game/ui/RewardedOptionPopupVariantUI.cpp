/*
 * Times a retry-or-decline offer and turns it into at most one answer. Update adds up the frame
 * time, sends the two animation tags and drains the ring; the tags arrive in OnAnimEventOccured,
 * through the detector if there is one. Once an answer is accepted, _closing stops the clock and
 * makes both click handlers return at once.
 */
#include "game/ui/RewardedOptionPopupVariantUI.h"

#include "engine/app/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "services/ads/TL_AdUtility.h"

namespace UI::Popups {

void RewardedOptionPopupVariantUI::Bind() {
    // Both Awake and the opening popup call this, and the flag keeps the handlers from being
    // subscribed twice. Links set after the first call are not wired.
    if (_bound) {
        return;
    }
    _bound = true;
    if (_links.RetryButton != nullptr) {
        _subscriptions.push_back(_links.RetryButton->OnClick.Subscribe([this] { OnRetryButtonClicked(); }));
    }
    if (_links.NoThanksButton != nullptr) {
        _subscriptions.push_back(_links.NoThanksButton->OnClick.Subscribe([this] { OnNoThanksClicked(); }));
    }
    if (_links.AnimEventTriggerDetector != nullptr) {
        _subscriptions.push_back(_links.AnimEventTriggerDetector->AnimEventOccured.Subscribe(
            [this](const std::string& tag) { OnAnimEventOccured(tag); }));
    }
    // The buttons stay off until "OnEnableFinished" arrives, 0.4 seconds in.
    SetButtonsInteractable(false);
}

void RewardedOptionPopupVariantUI::SetButtonsInteractable(bool interactable) {
    if (_links.RetryButton != nullptr) {
        _links.RetryButton->SetInteractable(interactable);
    }
    if (_links.NoThanksButton != nullptr) {
        _links.NoThanksButton->SetInteractable(interactable);
    }
}

void RewardedOptionPopupVariantUI::Send(const std::string& tag) {
    if (_links.AnimEventTriggerDetector != nullptr) {
        _links.AnimEventTriggerDetector->OnAnimEvent(tag);
    } else {
        OnAnimEventOccured(tag);
    }
}

void RewardedOptionPopupVariantUI::ShowVideoSign() {
    if (_links.VideoSign == nullptr) {
        return;
    }
    // Read every frame: a video can load or expire while the offer is up.
    const bool ready = Vesperline::TransportLayer::TL_AdUtility::HasRewardedVideo();
    _links.VideoSign->SetColor(ready ? Engine::Colors::White : Engine::Color{0.45f, 0.45f, 0.45f, 0.6f});
}

void RewardedOptionPopupVariantUI::Update() {
    ShowVideoSign();
    if (_closing) {
        return;
    }
    _elapsed += Ctx().GetTime().DeltaTime();
    if (!_enableSent && _elapsed >= OpeningSeconds) {
        _enableSent = true;
        Send("OnEnableFinished");
    }
    // The countdown starts after the opening: at 0 seconds left is 1.08 and the ring is clamped to
    // full, at 2.9 seconds it is 0.5, and at 5.4 seconds it reaches 0. One very long frame can
    // send both tags, with the enabling one first.
    const float left = 1.0f - (_elapsed - OpeningSeconds) / CountdownSeconds;
    if (_links.CountdownRing != nullptr) {
        _links.CountdownRing->SetFillAmount(std::clamp(left, 0.0f, 1.0f));
    }
    if (!_countdownSent && left <= 0.0f) {
        _countdownSent = true;
        Send("CountdownEnded");
    }
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& tag) {
    if (tag == "CountdownEnded") {
        OnNoThanksClicked();
    } else if (tag == "OnEnableFinished" && !_closing) {
        SetButtonsInteractable(true);
    }
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
    if (_closing) {
        return;
    }
    _closing = true;
    SetButtonsInteractable(false);
    // "Close"; the popup destroys this variant as it closes.
    NoThanksButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
    if (_closing) {
        return;
    }
    if (_links.RetryButton != nullptr) {
        _links.RetryButton->SetInteractable(false);
    }
    // Returning before _closing is set lets Update go on counting, so the offer still ends by a
    // decline or by the countdown.
    if (!Vesperline::TransportLayer::TL_AdUtility::HasRewardedVideo()) {
        // The decline button and the countdown stay.
        return;
    }
    _closing = true;
    if (_links.NoThanksButton != nullptr) {
        _links.NoThanksButton->SetInteractable(false);
    }
    RetryButtonClicked.Raise();
}

} // namespace UI::Popups
