// The world's bag and equipment: using an item (a potion heals, an
// equipment piece is put on), the bag's own requests (its list, the sort, a
// drop, a move, a slot looked at), and the items the other systems give and
// take. The rules (world_data.h): a sword is worn on the weapon's part, armour
// on the body's; a potion gives back 500 health up to the maximum; an item
// keeps its star level wherever it goes.
#include <algorithm>
#include <optional>

#include "features/module88/Module88Names.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0033.h"
#include "net/messages/Msg0034.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0744.h"
#include "net/messages/Msg1017.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kUseItem = 32;
constexpr int32_t kBagList = 27;
constexpr int32_t kBagSort = 30;
constexpr int32_t kBagDrop = 33;
constexpr int32_t kBagMove = 34;
constexpr int32_t kBagOffer = 509;
// The bag's slot looked at (its new mark gone; -1: every slot, as the bag closes).
constexpr int32_t kBagSeen = 744;

// The equipment parts of the item kinds that are worn: a sword is the
// weapon (part 1), armour the body's piece (part 3).
constexpr int32_t kWeaponPart = 1;
constexpr int32_t kArmourPart = 3;
constexpr int32_t kParts = 12;
constexpr int32_t kPotionKind = 3;
constexpr int32_t kPotionHealth = 500;

// The part an item is worn on, 0 when it is not worn.
int32_t PartOf(const ItemRow& row) { return row.kind == 1 ? kWeaponPart : row.kind == 2 ? kArmourPart : 0; }

// The frame of an amount that leaves a slot of the bag.
World::Bytes Removed(int32_t slot, int32_t amount) {
    net::Msg0039 removed;
    removed.container = kBag;
    auto e = std::make_unique<net::Msg1017>();
    e->index = slot;
    e->amount = amount;
    removed.entries.push_back(std::move(e));
    return FrameOf(removed);
}

}  // namespace

void World::ItemRoutes(Routes& routes) {
    Add(routes, kUseItem, {&World::UseItem});
    Add(routes, kBagList, {&World::BagList});
    Add(routes, kBagSort, {&World::BagSort});
    Add(routes, kBagDrop, {&World::BagDrop});
    Add(routes, kBagMove, {&World::BagMove});
    Add(routes, kBagOffer, {&World::BagOffer});
    Add(routes, kBagSeen, {&World::BagSeen});
}

void World::UseItem(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0032>(payload);
    auto role = RoleOf(link);
    if (!request || !role || request->container != kBag) return;
    std::optional<WorldItem> used;
    for (const WorldItem& item : store_.Items(role->id, kBag))
        if (item.slot == request->index) used = item;
    if (!used) return;
    const ItemRow* row = data_.Item(used->itemId);
    if (!row) return;
    if (const int32_t part = PartOf(*row); part != 0) {
        // Put on: out of the bag, onto its part; what was worn there goes
        // back into the bag's slot.
        std::optional<WorldItem> worn;
        for (const WorldItem& item : store_.Items(role->id, kWorn))
            if (item.slot == part) worn = item;
        Send(link, Removed(used->slot, used->amount));
        store_.PutItem(role->id, {kBag, used->slot, used->itemId, 0});
        const WorldItem put{kWorn, part, used->itemId, 1, used->star, true};
        store_.PutItem(role->id, put);
        net::Msg0040 on;
        on.container = kWorn;
        on.entries.push_back(EntryOf(put));
        Send(link, FrameOf(on));
        if (worn) {
            const WorldItem back{kBag, used->slot, worn->itemId, 1, worn->star, true};
            store_.PutItem(role->id, back);
            net::Msg0040 gained;
            gained.container = kBag;
            gained.entries.push_back(EntryOf(back));
            Send(link, FrameOf(gained));
        }
        Log("role " + std::to_string(role->id) + " puts on item " + std::to_string(used->itemId) + " (part " +
            std::to_string(part) + ")");
        SendStats(link, *role);
        return;
    }
    const int32_t amount = std::clamp(request->amount, 1, used->amount);
    Send(link, Removed(used->slot, amount));
    store_.PutItem(role->id, {kBag, used->slot, used->itemId, used->amount - amount, used->star, used->seen});
    if (row->kind == kPotionKind) {
        role->health = std::min(MaxHealth(*role), role->health + kPotionHealth * amount);
        store_.SaveRole(*role);
        net::Msg0058 healed;
        healed.entityId = role->id;
        healed.change->changeKind = 1;
        healed.change->value = kPotionHealth * amount;
        healed.change->sourceId = role->id;
        healed.change->newValue = role->health;
        Send(link, FrameOf(healed));
    }
    Log("role " + std::to_string(role->id) + " uses " + std::to_string(amount) + " x item " +
        std::to_string(used->itemId));
}

void World::SendList(Link& link, int64_t roleId, int32_t container) {
    net::Msg0035 list;
    list.container = container;
    list.count = container == kBag ? data_.start.bagSlots : kParts;
    for (const WorldItem& item : store_.Items(roleId, container)) list.entries.push_back(EntryOf(item));
    Send(link, FrameOf(list));
}

void World::BagList(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0027>(payload);
    Send(link, MakeFrame(fn::kModule88EmptyReplyAId, 0, {}));
    SendList(link, link.roleId, request && request->value == kWorn ? kWorn : kBag);
}

void World::BagOffer(Link& link, const Bytes&) { SendList(link, link.roleId, kBag); }

void World::BagSeen(Link& link, const Bytes& payload) {
    // Nothing to answer: the next list carries the marks.
    if (auto request = Read<net::Msg0744>(payload)) store_.SeeItems(link.roleId, kBag, request->value);
}

