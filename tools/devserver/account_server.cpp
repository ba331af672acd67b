// Test control (only with AccountOptions::testControl):
//   POST /__control/fault   op=OPERATION&kind=KIND[&value=V][&count=N]
//        OPERATION: an account operation ("oauth2/login", "user/me", ...),
//        "pay" (the pay callback) or "package" (the package-URL query).
//        The fault applies to the next N requests of that operation (default
//        1; 0: every request until reset). Faults queue in order. KIND:
//          drop     read the request, close the connection without a reply
//          delay    answer after V milliseconds (default: --slow-ms)
//          nonjson  a reply that is not JSON
//          array    a JSON array
//          omit     the normal reply without its member V ("id", "code", ...)
//          noid     the same as omit id; notoken: omit access_token
//          error    {"error": V}
//          nullerror  {"error": null, "ok": "1"}
//          status   HTTP status V with a JSON error body
//          full     the operation's writes to the state folder's store fail,
//                   as on a full disk
//   POST /__control/update  result=R[&url=U][&type=text]   the update check's answer
//                           (type=text: "result" as a text)
//   POST /__control/reset   drops the faults and the records
//   GET  /__control/records {"requests":[{"op","fields"}], "pay":[...]}
#include "account_server.h"

#define ASIO_STANDALONE
#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "session_key.h"
#include "sqlite_store.h"

namespace devserver {

using json = nlohmann::ordered_json;
using asio::ip::tcp;

namespace {

// ---------------------------------------------------------------- helpers

std::string Hex(const unsigned char* bytes, size_t len, bool upper) {
    const char* hex = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < len; ++i) {
        s += hex[bytes[i] >> 4];
        s += hex[bytes[i] & 15];
    }
    return s;
}

std::string Md5Hex(const std::string& text, bool upper) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), out, &len, EVP_md5(), nullptr);
    return Hex(out, len, upper);
}

// The kept form of a password as the client sends it: PBKDF2-HMAC-SHA256
// with the account's own salt.
std::string PasswordHash(const std::string& salt, const std::string& sent) {
    unsigned char out[32];
    PKCS5_PBKDF2_HMAC(sent.data(), int(sent.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      int(salt.size()), 10000, EVP_sha256(), int(sizeof out), out);
    return Hex(out, sizeof out, false);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string UrlDecode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += char(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

using Fields = std::map<std::string, std::string>;

Fields ParseForm(std::string_view body) {
    Fields f;
    size_t start = 0;
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        std::string_view pair =
            body.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
        if (!pair.empty()) {
            size_t eq = pair.find('=');
            std::string key = UrlDecode(pair.substr(0, eq));
            std::string value = eq == std::string_view::npos ? "" : UrlDecode(pair.substr(eq + 1));
            f.emplace(std::move(key), std::move(value));  // the first of a repeated field counts
        }
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return f;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else if (c == '=' || c == '\n' || c == '\r')
            continue;
        else
            return std::nullopt;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xff);
        }
    }
    return out;
}

std::string RandomHex(size_t n) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i) s += hex[rng() & 15];
    return s;
}

std::string RandomDigits(size_t n) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    std::string s;
    for (size_t i = 0; i < n; ++i) s += char('0' + rng() % 10);
    return s;
}

struct Request {
    std::string method;
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers;  // lower-case names
    std::string body;
};

struct Reply {
    enum class Kind { Normal, Drop } kind = Kind::Normal;
    int status = 200;
    std::string contentType = "application/json; charset=utf-8";
    std::string body;
    int delayMs = 0;
};

const char* StatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

struct Fault {
    std::string kind;
    std::string value;
    int remaining = 1;  // 0: always
};

struct User {
    std::string name;
    int64_t id = 0;
    bool guest = false;
    bool bound = false;
    std::string email;
    std::string phone;
    // The password (as the client sends it) is kept only as its salted hash.
    std::string salt;
    std::string hash;
    // A guest's password as this run of the server gave it, to give it again
    // to the same device; never kept in the store (after a restart the
    // device's next quick registration gets a new one).
    std::string guestPassword;

    void SetPassword(const std::string& sent) {
        salt = RandomHex(32);
        hash = PasswordHash(salt, sent);
    }
    bool PasswordIs(const std::string& sent) const { return !hash.empty() && PasswordHash(salt, sent) == hash; }
};

// The accounts' store (AccountOptions::stateDir): the accounts with their
// password hashes, the devices' guests and the next user id.
constexpr const char* kAccountSchema =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, salt TEXT NOT NULL,"
    " hash TEXT NOT NULL, guest INTEGER NOT NULL, bound INTEGER NOT NULL, email TEXT NOT NULL, phone TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS guests(device TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value INTEGER NOT NULL);";

