/*
 * Pins down the numbering of level identifiers and the conversions between name, value and game
 * type. A value is the block's position times 100 plus the index of the final lowercase letter,
 * which leaves a gap after each block's 26 entries. Blocks A to Z and AA are always valid, while
 * later ones are valid only when a predicate, or by default the mini-game registry, claims them.
 * Passing a predicate keeps a test independent of which kinds are registered.
 */
#include "game/core/LevelIDs.h"

#include "game/minigames/framework/MiniGameKinds.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace GameMechBehaviours::Level::Enums;

// One row ties a name to its number and to the capitals that form its game type.
struct IdCase {
    const char* Name;
    int Value;
    const char* GameType;
};

class LevelIDsTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(LevelIDsTest, NameValueAndGameTypeAgree) {
    const IdCase& c = GetParam();
    const auto parsed = ParseLevelID(c.Name);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(static_cast<int>(*parsed), c.Value);
    EXPECT_EQ(LevelIDName(*parsed), c.Name);
    EXPECT_EQ(GameTypeOf(*parsed), c.GameType);
}

// Rows sit at the edges of blocks. Nd is block 13, letter 3: 13 * 100 + 3 = 1303. AAc is block 26,
// letter 2: 2602.
INSTANTIATE_TEST_SUITE_P(Identifiers, LevelIDsTest,
                         ::testing::Values(IdCase{"Aa", 0, "A"}, IdCase{"Az", 25, "A"}, IdCase{"Ab", 1, "A"},
                                           IdCase{"Ba", 100, "B"}, IdCase{"Nd", 1303, "N"}, IdCase{"Zz", 2525, "Z"},
                                           IdCase{"AAa", 2600, "AA"}, IdCase{"AAc", 2602, "AA"},
                                           IdCase{"AAz", 2625, "AA"}));

// The blocks past AA the registered kinds claim (none in the shipped game).
int ClaimedBlockCount() {
    int claimed = 0;
    for (const auto* kind : GameMechBehaviours::MiniGames::MiniGameKinds()) {
        // A block without a valid position counts as 0 and so is not taken for a claimed one.
        claimed += LevelIDBlockPosition(kind->Block).value_or(0) >= LevelIDBlockCount ? 1 : 0;
    }
    return claimed;
}

TEST(LevelIDsValues, ThereAre702NamedAndNoneBetweenBlocks) {
    int named = 0;
    int all = 0;
    // The range starts below zero to cover negatives and ends before 70200, just past the last
    // two-letter block: ZZ is at 701 and fills 70100 to 70125.
    for (int value = -5; value < 70200; ++value) {
        const bool valid = IsLevelIDValue(value);
        // Values under 2700 belong to the 27 named blocks, and 27 * 26 = 702. Block AB would begin
        // at 2700.
        named += valid && value < 2700 ? 1 : 0;
        all += valid ? 1 : 0;
        if (valid) {
            EXPECT_LT(value % 100, 26) << value;
            EXPECT_EQ(ParseLevelID(LevelIDName(static_cast<LevelIDs>(value))), static_cast<LevelIDs>(value)) << value;
        }
    }
    EXPECT_EQ(named, 702);
    // Each claimed block adds its 26 letters. The sum relies on no two kinds past AA sharing a
    // block.
    EXPECT_EQ(all, 702 + 26 * ClaimedBlockCount());
    // 26 and 99 bound the gap between Az (25) and Ba (100), and 2626 follows AAz.
    EXPECT_FALSE(IsLevelIDValue(26));
    EXPECT_FALSE(IsLevelIDValue(99));
    EXPECT_FALSE(IsLevelIDValue(2626));
    EXPECT_TRUE(LevelIDName(static_cast<LevelIDs>(26)).empty());
}

