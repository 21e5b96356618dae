/*
 * Answers typed reads from a JSON object that Replace swaps as a whole. Each getter goes through
 * Find, which tells a missing key (default, no warning) from a present one, then converts the
 * value or reports it through WarnWrongKind. Whole numbers share ParseWholeNumber, so GetInt and
 * GetLong differ only in range.
 */
#include "sdk/remoteconfig/AppConfiguration.h"

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Sdk::RemoteConfig {
namespace {

// Gives true only when the whole value is an integer that fits T. For int, 3000000000 is refused
// and for a 64-bit T it is taken; the JSON number 1.0 is a float and is refused for both. After
// false, out may hold a partial result and must not be used.
template <typename T>
bool ParseWholeNumber(const Engine::Json& value, T& out) {
    if (value.is_number_integer()) {
        // Unsigned values are tested first: read as int64, one above its maximum would turn
        // negative and could pass the range check.
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            out = static_cast<T>(u);
            return true;
        }
        const auto i = value.get<std::int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) {
            return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const char* begin = text.data();
        const char* end = begin + text.size();
        // from_chars takes a minus but no plus, so "+7" is read from the 7.
        if (begin != end && *begin == '+') {
            ++begin;
        }
        const auto [stop, ec] = std::from_chars(begin, end, out);
        // Reaching the end is required: "12x" stops at the x and is refused, as are an empty text
        // and one with spaces around the number.
        return ec == std::errc() && stop == end && begin != end;
    }
    return false;
}

} // namespace

// The pointer leads into _values and is good only until the next Replace. A key holding JSON null
// is found, so it counts as present.
const Engine::Json* AppConfiguration::Find(std::string_view key) const {
    const auto it = _values.find(key);
    return it == _values.end() ? nullptr : &*it;
}

bool AppConfiguration::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void AppConfiguration::WarnWrongKind(std::string_view key, std::string_view expected, const Engine::Json& value,
                                     std::string_view consequence) const {
    // The dump keeps the quotes of a text, so the log tells "5" from 5. Invalid UTF-8 is replaced,
    // so the warning itself cannot throw over it.
    std::string shown = value.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
    if (shown.size() > 64) {
        shown = shown.substr(0, 64) + "...";
    }
    _log->Warning("remote config: key \"" + std::string(key) + "\": expected " + std::string(expected) + ", found " +
                  shown + "; " + std::string(consequence));
}

std::optional<std::string> AppConfiguration::GetStringOnly(std::string_view key, std::string_view consequence) const {
    const Engine::Json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        WarnWrongKind(key, "a text", *value, consequence);
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::string AppConfiguration::GetString(std::string_view key, std::string_view defaultValue) const {
    const Engine::Json* value = Find(key);
    if (value == nullptr) {
        return std::string(defaultValue);
    }
    if (value->is_string()) {
        return value->get<std::string>();
    }
    // The number 3 gives "3" and true gives "true", so no kind is refused here and no warning is
    // logged.
    return value->dump();
}

int AppConfiguration::GetInt(std::string_view key, int defaultValue) const {
    const Engine::Json* value = Find(key);
    int out = 0;
    if (value == nullptr) {
        return defaultValue;
    }
    if (!ParseWholeNumber(*value, out)) {
        WarnWrongKind(key, "an int", *value);
        return defaultValue;
    }
    return out;
}

std::int64_t AppConfiguration::GetLong(std::string_view key, std::int64_t defaultValue) const {
    const Engine::Json* value = Find(key);
    std::int64_t out = 0;
    if (value == nullptr) {
        return defaultValue;
    }
    if (!ParseWholeNumber(*value, out)) {
        WarnWrongKind(key, "a long", *value);
        return defaultValue;
    }
    return out;
}

float AppConfiguration::GetFloat(std::string_view key, float defaultValue) const {
    const Engine::Json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    // Read as a double so the range can be checked before the cast: 1e39 is finite here but beyond
    // the largest float, about 3.4e38, and converting it would be undefined.
    double out = 0.0;
    bool ok = false;
    if (value->is_number()) {
        out = value->get<double>();
        ok = true;
    } else if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        // Only a plain number: no sign before a minus, as the settings are written.
        ok = !text.empty() && text.front() != '+' && Engine::TextFormat::ParseInvariantFloat(text, out);
    }
    if (!ok || !std::isfinite(out) || std::fabs(out) > std::numeric_limits<float>::max()) {
        WarnWrongKind(key, "a float", *value);
        return defaultValue;
    }
    return static_cast<float>(out);
}

bool AppConfiguration::GetBool(std::string_view key, bool defaultValue) const {
    const Engine::Json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        // Just these two spellings of each word count; "TRUE", "1" and the number 1 give the
        // default with a warning.
        if (text == "true" || text == "True") {
            return true;
        }
        if (text == "false" || text == "False") {
            return false;
        }
    }
    WarnWrongKind(key, "a bool", *value);
    return defaultValue;
}

// Keys absent from the new values are gone afterwards; nothing is merged. Anything but an object
// becomes an empty one, so later reads find no key and give their defaults. The origin is not
// touched and has its own setter.
void AppConfiguration::Replace(std::string assignmentId, Engine::Json values) {
    _assignmentId = std::move(assignmentId);
    _values = values.is_object() ? std::move(values) : Engine::Json::object();
}

} // namespace Sdk::RemoteConfig
