/*
 * Pins the built-in game configuration: the level order, the lists of game types, the descriptions
 * and the single numbers, as well as the parser for a level order given as text. The configuration
 * is static and shared by the whole process, so the fixture puts the built-in values back after
 * each test. Level names end in a lower-case letter for the variant, and GameTypeOf gives the
 * block the level belongs to.
 */
#include "game/core/GameConfig.h"
#include "game/minigames/framework/MiniGameKinds.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using Managers::GameConfig;
using namespace GameMechBehaviours::Level::Enums;

// Joins up to `count` level names with blanks, starting at index `from`. It stops at the end of
// the order, so a list that is too short gives a shorter text and a readable mismatch.
std::string Names(const std::vector<LevelIDs>& order, std::size_t from, std::size_t count) {
    std::ostringstream out;
    for (std::size_t i = from; i < from + count && i < order.size(); ++i) {
        out << (i > from ? " " : "") << LevelIDName(order[i]);
    }
    return out.str();
}

class GameConfigTest : public ::testing::Test {
protected:
    // Some tests replace lists or numbers, and those would otherwise leak into the tests that
    // follow.
    void TearDown() override { GameConfig::ResetToBuiltIn(); }
};

TEST_F(GameConfigTest, BuiltInOrderHas212EntriesInTenCycles) {
    const auto order = GameConfig::LevelOrder();
    ASSERT_EQ(order.size(), 212u);
    // The first cycle has 23 entries, as it opens with three A levels, and the second starts at
    // "Ad". With nine more cycles of 21 the total is 23 + 9 * 21 = 212.
    EXPECT_EQ(Names(order, 0, 50),
              "Aa Ab Ac Ba Ca Da Ea Fa Ga Ha Ia Ja Ka La Ma Nd Oa Pa Qa Sa Ta Ua Va Ad Bb Cb Da Eb Fb Gb Hb Ib Jb Kb "
              "Lb Mb Na Ob Pb Qb Sb Tb Ub Vb Ae Bc Cc Da Ec Fc");
    // The last cycle: 191 + 21 = 212, the end of the order.
    EXPECT_EQ(Names(order, 191, 21), "Al Ba Ca Da Ea Fa Ga Ha Ia Ja Ka La Ma Na Oa Pa Qa Sa Ta Ua Va");
    int countD = 0;
    for (const LevelIDs id : order) {
        const std::string type = GameTypeOf(id);
        EXPECT_TRUE(type != "R" && type != "W" && type != "X" && type != "Y" && type != "Z" && type != "AA") << type;
        // The D block has the single level Da, which comes once in each cycle, so counting it
        // counts the cycles.
        if (type == "D") {
            EXPECT_EQ(id, LevelIDs::Da);
            ++countD;
        }
    }
    EXPECT_EQ(countD, 10);
}

TEST_F(GameConfigTest, NBlockRunsDABC) {
    std::string letters;
    for (const LevelIDs id : GameConfig::LevelOrder()) {
        if (GameTypeOf(id) == "N") {
            // Keeps the variant letter only: "Nd" adds "d". Ten cycles give ten letters, so the
            // run of four repeats twice and stops after "da".
            letters += LevelIDName(id).back();
        }
    }
    EXPECT_EQ(letters, "dabcdabcda");
}

TEST_F(GameConfigTest, DescriptionsAreTheRegisteredKindsAndNoneForAnUnregisteredBlock) {
    EXPECT_EQ(GameConfig::GetMiniGameDescription("A"), "Detect Fake Money");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("Q"), "Dodge the Shredders & Collect the Money");
    EXPECT_EQ(GameConfig::GetMiniGameDescription("Z"), "Merge Three to Upgrade!");
    // Walks the registry itself, so a newly added kind is checked without a change here.
    for (const auto* kind : GameMechBehaviours::MiniGames::MiniGameKinds()) {
        EXPECT_EQ(GameConfig::GetMiniGameDescription(kind->Block), kind->Description) << kind->Name;
    }
    // The shipped game registers nothing under AA; a kind added there brings
    // its own description, so only the blocks nobody registered are asked.
    int unregistered = 0;
    for (const char* block : {"AA", "ZZ", "b", ""}) {
        if (GameMechBehaviours::MiniGames::FindMiniGameKindByBlock(block) == nullptr) {
            ++unregistered;
            EXPECT_EQ(GameConfig::GetMiniGameDescription(block), "") << block;
        }
    }
    // At most "AA" may have been registered, so three of the four blocks must have been checked;
    // without this the loop could pass while testing nothing.
    EXPECT_GE(unregistered, 3);
}

