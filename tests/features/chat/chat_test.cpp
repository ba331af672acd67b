// The chat's pieces without a server: the voice codecs and clip
// conversions, the voice data format with its inflate limit, the voice
// cache, and the requests the proxy builds on the main connection.
#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/OneConnectionFactory.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/Broadcast.h"
#include "features/chat/ChatInput.h"
#include "features/chat/ChatInputBar.h"
#include "features/chat/ChatLines.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/VoiceClipConverter.h"
#include "features/chat/VoiceCodecs.h"
#include "features/chat/WordFilter.h"
#include "features/module24/Module24Windows.h"
#include "features/module65/Module65Data.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/ItemJumpWindow.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/Registry.h"
#include "net/messages/Msg0017.h"
#include "net/messages/Msg0019.h"
#include "net/messages/Msg0024.h"
#include "net/messages/Msg0269.h"
#include "net/messages/Msg0354.h"
#include "net/messages/Msg0421.h"
#include "net/messages/Msg0879.h"
#include "net/messages/Msg1016.h"
#include "net/messages/Msg1049.h"
#include "net/messages/Msg1069.h"
#include "net/messages/Msg1119.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/state/SceneState.h"
#include "ui/UIAssets.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/ScalableView.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UISpriteAtlas.h"

using namespace features;
namespace cn = features::chat_names;

namespace {

// Takes interleaved samples at 8000 a second. The clip's length counts frames, not floats: six
// floats in two channels make three frames. The data size should be a multiple of the channel
// count, since the division drops a remainder.
std::shared_ptr<engine::AudioClip> Clip(std::vector<float> data, int channels) {
    auto clip = std::make_shared<engine::AudioClip>("t", static_cast<int>(data.size()) / channels, channels, 8000);
    clip->SetData(data, 0);
    return clip;
}

}  // namespace

// Pins the codecs to fixed codes and values, because the other side of a voice message must decode
// the same bytes. The companding codecs are checked at zero, next to zero and at full scale; ADPCM
// is checked by a round trip.
TEST(VoiceCodecs, MuLawALawAndAdpcmAsPublished) {
    struct {
        int16_t sample;
        uint8_t code;
    } mu[] = {{0, 0xFF}, {-1, 0x7F}, {32767, 0x80}, {-32768, 0x00}};
    // 0 and -1 fall in the same smallest step and differ only in the top bit, the sign: 0xFF
    // against 0x7F. Full scale differs the same way, 0x80 against 0x00.
    for (auto c : mu) EXPECT_EQ(MuLawEncoder::LinearToMuLaw(c.sample), c.code) << c.sample;
    EXPECT_EQ(MuLawDecoder::MuLawToLinear(0xFF), 0);
    // Decoding does not restore full scale: 32767 is coded as 0x80 and comes back as 32124, a loss
    // of 643. Tests of a round trip must allow for this.
    EXPECT_EQ(MuLawDecoder::MuLawToLinear(0x80), 32124);
    EXPECT_EQ(MuLawDecoder::MuLawToLinear(0x00), -32124);
    // The 32-bit overload uses the low 16 bits: 65536 + 5 wraps to 5 and gets the code of 5. It
    // does not clamp.
    EXPECT_EQ(MuLawEncoder::Encode(int32_t{65536 + 5}), MuLawEncoder::Encode(int16_t{5}));

    EXPECT_FALSE(MuLawEncoder::ZeroTrap());
    MuLawEncoder::SetZeroTrap(true);
    EXPECT_TRUE(MuLawEncoder::ZeroTrap());
    // The zero trap keeps the code 0 out of the stream by sending 2 in its place. -31611 is just
    // outside the loudest step: with the bias of 132 it is 31743, one below 31 * 1024, so it has
    // the code 1 and the trap leaves it alone.
    EXPECT_EQ(MuLawEncoder::Encode(int16_t{-32768}), 2);
    EXPECT_EQ(MuLawEncoder::Encode(int16_t{-31611}), 1);
    // The trap is a static switch shared by all encoding in the process. It is turned off again so
    // later tests see the plain codes, and the next line proves that 0 is back.
    MuLawEncoder::SetZeroTrap(false);
    EXPECT_EQ(MuLawEncoder::Encode(int16_t{-32768}), 0);

    EXPECT_EQ(ALawCodec::LinearToALaw(0), 0xD5);
    EXPECT_EQ(ALawCodec::LinearToALaw(-1), 0x55);
    // A-law has no code for exact zero, so silence decodes to 8 or -8 according to the sign bit. A
    // sample of 0 therefore comes back as 8.
    EXPECT_EQ(ALawCodec::ALawToLinear(0xD5), 8);
    EXPECT_EQ(ALawCodec::ALawToLinear(0x55), -8);
    // Codes have alternate bits flipped: 0xFF ^ 0x55 is 0xAA, which is positive, segment 2, step
    // 10. That gives (10 * 16 + 264) * 2 = 848.
    EXPECT_EQ(ALawCodec::ALawToLinear(0xFF), 848);

    AdpcmCodec adpcm;
    // An odd count on purpose. Two 4-bit codes share a byte, so five samples need three bytes and
    // the last half byte is padding.
    const std::vector<int16_t> five{0, 1000, -2000, 3000, 500};
    std::vector<int16_t> predicted;
    adpcm.Reset();
    for (int16_t s : five) {
        adpcm.EncodeSample(s);
        // The coding is lossy, so the decoder cannot return the input. What it can return is the
        // encoder's own prediction after each sample, and that is recorded as the expected output.
        predicted.push_back(static_cast<int16_t>(adpcm.predictor));
    }
    const std::vector<uint8_t> packed = adpcm.Encode(five);
    ASSERT_EQ(packed.size(), 3u);
    // The padding sits in the high half of the last byte, so the fifth sample's code is in the low
    // half: the earlier sample of a pair goes low.
    EXPECT_EQ(packed[2] >> 4, 0);
    const std::vector<int16_t> back = adpcm.Decode(packed);
    // The padding decodes to a sixth sample, because the bytes do not tell how many samples were
    // meant. The loop below therefore compares only the five real ones.
    ASSERT_EQ(back.size(), 6u);
    for (std::size_t i = 0; i < five.size(); ++i) EXPECT_EQ(back[i], predicted[i]) << i;
}

