// `devserver game --script`: a reply's $now and $today are the server's
// clock, which --clock-at sets for the test; its clock message says the same;
// an instant less $now is the seconds left until it, and $hours(...) the
// state of an activity held in those sessions (of those days of the week).
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "PlayerConnection.h"
#include "framework/connection/Packet.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg0567.h"
#include "net/messages/Msg0612.h"
#include "net/messages/Msg0623.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0950.h"
#include "net/messages/Msg1146.h"

namespace {

// Noon of Friday 2030-03-15 in this machine's zone (the server's: both run here),
// and the start of that day.
int64_t LocalTime(int hour) {
    std::tm t{};
    t.tm_year = 2030 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 15;
    t.tm_hour = hour;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t));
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
    // a later one, closed after the last.
    EXPECT_EQ(open->state, 2);
    EXPECT_EQ(soon->state, 1);
    EXPECT_EQ(closed->state, 0);
    // Held on days of the week (the day is a Friday): by the sessions on
    // those days, closed on the others.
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

}  // namespace
