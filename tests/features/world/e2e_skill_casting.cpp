// The caster's basic attacks against the development game server (devserver
// game on 127.0.0.1): the Msg0054 frames as the server received them, with
// their combo steps on the fixed clock, and the refusal that steps the
// combo back. The requests go out through the Module102 proxy.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../scene/combat/CombatFixture.h"
#include "../../support/DevServerProcess.h"
#include "engine/core/Testing.h"
#include "engine/io/Socket.h"
#include "engine/render/Animator.h"
#include "features/module102/Module102.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "net/messages/Msg0054.h"
#include "net/messages/Msg1021.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/player/PlayerEntity.h"
#include "scene/services/ErrorCodeTable.h"
#include "scene/services/SceneServices.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ModelAnimator.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace scene;
using namespace scene::test;
using framework::ConnectionRegistry;
using framework::NetworkSession;

namespace {

std::string SkillCastingHexOf(net::MessageBase& m) {
    return support::ScriptHex(framework::MessageEncoder::Serialize(m));
}

// `devserver game` with a script, for the life of the object.
struct SkillCastingGameServer : support::ScriptedGameServer {
    explicit SkillCastingGameServer(const std::string& script) : ScriptedGameServer(DEVSERVER_PATH, script) {}
};

class SkillCastingOnTheServer : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        world.Add(Monster(1, 330, 300));
        SkillTargetState::selectedTargetId = 1;
        features::InstallModule102Services();
        requests_ = std::make_unique<features::Module102Proxy>();
    }
    void TearDown() override {
        caster_.reset();
        requests_.reset();
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        CombatTest::TearDown();
    }
    // Logs in, makes the session the main connection and makes the caster
    // (which listens for the skill replies) with the real sender.
    void Connect(SkillCastingGameServer& server) {
        ASSERT_TRUE(support::LogIn(session_, server.port(), [&](auto done) { return RunUntil(done); }));
        ConnectionRegistry::SetFactory(session_);
        caster_ = std::make_unique<SkillCaster>();
        caster_->LoadSkill(kBasic);
    }
    template <class P>
    bool RunUntil(P done) {
        return support::RunUntil(done, [&] {
            engine::NetQueue::Pump();
            if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        });
    }
    void AttackAt(double t) {
        clockNow = t;
        caster_->SetTarget(CastTarget::Entity(1));
        caster_->Tick();
    }
    static std::string Expected(int32_t step) {
        net::Msg0054 m;
        m.skillId = kBasic;
        m.x = 330;
        m.y = 300;
        auto target = std::make_unique<net::Msg1021>();
        target->entityId = 1;
        m.targets.push_back(std::move(target));
        m.comboStep = step;
        m.selectedTargetId = 1;
        return SkillCastingHexOf(m);
    }

    std::shared_ptr<NetworkSession> session_;
    std::unique_ptr<SkillCaster> caster_;
    std::unique_ptr<features::Module102Proxy> requests_;
    engine::ScopedService<ISkillSender> realSender_{nullptr};
};

TEST_F(SkillCastingOnTheServer, BasicAttacksSendTheirComboSteps) {
    SkillCastingGameServer server("on message 54\n  dump\n");
    Connect(server);
    const std::vector<std::pair<double, int32_t>> attacks = {{100.0, 1}, {101.0, 2}, {101.9, 3},
                                                             {102.9, 1}, {105.0, 1}, {106.0, 2}};
    for (const auto& [t, step] : attacks) {
        AttackAt(t);
        EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{54, Expected(step)})) << "at " << t;
    }
    EXPECT_DOUBLE_EQ(SkillCaster::lastRequestTime, 106.0);
    EXPECT_DOUBLE_EQ(SkillCaster::requestGap, 0.5);
}

