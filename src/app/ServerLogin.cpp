/*
 * Logs the client in to a game server, then keeps asking for the server's clock, and turns the
 * outcome into an exit code. The driver creates the session, registers the log's listeners and
 * connects; replies then reach LoginLog through the message hub, and it records each stage in
 * g_status. The driver's Update reads that status to know when clock requests may begin, and
 * FinishServerLogin reads it to judge the run. Failures go through Fail, which keeps the reason
 * and asks the engine to stop.
 */
#include "ServerLogin.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Socket.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0005.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg1010.h"

namespace app {

namespace {

using framework::MessageHandler;

// Shared by the listeners, the driver and FinishServerLogin, and reset by each StartServerLogin. A
// run counts as good only with both flags set, at least one clock message and an empty failure
// text.
struct Status {
    bool started = false;
    bool loggedIn = false;
    bool sessionData = false;
    int clockMessages = 0;
    std::string failure;
} g_status;

void Line(const std::string& text) { engine::Debug::Log("client: " + text); }

void Fail(const std::string& why) {
    // The first reason wins: if a refused login is followed by a message box, the summary still
    // names the refusal.
    if (g_status.failure.empty()) g_status.failure = why;
    engine::Engine::RequestStop();
}

// The message box of a headless run: nobody can confirm it, so it ends the run.
class FailingMessageBox final : public framework::IMessageBox {
public:
    void Show(const framework::MessageBoxRequest& box) override {
        Line("message box: " + box.message);
        Fail(box.message);
    }
};

// Writes the log lines of the exchange; listens after the session's own
// listeners, so each line reports what the session has just done.
class LoginLog : public std::enable_shared_from_this<LoginLog> {
public:
    explicit LoginLog(std::shared_ptr<framework::NetworkSession> session) : session_(std::move(session)) {}

    // Kept apart from the constructor: shared_from_this works only once a shared_ptr owns the
    // object, which is so after make_shared returns.
    void Listen() {
        using framework::NetworkSession;
        framework::MessageHub::AddListener(NetworkSession::kConnectionName,
                                           MessageHandler(this, &LoginLog::OnConnected));
        framework::OnReply(this, &LoginLog::OnLogin);
        framework::MessageHub::AddListener(NetworkSession::kLoginFailedKey, MessageHandler(this, &LoginLog::OnRefused));
        framework::MessageHub::AddListener(NetworkSession::kSessionDataReadyKey,
                                           MessageHandler(this, &LoginLog::OnSessionData));
        // Any is needed here because the clock's result code carries the time and so is normally
        // not 0.
        framework::OnReply(this, &LoginLog::OnClock, framework::ReplyCodes::Any);
    }

    void OnConnected(const engine::Value&) { Line("connected; login request sent"); }

    // An accepted login (result code 0): the session has stored the servers.
    void OnLogin(const net::Msg0003&) {
        g_status.loggedIn = true;
        // A long list is logged as its first entries and a count, never as
        // one line of every entry.
        constexpr std::size_t kServersShown = 8;
        const auto& all = session_->Connection()->Servers();
        std::string servers;
        std::size_t shown = 0;
        for (const auto& [id, entry] : all) {
            // The ninth entry ends the loop: of 10 servers, 8 are listed and the line closes with
            // "and 2 more".
            if (shown++ == kServersShown) break;
            servers += " " + std::to_string(id) + "=" + entry->address + ":" + std::to_string(entry->port);
        }
        if (all.size() > kServersShown) servers += " and " + std::to_string(all.size() - kServersShown) + " more";
        Line("login accepted; " + std::to_string(all.size()) + " server(s):" + servers);
    }

    void OnRefused(const engine::Value& arg) {
        // An argument of another type is logged as code 0 rather than read as a number it does not
        // hold.
        int32_t code = arg.Is<int32_t>() ? arg.As<int32_t>() : 0;
        Line("login refused with code " + std::to_string(code));
        Fail("login refused with code " + std::to_string(code));
    }

    void OnSessionData(const engine::Value&) {
        const auto& data = session_->GetSessionData();
        // The record serves only the log line. Missing data is decoded as an empty buffer, and
        // without a record the line shows "?" and zeros while the run goes on.
        auto record = framework::MessageHub::Deserialize<net::Msg0005>(data ? *data : framework::Bytes{});
        g_status.sessionData = true;
        // From now on the game finds the main connection by its default name.
        framework::ConnectionRegistry::SetFactory(session_);
        Line("session data received (" + std::to_string(data ? data->size() : 0) + " bytes): role " +
             (record ? record->name : std::string("?")) + ", level " + std::to_string(record ? record->level : 0) +
             ", map " + std::to_string(record ? record->mapId : 0));
    }

