/*
 * Runs sign-in as a chain of hub messages: the login server's reply names the game server, a game
 * session is opened there, and the role replies lead to role creation or to the main scene.
 * Handlers mostly send the next request and return; Update pumps the connections that bring the
 * answers. Entering takes two things that arrive separately, the session's data and the server's
 * permission, so both handlers try EnterGame and it passes once. Beside this, the flow obtains the
 * atlas the login screens share through LoginPanel's statics. Once entered_ is set, the hub and
 * facade are the game's, and teardown spares them.
 */
#include "boot/login/LoginFlow.h"

#include <string_view>
#include <utility>

#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/RoleCreation.h"
#include "boot/start/StartScreen.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Socket.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0000.h"
#include "net/messages/Msg0001.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0004.h"
#include "net/messages/Msg0725.h"
#include "net/messages/Msg0726.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/skin/SkinAtlas.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

namespace boot {

using framework::KeyOf;
using framework::MessageHandler;
using framework::MessageHub;
using framework::NetworkSession;

// Compares the characters, not the pointers. LoginConnection::OnError broadcasts the front end's
// constant, so if either text changed alone, listeners on the session's key would no longer hear a
// failed login connection; the build stops instead.
static_assert(std::string_view(login::kSessionFailedKey) == NetworkSession::kLoginFailedKey,
              "the front end's session-failed key is the session's login-failed key");

namespace {

// A session text that was never set reads as an empty string, so requests are still sent, with
// that field empty.
std::string Text(int field) { return framework::services::SessionText(field).value_or(""); }

void Line(const std::string& text) { engine::Debug::Log("login: " + text); }

}  // namespace

// ---------------------------------------------------------------- LoginConnection

LoginConnection::LoginConnection(std::optional<std::string> host, int32_t port, std::string name)
    : framework::SocketClient(std::move(host), port, std::move(name)) {
    SetPeerCloseIsLoss(true);
}

// Closes before broadcasting: a listener may answer by connecting again, and a Close after the
// broadcast would cut that new attempt. The broadcast carries no value, whereas a refused login
// uses the same key with its result code.
void LoginConnection::OnError(const std::string& message) {
    Line("the login connection failed: " + message);
    Close();
    HideScreenBlocker();
    MessageHub::Broadcast(login::kSessionFailedKey);
}

// ---------------------------------------------------------------- LoginFlow

void LoginFlow::Awake() {
    current = engine::Handle<LoginFlow>(this);
    // The screens wait for the login art until the flow's start has decided
    // where it comes from.
    if (!LoginPanel::sharedAtlas) LoginPanel::atlasPending = true;
}

// Tries three sources in order: an atlas already shared, the title screen's skin still on its way,
// then the flow's own load. It reads startScreen_, so Start has to call GetStartScreen first.
void LoginFlow::TakeLoginArt() {
    if (LoginPanel::sharedAtlas) {
        OnLoginAtlas();
        return;
    }
    // The title screen's skin is the login scene's bundle: while the screen
    // is still loading it, the flow shares it instead of decoding the same
    // art a second time.
    engine::Handle<StartScreen> start = startScreen_ ? startScreen_->GetComponent<StartScreen>() : nullptr;
    // No atlas is shared at this point, so any state but -1 counts as still loading. Nothing calls
    // back when the skin arrives; Update polls through waitingForSkin_.
    if (start && start->skinState != -1) {
        skinSource_ = start;
        waitingForSkin_ = true;
        return;
    }
    LoadLoginBundle();
}

// Polled once per frame while waitingForSkin_ is set. The atlas is tested first, so a skin that
// arrived is used even if the title screen has gone by the same frame. When neither branch
// applies, the wait simply goes on.
void LoginFlow::WaitForSkin() {
    if (LoginPanel::sharedAtlas) {
        waitingForSkin_ = false;
        skinSource_ = nullptr;
        OnLoginAtlas();
    } else if (!skinSource_ || skinSource_->skinState == -1) {
        // The screen went, or its skin did not load: the flow loads the art.
        waitingForSkin_ = false;
        skinSource_ = nullptr;
        LoadLoginBundle();
    }
}

// Common end of every successful route to the atlas. Clearing atlasPending ends the wait that
// Awake began, and a panel that already exists gets its art here.
void LoginFlow::OnLoginAtlas() {
    LoginPanel::atlasPending = false;
    // The panel took its atlas at its start if it came before this.
    if (LoginPanel::instance) LoginPanel::ApplyAtlas(LoginPanel::instance->transform());
}

// Both the load and the release in OnDestroy take the path from here, so they name the same
// bundle.
std::string LoginFlow::LoginBundlePath() {
    return framework::AssetPaths::BundlePath(login::kLoginBundle, login::kLoginBundleFolder);
}

void LoginFlow::LoadLoginBundle() {
    if (LoginPanel::sharedAtlas) return;
    // Both flags are set before the request: if the loader answered within the call, setting
    // atlasPending afterwards would undo the callback's false and leave the screens waiting.
    // bundleRequested_ stays set even if the load fails, and OnDestroy releases the bundle by it.
    LoginPanel::atlasPending = true;
    bundleRequested_ = true;
    framework::ResourceLoader::Instance().LoadBundle(
        LoginBundlePath(), framework::LoadCallback(this, &LoginFlow::OnLoginBundleLoaded), {},
        framework::LoadStatusCallback(this, &LoginFlow::OnLoginBundleFailed));
}

void LoginFlow::OnLoginBundleLoaded(framework::LoadParam& result) {
    // Cleared before the bundle is examined, so that a bundle without an atlas also ends the
    // screens' wait.
    LoginPanel::atlasPending = false;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    if (result.bundle) atlas = ui::SkinAtlas::FromAddress(*result.bundle, result.path);
    if (!atlas) {
        Line("the login scene's bundle holds no atlas; the screens draw without their art");
        return;
    }
    LoginPanel::sharedAtlas = atlas;
    OnLoginAtlas();
}

void LoginFlow::OnLoginBundleFailed(framework::LoadRequest&) {
    LoginPanel::atlasPending = false;
    Line("the login scene's bundle did not load; the screens draw without their art");
}

// Listeners go first, so no answer can arrive before its handler is in place. The connection
// starts without host or port, which Connect supplies later; its name doubles as the hub key that
// OnLoginConnected is registered under.
void LoginFlow::Start() {
    RegisterListeners();
    loginConnection_ = std::make_shared<LoginConnection>(std::nullopt, 0, login::kLoginConnectionName);
    GetStartScreen();
    TakeLoginArt();
}

// Two sorts of key are used: names for connection and session events, and KeyOf of a message id
// for replies, so the login reply, id 1, is heard under "1". Role creation and the role query are
// answered under the id of their own request. Each key added here needs its entry in
// RemoveListeners.
void LoginFlow::RegisterListeners() {
    MessageHub::AddListener(login::kLoginConnectionName, MessageHandler(this, &LoginFlow::OnLoginConnected));
    MessageHub::AddListener(login::kSecondLoginConnectionName,
                            MessageHandler(this, &LoginFlow::OnSecondLoginConnected));
    MessageHub::AddListener(KeyOf(login::kLoginReplyId), MessageHandler(this, &LoginFlow::OnLoginReply));
    MessageHub::AddListener(KeyOf(login::kRoleListReplyId), MessageHandler(this, &LoginFlow::OnRoleListReply));
    MessageHub::AddListener(KeyOf(login::kCreateRoleId), MessageHandler(this, &LoginFlow::OnCreateRoleReply));
    MessageHub::AddListener(KeyOf(login::kRoleQueryCommand), MessageHandler(this, &LoginFlow::OnEnterReply));
    MessageHub::AddListener(KeyOf(login::kRandomNameReplyId), MessageHandler(this, &LoginFlow::OnRandomName));
    MessageHub::AddListener(NetworkSession::kConnectionName, MessageHandler(this, &LoginFlow::OnGameConnected));
    MessageHub::AddListener(NetworkSession::kServerListReadyKey, MessageHandler(this, &LoginFlow::OnNoRole));
    MessageHub::AddListener(NetworkSession::kSessionDataReadyKey, MessageHandler(this, &LoginFlow::OnRoleDataReady));
}

// After a hand-over OnDestroy does not clear the hub, so this list alone takes the flow's handlers
// off it. A key missing here would leave a handler bound to a destroyed flow.
void LoginFlow::RemoveListeners() {
    for (const std::string& key :
         {std::string(login::kLoginConnectionName), std::string(login::kSecondLoginConnectionName),
          KeyOf(login::kLoginReplyId), KeyOf(login::kRoleListReplyId), KeyOf(login::kCreateRoleId),
          KeyOf(login::kRoleQueryCommand), KeyOf(login::kRandomNameReplyId),
          std::string(NetworkSession::kConnectionName), std::string(NetworkSession::kServerListReadyKey),
          std::string(NetworkSession::kSessionDataReadyKey)})
        MessageHub::RemoveListener(key);
}

void LoginFlow::Update() {
    if (waitingForSkin_) WaitForSkin();
    // The flow pumps its own connections until it hands the session over;
    // after that (the loading screen), until the game pumps it, a lost game
    // connection is still reported, its packets left for the game.
    if (loginConnection_ && loginConnection_->IsConnected()) loginConnection_->Update();
    // No session exists until a login reply has led to ConnectSession.
    if (!session_) return;
    auto connection = session_->GetConnection();
    if (!connection || !connection->IsConnected()) return;
    if (!entered_)
        connection->Update();
    else
        connection->CheckLost();
}

void LoginFlow::OnDestroy() {
    *alive_ = false;
    // The login scene's bundle and its atlas's texture. The atlas's object
    // and material, made for that bundle, go with it: the material holds
    // the texture's pixels, which would otherwise outlive the login scene.
    if (bundleRequested_) framework::ResourceLoader::Instance().Release(LoginBundlePath());
    // Runs whether the title screen or the flow loaded the atlas, unlike the bundle's release
    // above, which covers only the flow's own request. Material and texture are reached through
    // the atlas, so its game object is destroyed last.
    if (LoginPanel::sharedAtlas) {
        engine::Material* material = LoginPanel::sharedAtlas->GetMaterial();
        if (engine::Texture* texture = LoginPanel::sharedAtlas->GetTexture())
            engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
        if (material) engine::Resources::UnloadAsset(engine::Handle<engine::Object>(material));
        engine::Object::Destroy(LoginPanel::sharedAtlas->gameObject());
    }
    // These statics outlive the scene. Left set, the atlas would make the next flow's Awake and
    // TakeLoginArt believe the art was already there.
    LoginPanel::sharedAtlas = nullptr;
    LoginPanel::atlasPending = false;
    ui::UIAssets::UnloadFallbackFont();
    RemoveListeners();
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Remove(framework::ChannelListener(this, &LoginFlow::SendHeartbeat));
    framework::EventChannels::Get(framework::kMainChannelName)->Clear();
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Clear();
    // The login's hub, facade, scene loads and channels go with it. After a
    // hand-over the game has been entered before this scene ends (the
    // entry runs as the main scene is asked for), and these are the game's.
    if (!entered_) {
        MessageHub::Clear();
        framework::AppFacade::Reset();
        framework::services::ResetSecondTicker();
        framework::EventChannels::ClearAll();
    }
    enterAllowed_ = false;
    if (loginConnection_) loginConnection_->Close();
    if (secondLoginConnection_) secondLoginConnection_->Close();
    // Another flow may have taken the static in its Awake before this one is destroyed; its handle
    // must survive.
    if (current.get() == this) current = nullptr;
}

// The search by name is repeated only while the handle is empty. The result may be null, which
// callers have to test.
engine::GameObject* LoginFlow::GetStartScreen() {
    if (!startScreen_) startScreen_ = engine::GameObject::Find(login::objects::kStartScreen);
    return startScreen_.get();
}

// Moves from the title screen to the server list and can be called again: an existing window
// component is reused, and one is added only if absent. With no window object assigned, the title
// screen and the panel are still hidden, but no list is requested.
void LoginFlow::ShowServerSelect() {
    if (auto* start = GetStartScreen()) start->SetActive(false);
    if (loginRoot) loginRoot->SetActive(true);
    if (LoginPanel::instance) LoginPanel::instance->gameObject()->SetActive(false);
    if (!serverWindowObject) return;
    serverWindowObject->SetActive(true);
    auto window = serverWindowObject->GetComponent<ServerSelectWindow>();
    engine::Handle<ServerSelectWindow> w =
        window ? engine::Handle<ServerSelectWindow>(window) : serverWindowObject->AddComponent<ServerSelectWindow>();
    w->SetEnabled(true);
    // Gives the window this flow as its IServerConnector, through which a chosen server reaches
    // Connect. It is set before the list is requested, so the window has its connector by the time
    // servers can be shown.
    w->connector = this;
    w->RequestServerList();
}

void LoginSwitcher::ShowServerSelect() {
    if (!LoginFlow::current) {
        Line("no login scene to show the server list in");
        return;
    }
    LoginFlow::current->ShowServerSelect();
}

// Reuses one connection object for every attempt, so its name, and with it the hub key of
// OnLoginConnected, stays the same. Success is not returned here; it arrives as that hub message.
void LoginFlow::Connect(const std::string& host, int32_t port) {
    if (!loginConnection_)
        loginConnection_ = std::make_shared<LoginConnection>(std::nullopt, 0, login::kLoginConnectionName);
    if (loginConnection_->IsConnected()) loginConnection_->Close();
    Line("connecting to the login server " + host + ":" + std::to_string(port));
    loginConnection_->Connect(host, port);
}

void LoginFlow::ConnectSecondLogin() {
    if (!secondLoginConnection_) return;
    if (secondLoginConnection_->IsConnected()) secondLoginConnection_->Close();
    secondLoginConnection_->Connect(Text(session::kGameHost), framework::services::SessionInt(session::kGamePort));
}

// The session texts are read at the moment of connecting, so whoever calls Connect must have
// stored the chosen server's texts beforehand.
void LoginFlow::OnLoginConnected(const engine::Value&) {
    net::Msg0000 request;
    request.account = Text(session::kUserId);
    request.sessionText20 = Text(session::kText20);
    request.sessionText19 = Text(session::kText19);
    loginConnection_->Send(request);
    Line("connected to the login server; login sent");
}

void LoginFlow::OnSecondLoginConnected(const engine::Value&) {
    // No second login connection exists; its login request is the game
    // connection's (NetworkSession sends Msg0002).
}

void LoginFlow::OnLoginReply(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet) return;
    // Started before the result code is looked at, so a refused login also keeps its connection
    // alive. An interval of 2 firings means a heartbeat about every two seconds.
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Add(kHeartbeatInterval, 0, framework::ChannelListener(this, &LoginFlow::SendHeartbeat));
    if (packet->ResultCode() != 0) {
        Line("login refused with code " + std::to_string(packet->ResultCode()));
        // The key has the same text as the one for a failed connection; the boxed code is what
        // lets a listener tell a refusal from a lost connection.
        MessageHub::Broadcast(login::kLoginErrorKey, engine::Value(packet->ResultCode()));
        ReloadServerList();
        return;
    }
    auto reply = MessageHub::Deserialize<net::Msg0001>(packet->Payload());
    if (!reply) return;
    const std::string address = reply->address;
    const int32_t port = reply->port;
    // Counted up before the early return below, so a reply without a host name also outdates a
    // pending look-up. Example: reply A starts look-up 1; reply B has no host name, makes lookup_
    // 2 and connects at once; A's late answer finds 1 != 2 and is dropped instead of replacing B's
    // session.
    const uint64_t lookup = ++lookup_;
    if (reply->hostName.empty()) return ConnectSession(address, port);
    // Looked up off the frame; a failed look-up falls back to the address.
    std::weak_ptr<bool> alive = alive_;
    engine::Handle<LoginFlow> self(this);
    const std::string hostName = reply->hostName;
    engine::Dns::BeginGetHostAddresses(
        hostName, [alive, self, lookup, address, port](std::vector<engine::IPAddress> addresses, std::string error) {
            // The answer may come after the flow has gone. The lock fails once the flow's memory
            // is freed, and the flag is false from OnDestroy on, so self is dereferenced only
            // after both have passed.
            auto live = alive.lock();
            if (!live || !*live || !self || lookup != self->lookup_) return;
            if (!error.empty() || addresses.empty()) {
                Line("the game server's host name did not resolve; using its address");
                self->ConnectSession(address, port);
            } else {
                // Only the first resolved address is tried; the port still comes from the login
                // reply.
                self->ConnectSession(addresses.front().ToString(), port);
            }
        });
}

