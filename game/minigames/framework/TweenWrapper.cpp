/*
 * Forwards Cancel, Pause and Resume to the scheduler by the tween's id, so the wrapper keeps no
 * play state itself. A default-made wrapper has no scheduler and ignores all three.
 */
#include "game/minigames/framework/TweenWrapper.h"

#include "engine/scene/GameObject.h"

namespace Utilities {

TweenWrapper::TweenWrapper(Engine::TweenScheduler& scheduler, Engine::TweenHandle descr, Engine::GameObject* gameObject)
    : _scheduler(&scheduler), _descr(descr) {
    if (gameObject != nullptr) {
        _gameObject = gameObject->GetHandle();
    }
}

void TweenWrapper::Cancel(bool callOnComplete) {
    if (HasActiveTween()) {
        _scheduler->Cancel(_descr.Id(), callOnComplete);
    }
}

void TweenWrapper::Pause() {
    if (HasActiveTween()) {
        _scheduler->Pause(_descr.Id());
    }
}

void TweenWrapper::Resume() {
    if (HasActiveTween()) {
        _scheduler->Resume(_descr.Id());
    }
}

} // namespace Utilities
