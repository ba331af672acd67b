/*
 * Links the chat features to two connections: the chat connection, which this code creates, and
 * the main one, which carries shared items, broadcasts and one further request. Commands arrive as
 * notifications, are matched by name to a case and become outgoing messages; replies come back
 * through the message hub and leave as notifications for the views. The chat connection needs both
 * the own character's record and an endpoint, which may arrive in either order, so the endpoint is
 * stored in the shared chat state and the connect is tried again on every pump. Once connected, a
 * login goes out and a heartbeat keeps watch, reconnecting after a drop. The voice cache, face
 * tables and item links also live in the shared state.
 */
#include "features/chat/ChatProxy.h"

#include <map>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/chat/BroadcastWindow.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/WordFilter.h"
#include "features/messages/MainConnection.h"
#include "features/module65/Module65Data.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Retrieve.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0013.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0016.h"
#include "net/messages/Msg0017.h"
#include "net/messages/Msg0018.h"
#include "net/messages/Msg0019.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0021.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0023.h"
#include "net/messages/Msg0024.h"
#include "net/messages/Msg0025.h"
#include "net/messages/Msg0026.h"
#include "net/messages/Msg0244.h"
#include "net/messages/Msg0245.h"
#include "net/messages/Msg0269.h"
#include "net/messages/Msg0354.h"
#include "net/messages/Msg0421.h"
#include "net/messages/Msg0750.h"
#include "net/messages/Msg0879.h"
#include "net/messages/Msg1010.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1049.h"
#include "net/messages/Msg1069.h"
#include "net/messages/Msg1119.h"
#include "scene/services/ScrollingNotice.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace cn = chat_names;

static_assert(std::string_view(cn::kConnectionName) == framework::SocketClient::kChatConnectionName,
              "the chat connection's name is the one whose failures SocketClient reports to the chat");

namespace {

// The session texts the chat login carries.
constexpr int kSessionText13 = 13;
constexpr int kSessionText20 = 20;

// May be null, since the character's record can arrive after start-up; callers test the result
// before they read it.
std::shared_ptr<framework::LocalPlayerData> Own() { return framework::DataManager::Instance().LocalPlayer; }

// The latest lines of a history list, at most as many as the window keeps;
// one log line names what a longer list lost.
template <class List>
ChatLineList LinesOf(List& lines, const char* what) {
    // Both sizes are unsigned, so the comparison comes first to keep a short list from wrapping
    // round. If the limit were 50, a list of 53 would skip 3 and start at index 3, while a list of
    // 20 would skip nothing.
    const std::size_t skipped = lines.size() > cn::kHistoryLineLimit ? lines.size() - cn::kHistoryLineLimit : 0;
    if (skipped > 0)
        engine::Debug::LogWarning("chat: " + std::string(what) + " of " + std::to_string(lines.size()) +
                                  " lines; the latest " + std::to_string(cn::kHistoryLineLimit) + " kept");
    ChatLineList out;
    out.reserve(lines.size() - skipped);
    // Null entries are left out, so the result can be shorter than the space reserved. The kept
    // lines are moved, which leaves the message's own list with emptied pointers.
    for (std::size_t i = skipped; i < lines.size(); ++i)
        if (lines[i]) out.push_back(ChatLine(std::move(lines[i])));
    return out;
}

// Takes only the front line and ignores the rest. An empty list or a null first entry gives null,
// which the callers treat as nothing to announce.
template <class List>
ChatLine FirstLine(List& lines) {
    if (lines.empty() || !lines.front()) return nullptr;
    return ChatLine(std::move(lines.front()));
}

}  // namespace

// ---------------------------------------------------------------- state

void ChatState::CacheVoice(const std::shared_ptr<VoiceClipRecord>& record) {
    // An id that is already cached keeps its first record and its place in the order. This also
    // keeps each id in the order list just once, which the eviction below relies on.
    if (!record || VoiceCache.contains(record->id)) return;
    VoiceCacheOrder.push_back(record->id);
    VoiceCache[record->id] = record;
    // Evicts the oldest insertion, not the least recently played clip, because playing does not
    // touch the order. One call adds at most one record, so removing one is enough to return to
    // the limit. The map and the order list must change together.
    if (VoiceCache.size() > cn::kVoiceCacheLimit && !VoiceCacheOrder.empty()) {
        VoiceCache.erase(VoiceCacheOrder.front());
        VoiceCacheOrder.erase(VoiceCacheOrder.begin());
    }
}