// Stores host and port as session values first, because the Connect call at the end reads them
// back from there. An earlier session is closed and unregistered before its replacement is
// created.
void LoginFlow::ConnectSession(const std::string& host, int32_t port) {
    framework::services::SetSessionText(session::kGameHost, host);
    framework::services::SetSessionInt(session::kGamePort, port);
    if (session_) {
        session_->GetConnection()->Close();
        session_->Unregister();
    }
    // Permission to enter was given to the previous session. Kept, it would let the new session
    // enter on its data alone, before its own server had answered the role query.
    enterAllowed_ = false;
    session_ = NetworkSession::Create();
    // Until the game takes the connection over, the flow waits on the
    // server's replies without sending: the server's end of the stream is
    // reported when it is read.
    if (session_->Connection()) session_->Connection()->SetPeerCloseIsLoss(true);
    Line("connecting to the game server " + host + ":" + std::to_string(port));
    session_->Connect(Text(session::kGameHost), framework::services::SessionInt(session::kGamePort));
}

// With the connection closed, a firing does nothing but the timer entry remains, so heartbeats
// resume once Connect has reopened it. heartbeats_ counts only those sent.
void LoginFlow::SendHeartbeat() {
    if (!loginConnection_ || !loginConnection_->IsConnected()) return;
    ++heartbeats_;
    loginConnection_->Send(framework::CommandRequest(login::kHeartbeatCommand));
}

