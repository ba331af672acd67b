#include "game_server.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include "boot/login/LoginNames.h"
#include "features/chat/ChatNames.h"
#include "features/module103/Module103DevEntities.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "mode_support.h"
#include "module_script.h"
#include "net/Registry.h"
#include "net/messages/Msg0000.h"
#include "net/messages/Msg0001.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0004.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0009.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0013.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0025.h"
#include "net/messages/Msg0026.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0151.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg0725.h"
#include "net/messages/Msg0726.h"
#include "net/messages/Msg0879.h"
#include "net/messages/Msg1010.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1029.h"
#include "resources_server.h"
#include "scene/SceneNames.h"
#include "scene/main/MainSceneNames.h"
#include "wall_clock.h"
#include "world.h"
#include "world_kit.h"

namespace devserver {

namespace {

// The development role's creation time (2026-01-01 00:00 UTC).
constexpr int64_t kDevRoleCreatedTime = 1767225600;

constexpr int32_t kMaxFrame = 16 * 1024 * 1024;
// The most bytes of the world's frames that may wait for one connection: a
// client that falls this far behind is disconnected (its frames are not
// kept for it without end, and no other player waits for it).
constexpr size_t kMostWaitingBytes = 4u * 1024 * 1024;
// How long the writer of a connection waits for room in its socket before
// it looks again whether it should stop.
constexpr int kWriterPollMs = 100;
// The most payload bytes one "repeat" action makes.
constexpr uint64_t kMaxRepeatBytes = 64u * 1024 * 1024;
constexpr int32_t kLoginRequestId = 2;
constexpr int32_t kLoginReplyId = 3;
constexpr int32_t kSessionDataId = 5;
constexpr int32_t kClockId = 440;
namespace names = boot::login;

// The class of a top-level message id (its class number); empty for a
// command id.
std::string ClassOfId(int32_t id) {
    const net::MessageType* type = net::MessageRegistry::Instance().FindById(id);
    return type ? std::string(type->name) : std::string();
}

// A parameter of the login query ("r=...&token=...&userId=..."), when it
// is a plain one: 1 to 256 letters, digits, '-', '_' or '.'.
std::string QueryValue(const std::string& query, const std::string& name) {
    std::istringstream in(query);
    const std::string key = name + "=";
    for (std::string pair; std::getline(in, pair, '&');) {
        if (pair.rfind(key, 0) != 0) continue;
        const std::string value = pair.substr(key.size());
        const bool plain = !value.empty() && value.size() <= 256 && std::all_of(value.begin(), value.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
        });
        return plain ? value : std::string();
    }
    return {};
}

// The account of the login query's userId (the account server's user id),
// when it is one: 1 to 64 letters, digits, '-' or '_'.
std::string QueryUserId(const std::string& query) {
    const std::string id = QueryValue(query, "userId");
    const bool plain = id.size() <= 64 && id.find('.') == std::string::npos;
    return plain ? id : std::string();
}

// The role information's answer: the role's creation time (Unix seconds)
// under the path the client reads it at.
std::string RoleInfo(int64_t createdAt) {
    const std::string created(framework::DataManager::kCreatedTimePath);  // "outer.inner"
    const size_t dot = created.find('.');
    return "{\"" + created.substr(0, dot) + "\": {\"" + created.substr(dot + 1) + "\": " + std::to_string(createdAt) +
           "}}\n";
}

// The server list for a user: every server hands it the session texts 19
// and 20 (with the world: the login ticket of its sign-in, session_key.h).
std::string MadeServerList(int gamePort, const std::string& userId = "dev-user", const std::string& text19 = "dev19",
                           const std::string& text20 = "dev20") {
    const std::string port = std::to_string(gamePort);
    auto server = [&](const char* id, const char* zone, int status, const char* name, const char* openTime, int load,
                      bool recommended) {
        return std::string("{\"zones\": \"") + zone + "\", \"id\": \"" + id +
               "\", \"status\": " + std::to_string(status) + ", \"name\": \"" + name + "\", \"openTime\": \"" +
               openTime + "\", \"capacity\": 0, \"load\": " + std::to_string(load) +
               (recommended ? ", \"recommended\": 1" : "") +
               ", \"closedText\": \"维护中\", \"host\": \"\", \"address\": \"127.0.0.1\", \"port\": " + port +
               ", \"sessionText19\": \"" + text19 + "\", \"sessionText20\": \"" + text20 + "\", \"number\": " + id +
               "}";
    };
    return std::string("{\"zones\": {\"1\": \"一区\", \"2\": \"二区\"},\n \"servers\": [\n  ") +
           server("1", "1", 1, "开发一服", "2026-01-01 10:00:00", 10, false) + ",\n  " +
           server("2", "1", 2, "开发二服", "2026-01-01 10:00:00", 80, false) + ",\n  " +
           server("3", "2", 1, "开发三服", "2026-06-01 10:00:00", 5, true) + ",\n  " +
           server("4", "2", 0, "开发四服", "2026-06-01 10:00:00", 0, false) + "],\n \"userId\": \"" + userId + "\"}\n";
}

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

int32_t Get32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                                (uint32_t(p[3]) << 24));
}

