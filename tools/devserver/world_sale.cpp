// The world's limited sale (Module25's countdown list): its rows as a role
// may still buy them, and a purchase. The rule (world_data.h, "the limited
// sale"): a row's item (world.json "sale"), up to what is left of its limit
// for the role, at its price each from the first wallet amount (元宝), into
// the bag, all or nothing; what the role bought of each row is kept with it.
#include <algorithm>
#include <string>

#include "features/module25/Module25Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0607.h"
#include "net/messages/Msg0608.h"
#include "net/messages/Msg0722.h"
#include "net/messages/Msg1104.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

std::string BoughtKey(int32_t itemId) { return fn::kModule25BoughtKeyPrefix + std::to_string(itemId); }

}  // namespace

void World::SaleRoutes(Routes& routes) {
    // The overview's rows come after the script's other replies (its fixed
    // rows are the world's: RepliesInPlaceOfScript).
    Add(routes, fn::kModule25OverviewCommand, {&World::SaleList, false, true, Turn::kAfterScripts});
    Add(routes, net::Msg0608::kMessageId,
        {&World::SaleBuy, false, false, Turn::kInPlaceOfScripts, net::Msg0722::kMessageId});
}

void World::SaleList(Link& link, const Bytes&) { SendSale(link, link.roleId); }

void World::SendSale(Link& link, int64_t roleId) {
    if (data_.sale.rows.empty()) return;
    net::Msg0607 list;
    list.remainingSeconds = data_.sale.seconds;
    for (const SaleRow& row : data_.sale.rows) {
        const int64_t bought = store_.CountOf(roleId, BoughtKey(row.itemId)).value_or(0);
        auto r = std::make_unique<net::Msg1104>();
        r->itemId = row.itemId;
        r->valueB = row.shownPrice;
        r->valueC = row.price;
        // What is left of the limit for the role.
        r->valueA = int32_t(std::max<int64_t>(0, row.limit - bought));
        r->valueD = row.fourth;
        r->catalogValue = row.catalog;
        list.rows.push_back(std::move(r));
    }
    Send(link, FrameOf(list));
}

void World::SaleBuy(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0608>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    auto refuse = [&](int32_t code, const std::string& why) {
        Log("role " + std::to_string(role->id) + " buys nothing of the sale: " + why);
        Send(link, MakeFrame(net::Msg0722::kMessageId, code, {}));
    };
    const SaleRow* row = data_.sale.Row(request->itemId);
    if (!row) return refuse(kCodeBadRequest, "item " + std::to_string(request->itemId) + " is no row of it");
    const int32_t count = request->itemValue;
    const int64_t bought = store_.CountOf(role->id, BoughtKey(row->itemId)).value_or(0);
    if (count < 1 || count > row->limit - bought)
        return refuse(kCodeBadRequest, std::to_string(count) + " of item " + std::to_string(row->itemId) + ", " +
                                           std::to_string(std::max<int64_t>(0, row->limit - bought)) + " left");
    const int64_t price = int64_t(row->price) * count;
    // As the shop's purchase: a bag that cannot hold them first.
    if (!Fits(role->id, {{row->itemId, count}})) return refuse(fn::kCodeBagFull, "the bag is full");
    if (role->wallet[kYuanBao] < price)
        return refuse(fn::kModule92CodeShortOfKind3, "too little for " + std::to_string(price));
    role->wallet[kYuanBao] -= price;
    store_.SaveRole(*role);
    store_.PutCount(role->id, BoughtKey(row->itemId), bought + count);
    GiveItem(link, role->id, row->itemId, count);
    SendBalances(link, *role);
    net::Msg0722 done;
    done.text = fn::kModule25BoughtText;
    Send(link, FrameOf(done));
    // The open list shows what is left.
    SendSale(link, role->id);
    Log("role " + std::to_string(role->id) + " buys " + std::to_string(count) + " x item " +
        std::to_string(row->itemId) + " of the sale for " + std::to_string(price));
}

}  // namespace devserver
