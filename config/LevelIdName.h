#pragma once

#include <optional>
#include <string_view>

namespace Config {

// Reads the exact name of a level identifier ("Aa" ... "Zz", "AAa" ... "AAz")
// into its value: 100 x block position + letter position. The game's level
// identifier enumeration uses the same values.
namespace LevelIdName {

std::optional<int> Parse(std::string_view name);

} // namespace LevelIdName
} // namespace Config
