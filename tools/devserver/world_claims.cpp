// Rewards a module's script gives once a role (module_script.h's claim):
// the items into the bag as every gain goes there, the wallet amounts into
// the wallet, and the claim's key kept with the role, in one transaction.
#include <string>
#include <utility>
#include <vector>

#include "features/names/FeatureNames.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

int32_t World::Claim(Link& link, const std::string& key, const std::vector<ScriptReward>& rewards) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (link.roleId == 0) return kCodeBadRequest;
    int32_t code = 0;
    std::string why;
    const bool kept = Atomically(
        0, &link,
        [&] {
            if (store_.ClaimsOf(link.roleId).count(key)) {
                Log("role " + std::to_string(link.roleId) + " claimed " + key + " before: refused");
                code = kCodeBadRequest;
                return;
            }
            std::vector<std::pair<int32_t, int32_t>> items;
            bool wallet = false;
            for (const ScriptReward& r : rewards) {
                if (r.item != 0)
                    items.emplace_back(r.item, static_cast<int32_t>(r.amount));
                else
                    wallet = true;
            }
            // All of it or nothing: a bag that cannot take every item gets none.
            if (!items.empty() && !GiveItems(link, link.roleId, items)) {
                Log("role " + std::to_string(link.roleId) + " cannot claim " + key + ": the bag is full");
                code = features::names::kCodeBagFull;
                return;
            }
            if (wallet) {
                auto role = RoleOf(link);
                if (!role) {
                    code = kCodeBadRequest;
                    return;
                }
                for (const ScriptReward& r : rewards)
                    if (r.item == 0 && r.wallet >= 0 && size_t(r.wallet) < role->wallet.size())
                        role->wallet[size_t(r.wallet)] += r.amount;
                store_.SaveRole(*role);
                SendBalances(link, *role);
            }
            store_.PutClaim(link.roleId, key);
            Log("role " + std::to_string(link.roleId) + " claimed " + key);
        },
        &why);
    if (!kept) {
        Log("the claim " + key + " of role " + std::to_string(link.roleId) + " not kept: " + why);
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
