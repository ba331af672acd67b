/*
 * Keeps the game world in one SQLite database per folder, guarded by a lock file: accounts, roles,
 * items, quests, the map's field and the smaller per-role records. Open has to succeed before
 * anything else is called. A request's changes run inside Transaction, which commits them together
 * or rolls them back. Failed reads and writes are noted through Check and Write, which hand the
 * reason to Fail, and the first reason kept there decides the outcome. Outside a transaction each
 * statement stands alone and a failure is only logged. Methods that touch the data take the same
 * recursive mutex, so they can call one another.
 */
#include "world_store.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "sqlite_store.h"

namespace devserver {

namespace {

// Runs again at each Open, so the CREATE statements have to tolerate tables that exist. IF NOT
// EXISTS leaves an old table as it is: a column added to a CREATE here does not reach a store made
// earlier, and needs an ALTER TABLE in Open as well. The UNIQUE marks on roles hold the rules that
// a game account has one role and that no two roles share a name.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS accounts(account TEXT PRIMARY KEY, game_account INTEGER NOT NULL UNIQUE);"
    "CREATE TABLE IF NOT EXISTS roles(id INTEGER PRIMARY KEY, game_account INTEGER NOT NULL UNIQUE,"
    " name TEXT NOT NULL UNIQUE, job INTEGER NOT NULL, sex INTEGER NOT NULL, level INTEGER NOT NULL,"
    " experience INTEGER NOT NULL, health INTEGER NOT NULL, mana INTEGER NOT NULL, power INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS wallet(role INTEGER NOT NULL, kind INTEGER NOT NULL, amount INTEGER NOT NULL,"
    " PRIMARY KEY(role, kind));"
    "CREATE TABLE IF NOT EXISTS items(role INTEGER NOT NULL, container INTEGER NOT NULL, slot INTEGER NOT NULL,"
    " item INTEGER NOT NULL, amount INTEGER NOT NULL, star INTEGER NOT NULL DEFAULT 0,"
    " seen INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(role, container, slot));"
    "CREATE TABLE IF NOT EXISTS quests(role INTEGER NOT NULL, quest INTEGER NOT NULL, state INTEGER NOT NULL,"
    " progress INTEGER NOT NULL, PRIMARY KEY(role, quest));"
    "CREATE TABLE IF NOT EXISTS revives(role INTEGER PRIMARY KEY, used INTEGER NOT NULL);"
    // Who struck each dead role down (the monster's entity id and name).
    "CREATE TABLE IF NOT EXISTS role_killers(role INTEGER PRIMARY KEY, killer INTEGER NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS role_maps(role INTEGER PRIMARY KEY, map INTEGER NOT NULL);"
    // The end of each role's timed stay (Unix ms), on the map it began on.
    "CREATE TABLE IF NOT EXISTS role_stays(role INTEGER PRIMARY KEY, map INTEGER NOT NULL, ends INTEGER NOT NULL);"
    // When each role was made (Unix seconds of the server's clock).
    "CREATE TABLE IF NOT EXISTS role_made(role INTEGER PRIMARY KEY, made INTEGER NOT NULL);"
    // The map's field: whether it was laid out, its monsters and objects, its drops.
    "CREATE TABLE IF NOT EXISTS field_state(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS field_entities(id INTEGER PRIMARY KEY, health INTEGER NOT NULL,"
    " stands_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS field_drops(id INTEGER PRIMARY KEY, item INTEGER NOT NULL, amount INTEGER NOT NULL,"
    " x INTEGER NOT NULL, y INTEGER NOT NULL, owner INTEGER NOT NULL);"
    // Each role's dice board (world_board.cpp): its state as one JSON text.
    "CREATE TABLE IF NOT EXISTS boards(role INTEGER PRIMARY KEY, state TEXT NOT NULL);"
    // The rewards each role has claimed, by the claim's key (a module's
    // script names it: module_script.h).
    "CREATE TABLE IF NOT EXISTS claims(role INTEGER NOT NULL, key TEXT NOT NULL, PRIMARY KEY(role, key));"
    // Each role's counts the systems keep by a fixed key (the extra bag's
    // open slots, what it bought of a limited row).
    "CREATE TABLE IF NOT EXISTS role_counts(role INTEGER NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL,"
    " PRIMARY KEY(role, key));"
    "CREATE TABLE IF NOT EXISTS player_lists(role INTEGER NOT NULL, kind INTEGER NOT NULL, other INTEGER NOT NULL,"
    " PRIMARY KEY(role, kind, other));";

// RoleFrom reads these by position, so a column added or moved here must change there too.
constexpr const char* kRoleColumns = "id, game_account, name, job, sex, level, experience, health, mana, power";

// Fills all but the wallet, which has its own table and is added by RoleById. Ids, the game
// account and the experience stay 64 bits wide; the other numbers are narrowed to 32.
WorldRole RoleFrom(const Statement& s) {
    WorldRole r;
    r.id = s.Int(0);
    r.gameAccount = s.Int(1);
    r.name = s.Text(2);
    r.job = int32_t(s.Int(3));
    r.sex = int32_t(s.Int(4));
    r.level = int32_t(s.Int(5));
    r.experience = s.Int(6);
    r.health = int32_t(s.Int(7));
    r.mana = int32_t(s.Int(8));
    r.power = int32_t(s.Int(9));
    return r;
}

}  // namespace

// The database closes before the lock is let go, so the next server to get the lock never meets
// this one's open connection.
WorldStore::~WorldStore() {
    if (db_) sqlite3_close(db_);
    if (lockFd_ >= 0) ::close(lockFd_);  // the lock goes with it
}

// Reports a failure to its caller only: it neither calls Fail nor counts as a write for a planted
// fault. Transaction relies on that for BEGIN, COMMIT and ROLLBACK.
bool WorldStore::Exec(const char* sql, std::string* error) { return ExecSql(db_, sql, error); }

// Takes the lock before touching the database, so a server that is refused has changed nothing in
// it. When a later step fails the lock stays held until the destructor runs.
bool WorldStore::Open(const std::string& folder, std::string* error) {
    // One game server a folder: the lock is held for the life of the
    // process (a second server, or a second world of this one, is refused).
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, opening the lock file
    // below fails and gives the reason.
    std::filesystem::create_directories(folder, ec);
    const std::string lock = (std::filesystem::path(folder) / "world.lock").string();
    // Close-on-exec keeps a program started by this process from inheriting the descriptor, which
    // would hold the lock after the server is gone.
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        if (error) *error = "cannot open " + lock + ": " + std::strerror(errno);
        return false;
    }
    // The lock belongs to the open descriptor and not to the file's existence, so a world.lock
    // left behind by a killed server does not block the next start. LOCK_NB makes a held lock an
    // immediate refusal instead of a wait.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if (error)
            *error = errno == EWOULDBLOCK
                         ? "another game server keeps its world in " + folder + " (" + lock + " is held)"
                         : "cannot lock " + lock + ": " + std::strerror(errno);
        ::close(lockFd_);
        // Marks the descriptor as gone, so the destructor does not close the same number a second
        // time.
        lockFd_ = -1;
        return false;
    }
    if (!OpenSqlite(folder, "world.sqlite", kSchema, "roles", &db_, error)) return false;
    // A store made before the items kept their new marks gets the column
    // (its items count as seen: they were there before).
    bool hasSeen = false;
    {
        // The inner block ends the statement before the ALTER TABLE below changes the table it was
        // reading about.
        Statement s(db_, "SELECT name FROM pragma_table_info('items')");
        while (s.Step()) hasSeen = hasSeen || s.Text(0) == "seen";
    }
    if (!hasSeen && !Exec("ALTER TABLE items ADD COLUMN seen INTEGER NOT NULL DEFAULT 1;", error)) return false;
    // And one made before they kept their gems gets that column (none set).
    bool hasGems = false;
    {
        Statement s(db_, "SELECT name FROM pragma_table_info('items')");
        while (s.Step()) hasGems = hasGems || s.Text(0) == "gems";
    }
    // The items table in kSchema has no gems column, so a fresh store gets it here too. With the
    // column present, Open succeeds without running anything.
    return hasGems || Exec("ALTER TABLE items ADD COLUMN gems TEXT NOT NULL DEFAULT '';", error);
}

