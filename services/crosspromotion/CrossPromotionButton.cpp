/*
 * Moves a promotion button between a resting and a shown position and pulses its icon. OnEnable
 * subscribes to the manager and picks the position from the state of the ad; a loaded texture
 * starts the slide and the pulse, and a change of session count puts the button back. The routines
 * only write _anchoredPosition and _iconScale, which others read through the getters.
 */
#include "services/crosspromotion/CrossPromotionButton.h"

#include "engine/app/Context.h"

namespace Vesperline::TransportLayer {

void CrossPromotionButton::Awake() {
    _startPosition = _anchoredPosition;
    // Only x changes, so the slide is horizontal: a start of (-178, 40) ends at (22, 40).
    _endPosition = Engine::Vec2(22.0f, _startPosition.y);
}

void CrossPromotionButton::OnEnable() {
    if (_links.Manager == nullptr) {
        return;
    }
    _subscriptions.push_back(
        _links.Manager->OnCrossPromotionLoaded().Subscribe([this](const CrossPromotionTexture& t) { OnLoaded(t); }));
    if (_links.SessionCountChanged != nullptr) {
        _subscriptions.push_back(_links.SessionCountChanged->Subscribe([this](int) { OnSessionCountChanged(); }));
    }
    // Three cases: no ad rests at the start, an ad already shown appears in place without sliding
    // again, and a loaded but unshown ad slides in. GetAdTexture marks the ad as shown, so the
    // next enabling takes the second case.
    if (!_links.Manager->IsAdLoaded()) {
        _anchoredPosition = _startPosition;
    } else if (_links.Manager->IsAdShowed()) {
        _anchoredPosition = _endPosition;
        StartRoutine(PulseRoutine());
    } else {
        _anchoredPosition = _startPosition;
        OnLoaded(_links.Manager->GetAdTexture());
    }
}

// OnEnable adds new handles each time, so without this a re-enabled button would hold them twice.
void CrossPromotionButton::OnDisable() { _subscriptions.clear(); }

void CrossPromotionButton::OnLoaded(const CrossPromotionTexture& texture) {
    if (!texture) {
        _anchoredPosition = _startPosition;
        return;
    }
    // The previous icon is released when nothing else holds it.
    _iconTexture = texture;
    // Both run side by side; the slide is over after 0.5 s, long before the first pulse at 10 s.
    StartRoutine(SlideRoutine());
    StartRoutine(PulseRoutine());
}

void CrossPromotionButton::OnSessionCountChanged() {
    _anchoredPosition = _startPosition;
    // Without this a running slide would overwrite the start position on its next step.
    StopAllRoutines();
}

void CrossPromotionButton::OnClick() {
    if (_links.Manager != nullptr) {
        _links.Manager->ShowStorePage(_links.SessionCount ? _links.SessionCount() : 0);
    }
}

Engine::Routine CrossPromotionButton::SlideRoutine() {
    float elapsed = 0.0f;
    _anchoredPosition = _startPosition;
    while (elapsed < SlideSeconds) {
        co_await Engine::Wait::EndOfFrame{};
        elapsed += Ctx().GetTime().DeltaTime();
        // Capped at 1 so that a long last frame does not overshoot. With x going from -178 to 22,
        // 0.25 s elapsed gives t = 0.5 and x = -78.
        const float t = elapsed < SlideSeconds ? elapsed / SlideSeconds : 1.0f;
        _anchoredPosition = _startPosition + (_endPosition - _startPosition) * t;
    }
}

Engine::Routine CrossPromotionButton::ScaleIcon(float to, float seconds) {
    // Read once at the start, so scaling continues from whatever value a stopped pulse left
    // behind. From 1.0 to 1.1 in 0.3 s, the scale is 1.05 after 0.15 s. With seconds at 0 the loop
    // is skipped and the scale stays as it is.
    const float from = _iconScale;
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        co_await Engine::Wait::NextFrame{};
        elapsed += Ctx().GetTime().DeltaTime();
        const float t = elapsed < seconds ? elapsed / seconds : 1.0f;
        _iconScale = from + (to - from) * t;
    }
}

Engine::Routine CrossPromotionButton::PulseRoutine() {
    // Has no end of its own and runs until the routine is stopped. One round takes about 10.6 s:
    // the pause, 0.3 s up and 0.3 s down.
    while (true) {
        co_await Engine::Wait::RealSeconds{PulsePauseSeconds};
        co_await ScaleIcon(1.1f, 0.3f);
        co_await ScaleIcon(1.0f, 0.3f);
    }
}

} // namespace Vesperline::TransportLayer