// Only a table that really is an object is remembered. If it is missing or has another shape the
// result is null and the next call looks it up again.
std::shared_ptr<const framework::JsonValue> ChatState::TemplateTable() {
    if (!templateTable_) {
        auto table = framework::ConfigTables::Instance().Get(cn::kTemplateTable);
        if (table && table->IsObject()) templateTable_ = table;
    }
    return templateTable_;
}

const std::vector<std::string>& ChatState::FaceList() {
    // Built on the first call and never changed afterwards, so the returned reference stays valid
    // for the whole run.
    static const std::vector<std::string> faces = [] {
        std::vector<std::string> out;
        // The picker's faces ("#00" up to the end code), then the number faces
        // "#n001".."#n010".
        const int32_t plain = kFaceCount - cn::kNumberFaceCount;
        // Two digits with a leading zero: 7 becomes "07" and 12 stays "12". With 50 faces of which
        // 10 are number faces, this loop would run from 0 to 39.
        for (int32_t i = 0; i < plain; ++i)
            out.push_back(std::string(kFacePrefix) + (i < 10 ? "0" : "") + std::to_string(i));
        for (int32_t n = 1; n <= cn::kNumberFaceCount; ++n) {
            std::string digits = std::to_string(n);
            // Pads on the left, so with three digits 1 becomes "001" and 10 becomes "010". The
            // subtraction is unsigned, so the digit width must be at least the length of the
            // largest face number.
            digits.insert(0, std::size_t(cn::kNumberDigits) - digits.size(), '0');
            out.push_back(std::string(cn::kNumberFaceMark) + digits);
        }
        return out;
    }();
    return faces;
}

// Joins the face codes into one alternation group for matching. An empty string means not built
// yet; later calls return the stored text.
const std::string& ChatState::FacePattern() {
    if (facePattern_.empty()) {
        std::string s;
        const auto& faces = FaceList();
        for (std::size_t i = 0; i < faces.size(); ++i) {
            s += faces[i];
            // The separator goes only between codes. One after the last code would add an empty
            // alternative, which matches at every position.
            if (i + 1 < faces.size()) s += word_filter_names::kAlternation;
        }
        facePattern_ = std::string(word_filter_names::kGroupOpen) + s + word_filter_names::kGroupClose;
    }
    return facePattern_;
}

// Loads the face table on the first call and answers from memory afterwards. The pointer refers
// into that table, so it holds until the table is reset; an unknown name gives null.
const FaceEntry* ChatState::GetFace(const std::string& name) {
    if (!faceTable_) {
        // The table is marked as loaded before the configuration is read. A missing or misshapen
        // configuration therefore leaves an empty table and is not looked up again, unlike the
        // template table.
        faceTable_.emplace();
        auto table = framework::ConfigTables::Instance().Get(kFaceTable);
        if (table && table->IsArray()) {
            for (const auto& row : table->AsArray()) {
                const framework::JsonValue* n = row.IsObject() ? row.Find(kFaceNameKey) : nullptr;
                // Rows that are not objects, or whose name is absent or not a string, are passed
                // over without ending the load.
                if (!n || !n->IsString()) continue;
                FaceEntry e;
                e.name = n->AsString();
                auto number = [&](const char* key) {
                    const framework::JsonValue* v = row.Find(key);
                    // Goes through text, so an absent key or a value that does not start with a
                    // number gives 0 instead of an error.
                    return v ? static_cast<int32_t>(std::atoi(v->ToText().c_str())) : 0;
                };
                e.first = number(kFaceFirstKey);
                e.second = number(kFaceSecondKey);
                ConfiguredFaceCodes.push_back(kFacePrefix + e.name);
                if (!faceTable_->emplace(e.name, e).second)
                    engine::Debug::LogWarning("chat: face " + e.name + " listed twice; the first one is kept");
            }
        }
    }
    auto it = faceTable_->find(name);
    return it == faceTable_->end() ? nullptr : &it->second;
}

// Returns the shared static state to its starting values so one test does not see another's.
// Dropping the face table and the pattern makes the next use build them again; the list of face
// codes stays, as it depends on constants alone.
void ChatState::ResetForTests() {
    faceTable_.reset();
    facePattern_.clear();
    ConfiguredFaceCodes.clear();
    UnreadCounts.clear();
    SkipVoiceIds.clear();
    OpenCount = 0;
    RecordedChannels = 1;
    ItemLinks.clear();
    templateTable_.reset();
    VoiceCache.clear();
    VoiceCacheOrder.clear();
    SentVoiceClips.clear();
    ChatHost.clear();
    ChatPort = 0;
    CurrentTab = 0;
    PrivateTargetId = -1;
    ChatWindowOpen = false;
}

