// The chat against the development game server (devserver game --chat on
// 127.0.0.1): the server announces the chat endpoint on the main
// connection, the chat logs in over its own connection with Msg0013 as its
// first frame (sequence 0), keeps it alive, comes back after a dropped
// socket, and sends and receives channel, private, voice and broadcast
// lines; the chat window shows what arrives and sends what is typed into
// its input bar. Requests are compared byte for byte as the server received
// them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/BroadcastWindow.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatPanels.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatViews.h"
#include "features/chat/ChatWindow.h"
#include "features/chat/VoiceClipConverter.h"
#include "features/items/ItemCatalog.h"
#include "features/module53/ItemDetailPanel.h"
#include "features/module53/ItemInfoPanel.h"
#include "features/module53/Module53Names.h"
#include "features/module53/PanelSetManager.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0013.h"
#include "net/messages/Msg0014.h"
#include "net/messages/Msg0015.h"
#include "net/messages/Msg0018.h"
#include "net/messages/Msg0020.h"
#include "net/messages/Msg0021.h"
#include "net/messages/Msg0022.h"
#include "net/messages/Msg0237.h"
#include "net/messages/Msg0244.h"
#include "net/messages/Msg0245.h"
#include "net/messages/Msg0354.h"
#include "net/messages/Msg0421.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1069.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace features;
using framework::AppFacade;
using framework::ConnectionRegistry;
using framework::EventChannels;
using framework::NetworkSession;
namespace cn = features::chat_names;

