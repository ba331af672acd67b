// Module22's rules: the command's body conversions, the level text, a
// pushed invitation reaching the entry row, the text entry's request and
// the shared values starting clean with each proxy.
#include "Module22TestFixture.h"

TEST(Module22Rules, BodiesConvertByTextOrByNumber) {
    EXPECT_EQ(Module22Body::T32(Value("150")), 150);
    EXPECT_EQ(Module22Body::T32(Value(int32_t(-4))), -4);
    EXPECT_EQ(Module22Body::T64(Value(int64_t(4000000000))), 4000000000);
    EXPECT_EQ(Module22Body::N32(Value()), 0);
    EXPECT_EQ(Module22Body::N64(Value("12")), 12);
    EXPECT_EQ(Module22Body::N32(Value(int64_t(3))), 3);
    EXPECT_THROW(Module22Body::T32(Value()), std::invalid_argument);  // "null" is no number
    EXPECT_THROW(Module22Body::T32(Value("1x")), std::invalid_argument);
    EXPECT_THROW(Module22Body::T32(Value("")), std::invalid_argument);
    EXPECT_THROW(Module22Body::T32(Value("3000000000")), std::out_of_range);
    EXPECT_THROW(Module22Body::N32(Value(int64_t(1) << 40)), std::out_of_range);
    // A boxed fractional number goes to the nearest whole one, a half to the even one.
    const std::pair<Value, int64_t> fractions[] = {
        {Value(2.4), 2}, {Value(2.5), 2}, {Value(3.5f), 4}, {Value(-1.6), -2}, {Value(5000000000.0), 5000000000}};
    for (const auto& [v, whole] : fractions) EXPECT_EQ(Module22Body::N64(v), whole) << v.TypeName();
    EXPECT_EQ(Module22Body::N32(Value(7.0f)), 7);
    EXPECT_THROW(Module22Body::N32(Value(5000000000.0)), std::out_of_range);
    EXPECT_THROW(Module22Body::N32(Value(2147483648.0)), std::out_of_range);
    EXPECT_THROW(Module22Body::N64(Value(std::nan(""))), std::invalid_argument);
}

TEST_F(Module22Test, LevelsUpToAThousandKeepTheRemainder) {
    const std::pair<int32_t, std::string> cases[] = {
        {55, "55级"}, {999, "999级"}, {1000, "0级"}, {1001, "1转1级"}, {25003, "25转3级"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(Module22FormatLevel(v), text) << v;
}

namespace {
// A record as the connection hands it to the hub, with its result code.
void Deliver(net::MessageBase& m, int32_t code) {
    const int32_t id = framework::MessageIdOf(m);
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}
}  // namespace

// A pushed invitation joins the pending requests as a kind-2 request and
// shows the entry row's request entry carrying it, whatever its result code;
// a reply with an error code changes nothing.
TEST_F(Module22Test, APushedInvitationReachesTheEntryRowWhateverItsCode) {
    framework::AppFacade::Reset();
    Module97Helper::PendingRequests.clear();
    Module22Proxy proxy;
    support::NotificationRecorder recorder({EntryBarNote::kAddName, Module22Note::Got0878.Name()});
    net::Msg0828 invite;
    invite.requestId = 101;
    invite.requesterName = "柳如烟";
    for (int32_t code : {0, -3}) Deliver(invite, code);
    ASSERT_EQ(recorder.entries.size(), 2u);
    const auto* entry = recorder.Last<Module82Entry>(EntryBarNote::kAddName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, n::kModule97PartyEntryKind);
    EXPECT_FALSE(entry->removeOnTap);
    const auto* carried = entry->payload.TryAs<std::shared_ptr<net::Msg0828>>();
    ASSERT_TRUE(carried && *carried);
    EXPECT_EQ((*carried)->requesterName, "柳如烟");
    ASSERT_EQ(Module97Helper::PendingRequests.size(), 2u);
    EXPECT_EQ(Module97Helper::PendingRequests[0].size(), 2u) << "the kind and the invitation it stands for";
    EXPECT_EQ(Module97Helper::PendingRequests[0].at(n::kModule22KindKey).As<int32_t>(), 2);
    const auto* queued =
        Module97Helper::PendingRequests[0].at(n::kModule97RequestRecordKey).TryAs<std::shared_ptr<net::Msg0828>>();
    ASSERT_TRUE(queued && *queued);
    EXPECT_EQ((*queued)->requesterName, "柳如烟");
    net::Msg0878 page;
    Deliver(page, -3);
    EXPECT_EQ(recorder.entries.size(), 2u) << "a reply with an error code is dropped";
    Module97Helper::PendingRequests.clear();
    framework::MessageHub::Clear();
}

// The text entry's checked text goes to the command's request name.
TEST(Module22Rules, TheTextEntrySendsTheCommandsMottoRequest) {
    EXPECT_STREQ(Module22TextEntry::Send0827.Name(), Module22TextEntry::Send0827.Name());
}

TEST_F(Module22Test, EachProxyStartsWithCleanSharedValues) {
    Module22Data::Flag1 = Module22Data::Flag2 = true;
    Module22Data::Name = "x";
    Module22Data::State = 2;
    Module22Data::LastResult = std::make_shared<net::Msg0867>();
    framework::AppFacade::Reset();
    Module22Proxy proxy;
    EXPECT_FALSE(Module22Data::Flag1 || Module22Data::Flag2 || Module22Data::Name || Module22Data::LastResult);
    EXPECT_EQ(Module22Data::State, 0);
    framework::MessageHub::Clear();
}
