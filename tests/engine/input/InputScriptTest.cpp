/*
 * Checks that input scripts are parsed with useful errors and that their events are played at the
 * right moment. A parsed script is handed to the context, which feeds it to the pointer, the pause
 * state and the device as frames are stepped.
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
    // Broken JSON is reported by line and column, a well-formed but wrong event by its index. Only
    // a part of the message is compared.
    const Case cases[] = {
        {"[{\"frame\": 1, \"kind\": \"press\", \"x\": 1,]", "in.json: line 1, column"},
        {"[{\"frame\": 1, \"kind\": \"tickle\"}]", "in.json: event 0: unknown event kind \"tickle\""},
        {"{\"frame\": 1}", "in.json: expected a list of input events"},
        {"[{\"kind\": \"pause\"}]", "in.json: event 0: needs a \"frame\" or a \"time\""},
        {"[{\"frame\": 1, \"kind\": \"press\", \"y\": 3}]", "in.json: event 0: \"x\" must be a number"},
        {"[{\"frame\": 1, \"kind\": \"network\", \"value\": \"5g\"}]", "in.json: event 0: \"value\" must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto parsed = InputScript::Parse(c.Text, "in.json");
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.ErrorMessage().find(c.Expected), std::string::npos) << parsed.ErrorMessage();
    }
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
    Ctx().Script() = std::move(parsed).Value();
    StepFrames(1);
    EXPECT_FALSE(Ctx().Pointer().IsDown());
    StepFrames(1);
    EXPECT_TRUE(Ctx().Pointer().WentDown());
    StepFrames(1);
    ASSERT_EQ(Ctx().Pointer().FrameEvents().size(), 1u);
    // The move goes from x = 10 to x = 15, hence a delta of 5.
    EXPECT_EQ(Ctx().Pointer().FrameEvents()[0].Delta, Engine::Vec2(5, 0));
    StepFrames(1);
    EXPECT_TRUE(Ctx().IsApplicationPaused());
    // Reaches frame 7, past the network event of frame 5 and the release at 0.1 s. Both must
    // arrive although the application has been paused since frame 4.
    StepFrames(3);
    EXPECT_TRUE(Ctx().Pointer().Pointers().empty());
    EXPECT_FALSE(Ctx().Device().IsOnline());
}

} // namespace
