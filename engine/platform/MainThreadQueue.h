#pragma once

#include <atomic>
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

    // Work running on another thread whose result will be posted here, such
    // as a network call. A headless run paces itself to real time while any
    // is pending, so the simulated clock cannot outrun the network.
    void BeginAwaited() { ++_awaited; }
    void EndAwaited() { --_awaited; }
    int AwaitedCount() const { return _awaited.load(); }

private:
    std::atomic<int> _awaited{0};
    std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
};

} // namespace Engine
