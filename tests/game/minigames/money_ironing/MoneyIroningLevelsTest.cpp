/*
 * Checks the ironing level data from two sides. The shipped file must load with at least five
 * levels whose note size does not shrink, and small JSON texts must be refused with a message that
 * names the file and, for a bad level, its entry. Those texts go through ParseText, which joins
 * the JSON step and the level step into one result, so the refusal table sees one kind of failure.
 * A separate test ties the iron's flat threshold to the painted area.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/money_ironing/IronBehaviour.h"
#include "game/minigames/money_ironing/MoneyIroningLevels.h"
#include "game/minigames/money_ironing/MoneyIroningTemplate.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using IroningMoneyMiniGame::MoneyIroningLevels;
constexpr int Notes = IroningMoneyMiniGame::DeckNoteCount;

// A syntax error is repacked as a failed level result, so the caller need not know which step
// refused the text. Both steps get the file name because the expected messages begin with it.
Engine::Result<MoneyIroningLevels> ParseText(const std::string& text) {
    auto json = Engine::JsonUtil::Parse(text, "money_ironing.json");
    if (!json) {
        return Engine::Result<MoneyIroningLevels>::Error(json.ErrorMessage());
    }
    return MoneyIroningLevels::Parse(json.Value(), "money_ironing.json", Notes);
}

TEST(MoneyIroningLevelsTest, ShippedLevelsAreValidAndGrow) {
    auto loaded = MoneyIroningLevels::Load(MoneyIroningLevels::DefaultFile(), Notes);
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    const auto& levels = loaded.Value().Levels;
    ASSERT_GE(levels.size(), 5u);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        // Neighbouring levels may share a size; only a drop fails.
        EXPECT_GE(levels[i].moneySize, levels[i - 1].moneySize);
    }
}

TEST(MoneyIroningLevelsTest, TheFlatThresholdIsMostOfTheNote) {
    // The cast keeps the division in floating point: a whole-number quotient of a part by its
    // whole would be 0.
    const double share = static_cast<double>(GameMechBehaviours::GameItems::IronBehaviour::FULL_PAINT_TRESHOLD) /
                         (IroningMoneyMiniGame::PaintWidth * IroningMoneyMiniGame::PaintHeight);
    EXPECT_GT(share, 0.75);
    EXPECT_LT(share, 0.9) << "an iron sweep must be able to reach it";
}

TEST(MoneyIroningLevelsTest, RejectsBadDataNamingFileAndEntry) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Entries are counted from 0, so the bad second entry "x" is reported as level 1. The limits
    // are spelled out in the messages, so moving one in the parser means editing these rows; 0 and
    // 13 sit just outside 1..12.
    const Case cases[] = {
        {R"(7)", "money_ironing.json: expected an object"},
        {R"({"levels": [{"moneySize": 1}]})", "money_ironing.json: \"scoreAmount\" must be a whole number"},
        {R"({"scoreAmount": -5, "levels": [{"moneySize": 1}]})", "money_ironing.json: scoreAmount must be positive, got -5"},
        {R"({"scoreAmount": 10})", "money_ironing.json: levels must be a non-empty array"},
        {R"({"scoreAmount": 10, "levels": [{"moneySize": 1}, "x"]})", "money_ironing.json: level 1: expected an object"},
        {R"({"scoreAmount": 10, "levels": [{"moneySize": 0}]})", "money_ironing.json: level 0: moneySize 0 is outside 1..12"},
        {R"({"scoreAmount": 10, "levels": [{"moneySize": 13}]})", "money_ironing.json: level 0: moneySize 13 is outside 1..12"},
        {R"({"scoreAmount": 10, "levels": [{"moneySize": 2}, {"moneySize": 2, "fullPaintTexels": 9000}]})",
         "money_ironing.json: level 1: fullPaintTexels 9000 is outside 10000..18500"},
        {R"({"scoreAmount": 10, "levels": [{"moneySize": 2, "fullPaintTexels": 19000}]})",
         "money_ironing.json: level 0: fullPaintTexels 19000 is outside 10000..18500"},
        {R"({"scoreAmount": 10, "levels": [{"moneySize": 2, "fullPaintTexels": "most"}]})",
         "money_ironing.json: level 0: \"fullPaintTexels\" must be a whole number"},
        {R"({"scoreAmount": 10, "levels": [{"size": 2}]})", "money_ironing.json: level 0: \"moneySize\" must be a whole number"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return ParseText(text); });
}

} // namespace
