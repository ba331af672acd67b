// The world's bag and equipment: using an item by what its kind does (put
// on, heal, open; refused for an item with no use of its own), taking a
// worn piece off, the bag's own requests (its list, the sort, a move, a
// slot looked at), the moves between the bag and the extra bag and the
// extra bag's slots opened, the draw store's items taken back and its
// arrangement, the name item used with a text, and the items the other
// systems give and take. The rules are world_data.h's "using an item",
// "taking off", "an extra bag move", "an extra bag slot", "the draw store"
// and "a rename"; an item keeps its star level wherever it goes.
#include <algorithm>
#include <optional>

#include "boot/login/LoginNames.h"
#include "features/module21/Module21Names.h"
#include "features/module36/Module36Names.h"
#include "features/module38/Module38Names.h"
#include "features/module78/Module78Names.h"
#include "features/module88/Module88Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "mode_support.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0030.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0034.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0038.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0116.h"
#include "net/messages/Msg0117.h"
#include "net/messages/Msg0618.h"
#include "net/messages/Msg0676.h"
#include "net/messages/Msg0677.h"
#include "net/messages/Msg0680.h"
#include "net/messages/Msg0681.h"
#include "net/messages/Msg0682.h"
#include "net/messages/Msg0744.h"
#include "net/messages/Msg0765.h"
#include "net/messages/Msg1017.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kUseItem = 32;
// Module78's item requests: the use of an item of the own equipment's kind
// (put on), and the take-off of a worn piece.
constexpr int32_t kUseEquipment = 116;
constexpr int32_t kTakeOff = 117;
constexpr int32_t kBagList = 27;
constexpr int32_t kBagSort = 30;
constexpr int32_t kBagMove = 34;
constexpr int32_t kBagOffer = 509;
// The bag's slot looked at (its new mark gone; -1: every slot, as the bag closes).
constexpr int32_t kBagSeen = 744;

constexpr int32_t kParts = 12;
constexpr int32_t kPotionHealth = 500;

std::string Who(int64_t roleId) { return "role " + std::to_string(roleId); }

}  // namespace

void World::ItemRoutes(Routes& routes) {
    Add(routes, kUseItem, {&World::UseItem});
    // Module78's requests not kept are answered by their bare replies.
    Add(routes, kUseEquipment, {&World::UseEquipment, false, false, Turn::kAlone, fn::kModule78ReplyAId});
    Add(routes, kTakeOff, {&World::TakeOff, false, false, Turn::kAlone, fn::kModule78ReplyBId});
    Add(routes, kBagList, {&World::BagList});
    // The sort of the bag, and of the draw store (container 6) in place of
    // its script.
    Add(routes, kBagSort, {&World::BagSort, false, false, Turn::kInPlaceOfScripts});
    Add(routes, kBagMove, {&World::BagMove});
    Add(routes, kBagOffer, {&World::BagOffer});
    Add(routes, kBagSeen, {&World::BagSeen});
    // The extra bag of a role is the world's; a module script answers its
    // requests without one.
    Add(routes, fn::kModule38Request01Command, {&World::ExtraBagList, false, true, Turn::kInPlaceOfScripts});
    Add(routes, net::Msg0676::kMessageId,
        {&World::ExtraBagIn, false, false, Turn::kInPlaceOfScripts, net::Msg0677::kMessageId});
    Add(routes, net::Msg0682::kMessageId,
        {&World::ExtraBagOut, false, false, Turn::kInPlaceOfScripts, net::Msg0677::kMessageId});
    Add(routes, net::Msg0680::kMessageId,
        {&World::ExtraBagOpen, false, false, Turn::kInPlaceOfScripts, net::Msg0681::kMessageId});
    // The draw store's list comes after the script's records (its fixed
    // list is the world's: RepliesInPlaceOfScript); its requests are the
    // world's.
    Add(routes, fn::kModule36StorageCommand, {&World::DrawStoreList, false, true, Turn::kAfterScripts});
    Add(routes, net::Msg0765::kMessageId, {&World::DrawStoreRequest, false, false, Turn::kInPlaceOfScripts});
    Add(routes, net::Msg0618::kMessageId,
        {&World::NameItem, false, false, Turn::kInPlaceOfScripts, net::Msg0038::kMessageId});
}

void World::UseItem(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0032>(payload);
    if (!request) return;
    const int32_t code =
        request->container == kBag ? UseBagSlot(link, request->index, request->amount) : kCodeBadRequest;
    // A refused use is answered under the request's own id, with its code.
    if (code != 0) Send(link, MakeFrame(kUseItem, code, {}));
}

