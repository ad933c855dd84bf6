/*
 * Converts between text and a count of ticks since 1970. Whole seconds pass through the calendar
 * functions of the C library, while the fraction travels beside them because std::tm has no place
 * for it. Formatting goes through Split, which picks the zone, and then Format.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>
#include <ctime>

#include "engine/core/Clock.h"

namespace {

using Ticks = DateTime::Ticks;
using WholeSeconds = std::chrono::seconds;

constexpr const char* DATE_AND_TIME = "%Y-%m-%dT%H:%M:%S";

std::tm Split(Ticks sinceEpoch, std::tm* (*inZone)(const time_t*, std::tm*)) {
    // Rounds down, not towards zero: half a second before 1970 is second -1 plus a fraction of
    // 0.5, so the fraction is never negative.
    const time_t seconds = std::chrono::floor<WholeSeconds>(sinceEpoch).count();
    std::tm parts{};
    inZone(&seconds, &parts);
    return parts;
}

std::string Format(const std::tm& parts, const char* pattern) {
    char text[64];
    // A result that does not fit the buffer gives a length of 0, and so an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

Ticks ReadFraction(const char*& text) {
    Ticks fraction{};
    if (*text != '.') return fraction;
    Ticks place = WholeSeconds(1);
    // For ".25" this adds 2 × 1,000,000 and 5 × 100,000 ticks. From the eighth digit on the place
    // is 0, so further digits are read but add nothing.
    for (++text; *text >= '0' && *text <= '9'; ++text) fraction += (place /= 10) * (*text - '0');
    return fraction;
}

}  // namespace

DateTime DateTime::Now() {
    return {std::chrono::floor<Ticks>(Time::Calendar().time_since_epoch())};
}

DateTime DateTime::SystemNow() {
    return {std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch())};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* rest = strptime(terminated.c_str(), DATE_AND_TIME, &parts);
    if (!rest) return std::nullopt;
    const Ticks fraction = ReadFraction(rest);
    if (*rest == '\0') {
        // Lets mktime find out whether summer time was in force at that moment.
        parts.tm_isdst = -1;
        return DateTime{WholeSeconds(mktime(&parts)) + fraction};
    }
    std::tm zone{};
    rest = strptime(rest, "%z", &zone);
    if (!rest || *rest != '\0') return std::nullopt;
    // The fields are read as if they were UTC and the offset is then taken off: 09:30+03:00
    // becomes 06:30 UTC.
    return DateTime{WholeSeconds(timegm(&parts) - zone.tm_gmtoff) + fraction};
}

std::string DateTime::ToIso8601() const {
    std::string fraction =
        fmt::format(".{:07}", (sinceEpoch - std::chrono::floor<WholeSeconds>(sinceEpoch)).count());
    // Cuts trailing zeros, and the point if nothing else is left: ".2500000" becomes ".25" and
    // ".0000000" becomes empty.
    fraction.erase(fraction.find_last_not_of(".0") + 1);
    // "%z" gives "+0300", and the colon at index 3 makes it "+03:00".
    return FormatLocal(DATE_AND_TIME) + fraction + FormatLocal("%z").insert(3, ":");
}

std::string DateTime::FormatLocal(const char* pattern) const {
    return Format(Split(sinceEpoch, localtime_r), pattern);
}

std::string DateTime::FormatUtc(const char* pattern) const {
    return Format(Split(sinceEpoch, gmtime_r), pattern);
}

int DateTime::LocalYear() const {
    return Split(sinceEpoch, localtime_r).tm_year + 1900;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return std::chrono::duration<double>(sinceEpoch - earlier.sinceEpoch).count();
}

DateTime DateTime::Plus(double seconds) const {
    return {sinceEpoch + std::chrono::round<Ticks>(std::chrono::duration<double>(seconds))};
}
