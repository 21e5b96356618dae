#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace Engine {

// A fixed ring of commands from one producer thread (the game) to one
// consumer thread (the audio callback): no locks, no allocation. When it is
// full the newest command is dropped, never waited for.
template <typename T, std::size_t Capacity>
class AudioCommandQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "Capacity must be a power of two");

public:
    bool Push(const T& item) {
        const std::size_t tail = _tail.load(std::memory_order_relaxed);
        if (tail - _head.load(std::memory_order_acquire) >= Capacity) {
            return false;
        }
        _items[tail & (Capacity - 1)] = item;
        _tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    bool Pop(T& item) {
        const std::size_t head = _head.load(std::memory_order_relaxed);
        if (head == _tail.load(std::memory_order_acquire)) {
            return false;
        }
        item = _items[head & (Capacity - 1)];
        _head.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<T, Capacity> _items{};
    alignas(64) std::atomic<std::size_t> _head{0};
    alignas(64) std::atomic<std::size_t> _tail{0};
};

} // namespace Engine
