/*
 * Covers the way level text becomes playable levels: the shipped file has to load and grow harder,
 * one sample is read back field by field, and a table of faulty texts has to be refused. Parse
 * works on text and takes the file name only for its messages, so most cases need no file on disk.
 * When loading fails, the built-in fallback must still hold something to find.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/find_the_differences/FindTheDifferencesLevels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using GameMechBehaviours::MiniGames::FindTheDifferences::DifferenceKind;
using GameMechBehaviours::MiniGames::FindTheDifferences::FindTheDifferencesLevels;
using GameMechBehaviours::MiniGames::FindTheDifferences::MarkColor;
using GameMechBehaviours::MiniGames::FindTheDifferences::MarkShape;

TEST(FindTheDifferencesLevelsTest, TheShippedLevelsLoadAndGrowHarder) {
    auto levels = FindTheDifferencesLevels::Load(FindTheDifferencesLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 10u);
    std::size_t lastDifferences = 0;
    std::size_t lastMarks = 0;
    for (std::size_t i = 0; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        const auto& level = levels.Value()[i];
        // Ornaments are the same on both notes but still have to be looked over, so they count
        // towards how crowded a level is.
        const std::size_t marks = level.Differences.size() + level.Ornaments.size();
        // Neighbouring levels may be equal, so a run of 3, 3, 4 differences passes and 4, 3 fails.
        // The check after the loop demands that the last level has more than the first, which a
        // flat list would not meet.
        EXPECT_GE(level.Differences.size(), lastDifferences);
        EXPECT_GE(marks, lastMarks);
        lastDifferences = level.Differences.size();
        lastMarks = marks;
    }
    EXPECT_GT(levels.Value().back().Differences.size(), levels.Value().front().Differences.size());
}

TEST(FindTheDifferencesLevelsTest, ReadsEveryField) {
    // The values differ between the entries, and x and y have opposite signs, so a swapped or
    // skipped field shows up.
    auto levels = FindTheDifferencesLevels::Parse(
        R"({"levels": [{"note": 500,
            "differences": [{"x": -0.5, "y": 0.5, "kind": "Shape", "shape": "Ring", "color": "Purple"},
                            {"x": 0.5, "y": -0.5, "kind": "Size", "shape": "Bar", "color": "Black"}],
            "ornaments": [{"x": 0.9, "y": 0.9, "shape": "Bead", "color": "Gold"}]}]})",
        "test.json");
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& level = levels.Value().at(0);
    EXPECT_EQ(level.NoteValue, 500);
    ASSERT_EQ(level.Differences.size(), 2u);
    EXPECT_FLOAT_EQ(level.Differences[0].Mark.X, -0.5f);
    EXPECT_EQ(level.Differences[0].Kind, DifferenceKind::Shape);
    EXPECT_EQ(level.Differences[0].Mark.Shape, MarkShape::Ring);
    EXPECT_EQ(level.Differences[1].Mark.Color, MarkColor::Black);
    ASSERT_EQ(level.Ornaments.size(), 1u);
    EXPECT_EQ(level.Ornaments[0].Shape, MarkShape::Bead);
    // The fake prints another shape in the same colour.
    EXPECT_NE(FindTheDifferencesLevels::FakeMark(level.Differences[0]).Shape, MarkShape::Ring);
    // A Shape difference may change only the shape; if the colour changed too, the spot would
    // differ in two ways.
    EXPECT_EQ(FindTheDifferencesLevels::FakeMark(level.Differences[0]).Color, MarkColor::Purple);
}

// Each text has one fault in an otherwise complete level, so the refusal can be tied to that
// fault. Besides unreadable values this covers layouts that parse well but play badly, such as two
// differences 0.1 apart on each axis, whose tap areas would overlap, or an ornament 0.05 away that
// hides a spot.
TEST(FindTheDifferencesLevelsTest, RefusesLevelsThatCannotBePlayedFairly) {
    // A valid shape and colour, spliced into the cases that test something else. The unknown shape
    // case writes its own pair in full.
    const std::string dot = R"("shape": "Dot", "color": "Red")";
    // Text is a std::string because many cases are joined at run time; Message can stay a pointer
    // to a literal.
    const struct Case {
        const char* Name;
        std::string Text;
        const char* Message;
    } cases[] = {
        {"not json", "{", "test.json"},
        {"no levels", R"({"levels": []})", "non-empty \"levels\""},
        {"no differences", R"({"levels": [{"note": 100, "differences": []}]})", "level 0: needs a non-empty"},
        {"odd note", R"({"levels": [{"note": 30, "differences": [{"x": 0, "y": 0, "kind": "Missing", )" + dot + "}]}]}",
         "note 30 is not a denomination"},
        {"off the note", R"({"levels": [{"note": 100, "differences": [{"x": 1.2, "y": 0, "kind": "Missing", )" + dot +
                             "}]}]}",
         "difference 0: x 1.2 is off the note"},
        {"unknown kind", R"({"levels": [{"note": 100, "differences": [{"x": 0, "y": 0, "kind": "Upside", )" + dot +
                             "}]}]}",
         "kind \"Upside\" is not one of"},
        {"unknown shape",
         R"({"levels": [{"note": 100, "differences": [{"x": 0, "y": 0, "kind": "Extra", "shape": "Star", "color": "Red"}]}]})",
         "shape \"Star\""},
        {"shared tap area", R"({"levels": [{"note": 100, "differences": [{"x": 0, "y": 0, "kind": "Extra", )" + dot +
                                R"(}, {"x": 0.1, "y": 0.1, "kind": "Missing", )" + dot + "}]}]}",
         "difference 1: too close to difference 0"},
        {"hidden spot", R"({"levels": [{"note": 100, "differences": [{"x": 0, "y": 0, "kind": "Extra", )" + dot +
                            R"(}], "ornaments": [{"x": 0.05, "y": 0, )" + dot + "}]}]}",
         "ornament 0: covers difference 0"},
        {"ornaments not a list", R"({"levels": [{"note": 100, "differences": [{"x": 0, "y": 0, "kind": "Extra", )" +
                                     dot + R"(}], "ornaments": 3}]})",
         "\"ornaments\" must be a list"},
    };
    // Only part of the error has to match, so a case can name the reason without repeating the
    // file and level in front of it.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return FindTheDifferencesLevels::Parse(text, "test.json"); }, Testing::Says::Containing);
}

TEST(FindTheDifferencesLevelsTest, AMissingFileIsAnErrorAndTheFallbackPlays) {
    // A missing file must come back as a failed Result and not as an empty list that looks loaded.
    auto levels = FindTheDifferencesLevels::Load("/nonexistent/find_the_differences.json");
    EXPECT_FALSE(levels);
    // The fallback needs at least one difference, because a level with none is refused by the
    // parser and gives the player nothing to find.
    EXPECT_FALSE(FindTheDifferencesLevels::Fallback().Differences.empty());
}

} // namespace
