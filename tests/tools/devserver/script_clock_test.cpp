// `devserver game --script`: a reply's $now and $today are the server's
// clock, which --clock-at sets for the test; its clock message says the same;
// an instant less $now is the seconds left until it, and $hours(...) the
// state of an activity held in those sessions (of those days of the week).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../../../tools/devserver/wall_clock.h"
#include "../../support/DevServerProcess.h"
#include "PlayerConnection.h"
#include "framework/connection/Packet.h"
#include "net/messages/Msg0364.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg0521.h"
#include "net/messages/Msg0567.h"
#include "net/messages/Msg0612.h"
#include "net/messages/Msg0623.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0950.h"
#include "net/messages/Msg1146.h"

namespace {

// Noon of Friday 2030-03-15 in this machine's zone (the server's: both run here),
// and the start of that day.
int64_t LocalTime(int hour, int minute = 0, int day = 15) {
    std::tm t{};
    t.tm_year = 2030 - 1900;
    t.tm_mon = 2;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
}

std::string WorldScript(const std::string& name) {
    std::ifstream in(std::string(WORLD_DIR) + "/" + name + ".script");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DevserverScriptClock, AReplysInstantsFollowTheServersClock) {
    const int64_t noon = LocalTime(12), dayStart = LocalTime(0);
    const auto started = std::chrono::steady_clock::now();
    support::ScriptedGameServer server(DEVSERVER,
                                       "on message 567\n"
                                       "  reply Msg0794 0 periodStart=$today-172800 periodEnd=$now+259200"
                                       " remainingSeconds=$today+259200-$now\n"
                                       "  reply Msg0612 0 endTime=$today-60 clockSeconds=$today-60-$now\n"
                                       "  reply Msg0623 0 state=$hours(08:00-09:00,12:00-13:00)\n"
                                       "  reply Msg0623 0 state=$hours(13:00-14:00,20:30-21:30)\n"
                                       "  reply Msg0623 0 state=$hours(08:00-09:00)\n"
                                       "  reply Msg0623 0 state=$hours(thu+fri,11:00-13:00)\n"
                                       "  reply Msg0623 0 state=$hours(fri,08:00-09:00,20:00-21:00)\n"
                                       "  reply Msg0623 0 state=$hours(wed+sat,19:00-21:00)\n"
                                       "  reply Msg0623 0 state=$hours(sat+sun,00:00-24:00)\n"
                                       "  reply Msg0950 0 serverTime=$now info={\"4\":$today-172800,\"5\":$today}\n",
                                       {"--clock-at", std::to_string(noon)});
    support::Player p(server.port());
    ASSERT_TRUE(p.connected());
    net::Msg0567 request;
    p.Send(request);
    auto period = p.Next<net::Msg0794>();
    auto ended = p.Next<net::Msg0612>();
    auto open = p.Next<net::Msg0623>(), soon = p.Next<net::Msg0623>(), closed = p.Next<net::Msg0623>();
    auto openToday = p.Next<net::Msg0623>(), soonToday = p.Next<net::Msg0623>();
    auto otherDays = p.Next<net::Msg0623>(), weekend = p.Next<net::Msg0623>();
    auto ranking = p.Next<net::Msg0950>();
    p.SendRaw(framework::kHeartbeatCommand, {});
    auto clock = p.WaitFor(net::Msg0440::kMessageId);
    ASSERT_TRUE(period && ended && open && soon && closed && ranking && clock);
    ASSERT_TRUE(openToday && soonToday && otherDays && weekend);
    // The server's clock ran on from noon for no longer than the test has.
    const int64_t ran =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count() + 1;
    EXPECT_EQ(period->periodStart, dayStart - 172800);
    EXPECT_GE(period->periodEnd, noon + 259200);
    EXPECT_LE(period->periodEnd, noon + 259200 + ran);
    // The seconds left until an instant: the countdown agrees with its end,
    // and one that has passed has none left.
    EXPECT_LE(period->remainingSeconds, dayStart + 259200 - noon);
    EXPECT_GE(period->remainingSeconds, dayStart + 259200 - noon - ran);
    EXPECT_EQ(ended->clockSeconds, 0);
    // A state by the day's sessions at noon: open within one, soon before
    // a later one, ended after the last.
    EXPECT_EQ(open->state, 2);
    EXPECT_EQ(soon->state, 1);
    EXPECT_EQ(closed->state, 3);
    // Held on days of the week (the day is a Friday): by the sessions on
    // those days, not open on the others.
    EXPECT_EQ(openToday->state, 2);
    EXPECT_EQ(soonToday->state, 1);
    EXPECT_EQ(otherDays->state, 0);
    EXPECT_EQ(weekend->state, 0);
    EXPECT_GE(ranking->serverTime, noon);
    EXPECT_LE(ranking->serverTime, noon + ran);
    ASSERT_TRUE(ranking->info);
    EXPECT_EQ(ranking->info->startTime, dayStart - 172800);
    EXPECT_EQ(ranking->info->endTime, dayStart);
    EXPECT_GE(clock->code, noon);
    EXPECT_LE(clock->code, noon + ran);
}

// The development world's calendar and activity list at instants of its
// clock (a Friday at 12:30, the Saturday after at 19:30 and 22:30, the
// Monday after at 22:00): a daily, weekly or weekend activity is open,
// soon, done for the day or not held that day by its hours and days, and a
// row's countdown is the seconds left until the instant of the world's day
// it counts to (none once that has passed).
TEST(DevserverScriptClock, TheWorldsActivityRowsFollowItsClock) {
    struct Case {
        int64_t at;
        std::map<int32_t, int32_t> states;     // calendar activity -> state
        std::map<int32_t, int64_t> secondsAt;  // activity list row -> the instant it counts to (0: none)
    };
    const int64_t friday = LocalTime(0), saturday = LocalTime(0, 0, 16);
    const Case cases[] = {
        {LocalTime(12, 30),
         {{100000001, 2}, {100000002, 0}, {100000003, 2}, {100000005, 0}},
         {{10, friday + 22 * 3600}, {14, friday + 23 * 3600}, {11, friday + 86400}}},
        {LocalTime(22, 30, 16),
         {{100000001, 3}, {100000002, 3}, {100000003, 3}, {100000005, 2}},
         {{10, 0}, {14, saturday + 23 * 3600}, {11, saturday + 86400}}},
        {LocalTime(19, 30, 16), {{100000001, 1}, {100000002, 2}, {100000005, 2}}, {}},
        // The Monday after at 22:00: the day's sessions are over, the weekly
        // and the weekend activities are not held on that day.
        {LocalTime(22, 0, 18), {{100000001, 3}, {100000002, 0}, {100000003, 3}, {100000005, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const auto started = std::chrono::steady_clock::now();
        support::ScriptedGameServer server(DEVSERVER, WorldScript("module42") + WorldScript("module03"),
                                           {"--clock-at", std::to_string(c.at)});
        support::Player p(server.port());
        ASSERT_TRUE(p.connected());
        p.SendRaw(10100201, {});
        auto calendar = p.Next<net::Msg0364>();
        p.SendRaw(10401102, {});
        auto trees = p.Next<net::Msg0521>(), list = p.Next<net::Msg0521>();
        ASSERT_TRUE(calendar && trees && list);
        const int64_t ran =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count() + 1;
        std::map<int32_t, int32_t> states;
        for (const auto& e : calendar->entries) states[e->id] = e->state;
        for (const auto& [id, state] : c.states) EXPECT_EQ(states[id], state) << id;
        std::map<int32_t, int32_t> seconds;
        for (const auto& e : list->entries) seconds[e->id] = e->seconds;
        for (const auto& [id, end] : c.secondsAt) {
            ASSERT_TRUE(seconds.count(id)) << id;
            if (end == 0) {
                EXPECT_EQ(seconds[id], 0) << id;
                continue;
            }
            EXPECT_LE(seconds[id], end - c.at) << id;
            EXPECT_GE(seconds[id], end - c.at - ran) << id;
        }
    }
}

// --clock-rate: the timers' clock runs that many times as fast as the
// steady clock (between the sleep's 50 ms and the real time that passed
// around it, whatever the machine's load),
// a wait on it sleeps that share of the real time, and the wall clock the
// server tells times in keeps to the system's.
TEST(DevserverScriptClock, TheTimersClockRunsAtItsRateAndTheWallClockAtTheSystems) {
    namespace wall_clock = devserver::wall_clock;
    EXPECT_EQ(wall_clock::RealMs(100), 100);
    wall_clock::RunSteadyAt(4);
    EXPECT_EQ(wall_clock::RealMs(100), 25);
    EXPECT_EQ(wall_clock::RealMs(2), 1);
    EXPECT_EQ(wall_clock::RealMs(0), 0);
    const auto system = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const int64_t before = system(), steady = wall_clock::SteadyMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int64_t passed = wall_clock::SteadyMs() - steady, wall = wall_clock::NowMs(), after = system();
    EXPECT_GE(passed, 4 * 50 - 4);
    EXPECT_LE(passed, 4 * (after - before) + 8) << "the timers' clock runs at 4 times the real one, no faster";
    EXPECT_GE(wall, before);
    EXPECT_LE(wall, after);
    wall_clock::RunSteadyAt(1);
}

}  // namespace
