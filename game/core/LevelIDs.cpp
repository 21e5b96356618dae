/*
 * Converts level identifiers to names and back, and cuts names down to their game type. Printing
 * and parsing both take the prefix from BlockName, so they can't disagree.
 */
#include "game/core/LevelIDs.h"

namespace GameMechBehaviours::Level::Enums {
namespace {

constexpr std::string_view BlockName(int block) {
    constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Every block from 26 up gives AA, so callers must stay within 0 to 26.
    return block < 26 ? Letters.substr(static_cast<std::size_t>(block), 1) : std::string_view("AA");
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

} // namespace

bool IsLevelIDValue(int value) {
    // Division truncates towards zero: -5 / 100 is 0 and -5 % 100 is -5, so both tests below would
    // accept -5.
    if (value < 0) {
        return false;
    }
    return value / 100 < LevelIDBlockCount && value % 100 < LevelIDLetterCount;
}

std::string LevelIDName(LevelIDs id) {
    const int value = static_cast<int>(id);
    if (!IsLevelIDValue(value)) {
        return {};
    }
    std::string name(BlockName(value / 100));
    name.push_back(static_cast<char>('a' + value % 100));
    return name;
}

std::optional<LevelIDs> ParseLevelID(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) {
        return std::nullopt;
    }
    const char letter = name.back();
    if (letter < 'a' || letter > 'z') {
        return std::nullopt;
    }
    const std::string_view prefix = name.substr(0, name.size() - 1);
    for (int block = 0; block < LevelIDBlockCount; ++block) {
        if (BlockName(block) == prefix) {
            return static_cast<LevelIDs>(block * 100 + (letter - 'a'));
        }
    }
    return std::nullopt;
}

std::string GameTypeOfName(std::string_view name) {
    if (name.size() < 2) {
        return std::string(name);
    }
    // The decrement inside the condition starts i at size - 2 and ends at 0 without wrapping the
    // unsigned index. AAc tests index 1 first and gives AA.
    for (std::size_t i = name.size() - 1; i-- > 0;) {
        if (IsUpper(name[i])) {
            return std::string(name.substr(0, i + 1));
        }
    }
    return {};
}

std::string GameTypeOf(LevelIDs id) { return GameTypeOfName(LevelIDName(id)); }

} // namespace GameMechBehaviours::Level::Enums