// Arms one fault, which fires at most once until the next call. A fault whose requestId is 0 never
// fires. Its write number is counted from 1 within a transaction of the matching request.
void WorldStore::Plant(const WriteFault& fault) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    fault_ = fault;
    faultSpent_ = false;
}

// Runs the change between BEGIN and COMMIT and returns whether it was kept. The mutex is held
// throughout, so no other thread's statement slips into the transaction. Errors do not stop the
// change midway: Write and Check only record them, so the change runs to its end and the verdict
// falls here.
bool WorldStore::Transaction(int32_t requestId, const std::function<void()>& change, std::string* error) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // A call from within a change joins the outer transaction: it has no commit of its own, its
    // error text is not filled in, and false means that something has failed so far, perhaps
    // before this call. An exception passes on to the outer call's catch.
    if (inTransaction_) {
        change();
        return failure_.empty();
    }
    // Set before BEGIN, because Fail records a reason only while this flag is up; otherwise a
    // failed BEGIN would be logged and then reported as success.
    inTransaction_ = true;
    // Faulted compares this id and counts writes_ from zero, so a fault's position is relative to
    // the start of its own request.
    requestId_ = requestId;
    writes_ = 0;
    failure_.clear();
    std::string why;
    if (!Exec("BEGIN IMMEDIATE", &why)) {
        Fail("cannot begin: " + why);
    } else {
        try {
            change();
        } catch (const std::exception& e) {
            // Turns an exception, such as GemsOf meeting unreadable text, into an ordinary
            // failure, so the rollback below still happens and the server goes on.
            Fail(std::string("the request failed: ") + e.what());
        }
        // The commit is the transaction's last write.
        if (failure_.empty() && !Faulted() && !Exec("COMMIT", &why)) Fail("cannot commit: " + why);
        // Reached by a failed statement, an exception, a planted fault or a refused COMMIT.
        // Without it the connection would stay inside the old transaction and the next BEGIN would
        // fail.
        if (!failure_.empty()) Exec("ROLLBACK", nullptr);
    }
    inTransaction_ = false;
    if (error) *error = failure_;
    return failure_.empty();
}

