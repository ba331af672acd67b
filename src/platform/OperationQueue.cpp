/*
 * Runs queued tasks on a fixed set of threads that share one mutex-guarded deque. Workers sleep on
 * wake_ until there is work or a stop, while waiters sleep on idle_ until the deque is empty and
 * running_ is zero. A stop is permanent, as the joined threads are not started again.
 */
#include "platform/OperationQueue.h"

#include "engine/core/Log.h"

namespace platform {

OperationQueue::OperationQueue(int maxConcurrentOperationCount) {
    int n = maxConcurrentOperationCount > 0 ? maxConcurrentOperationCount : int(std::thread::hardware_concurrency());
    // The library may report zero cores when it cannot tell.
    if (n <= 0) n = 2;
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Work(); });
}

OperationQueue::~OperationQueue() {
    // Must come first, because Shutdown discards whatever is still queued.
    waitUntilAllOperationsAreFinished();
    Shutdown();
}

int OperationQueue::Shutdown() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        // Emptying the deque lets the workers leave, and the dropped tasks are destroyed only
        // after the lock is released.
        dropped.swap(tasks_);
    }
    wake_.notify_all();
    idle_.notify_all();
    for (auto& t : threads_)
        if (t.joinable()) t.join();
    return int(dropped.size());
}

void OperationQueue::addOperation(std::function<void()> task) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stop_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && running_ == 0; });
}

int OperationQueue::operationCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return int(tasks_.size()) + running_;
}

void OperationQueue::Work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            // Counted under the same lock as the removal, so a waiter can't see an empty queue and
            // no running task while this one is in hand.
            ++running_;
        }
        // An exception leaving a thread's function would terminate the program.
        try {
            task();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e, "operation");
        } catch (...) {
            engine::Debug::LogException("unknown exception", "operation");
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --running_;
        }
        idle_.notify_all();
    }
}

}  // namespace platform