void LoginFlow::OnRoleListReply(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet || packet->ResultCode() != login::kCodeMustWait) return;
    // Every other code is the session's, and so is whether the account has
    // a role: the session announces its server list ready (the reply's
    // field 1 is 0) when the account has none yet.
    auto reply = MessageHub::Deserialize<net::Msg0003>(packet->Payload());
    // Rounds up to whole minutes: 60 seconds give (60 + 59) / 60 = 1, and 61 give 120 / 60 = 2. A
    // reply that does not decode counts as 0 seconds and shows 0 minutes.
    const int32_t minutes = WaitMinutes(reply ? reply->waitSeconds : 0);
    framework::MessageBoxRequest box;
    box.message = FormatText(login::texts::kMustWait, {std::to_string(minutes)});
    box.confirmText = framework::BuiltinText::Get(framework::BuiltinText::kDialogButton);
    box.secondText = framework::kDefaultSecondButton;
    framework::services::ShowMessageBox(box);
}

void LoginFlow::OnCreateRoleReply(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet) return;
    const int32_t code = packet->ResultCode();
    if (code != 0) {
        Line("role creation refused with code " + std::to_string(code));
        // The create click's blocker would otherwise cover the panel's error.
        HideScreenBlocker();
        // The code is appended to the message, so a name already taken ends in -1102. If the label
        // is not found, the refusal is only logged.
        if (auto label = engine::GameObject::Find(login::objects::kCreateErrorLabel)) {
            if (auto text = label->GetComponent<uikit::UILabel>())
                text->SetText(TextById(login::texts::kCreateFailedTextId, login::texts::kCreateFailed) +
                              std::to_string(code));
        }
        return;
    }
    Line("role created");
    // Repeats the query first sent on connecting: now that the account has a role, the server can
    // answer it with 0, which OnEnterReply needs.
    SendRoleQuery();
    RoleCreationPanel::roleCreated = true;
}