// Keeps the first reason only, since later ones tend to follow from it. An empty reason is
// replaced by a fixed text, because an empty failure_ means success to Transaction and Write.
void WorldStore::Fail(const std::string& why) {
    if (!inTransaction_) {
        // Nothing to roll back: said where the server's log is.
        std::cout << "world: the store failed outside a request: " << why << std::endl;
        return;
    }
    if (failure_.empty()) failure_ = why.empty() ? "a write failed" : why;
}

// Counts a write and tells whether it is the one to fail. The counter moves only when the earlier
// conditions pass, that is in a transaction of the fault's own request while the fault is unspent.
// For a change of three writes, fault write 2 stops the second, and 4 stops the COMMIT.
bool WorldStore::Faulted() {
    if (!inTransaction_ || fault_.requestId == 0 || faultSpent_ || fault_.requestId != requestId_ ||
        ++writes_ != fault_.write)
        return false;
    faultSpent_ = true;
    // SIGKILL runs no destructors and no rollback, so the open transaction is left uncommitted and
    // SQLite drops it at the next start. The line above is flushed by std::endl, as nothing could
    // be printed afterwards.
    if (fault_.kill) {
        std::cout << "world: a planted kill at write " << fault_.write << " of request " << fault_.requestId
                  << std::endl;
        ::kill(::getpid(), SIGKILL);
    }
    Fail("a planted fault: write " + std::to_string(fault_.write) + " of request " + std::to_string(requestId_) +
         " failed (as on a full disk)");
    return true;
}

// Asks about the fault before running the statement, so a planted failure leaves the row
// untouched. Writes skipped after a failure are not counted. False means nothing was written, and
// the reason has already gone to Fail.
bool WorldStore::Write(Statement& s) {
    // A write after a failure changes nothing: the transaction is rolled back.
    if ((inTransaction_ && !failure_.empty()) || Faulted()) return false;
    if (s.Run()) return true;
    Fail(sqlite3_errmsg(db_));
    return false;
}