void World::UseEquipment(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0116>(payload);
    if (!request) return;
    // The request names the item by its bag slot (and its id): the slot's
    // item is used by its kind, as the bag's own use request does.
    int32_t code = fn::kModule88CodeNoUse;
    for (const WorldItem& item : store_.Items(link.roleId, kBag))
        if (request->type == kBag && item.slot == request->id && item.itemId == request->value)
            code = UseBagSlot(link, item.slot, 1);
    Send(link, MakeFrame(fn::kModule78ReplyAId, code, {}));
}

int32_t World::UseBagSlot(Link& link, int32_t slot, int32_t amount) {
    auto role = RoleOf(link);
    if (!role) return fn::kModule88CodeNoUse;
    std::optional<WorldItem> used;
    for (const WorldItem& item : store_.Items(role->id, kBag))
        if (item.slot == slot) used = item;
    const ItemRow* row = used ? data_.Item(used->itemId) : nullptr;
    if (!row) return fn::kModule88CodeNoUse;
    switch (WorldData::UseOf(*row)) {
        case ItemUse::kWear: {
            // Put on: one piece out of the bag, onto its part; the rest of
            // the stack stays in its slot. What was worn there goes back
            // into the bag: into the emptied slot, or, when the stack keeps
            // some, into the lowest free slot, refused with nothing moved
            // when the bag has none.
            const int32_t part = WorldData::WearPart(*row);
            std::optional<WorldItem> worn;
            for (const WorldItem& item : store_.Items(role->id, kWorn))
                if (item.slot == part) worn = item;
            const WorldItem put = MovedItem(*used, kWorn, part, 1, true);
            const WorldItem rest = MovedItem(*used, kBag, used->slot, used->amount - 1, used->seen);
            std::optional<WorldItem> back;
            if (worn) {
                const int32_t into = rest.amount > 0 ? FreeBagSlot(role->id) : used->slot;
                if (into < 0) {
                    Log(Who(role->id) + " cannot put on item " + std::to_string(used->itemId) +
                        ": the bag is full for the piece it takes off");
                    return fn::kCodeBagFull;
                }
                back = MovedItem(*worn, kBag, into, 1, true);
            }
            store_.PutItem(role->id, rest);
            store_.PutItem(role->id, put);
            if (back) store_.PutItem(role->id, *back);
            Send(link, Removed(kBag, {{used->slot, 1}}));
            Send(link, Gained(kWorn, {put}));
            if (back) Send(link, Gained(kBag, {*back}));
            Log(Who(role->id) + " puts on item " + std::to_string(used->itemId) + " (part " + std::to_string(part) +
                ")");
            SendStats(link, *role);
            return 0;
        }
        case ItemUse::kHeal: {
            // The dead drink nothing: a potion does not stand a fallen role up.
            if (role->health <= 0) {
                Log(Who(role->id) + " cannot use item " + std::to_string(used->itemId) + ", dead");
                return kCodeBadRequest;
            }
            const int32_t taken = std::clamp(amount, 1, used->amount);
            role->health = std::min(MaxHealth(*role), role->health + kPotionHealth * taken);
            store_.PutItem(role->id, MovedItem(*used, kBag, used->slot, used->amount - taken, used->seen));
            store_.SaveRole(*role);
            Send(link, Removed(kBag, {{used->slot, taken}}));
            net::Msg0058 healed;
            healed.entityId = role->id;
            healed.change->changeKind = 1;
            healed.change->value = kPotionHealth * taken;
            healed.change->sourceId = role->id;
            healed.change->newValue = role->health;
            // It and the others on its map see its health rise, as they saw
            // it fall.
            ToMapOf(link, FrameOf(healed));
            Log(Who(role->id) + " uses " + std::to_string(taken) + " x item " + std::to_string(used->itemId));
            return 0;
        }
        case ItemUse::kOpen: {
            // The packs leave the bag and their contents come in: refused,
            // with nothing changed, when the bag cannot hold them.
            const int32_t opened = std::clamp(amount, 1, used->amount);
            std::vector<std::pair<int32_t, int32_t>> contents;
            for (const auto& [itemId, each] : row->contents) contents.emplace_back(itemId, each * opened);
            if (!Fits(role->id, contents, {used->itemId, opened})) {
                Log(Who(role->id) + " cannot open item " + std::to_string(used->itemId) + ": the bag is full");
                return fn::kCodeBagFull;
            }
            store_.PutItem(role->id, MovedItem(*used, kBag, used->slot, used->amount - opened, used->seen));
            Send(link, Removed(kBag, {{used->slot, opened}}));
            GiveItems(link, role->id, contents);
            // The player reads what came out.
            SendGainNotice(link, contents);
            Log(Who(role->id) + " opens " + std::to_string(opened) + " x item " + std::to_string(used->itemId));
            return 0;
        }
        case ItemUse::kNone:
            break;
    }
    Log(Who(role->id) + " cannot use item " + std::to_string(used->itemId) + ": it has no use of its own");
    return fn::kModule88CodeNoUse;
}

