/*
 * Runs the session side of the game connection: it sends the login request when a connect
 * completes, stores the server list from the reply, keeps the session data and follows the server
 * clock. The steps are chained through MessageHub, whose handlers Init registers, so clearing the
 * hub also cuts this session off from its replies. The server list is stored over several frames
 * while host names are looked up, and a generation number tells late answers which list they
 * belong to. The connection registry, the clock check and the per-frame driver work beside it on
 * the same connections and scene state.
 */
#include "framework/connection/NetworkSession.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Socket.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0002.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg0440.h"
#include "net/messages/Msg1010.h"

namespace framework {

// ---------------------------------------------------------------- ConnectionRegistry

namespace {
struct RegistryState {
    std::unordered_map<std::string, std::shared_ptr<IConnection>> connections;
    std::shared_ptr<IConnectionFactory> factory;
};
RegistryState& Registry() {
    static RegistryState state;
    return state;
}
}  // namespace

// A registered name returns its stored entry even if that is null. Otherwise the factory makes a
// connection, which is stored so that later calls for the name share it.
std::shared_ptr<IConnection> ConnectionRegistry::Get(const std::string& name) {
    auto& r = Registry();
    auto it = r.connections.find(name);
    if (it != r.connections.end()) return it->second;
    if (!r.factory) throw std::logic_error("no connection named " + name + " and no connection factory");
    auto made = r.factory->CreateConnection();
    r.connections[name] = made;
    return made;
}

// Gives null where Get would throw. With a factory set, an unknown name is created here too, so a
// result does not show that the name existed before.
std::shared_ptr<IConnection> ConnectionRegistry::Find(const std::string& name) {
    auto& r = Registry();
    if (!r.factory && r.connections.find(name) == r.connections.end()) return nullptr;
    return Get(name);
}

std::shared_ptr<IConnectionFactory> ConnectionRegistry::Factory() { return Registry().factory; }

void ConnectionRegistry::SetFactory(std::shared_ptr<IConnectionFactory> factory) {
    auto& r = Registry();
    r.factory = std::move(factory);
    // Only the default name follows the new factory; connections under other names stay. Passing
    // null leaves the default name registered with a null connection, so Get returns null for it
    // instead of throwing.
    r.connections[DefaultName] = r.factory ? r.factory->GetConnection() : nullptr;
}

void ConnectionRegistry::ResetForTests() {
    auto& r = Registry();
    r.connections.clear();
    r.factory.reset();
}

// ---------------------------------------------------------------- NetworkSession

std::shared_ptr<NetworkSession> NetworkSession::Create() {
    std::shared_ptr<NetworkSession> session(new NetworkSession());
    session->Init();
    return session;
}

NetworkSession::~NetworkSession() = default;

void NetworkSession::Init() {
    NetworkSession* self = this;
    MessageHub::AddListener(kConnectionName, MessageHandler(self, &NetworkSession::OnConnected));
    MessageHub::AddListener(KeyOf(kLoginReplyId), MessageHandler(self, &NetworkSession::OnLoginReply));
    MessageHub::AddListener(KeyOf(kSessionDataId), MessageHandler(self, &NetworkSession::OnSessionData));
    MessageHub::AddListener(KeyOf(kClockId), MessageHandler(self, &NetworkSession::OnClockReply));
    connection_ = std::make_shared<GameConnection>(std::nullopt, 0, kConnectionName);
}

std::shared_ptr<IConnection> NetworkSession::GetConnection() { return connection_; }

// Each call makes a separate, unnamed client that the session does not keep; the caller owns it.
std::shared_ptr<IConnection> NetworkSession::CreateConnection() {
    return std::make_shared<SocketClient>(std::nullopt, 0, std::string());
}

void NetworkSession::Connect(const std::string& host, int32_t port) { connection_->Connect(host, port); }

// RemoveListener drops a key with every handler on it, so handlers that other code added under
// these two keys go as well.
void NetworkSession::Unregister() {
    MessageHub::RemoveListener(kConnectionName);
    MessageHub::RemoveListener(KeyOf(kClockId));
}

void NetworkSession::OnConnected(const engine::Value&) {
    // Values that were never set are sent as empty text, so the login request goes out even if no
    // device report has arrived yet.
    net::Msg0002 request;
    request.account = services::SessionText(kLoginTextFields[0]).value_or("");
    request.sessionText20 = services::SessionText(kLoginTextFields[1]).value_or("");
    request.sessionText19 = services::SessionText(kLoginTextFields[2]).value_or("");
    request.channel = services::SessionText(kLoginTextFields[3]).value_or("");
    request.sessionText24 = services::SessionText(kLoginTextFields[4]).value_or("");
    request.networkState = DeviceInfo::NetworkState().value_or("");
    request.systemVersion = DeviceInfo::SystemVersion().value_or("");
    request.deviceModel = DeviceInfo::DeviceModel().value_or("");
    request.deviceId = DeviceInfo::DeviceId().value_or("");
    request.sessionText29 = services::SessionText(kLoginText10Field).value_or("");
    request.serverId = services::SessionText(kLoginText11Field).value_or("");
    request.packageId = services::SessionInt(kLoginIntField);
    connection_->Send(request);
}

void NetworkSession::OnLoginReply(const engine::Value& argument) {
    const NetPacket* packet = PacketOf(argument);
    if (!packet) return;
    if (packet->ResultCode() != 0) {
        MessageHub::Broadcast(kLoginFailedKey, engine::Value(packet->ResultCode()));
        return;
    }
    // Set before the payload is decoded, so it stays true when decoding fails and no server list
    // is stored.
    loginAccepted_ = true;
    auto reply = MessageHub::Deserialize<net::Msg0003>(packet->Payload());
    if (!reply) return;
    // Host names are looked up off the main thread (a slow resolver must not
    // stop the frames); each entry holds its given address meanwhile, and
    // the list is announced ready once every entry is stored and every
    // look-up has answered.
    const uint64_t generation = ++serverListGeneration_;
    // Can restart at zero because answers for an older list return on the generation check before
    // they reach the countdown.
    pendingLookups_ = 0;
    announceWhenResolved_ = reply->serverListState == 0;
    lastEntryOfServer_.clear();
    // Holds the announcement back between batches: the look-ups of the first batch may all have
    // answered while later entries are still waiting to be stored.
    storingEntries_ = true;
    StoreEntries(std::shared_ptr<const net::Msg0003>(std::move(reply)), generation, 0);
}

void NetworkSession::StoreEntries(const std::shared_ptr<const net::Msg0003>& reply, uint64_t generation, size_t from) {
    std::shared_ptr<GameConnection> connection = connection_;
    std::weak_ptr<NetworkSession*> alive = alive_;
    // Read through a const view: the entries are decoded one at a time and
    // not kept, so a long list costs no more than its bytes. A frame stores
    // at most kEntriesPerFrame of them; the rest wait for the next frames.
    const net::Msg0003& view = *reply;
    // With 5 entries and a limit of 2, for example, the calls would cover 0 to 1, 2 to 3 and then
    // 4.
    const size_t end = std::min(view.servers.size(), from + kEntriesPerFrame);
    net::MessageList<net::Msg1010>::const_iterator it(&view.servers, from);
    for (size_t at = from; at < end; ++at, ++it) {
        const auto& entry = *it;
        if (!entry) continue;
        const int32_t index = static_cast<int32_t>(at);
        // A server id can occur more than once in the list; the last index stored for it decides
        // which look-up may change its address.
        lastEntryOfServer_[entry->serverId] = index;
        auto record = std::make_unique<net::Msg1010>();
        record->serverId = entry->serverId;
        record->port = entry->port;
        record->address = entry->address;
        connection_->AddServer(std::move(record));
        if (entry->hostName.empty()) continue;
        // Counted before the look-up starts, so its answer always finds itself in the count.
        ++pendingLookups_;
        const int32_t id = entry->serverId;
        const std::string fallback = entry->address;
        engine::Dns::BeginGetHostAddresses(entry->hostName, [alive, generation, connection, id, index, fallback](
                                                                std::vector<engine::IPAddress> addresses,
                                                                std::string error) {
            auto self = alive.lock();
            if (!self || !*self) return;  // the session has gone
            NetworkSession& session = **self;
            // An answer for an older list or another connection must neither change an address nor
            // lower the count of the current list.
            if (generation != session.serverListGeneration_ || connection != session.connection_) return;
            // If server 7 stands at entries 3 and 8, an answer for entry 3 that arrives after
            // entry 8 was stored is ignored, since the last index is 8. It still counts as
            // answered below.
            const bool replaced = session.lastEntryOfServer_[id] != index;
            if (!error.empty()) {
                engine::Debug::Log("server " + std::to_string(id) + ": " + error + "; using its address " + fallback);
            } else if (const net::Msg1010* old = connection->GetServer(id); old && !replaced) {
                // The stored record is read-only here, so a copy with the resolved address is
                // handed to the connection in its place. Id and port are taken over unchanged.
                auto record = std::make_unique<net::Msg1010>();
                record->serverId = old->serverId;
                record->port = old->port;
                record->address = addresses.front().ToString();
                connection->AddServer(std::move(record));
            }
            // Failed and outdated look-ups are counted down too; otherwise one bad host name would
            // keep the list from ever being announced.
            if (--session.pendingLookups_ == 0 && session.announceWhenResolved_ && !session.storingEntries_)
                MessageHub::Broadcast(kServerListReadyKey);
        });
    }
    if (end < view.servers.size()) {
        // The posted call shares ownership of the reply, which keeps the undecoded entries alive
        // until the last batch. The session is held only weakly and may end in between.
        engine::NetQueue::Post([alive, connection, reply, generation, end] {
            auto self = alive.lock();
            if (!self || !*self) return;
            NetworkSession& session = **self;
            // A newer list (or connection) has taken this one's place.
            if (generation != session.serverListGeneration_ || connection != session.connection_) return;
            session.StoreEntries(reply, generation, end);
        });
        return;
    }
    // From here the last look-up to answer makes the announcement. If none is outstanding, because
    // no entry had a host name or all have answered, it is made right below.
    storingEntries_ = false;
    if (pendingLookups_ == 0 && announceWhenResolved_) MessageHub::Broadcast(kServerListReadyKey);
}

void NetworkSession::OnSessionData(const engine::Value& argument) {
    const NetPacket* packet = PacketOf(argument);
    if (!packet) return;
    // Stored before the broadcast so that listeners find the new data in place.
    sessionData_ = Bytes(packet->Payload());
    MessageHub::Broadcast(kSessionDataReadyKey);
}

// Clears the whole hub, not just this session's keys, so nothing is delivered until listeners are
// added again.
void NetworkSession::Disconnect() {
    connection_->Close();
    services::ClearEventChannel(kMainChannelName);
    services::ClearTimerChannel(kMainChannelName);
    services::ClearTimerChannel(kSecondTimerName);
    MessageHub::Clear();
}

void NetworkSession::ReturnToLogin() { SocketClient::ReturnToLogin(); }

void NetworkSession::OnClockReply(const engine::Value& argument) {
    const NetPacket* packet = PacketOf(argument);
    if (!packet) return;
    const int32_t code = packet->ResultCode();
    // The result code of a clock reply carries the server time in seconds; only a negative value
    // is an error.
    if (code < 0) {
        // This clears the hub while it is still broadcasting the clock reply. The broadcast holds
        // its own list of handlers, so the walk stays valid.
        Disconnect();
        MessageBoxRequest box;
        box.message = TextTable::Format({BuiltinText::Get(BuiltinText::kNetworkError), std::to_string(code)});
        // Bound without a session object, so the button does not depend on this session still
        // being alive.
        box.confirm = GameDelegate(&NetworkSession::ReturnToLogin);
        box.confirmText = BuiltinText::Get(BuiltinText::kDialogButton);
        box.secondText = kDefaultSecondButton;
        box.kind = 0;
        services::ShowMessageBox(box);
        return;
    }
    IMainScene* scene = SceneContext::MainScene;
    // Replies that arrive before the main scene is ready are dropped and leave the server time
    // unchanged.
    if (!scene || !scene->IsReady()) return;
    auto message = MessageHub::Deserialize<net::Msg0440>(packet->Payload());
    if (!message) return;
    // Has to run before ServerTimeAtSync is overwritten, because the check measures elapsed server
    // time from its previous value.
    CheckServerClock(*scene, code, message->milliseconds);
    SceneContext::ServerTime = code;
    SceneContext::ServerTimeAtSync = code;
    ServerTimeHooks::AfterSync();
}

// ---------------------------------------------------------------- clock

void CheckServerClock(IMainScene& scene, int32_t seconds, int32_t milliseconds) {
    CheckServerClock(scene, seconds, milliseconds, engine::Time::realtimeSinceStartup());
}

// Compares the time elapsed on the server with the time elapsed locally since the reference point,
// then moves that point to the current reply.
void CheckServerClock(IMainScene& scene, int32_t seconds, int32_t milliseconds, float now) {
    ServerClockState& clock = scene.ClockState();
    // Zero means that no reference exists yet, so the first call only records one.
    if (clock.referenceLocalTime != 0.0f) {
        // The integer terms wrap as 32-bit values do.
        uint32_t wholeMs =
            (static_cast<uint32_t>(seconds) - static_cast<uint32_t>(SceneContext::ServerTimeAtSync)) * 1000u +
            (static_cast<uint32_t>(milliseconds) - static_cast<uint32_t>(clock.referenceMs));
        // The cast back to signed turns a server clock that went backwards into a negative span.
        // If the server advances 10 s and 500 ms while 10.4 s pass locally, the drift is |10500 -
        // 10400| = 100 ms.
        float drift =
            std::fabs(static_cast<float>(static_cast<int32_t>(wholeMs)) - (now - clock.referenceLocalTime) * 1000.0f);
        if (drift > static_cast<float>(clock.driftLimitMs)) {
            clock.driftCount += 1;
            // The first three excesses still move the reference; from the fourth on it is left
            // where it was. The count is not reset here, so excesses need not follow one another.
            if (clock.driftCount > 3) return;
        }
    }
    SceneContext::ServerTimeAtSync = seconds;
    clock.referenceLocalTime = now;
    clock.referenceMs = milliseconds;
}

void ServerTimeHooks::AfterSync() {
    const auto& player = DataManager::Instance().LocalPlayer;
    // Runs after the server time has been stored, so that time stays set even when this throws.
    if (!player) throw std::logic_error("server time set without the own character's data");
    services::AfterServerTimeSet(player->MapId);
}

void StartupClock::SendClockRequest(IConnectionFactory& session) {
    auto connection = session.GetConnection();
    if (!connection) throw std::logic_error("clock request without a connection");
    connection->Send(CommandRequest(NetworkSession::kClockRequestCommand));
}

void StartupClock::ReturnToLogin() {
    services::ClearTimerChannel(kSecondTimerName);
    services::ResetSecondTicker();
    MessageHub::Clear();
    // The scene may already be gone, or not be there yet, when the player returns to login.
    if (SceneContext::MainScene) SceneContext::MainScene->ClearLocalPlayer();
    services::LoadScene(kLoginSceneName);
}

// ---------------------------------------------------------------- StartupDriver

void StartupDriver::Update() {
    // Both pointers are read before the first step runs, so a step must not replace or release
    // either of them during the walk.
    for (auto* step : {firstStep.get(), secondStep.get()}) {
        if (step && step->IsActive()) step->Step();
    }
    PumpConnection(factory.get());
}

void StartupDriver::PumpConnection(IConnectionFactory* source) {
    if (!source) return;
    auto connection = source->GetConnection();
    // A connection that is not connected gets no Update from here.
    if (connection && connection->IsConnected()) connection->Update();
}

}  // namespace framework
