// Rewards a module's script gives once a role (module_script.h's claim):
// the items into the bag as every gain goes there, the wallet amounts into
// the wallet, and the claim's keys kept with the role, in one transaction.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "features/names/FeatureNames.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

int32_t World::Claim(Link& link, const std::vector<ScriptClaim>& claims) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (link.roleId == 0 || claims.empty()) return kCodeBadRequest;
    int32_t code = 0;
    std::string why;
    std::string named;
    for (const ScriptClaim& c : claims) named += (named.empty() ? "" : ",") + c.key;
    const bool kept = Atomically(
        0, &link,
        [&] {
            // The keys claimed before are passed over; with none left the
            // claim is refused.
            const std::set<std::string> before = store_.ClaimsOf(link.roleId);
            std::vector<const ScriptClaim*> open;
            for (const ScriptClaim& c : claims)
                if (!before.count(c.key)) open.push_back(&c);
            if (open.empty()) {
                Log("role " + std::to_string(link.roleId) + " claimed " + named + " before: refused");
                code = kCodeBadRequest;
                return;
            }
            std::vector<std::pair<int32_t, int32_t>> items;
            bool wallet = false;
            auto role = RoleOf(link);
            for (const ScriptClaim* c : open)
                for (const ScriptReward& r : c->rewards) {
                    if (r.item == 0) {
                        wallet = true;
                        continue;
                    }
                    int32_t item = r.item;
                    if (!r.byLook.empty()) {
                        const size_t look = role ? size_t(CharacterVariant(*role) - 1) : 0;
                        item = r.byLook[std::min(look, r.byLook.size() - 1)];
                    }
                    items.emplace_back(item, static_cast<int32_t>(r.amount));
                }
            if (wallet && !role) {
                code = kCodeBadRequest;
                return;
            }
            // All of it or nothing: a bag that cannot take every item of
            // every open key gets none, and no key is kept.
            if (!items.empty() && !GiveItems(link, link.roleId, items)) {
                Log("role " + std::to_string(link.roleId) + " cannot claim " + named + ": the bag is full");
                code = features::names::kCodeBagFull;
                return;
            }
            if (wallet) {
                for (const ScriptClaim* c : open)
                    for (const ScriptReward& r : c->rewards)
                        if (r.item == 0 && r.wallet >= 0 && size_t(r.wallet) < role->wallet.size())
                            role->wallet[size_t(r.wallet)] += r.amount;
                store_.SaveRole(*role);
                SendBalances(link, *role);
            }
            for (const ScriptClaim* c : open) {
                store_.PutClaim(link.roleId, c->key);
                Log("role " + std::to_string(link.roleId) + " claimed " + c->key);
            }
        },
        &why);
    if (!kept) {
        Log("the claim " + named + " of role " + std::to_string(link.roleId) + " not kept: " + why);
        return kCodeSystemError;
    }
    return code;
}

std::set<std::string> World::ClaimsOf(const Link& link) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (link.roleId == 0) return {};
    return store_.ClaimsOf(link.roleId);
}

}  // namespace devserver
