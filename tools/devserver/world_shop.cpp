// The world's shop: Module92's purchase, and the sale of the bag's items
// (a slot, or the batch sale's selection). The rules (world_data.h): the
// goods' price (module92.json "goods") x the count leaves the wallet amount
// of the goods' currency kind, and the goods arrive in the bag, in one
// transaction, with the goods' cost items (module92.json "costs", a count a
// unit) from the bag; too few of them, or goods the bag cannot hold, are
// refused before any money moves;
// a sold item's price (the item table's) x the amount arrives in its
// currency's amount. A currency kind is the one the client's cost check
// names and compares: 0 the fourth amount, 1 the third, 2 the second, 3 the
// first, 4 the fourth and the third together.
#include <algorithm>
#include <map>
#include <vector>

#include "features/module88/Module88Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0033.h"
#include "net/messages/Msg0039.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0368.h"
#include "net/messages/Msg0369.h"
#include "net/messages/Msg0506.h"
#include "net/messages/Msg0509.h"
#include "net/messages/Msg1017.h"
#include "net/messages/Msg1029.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kPurchase = 367;
constexpr int32_t kSellSlot = 33;
constexpr int32_t kSellSelection = 369;
// The currency kinds a price is in (0 to 4).
constexpr int32_t kCurrencyKinds = 5;

bool KnownKind(int32_t kind) { return kind >= 0 && kind < kCurrencyKinds; }

// The wallet amounts (0-based) a kind reads: kinds 0-3 one, kind 4 two (the
// fourth first).
std::vector<size_t> AmountsOfKind(int32_t kind) {
    if (kind == 4) return {3, 2};
    return {size_t(3 - kind)};
}

int64_t Held(const WorldRole& role, int32_t kind) {
    int64_t held = 0;
    for (size_t k : AmountsOfKind(kind)) held += role.wallet[k];
    return held;
}

// Takes the cost from the kind's amounts (the caller checked it is held).
void Spend(WorldRole& role, int32_t kind, int64_t cost) {
    for (size_t k : AmountsOfKind(kind)) {
        const int64_t part = std::min(cost, std::max<int64_t>(0, role.wallet[k]));
        role.wallet[k] -= part;
        cost -= part;
    }
}

// The refusal for too little money names the currency the price is in.
int32_t WorldShopShortOfMoneyCode(int32_t kind) {
    static constexpr int32_t codes[kCurrencyKinds] = {fn::kModule92CodeShortOfKind0, fn::kModule92CodeShortOfKind1,
                                                      fn::kModule92CodeShortOfKind2, fn::kModule92CodeShortOfKind3,
                                                      fn::kModule92CodeShortOfKind4};
    return codes[kind];
}

// The coin exchange the world offers when a coin price is short: one unit
// of yuan bao buys kCoinsPerUnit coins. A bound coin price (kind 0) is met
// from the bound yuan bao into the bound coins (the offer's flag 1), any
// other coin price (kinds 1 and 4) from the yuan bao into the coins.
constexpr int64_t kCoinsPerUnit = 1000;

bool CoinKind(int32_t kind) { return kind == 0 || kind == 1 || kind == 4; }

struct Exchange {
    size_t from, to;
};

Exchange ExchangeOf(bool bound) { return bound ? Exchange{kBoundYuanBao, kBoundCoins} : Exchange{kYuanBao, kCoins}; }

}  // namespace

void World::ShopRoutes(Routes& routes) {
    // A purchase not kept is answered by the bought reply with the failure.
    Add(routes, kPurchase, {&World::Purchase, false, false, Turn::kAlone, net::Msg0368::kMessageId});
    Add(routes, kSellSlot, {&World::SellSlot});
    // A sale not kept is answered by the selection's bare reply, which keeps
    // the selection for the player.
    Add(routes, kSellSelection, {&World::SellSelection, false, false, Turn::kAlone, fn::kModule88SelectionSentReplyId});
}