// ---------------------------------------------------------------- proxy

ChatProxy::ChatProxy() : framework::Proxy(std::string(NAME)) { Instance = this; }

ChatProxy::~ChatProxy() {
    // Cleared only while it still points here. If a newer proxy has already taken the place,
    // destroying the older one must not remove it.
    if (Instance == this) Instance = nullptr;
    if (chatConnection) chatConnection->Close();
}

void ChatProxy::OnRegister() {
    // Registered once the proxy is owned, so that the hub and the channels
    // skip the handlers of a proxy that is gone.
    using framework::MessageHandler;
    using framework::MessageHub;
    using framework::OnReply;
    OnReply(this, &ChatProxy::OnLineList);
    OnReply(this, &ChatProxy::OnPrivateLines);
    OnReply(this, &ChatProxy::OnVoiceData);
    OnReply(this, &ChatProxy::OnItemData);
    MessageHub::AddListener(cn::kBroadcastReply, MessageHandler(this, &ChatProxy::OnBroadcastSent));
    OnReply(this, &ChatProxy::OnChannelLine);
    OnReply(this, &ChatProxy::OnBroadcastLine);
    OnReply(this, &ChatProxy::OnPrivateLine);
    OnReply(this, &ChatProxy::OnPlayerFlag);
    OnReply(this, &ChatProxy::OnTemplateText);
    OnReply(this, &ChatProxy::OnSystemNotice);
    // The chat endpoint is taken whatever result code it carries.
    OnReply(this, &ChatProxy::OnEndpointAnnounced, framework::ReplyCodes::Any);
    // May do nothing yet if the own character's record is missing. The pump listener added next
    // repeats the attempt.
    EnsureChatConnection();
    framework::EventChannels::Get(cn::kPumpChannel)
        ->AddListener(1, 0, framework::ChannelListener(this, &ChatProxy::PumpConnection));
}

// True means that the connection object exists, not that it is connected. False means the own
// character's record is still missing and the caller has to try again later.
bool ChatProxy::EnsureChatConnection() {
    if (chatConnection) return true;
    auto own = Own();
    if (!own) return false;
    chatConnection = std::make_unique<framework::SocketClient>(std::nullopt, 0, cn::kConnectionName);
    chatConnection->SetDispatchLimit(cn::kDispatchLimit);
    // ConnectChat calls this method only while there is no connection object. The object was
    // created just above, so this call goes straight on to connect and the two methods do not
    // loop.
    if (!ChatState::ChatHost.empty()) {
        // The endpoint was announced while the record was still missing.
        ConnectChat(ChatState::ChatHost, ChatState::ChatPort);
        return true;
    }
    // Stays null if the registry throws, the main connection is of another type or the table has
    // no entry for this character. In each case the connection object is kept unconnected until an
    // endpoint is announced.
    const net::Msg1010* endpoint = nullptr;
    try {
        auto main = framework::ConnectionRegistry::Get(framework::ConnectionRegistry::DefaultName);
        if (auto* table = dynamic_cast<framework::IGameConnection*>(main.get()))
            endpoint = table->GetServer(own->Field1);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("chat: no main connection for the chat endpoint: ") + e.what());
    }
    if (endpoint)
        ConnectChat(endpoint->address, endpoint->port);
    else
        engine::Debug::Log("chat: no endpoint " + std::to_string(own->Field1) +
                           " in the endpoint table; waiting for the announcement");
    return true;
}

void ChatProxy::ConnectChat(const std::string& host, int32_t port) {
    // Stored before anything else, because the connect may have to wait. If the endpoint comes
    // before the character's record, the call ends below without a connection; a later pump finds
    // the record, sees the stored host and comes back here to connect.
    ChatState::ChatHost = host;
    ChatState::ChatPort = port;
    if (!chatConnection) {
        // The login needs the own character: the connect waits for its record
        // (EnsureChatConnection connects to the endpoint stored here).
        if (!EnsureChatConnection()) engine::Debug::Log("chat: connect waits for the own character's record");
        return;
    }
    // Added before Connect so that the handler is in place when the connection reports success.
    // OnChatConnected removes it again, which is why each connect has to add it.
    framework::MessageHub::AddListener(cn::kConnectionName,
                                       framework::MessageHandler(this, &ChatProxy::OnChatConnected));
    // An earlier connection is closed first, so a reconnect or a newly announced endpoint replaces
    // it.
    chatConnection->Close();
    chatConnection->Connect(host, port);
}