TEST(VoiceCodecs, PcmConversionsAndFrames) {
    auto clip = Clip({-1.0f, 0.99999f, 1.7f, -1.7f}, 1);
    // The scale is 32767 on both sides, so -1.0 gives -32767 and never -32768. 0.99999 * 32767 is
    // about 32766.67 and is cut to 32766, not rounded; 1.7 and -1.7 are clamped first.
    EXPECT_EQ(PcmConverter::ClipToPcm16(*clip, 1.0f), (std::vector<int16_t>{-32767, 32766, 32767, -32767}));
    auto eight = Clip({0.5f, -1.0f}, 1);
    // The range -1 to 1 is laid over 0 to 255: (0.5 + 1) * 127.5 = 191.25, cut to 191, and -1
    // gives 0.
    EXPECT_EQ(PcmConverter::ClipToPcm8(*eight), (std::vector<uint8_t>{191, 0}));
    // No samples give a null clip rather than one of length zero, so a caller must check the
    // result before using it.
    EXPECT_EQ(PcmConverter::Pcm16ToClip({}, 1, 8000, 1.0f), nullptr);
    auto made = PcmConverter::Pcm16ToClip(std::vector<int16_t>{32767, 0, -32767, 0}, 2, 8000, 1.0f);
    ASSERT_NE(made, nullptr);
    // Four values in two channels are two samples, as the count is per channel.
    EXPECT_EQ(made->samples(), 2);
    EXPECT_FLOAT_EQ(made->data()[0], 1.0f);

    // Four bytes of payload length, low byte first, then two bytes of value, then the payload.
    // Both numbers are 1 in this example; the throwing case below tells them apart.
    EXPECT_EQ(VoiceFrame(1, {9}).ToBytes(), (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 9}));
    VoiceFrame f = VoiceFrame::FromBytes(std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 9});
    EXPECT_EQ(f.value, 1);
    EXPECT_EQ(f.payload, std::vector<uint8_t>{9});
    // The leading length claims five bytes while only one follows. The parser throws instead of
    // reading past the end, so whoever feeds it bytes from outside has to catch this.
    EXPECT_THROW(VoiceFrame::FromBytes(std::vector<uint8_t>{5, 0, 0, 0, 1, 0, 9}), std::out_of_range);
}

TEST(VoicePipeline, EncodesMonoMuLawInZlibAndDecodesOneChannel) {
    std::vector<int16_t> silence{-5, -1, 0, 1, 5, 6};
    VoiceClipConverter::EvenOutSilence(silence);
    // Works in place. Non-zero samples from -5 to 5 become 1, exact zeros stay, and 6 is the first
    // value loud enough to pass unchanged.
    EXPECT_EQ(silence, (std::vector<int16_t>{1, 1, 0, 1, 1, 6}));

    // A stereo clip is mixed down: one byte a frame, the channels averaged.
    auto stereo = Clip({0.5f, -0.5f, 1.0f, 0.0f, 0.25f, 0.25f}, 2);
    // The three frames average to (0.5 - 0.5) / 2 = 0, (1.0 + 0.0) / 2 = 0.5 and 0.25, so six
    // floats leave three codes.
    const std::vector<uint8_t> voice = VoiceClipConverter::EncodeClip(*stereo, 1.0f);
    ASSERT_GE(voice.size(), 2u);
    EXPECT_EQ(voice[0], 0x78) << "a zlib stream";
    const std::vector<uint8_t> codes = VoiceClipConverter::Decompress(voice);
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_EQ(codes[0], MuLawEncoder::Encode(int16_t{0}));
    // 0.5 * 32767 is 16383.5. The expected sample is truncated to 16383 to match the converter,
    // which cuts off the fraction.
    EXPECT_EQ(codes[1], MuLawEncoder::Encode(static_cast<int16_t>(std::trunc(0.5f * 32767))));

    // The inflated stream holds nothing but the codes, so the sample rate has to come from the
    // caller: 0 means 8000 a second, 1 means 16000. The clip is mono even though the source was
    // stereo.
    auto played = VoiceClipConverter::DecodeClip(voice, 0, 1.0f);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->channels(), 1);
    EXPECT_EQ(played->samples(), 3);
    EXPECT_EQ(played->frequency(), 8000);
    EXPECT_EQ(VoiceClipConverter::DecodeClip(voice, 1, 1.0f)->frequency(), 16000);

    // No data, an empty stream, a broken stream: nothing to play.
    EXPECT_EQ(VoiceClipConverter::DecodeClip({}, 0, 1.0f), nullptr);
    // This is a valid zlib stream that inflates to nothing, whereas the next one has a proper
    // two-byte header followed by bytes that do not inflate. All of these cases end in the same
    // null, so one check serves the caller.
    EXPECT_EQ(VoiceClipConverter::DecodeClip(VoiceClipConverter::Compress({}), 0, 1.0f), nullptr);
    EXPECT_EQ(VoiceClipConverter::DecodeClip(std::vector<uint8_t>{0x78, 0x9c, 1, 2, 3}, 0, 1.0f), nullptr);
}

TEST(VoicePipeline, APeersClipBeyondTwentySecondsAndAMarginIsDropped) {
    // The limit is inclusive: a clip that inflates to exactly this size still plays. 0xFF is the
    // mu-law code for zero, so the clip is plain silence.
    const std::vector<uint8_t> longest(VoiceClipConverter::kInflateLimit, 0xFF);
    EXPECT_NE(VoiceClipConverter::DecodeClip(VoiceClipConverter::Compress(longest), 0, 1.0f), nullptr);
    // One byte more and the whole clip is refused, not shortened. The limit has to apply to the
    // inflated size, because a run of equal bytes compresses to very little and its compressed
    // size would reveal nothing.
    const std::vector<uint8_t> bomb(VoiceClipConverter::kInflateLimit + 1, 0xFF);
    EXPECT_EQ(VoiceClipConverter::DecodeClip(VoiceClipConverter::Compress(bomb), 0, 1.0f), nullptr);
    // At one byte a sample and 8000 samples a second, twenty seconds are 160000 bytes. Lowering
    // the limit below this would drop clips of the full length.
    EXPECT_GE(VoiceClipConverter::kInflateLimit, 160000u);
}

// ---------------------------------------------------------------- proxy

namespace {

// Stands in for the main connection: it reports itself connected and keeps what is sent. Only the
// message overload of Send records anything; a command request passed to the other overload leaves
// no trace in ids or payloads.
class RecordingConnection final : public framework::IConnection, public framework::IGameConnection {
public:
    void Connect(std::optional<std::string>, int32_t) override {}
    void ConnectAgain() override {}
    void Close() override {}
    bool IsConnected() const override { return true; }
    void Send(net::MessageBase& m) override {
        ids.push_back(m.Type().messageId);
        // The bytes are taken during the call because the message is only borrowed. A stored
        // pointer could outlive it, and the bytes also let a test check what really goes out.
        payloads.push_back(net::MessageRegistry::Instance().Serialize(m));
    }
    void Send(const framework::ICommandRequest&) override {}
    void Update() override {}
    void AddServer(std::unique_ptr<net::Msg1010>) override {}
    const net::Msg1010* GetServer(int32_t) const override { return nullptr; }
    void SetValue1(int64_t) override {}
    void SetValue2(int64_t) override {}
    void SetValue3(int64_t) override {}
    std::vector<int32_t> ids;
    std::vector<std::vector<uint8_t>> payloads;
};

using Factory = testsupport::OneConnectionFactory<RecordingConnection>;

// Builds the path a chat notification takes: command names registered on the facade, a ChatProxy
// behind them, and a connection from a factory the test can look into. All of this sits in
// process-wide singletons, so TearDown undoes each part.
class ChatProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        // The factory is set after the registry is reset and before the proxy exists, so a
        // connection the proxy asks for is the recording one.
        framework::ConnectionRegistry::SetFactory(factory_);
        for (const auto& name : Names())
            framework::Facade::InstanceBase().RegisterCommand(name, framework::CommandClass::Of<ChatCommand>());
        ChatState::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 10001;
        // One below the level forty that private lines need. The test for that refusal depends on
        // this number.
        own->Level = 39;
        framework::DataManager::Instance().LocalPlayer = own;
        proxy_ = std::make_shared<ChatProxy>();
        framework::Facade::InstanceBase().RegisterProxy(proxy_);
    }
    void TearDown() override {
        framework::Facade::InstanceBase().RemoveProxy(ChatProxy::NAME);
        for (const auto& name : Names()) framework::Facade::InstanceBase().RemoveCommand(name);
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        ChatState::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // SetUp and TearDown both walk this list, so a name added to kCommandNames is registered and
    // removed without further change here.
    static std::vector<std::string> Names() { return {cn::kCommandNames.begin(), cn::kCommandNames.end()}; }
    std::shared_ptr<Factory> factory_ = std::make_shared<Factory>();
    std::shared_ptr<ChatProxy> proxy_;
};

}  // namespace

