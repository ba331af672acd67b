// `devserver game --script`: a reply's $now and $today are the server's
// clock, which --clock-at sets for the test; its clock message says the same.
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
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0950.h"
#include "net/messages/Msg1146.h"

namespace {

// Noon of 2030-03-15 in this machine's zone (the server's: both run here),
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
                                       " remainingSeconds=259200\n"
                                       "  reply Msg0950 0 serverTime=$now info={\"4\":$today-172800,\"5\":$today}\n",
                                       {"--clock-at", std::to_string(noon)});
    support::Player p(server.port());
    ASSERT_TRUE(p.connected());
    net::Msg0567 request;
    p.Send(request);
    auto period = p.Next<net::Msg0794>();
    auto ranking = p.Next<net::Msg0950>();
    p.SendRaw(framework::kHeartbeatCommand, {});
    auto clock = p.WaitFor(net::Msg0440::kMessageId);
    ASSERT_TRUE(period && ranking && clock);
    // The server's clock ran on from noon for no longer than the test has.
    const int64_t ran =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count() + 1;
    EXPECT_EQ(period->periodStart, dayStart - 172800);
    EXPECT_GE(period->periodEnd, noon + 259200);
    EXPECT_LE(period->periodEnd, noon + 259200 + ran);
    EXPECT_GE(ranking->serverTime, noon);
    EXPECT_LE(ranking->serverTime, noon + ran);
    ASSERT_TRUE(ranking->info);
    EXPECT_EQ(ranking->info->startTime, dayStart - 172800);
    EXPECT_EQ(ranking->info->endTime, dayStart);
    EXPECT_GE(clock->code, noon);
    EXPECT_LE(clock->code, noon + ran);
}

}  // namespace
