// The chat module's proxy and command. The proxy owns the chat connection,
// a second server connection beside the main game connection: it logs in
// with the own character's id and two session texts, keeps the connection
// alive with a body-less heartbeat every 8 ticks of the main timer channel
// (which also reconnects a dropped connection), pumps it once a frame, and
// turns the chat replies into facade notifications. Like the main
// connection, the chat connection hands every reply it receives to the
// message hub. Names: features/chat/ChatNames.h.
//
// Without the own character's record at start-up the proxy waits: the
// first frame that finds the record makes the chat connection and connects
// it to the endpoint of the main connection's endpoint table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/ChatNames.h"
#include "features/chat/ChatState.h"
#include "features/items/ItemRecords.h"
#include "features/notes/ChatLinkRequest.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Services.h"

namespace net {
class MessageBase;
class Msg0019;
class Msg0020;
class Msg0021;
class Msg0022;
class Msg0024;
class Msg0026;
class Msg0245;
class Msg0269;
class Msg0354;
class Msg0421;
class Msg0879;
class Msg1049;
class Msg1069;
class Msg1119;
}  // namespace net

namespace framework {
class IConnection;
class LocalPlayerData;
class SocketClient;
}  // namespace framework

namespace features {

// The own character's party flag, which the chat server may switch
// (Msg0269 kind 3; kind 2 is Module65's flag, set on Module65's state), kept
// by the party module. Fallback: nothing changes, the flag reads as unset.
class IChatPartyFlag {
public:
    static constexpr const char* kServiceName = "features::IChatPartyFlag";
    virtual ~IChatPartyFlag() = default;
    virtual void SetFlag(framework::LocalPlayerData& own, bool on) = 0;
    virtual bool GetFlag(framework::LocalPlayerData& own) const = 0;
};

class ChatProxy : public framework::Proxy {
public:
    static constexpr const char* NAME = chat_names::kProxyName;
    static inline ChatProxy* Instance = nullptr;

    ChatProxy();
    ~ChatProxy() override;
    void OnRegister() override;

    // Points the chat connection at an endpoint and connects (the old socket
    // closed first). The login goes out when the connect completes.
    void ConnectChat(const std::string& host, int32_t port);
    // Connects again to the endpoint stored last.
    void Reconnect();
    // The chat connection failed (it is closed already): a system line.
    void OnChatError();

    // ---- requests
    void SendChannelMessage(const ChatSendRequest& r);
    void SendPrivateMessage(const ChatSendRequest& r);
    void Request0016(int32_t v);
    void Request0023(const VoiceClipRecord& rec);
    void PlayVoice(const BodyTable& d);
    void ShareItem(const ChatLinkRequest& s);
    void RequestItemData(int64_t id);
    void SendBroadcast(const std::string& text);
    void Send0750(int32_t v);

    // ---- replies
    void OnLineList(const net::Msg0019& m);
    void OnPrivateLines(const net::Msg0024& m);
    void OnVoiceData(const net::Msg0026& m);
    void OnItemData(const net::Msg0245& m);
    void OnBroadcastSent(const engine::Value& packet);
    void OnChannelLine(const net::Msg0020& m);
    void OnBroadcastLine(const net::Msg0021& m);
    void OnPrivateLine(const net::Msg0022& m);
    void OnPlayerFlag(const net::Msg0269& m);
    void OnTemplateText(const net::Msg0354& m);
    void OnSystemNotice(const net::Msg0421& m);
    // The game server announces the chat endpoint: the two session texts
    // stored, ChatNote.EndpointReceived sent, the chat connected there.
    void OnEndpointAnnounced(const net::Msg0879& m);
    void OnChatConnected(const engine::Value& argument);

    // ---- listeners
    void PumpConnection();
    void SendHeartbeat();

    framework::SocketClient* ChatConnection() const { return chatConnection.get(); }

    // ---- template texts
    static std::string FormatParameter(const net::Msg1069* p);
    static std::string FormatPlayerLink(const net::Msg1049* p);
    // An item link; its number is the index of its entry in ChatState::ItemLinks.
    static std::string FormatItemLink(const net::Msg1119& m);
    // Numbered placeholders ({0}, {1}, ...; {{ and }} for braces) take the
    // values; none for a placeholder the values do not fill or a stray brace.
    static std::optional<std::string> FormatTemplate(const std::string& format, const std::vector<std::string>& args);
    std::vector<std::string> templateParameters;

private:
    // Makes the chat connection once the own character's record is there;
    // true when there is one.
    bool EnsureChatConnection();
    void SendOnChat(net::MessageBase& message);
    void SendOnMain(net::MessageBase& message);
    void SystemLine(const char* text);

    std::unique_ptr<framework::SocketClient> chatConnection;
    std::shared_ptr<framework::IConnection> mainConnection;
};

// Turns the nine chat notifications into the proxy's requests.
class ChatCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

// Tells the chat proxy that its connection failed (SocketClient::OnError).
framework::IChatConnection& ChatConnectionService();

// The command under its nine names and the proxy in their start-up slots.
void RegisterChat();
// The chat's connection and view parts, the voice recorder's microphone and
// the word filter, also as the text entry's check.
void InstallChatServices();
// Registers its test scene (client --scene list names it).
void RegisterChatScenes();

}  // namespace features