constexpr int64_t kFirstUserId = 100001;

constexpr const char* kVerifyCode = "123456";  // the development verification code

// The signed fields of each operation.
const std::map<std::string, std::vector<std::string>>& SignedFields() {
    static const std::map<std::string, std::vector<std::string>> m = {
        {"oauth2/login", {"channel", "client_id", "imei", "password", "username"}},
        {"oauth2/register", {"channel", "client_id", "imei", "password", "username"}},
        {"oauth2/fast_register_v04", {"channel", "client_id", "idfa", "imei"}},
        {"oauth2/bind_username", {"bind_password", "bind_username", "client_id", "username"}},
        {"oauth2/logout", {"client_id", "username"}},
        {"oauth2/fast_phone_register", {"channel", "client_id", "imei", "phone", "token"}},
        {"user/get_money", {"access_token", "client_id"}},
        {"user/get_djq", {"access_token", "client_id"}},
        {"gift/list", {"access_token", "client_id"}},
        {"gift/user_list", {"access_token", "client_id"}},
        {"gift/exchange", {"access_token", "client_id", "gift_id"}},
    };
    return m;
}

}  // namespace

// ---------------------------------------------------------------- server state

struct AccountServer::Impl {
    AccountOptions options;
    asio::io_context io;
    std::unique_ptr<tcp::acceptor> v4;
    std::unique_ptr<tcp::acceptor> v6;
    std::vector<std::thread> threads;
    std::atomic<int> requests{0};
    int port = 0;
    bool running = false;

    std::mutex mutex;  // the state below
    std::map<std::string, User> users;
    std::map<std::string, std::string> codes;   // code -> user name
    std::map<std::string, std::string> tokens;  // token -> user name
    std::map<std::string, std::string> guests;  // device -> guest name
    std::map<std::string, std::deque<Fault>> faults;
    std::set<std::string> credited;  // store transactions credited
    json records = json::array();
    json payRecords = json::array();
    int64_t nextId = kFirstUserId;
    sqlite3* db = nullptr;  // the accounts' store; none: the accounts live in memory only
    // The key the game server shares through the state folder: tokens are
    // signed with it, so the game server can tell whose sign-in a token is.
    // Without a folder the tokens are random (no game server checks them).
    std::string sessionKey;
    bool loaded = false;
    bool writeFailed = false;  // of the running operation
    bool storeFull = false;    // the test control's "full" fault on the running operation

    explicit Impl(AccountOptions o) : options(std::move(o)) {}
    ~Impl() {
        if (db) sqlite3_close(db);
    }

    // Opens the store (when there is a folder for it) and reads what it
    // keeps, then adds the settings' accounts it does not have yet.
    bool Load(std::string* error) {
        if (loaded) return true;
        if (!options.stateDir.empty()) {
            if (!session::LoadOrMakeKey(options.stateDir, &sessionKey, error)) return false;
            if (!OpenSqlite(options.stateDir, "accounts.sqlite", kAccountSchema, "users", &db, error)) return false;
            ReadStore();
        }
        for (const auto& a : options.accounts) {
            if (users.count(a.username)) continue;
            User u = NewUser(a.username, false);
            u.email = a.email;
            u.phone = a.phone;
            u.SetPassword(Md5Hex(a.password, true));
            Save(u);
        }
        loaded = true;
        return true;
    }

    // The accounts, the devices' guests and the next user id as the store
    // keeps them.
    void ReadStore() {
        {
            Statement s(db, "SELECT id, name, salt, hash, guest, bound, email, phone FROM users");
            while (s.Step()) {
                User u;
                u.id = s.Int(0);
                u.name = s.Text(1);
                u.salt = s.Text(2);
                u.hash = s.Text(3);
                u.guest = s.Int(4) != 0;
                u.bound = s.Int(5) != 0;
                u.email = s.Text(6);
                u.phone = s.Text(7);
                nextId = std::max(nextId, u.id + 1);
                users[u.name] = u;
            }
            Statement g(db, "SELECT device, name FROM guests");
            while (g.Step()) guests[g.Text(0)] = g.Text(1);
            Statement c(db, "SELECT value FROM counters WHERE name = 'next_user_id'");
            if (c.Step()) nextId = std::max(nextId, c.Int(0));
        }
    }

