/*
 * Checks the level data of the sorting wall without a scene: what the parser refuses, whether the
 * planned moves solve the shipped levels, and what counts as sorted. A wall is 16 slot ids in four
 * groups of four, with 0 for a free slot.
 */
#include "game/minigames/sort_in_bank/SortInBankLevel.h"

#include <gtest/gtest.h>

namespace {

using namespace SortInBankMiniGame;

TEST(SortInBankLevelTest, RejectsBadLevelDataNamingFileAndEntry) {
    struct Case {
        std::string Text;
        std::string Message;
    };
    // The later rows pass the earlier checks, so each reaches the rule it names. In the "no free
    // slot" row, for instance, kinds 1 to 4 have four items each, but they fill all 16 slots.
    const std::vector<Case> cases{
        {"[", "vault.json"},
        {R"({"levels":[]})", "vault.json: needs a non-empty \"levels\" list"},
        {R"({"levels":[{"rows":[]}]})", "vault.json: level 0: expected an object with a \"groups\" list"},
        {R"({"levels":[{"groups":[[1,1,1,1],[0,0,0,0],[0,0,0,0]]}]})", "vault.json: level 0: the wall has 4 groups, not 3"},
        {R"({"levels":[{"groups":[[1,1,1],[0,0,0,0],[0,0,0,0],[0,0,0,0]]}]})", "vault.json: level 0: group 0: expected a list of 4 item ids"},
        {R"({"levels":[{"groups":[[1,2,1,1],[2,1,2,9],[0,0,0,0],[0,0,0,0]]}]})", "vault.json: level 0: group 1: item 3 must be 0 to 5, not 9"},
        {R"({"levels":[{"groups":[[1,2,1,1],[2,1,2,0],[0,0,0,0],[0,0,0,0]]}]})", "vault.json: level 0: 3 items of kind 2"},
        {R"({"levels":[{"groups":[[1,2,1,1],[2,1,2,2],[3,3,3,4],[4,4,4,3]]}]})", "vault.json: level 0: no free slot"},
        {R"({"levels":[{"groups":[[1,1,1,1],[0,0,0,0],[2,2,2,2],[0,0,0,0]]}]})", "vault.json: level 0: already sorted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        auto parsed = SortInBankLevels::Parse(c.Text, "vault.json");
        ASSERT_FALSE(parsed);
        // Matches part of the message, so the row with broken JSON only requires that the file is
        // named.
        EXPECT_NE(parsed.ErrorMessage().find(c.Message), std::string::npos) << parsed.ErrorMessage();
    }
}

TEST(SortInBankLevelTest, EveryShippedLevelIsSortedByItsPlan) {
    auto levels = SortInBankLevels::Load(SortInBankLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 5u);
    std::size_t lastMoves = 0;
    for (std::size_t i = 0; i < levels.Value().size(); ++i) {
        SCOPED_TRACE(i);
        SlotIds slots = levels.Value()[i].Slots;
        ASSERT_FALSE(IsSorted(slots));
        const auto moves = PlanMoves(slots);
        // Replays the plan on a copy, so each move is judged against the wall its predecessors
        // left. A slot freed by one move may be the target of a later one.
        for (const auto& [from, to] : moves) {
            ASSERT_NE(slots[static_cast<std::size_t>(from)], 0) << "a move takes an item";
            ASSERT_EQ(slots[static_cast<std::size_t>(to)], 0) << "into a free slot";
            // The target holds 0 here, so the swap also empties the source.
            std::swap(slots[static_cast<std::size_t>(from)], slots[static_cast<std::size_t>(to)]);
        }
        EXPECT_TRUE(IsSorted(slots));
        if (i > 0) {
            // Allows a drop of one move between neighbours: after a level of 6 moves, 5 passes and
            // 4 fails.
            EXPECT_GE(moves.size() + 1, lastMoves) << "levels do not get much easier along the list";
        }
        lastMoves = moves.size();
    }
}

TEST(SortInBankLevelTest, GroupsAreSortedWhenFullOfOneKindOrEmpty) {
    SlotIds slots{};
    EXPECT_TRUE(IsSorted(slots)) << "an empty wall";
    slots = {1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(IsSorted(slots));
    // Both kinds have four items in a row or nearly so, but the groups are cut at fixed slots: 0
    // to 3 hold only three ones.
    slots = {1, 1, 1, 0, 1, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(IsSorted(slots)) << "a group of three";
    slots = {1, 1, 2, 1, 2, 2, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(IsSorted(slots)) << "full groups of mixed kinds";
}

} // namespace