void World::Purchase(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0367>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    const GoodsRow* goods = data_.Goods(request->kind, request->itemId);
    const int32_t times = request->times;
    if (!goods || times < 1 || !KnownKind(goods->priceKind)) {
        Send(link, MakeFrame(net::Msg0368::kMessageId, kCodeBadRequest, {}));
        return;
    }
    // Each cost item: its count a unit x the count bought, from the bag.
    for (const auto& [costItem, perUnit] : goods->costs) {
        const int64_t need = int64_t(perUnit) * times;
        const int64_t owned = HeldAmount(role->id, costItem);
        if (owned < need) {
            Log("role " + std::to_string(role->id) + " has " + std::to_string(owned) + " of the " +
                std::to_string(need) + " x item " + std::to_string(costItem) + " that " + std::to_string(times) +
                " x item " + std::to_string(goods->itemId) + " cost: the purchase is refused");
            Send(link, MakeFrame(net::Msg0368::kMessageId, fn::kModule92CodeShortOfItems, {}));
            return;
        }
    }
    const int64_t cost = int64_t(goods->price) * times;
    const int64_t held = Held(*role, goods->priceKind);
    if (held < cost) {
        Log("role " + std::to_string(role->id) + " cannot pay " + std::to_string(cost) + " of currency " +
            std::to_string(goods->priceKind) + " for item " + std::to_string(goods->itemId) + " (has " +
            std::to_string(held) + ")");
        Send(link, MakeFrame(net::Msg0368::kMessageId, WorldShopShortOfMoneyCode(goods->priceKind), {}));
        OfferCoins(link, *role, goods->priceKind, cost - held, goods->itemId);
        return;
    }
    if (!Fits(role->id, {{goods->itemId, times}})) {
        Log("role " + std::to_string(role->id) + " cannot hold " + std::to_string(times) + " x item " +
            std::to_string(goods->itemId) + ": the purchase is refused");
        Send(link, MakeFrame(net::Msg0368::kMessageId, fn::kCodeBagFull, {}));
        return;
    }
    Spend(*role, goods->priceKind, cost);
    store_.SaveRole(*role);
    for (const auto& [costItem, perUnit] : goods->costs) {
        TakeItem(link, role->id, costItem, perUnit * times);
        Log("role " + std::to_string(role->id) + " gave " + std::to_string(perUnit * times) + " x item " +
            std::to_string(costItem) + " for item " + std::to_string(goods->itemId));
    }
    GiveItem(link, role->id, goods->itemId, times);
    SendBalances(link, *role);
    net::Msg0368 bought;
    bought.kind = request->kind;
    bought.itemId = goods->itemId;
    Send(link, FrameOf(bought));
    Log("role " + std::to_string(role->id) + " bought " + std::to_string(times) + " x item " +
        std::to_string(goods->itemId) + " for " + std::to_string(cost) + " of currency " +
        std::to_string(goods->priceKind));
    CountForQuests(link, role->id, 0);
}

void World::SellSlot(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0033>(payload);
    if (!request) return;
    int32_t code = fn::kModule88CodeNotSold;
    if (request->container == kBag)
        for (const WorldItem& item : store_.Items(link.roleId, kBag))
            if (item.slot == request->index) code = Sell(link, {{item.slot, item.amount}});
    if (code != 0) Send(link, MakeFrame(kSellSlot, code, {}));
}

void World::SellSelection(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0369>(payload);
    if (!request) return;
    std::vector<std::pair<int32_t, int32_t>> sale;
    for (const auto& e : request->entries)
        if (e) sale.emplace_back(e->first, e->second);
    // The bare reply empties the client's selection: it comes after a sale;
    // a refused one keeps the selection, for the player to change.
    Send(link, MakeFrame(fn::kModule88SelectionSentReplyId, Sell(link, sale), {}));
}

