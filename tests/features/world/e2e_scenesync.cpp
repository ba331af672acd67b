// The scene-sync proxies against the development game server (devserver
// game on 127.0.0.1), with the fixed frame time: the development players
// that the server announces come into the entity registry at their points,
// walk the server's paths to their ends, and leave on the removal record;
// the Module102 requests arrive byte for byte as the server received them.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/ModuleServer.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "features/module102/Module102.h"
#include "features/module103/Module103.h"
#include "features/module103/Module103DevEntities.h"
#include "features/module93/Module93Data.h"
#include "features/module97/Module97.h"
#include "features/world/EffectToggleFlags.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundSettings.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0006.h"
#include "net/messages/Msg0007.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0056.h"
#include "net/messages/Msg0150.h"
#include "net/messages/Msg0190.h"
#include "net/messages/Msg0197.h"
#include "net/messages/Msg0251.h"
#include "net/messages/Msg0348.h"
#include "net/messages/Msg0357.h"
#include "net/messages/Msg0583.h"
#include "net/messages/Msg0621.h"
#include "net/messages/Msg0635.h"
#include "net/messages/Msg0649.h"
#include "net/messages/Msg0655.h"
#include "net/messages/Msg0664.h"
#include "net/messages/Msg0736.h"
#include "net/messages/Msg0834.h"
#include "net/messages/Msg0928.h"
#include "net/messages/Msg1011.h"
#include "net/messages/Msg1023.h"
#include "net/messages/Msg1045.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRecords.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NamedPopup.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/util/EntityRegistry.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif
#ifndef WORLD_DIR
#error "WORLD_DIR names the development world's script folder"
#endif

using framework::ConnectionRegistry;
using framework::NetworkSession;
using ui::EntityRegistry;
namespace dev = features::module103_dev;