    // An account operation's writes in one transaction: when the store
    // refuses one (a full disk), none is kept, the accounts are read again
    // as the store has them, and the operation is answered "server_error":
    // nothing is answered as done that the store did not keep.
    json KeptOp(const std::string& op, const Fields& f, const std::string& host) {
        if (!db) return AccountOp(op, f, host);
        writeFailed = false;
        std::string why;
        if (!ExecSql(db, "BEGIN IMMEDIATE", &why)) {
            std::cerr << "devserver account: " << op << " not run: " << why << std::endl;
            return Error("server_error");
        }
        json answer = AccountOp(op, f, host);
        if (!writeFailed && ExecSql(db, "COMMIT", &why)) return answer;
        ExecSql(db, "ROLLBACK", nullptr);
        std::cerr << "devserver account: " << op << " not kept" << (writeFailed ? "" : ": " + why) << std::endl;
        users.clear();
        guests.clear();
        ReadStore();
        return Error("server_error");
    }

    // A user id never given before (the store keeps the count).
    int64_t NewId() {
        const int64_t id = nextId++;
        if (db)
            Kept(Statement(db, "INSERT OR REPLACE INTO counters(name, value) VALUES('next_user_id', ?)")
                     .Bind(nextId)
                     .Run());
        return id;
    }

    User NewUser(const std::string& name, bool guest) {
        User u;
        u.name = name;
        u.id = NewId();
        u.guest = guest;
        return u;
    }

    // Puts the account in the map and the store (found by its id: a bound
    // guest keeps its id under its new name).
    void Save(const User& u) {
        users[u.name] = u;
        if (!db) return;
        Kept(Statement(db,
                       "INSERT INTO users(id, name, salt, hash, guest, bound, email, phone) VALUES(?, ?, ?, ?, ?, ?, "
                       "?, ?) ON CONFLICT(id) DO UPDATE SET name = excluded.name, salt = excluded.salt, hash = "
                       "excluded.hash, guest = excluded.guest, bound = excluded.bound, email = excluded.email, "
                       "phone = excluded.phone")
                 .Bind(u.id)
                 .Bind(u.name)
                 .Bind(u.salt)
                 .Bind(u.hash)
                 .Bind(int64_t(u.guest))
                 .Bind(int64_t(u.bound))
                 .Bind(u.email)
                 .Bind(u.phone)
                 .Run());
    }

    void SaveGuest(const std::string& device, const std::string& name) {
        guests[device] = name;
        if (db)
            Kept(Statement(db, "INSERT OR REPLACE INTO guests(device, name) VALUES(?, ?)")
                     .Bind(device)
                     .Bind(name)
                     .Run());
    }

    // A write the store refused is said on standard error, and fails the
    // operation (KeptOp).
    void Kept(bool ok) {
        if (ok && !storeFull) return;
        writeFailed = true;
        std::cerr << "devserver account: the accounts' store refused a write: "
                  << (storeFull ? "a full disk (test control)" : sqlite3_errmsg(db)) << std::endl;
    }

    std::string PrivateKey() const { return Md5Hex(options.appKey + "#" + options.appSecret, false); }

    bool SignOk(const std::string& op, const Fields& f) const {
        auto it = SignedFields().find(op);
        if (it == SignedFields().end()) return true;
        std::vector<std::string> names = it->second;
        std::sort(names.begin(), names.end());
        std::string text = PrivateKey();
        for (const auto& n : names) {
            text += n;
            auto v = f.find(n);
            if (v != f.end()) text += v->second;
        }
        auto sign = f.find("sign");
        return sign != f.end() && sign->second == Md5Hex(text, true);
    }

    std::optional<Fault> TakeFault(const std::string& op) {
        auto it = faults.find(op);
        if (it == faults.end() || it->second.empty()) return std::nullopt;
        Fault f = it->second.front();
        if (f.remaining > 0 && --it->second.front().remaining == 0) it->second.pop_front();
        return f;
    }

    static json Error(const std::string& value) { return json{{"error", value}}; }

    User* UserByToken(const Fields& f) {
        auto t = f.find("access_token");
        if (t == f.end()) return nullptr;
        auto it = tokens.find(t->second);
        if (it == tokens.end()) return nullptr;
        auto u = users.find(it->second);
        return u == users.end() ? nullptr : &u->second;
    }

    static std::string Get(const Fields& f, const std::string& key) {
        auto it = f.find(key);
        return it == f.end() ? std::string() : it->second;
    }

