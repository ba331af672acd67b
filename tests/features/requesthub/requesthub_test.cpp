// The request hub: every hub notification becomes its one request (message
// or body-less command) with the fields the command derives from the body;
// bodies of the wrong kind, short lists and unknown names send nothing.
// The reply handlers: the deferred steps (Msg0958 after 30 ticks, the
// Msg0984 notification after 5), the number views over entities, the
// retry dialog's one request and the result-code checks. The map-kind
// predicates as a table.
#include "features/requesthub/RequestHub.h"

#include <functional>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/OneConnectionFactory.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuideSession.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceProgressView.h"
#include "features/instance/InstanceTimerPanel.h"
#include "features/module19/Module19Command.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/DropListSelector.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubBadge.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneRunner.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/Message.h"
#include "net/messages/Msg0225.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0230.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0280.h"
#include "net/messages/Msg0281.h"
#include "net/messages/Msg0301.h"
#include "net/messages/Msg0302.h"
#include "net/messages/Msg0303.h"
#include "net/messages/Msg0339.h"
#include "net/messages/Msg0340.h"
#include "net/messages/Msg0356.h"
#include "net/messages/Msg0377.h"
#include "net/messages/Msg0404.h"
#include "net/messages/Msg0433.h"
#include "net/messages/Msg0499.h"
#include "net/messages/Msg0500.h"
#include "net/messages/Msg0501.h"
#include "net/messages/Msg0552.h"
#include "net/messages/Msg0666.h"
#include "net/messages/Msg0730.h"
#include "net/messages/Msg0773.h"
#include "net/messages/Msg0835.h"
#include "net/messages/Msg0837.h"
#include "net/messages/Msg0857.h"
#include "net/messages/Msg0897.h"
#include "net/messages/Msg0958.h"
#include "net/messages/Msg0984.h"
#include "net/messages/Msg0998.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/player/PlayerEntity.h"
#include "scene/state/SceneState.h"
#include "ui/RegisterTypes.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PopupNames.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/CountdownNoticeWindow.h"
#include "ui/widgets/EventFlash.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// What went out: a message (its id and bytes) or a command request (its id, no bytes).
using testsupport::RecordingConnection;
using testsupport::Sent;
using Factory = testsupport::OneConnectionFactory<RecordingConnection>;

// Builds the expected entry by encoding the message as it would go out. Tests therefore compare
// whole payloads, and a field set by mistake fails as surely as one left out.
template <class M>
Sent Message(M& m) {
    return {M::kMessageId, framework::MessageEncoder::Serialize(m)};
}
// The absent payload sets a command apart from a message whose payload is merely empty, such as
// Msg0281.
Sent Command(int32_t id) { return {id, std::nullopt}; }

// Fields in the order of the entry notification's list: map, page, node.
Sent M0225(int32_t a, int32_t b, int32_t c) {
    net::Msg0225 m;
    m.mapId = a;
    m.page = b;
    m.node = c;
    return Message(m);
}
// The third value is the own balance. SetUp has the server send 4321, which is why the buying rows
// expect that number.
Sent M0499(int32_t a, int32_t b, int32_t c) {
    net::Msg0499 m;
    m.mapId = a;
    m.quantity = b;
    m.ownValue = c;
    return Message(m);
}

// The party state the hub reads (Module97's).
struct Party : IHubPartyState, IHubMapPanels {
    // Both start false, so a test has to grant membership and leadership itself; the leader test
    // does this one at a time.
    bool member = false, leader = false;
    void Module97ShowEntry(const net::Msg0308&) override {}
    bool PartyMember() override { return member; }
    bool PartyLeader() override { return leader; }
    // Stays false unless a test sets it, and then the hub is told that the teardown does not
    // exist.
    bool teardown = false;
    std::vector<bool> statsShown;
    bool Module82TeardownExists() override { return teardown; }
    void Module82SetHubPanelShown(bool shown, int32_t) override { statsShown.push_back(shown); }
};

// The hub's scene views, as far as these tests look.
struct Views : IHubSceneViews {
    // Stands for the panel's presence. Turning it on or off between replies and ticks decides
    // whether data is applied, kept waiting or dropped.
    bool spotTimer = false;
    // Holds the messages themselves and not copies of values, so a test can tell which reply each
    // step delivered.
    std::vector<std::shared_ptr<const net::Msg0958>> spotData;
    bool SpotTimerAlive() override { return spotTimer; }
    void SpotTimerSetData(const std::shared_ptr<const net::Msg0958>& m) override { spotData.push_back(m); }
    std::vector<int64_t> attached, detached, setUp, destroyed;
    std::vector<std::pair<int64_t, int32_t>> numbers;
    void AttachmentAdd(int64_t id) override { attached.push_back(id); }
    void AttachmentRemove(int64_t id) override { detached.push_back(id); }
    void NumberViewSetUp(int64_t id) override { setUp.push_back(id); }
    // Says alive for any id. Under this answer a second number for the same entity has to reuse
    // its view, which the test checks by the single set-up.
    bool NumberViewAlive(int64_t) override { return true; }
    void NumberViewShow(int64_t id, int32_t v) override { numbers.emplace_back(id, v); }
    void NumberViewDestroy(int64_t id) override { destroyed.push_back(id); }
};

// The scene-instance choice window, as the window command finds it.
struct ChoiceWindow : framework::IRegisteredView, framework::IViewRegistry {
    bool open = false;
    // Logs opens and closes in order. Since it sits beside the open flag, a needless second close
    // would show up as an extra entry.
    std::vector<std::string> calls;
    bool IsOpen() const override { return open; }
    engine::Vector3 OpenPosition() const override { return {}; }
    void SetOpenPosition(float, float, float) override {}
    void Open(int32_t) override {
        open = true;
        calls.push_back("open");
    }
    void Close() override {
        open = false;
        calls.push_back("close");
    }
    void SetObjectName(const std::string&) override {}
    // Answers to the choice window's name alone; any other name gets null, as from a registry that
    // does not hold the window.
    framework::IRegisteredView* Get(const std::string& name, bool) override {
        return name == n::kHubChoiceWindowName ? this : nullptr;
    }
};

