// The scene entities against the development game server (build/bin/devserver
// game) on 127.0.0.1, with the fixed frame time and the proxy that sends the
// scene's requests: the own character's move report and snapped position as
// the server received them, drop records
// (none for one hidden from the own character), and a drop that
// is picked up when the own character stands near it and goes once the
// server has confirmed.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../scene/SceneTestSupport.h"
#include "../../support/DevServerProcess.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "features/module102/Module102.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "net/messages/Msg0008.h"
#include "net/messages/Msg0058.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0250.h"
#include "net/messages/Msg0653.h"
#include "net/messages/Msg1022.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "ui/util/EntityRegistry.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using framework::ConnectionRegistry;
using framework::NetworkSession;

namespace {

// `devserver game` with a script, for the life of the object.
struct GameServer : support::ScriptedGameServer {
    // The script text goes unchanged to the support class together with the path of the devserver
    // binary, so a script error shows up only when a test waits for a frame or a record.
    explicit GameServer(const std::string& script) : ScriptedGameServer(DEVSERVER_PATH, script) {}
};

// A frame's message id (little-endian, bytes 8..11) and its payload as hex.
int32_t FrameId(const std::string& hex) {
    // A frame opens with a 16-byte header, 32 hex digits, so anything shorter, an empty string
    // included, yields -1 and cannot match a real id. The loop starts at the highest byte: for
    // f6000000 the first three rounds leave 0 and the last one gives 0xf6, which is 246.
    if (hex.size() < 32) return -1;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint32_t(std::stoul(hex.substr(16 + 2 * i, 2), nullptr, 16));
    return int32_t(v);
}
// A frame of exactly 32 digits is a header without a body and gives an empty payload, the same
// result as a frame that is too short. Tests therefore check FrameId first.
std::string Payload(const std::string& hex) { return hex.size() < 32 ? "" : hex.substr(32); }

// Turns two hex digits at a time into one byte. The bound i + 1 drops a lone last digit instead of
// reading past the end, so "0a0" gives the single byte 0x0a.
std::vector<uint8_t> Bytes(const std::string& hex) {
    std::vector<uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// The result is never null. A payload that does not parse records a failure and comes back as a
// default message, so a caller can read its fields at once and the test goes on to its next check.
// ADD_FAILURE is used because the fatal ASSERT macros need a function that returns void.
template <class M>
std::unique_ptr<M> Decode(const std::string& payloadHex) {
    auto m = framework::MessageHub::Deserialize<M>(Bytes(payloadHex));
    if (!m) ADD_FAILURE() << "undecodable payload " << payloadHex;
    return m ? std::move(m) : std::make_unique<M>();
}

// Stands in for the game's own hooks: the registry gets a real DropItemEntity for a drop and null
// for any other class. The rest does nothing; in particular PickSuspended answers false, so a
// missing pick-up request in a test has to come from the drop's own conditions.
class DropFactory : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        if (kind == ui::EntityClass::DropItem) return std::make_shared<scene::DropItemEntity>();
        return nullptr;
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

class EntitiesOnTheServer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        // Wide enough to hold the points these tests use, the largest being the drops at (900,
        // 900).
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        ui::EntityRegistry::ResetForTests();
        features::InstallModule102Services();
        // Made last, after the hub and the registries have been emptied, so that none of those
        // resets can undo what the proxy sets up.
        requests_ = std::make_unique<features::Module102Proxy>();
    }
    void TearDown() override {
        // The proxy goes while the hub and the connection are still there. The connection is then
        // closed before its session is released, and the hub and the registries are cleared once
        // nothing is left to deliver into them.
        requests_.reset();
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        // The session is still null when a test ends before Enter, hence the first half of the
        // condition.
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    // Logs in, makes the session the game connection and puts the own
    // character on the map at (x, y).
    scene::LocalPlayer& Enter(GameServer& server, float x, float y) {
        // EXPECT rather than ASSERT, since this function returns a reference and cannot leave
        // early. The wait calls Pump, which reads session_, so LogIn has to fill that pointer
        // before it first waits.
        EXPECT_TRUE(support::LogIn(session_, server.port(),
                                   [&](auto done) { return support::RunUntil(done, [&] { Pump(); }); }));
        ConnectionRegistry::SetFactory(session_);
        auto& own = framework::DataManager::Instance().LocalPlayer;
        // The login may already have left the own character's data; it is then kept, and just the
        // fields below are overwritten.
        if (!own) own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 7;  // the id the scripted records name
        own->MapId = 1001;
        own->MapX = int32_t(x);
        own->MapY = int32_t(y);
        // Protection times of drops count from this value: a record with protectTime 5 gives
        // protectedUntil 1005.
        framework::SceneContext::ServerTime = 1000;  // the scene clock: server seconds
        return scene::LocalPlayer::Spawn(own);
    }
    // The network comes before the scene in each round, so a reply that has arrived is seen by the
    // scene step of the same frame. With two frames there is one more Pump after the first scene
    // step.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            scene::test::StepScene();
        }
    }
    void Pump() {
        engine::NetQueue::Pump();
        // Update is left out once the connection is down, so a test can keep stepping the scene
        // after a disconnect.
        if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
    }

    std::shared_ptr<NetworkSession> session_;
    std::unique_ptr<features::Module102Proxy> requests_;
};

