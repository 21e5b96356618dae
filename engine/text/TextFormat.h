#pragma once

#include <fmt/args.h>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Engine::TextFormat {

// Fills a message template written with numbered holes ("{0} of {1}").
// A malformed template comes back as it is rather than throwing.
template <typename... Args>
std::string Template(std::string_view pattern, const Args&... args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    (store.push_back(args), ...);
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

// A number with a fixed count of decimals ("0.00" is Fixed(x, 2)), using the
// given decimal separator for text shown to the player.
std::string Fixed(double value, int decimals, char decimalSeparator = '.');
// Whole number with thousands grouped by the separator ("1,234,567").
std::string Grouped(long long value, char groupSeparator = ',');
// Outside text made safe for a log line: printable ASCII stays, every other
// byte (controls, escape sequences, invalid or non-ASCII UTF-8) becomes
// \xNN, and a text longer than maxBytes is cut with "...".
std::string Printable(std::string_view text, std::size_t maxBytes = 200);
// Invariant round-trip text of a float, and its parse (false when malformed).
std::string InvariantFloat(double value);
bool ParseInvariantFloat(std::string_view text, double& out);
bool ParseInvariantInt(std::string_view text, long long& out);

} // namespace Engine::TextFormat
