// `devserver game --script`: a section's "wait" puts off the actions after
// it while the connection keeps being read and answered.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "PlayerConnection.h"
#include "framework/connection/Packet.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg0566.h"
#include "net/messages/Msg0567.h"

namespace {

// The place of the id among the arrivals (-1: it never came).
int PlaceOf(const std::vector<int32_t>& arrived, int32_t id) {
    auto it = std::find(arrived.begin(), arrived.end(), id);
    return it == arrived.end() ? -1 : static_cast<int>(it - arrived.begin());
}

TEST(DevserverScriptWait, AHeartbeatIsAnsweredWhileASectionWaitsAndTheWaitedActionsFollowInOrder) {
    // The answers after the wait take their values from the frame that
    // started the section, not from the heartbeat that came meanwhile.
    support::ScriptedGameServer server(DEVSERVER,
                                       "on message 567\n"
                                       "  send 1001 0\n"
                                       "  wait 2000\n"
                                       "  send 1002 0\n"
                                       "  reply Msg0566 0 chapter=@page\n"
                                       "  wait 0\n"
                                       "  send 1003 0\n");
    support::Player p(server.port());
    ASSERT_TRUE(p.connected());
    net::Msg0567 request;
    request.page = 7;
    p.Send(request);
    ASSERT_TRUE(p.WaitFor(1001));
    p.SendRaw(framework::kHeartbeatCommand, {});
    ASSERT_TRUE(p.WaitFor(net::Msg0440::kMessageId));
    auto answer = p.Next<net::Msg0566>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->chapter, 7);
    ASSERT_TRUE(p.WaitFor(1003));
    const auto& arrived = p.arrived();
    const int clock = PlaceOf(arrived, net::Msg0440::kMessageId), second = PlaceOf(arrived, 1002),
              reply = PlaceOf(arrived, net::Msg0566::kMessageId), third = PlaceOf(arrived, 1003);
    EXPECT_LT(clock, second) << "the heartbeat waited for the section";
    EXPECT_LT(second, reply);
    EXPECT_LT(reply, third);
}

// At --clock-rate 8 a wait takes an eighth of its time, but one after the
// section's arrival (Msg0233) waits for the client's loading of the map: its
// whole time on the real clock (a lower bound, whatever the machine's load).
TEST(DevserverScriptWait, AWaitAfterAnArrivalKeepsToTheRealClockAtAnyRate) {
    support::ScriptedGameServer server(DEVSERVER,
                                       "on message 567\n"
                                       "  wait 800\n"
                                       "  send 1001 0\n"
                                       "  reply Msg0233 0 mapId=40003 x=400 y=420 flag=0 value=2\n"
                                       "  wait 1600\n"
                                       "  send 1002 0\n",
                                       {"--clock-rate", "8"});
    support::Player p(server.port());
    ASSERT_TRUE(p.connected());
    net::Msg0567 request;
    // Timed from the request's sending, which comes before the server starts
    // the section: the client's own delay in reading 1001 cannot shorten it.
    const auto sent = std::chrono::steady_clock::now();
    p.Send(request);
    ASSERT_TRUE(p.WaitFor(1001));
    ASSERT_TRUE(p.WaitFor(1002));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(1600));
}

}  // namespace