class RequestHubTest : public ::testing::Test {
protected:
    // Clears the static state first, then puts in the connection factory, the own character, the
    // command and the proxy. The factory is set after the registry's reset so that the reset
    // cannot undo it, and the facade is emptied before anything is registered in it.
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::ConnectionRegistry::SetFactory(factory_);
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        HubViewState::ResetForTests();
        HubViewHandleRegistry::Instance().Clear();
        // A static value that entry requests write. Left over from another test it would change
        // results here, such as whether a stage run gets its badge.
        scene::SceneState::SpecialMapId = 0;
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->MapId = 20100;
        framework::DataManager::Instance().LocalPlayer = own_;
        // The first balance, 4321, is what the buying requests carry as ownValue; the other three
        // are zero, so a mix-up would be seen.
        test::ServerSendsBalances(4321, 0, 0, 0);
        // As the hub registers its command: its notifications and the scene's map point.
        std::vector<std::string> names(std::begin(HubNote::kAll), std::end(HubNote::kAll));
        // The map point's name belongs to the scene and is not among the hub's own, so it is added
        // by hand.
        names.push_back(scene::entity_names::kMapPointRequest.Name());
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(names);
        // Kept in a member as well as registered: replies reach it through Deliver, and tests also
        // read its state and look up its listeners directly.
        proxy_ = std::make_shared<RequestHubProxy>();
        AppFacade::Instance().RegisterProxy(proxy_);
    }
    // The proxy leaves the facade first, while the hub and the channels it uses still exist. The
    // engine shuts down last.
    void TearDown() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        proxy_.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewHandleRegistry::Instance().Clear();
        HubViewState::ResetForTests();
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    // Returns a reference, so a test can clear the list before a step and then compare just what
    // that step sent.
    std::vector<Sent>& Out() { return factory_->connection->sent; }
    // A reply packet of the id with the result code and the message's bytes.
    static void Deliver(int32_t id, int32_t code, framework::Bytes payload = {}) {
        auto packet = std::make_shared<framework::NetPacket>();
        framework::NetPacket::HeaderBytes header{};
        for (int i = 0; i < 4; ++i) {
            // The header holds two little-endian 32-bit numbers, the id in bytes 0 to 3 and the
            // code in bytes 4 to 7. Id 340 (0x154) becomes 54 01 00 00 and code -3 becomes FD FF
            // FF FF. The cast to unsigned keeps the shift of a negative code well defined.
            header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
            header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
        }
        packet->SetHeader(header);
        packet->SetPayload(std::move(payload));
        framework::MessageHub::Broadcast(id, engine::Value(framework::PacketPtr(packet)));
    }
    // The form for replies with a message: id and payload both come from M, so they cannot
    // disagree. The code is 0 unless a test wants a refusal.
    template <class M>
    static void Deliver(M& m, int32_t code = 0) {
        Deliver(M::kMessageId, code, framework::MessageEncoder::Serialize(m));
    }
    // Ticks every channel n times. A listener added since the last tick is first seen on one tick
    // and counts from the next, which is why several tests write 1 + n.
    static void Tick(int n) {
        for (int i = 0; i < n; ++i) framework::EventChannels::TickAll();
    }

    // Shared with the connection registry, so the test can still reach the connection that the
    // registry had the factory make.
    std::shared_ptr<Factory> factory_ = std::make_shared<Factory>();
    std::shared_ptr<framework::LocalPlayerData> own_;
    std::shared_ptr<RequestHubProxy> proxy_;
};

// Wraps one typed send so that a table row can hold it and run it later. The body is copied into
// the function, but the definition is held by reference and has to outlive it, so pass a static
// definition and never a temporary.
template <class Body>
std::function<void()> Note(const framework::NotificationDef<Body>& def, Body body) {
    return [&def, body] { framework::Send(AppFacade::Instance(), def, body); };
}
// The same for notifications without a body; the reference to the definition must stay valid here
// too.
std::function<void()> Note(const framework::NotificationDef<>& def) {
    return [&def] { framework::Send(AppFacade::Instance(), def); };
}

}  // namespace

TEST_F(RequestHubTest, EachNotificationSendsItsRequest) {
    struct Row {
        const char* what;
        std::function<void()> send;
        std::vector<Sent> expected;
    };
    net::Msg0339 m0339;
    // The body (3.9, -2.7) is cut toward zero and not floored, so y is -2 and not -3.
    m0339.x = 3;
    m0339.y = -2;
    net::Msg0433 m0433;
    // From (12.7, -3.2, 99): 12 and -3 by the same cut, and the 99 has no field to go to.
    m0433.x = 12;
    m0433.y = -3;
    net::Msg0377 m0377;
    m0377.x = 0;
    m0377.y = 7;
    net::Msg0356 m0356;
    m0356.entryId = 5;
    net::Msg0404 m0404;
    // Above the 32-bit range, so any narrowing on the way from the body to the field would change
    // the id.
    m0404.entryId = 9000000001LL;
    net::Msg0303 m0303;
    m0303.mapId = 20810;
    net::Msg0301 m0301;
    m0301.ready = true;
    // Left at its defaults on purpose: with no map info received and a body of 0, the request has
    // to equal an untouched message.
    net::Msg0501 m0501;
    net::Msg0552 m0552;
    m0552.page = 3;
    m0552.starTotal = 4;
    net::Msg0857 m0857;
    m0857.rewardId = 77;
    // The body is a message itself. The request is compared by its bytes, so it has to carry the
    // same reward id.
    auto body0857 = std::make_shared<net::Msg0857>();
    body0857->rewardId = 77;
    std::shared_ptr<const net::Msg0857> constBody0857 = body0857;
    net::Msg0281 m0281;

    // The list body is map, page, node. The clamped entry raises a node below 1 to 1, so {20610,
    // 2, -5} goes out as (20610, 2, 1), while Module19's exact entry keeps a 0. In both, node 100
    // turns the entry into a purchase: Msg0499 with the map, quantity 1 and the balance 4321. The
    // team entry does the same for -1 and otherwise sends nothing but the map. An empty expected
    // list means that nothing may go out.
    const std::vector<Row> rows = {
        {"clamped entry as given", Note(HubNote::Msg0225, {21201, 0, 1}), {(M0225(21201, 0, 1))}},
        {"clamped entry 0 -> 1", Note(HubNote::Msg0225, {20610, 0, 0}), {(M0225(20610, 0, 1))}},
        {"clamped entry -5 -> 1", Note(HubNote::Msg0225, {20610, 2, -5}), {(M0225(20610, 2, 1))}},
        {"clamped entry 100 buys", Note(HubNote::Msg0225, {20610, 0, 100}), {(M0499(20610, 1, 4321))}},
        {"exact entry keeps 0", Note(Module19Notes::MapEnter, {20610, 0, 0}), {(M0225(20610, 0, 0))}},
        {"exact entry 100 buys", Note(Module19Notes::MapEnter, {20610, 0, 100}), {(M0499(20610, 1, 4321))}},
        {"entry list too short", Note(HubNote::Msg0225, {20610, 0}), {}},
        {"team entry -1 buys", Note(HubNote::Msg0303, {20810, -1}), {(M0499(20810, 1, 4321))}},
        {"team entry sends the map only", Note(HubNote::Msg0303, {20810, 5}), {Message(m0303)}},
        {"vector2 truncated", Note(HubNote::Msg0339, engine::Vector2(3.9f, -2.7f)), {Message(m0339)}},
        {"the scene's map point",
         Note(scene::entity_names::kMapPointRequest, engine::Vector2(3.9f, -2.7f)),
         {Message(m0339)}},
        {"vector3 drops z", Note(HubNote::Msg0433, engine::Vector3(12.7f, -3.2f, 99)), {Message(m0433)}},
        {"vector2 of 0377", Note(HubNote::Msg0377, engine::Vector2(0.5f, 7.99f)), {Message(m0377)}},
        {"0356 in field 2", Note(HubNote::Msg0356, 5), {Message(m0356)}},
        {"64-bit id", Note(HubNote::Msg0404, int64_t(9000000001LL)), {Message(m0404)}},
        {"bool", Note(HubNote::Msg0301, true), {Message(m0301)}},
        {"0501 before any map info", Note(HubNote::Msg0501, 0), {Message(m0501)}},
        {"0552 pair", Note(HubNote::Msg0552, {3, 4}), {Message(m0552)}},
        {"0857 copied", Note(HubNote::Msg0857, constBody0857), {Message(m0857)}},
        {"0857 without a message", Note(HubNote::Msg0857, std::shared_ptr<const net::Msg0857>()), {}},
        {"0281 empty", Note(HubNote::Msg0281), {Message(m0281)}},
        {"0499 table", Note(HubNote::Msg0499, HubEntryTable{20700, 2, 3}), {(M0499(20700, 2, 3))}},
        {"reserved sends nothing", Note(HubNote::Reserved), {}},
        {"302 needs the party leader", Note(HubNote::Msg0302, 20100), {}},
        {"map 30201 forward sends nothing", Note(HubNote::Map30201, 1), {}},
        {"two names, one request", Note(HubNote::Command11401204Alt), {Command(11401204)}},
    };
    // The list is cleared per row and compared as a whole, so a row fails on a second, unwanted
    // request as well as on a wrong one.
    for (const Row& row : rows) {
        Out().clear();
        row.send();
        EXPECT_EQ(Out(), row.expected) << row.what;
    }

    // The messages whose field 1 is the body.
    const std::vector<std::pair<const framework::NotificationDef<int32_t>*, int32_t>> firstField = {
        {&HubNote::Msg0395, 395}, {&HubNote::Msg0398, 398}, {&HubNote::Msg0382, 382}, {&HubNote::Msg0293, 293},
        {&HubNote::Msg0324, 324}, {&HubNote::Msg0408, 408}, {&HubNote::Msg0415, 415}, {&HubNote::Msg0444, 444},
        {&HubNote::Msg0442, 442}, {&HubNote::Msg0406, 406}, {&HubNote::Msg0542, 542}, {&HubNote::Msg0325, 325},
        {&HubNote::Msg0550, 550}, {&HubNote::Msg0897, 897}, {&HubNote::Msg0998, 998},
    };
    // 31 is below 128, so its varint is a single byte. The byte before it is the key, field number
    // 1 shifted left by three with wire type 0, which makes 0x08. Two bytes are then the entire
    // payload.
    for (const auto& [def, id] : firstField) {
        Out().clear();
        framework::Send(AppFacade::Instance(), *def, 31);
        // Stops the test before Out()[0] is read from an empty list.
        ASSERT_EQ(Out().size(), 1u) << def->Name();
        EXPECT_EQ(Out()[0].id, id) << def->Name();
        // Field 1 (a varint) = 31, nothing else.
        EXPECT_EQ(Out()[0].payload, (framework::Bytes{0x08, 31})) << def->Name();
    }

    // The body-less requests.
    const std::vector<std::pair<const framework::NotificationDef<>*, int32_t>> commands = {
        {&HubNote::Command10400902, 10400902}, {&HubNote::Command10400903, 10400903},
        {&HubNote::Command10400904, 10400904}, {&HubNote::Command10400907, 10400907},
        {&HubNote::Command10400911, 10400911}, {&HubNote::Command11401201, 11401201},
        {&HubNote::Command11401205, 11401205}, {&HubNote::Command11401203, 11401203},
        {&HubNote::Command11401204, 11401204}, {&HubNote::Command10100415, 10100415},
        {&HubNote::Command10100403, 10100403}, {&HubNote::Command10400913, 10400913},
        {&HubNote::Command11401207, 11401207}, {&HubNote::Command11401206, 11401206},
        {&HubNote::Command10100402, 10100402}, {&HubNote::Command10100301, 10100301},
        {&HubNote::Command11401208, 11401208}, {&SharedNote::StageEntryNotice, 10100418},
        {&HubNote::Command10400915, 10400915}, {&HubNote::Command10400918, 10400918},
        {&HubNote::Command10401511, 10401511}, {&HubNote::Command10400936, 10400936},
        {&HubNote::Command10400935, 10400935}, {&HubNote::Command10401401, 10401401},
        {&HubNote::Command10401501, 10401501}, {&HubNote::Command10400939, 10400939},
    };
    // The expected entry has no payload at all, so a message that happened to use the same id
    // would not pass.
    for (const auto& [def, id] : commands) {
        Out().clear();
        framework::Send(AppFacade::Instance(), *def);
        EXPECT_EQ(Out(), std::vector<Sent>{Command(id)}) << def->Name();
    }
}

