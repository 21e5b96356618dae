/*
 * Checks the text form of the merge board in both directions, and the authored start board that is
 * read through the same parser. Element writes the expected JSON of a single tile by hand, so the
 * serializer is measured against a fixed format and not against itself. Stored boards may have
 * gaps, which are counted, but not contradictions, which are refused with a message that names the
 * spot. A start board has to pass further rules on top of that.
 */
#include "game/meta/mergegems/MergeGemsGridData.h"
#include "game/meta/mergegems/MergeGemsLevels.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using namespace GameMechBehaviours::MiniGames::MergeGems;

// The doubled braces print as single ones, and no spaces are written because the comparison is
// exact. Element(1, 1, 4, 0) is {"Key":{"X":1,"Y":1},"Value":{"TileState":4,"TierType":0}}: an
// occupied tile with a Tier1 gem. A tier of -1 means no gem.
std::string Element(int x, int y, int state, int tier) {
    return fmt::format("{{\"Key\":{{\"X\":{},\"Y\":{}}},\"Value\":{{\"TileState\":{},\"TierType\":{}}}}}", x, y, state,
                       tier);
}

TEST(MergeGemsGridDataTest, TheBoardIsWrittenAsOneCompactArrayInRowOrder) {
    const std::string text = MergeGemsGridData::Serialize(MergeGemsGridData::DefaultGrid());
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // check. Y runs fastest: (0, 0) is followed by (0, 1).
    EXPECT_EQ(text.rfind("[" + Element(0, 0, 0, -1) + "," + Element(0, 1, 0, -1) + ",", 0), 0u);
    EXPECT_NE(text.find(Element(4, 4, 0, -1) + "," + Element(4, 5, 4, 0) + ","), std::string::npos);
    EXPECT_NE(text.find(Element(5, 5, 3, -1) + "," + Element(5, 6, 3, -1)), std::string::npos);
    // The tail is cut to the length of the last element plus one for the closing bracket.
    EXPECT_EQ(text.substr(text.size() - Element(9, 9, 0, -1).size() - 1), Element(9, 9, 0, -1) + "]");

    auto parsed = MergeGemsGridData::Parse(text);
    ASSERT_TRUE(parsed.IsOk()) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value().Grid, MergeGemsGridData::DefaultGrid());
    EXPECT_EQ(parsed.Value().MissingPositions, 0);
}

TEST(MergeGemsGridDataTest, WhatCannotBeTheBoardIsRejectedWithItsPlace) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Message;
    };
    // Each row breaks one rule and names a piece of the expected message. The limits lie just past
    // the valid range: coordinates run from 0 to 9, so X = 10 is off the board, and tiers from 0
    // to 11, so 12 is unknown. Elements are counted from zero, so the repeated position is
    // reported at element 1.
    const Case cases[] = {
        {"not JSON", "[{\"Key\":", "GridData"},
        {"not an array", "{\"Key\":1}", "not a JSON array"},
        {"no value", "[{\"Key\":{\"X\":1,\"Y\":1}}]", "element 0: needs"},
        {"a text coordinate", "[{\"Key\":{\"X\":\"1\",\"Y\":1},\"Value\":{\"TileState\":3,\"TierType\":-1}}]", "integers"},
        {"off the board", "[" + Element(10, 0, 3, -1) + "]", "off the board"},
        {"given twice", "[" + Element(1, 1, 3, -1) + "," + Element(1, 1, 4, 0) + "]", "element 1: position (1, 1) is given twice"},
        {"unknown state", "[" + Element(1, 1, 5, -1) + "]", "unknown tile state 5"},
        {"a thirteenth tier", "[" + Element(1, 1, 4, 12) + "]", "unknown tier 12"},
        {"an empty occupied tile", "[" + Element(1, 1, 4, -1) + "]", "without a gem"},
        {"two money tiles", "[" + Element(1, 1, 2, -1) + "," + Element(1, 2, 2, -1) + "]", "at most one of each"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = MergeGemsGridData::Parse(c.Text);
        // Stops at a case that parses, as there would be no error message to look at below.
        ASSERT_FALSE(parsed.IsOk());
        EXPECT_NE(parsed.ErrorMessage().find(c.Message), std::string::npos) << parsed.ErrorMessage();
    }
}

