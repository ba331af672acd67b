// An operation queue: tasks run on worker threads, at most
// maxConcurrentOperationCount at once (default: the number of cores).
// The destructor waits for the tasks queued so far.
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

    void addOperation(std::function<void()> task);
    void waitUntilAllOperationsAreFinished();
    int operationCount();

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
