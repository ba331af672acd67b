// The world's game accounts and roles: the login request's account, the
// role it has, and role creation with the start of world.json.
#include "boot/login/LoginNames.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace login = boot::login;

namespace {

// The login request (its game account made on first use).
constexpr int32_t kLoginRequest = 2;

}  // namespace

std::optional<WorldRole> World::Login(Link& link, const std::string& account) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::optional<WorldRole> role;
    std::string why;
    const bool kept = Atomically(
        kLoginRequest, &link,
        [&] {
            link.gameAccount = store_.GameAccountOf(account);
            role = store_.RoleOfAccount(link.gameAccount);
        },
        &why);
    if (!kept) {
        Log("a login not kept: " + why);
        link.gameAccount = 0;
        link.roleId = 0;
        return std::nullopt;
    }
    link.roleId = role ? role->id : 0;
    return role;
}

std::optional<WorldRole> World::RoleOf(const Link& link) {
    if (link.roleId == 0) return std::nullopt;
    return store_.RoleById(link.roleId);
}

int32_t World::CreateRole(Link& link, const std::string& name, int32_t job) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (link.gameAccount == 0) return login::kCodeBadName;
    if (store_.RoleOfAccount(link.gameAccount)) return login::kCodeHasRole;
    WorldRole role;
    role.gameAccount = link.gameAccount;
    role.name = name;
    role.job = job;
    role.sex = link.sex;
    role.level = data_.start.level;
    role.experience = data_.start.experience;
    role.health = data_.start.health;
    role.mana = data_.start.mana;
    role.power = data_.start.power;
    role.wallet = data_.start.wallet;
    // The role, its start bag, what it wears and its first quest, made
    // together or not at all.
    std::optional<WorldRole> made;
    std::string why;
    const bool kept = Atomically(
        login::kCreateRoleId, &link,
        [&] {
            made = store_.CreateRole(role, kFirstRoleId);
            if (!made) return;
            for (const auto& [slot, item, amount, star] : data_.start.bag)
                store_.PutItem(made->id, {kBag, slot, item, amount, star, true});
            for (const auto& [part, item, star] : data_.start.WornOf(job))
                store_.PutItem(made->id, {kWorn, part, item, 1, star, true});
            if (data_.start.firstQuest != 0) store_.PutQuest(made->id, {data_.start.firstQuest, kQuestOffered, 0});
        },
        &why);
    if (!kept) {
        Log("role '" + name + "' not made: " + why);
        return kCodeSystemError;
    }
    if (!made) return login::kCodeNameTaken;
    link.roleId = made->id;
    Log("role " + std::to_string(made->id) + " '" + name + "' made (job " + std::to_string(job) + ", sex " +
        std::to_string(link.sex) + ", level " + std::to_string(made->level) + ")");
    return 0;
}

}  // namespace devserver
