/*
 * Decides by the shape of the name alone, so a well-formed name gets a number whether or not such
 * a level exists; other shapes give nullopt.
 */
#include "config/LevelIdName.h"

namespace Config::LevelIdName {

std::optional<int> Parse(std::string_view name) {
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    if (name.size() == 2 && upper(name[0]) && lower(name[1])) {
        // "Cd" gives 100 * 2 + 3 = 203.
        return 100 * (name[0] - 'A') + (name[1] - 'a');
    }
    if (name.size() == 3 && name[0] == 'A' && name[1] == 'A' && lower(name[2])) {
        // Continues after "Z" as block 26, so "AAc" gives 2602.
        return 100 * 26 + (name[2] - 'a');
    }
    return std::nullopt;
}

} // namespace Config::LevelIdName
