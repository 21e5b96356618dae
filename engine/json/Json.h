#pragma once

#include "engine/core/Result.h"

#include <filesystem>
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

// Typed field reads for loaders; each reports the path it failed at.
Result<int> GetInt(const Json& object, std::string_view key, std::string_view where);
Result<double> GetNumber(const Json& object, std::string_view key, std::string_view where);
Result<std::string> GetString(const Json& object, std::string_view key, std::string_view where);
Result<bool> GetBool(const Json& object, std::string_view key, std::string_view where);

} // namespace JsonUtil
} // namespace Engine