TEST_F(ChatProxyTest, TheNinthClipDropsTheFirstAndACachedClipIsToldAtOnce) {
    test::NotificationRecorder notes({cn::kVoiceReady});
    // Records 1 to 9 go in with room for eight, so caching 9 pushes out 1, the oldest, and leaves
    // 2 at the front of the order. The map and the order list must lose the same id together.
    for (int64_t id = 1; id <= 9; ++id) {
        auto r = std::make_shared<VoiceClipRecord>();
        r->id = id;
        ChatState::CacheVoice(r);
    }
    EXPECT_EQ(ChatState::VoiceCache.size(), 8u);
    EXPECT_FALSE(ChatState::VoiceCache.contains(1));
    EXPECT_EQ(ChatState::VoiceCacheOrder.front(), 2);
    auto again = std::make_shared<VoiceClipRecord>();
    again->id = 5;
    // The new record has the same id but another length. The cache keeps the one it has, so
    // seconds is still 0 and not 99.
    again->seconds = 99;
    ChatState::CacheVoice(again);
    EXPECT_EQ(ChatState::VoiceCache[5]->seconds, 0) << "a cached clip is not replaced";

    // Clip 5 is in the cache, so the ready notification comes within this call, without waiting
    // for a server. The count of one also shows that CacheVoice itself announces nothing.
    proxy_->PlayVoice(BodyTable{{cn::kKeyVoiceId, engine::Value(int64_t{5})}, {cn::kKeyChannel, engine::Value(5)}});
    ASSERT_EQ(notes.entries.size(), 1u);
    EXPECT_EQ((*notes.Last<std::shared_ptr<VoiceClipRecord>>(cn::kVoiceReady))->id, 5);
}

// Feeds the same number of lines through the channel list and the private history, since both must
// obey the limit. The cases sit at the limit, one above it and far above it.
TEST_F(ChatProxyTest, AHistoryListKeepsItsLatestLinesUpToTheLimit) {
    test::NotificationRecorder notes({cn::kLineList, cn::kPrivateLines});
    const std::size_t limit = cn::kHistoryLineLimit;
    // lines sent, lines kept, warning lines
    const struct {
        std::size_t sent, kept;
        int lines;
    } cases[] = {{3, 3, 0}, {limit, limit, 0}, {limit + 1, limit, 1}, {20000, limit, 1}};
    for (const auto& c : cases) {
        net::Msg0019 list;
        net::Msg0024 history;
        for (std::size_t i = 0; i < c.sent; ++i)
            for (auto* lines : {&list.lines, &history.lines}) {
                auto line = std::make_unique<net::Msg1016>();
                // The send time is the line's index, which lets the checks see exactly which lines
                // were kept and in which order.
                line->sendTime = int32_t(i);
                lines->push_back(std::move(line));
            }
        // Created anew for each case, so its count covers only the two calls below.
        engine::test::LogCapture log;
        proxy_->OnLineList(list);
        proxy_->OnPrivateLines(history);
        for (const char* name : {cn::kLineList, cn::kPrivateLines}) {
            const ChatLineList* kept = notes.Last<ChatLineList>(name);
            ASSERT_TRUE(kept) << name;
            ASSERT_EQ(kept->size(), c.kept) << name << " " << c.sent;
            EXPECT_EQ(kept->front()->sendTime, int32_t(c.sent - c.kept)) << "the latest lines, in order";
            EXPECT_EQ(kept->back()->sendTime, int32_t(c.sent - 1));
        }
        // Each of the two handlers warns once for its own list, hence the factor 2. The warning is
        // given per list and not per dropped line, so 20000 lines cause no more of them than limit
        // + 1 do.
        EXPECT_EQ(log.Count(engine::LogType::Warning, "chat: "), 2 * c.lines) << c.sent;
    }
}

TEST_F(ChatProxyTest, SharesGoOnTheMainConnectionWithThePrivateChannelAsSix) {
    // Channel 5 is the private channel inside the client and is written as 6 in the message. 1
    // stays 1, and a 6 that is already in the server's form is not changed again.
    for (int32_t channel : {1, 5, 6}) {
        ChatLinkRequest s;
        s.itemId = 100301;
        s.channel = channel;
        s.targetId = 7;
        framework::Send(framework::NotificationDef<ChatLinkRequest>(ChatSendLink.Name()), s);
    }
    ASSERT_EQ(factory_->connection->ids, (std::vector<int32_t>{17, 17, 17}));
    std::vector<int32_t> channels;
    // The channels are read back from the serialised bytes, not from the request, so the mapping
    // is checked on what the server would receive.
    for (const auto& p : factory_->connection->payloads)
        channels.push_back(net::MessageRegistry::Instance().Deserialize<net::Msg0017>(p.data(), p.size())->channel);
    EXPECT_EQ(channels, (std::vector<int32_t>{1, 6, 6}));

    // A body of another type sends nothing.
    framework::Facade::InstanceBase().SendNotification(ChatSendLink.Name(), engine::Value(std::string("x")));
    // The count is still three: a string body is ignored without a message and without an
    // exception.
    EXPECT_EQ(factory_->connection->ids.size(), 3u);
}

TEST_F(ChatProxyTest, TheChatEndpointIsTakenWhateverItsResultCode) {
    test::NotificationRecorder notes({cn::kEndpointReceived});
    net::Msg0879 m;
    m.chatHost = "127.0.0.1";
    m.chatPort = 4321;
    framework::NetPacket packet;
    // Id 879, result code -2.
    packet.SetHeader({0x6f, 0x03, 0, 0, 0xfe, 0xff, 0xff, 0xff});
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    // The packet goes through the hub rather than straight to a handler, so this also covers the
    // proxy's subscription to 879. The packet is moved into the shared value and must not be used
    // afterwards.
    framework::MessageHub::Broadcast(879, engine::Value(framework::SharePacket(std::move(packet))));
    EXPECT_EQ(notes.entries.size(), 1u);
    EXPECT_EQ(ChatState::ChatHost, "127.0.0.1");
    EXPECT_EQ(ChatState::ChatPort, 4321);
}

