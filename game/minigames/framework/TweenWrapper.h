#pragma once

#include "engine/scene/Handle.h"
#include "engine/tweens/TweenScheduler.h"

namespace Utilities {

// A held tween and the object it moves. The handle is never cleared, so
// HasActiveTween stays true after the tween has ended; every call acts on
// the tween by its id and does nothing once it is gone.
class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(Engine::TweenScheduler& scheduler, Engine::TweenHandle descr, Engine::GameObject* gameObject);

    bool HasActiveTween() const { return _scheduler != nullptr && _descr.Id() != 0; }
    Engine::TweenId Id() const { return _descr.Id(); }
    Engine::GameObject* GameObject() const { return _gameObject.Get(); }

    void Cancel(bool callOnComplete);
    void Pause();
    void Resume();

private:
    Engine::TweenScheduler* _scheduler = nullptr;
    Engine::TweenHandle _descr;
    Engine::Handle<Engine::GameObject> _gameObject;
};

} // namespace Utilities