TEST_F(EntitiesOnTheServer, AOnePointWalkIsReportedAtOnceAndTheNextStepToo) {
    // The server prints just the frames its script dumps. Each NextFrameHex below takes the next
    // printed one, so the reads have to follow the order in which the requests go out.
    GameServer server("on message 8\n  dump\non message 653\n  dump\n");
    scene::LocalPlayer& player = Enter(server, 150, 300);
    // The expected direction is the angle in degrees from the start to this point: from (150, 300)
    // the differences are -49.3 and -99.8, and atan2(-99.8, -49.3) is about -116.3, reported as
    // -116.
    player.SetPath({engine::Vector2(100.7f, 200.2f)});
    Run(2);

    // Field 1 the point (truncated), field 2 the direction -116 (a
    // negative int32 is a ten-byte varint), field 3 the rate 100.
    std::string frame = server.NextFrameHex();
    ASSERT_EQ(FrameId(frame), 8);
    // 0a05 opens field 1 with five bytes: 08 64 is x 100, and 10 c801 is y, 72 + 1 * 128 = 200. In
    // the second piece 10 is the tag of field 2, and 18 64 at the end is the rate.
    EXPECT_EQ(Payload(frame),
              "0a05086410c801"
              "108cffffffffffffffff01"
              "1864");
    auto report = Decode<net::Msg0008>(Payload(frame));
    ASSERT_EQ(report->points.size(), 1u);
    EXPECT_EQ(report->points[0]->x, 100);
    EXPECT_EQ(report->points[0]->y, 200);
    EXPECT_EQ(report->direction, -116);
    EXPECT_EQ(report->moveRate, 100);

    // The one-point walk left the report state at 2: the next step point
    // goes out at once.
    player.ReportStep(120.9f, 210.5f);
    Run(2);
    frame = server.NextFrameHex();
    ASSERT_EQ(FrameId(frame), 8);
    report = Decode<net::Msg0008>(Payload(frame));
    ASSERT_EQ(report->points.size(), 1u);
    EXPECT_EQ(report->points[0]->x, 120);
    EXPECT_EQ(report->points[0]->y, 210);

    // A snapped move reports the centre of the cell.
    player.SnapAndReport(95, 44);
    Run(2);
    frame = server.NextFrameHex();
    ASSERT_EQ(FrameId(frame), 653);
    auto snapped = Decode<net::Msg0653>(Payload(frame));
    EXPECT_EQ(snapped->entityId, player.GetData()->EntityId);
    // The numbers fit cells of 30 units: 95 lies in 90 to 120 with the centre 105, and 44 lies in
    // 30 to 60 with the centre 45.
    EXPECT_EQ(snapped->x, 105);
    EXPECT_EQ(snapped->y, 45);
    EXPECT_EQ(snapped->isOwn, 1);
    // The character itself has moved to the centre as well, so the scene and the report agree.
    EXPECT_EQ(player.GetPosition().x, 105);
}

