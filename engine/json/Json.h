#pragma once

#include "engine/core/Result.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::json;

namespace JsonUtil {

// Parses without throwing. On error the message names the source, the line
// and the column: "input.json: line 3, column 7: syntax error ...".
Result<Json> Parse(std::string_view text, std::string_view sourceName);
Result<Json> ParseFile(const std::filesystem::path& file);
Result<std::string> ReadFile(const std::filesystem::path& file);
// Reads the file and hands its text to parse(text, sourceName), the source
// being the file's name, so a loader's messages read "levels.json: ..."; a
// file that cannot be read gives ReadFile's message as the same Result.
template <typename ParseText>
auto ReadAndParse(const std::filesystem::path& file, ParseText&& parse)
    -> decltype(parse(std::string_view(), std::string_view())) {
    using Parsed = decltype(parse(std::string_view(), std::string_view()));
    auto text = ReadFile(file);
    if (!text) {
        return Parsed::Error(text.ErrorMessage());
    }
    return parse(text.Value(), file.filename().string());
}

// Parses a top-level list and hands each element to `each` as soon as it is
// read, then lets it go, so a long list never sits in memory as a whole.
// `each` returns an empty string to go on, or a message that stops the read
// and becomes the error. Syntax errors read as Parse's do; a text that is not
// a list gives "<source>: expected a list of <listOf>". Returns the count read.
using ArrayElementReader = std::function<std::string(const Json& element, std::size_t index)>;
Result<std::size_t> ReadArrayElements(std::string_view text, std::string_view sourceName, std::string_view listOf,
                                      const ArrayElementReader& each);

// Typed field reads for loaders; each reports the path it failed at.
Result<int> GetInt(const Json& object, std::string_view key, std::string_view where);
Result<double> GetNumber(const Json& object, std::string_view key, std::string_view where);
Result<std::string> GetString(const Json& object, std::string_view key, std::string_view where);
Result<bool> GetBool(const Json& object, std::string_view key, std::string_view where);
// The same for a field a loader may leave out: a missing key gives
// fallback, a key of the wrong type the error above.
Result<int> GetIntOr(const Json& object, std::string_view key, std::string_view where, int fallback);
Result<double> GetNumberOr(const Json& object, std::string_view key, std::string_view where, double fallback);

} // namespace JsonUtil
} // namespace Engine