void ChatProxy::Reconnect() { ConnectChat(ChatState::ChatHost, ChatState::ChatPort); }

void ChatProxy::OnChatConnected(const engine::Value&) {
    framework::EventChannels::GetTimer(framework::ConnectionRegistry::DefaultName)
        ->Add(cn::kHeartbeatInterval, 0, framework::ChannelListener(this, &ChatProxy::SendHeartbeat));
    framework::MessageHub::RemoveListener(cn::kConnectionName);
    // The login identifies the player by the character id and the two session texts. A text that
    // is not set goes out as an empty string, and without a character record the id keeps the
    // message's default.
    net::Msg0013 login;
    if (auto own = Own()) login.characterId = own->EntityId;
    login.sessionText13 = framework::services::SessionText(kSessionText13).value_or("");
    login.sessionText20 = framework::services::SessionText(kSessionText20).value_or("");
    SendOnChat(login);
    SystemLine(cn::kTextConnected);
}

// Driven by the pump channel. Until the own character's record exists each call only retries the
// creation; after that it updates the connection, but only while it is connected.
void ChatProxy::PumpConnection() {
    if (!chatConnection) {
        // The own character's record has arrived since start-up.
        if (!EnsureChatConnection()) return;
    }
    if (chatConnection->IsConnected()) chatConnection->Update();
}

void ChatProxy::SendHeartbeat() {
    if (!chatConnection) return;
    chatConnection->Send(framework::CommandRequest(cn::kHeartbeatCommand));
    // The connection state is looked at after the send, so this beat is also where a drop is
    // noticed and a reconnect begins. Without a known host there is nothing to reconnect to and
    // the check is skipped.
    if (!chatConnection->IsConnected() && !ChatState::ChatHost.empty()) Reconnect();
}

// Reached through the connection-lost service at the end of the code. It only tells the player;
// the reconnect is left to the heartbeat.
void ChatProxy::OnChatError() { SystemLine(cn::kTextDisconnected); }

// Builds a line locally and sends it under the same notification as a received channel line, so
// listeners handle both in the same way.
void ChatProxy::SystemLine(const char* text) {
    auto line = std::make_shared<net::Msg1016>();
    line->channel = cn::kSystemChannel;
    line->text = text;
    SendNotification(cn::kChannelLine, engine::Value(ChatLine(line)));
}

// Without a connection object the message is logged and dropped, not queued, so a request made too
// early has to be made again.
void ChatProxy::SendOnChat(net::MessageBase& message) {
    if (!chatConnection) {
        engine::Debug::Log("chat: no chat connection yet; " + std::string(message.Type().name) + " not sent");
        return;
    }
    chatConnection->Send(message);
}

void ChatProxy::SendOnMain(net::MessageBase& message) { SendOnMainConnection(mainConnection, message); }

// ---- requests

void ChatProxy::SendChannelMessage(const ChatSendRequest& r) {
    net::Msg0014 m;
    m.channel = r.channel;
    m.kind = r.kind;
    m.seconds = r.seconds;
    m.text = r.text;
    // An empty clip leaves the voice field untouched, so a plain text message carries no voice
    // data.
    if (!r.voice.empty()) m.voice = r.voice;
    SendOnChat(m);
}

void ChatProxy::SendPrivateMessage(const ChatSendRequest& r) {
    auto own = Own();
    // A missing character record counts as a level that is too low: the player sees the same
    // notice and nothing is sent.
    if (!own || own->Level < cn::kPrivateLevel) {
        framework::services::ShowNotice(framework::TextTable::GetText(cn::kTextLevelTooLow));
        return;
    }
    net::Msg0015 m;
    m.targetId = r.targetId;
    m.kind = r.kind;
    m.seconds = r.seconds;
    m.text = r.text;
    if (!r.voice.empty()) m.voice = r.voice;
    // Own voice clips are kept in sending order, because the sender has the data here already.
    // This record gets only data and length; its id is not filled in.
    if (r.kind == cn::kVoiceKind) {
        auto clip = std::make_shared<VoiceClipRecord>();
        clip->data = r.voice;
        clip->seconds = r.seconds;
        ChatState::SentVoiceClips.push_back(clip);
    }
    SendOnChat(m);
}

