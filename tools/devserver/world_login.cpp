// The world's game accounts and roles: the login request's account (held
// only with the ticket of that account's sign-in), the role it has, one
// game link an account (a second sign-in replaces the first), and role
// creation with the start of world.json.
#include <algorithm>
#include <optional>

#include "boot/login/LoginNames.h"
#include "boot/start/StartNames.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

using namespace world_kit;

namespace login = boot::login;

namespace {

// The login request (its game account made on first use).
constexpr int32_t kLoginRequest = 2;
// The friends' list of world_social.cpp.
constexpr int32_t kFriendsList = 1;

}  // namespace

int32_t World::Login(Link& link, const std::string& account, const std::string& text19, const std::string& text20) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    link.account.clear();
    link.gameAccount = 0;
    link.roleId = 0;
    if (!session::LoginTicketHolds(sessionKey_, account, text19, text20, session::NowSeconds())) {
        Log("login refused: the request's session texts are no ticket of its account's sign-in");
        return login::kCodeBadTicket;
    }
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
        return kCodeSystemError;
    }
    link.account = account;
    link.roleId = role ? role->id : 0;
    link.chatTicket = session::RandomHex(16);
    // One game link an account: an earlier one is told its session ended
    // (the heartbeat reply's code) and closed, its character leaves the
    // others' view now, and the chat links of its role close with it.
    for (const auto& l : links_) {
        if (l.get() == &link || l->chat || l->gameAccount != link.gameAccount) continue;
        Send(*l, MakeFrame(boot::StartNames::kHeartbeatReplyId, boot::StartNames::kSessionEndedCode, {}));
        const int64_t replaced = l->roleId;
        LeaveMap(*l);
        l->inMap = false;
        l->mapId = 0;
        l->roleId = 0;
        l->gameAccount = 0;
        l->account.clear();
        l->chatTicket.clear();
        if (l->close) l->close();
        for (const auto& c : links_)
            if (c->chat && replaced != 0 && c->roleId == replaced) {
                c->roleId = 0;
                if (c->close) c->close();
            }
        Log("account " + std::to_string(link.gameAccount) + " signs in again: its earlier connection " +
            std::to_string(l->id) + " is closed");
    }
    return 0;
}

std::optional<session::LoginTicket> World::TicketFor(const std::string& userId, const std::string& token) const {
    if (!session::AccessTokenHolds(sessionKey_, token, userId, session::NowSeconds())) return std::nullopt;
    return session::MakeLoginTicket(sessionKey_, userId, session::NowSeconds() + session::kLifetimeSeconds);
}

int32_t World::PowerOf(const WorldRole& role) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return Power(role);
}

std::optional<WorldRole> World::RoleOf(const Link& link) {
    if (link.roleId == 0) return std::nullopt;
    return store_.RoleById(link.roleId);
}

bool World::NameTaken(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return store_.NameTaken(name);
}

int64_t World::AgeOf(const WorldRole& role) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const int64_t now = wall_clock::NowSeconds();
    const std::optional<int64_t> made = store_.MadeAt(role.id);
    if (!made) store_.SetMadeAt(role.id, now);
    return std::max<int64_t>(0, now - made.value_or(now));
}

std::optional<int64_t> World::MadeAtOf(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return store_.MadeAt(roleId);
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
    // The role, its start bag, extra bag and stores, what it wears and its
    // first quest, made together or not at all.
    std::optional<WorldRole> made;
    std::string why;
    const bool kept = Atomically(
        login::kCreateRoleId, &link,
        [&] {
            made = store_.CreateRole(role, kFirstRoleId);
            if (!made) return;
            store_.SetMadeAt(made->id, wall_clock::NowSeconds());
            for (const auto& [slot, item, amount, star] : data_.start.bag)
                store_.PutItem(made->id, {kBag, slot, item, amount, star, true});
            for (const auto& [slot, item, amount, star] : data_.start.extraBag)
                store_.PutItem(made->id, {kExtraBag, slot, item, amount, star, true});
            for (const auto& [slot, item, amount, star] : data_.start.drawStore)
                store_.PutItem(made->id, {kDrawStore, slot, item, amount, star, true});
            for (const auto& [part, item, star] : data_.start.WornOf(job))
                store_.PutItem(made->id, {kWorn, part, item, 1, star, true});
            if (data_.start.firstQuest != 0) store_.PutQuest(made->id, {data_.start.firstQuest, kQuestOffered, 0});
            for (int64_t other : data_.start.friends) store_.PutInList(made->id, kFriendsList, other);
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