TEST_F(ChatProxyTest, PrivateLinesNeedLevelFortyAndSystemNoticesGoToTheChatByMode) {
    test::NoticeLog notices;
    test::NotificationRecorder notes({cn::kSystemText});
    ChatSendRequest voice;
    voice.kind = cn::kVoiceKind;
    // The own character is level 39, so the message is refused with one notice. The voice clip
    // must not be kept as sent either, or a clip that never left would be waiting for an answer.
    proxy_->SendPrivateMessage(voice);
    EXPECT_EQ(notices.shown.size(), 1u);
    EXPECT_TRUE(ChatState::SentVoiceClips.empty());

    for (int32_t mode : {0, 1, 2}) {
        net::Msg0421 m;
        m.text = "通知" + std::to_string(mode);
        m.displayMode = mode;
        proxy_->OnSystemNotice(m);
    }
    // Three notices arrive but only modes 1 and 2 reach the chat; mode 0 is not passed on to it.
    // The texts carry the mode so the two entries can be told apart.
    ASSERT_EQ(notes.entries.size(), 2u);
    EXPECT_EQ(notes.entries[0].body.As<BodyTable>().at(cn::kKeyText).As<std::string>(), "通知1");
    EXPECT_EQ(notes.entries[1].body.As<BodyTable>().at(cn::kKeyText).As<std::string>(), "通知2");
}

// The chat server switches the own character's two flags: kind 2 is
// Module65's flag, kind 3 the party flag the party module keeps; other
// kinds change nothing.
TEST_F(ChatProxyTest, ThePlayerFlagsGoToModule65sStateAndThePartysFlag) {
    // Keeps each value it is given instead of a single flag, so a case can tell a call with false,
    // {false}, from no call at all, {}.
    struct PartyFlag : IChatPartyFlag {
        void SetFlag(framework::LocalPlayerData&, bool on) override { set.push_back(on); }
        bool GetFlag(framework::LocalPlayerData&) const override { return false; }
        std::vector<bool> set;
    } party;
    // Declared after party, so it is destroyed first and the service slot never points to an
    // object that is gone.
    engine::ScopedService<IChatPartyFlag> partySlot(&party);
    framework::LocalPlayerData& own = *framework::DataManager::Instance().LocalPlayer;
    struct Case {
        int32_t kind, value;
        bool module65;
        std::vector<bool> party;
    } cases[] = {
        {2, 1, true, {}},       {2, 0, false, {}}, {3, 1, false, {true}},
        {3, 0, false, {false}}, {1, 1, false, {}}, {4, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " value " + std::to_string(c.value));
        // Both records are cleared for each case. Otherwise the true left by the first case would
        // show up in the later ones that expect nothing to change.
        Module65StateOf(own).Flag = false;
        party.set.clear();
        net::Msg0269 m;
        m.flagKind = c.kind;
        m.flagValue = c.value;
        proxy_->OnPlayerFlag(m);
        EXPECT_EQ(Module65StateOf(own).Flag, c.module65);
        EXPECT_EQ(party.set, c.party);
    }
}

namespace {
// Builds an argument with only its kind set. On its own it serves for a kind the proxy does not
// know; the callers attach the player or item that the known kinds need.
std::unique_ptr<net::Msg1069> Param(int32_t kind) {
    auto p = std::make_unique<net::Msg1069>();
    p->kind = kind;
    return p;
}
// Kind 6 is an item argument. The quality picks the link's colour and an amount above one is
// appended to the text, as in x2.
std::unique_ptr<net::Msg1069> ItemParam(int32_t quality, int32_t amount) {
    auto p = Param(6);
    p->item = std::make_unique<net::Msg1119>();
    p->item->itemId = 100301;
    p->item->name = "药水";
    p->item->colourIndex = quality;
    p->item->count = amount;
    return p;
}
}  // namespace

TEST_F(ChatProxyTest, TemplateMessagesBecomeSystemTextsWithLinks) {
    framework::ConfigTables::Instance().SetTableForTests(
        cn::kTemplateTable,
        framework::Json::Deserialize(R"({"1": "{0} 获得了 {1}{2}", "2": "服务器维护", "3": "{5}"})"));
    // The own map. A template message whose mapId is set to another map is not shown; 0 addresses
    // everyone.
    framework::DataManager::Instance().LocalPlayer->MapId = 20010;
    test::NotificationRecorder notes({cn::kSystemText});
    // Reads the newest entry, so it may be called only once a notification has arrived.
    auto textOf = [&] { return notes.entries.back().body.As<BodyTable>().at(cn::kKeyText).As<std::string>(); };

    net::Msg0354 m;
    m.templateId = 1;
    m.channel = 2;
    auto player = Param(4);
    player->player = std::make_unique<net::Msg1049>();
    player->player->playerId = 77;
    player->player->playerName = "阿飞";
    m.args.push_back(std::move(player));
    m.args.push_back(ItemParam(6, 1));
    m.args.push_back(ItemParam(9, 2));  // no colour of its own
    // This fourth argument has no place in template 1, which ends at {2}. It is still turned into
    // a parameter, and the check on templateParameters below reads the result.
    m.args.push_back(Param(7));
    proxy_->OnTemplateText(m);
    ASSERT_EQ(notes.entries.size(), 1u);
    // The number in storeditem is the item's position in ChatState::ItemLinks, not its item id, so
    // both links work although the two items are the same. Quality 6 gives ff0000, and 9 falls
    // back to white.
    EXPECT_EQ(textOf(),
              "[url=player:77|阿飞]阿飞[/url] 获得了 [url=storeditem:0][ff0000]【药水】[-][/url]"
              "[url=storeditem:1][ffffff]【药水】[-][/url]x2");
    EXPECT_EQ(notes.entries.back().body.As<BodyTable>().at(cn::kKeyChannel).As<int32_t>(), 2);
    // One stored entry for each item link. A tap on a link later looks the item up here, so the
    // numbers in the text and this list must stay in step.
    EXPECT_EQ(ChatState::ItemLinks.size(), 2u);
    EXPECT_EQ(proxy_->templateParameters.back(), "") << "an unknown kind is empty";

    // Besides the audience rule, the last two cases cover templates that cannot be filled. Id 9 is
    // not in the table and shows its number with the missing suffix; id 3 asks for {5} with no
    // arguments and shows the format suffix. Neither throws.
    struct {
        int32_t id;
        int32_t audience;
        bool shown;
        const char* text;
    } cases[] = {
        {2, 0, true, "服务器维护"},      // no marker: as it is
        {2, 20010, true, "服务器维护"},  // the own audience
        {2, 30001, false, ""},           // another audience
        {9, 0, true, "9缺失"},          {3, 0, true, "3格式"},
    };
    // The suffixes come from the text table, so it is loaded with known ones before the cases run.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(
        "ChatText.UnknownTemplate={0}{1}\nChatText.TemplateMissingSuffix=缺失\n"
        "ChatText.TemplateFormatSuffix=格式");
    for (const auto& c : cases) {
        // Cleared for each case, so a message for another audience is seen as zero entries and not
        // hidden by an earlier one.
        notes.entries.clear();
        net::Msg0354 t;
        t.templateId = c.id;
        t.mapId = c.audience;
        proxy_->OnTemplateText(t);
        ASSERT_EQ(notes.entries.size(), c.shown ? 1u : 0u) << c.id << " " << c.audience;
        if (!c.shown) continue;
        EXPECT_EQ(textOf(), c.text) << c.id;
    }
    framework::TextTable::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(cn::kTemplateTable, framework::JsonValue());
}