namespace {

using support::ScriptHex;
// Gives a message body in the hex form that the script's send command takes after the message id
// and the result code.
std::string HexOf(net::MessageBase& m) { return ScriptHex(framework::MessageEncoder::Serialize(m)); }

class GameServer {
public:
    // The process id in the name keeps test programs that run side by side from writing the same
    // script. Port 0 lets the system choose a free port, which port() then reports.
    explicit GameServer(const std::string& script)
        : path_(::testing::TempDir() + "scenesync_script_" + std::to_string(::getpid()) + ".txt"),
          written_((std::ofstream(path_) << script, true)),
          process_({DEVSERVER_PATH, "game", "--port", "0", "--ipv4-only", "--script", path_}) {}
    ~GameServer() { std::remove(path_.c_str()); }
    int port() const { return process_.port(); }
    // The next frame the server dumped: (message id, payload hex).
    std::pair<uint32_t, std::string> NextFrame() {
        // The server's other output shares the stream with the dumps, so lines without the marker
        // are skipped. An empty line ends the search and gives id 0, which no test expects.
        for (std::string line = process_.NextLine(); !line.empty(); line = process_.NextLine()) {
            auto at = line.find(": frame ");
            if (at == std::string::npos) continue;
            // 8 is the length of the marker ": frame ", so the hex starts right behind it.
            std::string hex = line.substr(at + 8);
            while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
            // Less than the 16-byte header: id 0 with the raw text, so that a failed comparison
            // shows what came.
            if (hex.size() < 32) return {0, hex};
            uint32_t id = 0;
            // The id is little-endian in header bytes 8 to 11, hex digits 16 to 23, and is built
            // from the highest byte down: f8010000 gives 1 * 256 + 248 = 504.
            for (int i = 3; i >= 0; --i) id = id * 256 + std::stoul(hex.substr(16 + 2 * i, 2), nullptr, 16);
            return {id, hex.substr(32)};
        }
        return {0, {}};
    }

private:
    // These three members depend on their order, since members are initialised as declared. The
    // path must exist before the script is written, and the temporary stream closes the file at
    // the end of written_'s initialiser, before process_ starts the server that reads it. Moving
    // process_ up would start the server without its script.
    std::string path_;
    bool written_;
    support::DevServerProcess process_;
};

class SceneSyncOnTheServer : public ::testing::Test {
protected:
    // Builds the state a logged-in client would have, without a connection: cleared channels, hub
    // and registries first, then the services, the own character's data and finally the two
    // proxies. Tests that need the own character in the scene call Spawn themselves.
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        framework::ResourceLoader::Instance().Reset();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        EntityRegistry::ResetForTests();
        features::InstallModule102Services();
        features::InstallModule103Services();
        auto own = std::make_shared<framework::LocalPlayerData>();
        // The scripts below refer to the own character by this id, for instance in a record that
        // must be ignored or as the source of a reposition.
        own->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own;
        module102_ = std::make_shared<features::Module102Proxy>();
        module103_ = std::make_shared<features::Module103Proxy>();
    }
    void TearDown() override {
        // Entities are destroyed before the registry forgets them, while the session and the
        // proxies they may use still exist. An entry can be null.
        for (const auto& [key, entity] : EntityRegistry::All())
            if (entity) entity->Destroy();
        EntityRegistry::ResetForTests();
        // A test that fails before Connect has no session to close.
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        module102_.reset();
        module103_.reset();
        scene::LocalPlayer::ResetInstance();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    // Used by tests after their server has started. The session becomes the game connection at the
    // end, when its session data has arrived, so a request sent after Connect has a ready
    // connection to go out on.
    void Connect(GameServer& server) {
        ASSERT_GT(server.port(), 0);
        session_ = NetworkSession::Create();
        session_->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(RunUntil([&] { return session_->HasSessionData(); }));
        ConnectionRegistry::SetFactory(session_);
    }
    // One frame in a fixed order: received data first, then one engine step, then the loader and
    // the event channels. What a record changes is therefore visible to the step of the same
    // frame.
    void Frame() {
        engine::NetQueue::Pump();
        if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        engine::test::Step(1);
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickAll();
    }
    // Runs frames until the condition holds and returns false when the support helper gives up, so
    // callers wrap it in ASSERT_TRUE.
    template <class P>
    bool RunUntil(P done) {
        return support::RunUntil(done, [&] { Frame(); });
    }
    // Null both for an unknown id and for an entity that is not a player. The pointer is not an
    // owner: it is good for as long as something else, normally the registry, holds the entity.
    static scene::PlayerEntity* Player(int64_t id) {
        return dynamic_cast<scene::PlayerEntity*>(EntityRegistry::Get(id).get());
    }

    std::shared_ptr<NetworkSession> session_;
    std::shared_ptr<features::Module102Proxy> module102_;
    std::shared_ptr<features::Module103Proxy> module103_;
};

TEST_F(SceneSyncOnTheServer, AnnouncedPlayersAppearWalkTheirPathsAndLeave) {
    // A third player without a path, one naming the own id (never made),
    // and the removal of the first development player on request.
    net::Msg0006 still;
    still.entityId = 30001;
    still.name = "静立者";
    still.mapX = 100;
    still.mapY = 200;
    still.modelNumber = 1;
    // The same speed as the development players, so the ten frames that suffice for their 160
    // units also cover this player's 60.
    still.speed = dev::kDevSpeed;
    net::Msg0006 own;
    own.entityId = 7;
    net::Msg0007 remove;
    remove.entityId = dev::kDevEntities[0].id;
    net::Msg0348 moveTo;
    moveTo.entityId = 30001;
    moveTo.position = std::make_unique<net::Msg1011>();
    moveTo.position->x = 100;
    moveTo.position->y = 260;
    GameServer server("on login\n  login 0\n  session\n  send 6 0 " + HexOf(still) + "\n  send 6 0 " + HexOf(own) +
                      "\n  entities\n"
                      "on message 504\n  dump\n  send 7 0 " +
                      HexOf(remove) + "\non message 477\n  send 348 0 " + HexOf(moveTo) + "\n");
    // The script reacts to three events: the login announces the players, message 504 removes the
    // first development player, and message 477 sends the standing player on his way. The test
    // sets off the last two itself, so each change can be observed alone.
    Connect(server);
    // The appearances and the first legs of their walk come in separate
    // frames: wait for both.
    ASSERT_TRUE(RunUntil([] {
        for (const auto& e : dev::kDevEntities) {
            scene::PlayerEntity* p = Player(e.id);
            if (!p || !p->IsMoving()) return false;
        }
        return true;
    })) << "the development players did not appear and walk";

    // No wait is needed here. The standing player's record and the one with the own id are sent
    // ahead of the development players, so both have been handled by the time those walk.
    scene::PlayerEntity* standing = Player(30001);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(standing->GetPosition(), engine::Vector2(100, 200));
    EXPECT_EQ(standing->GetData()->Kind, framework::EntityKind::Kind259);
    EXPECT_EQ(EntityRegistry::Get(7), nullptr) << "the own character is not made from a player record";

    for (const auto& e : dev::kDevEntities) {
        scene::PlayerEntity* p = Player(e.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(*p->GetData()->ExtraText, e.name);
        EXPECT_EQ(scene::LookOf(*p->GetPlayerData()).bodyClass, e.modelNumber);
        EXPECT_TRUE(p->IsMoving()) << e.name << " walks the first leg";
        // The appearance's health maximum and the health record after it.
        EXPECT_EQ(p->Values().maxHp, dev::kDevHealth) << e.name;
        EXPECT_EQ(p->Values().hp, dev::kDevHealth) << e.name;
    }
    // 160 map units at speed 2.5 take seven steps of the fixed clock.
    for (int i = 0; i < 10; ++i) Frame();
    // Ten frames leave three to spare after the seven steps, so each walker has stopped, exactly
    // on its end point.
    for (const auto& e : dev::kDevEntities) {
        scene::PlayerEntity* p = Player(e.id);
        EXPECT_FALSE(p->IsMoving()) << e.name;
        EXPECT_EQ(p->GetPosition(), engine::Vector2(float(e.walkX), float(e.walkY))) << e.name;
    }

    // Msg0504 asks the script for the removal.
    features::Module102Requests::SendMsg0504(-3);
    auto [id, payload] = server.NextFrame();
    EXPECT_EQ(id, 504u);
    // 08 is the tag of field 1, and -3 takes ten bytes because a negative int32 is widened to 64
    // bits before it is written.
    EXPECT_EQ(payload, "08fdffffffffffffffff01");
    ASSERT_TRUE(RunUntil([] { return !EntityRegistry::Get(dev::kDevEntities[0].id); }));
    // The removal takes out the named player and leaves the other one.
    EXPECT_NE(Player(dev::kDevEntities[1].id), nullptr);

    // Msg0477 asks for the standing player's move to a point.
    features::Module102Requests::SendMsg0477(1);
    ASSERT_TRUE(RunUntil([&] { return standing->IsMoving(); }));
    for (int i = 0; i < 10; ++i) Frame();
    // 60 units from (100, 200), covered well within the ten frames.
    EXPECT_EQ(standing->GetPosition(), engine::Vector2(100, 260));
}

TEST_F(SceneSyncOnTheServer, RequestsGoOutByteForByte) {
    // Each request is dumped by the script and read back with its own NextFrame, so sends and
    // reads have to stay in step.
    GameServer server("on message 246\n  dump\non message 8\n  dump\non message 407\n  dump\n");
    Connect(server);
    // The drop id keeps all 64 bits.
    features::Module102Requests::SendMsg0246((int64_t(1) << 40) + 5);
    auto [id, payload] = server.NextFrame();
    EXPECT_EQ(id, 246u);
    // 85 holds the low seven bits, 5, with the continuation bit; four empty groups follow, and 20
    // is bit 40 seen from bit 35. An id cut to 32 bits would have gone out as 0805.
    EXPECT_EQ(payload, "08858080808020");
    // (2.9, -2.9) goes out as (2, -2), then the value and the rate 100.
    features::Module102Requests::SendMsg0008({engine::Vector2(2.9f, -2.9f)}, 7);
    std::tie(id, payload) = server.NextFrame();
    EXPECT_EQ(id, 8u);
    // 0a0d opens a point of 13 bytes: 0802 is x 2, then the tag 10 and ten bytes for y -2. The cut
    // goes towards zero, so -2.9 becomes -2 and not -3. 1007 is the value and 1864 the rate.
    EXPECT_EQ(payload, "0a0d080210feffffffffffffffff0110071864");
    // Mode 3 with -1 leaves field 3 out; mode 2 with 7 too, and is remembered.
    features::Module102Requests::SendMsg0407(3, -1);
    std::tie(id, payload) = server.NextFrame();
    EXPECT_EQ(payload, "0803");
    features::Module102Requests::SendMsg0407(3, 9);
    std::tie(id, payload) = server.NextFrame();
    // Mode 3 with a real value: 18 09 is field 3. Together with the request before it, this shows
    // that -1 stands for no value.
    EXPECT_EQ(payload, "08031809");
    features::Module102Requests::SendMsg0407(2, 7);
    std::tie(id, payload) = server.NextFrame();
    EXPECT_EQ(payload, "0802");
    // The remembered mode is needed later, when the reply to the jump arrives.
    EXPECT_EQ(module102_->LastJumpMode, 2);
}

// The scene's requests go out through the proxy, the same bytes; without
// the proxy nothing goes out.
TEST_F(SceneSyncOnTheServer, TheScenesRequestsAreTheProxys) {
    // Message 55 is the table request: its two entries, found by the proxy's own keys, become
    // fields 1 and 2.
    GameServer server("on message 246\n  dump\non message 55\n  dump\n");
    Connect(server);
    // The result tells whether there was a sender to take the request, which is what the last
    // check of this test turns round.
    EXPECT_TRUE(framework::SceneRequests::SendPickUp((int64_t(1) << 40) + 5));
    auto [id, payload] = server.NextFrame();
    EXPECT_EQ(id, 246u);
    EXPECT_EQ(payload, "08858080808020");
    const std::unordered_map<std::string, engine::Value> table{
        {features::Module102Proxy::kTableModeKey, engine::Value(int32_t(2))},
        {features::Module102Proxy::kTableValueKey, engine::Value(int32_t(5))}};
    EXPECT_TRUE(framework::SceneRequests::SendTable(engine::Value(table)));
    std::tie(id, payload) = server.NextFrame();
    EXPECT_EQ(id, 55u);
    EXPECT_EQ(payload, "08021005");

    // Gives up the fixture's proxy early; TearDown resets the same pointer again, which is
    // harmless on an empty one.
    module102_.reset();
    EXPECT_FALSE(framework::SceneRequests::SendPickUp(5)) << "no sender once the proxy has gone";
}

TEST_F(SceneSyncOnTheServer, ASetPositionNeedsCodeZeroTheGroupIdDoesNot) {
    // Three records with different numbers, so the values left at the end tell which of them took
    // effect: the refused place (1, 2) with group 3, the accepted place (30, 40) with group 5, and
    // group 9 under the code -1.
    net::Msg0056 refused;
    refused.mapX = 1;
    refused.mapY = 2;
    refused.groupId = 3;
    net::Msg0056 placed;
    placed.mapX = 30;
    placed.mapY = 40;
    placed.groupId = 5;
    net::Msg0635 group;
    group.groupId = 9;
    GameServer server("on message 504\n  send 56 -1 " + HexOf(refused) + "\n  send 56 0 " + HexOf(placed) +
                      "\n  send 635 -1 " + HexOf(group) + "\n");
    Connect(server);
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // Set by hand so that the accepted placement has a suspension to end.
    framework::SoundSettings::Suppressed = true;
    features::Module102Requests::SendMsg0504(0);
    // 9 comes with the last record, so both placements have been handled when the wait is over.
    // That this value arrives at all shows that the group record is applied in spite of its code
    // -1.
    ASSERT_TRUE(RunUntil([&] { return own->Field34 == 9; }));
    EXPECT_EQ(own->MapX, 30);
    EXPECT_EQ(own->MapY, 40);
    EXPECT_FALSE(framework::SoundSettings::Suppressed) << "an arrival ends a suspension of the sound";
}

TEST_F(SceneSyncOnTheServer, GroupTitleAndPartyReachTheHostilityRule) {
    // Player 30002 comes with group 900 and the side title 1000060; player
    // 30003 without either, then changes group and gains the other side's
    // title; the own party holds the own character and 30002.
    net::Msg0006 a;
    a.entityId = 30002;
    a.modelNumber = 1;
    a.affiliationId = 900;
    a.extraEntryId = 1000060;
    net::Msg0006 b;
    b.entityId = 30003;
    b.modelNumber = 1;
    net::Msg0190 regroup;
    regroup.entityId = 30003;
    // Kind 5 carries the group and its name; kind 4 in the next record carries the title. Both go
    // to 30003, who appeared without either.
    regroup.kind = 5;
    regroup.affiliationId = 901;
    regroup.affiliationName = "北境";
    net::Msg0190 retitle;
    retitle.entityId = 30003;
    retitle.kind = 4;
    retitle.extraEntryId = 1000059;
    net::Msg0197 party;
    party.characterId = 7;
    // The own character is listed among the members too, and the check on TeamMembers expects both
    // ids in this order.
    for (int64_t id : {int64_t(7), int64_t(30002)}) {
        auto& member = party.entries.emplace_back(std::make_unique<net::Msg1045>());
        member->entryId = id;
        member->name = "队员";
    }
    net::Msg0251 removed;
    removed.removedFlag = 1;
    // The fixture has no party module. It is registered before Connect because the script sends
    // the party list right with the login.
    auto partyModule = std::make_shared<features::Module97Proxy>();
    partyModule->OnRegister();
    GameServer server("on login\n  login 0\n  session\n  send 6 0 " + HexOf(a) + "\n  send 6 0 " + HexOf(b) +
                      "\n  send 190 0 " + HexOf(regroup) + "\n  send 190 0 " + HexOf(retitle) + "\n  send 197 0 " +
                      HexOf(party) + "\non message 504\n  send 251 0 " + HexOf(removed) + "\n");
    Connect(server);
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // The party list is the last record of the login, so the two players, the new group and the
    // new title are in place once it shows.
    ASSERT_TRUE(RunUntil([&] { return own->TeamActive; })) << "the party list did not arrive";
    scene::PlayerEntity* first = Player(30002);
    scene::PlayerEntity* second = Player(30003);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetPlayerData()->GroupId, 900);
    EXPECT_EQ(second->GetPlayerData()->GroupId, 901);
    EXPECT_EQ(first->GetData()->Stats.at(ui::GameGlobals::kGroupStatKey), 1000060);
    EXPECT_EQ(second->GetData()->Stats.at(ui::GameGlobals::kGroupStatKey), 1000059);
    EXPECT_EQ(own->TeamMembers, (std::vector<int64_t>{7, 30002}));
    EXPECT_TRUE(features::Module97StateOf(*own).IsLeader);

    // The rule on the maps that read these values.
    const auto hostile = [&](int32_t map, scene::PlayerEntity* p) {
        // Writes the map into the own character's data, where the rule looks it up, so the choice
        // stays in force after the call.
        own->MapId = map;
        return ui::GameGlobals::IsHostile(*p->GetData());
    };
    // The own title now equals the first player's 1000060, while the second one holds 1000059.
    own->Stats[ui::GameGlobals::kGroupStatKey] = 1000060;
    EXPECT_FALSE(hostile(30001, first)) << "same side";
    EXPECT_TRUE(hostile(30001, second)) << "the other side";
    // 901 is the second player's group and the first one has 900. On this map the answers turn
    // round compared with the title check above.
    own->GroupId = 901;
    EXPECT_TRUE(hostile(30201, first));
    EXPECT_FALSE(hostile(30201, second)) << "same guild";
    // On map 40004 with this route mode the party decides: 30002 is a member and is spared, while
    // 30003 is hostile although he shares the own group 901.
    ui::GameGlobals::RouteMode = 2;
    EXPECT_FALSE(hostile(40004, first)) << "party member";
    EXPECT_TRUE(hostile(40004, second));
    // A static that the fixture does not reset, put back for the tests that follow. The checks
    // above are done with it.
    ui::GameGlobals::RouteMode = 0;

    // A removal from the party empties the team record.
    features::Module102Requests::SendMsg0504(0);
    ASSERT_TRUE(RunUntil([&] { return !own->TeamActive; })) << "the removal did not arrive";
    EXPECT_TRUE(own->TeamMembers.empty());
}

TEST_F(SceneSyncOnTheServer, TheOwnCharactersRepliesReachItsState) {
    framework::TextTable::Load("100224=传送成功\n100225=已前往\n");
    support::NoticeLog notices;
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // The character's data has to be filled before Spawn, which hands it to the scene entity used
    // below.
    own->Field6 = 2;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    net::Msg0357 hold;  // value 0: the end effect plays
    // The script answers one cast with two replies: first the refusal -3, then a success, both
    // without a body. The hold starts on message 504 and ends on message 477.
    GameServer server(
        "on message 54\n  dump\n  send 54 -3\n  send 54 0\n"
        "on message 504\n  send 357 0 " +
        HexOf(hold) +
        "\n"
        "on message 477\n  send 358 0\n"
        "on message 407\n  dump\n  send 407 0\n");
    Connect(server);

    // The own skill caster's cast refused: the proxy remembers the skill the
    // caster had pending, which the caster forgets; the success that follows,
    // outside combo step 3, keeps it.
    auto ownCaster = std::make_unique<scene::SkillCaster>();
    scene::SkillCaster* caster = ownCaster.get();
    // Loads the skill and sends the cast, which leaves 100000001 pending in the caster until the
    // reply comes.
    caster->LoadSkill(100000001);
    caster->SendCast(1);
    EXPECT_EQ(server.NextFrame().first, 54u);
    // The pending skill going back to 0 is the sign that the refusal has reached the caster.
    ASSERT_TRUE(RunUntil([&] { return caster->LastSkillId() == 0; })) << "no refusal arrived";
    // These frames give the success reply, sent right behind the refusal, time to be handled.
    // Without them the check could pass before that reply had a chance to change the remembered
    // skill.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(features::Module102Proxy::RefusedNavigatorId, 100000001);

    // The proxy's own action request.
    scene::SkillRequest order;
    order.skillId = 100000001;
    order.point = engine::Vector2(12.7f, -3.2f);
    features::Module102Requests::SendMsg0054(engine::Value(order));
    auto [id, payload] = server.NextFrame();
    EXPECT_EQ(id, 54u);
    // 81c2d72f is the skill id 100000001; 0c is x 12, and y goes out as -3, both cut towards zero.
    // 45 is the tag of field 8 as a four-byte value, written although it is zero.
    EXPECT_EQ(payload, "0881c2d72f100c18fdffffffffffffffff014500000000");

    // The hold stops the own character and plays its animation; the hold's end frees it.
    player.moving = true;
    features::Module102Requests::SendMsg0504(0);
    ASSERT_TRUE(RunUntil([&] { return own->HoldFlag; }));
    // The flag in the data and the entity's state change together, so these checks need no further
    // wait.
    EXPECT_FALSE(player.IsMoving());
    EXPECT_EQ(player.animState, 3);
    EXPECT_FALSE(player.CanAct());
    features::Module102Requests::SendMsg0477(0);
    ASSERT_TRUE(RunUntil([&] { return !own->HoldFlag; }));

    // The jump reply names the mode of the request it answers.
    features::Module102Requests::SendMsg0407(2, 0);
    std::tie(id, payload) = server.NextFrame();
    EXPECT_EQ(id, 407u);
    // The scripted reply has no body, so the mode cannot come from it: the text follows from the
    // request before, here mode 2 with text 100224.
    ASSERT_TRUE(RunUntil([&] { return !notices.shown.empty() && notices.shown.back() == "传送成功"; }));
    // The remembered skill is a static that outlives the proxy and the fixture, so it is cleared
    // for the tests after this one.
    features::Module102Proxy::RefusedNavigatorId = 0;
}

namespace {
// The main panel's slot row, as the skill bar receives it.
class SlotRow final : public features::IEffectSlotViews {
public:
    // Each call is kept as its own entry, so a test can wait for the first list, count the lists
    // and look at the latest.
    void FillSlots(const std::vector<int32_t>& slots) override { filled.push_back(slots); }
    void SetSlotsEnabled(bool) override {}
    std::vector<std::vector<int32_t>> filled;
};
}  // namespace

// The development world's own answers to the Module102 requests, from its
// script file: the map entry's place, group and slot list, the slot list
// after a skill's level rises, the jump's move and the guide step's hold
// (the map's objects are the stateful world's: world_objects_test.cpp).
TEST_F(SceneSyncOnTheServer, TheDevelopmentWorldAnswersTheOwnCharactersRequests) {
    framework::TextTable::Load("100224=传送成功\n100225=已前往\n");
    support::NoticeLog notices;
    SlotRow row;
    engine::ScopedService<features::IEffectSlotViews> rowService(&row);
    // A fresh empty list, so what it holds later can only have come from the server's answer.
    features::Module93Data::Slots = std::make_shared<std::vector<int32_t>>();
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    own->Field6 = 1;
    // A place other than the map entry's (400, 800), so that the move can be seen.
    own->MapX = 120;
    own->MapY = 130;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module102.script").rdbuf();
    // A file that cannot be opened adds nothing to the stream, so the empty text stops the test
    // here, before a server is started without rules.
    ASSERT_FALSE(world.str().empty());
    GameServer server(world.str());
    Connect(server);

    features::Module102Requests::SendRequest10400703();
    // The place and the group are checked straight after this wait, so they have to arrive no
    // later than the slot list does.
    ASSERT_TRUE(RunUntil([&] { return !row.filled.empty(); })) << "no slot list after the map entry";
    EXPECT_EQ(own->MapX, 400);
    EXPECT_EQ(own->MapY, 800);
    EXPECT_EQ(own->Field34, 1);
    EXPECT_EQ(row.filled.back(), (std::vector<int32_t>{0, 1002, 1001, 0, 0}));
    // The list is the skill bar's; its slot 0 is the main screen's default
    // skill, none without the main screen.
    EXPECT_EQ(*features::Module93Data::Slots, (std::vector<int32_t>{0, 1002, 1001, 0, 0}));

    // Sent directly over the connection as the message itself, without a helper of the request
    // class.
    net::Msg0664 levelUp;
    levelUp.skillId = 1002;
    session_->GetConnection()->Send(levelUp);
    // Waits for exactly two lists: the one from the map entry and the one that answers the level.
    ASSERT_TRUE(RunUntil([&] { return row.filled.size() == 2; })) << "no slot list after the level";

    // Moves the character away from (400, 800). The data's x is set as well, because the wait for
    // 400 further down would otherwise be met by the value left from the map entry.
    player.SetMapPosition(150, 160);
    own->MapX = 150;
    features::Module102Requests::SendMsg0407(1, 0);
    ASSERT_TRUE(RunUntil([&] { return !notices.shown.empty(); }));
    // Mode 1 brings text 100225.
    EXPECT_EQ(notices.shown.back(), "已前往");
    ASSERT_TRUE(RunUntil([&] { return own->MapX == 400; })) << "the jump did not move the own character";
    EXPECT_EQ(own->MapY, 800);

    features::Module102Requests::SendRequest10400706();
    // Two waits, for the start and for the end of the hold. The end comes from the world's script
    // without another request.
    ASSERT_TRUE(RunUntil([&] { return player.animState == 3; })) << "the guide step's hold did not arrive";
    ASSERT_TRUE(RunUntil([&] { return !own->HoldFlag; }));
}

// With the map entry the development world lists the players around the
// own character, which the main screen's target list (附近) shows.
TEST_F(SceneSyncOnTheServer, TheWorldsEntryListsThePlayersAroundForTheTargetList) {
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    // Here the support helper puts the world's script together from the folder and the module
    // name.
    GameServer server(support::WorldScript(WORLD_DIR, "module103"));
    Connect(server);
    features::Module102Requests::SendRequest10400703();
    // The names are compared below as a whole list, so both their number and their order count.
    ASSERT_TRUE(RunUntil([&] { return !own->PlayerEntries.empty(); })) << "no players listed with the entry";
    std::vector<std::string> names;
    for (const auto& entry : own->PlayerEntries) names.push_back(entry.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"巡山客", "采药人"}));
}

