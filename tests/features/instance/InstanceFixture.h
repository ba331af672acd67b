// What the scene-instance tests share: instance records as the server sends
// them, and the own character's level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/data/DataManager.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg1086.h"

namespace features::test {

// One record: the instance, the attempts left, three values and whether
// more attempts can be bought.
struct InstanceRecordRow {
    int32_t id, remaining, f3 = 0, f4 = 0, f5 = 1, buyable = 0;
};

inline std::shared_ptr<net::Msg0478> MakeInstanceRecords(const std::vector<InstanceRecordRow>& list, int32_t a = 0,
                                                         int32_t b = 0) {
    auto m = std::make_shared<net::Msg0478>();
    for (const InstanceRecordRow& x : list) {
        auto r = std::make_unique<net::Msg1086>();
        r->mapId = x.id;
        r->remaining = x.remaining;
        r->stars = x.f3;
        r->cleared = x.f4;
        r->listed = x.f5;
        r->purchasable = x.buyable;
        m->records.push_back(std::move(r));
    }
    m->instanceValue1 = a;
    m->instanceValue2 = b;
    return m;
}

inline void SetOwnLevel(int32_t level) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = level;
    framework::DataManager::Instance().LocalPlayer = own;
}

}  // namespace features::test
