/*
 * Checks the level table from two sides. The shipped file is loaded from disk and tested as a
 * whole: complete identifiers, note counts that fit the field, varied decks. Small JSON strings
 * then go through Parse to pin the rules for single entries and the exact wording of each
 * rejection. Load and Parse both return a result that is either a table or an error message, so a
 * test asserts the result before it touches Value(). CheckCovers is tried on both kinds of table,
 * as it compares a table with a level order rather than with the file.
 */
#include "game/core/LevelTable.h"

#include "game/core/GameConfig.h"
#include "game/minigames/framework/BanknoteLooks.h"

#include <fmt/format.h>
#include <set>

#include <gtest/gtest.h>

namespace {

using GameMechBehaviours::Level::LevelTable;
using namespace GameMechBehaviours::Level::Enums;
using GameMechBehaviours::GameItems::MoneyTypes;

TEST(LevelTableTest, ShippedTableHasEveryIdentifierAndCoversTheBuiltInOrder) {
    auto table = LevelTable::Load(LevelTable::DefaultFile());
    ASSERT_TRUE(table) << table.ErrorMessage();
    // Every named identifier has its entry; a kind's claimed block past
    // them brings its own.
    std::size_t named = 0;
    for (const auto& level : table.Value().Levels) {
        // Entries from 2700 upwards are left out of the count, so adding levels to such a block
        // does not disturb the figure below.
        named += static_cast<int>(level.LevelID()) < 2700 ? 1 : 0;
    }
    // An exact count, so adding or removing a named identifier means changing this number together
    // with levels.json.
    EXPECT_EQ(named, 702u);
    // Walks the raw numbers rather than a list of names. IsLevelIDValue skips the gaps in the
    // numbering, and a missing entry is reported by its number.
    for (int value = 0; value < 2700; ++value) {
        if (IsLevelIDValue(value)) {
            EXPECT_NE(table.Value().Find(static_cast<LevelIDs>(value)), nullptr) << value;
        }
    }
    EXPECT_TRUE(table.Value().CheckCovers(Managers::GameConfig::BuiltInLevelOrder(), "levels.json"));
}

// The size may stay level from one entry to the next but must not drop: 3, 3, 4 passes, 3, 4, 3
// fails. FieldSize is the upper bound for all twelve.
TEST(LevelTableTest, ShippedGameFieldLevelsGrowAndFitTheField) {
    auto table = LevelTable::Load(LevelTable::DefaultFile());
    ASSERT_TRUE(table);
    std::size_t previous = 0;
    // The cast relies on Aa to Al holding the values 0 to 11 in that order; renumbering the enum
    // would make this loop look at other levels.
    for (int letter = 0; letter < 12; ++letter) { // Aa .. Al
        const auto* level = table.Value().Find(static_cast<LevelIDs>(letter));
        ASSERT_NE(level, nullptr);
        EXPECT_FALSE(level->IsMiniGame());
        EXPECT_GE(level->MoneyTypesList().size(), previous);
        EXPECT_LE(static_cast<int>(level->MoneyTypesList().size()), table.Value().FieldSize);
        previous = level->MoneyTypesList().size();
    }
    const auto* ba = table.Value().Find(LevelIDs::Ba);
    ASSERT_NE(ba, nullptr);
    EXPECT_TRUE(ba->IsMiniGame());
    EXPECT_EQ(ba->MiniGameType(), Managers::MiniGameTypes::MoneySorting);
}

// Gathers three sets in one pass over the levels that are not mini-games: whole decks to find
// repeats, looks to find ones no level uses, and values to see that the denominations vary.
TEST(LevelTableTest, ShippedGameFieldLevelsAreEachTheirOwnAndWearEveryLook) {
    auto table = LevelTable::Load(LevelTable::DefaultFile());
    ASSERT_TRUE(table);
    std::set<std::string> decks;
    std::set<std::string> looks;
    std::set<int> values;
    for (const auto& level : table.Value().Levels) {
        if (level.IsMiniGame()) {
            continue;
        }
        std::string deck;
        // MoneyTypesList and Notes run in parallel: index i in both describes the same note.
        for (std::size_t i = 0; i < level.MoneyTypesList().size(); ++i) {
            const auto& note = level.Notes()[i];
            // The key joins type, look and value of each note in order, so two levels with the
            // same notes in a different order count as different decks.
            deck += fmt::format("{}/{}/{} ", static_cast<int>(level.MoneyTypesList()[i]), note.Look, note.Value);
            looks.insert(note.Look);
            values.insert(note.Value);
        }
        // insert reports false in .second when the string is already there, which makes the later
        // of two equal levels the one that is named.
        EXPECT_TRUE(decks.insert(deck).second) << LevelIDName(level.LevelID()) << " repeats an earlier deck";
    }
    // A look added to either name list fails here until some shipped level names it explicitly; a
    // note with an empty look does not count for it.
    for (const auto& names : {Utilities::BanknoteLooks::DoodleNames(), Utilities::BanknoteLooks::FlawNames()}) {
        for (const std::string& name : names) {
            EXPECT_TRUE(looks.contains(name)) << name << " is worn by no level";
        }
    }
    EXPECT_GE(values.size(), 5u) << "the notes come in several denominations";
}

TEST(LevelTableTest, ParsesBothKindsOfEntry) {
    auto table = LevelTable::Parse(R"({"fieldSize": 4, "levels": [
        {"id": "Aa", "kind": "GameField", "money": ["Ok", "Doodled", "Fake"]},
        {"id": "Oc", "kind": "WheelOfFortune", "level": 2}]})",
                                   "t.json");
    ASSERT_TRUE(table) << table.ErrorMessage();
    // Asserted rather than expected, because the lines below index into Levels. Entries keep the
    // order they have in the JSON.
    ASSERT_EQ(table.Value().Levels.size(), 2u);
    EXPECT_EQ(table.Value().FieldSize, 4);
    EXPECT_EQ(table.Value().Levels[0].MoneyTypesList(),
              (std::vector<MoneyTypes>{MoneyTypes::Ok, MoneyTypes::Doodled, MoneyTypes::Fake}));
    EXPECT_EQ(table.Value().Levels[1].MiniGameType(), Managers::MiniGameTypes::WheelOfFortune);
    EXPECT_EQ(table.Value().Levels[1].MiniGameLevel(), 2);
}