// The development world's developer command module103_relog: the first
// development player takes a new id (the record's kind 7), then his
// companion does (the linked actor's new id) and follows him under it.
TEST_F(SceneSyncOnTheServer, TheWorldsRelogGivesAPlayerAndHisCompanionNewIds) {
    std::stringstream world;
    // The login part is written here, ahead of the file's own rules, because the test needs the
    // development players announced at once.
    world << "on login\n  login 0\n  session\n  entities\n"
          << std::ifstream(std::string(WORLD_DIR) + "/module103.script").rdbuf();
    GameServer server(world.str());
    Connect(server);
    const auto& first = dev::kDevEntities[0];
    // Waits for both, since the companion has an id and an entity of his own.
    ASSERT_TRUE(RunUntil([&] { return Player(first.id) && EntityRegistry::Get(first.companion); }))
        << "the first development player and his companion did not appear";
    // Owning pointers, taken before the ids change. They allow the later checks to tell a renamed
    // entity from a new one made in its place.
    const framework::EntityPtr player = EntityRegistry::Get(first.id);
    const framework::EntityPtr companion = EntityRegistry::Get(first.companion);

    net::Msg0012 relog;
    relog.commandWord = "module103_relog";
    session_->GetConnection()->Send(relog);
    // The companion is renamed after the player, so his new id means that the player's change has
    // been handled too.
    ASSERT_TRUE(RunUntil([] { return EntityRegistry::Get(20013) != nullptr; })) << "the companion kept its id";
    // The same object under the new key, with its data renamed to match. The old key has to be
    // gone, or one player would be found under two ids.
    EXPECT_EQ(EntityRegistry::Get(20003), player);
    EXPECT_EQ(player->GetData()->EntityId, 20003);
    EXPECT_EQ(EntityRegistry::Get(first.id), nullptr);
    EXPECT_EQ(EntityRegistry::Get(20013), companion);
    EXPECT_EQ(companion->GetData()->EntityId, 20013);
    EXPECT_EQ(EntityRegistry::Get(first.companion), nullptr);
    auto* linked = dynamic_cast<scene::CompanionActorEntity*>(companion.get());
    ASSERT_NE(linked, nullptr);
    // The owner link survives both changes: the companion still resolves to the very entity he
    // followed before.
    EXPECT_EQ(linked->GetOwner().get(), dynamic_cast<scene::ActorEntity*>(player.get()));
}

