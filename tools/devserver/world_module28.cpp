// The world's second collection of Module28: each role's level, its
// progress toward the next and the entry in use, kept in the store under
// the module's keys (Module28Names.h; a new role starts where the names
// say). The rules:
//   the state     (11403204) the kept level, progress, the progress a level
//                 needs and the entry in use (Msg0959)
//   the upgrade   (955, the switch) pays the cost the module's table gives
//                 the kept level: its count of the upgrade item from the bag
//                 and its currency from the bound coins, then the coins. The
//                 progress grows by a step; a full bar is the next level,
//                 from no progress. The switch on covers what is missing
//                 with the premium: the item's price for each missing item
//                 and a unit for each started thousand of currency (what the
//                 upgrade panel shows). Short of the item, the currency or
//                 the premium: refused with its code, nothing taken; at the
//                 top level: "错误的请求". The answer is the new state.
//   the choice    (956, an entry id or 0 for none) kept when the kept level
//                 has reached the entry's tier of ten levels; another entry
//                 is refused with "错误的请求" and the kept one stays
#include <optional>
#include <string>

#include "features/module28/Module28Names.h"
#include "features/module92/Module92Names.h"
#include "features/names/FeatureNames.h"
#include "net/messages/Msg0955.h"
#include "net/messages/Msg0956.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0980.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

namespace fn = features::names;

constexpr int32_t kUpgrade = net::Msg0955::kMessageId;
constexpr int32_t kChoose = net::Msg0956::kMessageId;
// An entry of the collection unlocks with its tier: ten levels each.
constexpr int64_t kLevelsPerTier = 10;

std::string GrowthWho(int64_t roleId) { return "role " + std::to_string(roleId); }

struct Growth {
    int32_t level = fn::kModule28StartLevel;
    int64_t progress = fn::kModule28StartProgress;
    int32_t chosenId = fn::kModule28StartChosenId;
};

Growth GrowthOf(WorldStore& store, int64_t roleId) {
    Growth g;
    if (auto v = store.CountOf(roleId, fn::kModule28LevelStoreKey)) g.level = int32_t(*v);
    if (auto v = store.CountOf(roleId, fn::kModule28ProgressStoreKey)) g.progress = *v;
    if (auto v = store.CountOf(roleId, fn::kModule28ChosenStoreKey)) g.chosenId = int32_t(*v);
    return g;
}

void KeepGrowth(WorldStore& store, int64_t roleId, const Growth& g) {
    store.PutCount(roleId, fn::kModule28LevelStoreKey, g.level);
    store.PutCount(roleId, fn::kModule28ProgressStoreKey, g.progress);
    store.PutCount(roleId, fn::kModule28ChosenStoreKey, g.chosenId);
}

void FillState(net::Msg0959& m, const Growth& g, int32_t maxLevel) {
    m.level = g.level;
    // At the top level the bar stands full.
    m.progress = g.level >= maxLevel ? fn::kModule28ProgressMax : g.progress;
    m.progressMax = fn::kModule28ProgressMax;
    m.chosenId = g.chosenId;
}

}  // namespace

void World::GrowthRoutes(Routes& routes) {
    // The collection of a role is the world's; Module28's script answers without one.
    Add(routes, fn::kModule28RequestSecondCommand, {&World::GrowthState, false, true, Turn::kInPlaceOfScripts});
    Add(routes, kUpgrade, {&World::GrowthUpgrade, false, false, Turn::kInPlaceOfScripts, net::Msg0959::kMessageId});
    Add(routes, kChoose, {&World::GrowthChoose, false, false, Turn::kInPlaceOfScripts, net::Msg0980::kMessageId});
}

void World::GrowthState(Link& link, const Bytes&) {
    net::Msg0959 m;
    FillState(m, GrowthOf(store_, link.roleId), data_.growth.maxLevel);
    Send(link, FrameOf(m));
}