void World::TakeOff(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0117>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    // The request names the worn piece by its part (and its id).
    std::optional<WorldItem> worn;
    for (const WorldItem& item : store_.Items(role->id, kWorn))
        if (request->type == kWorn && item.slot == request->id && item.itemId == request->value) worn = item;
    if (!worn) {
        Send(link, MakeFrame(fn::kModule78ReplyBId, kCodeBadRequest, {}));
        return;
    }
    // A worn piece does not stack: it takes the bag's lowest free slot.
    const int32_t free = FreeBagSlot(role->id);
    if (free < 0) {
        Log(Who(role->id) + " cannot take off part " + std::to_string(worn->slot) + ": the bag is full");
        Send(link, MakeFrame(fn::kModule78ReplyBId, fn::kCodeBagFull, {}));
        return;
    }
    // The piece keeps its star level in the bag.
    const WorldItem back = MovedItem(*worn, kBag, free, 1, false);
    store_.PutItem(role->id, {kWorn, worn->slot, worn->itemId, 0});
    store_.PutItem(role->id, back);
    Send(link, Removed(kWorn, {{worn->slot, 1}}));
    Send(link, Gained(kBag, {back}));
    Log(Who(role->id) + " takes off item " + std::to_string(worn->itemId) + " (part " + std::to_string(worn->slot) +
        ") into the bag's slot " + std::to_string(back.slot));
    SendStats(link, *role);
    Send(link, MakeFrame(fn::kModule78ReplyBId, 0, {}));
}

int32_t World::FreeBagSlot(int64_t roleId) {
    const std::vector<WorldItem> bag = store_.Items(roleId, kBag);
    int32_t free = 0;
    while (free < data_.start.bagSlots &&
           std::any_of(bag.begin(), bag.end(), [&](const WorldItem& i) { return i.slot == free; }))
        ++free;
    return free < data_.start.bagSlots ? free : -1;
}

void World::SendList(Link& link, int64_t roleId, int32_t container) {
    net::Msg0035 list;
    list.container = container;
    list.count = SlotsOf(roleId, container);
    for (const WorldItem& item : store_.Items(roleId, container)) list.entries.push_back(EntryOf(item));
    Send(link, FrameOf(list));
}

void World::BagList(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0027>(payload);
    Send(link, MakeFrame(fn::kModule88EmptyReplyAId, 0, {}));
    SendList(link, link.roleId, request && request->value == kWorn ? kWorn : kBag);
}

void World::BagOffer(Link& link, const Bytes& payload) {
    ExchangeCoins(link, payload);
    SendList(link, link.roleId, kBag);
}

void World::BagSeen(Link& link, const Bytes& payload) {
    // Nothing to answer: the next list carries the marks.
    if (auto request = Read<net::Msg0744>(payload)) store_.SeeItems(link.roleId, kBag, request->value);
}

void World::BagSort(Link& link, const Bytes& payload) {
    // The request names the container: the draw store's (6), else the bag's.
    auto request = Read<net::Msg0030>(payload);
    const int32_t container = request && request->value == kDrawStore ? kDrawStore : kBag;
    Send(link, MakeFrame(fn::kModule88EmptyReplyBId, 0, {}));
    ArrangeStore(link, container);
}

void World::ArrangeStore(Link& link, int32_t container) {
    // Its items by item id from the first slot on, none left between.
    std::vector<WorldItem> items = store_.Items(link.roleId, container);
    for (const WorldItem& item : items) store_.PutItem(link.roleId, {container, item.slot, item.itemId, 0});
    std::stable_sort(items.begin(), items.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.itemId < b.itemId; });
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].slot = static_cast<int32_t>(i);
        store_.PutItem(link.roleId, items[i]);
    }
    SendList(link, link.roleId, container);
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
    if (to) store_.PutItem(link.roleId, MovedItem(*to, kBag, moved.slot, to->amount, to->seen));
    store_.PutItem(link.roleId, MovedItem(moved, kBag, request->index2, moved.amount, moved.seen));
    SendList(link, link.roleId, kBag);
}

