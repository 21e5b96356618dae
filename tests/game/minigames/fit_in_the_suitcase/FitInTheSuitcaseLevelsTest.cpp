/*
 * Checks the suitcase level lists in three ways: the levels loaded from the default file, the
 * refusals of malformed text, and the built-in fallback. ExpectWinnable holds the rules a single
 * level must keep, and both the shipped levels and the fallback go through it. The shipped list is
 * also compared pairwise, so that no two levels pack the same items into the same cells.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLevels.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using FitInTheSuitcaseMiniGame::FitInTheSuitcaseLevel;
using FitInTheSuitcaseMiniGame::FitInTheSuitcaseLevels;

// A level can be won when it lists at least one item and each of the nine
// at most once.
void ExpectWinnable(const FitInTheSuitcaseLevel& level) {
    // Has to end the function on an empty list, because the smallest and largest item are
    // dereferenced below.
    ASSERT_FALSE(level.Items.empty());
    // The set drops repeats and sorts: {4, 2, 4} becomes {2, 4}, whose size 2 differs from 3, and
    // its two ends are the lowest and highest item.
    const std::set<int> distinct(level.Items.begin(), level.Items.end());
    EXPECT_EQ(distinct.size(), level.Items.size());
    EXPECT_GE(*distinct.begin(), 0);
    EXPECT_LT(*distinct.rbegin(), FitInTheSuitcaseLevels::ItemCount);
}

TEST(FitInTheSuitcaseLevelsTest, TheShippedLevelsStartWithTheThreeSuitcasesAndAllCanBeWon) {
    auto levels = FitInTheSuitcaseLevels::Load(FitInTheSuitcaseLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    const auto& list = levels.Value();
    ASSERT_GE(list.size(), 10u);
    EXPECT_EQ(list[0].Items, (std::vector<int>{0, 3, 6, 8, 7}));
    EXPECT_EQ(list[1].Items, (std::vector<int>{0, 1, 2, 4, 5, 6, 8}));
    EXPECT_EQ(list[2].Items, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectWinnable(list[i]);
        if (i >= 3) {
            // Past the first three, the suitcases stay nearly full.
            EXPECT_GE(list[i].Items.size(), 8u);
        }
        // No level is another with its items taken in another order: each
        // leaves out other items or packs the suitcase another way.
        const std::set<int> items(list[i].Items.begin(), list[i].Items.end());
        // Only earlier levels are visited, so each pair is compared once.
        for (std::size_t j = 0; j < i; ++j) {
            const std::set<int> earlier(list[j].Items.begin(), list[j].Items.end());
            std::vector<int> cells;
            std::vector<int> earlierCells;
            // Cells are taken for all nine items, not just the listed ones, since the items that
            // start packed also shape the suitcase.
            for (int item = 0; item < FitInTheSuitcaseLevels::ItemCount; ++item) {
                cells.push_back(list[i].CellOf(item));
                earlierCells.push_back(list[j].CellOf(item));
            }
            // One difference is enough: {0, 3} and {3, 0} are equal as sets, so such a pair passes
            // only if some cell differs.
            EXPECT_TRUE(items != earlier || cells != earlierCells) << "the suitcase of level " << j;
        }
    }
}

TEST(FitInTheSuitcaseLevelsTest, BadDataIsRejectedWithWhereAndWhat) {
    const struct Case {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"[", "suitcase.json: line"},
        {R"({"levels": []})", "suitcase.json: needs a non-empty \"levels\" list"},
        {R"({"rounds": [{"items": [1]}]})", "suitcase.json: needs a non-empty \"levels\" list"},
        {R"({"levels": [{"items": [1]}, {"items": []}]})", "suitcase.json: level 1: needs a non-empty \"items\" list"},
        {R"({"levels": [{"items": [1]}, 3]})", "suitcase.json: level 1: needs a non-empty \"items\" list"},
        {R"({"levels": [{"items": [0, 9]}]})", "suitcase.json: level 0: item 1 must be 0 to 8, not 9"},
        {R"({"levels": [{"items": [-1]}]})", "suitcase.json: level 0: item 0 must be 0 to 8, not -1"},
        {R"({"levels": [{"items": [2.5]}]})", "suitcase.json: level 0: item 0 must be 0 to 8, not 2.5"},
        {R"({"levels": [{"items": ["3"]}]})", "suitcase.json: level 0: item 0 must be 0 to 8, not \"3\""},
        // A duplicate would need one placement more than the level has items.
        {R"({"levels": [{"items": [4, 2, 4]}]})", "suitcase.json: level 0: item 4 is listed twice"},
        {R"({"levels": [{"items": [1], "slots": [0, 1, 2]}]})",
         "suitcase.json: level 0: \"slots\" must give a cell for each of the 9 items"},
        {R"({"levels": [{"items": [1], "slots": [0, 1, 2, 3, 4, 5, 6, 7, 9]}]})",
         "suitcase.json: level 0: slot of item 8 must be a cell 0 to 8, not 9"},
        // Two slots in one cell would leave an item nowhere to go.
        {R"({"levels": [{"items": [1], "slots": [0, 1, 2, 3, 4, 5, 6, 7, 1]}]})",
         "suitcase.json: level 0: cell 1 holds two slots"},
    };
    // The messages are matched as parts, as the first case gives only the beginning of the
    // parser's text.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return FitInTheSuitcaseLevels::Parse(text, "suitcase.json"); }, Testing::Says::Containing);
    auto good = FitInTheSuitcaseLevels::Parse(R"({"levels": [{"items": [8, 0]}, {"items": [5]}]})", "suitcase.json");
    ASSERT_TRUE(good) << good.ErrorMessage();
    ASSERT_EQ(good.Value().size(), 2u);
    // The order of the file is kept, 8 before 0; nothing sorts the items on the way in.
    EXPECT_EQ(good.Value()[0].Items, (std::vector<int>{8, 0}));
    // A file that can't be opened gives a failed result.
    EXPECT_FALSE(FitInTheSuitcaseLevels::Load("/nonexistent/fit_in_the_suitcase.json"));
}

TEST(FitInTheSuitcaseLevelsTest, TheFallbackCanBeWon) {
    ExpectWinnable(FitInTheSuitcaseLevels::Fallback());
}

} // namespace