TEST(MergeGemsGridDataTest, ABoardCutShortKeepsWhatItHasAndCountsTheRest) {
    auto parsed = MergeGemsGridData::Parse("[" + Element(3, 4, 4, 2) + "," + Element(3, 5, 1, 1) + "]");
    ASSERT_TRUE(parsed.IsOk()) << parsed.ErrorMessage();
    // Two of the 100 positions are given, so 98 are missing; that is no error, and a missing
    // position such as (0, 0) reads as a default tile.
    EXPECT_EQ(parsed.Value().MissingPositions, 98);
    EXPECT_EQ(parsed.Value().Grid.At({3, 4}), (TileData{TileState::Occupied, MergebleTierTypes::Tier3}));
    EXPECT_EQ(parsed.Value().Grid.At({3, 5}), (TileData{TileState::LockedWRewarded, MergebleTierTypes::Tier2}));
    EXPECT_EQ(parsed.Value().Grid.At({0, 0}), TileData{});
}

TEST(MergeGemsLevelsTest, TheAuthoredStartBoardIsTheOneOfTheFirstVisit) {
    auto levels = MergeGemsLevels::Load(MergeGemsLevels::DefaultFile());
    ASSERT_TRUE(levels.IsOk()) << levels.ErrorMessage();
    // The file and the board built in code have to stay equal; changing one without the other
    // fails here.
    EXPECT_EQ(levels.Value(), MergeGemsGridData::DefaultGrid());
}

TEST(MergeGemsLevelsTest, AStartBoardMustOfferAMergeAndHoldNothingForSale) {
    struct Case {
        const char* Name;
        std::string Board;
        const char* Message;
    };
    // A merge takes three gems of a tier that one drag can bring together. Two gems are too few,
    // and gems at (0, 0), (5, 4) and (9, 9) cannot meet. The board with a tile for sale could
    // merge around (5, 5), so it is refused for its state 2 tile alone. State 9 fails in the
    // shared parser, whose message is passed on behind the list's name.
    const Case cases[] = {
        {"no list", "{\"board\": []}", "needs a \"defaultBoard\" list"},
        {"two gems only", "{\"defaultBoard\": [" + Element(4, 5, 4, 0) + "," + Element(5, 4, 4, 0) + "," + Element(5, 5, 3, -1) + "]}",
         "no merge can be made"},
        {"gems apart", "{\"defaultBoard\": [" + Element(0, 0, 4, 0) + "," + Element(5, 4, 4, 0) + "," + Element(9, 9, 4, 0) + "," +
                           Element(5, 5, 3, -1) + "]}",
         "no merge can be made"},
        {"a tile for sale", "{\"defaultBoard\": [" + Element(4, 5, 4, 0) + "," + Element(5, 4, 4, 0) + "," + Element(6, 5, 4, 0) + "," +
                                Element(5, 5, 3, -1) + "," + Element(5, 6, 2, -1) + "]}",
         "(5, 6) is for sale"},
        {"a broken element", "{\"defaultBoard\": [" + Element(4, 5, 9, 0) + "]}", "defaultBoard: GridData: element 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto parsed = MergeGemsLevels::Parse(c.Board, "merge_gems.json");
        ASSERT_FALSE(parsed.IsOk());
        EXPECT_NE(parsed.ErrorMessage().find(c.Message), std::string::npos) << parsed.ErrorMessage();
        // The message has to begin with the file name handed to Parse, so that an author can tell
        // which file is wrong.
        EXPECT_EQ(parsed.ErrorMessage().rfind("merge_gems.json", 0), 0u);
    }
}

} // namespace
