#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Hands work finished on another thread to the main thread. Post may be called
// from any thread; the frame loop drains the queue at the start of each frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(work));
    }

    // Main thread only. Work posted while draining runs next frame.
    int Drain() {
        {
            std::lock_guard lock(_mutex);
            _running.swap(_pending);
        }
        const int count = static_cast<int>(_running.size());
        for (auto& work : _running) {
            work();
        }
        _running.clear();
        return count;
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
};

} // namespace Engine
