#pragma once

#include <functional>
#include <string_view>

namespace Engine {

// Named easing curves; Linear is what a tween uses when none is given.
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
    Punch,
    Shake,
};

// A custom curve maps progress in [0, 1] to eased progress (may overshoot).
using EaseCurve = std::function<float(float)>;

float Evaluate(Ease ease, float t);
bool ParseEase(std::string_view name, Ease& out);

} // namespace Engine
