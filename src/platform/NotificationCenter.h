// The default notification centre: named notifications delivered at once,
// on the posting thread, to the observers of that name (in the order they
// were added). Observers may add or remove observers while being called.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

struct Notification {
    std::string name;
    const void* object = nullptr;
    Value userInfo;
};

class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    uint64_t addObserver(std::string name, Observer observer);
    void removeObserver(uint64_t id);
    void post(std::string_view name, const void* object = nullptr, Value userInfo = {});
};

}  // namespace platform
