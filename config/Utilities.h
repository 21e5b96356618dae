#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Log;
}

namespace Config {

// Parsers for the list values of the remote configuration.
class Utilities {
public:
    // The separator between quoted elements: quote, comma, quote.
    static constexpr std::string_view STRINGSEPERATOR = "\",\"";

    // "\"Aa\",\"Ba\"" gives Aa, Ba. Leading and trailing quotes are removed,
    // then the text is split at each separator, keeping empty pieces; a text
    // without quotes is one element.
    static std::vector<std::string> CSVToStringArray(std::string_view text);

    // Split at every comma. A piece that does not parse keeps the slot with
    // the zero value and logs an exception; the others are still parsed.
    static std::vector<int> CSVToIntegerArray(std::string_view text, Engine::Log& log);
    static std::vector<float> CSVToFloatArray(std::string_view text, Engine::Log& log);
    static std::vector<bool> CSVToBoolArray(std::string_view text, Engine::Log& log);
    static std::vector<std::int64_t> CSVToLongArray(std::string_view text, Engine::Log& log);
};

} // namespace Config