// For use after the last Step: a read that ends without a row may have found nothing or may have
// failed, and this tells the two apart. Within a transaction a failed read thus undoes the
// request, even if the change went on with a default value.
void WorldStore::Check(const Statement& s) {
    if (s.Failed()) Fail(sqlite3_errmsg(db_));
}

// Gives the account's number, making one at first sight: the highest so far plus 1, so 1 in an
// empty table and 8 after 7. Returns 0 when the new row could not be written, a number this code
// never hands out.
int64_t WorldStore::GameAccountOf(const std::string& account) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    {
        Statement s(db_, "SELECT game_account FROM accounts WHERE account = ?");
        if (s.Bind(account).Step()) return s.Int(0);
        Check(s);
    }
    int64_t next = 1;
    {
        Statement s(db_, "SELECT COALESCE(MAX(game_account), 0) + 1 FROM accounts");
        if (s.Step()) next = s.Int(0);
        Check(s);
    }
    Statement insert(db_, "INSERT INTO accounts(account, game_account) VALUES(?, ?)");
    return Write(insert.Bind(account).Bind(next)) ? next : 0;
}

// Finds only the id here and leaves the rest to RoleById, so a role and its wallet are put
// together in one place.
std::optional<WorldRole> WorldStore::RoleOfAccount(int64_t gameAccount) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    int64_t id = 0;
    {
        Statement s(db_, "SELECT id FROM roles WHERE game_account = ?");
        if (!s.Bind(gameAccount).Step()) {
            Check(s);
            return std::nullopt;
        }
        id = s.Int(0);
    }
    return RoleById(id);
}

std::optional<WorldRole> WorldStore::RoleById(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::optional<WorldRole> role;
    {
        Statement s(db_, (std::string("SELECT ") + kRoleColumns + " FROM roles WHERE id = ?").c_str());
        if (!s.Bind(roleId).Step()) {
            Check(s);
            return std::nullopt;
        }
        role = RoleFrom(s);
    }
    Statement w(db_, "SELECT kind, amount FROM wallet WHERE role = ?");
    w.Bind(roleId);
    // Wallet kinds count from 1 and the array from 0, so kind 1 lands in wallet[0]. A row with a
    // kind outside 1 to kWalletKinds is passed over instead of being written beyond the array; a
    // kind without a row keeps the value WorldRole starts with.
    while (w.Step())
        if (w.Int(0) >= 1 && w.Int(0) <= kWalletKinds) role->wallet[size_t(w.Int(0) - 1)] = w.Int(1);
    Check(w);
    return role;
}

bool WorldStore::NameTaken(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT 1 FROM roles WHERE name = ?");
    const bool taken = s.Bind(name).Step();
    Check(s);
    return taken;
}

// Matches the text anywhere in the name. instr takes it literally, so % and _ are ordinary
// characters, unlike with LIKE, and the case of letters matters. The ids are gathered first, so
// the listing statement is finished before RoleById runs its own.
std::vector<WorldRole> WorldStore::RolesNamed(const std::string& text) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<int64_t> ids;
    {
        Statement s(db_, "SELECT id FROM roles WHERE instr(name, ?) > 0 ORDER BY id");
        s.Bind(text);
        while (s.Step()) ids.push_back(s.Int(0));
    }
    std::vector<WorldRole> roles;
    for (int64_t id : ids)
        if (auto r = RoleById(id)) roles.push_back(*r);
    return roles;
}

// Row order is the order in which the ids were put on the list, and the list is sent to the client
// in that order.
std::vector<int64_t> WorldStore::PlayerList(int64_t roleId, int32_t kind) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<int64_t> out;
    Statement s(db_, "SELECT other FROM player_lists WHERE role = ? AND kind = ? ORDER BY rowid");
    s.Bind(roleId).Bind(kind);
    while (s.Step()) out.push_back(s.Int(0));
    return out;
}

// An id already on the list keeps its place. The key includes the kind, so the table would accept
// one id on two lists of a role; AddToPlayerList keeps them apart by taking it off the other list
// first.
void WorldStore::PutInList(int64_t roleId, int32_t kind, int64_t other) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement(db_, "INSERT OR IGNORE INTO player_lists(role, kind, other) VALUES(?, ?, ?)")
        .Bind(roleId)
        .Bind(kind)
        .Bind(other)
        .Run();
}

