/*
 * Checks how an event treats its handlers when the list changes, above all while it is being
 * raised. A subscription token keeps its handler attached until it is reset or destroyed, while
 * Detach leaves the handler attached without a token.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Engine::Event;
using Engine::Subscription;

TEST(EventTest, HandlersRunInSubscriptionOrderAndTokensUnsubscribe) {
    Event<int> event;
    std::vector<int> seen;
    auto a = event.Subscribe([&](int v) { seen.push_back(v * 10 + 1); });
    {
        // This token ends with the block, so the second raise reaches only the first handler and
        // adds 21.
        auto b = event.Subscribe([&](int v) { seen.push_back(v * 10 + 2); });
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 21}));
    EXPECT_EQ(event.SubscriberCount(), 1);
}

TEST(EventTest, HandlerMayUnsubscribeItselfAndOthersWhileRaised) {
    Event<> event;
    std::vector<char> seen;
    Subscription first;
    Subscription second;
    Subscription third;
    // The first raise skips the third handler, which is removed before its turn, and does not yet
    // call the one added by the second. The next raise calls that one, while the one added during
    // it waits again, hence a single 'x'.
    first = event.Subscribe([&] {
        seen.push_back('a');
        first.Reset();  // itself
        third.Reset();  // someone later in the list
    });
    second = event.Subscribe([&] {
        seen.push_back('b');
        event.Subscribe([&] { seen.push_back('x'); }).Detach(); // joins next time
    });
    third = event.Subscribe([&] { seen.push_back('c'); });
    event.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'a', 'b'}));
    seen.clear();
    event.Raise();
    EXPECT_EQ(seen, (std::vector<char>{'b', 'x'}));
}

TEST(EventTest, OneTimeHandlersRunOnceEvenWhenReRaisedFromInside) {
    Event<> event;
    int once = 0;
    int nested = 0;
    event.SubscribeOnce([&] { ++once; }).Detach();
    // The first raise runs this handler twice, through the nested raise, and the second raise once
    // more, which makes 3. The one-time handler must be gone before the nested raise begins.
    auto reentrant = event.Subscribe([&] {
        if (++nested == 1) {
            event.Raise();
        }
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(nested, 3);
}

TEST(EventTest, HandlerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<> Fired;
    };
    auto owner = std::make_unique<Owner>();
    bool ran = false;
    // Destroys the event while it is calling this very handler; the second handler must still run.
    owner->Fired.Subscribe([&] { owner.reset(); }).Detach();
    owner->Fired.Subscribe([&] { ran = true; }).Detach();
    owner->Fired.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(ran) << "the raise finishes on state kept alive for it";
}

TEST(EventTest, SubscriptionMayOutliveItsEvent) {
    Subscription token;
    {
        Event<> event;
        token = event.Subscribe([] {});
        EXPECT_TRUE(token.IsActive());
    }
    EXPECT_FALSE(token.IsActive());
    token.Reset(); // harmless
}

} // namespace
