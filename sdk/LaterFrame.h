#pragma once

#include "engine/platform/MainThreadQueue.h"

#include <functional>
#include <memory>

namespace Sdk {

// Delivers an outside service's callbacks as a real SDK does: on a later
// frame, never inside the call that caused them. A caller that sets its
// waiting state after asking therefore still sees the answer. Callbacks
// still pending when this is destroyed are dropped, so it may die before
// the queue it posts to.
class LaterFrame {
public:
    explicit LaterFrame(Engine::MainThreadQueue& queue) : _queue(queue) {}
    LaterFrame(const LaterFrame&) = delete;
    LaterFrame& operator=(const LaterFrame&) = delete;

    // Runs the callback at the start of the next frame.
    void Post(std::function<void()> callback) {
        std::weak_ptr<int> alive = _alive;
        _queue.Post([alive, callback = std::move(callback)] {
            if (!alive.expired()) {
                callback();
            }
        });
    }

private:
    Engine::MainThreadQueue& _queue;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Sdk