// The map point reply sends the own character walking there; a refused one
// leaves it standing.
TEST_F(RequestHubTest, TheMapPointReplyWalksTheOwnCharacterThere) {
    // Set before the spawn, so the character is made from data that already has its id.
    own_->EntityId = 7;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own_);
    player.PlaceAt(100, 100);
    net::Msg0340 point;
    point.x = 160;
    point.y = 100;
    point.value = 250;
    // The refused reply comes first, while the character stands still. In the other order a walk
    // already begun would hide a wrong reaction.
    Deliver(point, 1);
    EXPECT_FALSE(player.IsMoving());
    Deliver(point);
    EXPECT_TRUE(player.IsMoving()) << "it walks, not jumps";
    // No frame has passed since the reply, so a character that walks is still at its start; a jump
    // would have put it at (160, 100) already.
    EXPECT_EQ(player.GetPosition(), engine::Vector2(100, 100));
    // The character is a static instance and would still be there for the next test.
    scene::LocalPlayer::ResetInstance();
}

TEST_F(RequestHubTest, EntryRequestsRememberTheMapAndReadTheMapInfo) {
    // The entry leaves its map id in the scene state as well as sending the request, and other
    // code reads it from there.
    framework::Send(AppFacade::Instance(), HubNote::Msg0225, {20650, 0, 1});
    EXPECT_EQ(scene::SceneState::SpecialMapId, 20650);
    // Without the own character nothing is sent.
    framework::DataManager::Instance().LocalPlayer.reset();
    Out().clear();
    framework::Send(AppFacade::Instance(), HubNote::Msg0225, {20650, 0, 1});
    EXPECT_TRUE(Out().empty());
    // Put back because the replies and the purchase below need the own character again.
    framework::DataManager::Instance().LocalPlayer = own_;

    // Msg0501 takes the map of the last map info.
    net::Msg0500 info;
    // The map info reply is stored by the proxy. Its configId is the only source of the map in the
    // later Msg0501, as that notification's body is just a number.
    info.configId = 22000;
    info.requiredValue = 40;
    info.maxQuantity = 9;
    Deliver(info);
    EXPECT_EQ(proxy_->EntryMapId(), 22000);
    EXPECT_EQ(HubViewState::EntryInfo.RequiredValue, 40);
    EXPECT_EQ(HubViewState::EntryInfo.ExtraValue, 0) << "map 22000 keeps the extra value";
    Out().clear();
    // The body 3 becomes the quantity, and the map 22000 comes from the reply above.
    framework::Send(AppFacade::Instance(), HubNote::Msg0501, 3);
    net::Msg0501 buy;
    buy.configId = 22000;
    buy.quantity = 3;
    EXPECT_EQ(Out(), std::vector<Sent>{Message(buy)});
}

// Map 20100 has both a name and a price name, and the price name is the one shown. Map 20900 has
// no row and ends as empty brackets, so a missing entry neither fails nor keeps the text of the
// map before.
TEST_F(RequestHubTest, APriceReplyNamesItsEntryByTheInstanceTable) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kHubPriceNameTable, framework::Json::Deserialize(R"({"20100": {"name": "幽林", "priceName": "幽林秘境"}})"));
    for (const auto& [map, text] : {std::pair{20100, "[幽林秘境]"}, std::pair{20900, "[]"}}) {
        net::Msg0500 info;
        info.configId = map;
        info.requiredValue = 20;
        info.maxQuantity = 5;
        Deliver(info);
        EXPECT_EQ(HubViewState::EntryInfo.Text, text) << map;
    }
    // The table is static, so the row is taken out again for later tests.
    framework::ConfigTables::Instance().SetTableForTests(n::kHubPriceNameTable, framework::JsonValue());
}

