/*
 * Checks scripted input from its JSON text to its effect on a running game. Parsing either yields
 * a script or an error that names the source and the event; the script then hands out events as
 * their frame or time comes. The last test puts a parsed script into a headless context and steps
 * frames, so it also covers how events reach the pointer, the pause state and the device.
 */
#include "HeadlessFixture.h"
#include "engine/input/InputScript.h"

namespace {

using Engine::InputScript;

TEST(InputScriptTest, ErrorsNameTheSourceAndThePlace) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    const Case cases[] = {
        {"[{\"frame\": 1, \"kind\": \"press\", \"x\": 1,]", "in.json: line 1, column"},
        {"[{\"frame\": 1, \"kind\": \"tickle\"}]", "in.json: event 0: unknown event kind \"tickle\""},
        {"{\"frame\": 1}", "in.json: expected a list of input events"},
        {"[{\"kind\": \"pause\"}]", "in.json: event 0: needs a \"frame\" or a \"time\""},
        {"[{\"frame\": 1, \"kind\": \"press\", \"y\": 3}]", "in.json: event 0: \"x\" must be a number"},
        {"[{\"frame\": 1, \"kind\": \"network\", \"value\": \"5g\"}]", "in.json: event 0: \"value\" must be"},
        {"[{\"frame\": 1, \"kind\": \"pause\"}, [1]]", "in.json: event 1: expected an object"},
        {"[{\"frame\": 1, \"kind\": \"pause\"}, {\"frame\": -2, \"kind\": \"pause\"}]", "in.json: event 1: \"frame\""},
        {"7", "in.json: expected a list of input events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto parsed = InputScript::Parse(c.Text, "in.json");
        ASSERT_FALSE(parsed);
        // Looks for a part of the message, so the JSON parser's own column and wording can change
        // without breaking the test.
        EXPECT_NE(parsed.ErrorMessage().find(c.Expected), std::string::npos) << parsed.ErrorMessage();
    }
}

// Events out of order in the file, frame- and time-keyed mixed: each comes
// out once, when due, and events due together keep the file's order.
TEST(InputScriptTest, DueEventsComeOutOnceInTheOrderTheyWereAdded) {
    InputScript script;
    // An event has one key, a frame or a time; -1 marks the one not used.
    const auto add = [&script](std::int64_t frame, double time, const char* value) {
        script.Add(Engine::InputScriptEvent{.EventKind = Engine::InputScriptEvent::Kind::Network, .Frame = frame,
                                            .Time = time, .Value = value});
    };
    add(5, -1.0, "a");
    add(-1, 0.05, "b");
    add(2, -1.0, "c");
    add(5, -1.0, "d");
    add(-1, 0.02, "e");
    add(900000, -1.0, "far");
    const auto values = [&script](std::int64_t frame, double time) {
        std::string out;
        // Taking removes the events from the script, which is why a second call with a later frame
        // does not repeat them.
        for (const auto& event : script.TakeDue(frame, time)) {
            out += event.Value;
        }
        return out;
    };
    EXPECT_EQ(values(1, 0.01), "");
    // c is due by frame 2 and e by time 0.02. c was added first and so comes first, whichever kind
    // of key each has.
    EXPECT_EQ(values(2, 0.03), "ce");
    EXPECT_EQ(values(4, 0.06), "b");
    EXPECT_EQ(values(5, 0.07), "ad");
    EXPECT_EQ(values(6, 0.08), "");
    // The event at frame 900000 is the one left.
    EXPECT_EQ(script.Size(), 1u);
    // One added later, due at once, comes out with the next frame's.
    add(3, -1.0, "late");
    EXPECT_EQ(values(7, 0.09), "late");
    EXPECT_EQ(values(900000, 100.0), "far");
    EXPECT_TRUE(script.IsEmpty());
}

class ScriptedInputTest : public Testing::HeadlessFixture {};

TEST_F(ScriptedInputTest, EventsArriveOnTheirFrameOrTime) {
    auto parsed = InputScript::Parse(R"([
        {"frame": 2, "kind": "press", "x": 10, "y": 20},
        {"frame": 3, "kind": "move", "x": 15, "y": 20},
        {"time": 0.1, "kind": "release", "x": 15, "y": 20},
        {"frame": 4, "kind": "pause"},
        {"frame": 5, "kind": "network", "value": "none"}
    ])",
                                     "script");
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    // The script has to be in place before the first step, or its early frames would pass without
    // it.
    Ctx().Script() = std::move(parsed).Value();
    StepFrames(1);
    EXPECT_FALSE(Ctx().Pointer().IsDown());
    StepFrames(1);
    EXPECT_TRUE(Ctx().Pointer().WentDown());
    StepFrames(1);
    ASSERT_EQ(Ctx().Pointer().FrameEvents().size(), 1u);
    // The move goes from x = 10, where the press was, to 15.
    EXPECT_EQ(Ctx().Pointer().FrameEvents()[0].Delta, Engine::Vec2(5, 0));
    StepFrames(1);
    EXPECT_TRUE(Ctx().IsApplicationPaused());
    // Seven steps in all, enough to reach the release at 0.1 seconds. The network event of frame 5
    // takes effect after the pause of frame 4, so a paused application still reads its script.
    StepFrames(3);
    EXPECT_TRUE(Ctx().Pointer().Pointers().empty());
    EXPECT_FALSE(Ctx().Device().IsOnline());
}

} // namespace