namespace {

using support::ScriptHex;
// The same serializer and hex form feed both the server script and the expected payloads, so
// comparing two strings from here compares the messages byte for byte.
std::string ChatHexOf(net::MessageBase& m) { return ScriptHex(framework::MessageEncoder::Serialize(m)); }

// Session values kept in memory, so a test can read back the texts that the announcement stored.
// Only the text fields are kept; integers read as 0 and writes to them are dropped.
class SessionValues : public framework::ISessionValues {
public:
    std::optional<std::string> GetText(int field) const override {
        // A field that was never set and a field set to nullopt both read as nullopt.
        auto it = texts.find(field);
        return it == texts.end() ? std::nullopt : it->second;
    }
    void SetText(int field, std::optional<std::string> value) override { texts[field] = std::move(value); }
    int32_t GetInt(int) const override { return 0; }
    void SetInt(int, int32_t) override {}
    std::map<int, std::optional<std::string>> texts;
};

// One frame as the server printed it, with the payload still in hex. A default one, with id 0 and
// no payload, stands for "no frame read", so a caller's check of the id fails instead of the
// parsing.
struct ServerFrame {
    uint32_t sequence = 0, id = 0;
    std::string payload;
};

// Runs the development server on a script for the lifetime of the object and reads its output line
// by line. The script file is named after the test process alone, so two of these alive at once
// would share one file.
class ChatServer {
public:
    // The initializers run in the order the members are declared. The temporary stream in written_
    // is destroyed at the end of its own initializer, which closes and flushes the script before
    // process_ starts the server that reads it. Port 0 goes in, and callers take the port to use
    // from port().
    explicit ChatServer(const std::string& script)
        : path_(::testing::TempDir() + "chat_script_" + std::to_string(::getpid()) + ".txt"),
          written_((std::ofstream(path_) << script, true)),
          process_({DEVSERVER_PATH, "game", "--port", "0", "--ipv4-only", "--chat", "--script", path_}) {}
    ~ChatServer() { std::remove(path_.c_str()); }
    int port() const { return process_.port(); }
    // Reads the server's lines up to one that holds the text; that line.
    std::string LineWith(const std::string& text) {
        // Lines that do not match are consumed and lost, so a test must ask for things in the
        // order the server prints them. An empty line from the process ends the search.
        for (std::string line = process_.NextLine(); !line.empty(); line = process_.NextLine())
            if (line.find(text) != std::string::npos) return line;
        // Nothing matched: the empty string lets callers check with empty(), and a find() on it
        // gives npos.
        return {};
    }
    // Skips ahead to the next dumped frame and splits it into header words and payload. Any other
    // server lines on the way are discarded, so a line that matters has to be read with LineWith
    // first.
    ServerFrame NextFrame() {
        std::string line = LineWith(": frame ");
        if (line.empty()) return {};
        // The 8 is the length of ": frame ", so the hex digits start right after it.
        std::string hex = line.substr(line.find(": frame ") + 8);
        while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
        // Reads four bytes, lowest byte first, from a position counted in hex digits. For
        // "0d000000" the loop takes 00, 00, 00 and then 0d, which gives 13.
        auto word = [&](int at) {
            uint32_t v = 0;
            for (int i = 3; i >= 0; --i) v = v * 256 + std::stoul(hex.substr(at + 2 * i, 2), nullptr, 16);
            return v;
        };
        // The header is 16 bytes, or 32 hex digits. Anything shorter is refused before word()
        // takes substrings that might lie outside the text.
        if (hex.size() < 32) return {};
        // Digit 8 is byte 4, the sequence, and digit 16 is byte 8, the message id. Bytes 0 to 3
        // and 12 to 15 of the header are not looked at.
        return ServerFrame{word(8), word(16), hex.substr(32)};
    }

private:
    // Keep these three in this order: the path is needed to write the file, and the file must be
    // written before the process starts.
    std::string path_;
    bool written_;
    support::DevServerProcess process_;
};

// Counts the packets of a game reply that reach the hub.
struct GameReplyCounter {
    void On(const engine::Value&) { ++count; }
    int count = 0;
};

// Base fixture: clears the state that tests in one process share, then offers helpers that drive
// the network by hand. Nothing arrives or is sent on between calls of Frame(), which lets a test
// tell an immediate effect from a server's answer.
class ChatOnTheServer : public ::testing::Test {
protected:
    // Hub, channels, connections, facade and chat state are process-wide, so leftovers of an
    // earlier test would show up here. RegisterChat comes last because it has to build on the
    // cleared state.
    void SetUp() override {
        framework::MessageHub::Clear();
        EventChannels::ClearAll();
        ConnectionRegistry::ResetForTests();
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        ChatState::ResetForTests();
        BroadcastWindow::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        RegisterChat();
    }
    // The proxy goes first, while the connections and channels it works with still exist; then the
    // main connection is closed and the shared state cleared. The checks on session_ cover a test
    // that ended before ConnectMain.
    void TearDown() override {
        AppFacade::Instance().RemoveProxy(ChatProxy::NAME);
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        framework::MessageHub::Clear();
        EventChannels::ClearAll();
        ConnectionRegistry::ResetForTests();
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        ChatState::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // The session becomes the registry's factory before it connects. An ASSERT in here leaves only
    // this helper, not the calling test, though the test is still marked as failed.
    void ConnectMain(ChatServer& server) {
        ASSERT_GT(server.port(), 0);
        session_ = NetworkSession::Create();
        ConnectionRegistry::SetFactory(session_);
        session_->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(session_->GetConnection()->IsConnected());
    }
    // The presence of this record is what lets the chat connect. Its id, 10001, is the one the
    // login must carry.
    void SetOwnCharacter() {
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 10001;
        own->Level = 45;
        own->Field1 = 1;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    std::shared_ptr<ChatProxy> RegisterProxy() {
        auto proxy = std::make_shared<ChatProxy>();
        AppFacade::Instance().RegisterProxy(proxy);
        return proxy;
    }
    // One frame: network completions, both connections, the channels.
    void Frame() {
        // The pump runs first so that finished network work is there for the updates after it. The
        // main connection is updated only while it is up, and a test may run frames before it has
        // a session at all.
        engine::NetQueue::Pump();
        if (session_ && session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        EventChannels::Get(cn::kPumpChannel)->Tick();
    }
    template <class P>
    bool RunUntil(P done) {
        // Repeats Frame() until the condition holds and passes the outcome back, so callers have
        // to check the result before relying on what they waited for.
        return support::RunUntil(done, [&] { Frame(); });
    }
    void HeartbeatTicks(int n) {
        // Fires the timer channel directly, so heartbeats depend on the number of calls and not on
        // the clock.
        for (int i = 0; i < n; ++i) EventChannels::GetTimer(ConnectionRegistry::DefaultName)->Fire();
    }
    // Counts how often the proxy's heartbeat is listed on the timer. A listener built from the
    // same object and method compares equal to the registered one, so a second registration after
    // a reconnect would give 2.
    static int HeartbeatEntries(ChatProxy& proxy) {
        const framework::ChannelListener beat(&proxy, &ChatProxy::SendHeartbeat);
        int n = 0;
        for (const auto& e : EventChannels::GetTimer(ConnectionRegistry::DefaultName)->Entries())
            n += e.Callback == beat ? 1 : 0;
        return n;
    }
    static std::string TextOf(const engine::Value& body) {
        // The body may hold another type or an empty line pointer; both give a marker text, so a
        // comparison fails readably instead of crashing.
        const ChatLine* line = body.TryAs<ChatLine>();
        return line && *line ? (*line)->text : std::string("<no line>");
    }

    std::shared_ptr<NetworkSession> session_;
    // Declared before the slot that points at it, so it is destroyed after that slot.
    SessionValues session_values_;
    engine::ScopedService<framework::ISessionValues> session_slot_{&session_values_};
    engine::ScopedService<framework::IChatConnection> chat_slot_{&ChatConnectionService()};
    test::NoticeLog notices_;
};

}  // namespace

// Follows one connection through its whole life: held back without the own record, logged in,
// greeted, kept alive, dropped by the server and logged in again. Each stage relies on the
// notifications and server lines the one before has used up, so the order of the blocks matters.
TEST_F(ChatOnTheServer, LogsInOnceTheOwnRecordIsThereKeepsAliveHandsEveryReplyToTheHubAndComesBack) {
    // The chat server greets the login with a game reply (55), then a
    // channel line: the hub's handlers take a message from either connection.
    net::Msg0020 greeting;
    auto line = std::make_unique<net::Msg1016>();
    line->channel = 1;
    line->text = "欢迎";
    greeting.lines.push_back(std::move(line));
    // Two rules: a login is dumped and answered with 55 and the greeting, and a channel line is
    // dumped and answered by closing the socket. The second login meets the first rule again,
    // which is why it can be read as a frame too.
    ChatServer server("on message 13\ndump\nsend 55 0\nsend 20 0 " + ChatHexOf(greeting) +
                      "\non message 14\ndump\nclose\n");
    test::NotificationRecorder notes({cn::kChannelLine, cn::kEndpointReceived});
    GameReplyCounter injected;
    framework::MessageHub::AddListener("55", framework::MessageHandler(&injected, &GameReplyCounter::On));

    // Started before the own character exists: no chat connection yet.
    auto proxy = RegisterProxy();
    EXPECT_EQ(proxy->ChatConnection(), nullptr);
    ConnectMain(server);
    ASSERT_TRUE(RunUntil([&] { return !notes.entries.empty(); })) << "no endpoint announcement";
    EXPECT_EQ(notes.entries[0].name, cn::kEndpointReceived);
    EXPECT_EQ(session_values_.GetText(13), "chat-session-13");
    EXPECT_EQ(session_values_.GetText(20), "chat-session-20");
    // The announcement alone is not enough; without the own record there is still no connection.
    EXPECT_EQ(proxy->ChatConnection(), nullptr);

    // The record arrives: the next frames connect and log in.
    SetOwnCharacter();
    ASSERT_TRUE(RunUntil([&] { return proxy->ChatConnection() && proxy->ChatConnection()->IsConnected(); }));
    // This line has to be read before the frame, since NextFrame would throw it away while
    // searching.
    EXPECT_NE(server.LineWith("chat login").find("character 10001, session texts given"), std::string::npos);
    net::Msg0013 login;
    login.characterId = 10001;
    login.sessionText13 = "chat-session-13";
    login.sessionText20 = "chat-session-20";
    ServerFrame first = server.NextFrame();
    EXPECT_EQ(first.id, 13u);
    EXPECT_EQ(first.sequence, 0u);
    EXPECT_EQ(first.payload, ChatHexOf(login));
    EXPECT_EQ(proxy->ChatConnection()->DispatchLimit(), cn::kDispatchLimit);

    ASSERT_TRUE(RunUntil([&] { return notes.entries.size() >= 3; }));
    // Entry 0 is the endpoint, entry 1 the chat's own "connected" line and entry 2 the server's
    // greeting, so the connect notice must come before anything the server sends.
    EXPECT_EQ(TextOf(notes.entries[1].body), cn::kTextConnected);
    EXPECT_EQ(TextOf(notes.entries[2].body), "欢迎");
    // Twenty more frames give a second delivery of the same reply the chance to show up, so a
    // count of 1 means exactly once.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(injected.count, 1) << "the game reply the chat connection brought";

    // The timer's first heartbeat (an entry added before the channel ever
    // fired waits one firing more), answered by nobody.
    HeartbeatTicks(9);
    EXPECT_FALSE(server.LineWith("chat heartbeat").empty());
    EXPECT_EQ(HeartbeatEntries(*proxy), 1);

    // A channel line byte for byte; the server then drops the socket.
    ChatSendRequest say;
    // The expected message below sets only channel and text, so a request of kind 0 must encode
    // like a message whose kind was never set.
    say.channel = 1;
    say.kind = 0;
    say.text = "大家好";
    framework::Send(AppFacade::Instance(), framework::NotificationDef<ChatSendRequest>(cn::kSendChannel), say);
    net::Msg0014 expected;
    expected.channel = 1;
    expected.text = "大家好";
    ServerFrame sent = server.NextFrame();
    EXPECT_EQ(sent.id, 14u);
    EXPECT_EQ(sent.payload, ChatHexOf(expected));
    // The end of the stream closes the connection quietly.
    ASSERT_TRUE(RunUntil([&] { return !proxy->ChatConnection()->IsConnected(); }));
    // Losing the socket adds no "disconnected" line by itself; that line is expected only once a
    // request is tried on the dead connection.
    EXPECT_NE(TextOf(notes.entries.back().body), cn::kTextDisconnected);

    // The next heartbeat's request finds it down, which the chat tells, and
    // connects again: a new login with sequence 0, and still one heartbeat
    // entry.
    HeartbeatTicks(8);
    // Searches all entries, because the position of the line is not fixed. The endpoint entry is
    // among them and holds no chat line, which TextOf turns into its marker text.
    EXPECT_TRUE(std::any_of(notes.entries.begin(), notes.entries.end(),
                            [&](const auto& e) { return TextOf(e.body) == cn::kTextDisconnected; }));
    ASSERT_TRUE(RunUntil([&] { return proxy->ChatConnection()->IsConnected(); }));
    // The last frame read was the channel line, so the next one dumped must be the new login.
    ServerFrame again = server.NextFrame();
    EXPECT_EQ(again.id, 13u);
    // The count starts again with the new connection instead of going on from the old one.
    EXPECT_EQ(again.sequence, 0u);
    EXPECT_EQ(again.payload, ChatHexOf(login));
    EXPECT_EQ(HeartbeatEntries(*proxy), 1);
}

// Checks the ways a text reaches the player other than a plain channel line. The private and voice
// steps use the chat connection, the broadcast uses the main one, and all of them are seen through
// the notifications they cause.
TEST_F(ChatOnTheServer, TemplatePrivateTextAndVoiceBroadcastAndSystemNotice) {
    net::Msg0021 banner;
    auto line = std::make_unique<net::Msg1016>();
    line->channel = 3;
    line->text = "全服广播";
    banner.lines.push_back(std::move(line));
    net::Msg0421 notice;
    notice.text = "维护通知";
    notice.displayMode = 1;
    net::Msg0354 maintenance;
    // Template 2 is "服务器{0}点维护" in the table below. Its single argument carries the integer 23,
    // which replaces {0} and gives "服务器23点维护".
    maintenance.templateId = 2;
    maintenance.channel = 4;
    auto hour = std::make_unique<net::Msg1069>();
    hour->kind = 1;
    hour->intValue = 23;
    maintenance.args.push_back(std::move(hour));
    framework::ConfigTables::Instance().SetTableForTests(cn::kTemplateTable,
                                                         framework::Json::Deserialize(R"({"2": "服务器{0}点维护"})"));
    // Only message 18 is dumped, so the first frame read in this test is the broadcast, although
    // the login and private lines leave before it. There is no rule for the private or voice
    // messages sent below.
    ChatServer server("on message 13\nsend 354 0 " + ChatHexOf(maintenance) +
                      "\non message 18\ndump\nsend 18 0\nsend 21 0 " + ChatHexOf(banner) + "\nsend 421 0 " +
                      ChatHexOf(notice) + "\n");
    test::NotificationRecorder notes(
        {cn::kPrivateLine, cn::kVoiceReady, cn::kBroadcastSent, cn::kBroadcastLine, cn::kSystemText});
    SetOwnCharacter();
    ConnectMain(server);
    auto proxy = RegisterProxy();
    ASSERT_TRUE(RunUntil([&] { return proxy->ChatConnection() && proxy->ChatConnection()->IsConnected(); }));
    ASSERT_FALSE(server.LineWith("chat login").empty());
    ASSERT_TRUE(RunUntil([&] { return notes.Last<BodyTable>(cn::kSystemText) != nullptr; }));
    EXPECT_EQ(notes.Last<BodyTable>(cn::kSystemText)->at(cn::kKeyText).As<std::string>(), "服务器23点维护");
    // The config tables outlive the test and TearDown does not clear them, so the template table
    // is emptied as soon as it has been used.
    framework::ConfigTables::Instance().SetTableForTests(cn::kTemplateTable, framework::JsonValue());

    framework::NotificationDef<ChatSendRequest> sendPrivate(cn::kSendPrivate);
    ChatSendRequest text;
    text.targetId = 20002;
    text.text = "你好";
    framework::Send(AppFacade::Instance(), sendPrivate, text);
    ASSERT_TRUE(RunUntil([&] { return notes.Last<ChatLine>(cn::kPrivateLine) != nullptr; }));
    EXPECT_EQ((*notes.Last<ChatLine>(cn::kPrivateLine))->text, "你好");
    // A text line must leave nothing in the list of sent voice clips, or the count of 1 after the
    // voice line would prove nothing.
    EXPECT_TRUE(ChatState::SentVoiceClips.empty());

    ChatSendRequest voice;
    voice.targetId = 20002;
    voice.kind = cn::kVoiceKind;
    voice.seconds = 3;
    // 1600 samples, one channel, at 8000 per second: a fifth of a second. The 3 seconds in the
    // request are a separate figure that must come back as given, not one worked out from the
    // clip.
    engine::AudioClip spoken("spoken", 1600, 1, 8000);
    std::vector<float> wave(1600);
    // A square wave of 20 samples up and 20 down, 40 periods in all, so the encoder gets real
    // sound and not silence.
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] = (i % 40 < 20) ? 0.4f : -0.4f;
    spoken.SetData(wave, 0);
    voice.voice = VoiceClipConverter::EncodeClip(spoken, 1.0f);
    framework::Send(AppFacade::Instance(), sendPrivate, voice);
    EXPECT_NE(server.LineWith("private line to 20002 (kind 2)").find("kind 2"), std::string::npos);
    // The clip is remembered at the moment of sending. No frame has run since, so no answer can
    // have been handled and its id is still 0.
    ASSERT_EQ(ChatState::SentVoiceClips.size(), 1u);
    EXPECT_EQ(ChatState::SentVoiceClips[0]->id, 0);
    // The earlier text line is already recorded as a private line, so waiting for just any line
    // would end at once. Only an id other than 0 marks the voice line.
    ASSERT_TRUE(RunUntil([&] {
        const ChatLine* l = notes.Last<ChatLine>(cn::kPrivateLine);
        return l && (*l)->voiceId != 0;
    }));
    const int64_t voiceId = (*notes.Last<ChatLine>(cn::kPrivateLine))->voiceId;

    // Played: fetched once from the server, then from the cache.
    framework::NotificationDef<BodyTable> play(cn::kPlayVoice);
    BodyTable which{{cn::kKeyVoiceId, engine::Value(voiceId)}, {cn::kKeyChannel, engine::Value(int32_t{5})}};
    framework::Send(AppFacade::Instance(), play, which);
    ASSERT_TRUE(RunUntil([&] { return notes.Last<std::shared_ptr<VoiceClipRecord>>(cn::kVoiceReady); }));
    auto clip = *notes.Last<std::shared_ptr<VoiceClipRecord>>(cn::kVoiceReady);
    EXPECT_EQ(clip->id, voiceId);
    // The clip comes back with exactly the bytes that were sent, and it decodes to the same 1600
    // samples.
    EXPECT_EQ(clip->data, voice.voice);
    EXPECT_EQ(clip->seconds, 3);
    auto heard = VoiceClipConverter::DecodeClip(clip->data, 0, 1.0f);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->samples(), 1600);
    EXPECT_TRUE(ChatState::VoiceCache.contains(voiceId));
    // No frame runs between this count and the check after the second request, so the answer must
    // come from inside Send. One more entry therefore means the cache answered and the network did
    // not.
    const auto before = notes.entries.size();
    framework::Send(AppFacade::Instance(), play, which);
    ASSERT_EQ(notes.entries.size(), before + 1) << "a cached clip is told at once";