// A code other than 0, such as 1 for an account without a role, is dropped here; OnNoRole opens
// role creation. If permission comes before the role data, EnterGame returns without effect and
// OnRoleDataReady tries again.
void LoginFlow::OnEnterReply(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet || packet->ResultCode() != 0) return;
    enterAllowed_ = true;
    EnterGame();
}

void LoginFlow::OnRandomName(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    if (!packet) return;
    auto reply = MessageHub::Deserialize<net::Msg0726>(packet->Payload());
    if (!reply || !roleCreationObject) return;
    if (auto panel = roleCreationObject->GetComponent<RoleCreationPanel>()) panel->SetRoleName(reply->name);
}

void LoginFlow::OnGameConnected(const engine::Value&) { SendRoleQuery(); }

// Heard under the session's server-list-ready key. The blocker is lifted because the player now
// has to type a name and choose a job. Without a role creation object the method ends with the
// login screens hidden.
void LoginFlow::OnNoRole(const engine::Value&) {
    Line("the account has no role");
    HideScreenBlocker();
    if (loginRoot) loginRoot->SetActive(false);
    if (!roleCreationObject) return;
    roleCreationObject->SetActive(true);
    if (auto panel = roleCreationObject->GetComponent<RoleCreationPanel>()) {
        if (panel->stageObject) {
            if (auto stage = panel->stageObject->GetComponent<RoleModelStage>()) stage->Show(true);
        }
    }
}