// An id that is not on the list matches no row, so taking it off changes nothing.
void WorldStore::TakeFromList(int64_t roleId, int32_t kind, int64_t other) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement(db_, "DELETE FROM player_lists WHERE role = ? AND kind = ? AND other = ?")
        .Bind(roleId)
        .Bind(kind)
        .Bind(other)
        .Run();
}

// Returns the role with the id it was given, or nothing when the name is taken or the insert
// fails. The two differ inside a transaction: a taken name is found beforehand and leaves the
// transaction good, while a failed insert, such as a second role for one game account, rolls it
// back.
std::optional<WorldRole> WorldStore::CreateRole(WorldRole role, int64_t firstId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (NameTaken(role.name)) return std::nullopt;
    {
        // MAX over an empty table is NULL, so the first role gets firstId. The std::max then keeps
        // ids from starting lower: with firstId 1000, a highest id of 1004 gives 1005, and a
        // highest id of 10 gives 1000.
        Statement s(db_, "SELECT COALESCE(MAX(id) + 1, ?) FROM roles");
        if (s.Bind(firstId).Step()) role.id = std::max(s.Int(0), firstId);
        Check(s);
    }
    Statement insert(db_,
                     "INSERT INTO roles(id, game_account, name, job, sex, level, experience, health, mana, power)"
                     " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(role.id).Bind(role.gameAccount).Bind(role.name).Bind(role.job).Bind(role.sex).Bind(role.level);
    insert.Bind(role.experience).Bind(role.health).Bind(role.mana).Bind(role.power);
    if (!Write(insert)) return std::nullopt;
    // The insert above covers the roles table only; this call adds the wallet rows.
    SaveRole(role);
    return role;
}

// Leaves the name and the game account alone; a new name goes through RenameRole. It makes one
// write for the role and one for each wallet kind, which matters when choosing the write number of
// a planted fault. Run it in a transaction if the level and the wallet must change together.
void WorldStore::SaveRole(const WorldRole& role) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_,
                "UPDATE roles SET job = ?, sex = ?, level = ?, experience = ?, health = ?, mana = ?, power = ?"
                " WHERE id = ?");
    s.Bind(role.job).Bind(role.sex).Bind(role.level).Bind(role.experience).Bind(role.health).Bind(role.mana);
    Write(s.Bind(role.power).Bind(role.id));
    for (int kind = 1; kind <= kWalletKinds; ++kind) {
        Statement w(db_, "INSERT OR REPLACE INTO wallet(role, kind, amount) VALUES(?, ?, ?)");
        Write(w.Bind(role.id).Bind(kind).Bind(role.wallet[size_t(kind - 1)]));
    }
}

namespace {

// An item's gems as the store keeps them: "gem:value,gem:value|..." (the
// normal sockets', then after the bar the special ones').
std::string GemsText(const WorldItem& item) {
    // An item without gems is kept as empty text, the same as the column's default, so it reads
    // back like a row from before the column existed.
    if (item.gems.empty() && item.specialGems.empty()) return {};
    std::string text;
    auto put = [&](const std::vector<std::pair<int32_t, int32_t>>& gems) {
        for (size_t i = 0; i < gems.size(); ++i)
            text += (i ? "," : "") + std::to_string(gems[i].first) + ":" + std::to_string(gems[i].second);
    };
    // The bar is written even when one side is empty, since GemsOf splits on it. Normal gems 11
    // and 12 with special gem 21, all of value 0, give "11:0,12:0|21:0"; the special gem alone
    // gives "|21:0".
    put(item.gems);
    text += "|";
    put(item.specialGems);
    return text;
}

// The kept text read back; a text that is no list of gems fails the
// transaction's read (a store not written by this server).
void GemsOf(const std::string& text, WorldItem& item) {
    // Rows that never held gems stop here, before the demand for a bar.
    if (text.empty()) return;
    const size_t bar = text.find('|');
    if (bar == std::string::npos) throw std::runtime_error("an item's gems without their bar: " + text);
    auto read = [](const std::string& part, std::vector<std::pair<int32_t, int32_t>>& into) {
        std::stringstream in(part);
        for (std::string pair; std::getline(in, pair, ',');) {
            const size_t colon = pair.find(':');
            if (colon == std::string::npos) throw std::runtime_error("an item's gem without its value: " + pair);
            // std::stoi throws on text that does not start with a number or does not fit an int.
            // Those exceptions derive from std::exception too, so Transaction catches them like
            // the two thrown here; outside a transaction they reach the caller.
            into.emplace_back(std::stoi(pair.substr(0, colon)), std::stoi(pair.substr(colon + 1)));
        }
    };
    read(text.substr(0, bar), item.gems);
    read(text.substr(bar + 1), item.specialGems);
}

}  // namespace

