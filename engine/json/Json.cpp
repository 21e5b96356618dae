/*
 * Parses JSON text, reads files and typed fields, and reports failures as Result messages instead
 * of exceptions. Parse goes over the text twice, first to find a syntax error and its position,
 * then to build the value. ReadArrayElements streams a list through a parser callback and turns to
 * Parse only to word a syntax error. The Get functions put the caller's `where` in front of their
 * messages, so a loader can tell which entry is wrong.
 */
#include "engine/json/Json.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Engine::JsonUtil {
namespace {

// Only listens for the first syntax error and where it happened.
class ErrorFinder : public nlohmann::json_sax<Json> {
public:
    // Returning true tells the parser to go on; the values are dropped here because Parse builds
    // them in its second pass.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false ends the parse and becomes the result of sax_parse, so Position and Message
    // hold the first error.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        Position = position;
        Message = error.what();
        return false;
    }

    std::size_t Position = 0;
    std::string Message;
};

std::string Locate(std::string_view text, std::size_t position) {
    int line = 1;
    int column = 1;
    const std::size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

} // namespace

Result<Json> Parse(std::string_view text, std::string_view sourceName) {
    ErrorFinder finder;
    // The last argument makes the parse strict: anything but whitespace after the value is an
    // error.
    const bool ok = Json::sax_parse(text.begin(), text.end(), &finder, nlohmann::json::input_format_t::json, true);
    if (!ok) {
        // nlohmann's message starts with "[json.exception.parse_error.101] parse error at line..."; keep the tail.
        std::string detail = finder.Message;
        // The cut also removes nlohmann's own line and column, which Locate supplies instead.
        if (const auto colon = detail.find(": "); colon != std::string::npos) {
            detail = detail.substr(colon + 2);
        }
        return Result<Json>::Error(fmt::format("{}: {}: {}", sourceName, Locate(text, finder.Position), detail));
    }
    // With exceptions off, a failed parse gives a discarded value instead of throwing.
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        return Result<Json>::Error(fmt::format("{}: not valid JSON", sourceName));
    }
    return Result<Json>::Ok(std::move(value));
}

// After the first message from `each` it is not called again, but the text is still parsed to its
// end, so a syntax error further on is reported in place of that message. An empty list is Ok with
// 0.
Result<std::size_t> ReadArrayElements(std::string_view text, std::string_view sourceName, std::string_view listOf,
                                      const ArrayElementReader& each) {
    using R = Result<std::size_t>;
    std::size_t count = 0;
    std::string failure;
    bool isList = false;
    // The callback keeps the outer list empty: each element is read, handed
    // over and dropped the moment it is complete.
    const Json::parser_callback_t callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 0 is the list itself. Without this flag, the members of a top-level object, which
        // also arrive at depth 1, would be taken for elements.
        if (depth == 0 && event == Json::parse_event_t::array_start) {
            isList = true;
        }
        // In [1, {"a": [2]}] the 1 is a value at depth 1 and the object ends at depth 1, so two
        // elements are counted; the 2 at depth 3 and the inner list's end at depth 2 are passed
        // over.
        const bool elementDone = isList && depth == 1 && (event == Json::parse_event_t::value ||
                                                event == Json::parse_event_t::object_end ||
                                                event == Json::parse_event_t::array_end);
        if (!elementDone) {
            return true;
        }
        if (failure.empty()) {
            failure = each(parsed, count);
        }
        ++count;
        // Returning false makes nlohmann leave the finished element out of the outer list.
        return false;
    };
    Json root = Json::parse(text.begin(), text.end(), callback, false);
    if (root.is_discarded()) {
        // Only a broken text gets here; Parse says where it breaks.
        auto parsed = Parse(text, sourceName);
        return R::Error(parsed ? fmt::format("{}: not valid JSON", sourceName) : parsed.ErrorMessage());
    }
    if (!isList || !root.is_array()) {
        return R::Error(fmt::format("{}: expected a list of {}", sourceName, listOf));
    }
    // Passed on as it is, without the source name, so `each` has to say where the element came
    // from.
    if (!failure.empty()) {
        return R::Error(failure);
    }
    return R::Ok(count);
}

// Binary mode keeps the bytes as stored, so error positions match the file. An empty file is Ok
// with an empty text, which Parse then rejects.
Result<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Result<std::string>::Error(fmt::format("{}: cannot be read", file.string()));
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Result<std::string>::Ok(buffer.str());
}

// Messages carry the path as given, where ReadAndParse uses the file name alone.
Result<Json> ParseFile(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) {
        return Result<Json>::Error(text.ErrorMessage());
    }
    return Parse(text.Value(), file.string());
}

// A missing key and a wrong type give the same error, as does 3.0, which nlohmann stores as a
// float. Unsigned values are compared as unsigned, since one above the signed 64-bit range would
// otherwise turn negative and pass as small.
Result<int> GetInt(const Json& object, std::string_view key, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        return Result<int>::Error(fmt::format("{}: \"{}\" must be a whole number", where, key));
    }
    // Read at full width first: 4294967326 must not wrap round to 30.
    const bool fits = it->is_number_unsigned()
                          ? it->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                it->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) {
        return Result<int>::Error(fmt::format("{}: \"{}\" = {} is out of range", where, key, it->dump()));
    }
    return Result<int>::Ok(it->get<int>());
}

// Whole numbers are accepted too; beyond 2^53 the conversion to double may round them.
Result<double> GetNumber(const Json& object, std::string_view key, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return Result<double>::Error(fmt::format("{}: \"{}\" must be a number", where, key));
    }
    return Result<double>::Ok(it->get<double>());
}

// Only a missing key gives the fallback. A key that is present with null is an error.
Result<int> GetIntOr(const Json& object, std::string_view key, std::string_view where, int fallback) {
    return object.contains(key) ? GetInt(object, key, where) : Result<int>::Ok(fallback);
}

Result<double> GetNumberOr(const Json& object, std::string_view key, std::string_view where, double fallback) {
    return object.contains(key) ? GetNumber(object, key, where) : Result<double>::Ok(fallback);
}

// The text is copied out, so the result does not depend on the Json object staying alive.
Result<std::string> GetString(const Json& object, std::string_view key, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return Result<std::string>::Error(fmt::format("{}: \"{}\" must be a text", where, key));
    }
    return Result<std::string>::Ok(it->get<std::string>());
}

// There is no conversion: 0, 1 and "true" are errors.
Result<bool> GetBool(const Json& object, std::string_view key, std::string_view where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) {
        return Result<bool>::Error(fmt::format("{}: \"{}\" must be true or false", where, key));
    }
    return Result<bool>::Ok(it->get<bool>());
}

} // namespace Engine::JsonUtil
