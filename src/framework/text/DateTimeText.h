// Texts of durations, countdowns and server time stamps.
//
// Durations are whole seconds. Time stamps are seconds since 1970-01-01
// 00:00 UTC, as 64-bit numbers or decimal texts; they are shown in the local
// time zone with the offset the zone had on 1970-01-01 (zones with a
// constant offset show the true local time). Unit words and the date
// patterns of the FromEpoch forms come from the text table by id.
//
// The clock and the zone are the engine's (engine::Clock), so tests can fix
// both. Main thread only; the singleton keeps no state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

class DateTimeText {
public:
    static DateTimeText& Instance();

    // Fixed texts of this class.
    static constexpr std::string_view kZero = "0";
    static constexpr std::string_view kTimeSeparator = ":";
    static constexpr std::string_view kDateSeparator = "-";
    static constexpr std::string_view kDateTimeSeparator = " ";
    static constexpr std::string_view kDayWord = "\xE5\xA4\xA9";     // 天
    static constexpr std::string_view kHourWord = "\xE6\x97\xB6";    // 时
    static constexpr std::string_view kMinuteWord = "\xE5\x88\x86";  // 分
    static constexpr std::string_view kSecondWord = "\xE7\xA7\x92";  // 秒

    // Text ids of the unit words and patterns in the text table.
    enum TextId : int32_t {
        kDays = 23,
        kHours = 24,
        kMinutes = 25,
        kSeconds = 26,
        kAgeDays = 27,
        kAgeHours = 28,
        kAgeUnderAnHour = 29,
        kAgeEightDaysOrMore = 30,
        kPatternA = 31,
        kPatternC = 35,
        kPatternB = 37,
    };

    // "07" for 7, "10" for 10, "0-3" for -3.
    std::string TwoDigits(int32_t n) const;
    // mm:ss; hours are dropped (3725 gives "02:05").
    std::string FormatMinSec(int32_t seconds) const;
    std::string FormatMinSecB(int32_t seconds) const { return FormatMinSec(seconds); }
    // hh:mm:ss; hours are not wrapped (360000 gives "100:00:00").
    std::string FormatHourMinSec(int32_t seconds) const;
    // Days, hours, minutes and seconds, each in plain decimal with its fixed word.
    std::string FormatDayHourMinSec(int32_t seconds) const;
    // Days, hours, minutes (and seconds when asked) with the table's unit
    // words, zero parts left out; "0" for 0, "" for negative durations.
    std::string FormatDuration(int32_t seconds, bool withSeconds) const;
    // The same without days (90000 gives 25 hours).
    std::string FormatDurationHours(int32_t seconds, bool withSeconds) const;
    // The largest whole unit only.
    std::string FormatLargestUnit(int32_t seconds) const;
    // An age in hours or days, or a fixed text under an hour and from eight days.
    std::string FormatAge(int64_t seconds) const;

    // The local date and time with the pattern of text id 31, 37, 35, or a
    // given one (custom date letters: yyyy MM M dd d HH H hh h mm m ss s tt,
    // names MMM MMMM ddd dddd, 'literal' text). Throws std::out_of_range
    // beyond the years 1..9999 and std::invalid_argument for a bad pattern.
    std::string FromEpoch(int64_t epochSeconds) const;
    std::string FromEpochB(int64_t epochSeconds) const;
    std::string FromEpochC(int64_t epochSeconds) const;
    // A null pattern means the pattern of text id 31.
    std::string FromEpochPattern(int64_t epochSeconds, const std::string* pattern) const;
    std::string FromEpochPattern(int64_t epochSeconds, std::string_view pattern) const;

    // From a decimal text ("-" and digits only; anything else throws
    // std::invalid_argument, a value too large std::overflow_error):
    // year-month-day hh:mm:ss, year-month-day hh:mm, and a form that drops
    // what today shares with the stamp.
    std::string FormatDateTime(std::string_view epochSeconds) const;
    std::string FormatDateHourMin(std::string_view epochSeconds) const;
    std::string FormatRelativeDateTime(std::string_view epochSeconds) const;

    // The current epoch seconds in decimal (halves rounded to even).
    std::string NowEpochSeconds() const;

private:
    DateTimeText() = default;
};

}  // namespace framework
