#include "engine/input/PointerInput.h"
#include "game/minigames/framework/BotDrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::PointerEvent;
using Engine::PointerInput;
using Engine::Vec2;
using Utilities::BotDrag;

// What one frame of the drag put on the screen, read back from the input.
struct Frame {
    std::vector<PointerEvent> Events;
    bool LetGo = false;
    bool Idle = false;
};

class BotDragTest : public ::testing::Test {
protected:
    std::vector<PointerEvent> Apply() {
        _pointer.BeginFrame(_time += 1.0 / 60.0);
        return _pointer.FrameEvents();
    }

    PointerInput _pointer;
    double _time = 0.0;
};

struct Case {
    std::string Name;
    int DragFrames;
    int LetGoAfter; // held frames at which the kind's test first says let go
    int SettleAfter;
};

class BotDragCaseTest : public BotDragTest, public ::testing::WithParamInterface<Case> {};

// The finger goes down at the item, reaches the slot exactly on the last
// slide frame (not a step short), holds there, lets go at the slot on the
// first frame the kind allows, and is free again once the item has settled;
// the tests are told the frames counted from one.
TEST_P(BotDragCaseTest, SlidesInEvenStepsHoldsLetsGoAtTheSlotAndSettles) {
    const Case& c = GetParam();
    const Vec2 from(100.0f, 200.0f);
    const Vec2 to(340.0f, 680.0f);
    BotDrag drag(c.DragFrames, 2);
    drag.Press(_pointer, from, to);
    auto down = Apply();
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].Kind, PointerEvent::Phase::Down);
    EXPECT_EQ(down[0].PointerId, 2);
    EXPECT_EQ(down[0].ScreenPosition, from);

    std::vector<int> heldAsked;
    std::vector<int> settleAsked;
    const auto letGo = [&](int held) {
        heldAsked.push_back(held);
        return held >= c.LetGoAfter;
    };
    const auto settled = [&](int frames) {
        settleAsked.push_back(frames);
        return frames >= c.SettleAfter;
    };
    for (int k = 1; k <= c.DragFrames; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(drag.Step(_pointer, letGo, settled));
        auto moved = Apply();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0].Kind, PointerEvent::Phase::Move);
        const Vec2 expected = from + (to - from) * (static_cast<float>(k) / static_cast<float>(c.DragFrames));
        EXPECT_NEAR(moved[0].ScreenPosition.x, expected.x, 1e-3f);
        EXPECT_NEAR(moved[0].ScreenPosition.y, expected.y, 1e-3f);
        EXPECT_TRUE(drag.IsPressed());
    }
    EXPECT_EQ(_pointer.Position(), to);
    EXPECT_TRUE(heldAsked.empty()) << "the hold test is asked only once the finger has arrived";

    for (int held = 1; held < c.LetGoAfter; ++held) {
        EXPECT_FALSE(drag.Step(_pointer, letGo, settled));
        EXPECT_TRUE(Apply().empty()) << "held frame " << held;
    }
    EXPECT_TRUE(drag.Step(_pointer, letGo, settled));
    auto up = Apply();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].Kind, PointerEvent::Phase::Up);
    EXPECT_EQ(up[0].ScreenPosition, to);
    EXPECT_FALSE(drag.IsPressed());

    for (int frames = 1; frames < c.SettleAfter; ++frames) {
        EXPECT_FALSE(drag.Step(_pointer, letGo, settled));
        EXPECT_FALSE(drag.IsIdle()) << "settle frame " << frames;
    }
    EXPECT_FALSE(drag.Step(_pointer, letGo, settled));
    EXPECT_TRUE(drag.IsIdle());
    EXPECT_TRUE(Apply().empty());

    std::vector<int> counted;
    for (int n = 1; n <= c.LetGoAfter; ++n) {
        counted.push_back(n);
    }
    EXPECT_EQ(heldAsked, counted);
    counted.clear();
    for (int n = 1; n <= c.SettleAfter; ++n) {
        counted.push_back(n);
    }
    EXPECT_EQ(settleAsked, counted);
}

INSTANTIATE_TEST_SUITE_P(Drags, BotDragCaseTest,
                         ::testing::Values(Case{"OneFrameSlideLetGoAtOnce", 1, 1, 1},
                                           Case{"LongSlideLongHold", 16, 7, 3},
                                           Case{"SlotTakesItLate", 14, 61, 25}),
                         [](const auto& info) { return info.param.Name; });

// A wiggling hold moves the finger a pixel to either side of the slot on
// every held frame, the one it lets go on too, so the thing carried keeps
// hearing the drag while it catches up; it still lets go at the slot.
TEST_F(BotDragTest, AWigglingHoldKeepsTheDragGoingUntilItLetsGoAtTheSlot) {
    const Vec2 to(200.0f, 300.0f);
    BotDrag drag(2, 0, BotDrag::Hold::Wiggling);
    drag.Press(_pointer, Vec2(0.0f), to);
    Apply();
    const auto letGo = [](int held) { return held >= 3; };
    const auto settled = [](int frames) { return frames > 2; };
    drag.Step(_pointer, letGo, settled);
    drag.Step(_pointer, letGo, settled);
    Apply();
    const float sides[] = {1.0f, -1.0f, 1.0f};
    for (int held = 1; held <= 3; ++held) {
        SCOPED_TRACE(held);
        EXPECT_EQ(drag.Step(_pointer, letGo, settled), held == 3);
        auto events = Apply();
        ASSERT_EQ(events.size(), held == 3 ? 2u : 1u);
        EXPECT_EQ(events[0].Kind, PointerEvent::Phase::Move);
        EXPECT_EQ(events[0].ScreenPosition, to + Vec2(sides[held - 1], 0.0f));
        if (held == 3) {
            EXPECT_EQ(events[1].Kind, PointerEvent::Phase::Up);
            EXPECT_EQ(events[1].ScreenPosition, to);
        }
    }
}

// The level ending under the finger: the finger comes up where it was
// heading, once; a drag that is not down queues nothing.
TEST_F(BotDragTest, CancelLetsGoOnlyWhileDownAndLeavesItIdle) {
    const auto never = [](int) { return false; };
    const Vec2 to(50.0f, 60.0f);
    BotDrag drag(10);
    drag.Cancel(_pointer);
    EXPECT_TRUE(Apply().empty());

    drag.Press(_pointer, Vec2(0.0f), to);
    drag.Step(_pointer, never, never);
    drag.Step(_pointer, never, never);
    Apply();
    drag.Cancel(_pointer);
    auto up = Apply();
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].Kind, PointerEvent::Phase::Up);
    EXPECT_EQ(up[0].ScreenPosition, to);
    EXPECT_TRUE(drag.IsIdle());
    EXPECT_FALSE(drag.Step(_pointer, never, never));
    EXPECT_TRUE(Apply().empty());

    // Settling after a release: nothing is down, so nothing more comes up.
    drag.Press(_pointer, Vec2(0.0f), to);
    for (int k = 0; k < 11; ++k) {
        drag.Step(_pointer, [](int) { return true; }, never);
    }
    Apply();
    ASSERT_FALSE(drag.IsIdle());
    drag.Cancel(_pointer);
    EXPECT_TRUE(Apply().empty());
    EXPECT_TRUE(drag.IsIdle());
}

} // namespace
