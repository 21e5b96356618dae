/*
 * Checks how memory boards are loaded from JSON, using both the default file and short texts given
 * inline. A board can be cleared only if each id occurs an even number of times. Problems come
 * back as a failed result whose message names the file and, where it applies, the level and block.
 */
#include "game/minigames/memory_match/MemoryMatchBoard.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using GameMechBehaviours::MiniGames::MemoryMatch::MemoryMatchBoardList;

TEST(MemoryMatchBoardTest, ShippedBoardsCanBeClearedAndGrowBigger) {
    auto list = MemoryMatchBoardList::Load(MemoryMatchBoardList::DefaultFile());
    ASSERT_TRUE(list) << list.ErrorMessage();
    const auto& boards = list.Value().Levels;
    ASSERT_GE(boards.size(), 5u);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE(i);
        std::map<int, int> counts;
        for (const int id : boards[i].blocks) {
            ++counts[id];
        }
        for (const auto& [id, count] : counts) {
            EXPECT_EQ(count % 2, 0) << id;
        }
        if (i > 0) {
            // Neighbouring boards may be the same size. The strict comparison after the loop is
            // what rules out a list that never grows.
            EXPECT_GE(boards[i].blocks.size(), boards[i - 1].blocks.size());
        }
    }
    EXPECT_GT(boards.back().blocks.size(), boards.front().blocks.size());
}

TEST(MemoryMatchBoardTest, EveryLevelIndexHasABoard) {
    // Each board holds a single id, so its first block is enough to tell which board was returned.
    auto list = MemoryMatchBoardList::Parse(R"({"levels": [{"columns": 2, "blocks": [50, 50]},
        {"columns": 2, "blocks": [100, 100]}, {"columns": 2, "blocks": [200, 200]}]})",
                                            "mm.json");
    ASSERT_TRUE(list) << list.ErrorMessage();
    struct Case {
        int Index;
        int Id;
    };
    // Indices wrap around the three boards: 3 gives board 0, 25 gives 25 - 24 = 1, and -1 gives
    // the last one. The negative case needs care, as -1 % 3 is -1 in C++.
    for (const Case c : {Case{0, 50}, Case{2, 200}, Case{3, 50}, Case{25, 100}, Case{-1, 200}}) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(list.Value().ForIndex(c.Index).blocks[0], c.Id);
    }
}

TEST(MemoryMatchBoardTest, RejectsBoardsThatCannotBeCleared) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    // Each row breaks one rule, and its message is compared in full. Levels and blocks count from
    // zero, so "block 1" is the second. In the first row 50 is paired and 100 stands alone, hence
    // "1 blocks of 100".
    const Case cases[] = {
        {R"({"levels": [{"columns": 2, "blocks": [50, 100, 50]}]})",
         "mm.json: level 0: 1 blocks of 100, which cannot all be paired"},
        {R"({"levels": [{"columns": 2, "blocks": [50, 75]}]})",
         "mm.json: level 0: block 1: 75 is not a denomination (50, 100, 200, 500, 1000)"},
        {R"({"levels": [{"columns": 2, "blocks": [50, "50"]}]})",
         "mm.json: level 0: block 1: \"50\" is not a denomination (50, 100, 200, 500, 1000)"},
        {R"({"levels": [{"columns": 5, "blocks": [50, 50]}]})", "mm.json: level 0: \"columns\" must be 2 to 4, not 5"},
        {R"({"levels": [{"columns": 2, "blocks": [50]}]})", "mm.json: level 0: needs 2 to 16 blocks, not 1"},
        {R"({"levels": [{"columns": 2}]})", "mm.json: level 0: needs a \"blocks\" list"},
        {R"({"levels": []})", "mm.json: needs a non-empty \"levels\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto list = MemoryMatchBoardList::Parse(c.Text, "mm.json");
        ASSERT_FALSE(list);
        EXPECT_EQ(list.ErrorMessage(), c.Message);
    }
    // A file that cannot be opened also gives a failed result. Only the failure is checked here,
    // not its wording.
    EXPECT_FALSE(MemoryMatchBoardList::Load("/nonexistent/memory_match.json"));
}

} // namespace