TEST(BroadcastRoom, RoomByTextWeight) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // The room is 30 - weight / 2 in whole numbers: weight 59 leaves 30 - 29 = 1, and weight 1
    // still leaves 30. Characters from U+4E01 to U+9FBA weigh 2 and the rest tried here weigh 1;
    // the last four rows sit on both sides of those two bounds.
    struct {
        std::string text;
        int32_t weight, room;
    } cases[] = {
        {"", 0, 30},
        {repeat("喇", 30), 60, 0},
        {repeat("a", 59), 59, 1},
        {repeat("a", 60), 60, 0},
        {"\xE4\xB8\x80", 1, 30},  // U+4E00
        {"\xE4\xB8\x81", 2, 29},  // U+4E01
        {"\xE9\xBE\xBA", 2, 29},  // U+9FBA
        {"\xE9\xBE\xBB", 1, 30},  // U+9FBB
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BroadcastRoom::Weight(c.text), c.weight) << c.text;
        EXPECT_EQ(BroadcastRoom::RoomFor(c.text), c.room) << c.text;
    }
    // The first argument is the room left, not the weight used. At 0 the character is refused by
    // returning zero; at 1 it passes even if it would weigh 2.
    EXPECT_EQ(BroadcastRoom::Validate(0, u'a'), char16_t(0));
    EXPECT_EQ(BroadcastRoom::Validate(1, u'a'), u'a');
}

TEST(BroadcastRoom, SendsTheTextStrippedAndMaskedWhileAnItemIsOwned) {
    WordFilter::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(word_filter_names::kWords, framework::JsonValue("坏蛋"));
    test::NoticeLog notices;
    test::NotificationRecorder notes({cn::kSendBroadcast});
    // An empty text is refused although three items are owned, and the user is told with one
    // notice.
    EXPECT_EQ(BroadcastRoom::Send("", 3), BroadcastRoom::SendResult::Empty);
    EXPECT_EQ(notices.shown.size(), 1u);
    // The text is fine but no item is left, so the result is NoItem and no notification goes out.
    EXPECT_EQ(BroadcastRoom::Send("大家好", 0), BroadcastRoom::SendResult::NoItem);
    EXPECT_TRUE(notes.entries.empty());
    EXPECT_EQ(BroadcastRoom::Send("[ff0000]你是坏蛋[-]", 1), BroadcastRoom::SendResult::Sent);
    ASSERT_EQ(notes.entries.size(), 1u);
    // The colour tags are removed and the forbidden word is replaced by one asterisk for each of
    // its two characters. The rest of the line is untouched.
    EXPECT_EQ(notes.entries[0].body.As<std::string>(), "你是**");
    framework::ConfigTables::Instance().SetTableForTests(word_filter_names::kWords, framework::JsonValue());
    WordFilter::ResetForTests();
}

namespace {
ChatLine Line(int32_t channel, const std::string& text, const std::string& sender = "") {
    auto l = std::make_shared<net::Msg1016>();
    l->channel = channel;
    l->text = text;
    l->senderName = sender;
    return l;
}
}  // namespace

TEST(ChatLineQueue, LinesGoToTheirTabsListsKeepTheirLatestSeventy) {
    scene::SceneState::SeventyBandFlag = false;
    ChatLines lines;
    // Channels 1 and 5 share a list. ListCount is no list but marks a channel without a tab of its
    // own: a line of channel 9 is found only under All.
    struct {
        int32_t channel;
        ChatLines::List list;
    } routes[] = {{1, ChatLines::Channel1}, {5, ChatLines::Channel1}, {2, ChatLines::Channel2},
                  {3, ChatLines::Channel3}, {4, ChatLines::System},   {9, ChatLines::ListCount}};
    for (const auto& r : routes) lines.Queue(Line(r.channel, "c" + std::to_string(r.channel)));
    EXPECT_EQ(lines.Queued(), 6u);
    // DispatchOne moves one waiting line into its lists and returns false once none is left, so
    // this loop drains the queue.
    while (lines.DispatchOne()) {}
    for (const auto& r : routes) {
        if (r.list == ChatLines::ListCount) continue;
        ASSERT_FALSE(lines.ListOf(r.list).empty()) << r.channel;
        EXPECT_EQ(lines.ListOf(r.list).back()->text.substr(0, 1), "c") << r.channel;
    }
    EXPECT_EQ(lines.ListOf(ChatLines::Channel1).size(), 2u);
    EXPECT_EQ(lines.ListOf(ChatLines::All).size(), 6u);
    EXPECT_EQ(lines.countFirst, 1);
    EXPECT_EQ(lines.countSecond, 1);
    // The last line is the latest one dispatched, even though channel 9 belongs to no tab.
    EXPECT_EQ(lines.LastLine()->text, "c9");

    // The list already holds two lines. After eighty more only the latest seventy remain, numbers
    // 10 to 79, so the front is 10 and both older lines are gone.
    for (int i = 0; i < 80; ++i) lines.Queue(Line(1, std::to_string(i)));
    while (lines.DispatchOne()) {}
    EXPECT_EQ(lines.ListOf(ChatLines::Channel1).size(), ChatLines::kListLimit);
    EXPECT_EQ(lines.ListOf(ChatLines::Channel1).front()->text, "10");
    EXPECT_EQ(lines.ListOf(ChatLines::All).size(), ChatLines::kListLimit);

    lines.ResetLines();
    EXPECT_TRUE(lines.ListOf(ChatLines::All).empty());
    EXPECT_EQ(lines.ListOf(ChatLines::Channel1).size(), ChatLines::kListLimit) << "the tab lists stay";
}

