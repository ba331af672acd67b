/*
 * Keeps the observers in one process-wide list behind a mutex and calls them from post. That
 * method first copies the matching observers under the lock, then calls them with the lock
 * released, so a callback can come back into the centre without a deadlock.
 */
#include "platform/NotificationCenter.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct Entry {
    uint64_t id;
    std::string name;
    // Shared with the copies made in post, so a callable stays alive while it runs even if it
    // removes itself.
    std::shared_ptr<NotificationCenter::Observer> observer;
};

struct CenterState {
    std::mutex mutex;
    std::vector<Entry> entries;
    uint64_t nextId = 1;
};

CenterState& C() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static CenterState* c = new CenterState();
    return *c;
}

}  // namespace

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* n = new NotificationCenter();
    return *n;
}

uint64_t NotificationCenter::addObserver(std::string name, Observer observer) {
    std::lock_guard<std::mutex> lock(C().mutex);
    uint64_t id = C().nextId++;
    C().entries.push_back(Entry{id, std::move(name), std::make_shared<Observer>(std::move(observer))});
    return id;
}

void NotificationCenter::removeObserver(uint64_t id) {
    std::lock_guard<std::mutex> lock(C().mutex);
    auto& e = C().entries;
    for (auto it = e.begin(); it != e.end(); ++it) {
        if (it->id == id) {
            e.erase(it);
            return;
        }
    }
}

void NotificationCenter::post(std::string_view name, const void* object, Value userInfo) {
    std::vector<std::pair<uint64_t, std::shared_ptr<Observer>>> targets;
    {
        std::lock_guard<std::mutex> lock(C().mutex);
        for (const auto& e : C().entries)
            if (e.name == name) targets.emplace_back(e.id, e.observer);
    }
    Notification n{std::string(name), object, std::move(userInfo)};
    for (auto& [id, obs] : targets) {
        bool live = false;
        {
            std::lock_guard<std::mutex> lock(C().mutex);
            // Looked up again before each call: an observer removed by an earlier one in this post
            // is skipped, and one added meanwhile waits for the next post.
            for (const auto& e : C().entries) live = live || e.id == id;
        }
        if (live) (*obs)(n);
    }
}

}  // namespace platform