// The refusal's code is shown as its text from the error-code table.
struct Notices : framework::INoticeService {
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

TEST_F(SkillCastingOnTheServer, ARefusedAttackStepsTheComboBackAndShowsTheErrorText) {
    scene::ErrorCodeTable::ResetForTests();
    scene::InstallSceneServices();
    scene::ErrorCodeTable::Load("-1007=系统错误\n");
    Notices notices;
    engine::ScopedService<framework::INoticeService> noticeSlot(&notices);
    SkillCastingGameServer server("on message 54\n  dump\n  send 54 -1007\n");
    Connect(server);
    AttackAt(100.0);
    EXPECT_EQ(server.NextFrame().second, Expected(1));
    ASSERT_TRUE(RunUntil([&] { return caster_->LastSkillId() == 0; })) << "no refusal arrived";
    AttackAt(101.0);
    EXPECT_EQ(server.NextFrame().second, Expected(2));
    ASSERT_TRUE(RunUntil([&] { return caster_->LastSkillId() == 0; }));
    EXPECT_EQ(caster_->ComboStep(), 1);
    EXPECT_DOUBLE_EQ(SkillCaster::requestGap, 0);
    AttackAt(101.5);
    EXPECT_EQ(server.NextFrame().second, Expected(2)) << "step 2 again, not 3";
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"系统错误", "系统错误"}));
    scene::ErrorCodeTable::ResetForTests();
}

// The scene's own character attacks a registered monster: the fight code
// reads the scene's entity registry and the own character (no stand-in
// world), the character's action routine casts on arrival and the
// character's skill caster goes on with the combo while it acts on the target.
class OwnCharacterAttacksOnTheServer : public SkillCastingOnTheServer {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        SkillCastingOnTheServer::SetUp();
        auto own = framework::DataManager::Instance().LocalPlayer;
        own->MapId = 10001;
        own->MapX = 300;
        own->MapY = 300;
        auto data = std::make_shared<ActorData>();
        data->EntityId = 1;
        data->Kind = framework::EntityKind::Kind261;
        data->KindText = "201000001";
        data->MapX = 330;
        data->MapY = 300;
        data->hp = data->maxHp = 100;
        monster_ = std::make_shared<ActorEntity>();
        monster_->SetEntityData(data);
        monster_->EnsureRoot();
        monster_->PlaceAt(330, 300);
        ui::EntityRegistry::Add(monster_);
    }
    void TearDown() override {
        ResetLocalPlayer();
        ui::EntityRegistry::Clear();
        monster_.reset();
        SkillCastingOnTheServer::TearDown();
        framework::EventChannels::ClearAll();
        engine::test::Shutdown();
    }
    void ConnectOnly(SkillCastingGameServer& server) {
        ASSERT_GT(server.port(), 0);
        session_ = NetworkSession::Create();
        session_->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(session_->GetConnection()->IsConnected());
        ASSERT_TRUE(RunUntil([&] { return session_->HasSessionData(); })) << "no session data";
        ConnectionRegistry::SetFactory(session_);
    }

    // The scene's answer for a tapped actor that the own character may
    // attack (this world's monster): it is walked to and attacked.
    struct SceneTargeting : ITargetingHost {
        bool Navigate(const ActorEntity&) override { return true; }
    };
    std::shared_ptr<ActorEntity> monster_;
    SceneTargeting targeting_;
    engine::ScopedService<ITargetingHost> targetingSlot_{&targeting_};
    SceneCombatWorld sceneWorld_;
    SceneLocalPlayerHost ownHost_;
    engine::ScopedService<ICombatWorld> sceneWorldSlot_{&sceneWorld_};
    engine::ScopedService<ILocalPlayerHost> ownHostSlot_{&ownHost_};
};

