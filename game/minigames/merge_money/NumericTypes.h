#pragma once

#include <optional>

namespace MergeMoneyMiniGame {

// The face value written on a wad's band; the enumerator's value is that
// face value, so doubling a value is plain arithmetic.
enum class NumericTypes { _2 = 2, _4 = 4, _8 = 8, _16 = 16, _32 = 32, _64 = 64, _128 = 128, _256 = 256 };

inline constexpr NumericTypes AllNumericTypes[] = {NumericTypes::_2,  NumericTypes::_4,  NumericTypes::_8,
                                                   NumericTypes::_16, NumericTypes::_32, NumericTypes::_64,
                                                   NumericTypes::_128, NumericTypes::_256};

inline std::optional<NumericTypes> NumericFromValue(int value) {
    for (NumericTypes type : AllNumericTypes) {
        if (static_cast<int>(type) == value) {
            return type;
        }
    }
    return std::nullopt;
}

inline int ValueOf(NumericTypes type) { return static_cast<int>(type); }

} // namespace MergeMoneyMiniGame
