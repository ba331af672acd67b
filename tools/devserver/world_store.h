// The development world's lasting state: one SQLite file in the world's
// folder (world.sqlite). It keeps the game accounts (one per account of the
// account server), their roles and each role's values, wallet, items and
// quests; a restart of the server finds them as they were. Every statement
// takes its values as bound parameters.
//
// Every change runs in a transaction (Transaction): a request's writes land
// all together or not at all, so a server killed at any point, or a write
// that fails (a full disk), leaves the store as it was before the request.
// One game server keeps a folder: the store holds FOLDER/world.lock (an
// exclusive lock) as long as it is open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace devserver {

// The currencies of the own character's balances, in their record's order.
inline constexpr int kWalletKinds = 9;

struct WorldRole {
    int64_t id = 0;
    int64_t gameAccount = 0;
    std::string name;
    int32_t job = 0;
    int32_t sex = 0;
    int32_t level = 1;
    int64_t experience = 0;
    int32_t health = 0;
    int32_t mana = 0;
    int32_t power = 0;
    std::array<int64_t, kWalletKinds> wallet{};
};

// The monster that struck a role down: its entity id and name.
struct WorldKiller {
    int64_t id = 0;
    std::string name;
};

// The role's variant in its own and others' records (1 or 2): its sex, the
// one of the random name it took; a role made without asking for one is the
// first.
inline int32_t CharacterVariant(const WorldRole& role) { return role.sex == 2 ? 2 : 1; }

struct WorldItem {
    int32_t container = 0;
    int32_t slot = 0;
    int32_t itemId = 0;
    int32_t amount = 0;
    // The item's star level (its details' first value; 0 for none): it
    // stays with the item wherever it is moved or worn.
    int32_t star = 0;
    // Whether the player has seen it since it arrived (its new mark gone):
    // what the role starts with is seen, what arrives later is new until
    // the client says it was looked at, or the bag closes.
    bool seen = false;
    // The gems set in its sockets (Module58), [gem, value] in socket order:
    // the normal sockets' and the special ones'. They stay with the item
    // as its star level does.
    std::vector<std::pair<int32_t, int32_t>> gems{}, specialGems{};
};

// The item moved to another place: the same item, its star level and gems.
inline WorldItem MovedItem(const WorldItem& from, int32_t container, int32_t slot, int32_t amount, bool seen) {
    WorldItem to = from;
    to.container = container;
    to.slot = slot;
    to.amount = amount;
    to.seen = seen;
    return to;
}

struct WorldQuest {
    int32_t questId = 0;
    int32_t state = 0;
    int32_t progress = 0;
};

// A monster or an object of the map as the store keeps it: its health (0:
// dead) and, while it is down, when it stands again (the wall clock's
// milliseconds since the epoch; 0: it stands).
struct FieldEntity {
    int64_t id = 0;
    int32_t health = 0;
    int64_t standsAtMs = 0;
};

// A drop lying on the map.
struct FieldDrop {
    int64_t id = 0;
    int32_t itemId = 0;
    int32_t amount = 0;
    int32_t x = 0, y = 0;
    int64_t owner = 0;  // 0: everyone's
};

class Statement;

// A fault the tests plant in the store: the Nth write (a statement that
// changes the store, or the commit) of the first request of the id fails as
// it does on a full disk, or ends the process there as a kill does.
struct WriteFault {
    int32_t requestId = 0;  // 0: none
    int write = 0;          // 1: the request's first write
    bool kill = false;
};

class WorldStore {
public:
    WorldStore() = default;
    ~WorldStore();
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    // Opens FOLDER/world.sqlite, made when there is no such file (an empty
    // or damaged one is refused), and takes the folder's lock; false with a
    // one-line reason (another game server keeps the folder: its lock held).
    bool Open(const std::string& folder, std::string* error);

    // Runs `change` as one transaction (BEGIN IMMEDIATE ... COMMIT): its
    // writes land together, or none does when one of them fails, `change`
    // throws or the commit fails (then rolled back). `requestId` names the
    // request for a planted fault. A transaction inside another is part of
    // the outer one. False with the reason of the first failure.
    bool Transaction(int32_t requestId, const std::function<void()>& change, std::string* error);
    void Plant(const WriteFault& fault);

    // The game account of an account server's account, made on first use.
    int64_t GameAccountOf(const std::string& account);
    std::optional<WorldRole> RoleOfAccount(int64_t gameAccount);
    std::optional<WorldRole> RoleById(int64_t roleId);
    bool NameTaken(const std::string& name);
    // A new role (its id given by the store, from firstId on); nullopt when
    // the name is taken.
    std::optional<WorldRole> CreateRole(WorldRole role, int64_t firstId);
    // Writes the role's values and wallet.
    void SaveRole(const WorldRole& role);

