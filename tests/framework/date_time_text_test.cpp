/*
 * Pins the exact text that DateTimeText makes from second counts and epoch stamps, and the errors
 * it raises for bad stamps. The results depend on three pieces of global state: the loaded text
 * table, the zone offset and the clock. The fixture sets all three before a test and puts them
 * back afterwards, so a test may change any of them for itself. Stamps for the local zone are
 * built by the fixture's helpers, whose fixed shift must agree with the offset it sets.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"

using framework::DateTimeText;
using framework::TextTable;

namespace {

class DateTexts : public ::testing::Test {
protected:
    void SetUp() override {
        TextTable::ResetForTests();
        // Ids 23 to 26 are the unit words of durations, 27 to 30 the words of ages, and 31, 35 and
        // 37 the patterns behind FromEpoch, FromEpochC and FromEpochB.
        TextTable::Load(
            "23=d\n24=h\n25=m\n26=s\n27=D\n28=H\n29=just now\n30=long ago\n"
            "31=yyyy-MM-dd HH:mm:ss\n35=M/d h:mm tt\n37='day' d, dddd MMMM yyyy");
        // 480 minutes is UTC+8, the same 8 hours that Local subtracts; changing one without the
        // other shifts the expected texts.
        engine::Clock::SetTimeZoneOffsetMinutes(480);
        engine::Clock::SetNow(Local(2015, 4, 13, 9, 30, 0));
    }
    void TearDown() override {
        TextTable::ResetForTests();
        engine::Clock::UseSystemClock();
        engine::Clock::UseSystemTimeZone();
    }
    // Epoch seconds of a local time in UTC+8.
    static int64_t Local(int y, int mo, int d, int h, int mi, int s) {
        engine::DateTime t;
        t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
        // FromUtc reads the fields as if they were UTC, so taking off 8 hours gives the true
        // instant. The result is in milliseconds, as SetNow takes it; Epoch divides by 1000 to get
        // a stamp.
        return engine::Clock::FromUtc(t) - 8 * 3600 * 1000LL;
    }
    static std::string Epoch(int y, int mo, int d, int h, int mi, int s) {
        return std::to_string(Local(y, mo, d, h, mi, s) / 1000);
    }
    DateTimeText& t = DateTimeText::Instance();
};

TEST_F(DateTexts, ClockForms) {
    struct Case {
        int32_t seconds;
        const char *twoDigits, *minSec, *hourMinSec;
    };
    // TwoDigits pads but doesn't cut, so 61 stays "61". The minute form drops whole hours (3725 s
    // is 1 h 2 min 5 s, giving "02:05"), while the hour form lets hours grow past 24 and past two
    // digits.
    const std::vector<Case> cases = {
        {7, "07", "00:07", "00:00:07"},        {10, "10", "00:10", "00:00:10"},
        {59, "59", "00:59", "00:00:59"},       {61, "61", "01:01", "00:01:01"},
        {3661, "3661", "01:01", "01:01:01"},   {3725, "3725", "02:05", "01:02:05"},
        {86400, "86400", "00:00", "24:00:00"}, {360000, "360000", "00:00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.TwoDigits(c.seconds), c.twoDigits);
        EXPECT_EQ(t.FormatMinSec(c.seconds), c.minSec) << c.seconds;
        EXPECT_EQ(t.FormatMinSecB(c.seconds), c.minSec) << c.seconds;
        EXPECT_EQ(t.FormatHourMinSec(c.seconds), c.hourMinSec) << c.seconds;
    }
    // The zero goes in front of any value below 10, sign included.
    EXPECT_EQ(t.TwoDigits(-3), "0-3");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The literals are split because a hex
    // escape swallows the hex digits that follow it, so a "1" right after \xA9 would become part
    // of the escape.
    EXPECT_EQ(t.FormatDayHourMinSec(90061),
              "1\xE5\xA4\xA9"
              "1\xE6\x97\xB6"
              "1\xE5\x88\x86"
              "1\xE7\xA7\x92");
    // Unlike FormatDuration, this form keeps units that are zero.
    EXPECT_EQ(t.FormatDayHourMinSec(59),
              "0\xE5\xA4\xA9"
              "0\xE6\x97\xB6"
              "0\xE5\x88\x86"
              "59\xE7\xA7\x92");
}

TEST_F(DateTexts, DurationsWithTheTablesUnitWords) {
    struct Case {
        int32_t seconds;
        bool withSeconds;
        const char *duration, *hours;
    };
    // Zero units are left out: 86460 is one day and one minute, with no "0h". Exactly 0 gives "0",
    // but 59 without seconds and negative input give an empty text. The hours form folds days into
    // hours, so 93784 becomes 26h (24 + 2) 3m4s.
    const std::vector<Case> cases = {
        {0, true, "0", "0"},           {59, false, "", ""},      {59, true, "59s", "59s"},
        {90, false, "1m", "1m"},       {3600, true, "1h", "1h"}, {86460, false, "1d1m", "24h1m"},
        {90000, false, "1d1h", "25h"}, {-5, true, "", ""},       {93784, true, "1d2h3m4s", "26h3m4s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(t.FormatDuration(c.seconds, c.withSeconds), c.duration) << c.seconds;
        EXPECT_EQ(t.FormatDurationHours(c.seconds, c.withSeconds), c.hours) << c.seconds;
    }
}

TEST_F(DateTexts, LargestUnitAndAge) {
    // Minutes are the smallest unit here, and the value is cut rather than rounded: 7199 s is one
    // second short of two hours and still reads "1h".
    const std::vector<std::pair<int32_t, const char*>> largest = {
        {0, "0"}, {30, "0m"}, {-30, "0m"}, {60, "1m"}, {7199, "1h"}, {86399, "23h"}, {86400, "1d"}};
    for (auto [s, want] : largest) EXPECT_EQ(t.FormatLargestUnit(s), want) << s;
    // Below an hour, negative ages included, the text is "just now", except that exactly 0 gives
    // "0". Days run up to 7; 691200 s is 8 full days and turns into "long ago".
    const std::vector<std::pair<int64_t, const char*>> ages = {{0, "0"},       {3599, "just now"},  {-10, "just now"},
                                                               {3600, "1H"},   {86399, "23H"},      {86400, "1D"},
                                                               {691199, "7D"}, {691200, "long ago"}};
    for (auto [s, want] : ages) EXPECT_EQ(t.FormatAge(s), want) << s;
}

TEST_F(DateTexts, MissingTextsShowTheirIds) {
    TextTable::ResetForTests();
    EXPECT_EQ(t.FormatDuration(60, false), "1");  // before any load the words are empty
    TextTable::Load("1=x");
    // Once a table is loaded, a missing word shows as its id: the count 1 followed by 25, the id
    // of the minute word.
    EXPECT_EQ(t.FormatDuration(60, false), "125");
    EXPECT_EQ(t.FromEpoch(0), "31");  // the id's digits as pattern
}

TEST_F(DateTexts, EpochTextsInTheLocalZone) {
    // Epoch 0 is 08:00 in UTC+8. Month and day are not padded, but the hour is.
    EXPECT_EQ(t.FormatDateTime("0"), "1970-1-1 08:00:00");
    EXPECT_EQ(t.FormatDateHourMin("0"), "1970-1-1 08:00");
    const std::string stamp = Epoch(2015, 4, 3, 21, 5, 9);
    EXPECT_EQ(t.FormatDateTime(stamp), "2015-4-3 21:05:09");
    EXPECT_EQ(t.FromEpoch(std::stoll(stamp)), "2015-04-03 21:05:09");
    EXPECT_EQ(t.FromEpochC(std::stoll(stamp)), "4/3 9:05 PM");
    EXPECT_EQ(t.FromEpochB(std::stoll(stamp)), "day 3, Friday April 2015");
    // A null pattern falls back to the table's pattern 31.
    EXPECT_EQ(t.FromEpochPattern(std::stoll(stamp), nullptr), "2015-04-03 21:05:09");
    EXPECT_EQ(t.FromEpochPattern(std::stoll(stamp), std::string_view("yyyy\xE5\xB9\xB4M\xE6\x9C\x88")),
              "2015\xE5\xB9\xB4"
              "4\xE6\x9C\x88");
    // A pattern of one letter names a whole standard form, here the short date, and not the day
    // number that "d" gives inside a longer pattern.
    EXPECT_EQ(t.FromEpochPattern(std::stoll(stamp), std::string_view("d")), "04/03/2015");
}

TEST_F(DateTexts, TheOffsetOfNineteenSeventyIsUsed) {
    // A zone whose offset differs now from 1970: the stamp keeps the 1970 offset.
    engine::Clock::SetTimeZoneOffsetMinutes(-300);
    // Five hours behind UTC, epoch 0 falls on the evening before, which also carries the date back
    // into the previous year.
    EXPECT_EQ(t.FormatDateTime("0"), "1969-12-31 19:00:00");
    EXPECT_EQ(t.FormatDateTime("86400"), "1970-1-1 19:00:00");
}

TEST_F(DateTexts, RelativeFormsCompareFieldByField) {
    struct Case {
        std::string stamp;
        const char* want;
    };
    // With the clock at 2015-04-13 09:30, the same date shows the time alone, another date in the
    // same year adds month and day, and another year adds the year. Future stamps follow the same
    // rule, and the hour isn't padded.
    const std::vector<Case> cases = {
        {Epoch(2015, 4, 13, 9, 5, 3), "9:05:03"},              // earlier today
        {Epoch(2015, 4, 13, 23, 0, 0), "23:00:00"},            // later today
        {Epoch(2015, 4, 2, 10, 0, 0), "4-2 10:00:00"},         // earlier this month
        {Epoch(2015, 3, 20, 10, 0, 0), "3-20 10:00:00"},       // earlier month, higher day number
        {Epoch(2015, 5, 1, 10, 0, 0), "5-1 10:00:00"},         // later month, lower day number
        {Epoch(2014, 12, 31, 1, 2, 3), "2014-12-31 1:02:03"},  // an earlier year
    };
    for (const auto& c : cases) EXPECT_EQ(t.FormatRelativeDateTime(c.stamp), c.want) << c.stamp;
}

TEST_F(DateTexts, BadStampsAreRefused) {
    for (const char* bad : {"", "-", "12a", " 12", "1.5", "+5"})
        EXPECT_THROW(t.FormatDateTime(bad), std::invalid_argument) << bad;
    // 922337203686 fits in 64 bits, but it is the first count of seconds that overflows them when
    // multiplied by 10,000,000. The next stamp doesn't fit even as it stands.
    EXPECT_THROW(t.FormatDateTime("922337203686"), std::overflow_error);
    EXPECT_THROW(t.FormatDateTime("99999999999999999999999"), std::overflow_error);
    EXPECT_THROW(t.FormatDateTime("253402300800"), std::out_of_range);  // past the year 9999
    // -62135596800 is the start of year 1 in UTC. Nine hours earlier is still an hour before year
    // 1 after the zone adds its eight; the exact start is accepted.
    EXPECT_THROW(t.FromEpoch(-62135596800LL - 9 * 3600), std::out_of_range);
    EXPECT_NO_THROW(t.FormatDateTime("-62135596800"));
}

TEST_F(DateTexts, NowInEpochSecondsRoundsHalfToEven) {
    // Exact halves go to the even second: .5 after ...000 goes down to ...000, while .5 after
    // ...001 goes up to ...002.
    engine::Clock::SetNow(1500000000500LL);
    EXPECT_EQ(t.NowEpochSeconds(), "1500000000");
    engine::Clock::SetNow(1500000001500LL);
    EXPECT_EQ(t.NowEpochSeconds(), "1500000002");
    engine::Clock::SetNow(1500000001499LL);
    EXPECT_EQ(t.NowEpochSeconds(), "1500000001");
}

}  // namespace