    // A broadcast goes over the main connection; the game server answers.
    framework::Send(AppFacade::Instance(), framework::NotificationDef<std::string>(cn::kSendBroadcast),
                    std::string("喇叭"));
    net::Msg0018 shout;
    shout.text = "喇叭";
    ServerFrame sent = server.NextFrame();
    EXPECT_EQ(sent.id, 18u);
    EXPECT_EQ(sent.payload, ChatHexOf(shout));
    // The template text from the start is already recorded as a system text, so the wait compares
    // the wording. The script sends this notice last, after the reply and the banner, so the
    // checks below need no waits of their own.
    ASSERT_TRUE(RunUntil([&] {
        const BodyTable* t = notes.Last<BodyTable>(cn::kSystemText);
        return t && t->at(cn::kKeyText).As<std::string>() == "维护通知";
    }));
    // Picks the first broadcast line recorded. If there is none, the static empty value gives
    // TextOf something to read; it is static because its address leaves the lambda.
    EXPECT_EQ(TextOf(*[&] {
                  for (auto& e : notes.entries)
                      if (e.name == cn::kBroadcastLine) return &e.body;
                  static engine::Value none;
                  return &none;
              }()),
              "全服广播");
    EXPECT_NE(std::find(notes.Names().begin(), notes.Names().end(), std::string(cn::kBroadcastSent)),
              notes.Names().end());
    EXPECT_NE(BroadcastWindow::Existing(), nullptr) << "the reply makes the broadcast window to count the items left";
    const BodyTable& system = *notes.Last<BodyTable>(cn::kSystemText);
    EXPECT_EQ(system.at(cn::kKeyText).As<std::string>(), "维护通知");
    EXPECT_EQ(system.at(cn::kKeyChannel).As<int32_t>(), cn::kSystemChannel);
}

// The chat window on the same server: a line from another player shows in
// its lists, lines typed into the input bar leave byte for byte (a channel
// line, then a private line to the chosen partner) and their echoes show in
// the all-lines list and in the partner's conversation.
namespace {

// Adds the engine, the UI root, the texts and the skin to the server fixture, so that real views
// can be built and read. Waits in these tests should go through RunWindowUntil, since the plain
// RunUntil does not step the engine.
class ChatWindowOnTheServer : public ChatOnTheServer {
protected:
    void SetUp() override {
        // Engine, UI types and texts are prepared before the base fixture registers the chat; the
        // skin and the root for the windows follow. A failed ASSERT here skips the test body but
        // still runs TearDown.
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(features::test::DevConfigText("texts.gz"));
        ChatOnTheServer::SetUp();
        ResetChatViewsForTests();
        atlas_ = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas_);
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
    }
    void TearDown() override {
        // The window is destroyed while the proxy, the channels and the engine still exist; the
        // base teardown and the engine's shutdown come after it. Tests that build no chat window
        // leave window_ null.
        if (window_) engine::Object::DestroyImmediate(window_->gameObject());
        ResetChatViewsForTests();
        ChatOnTheServer::TearDown();
        framework::TextTable::ResetForTests();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    // The network, the engine's frame (the window's views) and the channels.
    template <class P>
    bool RunWindowUntil(P done) {
        // Each check of the condition first steps the engine once, so the views can take in what
        // the frames delivered before done() reads them.
        return RunUntil([&] {
            engine::test::Step();
            return done();
        });
    }
    // Gives one text per child, in order. A child without a label gives an empty string, so
    // positions in the result match the children.
    static std::vector<std::string> Texts(const engine::Handle<engine::GameObject>& container) {
        std::vector<std::string> out;
        for (int i = 0; i < container->transform()->childCount(); ++i) {
            auto label =
                container->transform()->GetChild(i)->gameObject()->GetComponentInChildren<uikit::UILabel>(true);
            out.push_back(label ? label->GetText() : std::string());
        }
        return out;
    }
    // The development world's chat script.
    static std::string WorldChatScript() {
        std::stringstream world;
        // Copies the whole file into the string. A file that cannot be opened gives an empty
        // script.
        world << std::ifstream(std::string(WORLD_DIR) + "/chat.script").rdbuf();
        return world.str();
    }
    // Looks for a part of the text, so whatever the window puts around a message does not matter.
    static bool Shows(const std::vector<std::string>& texts, const std::string& what) {
        for (const auto& t : texts)
            if (t.find(what) != std::string::npos) return true;
        return false;
    }

    engine::Handle<uikit::UISpriteAtlas> atlas_;
    engine::Handle<uikit::UIRenderPanel> root_;
    ChatWindow* window_ = nullptr;
};

}  // namespace

TEST_F(ChatWindowOnTheServer, TypedLinesLeaveByteForByteAndReceivedLinesShowInTheWindow) {
    net::Msg0020 greeting;
    auto line = std::make_unique<net::Msg1016>();
    line->channel = 1;
    line->senderId = 20002;
    line->senderName = "阿飞";
    line->text = "有人一起吗";
    greeting.lines.push_back(std::move(line));
    // The server's echoes of the two typed lines.
    net::Msg0020 echo;
    auto own = std::make_unique<net::Msg1016>();
    own->channel = 1;
    own->senderId = 10001;
    own->senderName = "测试角色";
    own->text = "大家好";
    echo.lines.push_back(std::move(own));
    net::Msg0022 privateEcho;
    auto mine = std::make_unique<net::Msg1016>();
    mine->channel = cn::kPrivateChannel;
    mine->senderId = 10001;
    mine->receiverId = 20002;
    mine->senderName = "测试角色";
    mine->text = "晚上见";
    privateEcho.lines.push_back(std::move(mine));
    // The login, the channel line and the private line are each dumped and then answered, so the
    // frames come back in the order 13, 14, 15.
    ChatServer server("on message 13\ndump\nsend 20 0 " + ChatHexOf(greeting) + "\non message 14\ndump\nsend 20 0 " +
                      ChatHexOf(echo) + "\non message 15\ndump\nsend 22 0 " + ChatHexOf(privateEcho) + "\n");
    SetOwnCharacter();
    framework::DataManager::Instance().LocalPlayer->ExtraText = "测试角色";
    ConnectMain(server);
    auto proxy = RegisterProxy();
    window_ = ChatWindow::Create(root_->gameObject());
    window_->OpenAtTab(1);
    ASSERT_TRUE(RunWindowUntil([&] { return proxy->ChatConnection() && proxy->ChatConnection()->IsConnected(); }));
    ASSERT_TRUE(RunWindowUntil([&] { return Shows(Texts(window_->listChannel1->container), "有人一起吗"); }));
    // One received line must show in three places: the list of its channel, the list of all lines
    // and the strip.
    EXPECT_TRUE(Shows(Texts(window_->listAll->container), "有人一起吗"));
    EXPECT_NE(window_->strip->lineLabel->GetText().find("有人一起吗"), std::string::npos);
    // Takes the login frame out of the way, so that the next frame read is the typed line.
    ASSERT_EQ(server.NextFrame().id, 13u);

    // Typed on the world tab.
    VoiceRecorderView& bar = *window_->recorder;
    bar.input->SetValue("大家好");
    bar.SendText(nullptr);
    net::Msg0014 expected;
    expected.channel = 1;
    // The input bar sends its text as kind 1, where the request built by hand in the first test
    // used kind 0.
    expected.kind = 1;
    expected.text = "大家好";
    ServerFrame sent = server.NextFrame();
    EXPECT_EQ(sent.id, 14u);
    EXPECT_EQ(sent.payload, ChatHexOf(expected));
    EXPECT_EQ(bar.input->GetValue(), "");
    // The line shows up after the server has sent it back, so this wait covers the whole way out
    // and in again.
    ASSERT_TRUE(RunWindowUntil([&] { return Shows(Texts(window_->listAll->container), "大家好"); }));

    // A private line to the chosen partner.
    ChatEntry partner{"阿飞", "20002", true};
    framework::Facade::InstanceBase().SendNotification(cn::kOpenPrivateChat, engine::Value(partner));
    // No frame runs in between, so opening a private chat must set the partner and switch to tab 5
    // within the notification itself.
    EXPECT_EQ(ChatState::PrivateTargetId, 20002);
    EXPECT_EQ(ChatState::CurrentTab, 5);
    // The colour marks typed around the text must not reach the server: "[ff0000]晚上见[-]" leaves as
    // "晚上见".
    bar.input->SetValue("[ff0000]晚上见[-]");
    bar.SendText(nullptr);
    net::Msg0015 privately;
    privately.targetId = 20002;
    privately.kind = 1;
    privately.text = "晚上见";
    sent = server.NextFrame();
    EXPECT_EQ(sent.id, 15u);
    EXPECT_EQ(sent.payload, ChatHexOf(privately));
    engine::GameObject* conversation = window_->privatePanel->Conversation("20002");
    ASSERT_NE(conversation, nullptr);
    auto list = conversation->GetComponent<ChatListView>();
    ASSERT_TRUE(RunWindowUntil([&] { return list->lineCount == 1; }));
    ASSERT_TRUE(list->textLabel);
    EXPECT_EQ(list->textLabel->GetText(), "晚上见");
    EXPECT_TRUE(list->ownLine) << "shown on the right";
    EXPECT_EQ(ChatState::UnreadCounts[10001], 0) << "own lines are not unread";
}

// An item tip in a chat line: the tap on a server item asks the chat server
// for the item (Msg0244, byte for byte), and its answer opens the panel set
// on the item's panel.
namespace {

// Passes lookups on to the component registry, so that code asking for the framework's view
// registry finds the windows registered with the UI.
struct RegistryViews : framework::IViewRegistry {
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

}  // namespace

TEST_F(ChatWindowOnTheServer, AServerItemTipAsksTheServerAndItsAnswerOpensThePanelSet) {
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(R"({"100001": {"name": "玉佩", "quality": 2, "desc": "一块温润的玉佩"}})"));
    // The registry is emptied before the panel set registers, so the test cannot pick up a window
    // built by an earlier one.
    ui::ComponentRegistry::ResetInstance();
    RegisterPanelSet();
    RegistryViews views;
    engine::ScopedService<framework::IViewRegistry> viewSlot(&views);
    engine::ScopedService<ui::IItemCatalog> catalog(&TheItemCatalogService());
    net::Msg0237 info;
    info.itemId = 100001;
    // The answer carries a complete serialized Msg0237 as its payload. Its kind selects the info
    // panel, and its entry id, 77, is the one the tap asks for.
    net::Msg0245 answer;
    answer.entryId = 77;
    answer.kind = names::kPanelSetKindInfo;
    answer.payload = framework::MessageEncoder::Serialize(info);
    ChatServer server("on message 244\ndump\nsend 245 0 " + ChatHexOf(answer) + "\n");
    SetOwnCharacter();
    ConnectMain(server);
    auto proxy = RegisterProxy();
    ASSERT_TRUE(RunUntil([&] { return proxy->ChatConnection() && proxy->ChatConnection()->IsConnected(); }));
    ASSERT_FALSE(server.LineWith("chat login").empty());

