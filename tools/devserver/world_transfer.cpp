// The world's transfer of an upgrade level (Module57, 668): the first item
// gives its upgrade level (its star level) to the second, a piece of the
// same part, worn or in the bag. The rules:
//   the items       each named by its id, its container (worn or the bag)
//                   and its slot there, as the role holds it; two pieces of
//                   one part, not the same one
//   the properties  the request's flags: the upgrade level's
//                   (kModule57FlagUpgradeLevel) needs a first item with one;
//                   the world keeps neither of the other two on an item, so
//                   a request naming them names a property the first lacks
//   the cost        from the second item's level on (module62.json
//                   "module57": the cost item, its count by the second's
//                   quality and level step): the items from the bag; with
//                   the request's cover, the ones missing at the item's
//                   price each in yuan bao (the first wallet amount)
//   the change      the second takes the first's level, the first keeps
//                   none: both arrive again in their places (Msg0040), then
//                   the reply names the second (Msg0669)
//   refusals        "错误的请求" for items not held, not of one part, the
//                   same one, no flag or a property the first lacks; too
//                   few cost items without the cover: the error table's
//                   "材料不足"; too few yuan bao for the missing ones:
//                   "元宝不足". Nothing taken or changed then.
#include <algorithm>
#include <optional>
#include <string>

#include "features/module57/Module57Names.h"
#include "features/module92/Module92Names.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0668.h"
#include "net/messages/Msg0669.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kTransfer = net::Msg0668::kMessageId;

}  // namespace

void World::TransferRoutes(Routes& routes) {
    // The items of a role are the world's; a module script answers without one.
    Add(routes, kTransfer, {&World::Transfer, false, false, Turn::kInPlaceOfScripts, net::Msg0669::kMessageId});
}

std::optional<WorldItem> World::HeldPiece(int64_t roleId, int32_t container, int32_t slot, int32_t itemId) {
    if (container != kWorn && container != kBag) return std::nullopt;
    for (const WorldItem& item : store_.Items(roleId, container))
        if (item.slot == slot && item.itemId == itemId && item.amount > 0) return item;
    return std::nullopt;
}

void World::Transfer(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0668>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    const std::string who = "role " + std::to_string(role->id);
    auto refuse = [&](int32_t code, const std::string& why) {
        Log(who + " cannot transfer: " + why);
        Send(link, MakeFrame(net::Msg0669::kMessageId, code, {}));
    };
    const auto& a = *request->firstItem;
    const auto& b = *request->secondItem;
    const std::optional<WorldItem> first = HeldPiece(role->id, a.itemClass, a.itemKey, a.itemId);
    const std::optional<WorldItem> second = HeldPiece(role->id, b.itemClass, b.itemKey, b.itemId);
    const ItemRow* firstRow = first ? data_.Item(first->itemId) : nullptr;
    const ItemRow* secondRow = second ? data_.Item(second->itemId) : nullptr;
    if (!firstRow || !secondRow) return refuse(kCodeBadRequest, "an item it does not hold");
    auto partOf = [](const WorldItem& item, const ItemRow& row) {
        return item.container == kWorn ? item.slot : WorldData::WearPart(row);
    };
    if (first->container == second->container && first->slot == second->slot)
        return refuse(kCodeBadRequest, "one item twice");
    if (partOf(*first, *firstRow) == 0 || partOf(*first, *firstRow) != partOf(*second, *secondRow))
        return refuse(kCodeBadRequest, "the items are not of one part");
    const int32_t flags = request->propertyFlags;
    const int32_t known =
        fn::kModule57FlagUpgradeLevel | fn::kModule57FlagAttribute | std::stoi(fn::kModule57PropertyFlag3Name);
    if (flags <= 0 || (flags & ~known) != 0) return refuse(kCodeBadRequest, "no property named");
    if (flags != fn::kModule57FlagUpgradeLevel || first->star <= 0)
        return refuse(kCodeBadRequest, "the first item has not the properties named");

    // The cost: the items held first, the rest bought when the request covers it.
    const TransferRules& rules = data_.transfer;
    const int32_t count = rules.CountFor(secondRow->quality, secondRow->level);
    const int32_t held = count > 0 ? HeldAmount(role->id, rules.costItem) : 0;
    const int32_t missing = std::max(0, count - held);
    int64_t price = 0;
    if (missing > 0) {
        if (request->coverShortfall == 0)
            return refuse(fn::kModule92CodeShortOfItems, std::to_string(held) + " of " + std::to_string(count) +
                                                             " x item " + std::to_string(rules.costItem));
        const ItemRow* costRow = data_.Item(rules.costItem);
        price = int64_t(costRow ? costRow->price : 0) * missing;
        if (role->wallet[kYuanBao] < price)
            return refuse(fn::kModule92CodeShortOfKind3, "the missing items cost " + std::to_string(price));
    }
    if (count - missing > 0) TakeItem(link, role->id, rules.costItem, count - missing);
    if (price > 0) {
        role->wallet[kYuanBao] -= price;
        store_.SaveRole(*role);
        SendBalances(link, *role);
    }
    WorldItem giver = *first, taker = *second;
    taker.star = giver.star;
    giver.star = 0;
    store_.PutItem(role->id, giver);
    store_.PutItem(role->id, taker);
    for (const WorldItem& changed : {giver, taker}) Send(link, Gained(changed.container, {changed}));
    net::Msg0669 done;
    done.itemId = taker.itemId;
    Send(link, FrameOf(done));
    Log(who + " transfers level " + std::to_string(taker.star) + " of item " + std::to_string(giver.itemId) +
        " to item " + std::to_string(taker.itemId) + " for " + std::to_string(count) + " x item " +
        std::to_string(rules.costItem) + (price > 0 ? " (" + std::to_string(price) + " yuan bao)" : ""));
}

}  // namespace devserver
