#pragma once

#include <optional>

namespace SortingMoneyMiniGame {

// A note's or a pile's denomination; the value is the face value.
enum class PriceTypes : int {
    Price_50 = 50,
    Price_100 = 100,
    Price_200 = 200,
    Price_500 = 500,
    Price_1000 = 1000,
};

// Where a dragged note would land if released now.
enum class StackLocation : int {
    Default = 0, // no pile: back to the note's own start
    Left = 1,
    Right = 2,
    Mid = 3,
};

// The denomination of a face value, or nothing for any other number.
inline std::optional<PriceTypes> PriceFromValue(int value) {
    switch (value) {
    case 50:
    case 100:
    case 200:
    case 500:
    case 1000:
        return static_cast<PriceTypes>(value);
    default:
        return std::nullopt;
    }
}

} // namespace SortingMoneyMiniGame