TEST(ChatLineQueue, OnSpecialMapsAnotherServersSenderIsNamedWithHisServer) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The own server's value, compared with serverValue of each line. 8 differs, so that sender
    // gets the server's name in front; 7 matches, so the name stays as it is.
    own->Field44 = 7;
    framework::DataManager::Instance().LocalPlayer = own;
    // While this flag is set, lines go to the Special list instead of their tab's list, and their
    // channel is rewritten to 10. It is static, so it is cleared at the end of the test.
    scene::SceneState::SeventyBandFlag = true;
    ChatLines lines;
    auto other = Line(1, "hi", "阿飞");
    other->serverName = "二区";
    other->serverValue = 8;
    auto same = Line(5, "yo", "小李");
    same->serverValue = 7;
    lines.Queue(other);
    lines.Queue(same);
    while (lines.DispatchOne()) {}
    ASSERT_EQ(lines.ListOf(ChatLines::Special).size(), 2u);
    EXPECT_EQ(lines.ListOf(ChatLines::Special)[0]->senderName, "二区-阿飞");
    EXPECT_EQ(lines.ListOf(ChatLines::Special)[1]->senderName, "小李");
    EXPECT_EQ(lines.ListOf(ChatLines::Special)[1]->channel, 10);
    EXPECT_TRUE(lines.ListOf(ChatLines::Channel1).empty());
    scene::SceneState::SeventyBandFlag = false;
    framework::DataManager::Instance().LocalPlayer.reset();
}

TEST(ChatLineQueue, TenLinesInOneFrameAppearOneByOneOverTwoSeconds) {
    framework::EventChannels::ClearAll();
    // Registered with the facade, but the test keeps its own pointer to read the lines after each
    // tick.
    auto mediator = std::make_shared<ChatMediator>();
    framework::Facade::InstanceBase().RegisterMediator(mediator);
    for (int i = 0; i < 10; ++i)
        framework::Facade::InstanceBase().SendNotification(cn::kChannelLine, engine::Value(Line(1, std::to_string(i))));
    BodyTable system{{cn::kKeyKind, engine::Value(int32_t{0})},
                     {cn::kKeyChannel, engine::Value(int32_t{4})},
                     {cn::kKeyText, engine::Value(std::string("系统"))}};
    // The system text joins the same queue behind the ten channel lines, which makes eleven to
    // dispatch.
    framework::Facade::InstanceBase().SendNotification(cn::kSystemText, engine::Value(system));
    std::vector<std::size_t> shown;
    // The first dispatch comes six frames after the tick that first sees the
    // listener, then every six frames.
    for (int frame = 1; frame <= 67; ++frame) {
        framework::EventChannels::Get(cn::kPumpChannel)->Tick();
        // Samples at the frames 7, 13 and so on up to 67, which is 1 + 11 * 6. Each sample must
        // show exactly one line more than the one before.
        if (frame > 1 && (frame - 1) % 6 == 0) shown.push_back(mediator->lines.ListOf(ChatLines::All).size());
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_EQ(mediator->lines.ListOf(ChatLines::System).size(), 1u);
    EXPECT_EQ(mediator->lines.ListOf(ChatLines::System).back()->text, "系统");
    framework::Facade::InstanceBase().RemoveMediator(ChatMediator::NAME);
    framework::EventChannels::ClearAll();
}

namespace {
// Counts the calls that reach the developer commands, so the test can tell a command that ran from
// one that was merely recognised.
struct DevTargets : scene::IDeveloperCommandTargets {
    void ShowDeviceInfo() override { ++shown; }
    void AddDeveloperComponent() override {}
    int shown = 0;
};
}  // namespace

TEST(ChatInputSend, CommandsAreHandedOverAndLinesGoOutPrepared) {
    WordFilter::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(word_filter_names::kWords, framework::JsonValue("坏蛋"));
    DevTargets targets;
    engine::ScopedService<scene::IDeveloperCommandTargets> slot(&targets);
    test::NoticeLog notices;
    test::NotificationRecorder notes({cn::kSendChannel, cn::kSendPrivate});
    ChatState::ResetForTests();

    // The command prefix hands the rest over, with or without the
    // developer setting; an unknown word runs nothing, and neither is sent.
    EXPECT_EQ(ChatInput::SendText("//deviceinfo", 1, false), ChatInput::Result::Command);
    EXPECT_EQ(targets.shown, 1);
    // An unknown command still counts as a command. Treating it as ordinary text would send a
    // mistyped command to the whole channel.
    EXPECT_EQ(ChatInput::SendText("//nothing", 1, false), ChatInput::Result::Command);
    EXPECT_EQ(targets.shown, 1);
    EXPECT_TRUE(notes.entries.empty()) << "a command sends nothing";

    EXPECT_EQ(ChatInput::SendText("", 1, false), ChatInput::Result::Empty);
    EXPECT_EQ(ChatInput::SendText(std::string(31, 'a'), 1, false), ChatInput::Result::TooLong);
    // The last argument marks the line as private. With no PrivateTargetId set there is nobody to
    // send it to.
    EXPECT_EQ(ChatInput::SendText("你好", 5, true), ChatInput::Result::NoTarget);
    // One notice for each of the three refusals, and none for the commands before them.
    EXPECT_EQ(notices.shown.size(), 3u);
    ChatState::PrivateTargetId = 20002;
    // With a target the same call goes out under the private notification, carrying the target's
    // id. The text is stripped of colour tags and masked first.
    EXPECT_EQ(ChatInput::SendText("[ff0000]你是坏蛋[-]", 5, true), ChatInput::Result::Sent);
    const auto& sent = notes.entries.back();
    EXPECT_EQ(sent.name, cn::kSendPrivate);
    EXPECT_EQ(sent.body.As<ChatSendRequest>().text, "你是**");
    EXPECT_EQ(sent.body.As<ChatSendRequest>().targetId, 20002);
    EXPECT_EQ(sent.body.As<ChatSendRequest>().kind, 1);
    ChatState::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(word_filter_names::kWords, framework::JsonValue());
    WordFilter::ResetForTests();
}

// Module24's share goes out as a line typed into the channel would: the
// chat's send notification with the channel, the kind and the text.
TEST(ChatInputSend, AShareFromModule24GoesOutAsALineOfItsChannel) {
    // The service that was installed before, possibly none, is put back at the end, so that
    // installing the chat's share does not affect other tests.
    IModule24ChatShare* before = engine::Service<IModule24ChatShare>::Find();
    InstallChatServices();
    IModule24ChatShare* share = engine::Service<IModule24ChatShare>::Find();
    ASSERT_NE(share, nullptr);
    test::NotificationRecorder notes({cn::kSendChannel, cn::kSendPrivate});
    share->Share(1, 1, "一起来挑战");
    ASSERT_EQ(notes.entries.size(), 1u);
    EXPECT_EQ(notes.entries[0].name, cn::kSendChannel);
    const auto& sent = notes.entries[0].body.As<ChatSendRequest>();
    EXPECT_EQ(sent.channel, 1);
    EXPECT_EQ(sent.kind, 1);
    EXPECT_EQ(sent.text, "一起来挑战");
    // The request type also serves voice lines, so a text share must leave the voice data empty.
    EXPECT_TRUE(sent.voice.empty());
    engine::Service<IModule24ChatShare>::Install(before);
}

TEST(ChatLinkWords, MalformedWordsAreNoLinksAndNeverThrow) {
    // Each kind has its own shape: item takes one number, itemvalue two, position three, and
    // player an id, a name and an optional number. A missing part, a part that is not a number or
    // a number too large for its type makes the word no link.
    struct {
        const char* word;
        bool link;
    } cases[] = {
        {"storeditem,0", true},         {"storeditem", false},
        {"storeditem,x", false},        {"item,100301", true},
        {"itemvalue,100301", false},    {"itemvalue,100301,7", true},
        {"serveritem,9001", true},      {"serveritem,99999999999999999999", false},
        {"player,77/阿飞", true},       {"player,77/阿飞/3", true},
        {"player,77", false},           {"player,x/阿飞", false},
        {"player,77/阿飞/z", false},    {"text,hello", true},
        {"idrequest,5", true},          {"idrequest,", false},
        {"position,20010,12,34", true}, {"position,20010,12", false},
        {"nosuchkind,1", false},        {"", false},
    };
    for (const auto& c : cases) {
        // Declared outside the macro, so the parsed result is still there for the next check.
        std::optional<ChatLinkWord> w;
        EXPECT_NO_THROW(w = ChatLink::Parse(c.word)) << c.word;
        EXPECT_EQ(w.has_value(), c.link) << c.word;
    }
    EXPECT_EQ(ChatLink::Parse("position,20010,12,34")->numbers, (std::vector<int64_t>{20010, 12, 34}));
    ASSERT_TRUE(ChatLink::ParseVoice("9001/5"));
    EXPECT_EQ(ChatLink::ParseVoice("9001/5")->voiceId, 9001);
    // A voice word needs both parts around the slash, and the part before it must be a number.
    EXPECT_FALSE(ChatLink::ParseVoice("9001"));
    EXPECT_FALSE(ChatLink::ParseVoice("abc/5"));

    ChatState::ResetForTests();
    test::NotificationRecorder notes({cn::kItemDataReceived, cn::kRequestItemData, cn::kTextLinkNote});
    // Run returns true although there is no stored item 3: the word is a proper link, it just has
    // nothing to show and sends no notification.
    EXPECT_TRUE(ChatLink::Run(*ChatLink::Parse("storeditem,3")));
    EXPECT_TRUE(notes.entries.empty()) << "no stored item 3";
    ChatState::ItemLinks.push_back(ChatItemData{5, 1, {}});
    // A stored item is answered from ItemLinks at once, while serveritem has to ask the server by
    // its id. The names below are compared in the order of these three calls.
    ChatLink::Run(*ChatLink::Parse("storeditem,0"));
    ChatLink::Run(*ChatLink::Parse("serveritem,9001"));
    ChatLink::Run(*ChatLink::Parse("text,hello"));
    EXPECT_EQ(notes.Names(),
              (std::vector<std::string>{cn::kItemDataReceived, cn::kRequestItemData, cn::kTextLinkNote}));
    EXPECT_EQ(notes.entries[1].body.As<int64_t>(), 9001);
    ChatState::ResetForTests();
}

// The chat finds a line's face codes without the regular expression: what
// the face pattern finds, left to right, up to the list limit, in one pass
// over a line of any length.
TEST(ChatStateFaces, FaceCodesAreWhatThePatternFinds) {
    ChatState::ResetForTests();
    // The regular expression is the reference here: FaceCodes must give the same result without
    // using it.
    const std::regex faces(ChatState::FacePattern());
    const std::size_t limit = std::size_t(ui::ChatViewUtil::ListLimit);
    std::string manyFaces;
    // Forty faces, to go past the list limit. If the limit is ever raised above forty, this line
    // needs more of them, or the size check at the end fails.
    for (int i = 0; i < 40; ++i) manyFaces += "#0" + std::to_string(i % 10) + "x";
    const std::string texts[] = {"",
                                 "你好#10，再见#3#39#n007#n011",
                                 "##00#n0#n001#n0010#38#",
                                 "#" + std::string(8191, '#'),
                                 std::string(8192, '[') + "#01",
                                 manyFaces};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        std::vector<std::string> want;
        // Stops at the same limit as FaceCodes. Without that, the line with many faces would give
        // more codes here than the function may return.
        for (std::sregex_iterator it(text.begin(), text.end(), faces), end; it != end && want.size() < limit; ++it)
            want.push_back(it->str());
        EXPECT_EQ(features::chat_lines::FaceCodes(text), want);
    }
    EXPECT_EQ(features::chat_lines::FaceCodes(manyFaces).size(), limit);
}