TEST_F(RequestHubTest, BodiesOfAnotherKindAndUnknownNamesSendNothing) {
    // 0 is a real case, that of the first name, so an unknown name is told by -1. Code that tests
    // the result for being nonzero would lose the entry request.
    EXPECT_EQ(RequestHubCommand::CaseOf("HubMsg0225Notification"), 0);
    EXPECT_EQ(RequestHubCommand::CaseOf("HubCommand10400939Notification"), 58);
    EXPECT_EQ(RequestHubCommand::CaseOf("NoSuchNotification"), -1);
    // A string of digits is not turned into a number: the body has to have the exact type.
    AppFacade::Instance().SendNotification(HubNote::Msg0395.Name(), engine::Value(std::string("12")));
    // A single number where the entry wants a list; it must not be read as a list of one.
    AppFacade::Instance().SendNotification(HubNote::Msg0225.Name(), engine::Value(int32_t(3)));
    AppFacade::Instance().SendNotification(HubNote::Msg0356.Name());
    // Run directly, because the facade has no command registered for this name and would never
    // hand it over.
    RequestHubCommand command;
    framework::Notification unknown("NoSuchNotification");
    command.Execute(unknown);
    // One check covers all four tries, since nothing before it in this test sends a request.
    EXPECT_TRUE(Out().empty());
}

TEST_F(RequestHubTest, TheMainScreensEntryTogglesTheInstanceWindow) {
    // SetUp registers the hub's own names and the map point; the main screen's note is registered
    // here in addition.
    AppFacade::Instance().RegisterCommands<RequestHubCommand>(std::vector<std::string>{n::kRequestHubPanelNote});
    // Taken off so that the open request is just recorded and no command acts on it.
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    AppFacade::Instance().SendNotification(n::kRequestHubPanelNote);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* request = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(request, nullptr);
    // The instance window is asked for by its host name, with mode 0, which leaves it to the
    // window command to open or close it.
    EXPECT_EQ(request->windowName, ui::shortcut::kHostP52);
    EXPECT_EQ(request->mode, 0);
    EXPECT_TRUE(Out().empty()) << "nothing goes to the server";
}

// Two popups of the UI kit ask the hub for requests: the zone map's start
// notice for the ready request, the countdown popup's paid revive in place
// for the paid revive (field 1 = 2).
TEST_F(RequestHubTest, ThePopupsNotificationsBecomeTheirRequests) {
    // The countdown notice's name is registered here, whereas the 0444 name further down is
    // already served by SetUp's registration.
    AppFacade::Instance().RegisterCommands<RequestHubCommand>(
        std::vector<std::string>{ui::CountdownNoticeWindow::kConfirmNotification});
    Out().clear();
    AppFacade::Instance().SendNotification(ui::CountdownNoticeWindow::kConfirmNotification);
    EXPECT_EQ(Out(), std::vector<Sent>{Command(10400915)});
    Out().clear();
    AppFacade::Instance().SendNotification(ui::popup::kHubMsg0444Notification, engine::Value(int32_t(2)));
    ASSERT_EQ(Out().size(), 1u);
    EXPECT_EQ(Out()[0].id, 444);
    // The key byte of field 1, then the body 2 as it was given.
    EXPECT_EQ(Out()[0].payload, (framework::Bytes{0x08, 2}));
}

TEST_F(RequestHubTest, TheLeaderSendsTheTeamTarget) {
    Party party;
    // One object serves both services, so the flags set below are what the hub reads.
    engine::ScopedService<IHubPartyState> partySlot{&party};
    engine::ScopedService<IHubMapPanels> panelsSlot{&party};
    party.member = true;
    // A member who does not lead sends nothing; only the change of the leader flag makes the same
    // notification go out.
    framework::Send(AppFacade::Instance(), HubNote::Msg0302, 20100);
    EXPECT_TRUE(Out().empty());
    party.leader = true;
    framework::Send(AppFacade::Instance(), HubNote::Msg0302, 20100);
    net::Msg0302 m;
    m.mapId = 20100;
    EXPECT_EQ(Out(), std::vector<Sent>{Message(m)});
}

TEST_F(RequestHubTest, ChoiceStateOpensOrClosesItsWindowThenFollowsFiveTicksLater) {
    // Installed as the view registry, so whatever acts on the open request finds this window and
    // its calls can be counted.
    ChoiceWindow window;
    engine::ScopedService<framework::IViewRegistry> views{&window};
    // Both notifications land in one list, so their order is checked too: the window request at
    // index 0, the arrival at index 1.
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), HubReplyNote::Msg0984Arrived.Name()});
    struct Case {
        int32_t f1, f5, mode;
    };
    // Mode 1 opens and needs time left with the ended flag at 0. {0, 0} has no time and {7, 1} has
    // ended, so both give mode 2, which closes.
    for (const Case c : {Case{7, 0, 1}, Case{0, 0, 2}, Case{7, 1, 2}}) {
        recorder.entries.clear();
        net::Msg0984 m;
        m.secondsLeft = c.f1;
        m.ended = c.f5;
        Deliver(m);
        ASSERT_EQ(recorder.entries.size(), 1u);
        const auto* request = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->windowName, n::kHubChoiceWindowName);
        EXPECT_EQ(request->mode, c.mode) << c.f1 << "/" << c.f5;
        // The reply's own frame sees the step first; it runs five frames later.
        Tick(1 + 4);
        EXPECT_EQ(recorder.entries.size(), 1u) << "not before the fifth frame";
        // The sixth tick counting from the reply: one on which the step is first seen, then five.
        Tick(1);
        ASSERT_EQ(recorder.entries.size(), 2u);
        // The notification carries the message by shared pointer. It is sent long after the
        // handler has returned, so it could not refer to anything local to it.
        const auto* body = recorder.entries[1].body.TryAs<std::shared_ptr<const net::Msg0984>>();
        ASSERT_TRUE(body && *body);
        EXPECT_EQ((*body)->secondsLeft, c.f1);
        Tick(10);
        EXPECT_EQ(recorder.entries.size(), 2u) << "once";
    }
    EXPECT_EQ(window.calls, (std::vector<std::string>{"open", "close"})) << "opened, closed, then left closed";
}

TEST_F(RequestHubTest, SpotTimerDataWaitsThirtyTicksForItsPanel) {
    Views views;
    engine::ScopedService<IHubSceneViews> slot{&views};
    net::Msg0958 m;
    m.seconds = 1;
    // With the panel present there is nothing to wait for, and the data arrives without a tick.
    views.spotTimer = true;
    Deliver(m);
    EXPECT_EQ(views.spotData.size(), 1u) << "applied at once";

    // The panel is away for both of the next replies, so each of them starts its own waiting step.
    views.spotTimer = false;
    Deliver(m);
    m.seconds = 2;
    Deliver(m);
    // The panel appears before the wait is over, but the steps look for it only when they run.
    views.spotTimer = true;
    Tick(1 + 29);
    EXPECT_EQ(views.spotData.size(), 1u);
    Tick(1);
    ASSERT_EQ(views.spotData.size(), 3u) << "two replies, two steps";
    // The seconds are 1 and 2. Checking their sum proves that both messages arrived without fixing
    // the order of two steps due on the same tick.
    EXPECT_EQ(views.spotData[1]->seconds + views.spotData[2]->seconds, 3) << "each its own message";

    // Now the panel stays away past the thirtieth tick. The step runs once, finds none and does
    // not try again.
    views.spotTimer = false;
    Deliver(m);
    Tick(40);
    EXPECT_EQ(views.spotData.size(), 3u) << "dropped when the panel never came";
}

