#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A moment, to a ten-millionth of a second, that is shown in the device's time zone.
struct DateTime {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    Ticks sinceEpoch{};

    // By the run's clock, which may be virtual. Main thread only.
    static DateTime Now();
    // By the system's clock, for what a peer checks against its own.
    static DateTime SystemNow();
    // Reads ISO 8601; a text without an offset is local time.
    static std::optional<DateTime> Parse(std::string_view text);

    // Like 2024-05-01T09:30:12.25+03:00.
    std::string ToIso8601() const;
    // Patterns are those of strftime.
    std::string FormatLocal(const char* pattern) const;
    std::string FormatUtc(const char* pattern) const;
    int LocalYear() const;

    double SecondsSince(DateTime earlier) const;
    DateTime Plus(double seconds) const;

    auto operator<=>(const DateTime&) const = default;
};