// Returns the occupied slots in ascending order. Empty slots have no row, so an item's position in
// the result is not its slot number.
std::vector<WorldItem> WorldStore::Items(int64_t roleId, int32_t container) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<WorldItem> out;
    Statement s(
        db_, "SELECT slot, item, amount, star, seen, gems FROM items WHERE role = ? AND container = ? ORDER BY slot");
    s.Bind(roleId).Bind(container);
    while (s.Step()) {
        WorldItem item{container,         int32_t(s.Int(0)), int32_t(s.Int(1)),
                       int32_t(s.Int(2)), int32_t(s.Int(3)), s.Int(4) != 0};
        GemsOf(s.Text(5), item);
        out.push_back(std::move(item));
    }
    Check(s);
    return out;
}

void WorldStore::PutItem(int64_t roleId, const WorldItem& item) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // An amount of zero or less empties the slot, so no row with nothing in it is left behind.
    // Only the container and slot are looked at in that case.
    if (item.amount <= 0) {
        Statement s(db_, "DELETE FROM items WHERE role = ? AND container = ? AND slot = ?");
        Write(s.Bind(roleId).Bind(item.container).Bind(item.slot));
        return;
    }
    // Replaces the slot's whole row, whatever item was there. A column left out of the list would
    // fall back to its default, so a caller changing one thing, as SocketGems does with the gems,
    // must pass the complete item it read.
    Statement s(db_,
                "INSERT OR REPLACE INTO items(role, container, slot, item, amount, star, seen, gems) "
                "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    Write(s.Bind(roleId)
              .Bind(item.container)
              .Bind(item.slot)
              .Bind(item.itemId)
              .Bind(item.amount)
              .Bind(item.star)
              .Bind(item.seen ? 1 : 0)
              .Bind(GemsText(item)));
}

void WorldStore::SeeItems(int64_t roleId, int32_t container, int32_t slot) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The slot is bound twice: a negative one makes the first test true and marks the whole
    // container, while slot 4 marks just that slot.
    Statement s(db_, "UPDATE items SET seen = 1 WHERE role = ? AND container = ? AND (? < 0 OR slot = ?)");
    Write(s.Bind(roleId).Bind(container).Bind(slot).Bind(slot));
}

std::vector<WorldQuest> WorldStore::Quests(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<WorldQuest> out;
    Statement s(db_, "SELECT quest, state, progress FROM quests WHERE role = ? ORDER BY quest");
    s.Bind(roleId);
    while (s.Step()) out.push_back({int32_t(s.Int(0)), int32_t(s.Int(1)), int32_t(s.Int(2))});
    Check(s);
    return out;
}

std::optional<WorldQuest> WorldStore::Quest(int64_t roleId, int32_t questId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT quest, state, progress FROM quests WHERE role = ? AND quest = ?");
    if (!s.Bind(roleId).Bind(questId).Step()) {
        Check(s);
        return std::nullopt;
    }
    return WorldQuest{int32_t(s.Int(0)), int32_t(s.Int(1)), int32_t(s.Int(2))};
}

// Both state and progress are overwritten, so a caller changing one has to supply the current
// value of the other.
void WorldStore::PutQuest(int64_t roleId, const WorldQuest& quest) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR REPLACE INTO quests(role, quest, state, progress) VALUES(?, ?, ?, ?)");
    Write(s.Bind(roleId).Bind(quest.questId).Bind(quest.state).Bind(quest.progress));
}

// ---------------------------------------------------------------- the role's map

int32_t WorldStore::MapOf(int64_t roleId) { return RoleNumber("SELECT map FROM role_maps WHERE role = ?", roleId); }