TEST_F(RequestHubTest, EntityNumbersAndMarks) {
    Views views;
    // From here the hub's calls for attachments and number views end in this object's lists.
    engine::ScopedService<IHubSceneViews> slot{&views};
    net::Msg0837 number;
    number.entityId = 42;
    number.number = 5;
    Deliver(number);
    number.number = 6;
    Deliver(number);
    EXPECT_EQ(views.setUp, std::vector<int64_t>{42}) << "one handle per entity";
    EXPECT_EQ(views.numbers, (std::vector<std::pair<int64_t, int32_t>>{{42, 5}, {42, 6}}));
    // A number of 1 ends the view: the handle leaves the registry and the view is destroyed, where
    // 5 and 6 were shown.
    number.number = 1;
    Deliver(number);
    EXPECT_FALSE(HubViewHandleRegistry::Instance().Has(42));
    EXPECT_EQ(views.destroyed, std::vector<int64_t>{42});
    Deliver(number);
    EXPECT_EQ(views.destroyed.size(), 1u) << "an absent id changes nothing";

    // An error code changes nothing; field 2 = 0 ends the mark even of an unknown entity.
    number.number = 9;
    // 9 would make a handle with code 0, so the missing handle shows that the code is looked at
    // before the number.
    Deliver(number, -3);
    EXPECT_FALSE(HubViewHandleRegistry::Instance().Has(42));
    // Get makes the handle if there is none. That gives the mark below something to remove, even
    // though entity 77 is in no registry.
    HubViewHandleRegistry::Instance().Get(77);
    net::Msg0835 mark;
    mark.entityId = 77;
    mark.marked = 1;
    Deliver(mark);
    EXPECT_TRUE(views.attached.empty()) << "an unknown entity gets no attachment";
    mark.marked = 0;
    Deliver(mark);
    EXPECT_FALSE(HubViewHandleRegistry::Instance().Has(77));
    // The detach goes out without asking whether anything was attached, so an AttachmentRemove has
    // to cope with ids it never saw.
    EXPECT_EQ(views.detached, std::vector<int64_t>{77});

    // A player in the scene shows the mark over its model while marked;
    // another player also gets the attachment, the own character does not.
    own_->EntityId = 10001;
    // The same steps for a stranger, 78, and for the own character, 10001. Both toggle their
    // display; the attachment goes to 78 alone.
    for (const int64_t id : {int64_t(78), own_->EntityId}) {
        auto player = std::make_shared<scene::PlayerEntity>();
        auto data = std::make_shared<framework::PlayerData>();
        data->EntityId = id;
        player->SetEntityData(data);
        ui::EntityRegistry::Add(player);
        // The list still holds the ids of the round before, and the check below counts entries.
        views.attached.clear();
        mark.entityId = id;
        mark.marked = 1;
        Deliver(mark);
        EXPECT_TRUE(player->displayToggle) << id;
        EXPECT_EQ(views.attached.size(), id == own_->EntityId ? 0u : 1u) << id;
        mark.marked = 0;
        Deliver(mark);
        EXPECT_FALSE(player->displayToggle) << id;
    }
    // The two players would otherwise stay in the static registry.
    ui::EntityRegistry::ResetForTests();
}

TEST_F(RequestHubTest, GuidePromptsSceneryAndStatsPanel) {
    Party party;
    engine::ScopedService<IHubPartyState> partySlot{&party};
    engine::ScopedService<IHubMapPanels> panelsSlot{&party};

    // Without Module82's hook the stats record does nothing.
    Deliver(net::Msg0773::kMessageId, 0);
    EXPECT_TRUE(party.statsShown.empty());
}

TEST_F(RequestHubTest, ConfirmingTheRetryEntersMap21201Once) {
    // The prompt comes as a bare reply id, without a message.
    Deliver(n::kHubRetryPromptReplyId, 0);
    ASSERT_TRUE(ui::ConfirmDialog::isShowing);
    // The prompt offers both buttons (the dialog builds when it starts).
    engine::test::Step();
    ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
    ASSERT_TRUE(dialog && dialog->secondButton);
    EXPECT_TRUE(dialog->secondButton->gameObject()->activeSelf());
    // Whatever went out up to here is dropped, so the comparison sees just what the confirmation
    // sends.
    Out().clear();
    // Calls what the first button would call. It sends the entry for map 21201 with page 0 and
    // node 1.
    ui::ConfirmDialog::firstCallback();
    EXPECT_EQ(Out(), std::vector<Sent>{(M0225(21201, 0, 1))});
    // The dialog's options are static, callback included, and would be found by the next dialog.
    ui::ConfirmDialog::ResetOptions();
}

// The stage result of the arena series: before its last maps Module19's
// countdown takes it (result, third counter, 3 s) and nothing else runs.
TEST_F(RequestHubTest, ArenaStageResultsBeforeTheLastMapsStartModule19sCountdown) {
    // Both edges of the range are here: 28100 and 28699 start the countdown, 28099 and 28700 do
    // not. The rows with a countdown come first, so the check that no drop wait is running is made
    // before any row has started one.
    const std::pair<int32_t, bool> cases[] = {{28100, true},  {28300, true},  {28699, true}, {28700, false},
                                              {28740, false}, {28099, false}, {20100, false}};
    for (const auto& [map, countdown] : cases) {
        own_->MapId = map;
        net::Msg0280 m;
        // Needed for the countdown: the next test sends 0 on a map of the series and gets none.
        m.cleared = 1;
        m.seconds = 135;
        m.counterC = 7;
        Deliver(m);
        Module19CountdownView* view = Module19CountdownView::instance.get();
        EXPECT_EQ(view != nullptr, countdown) << map;
        if (view) {
            // The seconds go to the first value and the third counter to the second; the countdown
            // is a fixed 3 and comes from neither.
            EXPECT_EQ(view->valueA, 135) << map;
            EXPECT_EQ(view->valueB, 7) << map;
            EXPECT_EQ(view->countdown, 3) << map;
            view->Close();
        }
        // Only the other maps keep the record for the result window.
        EXPECT_EQ(proxy_->DropCheckRunning(), !countdown) << map;
        // Removes listeners this row may have left behind, and the frame after it finishes the
        // closed view, so the next row finds no view at the start.
        framework::EventChannels::ClearAll();
        engine::test::Step();
    }
}

// A clear of 0 on the series is no stage result: the hub's own path runs.
TEST_F(RequestHubTest, ArenaResultsWithoutAClearLeaveModule19Alone) {
    own_->MapId = 28300;
    net::Msg0280 m;
    // Map 28300 starts the countdown in the test above, so the missing clear is the one difference
    // that matters here.
    m.cleared = 0;
    Deliver(m);
    EXPECT_FALSE(Module19CountdownView::instance);
}

// An entry record of the first stage maps with the guide flag, while the
// guide is at its stage 1, step 1, leaves the guide to Module93's window as
// the action run on the next map of the first band; otherwise nothing.
TEST_F(RequestHubTest, TheStageEntryOfTheGuidedRunLeavesTheSkillGuideForLater) {
    // Each of the first three rows misses one condition: the flag is 0, the stage is 2, the map
    // 20500 is outside the band. The last row meets them all and has to stay last, because its
    // action is run after the loop.
    struct Case {
        int32_t map, flag, stage;
        bool deferred;
    };
    for (const Case& c :
         {Case{20300, 0, 1, false}, Case{20300, 1, 2, false}, Case{20500, 1, 1, false}, Case{20300, 1, 1, true}}) {
        // Emptied per row; an action left by one row would pass for the result of the next.
        GuideSession::deferredAction = nullptr;
        own_->MapId = c.map;
        scene::SceneState::HubValue1 = c.stage;
        // The step is 1 in each row, so it is the flag, the map or the stage that decides.
        scene::SceneState::HubValue2 = 1;
        net::Msg0280 m;
        m.guideFlag = c.flag;
        Deliver(m);
        EXPECT_EQ(bool(GuideSession::deferredAction), c.deferred) << c.map << " " << c.flag << " " << c.stage;
        // The record also starts delayed steps on the channels, and these must not run into the
        // next row.
        framework::EventChannels::ClearAll();
    }
    ASSERT_TRUE(GuideSession::deferredAction);
    // Storing the action starts no guide; the guide becomes current when the action is run.
    GuideSession::deferredAction();
    EXPECT_TRUE(GuideSession::IsCurrent(std::string(names::kGuideModule93Window))) << "the skill window's guide";
    GuideSession::ResetForTests();
    // Static scene values, put back to zero for later tests.
    scene::SceneState::HubValue1 = scene::SceneState::HubValue2 = 0;
}

