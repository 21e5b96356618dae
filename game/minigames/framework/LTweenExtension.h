#pragma once

#include "game/minigames/framework/TweenWrapper.h"

#include <functional>

namespace Utilities {

// Small helpers on tween handles.
class LTweenExtension {
public:
    LTweenExtension() = delete;

    // A new wrapper holding the tween and the object it moves.
    static TweenWrapper GetWrapped(Engine::TweenScheduler& scheduler, Engine::TweenHandle tween, Engine::GameObject* object) {
        return TweenWrapper(scheduler, tween, object);
    }
    // Runs extra after the tween's own completion; nothing without extra.
    static Engine::TweenHandle AddOnComplete(Engine::TweenHandle tween, std::function<void()> extra) {
        if (extra) {
            tween.AddOnComplete(std::move(extra));
        }
        return tween;
    }
};

} // namespace Utilities
