// The world's mount (Module21): each role's mount slots kept in the store
// as the module's item container, what they add to the mount's stats, and
// the combine of the bag's marked items. The rules:
//   the state       (11400414) the mount's model and its seven stats: its
//                   own (Module21Names.h) and, for each, the item table's
//                   stat value of every piece in its slots
//   put on          (860, a bag slot) a marked item goes into the mount slot
//                   its id's last digit names (1 to 8); the piece there goes
//                   back to the bag (into the emptied slot, or the lowest free
//                   one when the stack keeps some); then the bare refresh
//                   reply, on which the window asks for the state. An item
//                   that is not marked, or names no slot, has no use here
//                   (kModule88CodeNoUse); a bag with no room for the piece
//                   that comes back: kCodeBagFull; nothing moved then
//   take off        (861, a mount slot) the piece into the bag (its stack
//                   with room, then the lowest free slot), then the bare
//                   refresh reply; an empty slot is refused with the error
//                   table's "错误的请求", a full bag with kCodeBagFull
//   the combine     (858, five bag slots) five marked items of one quality
//                   leave the bag and the marked item of the next quality and
//                   the same kind for the slot of the first arrives; its id
//                   in Msg0859, then the bare reopen reply (a bag with no room
//                   for it: kCodeBagFull). Fewer or other than five distinct
//                   marked slots, mixed qualities, or no item of the next
//                   quality for that slot: "错误的请求", nothing taken
#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "features/module21/Module21Names.h"
#include "features/module88/Module88Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0858.h"
#include "net/messages/Msg0859.h"
#include "net/messages/Msg0860.h"
#include "net/messages/Msg0861.h"
#include "net/messages/Msg0862.h"
#include "net/messages/Msg1017.h"
#include "ui/util/ItemMarkers.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kMountCombine = net::Msg0858::kMessageId;
constexpr int32_t kMountPutOn = net::Msg0860::kMessageId;
constexpr int32_t kMountTakeOff = net::Msg0861::kMessageId;

std::string MountWho(int64_t roleId) { return "role " + std::to_string(roleId); }

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string word; std::getline(in, word, ',');) out.push_back(word);
    return out;
}

// The mount slot a marked item serves (its id's last digit, 1 to 8, less
// one); -1 for an item that is not marked or names no slot.
int32_t MountSlotOf(int32_t itemId) {
    const std::string text = std::to_string(itemId);
    if (!text.starts_with(ui::item_markers::kMarker)) return -1;
    const int32_t slot = itemId % 10 - 1;
    return slot >= 0 && slot < fn::kModule21MountSlots ? slot : -1;
}

}  // namespace

void World::MountRoutes(Routes& routes) {
    // The mount of a role is the world's; a module script answers without one.
    Add(routes, fn::kModule21StateCommand, {&World::MountState, false, true, Turn::kInPlaceOfScripts});
    Add(routes, kMountPutOn, {&World::MountPutOn, false, false, Turn::kAlone, fn::kModule21RefreshReplyId});
    Add(routes, kMountTakeOff,
        {&World::MountTakeOff, false, false, Turn::kInPlaceOfScripts, fn::kModule21RefreshReplyId});
    Add(routes, kMountCombine, {&World::MountCombine, false, false, Turn::kInPlaceOfScripts, net::Msg0859::kMessageId});
}

std::vector<int32_t> World::MountStats(int64_t roleId) {
    const std::vector<std::string> own = SplitList(fn::kModule21MountStats);
    const std::vector<std::string> keys = SplitList(fn::kModule21MountStatKeys);
    std::vector<int32_t> stats;
    for (const std::string& v : own) stats.push_back(std::stoi(v));
    stats.resize(keys.size());
    for (const WorldItem& piece : store_.Items(roleId, kMount)) {
        const ItemRow* row = data_.Item(piece.itemId);
        if (!row) continue;
        for (size_t i = 0; i < keys.size(); ++i)
            if (auto it = row->stats.find(keys[i]); it != row->stats.end()) stats[i] += it->second;
    }
    return stats;
}

void World::MountState(Link& link, const Bytes&) {
    net::Msg0862 m;
    m.modelId = fn::kModule21MountModel;
    for (int32_t v : MountStats(link.roleId)) m.stats.push_back(v);
    Send(link, FrameOf(m));
}

int32_t World::PutOnMount(Link& link, int32_t bagSlot) {
    const int64_t roleId = link.roleId;
    std::optional<WorldItem> used;
    for (const WorldItem& item : store_.Items(roleId, kBag))
        if (item.slot == bagSlot) used = item;
    const int32_t slot = used ? MountSlotOf(used->itemId) : -1;
    if (slot < 0) {
        Log(MountWho(roleId) + " cannot put bag slot " + std::to_string(bagSlot) + " on the mount: no marked item");
        return fn::kModule88CodeNoUse;
    }
    std::optional<WorldItem> there;
    for (const WorldItem& item : store_.Items(roleId, kMount))
        if (item.slot == slot) there = item;
    const WorldItem rest = MovedItem(*used, kBag, used->slot, used->amount - 1, used->seen);
    const WorldItem put = MovedItem(*used, kMount, slot, 1, true);
    std::optional<WorldItem> back;
    if (there) {
        const int32_t into = rest.amount > 0 ? FreeBagSlot(roleId) : used->slot;
        if (into < 0) {
            Log(MountWho(roleId) + " cannot put item " + std::to_string(used->itemId) +
                " on the mount: the bag is full for the piece it takes off");
            return fn::kCodeBagFull;
        }
        back = MovedItem(*there, kBag, into, 1, false);
    }
    store_.PutItem(roleId, rest);
    store_.PutItem(roleId, put);
    if (back) store_.PutItem(roleId, *back);
    Send(link, Removed(kBag, {{used->slot, 1}}));
    Send(link, Gained(kMount, {put}));
    if (back) Send(link, Gained(kBag, {*back}));
    Log(MountWho(roleId) + " puts item " + std::to_string(used->itemId) + " on the mount's slot " +
        std::to_string(slot));
    return 0;
}