// With a drop item still on the map the result waits: one tick is skipped,
// the next places the countdown under the HUD root, then it counts down one a
// tick and, after thirty at the latest, opens the result window with the
// entry record; the action bar comes back and its wait is over.
TEST_F(RequestHubTest, TheDropItemWaitCountsDownUnderTheHudRootThenOpensTheResult) {
    engine::Handle<engine::GameObject> hud = engine::GameObject::Create("HudRoot");
    // The countdown is placed under the object in this slot, so it has to be set before the ticks.
    ui::GameObjectUtil::SetSlot18(hud.get());
    engine::Handle<engine::GameObject> barObject = engine::GameObject::Create("Bar");
    engine::Handle<HubActionBar> bar = barObject->AddComponent<HubActionBar>();
    HubActionBar::Instance = bar;  // as its start makes it
    // Hidden at the start, so that the check at the end proves the wait brings the bar back.
    barObject->SetActive(false);
    // This item is never picked up. The wait therefore cannot end early and has to run its full
    // thirty.
    auto drop = std::make_shared<scene::DropItemEntity>();
    auto data = std::make_shared<scene::DropItemData>();
    data->EntityId = 900;
    drop->data = data;
    ui::EntityRegistry::Add(drop);
    support::NotificationRecorder notes({HubReplyNote::EntryReady.Name()});

    net::Msg0280 m;
    m.cleared = 1;
    m.seconds = 77;
    Deliver(m);
    ASSERT_TRUE(proxy_->DropCheckRunning());
    EXPECT_TRUE(bar->leaveCallback) << "a confirmed leave may end the wait";
    // Firing the channel's timer gives one tick per call, which lets the test look at the state
    // after each.
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    timer->Fire();
    EXPECT_FALSE(engine::GameObject::Find(n::kHubDropCountdownName)) << "the first tick is skipped";
    timer->Fire();
    auto label = engine::GameObject::Find(n::kHubDropCountdownName);
    ASSERT_TRUE(label);
    // The label has one object between itself and the HUD root, hence the parent's parent.
    EXPECT_EQ(label->transform()->parent()->parent(), hud->transform());
    // Two ticks have gone by. The first pass leaves 29 and the twenty-ninth leaves 1; the tick
    // after the loop ends the wait, thirty after the label was placed.
    for (int left = 29; left > 0; --left) {
        timer->Fire();
        ASSERT_EQ(proxy_->DropCountdownSeconds(), left);
    }
    // At 1 second left nothing has been sent yet, so the result window cannot come a tick early.
    EXPECT_TRUE(notes.entries.empty());
    timer->Fire();
    EXPECT_FALSE(proxy_->DropCheckRunning());
    // The counter is back at 30 and not left at 0, so the next wait starts with the full time.
    EXPECT_EQ(proxy_->DropCountdownSeconds(), 30);
    ASSERT_TRUE(notes.Last<std::shared_ptr<const net::Msg0280>>(HubReplyNote::EntryReady.Name()));
    // 77 is the value from the record at the start: the proxy kept that record through the whole
    // wait and sends it on.
    EXPECT_EQ((*notes.Last<std::shared_ptr<const net::Msg0280>>(HubReplyNote::EntryReady.Name()))->seconds, 77);
    EXPECT_TRUE(barObject->activeSelf());
    EXPECT_FALSE(bar->leaveCallback);
    ui::EntityRegistry::Clear();
    // The slot, the registry and the bar instance are static and would otherwise point at objects
    // of this test.
    ui::GameObjectUtil::SetSlot18(nullptr);
    HubActionBar::Instance = {};
}

// On maps 23000-23041 a confirmed leave of the action bar ends the wait
// the entry record began: the result window's entry goes out and the
// re-entry on acknowledgement is off.
TEST_F(RequestHubTest, AConfirmedLeaveEndsTheDropItemWait) {
    own_->MapId = 23010;
    // Set to true so that the false at the end can only come from the leave.
    HubViewState::ReenterOnAck = true;
    engine::Handle<HubActionBar> bar = engine::GameObject::Create("Bar")->AddComponent<HubActionBar>();
    HubActionBar::Instance = bar;
    support::NotificationRecorder notes({HubReplyNote::EntryReady.Name()});
    net::Msg0280 m;
    m.cleared = 1;
    m.seconds = 41;
    Deliver(m);
    ASSERT_TRUE(proxy_->DropCheckRunning());
    // Runs the callback that the record's wait put on the bar. No tick is fired in this test, so
    // it is the leave and not the countdown that ends the wait.
    bar->ConfirmLeave();
    EXPECT_FALSE(proxy_->DropCheckRunning());
    ASSERT_TRUE(notes.Last<std::shared_ptr<const net::Msg0280>>(HubReplyNote::EntryReady.Name()));
    EXPECT_FALSE(HubViewState::ReenterOnAck);
    // Left in place, the callback would send the result a second time at the next leave.
    EXPECT_FALSE(bar->leaveCallback) << "the leave runs it once";
    HubActionBar::Instance = {};
}

// The select window opens on the server's word only while the hub overlay
// is shown; the show reply makes the overlay (once) and shows it.
TEST_F(RequestHubTest, TheSelectWindowOpensOnlyWhileTheOverlayIsShown) {
    // Without its command the open request is only recorded, and no window has to exist.
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    Deliver(n::kHubOpenSelectReplyId, 0);
    EXPECT_TRUE(recorder.entries.empty()) << "no overlay yet";
    // The show reply works in spite of the code -3, so its handler does not depend on the result
    // code.
    Deliver(n::kHubShowOverlayReplyId, -3);
    HubOverlay* overlay = HubOverlay::Find();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->gameObject()->name(), n::kHubOverlayShownName);
    EXPECT_TRUE(HubOverlay::Active);
    Deliver(n::kHubShowOverlayReplyId, 0);
    // The same pointer proves that the second reply showed the existing overlay and made no other.
    EXPECT_EQ(HubOverlay::Find(), overlay) << "one overlay";
    Deliver(n::kHubOpenSelectReplyId, 0);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* request = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, SceneInstanceWindow::kWindowName);
    EXPECT_EQ(request->openArgument, 0);
    EXPECT_EQ(request->mode, 1);
    // Destroyed at once and not at the end of a frame, so the next line can check that the static
    // flag goes down with the object.
    engine::Object::DestroyImmediate(overlay->gameObject());
    EXPECT_FALSE(HubOverlay::Active);
}

// An entry record without a drop-item wait shows the event flash a second
// (30 ticks) later, made on first use.
TEST_F(RequestHubTest, AnEntryWithoutWaitShowsTheEventFlashASecondLater) {
    own_->MapId = 20300;
    net::Msg0280 m;
    // With no clear there is no wait for drop items, which leads to the flash.
    m.cleared = 0;
    Deliver(m);
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    // On the first of these ticks the step is merely first seen. Thirty ticks are thus still one
    // short, and the one after the loop shows the flash.
    for (int i = 0; i < 30; ++i) main->Tick();
    EXPECT_EQ(ui::EventFlash::Find(), nullptr);
    main->Tick();
    ASSERT_NE(ui::EventFlash::Find(), nullptr);
    EXPECT_TRUE(ui::EventFlash::Find()->gameObject()->activeSelf());
    // The flash can be found again through a static lookup, so it is removed before the next test.
    engine::Object::DestroyImmediate(ui::EventFlash::Find()->gameObject());
}

