/*
 * Checks the pin level parser: what it reads from a level, which levels it refuses and with which
 * message, and whether the shipped file follows the expected growth. Level completes a fragment of
 * JSON into a full document with one level, so each test spells out only the part it is about.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/pin/PinLevels.h"

#include <gtest/gtest.h>

namespace {

using PinMiniGame::ParsePinLevels;

// Both boxes are required in a level, so they are kept here and added to each text that is not
// about their absence.
constexpr const char* Boxes = R"("suitcase": {"x": 0, "y": -3, "w": 2, "h": 1}, "shredder": {"x": 2, "y": -3, "w": 1, "h": 1})";

// Puts a comma between the body and the boxes, so the body must be non-empty and must not end in a
// comma itself.
std::string Level(const std::string& body) { return std::string(R"({"levels": [{)") + body + ", " + Boxes + "}]}"; }

TEST(PinLevelsTest, ReadsALevel) {
    auto levels = ParsePinLevels(
        Level(R"("walls": [{"x": 1, "y": 2, "w": 0.2, "h": 3}], "bottlenecks": [{"x": 0, "y": -1, "w": 1, "h": 0.5}],
                 "pins": [{"x": 0, "y": 0, "w": 2, "h": 0.2, "angle": 10, "pullX": 3, "pullY": 1, "tutorial": true}],
                 "bales": [{"x": 0, "y": 1}, {"x": 0.5, "y": 1, "grey": true}], "win": [0])"),
        "pin.json");
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& level = levels.Value().at(0);
    ASSERT_EQ(level.Pins.size(), 1u);
    EXPECT_EQ(level.Pins[0].Shape.Angle, 10.0f);
    EXPECT_EQ(level.Pins[0].Pull, Engine::Vec2(3.0f, 1.0f));
    EXPECT_TRUE(level.Pins[0].Tutorial);
    ASSERT_EQ(level.Bottlenecks.size(), 1u);
    EXPECT_EQ(level.Bottlenecks[0].Size, Engine::Vec2(1.0f, 0.5f));
    ASSERT_EQ(level.Bales.size(), 2u);
    // A bale without "grey" is a green one.
    EXPECT_FALSE(level.Bales[0].Grey);
    EXPECT_TRUE(level.Bales[1].Grey);
    EXPECT_EQ(level.WinOrder, std::vector<int>{0});
    // The text has no "fail" list, which is accepted and read as an empty order.
    EXPECT_TRUE(level.FailOrder.empty());
}

TEST(PinLevelsTest, RejectsLevelsThatCannotBeBuiltOrPlayed) {
    // These two fragments are valid on their own, so each case can combine them with a single
    // broken part.
    const std::string pins = R"("pins": [{"x": 0, "y": 0, "w": 2, "h": 0.2}])";
    const std::string bales = R"("bales": [{"x": 0, "y": 1}])";
    struct Case {
        std::string Text;
        const char* Message;
    };
    // There is one pin, so index 0 is the only one "win" may name and 1 is already refused. The
    // last text is written out in full because Level would add the suitcase whose absence it
    // tests.
    const Case cases[] = {
        {"{}", "pin.json: expected an object with a non-empty \"levels\" list"},
        {Level(bales + R"(, "win": [0])"), "pin.json: level 0: a level needs a \"pins\" list"},
        {Level(pins + R"(, "bales": [{"x": 0, "y": 1, "grey": true}], "win": [0])"), "pin.json: level 0: a level needs a green bale"},
        {Level(pins + ", " + bales + R"(, "win": [1])"), "pin.json: level 0: \"win\" names no pin of the level: 1"},
        {Level(pins + ", " + bales + R"(, "win": [0, 0])"), "pin.json: level 0: \"win\" pulls pin 0 twice"},
        {Level(pins + ", " + bales + R"(, "win": [])"), "pin.json: level 0: \"win\" names no pin"},
        {Level(R"("pins": [{"x": 0, "y": 0, "w": 0, "h": 0.2}], )" + bales + R"(, "win": [0])"),
         "pin.json: level 0: pin 0: the size must be positive"},
        {Level(pins + R"(, "bales": [{"x": 0}], "win": [0])"), "pin.json: level 0: bale 0: missing \"y\""},
        {R"({"levels": [{"pins": [{"x": 0, "y": 0, "w": 2, "h": 0.2}], "bales": [{"x": 0, "y": 1}], "win": [0]}]})",
         "pin.json: level 0: missing \"suitcase\""},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return ParsePinLevels(text, "pin.json"); });
}

TEST(PinLevelsTest, TheShippedLevelsLoadAndGrow) {
    auto levels = PinMiniGame::LoadPinLevels(PinMiniGame::DefaultPinLevelsFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value();
    ASSERT_GE(list.size(), 5u);
    int losable = 0;
    for (std::size_t i = 1; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        // Growth is measured on bales and pins together and may stand still: 3 bales with 2 pins
        // may be followed by 2 bales with 3 pins.
        EXPECT_GE(list[i].Bales.size() + list[i].Pins.size(), list[i - 1].Bales.size() + list[i - 1].Pins.size());
        // A level counts as losable when it lists an order of pulls that fails.
        losable += list[i].FailOrder.empty() ? 0 : 1;
    }
    EXPECT_GE(losable, 3) << "most levels can be lost";
}

} // namespace
