/*
 * Checks the engine's clock, application settings, log receivers, screen and clipboard through
 * their static interfaces. That state is shared by the whole process, so the tests put back much
 * of what they change: the system clock and zone, the platform, the log echo and the screen size.
 * The clock tests go from pure calendar conversion to an injected time, zone and source. The log
 * tests register callbacks on local objects and remove them before those objects die.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/Screen.h"

using namespace engine;

// ---------------------------------------------------------------------------
// Clock

TEST(Clock, BreaksUnixTimeIntoCalendarFields) {
    // The fields run from year to millisecond, then the day of the week with Sunday as 0, then the
    // day of the year starting at 1. The row for -1 ms needs rounding downwards: it is the last
    // millisecond of 31 December 1969, a Wednesday (3) and day 365.
    struct Case {
        int64_t ms;
        DateTime t;
    } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 0, 4, 1}},
        {-1, {1969, 12, 31, 23, 59, 59, 999, 3, 365}},
        {951782400000, {2000, 2, 29, 0, 0, 0, 0, 2, 60}},  // leap day of a 400-year leap year
        {1700000000000, {2023, 11, 14, 22, 13, 20, 0, 2, 318}},
        {4102444800000, {2100, 1, 1, 0, 0, 0, 0, 5, 1}},
        {4107542400000, {2100, 3, 1, 0, 0, 0, 0, 1, 60}},  // 2100 has no 29 February
        {-62135596800000, {1, 1, 1, 0, 0, 0, 0, 1, 1}},
        {253402300799999, {9999, 12, 31, 23, 59, 59, 999, 5, 365}},
    };
    for (const auto& c : cases) {
        DateTime t = Clock::Utc(c.ms);
        EXPECT_EQ(t, c.t) << c.ms << " -> " << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":"
                          << t.minute << ":" << t.second << "." << t.millisecond << " dow " << t.dayOfWeek << " doy "
                          << t.dayOfYear;
        // The same rows are converted back, so both directions must agree to the millisecond, also
        // before 1970.
        EXPECT_EQ(Clock::FromUtc(c.t), c.ms);
    }
    // Fields out of range carry over.
    EXPECT_EQ(Clock::FromUtc({2023, 13, 1, 0, 0, 0, 0}), Clock::FromUtc({2024, 1, 1, 0, 0, 0, 0}));
    // Day 0 of March 2024 is 29 February, and hour 25 carries one day and one hour further, which
    // gives 1 March 01:00.
    EXPECT_EQ(Clock::FromUtc({2024, 3, 0, 25, 0, 0, 0}), Clock::FromUtc({2024, 3, 1, 1, 0, 0, 0}));
}

TEST(Clock, InjectedTimeAndZone) {
    Clock::SetNow(1700000000000);
    EXPECT_EQ(Clock::NowUnixMs(), 1700000000000);
    Clock::Advance(1500);
    EXPECT_EQ(Clock::NowUnixMs(), 1700000001500);
    // Whole seconds drop the half second: 1700000001500 ms reads as 1700000001.
    EXPECT_EQ(Clock::NowUnixSeconds(), 1700000001);

    // The pinned time is 22:13:21.5 UTC on Tuesday 14 November; eight hours more make it 06:13 on
    // Wednesday the 15th.
    Clock::SetTimeZoneOffsetMinutes(480);  // UTC+8
    DateTime local = Clock::LocalNow();
    EXPECT_EQ(local.day, 15);
    EXPECT_EQ(local.hour, 6);
    EXPECT_EQ(local.minute, 13);
    EXPECT_EQ(local.dayOfWeek, 3);
    EXPECT_EQ(Clock::FromLocal(local), 1700000001500);
    // Offsets may be negative and need not be whole hours: five and a half hours before the epoch
    // is 18:30 on 31 December 1969.
    Clock::SetTimeZoneOffsetMinutes(-330);
    EXPECT_EQ(Clock::Local(0).year, 1969);
    EXPECT_EQ(Clock::Local(0).hour, 18);
    EXPECT_EQ(Clock::Local(0).minute, 30);
    EXPECT_EQ(Clock::NowUnixSeconds(), 1700000001);  // the zone does not move the clock

    int64_t t = 100;
    // The source is called at each read and sees t by reference, so changing t moves the clock.
    Clock::SetSource([&] { return t; });
    EXPECT_EQ(Clock::NowUnixMs(), 100);
    t = 250;
    EXPECT_EQ(Clock::NowUnixMs(), 250);
    // Plain C++ division would give 0 for -1 / 1000. The exact multiple below must stay at -1 and
    // not slip to -2.
    EXPECT_EQ(Clock::FloorDiv(-1, 1000), -1);
    EXPECT_EQ(Clock::FloorDiv(-1000, 1000), -1);

    // Drops the source that refers to the local t before t goes away, and gives later tests the
    // real time and zone.
    Clock::UseSystemClock();
    Clock::UseSystemTimeZone();
    EXPECT_GT(Clock::NowUnixMs(), 1700000000000);
}

// ---------------------------------------------------------------------------
// Application and Screen

namespace {
struct LogSink {
    std::vector<std::pair<LogType, std::string>> lines;
    void OnLog(const std::string& condition, const std::string&, LogType type) { lines.emplace_back(type, condition); }
    // The line is stored before logging again, so a nested delivery would show up as a second
    // entry.
    void OnLogAndLogAgain(const std::string& condition, const std::string&, LogType type) {
        lines.emplace_back(type, condition);
        Debug::Log("from inside the receiver");
    }
};
}  // namespace

TEST(Application, ReportsThePhonePlatformAndKeepsSettings) {
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    // Pins the numeric value of the enumerator, which code that stores or compares the plain
    // number depends on.
    EXPECT_EQ(int(Application::platform()), 8);
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    Application::SetPlatform(RuntimePlatform::IPhonePlayer);

    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's directories; the removal
    // below clears what an earlier run with the same id left.
    fs::path base = fs::temp_directory_path() / ("engine-app-test-" + std::to_string(::getpid()));
    fs::remove_all(base);
    Application::SetDataPath((base / "data").string());
    EXPECT_EQ(Application::streamingAssetsPath(), (base / "data" / "Raw").string());
    Application::SetPersistentDataPath((base / "persist" / "deep").string());
    // Setting the path touches no disk; the getter below creates the directory together with its
    // missing parents.
    EXPECT_FALSE(fs::exists(base / "persist"));
    EXPECT_EQ(Application::persistentDataPath(), (base / "persist" / "deep").string());
    EXPECT_TRUE(fs::is_directory(base / "persist" / "deep"));  // created when asked for
    Application::SetTemporaryCachePath((base / "cache").string());
    EXPECT_TRUE(fs::is_directory(Application::temporaryCachePath()));
    fs::remove_all(base);

    EXPECT_FALSE(Application::quitRequested());
    // Quit only records a request, so the process goes on and the flag can be read and cleared.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::ClearQuitRequest();
    EXPECT_TRUE(Application::isPlaying());
}

TEST(Application, LogMessageReceivedGetsEveryLineWithItsLevel) {
    bool echo = Debug::Echo();
    Debug::SetEcho(false);
    LogSink sink;
    Application::AddLogMessageReceived({&sink, &LogSink::OnLog});
    Debug::Log("one");
    Debug::LogWarning("two");
    Debug::LogError("three");
    // Removal compares the receiver and the method, so the caller need not keep the callback it
    // registered.
    EXPECT_TRUE(Application::RemoveLogMessageReceived({&sink, &LogSink::OnLog}));  // a new, equal callback
    Debug::Log("after removal");
    ASSERT_EQ(sink.lines.size(), 3u);
    EXPECT_EQ(sink.lines[0], std::make_pair(LogType::Log, std::string("one")));
    EXPECT_EQ(sink.lines[1], std::make_pair(LogType::Warning, std::string("two")));
    EXPECT_EQ(sink.lines[2], std::make_pair(LogType::Error, std::string("three")));

    // A receiver that logs does not hear itself again (no endless loop).
    LogSink loud;
    Application::AddLogMessageReceived({&loud, &LogSink::OnLogAndLogAgain});
    Debug::Log("x");
    Application::RemoveLogMessageReceived({&loud, &LogSink::OnLogAndLogAgain});
    EXPECT_EQ(loud.lines.size(), 1u);
    Debug::SetEcho(echo);
}

TEST(Screen, DefaultsResolutionAndClipboard) {
    EXPECT_EQ(Screen::width(), 1136);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_GT(Screen::dpi(), 0.0f);
    bool echo = Debug::Echo();
    Debug::SetEcho(false);
    // A zero width is turned down as a whole: the old width must still be there afterwards.
    Screen::SetResolution(0, 100, true);  // refused
    Debug::SetEcho(echo);
    EXPECT_EQ(Screen::width(), 1136);
    Screen::SetResolution(800, 600, false);
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::height(), 600);
    EXPECT_FALSE(Screen::fullScreen());
    // Puts back the size that the defaults at the top of this test expect.
    Screen::SetResolution(1136, 640, true);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), -1);

    // Mixes multi-byte characters with ASCII, so the clipboard has to keep the text byte for byte.
    Clipboard::SetSystemCopyBuffer("邀请码 ABC123");
    EXPECT_EQ(Clipboard::systemCopyBuffer(), "邀请码 ABC123");
}