void World::GrowthUpgrade(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0955>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    const int64_t roleId = role->id;
    Growth g = GrowthOf(store_, roleId);
    auto refuse = [&](int32_t code, const std::string& why) {
        Log(GrowthWho(roleId) + " cannot upgrade the collection at level " + std::to_string(g.level) + ": " + why);
        Send(link, MakeFrame(net::Msg0959::kMessageId, code, {}));
    };
    const auto cost = data_.growth.costs.find(g.level);
    if (g.level >= data_.growth.maxLevel || cost == data_.growth.costs.end())
        return refuse(kCodeBadRequest, "the top level");
    const auto [needItems, needCurrency] = cost->second;
    const int32_t itemId = fn::kModule28UpgradeItemId;
    const int32_t held = HeldAmount(roleId, itemId);
    const int64_t coins = role->wallet[kBoundCoins] + role->wallet[kCoins];
    const int32_t shortItems = std::max(needItems - held, 0);
    const int64_t shortCurrency = std::max<int64_t>(needCurrency - coins, 0);
    int64_t premium = 0;
    if (shortItems > 0 || shortCurrency > 0) {
        if (!request->switchOn) {
            if (shortItems > 0)
                return refuse(fn::kModule92CodeShortOfItems, "holds " + std::to_string(held) + " of item " +
                                                                 std::to_string(itemId) + ", needs " +
                                                                 std::to_string(needItems));
            return refuse(fn::kModule92CodeShortOfMoney,
                          "holds " + std::to_string(coins) + " coins, needs " + std::to_string(needCurrency));
        }
        const ItemRow* row = data_.Item(itemId);
        const int64_t unit = fn::kModule28CurrencyPerUnit;
        premium = int64_t(row ? row->price : 0) * shortItems + (shortCurrency + unit - 1) / unit;
        if (role->wallet[kYuanBao] < premium)
            return refuse(fn::kModule92CodeShortOfKind3, "holds " + std::to_string(role->wallet[kYuanBao]) +
                                                             " of the premium, the shortfall costs " +
                                                             std::to_string(premium));
    }
    // Paid: the items held up to the need, the bound coins first, the
    // premium for the rest.
    const int64_t paid = needCurrency - shortCurrency;
    const int64_t fromBound = std::min(paid, role->wallet[kBoundCoins]);
    role->wallet[kBoundCoins] -= fromBound;
    role->wallet[kCoins] -= paid - fromBound;
    role->wallet[kYuanBao] -= premium;
    store_.SaveRole(*role);
    if (const int32_t taken = needItems - shortItems; taken > 0) TakeItem(link, roleId, itemId, taken);
    SendBalances(link, *role);
    g.progress += fn::kModule28ProgressStep;
    if (g.progress >= fn::kModule28ProgressMax) {
        g.level += 1;
        g.progress = 0;
    }
    KeepGrowth(store_, roleId, g);
    net::Msg0959 state;
    FillState(state, g, data_.growth.maxLevel);
    Send(link, FrameOf(state));
    Log(GrowthWho(roleId) + " upgrades the collection to level " + std::to_string(g.level) + ", progress " +
        std::to_string(g.progress) + ", for " + std::to_string(needItems - shortItems) + " of item " +
        std::to_string(itemId) + ", " + std::to_string(paid) + " coins and " + std::to_string(premium) +
        " of the premium");
}

void World::GrowthChoose(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0956>(payload);
    if (!request) return;
    const int64_t roleId = link.roleId;
    Growth g = GrowthOf(store_, roleId);
    const int32_t id = request->chosenId;
    bool unlocked = id == 0;
    for (const auto& [tier, entry] : data_.growth.stages)
        if (entry == id && int64_t(tier) * kLevelsPerTier <= g.level) unlocked = true;
    if (!unlocked) {
        Log(GrowthWho(roleId) + " cannot choose entry " + std::to_string(id) + " at level " + std::to_string(g.level) +
            ": not unlocked");
        Send(link, MakeFrame(net::Msg0980::kMessageId, kCodeBadRequest, {}));
        return;
    }
    g.chosenId = id;
    KeepGrowth(store_, roleId, g);
    net::Msg0980 m;
    m.inUseId = id;
    Send(link, FrameOf(m));
    Log(GrowthWho(roleId) + " chooses entry " + std::to_string(id) + " of the collection");
}

}  // namespace devserver