namespace {

// Puts the amount of the item into the bag's entries as GiveItem does: the
// first stack with room, then the lowest free slot (a moved item, FROM,
// keeps its star level and gems there); the entries it changed (their
// slots), or nullopt when the bag cannot hold it all.
std::optional<std::vector<int32_t>> PutInto(std::vector<WorldItem>& bag, int32_t itemId, int32_t amount, int32_t stack,
                                            int32_t slots, int32_t container, const WorldItem* from = nullptr) {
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
            bag.push_back(from ? MovedItem(*from, container, slot, 0, false) : WorldItem{container, slot, itemId, 0});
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
        if (!PutInto(bag, itemId, amount, row ? row->stack : 1, data_.start.bagSlots, kBag)) return false;
    }
    return true;
}

void World::ExtraBagList(Link& link, const Bytes&) {
    // The list, then the bare reply that the slots changed (the window
    // refreshes its shown page on it).
    SendList(link, link.roleId, kExtraBag);
    Send(link, MakeFrame(fn::kModule38ReplyCId, 0, {}));
}

void World::ExtraBagIn(Link& link, const Bytes& payload) {
    if (auto request = Read<net::Msg0676>(payload))
        MoveItem(link, kBag, request->itemIndex, kExtraBag, net::Msg0677::kMessageId);
}

void World::ExtraBagOut(Link& link, const Bytes& payload) {
    if (auto request = Read<net::Msg0682>(payload))
        MoveItem(link, kExtraBag, request->itemIndex, kBag, net::Msg0677::kMessageId);
}

int32_t World::SlotsOf(int64_t roleId, int32_t container) {
    switch (container) {
        case kBag:
            return data_.start.bagSlots;
        case kExtraBag:
            return int32_t(store_.CountOf(roleId, fn::kModule38OpenSlotsKey).value_or(data_.start.extraBagSlots));
        case kDrawStore:
            return data_.start.drawStoreSlots;
        case kMount:
            return fn::kModule21MountSlots;
        default:
            return kParts;
    }
}

void World::ExtraBagOpen(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0680>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    const int32_t open = SlotsOf(role->id, kExtraBag);
    const int32_t slot = request->slotNumber;
    // A locked slot of the panel's: the slots before it open with it.
    if (slot < open || slot >= fn::kModule38MostSlots) {
        Log(Who(role->id) + " opens no extra bag slot " + std::to_string(slot) + ": " + std::to_string(open) +
            " open, at most " + std::to_string(fn::kModule38MostSlots));
        Send(link, MakeFrame(net::Msg0681::kMessageId, kCodeBadRequest, {}));
        return;
    }
    const int64_t price = int64_t(slot - open + 1) * fn::kModule38SlotPrice;
    if (role->wallet[kYuanBao] < price) {
        Log(Who(role->id) + " cannot pay " + std::to_string(price) + " for extra bag slots " + std::to_string(open) +
            " to " + std::to_string(slot));
        Send(link, MakeFrame(net::Msg0681::kMessageId, fn::kModule92CodeShortOfKind3, {}));
        return;
    }
    role->wallet[kYuanBao] -= price;
    store_.SaveRole(*role);
    store_.PutCount(role->id, fn::kModule38OpenSlotsKey, slot + 1);
    SendBalances(link, *role);
    net::Msg0681 opened;
    opened.value = slot + 1;
    opened.slotValue = fn::kModule38SlotNoticeBase + slot + 1;
    Send(link, FrameOf(opened));
    // The list with its new count, and the reply on which the panel
    // refreshes its shown page.
    SendList(link, role->id, kExtraBag);
    Send(link, MakeFrame(fn::kModule38ReplyCId, 0, {}));
    Log(Who(role->id) + " opens extra bag slots " + std::to_string(open) + " to " + std::to_string(slot) + " for " +
        std::to_string(price));
}

void World::DrawStoreList(Link& link, const Bytes&) { SendList(link, link.roleId, kDrawStore); }

void World::DrawStoreRequest(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0765>(payload);
    if (request && request->firstKey == 0) {
        // The item tip's take-back: the place's whole count into the bag
        // (the tip asks for the store's list right after).
        MoveItem(link, kDrawStore, request->secondKey, kBag, net::Msg0765::kMessageId);
    } else if (request && request->firstKey == 1) {
        ArrangeStore(link, kDrawStore);
    } else {
        Send(link, MakeFrame(net::Msg0765::kMessageId, kCodeBadRequest, {}));
    }
}

