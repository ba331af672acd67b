// A role's death and its revival: a role struck to 0 health dies (the
// monsters forget it; its killer is kept, and named again when it signs in
// still dead), and the revive popup's requests bring it back: at
// the revive point for nothing (revive kind 1, the countdown's own request
// too), in place with the revive item or one of the role's free revivals
// (kind 2 with the item), or in place for the paid revive's price (444,
// after its offer, 442).
// The rules (world_data.h): the revival gives back the whole health; the
// paid revive costs kRevivePricePerCount x max(1, the offer's price count)
// of the offer's price kind (world.json "revive").
#include <algorithm>

#include "features/module92/Module92Names.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0055.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0442.h"
#include "net/messages/Msg0443.h"
#include "net/messages/Msg0444.h"
#include "net/messages/Msg0621.h"
#include "scene/main/MainSceneNames.h"
#include "ui/popup/PopupNames.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace {

constexpr int32_t kReviveRequest = 55;
constexpr int32_t kReviveOffer = 442;
constexpr int32_t kPaidRevive = 444;
// The revive kind of a revival with the revive item, in place.
constexpr int32_t kItemRevive = 2;
// The group the revive point's place gives (the map entry's).
constexpr int32_t kEntryGroup = 1;

// The refusal of a paid revive for too little money names the currency of
// the wallet amount it is paid in (amounts 1-4 are the currency kinds 3-0).
int32_t ShortOfMoneyCode(int32_t walletAmount) {
    namespace fn = features::names;
    static constexpr int32_t byKind[4] = {fn::kModule92CodeShortOfKind0, fn::kModule92CodeShortOfKind1,
                                          fn::kModule92CodeShortOfKind2, fn::kModule92CodeShortOfKind3};
    return walletAmount >= 1 && walletAmount <= 4 ? byKind[4 - walletAmount] : fn::kModule92CodeShortOfMoney;
}

// The health record of a revival: the role stands with its health.
World::Bytes RevivalFrame(const WorldRole& role) {
    net::Msg0058 revived;
    revived.entityId = role.id;
    revived.change->changeKind = 1;
    revived.change->value = role.health;
    revived.change->sourceId = role.id;
    revived.change->newValue = role.health;
    revived.change->hitKind = kRevival;
    return FrameOf(revived);
}

}  // namespace

void World::SendRevival(Link& link, const WorldRole& role) { Send(link, RevivalFrame(role)); }

void World::ReviveRoutes(Routes& routes) {
    Add(routes, kReviveRequest, {&World::ReviveRequest});
    Add(routes, kReviveOffer, {&World::ReviveOffer});
    Add(routes, kPaidRevive, {&World::PaidRevive});
}

void World::RoleDies(Link&, WorldRole& role, const Monster& killer) {
    // The monsters forget the dead: none strikes it again.
    for (auto& [id, m] : field_.monsters)
        m.foes.erase(std::remove(m.foes.begin(), m.foes.end(), role.id), m.foes.end());
    // Who struck it down stays with the dead: a sign-in while it lies there
    // names the killer again, as the fall did.
    store_.SetKillerOf(role.id, WorldKiller{killer.spawn.entityId, data_.monsters[killer.spawn.monster].name});
    Log("role " + std::to_string(role.id) + " killed by monster " + std::to_string(killer.spawn.entityId) + " (" +
        data_.monsters[killer.spawn.monster].name + ")");
}