TEST_F(GameConfigTest, GameTypeListsAreExactAndCaseSensitive) {
    EXPECT_TRUE(GameConfig::CanGameShowMoneyBubble("B"));
    EXPECT_FALSE(GameConfig::CanGameShowMoneyBubble("A"));
    EXPECT_TRUE(GameConfig::CanGameShowKeyBubble("U"));
    EXPECT_TRUE(GameConfig::CanGameTutorialHand("W"));
    EXPECT_FALSE(GameConfig::CanGameTutorialHand("X"));
    // The lower-case "b" must not match block "B", and "Z" shows that the new list is in use.
    GameConfig::SetMoneyBubbleGames({"b", "Z"});
    EXPECT_FALSE(GameConfig::CanGameShowMoneyBubble("B")) << "a remote list replaces the built-in one entirely";
    EXPECT_TRUE(GameConfig::CanGameShowMoneyBubble("Z"));
    EXPECT_EQ(GameConfig::GamesHavingKeyBubble().size(), 12u) << "the key list is its own";
}

TEST_F(GameConfigTest, ListGettersReturnCopies) {
    auto list = GameConfig::GamesHavingTutorialHand();
    ASSERT_EQ(list.size(), 23u);
    // Emptying the caller's list must not touch the configuration, so the next call still returns
    // 23 entries.
    list.clear();
    EXPECT_EQ(GameConfig::GamesHavingTutorialHand().size(), 23u);
}

TEST_F(GameConfigTest, ScalarDefaults) {
    EXPECT_EQ(GameConfig::MoneyScore(), 10);
    EXPECT_EQ(GameConfig::NormalChestMinScore(), 50);
    EXPECT_EQ(GameConfig::NormalChestMaxScore(), 500);
    EXPECT_EQ(GameConfig::MegaChestMinScore(), 750);
    EXPECT_EQ(GameConfig::MegaChestMaxScore(), 1500);
    EXPECT_EQ(GameConfig::WheelTurnChance(), 3);
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 3);
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 8);
    EXPECT_FALSE(GameConfig::IsDescriptionsActive());
    EXPECT_EQ(GameConfig::AdShowWithADelayAmount(), 0.0f);
    // Zero is kept as given and not replaced by the default of 3.
    GameConfig::SetWheelTurnCount(0);
    EXPECT_EQ(GameConfig::WheelTurnChance(), 0);
}

TEST_F(GameConfigTest, ParsesALevelOrderText) {
    // The blank after the first comma is dropped, while the entry with no blank reads the same
    // way.
    auto order = GameConfig::ParseLevelOrder("Ba, Bb,Oa");
    ASSERT_TRUE(order) << order.ErrorMessage();
    EXPECT_EQ(order.Value(), (std::vector<LevelIDs>{LevelIDs::Ba, LevelIDs::Bb, LevelIDs::Oa}));

    struct Bad {
        const char* Text;
        const char* Message;
    };
    // Entries are counted from 0, so the second one is reported as entry 1. An empty place between
    // two commas is an error and is not skipped, and "ba" fails because names are case-sensitive.
    for (const Bad& bad : {Bad{"", "LevelOrder: the list is empty"},
                           Bad{"Ba,Xyz", "LevelOrder: entry 1: unknown level identifier \"Xyz\""},
                           Bad{"Ba,,Bb", "LevelOrder: entry 1: unknown level identifier \"\""},
                           Bad{"ba", "LevelOrder: entry 0: unknown level identifier \"ba\""}}) {
        SCOPED_TRACE(bad.Text);
        auto parsed = GameConfig::ParseLevelOrder(bad.Text);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.ErrorMessage(), bad.Message);
    }
}

} // namespace
