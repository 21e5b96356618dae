#pragma once

#include "engine/events/Subscription.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// A typed multicast event. Handlers run in subscription order. A handler may
// subscribe or unsubscribe anyone while the event is being raised: a handler
// removed during a raise is not called afterwards, one added during a raise
// first runs on the next raise. One-time handlers remove themselves before
// they run.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _impl(std::make_shared<Impl>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) { return Add(std::move(handler), false); }
    Subscription SubscribeOnce(Handler handler) { return Add(std::move(handler), true); }

    void Raise(Args... args) {
        Impl& impl = *_impl;
        // Keep the state alive even if a handler destroys the event's owner.
        auto keepAlive = _impl;
        ++impl.RaiseDepth;
        const std::size_t count = impl.Slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = impl.Slots[i].get();
            if (!slot->Alive) {
                continue;
            }
            if (slot->Once) {
                slot->Alive = false;
                impl.Dirty = true;
            }
            Handler handler = slot->Fn; // the slot may be compacted by a nested raise
            handler(args...);
        }
        if (--impl.RaiseDepth == 0 && impl.Dirty) {
            impl.Compact();
        }
    }
    void operator()(Args... args) { Raise(args...); }

    bool HasSubscribers() const {
        return std::any_of(_impl->Slots.begin(), _impl->Slots.end(), [](const auto& s) { return s->Alive; });
    }
    int SubscriberCount() const {
        return static_cast<int>(
            std::count_if(_impl->Slots.begin(), _impl->Slots.end(), [](const auto& s) { return s->Alive; }));
    }
    // Drops every handler; used when a static instance is torn down.
    void Clear() {
        for (auto& slot : _impl->Slots) {
            slot->Alive = false;
        }
        _impl->Dirty = true;
        if (_impl->RaiseDepth == 0) {
            _impl->Compact();
        }
    }

private:
    struct Slot {
        std::uint64_t Id;
        Handler Fn;
        bool Once;
        bool Alive = true;
    };
    // Shared with the subscriptions (weakly), so a token may outlive the event.
    struct Impl : EventBase {
        std::vector<std::unique_ptr<Slot>> Slots;
        std::uint64_t NextId = 1;
        int RaiseDepth = 0;
        bool Dirty = false;

        void Unsubscribe(std::uint64_t id) override {
            for (auto& slot : Slots) {
                if (slot->Id == id && slot->Alive) {
                    slot->Alive = false;
                    Dirty = true;
                }
            }
            if (RaiseDepth == 0) {
                Compact();
            }
        }
        void Compact() {
            std::erase_if(Slots, [](const auto& s) { return !s->Alive; });
            Dirty = false;
        }
    };

    Subscription Add(Handler handler, bool once) {
        const std::uint64_t id = _impl->NextId++;
        _impl->Slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), once}));
        return Subscription(std::weak_ptr<EventBase>(_impl), id);
    }

    // shared_ptr: subscriptions hold it weakly so that either side may die first.
    std::shared_ptr<Impl> _impl;
};

} // namespace Engine