int32_t World::Sell(Link& link, const std::vector<std::pair<int32_t, int32_t>>& sale) {
    auto role = RoleOf(link);
    if (!role || sale.empty()) return fn::kModule88CodeNotSold;
    std::map<int32_t, WorldItem> bag;
    for (const WorldItem& item : store_.Items(role->id, kBag)) bag[item.slot] = item;
    // Every entry is checked before anything moves: a slot named twice, an
    // amount the slot does not hold or an item the shop does not buy back
    // sells nothing.
    std::map<int32_t, int32_t> sold;
    std::array<int64_t, kWalletKinds> gained{};
    for (const auto& [slot, amount] : sale) {
        auto at = bag.find(slot);
        const ItemRow* row = at == bag.end() ? nullptr : data_.Item(at->second.itemId);
        if (!row || amount < 1 || amount > at->second.amount || sold.count(slot) || row->price < 1 ||
            !KnownKind(row->currency)) {
            Log("role " + std::to_string(role->id) + " cannot sell the bag's slot " + std::to_string(slot));
            return fn::kModule88CodeNotSold;
        }
        sold[slot] = amount;
        // A price in kind 4 (two amounts) is paid into the first of them.
        gained[AmountsOfKind(row->currency).front()] += int64_t(row->price) * amount;
    }
    net::Msg0039 removed;
    removed.container = kBag;
    for (const auto& [slot, amount] : sold) {
        const WorldItem& item = bag[slot];
        store_.PutItem(role->id, MovedItem(item, kBag, slot, item.amount - amount, item.seen));
        auto e = std::make_unique<net::Msg1017>();
        e->index = slot;
        e->amount = amount;
        removed.entries.push_back(std::move(e));
    }
    for (size_t k = 0; k < gained.size(); ++k) role->wallet[k] += gained[k];
    store_.SaveRole(*role);
    Send(link, FrameOf(removed));
    SendBalances(link, *role);
    std::string line = "role " + std::to_string(role->id) + " sells";
    for (const auto& [slot, amount] : sold)
        line += " " + std::to_string(amount) + " x item " + std::to_string(bag[slot].itemId);
    line += " for";
    for (size_t k = 0; k < gained.size(); ++k)
        if (gained[k] != 0) line += " " + std::to_string(gained[k]) + " of amount " + std::to_string(k + 1);
    Log(line);
    return 0;
}

// A coin price short of coins: the offer to exchange the yuan bao that
// cover the shortfall, when the role holds them (nothing otherwise).
void World::OfferCoins(Link& link, const WorldRole& role, int32_t kind, int64_t shortfall, int32_t itemId) {
    if (!CoinKind(kind) || shortfall <= 0) return;
    const bool bound = kind == 0;
    const int64_t units = (shortfall + kCoinsPerUnit - 1) / kCoinsPerUnit;
    if (units > role.wallet[ExchangeOf(bound).from]) return;
    net::Msg0506 offer;
    offer.flag = bound ? 1 : 0;
    offer.offerValue = itemId;
    offer.amount = static_cast<int32_t>(units);
    Send(link, FrameOf(offer));
}

// The exchange confirmed: the units leave the yuan bao the offer named and
// their coins arrive, in one write; too few yuan bao (or no units) are
// refused with the code of that currency and nothing moves.
bool World::ExchangeCoins(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0509>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return false;
    const bool bound = request->flag != 0;
    const Exchange e = ExchangeOf(bound);
    const int64_t units = request->amount;
    if (units < 1 || units > role->wallet[e.from]) {
        Send(link, MakeFrame(net::Msg0506::kMessageId,
                             bound ? fn::kModule92CodeShortOfKind2 : fn::kModule92CodeShortOfKind3, {}));
        return false;
    }
    role->wallet[e.from] -= units;
    role->wallet[e.to] += units * kCoinsPerUnit;
    store_.SaveRole(*role);
    SendBalances(link, *role);
    Log("role " + std::to_string(role->id) + " exchanged " + std::to_string(units) + " units for " +
        std::to_string(units * kCoinsPerUnit) + (bound ? " bound" : "") + " coins");
    return true;
}

}  // namespace devserver