TEST(ChatStateFaces, ThePatternFindsEveryFaceCodeAndFacesComeFromTheTable) {
    ChatState::ResetForTests();
    const std::string& pattern = ChatState::FacePattern();
    // Compares addresses, not texts: the pattern is returned by reference to one stored string.
    EXPECT_EQ(&pattern, &ChatState::FacePattern()) << "built once";
    // 48 bars separate 49 alternatives, one for each code in the face list.
    EXPECT_EQ(std::count(pattern.begin(), pattern.end(), '|'), 48);
    const std::regex faces(pattern);
    EXPECT_EQ(ChatState::FaceList().size(), 49u);
    for (const auto& code : ChatState::FaceList()) EXPECT_TRUE(std::regex_match(code, faces)) << code;
    // #3 has one digit too few, #39 is the first code past the picker's last, and #n011 is one
    // past #n010. Only #10 and #n007 are faces.
    const std::string text = "你好#10，再见#3#39#n007#n011";
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), faces), end; it != end; ++it) found.push_back(it->str());
    EXPECT_EQ(found, (std::vector<std::string>{"#10", "#n007"})) << "the picker's faces end before #39";
    // The number faces: the three digits after the number start.
    for (const auto& [code, number] : std::vector<std::pair<std::string, std::optional<int32_t>>>{
             {"#n001", 1}, {"#n010", 10}, {"#n0x1", 0}, {"#05", std::nullopt}}) {
        // #n0x1 has the number start but no valid digits, so it gives 0. #05 lacks the number
        // start and gives no value at all, which callers must tell apart from 0.
        EXPECT_EQ(features::chat_lines::NumberFaceValue(code), number) << code;
    }
    // Indices 0 to 38 are the picker's faces and the ten number faces follow from index 39, which
    // makes 49.
    EXPECT_EQ(ChatState::FaceList()[39], "#n001");
    EXPECT_EQ(ChatState::FaceList().back(), "#n010");

    framework::ConfigTables::Instance().SetTableForTests(
        ChatState::kFaceTable, framework::Json::Deserialize(R"([{"name": "smile", "first": 2, "second": 5}])"));
    const FaceEntry* smile = ChatState::GetFace("smile");
    ASSERT_NE(smile, nullptr);
    EXPECT_EQ(smile->second, 5);
    // A name the table lacks gives a null pointer, so the result must be checked before use.
    EXPECT_EQ(ChatState::GetFace("frown"), nullptr);
    // The table holds bare names; the code typed in a line has the # in front.
    EXPECT_EQ(ChatState::ConfiguredFaceCodes, std::vector<std::string>{"#smile"});
    framework::ConfigTables::Instance().SetTableForTests(ChatState::kFaceTable, framework::JsonValue());
    ChatState::ResetForTests();
}