// The scene runner takes the full record and its stage; the start reply
// stops the countdown ring's tick and sets its two steps repeating.
TEST_F(RequestHubTest, TheSceneRunnerTakesTheRecordAndStartsItsSteps) {
    engine::Handle<HubSceneRunner> runner = engine::GameObject::Create("Runner")->AddComponent<HubSceneRunner>();
    net::Msg0228 m;
    m.runnerStage = 4;
    m.wave = 2;
    Deliver(m);
    // The stage is kept twice, statically and on the runner, and one reply has to set both.
    EXPECT_EQ(HubSceneRunner::Stage, 4);
    EXPECT_EQ(runner->stage, 4);
    ASSERT_TRUE(runner->record);
    // The wave is not needed for the stage; finding it shows that the whole record is kept.
    EXPECT_EQ(runner->record->wave, 2);
    // The run starts although the code is -1, so this reply is not checked for success either.
    Deliver(n::kHubStartSceneRunReplyId, -1);
    EXPECT_TRUE(runner->IsInvoking(HubSceneRunner::kStepMethod));
    EXPECT_TRUE(runner->IsInvoking(HubSceneRunner::kTickMethod));
    engine::Object::DestroyImmediate(runner->gameObject());
    // Destroying the runner has to clear the instance, or a later reply would reach a dead object.
    EXPECT_EQ(HubSceneRunner::Instance(), nullptr);
}

// A stage update of kind 5 lets the stage card forget its highest stage,
// so that the same stage loads its assets again.
TEST_F(RequestHubTest, AStageUpdateOfKindFiveForgetsTheHighestStage) {
    engine::Handle<HubStagePanel> panel = engine::GameObject::Create("Stage")->AddComponent<HubStagePanel>();
    // Set by hand, as the panel gets no frame in which to start.
    HubStagePanel::Instance = panel;
    struct Case {
        int32_t kind;
        int32_t highest;
    };
    // Stage 3 arrives in both rows. Kind 4 records it as the highest; kind 5 ends at -1, below any
    // stage, so that 3 counts as new the next time.
    for (const Case c : {Case{4, 3}, Case{5, -1}}) {
        net::Msg0241 m;
        m.stage = 3;
        m.kind = c.kind;
        Deliver(m);
        EXPECT_EQ(panel->highestStage, c.highest) << "kind " << c.kind;
    }
    HubStagePanel::Instance = {};
}

// A guide step under the drop-watch scene tag watches the drop items once a
// second; with none left the guide's windows close five seconds later, and
// then every second, the action bar naming the guide.
TEST_F(RequestHubTest, AGuideStepWatchesTheDropItemsThenClosesTheGuidesWindows) {
    // The watch depends on this tag, so it has to be set before the guide step arrives.
    HubSceneTag::Text = n::kHubDropWatchSceneTag;
    engine::Handle<HubActionBar> bar = engine::GameObject::Create("Bar")->AddComponent<HubActionBar>();
    HubActionBar::Instance = bar;
    GuideSession::ResetForTests();
    net::Msg0730 m;
    m.stage = 1;
    Deliver(m);
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    EXPECT_TRUE(main->HasListener(framework::ChannelListener(proxy_.get(), &RequestHubProxy::WatchDropItems)));
    // One tick to see the listener and thirty for the second. No drop item is registered, so the
    // first look already finds none and the closing step takes over.
    for (int i = 0; i < 31; ++i) main->Tick();
    EXPECT_TRUE(main->HasListener(framework::ChannelListener(proxy_.get(), &RequestHubProxy::CloseGuideWindows)));
    // Five seconds are 150 ticks and one more is needed to see the new listener. After 149 nothing
    // may have closed; the two ticks below reach 151.
    for (int i = 0; i < 149; ++i) main->Tick();
    EXPECT_FALSE(GuideSession::IsCurrent(std::string(n::kHubBarCloseGuideName)));
    for (int i = 0; i < 2; ++i) main->Tick();
    EXPECT_TRUE(GuideSession::IsCurrent(std::string(n::kHubBarCloseGuideName)));
    EXPECT_TRUE(main->HasListener(framework::ChannelListener(proxy_.get(), &RequestHubProxy::CloseGuideWindows)))
        << "it repeats until removed";
    // The step never removes itself, so the test does it before the proxy and the bar go.
    main->RemoveListener(framework::ChannelListener(proxy_.get(), &RequestHubProxy::CloseGuideWindows));
    HubSceneTag::Text.clear();
    GuideSession::ResetForTests();
    HubActionBar::Instance = {};
}

TEST(HubMapKinds, PredicatesTable) {
    // This test has no fixture, so it supplies the own character itself and removes it at the end.
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    using S = scene::SceneState;
    struct Row {
        const char* name;
        // A plain function pointer cannot carry a default argument. The predicates with an
        // optional map id are therefore wrapped in lambdas that capture nothing, and the first,
        // which takes none, is given by its address.
        bool (*test)();
        std::vector<std::pair<int32_t, bool>> maps;
    };
    // The maps lie on and right beside the edges of each range, where a wrong comparison shows.
    // The arena's last maps, 28700 to 28740, are part of the arena as well, so 28740 is true in
    // both rows.
    const std::vector<Row> rows = {
        {"21101-21107, 40101, 40104",
         &S::IsMap40101or40104or21101to21107,
         {{21100, false},
          {21101, true},
          {21107, true},
          {21108, false},
          {40101, true},
          {40102, false},
          {40103, false},
          {40104, true}}},
        {"22000-22099",
         [] { return S::IsMap22000to22099(); },
         {{21999, false}, {22000, true}, {22099, true}, {22100, false}}},
        {"23000-23041", [] { return S::IsMap23000to23041(); }, {{23000, true}, {23041, true}, {23042, false}}},
        {"24000-24041", [] { return S::IsMap24000to24041(); }, {{24041, true}, {24042, false}, {23999, false}}},
        {"20300-20399", [] { return S::IsMapBand203(); }, {{20300, true}, {20399, true}, {20400, false}}},
        {"20400-20499", [] { return S::IsMapBand204(); }, {{20399, false}, {20400, true}, {20499, true}}},
        {"20700-20899",
         [] { return S::IsMap20700to20899(); },
         {{20699, false}, {20700, true}, {20899, true}, {20900, false}}},
        {"the arena maps",
         [] { return S::IsMap28100to28740(); },
         {{28099, false}, {28100, true}, {28699, true}, {28740, true}, {28741, false}}},
        {"the arena's last maps",
         [] { return S::IsMap28700to28740(); },
         {{28699, false}, {28700, true}, {28740, true}, {28741, false}}},
    };
    for (const Row& row : rows)
        for (const auto& [map, expected] : row.maps) {
            // The predicates read the map from the own character at each call, so changing it here
            // is enough.
            own->MapId = map;
            EXPECT_EQ(row.test(), expected) << row.name << " on map " << map;
        }
    // A given map id is tested itself, whatever the current map; 0 means the current one.
    own->MapId = 20899;
    EXPECT_TRUE(S::IsMap20700to20899(0));
    // The current map, 20899, would give true; the false comes from the argument 20650.
    EXPECT_FALSE(S::IsMap20700to20899(20650));
    EXPECT_FALSE(S::IsMapBand203(-1));
    // Map 1 is in none of the ranges, so the true below has to come from the argument 20345.
    own->MapId = 1;
    EXPECT_TRUE(S::IsMapBand203(20345));
    framework::DataManager::Instance().LocalPlayer.reset();
}

