#include "engine/text/TextFormat.h"

#include <algorithm>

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
    std::string digits = fmt::format("{}", value < 0 ? -static_cast<unsigned long long>(value)
                                                     : static_cast<unsigned long long>(value));
    std::string out;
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
        if (i == maxBytes) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            out += fmt::format("\\x{:02x}", byte);
        }
    }
    return out;
}

std::string InvariantFloat(double value) { return fmt::format("{}", value); }

bool ParseInvariantFloat(std::string_view text, double& out) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    if (*begin == '+') {
        ++begin;
    }
    const auto result = std::from_chars(begin, text.data() + text.size(), out);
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