// The other half of the entry condition: the data is here, and EnterGame passes if permission came
// first.
void LoginFlow::OnRoleDataReady(const engine::Value&) { EnterGame(); }

// Goes over the game connection and is silently dropped without a session. Neither name nor job is
// checked here; the caller does that, and a server refusal comes back to OnCreateRoleReply.
void LoginFlow::SendCreateRole(const std::string& name, int32_t job) {
    if (!session_ || !session_->GetConnection()) return;
    net::Msg0004 request;
    request.roleName = name;
    request.requestKind = 1;
    request.account = Text(session::kUserId);
    request.sessionText20 = Text(session::kText20);
    request.channel = Text(session::kChannel);
    request.sessionText24 = Text(session::kText24);
    request.packageId = framework::services::SessionInt(session::kPackageId);
    request.job = job;
    session_->GetConnection()->Send(request);
}

// sex is 1 or 2 and is passed on unchecked. The name returns as message 726 to OnRandomName, which
// puts it in the panel.
void LoginFlow::SendRandomNameRequest(int32_t sex) {
    if (!session_ || !session_->GetConnection()) return;
    net::Msg0725 request;
    request.sex = sex;
    session_->GetConnection()->Send(request);
}

void LoginFlow::SendRoleQuery() {
    if (!session_ || !session_->GetConnection()) return;
    session_->GetConnection()->Send(framework::CommandRequest(login::kRoleQueryCommand));
}

