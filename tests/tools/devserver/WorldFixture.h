// The fixture of the development world's tests (world_*_test.cpp, one file
// a system): a world server on a folder of its own, and the requests a
// player makes, over the protocol on loopback.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../../../tools/devserver/session_key.h"
#include "../../support/DevServerProcess.h"
#include "PlayerConnection.h"
#include "features/module78/Module78Names.h"
#include "features/module92/Module92Names.h"
#include "features/module94/Module94Names.h"
#include "net/Registry.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0004.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0013.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0027.h"
#include "net/messages/Msg0032.h"
#include "net/messages/Msg0033.h"
#include "net/messages/Msg0035.h"
#include "net/messages/Msg0040.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0042.h"
#include "net/messages/Msg0044.h"
#include "net/messages/Msg0045.h"
#include "net/messages/Msg0047.h"
#include "net/messages/Msg0048.h"
#include "net/messages/Msg0049.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0142.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0725.h"
#include "net/messages/Msg0726.h"
#include "net/messages/Msg0744.h"
#include "net/messages/Msg0792.h"
#include "net/messages/Msg0879.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1118.h"

namespace support {

inline constexpr int32_t kRoleQuery = 10600103;
inline constexpr int32_t kSceneReady = 10400703;
inline constexpr int32_t kQuestList = 11400325;
inline constexpr int32_t kWolfA = 30001, kWolfB = 30002;
inline constexpr int32_t kBasicAttack = 100000001;
// The basic attack's cooldown, which the world holds casts to.
inline constexpr std::chrono::milliseconds kBasicAttackCooldown{600};
// The map's monsters and where they stand.
inline constexpr std::array<std::array<int32_t, 3>, 4> kMonsterPlaces = {
    {{30001, 700, 690}, {30002, 800, 560}, {30003, 750, 830}, {30004, 250, 1150}}};

// The walks' clock offset of the tests' world: every walk counts as come an
// hour ago, walked to its end.
inline constexpr int64_t kWalkedAtOnceMs = 3600000;

// The folder whose session key the logins sign with: the world server's
// started last (session_key.h).
inline std::string& TicketFolder() {
    static std::string folder;
    return folder;
}

// A world server on the folder, stopped with the object. Its log is read
// as it comes (a full pipe would stop the server) and kept, and shown on
// standard error when WORLD_TEST_LOG is set.
class WorldServer {
public:
    // `scripts`: the module scripts that answer beside the world (none: the
    // world alone); `extra`: more of the server's options.
    explicit WorldServer(const std::string& folder, const std::string& scripts = {},
                         const std::vector<std::string>& extra = {})
        : process_(std::make_unique<support::DevServerProcess>(Arguments(folder, scripts, extra))),
          folder_(folder),
          port_(process_->port()),
          reader_([this, p = process_.get()] {
              const bool show = std::getenv("WORLD_TEST_LOG") != nullptr;
              for (std::string line; !(line = p->NextLine()).empty();) {
                  if (show) std::fprintf(stderr, "%s", line.c_str());
                  std::lock_guard<std::mutex> lock(mutex_);
                  lines_.push_back(line);
              }
          }) {
        TicketFolder() = folder_;
    }
    ~WorldServer() {
        // The server stops (its output ends), then the reader.
        process_->Stop();
        reader_.join();
    }
    int port() const { return port_; }
    // The first line of the log holding the text, waited for; empty when
    // none came (the bound only ends a run that hangs).
    std::string LineWith(const std::string& text) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                for (const auto& l : lines_)
                    if (l.find(text) != std::string::npos) return l;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return {};
    }

private:
    static std::vector<std::string> Arguments(const std::string& folder, const std::string& scripts,
                                              const std::vector<std::string>& extra) {
        std::vector<std::string> args{DEVSERVER, "game", "--port", "0", "--ipv4-only", "--chat", "--world", folder};
        if (!scripts.empty()) args.insert(args.end(), {"--script", scripts});
        // The tests' walks are walked at once (the world counts each as come
        // an hour ago), unless a test sets the walks' clock itself: a test
        // waits on no walk's time.
        if (std::find(extra.begin(), extra.end(), "--walk-clock-offset") == extra.end())
            args.insert(args.end(), {"--walk-clock-offset", std::to_string(kWalkedAtOnceMs)});
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    std::unique_ptr<support::DevServerProcess> process_;
    std::string folder_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
    std::thread reader_;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "world_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The login ticket the server list hands the account after its sign-in
    // (session_key.h), signed with the world's key as the list signs it.
    static devserver::session::LoginTicket TicketOf(const std::string& account) {
        std::string key, why;
        EXPECT_TRUE(devserver::session::LoadOrMakeKey(TicketFolder(), &key, &why)) << why;
        return devserver::session::MakeLoginTicket(key, account, devserver::session::NowSeconds() + 3600);
    }
    // Signs in with the account and its sign-in's ticket; the login reply.
    static std::unique_ptr<net::Msg0003> Login(Player& p, const std::string& account) {
        const devserver::session::LoginTicket ticket = TicketOf(account);
        net::Msg0002 login;
        login.account = account;
        login.sessionText19 = ticket.text19;
        login.sessionText20 = ticket.text20;
        p.Send(login);
        return p.Next<net::Msg0003>();
    }
    // What the chat login of the character signed in on the game link
    // brings: the texts that link's chat endpoint (Msg0879) gave it.
    struct ChatPass {
        int64_t characterId = 0;
        std::string text13, text20;
    };
    static ChatPass ChatPassOf(Player& game, int64_t characterId) {
        ChatPass pass;
        pass.characterId = characterId;
        if (auto endpoint = game.Next<net::Msg0879>()) {
            pass.text13 = endpoint->sessionText13;
            pass.text20 = endpoint->sessionText20;
        }
        return pass;
    }
    static void ChatLogin(Player& chat, const ChatPass& pass) {
        net::Msg0013 login;
        login.characterId = pass.characterId;
        login.sessionText13 = pass.text13;
        login.sessionText20 = pass.text20;
        chat.Send(login);
    }
    // The create-role reply's code.
    static int32_t Create(Player& p, const std::string& name, int32_t job) {
        net::Msg0004 create;
        create.roleName = name;
        create.job = job;
        p.Send(create);
        auto reply = p.WaitFor(4);
        return reply ? reply->code : 99;
    }
    // A new account with a role, in the map; its session data.
    static std::unique_ptr<net::Msg0005> Enter(Player& p, const std::string& account, const std::string& name,
                                               int32_t job) {
        if (!Login(p, account) || Create(p, name, job) != 0) return nullptr;
        p.SendRaw(kRoleQuery, {});
        auto session = p.Next<net::Msg0005>();
        p.SendRaw(kSceneReady, {});
        return session;
    }
    // An account that has its role, back in the map; its session data.
    static std::unique_ptr<net::Msg0005> Return(Player& p, const std::string& account) {
        if (!Login(p, account)) return nullptr;
        p.SendRaw(kRoleQuery, {});
        auto session = p.Next<net::Msg0005>();
        p.SendRaw(kSceneReady, {});
        return session;
    }
    // What a role holds as it enters the map: its third wallet amount (铜钱,
    // the currency kind 1 the shop's swords are priced in), its first four
    // wallet amounts and its bag's list.
    struct Holdings {
        int64_t money = -1;
        std::array<int64_t, 4> wallet{-1, -1, -1, -1};
        std::unique_ptr<net::Msg0035> bag;
        int32_t Count(int32_t itemId) const {
            int32_t n = 0;
            if (bag)
                for (const auto& e : bag->entries)
                    if (e && e->itemId == itemId) n += e->amount;
            return n;
        }
    };
    static Holdings HoldingsOf(Player& p) {
        Holdings h;
        if (auto wallet = p.Next<net::Msg0041>()) {
            h.money = wallet->value3;
            h.wallet = {wallet->value1, wallet->value2, wallet->value3, wallet->value4};
        }
        h.bag = p.Next<net::Msg0035>([](const net::Msg0035& m) { return m.container == 2; });
        return h;
    }
    // A game server run on the folder that is to refuse it: its exit status
    // and its standard error (the lifetime only ends one that does not).
    static std::pair<int, std::string> RunRefused(const std::string& folder) {
        int out = -1;
        const pid_t pid = support::SpawnPiped(
            {DEVSERVER, "game", "--port", "0", "--ipv4-only", "--lifetime", "60", "--world", folder}, {2}, out);
        std::string text;
        char chunk[4096];
        for (ssize_t n; out >= 0 && (n = ::read(out, chunk, sizeof chunk)) > 0;) text.append(chunk, size_t(n));
        if (out >= 0) ::close(out);
        int status = -1;
        if (pid > 0) ::waitpid(pid, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
    }
    // The role walks from where the world has it to (x, y), straight, a
    // cell (30 units) a step as a client's path goes.
    static void WalkTo(Player& p, int32_t x, int32_t y) {
        net::Msg0008 walk;
        const int32_t steps = std::max(1, int32_t(std::ceil(std::hypot(double(x - p.x), double(y - p.y)) / 30.0)));
        for (int32_t i = 0; i <= steps; ++i) {
            auto cell = std::make_unique<net::Msg1011>();
            cell->x = p.x + int32_t(std::lround(double(x - p.x) * i / steps));
            cell->y = p.y + int32_t(std::lround(double(y - p.y) * i / steps));
            walk.points.push_back(std::move(cell));
        }
        p.Send(walk);
        p.x = x;
        p.y = y;
    }
    // The role walks to the drop lying at (x, y) and picks it up.
    static void PickUp(Player& p, int64_t drop, int32_t x, int32_t y) {
        WalkTo(p, x, y);
        net::Msg0246 pick;
        pick.entityId = drop;
        p.Send(pick);
    }
    // A basic attack at the monster: the role walks beside it first when it
    // is out of reach, and waits out the attack's cooldown.
    static void Cast(Player& p, int64_t target) {
        for (const auto& [id, mx, my] : kMonsterPlaces) {
            const int64_t dx = p.x - mx, dy = p.y - my;
            if (id == target && dx * dx + dy * dy > 60 * 60) WalkTo(p, mx - 30, my);
        }
        const auto ready = p.lastCast + kBasicAttackCooldown;
        if (std::chrono::steady_clock::now() < ready) std::this_thread::sleep_until(ready);
        p.lastCast = std::chrono::steady_clock::now();
        net::Msg0054 cast;
        cast.skillId = kBasicAttack;
        cast.selectedTargetId = target;
        p.Send(cast);
    }
    // Casts at the monster until it falls; the health after each blow.
    static std::vector<int32_t> Kill(Player& p, int64_t target) {
        std::vector<int32_t> healths;
        for (int blow = 0; blow < 20 && (healths.empty() || healths.back() > 0); ++blow) {
            Cast(p, target);
            auto hit = p.Next<net::Msg0058>(
                [&](const net::Msg0058& m) { return m.entityId == target && m.change->sourceId != 0; });
            if (!hit) break;
            healths.push_back(hit->change->newValue);
        }
        return healths;
    }
    // A purchase of the goods of the shop's tab.
    // The development start as CHANGE leaves it, written into FOLDER: the
    // world's arguments that start new roles so.
    static std::vector<std::string> StartFile(const std::string& folder,
                                              const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(std::string(WORLD_DIR) + "/../../../data/dev/native/world.json");
        nlohmann::json start = nlohmann::json::parse(in);
        change(start);
        std::filesystem::create_directories(folder);
        const std::string file = folder + "/start.json";
        std::ofstream(file) << start.dump();
        return {"--world-start", file};
    }
    // Uses (drinks, puts on, opens) AMOUNT of the item in the bag's SLOT.
    static void UseFromBag(Player& p, int32_t slot, int32_t amount = 1) {
        net::Msg0032 use;
        use.container = 2;
        use.index = slot;
        use.amount = amount;
        p.Send(use);
    }
    static void Buy(Player& p, int32_t kind, int32_t itemId, int32_t times = 1, int32_t mode = 1) {
        net::Msg0367 m;
        m.kind = kind;
        m.itemId = itemId;
        m.times = times;
        m.mode = mode;
        p.Send(m);
    }
    // A purchase answered with the code (a missing answer fails), then what
    // the role holds as the map's entry brings it again.
    static Holdings BuyAndLook(Player& p, int32_t itemId, int32_t times, int32_t code) {
        p.Forget();
        Buy(p, 11, itemId, times);
        auto reply = p.WaitFor(368);
        EXPECT_TRUE(reply) << "no answer to the purchase";
        if (reply) EXPECT_EQ(reply->code, code);
        p.SendRaw(kSceneReady, {});
        return HoldingsOf(p);
    }
    static int32_t LastOf(const std::vector<int32_t>& v) { return v.empty() ? -1 : v.back(); }
    static int32_t SlotOf(const net::Msg0040& m, int32_t itemId) {
        for (const auto& e : m.entries)
            if (e && e->itemId == itemId) return e->index;
        return -1;
    }
    // The star level an entry of the list gives the item at the slot (-1:
    // no such entry).
    template <class List>
    static int32_t StarAt(const List& m, int32_t slot, int32_t itemId) {
        for (const auto& e : m.entries)
            if (e && e->index == slot && e->itemId == itemId) return e->details->starLevel;
        return -1;
    }

    std::string folder_;
};

}  // namespace support