Bytes Frame(int32_t id, int32_t code, const Bytes& payload) {
    Bytes f;
    f.reserve(12 + payload.size());
    Put32(f, static_cast<int32_t>(8 + payload.size()));
    Put32(f, id);
    Put32(f, code);
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

bool ParseHex(const std::string& s, Bytes& out) {
    if (s.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < s.size(); i += 2) {
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = nib(s[i]), lo = nib(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return true;
}

std::string HexOf(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// The clock of a session's deadlines (a script's waits, the development
// players' walks, the clock messages' period): the server's timers' clock.
int64_t NowMs() { return wall_clock::SteadyMs(); }

void Log(const std::string& line) { std::cout << "game: " << line << std::endl; }

// The loopback address of the family (AF_INET or AF_INET6) at port, in ss;
// returns its length.
socklen_t LoopbackAddress(int family, int port, sockaddr_storage& ss) {
    ss = {};
    if (family == AF_INET) {
        auto* a = reinterpret_cast<sockaddr_in*>(&ss);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a->sin_port = htons(static_cast<uint16_t>(port));
        return sizeof *a;
    }
    auto* a = reinterpret_cast<sockaddr_in6*>(&ss);
    a->sin6_family = AF_INET6;
    a->sin6_addr = in6addr_loopback;
    a->sin6_port = htons(static_cast<uint16_t>(port));
    return sizeof *a;
}

bool FamilyOn(const GameOptions& o, int family) { return family == AF_INET ? o.ipv4 : o.ipv6; }

// A reply's class, written CLASS or CLASS@ID: a frame of the class's fields
// sent under an id of its own (a reply whose id the feature names table
// gives, with a body laid out as that class); id -1 when none is written.
bool ReplyClassAndId(const std::string& word, std::string& className, int32_t& id) {
    const size_t at = word.find('@');
    className = word.substr(0, at);
    id = -1;
    if (at == std::string::npos) return true;
    const std::string name = word.substr(at + 1);
    int64_t value = 0;
    if (!ParseInt(name, value) && !(name.size() > 1 && name[0] == 'k' && FeatureNumber(name, value))) return false;
    if (value < 0 || value > INT32_MAX) return false;
    id = static_cast<int32_t>(value);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- script

bool GameScript::Parse(const std::string& text, GameScript& out, std::string* error) {
    out.sections.clear();
    out.sectionLines.clear();
    std::istringstream in(text);
    std::string line;
    std::string section;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "script line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string t; words >> t;) {
            // A constant of the feature names table stands for its number.
            int64_t named = 0;
            if (t.size() > 1 && t[0] == 'k' && FeatureNumber(t, named)) t = std::to_string(named);
            w.push_back(t);
        }
        if (w.empty()) continue;
        if (w[0] == "on") {
            if (w.size() == 2 && (w[1] == "connect" || w[1] == "login" || w[1] == "clock")) {
                section = w[1];
            } else if (w.size() >= 3 && w[1] == "message") {
                int64_t id, nth = 0;
                if (!ParseInt(w[2], id)) return fail("message id is not a number");
                if (w.size() >= 4 && w[3].find('=') != std::string::npos) {
                    // The frames of the id whose fields have those values.
                    std::string why;
                    const std::vector<std::string> condition(w.begin() + 3, w.end());
                    for (const std::string& c : condition)
                        if (c.find('=') == std::string::npos) return fail("'" + c + "' is no NAME=VALUE");
                    if (!CheckModuleAction(ClassOfId(int32_t(id)), condition, false, "", &why)) return fail(why);
                    section = "message " + std::to_string(id);
                    for (const std::string& c : condition) section += " " + c;
                    out.sections[section];
                    out.sectionLines.emplace(section, number);
                    continue;
                }
                if (w.size() > 4) return fail("a message section takes one frame number");
                if (w.size() == 4 && (!ParseInt(w[3], nth) || nth < 1))
                    return fail("the frame's number is not a whole number from 1");
                section = "message " + std::to_string(id) + (nth > 0 ? " #" + std::to_string(nth) : "");
            } else if (w.size() == 3 && w[1] == "command") {
                section = "command " + w[2];
            } else {
                return fail("unknown event (connect, login, clock, message ID [N | NAME=VALUE], command WORD)");
            }
            out.sections[section];
            out.sectionLines.emplace(section, number);
            continue;
        }
        if (section.empty()) return fail("an action before the first 'on' line");
        GameScriptAction a{w[0], std::vector<std::string>(w.begin() + 1, w.end()), number, {}};
        auto need = [&](size_t lo, size_t hi) { return a.args.size() >= lo && a.args.size() <= hi; };
        auto numbers = [&](size_t from, size_t to) {
            for (size_t i = from; i < to && i < a.args.size(); ++i) {
                int64_t v;
                if (!ParseInt(a.args[i], v)) return false;
            }
            return true;
        };
        bool ok = true;
        if (a.verb == "login")
            ok = need(1, 3) && numbers(0, 3);
        else if (a.verb == "redirect")
            ok = need(1, 4) && numbers(0, 1) && (a.args.size() < 3 || numbers(2, 3));
        else if (a.verb == "session" || a.verb == "close" || a.verb == "reset" || a.verb == "dump" ||
                 a.verb == "chat" || a.verb == "walk")
            ok = need(0, 0);
        else if (a.verb == "clock")
            ok = need(1, 2) && (a.args[0] == "now" || numbers(0, 1)) && numbers(1, 2);
        else if (a.verb == "send") {
            Bytes b;
            ok = need(2, 3) && numbers(0, 2) && (a.args.size() < 3 || ParseHex(a.args[2], b));
        } else if (a.verb == "repeat") {
            Bytes b;
            int64_t times = 0;
            ok = need(4, 4) && numbers(0, 2) && ParseHex(a.args[2], b) && !b.empty() && ParseInt(a.args[3], times) &&
                 times >= 0 && static_cast<uint64_t>(times) <= kMaxRepeatBytes / b.size();
        } else if (a.verb == "burst")
            ok = need(3, 3) && numbers(0, 3);
        else if (a.verb == "reply" || a.verb == "expect") {
            const bool reply = a.verb == "reply";
            if (a.args.size() < (reply ? 2u : 1u)) return fail("bad arguments for '" + a.verb + "'");
            if (reply && !numbers(1, 2)) return fail("bad arguments for 'reply'");
            std::string why;
            // The class of the section's message, whose fields a reply may take.
            std::string requestClass;
            if (int64_t id = 0;
                section.rfind("message ", 0) == 0 && ParseInt(section.substr(8, section.find(' ', 8) - 8), id))
                if (const net::MessageType* type = net::MessageRegistry::Instance().FindById(static_cast<int32_t>(id)))
                    requestClass = type->name;
            std::string className = a.args[0];
            int32_t ownId = -1;
            if (reply && !ReplyClassAndId(a.args[0], className, ownId))
                return fail("bad reply id in '" + a.args[0] + "' (CLASS@ID: a number or a feature constant)");
            if (!CheckModuleAction(className, std::vector<std::string>(a.args.begin() + (reply ? 2 : 1), a.args.end()),
                                   reply, requestClass, &why))
                return fail(why);
        } else if (a.verb == "claim") {
            if (a.args.size() < 3 || a.args.size() % 2 == 0 || !numbers(0, 1))
                return fail("bad arguments for 'claim' (claim ID KEY REWARDS [KEY REWARDS ...])");
            std::string why;
            std::set<std::string> keys;
            for (size_t i = 1; i + 1 < a.args.size(); i += 2) {
                std::vector<ScriptReward> rewards;
                if (!CheckClaimKey(a.args[i], &why) || !ReadRewards(a.args[i + 1], rewards, &why)) return fail(why);
                if (!keys.insert(a.args[i]).second) return fail("the claim names " + a.args[i] + " twice");
            }
        } else if (a.verb == "entities") {
            int64_t every = 0;
            ok = need(0, 1) && (a.args.empty() || (ParseInt(a.args[0], every) && every >= 0 && every <= 3600000));
        } else if (a.verb == "split" || a.verb == "wait")
            ok = need(1, 1) && numbers(0, 1);
        else if (a.verb == "cut") {
            int64_t bytes = -1;
            ok = need(1, 1) && ParseInt(a.args[0], bytes) && bytes >= 0;
        } else if (a.verb == "raw") {
            Bytes b;
            ok = need(1, 1) && ParseHex(a.args[0], b);
        } else
            return fail("unknown action '" + a.verb + "'");
        if (!ok) return fail("bad arguments for '" + a.verb + "'");
        out.sections[section].push_back(std::move(a));
    }
    return true;
}

namespace {

bool ReadScriptFile(const std::filesystem::path& path, std::string& text, std::string* error) {
    std::error_code ec;
    std::ifstream in(path);
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        if (error) *error = "cannot read " + path.string();
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

}  // namespace

bool GameScript::Load(const std::string& path, GameScript& out, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) {
        std::string text;
        return ReadScriptFile(path, text, error) && Parse(text, out, error);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec))
        if (entry.path().extension() == ".script") files.push_back(entry.path());
    if (ec) {
        if (error) *error = "cannot read the folder " + path + ": " + ec.message();
        return false;
    }
    if (files.empty()) {
        if (error) *error = path + " is a folder without *.script files";
        return false;
    }
    std::sort(files.begin(), files.end());
    // As within one file, a section of an event already seen adds its
    // actions after the earlier ones: several module files may act on the
    // same request (the main scene's first one pushes their states).
    GameScript all;
    for (const auto& file : files) {
        std::string text, why;
        GameScript one;
        if (!ReadScriptFile(file, text, error)) return false;
        if (!Parse(text, one, &why)) {
            if (error) *error = file.string() + ": " + why;
            return false;
        }
        for (auto& [event, actions] : one.sections) {
            for (auto& a : actions) a.file = file.string();
            all.sectionLines.emplace(event, one.sectionLines[event]);
            auto& into = all.sections[event];
            into.insert(into.end(), std::make_move_iterator(actions.begin()), std::make_move_iterator(actions.end()));
        }
    }
    out = std::move(all);
    return true;
}

std::string GameScript::Where(const GameScriptAction& a) {
    return (a.file.empty() ? std::string("script") : a.file) + " line " + std::to_string(a.line);
}

// ---------------------------------------------------------------- sessions

struct GameServer::Session {
    int fd = -1;
    int id = 0;
    std::thread thread;
    int split = 0;
    int64_t cutAfter = -1;  // bytes still to go out before the script's "cut" closes it (-1: no cut)
    bool closed = false;
    bool reset = false;  // closed by the script's "reset"
    int32_t expectedSequence = 0;
    int64_t nextClockMs = 0;
    bool loginLink = false;     // the client's login-server connection
    bool loggedIn = false;      // the login request (2) arrived
    bool pendingQuery = false;  // a role query arrived before it
    bool sentRoleData = false;
    bool chatLink = false;       // the client's chat connection (it sent the chat login)
    bool chatAnnounced = false;  // the chat endpoint (Msg0879) went out on this game link
    int64_t chatCharacter = 0;
    bool ipv6 = false;
    std::string account;
    // The development players' walk: every walkEveryMs the next leg (0: none).
    int walkEveryMs = 0;
    int64_t nextWalkMs = 0;
    int walkLeg = 0;
    // Frames received so far, by message id (for "on message ID N").
    std::map<int32_t, int64_t> framesOfId;
    // With the world on: the connection as the world knows it. Frames from
    // the world's other threads and from this one go out whole, one at a
    // time.
    std::shared_ptr<World::Link> link;
    std::mutex writeMutex;
    // The world's frames to this connection wait here for its own writer
    // thread, so that the world never waits on a socket: a client that
    // reads slowly holds up only itself, and one that falls more than
    // kMostWaitingBytes behind is disconnected. The session's own frames
    // go out after those already waiting.
    struct Outbound {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::vector<uint8_t>> frames;
        size_t bytes = 0;      // waiting, and the one being sent
        bool sending = false;  // the writer holds a frame
        std::atomic<bool> stop{false};
        std::atomic<bool> overflow{false};
        bool closeWhenSent = false;  // the world closes it: once the queue is empty
    };
    Outbound out;
    std::thread writer;
    // A section's actions after a "wait": run by the session's loop once due,
    // with the frame that started the section, in the order they fall due
    // (those due at one time in the order they were put off).
    struct Waiting {
        int64_t dueMs = 0;
        const std::vector<GameScriptAction>* actions = nullptr;
        size_t next = 0;
        std::vector<uint8_t> frame;
    };
    std::vector<Waiting> waiting;
};

void GameServer::Queue(Session& s, const std::vector<uint8_t>& frame, const std::string& who) {
    Session::Outbound& q = s.out;
    std::lock_guard<std::mutex> lock(q.mutex);
    if (q.stop || q.overflow) return;
    if (q.bytes + frame.size() > kMostWaitingBytes) {
        q.overflow = true;
        Log(who + ": reads too slowly (" + std::to_string(q.bytes) + " bytes wait for it); disconnected");
        q.changed.notify_all();
        return;
    }
    q.bytes += frame.size();
    q.frames.push_back(frame);
    q.changed.notify_all();
}

void GameServer::SendQueued(Session& s) {
    Session::Outbound& q = s.out;
    // Sends one frame whole; false when the connection failed or the writer
    // is to stop.
    auto sendWhole = [&](const std::vector<uint8_t>& frame) {
        std::lock_guard<std::mutex> writing(s.writeMutex);
        for (size_t done = 0; done < frame.size();) {
            if (s.fd < 0 || q.stop || q.overflow) return false;
            const ssize_t w = ::send(s.fd, frame.data() + done, frame.size() - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (w > 0) {
                done += static_cast<size_t>(w);
            } else if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd p{s.fd, POLLOUT, 0};
                ::poll(&p, 1, kWriterPollMs);
            } else if (!(w < 0 && errno == EINTR)) {
                return false;
            }
        }
        return true;
    };
    std::unique_lock<std::mutex> lock(q.mutex);
    for (;;) {
        q.changed.wait(lock, [&] { return q.stop || q.overflow || !q.frames.empty() || q.closeWhenSent; });
        if (q.stop || q.overflow) break;
        if (q.frames.empty()) break;  // closed by the world, everything sent
        std::vector<uint8_t> frame = std::move(q.frames.front());
        q.frames.pop_front();
        q.sending = true;
        lock.unlock();
        const bool sent = sendWhole(frame);
        lock.lock();
        q.bytes -= frame.size();
        q.sending = false;
        q.changed.notify_all();
        if (!sent) break;
    }
    if (q.overflow || q.closeWhenSent) {
        // The session's read then ends, and with it the connection.
        std::lock_guard<std::mutex> writing(s.writeMutex);
        if (s.fd >= 0) ::shutdown(s.fd, SHUT_RDWR);
    }
    q.stop = true;
    q.frames.clear();
    q.changed.notify_all();
}

struct GameServer::Lists {
    std::filesystem::path folder;
    std::unique_ptr<ResourcesServer> http;
    ~Lists() {
        if (http) http->Stop();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

std::string GameServer::listsUrl() const {
    return lists_ && lists_->http ? lists_->http->baseUrl() + names::kServerListPath : std::string();
}

GameServer::GameServer(GameOptions options) : options_(std::move(options)) {
    if (!options_.recordFile.empty()) record_ = std::make_unique<std::ofstream>(options_.recordFile, std::ios::trunc);
}

void GameServer::Record(const std::string& line) {
    std::lock_guard<std::mutex> lock(recordMutex_);
    if (record_) *record_ << line << std::endl;  // flushed: the test reads while the server runs
}

void GameServer::RecordFrame(int32_t id, const std::vector<uint8_t>& frame) {
    if (!record_) return;
    Record("frame " + std::to_string(id) + " " + HexOf(frame));
}

GameServer::~GameServer() { Stop(); }

bool GameServer::Start(std::string* error) {
    auto fail = [&](const std::string& why) {
        for (int fd : listenFds_) ::close(fd);
        listenFds_.clear();
        if (error) *error = why;
        return false;
    };
    if (!options_.ipv4 && !options_.ipv6) return fail("neither IPv4 nor IPv6 enabled");
    for (int attempt = 0; attempt < 20; ++attempt) {
        int port = options_.port;
        bool retry = false;
        for (int family : {AF_INET, AF_INET6}) {
            if (!FamilyOn(options_, family)) continue;
            int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno));
            int one = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            if (family == AF_INET6) ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
            sockaddr_storage ss;
            socklen_t len = LoopbackAddress(family, port, ss);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0) {
                int e = errno;
                ::close(fd);
                if (e == EADDRINUSE && options_.port == 0 && !listenFds_.empty()) {
                    retry = true;  // the free port of one family is taken on the other
                    break;
                }
                return fail("cannot listen on port " + std::to_string(port) + ": " + std::strerror(e));
            }
            if (::listen(fd, options_.neverAccept ? 0 : 64) != 0) {
                int e = errno;
                ::close(fd);
                return fail(std::string("listen: ") + std::strerror(e));
            }
            if (port == 0) {
                len = sizeof ss;
                ::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len);
                port = family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&ss)->sin_port)
                                         : ntohs(reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port);
            }
            listenFds_.push_back(fd);
        }
        if (!retry) {
            port_ = port;
            break;
        }
        for (int fd : listenFds_) ::close(fd);
        listenFds_.clear();
    }
    if (listenFds_.empty()) return fail("no free port on both loopback addresses");
    if (!options_.worldDir.empty()) {
        world_ = std::make_unique<World>();
        std::string why;
        if (!world_->Open(options_.worldDir, options_.worldTables, options_.worldStart, &why)) {
            world_.reset();
            worldRefused_ = true;
            return fail("the world: " + why);
        }
        world_->SetWalkClockOffset(options_.walkClockOffsetMs);
        if (options_.seed >= 0) world_->SeedDice(uint32_t(options_.seed));
        if (options_.faultRequest != 0)
            world_->PlantFault({options_.faultRequest, options_.faultWrite, options_.faultKill});
    }

    if (options_.neverAccept) {
        // One connection that is never accepted fills each backlog, so later
        // connects wait without an answer.
        for (int family : {AF_INET, AF_INET6}) {
            if (!FamilyOn(options_, family)) continue;
            int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_storage ss;
            const socklen_t len = LoopbackAddress(family, port_, ss);
            ::connect(fd, reinterpret_cast<sockaddr*>(&ss), len);
            holdFds_.push_back(fd);
        }
        return true;
    }
    if (options_.listsPort >= 0) {
        lists_ = std::make_shared<Lists>();
        lists_->folder = std::filesystem::temp_directory_path() /
                         ("devserver-lists-" + std::to_string(::getpid()) + "-" + std::to_string(port_));
        std::error_code ec;
        std::filesystem::create_directories(lists_->folder, ec);
        std::string list = MadeServerList(port_);
        if (!options_.serverListFile.empty()) {
            std::ifstream in(options_.serverListFile);
            std::stringstream text;
            text << in.rdbuf();
            list = text.str();
        }
        std::ofstream(lists_->folder / std::string(names::kServerListPath).substr(1)) << list;
        std::ofstream(lists_->folder / std::string(names::kNoticePath).substr(1))
            << "{\"" << names::kNoticeKey << "\": \"欢迎来到开发服务器。\\n今日维护已完成，祝您游戏愉快！\"}\n";
        // The role information the client asks for after entering: its
        // creation time; the development role's for every server and role
        // (with the world: for a role it does not know).
        const std::string rolePath(framework::DataManager::kRoleInfoPath);
        const std::string roleInfoPath = rolePath.substr(0, rolePath.find('?'));
        const std::filesystem::path roleFile = lists_->folder / roleInfoPath.substr(1);
        std::filesystem::create_directories(roleFile.parent_path(), ec);
        std::ofstream(roleFile) << RoleInfo(kDevRoleCreatedTime);
        // The device statistics the client reports once at start: the
        // service takes the report and answers that it has it (the client
        // does not read the answer; the query is not looked at).
        const std::string statsPath(framework::DeviceInfo::kStatisticsPath);
        const std::filesystem::path statsFile = lists_->folder / statsPath.substr(1, statsPath.find('?') - 1);
        std::filesystem::create_directories(statsFile.parent_path(), ec);
        std::ofstream(statsFile) << "{\"ok\": 1}\n";
        // The title screen's start report: taken, answered the same way.
        const std::filesystem::path startFile = lists_->folder / std::string(names::start::kReportPath).substr(1);
        std::filesystem::create_directories(startFile.parent_path(), ec);
        std::ofstream(startFile) << "{\"ok\": 1}\n";
        ResourcesOptions ro;
        ro.port = options_.listsPort;
        ro.root = lists_->folder;
        // With the world, each account enters its own game account: the list
        // names the user the login query names, and hands it the login
        // ticket of its sign-in when the query's access token is the account
        // server's for that user (else no ticket: its login is refused).
        // And a role's information holds the time the world made it.
        if (world_)
            ro.made = [port = port_, world = world_.get(), roleInfoPath, listed = options_.serverListFile.empty()](
                          const std::string& path, const std::string& query) -> std::optional<std::string> {
                if (path == roleInfoPath) {
                    const std::string id = QueryValue(query, "roleid");
                    int64_t roleId = 0;
                    if (!ParseInt(id, roleId)) return std::nullopt;
                    const std::optional<int64_t> made = world->MadeAtOf(roleId);
                    return made ? std::optional<std::string>(RoleInfo(*made)) : std::nullopt;
                }
                const std::string user = QueryUserId(query);
                if (!listed || path != names::kServerListPath || user.empty()) return std::nullopt;
                auto ticket = world->TicketFor(user, QueryValue(query, "token"));
                if (!ticket) {
                    Log("server list: the query's token is no sign-in of user " + user + ": no login ticket");
                    return MadeServerList(port, user, "", "");
                }
                return MadeServerList(port, user, ticket->text19, ticket->text20);
            };
        lists_->http = std::make_unique<ResourcesServer>(ro);
        std::string why;
        if (!lists_->http->Start(&why)) {
            lists_.reset();
            return fail("cannot serve the lists: " + why);
        }
    }
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void GameServer::Stop() {
    if (stop_.exchange(true)) return;
    if (acceptThread_.joinable()) acceptThread_.join();
    std::vector<std::shared_ptr<Session>> sessions;
    {
        // A session blocked in a send to a client that reads no more ends
        // too: its socket is shut down (one whose session has ended is
        // closed already and its number is -1).
        std::lock_guard<std::mutex> lock(mutex_);
        sessions = sessions_;
        for (auto& s : sessions)
            if (s->fd >= 0) ::shutdown(s->fd, SHUT_RDWR);
    }
    for (auto& s : sessions)
        if (s->thread.joinable()) s->thread.join();
    for (int fd : listenFds_) ::close(fd);
    for (int fd : holdFds_) ::close(fd);
    listenFds_.clear();
    holdFds_.clear();
    lists_.reset();
}