    std::vector<WorldItem> Items(int64_t roleId, int32_t container);
    // Sets a slot (amount 0 empties it).
    void PutItem(int64_t roleId, const WorldItem& item);
    // Marks the bag's slot (every slot for -1) seen.
    void SeeItems(int64_t roleId, int32_t container, int32_t slot);

    // The roles whose names hold the text (every role for an empty one), in
    // the order of their ids.
    std::vector<WorldRole> RolesNamed(const std::string& text);

    // A role's lists of other players (the friends' list, the blocked list:
    // world_social.cpp), in the order they were put there.
    std::vector<int64_t> PlayerList(int64_t roleId, int32_t kind);
    void PutInList(int64_t roleId, int32_t kind, int64_t other);
    void TakeFromList(int64_t roleId, int32_t kind, int64_t other);

    std::vector<WorldQuest> Quests(int64_t roleId);
    std::optional<WorldQuest> Quest(int64_t roleId, int32_t questId);
    void PutQuest(int64_t roleId, const WorldQuest& quest);

    // The map the role is on (0: none kept, the development map).
    int32_t MapOf(int64_t roleId);
    void SetMapOf(int64_t roleId, int32_t mapId);
    // When the role's timed stay on a map ends (Unix ms of the server's
    // clock); none when the role has no stay kept on that map.
    std::optional<int64_t> StayEndOf(int64_t roleId, int32_t mapId);
    void SetStayEnd(int64_t roleId, int32_t mapId, int64_t endsUnixMs);

    // How many of its free revivals the role has used.
    // When the role was made (Unix seconds); none for a role of a store
    // made before the roles' times were kept.
    std::optional<int64_t> MadeAt(int64_t roleId);
    void SetMadeAt(int64_t roleId, int64_t unixSeconds);
    int32_t RevivesUsed(int64_t roleId);
    void SetRevivesUsed(int64_t roleId, int32_t used);
    // Who struck the role down, kept while it lies dead (none once revived).
    std::optional<WorldKiller> KillerOf(int64_t roleId);
    void SetKillerOf(int64_t roleId, const WorldKiller& killer);
    void ForgetKillerOf(int64_t roleId);

    // A role's dice board as the board's rules keep it (world_board.cpp);
    // none before the role first opens it.
    std::optional<std::string> BoardOf(int64_t roleId);
    void PutBoard(int64_t roleId, const std::string& state);

    // The keys of the rewards the role has claimed (a module's claim, once a
    // key: module_script.h), and one more claimed.
    std::set<std::string> ClaimsOf(int64_t roleId);
    void PutClaim(int64_t roleId, const std::string& key);

    // A count the role keeps under a fixed key (world_items.cpp's open
    // extra bag slots, world_sale.cpp's bought rows); none before the first.
    std::optional<int64_t> CountOf(int64_t roleId, const std::string& key);
    void PutCount(int64_t roleId, const std::string& key, int64_t value);
    // Gives the role another name (the caller checked that no other role
    // has it).
    void RenameRole(int64_t roleId, const std::string& name);

    // The map's field: its monsters' and objects' states and its drops. A
    // new store has none until the field is laid out from the data, once.
    bool FieldLaid();
    // Lays the field out (its states and drops, and that it is laid) in one
    // transaction; false with the reason.
    bool LayField(const std::vector<FieldEntity>& entities, const std::vector<FieldDrop>& drops, std::string* error);
    std::vector<FieldEntity> FieldEntities();
    void PutFieldEntity(const FieldEntity& entity);
    std::vector<FieldDrop> FieldDrops();
    void PutFieldDrop(const FieldDrop& drop);
    void RemoveFieldDrop(int64_t dropId);

private:
    bool Exec(const char* sql, std::string* error);
    // Runs a statement that changes the store; false (and the transaction
    // failed with the reason) when it, or a fault planted at it, fails.
    bool Write(Statement& s);
    // After a read: a statement that failed fails the transaction.
    void Check(const Statement& s);
    void Fail(const std::string& why);
    // A role's one number in a table of one row a role: SELECT reads it (0
    // when the role has no row), UPSERT writes it (both constant texts, the
    // role and the value bound).
    int32_t RoleNumber(const char* select, int64_t roleId);
    void SetRoleNumber(const char* upsert, int64_t roleId, int32_t value);
    // Whether the planted fault falls on this write (a kill does not return).
    bool Faulted();

    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    std::recursive_mutex mutex_;
    bool inTransaction_ = false;
    int32_t requestId_ = 0;
    int writes_ = 0;       // of the running transaction
    std::string failure_;  // its first failure
    WriteFault fault_;
    bool faultSpent_ = false;
};

}  // namespace devserver
