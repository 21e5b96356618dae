/*
 * Turns the money-sorting JSON into checked level values. Parse takes JSON already in memory and
 * Load takes a file; both give the shared deck-level reader the same per-entry function, so a
 * level obeys the same rules whichever way it arrives. Failures travel back as a Result with an
 * error text, not as a half-filled level.
 */
#include "game/minigames/money_sorting/MoneySortingLevels.h"

#include "game/minigames/framework/DeckLevelFile.h"
#include "game/minigames/framework/LevelFile.h"

#include <fmt/format.h>

namespace SortingMoneyMiniGame {

using Engine::Json;
using Engine::Result;

std::filesystem::path MoneySortingLevels::DefaultFile() { return Utilities::LevelFile::AssetPath("money_sorting.json"); }

namespace {

// The number must pass PriceFromValue before it becomes a PriceTypes: 200 gives Price_200, while
// 150 gives an error naming the entry, the key and the number.
Result<PriceTypes> ReadPrice(const Json& entry, const char* key, const std::string& where) {
    auto value = Engine::JsonUtil::GetInt(entry, key, where);
    if (!value) {
        return Result<PriceTypes>::Error(value.ErrorMessage());
    }
    auto price = PriceFromValue(value.Value());
    if (!price) {
        return Result<PriceTypes>::Error(
            fmt::format("{}: {} {} is not a denomination (50, 100, 200, 500, 1000)", where, key, value.Value()));
    }
    return Result<PriceTypes>::Ok(*price);
}

Result<MoneySortingLevels::SortingMoneyLevel> ReadLevel(const Json& entry, const std::string& where, int noteCount) {
    using R = Result<MoneySortingLevels::SortingMoneyLevel>;
    MoneySortingLevels::SortingMoneyLevel level;
    auto first = ReadPrice(entry, "firstPrice", where);
    auto second = ReadPrice(entry, "secondPrice", where);
    auto third = ReadPrice(entry, "thirdPrice", where);
    // Value() is taken below only after all three have passed. With several bad prices, the first
    // in pile order is the one reported.
    for (const auto* price : {&first, &second, &third}) {
        if (!*price) {
            return R::Error(price->ErrorMessage());
        }
    }
    level.firstPrice = first.Value();
    level.secondPrice = second.Value();
    level.thirdPrice = third.Value();
    // All three pairs are compared, since neighbours alone would miss 50, 100, 50.
    if (level.firstPrice == level.secondPrice || level.secondPrice == level.thirdPrice ||
        level.firstPrice == level.thirdPrice) {
        return R::Error(fmt::format("{}: the three piles must differ", where));
    }
    // noteCount is the upper limit for the deck, so it has to reach this point from the caller.
    auto size = Utilities::DeckLevelFile::MoneySize(entry, where, noteCount);
    if (!size) {
        return R::Error(size.ErrorMessage());
    }
    level.moneySize = size.Value();
    return R::Ok(level);
}

} // namespace

Result<MoneySortingLevels> MoneySortingLevels::Parse(const Json& json, std::string_view source, int noteCount) {
    return Utilities::DeckLevelFile::Parse<MoneySortingLevels>(
        json, source, [noteCount](const Json& entry, const std::string& where) { return ReadLevel(entry, where, noteCount); });
}

Result<MoneySortingLevels> MoneySortingLevels::Load(const std::filesystem::path& file, int noteCount) {
    return Utilities::DeckLevelFile::Load<MoneySortingLevels>(
        file, [noteCount](const Json& entry, const std::string& where) { return ReadLevel(entry, where, noteCount); });
}

} // namespace SortingMoneyMiniGame
