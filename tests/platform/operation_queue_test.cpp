// The operation queue's stop at the program's exit: the running task ends
// before Shutdown returns, the tasks not started never run, and nothing
// added afterwards runs.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/OperationQueue.h"

TEST(OperationQueue, ShutdownWaitsForTheRunningTaskAndDropsTheRest) {
    platform::OperationQueue queue(1);
    std::mutex m;
    std::condition_variable cv;
    bool started = false, release = false;
    std::atomic<int> finished{0}, laterRuns{0};
    queue.addOperation([&] {
        {
            std::unique_lock<std::mutex> lock(m);
            started = true;
            cv.notify_all();
            cv.wait(lock, [&] { return release; });
        }
        ++finished;
    });
    for (int i = 0; i < 3; ++i) queue.addOperation([&] { ++laterRuns; });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return started; });
    }
    // The running task is let go only once Shutdown has begun: it must
    // still finish before Shutdown returns.
    std::thread releaser([&] {
        while (queue.operationCount() > 1) std::this_thread::yield();
        std::lock_guard<std::mutex> lock(m);
        release = true;
        cv.notify_all();
    });
    EXPECT_EQ(queue.Shutdown(), 3);
    releaser.join();
    EXPECT_EQ(finished.load(), 1);
    EXPECT_EQ(laterRuns.load(), 0);
    queue.addOperation([&] { ++laterRuns; });
    EXPECT_EQ(queue.operationCount(), 0) << "a task after the stop is dropped";
    EXPECT_EQ(queue.Shutdown(), 0);
    EXPECT_EQ(laterRuns.load(), 0);
}
