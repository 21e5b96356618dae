/*
 * Converts mini-game kinds to their names and back through one table indexed by the enum value, so
 * both directions agree.
 */
#include "game/minigames/framework/MiniGameTypes.h"

#include <array>

namespace Managers {
namespace {

// The order must follow the enum values, since the value is the index: MoneyIroning is 2 and sits
// third.
constexpr std::array<std::string_view, MiniGameTypeCount> Names{
    "MoneySorting",  "SuitCaseInPlacement", "MoneyIroning", "SortInBank",       "FlickMatch",
    "MoneySlicing",  "AutomatShopping",     "Pin",          "ThrowBulkToShredder", "MemoryMatch",
    "FillTheSack",   "FindTheOdd",          "FindTheDifferences", "WheelOfFortune", "ThrowMoneyOnTime",
    "WobbleMoney",   "SMSMiniGame",         "MoneySlap",    "MergeMoney",       "MoneyRun",
    "CrossRoad",     "MoneyFishing",        "CupMoney",     "Pinata",           "MergeGems",
};

} // namespace

std::string_view MiniGameTypeName(MiniGameTypes type) {
    const int value = static_cast<int>(type);
    // The range check comes first because a cast integer such as 25 would index past the end of
    // the table.
    return value >= 0 && value < MiniGameTypeCount ? Names[static_cast<std::size_t>(value)] : std::string_view();
}

std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name) {
    for (int i = 0; i < MiniGameTypeCount; ++i) {
        // The match is exact, case included, so "pin" gives nullopt.
        if (Names[static_cast<std::size_t>(i)] == name) {
            return static_cast<MiniGameTypes>(i);
        }
    }
    return std::nullopt;
}

} // namespace Managers