    // The clock's result code is the server time; a negative one an error.
    void OnClock(const net::Msg0440& m, const framework::NetPacket& p) {
        // Error replies are not counted, so a run that gets nothing else ends with "no clock
        // message".
        if (p.ResultCode() < 0) {
            Line("clock message with error code " + std::to_string(p.ResultCode()));
            return;
        }
        ++g_status.clockMessages;
        char text[64];
        // The zero padding keeps the fraction right: 7 milliseconds must read .007, not .7.
        std::snprintf(text, sizeof text, "%d.%03d", p.ResultCode(), m.milliseconds);
        Line(std::string("server clock ") + text + " (message " + std::to_string(g_status.clockMessages) + ")");
    }

private:
    std::shared_ptr<framework::NetworkSession> session_;
};

// Connects when it starts; then, once a second while connected, asks for
// the server clock (the running game's periodic caller does the same).
class ServerLoginDriver : public engine::MonoBehaviour {
public:
    ServerOption server;
    std::shared_ptr<framework::NetworkSession> session;
    std::shared_ptr<LoginLog> log;
    engine::Handle<framework::StartupDriver> pump;
    double nextClockRequest = 0;

protected:
    // Connecting comes last, so that the listeners and the pump's factory are in place before a
    // reply can arrive.
    void Start() override {
        // The session's listeners first, then the log's.
        session = framework::NetworkSession::Create();
        log = std::make_shared<LoginLog>(session);
        log->Listen();
        pump->factory = session;
        framework::DeviceInfo::SetIPv4(server.host.find(':') == std::string::npos);
        Line("connecting to " + server.host + ":" + std::to_string(server.port));
        session->Connect(server.host, server.port);
        nextClockRequest = engine::Time::realtimeAsDouble() + 1.0;
    }

    void Update() override {
        // Being connected is not enough: requests wait until the session data has arrived as well.
        if (!session || !session->GetConnection()->IsConnected() || !g_status.sessionData) return;
        double now = engine::Time::realtimeAsDouble();
        if (now < nextClockRequest) return;
        // Counted from now, not from the missed time, so a stall brings no burst: due at 10.0 but
        // reached at 14.5, one request goes out and the next is due at 15.5.
        nextClockRequest = now + 1.0;
        framework::StartupClock::SendClockRequest(*session);
    }
};

}  // namespace

// Returns an empty text on success, else the reason. The output is written only after every check
// has passed, so a bad value leaves it as it was.
std::string ParseServerValue(std::string_view value, ServerOption& out) {
    const std::string usage = " (usage: --server HOST:PORT, an IPv6 host as [ADDR]:PORT)";
    std::string text(value);
    if (text.empty()) return "--server needs HOST:PORT" + usage;
    std::string host, port;
    if (text.front() == '[') {
        auto close = text.find(']');
        // The size check catches "[::1]" with nothing behind the bracket. For "[::1]:8000" the
        // bracket closes at index 4, giving host "::1" and port "8000".
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return "bad --server value '" + text + "'" + usage;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        auto colon = text.rfind(':');
        // More than one colon without brackets is refused, because in "::1:8000" the port cannot
        // be told from the address.
        if (colon == std::string::npos || text.find(':') != colon) return "bad --server value '" + text + "'" + usage;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
    }
    char* end = nullptr;
    errno = 0;
    // strtol sets errno only on failure, hence the reset above. An empty port skips the call and
    // leaves end null, which is tested before it is followed. "80x" fails on the leftover x,
    // "70000" on the range.
    long p = port.empty() ? -1 : std::strtol(port.c_str(), &end, 10);
    if (host.empty() || errno != 0 || !end || *end != '\0' || p < 1 || p > 65535)
        return "bad --server value '" + text + "'" + usage;
    engine::IPAddress address;
    // The parsed address is only a check; the host is passed on as text.
    if (!engine::IPAddress::TryParse(host, address))
        return "--server needs an address (such as 127.0.0.1 or [::1]), not '" + host + "'" + usage;
    out.given = true;
    out.host = host;
    out.port = static_cast<int>(p);
    return {};
}

void StartServerLogin(const ServerOption& server) {
    g_status = Status{};
    g_status.started = true;
    // Headless: nobody can confirm a message box, so it ends the run.
    static auto* box = new FailingMessageBox;  // never destroyed: the slot keeps it to the end
    engine::Service<framework::IMessageBox>::Install(box);
    auto go = engine::GameObject::Create("ServerLogin");
    engine::Object::DontDestroyOnLoad(go);
    auto pump = go->AddComponent<framework::StartupDriver>();
    auto driver = go->AddComponent<ServerLoginDriver>();
    // The driver's Start reads both fields, so they must be filled in before it runs.
    driver->server = server;
    driver->pump = pump;
}

// Without a login run there is nothing to judge, so the result is 0. Otherwise a recorded failure
// is named first, then the earliest stage not reached: a login accepted without session data gives
// "no session data" and 1.
int FinishServerLogin() {
    if (!g_status.started) return 0;
    bool ok = g_status.failure.empty() && g_status.loggedIn && g_status.sessionData && g_status.clockMessages > 0;
    if (ok) {
        Line("logged in; " + std::to_string(g_status.clockMessages) + " clock message(s) received");
        return 0;
    }
    std::string why = !g_status.failure.empty() ? g_status.failure
                      : !g_status.loggedIn      ? "no login reply"
                      : !g_status.sessionData   ? "no session data"
                                                : "no clock message";
    Line("server run failed: " + why);
    return 1;
}

}  // namespace app