void WorldStore::SetMapOf(int64_t roleId, int32_t mapId) {
    SetRoleNumber("INSERT OR REPLACE INTO role_maps(role, map) VALUES(?, ?)", roleId, mapId);
}

// The map is part of the question: a stay begun on another map gives nothing, just like no stay at
// all.
std::optional<int64_t> WorldStore::StayEndOf(int64_t roleId, int32_t mapId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT ends FROM role_stays WHERE role = ? AND map = ?");
    if (s.Bind(roleId).Bind(mapId).Step()) return s.Int(0);
    Check(s);
    return std::nullopt;
}

// The role alone is the key, so a stay on a new map replaces the one kept for the old map.
void WorldStore::SetStayEnd(int64_t roleId, int32_t mapId, int64_t endsUnixMs) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR REPLACE INTO role_stays(role, map, ends) VALUES(?, ?, ?)");
    Write(s.Bind(roleId).Bind(mapId).Bind(endsUnixMs));
}

// ---------------------------------------------------------------- free revivals

int32_t WorldStore::RevivesUsed(int64_t roleId) {
    return RoleNumber("SELECT used FROM revives WHERE role = ?", roleId);
}

void WorldStore::SetRevivesUsed(int64_t roleId, int32_t used) {
    SetRoleNumber("INSERT OR REPLACE INTO revives(role, used) VALUES(?, ?)", roleId, used);
}

// Gives nothing when no killer is recorded, which is also the state after ForgetKillerOf.
std::optional<WorldKiller> WorldStore::KillerOf(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT killer, name FROM role_killers WHERE role = ?");
    if (s.Bind(roleId).Step()) return WorldKiller{s.Int(0), s.Text(1)};
    Check(s);
    return std::nullopt;
}

void WorldStore::SetKillerOf(int64_t roleId, const WorldKiller& killer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR REPLACE INTO role_killers(role, killer, name) VALUES(?, ?, ?)");
    Write(s.Bind(roleId).Bind(killer.id).Bind(killer.name));
}

void WorldStore::ForgetKillerOf(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "DELETE FROM role_killers WHERE role = ?");
    Write(s.Bind(roleId));
}

// Gives nothing for a role whose making was not recorded, so callers can tell that from a time of
// 0.
std::optional<int64_t> WorldStore::MadeAt(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT made FROM role_made WHERE role = ?");
    if (s.Bind(roleId).Step()) return s.Int(0);
    Check(s);
    return std::nullopt;
}

void WorldStore::SetMadeAt(int64_t roleId, int64_t unixSeconds) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR REPLACE INTO role_made(role, made) VALUES(?, ?)");
    Write(s.Bind(roleId).Bind(unixSeconds));
}

// Shared read for tables with one number a role. The SQL must take the role as its only parameter
// and yield the number first. No row gives 0, so MapOf and RevivesUsed cannot tell an unset value
// from a stored 0.
int32_t WorldStore::RoleNumber(const char* select, int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, select);
    const int32_t value = s.Bind(roleId).Step() ? int32_t(s.Int(0)) : 0;
    Check(s);
    return value;
}

// Binds the role first and the value second, so the SQL passed in has to list its columns in that
// order.
void WorldStore::SetRoleNumber(const char* upsert, int64_t roleId, int32_t value) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, upsert);
    Write(s.Bind(roleId).Bind(value));
}

// ---------------------------------------------------------------- the map's field

bool WorldStore::FieldLaid() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT value FROM field_state WHERE key = 'laid'");
    const bool laid = s.Step() && s.Int(0) != 0;
    Check(s);
    return laid;
}

bool WorldStore::LayField(const std::vector<FieldEntity>& entities, const std::vector<FieldDrop>& drops,
                          std::string* error) {
    // All or nothing: a field half laid out would be laid again over it.
    return Transaction(
        0,
        [&] {
            for (const FieldEntity& e : entities) PutFieldEntity(e);
            for (const FieldDrop& d : drops) PutFieldDrop(d);
            // The mark is written in the same transaction as the entities and drops, so FieldLaid
            // turns true only once they are all committed.
            Statement s(db_, "INSERT OR REPLACE INTO field_state(key, value) VALUES('laid', 1)");
            Write(s);
        },
        error);
}