// Follows one drop from its record to its removal. The scripted reply 247 carries the id as the
// varint 89cf959a12, which is 0x123456789 again; an id cut to 32 bits on either way would not
// match the registry's entry.
TEST_F(EntitiesOnTheServer, ANearDropIsAskedForFliesAndGoes) {
    // The drop's id needs more than 32 bits: 0x123456789.
    GameServer server("on message 246\n  dump\n  send 247 0 0889cf959a12\n");
    DropFactory factory;
    // Declared after the factory it points to, so the service is withdrawn before the factory is
    // destroyed.
    engine::ScopedService<ui::IEntityRegistryHooks> hooks(&factory);
    // The proxy hands the pick-up reply to the drop.
    scene::LocalPlayer& player = Enter(server, 300, 400);
    const int64_t ownId = player.GetData()->EntityId;

    auto record = std::make_unique<net::Msg0250>();
    record->entityId = 0x123456789LL;
    record->dropKind = 1;
    record->keySource = 1;
    record->itemKey = 1;
    // The drop lies 30 units off on both axes, about 42.4 in all. AFarDropIsNotAskedFor shows that
    // 59 units are near enough and 60 are not.
    record->x = 330;
    record->y = 430;
    record->amount = 12;
    record->protectTime = 30;
    // Naming the own character here makes the drop pickable although its 30 seconds of protection
    // have just begun.
    record->ownerIds.push_back(ownId);
    auto data = scene::DropItemData::FromMessage(*record, ownId, framework::SceneContext::ServerTime);
    ASSERT_NE(data, nullptr);
    auto drop = std::dynamic_pointer_cast<scene::DropItemEntity>(ui::EntityRegistry::CreateDropItem(data));
    ASSERT_NE(drop, nullptr);
    drop->Show();
    EXPECT_TRUE(drop->IsPickable()) << "named in field 7: pickable at once";

    Run(2);
    const std::string frame = server.NextFrameHex();
    ASSERT_EQ(FrameId(frame), 246);
    EXPECT_EQ(Decode<net::Msg0246>(Payload(frame))->entityId, 0x123456789LL);

    // The reply crosses a real socket, so its arrival is not tied to the fixed frame time. The
    // loop keeps stepping until the drop has left the registry; the deadline turns a lost reply
    // into a failed check below instead of an endless wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (ui::EntityRegistry::Get(0x123456789LL) && std::chrono::steady_clock::now() < end) {
        Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(ui::EntityRegistry::Get(0x123456789LL), nullptr) << "removed after its flight";
    // The local pointer keeps the entity alive after the registry has let go of it, which is what
    // makes this look at its model possible.
    EXPECT_FALSE(drop->modelObject);
}

TEST_F(EntitiesOnTheServer, ADropHiddenFromTheOwnCharacterMakesNoEntity) {
    auto record = [](int64_t id, bool hidden) {
        net::Msg0250 m;
        m.entityId = id;
        m.keySource = 1;
        m.itemKey = 1;
        m.x = 900;
        m.y = 900;
        m.protectTime = 5;
        // 7 is the id Enter gives the own character; the records are built before Enter runs, so
        // the number is repeated here.
        if (hidden) m.hiddenFor.push_back(7);
        return support::ScriptHex(framework::MessageEncoder::Serialize(m));
    };
    GameServer server("on message 8\n  send 250 0 " + record(301, true) + "\n  send 250 0 " + record(302, false) +
                      "\n");
    DropFactory factory;
    engine::ScopedService<ui::IEntityRegistryHooks> hooks(&factory);
    // Registered before the login, so that the listener is in place when the two records arrive.
    scene::DropItemEntity::ListenForReplies();
    scene::LocalPlayer& player = Enter(server, 300, 400);
    ASSERT_EQ(player.GetData()->EntityId, 7);
    // The walk has no meaning of its own here: its move report is the message 8 on which the
    // script sends both records.
    player.SetPath({engine::Vector2(330, 400)});
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!ui::EntityRegistry::Get(302) && std::chrono::steady_clock::now() < end) {
        Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_NE(ui::EntityRegistry::Get(302), nullptr);
    // The hidden record is sent ahead of the visible one on the same connection. Once 302 exists,
    // 301 has been handled too, so its absence is a decision and not a delay.
    EXPECT_EQ(ui::EntityRegistry::Get(301), nullptr) << "field 12 names the own character";
    auto drop = std::dynamic_pointer_cast<scene::DropItemEntity>(ui::EntityRegistry::Get(302));
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->GetDropData()->protectedUntil, 1005) << "protected for field 11 seconds";
}

