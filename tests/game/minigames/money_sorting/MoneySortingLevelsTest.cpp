/*
 * Checks how money-sorting levels are read from JSON, both from text in the tests and from the
 * shipped file. ParseText takes a string through the JSON parser and the level parser, so a test
 * sees either the levels or the one error message that a bad entry produces. The shipped file is
 * also held to rules of content, such as decks that do not shrink.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"
#include "game/minigames/money_sorting/MoneySortingTemplate.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using SortingMoneyMiniGame::MoneySortingLevels;
using SortingMoneyMiniGame::PriceTypes;

// The upper limit for moneySize that is passed to the parser: a level may not ask for more notes
// than the deck has.
constexpr int Notes = SortingMoneyMiniGame::DeckNoteCount;

// Syntax errors and level errors leave through the same Result type. The file name is only a label
// for the messages here, as nothing is read from disk.
Engine::Result<MoneySortingLevels> ParseText(const std::string& text) {
    auto json = Engine::JsonUtil::Parse(text, "money_sorting.json");
    if (!json) {
        return Engine::Result<MoneySortingLevels>::Error(json.ErrorMessage());
    }
    return MoneySortingLevels::Parse(json.Value(), "money_sorting.json", Notes);
}

TEST(MoneySortingLevelsTest, ShippedLevelsAreValidAndGrow) {
    auto loaded = MoneySortingLevels::Load(MoneySortingLevels::DefaultFile(), Notes);
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const auto& levels = loaded.Value().Levels;
    ASSERT_GE(levels.size(), 5u);
    EXPECT_GT(loaded.Value().ScoreAmount, 0);
    // Starts at 1 because each level is compared with the one before it; equal sizes are allowed.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(levels[i].moneySize, levels[i - 1].moneySize) << "decks only grow along the list";
    }
    // The set drops repeated prices, so its size is the number of different denominations used.
    std::set<PriceTypes> used;
    for (const auto& level : levels) {
        used.insert({level.firstPrice, level.secondPrice, level.thirdPrice});
    }
    EXPECT_EQ(used.size(), 5u) << "every denomination appears somewhere";
}

// The prices are deliberately out of numeric order, so swapped fields would be noticed, and 16 is
// the largest deck accepted.
TEST(MoneySortingLevelsTest, ReadsOneLevel) {
    auto parsed = ParseText(R"({"scoreAmount": 7, "levels": [
        {"firstPrice": 1000, "secondPrice": 50, "thirdPrice": 200, "moneySize": 16}]})");
    ASSERT_TRUE(parsed) << parsed.ErrorMessage();
    ASSERT_EQ(parsed.Value().Levels.size(), 1u);
    const auto& level = parsed.Value().Levels[0];
    EXPECT_EQ(parsed.Value().ScoreAmount, 7);
    EXPECT_EQ(level.firstPrice, PriceTypes::Price_1000);
    EXPECT_EQ(level.secondPrice, PriceTypes::Price_50);
    EXPECT_EQ(level.thirdPrice, PriceTypes::Price_200);
    EXPECT_EQ(level.moneySize, 16);
}

TEST(MoneySortingLevelsTest, RejectsBadDataNamingFileAndEntry) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // The second case lacks the score and also has an empty list, which fixes the order of the
    // checks: the score is reported first. The case with 75 has a good level before the bad one,
    // showing that levels are counted from 0. Deck sizes 0 and 17 lie just outside the range.
    const Case cases[] = {
        {R"([])", "money_sorting.json: expected an object"},
        {R"({"levels": []})", "money_sorting.json: \"scoreAmount\" must be a whole number"},
        {R"({"scoreAmount": 0, "levels": []})", "money_sorting.json: scoreAmount must be positive, got 0"},
        {R"({"scoreAmount": 10, "levels": []})", "money_sorting.json: levels must be a non-empty array"},
        {R"({"scoreAmount": 10, "levels": [3]})", "money_sorting.json: level 0: expected an object"},
        {R"({"scoreAmount": 10, "levels": [
            {"firstPrice": 50, "secondPrice": 100, "thirdPrice": 200, "moneySize": 3},
            {"firstPrice": 50, "secondPrice": 75, "thirdPrice": 200, "moneySize": 3}]})",
         "money_sorting.json: level 1: secondPrice 75 is not a denomination (50, 100, 200, 500, 1000)"},
        {R"({"scoreAmount": 10, "levels": [{"secondPrice": 100, "thirdPrice": 200, "moneySize": 3}]})",
         "money_sorting.json: level 0: \"firstPrice\" must be a whole number"},
        {R"({"scoreAmount": 10, "levels": [{"firstPrice": 100, "secondPrice": 200, "thirdPrice": 100, "moneySize": 3}]})",
         "money_sorting.json: level 0: the three piles must differ"},
        {R"({"scoreAmount": 10, "levels": [{"firstPrice": 50, "secondPrice": 100, "thirdPrice": 200, "moneySize": 0}]})",
         "money_sorting.json: level 0: moneySize 0 is outside 1..16"},
        {R"({"scoreAmount": 10, "levels": [{"firstPrice": 50, "secondPrice": 100, "thirdPrice": 200, "moneySize": 17}]})",
         "money_sorting.json: level 0: moneySize 17 is outside 1..16"},
        {R"({"scoreAmount": 10, "levels": [{"firstPrice": 50, "secondPrice": 100, "thirdPrice": 200}]})",
         "money_sorting.json: level 0: \"moneySize\" must be a whole number"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return ParseText(text); });
}

// A file that cannot be opened must come back as an error that names it, not as an empty list of
// levels.
TEST(MoneySortingLevelsTest, MissingFileIsAnError) {
    auto loaded = MoneySortingLevels::Load("/nonexistent/money_sorting.json", Notes);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.ErrorMessage().find("money_sorting.json"), std::string::npos) << loaded.ErrorMessage();
}

} // namespace