void World::ReviveRequest(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0055>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    if (role->health > 0) {
        // Alive already (a popup's second request): its health again, as a
        // revival, so that a client that has it lying stands it up.
        Log("role " + std::to_string(role->id) + " asks to be revived, alive");
        SendRevival(link, *role);
        return;
    }
    if (request->mode != kItemRevive || request->value == 0) {
        // The standard revival: at the revive point, for nothing.
        Revive(link, *role, true);
        return;
    }
    // In place with the revive item: one taken from the bag, or, without
    // it, one of the role's free revivals.
    if (request->value == ui::popup::kReviveItemId && HeldAmount(role->id, ui::popup::kReviveItemId) >= 1) {
        TakeItem(link, role->id, ui::popup::kReviveItemId, 1);
        Log("role " + std::to_string(role->id) + " uses the revive item");
        Revive(link, *role, false);
        return;
    }
    const int32_t used = store_.RevivesUsed(role->id);
    if (request->value != ui::popup::kReviveItemId || used >= data_.rules.freeRevives) {
        Log("role " + std::to_string(role->id) + " has no revive item " + std::to_string(request->value) +
            " and no free revival left");
        Send(link, MakeFrame(kReviveRequest, kCodeBadRequest, {}));
        return;
    }
    store_.SetRevivesUsed(role->id, used + 1);
    Log("role " + std::to_string(role->id) + " uses a free revival (" + std::to_string(used + 1) + " of " +
        std::to_string(data_.rules.freeRevives) + ")");
    Revive(link, *role, false);
}

int32_t World::FreeRevivesLeft(const WorldRole& role) {
    return std::max(0, data_.rules.freeRevives - store_.RevivesUsed(role.id));
}

void World::ReviveOffer(Link& link, const Bytes& payload) {
    if (!Read<net::Msg0442>(payload)) return;
    net::Msg0443 offer;
    offer.priceCount = data_.rules.revivePriceCount;
    offer.availableCount = 1;
    Send(link, FrameOf(offer));
}

void World::PaidRevive(Link& link, const Bytes& payload) {
    auto request = Read<net::Msg0444>(payload);
    auto role = RoleOf(link);
    if (!request || !role) return;
    if (role->health > 0) {
        Log("role " + std::to_string(role->id) + " asks for a paid revive, alive");
        SendRevival(link, *role);
        return;
    }
    const int64_t price = int64_t(ui::popup::kRevivePricePerCount) * std::max(1, data_.rules.revivePriceCount);
    int64_t& purse = role->wallet[size_t(data_.rules.revivePriceKind - 1)];
    if (purse < price) {
        Log("role " + std::to_string(role->id) + " cannot pay " + std::to_string(price) + " for a revive (has " +
            std::to_string(purse) + ")");
        Send(link, MakeFrame(kPaidRevive, ShortOfMoneyCode(data_.rules.revivePriceKind), {}));
        return;
    }
    purse -= price;
    Log("role " + std::to_string(role->id) + " pays " + std::to_string(price) + " of wallet " +
        std::to_string(data_.rules.revivePriceKind) + " for a revive");
    SendBalances(link, *role);
    Revive(link, *role, false);
}

void World::SendKillerOfDead(Link& link, const WorldRole& role) {
    if (role.health > 0) return;
    const std::optional<WorldKiller> killer = store_.KillerOf(role.id);
    if (!killer) return;
    net::Msg0621 m;
    m.killerId = killer->id;
    m.name = killer->name;
    Send(link, FrameOf(m));
}

void World::Revive(Link& link, WorldRole& role, bool atRevivePoint) {
    role.health = MaxHealth(role);
    store_.SaveRole(role);
    store_.ForgetKillerOf(role.id);
    if (atRevivePoint) {
        // It stands at the map's entry: its own place there, and the others
        // see it leave where it fell and stand there.
        PlaceAt(link, scene::mainnames::kDevEntryX, scene::mainnames::kDevEntryY);
        net::Msg0056 place;
        place.mapX = link.mapX;
        place.mapY = link.mapY;
        place.groupId = kEntryGroup;
        Send(link, FrameOf(place));
        net::Msg0007 gone;
        gone.entityId = role.id;
        for (const auto& l : links_) {
            if (l.get() == &link || !l->inMap || l->chat || l->roleId == 0 || l->roleId == role.id) continue;
            Send(*l, FrameOf(gone));
            SendPlayer(*l, link, role);
        }
    }
    ToMap(RevivalFrame(role));
    Log("role " + std::to_string(role.id) + " revives " + (atRevivePoint ? "at the revive point" : "in place") +
        ": health " + std::to_string(role.health));
}

}  // namespace devserver