TEST_F(OwnCharacterAttacksOnTheServer, ATapOnAMonsterInReachSendsTheBasicAttackAndTheComboGoesOn) {
    SkillCastingGameServer server("on message 54\n  dump\n");
    ConnectOnly(server);
    SpawnOwnCharacter(framework::DataManager::Instance().LocalPlayer);
    SkillCaster* caster = OwnSkillCaster();
    ASSERT_NE(caster, nullptr);
    ASSERT_EQ(SkillCaster::Current(), caster);
    EXPECT_EQ(caster->CurrentSkill().id, kBasic) << "the caster starts on the class's basic attack";
    LocalPlayer* player = LocalPlayer::Instance();
    ASSERT_NE(player, nullptr);

    player->SetTarget(monster_);
    ASSERT_EQ(player->GetActionMode(), LocalPlayer::kModeCast);
    EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{54, Expected(1)}));

    // The scene's ticks: the caster attacks again once the step interval has
    // passed, the second step of the combo.
    clockNow = 101.0;
    for (int i = 0; i < 3 && SkillCaster::lastRequestTime != 101.0; ++i) framework::EventChannels::TickAll();
    ASSERT_DOUBLE_EQ(SkillCaster::lastRequestTime, 101.0) << "no second attack";
    EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{54, Expected(2)}));
}

// An object of the map that came into view by its configuration row (a herb
// to gather, 505...) is known by that row's key: the target list puts the
// monsters before it, so the target switch picks what the attack fights.
TEST_F(OwnCharacterAttacksOnTheServer, AMapObjectIsKnownByItsRowsKeyAndComesAfterTheMonsters) {
    auto herbData = std::make_shared<ActorData>();
    herbData->EntityId = 60001;
    herbData->Kind = framework::EntityKind::Kind261;
    herbData->ConfigKey = "505000025";
    herbData->ExtraText = "灵草";
    auto herb = std::make_shared<ActorEntity>();
    herb->SetEntityData(herbData);
    const Combatant herbSeen = CombatantOf(*herb), wolfSeen = CombatantOf(*monster_);
    EXPECT_EQ(herbSeen.keyText, "505000025");
    EXPECT_TRUE(TextRules::HasFixedPrefix(herbSeen.keyText));
    EXPECT_EQ(wolfSeen.keyText, "201000001") << "a key text of its own stays";
    const TargetCandidateComparer order(framework::DataManager::Instance().LocalPlayer->EntityId);
    EXPECT_LT(order.Compare(TargetCandidate(wolfSeen, 200), TargetCandidate(herbSeen, 10)), 0)
        << "the farther monster first";
}

// A player's state value (its record's field) is the status the PK rules
// read: 98 and 99 may be attacked in PK mode 4, any other not.
TEST_F(OwnCharacterAttacksOnTheServer, APlayersStateValueIsItsStatusForTheFightRules) {
    for (const int32_t state : {98, 99, 97, 0}) {
        auto data = std::make_shared<framework::PlayerData>();
        data->EntityId = 20001;
        data->Kind = framework::EntityKind::Kind259;
        data->Field12 = state;
        auto other = std::make_shared<PlayerEntity>();
        other->SetEntityData(data);
        const Combatant seen = CombatantOf(*other);
        EXPECT_TRUE(seen.isPlayer) << state;
        EXPECT_EQ(seen.status, state);
    }
}

// The own character's waiting cast: an idle model (no model playing yet)
// drops the stale cast at the next step, and the steps go on.
TEST_F(OwnCharacterAttacksOnTheServer, AnIdleOwnModelDropsAStaleWaitingCast) {
    SkillCastingGameServer server("on message 54\n  dump\n");
    ConnectOnly(server);
    SpawnOwnCharacter(framework::DataManager::Instance().LocalPlayer);
    LocalPlayer* player = LocalPlayer::Instance();
    ASSERT_NE(player, nullptr);
    player->SetTarget(monster_);
    EXPECT_EQ(server.NextFrame(), (std::pair<uint32_t, std::string>{54, Expected(1)}));

    player->waitingCast = std::make_shared<SkillRequest>();
    clockNow = 101.0;
    for (int i = 0; i < 3 && SkillCaster::lastRequestTime != 101.0; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(player->waitingCast) << "the stale cast is dropped";
    EXPECT_DOUBLE_EQ(SkillCaster::lastRequestTime, 101.0) << "and the next step is sent";
}

}  // namespace