void GameServer::AcceptLoop() {
    std::vector<pollfd> fds;
    for (int fd : listenFds_) fds.push_back({fd, POLLIN, 0});
    while (!stop_) {
        int n = ::poll(fds.data(), fds.size(), 100);
        if (n <= 0) continue;
        for (auto& p : fds) {
            if (!(p.revents & POLLIN)) continue;
            int fd = ::accept4(p.fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto s = std::make_shared<Session>();
            s->fd = fd;
            sockaddr_storage local{};
            socklen_t localLen = sizeof local;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen);
            s->ipv6 = local.ss_family == AF_INET6;
            s->id = ++connections_;
            std::lock_guard<std::mutex> lock(mutex_);
            sessions_.push_back(s);
            s->thread = std::thread([this, s] { Serve(s); });
        }
    }
}

void GameServer::Serve(std::shared_ptr<Session> s) {
    const std::string who = "connection " + std::to_string(s->id);
    if (options_.verbose) Log(who + " opened");
    auto& registry = net::MessageRegistry::Instance();
    if (world_) {
        s->link = std::make_shared<World::Link>();
        s->link->id = s->id;
        std::weak_ptr<Session> weak = s;
        s->link->write = [weak, who](const Bytes& bytes) {
            if (auto session = weak.lock()) Queue(*session, bytes, who);
        };
        // The world's close: the connection ends once what is queued for it
        // (its last word) has gone out.
        s->link->close = [weak] {
            auto session = weak.lock();
            if (!session) return;
            std::lock_guard<std::mutex> lock(session->out.mutex);
            session->out.closeWhenSent = true;
            session->out.changed.notify_all();
        };
        s->writer = std::thread([s] { SendQueued(*s); });
        world_->Attach(s->link);
    }

    auto write = [&](const Bytes& bytes) {
        if (s->link) {
            // After the world's frames that wait for this connection.
            std::unique_lock<std::mutex> lock(s->out.mutex);
            s->out.changed.wait(lock, [&] { return (s->out.frames.empty() && !s->out.sending) || s->out.stop; });
        }
        std::lock_guard<std::mutex> writing(s->writeMutex);
        if (s->closed) return;
        // A cut sends the bytes up to it, then closes the connection there.
        size_t total = bytes.size();
        bool cutHere = false;
        if (s->cutAfter >= 0 && static_cast<uint64_t>(s->cutAfter) <= total) {
            total = static_cast<size_t>(s->cutAfter);
            cutHere = true;
        }
        if (s->cutAfter >= 0) s->cutAfter -= static_cast<int64_t>(total);
        size_t step = s->split > 0 ? static_cast<size_t>(s->split) : std::max<size_t>(total, 1);
        for (size_t at = 0; at < total; at += step) {
            size_t n = std::min(step, total - at);
            size_t done = 0;
            while (done < n) {
                ssize_t w = ::send(s->fd, bytes.data() + at + done, n - done, MSG_NOSIGNAL);
                if (w <= 0) {
                    if (w < 0 && errno == EINTR) continue;
                    s->closed = true;
                    return;
                }
                done += static_cast<size_t>(w);
            }
            if (s->split > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (cutHere) s->closed = true;
    };
    auto roleOf = [&](const std::string& account) -> std::optional<std::string> {
        if (world_) {
            auto role = world_->RoleOf(*s->link);
            return role ? std::optional<std::string>(role->name) : std::nullopt;
        }
        std::lock_guard<std::mutex> lock(rolesMutex_);
        auto it = roles_.find(account);
        if (it == roles_.end()) return std::nullopt;
        return it->second;
    };
    // The login reply's field 1: 0 while the account has no role (the client
    // then opens role creation), 1 once it has one. The role list (field 6)
    // is not the client's to read and stays empty.
    auto roleState = [&]() -> int64_t { return roleOf(s->account) ? 1 : 0; };
    auto loginReply = [&](int32_t code, int64_t serverListState, int32_t waitSeconds = 0) {
        net::Msg0003 reply;
        reply.serverListState = serverListState;
        reply.waitSeconds = waitSeconds;
        int32_t id = 1;
        for (const char* address : {"127.0.0.1", "::1"}) {
            auto e = std::make_unique<net::Msg1010>();
            e->serverId = id++;
            e->address = address;
            e->port = port_;
            reply.servers.push_back(std::move(e));
        }
        // An entry named by its host: the client looks the name up and keeps
        // the address only when the look-up gives none.
        auto named = std::make_unique<net::Msg1010>();
        named->serverId = id++;
        named->address = "127.0.0.1";
        named->port = port_;
        named->hostName = "localhost";
        reply.servers.push_back(std::move(named));
        write(Frame(kLoginReplyId, code, registry.Serialize(reply)));
    };
    auto sessionData = [&]() {
        net::Msg0005 record;
        s->sentRoleData = true;
        record.entityId = 10001;
        record.name = roleOf(s->account).value_or("测试角色");
        record.level = 30;
        // Two fifths of level 30's need in the level table (tools/devdata).
        record.experience = 12000;
        // The maxima of its two pools (the main screen's frame shows them).
        record.value14 = 3600;
        record.value16 = 1500;
        record.modelNumber = scene::mainnames::kDevModelNumber;
        if (auto own = world_ ? world_->RoleOf(*s->link) : std::nullopt) {
            record.entityId = own->id;
            record.name = own->name;
            record.level = own->level;
            record.experience = own->experience;
            record.value14 = world_->MaxHealth(*own);
            record.value16 = world_->MaxMana(*own);
            // The model number is the body class: the class it was made with.
            record.modelNumber = own->job;
            record.characterVariant = CharacterVariant(*own);
        }
        // The development map, at a walkable point.
        record.mapId = scene::names::kDevMapId;
        record.mapX = scene::mainnames::kDevEntryX;
        record.mapY = scene::mainnames::kDevEntryY;
        // The own character's look: the first development player's outfit,
        // held item, badge, ornaments, back part and piece.
        const auto& look = features::module103_dev::kDevEntities[0];
        record.appearanceB2 = look.outfitItem;
        record.appearanceB11 = look.heldItem;
        record.badgeA = look.badgeA;
        record.lookValue3 = look.ornamentA;
        record.lookStep = look.ornamentStep;
        record.lookValue4 = look.backPart;
        record.piece = std::make_unique<net::Msg1029>();
        record.piece->first = 1;
        record.piece->second = look.piece;
        // The second appearance table wears the same outfit and held item.
        record.appearanceA2 = look.outfitItem;
        record.appearanceA11 = look.heldItem;
        // A role of the world wears its own (its class's outfit).
        if (auto own = world_ ? world_->RoleOf(*s->link) : std::nullopt) {
            record.appearanceA2 = record.appearanceB2 = world_->WornItem(own->id, World::kOutfitPart);
            record.appearanceA11 = record.appearanceB11 = world_->WornItem(own->id, World::kHeldPart);
            // It comes back on the map it was last on.
            const World::Place place = world_->SignInPlace(own->id);
            record.mapId = place.mapId;
            record.mapX = place.x;
            record.mapY = place.y;
        }
        // Its mount and the mount's level, and its title (the wardrobe's
        // worn entry, shown over its head).
        record.linkedEntryModel = look.mount;
        record.linkedEntryValue = look.mountLevel;
        record.module73ItemId = look.title;
        // The raw VIP value: VIP level 3 (value mod 100, plus 1).
        record.vipValue = 102;
        // Group 1, the one the map entry names (module102.script), and the
        // sect the sect window lists it in (module29.script, id 77).
        record.groupId = 1;
        record.featureFlagValue = 77;
        write(Frame(kSessionDataId, 0, registry.Serialize(record)));
    };
    auto announceChat = [&]() {
        net::Msg0879 m;
        m.chatHost = s->ipv6 ? "::1" : "127.0.0.1";
        m.chatPort = port_;
        // With the world: the account and the chat ticket of the game link,
        // which the chat login brings back (world_chat.cpp).
        m.sessionText13 = world_ ? s->link->account : std::string("chat-session-13");
        m.sessionText20 = world_ ? s->link->chatTicket : std::string("chat-session-20");
        write(Frame(features::chat_names::kEndpointAnnounceId, 0, registry.Serialize(m)));
        s->chatAnnounced = true;
    };
    auto clock = [&](std::optional<int32_t> code, int32_t ms) {
        const int64_t now = wall_clock::NowMs();
        net::Msg0440 m;
        m.milliseconds = code ? ms : static_cast<int32_t>(now % 1000);
        write(Frame(kClockId, code ? *code : static_cast<int32_t>(now / 1000), registry.Serialize(m)));
    };
    Bytes lastFrame;  // the whole frame (length, header, payload) that started the running section
    auto redirect = [&](int32_t code, const std::string& address, int32_t port, const std::string& host) {
        net::Msg0001 reply;
        reply.address = address.empty() ? std::string(s->ipv6 ? "::1" : "127.0.0.1") : address;
        reply.port = port > 0 ? port : port_;
        reply.hostName = host;
        write(Frame(names::kLoginReplyId, code, registry.Serialize(reply)));
    };
    auto bodyless = [&](int32_t id, int32_t code) { write(Frame(id, code, {})); };
    // The development players walk to the other end of their walk (odd
    // legs) or back to where they appeared (even legs).
    auto walkEntities = [&]() {
        const bool out = s->walkLeg % 2 == 0;
        ++s->walkLeg;
        for (const auto& e : features::module103_dev::kDevEntities) {
            net::Msg0009 m;
            m.entityId = e.id;
            auto point = std::make_unique<net::Msg1011>();
            point->x = out ? e.walkX : e.x;
            point->y = out ? e.walkY : e.y;
            m.points.push_back(std::move(point));
            write(Frame(9, 0, registry.Serialize(m)));
        }
    };
    // The development players appear beside the own character and start
    // their walk, repeated every everyMs (0: once).
    auto announceEntities = [&](int everyMs) {
        namespace dev = features::module103_dev;
        for (const auto& e : dev::kDevEntities) {
            net::Msg0006 m;
            m.entityId = e.id;
            m.name = e.name;
            m.level = dev::kDevLevel;
            m.modelNumber = e.modelNumber;
            m.mapId = scene::names::kDevMapId;
            m.mapX = e.x;
            m.mapY = e.y;
            m.speed = dev::kDevSpeed;
            m.playerValue11 = dev::kDevHealth;
            // Their look: what they wear and hold, ride and carry.
            m.appearanceB2 = e.outfitItem;
            m.appearanceB11 = e.heldItem;
            m.entryValue = e.mount;
            m.entryExtra = e.mountLevel;
            m.badgeA = e.badgeA;
            m.badgeB = e.badgeB;
            m.extraEntryId = e.title;
            m.lookValue3 = e.ornamentA;
            m.lookStep = e.ornamentStep;
            m.lookValue4 = e.backPart;
            if (e.piece != 0) {
                m.piece = std::make_unique<net::Msg1029>();
                m.piece->first = 1;
                m.piece->second = e.piece;
            }
            m.trailId = e.trail;
            m.attachmentValue = e.attachment;
            m.attachmentLevel = e.attachmentLevel;
            m.companionId = e.companion;
            write(Frame(6, 0, registry.Serialize(m)));
            // Their health: the appearance carries only its maximum.
            net::Msg0058 health;
            health.entityId = e.id;
            health.change->changeKind = 1;
            health.change->newValue = dev::kDevHealth;
            write(Frame(58, 0, registry.Serialize(health)));
        }
        // The companions stand beside their players.
        for (const auto& e : dev::kDevEntities) {
            if (e.companion == 0) continue;
            net::Msg0151 c;
            c.entityId = e.companion;
            c.ownerId = e.id;
            c.modelKey = dev::kDevCompanionModelKey;
            c.name = dev::kDevCompanionName;
            c.grade = 2;
            c.band = 1;
            c.x = e.x + 60;
            c.y = e.y;
            c.speed = dev::kDevSpeed;
            write(Frame(151, 0, registry.Serialize(c)));
        }
        s->walkLeg = 0;
        walkEntities();
        s->walkEveryMs = everyMs;
        s->nextWalkMs = NowMs() + everyMs;
    };
    // The own character a script's $own values stand for: the link's role
    // in the world, else the development character (with the name of the
    // role made on this server).
    auto ownRole = [&]() {
        OwnRole own;
        if (auto role = world_ ? world_->RoleOf(*s->link) : std::nullopt) {
            own.id = role->id;
            own.name = role->name;
            own.level = role->level;
            own.job = role->job;
            own.power = world_->PowerOf(*role);
            own.freeRevives = world_->FreeRevivesLeft(*role);
            own.age = world_->AgeOf(*role);
        } else if (!world_) {
            if (auto name = roleOf(s->account)) own.name = *name;
        }
        return own;
    };
    auto answerRoleQuery = [&]() {
        if (roleOf(s->account)) {
            if (!s->sentRoleData) sessionData();
            bodyless(names::kRoleQueryCommand, 0);
            // A role made on this link gets the chat endpoint (with the
            // world: its chat ticket) as a role found at the login does.
            if (world_ && options_.chat && !s->chatAnnounced) announceChat();
            Log(who + ": role query: entering the game");
        } else {
            bodyless(names::kRoleQueryCommand, names::kCodeNoRole);
            Log(who + ": role query: the account has no role");
        }
    };
    auto runFrom = [&](const std::vector<GameScriptAction>& actions, size_t from) {
        for (size_t step = from; step < actions.size(); ++step) {
            const auto& a = actions[step];
            if (s->closed) return;
            int64_t v[3] = {0, 0, 0};
            for (size_t i = 0; i < a.args.size() && i < 3; ++i) ParseInt(a.args[i], v[i]);
            if (a.verb == "login") {
                loginReply(static_cast<int32_t>(v[0]), a.args.size() > 1 ? v[1] : roleState(),
                           a.args.size() > 2 ? static_cast<int32_t>(v[2]) : 0);
            } else if (a.verb == "redirect") {
                redirect(static_cast<int32_t>(v[0]), a.args.size() > 1 ? a.args[1] : std::string(),
                         a.args.size() > 2 ? static_cast<int32_t>(v[2]) : 0, a.args.size() > 3 ? a.args[3] : "");
            } else if (a.verb == "session") {
                sessionData();
            } else if (a.verb == "clock") {
                if (a.args[0] == "now")
                    clock(std::nullopt, 0);
                else
                    clock(static_cast<int32_t>(v[0]), a.args.size() > 1 ? static_cast<int32_t>(v[1]) : 0);
            } else if (a.verb == "send") {
                Bytes payload;
                if (a.args.size() > 2) ParseHex(a.args[2], payload);
                write(Frame(static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), payload));
            } else if (a.verb == "repeat") {
                Bytes unit;
                ParseHex(a.args[2], unit);
                int64_t times = 0;
                ParseInt(a.args[3], times);
                Bytes payload(unit.size() * static_cast<size_t>(times));
                for (size_t at = 0; at < payload.size(); at += unit.size())
                    std::memcpy(payload.data() + at, unit.data(), unit.size());
                write(Frame(static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), payload));
            } else if (a.verb == "burst") {
                Bytes all;
                for (int64_t i = 0; i < v[0]; ++i) {
                    Bytes f = Frame(static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2] + i), {});
                    all.insert(all.end(), f.begin(), f.end());
                }
                write(all);
            } else if (a.verb == "reply") {
                int32_t id = 0;
                Bytes payload;
                std::string why;
                std::vector<std::string> values(a.args.begin() + 2, a.args.end());
                const int32_t frameId = lastFrame.size() >= 12 ? Get32(lastFrame.data() + 8) : -1;
                const Bytes request(lastFrame.size() >= 16 ? lastFrame.begin() + 16 : lastFrame.end(), lastFrame.end());
                std::string className;
                int32_t ownId = -1;
                ReplyClassAndId(a.args[0], className, ownId);
                // The role's claims are read only for a reply that names them.
                const bool namesClaims = std::any_of(values.begin(), values.end(), [](const std::string& v) {
                    return v.find("$claim") != std::string::npos;
                });
                const std::set<std::string> claimed =
                    world_ && namesClaims ? world_->ClaimsOf(*s->link) : std::set<std::string>{};
                if (TakeClaims(values, claimed, &why) && TakeOwnRole(values, ownRole(), &why) &&
                    TakeClock(values, ScriptClock::Now(), &why) && TakeFromRequest(values, frameId, request, &why) &&
                    TakeOrder(values, &why) && BuildReply(className, values, id, payload, &why)) {
                    const int32_t replyId = ownId >= 0 ? ownId : id;
                    if (world_ && s->link->roleId != 0) world_->FillScriptReply(*s->link, replyId, payload);
                    // A role in the world gets the world's own answer instead.
                    if (!(world_ && s->link->roleId != 0 && World::RepliesInPlaceOfScript(frameId, replyId))) {
                        write(Frame(replyId, static_cast<int32_t>(v[1]), payload));
                        // An arrival or a place the script gives moves the role in the world too.
                        if (world_ && s->link->roleId != 0)
                            world_->ScriptReplied(*s->link, replyId, static_cast<int32_t>(v[1]), payload);
                    }
                } else
                    Log(who + ": " + GameScript::Where(a) + ": " + why);
            } else if (a.verb == "claim") {
                // The world gives the rewards once a role; without one the
                // section answers as it stands (nothing is kept, nothing given).
                if (!world_ || s->link->roleId == 0) {
                    Log(who + ": " + GameScript::Where(a) + ": no role in a world: the claim gives nothing");
                    continue;
                }
                std::string why;
                std::vector<ScriptClaim> claims;
                bool read = true;
                for (size_t i = 1; read && i + 1 < a.args.size(); i += 2) {
                    claims.push_back({a.args[i], {}});
                    read = ReadRewards(a.args[i + 1], claims.back().rewards, &why);
                }
                int32_t code = world_kit::kCodeBadRequest;
                if (read)
                    code = world_->Claim(*s->link, claims);
                else
                    Log(who + ": " + GameScript::Where(a) + ": " + why);
                if (code != 0) {
                    // Refused: the refusal alone, not the claim's answer.
                    write(Frame(static_cast<int32_t>(v[0]), code, {}));
                    return;
                }
            } else if (a.verb == "expect") {
                std::string difference;
                const int32_t frameId = lastFrame.size() >= 12 ? Get32(lastFrame.data() + 8) : -1;
                const Bytes payload(lastFrame.size() >= 16 ? lastFrame.begin() + 16 : lastFrame.end(), lastFrame.end());
                std::vector<std::string> wanted(a.args.begin() + 1, a.args.end());
                const bool ok = TakeOwnRole(wanted, ownRole(), &difference) &&
                                TakeClock(wanted, ScriptClock::Now(), &difference) &&
                                MatchRequest(a.args[0], wanted, frameId, payload, &difference);
                const std::string line =
                    ok ? "expect " + a.args[0] + " ok"
                       : "expect " + a.args[0] + " failed (" + GameScript::Where(a) + "): " + difference;
                Log(who + ": " + line);
                Record(line);
            } else if (a.verb == "split") {
                s->split = static_cast<int>(v[0]);
            } else if (a.verb == "cut") {
                s->cutAfter = v[0];
                if (v[0] == 0) s->closed = true;
            } else if (a.verb == "raw") {
                Bytes b;
                ParseHex(a.args[0], b);
                write(b);
            } else if (a.verb == "dump") {
                Log(who + ": frame " + HexOf(lastFrame));
            } else if (a.verb == "chat") {
                announceChat();
            } else if (a.verb == "entities") {
                announceEntities(a.args.empty() ? 0 : static_cast<int>(v[0]));
            } else if (a.verb == "walk") {
                walkEntities();
            } else if (a.verb == "wait") {
                // The rest of the section is put off; the session reads and
                // answers meanwhile. The server's stop and the session's
                // close drop what still waits.
                // A wait after the section's arrival (Msg0233) is for the
                // client's loading of the map, which timers run faster for a
                // test do not hasten: real time, whatever the rate.
                const bool forArrival = std::any_of(actions.begin(), actions.begin() + step, [](const auto& b) {
                    return b.verb == "reply" && !b.args.empty() && b.args[0] == "Msg0233";
                });
                Session::Waiting later{NowMs() + (forArrival ? wall_clock::ScaledMs(v[0]) : v[0]), &actions, step + 1,
                                       lastFrame};
                auto place = std::upper_bound(s->waiting.begin(), s->waiting.end(), later.dueMs,
                                              [](int64_t due, const Session::Waiting& w) { return due < w.dueMs; });
                s->waiting.insert(place, std::move(later));
                return;
            } else if (a.verb == "close") {
                s->closed = true;
            } else if (a.verb == "reset") {
                s->reset = true;
                s->closed = true;
            }
        }
    };
    auto run = [&](const std::vector<GameScriptAction>& actions) { runFrom(actions, 0); };
    // Runs the put-off actions now due; the milliseconds until the next is.
    auto runWaiting = [&]() -> int64_t {
        while (!s->waiting.empty() && !s->closed) {
            const int64_t left = s->waiting.front().dueMs - NowMs();
            if (left > 0) return left;
            Session::Waiting due = std::move(s->waiting.front());
            s->waiting.erase(s->waiting.begin());
            lastFrame = std::move(due.frame);
            runFrom(*due.actions, due.next);
        }
        return -1;
    };
    auto section = [&](const std::string& event) -> const std::vector<GameScriptAction>* {
        auto it = options_.script.sections.find(event);
        return it == options_.script.sections.end() ? nullptr : &it->second;
    };
    // The section of the frame just received: the one for its number among
    // the frames of its id, else the one for every frame of the id.
    auto messageSection = [&](int32_t id, const Bytes& payload) -> const std::vector<GameScriptAction>* {
        const std::string key = "message " + std::to_string(id);
        // A section for fields' values comes first: "message 365 kind=2",
        // the one naming most fields when several match ("message 632
        // entryId=11 subEntryId=2" before "message 632 entryId=11"); the
        // value may be the own character's ("playerId=$ownId").
        const std::vector<GameScriptAction>* best = nullptr;
        size_t bestFields = 0;
        for (auto v = options_.script.sections.lower_bound(key + " "); v != options_.script.sections.end(); ++v) {
            if (v->first.compare(0, key.size() + 1, key + " ") != 0) break;
            std::vector<std::string> condition;
            std::istringstream fields(v->first.substr(key.size() + 1));
            for (std::string f; fields >> f;) condition.push_back(f);
            if (condition.empty() || condition.front().find('=') == std::string::npos) continue;
            if (condition.size() <= bestFields || !TakeOwnRole(condition, ownRole(), nullptr)) continue;
            if (MatchRequest(ClassOfId(id), condition, id, payload, nullptr)) {
                best = &v->second;
                bestFields = condition.size();
            }
        }
        if (best) return best;
        auto it = s->framesOfId.find(id);
        if (it != s->framesOfId.end())
            if (auto* nth = section(key + " #" + std::to_string(it->second))) return nth;
        return section(key);
    };
    // The section of a typed developer command's word, when the frame is one.
    auto commandSection = [&](int32_t id, const Bytes& payload) -> const std::vector<GameScriptAction>* {
        if (id != net::Msg0012::kMessageId) return nullptr;
        auto command = registry.Deserialize<net::Msg0012>(payload);
        if (!command) return nullptr;
        Log(who + ": developer command '" + command->commandWord + "'");
        return section("command " + command->commandWord);
    };
    auto bad = [&](const std::string& why) {
        ++badFrames_;
        Log(who + ": bad frame from the client (" + why + "); closing");
        s->closed = true;
    };

    // The server's answers by request id. The first two are taken before
    // any script section (a script adds to them: the login's reply, a
    // chat login's section); the others where no script section and no
    // world answers first. An answer that does not take the frame (a
    // heartbeat on a link it is not for) returns false.
    using Answer = std::function<bool(const Bytes& payload)>;
    const std::map<int32_t, Answer> firstAnswers = {
        {kLoginRequestId,
         [&](const Bytes& payload) {
             auto request = registry.Deserialize<net::Msg0002>(payload);
             // The request carries the player's credentials: only their presence is logged.
             Log(who + ": login request (" + std::to_string(payload.size()) + " bytes, account " +
                 (request && !request->account.empty() ? "given" : "empty") + ")");
             s->account = request ? request->account : std::string();
             s->loggedIn = true;
             if (world_) {
                 // Refused (a sign-in's ticket that does not hold, or an
                 // account the world could not keep): no role, no session,
                 // and the script's login section does not run.
                 const int32_t code = world_->Login(*s->link, s->account, request ? request->sessionText19 : "",
                                                    request ? request->sessionText20 : "");
                 if (code != 0) {
                     loginReply(code, 0);
                     return true;
                 }
             }
             if (auto* actions = section("login")) {
                 run(*actions);
             } else {
                 loginReply(0, roleState());
                 if (roleOf(s->account)) {
                     sessionData();
                     clock(std::nullopt, 0);
                     if (options_.chat) announceChat();
                 }
             }
             if (s->pendingQuery) {
                 s->pendingQuery = false;
                 answerRoleQuery();
             }
             return true;
         }},
        {features::chat_names::kLoginId,
         [&](const Bytes& payload) {
             auto login = registry.Deserialize<net::Msg0013>(payload);
             s->chatLink = true;
             s->chatCharacter = login ? login->characterId : 0;
             if (world_ && !world_->ChatLogin(*s->link, s->chatCharacter, login ? login->sessionText13 : "",
                                              login ? login->sessionText20 : "")) {
                 Log(who + ": chat login refused: character " + std::to_string(s->chatCharacter) +
                     " is not signed in on a game link with what it brings; closing");
                 s->closed = true;
                 return true;
             }
             Log(who + ": chat login (character " + std::to_string(s->chatCharacter) + ", session texts " +
                 (login && !login->sessionText13.empty() && !login->sessionText20.empty() ? "given" : "missing") + ")");
             if (auto* actions = messageSection(features::chat_names::kLoginId, payload)) run(*actions);
             return true;
         }},
    };
    // A chat line without the world: back to the sender, signed with the
    // development character; a voice line keeps its voice under a new id.
    auto chatLine = [&](int32_t id, const Bytes& payload) {
        if (!s->chatLink) return false;
        auto line = std::make_unique<net::Msg1016>();
        line->senderId = s->chatCharacter;
        line->senderName = "测试角色";
        line->sendTime = static_cast<int32_t>(wall_clock::NowSeconds());
        // The own character's head (the development character's class 1).
        line->showHead = 1;
        line->headNumber = 1;
        if (id == features::chat_names::kChannelMessageId) {
            auto m = registry.Deserialize<net::Msg0014>(payload);
            if (!m) return true;
            line->channel = m->channel;
            line->lineKind = m->kind;
            line->voiceValue = m->seconds;
            line->text = m->text;
            net::Msg0020 out;
            out.lines.push_back(std::move(line));
            write(Frame(features::chat_names::kChannelLineId, 0, registry.Serialize(out)));
            return true;
        }
        auto m = registry.Deserialize<net::Msg0015>(payload);
        if (!m) return true;
        line->channel = features::chat_names::kPrivateChannel;
        line->receiverId = m->targetId;
        line->lineKind = m->kind;
        line->voiceValue = m->seconds;
        line->text = m->text;
        if (m->kind == features::chat_names::kVoiceKind) {
            std::lock_guard<std::mutex> lock(voiceMutex_);
            line->voiceId = nextVoiceId_++;
            voices_[line->voiceId] = {m->voice.value_or(Bytes{}), m->seconds};
        }
        Log(who + ": private line to " + std::to_string(m->targetId) + " (kind " + std::to_string(m->kind) + ")");
        net::Msg0022 out;
        out.lines.push_back(std::move(line));
        write(Frame(features::chat_names::kPrivateLineId, 0, registry.Serialize(out)));
        return true;
    };
    const std::map<int32_t, Answer> answers = {
        // One id, three uses: the chat link's heartbeat, the login link's,
        // and the game link's clock request.
        {framework::kHeartbeatCommand,
         [&](const Bytes& payload) {
             if (s->chatLink) {
                 Log(who + ": chat heartbeat");
             } else if (s->loginLink) {
                 if (options_.verbose) Log(who + ": heartbeat");
                 // Answered under its own id: result code = server seconds, Msg0440 = the milliseconds.
                 const int64_t now = wall_clock::NowMs();
                 net::Msg0440 m;
                 m.milliseconds = static_cast<int32_t>(now % 1000);
                 write(Frame(names::kHeartbeatCommand, static_cast<int32_t>(now / 1000), registry.Serialize(m)));
             } else if (payload.empty()) {
                 if (options_.verbose) Log(who + ": clock request");
                 if (auto* actions = section("clock"))
                     run(*actions);
                 else
                     clock(std::nullopt, 0);
             } else {
                 return false;
             }
             return true;
         }},
        {features::chat_names::kChannelMessageId,
         [&](const Bytes& payload) { return chatLine(features::chat_names::kChannelMessageId, payload); }},
        {features::chat_names::kPrivateMessageId,
         [&](const Bytes& payload) { return chatLine(features::chat_names::kPrivateMessageId, payload); }},
        {features::chat_names::kVoiceRequestId,
         [&](const Bytes& payload) {
             if (!s->chatLink) return false;
             auto m = registry.Deserialize<net::Msg0025>(payload);
             net::Msg0026 out;
             int32_t code = -1;
             if (m) {
                 std::lock_guard<std::mutex> lock(voiceMutex_);
                 auto it = voices_.find(m->voiceId);
                 if (it != voices_.end()) {
                     out.voiceId = it->first;
                     out.voice = it->second.first;
                     out.seconds = it->second.second;
                     code = 0;
                 }
             }
             write(Frame(features::chat_names::kVoiceDataId, code, code == 0 ? registry.Serialize(out) : Bytes{}));
             return true;
         }},
        {names::kLoginRequestId,
         [&](const Bytes& payload) {
             auto request = registry.Deserialize<net::Msg0000>(payload);
             s->loginLink = true;
             Log(who + ": login-server login (user id " + (request && !request->account.empty() ? "given" : "empty") +
                 ")");
             redirect(0, "", 0, "");
             return true;
         }},
        {names::kRoleQueryCommand,
         [&](const Bytes&) {
             if (!s->loggedIn)
                 s->pendingQuery = true;
             else
                 answerRoleQuery();
             return true;
         }},
        {names::kCreateRoleId,
         [&](const Bytes& payload) {
             auto request = registry.Deserialize<net::Msg0004>(payload);
             std::string name = request ? request->roleName : std::string();
             int32_t code = 0;
             if (!KeepsRoleNameRule(name)) {
                 code = names::kCodeBadName;
             } else if (world_) {
                 code = world_->CreateRole(*s->link, name, request ? request->job : 0);
             } else {
                 std::lock_guard<std::mutex> lock(rolesMutex_);
                 bool taken = false;
                 for (const auto& [account, role] : roles_) taken = taken || role == name;
                 if (roles_.count(s->account))
                     code = names::kCodeHasRole;
                 else if (taken)
                     code = names::kCodeNameTaken;
                 else
                     roles_[s->account] = name;
             }
             if (code == 0) {
                 // Made: the name it was offered is no longer held for it.
                 std::lock_guard<std::mutex> lock(rolesMutex_);
                 offeredNames_.erase(s->id);
             }
             Log(who + ": create role '" + name + "' (job " + std::to_string(request ? request->job : 0) +
                 "): " + (code == 0 ? std::string("created") : "refused with " + std::to_string(code)));
             bodyless(names::kCreateRoleId, code);
             return true;
         }},
        {names::kRandomNameRequestId,
         [&](const Bytes& payload) {
             auto request = registry.Deserialize<net::Msg0725>(payload);
             // Names no development player of the module scripts bears, so
             // that a role's own row never has a namesake in their lists.
             static const char* const kMale[] = {"凌云志", "陆千帆", "江寒舟", "顾北辰"};
             static const char* const kFemale[] = {"沐清歌", "洛雪吟", "温婉清", "苏念卿"};
             const bool female = request && request->sex == 2;
             if (world_ && request) s->link->sex = request->sex;
             net::Msg0726 reply;
             const char* const* pool = female ? kFemale : kMale;
             // The offer is a name no role bears yet and no other
             // connection holds (offered to it, not yet made or left): the
             // next of the pool that is free, else one of the pool with a
             // number after it. The connection holds it until it makes its
             // role or leaves; a second offer replaces its first.
             std::lock_guard<std::mutex> lock(rolesMutex_);
             const int pick = randomNames_++;
             auto taken = [&](const std::string& name) {
                 for (const auto& [id, held] : offeredNames_)
                     if (id != s->id && held == name) return true;
                 if (world_) return world_->NameTaken(name);
                 for (const auto& [account, role] : roles_)
                     if (role == name) return true;
                 return false;
             };
             for (int n = 0; reply.name.empty(); ++n) {
                 std::string name = pool[(pick + n) % 4];
                 if (n >= 4) name += std::to_string(n / 4 + 1);
                 if (!taken(name)) reply.name = name;
             }
             offeredNames_[s->id] = reply.name;
             write(Frame(names::kRandomNameReplyId, 0, registry.Serialize(reply)));
             return true;
         }},
        {features::module103_dev::kSceneReadyCommand,
         [&](const Bytes&) {
             // Unscripted, the development players come into view once
             // the client's main scene is up.
             if (!s->sentRoleData || !options_.script.sections.empty() || s->walkEveryMs != 0) return false;
             Log(who + ": main scene ready: announcing the development players");
             announceEntities(features::module103_dev::kDevWalkEveryMs);
             return true;
         }},
    };

    if (auto* actions = section("connect")) run(*actions);
    if (options_.clockEveryMs > 0) s->nextClockMs = NowMs() + options_.clockEveryMs;

    Bytes buffer;
    uint8_t chunk[65536];
    while (!stop_ && !s->closed) {
        pollfd p{s->fd, POLLIN, 0};
        int wait = 100;
        if (const int64_t left = runWaiting(); left >= 0) wait = static_cast<int>(std::min<int64_t>(wait, left));
        if (s->closed) break;
        if (options_.clockEveryMs > 0) {
            int64_t left = s->nextClockMs - NowMs();
            if (left <= 0) {
                clock(std::nullopt, 0);
                s->nextClockMs = NowMs() + options_.clockEveryMs;
                left = options_.clockEveryMs;
            }
            wait = static_cast<int>(std::min<int64_t>(wait, left));
        }
        if (s->walkEveryMs > 0) {
            if (NowMs() >= s->nextWalkMs) {
                walkEntities();
                s->nextWalkMs = NowMs() + s->walkEveryMs;
            }
            wait = static_cast<int>(std::clamp<int64_t>(s->nextWalkMs - NowMs(), 1, wait));
        }
        int r = ::poll(&p, 1, static_cast<int>(wall_clock::RealMs(wait)));
        if (r <= 0) continue;
        ssize_t n = ::recv(s->fd, chunk, sizeof chunk, 0);
        if (n == 0) {
            if (options_.verbose) Log(who + " closed by the client");
            break;
        }
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            break;
        }
        buffer.insert(buffer.end(), chunk, chunk + n);
        size_t at = 0;
        while (!s->closed && buffer.size() - at >= 4) {
            int32_t length = Get32(buffer.data() + at);
            if (length < 12 || length > kMaxFrame) {
                bad("length " + std::to_string(length));
                break;
            }
            if (buffer.size() - at < 4 + static_cast<size_t>(length)) break;
            const uint8_t* f = buffer.data() + at + 4;
            int32_t sequence = Get32(f), id = Get32(f + 4), reserved = Get32(f + 8);
            Bytes payload(f + 12, f + length);
            lastFrame.assign(static_cast<const uint8_t*>(buffer.data() + at), f + length);
            RecordFrame(id, lastFrame);
            ++s->framesOfId[id];
            at += 4 + static_cast<size_t>(length);
            if (reserved != 0) {
                bad("reserved field " + std::to_string(reserved));
                break;
            }
            if (sequence != s->expectedSequence) {
                bad("sequence " + std::to_string(sequence) + ", expected " + std::to_string(s->expectedSequence));
                break;
            }
            s->expectedSequence = static_cast<int32_t>(static_cast<uint32_t>(sequence) + 1u);
            if (auto first = firstAnswers.find(id); first != firstAnswers.end()) {
                first->second(payload);
            } else if (auto* command = commandSection(id, payload)) {
                run(*command);
                Record("handled " + std::to_string(id));
            } else if (world_ && world_->AnswersInPlaceOfScripts(*s->link, id, payload) &&
                       world_->Handle(*s->link, id, payload)) {
                // Between players the world answers a role, not the scripts.
                Record("handled " + std::to_string(id));
            } else if (auto* scripted = messageSection(id, payload)) {
                // The world's own answer first where the modules' scripts add to it.
                if (world_ && World::AnswersBeforeScripts(id)) world_->Handle(*s->link, id, payload);
                run(*scripted);
                if (world_ && World::AnswersAfterScripts(id)) world_->Handle(*s->link, id, payload);
                // A test that saw the frame waits for this line before it reads what the actions checked.
                Record("handled " + std::to_string(id));
            } else if (world_ && world_->Handle(*s->link, id, payload)) {
                Record("handled " + std::to_string(id));
            } else if (auto own = answers.find(id); own != answers.end() && own->second(payload)) {
            } else if (options_.verbose) {
                Log(who + ": message " + std::to_string(id) + " (" + std::to_string(payload.size()) + " bytes)");
            }
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(std::min(at, buffer.size())));
    }
    {
        // Gone: the name it was offered is free to offer again.
        std::lock_guard<std::mutex> lock(rolesMutex_);
        if (auto held = offeredNames_.find(s->id); held != offeredNames_.end()) {
            Log(who + " left: the name " + held->second + " it was offered is free again");
            offeredNames_.erase(held);
        }
    }
    if (world_) {
        world_->Detach(s->link);
        {
            std::lock_guard<std::mutex> lock(s->out.mutex);
            s->out.stop = true;
        }
        s->out.changed.notify_all();
        s->writer.join();
    }
    if (s->reset) {
        // Closed at once with a zero linger time: a reset, no orderly end.
        linger hard{1, 0};
        ::setsockopt(s->fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    } else {
        ::shutdown(s->fd, SHUT_RDWR);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::lock_guard<std::mutex> writing(s->writeMutex);
        ::close(s->fd);
        s->fd = -1;
    }
    if (options_.verbose) Log(who + " ended");
}

}  // namespace devserver
