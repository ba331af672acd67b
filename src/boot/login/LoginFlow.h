// The login flow controller (the login scene root): from the chosen server
// to the main scene. It owns the login connection (LoginConnection) and the
// game session (framework::NetworkSession), listens on the hub for the
// replies of both, keeps the login connection alive with a heartbeat,
// sends the role creation and random-name requests for the role creation
// panel and, once the session holds the role data and the server has
// allowed entering, hands the session to the connection registry and loads
// the main scene. docs/LOGIN.md describes the exchange.
//
// LoginSwitcher::ShowServerSelect starts the front end after the native
// sign-in: it shows the server selection window of the current login flow.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "boot/login/ServerSelect.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/SocketClient.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace boot {

class StartScreen;

// The login server's connection: a failure closes it and is broadcast under
// the session-failed key (the front end answers it), instead of the game
// connection's return to the login scene. It lives only for the sign-in, so
// the server's end of it is such a failure at once.
class LoginConnection : public framework::SocketClient {
public:
    LoginConnection(std::optional<std::string> host, int32_t port, std::string name);
    void OnError(const std::string& message) override;
};

class LoginFlow : public engine::MonoBehaviour, public IServerConnector {
public:
    static constexpr int32_t kHeartbeatInterval = 2;  // timer firings (about a second each)
    static constexpr const char* kMainSceneName = "Main";
    // Platform code of the web player, which leaves the update step alone.
    static constexpr int32_t kWebPlayerPlatform = 5;

    static inline engine::Handle<LoginFlow> current;
    // Runs instead of loading the main scene when set (the start-up side's
    // loading screen, and tests).
    static inline std::function<void()> onEnterGame;

    // LoginFlowRefs.
    engine::Handle<engine::GameObject> loginRoot;
    engine::Handle<engine::GameObject> roleCreationObject;
    engine::Handle<engine::GameObject> serverWindowObject;

    // LoginSceneRoot.Connect: closes an open login connection, then connects
    // it to host and port.
    void Connect(const std::string& host, int32_t port) override;
    // LoginSwitcher.ShowServerSelect for this flow.
    void ShowServerSelect();
    void SendCreateRole(const std::string& name, int32_t job);
    void SendRandomNameRequest(int32_t sex);
    void SendRoleQuery();
    void Disconnect();
    void ConnectSecondLogin();
    engine::GameObject* GetStartScreen();

    // Hub listeners.
    void OnLoginConnected(const engine::Value&);
    void OnSecondLoginConnected(const engine::Value&);
    void OnLoginReply(const engine::Value& argument);
    void OnRoleListReply(const engine::Value& argument);
    void OnCreateRoleReply(const engine::Value& argument);
    void OnEnterReply(const engine::Value& argument);
    void OnRandomName(const engine::Value& argument);
    void OnGameConnected(const engine::Value&);
    void OnNoRole(const engine::Value&);
    void OnRoleDataReady(const engine::Value&);
    void SendHeartbeat();

    const std::shared_ptr<LoginConnection>& Login() const { return loginConnection_; }
    const std::shared_ptr<framework::NetworkSession>& Session() const { return session_; }
    bool Entered() const { return entered_; }
    int32_t HeartbeatsSent() const { return heartbeats_; }
    // The login scene's bundle (its atlas is the login atlas).
    static std::string LoginBundlePath();
    // The -1031 box's minutes for a wait of that many seconds.
    static int32_t WaitMinutes(int32_t seconds) { return (seconds + 59) / 60; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void TakeLoginArt();
    void WaitForSkin();
    void OnLoginAtlas();
    void LoadLoginBundle();
    void OnLoginBundleLoaded(framework::LoadParam& result);
    void OnLoginBundleFailed(framework::LoadRequest& request);
    void RegisterListeners();
    void RemoveListeners();
    void ConnectSession(const std::string& host, int32_t port);
    void EnterGame();
    void ReloadServerList();

    std::shared_ptr<LoginConnection> loginConnection_;
    std::shared_ptr<framework::SocketClient> secondLoginConnection_;  // nothing assigns it
    std::shared_ptr<framework::NetworkSession> session_;
    engine::Handle<engine::GameObject> startScreen_;
    bool enterAllowed_ = false;
    bool entered_ = false;
    bool bundleRequested_ = false;
    bool waitingForSkin_ = false;
    engine::Handle<StartScreen> skinSource_;  // the title screen whose skin the flow shares
    int32_t heartbeats_ = 0;
    uint64_t lookup_ = 0;  // a newer login reply's look-up makes older answers stale
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class LoginSwitcher {
public:
    // Hides the login panel, shows the server selection window and asks it
    // for the server list (of the current login flow).
    static void ShowServerSelect();
};

}  // namespace boot
