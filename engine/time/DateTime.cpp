/*
 * Does calendar arithmetic on a single count of UTC milliseconds since the Unix epoch. Calendar
 * and clock fields are not stored: each getter splits the count into a day number and a time of
 * day, rounding down so that times before the epoch work too. The parsers check the shape of the
 * text, then the ranges, and only then build a value with FromCivil. UtcClock supplies such values
 * from the system clock or from a time moved by hand.
 */
#include "engine/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

// C++ division rounds toward zero, which would put -1 ms on day 0. Rounding down gives day -1, the
// day before the epoch.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

std::chrono::year_month_day CivilOf(std::int64_t ms) {
    const auto days = std::chrono::sys_days(std::chrono::days(FloorDiv(ms, MsPerDay)));
    return std::chrono::year_month_day(days);
}

// Lies between 0 and 86,399,999 even for a negative count: -1 ms gives the last millisecond of its
// day.
std::int64_t MsOfDay(std::int64_t ms) { return ms - FloorDiv(ms, MsPerDay) * MsPerDay; }

// Takes exactly the given number of digits, with no sign or blank. On failure pos and out stay as
// they were.
bool ReadNumber(std::string_view text, std::size_t& pos, int digits, int& out) {
    if (pos + static_cast<std::size_t>(digits) > text.size()) {
        return false;
    }
    int value = 0;
    for (int i = 0; i < digits; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(digits);
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

bool ValidCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // ok() knows month lengths and leap years, so 31 April is refused. A leap second written as 60
    // is refused too.
    return ymd.ok() && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

} // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

// Checks no ranges itself; the parsers call ValidCivil first. One day after the epoch at 01:02:03
// gives 86,400,000 + 3,723,000 = 90,123,000 ms.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    const std::int64_t days = std::chrono::sys_days(ymd).time_since_epoch().count();
    return DateTime(days * MsPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * 1000);
}

int DateTime::Year() const { return static_cast<int>(CivilOf(_ms).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(_ms).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(_ms).day())); }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(_ms) / 3'600'000); }
// The division gives the minute of the day, the remainder the minute of the hour: 3,723,000 ms is
// minute 62, hence 2.
int DateTime::Minute() const { return static_cast<int>(MsOfDay(_ms) / 60'000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(_ms) / 1000 % 60); }
DateTime DateTime::Date() const { return DateTime(FloorDiv(_ms, MsPerDay) * MsPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(_ms + static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}
DateTime DateTime::AddDays(int days) const { return DateTime(_ms + static_cast<std::int64_t>(days) * MsPerDay); }

// Counts full 24-hour spans and rounds toward zero, so 23:00 to 01:00 the next day is 0.
int DateTime::WholeDaysBetween(const DateTime& from, const DateTime& to) {
    return static_cast<int>((to._ms - from._ms) / MsPerDay);
}

// Counts the midnights passed, so 23:00 to 01:00 the next day is 1, and the result is negative
// when to lies on an earlier day.
int DateTime::CalendarDaysBetween(const DateTime& from, const DateTime& to) {
    return static_cast<int>(FloorDiv(to._ms, MsPerDay) - FloorDiv(from._ms, MsPerDay));
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to._ms - from._ms) / 1000.0;
}

// Milliseconds are dropped, so parsing this text again gives the time cut to the whole second.
std::string DateTime::ToInvariantString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

Result<DateTime> DateTime::ParseInvariant(std::string_view text) {
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Each step moves pos only on success and the chain stops at the first mismatch; the final
    // comparison refuses trailing text.
    const bool shaped = ReadNumber(text, pos, 2, month) && Expect(text, pos, '/') && ReadNumber(text, pos, 2, day) &&
                        Expect(text, pos, '/') && ReadNumber(text, pos, 4, year) && Expect(text, pos, ' ') &&
                        ReadNumber(text, pos, 2, hour) && Expect(text, pos, ':') &&
                        ReadNumber(text, pos, 2, minute) && Expect(text, pos, ':') &&
                        ReadNumber(text, pos, 2, second) && pos == text.size();
    if (!shaped || !ValidCivil(year, month, day, hour, minute, second)) {
        return Result<DateTime>::Error(fmt::format("not a date of the form MM/dd/yyyy HH:mm:ss: \"{}\"", text));
    }
    return Result<DateTime>::Ok(FromCivil(year, month, day, hour, minute, second));
}

std::string DateTime::ToIso8601() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", Year(), Month(), Day(), Hour(), Minute(), Second());
}

// Accepts only this one form: no fractions of a second and no offset other than Z.
Result<DateTime> DateTime::ParseIso8601(std::string_view text) {
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const bool shaped = ReadNumber(text, pos, 4, year) && Expect(text, pos, '-') && ReadNumber(text, pos, 2, month) &&
                        Expect(text, pos, '-') && ReadNumber(text, pos, 2, day) && Expect(text, pos, 'T') &&
                        ReadNumber(text, pos, 2, hour) && Expect(text, pos, ':') &&
                        ReadNumber(text, pos, 2, minute) && Expect(text, pos, ':') &&
                        ReadNumber(text, pos, 2, second) && Expect(text, pos, 'Z') && pos == text.size();
    if (!shaped || !ValidCivil(year, month, day, hour, minute, second)) {
        return Result<DateTime>::Error(fmt::format("not a UTC time of the form YYYY-MM-DDTHH:MM:SSZ: \"{}\"", text));
    }
    return Result<DateTime>::Ok(FromCivil(year, month, day, hour, minute, second));
}

DateTime UtcClock::Now() const {
    if (_mode == Mode::Manual) {
        return _now;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Moves the manual clock and does nothing in the other mode.
void UtcClock::Advance(double seconds) {
    if (_mode != Mode::Manual) {
        return;
    }
    // Carries the part below one millisecond to the next call, so small frame steps are not lost.
    // Three steps of 0.4 ms add up to 1.2: the clock moves by 1 and about 0.2 stays pending.
    _pending += seconds * 1000.0;
    const double whole = std::floor(_pending);
    _pending -= whole;
    _now = DateTime::FromUnixMilliseconds(_now.UnixMilliseconds() + static_cast<std::int64_t>(whole));
}

} // namespace Engine