TEST_F(SceneSyncOnTheServer, EffectsAndRepositionsOfTheAnnouncedPlayers) {
    const auto& first = dev::kDevEntities[0];
    net::Msg0150 effect;
    effect.entityId = first.id;
    effect.effectId = 9001;
    // The value of the nested detail becomes the stack count of the waiting effect, checked at the
    // end.
    effect.detail->value = 2;
    net::Msg0655 move;
    move.entityId = dev::kDevEntities[1].id;
    move.x = 400;
    move.y = 500;
    net::Msg0655 fromOwn;
    fromOwn.entityId = move.entityId;
    fromOwn.x = 1;
    // The source is the own character's id, which is the one difference in kind from the record
    // before. If it were applied, the player would end at x 1.
    fromOwn.sourceId = 7;
    GameServer server(
        "on login\n  login 0\n  session\n  entities\n"
        "on message 504\n  send 150 0 " +
        HexOf(effect) + "\n  send 655 0 " + HexOf(move) + "\n  send 655 0 " + HexOf(fromOwn) + "\n");
    Connect(server);
    ASSERT_TRUE(RunUntil([] { return Player(dev::kDevEntities[0].id) && Player(dev::kDevEntities[1].id); }));
    // The second player stands in the scene with a model; the first one's
    // model is still missing.
    scene::PlayerEntity* second = Player(dev::kDevEntities[1].id);
    // Ends the walk from the announcement, so that a later position can only be due to the
    // reposition records.
    second->Stop();
    // The model is given by hand to this player alone; the first one goes without, which is what
    // the effect check relies on.
    second->modelObject = engine::GameObject::Create("model");
    features::Module102Requests::SendMsg0504(0);
    ASSERT_TRUE(RunUntil([&] { return second->GetPosition() == engine::Vector2(400, 500); }))
        << "the reposition moves the player at once";
    // The skipped record follows the applied one directly. These frames let it be handled before
    // the position is checked a second time.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(second->GetPosition(), engine::Vector2(400, 500)) << "one sent by the own character is skipped";
    const auto& waiting = Player(first.id)->statusList;
    ASSERT_EQ(waiting.size(), 1u) << "without its model the effect waits on the entity";
    EXPECT_EQ(waiting[0].kind, 9001);
    EXPECT_EQ(waiting[0].stackCount, 2);
}

