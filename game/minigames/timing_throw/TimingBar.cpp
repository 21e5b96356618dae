/*
 * Drives the bar's cycle of showing, sweeping, pausing and hiding. Enable resets the bar and plays
 * its opening animation, and only the end of that animation starts the sweep and lets taps in. The
 * zone's drawn width and the hit test both come from _currentPercentage, so they change together.
 * The sweep lives in _tween, which has to be cancelled before another takes its place.
 */
#include "game/minigames/timing_throw/TimingBar.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <algorithm>

namespace TimingThrowMoney {

void TimingBar::HideBar() {
    // Cleared along with the visual so that a hidden bar accepts no tap.
    WaitingForInput = false;
    if (_links.Visual != nullptr) {
        _links.Visual->SetActive(false);
    }
}

bool TimingBar::IsShown() const { return _links.Visual != nullptr && _links.Visual->ActiveSelf(); }

void TimingBar::Enable(float percent) {
    // Taps stay shut out until the opening animation ends, and the old sweep is cancelled before
    // the indicator is moved, or it could move it away again.
    WaitingForInput = false;
    CancelIndicator();
    SetNewPercentage(percent);
    if (_links.Indicator != nullptr) {
        Engine::Transform& indicator = _links.Indicator->GetTransform();
        Engine::Vec3 position = indicator.LocalPosition();
        position.x = IndicatorLeftX;
        indicator.SetLocalPosition(position);
    }
    if (_links.Visual != nullptr) {
        _links.Visual->SetActive(true);
    }
    Utilities::NamedAnimation::PlayAnimationNamed(*this, "On_Enable", _links.Animator, [this] {
        // The call is virtual, so a derived bar can add to the start of the sweep.
        StartIndicatorMovement();
        WaitingForInput = true;
    });
}

// For example, 60 gives a fraction of 0.6, a sprite scale of about 9.11 and a zone from -3.48 to
// 3.48 in the indicator's local x.
void TimingBar::SetNewPercentage(float percent) {
    // A width outside the bar would make the zone cover more than the bar.
    _currentPercentage = std::clamp(percent / 100.0f, 0.0f, 1.0f);
    if (_links.GreenBar != nullptr) {
        Engine::Transform& green = _links.GreenBar->GetTransform();
        Engine::Vec3 scale = green.LocalScale();
        scale.x = _currentPercentage * GreenBarMaxWidth;
        green.SetLocalScale(scale);
    }
}

void TimingBar::StartIndicatorMovement() {
    if (_links.Indicator == nullptr) {
        return;
    }
    CancelIndicator();
    auto& tweens = Ctx().Tweens();
    // Only the right end is passed; the left end is where Enable put the indicator. A full trip
    // there and back takes one second.
    Engine::TweenHandle handle = tweens.MoveLocalAxis(*_links.Indicator, Engine::TweenScheduler::Axis::X,
                                                      IndicatorRightX, IndicatorTravelTime);
    handle.SetEase(Engine::Ease::Linear).SetLoopPingPong();
    _tween = Utilities::TweenWrapper(tweens, handle, _links.Indicator);
}

void TimingBar::PauseIndicator() { _tween.Pause(); }

void TimingBar::CancelIndicator() { _tween.Cancel(false); }

void TimingBar::Disable() {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, "On_Disable", _links.Animator, [this] {
        if (_links.Visual != nullptr) {
            _links.Visual->SetActive(false);
        }
    });
}

float TimingBar::IndicatorX() const {
    return _links.Indicator != nullptr ? _links.Indicator->GetTransform().LocalPosition().x : IndicatorLeftX;
}

bool TimingBar::IsIndicatorInGreen() const {
    const float x = IndicatorX();
    // Both edges count as green.
    return GreenLeftX() <= x && x <= GreenRightX();
}

} // namespace TimingThrowMoney
