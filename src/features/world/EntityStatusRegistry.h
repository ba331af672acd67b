// The status effects the server reported for each entity (by 64-bit id),
// in the order they came; the effect replies add and remove them, the main
// screen's alternative target frame shows the target's. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace features {

struct EntityStatus {
    int32_t id = 0;
    int32_t value = 0;
    int64_t extra = 0;
};

class EntityStatusRegistry {
public:
    static EntityStatusRegistry& Instance();

    // A status id the entity already has keeps its stored value and extra.
    void Add(int64_t entityId, int32_t statusId, int32_t value, int64_t extra);
    // Every status of that id goes.
    void Remove(int64_t entityId, int32_t statusId);
    // The entity's list, null when it never had a status.
    const std::vector<EntityStatus>* Find(int64_t entityId) const;
    // Tells the frame that shows the statuses (when one listens).
    static void RefreshFrame();

    // The frame's refresh, set while a frame exists.
    static inline std::function<void()> frameRefresh;

    std::map<int64_t, std::vector<EntityStatus>> statuses;

    static void ResetForTests();
};

}  // namespace features
