#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Engine {

// Anything a Subscription can detach itself from.
class EventBase {
public:
    virtual ~EventBase() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

// Keeps one handler subscribed while it lives. Destroying (or resetting) it
// removes the handler, so a component that keeps its subscriptions in a member
// list is unsubscribed by its destructor. Outliving the event is harmless.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<EventBase> event, std::uint64_t id) : _event(std::move(event)), _id(id) {}
    ~Subscription() { Reset(); }

    Subscription(Subscription&& other) noexcept : _event(std::move(other._event)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _event = std::move(other._event);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (_id != 0) {
            if (auto event = _event.lock()) {
                event->Unsubscribe(_id);
            }
        }
        _id = 0;
        _event.reset();
    }
    // Leaves the handler subscribed for the life of the event.
    void Detach() {
        _id = 0;
        _event.reset();
    }
    bool IsActive() const { return _id != 0 && !_event.expired(); }

private:
    std::weak_ptr<EventBase> _event;
    std::uint64_t _id = 0;
};

} // namespace Engine
