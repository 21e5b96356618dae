/*
 * Turns numbers and raw bytes into text and reads numbers back. Fixed and Grouped take the
 * caller's separators for display, while the invariant functions use a plain point and accept a
 * text only if all of it is one number.
 */
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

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
    // Negated as unsigned, because the lowest long long has no positive counterpart and negating
    // it directly would overflow.
    std::string digits = fmt::format("{}", value < 0 ? -static_cast<unsigned long long>(value)
                                                     : static_cast<unsigned long long>(value));
    std::string out;
    // The leading group takes what is left over from threes: 1234567 has 7 digits, so 1 goes
    // first, then 234 and 567; with 6 digits it is a full 3.
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out.push_back(groupSeparator);
        out.append(digits, i, 3);
    }
    return value < 0 ? "-" + out : out;
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(text.size(), maxBytes) + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The limit counts input bytes, not output characters, and a text of exactly maxBytes gets
        // no dots.
        if (i == maxBytes) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        // The backslash is escaped too, so a literal \x41 in the input cannot be mistaken for an
        // escaped byte.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += fmt::format("\\x{:02x}", byte);
        }
    }
    return out;
}

std::string InvariantFloat(double value) { return fmt::format("{}", value); }

// Use out only when the result is true: 1.5x is refused, yet out may already hold 1.5.
bool ParseInvariantFloat(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    // from_chars accepts no leading plus, so one is skipped here.
    if (*begin == '+') {
        ++begin;
    }
    const char* end = text.data() + text.size();
#if defined(__cpp_lib_to_chars)
    const auto result = std::from_chars(begin, end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
#else
    // A standard library without from_chars for floating point (the browser
    // build's libc++): strtod in the "C" locale, which the game never changes,
    // refusing what from_chars would not read: blanks, a second plus sign, hex.
    const std::string copy(begin, end);
    if (copy.empty() || std::isspace(static_cast<unsigned char>(copy.front())) != 0 || copy.front() == '+' ||
        copy.find_first_of("xX") != std::string::npos) {
        return false;
    }
    char* stop = nullptr;
    out = std::strtod(copy.c_str(), &stop);
    return stop == copy.c_str() + copy.size() && std::isfinite(out);
#endif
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