void ChatProxy::Request0016(int32_t v) {
    net::Msg0016 m;
    m.value = v;
    SendOnChat(m);
}

void ChatProxy::Request0023(const VoiceClipRecord& rec) {
    net::Msg0023 m;
    m.refId = rec.refId;
    m.refValue = rec.refValue;
    SendOnChat(m);
}

void ChatProxy::PlayVoice(const BodyTable& d) {
    const int64_t id = BodyValue<int64_t>(d, cn::kKeyVoiceId);
    // A cached clip is announced at once and no request goes out. Otherwise the clip is requested,
    // and OnVoiceData later caches it and sends the same notification, so listeners need not know
    // which way it came.
    auto cached = ChatState::VoiceCache.find(id);
    if (cached != ChatState::VoiceCache.end()) {
        SendNotification(cn::kVoiceReady, engine::Value(cached->second));
        return;
    }
    net::Msg0025 m;
    m.channel = BodyValue<int32_t>(d, cn::kKeyChannel);
    m.voiceId = id;
    SendOnChat(m);
}

void ChatProxy::ShareItem(const ChatLinkRequest& s) {
    net::Msg0017 m;
    m.itemValueA = s.valueA;
    m.itemId = s.itemId;
    m.itemValueB = s.valueC;
    // The share message uses a different number for the private channel than the chat lines do;
    // other channels pass through unchanged.
    m.channel = s.channel == cn::kPrivateChannel ? cn::kPrivateShareChannel : s.channel;
    m.itemKindCode = s.linkKind;
    m.targetId = s.targetId;
    SendOnMain(m);
}

void ChatProxy::RequestItemData(int64_t id) {
    net::Msg0244 m;
    m.entryId = id;
    SendOnChat(m);
}

void ChatProxy::SendBroadcast(const std::string& text) {
    net::Msg0018 m;
    m.text = text;
    SendOnMain(m);
}

void ChatProxy::Send0750(int32_t v) {
    net::Msg0750 m;
    m.value = v;
    SendOnMain(m);
}

// ---- replies

void ChatProxy::OnLineList(const net::Msg0019& m) {
    // The cast allows the lines to be moved out of the message instead of copied. Another handler
    // of the same message would find the pointers emptied.
    auto& lines = const_cast<net::Msg0019&>(m).lines;
    SendNotification(cn::kLineList, engine::Value(LinesOf(lines, "a line list")));
}

void ChatProxy::OnPrivateLines(const net::Msg0024& m) {
    auto& lines = const_cast<net::Msg0024&>(m).lines;
    SendNotification(cn::kPrivateLines, engine::Value(LinesOf(lines, "a private history")));
}

void ChatProxy::OnChannelLine(const net::Msg0020& m) {
    if (ChatLine line = FirstLine(const_cast<net::Msg0020&>(m).lines)) {
        engine::Debug::Log("chat: a line on channel " + std::to_string(line->channel) + " from " + line->senderName +
                           ": " + line->text);
        SendNotification(cn::kChannelLine, engine::Value(line));
    }
}

void ChatProxy::OnBroadcastLine(const net::Msg0021& m) {
    if (ChatLine line = FirstLine(const_cast<net::Msg0021&>(m).lines))
        SendNotification(cn::kBroadcastLine, engine::Value(line));
}

void ChatProxy::OnPrivateLine(const net::Msg0022& m) {
    if (ChatLine line = FirstLine(const_cast<net::Msg0022&>(m).lines)) {
        engine::Debug::Log("chat: a private line from " + line->senderName + " to " + std::to_string(line->receiverId) +
                           ": " + line->text);
        SendNotification(cn::kPrivateLine, engine::Value(line));
    }
}

void ChatProxy::OnVoiceData(const net::Msg0026& m) {
    auto record = std::make_shared<VoiceClipRecord>();
    record->id = m.voiceId;
    // A reply without voice data becomes an empty clip, so listeners still get their notification.
    // If the id is already cached, the cache keeps the earlier record while the notification
    // carries this new one.
    record->data = m.voice.value_or(std::vector<uint8_t>{});
    record->seconds = m.seconds;
    ChatState::CacheVoice(record);
    SendNotification(cn::kVoiceReady, engine::Value(record));
}