// The scene-instance panels as the features install them behind the hub.
TEST_F(RequestHubTest, TheHubsRepliesReachTheInstancePanels) {
    // Puts the instance feature's views behind the hub's service. Without this the replies would
    // have no panel to go to.
    InstallInstanceServices();
    // Both are bare components without a built window; they only have to note what they were given
    // last.
    auto progress = engine::GameObject::Create("Progress")->AddComponent<InstanceProgressView>();
    auto timer = engine::GameObject::Create("Timer")->AddComponent<InstanceTimerPanel>();
    net::Msg0229 goals;
    goals.score = 3;
    Deliver(goals);
    ASSERT_TRUE(progress->lastStage) << "the stage goals";
    EXPECT_EQ(progress->lastStage->score, 3);
    // One record goes to two panels, so both are checked; forwarding to just the first would pass
    // a test of the progress view alone.
    net::Msg0228 record;
    record.state = 3;
    Deliver(record);
    EXPECT_TRUE(progress->lastProgress) << "the record";
    EXPECT_TRUE(timer->lastProgress);
    net::Msg0241 update;
    update.stage = 2;
    Deliver(update);
    ASSERT_TRUE(progress->lastScore);
    EXPECT_EQ(progress->lastScore->stage, 2);
    // The service slot is static and would stay filled for the tests that follow.
    engine::Service<IHubInstanceViews>::Uninstall(engine::Service<IHubInstanceViews>::Find());
}

// The drop list: one row a node with the node's name and a cell of the
// owner's type carrying the node; the header names the selection; a row's
// press selects, closes the list and runs the handler once.
TEST_F(RequestHubTest, TheDropListSelectsARowAndTellsItsOwner) {
    // Adds nothing to the base: carrying the node as its data is all this test needs from a cell.
    struct Cell : ui::ListItemView {};
    auto selector = engine::GameObject::Create("selector")->AddComponent<DropListSelector>();
    // Names the key read from each node for the row's text. It and the cell type are set before
    // SetData, which builds the rows.
    selector->nameField = "name";
    selector->SetCellType<Cell>();
    int32_t clicks = 0;
    std::function<void(engine::GameObject*)> onClick = [&](engine::GameObject* go) {
        // The owner is told with the selector's own object and not with that of the pressed row.
        EXPECT_EQ(go, selector->gameObject());
        ++clicks;
    };
    selector->clickHandler = uikit::UIObjectEventHandler::Callback(onClick);
    std::vector<DropListSelector::Entry> entries;
    for (const char* text : {R"({"name": "甲", "id": 1})", R"({"name": "乙", "id": 2})", R"({"id": 3})"})
        entries.push_back(std::make_shared<framework::JsonValue>(framework::Json::Deserialize(text)));
    selector->SetData(entries);
    ASSERT_EQ(selector->rows.size(), 3u);
    EXPECT_EQ(selector->rows[1]->GetText(), "乙");
    EXPECT_EQ(selector->rows[2]->GetText(), "") << "a node without a name";
    ASSERT_TRUE(selector->cells[1]);
    const auto* carried = selector->cells[1]->GetData().TryAs<DropListSelector::Entry>();
    ASSERT_NE(carried, nullptr);
    // Compared by address: the cell holds the very node that was passed in, so an owner can go
    // back from a cell to its entry.
    EXPECT_EQ(carried->get(), entries[1].get());
    EXPECT_EQ(selector->SelectedItem(), nullptr) << "nothing is selected at first";
    EXPECT_FALSE(selector->IsOpen());

    struct Case {
        int32_t index;
        int32_t selected;
        const char* header;
    };
    // 3 is one past the last row and -1 is before the first. Both end as no selection with an
    // empty header and not as the nearest row. Index 0 afterwards shows that a valid choice works
    // again.
    for (const Case& c : {Case{1, 1, "乙"}, Case{3, -1, ""}, Case{-1, -1, ""}, Case{0, 0, "甲"}}) {
        selector->Select(c.index);
        EXPECT_EQ(selector->SelectedIndex(), c.selected) << c.index;
        EXPECT_EQ(selector->header->GetText(), c.header) << c.index;
    }
    EXPECT_EQ(clicks, 0) << "selecting in code tells nobody";

    selector->OnHeaderClick(nullptr);
    EXPECT_TRUE(selector->IsOpen());
    // The row is found through the object that was pressed, and this one belongs to index 1.
    selector->OnRowClick(selector->rows[1]->gameObject());
    EXPECT_EQ(selector->SelectedIndex(), 1);
    EXPECT_EQ(selector->SelectedItem(), entries[1].get());
    EXPECT_FALSE(selector->IsOpen());
    EXPECT_EQ(clicks, 1);
    selector->OnRowClick(selector->gameObject());
    EXPECT_EQ(clicks, 1) << "a press on no row does nothing";

    // Index 1 was selected and does not exist in the new list of one, so the old selection must
    // not survive the new data.
    selector->SetData({entries[2]});
    EXPECT_EQ(selector->rows.size(), 1u);
    EXPECT_EQ(selector->SelectedItem(), nullptr) << "new data selects none";
}

TEST_F(RequestHubTest, AStageRunInItsLastStateGetsTheBadgeOnceOutsideItsBands) {
    // The badge is made from registered types under the UI root, so both have to be there before
    // the first record comes in.
    ui::RegisterTypes();
    features::RegisterTypes();
    auto root = uikit::UITools::CreateUI(false);
    ui::UIRoots::SetUIRoot(root->gameObject());
    test::InstalledHubServices hub;
    struct Row {
        int32_t map, state, specialMap;
        bool badge;
    };
    // State 3 on map 20500 gets the badge. Each other row changes one thing: state 2, a map in
    // 20700-20899, a map in 24000-24041, or a special map that is not 0.
    for (const Row& r : {Row{20500, 3, 0, true}, Row{20500, 2, 0, false}, Row{20810, 3, 0, false},
                         Row{24010, 3, 0, false}, Row{20500, 3, 50001, false}}) {
        // Each row starts without a badge, as one from the row before would hide a wrong result.
        if (HubBadge* badge = HubBadge::Instance()) engine::Object::DestroyImmediate(badge->gameObject());
        own_->MapId = r.map;
        scene::SceneState::SpecialMapId = r.specialMap;
        net::Msg0228 record;
        record.state = r.state;
        Deliver(record);
        EXPECT_EQ(HubBadge::Instance() != nullptr, r.badge) << r.map << " state " << r.state;
    }
    scene::SceneState::SpecialMapId = 0;
    // A second record, and the server's attach reply, add no second badge.
    own_->MapId = 20500;
    net::Msg0228 record;
    record.state = 3;
    Deliver(record);
    HubBadge* first = HubBadge::Instance();
    // The pointer is used right after this and compared below, so the test stops here if there is
    // no badge.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), root->transform()) << "under the UI root";
    Deliver(record);
    Deliver(n::kHubAttachBadgeReplyId, 0);
    EXPECT_EQ(HubBadge::Instance(), first) << "no second badge";
    // The attach reply adds one where none is, except on maps 20700-20899
    // and on a failure.
    for (const auto& [map, code, badge] : {std::tuple{20750, 0, false}, {20500, -1, false}, {20500, 0, true}}) {
        // Removed before each case again, since the attach reply does nothing when a badge exists.
        if (HubBadge* b = HubBadge::Instance()) engine::Object::DestroyImmediate(b->gameObject());
        own_->MapId = map;
        Deliver(n::kHubAttachBadgeReplyId, code);
        EXPECT_EQ(HubBadge::Instance() != nullptr, badge) << map << " code " << code;
    }
    // Drops the reference to this test's root, which is destroyed with it.
    ui::UIRoots::Reset();
}
