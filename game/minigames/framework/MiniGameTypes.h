#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Managers {

// The mini-game kinds, by value. Nested in the host as
// MiniGameSystemManager::MiniGameTypes; kept in its own header so that level
// data can name a kind without pulling in the host.
enum class MiniGameTypes : int {
    MoneySorting = 0,
    SuitCaseInPlacement = 1,
    MoneyIroning = 2,
    SortInBank = 3,
    FlickMatch = 4,
    MoneySlicing = 5,
    AutomatShopping = 6,
    Pin = 7,
    ThrowBulkToShredder = 8,
    MemoryMatch = 9,
    FillTheSack = 10,
    FindTheOdd = 11,
    FindTheDifferences = 12,
    WheelOfFortune = 13,
    ThrowMoneyOnTime = 14,
    WobbleMoney = 15,
    SMSMiniGame = 16,
    MoneySlap = 17,
    MergeMoney = 18,
    MoneyRun = 19,
    CrossRoad = 20,
    MoneyFishing = 21,
    CupMoney = 22,
    Pinata = 23,
    MergeGems = 24,
};

// How many kinds are named above; a kind added later registers its own
// value past them (see MiniGameKinds.h), so the registry, not this number,
// says which kinds there are.
inline constexpr int NamedMiniGameTypeCount = 25;

// "MoneySorting" for MiniGameTypes::MoneySorting; empty for a value no kind
// registered.
std::string_view MiniGameTypeName(MiniGameTypes type);
std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name);

} // namespace Managers