    // "http://" and the address the client reached this server at (the
    // request's Host when it is a plain host and port), for the addresses of
    // what it serves itself.
    std::string Origin(const Request& r) const {
        auto h = r.headers.find("host");
        std::string host = h == r.headers.end() ? std::string() : h->second;
        const bool plain = !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '.' || c == ':' || c == '-' || c == '[' || c == ']';
        });
        return "http://" + (plain ? host : "127.0.0.1:" + std::to_string(port));
    }

    json AccountOp(const std::string& op, const Fields& f, const std::string& host) {
        if (!SignOk(op, f)) return Error("invalid_request");
        const bool needsClient =
            op.rfind("oauth2/", 0) == 0 && op != "oauth2/token" && op != "oauth2/fast_register_phone";
        if (needsClient && Get(f, "client_id") != options.appKey) return Error("unauthorized_client");

        if (op == "oauth2/login") {
            auto u = users.find(Get(f, "username"));
            if (u == users.end()) return Error("username_not_exist");
            if (!u->second.PasswordIs(Get(f, "password"))) return Error("username_or_password_error");
            std::string code = RandomHex(32);
            codes[code] = u->first;
            return json{{"code", code}};
        }
        if (op == "oauth2/register") {
            std::string name = Get(f, "username");
            if (name.empty()) return Error("invalid_request");
            if (users.count(name)) return Error("duplicate_username");
            User u = NewUser(name, false);
            u.SetPassword(Get(f, "password"));
            Save(u);
            return json{{"ok", 1}, {"user_id", u.id}};
        }
        if (op == "oauth2/fast_register_v04") {
            std::string device = Get(f, "imei") + "|" + Get(f, "idfa");
            auto g = guests.find(device);
            if (g != guests.end()) {
                auto u = users.find(g->second);
                if (u != users.end() && u->second.guest) {
                    if (u->second.guestPassword.empty()) {
                        // Found again after a restart: its password was
                        // kept only as a hash, so it gets a new one.
                        u->second.guestPassword = RandomHex(12);
                        u->second.SetPassword(u->second.guestPassword);
                        Save(u->second);
                    }
                    return json{{"user_id", u->second.name},
                                {"password", u->second.guestPassword},
                                {"type", 1},
                                {"is_register", 0}};
                }
            }
            std::string name;
            do name = "G" + RandomDigits(9);
            while (users.count(name));
            User u = NewUser(name, true);
            u.guestPassword = RandomHex(12);
            u.SetPassword(u.guestPassword);
            Save(u);
            SaveGuest(device, name);
            return json{{"user_id", name}, {"password", u.guestPassword}, {"type", 1}, {"is_register", 1}};
        }
        if (op == "oauth2/bind_username") {
            auto g = users.find(Get(f, "username"));
            std::string newName = Get(f, "bind_username");
            if (g == users.end()) return Error("username_not_exist");
            if (newName.empty() || users.count(newName)) return Error("duplicate_username");
            User u = g->second;
            users.erase(g);
            u.name = newName;
            u.SetPassword(Get(f, "bind_password"));
            u.guestPassword.clear();
            u.guest = false;
            u.bound = true;
            Save(u);
            for (auto& [token, name] : tokens)
                if (name == Get(f, "username")) name = newName;
            return json{{"ok", 1}};
        }
        if (op == "oauth2/logout") return json{{"ok", 1}};
        if (op == "oauth2/token") {
            if (Get(f, "client_id") != options.appKey || Get(f, "client_secret") != options.appSecret)
                return Error("unauthorized_client");
            if (Get(f, "grant_type") != "authorization_code") return Error("invalid_request");
            auto c = codes.find(Get(f, "code"));
            if (c == codes.end()) return Error("access_denied");
            auto u = users.find(c->second);
            std::string token = sessionKey.empty() || u == users.end()
                                    ? RandomHex(40)
                                    : session::MakeAccessToken(sessionKey, std::to_string(u->second.id),
                                                               session::NowSeconds() + session::kLifetimeSeconds);
            tokens[token] = c->second;
            codes.erase(c);
            return json{{"access_token", token}, {"token_type", "bearer"}, {"expires_in", session::kLifetimeSeconds}};
        }
        if (op == "user/me") {
            User* u = UserByToken(f);
            if (!u) return Error("access_denied");
            return json{{"id", u->id}, {"username", u->name}};
        }
        if (op == "update/check_update") {
            if (Get(f, "client_id") != options.appKey) return Error("unauthorized_client");
            json r = options.updateResultAsText ? json{{"result", std::to_string(options.updateResult)}}
                                                : json{{"result", options.updateResult}};
            if (!options.updateUrl.empty()) r["url"] = options.updateUrl;
            return r;
        }
        if (op.rfind("data/", 0) == 0) return json{{"ok", 1}};
        if (op == "user/check_email" || op == "user/check_phone") {
            User* u = UserByToken(f);
            if (!u) return Error("access_denied");
            bool email = op == "user/check_email";
            const std::string& value = email ? u->email : u->phone;
            // Not bound yet: "ok" 0 and the check's "failed" (which the
            // floating button looks for to show its reminder).
            if (value.empty()) return json{{"ok", 0}, {"msg", "failed"}};
            return json{{"ok", 1}, {email ? "email" : "phone", value}};
        }
        if (op == "user/bind_email" || op == "user/bind_phone") {
            User* u = UserByToken(f);
            if (!u) return Error("access_denied");
            bool email = op == "user/bind_email";
            std::string value = Get(f, email ? "email" : "phone");
            for (const auto& [name, other] : users)
                if (name != u->name && (email ? other.email : other.phone) == value)
                    return Error(email ? "duplicate_email" : "duplicate_phone");
            (email ? u->email : u->phone) = value;
            Save(*u);
            return json{{"ok", 1}};
        }
        if (op == "user/active_phone") {
            if (!UserByToken(f)) return Error("access_denied");
            return Get(f, "verify") == kVerifyCode ? json{{"ok", 1}} : Error("invalid_request");
        }
        if (op == "user/cp_Account") {
            const std::string phone = Get(f, "telephone");
            for (const auto& [name, u] : users)
                if (!phone.empty() && u.phone == phone) return json{{"ok", 1}};
            return Error("username_not_exist");
        }
        if (op == "user/cp_phone" || op == "user/cp_email") {
            auto u = users.find(Get(f, "username"));
            if (u == users.end()) return Error("username_not_exist");
            bool email = op == "user/cp_email";
            if ((email ? u->second.email : u->second.phone).empty())
                return Error(email ? "unset_email" : "unset_phone");
            return json{{"ok", 1}};
        }
        if (op == "user/ccp_phone" || op == "user/ccp_email") {
            auto u = users.find(Get(f, "username"));
            if (u == users.end()) return Error("username_not_exist");
            if (Get(f, "verify") != kVerifyCode) return Error("invalid_request");
            u->second.SetPassword(Get(f, "password"));
            Save(u->second);
            return json{{"ok", 1}};
        }
        if (op == "user/change_password") {
            User* u = UserByToken(f);
            if (!u) return Error("access_denied");
            if (!u->PasswordIs(Get(f, "old_password"))) return Error("username_or_password_error");
            u->SetPassword(Get(f, "new_password"));
            Save(*u);
            return json{{"ok", 1}};
        }
        if (op == "game/support")
            return json{{"support",
                         {{"home", "https://games.example.com"},
                          {"phone", "4008123123"},
                          {"message", "客服工作时间：每天 9:00-21:00"},
                          {"qq", "800012345"},
                          {"qq_group", "123456789"}}}};
        if (op == "game/get_list") {
            // Two development games, in the list's own reply format, with
            // the icons this server serves.
            const auto icon = [&](const std::string& file) {
                return options.gameIcons.count(file) ? host + "/games/" + file : std::string();
            };
            json games = json::array();
            games.push_back({{"name", "星辰传说"},
                             {"content",
                              "一款开发用的角色扮演游戏：在群星之间冒险，结交伙伴，挑战副本，收集装备，"
                              "从新手村一路成长为守护星辰的传说英雄，再与公会的伙伴们一起踏上更远的旅程。"},
                             {"type", "1,6"},
                             {"icon", icon("xingchen.png")},
                             {"url", "https://games.example.com/xingchen"},
                             {"download", "https://games.example.com/xingchen/manifest.plist"}});
            games.push_back({{"name", "海岛物语"},
                             {"content", "开发用的第二个游戏。"},
                             {"type", "4,9"},
                             {"icon", icon("haidao.png")},
                             {"url", "https://games.example.com/haidao"},
                             {"download", "https://games.example.com/haidao/manifest.plist"}});
            return json{{"code", 0}, {"msg", games}};
        }
        return Error("invalid_request");
    }

    json PayCallback(const Fields& f) {
        std::string customInfo = Get(f, "customInfo");
        std::string time = Get(f, "time");
        bool signOk = Md5Hex(customInfo + time + options.paySigningKey, false) == Get(f, "sign");
        json record{
            {"customInfo", customInfo}, {"money", Get(f, "money")}, {"idfa", Get(f, "idfa")}, {"signOk", signOk}};
        json answer;
        auto receiptText = Base64Decode(Get(f, "certificate"));
        json receipt = receiptText ? json::parse(*receiptText, nullptr, false) : json();
        if (!signOk) {
            answer = Error("sign_error");
        } else if (!receipt.is_object() || !receipt.contains("transaction-id")) {
            answer = Error("receipt_error");
        } else {
            std::string tx = receipt["transaction-id"].is_string() ? receipt["transaction-id"].get<std::string>() : "";
            std::string product = receipt.value("product-id", std::string());
            record["transactionId"] = tx;
            record["productId"] = product;
            size_t at = product.find("yuanbao");
            long long number = at == std::string::npos ? -1 : std::atoll(product.c_str() + at + 7);
            if (number < 0 || std::to_string(number / 10) != Get(f, "money")) {
                answer = Error("money_error");
            } else if (credited.count(tx)) {
                answer = json{{"ok", 1}, {"duplicate", 1}};
                record["duplicate"] = true;
            } else {
                credited.insert(tx);
                record["credited"] = true;
                answer = json{{"ok", 1}};
            }
        }
        if (options.testControl) payRecords.push_back(record);
        return answer;
    }

    Reply Control(const Request& r) {
        Fields f = ParseForm(r.body);
        Reply out;
        if (r.path == "/__control/fault" && r.method == "POST") {
            Fault fault{Get(f, "kind"), Get(f, "value"), 1};
            if (f.count("count")) fault.remaining = std::atoi(Get(f, "count").c_str());
            if (fault.kind == "noid") fault = Fault{"omit", "id", fault.remaining};
            if (fault.kind == "notoken") fault = Fault{"omit", "access_token", fault.remaining};
            static const std::set<std::string> kinds = {"drop",  "delay",     "nonjson", "array", "omit",
                                                        "error", "nullerror", "status",  "full"};
            if (!kinds.count(fault.kind) || Get(f, "op").empty() || fault.remaining < 0) {
                out.status = 400;
                out.body = Error("invalid_request").dump();
                return out;
            }
            faults[Get(f, "op")].push_back(fault);
            out.body = json{{"ok", 1}}.dump();
        } else if (r.path == "/__control/update" && r.method == "POST") {
            options.updateResult = std::atoi(Get(f, "result").c_str());
            options.updateResultAsText = Get(f, "type") == "text";
            options.updateUrl = Get(f, "url");
            out.body = json{{"ok", 1}}.dump();
        } else if (r.path == "/__control/reset" && r.method == "POST") {
            faults.clear();
            records = json::array();
            payRecords = json::array();
            out.body = json{{"ok", 1}}.dump();
        } else if (r.path == "/__control/records") {
            json users_ = json::array();
            for (const auto& [name, u] : users)
                users_.push_back(json{{"username", name}, {"id", u.id}, {"guest", u.guest}, {"bound", u.bound}});
            out.body = json{{"requests", records}, {"pay", payRecords}, {"users", users_}}.dump();
        } else {
            out.status = 404;
            out.body = Error("invalid_request").dump();
        }
        return out;
    }

    Reply Handle(const Request& r) {
        ++requests;
        std::lock_guard<std::mutex> lock(mutex);
        if (options.testControl && r.path.rfind("/__control/", 0) == 0) return Control(r);

        std::string op;
        json answer;
        Fields f = ParseForm(r.body);
        const std::string& base = options.basePath;
        if (r.path.rfind("/games/", 0) == 0 && r.method == "GET") {
            Reply icon;
            auto it = options.gameIcons.find(r.path.substr(7));
            if (it == options.gameIcons.end()) {
                icon.status = 404;
                icon.body = Error("invalid_request").dump();
            } else {
                icon.contentType = "image/png";
                icon.body = it->second;
            }
            return icon;
        }
        if (r.path.rfind(base, 0) == 0 && r.method == "POST") {
            op = r.path.substr(base.size());
        } else if (r.path == "/plmw/api/pay_callback.php" && r.method == "POST") {
            op = "pay";
        } else if (r.path == "/plmw/center/api.php") {
            Fields q = ParseForm(r.query);
            op = Get(q, "r") == "getpackageurl" ? "package" : "regstat";
        } else {
            Reply notFound;
            notFound.status = 404;
            notFound.body = Error("invalid_request").dump();
            return notFound;
        }
        // Kept for the tests' records only: a long run without test control
        // keeps no fields (they hold passwords and tokens).
        if (options.testControl) {
            json fieldsJson = json::object();
            for (const auto& [k, v] : f) fieldsJson[k] = v;
            records.push_back(json{{"op", op}, {"fields", fieldsJson}});
        }

        std::optional<Fault> fault = options.testControl ? TakeFault(op) : std::nullopt;
        Reply out;
        if (fault) {
            if (fault->kind == "drop") {
                out.kind = Reply::Kind::Drop;
                return out;
            }
            if (fault->kind == "nonjson") {
                out.body = "<html><body>not json</body></html>";
                return out;
            }
            if (fault->kind == "array") {
                out.body = "[1,2,3]";
                return out;
            }
            if (fault->kind == "nullerror") {
                out.body = json{{"error", nullptr}, {"ok", "1"}}.dump();
                return out;
            }
            if (fault->kind == "error") {
                out.body = Error(fault->value).dump();
                return out;
            }
            if (fault->kind == "status") {
                out.status = std::atoi(fault->value.c_str());
                if (out.status < 100 || out.status > 599) out.status = 500;
                out.body = Error("server_error").dump();
                return out;
            }
            if (fault->kind == "delay")
                out.delayMs = fault->value.empty() ? options.slowMs : std::atoi(fault->value.c_str());
        }

        if (op == "pay")
            answer = PayCallback(f);
        else if (op == "package")
            answer = json{{"url", options.marketUrl}};
        else if (op == "regstat")
            answer = json{{"ok", 1}};
        else {
            storeFull = fault && fault->kind == "full";
            answer = KeptOp(op, f, Origin(r));
            storeFull = false;
        }

        if (fault && fault->kind == "omit" && answer.is_object()) answer.erase(fault->value);
        out.body = answer.dump();
        return out;
    }
};