// The development skin draws every face of the picker (its codes up to the
// end code) and the digits of the number faces.
TEST(ChatSkin, TheDevelopmentSkinHoldsTheFacesAndTheNumberFaceDigits) {
    engine::test::Reset();
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    // The 39 picker codes run from 00 to 38. Those below ten are padded to two digits, because a
    // code with one digit is not a face.
    for (int32_t code = 0; code < 39; ++code) {
        const std::string text = std::string(ChatState::kFacePrefix) + (code < 10 ? "0" : "") + std::to_string(code);
        EXPECT_TRUE(atlas->GetSprite(features::chat_lines::FaceSprite(text))) << text;
    }
    // A number face has no sprite of its own in this check; it needs the ten digit sprites, so a
    // missing digit would leave a gap in it.
    for (int32_t digit = 0; digit < 10; ++digit)
        EXPECT_TRUE(atlas->GetSprite(std::string(ui::RatingView::kDigitPrefix) + std::to_string(digit))) << digit;
    ui::UIAssets::Clear();
    engine::test::Shutdown();
}

// Every text the chat's windows and notices read from the text table is in
// the development table the game downloads: the window's title, tabs, send
// button and input hint among them.
TEST(ChatTexts, EveryKeyTheChatReadsIsInTheShippedTextTable) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(features::test::DevConfigText("texts.gz"));
    using ui::ChatViewUtil;
    // Collects named keys, the tab keys and numeric text ids in one list, so that one loop checks
    // them all. A text newly used by the chat has to be added here to be covered.
    std::vector<std::string> keys = {ChatViewUtil::kSendKey,
                                     ChatViewUtil::kChannel5Key,
                                     ChatViewUtil::kChannel10Key,
                                     ChatViewUtil::kOwnLineKey,
                                     cn::kTextLevelTooLow,
                                     cn::kTextUnknownTemplate,
                                     cn::kTextTemplateMissingSuffix,
                                     cn::kTextTemplateFormatSuffix,
                                     cn::kTextOpenLevelTooLow,
                                     cn::kTextChannelClosed,
                                     cn::kTextConversationLimit,
                                     cn::kTextQueuedPrefix,
                                     cn::kTextQueuedSuffix,
                                     cn::kTextForbiddenWord,
                                     cn::kTextNoPermission,
                                     cn::kTextNoDevice,
                                     cn::kTextTooShort,
                                     ChatInput::kNoPrivateTarget};
    for (const char* tab : ChatViewUtil::kTabKeys) keys.push_back(tab);
    const int32_t ids[] = {cn::kWindowTitleText,
                           cn::kChannelMenuText,
                           cn::kBroadcastLabelText,
                           cn::kKnownTitleText,
                           ChatViewUtil::kPromptTextId,
                           ChatViewUtil::kOwnRecordCaption,
                           ChatViewUtil::kOtherRecordCaption,
                           ChatViewUtil::kChannelTextBase + 1,
                           ChatViewUtil::kChannelTextBase + 2,
                           ChatViewUtil::kChannelTextBase + 3,
                           ChatInput::kPlaceholderText,
                           ChatInput::kEmptyText,
                           ChatInput::kTooLongText,
                           BroadcastRoom::kPlaceholderText,
                           BroadcastRoom::kEmptyNoticeText,
                           110241,  // the broadcast window's level notice, title, send button and counts
                           110242,
                           110243,
                           110246,
                           110247,
                           cn::kTextGroupTooSmall,
                           cn::kTextShareNoTarget,
                           cn::kTextActionBlocked};
    // Numeric ids are stored in the table under their decimal text, so 110242 is looked up as
    // "110242".
    for (int32_t id : ids) keys.push_back(std::to_string(id));
    for (const std::string& key : keys) {
        const std::string text = framework::TextTable::GetText(key);
        // Either an empty string or the key itself counts as a missing text. Checking only for an
        // empty one would let a raw key through to the screen.
        EXPECT_FALSE(text.empty() || text == key) << key << " is not in the text table";
    }
    framework::TextTable::ResetForTests();
}

namespace {

// A jump window as the registry makes it: it counts the pages it was set to.
class TestJumpWindow : public features::ItemJumpWindow {
public:
    std::vector<int32_t> shown;

protected:
    // Records the page and does not call the base, so the test needs none of the widgets a real
    // page would fill.
    void RefreshPage() override { shown.push_back(page); }
};

}  // namespace

// The input bar's entry by name opens the item jump window (ints 0 and 1);
// when the registry has the window, it shows page 13 and its parent takes
// no more touches.
TEST(ChatInputBar, TheJumpEntryOpensTheJumpWindowOnPage13) {
    engine::test::Reset();
    ui::ComponentRegistry::ResetInstance();
    // The bar is driven by a method name below, so its type has to be registered before the
    // message is sent.
    VoiceRecorderView::RegisterType();
    // Registered under a text name, because the registry entry added later refers to the class by
    // that name.
    engine::Class<TestJumpWindow>("TestJumpWindow").Base<ui::WindowBase>();
    auto bar = engine::GameObject::Create("InputBar");
    auto view = bar->AddComponent<VoiceRecorderView>();
    {
        // The recorder lives only inside this block, which covers the case with no window
        // registered. The open request is still sent; only the view's jumpWindow stays empty.
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        bar->SendMessage(cn::kOpenJumpWindowMethod);
        const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->windowName, kItemJumpWindowName);
        EXPECT_EQ(request->openArgument, 0);
        EXPECT_EQ(request->mode, 1);
        EXPECT_FALSE(view->jumpWindow) << "no jump window is registered";
    }
    // From here on the window name leads to the test class, so the same message takes the other
    // path.
    ui::ComponentRegistry::Instance().AddEntry(kItemJumpWindowName, "TestJumpWindow");
    auto* window = dynamic_cast<TestJumpWindow*>(ui::ComponentRegistry::Instance().Get(kItemJumpWindowName, true));
    ASSERT_NE(window, nullptr);
    auto parent = engine::GameObject::Create("JumpHost");
    auto collider = parent->AddComponent<engine::BoxCollider>();
    // The window must hang under the object with the collider before the message is sent, as it is
    // the window's parent that stops taking touches.
    window->transform()->SetParent(parent->transform(), false);
    bar->SendMessage(cn::kOpenJumpWindowMethod);
    EXPECT_EQ(view->jumpWindow.get(), window);
    // Exactly one entry: the window goes straight to page 13 without refreshing another page
    // first.
    EXPECT_EQ(window->shown, std::vector<int32_t>{13});
    EXPECT_FALSE(collider->enabled());
    ui::ComponentRegistry::ResetInstance();
    engine::test::Shutdown();
}
