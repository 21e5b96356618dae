#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A UTC instant with millisecond precision, and its calendar view.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromUnixMilliseconds(std::int64_t ms) { return DateTime(ms); }
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    std::int64_t UnixMilliseconds() const { return _ms; }
    double UnixSeconds() const { return static_cast<double>(_ms) / 1000.0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight of the same calendar day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    // Elapsed time, as whole days truncated toward zero (a TimeSpan's Days).
    static int WholeDaysBetween(const DateTime& from, const DateTime& to);
    // Difference of the two calendar dates in days.
    static int CalendarDaysBetween(const DateTime& from, const DateTime& to);
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    // The invariant text "MM/dd/yyyy HH:mm:ss" and its lossless parse.
    std::string ToInvariantString() const;
    static Result<DateTime> ParseInvariant(std::string_view text);
    // "YYYY-MM-DDTHH:MM:SSZ".
    std::string ToIso8601() const;
    static Result<DateTime> ParseIso8601(std::string_view text);

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ms) : _ms(ms) {}
    std::int64_t _ms = 0;
};

// The wall clock the game reads. Windowed runs follow the system clock;
// headless runs and tests set it and move it with the simulated clock.
class UtcClock {
public:
    enum class Mode { System, Manual };

    DateTime Now() const;
    Mode ClockMode() const { return _mode; }
    void SetManual(DateTime now) {
        _mode = Mode::Manual;
        _now = now;
    }
    void Advance(double seconds);
    void UseSystemClock() { _mode = Mode::System; }

private:
    Mode _mode = Mode::System;
    DateTime _now;
    double _pending = 0.0; // sub-millisecond remainder of Advance
};

} // namespace Engine