// ---------------------------------------------------------------- connections

namespace {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, AccountServer::Impl& server)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), server_(server) {}

    void Start() { ReadHead(); }

private:
    void ReadHead() {
        auto self = shared_from_this();
        asio::async_read_until(socket_, buffer_, "\r\n\r\n", [self](std::error_code ec, size_t headLength) {
            if (ec) return;
            self->ParseHead(headLength);
        });
    }

    void ParseHead(size_t headLength) {
        std::string head(asio::buffers_begin(buffer_.data()),
                         asio::buffers_begin(buffer_.data()) + std::ptrdiff_t(headLength));
        buffer_.consume(headLength);
        if (head.size() > 64 * 1024) return Close();
        request_ = Request();
        std::istringstream in(head);
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream first(line);
        std::string target, version;
        first >> request_.method >> target >> version;
        if (request_.method.empty() || target.empty() || version.rfind("HTTP/1.", 0) != 0) return BadRequest();
        size_t q = target.find('?');
        request_.path = target.substr(0, q);
        if (q != std::string::npos) request_.query = target.substr(q + 1);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) break;
            size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            for (auto& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
            std::string value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.erase(0, 1);
            request_.headers[name] = value;
        }
        keepAlive_ = version == "HTTP/1.1";
        if (auto c = request_.headers.find("connection"); c != request_.headers.end()) {
            std::string v = c->second;
            for (auto& ch : v) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            if (v == "close") keepAlive_ = false;
            if (v == "keep-alive") keepAlive_ = true;
        }
        if (request_.headers.count("transfer-encoding")) return BadRequest();  // not needed by the client
        size_t length = 0;
        if (auto l = request_.headers.find("content-length"); l != request_.headers.end()) {
            char* end = nullptr;
            unsigned long long v = std::strtoull(l->second.c_str(), &end, 10);
            if (*end || v > 4 * 1024 * 1024) return BadRequest();
            length = size_t(v);
        }
        auto self = shared_from_this();
        auto readBody = [self, length] {
            size_t have = self->buffer_.size();
            if (have >= length) return self->Dispatch(length);
            asio::async_read(self->socket_, self->buffer_, asio::transfer_exactly(length - have),
                             [self, length](std::error_code ec, size_t) {
                                 if (ec) return;
                                 self->Dispatch(length);
                             });
        };
        if (auto e = request_.headers.find("expect"); e != request_.headers.end() && length > 0) {
            auto cont = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
            asio::async_write(socket_, asio::buffer(*cont), [self, cont, readBody](std::error_code ec, size_t) {
                if (!ec) readBody();
            });
            return;
        }
        readBody();
    }

    void Dispatch(size_t length) {
        request_.body.assign(asio::buffers_begin(buffer_.data()),
                             asio::buffers_begin(buffer_.data()) + std::ptrdiff_t(length));
        buffer_.consume(length);
        Reply reply = server_.Handle(request_);
        if (server_.options.verbose)
            std::cout << "devserver account: " << request_.method << " " << request_.path << " "
                      << (reply.kind == Reply::Kind::Drop ? std::string("dropped") : std::to_string(reply.status))
                      << std::endl;
        if (reply.kind == Reply::Kind::Drop) return Close();
        if (reply.delayMs > 0) {
            auto self = shared_from_this();
            timer_.expires_after(std::chrono::milliseconds(reply.delayMs));
            timer_.async_wait([self, reply](std::error_code ec) {
                if (!ec) self->Write(reply);
            });
            return;
        }
        Write(reply);
    }

    void BadRequest() {
        keepAlive_ = false;
        Reply r;
        r.status = 400;
        r.body = json{{"error", "invalid_request"}}.dump();
        Write(r);
    }

    void Write(const Reply& reply) {
        auto text = std::make_shared<std::string>();
        *text = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
        *text += "Content-Type: " + reply.contentType + "\r\n";
        *text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        *text += keepAlive_ ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
        *text += "\r\n" + reply.body;
        auto self = shared_from_this();
        asio::async_write(socket_, asio::buffer(*text), [self, text](std::error_code ec, size_t) {
            if (ec) return;
            if (self->keepAlive_)
                self->ReadHead();
            else
                self->Close();
        });
    }

    void Close() {
        std::error_code ec;
        socket_.shutdown(tcp::socket::shutdown_both, ec);
        socket_.close(ec);
    }

    tcp::socket socket_;
    asio::steady_timer timer_;
    asio::streambuf buffer_;
    Request request_;
    bool keepAlive_ = true;
    AccountServer::Impl& server_;
};