    auto link = engine::GameObject::Create("ItemTip")->AddComponent<ChatLinkView>();
    // The link text is the kind, a comma and the id, here ending in ",77". The true result only
    // says the link was accepted; the frame read next shows what was sent.
    EXPECT_TRUE(link->RunLink(std::string(cn::kLinkKinds[3]) + ",77"));
    net::Msg0244 ask;
    ask.entryId = 77;
    ServerFrame sent = server.NextFrame();
    EXPECT_EQ(sent.id, 244u);
    EXPECT_EQ(sent.payload, ChatHexOf(ask));

    PanelSetManager* set = nullptr;
    // The lookup passes false so that the wait never creates the window itself. Window, panel and
    // label may each still be missing on early rounds, hence the check at every step; set stays
    // filled for the check after the wait.
    ASSERT_TRUE(RunWindowUntil([&] {
        set = dynamic_cast<PanelSetManager*>(ui::ComponentRegistry::Instance().Get(names::kPanelSetWindowName, false));
        auto* panel = set ? dynamic_cast<ItemInfoPanel*>(set->panels[PanelSetManager::kInfo].get()) : nullptr;
        return panel && panel->titleLabel && panel->titleLabel->GetText().find("玉佩") != std::string::npos;
    })) << "the answer opens the panel set on the item";
    EXPECT_TRUE(set->IsOpen());
    // The base teardown does not touch the config tables or the component registry, so the test
    // clears them itself, after taking the mediator off the facade.
    AppFacade::Instance().RemoveMediator(names::kPanelSetMediatorName);
    framework::ConfigTables::Instance().Reset();
    ui::ComponentRegistry::ResetInstance();
}

// The development world's chat login brings three item links: a full item
// record (the item detail panel, compared with the outfit worn on its part),
// a forged equipment piece of a marked id (the equipment detail panel) and a
// shown item (its preview). A tap on each opens the panel set on its panel.
TEST_F(ChatWindowOnTheServer, TheWorldsItemLinksOpenTheirPanels) {
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
          "1400201": {"name": "玄铁甲", "quality": 4, "level": 20, "type": 2, "price": 240, "currency": 2},
          "1810003": {"name": "玄铁盔", "quality": 3, "level": 20},
          "200003": {"name": "玄铁剑", "quality": 2, "level": 10}})"));
    ui::ComponentRegistry::ResetInstance();
    RegisterPanelSet();
    RegistryViews views;
    engine::ScopedService<framework::IViewRegistry> viewSlot(&views);
    engine::ScopedService<ui::IItemCatalog> catalog(&TheItemCatalogService());
    ChatServer server(WorldChatScript());
    SetOwnCharacter();
    ConnectMain(server);
    auto proxy = RegisterProxy();
    // Gives the position of an item's link in the received list, or -1 while it has not arrived.
    // That position, not the item id, is what the link text carries.
    auto linkOf = [](int32_t itemId) -> int {
        for (std::size_t i = 0; i < ChatState::ItemLinks.size(); ++i)
            if (ChatState::ItemLinks[i].id == itemId) return int(i);
        return -1;
    };
    ASSERT_TRUE(RunUntil([&] { return linkOf(1400201) >= 0 && linkOf(1810003) >= 0 && linkOf(200003) >= 0; }))
        << "the chat login brings the three item links";
    auto link = engine::GameObject::Create("ItemLink")->AddComponent<ChatLinkView>();
    // Each item leads to a different group, so the wait in the loop cannot be met by the panel an
    // earlier round opened.
    const struct {
        int32_t itemId;
        PanelSetManager::Group group;
    } cases[] = {
        {1400201, PanelSetManager::kDetail}, {1810003, PanelSetManager::kEquip}, {200003, PanelSetManager::kPreview}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemId);
        EXPECT_TRUE(link->RunLink(std::string(cn::kLinkKinds[0]) + "," + std::to_string(linkOf(c.itemId))));
        PanelSetManager* set = nullptr;
        ASSERT_TRUE(RunWindowUntil([&] {
            set = dynamic_cast<PanelSetManager*>(
                ui::ComponentRegistry::Instance().Get(names::kPanelSetWindowName, false));
            return set && set->panels[std::size_t(c.group)];
        })) << "no panel for the link";
        // The panel exists by now, but a few more engine steps run before its sections and
        // scrolling are checked, so that it has time to settle.
        for (int i = 0; i < 4; ++i) engine::test::Step();
        if (c.group == PanelSetManager::kDetail) {
            auto* detail = dynamic_cast<ItemDetailPanel*>(set->panels[PanelSetManager::kDetail].get());
            ASSERT_TRUE(detail);
            EXPECT_NE(detail->titleLabel->GetText().find("+23"), std::string::npos) << detail->titleLabel->GetText();
            EXPECT_TRUE(detail->sections[2]->gameObject()->activeSelf()) << "extra stats";
            EXPECT_TRUE(detail->sections[3]->gameObject()->activeSelf()) << "record entries";
            EXPECT_TRUE(detail->sections[4]->gameObject()->activeSelf()) << "sets";
            EXPECT_TRUE(detail->scrollCollider) << "taller than the view: it scrolls";
        }
        // The set is closed and the engine stepped once, so the next link opens it again from the
        // closed state.
        set->Close();
        engine::test::Step();
    }
    AppFacade::Instance().RemoveMediator(names::kPanelSetMediatorName);
    framework::ConfigTables::Instance().Reset();
    ui::ComponentRegistry::ResetInstance();
}

