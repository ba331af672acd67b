// The main-thread dispatcher and the send-message sink.
#include <thread>

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "platform/SendMessage.h"

using platform::MainThread;

TEST(MainThread, TasksFromOtherThreadsRunOnThePumpingThreadInOrder) {
    platform::test::Sandbox sandbox;
    std::vector<int> order;
    std::vector<std::thread::id> where;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i)
            MainThread::Post([&, i] {
                // The vectors need no lock: the tasks that fill them run on the pumping thread,
                // not on the worker that posts them.
                order.push_back(i);
                where.push_back(std::this_thread::get_id());
            });
    });
    // Joining first means all five tasks are queued before the pump, so one call has to run them
    // all.
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs before the pump
    MainThread::Pump();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (auto id : where) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThread, ATaskPostedByATaskWaitsForTheNextPump) {
    platform::test::Sandbox sandbox;
    int ran = 0;
    MainThread::Post([&] { MainThread::Post([&] { ++ran; }); });
    // A pump takes only the tasks that were queued when it began. Otherwise a task that posts
    // itself again would keep the pump from ever returning.
    MainThread::Pump();
    EXPECT_EQ(ran, 0);
    MainThread::Pump();
    EXPECT_EQ(ran, 1);
}

TEST(MainThread, AThrowingTaskEndsOnlyItselfAndIsLogged) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    int after = 0;
    MainThread::Post([] { throw std::runtime_error("boom"); });
    MainThread::Post([&] { ++after; });
    // The exception must not leave Pump, and the second task has to run in this same call.
    MainThread::Pump();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(MainThread, TimersFireWhenDueInDueOrderAndCancelledOnesNever) {
    platform::test::Sandbox sandbox;
    std::vector<std::string> fired;
    // The timers are added in an order other than their due order, so "early" before "late" can
    // only come from the due times.
    MainThread::After(0.06, [&] { fired.push_back("late"); });
    MainThread::After(0.02, [&] { fired.push_back("early"); });
    uint64_t cancelled = MainThread::After(0.01, [&] { fired.push_back("cancelled"); });
    MainThread::Cancel(cancelled);
    MainThread::Pump();
    EXPECT_TRUE(fired.empty());
    // By the time "late" is due at 0.06 seconds, the cancelled timer's 0.01 seconds have long
    // passed, so it would have shown up in the list.
    ASSERT_TRUE(MainThread::RunUntil([&] { return fired.size() == 2; }, 2));
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
}

TEST(MainThread, ARepeatingTimerRepeatsUntilCancelledFromItsOwnTask) {
    platform::test::Sandbox sandbox;
    int ticks = 0;
    uint64_t id = 0;
    // The task reads `id` by reference. It first runs during the pumping below, when the
    // assignment has already been made.
    id = MainThread::Every(0.005, [&] {
        if (++ticks == 3) MainThread::Cancel(id);
    });
    // 0.2 seconds leave room for about 40 ticks of 5 ms, so stopping at 3 is the work of the
    // cancel.
    MainThread::RunFor(0.2);
    EXPECT_EQ(ticks, 3);
}

TEST(MainThread, ATimerCancelledByAnEarlierTaskOfTheSamePumpDoesNotRun) {
    platform::test::Sandbox sandbox;
    bool ran = false;
    uint64_t second = 0;
    // `second` is still 0 here; the task reads it when it runs, after the next line has stored the
    // real id.
    MainThread::After(0.0, [&] { MainThread::Cancel(second); });
    second = MainThread::After(0.0, [&] { ran = true; });
    // Makes sure both timers are due, so the first cancels one that the same pump would otherwise
    // run.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MainThread::Pump();
    EXPECT_FALSE(ran);
}

TEST(SendMessage, IsQueuedToTheMainThreadAndHandedToTheHandler) {
    platform::test::Sandbox sandbox;
    std::vector<std::string> got;
    platform::SetSendMessageHandler([&](const std::string& o, const std::string& m, const std::string& t) {
        got.push_back(o + "." + m + ":" + t);
    });
    std::thread([] { platform::UnitySendMessage("SDKInterface", "OnMessage", "3;a~b"); }).join();
    // The sending thread has ended, yet the handler has not been called: sending only queues the
    // message.
    EXPECT_TRUE(got.empty());
    MainThread::Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"SDKInterface.OnMessage:3;a~b"}));
}

TEST(SendMessage, WithoutAHandlerTheMessageIsDroppedWithoutItsText) {
    platform::test::Sandbox sandbox;
    platform::test::LogCapture log;
    platform::UnitySendMessage("SDKInterface", "OnMessage", "2;r=morvakapp&token=SECRET");
    MainThread::Pump();
    EXPECT_TRUE(log.Contains("no receiver"));
    // The log gives the reason for the drop but not the message text, which can carry a token.
    EXPECT_FALSE(log.Contains("SECRET"));
}