TEST(LevelIDsValues, RejectsNamesOutsideTheSet) {
    const ClaimedBlocks claimsNone = [](std::string_view) { return false; };
    // ABa is well formed and fails only because nobody claims AB. The others break the pattern of
    // one or two capitals followed by one lowercase letter.
    for (const char* bad : {"", "A", "a", "aA", "AB", "Ba ", "ABa", "AAAa", "AAA", "aa", "ba", "A1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseLevelID(bad, claimsNone).has_value());
        // Through the registry too, unless a kind claims the block.
        if (GameMechBehaviours::MiniGames::FindMiniGameKindByBlock(GameTypeOfName(bad)) == nullptr) {
            EXPECT_FALSE(ParseLevelID(bad).has_value());
        }
    }
}

TEST(LevelIDsValues, GameTypeIsThePrefixUpToTheLastCapital) {
    EXPECT_EQ(GameTypeOfName("Ab"), "A");
    EXPECT_EQ(GameTypeOfName("AAc"), "AA");
    EXPECT_EQ(GameTypeOfName("Nd"), "N");
    // The prefix is cut from the text alone, so AB comes back even if no kind claims it.
    EXPECT_EQ(GameTypeOfName("ABc"), "AB");
}

// A block's position comes from its letters alone, so a block a new kind
// claims keeps its numbers whatever else is registered, and the named
// blocks keep theirs (stored progress and remote settings hold them).
TEST(LevelIDBlocks, PositionsFollowTheLettersBothWays) {
    // Two-letter blocks follow the 26 single ones: 26 + 26 * first + second. AB gives 26 + 0 + 1 =
    // 27, BA gives 26 + 26 + 0 = 52 and ZZ gives 26 + 650 + 25 = 701.
    const std::vector<std::pair<const char*, int>> cases{
        {"A", 0}, {"B", 1}, {"Z", 25}, {"AA", 26}, {"AB", 27}, {"AZ", 51}, {"BA", 52}, {"ZZ", 701}};
    for (const auto& [name, position] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LevelIDBlockPosition(name), position);
        EXPECT_EQ(LevelIDBlockName(position), name);
    }
    for (const char* bad : {"", "a", "Ab", "AAA", "A1", "1"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(LevelIDBlockPosition(bad), std::nullopt);
    }
    // -1 and 702 lie just outside the valid positions 0 to 701, and both give an empty name.
    EXPECT_EQ(LevelIDBlockName(-1), "");
    EXPECT_EQ(LevelIDBlockName(702), "");
}

TEST(LevelIDBlocks, ABlockPastTheNamedOnesHasIdentifiersOnlyWhileClaimed) {
    // AB is position 27, the first block after the named ones, so its values run from 2700 to
    // 2725.
    const ClaimedBlocks claimsAB = [](std::string_view block) { return block == "AB"; };
    const ClaimedBlocks claimsNone = [](std::string_view) { return false; };
    ASSERT_EQ(ParseLevelID("ABa", claimsAB), static_cast<LevelIDs>(2700));
    EXPECT_EQ(ParseLevelID("ABz", claimsAB), static_cast<LevelIDs>(2725));
    EXPECT_EQ(LevelIDName(static_cast<LevelIDs>(2703), claimsAB), "ABd");
    EXPECT_EQ(ParseLevelID("ACa", claimsAB), std::nullopt) << "only the claimed block";
    EXPECT_EQ(LevelIDName(static_cast<LevelIDs>(2800), claimsAB), "");
    EXPECT_EQ(LevelIDName(static_cast<LevelIDs>(2726), claimsAB), "") << "no value between blocks";
    EXPECT_EQ(ParseLevelID("ABa", claimsNone), std::nullopt);
    EXPECT_EQ(LevelIDName(static_cast<LevelIDs>(2700), claimsNone), "");
    // The named blocks need no claim.
    EXPECT_EQ(ParseLevelID("AAz", claimsNone), LevelIDs::AAz);
    EXPECT_EQ(ParseLevelID("Nd", claimsNone), LevelIDs::Nd);
}

} // namespace
