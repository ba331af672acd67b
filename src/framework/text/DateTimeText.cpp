/*
 * Formats lengths of time and epoch stamps as display text. Lengths are split into units by
 * integer division and joined with fixed separators or with labels from TextTable. Stamps go
 * through Convert, which shifts them to local time and rejects years outside 1 to 9999; stamps
 * given as text pass ParseEpoch first. Pattern output then runs through FormatDate, which expands
 * one-letter formats, and FormatCustom, which interprets the pattern letter by letter. Bad
 * patterns and bad stamps are reported by exceptions, which the public methods let through to
 * their callers.
 */
#include "framework/text/DateTimeText.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "framework/text/Texts.h"

namespace framework {

DateTimeText& DateTimeText::Instance() {
    static DateTimeText instance;
    return instance;
}

namespace {

std::string Text(int32_t id) { return std::string(TextTable::GetTextById(id)); }

struct ClockFields {
    int32_t totalHours, totalMinutes, minutes, secs, hoursOfDay, days;
};

// Holds both running totals and remainders, so each formatter can choose where to wrap. For 90061
// seconds: totalHours 25, totalMinutes 1501, minutes 1, secs 1, hoursOfDay 1, days 1.
ClockFields Split(int32_t seconds) {
    const double x = seconds;
    ClockFields f;
    f.totalHours = int32_t(std::floor(x / 3600));
    f.totalMinutes = int32_t(std::floor(x / 60));
    f.minutes = f.totalMinutes % 60;
    f.secs = int32_t(std::floor(std::fmod(x, 60)));
    f.hoursOfDay = f.totalHours % 24;
    f.days = f.totalHours / 24;
    return f;
}

// Tens and units, each in decimal.
std::string Pair(int32_t v) { return std::to_string(v / 10) + std::to_string(v % 10); }

// Seconds since 1970 at which the year-1 and year-9999 limits lie.
constexpr int64_t kMinLocalSeconds = -62135596800LL;  // 0001-01-01 00:00:00
constexpr int64_t kMaxLocalSeconds = 253402300799LL;  // 9999-12-31 23:59:59

// The local date and time of an epoch stamp, with the zone's offset on
// 1970-01-01.
engine::DateTime Convert(int64_t epochSeconds) {
    const int64_t offset = int64_t(engine::Clock::LocalOffsetMinutes(0)) * 60;
    // The offset is moved to the limit's side so that a huge stamp cannot overflow in the addition
    // below. With an offset of 3600, the last accepted stamp is 253402297199. Past this check the
    // factor 1000 fits easily in 64 bits.
    if (epochSeconds > kMaxLocalSeconds - offset || epochSeconds < kMinLocalSeconds - offset)
        throw std::out_of_range("time stamp lies outside the years 1 to 9999");
    return engine::Clock::Utc((epochSeconds + offset) * 1000);
}

// A decimal whole number, as the runtime's integer parse accepts it: an
// optional minus sign and digits; its value in ticks of 100 ns must fit.
int64_t ParseEpoch(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    // Catches both an empty text and a lone minus sign.
    if (i == text.size()) throw std::invalid_argument("time stamp is not a whole number");
    // 922337203685 is the largest count of seconds whose ticks fit 64 bits.
    constexpr int64_t kLimit = 922337203685LL;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') throw std::invalid_argument("time stamp is not a whole number");
        // Testing before the multiplication also keeps v from overflowing: it is at most
        // 922337203685 when multiplied by ten. Digits after the limit is passed are only checked,
        // so "9999999999999x" ends as invalid_argument and not as overflow_error.
        if (v > kLimit) continue;  // keep reading: a later non-digit is still a format error
        v = v * 10 + (c - '0');
    }
    if (v > kLimit) throw std::overflow_error("time stamp is too large");
    return negative ? -v : v;
}

// Months count from 1 and are looked up with month - 1; days of the week count from 0 for Sunday.
// The short forms are the first three letters, so the order and spelling here decide both.
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum and never cuts digits: 5 at width 2 gives "05", 2024 at width 3 stays
// "2024". A minus sign is not counted in the width, so -5 at width 2 gives "-05".
std::string Padded(int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    if (int(s.size()) < width) s.insert(0, std::size_t(width) - s.size(), '0');
    return v < 0 ? "-" + s : s;
}

// The standard one-letter formats of the invariant culture.
std::string_view StandardPattern(char c) {
    // The results are string literals, so the returned views stay valid after the call. Each has
    // more than one letter and goes straight to FormatCustom, so there is no second lookup.
    switch (c) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            throw std::invalid_argument("unknown one-letter date format");
    }
}