// A note is written either as a bare type name or as an object, and both forms may share a list.
// The level's 20 reaches the bare "Ok", while the second note's own 500 wins over it.
TEST(LevelTableTest, GameFieldNotesCarryTheirDenominationAndLook) {
    auto table = LevelTable::Parse(R"({"levels": [{"id": "Aa", "kind": "GameField", "value": 20, "money": [
        "Ok", {"type": "Fake", "look": "FakeUVMisprint", "value": 500}, {"type": "Doodled"}]}]})",
                                   "t.json");
    ASSERT_TRUE(table) << table.ErrorMessage();
    const auto& level = table.Value().Levels[0];
    EXPECT_EQ(level.MoneyTypesList(), (std::vector<MoneyTypes>{MoneyTypes::Ok, MoneyTypes::Fake, MoneyTypes::Doodled}));
    ASSERT_EQ(level.Notes().size(), 3u);
    EXPECT_EQ(level.Notes()[0].Value, 20) << "the level's denomination";
    EXPECT_EQ(level.Notes()[1].Value, 500) << "a note's own";
    EXPECT_EQ(level.Notes()[1].Look, "FakeUVMisprint");
    EXPECT_EQ(level.Notes()[2].Look, "") << "no look named: one is picked as the note is dealt";
}

// Messages are compared in full, so rewording one in the parser means rewording it here. Entry and
// money positions count from 0. The identifier follows in brackets once it has been accepted; an
// unknown or repeated one is quoted in the message instead.
TEST(LevelTableTest, RejectsBrokenEntriesNamingThem) {
    struct Case {
        const char* Json;
        const char* Message;
    };
    const Case cases[] = {
        {R"({"levels": [{"id": "Ba", "kind": "Sorting", "level": 0}]})", "t.json: entry 0 (Ba): unknown kind \"Sorting\""},
        {R"({"levels": [{"id": "Qq1", "kind": "Pin", "level": 0}]})", "t.json: entry 0: unknown level identifier \"Qq1\""},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": ["Ok", "Bent"]}]})",
         "t.json: entry 0 (Aa): money 1: unknown banknote type \"Bent\""},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": []}]})", "t.json: entry 0 (Aa): the \"money\" list is empty"},
        {R"({"fieldSize": 2, "levels": [{"id": "Aa", "kind": "GameField", "money": ["Ok", "Ok", "Ok"]}]})",
         "t.json: entry 0 (Aa): 3 notes do not fit a field of 2"},
        {R"({"levels": [{"id": "Ba", "kind": "Pin", "level": 0}, {"id": "Ba", "kind": "Pin", "level": 1}]})",
         "t.json: entry 1: identifier \"Ba\" is listed twice"},
        {R"({"levels": [{"id": "Ba", "kind": "Pin", "level": -1}]})", "t.json: entry 0 (Ba): negative mini-game level index -1"},
        {R"({"level": []})", "t.json: expected an object with a \"levels\" list"},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": [{"type": "Ok", "look": "DoodleHearts"}]}]})",
         "t.json: entry 0 (Aa): money 0: look \"DoodleHearts\" is not one a Ok note can have"},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": [{"type": "Fake", "look": "DoodleHearts"}]}]})",
         "t.json: entry 0 (Aa): money 0: look \"DoodleHearts\" is not one a Fake note can have"},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": [{"type": "Doodled", "look": "Smudge"}]}]})",
         "t.json: entry 0 (Aa): money 0: look \"Smudge\" is not one a Doodled note can have"},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": [{"type": "Ok", "value": 30}]}]})",
         "t.json: entry 0 (Aa): money 0: \"value\" 30 is not a denomination"},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "value": "50", "money": ["Ok"]}]})",
         "t.json: entry 0 (Aa): \"value\" \"50\" is not a denomination"},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": [{"type": "Ok", "colour": "red"}]}]})",
         "t.json: entry 0 (Aa): money 0: unknown field \"colour\""},
        {R"({"levels": [{"id": "Aa", "kind": "GameField", "money": [{"look": "FakeUVNoStrip"}]}]})",
         "t.json: entry 0 (Aa): money 0: unknown banknote type {\"look\":\"FakeUVNoStrip\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        auto table = LevelTable::Parse(c.Json, "t.json");
        // An assert, since the message can be compared only when parsing failed. It ends the whole
        // test, so the cases after a wrongly accepted one do not run; the trace shows which JSON
        // it was.
        ASSERT_FALSE(table);
        EXPECT_EQ(table.ErrorMessage(), c.Message);
    }
}

// Ba has its entry and drops out. Ca is asked for twice but named once, and Ca comes before Nd as
// in the order given. The file name in the message is the one handed to CheckCovers, not the
// "t.json" given to Parse.
TEST(LevelTableTest, CoverageErrorNamesEveryMissingIdentifierOnce) {
    auto table = LevelTable::Parse(R"({"levels": [{"id": "Ba", "kind": "Pin", "level": 0}]})", "t.json");
    ASSERT_TRUE(table);
    const auto covered = table.Value().CheckCovers({LevelIDs::Ba, LevelIDs::Ca, LevelIDs::Ba, LevelIDs::Nd, LevelIDs::Ca},
                                                   "levels.json");
    ASSERT_FALSE(covered);
    EXPECT_EQ(covered.ErrorMessage(), "levels.json: no entry for the level order's identifiers Ca, Nd");
}

} // namespace