std::vector<FieldEntity> WorldStore::FieldEntities() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<FieldEntity> out;
    Statement s(db_, "SELECT id, health, stands_at FROM field_entities ORDER BY id");
    while (s.Step()) out.push_back({s.Int(0), int32_t(s.Int(1)), s.Int(2)});
    Check(s);
    return out;
}

// The entity's id is the key, so the same call serves for laying it out and for saving its later
// health and standing time.
void WorldStore::PutFieldEntity(const FieldEntity& entity) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR REPLACE INTO field_entities(id, health, stands_at) VALUES(?, ?, ?)");
    Write(s.Bind(entity.id).Bind(entity.health).Bind(entity.standsAtMs));
}

std::vector<FieldDrop> WorldStore::FieldDrops() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<FieldDrop> out;
    Statement s(db_, "SELECT id, item, amount, x, y, owner FROM field_drops ORDER BY id");
    while (s.Step())
        out.push_back({s.Int(0), int32_t(s.Int(1)), int32_t(s.Int(2)), int32_t(s.Int(3)), int32_t(s.Int(4)), s.Int(5)});
    Check(s);
    return out;
}

void WorldStore::PutFieldDrop(const FieldDrop& drop) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR REPLACE INTO field_drops(id, item, amount, x, y, owner) VALUES(?, ?, ?, ?, ?, ?)");
    Write(s.Bind(drop.id).Bind(drop.itemId).Bind(drop.amount).Bind(drop.x).Bind(drop.y).Bind(drop.owner));
}

void WorldStore::RemoveFieldDrop(int64_t dropId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "DELETE FROM field_drops WHERE id = ?");
    Write(s.Bind(dropId));
}

std::optional<std::string> WorldStore::BoardOf(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT state FROM boards WHERE role = ?");
    if (s.Bind(roleId).Step()) return s.Text(0);
    Check(s);
    return std::nullopt;
}

void WorldStore::PutBoard(int64_t roleId, const std::string& state) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_,
                "INSERT INTO boards(role, state) VALUES(?, ?) ON CONFLICT(role) DO UPDATE SET state = excluded.state");
    Write(s.Bind(roleId).Bind(state));
}

// A set is enough, since the table's key already allows a claim key once for each role.
std::set<std::string> WorldStore::ClaimsOf(int64_t roleId) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::set<std::string> keys;
    Statement s(db_, "SELECT key FROM claims WHERE role = ?");
    s.Bind(roleId);
    while (s.Step()) keys.insert(s.Text(0));
    Check(s);
    return keys;
}

// Claiming again changes nothing and is not reported as a failure. A caller that must pay a reward
// only once therefore has to look at ClaimsOf before paying.
void WorldStore::PutClaim(int64_t roleId, const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "INSERT OR IGNORE INTO claims(role, key) VALUES(?, ?)");
    Write(s.Bind(roleId).Bind(key));
}

// No row and a stored 0 are different answers here, unlike in RoleNumber, so a caller can apply
// its own starting value.
std::optional<int64_t> WorldStore::CountOf(int64_t roleId, const std::string& key) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "SELECT value FROM role_counts WHERE role = ? AND key = ?");
    if (s.Bind(roleId).Bind(key).Step()) return s.Int(0);
    Check(s);
    return std::nullopt;
}

// Stores the value as given and does not add to the old one; a caller that counts up reads CountOf
// first, in the same transaction if the two must agree.
void WorldStore::PutCount(int64_t roleId, const std::string& key, int64_t value) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_,
                "INSERT INTO role_counts(role, key, value) VALUES(?, ?, ?)"
                " ON CONFLICT(role, key) DO UPDATE SET value = excluded.value");
    Write(s.Bind(roleId).Bind(key).Bind(value));
}

// Names are unique, so a name held by another role makes the write fail and rolls back the
// surrounding transaction. NameTaken lets a caller find that out beforehand.
void WorldStore::RenameRole(int64_t roleId, const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Statement s(db_, "UPDATE roles SET name = ? WHERE id = ?");
    Write(s.Bind(name).Bind(roleId));
}

}  // namespace devserver