void Accept(tcp::acceptor& acceptor, AccountServer::Impl& server) {
    acceptor.async_accept([&acceptor, &server](std::error_code ec, tcp::socket socket) {
        if (ec) return;  // closed: the server stops
        std::make_shared<Connection>(std::move(socket), server)->Start();
        Accept(acceptor, server);
    });
}

}  // namespace

// ---------------------------------------------------------------- server

AccountServer::AccountServer(AccountOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}

AccountServer::~AccountServer() { Stop(); }

int AccountServer::port() const { return impl_->port; }
int AccountServer::requests() const { return impl_->requests; }

bool AccountServer::Load(std::string* error) { return impl_->Load(error); }

bool AccountServer::Start(std::string* error) {
    Impl& s = *impl_;
    if (s.running) return true;
    if (!s.Load(error)) return false;
    std::error_code ec;
    int port = s.options.port;
    auto open = [&](std::unique_ptr<tcp::acceptor>& acc, const asio::ip::address& address) {
        acc = std::make_unique<tcp::acceptor>(s.io);
        tcp::endpoint ep(address, static_cast<unsigned short>(port));
        acc->open(ep.protocol(), ec);
        if (ec) return false;
        acc->set_option(asio::socket_base::reuse_address(true), ec);
        if (address.is_v6()) acc->set_option(asio::ip::v6_only(true), ec);
        acc->bind(ep, ec);
        if (ec) return false;
        acc->listen(asio::socket_base::max_listen_connections, ec);
        if (ec) return false;
        port = acc->local_endpoint().port();
        return true;
    };
    if (s.options.ipv4 && !open(s.v4, asio::ip::make_address("127.0.0.1"))) {
        if (error) *error = "cannot listen on 127.0.0.1: " + ec.message();
        return false;
    }
    if (s.options.ipv6 && !open(s.v6, asio::ip::make_address("::1"))) {
        if (error) *error = "cannot listen on ::1: " + ec.message();
        return false;
    }
    s.port = port;
    if (s.v4) Accept(*s.v4, s);
    if (s.v6) Accept(*s.v6, s);
    s.running = true;
    for (int i = 0; i < 4; ++i) s.threads.emplace_back([&s] { s.io.run(); });
    return true;
}