void World::BagSort(Link& link, const Bytes&) {
    std::vector<WorldItem> bag = store_.Items(link.roleId, kBag);
    Send(link, MakeFrame(fn::kModule88EmptyReplyBId, 0, {}));
    for (const WorldItem& item : bag) store_.PutItem(link.roleId, {kBag, item.slot, item.itemId, 0});
    std::stable_sort(bag.begin(), bag.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.itemId < b.itemId; });
    for (size_t i = 0; i < bag.size(); ++i) {
        bag[i].slot = static_cast<int32_t>(i);
        store_.PutItem(link.roleId, bag[i]);
    }
    SendList(link, link.roleId, kBag);
}

void World::BagDrop(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0033>(payload);
    if (!request || request->container != kBag) return;
    for (const WorldItem& item : store_.Items(link.roleId, kBag)) {
        if (item.slot != request->index) continue;
        Send(link, Removed(item.slot, item.amount));
        store_.PutItem(link.roleId, {kBag, item.slot, item.itemId, 0});
        Log("role " + std::to_string(link.roleId) + " drops the bag's slot " + std::to_string(request->index));
        return;
    }
}

void World::BagMove(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0034>(payload);
    if (!request || request->container != kBag || request->index2 < 0 || request->index2 >= data_.start.bagSlots)
        return;
    std::vector<WorldItem> bag = store_.Items(link.roleId, kBag);
    auto at = [&](int32_t slot) -> WorldItem* {
        for (WorldItem& item : bag)
            if (item.slot == slot) return &item;
        return nullptr;
    };
    WorldItem* from = at(request->index);
    if (!from) return;
    WorldItem* to = at(request->index2);
    const WorldItem moved = *from;
    store_.PutItem(link.roleId, {kBag, from->slot, 0, 0});
    if (to) store_.PutItem(link.roleId, {kBag, moved.slot, to->itemId, to->amount, to->star, to->seen});
    store_.PutItem(link.roleId, {kBag, request->index2, moved.itemId, moved.amount, moved.star, moved.seen});
    SendList(link, link.roleId, kBag);
}

namespace {

// Puts the amount of the item into the bag's entries as GiveItem does: the
// first stack with room, then the lowest free slot; the entries it changed
// (their slots), or nullopt when the bag cannot hold it all.
std::optional<std::vector<int32_t>> PutInto(std::vector<WorldItem>& bag, int32_t itemId, int32_t amount, int32_t stack,
                                            int32_t slots) {
    std::vector<int32_t> changed;
    while (amount > 0) {
        WorldItem* into = nullptr;
        for (WorldItem& item : bag)
            if (item.itemId == itemId && item.amount < stack) into = &item;
        if (!into) {
            int32_t slot = 0;
            while (slot < slots &&
                   std::any_of(bag.begin(), bag.end(), [&](const WorldItem& i) { return i.slot == slot; }))
                ++slot;
            if (slot >= slots) return std::nullopt;
            bag.push_back({kBag, slot, itemId, 0});
            into = &bag.back();
        }
        const int32_t put = std::min(amount, stack - into->amount);
        into->amount += put;
        into->seen = false;  // what arrives is new
        amount -= put;
        if (std::find(changed.begin(), changed.end(), into->slot) == changed.end()) changed.push_back(into->slot);
    }
    return changed;
}

}  // namespace

bool World::Fits(int64_t roleId, const std::vector<std::pair<int32_t, int32_t>>& items,
                 std::pair<int32_t, int32_t> leaving) {
    std::vector<WorldItem> bag = store_.Items(roleId, kBag);
    for (auto it = bag.begin(); it != bag.end() && leaving.second > 0;) {
        if (it->itemId != leaving.first) {
            ++it;
            continue;
        }
        const int32_t take = std::min(leaving.second, it->amount);
        it->amount -= take;
        leaving.second -= take;
        it = it->amount == 0 ? bag.erase(it) : it + 1;
    }
    for (const auto& [itemId, amount] : items) {
        const ItemRow* row = data_.Item(itemId);
        if (!PutInto(bag, itemId, amount, row ? row->stack : 1, data_.start.bagSlots)) return false;
    }
    return true;
}

bool World::GiveItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount) {
    const ItemRow* row = data_.Item(itemId);
    std::vector<WorldItem> bag = store_.Items(roleId, kBag);
    auto changed = PutInto(bag, itemId, amount, row ? row->stack : 1, data_.start.bagSlots);
    // All of it or nothing: what does not fit is not half given.
    if (!changed) return false;
    net::Msg0040 gained;
    gained.container = kBag;
    for (int32_t slot : *changed)
        for (const WorldItem& item : bag)
            if (item.slot == slot) {
                store_.PutItem(roleId, item);
                gained.entries.push_back(EntryOf(item));
            }
    if (!gained.entries.empty()) Send(link, FrameOf(gained));
    return true;
}

void World::TakeItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount) {
    net::Msg0039 removed;
    removed.container = kBag;
    for (WorldItem item : store_.Items(roleId, kBag)) {
        if (amount <= 0) break;
        if (item.itemId != itemId) continue;
        const int32_t take = std::min(amount, item.amount);
        item.amount -= take;
        amount -= take;
        store_.PutItem(roleId, item);
        auto e = std::make_unique<net::Msg1017>();
        e->index = item.slot;
        e->amount = take;
        removed.entries.push_back(std::move(e));
    }
    if (!removed.entries.empty()) Send(link, FrameOf(removed));
}

int32_t World::HeldAmount(int64_t roleId, int32_t itemId) {
    int32_t held = 0;
    for (const WorldItem& item : store_.Items(roleId, kBag))
        if (item.itemId == itemId) held += item.amount;
    return held;
}

}  // namespace devserver