void World::MountPutOn(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0860>(payload);
    if (!request) return;
    Send(link, MakeFrame(fn::kModule21RefreshReplyId, PutOnMount(link, request->value), {}));
}

void World::MountTakeOff(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0861>(payload);
    if (!request) return;
    std::optional<WorldItem> piece;
    for (const WorldItem& item : store_.Items(link.roleId, kMount))
        if (item.slot == request->value) piece = item;
    int32_t code = 0;
    if (!piece) {
        Log(MountWho(link.roleId) + " cannot take off the mount's slot " + std::to_string(request->value) + ": empty");
        code = kCodeBadRequest;
    } else if (!GiveItem(link, link.roleId, piece->itemId, 1)) {
        Log(MountWho(link.roleId) + " cannot take off the mount's slot " + std::to_string(piece->slot) +
            ": the bag is full");
        code = fn::kCodeBagFull;
    } else {
        store_.PutItem(link.roleId, {kMount, piece->slot, piece->itemId, 0});
        Send(link, Removed(kMount, {{piece->slot, 1}}));
        Log(MountWho(link.roleId) + " takes item " + std::to_string(piece->itemId) + " off the mount's slot " +
            std::to_string(piece->slot));
    }
    Send(link, MakeFrame(fn::kModule21RefreshReplyId, code, {}));
}

std::optional<int32_t> World::CombineResult(int32_t itemId) const {
    const ItemRow* row = data_.Item(itemId);
    const int32_t slot = MountSlotOf(itemId);
    if (!row || slot < 0) return std::nullopt;
    for (const auto& [id, other] : data_.items)
        if (other.kind == row->kind && other.quality == row->quality + 1 && MountSlotOf(id) == slot) return id;
    return std::nullopt;
}

void World::MountCombine(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0858>(payload);
    if (!request) return;
    const int64_t roleId = link.roleId;
    auto refuse = [&](const std::string& why) {
        Log(MountWho(roleId) + " cannot combine: " + why);
        Send(link, MakeFrame(net::Msg0859::kMessageId, kCodeBadRequest, {}));
    };
    const std::vector<int32_t> keys(request->itemKeys.begin(), request->itemKeys.end());
    if (keys.size() != size_t(fn::kModule21CombineCount) ||
        std::set<int32_t>(keys.begin(), keys.end()).size() != keys.size())
        return refuse(std::to_string(keys.size()) + " slots, not " + std::to_string(fn::kModule21CombineCount) +
                      " distinct ones");
    const std::vector<WorldItem> bag = store_.Items(roleId, kBag);
    std::vector<WorldItem> taken;
    std::optional<int32_t> quality;
    for (int32_t key : keys) {
        auto it = std::find_if(bag.begin(), bag.end(), [&](const WorldItem& i) { return i.slot == key; });
        const ItemRow* row = it != bag.end() ? data_.Item(it->itemId) : nullptr;
        if (!row || MountSlotOf(it->itemId) < 0)
            return refuse("bag slot " + std::to_string(key) + " holds no marked item");
        if (quality && *quality != row->quality) return refuse("the items are not of one quality");
        quality = row->quality;
        taken.push_back(*it);
    }
    const std::optional<int32_t> result = CombineResult(taken.front().itemId);
    if (!result) return refuse("no item of the next quality for item " + std::to_string(taken.front().itemId));
    // The new item comes into the bag the five leave: one of them frees its
    // slot, or the bag holds room for it as it is (their stacks keep their
    // slots); else nothing is taken.
    const bool frees = std::any_of(taken.begin(), taken.end(), [](const WorldItem& t) { return t.amount == 1; });
    if (!frees && !Fits(roleId, {{*result, 1}})) {
        Log(MountWho(roleId) + " cannot combine: the bag is full");
        Send(link, MakeFrame(net::Msg0859::kMessageId, fn::kCodeBagFull, {}));
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> spent;
    for (const WorldItem& t : taken) {
        store_.PutItem(roleId, MovedItem(t, kBag, t.slot, t.amount - 1, t.seen));
        spent.emplace_back(t.slot, 1);
    }
    Send(link, Removed(kBag, spent));
    GiveItem(link, roleId, *result, 1);
    net::Msg0859 done;
    done.value = *result;
    Send(link, FrameOf(done));
    Send(link, MakeFrame(fn::kModule21ReopenReplyId, 0, {}));
    Log(MountWho(roleId) + " combines five of item quality " + std::to_string(*quality) + " into item " +
        std::to_string(*result));
}

}  // namespace devserver
