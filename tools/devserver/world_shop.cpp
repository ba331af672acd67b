// The world's shop: Module92's purchase. The rule (world_data.h): the
// goods' price (module92.json "goods") x the count leaves the wallet amount
// of the goods' price kind, and the goods arrive in the bag, in one
// transaction; goods the bag cannot hold are refused before any money moves.
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0368.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kPurchase = 367;

}  // namespace

void World::ShopRoutes(Routes& routes) {
    // A purchase not kept is answered by the bought reply with the failure.
    Add(routes, kPurchase, {&World::Purchase, false, false, Turn::kAlone, net::Msg0368::kMessageId});
}

void World::Purchase(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0367>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    const GoodsRow* goods = data_.Goods(request->kind, request->itemId);
    const int32_t times = request->times;
    if (!goods || times < 1 || goods->priceKind < 1 || goods->priceKind > kWalletKinds) {
        Send(link, MakeFrame(net::Msg0368::kMessageId, kCodeBadRequest, {}));
        return;
    }
    const int64_t cost = int64_t(goods->price) * times;
    int64_t& purse = role->wallet[size_t(goods->priceKind - 1)];
    if (purse < cost) {
        Log("role " + std::to_string(role->id) + " cannot pay " + std::to_string(cost) + " for item " +
            std::to_string(goods->itemId) + " (has " + std::to_string(purse) + ")");
        Send(link, MakeFrame(net::Msg0368::kMessageId, fn::kModule92CodeShortOfMoney, {}));
        return;
    }
    if (!Fits(role->id, {{goods->itemId, times}})) {
        Log("role " + std::to_string(role->id) + " cannot hold " + std::to_string(times) + " x item " +
            std::to_string(goods->itemId) + ": the purchase is refused");
        Send(link, MakeFrame(net::Msg0368::kMessageId, fn::kCodeBagFull, {}));
        return;
    }
    purse -= cost;
    store_.SaveRole(*role);
    GiveItem(link, role->id, goods->itemId, times);
    SendBalances(link, *role);
    net::Msg0368 bought;
    bought.kind = request->kind;
    bought.itemId = goods->itemId;
    Send(link, FrameOf(bought));
    Log("role " + std::to_string(role->id) + " bought " + std::to_string(times) + " x item " +
        std::to_string(goods->itemId) + " for " + std::to_string(cost));
    CountForQuests(link, role->id, 0);
}

}  // namespace devserver