TEST_F(SceneSyncOnTheServer, PopupsAndPlayerValuesFromTheServer) {
    framework::TextTable::Load("107606={0}攻击了你\n");
    // A static that the timed text depends on; the end of the test puts its default back.
    framework::SceneMath::MapIdText = features::module103_names::kTimedTextMapKey;
    support::NoticeLog notices;
    ui::NamedPopupEntry::ResetForTests();
    ui::ConfigDetailPopup::killer.reset();
    net::Msg0006 a;
    a.entityId = 30002;
    a.modelNumber = 1;
    // The first of ten records that message 504 sets off. Kind 6 carries one numbered value, which
    // ends up in F25.
    net::Msg0190 attr;
    attr.entityId = 30002;
    attr.kind = 6;
    attr.playerValue25 = 250;
    // Sent with the result code 3, ahead of the pair 8 and 9 under code 0. Different numbers in
    // the two records make it visible which one was applied.
    net::Msg0583 refused;
    refused.entityId = 30002;
    refused.firstValue = 1;
    net::Msg0583 pair;
    pair.entityId = 30002;
    pair.firstValue = 8;
    pair.secondValue = 9;
    // The name is shown in square brackets as the player's extra text, and mode 1 marks the player
    // as selected.
    net::Msg0834 mark;
    mark.entityId = 30002;
    mark.name = "目标";
    mark.mode = 1;
    // The number becomes the popup's name as text, so 12 is looked up as "12".
    net::Msg0928 numbered;
    numbered.popupNumber = 12;
    net::Msg0621 killer;
    killer.name = "刺客";
    net::Msg0649 warning;
    warning.name = "刺客";
    warning.attackerId = 30002;
    net::Msg0736 timed;
    timed.value = 5;
    net::Msg0736 timedRefused;
    timedRefused.value = 6;
    GameServer server("on login\n  login 0\n  session\n  send 6 0 " + HexOf(a) + "\non message 504\n  send 190 0 " +
                      HexOf(attr) + "\n  send 583 3 " + HexOf(refused) + "\n  send 583 0 " + HexOf(pair) +
                      "\n  send 834 0 " + HexOf(mark) + "\n  send 928 0 " + HexOf(numbered) +
                      "\n  send 925 0\n  send 621 0 " + HexOf(killer) + "\n  send 736 3 " + HexOf(timedRefused) +
                      "\n  send 736 0 " + HexOf(timed) + "\n  send 649 0 " + HexOf(warning) + "\n");
    // The player's record comes with the login, and all the others wait for message 504, so they
    // find the player already in the registry.
    Connect(server);
    ASSERT_TRUE(RunUntil([] { return Player(30002) != nullptr; }));
    features::Module102Requests::SendMsg0504(0);
    // The warning is sent last and is the notice waited for, so the effects of the earlier records
    // can be checked without further frames.
    ASSERT_TRUE(RunUntil([&] { return !notices.shown.empty(); })) << "the warning (the last record) did not arrive";
    framework::PlayerData* d = Player(30002)->GetPlayerData();
    const features::Module103PlayerValues& v = features::ValuesOf(*d);
    EXPECT_EQ(v.F25, 250);
    EXPECT_EQ(v.F30, 8) << "the refused pair changed nothing, the next one applied";
    EXPECT_EQ(v.F31, 9);
    EXPECT_EQ(d->ExtraText, "[目标]");
    EXPECT_TRUE(Player(30002)->IsSelected());
    // Compares the whole list: the name is put into text 107606 in place of {0}, and none of the
    // other records has left a notice.
    EXPECT_EQ(notices.shown, std::vector<std::string>{"刺客攻击了你"});
    EXPECT_EQ(features::TargetMemory::LastAttackerId, 30002);
    ASSERT_TRUE(ui::ConfigDetailPopup::killer);
    EXPECT_EQ(ui::ConfigDetailPopup::killer->name, "刺客");
    const auto& popups = ui::NamedPopupEntry::Popups();
    // The popup of message 925, which has no body, goes under a fixed name instead of a number.
    EXPECT_TRUE(popups.count("12")) << "the numbered popup";
    EXPECT_TRUE(popups.count(features::module103_names::kFixedPopupName)) << "the body-less popup";
    // The fixture does not reset these four, so values left here would be seen by later tests in
    // the same program.
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
    ui::ConfigDetailPopup::killer.reset();
    ui::NamedPopupEntry::ResetForTests();
    features::TargetMemory::Reset();
}

}  // namespace