// The development world's chat login brings the private lines other players
// sent while the player was away: each opens its sender's conversation and
// shows there, unread; they are two players' lines, so three of the five
// conversations stay free for the players who write now.
TEST_F(ChatWindowOnTheServer, TheWorldsWaitingPrivateLinesShowInTheirSendersConversations) {
    ChatServer server(WorldChatScript());
    SetOwnCharacter();
    ConnectMain(server);
    auto proxy = RegisterProxy();
    // The window is created but never opened on a tab, so the waiting lines must find their
    // conversations without the player looking at them.
    window_ = ChatWindow::Create(root_->gameObject());
    engine::Handle<PrivateChatPanel> panel = window_->privatePanel;
    ASSERT_TRUE(panel);
    const struct {
        const char* id;
        int lines;
    } senders[] = {{"20001", 2}, {"20002", 1}};
    // Waits for the single line from 20002 before anything is counted; the lookup gives null until
    // that conversation exists.
    ASSERT_TRUE(RunWindowUntil([&] {
        auto* last = panel->Conversation("20002");
        auto list = last ? last->GetComponent<ChatListView>() : nullptr;
        return list && list->lineCount == 1;
    }));
    ASSERT_EQ(panel->conversations.size(), std::size(senders));
    for (const auto& s : senders) {
        SCOPED_TRACE(s.id);
        engine::GameObject* conversation = panel->Conversation(s.id);
        ASSERT_NE(conversation, nullptr);
        auto list = conversation->GetComponent<ChatListView>();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->lineCount, s.lines) << "the waiting lines show in the conversation";
        // Conversations are found by the id as text, but unread counts by the id as a number,
        // hence the conversion. Nobody has read the lines, so the unread count equals the number
        // of lines.
        EXPECT_EQ(ChatState::UnreadCounts[std::stoll(s.id)], s.lines);
    }
    // Both senders found a free conversation, so nobody is left waiting for one.
    EXPECT_EQ(panel->pendingCount, 0);
    EXPECT_TRUE(panel->pending.empty());
    // Two conversations are taken, so a difference of 3 also fixes the limit at five.
    EXPECT_EQ(ChatState::OpenLimit - ChatState::OpenCount, 3) << "free conversations for the players who write now";
}
