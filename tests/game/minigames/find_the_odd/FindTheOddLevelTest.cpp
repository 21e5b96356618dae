/*
 * Covers the reading of the odd-note level list: the shipped file must load and not get shorter
 * from level to level, and JSON texts must come out as the right fields or the right error. Most
 * texts are built by WithLayer, which places the layer under test behind a valid one. Errors are
 * compared in full, so a change of wording, prefix or order of checks in the parser shows here.
 */
#include "game/minigames/find_the_odd/FindTheOddLevel.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using GameMechBehaviours::MiniGames::FindTheOdd::FindTheOddLevelList;
using GameMechBehaviours::MiniGames::FindTheOdd::LayerColorTypes;

// The given layer becomes the second one of level 0, which is why the expected messages say "layer
// 1". The layer before it is valid, so an error can only come from the argument.
std::string WithLayer(const std::string& layer) {
    return R"({"scoreAmount": 20, "levels": [{"layers": [)"
           R"({"color": "Green", "notes": 3, "odd": 1, "normal": "#ffffff", "oddLook": "#ff0000"}, )" +
           layer + "]}]}";
}

TEST(FindTheOddLevelTest, ShippedListIsPlayableAndGrowsHarder) {
    auto list = FindTheOddLevelList::Load(FindTheOddLevelList::DefaultFile());
    ASSERT_TRUE(list) << list.ErrorMessage();
    const auto& levels = list.Value().Levels;
    ASSERT_GE(levels.size(), 5u);
    // Begins at 1 because each level is compared with its predecessor; equal lengths are accepted
    // here.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(levels[i].layersList.size(), levels[i - 1].layersList.size())
            << "no level is shorter than the one before";
    }
    EXPECT_GT(levels.back().layersList.size(), levels.front().layersList.size());
}

TEST(FindTheOddLevelTest, ReadsALayer) {
    // Five notes with "odd" 5 is the upper edge of the range: the index counts from 1, so the last
    // note is allowed, and OddIndex keeps the number as written.
    auto list = FindTheOddLevelList::Parse(
        WithLayer(R"({"color": "Purple", "notes": 5, "odd": 5, "normal": "#102030", "oddLook": "#a0b0c0"})"),
        "odd.json");
    ASSERT_TRUE(list) << list.ErrorMessage();
    ASSERT_EQ(list.Value().Levels.size(), 1u);
    const auto& layer = list.Value().Levels[0].layersList.at(1);
    EXPECT_EQ(layer.LayerColor, LayerColorTypes::Purple);
    EXPECT_EQ(layer.NoteCount, 5);
    EXPECT_EQ(layer.OddIndex, 5);
    EXPECT_EQ(layer.normalMaterial, Engine::Color::FromHex(0x102030));
    EXPECT_EQ(layer.oddMaterial, Engine::Color::FromHex(0xa0b0c0));
    EXPECT_EQ(list.Value().ScoreAmount, 20);
}

// Limits are probed from just outside: 1 and 7 notes against 2 to 6, and "odd" 0 and 5 in a layer
// of 4. The pair "#ffffff" and "#FFFFFF" is refused because the looks are compared as colours, not
// as text. The text with "scoreAmount" 0 has an empty layer list as well, and the expected message
// fixes that the score is reported first.
TEST(FindTheOddLevelTest, RejectsLevelsThatCannotBePlayedThrough) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    // Two well-formed looks that differ, so cases using them are refused for their count, index or
    // layer colour instead.
    const std::string bad = R"("normal": "#ffffff", "oddLook": "#ff0000")";
    const Case cases[] = {
        {WithLayer(R"({"color": "Green", "notes": 4, "odd": 5, )" + bad + "}"),
         "odd.json: level 0: layer 1: \"odd\" 5 is not a note of the layer (1 to 4)"},
        {WithLayer(R"({"color": "Green", "notes": 4, "odd": 0, )" + bad + "}"),
         "odd.json: level 0: layer 1: \"odd\" 0 is not a note of the layer (1 to 4)"},
        {WithLayer(R"({"color": "Green", "notes": 1, "odd": 1, )" + bad + "}"),
         "odd.json: level 0: layer 1: \"notes\" must be 2 to 6, not 1"},
        {WithLayer(R"({"color": "Green", "notes": 7, "odd": 1, )" + bad + "}"),
         "odd.json: level 0: layer 1: \"notes\" must be 2 to 6, not 7"},
        {WithLayer(R"({"color": "Pink", "notes": 3, "odd": 1, )" + bad + "}"),
         "odd.json: level 0: layer 1: unknown layer colour \"Pink\""},
        {WithLayer(R"({"color": "Green", "notes": 3, "odd": 1, "normal": "white", "oddLook": "#ff0000"})"),
         "odd.json: level 0: layer 1: \"normal\" must be a colour like \"#ff8800\", not \"white\""},
        {WithLayer(R"({"color": "Green", "notes": 3, "odd": 1, "normal": "#ffffff"})"),
         "odd.json: level 0: layer 1: missing \"oddLook\""},
        {WithLayer(R"({"color": "Green", "notes": 3, "odd": 1, "normal": "#ffffff", "oddLook": "#FFFFFF"})"),
         "odd.json: level 0: layer 1: the counterfeit looks exactly like the genuine notes"},
        {R"({"scoreAmount": 20, "levels": []})", "odd.json: needs a non-empty \"levels\" list"},
        {R"({"scoreAmount": 0, "levels": [{"layers": []}]})", "odd.json: \"scoreAmount\" must be positive"},
        {R"({"scoreAmount": 5, "levels": [{"layers": []}]})", "odd.json: level 0: needs 1 to 5 layers, not 0"},
        {R"({"scoreAmount": 5, "levels": [{"stacks": []}]})", "odd.json: level 0: needs a \"layers\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto list = FindTheOddLevelList::Parse(c.Text, "odd.json");
        ASSERT_FALSE(list);
        EXPECT_EQ(list.ErrorMessage(), c.Message);
    }
}

TEST(FindTheOddLevelTest, NamesTheFileItCannotRead) {
    auto list = FindTheOddLevelList::Load("/nonexistent/find_the_odd.json");
    ASSERT_FALSE(list);
    EXPECT_EQ(list.ErrorMessage(), "/nonexistent/find_the_odd.json: cannot be read");
    // Only the failure is checked for broken JSON; the wording of that error is left open.
    EXPECT_FALSE(FindTheOddLevelList::Parse("{", "odd.json"));
}

} // namespace