void World::NameItem(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0618>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    std::optional<WorldItem> used;
    for (const WorldItem& item : store_.Items(role->id, kBag))
        if (item.slot == request->value) used = item;
    const ItemRow* row = used ? data_.Item(used->itemId) : nullptr;
    auto refuse = [&](int32_t code, const std::string& why) {
        Log(Who(role->id) + " is not renamed: " + why);
        Send(link, MakeFrame(net::Msg0038::kMessageId, code, {}));
    };
    if (!row || row->jump != fn::kModule88NameDialogJump)
        return refuse(fn::kModule88CodeNoNameItem,
                      "bag slot " + std::to_string(request->value) + " holds no name item");
    if (!KeepsRoleNameRule(request->text)) return refuse(boot::login::kCodeBadName, "the name breaks the rule");
    if (request->text == role->name || store_.NameTaken(request->text))
        return refuse(boot::login::kCodeNameTaken, "the name is taken");
    // One item spent, the name kept; the dialog closes on the refresh.
    store_.PutItem(role->id, {kBag, used->slot, used->itemId, used->amount - 1, used->star, used->seen});
    store_.RenameRole(role->id, request->text);
    Send(link, Removed(kBag, {{used->slot, 1}}));
    Send(link, MakeFrame(net::Msg0038::kMessageId, 0, {}));
    Send(link, MakeFrame(fn::kModule88DelayedRefreshReplyId, 0, {}));
    Log(Who(role->id) + " is renamed with item " + std::to_string(used->itemId));
}

void World::MoveItem(Link& link, int32_t from, int32_t slot, int32_t to, int32_t reply) {
    std::optional<WorldItem> moved;
    for (const WorldItem& item : store_.Items(link.roleId, from))
        if (item.slot == slot) moved = item;
    if (!moved) {
        Log(Who(link.roleId) + " moves nothing: container " + std::to_string(from) + " has no item in slot " +
            std::to_string(slot));
        Send(link, MakeFrame(reply, kCodeBadRequest, {}));
        return;
    }
    const ItemRow* row = data_.Item(moved->itemId);
    std::vector<WorldItem> target = store_.Items(link.roleId, to);
    auto changed =
        PutInto(target, moved->itemId, moved->amount, row ? row->stack : 1, SlotsOf(link.roleId, to), to, &*moved);
    // All of it or nothing: the slot stays whole where it was.
    if (!changed) {
        Log(Who(link.roleId) + " cannot move item " + std::to_string(moved->itemId) + " into container " +
            std::to_string(to) + ": it is full");
        Send(link, MakeFrame(reply, fn::kCodeBagFull, {}));
        return;
    }
    store_.PutItem(link.roleId, {from, slot, moved->itemId, 0});
    net::Msg0040 gained;
    gained.container = to;
    net::Msg0677 done;
    done.value = moved->amount;
    for (int32_t at : *changed)
        for (const WorldItem& item : target)
            if (item.slot == at) {
                store_.PutItem(link.roleId, item);
                gained.entries.push_back(EntryOf(item));
                done.items.push_back(EntryOf(item));
            }
    Send(link, Removed(from, {{slot, moved->amount}}));
    Send(link, FrameOf(gained));
    if (reply == net::Msg0677::kMessageId) Send(link, FrameOf(done));
    Log(Who(link.roleId) + " moves " + std::to_string(moved->amount) + " x item " + std::to_string(moved->itemId) +
        " from container " + std::to_string(from) + " into container " + std::to_string(to));
}

bool World::GiveItem(Link& link, int64_t roleId, int32_t itemId, int32_t amount) {
    return GiveItems(link, roleId, {{itemId, amount}});
}

bool World::GiveItems(Link& link, int64_t roleId, const std::vector<std::pair<int32_t, int32_t>>& items) {
    std::vector<WorldItem> bag = store_.Items(roleId, kBag);
    std::vector<int32_t> changed;
    for (const auto& [itemId, amount] : items) {
        const ItemRow* row = data_.Item(itemId);
        auto slots = PutInto(bag, itemId, amount, row ? row->stack : 1, data_.start.bagSlots, kBag);
        // All of it or nothing: what does not fit is not half given.
        if (!slots) return false;
        for (int32_t slot : *slots)
            if (std::find(changed.begin(), changed.end(), slot) == changed.end()) changed.push_back(slot);
    }
    net::Msg0040 gained;
    gained.container = kBag;
    for (int32_t slot : changed)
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
