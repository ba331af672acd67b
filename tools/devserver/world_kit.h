// What the world's system files (world_*.cpp) share: the containers and
// quest states several systems read, the frame and message helpers, and the
// world's log line. Only the world's own files include it.
#pragma once

#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/module21/Module21Names.h"
#include "net/Registry.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1017.h"
#include "net/messages/Msg1029.h"
#include "wall_clock.h"
#include "world.h"

namespace devserver::world_kit {

// The item containers: what the role wears (its equipment parts), the bag,
// the extra bag (Module38's store), Module36's draw store and the pieces
// on Module21's mount.
inline constexpr int32_t kWorn = 1;
inline constexpr int32_t kBag = 2;
inline constexpr int32_t kExtraBag = 5;
inline constexpr int32_t kDrawStore = 6;
inline constexpr int32_t kMount = features::names::kModule21MountContainer;

// Quest states of the records: to take, taken, to hand in, handed in (the
// last one only kept here).
inline constexpr int32_t kQuestOffered = 2;
inline constexpr int32_t kQuestTaken = 3;
inline constexpr int32_t kQuestDone = 4;
inline constexpr int32_t kQuestHandedIn = 5;

// The error table's "错误的请求": a request the world cannot take (goods the
// shop does not sell, a count below one).
inline constexpr int32_t kCodeBadRequest = -1001;

// The group a place sent back gives (the map's own): an arrival's and a
// sign-in's place alike.
inline constexpr int32_t kMapGroup = 1;

// The hit kind of a health record that brings an actor back to life.
inline constexpr int32_t kRevival = 7;

// The wallet amounts by their index (the balances record's order).
inline constexpr size_t kYuanBao = 0, kBoundYuanBao = 1, kCoins = 2, kBoundCoins = 3;

// The world's timers' clock (wall_clock.h: the tests may run it faster).
inline int64_t NowMs() { return wall_clock::SteadyMs(); }
// The steady clock as it runs, for a wait on what a client loads.
inline int64_t RealNowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The server's wall clock's milliseconds since the epoch (wall_clock.h):
// what the store keeps of a time that must hold over a restart.
inline int64_t UnixMs() { return wall_clock::NowMs(); }

inline void Log(const std::string& line) { std::cout << "world: " << line << std::endl; }

template <class M>
World::Bytes FrameOf(M& m, int32_t code = 0) {
    return World::MakeFrame(M::kMessageId, code, net::MessageRegistry::Instance().Serialize(m));
}

template <class M>
std::unique_ptr<M> Read(const World::Bytes& payload) {
    return net::MessageRegistry::Instance().Deserialize<M>(payload);
}

// The frame of an attribute change of an entity without a source: its new
// value alone (kind 1 health, 2 mana, 3 power).
inline World::Bytes AttributeChange(int64_t entityId, int32_t kind, int32_t newValue) {
    net::Msg0058 m;
    m.entityId = entityId;
    m.change->changeKind = kind;
    m.change->newValue = newValue;
    return FrameOf(m);
}

// A bag's or the equipment's entry of an item: its slot, id and amount, and
// its star level in its details when it has one.
inline std::unique_ptr<net::Msg1014> EntryOf(const WorldItem& item) {
    auto e = std::make_unique<net::Msg1014>();
    e->index = item.slot;
    e->itemId = item.itemId;
    e->amount = item.amount;
    if (item.star > 0) e->details->starLevel = item.star;
    // Its gems: the normal sockets' and the special ones'.
    for (const auto& [gem, value] : item.gems) {
        auto g = std::make_unique<net::Msg1029>();
        g->first = gem;
        g->second = value;
        e->details->extraListA.push_back(std::move(g));
    }
    for (const auto& [gem, value] : item.specialGems) {
        auto g = std::make_unique<net::Msg1029>();
        g->first = gem;
        g->second = value;
        e->details->extraListB.push_back(std::move(g));
    }
    // 0 marks the item new in the client's bag.
    e->newFlag = item.seen ? 1 : 0;
    return e;
}

// The frame of amounts that leave slots of a container (slot, amount).
inline World::Bytes Removed(int32_t container, const std::vector<std::pair<int32_t, int32_t>>& slotAmounts) {
    net::Msg0039 removed;
    removed.container = container;
    for (const auto& [slot, amount] : slotAmounts) {
        auto e = std::make_unique<net::Msg1017>();
        e->index = slot;
        e->amount = amount;
        removed.entries.push_back(std::move(e));
    }
    return FrameOf(removed);
}

// The frame of items, as they stand now, in slots of a container.
inline World::Bytes Gained(int32_t container, const std::vector<WorldItem>& items) {
    net::Msg0040 gained;
    gained.container = container;
    for (const WorldItem& item : items) gained.entries.push_back(EntryOf(item));
    return FrameOf(gained);
}

}  // namespace devserver::world_kit