// Walks the pattern from left to right. Each case appends its text and leaves in n the number of
// pattern characters it used, by which i then advances; n must be at least 1 or the loop would not
// end. The length of a run of equal letters selects the form, so "M", "MM", "MMM" and "MMMM" give
// 3, 03, Mar and March.
std::string FormatCustom(const engine::DateTime& t, std::string_view p, int offsetMinutes) {
    std::string out;
    std::size_t i = 0;
    auto repeat = [&](char c) {
        std::size_t n = 1;
        while (i + n < p.size() && p[i + n] == c) ++n;
        return int(n);
    };
    while (i < p.size()) {
        const char c = p[i];
        int n = 1;
        switch (c) {
            case 'y': {
                n = repeat(c);
                // One or two letters show the year within its century: 2005 gives "5" for "y" and
                // "05" for "yy". Longer runs pad the full year, so "yyyyy" gives "02005".
                out += n <= 2 ? Padded(t.year % 100, n) : Padded(t.year, n);
                break;
            }
            case 'M': {
                n = repeat(c);
                if (n <= 2)
                    out += Padded(t.month, n);
                else if (n == 3)
                    out += std::string(kMonthNames[t.month - 1]).substr(0, 3);
                else
                    out += kMonthNames[t.month - 1];
                break;
            }
            case 'd': {
                n = repeat(c);
                if (n <= 2)
                    out += Padded(t.day, n);
                else if (n == 3)
                    out += std::string(kDayNames[t.dayOfWeek]).substr(0, 3);
                else
                    out += kDayNames[t.dayOfWeek];
                break;
            }
            case 'H':
                n = repeat(c);
                out += Padded(t.hour, n >= 2 ? 2 : 1);
                break;
            case 'h': {
                n = repeat(c);
                int h = t.hour % 12;
                // Hours 0 and 12 both leave remainder 0 and show as 12; hour 13 shows as 1.
                out += Padded(h == 0 ? 12 : h, n >= 2 ? 2 : 1);
                break;
            }
            case 'm':
                n = repeat(c);
                out += Padded(t.minute, n >= 2 ? 2 : 1);
                break;
            case 's':
                n = repeat(c);
                out += Padded(t.second, n >= 2 ? 2 : 1);
                break;
            case 't': {
                n = repeat(c);
                const char* ampm = t.hour < 12 ? "AM" : "PM";
                out += n == 1 ? std::string(1, ampm[0]) : std::string(ampm);
                break;
            }
            case 'f':
            case 'F': {
                n = repeat(c);
                if (n > 7) throw std::invalid_argument("too many fraction letters in a date format");
                // Three millisecond digits and four zeros make seven, the most the check above
                // admits, so resize only ever shortens. It cuts without rounding: 45 ms becomes
                // "0450000", and "ff" gives "04".
                std::string frac = Padded(t.millisecond, 3) + "0000";
                frac.resize(std::size_t(n));
                if (c == 'F') {
                    while (!frac.empty() && frac.back() == '0') frac.pop_back();
                    // When "F" has no digits left, the point written just before it goes too, so
                    // "ss.FFF" at 7 seconds and 0 ms gives "07".
                    if (frac.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += frac;
                break;
            }
            case 'z': {
                n = repeat(c);
                // The sign is written separately, so the divisions work on the absolute value. An
                // offset of 330 gives "+5", "+05" and "+05:30" for one, two and three letters;
                // -210 gives "-03:30" for three.
                const int m = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
                out += offsetMinutes < 0 ? '-' : '+';
                out += Padded(m / 60, n == 1 ? 1 : 2);
                if (n >= 3) out += ":" + Padded(m % 60, 2);
                break;
            }
            case '\'':
            case '"': {
                std::size_t end = p.find(c, i + 1);
                if (end == std::string_view::npos) throw std::invalid_argument("unclosed quote in a date format");
                out.append(p.substr(i + 1, end - i - 1));
                // Counts both quotes and the text between them: 'T' uses three pattern characters
                // and writes one.
                n = int(end - i + 1);
                break;
            }
            case '\\': {
                if (i + 1 >= p.size()) throw std::invalid_argument("date format ends with a backslash");
                out += p[i + 1];
                n = 2;
                break;
            }
            case '%':
                break;  // marks a one-letter custom format
            default:
                out += c;
                break;  // ':' and '/' are the invariant separators themselves
        }
        i += std::size_t(n);
    }
    return out;
}

// Length alone separates the two kinds of pattern: "d" is the standard short date, while "%d" has
// two characters, reaches FormatCustom directly and gives only the day. An empty pattern means
// 'G'; a single letter without a standard format throws.
std::string FormatDate(const engine::DateTime& t, std::string_view pattern, int offsetMinutes) {
    if (pattern.empty()) return FormatCustom(t, StandardPattern('G'), offsetMinutes);
    if (pattern.size() == 1) return FormatCustom(t, StandardPattern(pattern[0]), offsetMinutes);
    return FormatCustom(t, pattern, offsetMinutes);
}

}  // namespace

std::string DateTimeText::TwoDigits(int32_t n) const {
    if (n < 10) return std::string(kZero) + std::to_string(n);
    return std::to_string(n);
}

// Whole hours are dropped, so 3725 seconds shows 02 and 05.
std::string DateTimeText::FormatMinSec(int32_t seconds) const {
    ClockFields f = Split(seconds);
    return Pair(f.minutes) + std::string(kTimeSeparator) + Pair(f.secs);
}

// Hours are the running total and do not wrap into days: 90061 seconds shows 25, 01 and 01. From
// 100 hours on, the tens part simply has more digits.
std::string DateTimeText::FormatHourMinSec(int32_t seconds) const {
    ClockFields f = Split(seconds);
    return std::to_string(f.totalHours / 10) + std::to_string(f.totalHours % 10) + std::string(kTimeSeparator) +
           Pair(f.minutes) + std::string(kTimeSeparator) + Pair(f.secs);
}

// Writes all four units without padding, even those that are zero.
std::string DateTimeText::FormatDayHourMinSec(int32_t seconds) const {
    ClockFields f = Split(seconds);
    return std::to_string(f.days) + std::string(kDayWord) + std::to_string(f.hoursOfDay) + std::string(kHourWord) +
           std::to_string(f.minutes) + std::string(kMinuteWord) + std::to_string(f.secs) + std::string(kSecondWord);
}

// Takes the largest unit first and carries the remainder on, skipping units that are zero: 86405
// seconds gives 1 day and 5 seconds. Only an input of exactly 0 gives kZero.
std::string DateTimeText::FormatDuration(int32_t seconds, bool withSeconds) const {
    if (seconds == 0) return std::string(kZero);
    std::string out;
    int32_t rest = seconds;
    if (rest >= 86400) {
        out += std::to_string(rest / 86400) + Text(kDays);
        rest %= 86400;
    }
    if (rest >= 3600) {
        out += std::to_string(rest / 3600) + Text(kHours);
        rest %= 3600;
    }
    if (rest >= 60) {
        out += std::to_string(rest / 60) + Text(kMinutes);
        rest %= 60;
    }
    // Without seconds, an input from 1 to 59 leaves the result empty.
    if (rest >= 1 && withSeconds) out += std::to_string(rest) + Text(kSeconds);
    return out;
}

// Like FormatDuration but with hours as the largest unit, so 90000 seconds gives 25 hours.
std::string DateTimeText::FormatDurationHours(int32_t seconds, bool withSeconds) const {
    if (seconds == 0) return std::string(kZero);
    std::string out;
    int32_t rest = seconds;
    if (rest >= 3600) {
        out += std::to_string(rest / 3600) + Text(kHours);
        rest %= 3600;
    }
    if (rest >= 60) {
        out += std::to_string(rest / 60) + Text(kMinutes);
        rest %= 60;
    }
    if (rest >= 1 && withSeconds) out += std::to_string(rest) + Text(kSeconds);
    return out;
}

// Rounds down to a single unit: 7199 seconds gives 1 hour. Anything under a minute other than 0
// itself shows kZero with the minutes label.
std::string DateTimeText::FormatLargestUnit(int32_t seconds) const {
    if (seconds == 0) return std::string(kZero);
    if (seconds >= 86400) return std::to_string(seconds / 86400) + Text(kDays);
    if (seconds >= 3600) return std::to_string(seconds / 3600) + Text(kHours);
    if (seconds < 60) return std::string(kZero) + Text(kMinutes);
    return std::to_string(seconds / 60) + Text(kMinutes);
}

std::string DateTimeText::FormatAge(int64_t seconds) const {
    if (seconds == 0) return std::string(kZero);
    // 691200 is eight days of 86400 seconds, so the day count below runs from 1 to 7.
    if (seconds >= 691200) return Text(kAgeEightDaysOrMore);
    if (seconds >= 86400) return std::to_string(seconds / 86400) + Text(kAgeDays);
    if (seconds < 3600) return Text(kAgeUnderAnHour);
    return std::to_string(seconds / 3600) + Text(kAgeHours);
}

std::string DateTimeText::FromEpoch(int64_t epochSeconds) const {
    return FromEpochPattern(epochSeconds, Text(kPatternA));
}
std::string DateTimeText::FromEpochB(int64_t epochSeconds) const {
    return FromEpochPattern(epochSeconds, Text(kPatternB));
}
std::string DateTimeText::FromEpochC(int64_t epochSeconds) const {
    return FromEpochPattern(epochSeconds, Text(kPatternC));
}

std::string DateTimeText::FromEpochPattern(int64_t epochSeconds, const std::string* pattern) const {
    // Null and empty differ: null takes the text table's pattern A, while an empty pattern reaches
    // FormatDate and becomes 'G'.
    if (!pattern) return FromEpoch(epochSeconds);
    return FromEpochPattern(epochSeconds, std::string_view(*pattern));
}

std::string DateTimeText::FromEpochPattern(int64_t epochSeconds, std::string_view pattern) const {
    const engine::DateTime t = Convert(epochSeconds);
    // Passes the same offset that Convert added, so that a "z" in the pattern agrees with the hour
    // shown.
    return FormatDate(t, pattern, engine::Clock::LocalOffsetMinutes(0));
}

// Month and day are written without padding, the time parts through TwoDigits.
std::string DateTimeText::FormatDateTime(std::string_view epochSeconds) const {
    const engine::DateTime t = Convert(ParseEpoch(epochSeconds));
    return std::to_string(t.year) + std::string(kDateSeparator) + std::to_string(t.month) +
           std::string(kDateSeparator) + std::to_string(t.day) + std::string(kDateTimeSeparator) + TwoDigits(t.hour) +
           std::string(kTimeSeparator) + TwoDigits(t.minute) + std::string(kTimeSeparator) + TwoDigits(t.second);
}

std::string DateTimeText::FormatDateHourMin(std::string_view epochSeconds) const {
    const engine::DateTime t = Convert(ParseEpoch(epochSeconds));
    return std::to_string(t.year) + std::string(kDateSeparator) + std::to_string(t.month) +
           std::string(kDateSeparator) + std::to_string(t.day) + std::string(kDateTimeSeparator) + TwoDigits(t.hour) +
           std::string(kTimeSeparator) + TwoDigits(t.minute);
}

std::string DateTimeText::FormatRelativeDateTime(std::string_view epochSeconds) const {
    const engine::DateTime t = Convert(ParseEpoch(epochSeconds));
    const engine::DateTime now = engine::Clock::LocalNow();
    const std::string time = std::to_string(t.hour) + std::string(kTimeSeparator) + TwoDigits(t.minute) +
                             std::string(kTimeSeparator) + TwoDigits(t.second);
    // For a stamp that is not in the future, this holds only on the same calendar day, since an
    // earlier day, month or year makes one comparison fail. The hour in this text is not padded,
    // unlike in FormatDateTime.
    if (now.year <= t.year && now.month <= t.month && now.day <= t.day) return time;
    const std::string monthDay =
        std::to_string(t.month) + std::string(kDateSeparator) + std::to_string(t.day) + std::string(kDateTimeSeparator);
    // An earlier day of this year needs no year; older stamps get it in front.
    if (now.year <= t.year) return monthDay + time;
    return std::to_string(t.year) + std::string(kDateSeparator) + monthDay + time;
}

std::string DateTimeText::NowEpochSeconds() const {
    const double seconds = double(engine::Clock::NowUnixMs()) / 1000.0;
    // Rounds to the nearest second, with exact halves going to the even one in the default
    // rounding mode: 1500 ms gives 2, and so does 2500 ms. The result can therefore lie up to half
    // a second ahead of the clock.
    return std::to_string(int64_t(std::nearbyint(seconds)));
}

}  // namespace framework
