// The local notification schedule on an injected clock and time zone.
#include <fstream>

#include <gtest/gtest.h>

#include "NativeTestSupport.h"
#include "native/PushService.h"

using native::PushService;
using platform::UIApplication;

namespace {

constexpr int kZone = 480;  // UTC+8

// Sets the time zone as a side effect before it converts. A test that works in another zone must
// set that zone after its last call of this function.
int64_t LocalMs(int y, int mo, int d, int h, int mi, int s) {
    engine::Clock::SetTimeZoneOffsetMinutes(kZone);
    return engine::Clock::FromLocal(engine::DateTime{y, mo, d, h, mi, s});
}

// Every test starts at 09:30 local time on 1 March 2026. It writes PushData.txt into the bundle,
// calls Push and reads the schedule back from the application object. Clock, zone and first start
// are injected, so fire dates can be compared exactly.
class PushTest : public ::testing::Test {
protected:
    void SetUp() override {
        bundle_ = sandbox_.OwnBundle();
        engine::Clock::SetTimeZoneOffsetMinutes(kZone);
        engine::Clock::SetNow(LocalMs(2026, 3, 1, 9, 30, 0));
    }
    // Opening the stream empties an earlier file, so each call replaces the data. The temporary
    // stream closes at the end of the statement, before Push reads.
    void Write(const std::string& json) { std::ofstream(bundle_ / "PushData.txt") << json; }
    std::vector<platform::UILocalNotification> Scheduled() {
        return UIApplication::sharedApplication().scheduledLocalNotifications();
    }
    // Seconds since 1970, the unit of a notification's fire date.
    double Now() { return double(engine::Clock::NowUnixMs()) / 1000.0; }
    // Seconds since 2001, not 1970. It reads 0 when nothing is stored, which the first test uses
    // as the sign that no start was recorded.
    double FirstLogin() {
        return platform::UserDefaults::standardUserDefaults().doubleForKey(PushService::kFirstLoginTime);
    }

    native::test::NativeSandbox sandbox_;
    std::filesystem::path bundle_;
};

}  // namespace

TEST_F(PushTest, BeforeTheServerOpensNothingIsScheduledAndNothingRecorded) {
    // Opening at 10:30 local, an hour from now (the text is read in the device's zone).
    Write(R"({"serve":{"open":"2026-03-01 10:30:00","days":7},
              "period":[{"time":"12:00:00","loop":"d","content":"x"}],"once":[]})");
    // An old notification is scheduled first to show that Push clears the schedule even when the
    // gate then lets nothing new through.
    platform::UILocalNotification old;
    old.alertBody = "from an earlier start";
    UIApplication::sharedApplication().scheduleLocalNotification(old);
    PushService::GetInstance().Push();
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(FirstLogin(), 0.0);
}

// The server opened four weeks before the clock's start, so the seven days run from the first
// Push. The call after six days is inside them and the one after eight days is outside.
TEST_F(PushTest, ThePushPeriodCountsFromTheFirstStartAndEndsAfterItsDays) {
    Write(R"({"serve":{"open":"2026-02-01 00:00:00","days":7},
              "period":[{"time":"12:00:00","loop":"d","content":"noon"}],
              "once":[{"content":"(day) days","time":[1]}]})");
    PushService::GetInstance().Push();
    // One entry from the period list and one from the once list.
    EXPECT_EQ(Scheduled().size(), 2u);
    // Recorded once, in seconds since 2001.
    EXPECT_EQ(FirstLogin(), Now() - PushService::kReferenceDate);

    engine::Clock::Advance(int64_t(6) * 86400 * 1000);
    PushService::GetInstance().Push();
    EXPECT_EQ(Scheduled().size(), 2u);  // rebuilt, not added to
    // The clock has moved six days, so taking six days off gives the first start again: the second
    // Push did not write a new one.
    EXPECT_EQ(FirstLogin(), Now() - 6 * 86400.0 - PushService::kReferenceDate);

    engine::Clock::Advance(int64_t(2) * 86400 * 1000);  // eight days after the first start
    PushService::GetInstance().Push();
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(PushTest, ALaterOpeningTimeMovesThePeriodsStart) {
    // First start recorded long before the opening time: the period runs
    // from the opening.
    platform::UserDefaults::standardUserDefaults().setObject(
        PushService::kFirstLoginTime,
        platform::Value(double(LocalMs(2026, 1, 1, 0, 0, 0)) / 1000 - PushService::kReferenceDate));
    // The period runs from 25 February to 4 March and the clock stands at 1 March, so the entry is
    // let through. Counted from the recorded start on 1 January, the seven days would be long
    // over.
    Write(
        R"({"serve":{"open":"2026-02-25 00:00:00","days":7},"period":[{"time":"12:00:00","loop":"","content":"x"}]})");
    PushService::GetInstance().Push();
    EXPECT_EQ(Scheduled().size(), 1u);
}

TEST_F(PushTest, OnceEntriesScheduleOneNotificationPerDayCount) {
    // A day count may be a number or a text: 1 and "3" give 86400 and 259200 seconds. There is no
    // serve block, so no gate applies.
    Write(R"({"period":[],"once":[{"content":"(day)天未上线，(day)!","time":[1,"3"]}]})");
    PushService::GetInstance().Push();
    auto list = Scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_DOUBLE_EQ(list[0].fireDate - Now(), 86400);
    EXPECT_DOUBLE_EQ(list[1].fireDate - Now(), 259200);
    // Each (day) in the text is replaced, not only the first.
    EXPECT_EQ(list[0].alertBody, "1天未上线，1!");
    EXPECT_EQ(list[1].alertBody, "3天未上线，3!");
    // These count from the present moment and not from a clock time, so they carry no time zone,
    // unlike the period entries.
    EXPECT_TRUE(list[0].timeZone.empty());
    EXPECT_EQ(list[0].repeatInterval, platform::CalendarUnitNone);
    EXPECT_EQ(list[0].applicationIconBadgeNumber, 1);
    EXPECT_TRUE(list[0].userInfo.isNull());
}

