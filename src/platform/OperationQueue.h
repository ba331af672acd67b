// An operation queue: tasks run on worker threads, at most
// maxConcurrentOperationCount at once (default: the number of cores).
// The destructor waits for the tasks queued so far; Shutdown stops the
// queue for good (the program's exit).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class OperationQueue {
public:
    explicit OperationQueue(int maxConcurrentOperationCount = 0);
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    // After Shutdown a task is dropped without running.
    void addOperation(std::function<void()> task);
    void waitUntilAllOperationsAreFinished();
    int operationCount();
    // Drops the tasks not started, waits for the running ones and joins the
    // workers; returns the number of tasks dropped. Later calls do nothing.
    int Shutdown();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    int running_ = 0;
    bool stop_ = false;
};

}  // namespace platform
