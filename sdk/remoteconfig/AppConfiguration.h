#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Log;
}

namespace Sdk::RemoteConfig {

// The settings the service holds: an assignment id (empty until a fetch has
// succeeded in some session) and a flat map of string, number and boolean
// values. Reads never fail: a missing key gives the default, and a value of
// the wrong kind gives the default with a warning naming the key.
class AppConfiguration {
public:
    explicit AppConfiguration(Engine::Log& log) : _log(&log) {}

    const std::string& AssignmentId() const { return _assignmentId; }
    // -1 is "nothing reported yet"; the service's own origins are 0 to 2.
    int Origin() const { return _origin; }
    void SetOrigin(int origin) { _origin = origin; }

    bool HasKey(std::string_view key) const;
    // Strings are returned as they are; numbers and booleans as their JSON text.
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    // A string value only: nothing when the key is missing, and nothing with
    // a warning naming the key and ending in `consequence` when it holds a
    // number, boolean or anything else.
    std::optional<std::string> GetStringOnly(std::string_view key, std::string_view consequence) const;
    // Integers accept whole JSON numbers in range and texts that are one.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Booleans accept true/false and the texts "true"/"false".
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // Service side: replaces everything at once.
    void Replace(std::string assignmentId, Engine::Json values);
    const Engine::Json& Values() const { return _values; }

private:
    const Engine::Json* Find(std::string_view key) const;
    void WarnWrongKind(std::string_view key, std::string_view expected, const Engine::Json& value,
                       std::string_view consequence = "the default is used") const;

    Engine::Log* _log;
    std::string _assignmentId;
    Engine::Json _values = Engine::Json::object();
    int _origin = 0;
};

} // namespace Sdk::RemoteConfig