// "D" repeats daily and "Week" weekly, while "m" and "dd" do not repeat. A time of "7" means
// 07:00:00, since missing parts count as zero.
TEST_F(PushTest, PeriodEntriesFireTodayAtTheirLocalClockTimeWithTheirRepeatUnit) {
    Write(R"({"period":[
        {"time":"12:00:00","loop":"D","content":"daily"},
        {"time":"20:15:30","loop":"Week","content":"weekly"},
        {"time":"08:00:00","loop":"m","content":"once, earlier today"},
        {"time":"7","loop":"dd","content":"parts missing"}]})");
    PushService::GetInstance().Push();
    auto list = Scheduled();
    ASSERT_EQ(list.size(), 4u);
    struct Expect {
        int64_t ms;
        int repeat;
    };
    const Expect expected[] = {
        {LocalMs(2026, 3, 1, 12, 0, 0), platform::CalendarUnitDay},
        {LocalMs(2026, 3, 1, 20, 15, 30), platform::CalendarUnitWeekday},
        {LocalMs(2026, 3, 1, 8, 0, 0), platform::CalendarUnitNone},  // already passed: still today
        {LocalMs(2026, 3, 1, 7, 0, 0), platform::CalendarUnitNone},
    };
    // The notifications are expected in the order of the file. The size was asserted above, so
    // indexing both lists is within range.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_DOUBLE_EQ(list[i].fireDate, double(expected[i].ms) / 1000) << list[i].alertBody;
        EXPECT_EQ(list[i].repeatInterval, expected[i].repeat) << list[i].alertBody;
        EXPECT_EQ(list[i].timeZone, "GMT+08:00");
        EXPECT_EQ(list[i].userInfo.get("key").stringValue(), "name");
        EXPECT_EQ(list[i].soundName, platform::UILocalNotificationDefaultSoundName);
    }
    // 12:00 local at UTC+8 is 04:00 UTC.
    EXPECT_EQ(engine::Clock::Utc(int64_t(list[0].fireDate * 1000)).hour, 4);
}

TEST_F(PushTest, TheScheduleFollowsTheDevicesTimeZone) {
    Write(R"({"period":[{"time":"12:00:00","loop":"d","content":"noon"}]})");
    engine::Clock::SetTimeZoneOffsetMinutes(-300);  // UTC-5; the same moment is the evening before there
    // 09:30 at UTC+8 is 01:30 UTC and therefore 20:30 on 28 February at UTC-5. "Today" is that
    // day, so the entry is set for its noon even though this has already passed.
    PushService::GetInstance().Push();
    auto list = Scheduled();
    ASSERT_EQ(list.size(), 1u);
    engine::DateTime local = engine::Clock::Local(int64_t(list[0].fireDate * 1000));
    EXPECT_EQ(local.day, 28);  // 2026-02-28 20:30 local now
    EXPECT_EQ(local.hour, 12);
    EXPECT_EQ(list[0].timeZone, "GMT-05:00");
}

TEST_F(PushTest, MissingGateAndUnreadableOpeningTimeLetEverythingThrough) {
    for (const char* data :
         {R"({"period":[{"time":"12:00:00","loop":"d","content":"x"}]})",
          R"({"serve":{"open":"not a date","days":30},"period":[{"time":"12:00:00","loop":"d","content":"x"}]})"}) {
        // The first start recorded in one round is removed, so that each text is tried as on a
        // first start.
        platform::UserDefaults::standardUserDefaults().removeObjectForKey(PushService::kFirstLoginTime);
        Write(data);
        PushService::GetInstance().Push();
        // A serve block whose date cannot be read lets the entry through just as a missing block
        // does.
        EXPECT_EQ(Scheduled().size(), 1u) << data;
    }
}

TEST_F(PushTest, AHugeDayCountNeitherOverflowsTheGateNorWrapsAFireDate) {
    // The day limit is the largest 64-bit number, so turning it into seconds would overflow. The
    // entry's 3000000000 days do not fit into 32 signed bits: wrapped they would be -1294967296
    // and give a date in the past.
    Write(R"({"serve":{"open":"2026-02-01 00:00:00","days":9223372036854775807},
              "once":[{"content":"far","time":[3000000000]}]})");
    PushService::GetInstance().Push();
    auto list = Scheduled();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_GT(list[0].fireDate, Now());
}

TEST_F(PushTest, UnreadableDataSchedulesNothingAndStillClearsTheOldSchedule) {
    // The second text is valid JSON but a list and not an object. It is treated like text that
    // cannot be parsed.
    for (const char* data : {"not json", "[1,2]"}) {
        platform::UILocalNotification old;
        UIApplication::sharedApplication().scheduleLocalNotification(old);
        // A new capture in each round, so a message from the round before cannot satisfy the
        // check.
        platform::test::LogCapture log;
        Write(data);
        PushService::GetInstance().Push();
        EXPECT_TRUE(Scheduled().empty());
        EXPECT_TRUE(log.Contains("parse json error!"));
    }
    // A missing file is a case of its own and has a different message from a file that does not
    // parse.
    std::filesystem::remove(bundle_ / "PushData.txt");
    platform::test::LogCapture log;
    PushService::GetInstance().Push();
    EXPECT_TRUE(log.Contains("Error reading text file."));
}
