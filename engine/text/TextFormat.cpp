/*
 * Converts numbers to text and back independently of the global locale, so stored text reads the
 * same on every device. Separators for display are put in by hand, and the parsers accept a text
 * only when all of it is a number.
 */
#include "engine/text/TextFormat.h"

#include <charconv>
#include <cmath>

namespace Engine::TextFormat {

std::string Fixed(double value, int decimals, char decimalSeparator) {
    std::string text = fmt::format("{:.{}f}", value, decimals < 0 ? 0 : decimals);
    if (decimalSeparator != '.') {
        for (char& c : text) {
            if (c == '.') {
                c = decimalSeparator;
            }
        }
    }
    return text;
}

std::string Grouped(long long value, char groupSeparator) {
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    std::string digits = fmt::format("{}", value < 0 ? -static_cast<unsigned long long>(value)
                                                     : static_cast<unsigned long long>(value));
    std::string out;
    // The leading group takes one to three digits: 1234567 has seven, so it starts with "1", then
    // "234" and "567".
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out.push_back(groupSeparator);
        out.append(digits, i, 3);
    }
    return value < 0 ? "-" + out : out;
}

std::string InvariantFloat(double value) { return fmt::format("{}", value); }

bool ParseInvariantFloat(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    // from_chars does not accept a leading plus.
    if (*begin == '+') {
        ++begin;
    }
    const auto result = std::from_chars(begin, text.data() + text.size(), out);
    // Trailing text, infinity and NaN are refused, but out may already be overwritten: "12abc"
    // returns false with 12 in it.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(out);
}

bool ParseInvariantInt(std::string_view text, long long& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    if (*begin == '+') {
        ++begin;
    }
    const auto result = std::from_chars(begin, text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

} // namespace Engine::TextFormat