// Closes the connections but keeps their objects: Connect can reuse the login connection, and
// ConnectSession replaces the session and withdraws its permission to enter. The heartbeat is
// added again by the next login reply.
void LoginFlow::Disconnect() {
    if (loginConnection_ && loginConnection_->IsConnected()) loginConnection_->Close();
    if (secondLoginConnection_ && secondLoginConnection_->IsConnected()) secondLoginConnection_->Close();
    if (session_) {
        if (auto connection = session_->GetConnection()) connection->Close();
        session_->Unregister();
    }
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Remove(framework::ChannelListener(this, &LoginFlow::SendHeartbeat));
}

// Refreshes a window that already has its component; unlike ShowServerSelect it neither adds one
// nor shows anything.
void LoginFlow::ReloadServerList() {
    if (!serverWindowObject) return;
    if (auto window = serverWindowObject->GetComponent<ServerSelectWindow>()) window->RequestServerList();
}

// Called from both handlers, in whichever order the role data and the permission arrive; the call
// that finds both goes on. entered_ is set at once, so later calls return and Update changes from
// reading packets to checking for loss.
void LoginFlow::EnterGame() {
    if (entered_ || !session_ || !session_->HasSessionData() || !enterAllowed_) return;
    entered_ = true;
    // From here the flow only looks for a lost connection (CheckLost) until
    // the game reads it, and the game's reads leave the server's end of the
    // stream to its next send.
    if (session_->Connection()) session_->Connection()->SetPeerCloseIsLoss(false);
    // The registry receives the session before the hook or the scene load runs, so the game finds
    // a live connection as it starts.
    framework::ConnectionRegistry::SetFactory(session_);
    // Both are statics and would otherwise still refer to the login scene's window and list item
    // after that scene is gone.
    ServerSelectWindow::current = nullptr;
    ServerListItem::selectedItem = nullptr;
    framework::SoundFacade::ReleaseAll(true);
    ui::LoadingOverlay::Instance()->Close();
    session_->Unregister();
    Line("entering the game");
    // With the hook set, the main scene is not requested here; loading it is left to the hook.
    if (onEnterGame)
        onEnterGame();
    else
        framework::services::LoadScene(kMainSceneName);
    if (int32_t(engine::Application::platform()) != kWebPlayerPlatform) framework::services::TryAdvanceStartup(false);
}

}  // namespace boot