void ChatProxy::OnItemData(const net::Msg0245& m) {
    ChatItemData entry{m.entryId, m.kind, m.payload.value_or(std::vector<uint8_t>{})};
    // Listeners are told before the item is shown, so they have handled the data by the time the
    // link's view is asked to open.
    SendNotification(cn::kItemDataReceived, engine::Value(entry));
    ChatLink::ShowItem(entry);
}

void ChatProxy::OnBroadcastSent(const engine::Value& argument) {
    const framework::NetPacket* packet = framework::PacketOf(argument);
    // A body that is no packet, or a result code other than 0, means the broadcast was not
    // confirmed; neither the item count nor the listeners are touched.
    if (!packet || packet->ResultCode() != 0) return;
    // The broadcast window shows how many broadcast items are left (it is
    // made when a broadcast was sent from the input bar before it opened).
    BroadcastWindow::Instance()->RefreshItemCount();
    SendNotification(cn::kBroadcastSent);
}

void ChatProxy::OnPlayerFlag(const net::Msg0269& m) {
    auto own = Own();
    if (!own) return;
    // Only the flag kinds 2 and 3 have an effect. In both a value of 1 switches the flag on and
    // any other value switches it off; kind 3 also needs the party service to be present.
    if (m.flagKind == 2) Module65StateOf(*own).Flag = m.flagValue == 1;
    if (m.flagKind != 3) return;
    if (auto* party = engine::Service<IChatPartyFlag>::Find()) party->SetFlag(*own, m.flagValue == 1);
}

// ---- template messages

