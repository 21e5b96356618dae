/*
 * Swings a needle with a ping-pong tween and turns the angle where it stops into a result key.
 * EnableIndicator picks the dial and opens the input, ResumeIndicator starts the swing or carries
 * it on, and StopIndicatorWithReturnKey pauses it, measures the angle and looks up the band. The
 * angle is measured from the scene objects' rotations, not from the tween's progress, so the key
 * matches the needle as it stands.
 */
#include "game/minigames/money_slap/Indicator.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/framework/SweepReach.h"
#include "game/minigames/money_slap/InputField.h"

#include <algorithm>
#include <cmath>

namespace GameMechBehaviours::MiniGames::MoneySlap {

const std::string& IndicatorValues::ReturnAnimKey(float angle, float greenReach) const {
    // The widened green is tested first, so it wins over the yellow next to it. With green 38 to
    // 50 and a reach of 2, 36.5 and 51.9 are green, but 52 is yellow.
    if (greenReach > 0.0f && angle >= green - greenReach && angle < yellow1 + greenReach) {
        return greenAnimKey;
    }
    // Tested from the top down, so each threshold belongs to the band above it. With the default
    // dial 19.9 is red, 20 yellow, 38 green, 50 yellow and 68 red; the order works only while the
    // thresholds ascend.
    if (angle >= red1) {
        return redAnimKey;
    }
    if (angle >= yellow1) {
        return yellowAnimKey;
    }
    if (angle >= green) {
        return greenAnimKey;
    }
    if (angle >= yellow0) {
        return yellowAnimKey;
    }
    return redAnimKey;
}

void IndicatorValues::SetActiveIndicator(bool shown) const {
    if (indicatorImage != nullptr) {
        indicatorImage->SetActive(shown);
    }
    if (indicatorNeedle != nullptr) {
        indicatorNeedle->SetActive(shown);
    }
}

void IndicatorValues::SetThresholds(const DialThresholds& thresholds) {
    yellow0 = thresholds.Yellow0;
    green = thresholds.Green;
    yellow1 = thresholds.Yellow1;
    red1 = thresholds.Red1;
}

// Has to come before EnableIndicator, which keeps a pointer into this list; replacing or resizing
// the list later leaves that pointer dangling.
void Indicator::SetLinks(Links links) { _links = std::move(links); }

void Indicator::EnableIndicator(int index) {
    if (_links.IndicatorValuesList.empty()) {
        Ctx().GetLog().Error("Indicator: no dial entries");
        return;
    }
    // The old dial is hidden before the new one is shown; in the other order, choosing the same
    // dial again would leave it hidden.
    if (_currentIndicatorValues != nullptr) {
        _currentIndicatorValues->SetActiveIndicator(false);
    }
    const int count = static_cast<int>(_links.IndicatorValuesList.size());
    // An index outside the list falls to the nearest dial: with three dials, 7 picks the last and
    // -1 the first.
    _currentIndex = std::clamp(index, 0, count - 1);
    _currentIndicatorValues = &_links.IndicatorValuesList[static_cast<std::size_t>(_currentIndex)];
    _currentIndicatorValues->SetActiveIndicator(true);
    if (_links.Input != nullptr) {
        _links.Input->inputAllowed = true;
    }
}

void Indicator::ResumeIndicator() {
    if (_links.Needle == nullptr) {
        return;
    }
    // A living tween goes on from where it was paused, so the needle does not jump. needleSpeed is
    // read only when a new tween is built below.
    if (_indicatorTween.IsAlive()) {
        _indicatorTween.SetLoopPingPong();
        Ctx().Tweens().Resume(_indicatorTween.Id());
        return;
    }
    // The needle goes back to zero first, so the new sweep begins at the start of the dial.
    _links.Needle->GetTransform().SetLocalEulerAngles(Engine::Vec3(0.0f));
    _indicatorTween = Ctx().Tweens()
                          .RotateLocalAxis(*_links.Needle, Engine::TweenScheduler::Axis::Z,
                                           -MoneySlapLevels::SweepDegrees, needleSpeed)
                          .SetEase(Engine::Ease::Linear)
                          .SetLoopPingPong();
}

void Indicator::PauseIndicator() {
    if (_indicatorTween.IsAlive()) {
        Ctx().Tweens().Pause(_indicatorTween.Id());
    }
}

float Indicator::NeedleAngle() const {
    if (_links.Needle == nullptr || _links.IndicatorStartPos == nullptr) {
        return 0.0f;
    }
    // The needle's rotation relative to the start object, so a turn shared by both cancels out.
    const Engine::Quat delta = glm::inverse(_links.IndicatorStartPos->GetTransform().Rotation()) *
                               _links.Needle->GetTransform().Rotation();
    // A quaternion and its negative are the same turn, hence the absolute value; the upper limit
    // keeps rounding from pushing acos out of its domain. At 45 degrees w is about 0.924, acos
    // gives 22.5 and doubling restores 45. The result has no sign.
    const float w = std::min(1.0f, std::abs(delta.w));
    return glm::degrees(2.0f * std::acos(w));
}

float Indicator::GreenReach() const {
    // needleSpeed is seconds per sweep, so a smaller value means more degrees per second; zero or
    // less gives no speed instead of a division by zero.
    const float speed = needleSpeed > 0.0f ? MoneySlapLevels::SweepDegrees / needleSpeed : 0.0f;
    return SweepReach::Of(speed, static_cast<float>(Ctx().GetTime().DeltaTime()));
}

bool Indicator::IsSwinging() const {
    return _indicatorTween.IsAlive() && !Ctx().Tweens().IsPaused(_indicatorTween.Id());
}

float Indicator::PauseGetIndicatorScore() {
    PauseIndicator();
    return NeedleAngle();
}

const std::string& Indicator::StopIndicatorWithReturnKey() {
    // Static because a reference is returned, which a local string would not outlive. Without a
    // dial the tap counts as a miss.
    static const std::string none = "Red";
    const float angle = PauseGetIndicatorScore();
    if (_currentIndicatorValues == nullptr) {
        return none;
    }
    return _currentIndicatorValues->ReturnAnimKey(angle, GreenReach());
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