class Revival : public scene::ILocalPlayerHost {
public:
    // Keeps the arguments of every call, so the test can see both the values and that the popup
    // was asked for just once.
    std::vector<std::pair<int32_t, int32_t>> popups;
    void ShowRevivePopup(int32_t a, int32_t b) override { popups.emplace_back(a, b); }
};

// The hub's listener of the attribute changes, as the scene-sync handlers register it.
class AttributeListener {
public:
    void OnMsg0058(const net::Msg0058& m) { scene::ActorEntity::OnAttributeMessage(m); }
};

TEST_F(EntitiesOnTheServer, AnAttributeChangeToNoHealthKillsTheOwnCharacter) {
    // The three changes share this shape: an entity id, which is the own character's 7, and a
    // nested record with the kind, the value and the new value.
    auto change = [](int32_t kind, int32_t value, int32_t newValue) {
        net::Msg0058 m;
        m.entityId = 7;
        m.change = std::make_unique<net::Msg1022>();
        m.change->changeKind = kind;
        m.change->value = value;
        m.change->newValue = newValue;
        return support::ScriptHex(framework::MessageEncoder::Serialize(m));
    };
    GameServer server("on message 8\n  send 58 0 " + change(6, 250, 0) + "\n  send 58 0 " + change(7, 2, 0) +
                      "\n  send 58 0 " + change(1, -100, 0) + "\n");
    Revival revival;
    // In place before the walk starts, because the death asks this host for the revive popup.
    engine::ScopedService<scene::ILocalPlayerHost> host(&revival);
    AttributeListener listener;
    framework::OnReply(&listener, &AttributeListener::OnMsg0058);
    scene::LocalPlayer& player = Enter(server, 300, 400);
    player.SetPath({engine::Vector2(330, 400)});
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    // Death is the last of the three records, so the speed and the PK mode have been applied when
    // this loop ends by it.
    while (!player.IsDead() && std::chrono::steady_clock::now() < end) {
        Run(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_DOUBLE_EQ(player.Values().speed, 2.5) << "kind 6: 250 is a speed of 2.5";
    EXPECT_EQ(player.GetLocalPlayerData()->PkMode, 2) << "kind 7: the own PK mode";
    EXPECT_TRUE(player.IsDead()) << "kind 1 to 0: death";
    EXPECT_EQ(revival.popups, (std::vector<std::pair<int32_t, int32_t>>{{15, 3}})) << "the popup of map 1001";
}

// Pins the pick-up distance from both sides: at 60 units the drop stays where it is, at 59 the
// request goes out.
TEST_F(EntitiesOnTheServer, AFarDropIsNotAskedFor) {
    GameServer server("on message 246\n  dump\n");
    DropFactory factory;
    engine::ScopedService<ui::IEntityRegistryHooks> hooks(&factory);
    scene::LocalPlayer& player = Enter(server, 300, 400);
    const int64_t ownId = player.GetData()->EntityId;
    auto record = std::make_unique<net::Msg0250>();
    record->entityId = 90;
    record->keySource = 1;
    record->itemKey = 1;
    record->x = 360;  // 60 units away
    record->y = 400;
    record->ownerIds.push_back(ownId);
    auto drop = std::dynamic_pointer_cast<scene::DropItemEntity>(
        ui::EntityRegistry::CreateDropItem(scene::DropItemData::FromMessage(*record, ownId, 0)));
    ASSERT_NE(drop, nullptr);
    drop->Show();
    Run(10);
    // The drop may be picked up, so the distance alone is what held the request back during the
    // ten frames.
    EXPECT_TRUE(drop->IsPickable());
    EXPECT_NE(ui::EntityRegistry::Get(90), nullptr);
    // Nearer by one unit it is asked for.
    player.SetMapPosition(301, 400);
    Run(2);
    EXPECT_EQ(FrameId(server.NextFrameHex()), 246);
}

}  // namespace
