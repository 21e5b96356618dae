#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Sdk::RemoteConfig {

// The answer of the configuration server and the form of the cache file:
// {"config_id": "<text>", "values": {"<key>": <string, number or boolean>}}.
struct ConfigDocument {
    std::string ConfigId;
    Engine::Json Values = Engine::Json::object();

    // Refuses the whole document when any part is malformed, so a bad answer
    // never half-replaces the settings in force.
    static Engine::Result<ConfigDocument> Parse(std::string_view text, std::string_view source);
    std::string ToText() const;
};

// Writes beside the target, flushes to disk and renames over it, so a crash
// leaves either the old file or the new one.
Engine::Status WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

} // namespace Sdk::RemoteConfig