std::optional<std::string> ChatProxy::FormatTemplate(const std::string& format, const std::vector<std::string>& args) {
    // Fills numbered placeholders and returns nothing at all if the format is malformed. "{0} beat
    // {1}" with A and B gives "A beat B", while "{{0}}" gives the literal "{0}", since doubled
    // braces stand for single ones. Arguments are appended without being scanned again, so braces
    // inside a player's text have no effect.
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            const std::size_t close = format.find('}', i);
            // Rejects an opening brace that is never closed, and the empty "{}".
            if (close == std::string::npos || close == i + 1) return std::nullopt;
            const std::string number = format.substr(i + 1, close - i - 1);
            // Only plain digits are accepted, so "{0:x}" and "{-1}" fail. The limit of six digits
            // keeps the number within the range of stoul, which would otherwise throw.
            if (number.size() > 6 || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
            const std::size_t index = std::stoul(number);
            if (index >= args.size()) return std::nullopt;
            out += args[index];
            // Moves to the closing brace; the loop's own step then passes it, so it is not taken
            // for a stray one.
            i = close;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

std::string ChatProxy::FormatPlayerLink(const net::Msg1049* p) {
    // The name goes in twice below: once in the form for the link's target and once escaped as the
    // visible text. A null player gives an empty string.
    if (!p) return {};
    const std::string name = ui::ChatViewUtil::EscapeText(p->playerName);
    return std::string(cn::kLinkPlayerOpen) + std::to_string(p->playerId) + cn::kLinkPlayerIdEnd +
           ui::ChatViewUtil::LinkTargetText(p->playerName) + cn::kLinkPlayerNameSep + name + cn::kLinkPlayerClose;
}

std::string ChatProxy::FormatItemLink(const net::Msg1119& m) {
    ChatItemData entry{m.itemId, m.value, m.data.value_or(std::vector<uint8_t>{})};
    // The amount is shown from 2 upwards; a single item has no amount text.
    const std::string amount = m.count >= 2 ? std::string(cn::kLinkAmountPrefix) + std::to_string(m.count) : "";
    const auto& colours = ui::ItemUtil::QualityColorCodes();
    // A quality the colour table does not know shows the plain colour.
    const std::string colour = m.colourIndex >= 0 && static_cast<std::size_t>(m.colourIndex) < colours.size()
                                   ? colours[static_cast<std::size_t>(m.colourIndex)]
                                   : std::string(cn::kLinkPlainColour);
    // The link carries the index its data is about to get: with three links stored, the new one is
    // written as 3. The text must therefore be built before the push below, and stored entries
    // must keep their positions while links refer to them.
    std::string text = std::string(cn::kLinkItemOpen) + std::to_string(ChatState::ItemLinks.size()) +
                       cn::kLinkItemIndexEnd + colour + cn::kLinkItemColourEnd + ui::ChatViewUtil::EscapeText(m.name) +
                       cn::kLinkItemNameEnd + amount;
    ChatState::ItemLinks.push_back(std::move(entry));
    return text;
}

// Turns one template argument into display text according to its kind. A null argument or an
// unknown kind gives an empty string instead of being skipped, so the later arguments keep the
// positions that the placeholders name.
std::string ChatProxy::FormatParameter(const net::Msg1069* p) {
    if (!p) return {};
    switch (p->kind) {
        case 1:
            return std::to_string(p->intValue);
        case 2:
            return std::to_string(p->longValue);
        case 3:
            // Free text is escaped so that it cannot be read as markup in the chat line.
            return ui::ChatViewUtil::EscapeText(p->text);
        case 4:
            return FormatPlayerLink(p->player.get());
        case 5:
            return ui::ItemUtil::ColoredNameById(std::to_string(p->longValue));
        case 6:
            return p->item ? FormatItemLink(*p->item) : std::string();
        default:
            return {};
    }
}

void ChatProxy::OnTemplateText(const net::Msg0354& m) {
    auto own = Own();
    const int32_t audience = m.mapId;
    // An audience of 0 addresses everyone. Any other value must equal the own character's map, and
    // without a character record such a message is dropped.
    if (audience != 0 && (!own || audience != own->MapId)) return;
    BodyTable text;
    text[cn::kKeyKind] = engine::Value(m.templateId);
    text[cn::kKeyChannel] = engine::Value(m.channel);
    templateParameters.clear();
    for (const auto& p : m.args) templateParameters.push_back(FormatParameter(p.get()));

    const std::string key = std::to_string(m.templateId);
    // Builds the replacement text from the template number and a reason. If the text for unknown
    // templates cannot be formatted either, the bare number is shown.
    auto fallback = [&](const char* suffix) {
        return FormatTemplate(framework::TextTable::GetText(cn::kTextUnknownTemplate),
                              {key, framework::TextTable::GetText(suffix)})
            .value_or(key);
    };
    auto table = ChatState::TemplateTable();
    const framework::JsonValue* entry = table ? table->Find(key) : nullptr;
    // A template missing from the table is still announced, with the fallback text, but it returns
    // before the scrolling notice is considered.
    if (!entry) {
        text[cn::kKeyText] = engine::Value(fallback(cn::kTextTemplateMissingSuffix));
        SendNotification(cn::kSystemText, engine::Value(text));
        return;
    }
    const std::string templateText = entry->IsString() ? entry->AsString() : entry->ToText();
    std::string shown = templateText;
    // Without the marker the template is shown exactly as it stands, so doubled braces are not
    // reduced in that case. With it, a failed format shows the fallback instead of a half-filled
    // text.
    if (templateText.find(cn::kTemplateMarker) != std::string::npos) {
        auto formatted = FormatTemplate(templateText, templateParameters);
        shown = formatted ? *formatted : fallback(cn::kTextTemplateFormatSuffix);
    }
    text[cn::kKeyText] = engine::Value(shown);
    if (auto notices = framework::ConfigTables::Instance().Get(cn::kNoticeTemplateTable)) {
        const framework::JsonValue* ids = notices->IsObject() ? notices->Find(cn::kNoticeTemplatePath) : nullptr;
        if (ids && ids->IsArray()) {
            for (const auto& id : ids->AsArray()) {
                // The ids are compared as text with the template number. The loop ends at the
                // first match, so an id listed twice still queues one notice, and the chat text
                // below is sent in either case.
                if (id.ToText() != key) continue;
                if (auto* notice = scene::ScrollingNotice::Instance()) notice->Enqueue(shown, 1, {});
                break;
            }
        }
    }
    SendNotification(cn::kSystemText, engine::Value(text));
}

void ChatProxy::OnSystemNotice(const net::Msg0421& m) {
    // Mode 0 shows only the scrolling notice, mode 1 only the chat text, and any other mode shows
    // both.
    if (m.displayMode != 1) {
        if (auto* notice = scene::ScrollingNotice::Instance()) notice->Enqueue(m.text, 1, {});
        if (m.displayMode == 0) return;
    }
    BodyTable text;
    text[cn::kKeyKind] = engine::Value(int32_t{0});
    text[cn::kKeyChannel] = engine::Value(int32_t{cn::kSystemChannel});
    text[cn::kKeyText] = engine::Value(m.text);
    SendNotification(cn::kSystemText, engine::Value(text));
}

void ChatProxy::OnEndpointAnnounced(const net::Msg0879& m) {
    SendNotification(cn::kEndpointReceived);
    // The session texts must be stored before the connect, because the login sent on connection
    // reads them. In the other order it could carry the old texts or empty ones.
    framework::services::SetSessionText(kSessionText13, m.sessionText13);
    framework::services::SetSessionText(kSessionText20, m.sessionText20);
    ConnectChat(m.chatHost, m.chatPort);
}

// ---------------------------------------------------------------- command

void ChatCommand::Execute(framework::INotification& notification) {
    // A name's position in the command list is its case number in the switch below, so inserting
    // or reordering names requires the same change there. The table is built once, on the first
    // command.
    static const std::map<std::string, int> cases = [] {
        std::map<std::string, int> table;
        for (int i = 0; i < static_cast<int>(cn::kCommandNames.size()); ++i) table.emplace(cn::kCommandNames[i], i);
        return table;
    }();
    auto found = cases.find(notification.Name());
    if (found == cases.end()) return;
    auto proxy = framework::RetrieveProxy<ChatProxy>(GetFacade());
    if (!proxy) {
        engine::Debug::LogWarning("chat: " + notification.Name() + " without the chat proxy");
        return;
    }
    const engine::Value& body = notification.Body();
    auto wrongBody = [&] {
        engine::Debug::LogWarning("chat: " + notification.Name() + " with a body of another type");
    };
    // Accepts only a 32-bit body, because a 64-bit value could lose its upper half. The wider
    // reader after it takes both sizes, since widening loses nothing.
    auto number32 = [&]() -> std::optional<int32_t> {
        if (auto* v = body.TryAs<int32_t>()) return *v;
        return std::nullopt;
    };
    auto number64 = [&]() -> std::optional<int64_t> {
        if (auto* v = body.TryAs<int64_t>()) return *v;
        if (auto* v = body.TryAs<int32_t>()) return *v;
        return std::nullopt;
    };
    // A failure while a command is carried out is logged with the command's name and ends here, so
    // it does not reach whoever sent the notification.
    try {
        switch (found->second) {
            case 0:
            // Channel and private messages share one body type; the case number alone decides
            // which is sent.
            case 1:
                if (auto* r = body.TryAs<ChatSendRequest>())
                    found->second == 0 ? proxy->SendChannelMessage(*r) : proxy->SendPrivateMessage(*r);
                else
                    wrongBody();
                return;
            case 2:
                if (auto v = number32())
                    proxy->Request0016(*v);
                else
                    wrongBody();
                return;
            case 3:
                if (auto* r = body.TryAs<VoiceClipRecord>())
                    proxy->Request0023(*r);
                else
                    wrongBody();
                return;
            case 4:
                if (auto* s = body.TryAs<ChatLinkRequest>())
                    proxy->ShareItem(*s);
                else
                    wrongBody();
                return;
            case 5:
                if (auto v = number64())
                    proxy->RequestItemData(*v);
                else
                    wrongBody();
                return;
            case 6:
                if (auto* t = body.TryAs<std::string>())
                    proxy->SendBroadcast(*t);
                else
                    wrongBody();
                return;
            case 7:
                if (auto v = number32())
                    proxy->Send0750(*v);
                else
                    wrongBody();
                return;
            case 8:
                if (auto* d = body.TryAs<BodyTable>())
                    proxy->PlayVoice(*d);
                else
                    wrongBody();
                return;
        }
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("chat: " + notification.Name() + " failed: " + e.what());
    }
}

// ---------------------------------------------------------------- registration

namespace {
// Looks up the current proxy at each call instead of holding one, so it can outlive any proxy. A
// loss reported while there is none is ignored.
class ChatConnectionLostService : public framework::IChatConnection {
public:
    void ConnectionLost() override {
        if (ChatProxy::Instance) ChatProxy::Instance->OnChatError();
    }
};
}  // namespace

framework::IChatConnection& ChatConnectionService() {
    // A function-local static, created on first use, so the returned reference remains valid after
    // the call.
    static ChatConnectionLostService service;
    return service;
}

void RegisterChat() {
    // Copied from the same list that Execute builds its table from, so a name registered here is
    // also found there.
    std::vector<std::string> names(cn::kCommandNames.begin(), cn::kCommandNames.end());
    framework::AppFacade::SetCommandEntry<ChatCommand>(framework::CommandSlot::ChatCommand, std::move(names));
    framework::AppFacade::SetProxyEntry<ChatProxy>(framework::ProxySlot::ChatProxy);
    ChatListView::RegisterType();
    BroadcastWindow::RegisterType();
    VoiceRecorderView::RegisterType();
}

}  // namespace features
