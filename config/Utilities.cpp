/*
 * Converts the list texts of the remote configuration into vectors. Numbers and booleans are split
 * at commas and parsed piece by piece; a bad piece is logged and stored as zero or false, so later
 * values keep their positions. Strings take another path, with their own separator, outer quotes
 * removed and no trimming.
 */
#include "config/Utilities.h"

#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"

#include <charconv>
#include <cmath>

namespace Config {
namespace {

// Gives one piece more than there are commas, empty ones included: "1,,2" gives "1", "", "2", and
// an empty text gives one empty piece. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return pieces;
        }
        start = comma + 1;
    }
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <typename T>
bool ParseNumber(std::string_view piece, T& out) {
    piece = TrimBlanks(piece);
    // from_chars does not accept a leading plus, so one is dropped here. A second one is still
    // refused: "+5" gives 5, "++5" fails.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
    }
    if (piece.empty()) {
        return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // Through the engine's reader, which also serves standard libraries
        // without from_chars for floating point (the browser build's).
        double value = 0.0;
        if (piece.front() == '+' || !Engine::TextFormat::ParseInvariantFloat(piece, value)) {
            return false;
        }
        out = static_cast<T>(value);
        // Checked after narrowing: 1e39 is finite as a double but too large for a float.
        return std::isfinite(out);
    } else {
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
        // The end test refuses trailing characters. For "12a" from_chars reports success and has
        // already written 12 to `out`, so a caller must not use `out` after false.
        return ec == std::errc() && end == piece.data() + piece.size();
    }
}

// Three spellings of each word are accepted; "1", "0" or "tRUE" fail.
bool ParseBool(std::string_view piece, bool& out) {
    piece = TrimBlanks(piece);
    if (piece == "true" || piece == "True" || piece == "TRUE") {
        out = true;
        return true;
    }
    if (piece == "false" || piece == "False" || piece == "FALSE") {
        out = false;
        return true;
    }
    return false;
}

template <typename T, typename Parser>
std::vector<T> ParseList(std::string_view text, Engine::Log& log, std::string_view message, Parser parse) {
    std::vector<T> values;
    for (std::string_view piece : SplitAtCommas(text)) {
        T value{};
        if (!parse(piece, value)) {
            // Wipes what a failed parse may have left behind: "7,12a,9" becomes 7, 0, 9, not 7,
            // 12, 9.
            value = T{};
            log.Exception(message);
        }
        values.push_back(value);
    }
    return values;
}

} // namespace

std::vector<std::string> Utilities::CSVToStringArray(std::string_view text) {
    // Strips the whole run of quotes at each end, while quotes inside the text stay. A text of
    // nothing but quotes ends as one empty string, not as an empty list.
    while (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == '"') {
        text.remove_suffix(1);
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        // STRINGSEPERATOR must not be empty: an empty one would be found at `start` again and
        // again, and the loop would not end.
        const std::size_t at = text.find(STRINGSEPERATOR, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + STRINGSEPERATOR.size();
    }
}

std::vector<int> Utilities::CSVToIntegerArray(std::string_view text, Engine::Log& log) {
    return ParseList<int>(text, log, "[CSVToIntegerArray] Comma Separated Values are not in a valid format!",
                          [](std::string_view p, int& v) { return ParseNumber(p, v); });
}

std::vector<float> Utilities::CSVToFloatArray(std::string_view text, Engine::Log& log) {
    return ParseList<float>(text, log, "[CSVToFloatArray] Comma Separated Values are not in a valid format!",
                            [](std::string_view p, float& v) { return ParseNumber(p, v); });
}

// Follows the rule of the number lists: "true,1,false" gives true, false, false and one logged
// message.
std::vector<bool> Utilities::CSVToBoolArray(std::string_view text, Engine::Log& log) {
    std::vector<bool> values;
    for (std::string_view piece : SplitAtCommas(text)) {
        bool value = false;
        if (!ParseBool(piece, value)) {
            value = false;
            log.Exception("[CSVToBoolArray] Comma Separated Values are not in a valid format!");
        }
        values.push_back(value);
    }
    return values;
}

// Needed for values beyond the int range: 3000000000 is read here, but overflows in
// CSVToIntegerArray and becomes 0 there.
std::vector<std::int64_t> Utilities::CSVToLongArray(std::string_view text, Engine::Log& log) {
    return ParseList<std::int64_t>(text, log, "[CSVToLongArray] Comma Separated Values are not in a valid format!",
                                   [](std::string_view p, std::int64_t& v) { return ParseNumber(p, v); });
}

} // namespace Config