void AccountServer::Stop() {
    Impl& s = *impl_;
    if (!s.running) return;
    s.running = false;
    s.io.stop();
    for (auto& t : s.threads) t.join();
    s.threads.clear();
    std::error_code ec;
    if (s.v4) s.v4->close(ec);
    if (s.v6) s.v6->close(ec);
}

bool LoadAccountSettings(const std::string& path, AccountOptions& o, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json j = json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        if (error) *error = path + " is not a JSON object";
        return false;
    }
    try {
        o.appId = j.value("appId", o.appId);
        o.appKey = j.value("appKey", o.appKey);
        o.appSecret = j.value("appSecret", o.appSecret);
        o.paySigningKey = j.value("paySigningKey", o.paySigningKey);
        o.marketUrl = j.value("marketUrl", o.marketUrl);
        o.updateUrl = j.value("updateUrl", o.updateUrl);
        o.updateResult = j.value("updateResult", o.updateResult);
        o.basePath = j.value("basePath", o.basePath);
        o.slowMs = j.value("slowMs", o.slowMs);
        for (const auto& a : j.value("accounts", json::array()))
            o.accounts.push_back(AccountOptions::Account{a.value("username", ""), a.value("password", ""),
                                                         a.value("email", ""), a.value("phone", "")});
        if (std::string icons = j.value("gameIcons", std::string()); !icons.empty()) {
            const std::filesystem::path dir = std::filesystem::path(path).parent_path() / icons;
            std::error_code ec;
            for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
                if (!e.is_regular_file() || e.path().extension() != ".png") continue;
                std::ifstream file(e.path(), std::ios::binary);
                std::stringstream bytes;
                bytes << file.rdbuf();
                o.gameIcons[e.path().filename().string()] = bytes.str();
            }
            if (ec) {
                if (error) *error = path + ": cannot read the game icons in " + dir.string();
                return false;
            }
        }
    } catch (const std::exception& e) {
        if (error) *error = path + ": " + e.what();
        return false;
    }
    if (o.basePath.empty() || o.basePath.front() != '/' || o.basePath.back() != '/') {
        if (error) *error = path + ": basePath must start and end with /";
        return false;
    }
    return true;
}

}  // namespace devserver
