// The main game connection through the log-in exchange and the running game
// (NetworkSession), the directory through which the game finds connections by
// name (ConnectionRegistry), the server clock check, and the start-up code's
// parts of the clock exchange.
//
// Log-in: the front end makes a session and connects it; the connected
// signal sends the login request; the login reply stores the server entries
// (and may signal that the server list is ready); the session-data message is
// stored; the front end then installs the session as the registry's factory,
// and from then on ConnectionRegistry::Get(DefaultName) is the session's
// connection. Clock messages carry the server time in their result code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/Services.h"

namespace net {
class Msg0003;
}  // namespace net

namespace framework {

class IConnectionFactory {
public:
    virtual ~IConnectionFactory() = default;
    virtual std::shared_ptr<IConnection> GetConnection() = 0;
    virtual std::shared_ptr<IConnection> CreateConnection() = 0;
    virtual void Connect(const std::string& host, int32_t port) = 0;
    virtual const std::optional<Bytes>& GetSessionData() const = 0;
    virtual bool IsLoginAccepted() const = 0;
    virtual bool HasSessionData() const = 0;
    virtual void Unregister() = 0;
};

class ConnectionRegistry {
public:
    static constexpr const char* DefaultName = "Default";

    // The connection registered under the name; when there is none, the
    // factory makes one, which is registered and returned. Without a factory
    // an unknown name is the caller's error (std::logic_error).
    static std::shared_ptr<IConnection> Get(const std::string& name);
    // As Get, but none (nullptr) where Get would throw: before the session
    // has made its connections, a sender drops what it has instead.
    static std::shared_ptr<IConnection> Find(const std::string& name);
    static std::shared_ptr<IConnectionFactory> Factory();
    // Stores the factory and registers its connection under DefaultName.
    static void SetFactory(std::shared_ptr<IConnectionFactory> factory);
    static void ResetForTests();
};

class NetworkSession : public IConnectionFactory, public std::enable_shared_from_this<NetworkSession> {
public:
    // Hub keys of the session.
    static constexpr const char* kConnectionName = "GameSession";
    static constexpr int32_t kLoginReplyId = 3;   // Msg0003
    static constexpr int32_t kSessionDataId = 5;  // Msg0005, the own character's record
    static constexpr int32_t kClockId = 440;      // Msg0440
    static constexpr int32_t kClockRequestCommand = kHeartbeatCommand;
    static constexpr const char* kLoginFailedKey = "LoginFailed";
    // Broadcast once the login reply's entries are stored, when its field 1
    // is 0: the account has no role yet, and the login flow opens the role
    // creation screen on it.
    static constexpr const char* kServerListReadyKey = "ServerListReady";
    static constexpr const char* kSessionDataReadyKey = "SessionDataReady";
    // Entries of the login reply's server list stored in one frame; a longer
    // list is stored over the next frames, and announced ready after them.
    static constexpr size_t kEntriesPerFrame = 500;
    // Session value fields of the login request.
    static constexpr int kLoginTextFields[] = {13, 20, 19, 25, 24};  // request fields 1 to 5
    static constexpr int kLoginText10Field = 29;
    static constexpr int kLoginText11Field = 23;
    static constexpr int kLoginIntField = 26;

    // Makes the session: its four hub listeners (bound to it, so they fall
    // silent once it is gone) and its game connection.
    static std::shared_ptr<NetworkSession> Create();
    ~NetworkSession() override;

    std::shared_ptr<IConnection> GetConnection() override;
    std::shared_ptr<IConnection> CreateConnection() override;
    void Connect(const std::string& host, int32_t port) override;
    const std::optional<Bytes>& GetSessionData() const override { return sessionData_; }
    bool IsLoginAccepted() const override { return loginAccepted_; }
    bool HasSessionData() const override { return sessionData_.has_value(); }
    // Removes the hub keys of the connection name and of the clock id.
    void Unregister() override;

    const std::shared_ptr<GameConnection>& Connection() const { return connection_; }

    void OnConnected(const engine::Value& argument);
    void OnLoginReply(const engine::Value& argument);
    void OnSessionData(const engine::Value& argument);
    void OnClockReply(const engine::Value& argument);
    // Closes the connection and clears the timed events and the hub.
    void Disconnect();
    static void ReturnToLogin();

private:
    NetworkSession() = default;
    void Init();
    // Stores the reply's entries from `from` on, a frame's share at a time.
    void StoreEntries(const std::shared_ptr<const net::Msg0003>& reply, uint64_t generation, size_t from);

    std::shared_ptr<GameConnection> connection_;
    bool loginAccepted_ = false;
    uint64_t serverListGeneration_ = 0;  // look-ups of an older list are ignored
    int32_t pendingLookups_ = 0;
    // The list's last entry for each server id: a look-up answer stands only
    // for the entry that asked, so a later entry of the same id keeps its
    // place.
    std::map<int32_t, int32_t> lastEntryOfServer_;
    bool announceWhenResolved_ = false;
    bool storingEntries_ = false;  // entries of the list wait for a later frame
    std::shared_ptr<NetworkSession*> alive_ = std::make_shared<NetworkSession*>(this);  // look-ups check it
    std::optional<Bytes> sessionData_;
};

// MainScene.CheckServerClock: accepts a clock message's time unless the
// local clock has drifted from it more than the limit more than three times.
void CheckServerClock(IMainScene& scene, int32_t seconds, int32_t milliseconds);
// The same at a given engine real time (seconds since start-up).
void CheckServerClock(IMainScene& scene, int32_t seconds, int32_t milliseconds, float now);

class ServerTimeHooks {
public:
    // After the server time was set from a reply: the server-time listener
    // (IServerTimeListener) hears the own character's map. The own
    // character must exist (std::logic_error).
    static void AfterSync();
};

// The start-up code's parts of the clock exchange.
class StartupClock {
public:
    // Sends the body-less clock request on the session's connection.
    static void SendClockRequest(IConnectionFactory& session);
    // The confirmation of the start-up side's clock-failure message box.
    static void ReturnToLogin();
};

// A step object the start-up driver runs each frame while it is active.
class IStartupStep {
public:
    virtual ~IStartupStep() = default;
    virtual bool IsActive() const = 0;
    virtual void Step() = 0;
};

// The start-up driver: each frame its two steps, then the update of the
// factory's connection while it is connected.
class StartupDriver : public engine::MonoBehaviour {
public:
    std::shared_ptr<IStartupStep> firstStep;
    std::shared_ptr<IStartupStep> secondStep;
    std::shared_ptr<IConnectionFactory> factory;

    void Update() override;
    // The factory's connection takes its update while it is connected; no
    // factory or no connection does nothing, and nothing is reported. The
    // start-up behaviour pumps the main connection so as well.
    static void PumpConnection(IConnectionFactory* source);
};

}  // namespace framework
