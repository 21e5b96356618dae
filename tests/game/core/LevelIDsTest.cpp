#include "game/core/LevelIDs.h"

#include <gtest/gtest.h>

namespace {

using namespace GameMechBehaviours::Level::Enums;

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

INSTANTIATE_TEST_SUITE_P(Identifiers, LevelIDsTest,
                         ::testing::Values(IdCase{"Aa", 0, "A"}, IdCase{"Az", 25, "A"}, IdCase{"Ab", 1, "A"},
                                           IdCase{"Ba", 100, "B"}, IdCase{"Nd", 1303, "N"}, IdCase{"Zz", 2525, "Z"},
                                           IdCase{"AAa", 2600, "AA"}, IdCase{"AAc", 2602, "AA"},
                                           IdCase{"AAz", 2625, "AA"}));

TEST(LevelIDsValues, ThereAre702AndNoneBetweenBlocks) {
    int count = 0;
    for (int value = -5; value < 2800; ++value) {
        count += IsLevelIDValue(value) ? 1 : 0;
    }
    EXPECT_EQ(count, 702);
    EXPECT_FALSE(IsLevelIDValue(26));
    EXPECT_FALSE(IsLevelIDValue(99));
    EXPECT_FALSE(IsLevelIDValue(2626));
    EXPECT_TRUE(LevelIDName(static_cast<LevelIDs>(26)).empty());
}

TEST(LevelIDsValues, RejectsNamesOutsideTheSet) {
    for (const char* bad : {"", "A", "a", "aA", "AB", "Ba ", "ABa", "AAAa", "AAA", "aa", "ba", "A1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseLevelID(bad).has_value());
    }
}

TEST(LevelIDsValues, GameTypeIsThePrefixUpToTheLastCapital) {
    EXPECT_EQ(GameTypeOfName("Ab"), "A");
    EXPECT_EQ(GameTypeOfName("AAc"), "AA");
    EXPECT_EQ(GameTypeOfName("Nd"), "N");
}

} // namespace
