// The main screen's target frame: its target, health and player menu.
#include "../../framework/FrameworkTestSupport.h"
#include "Module82HudFixture.h"
#include "engine/core/Testing.h"
#include "engine/io/Resources.h"
#include "engine/render/Texture.h"
#include "features/module103/Module103.h"
#include "features/module82/Module82AltTargetFrame.h"
#include "features/module82/Module82Item.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0061.h"

// The target switch goes with the slide; the target frame comes back with a
// slide-in only while the alternative frame is not up.
TEST_F(Module82Hud, TheTargetSwitchSlidesWithTheHudAndTheAlternativeFrameKeepsTheTargetFrameAway) {
    ASSERT_TRUE(hud_->targetSwitch);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    EXPECT_FALSE(hud_->targetSwitch->gameObject()->activeSelf());
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    EXPECT_TRUE(hud_->targetSwitch->gameObject()->activeSelf());

    const auto [plain, wolf] = AddWolf();
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    ASSERT_TRUE(hud_->targetFrame->gameObject()->activeSelf()) << "the slide-in shows the target frame";
    auto flagged = std::make_shared<scene::ActorData>();
    flagged->EntityId = 78;
    flagged->altFrameKind = 1;
    hud_->ShowAltTarget(flagged);
    ASSERT_TRUE(hud_->altTargetFrame->gameObject()->activeSelf());
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(1)));
    EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf()) << "the alternative frame stands instead";
    ui::EntityRegistry::RemoveEntity(wolf);
}

TEST_F(Module82Hud, TheMapChangeAndTheTargetsLeavingHideTheFrameAndClearTheTarget) {
    for (const char* name : {hudnote::kMapChanged, scene::kTargetLostNote.Name()}) {
        auto actor = std::make_shared<scene::ActorData>();
        actor->EntityId = 77;
        actor->ExtraText = "狼";
        actor->PortraitKey = "4004";
        actor->hp = 1;
        actor->maxHp = 1000;
        Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(actor)));
        ASSERT_EQ(hud_->target.get(), actor.get());
        EXPECT_EQ(hud_->targetFrame->percentLabel->GetText(),
                  "1" + framework::TextTable::GetText(names::kModule82TextPercentSuffix));
        Notify(name, engine::Value(int32_t(1001)));
        EXPECT_EQ(hud_->target, nullptr) << name;
        EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf()) << name;
    }
    // Showing the same entity again takes its id once.
    EXPECT_EQ(hud_->targetFrame->syncs, 1);
    // A body that is no entity selects nothing.
    Notify(hudnote::kTargetSelected, engine::Value(int32_t(5)));
    EXPECT_EQ(hud_->target, nullptr);
}

// A tap on the target frame shows the player menu for another player, not
// for other kinds and not on map 40005.
TEST_F(Module82Hud, TappingTheTargetFrameShowsThePlayerMenuOfAnotherPlayerOnly) {
    Module82Item* frame = hud_->targetFrame.get();
    ASSERT_NE(frame, nullptr);
    auto player = std::make_shared<framework::PlayerData>();
    player->Kind = Module82Item::kPlayerKind;
    player->EntityId = 77;
    player->ExtraText = "云天河";
    player->Level = 30;
    auto monster = std::make_shared<framework::PlayerData>();
    monster->Kind = 261;
    struct Case {
        std::shared_ptr<framework::PlayerData> data;
        int32_t map;
        bool shown;
    };
    for (const Case& c : {Case{monster, 1001, false}, Case{player, 40005, false}, Case{player, 1001, true}}) {
        framework::DataManager::Instance().LocalPlayer->MapId = c.map;
        frame->data = c.data;
        frame->OnClick(nullptr);
        ui::ObjectPairPopup* popup = ui::ObjectPairPopup::instance.get();
        EXPECT_EQ(popup && popup->IsOpen(), c.shown) << c.map;
        if (!c.shown || !popup) continue;
        ASSERT_NE(popup->target, nullptr);
        EXPECT_EQ(popup->target->id, 77);
        EXPECT_EQ(popup->target->name, "云天河");
        EXPECT_EQ(popup->target->level, 30);
        EXPECT_EQ(popup->transform()->localPosition(), engine::Vector3(-136, 176, 0));
        popup->Close();
    }
    framework::DataManager::Instance().LocalPlayer->MapId = 1001;
    frame->data.reset();
}

// An actor flagged for the alternative frame shows there, in the target's
// health bar of stacked layers, and leaves the target frame hidden; the
// target frame's gauge is the two-bar widget, whose first bar follows the
// health of the target it shows.
TEST_F(Module82Hud, TheTargetsHealthShowsInTheFrameItsRecordNames) {
    auto flagged = std::make_shared<scene::ActorData>();
    flagged->EntityId = 78;
    flagged->ExtraText = "石像";
    flagged->altFrameKind = 1;
    flagged->maxHp = 200000;
    flagged->hp = 120000;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    Module82AltTargetFrame* frame = hud_->altTargetFrame.get();
    ASSERT_TRUE(frame && frame->healthBar);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf());
    EXPECT_EQ(frame->healthBar->data, flagged);
    EXPECT_EQ(frame->healthBar->layers.count, 4);
    ASSERT_TRUE(frame->healthBar->layerSprite);
    EXPECT_EQ(frame->healthBar->layerSprite->GetSpriteName(),
              std::string(scene::entity_names::kHealthLayerPrefix) + "3");
    flagged->hp = 0;
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    EXPECT_EQ(frame->healthBar->layerSprite->GetSpriteName(), scene::entity_names::kHealthEmptyLayer);
    EXPECT_FALSE(frame->gameObject()->activeSelf()) << "no health left";

    const auto plain = AddWolf().data;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    engine::test::Step();  // the gauge builds its bars when it starts
    ASSERT_TRUE(hud_->targetFrame->gauge && hud_->targetFrame->gauge->firstBar);
    plain->hp = 500;
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    EXPECT_EQ(hud_->targetFrame->gauge->firstBar->GetWidth(), 35) << "half of the first bar's 70";
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    ui::EntityRegistry::ResetForTests();
}

// The target frame fills from the entity it is given: a player by its
// class portrait and level, any other entity by its portrait key (without
// one only the data changes), a placed object not at all. The gauge takes
// a new entity's id once and the frame shows only while that entity is in
// the registry and the actor does not hide the frame.
TEST_F(Module82Hud, TheTargetFrameFillsFromItsEntityAndShowsOnlyARegisteredActor) {
    ui::EntityRegistry::ResetForTests();
    Module82Item* frame = hud_->targetFrame.get();
    ASSERT_TRUE(frame->portrait && frame->gauge && frame->levelLabel && frame->nameLabel && frame->percentLabel);
    EXPECT_EQ(frame->levelLabel->gameObject()->name(), names::kModule82TargetLevelLabelName);
    EXPECT_EQ(frame->nameLabel->gameObject()->name(), names::kModule82TargetNameLabelName);
    EXPECT_EQ(frame->percentLabel->gameObject()->name(), names::kModule82TargetPercentLabelName);
    EXPECT_EQ(frame->portrait->depth, -1);
    EXPECT_EQ(frame->portraitFrame->GetDepth(), -2);
    EXPECT_TRUE(frame->portrait->IsClickable());
    EXPECT_TRUE(frame->portrait->clickHandler);
    const std::string percent = framework::TextTable::GetText(names::kModule82TextPercentSuffix);

    auto wolf = std::make_shared<scene::ActorData>();
    wolf->EntityId = 77;
    wolf->ExtraText = "狼";
    wolf->PortraitKey = "4004";
    wolf->level = 1200;
    struct Health {
        int32_t hp, maxHp;
        std::string shown;
    };
    for (const Health& h : {Health{1, 1000, "1"}, Health{999, 1000, "99"}, Health{1000, 1000, "100"},
                            Health{0, 1000, framework::TextTable::GetText(names::kModule82TextZeroHealth)}}) {
        wolf->hp = h.hp;
        wolf->maxHp = h.maxHp;
        frame->SetEntity(wolf);
        EXPECT_EQ(frame->percentLabel->GetText(), h.shown + percent) << h.hp;
    }
    EXPECT_EQ(frame->portrait->GetName(),
              framework::AssetPaths::SimplePath(std::string(names::kModule82PortraitPathPrefix) + "4004" +
                                                names::kModule82IconPathSuffix));
    EXPECT_EQ(frame->levelLabel->GetText(), "1,200");
    EXPECT_EQ(frame->nameLabel->GetText(),
              std::string(names::kModule82NameTextPrefix) + "狼" + names::kModule82NameTextSuffix);
    EXPECT_EQ(frame->gauge->EntityId, 77);
    EXPECT_EQ(frame->syncs, 1) << "the same entity again takes no new id";

    // Not in the registry: hidden; registered: shown, unless the actor hides the frame.
    frame->Refresh(true);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    auto entity = std::make_shared<scene::ActorEntity>();
    entity->SetEntityData(wolf);
    ui::EntityRegistry::Add(entity);
    frame->Refresh(true);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    frame->SetCoordinates(10, 20, 0);
    frame->Refresh(false);
    frame->SetCoordinates(30, 40, 0);
    EXPECT_FALSE(frame->gameObject()->activeSelf()) << "placing the frame does not show it";
    wolf->frameHidden = true;
    frame->Refresh(true);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    wolf->frameHidden = false;

    // Entities that change nothing, or only the data.
    auto placed = std::make_shared<scene::PlacedObjectData>();
    placed->ExtraText = "宝箱";
    placed->PortraitKey = "4001";
    frame->SetEntity(placed);
    EXPECT_EQ(frame->data, wolf);
    auto keyless = std::make_shared<scene::ActorData>();
    keyless->EntityId = 78;
    keyless->ExtraText = "游魂";
    keyless->hp = 5;
    keyless->maxHp = 10;
    frame->SetEntity(keyless);
    EXPECT_EQ(frame->data, keyless);
    EXPECT_EQ(frame->nameLabel->GetText(),
              std::string(names::kModule82NameTextPrefix) + "狼" + names::kModule82NameTextSuffix);
    EXPECT_EQ(frame->gauge->EntityId, 77);

    // A player: the portrait of its class and its level.
    auto player = std::make_shared<framework::PlayerData>();
    player->EntityId = 90;
    player->ExtraText = "李白";
    player->Field6 = 3;
    player->Level = 45;
    frame->SetEntity(player);
    EXPECT_EQ(frame->portrait->GetName(),
              framework::AssetPaths::SimplePath(std::string(names::kModule82PortraitPrefix) + "3" +
                                                names::kModule82PortraitSuffix));
    EXPECT_EQ(frame->levelLabel->GetText(), "45");
    // Its portrait's tap opens the player's action popup.
    frame->OnPortraitClick(frame->portrait->gameObject());
    EXPECT_NE(frame->transform()->Find(names::kModule82TargetPopupName), nullptr);
    ui::EntityRegistry::ResetForTests();
}

namespace {

// The scene's selected target, as the actors' health changes ask for it.
struct SelectedTarget : scene::IActorRules {
    int64_t id = 0;
    int64_t SelectedTargetId() const override { return id; }
};

// A health record of the actor, as the server sends it.
void SetHealth(scene::ActorEntity& actor, int32_t hp) {
    net::Msg1022 change;
    change.changeKind = 1;
    change.newValue = hp;
    actor.ApplyAttributeChange(change);
}

}  // namespace

// A player is an actor too: selecting another player, or the own character
// (on map 1001 every entity counts as hostile), shows it in the target frame
// with its class portrait, level, name and health, which its scene entity
// keeps, and the frame follows the health records that reach the entity.
// The own character's maximum is its record's, which the stat record raises.
TEST_F(Module82Hud, ASelectedPlayerShowsInTheTargetFrameWithItsHealth) {
    ui::EntityRegistry::ResetForTests();
    SelectedTarget selected;
    engine::ScopedService<scene::IActorRules> rules{&selected};
    Module82Item* frame = hud_->targetFrame.get();
    const std::string percent = framework::TextTable::GetText(names::kModule82TextPercentSuffix);

    auto other = std::make_shared<framework::PlayerData>();
    other->EntityId = 20001;
    other->Kind = framework::EntityKind::Kind259;
    other->ExtraText = "云天河";
    other->Field6 = 2;
    other->Level = 31;
    other->Field14 = 4000;
    auto otherEntity = std::make_shared<scene::PlayerEntity>();
    otherEntity->SetEntityData(other);
    otherEntity->Values().maxHp = other->Field14;  // as the player's appearance gives it
    ui::EntityRegistry::Add(otherEntity);

    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    own->ExtraText = "测试角色";
    own->Field6 = 1;
    own->Field14 = 3600;
    scene::SpawnOwnCharacter(own);
    std::shared_ptr<scene::ActorEntity> ownEntity = scene::ExistingOwnEntity();
    ASSERT_TRUE(ownEntity);

    struct Case {
        std::shared_ptr<framework::PlayerData> record;
        std::shared_ptr<scene::ActorEntity> entity;
        int32_t maximum;
        const char* level;
    };
    for (const Case& c : {Case{other, otherEntity, 4000, "31"}, Case{own, ownEntity, 3600, "10"}}) {
        const std::string who = *c.record->ExtraText;
        selected.id = 0;
        SetHealth(*c.entity, c.maximum);
        Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(c.record)));
        selected.id = c.record->EntityId;
        engine::test::Step();  // the gauge builds its bars when it starts
        EXPECT_EQ(hud_->target, c.record) << who;
        EXPECT_TRUE(frame->gameObject()->activeSelf()) << who;
        ASSERT_TRUE(frame->gauge && frame->gauge->firstBar) << who;
        EXPECT_EQ(frame->gauge->EntityId, c.record->EntityId) << who;
        EXPECT_EQ(frame->portrait->GetName(),
                  framework::AssetPaths::SimplePath(std::string(names::kModule82PortraitPrefix) +
                                                    std::to_string(c.record->Field6) + names::kModule82PortraitSuffix))
            << who;
        EXPECT_EQ(frame->levelLabel->GetText(), c.level) << who;
        EXPECT_EQ(frame->nameLabel->GetText(),
                  std::string(names::kModule82NameTextPrefix) + who + names::kModule82NameTextSuffix);
        EXPECT_EQ(frame->percentLabel->GetText(), "100" + percent) << who;
        EXPECT_EQ(frame->gauge->firstBar->GetWidth(), 70) << who;

        // A hit to half its health: the frame follows.
        SetHealth(*c.entity, c.maximum / 2);
        EXPECT_EQ(frame->percentLabel->GetText(), "50" + percent) << who;
        EXPECT_EQ(frame->gauge->firstBar->GetWidth(), 35) << who << ": half of the first bar's 70";
        EXPECT_TRUE(frame->gameObject()->activeSelf()) << who;
    }

    // The stat record raises the own maximum: the next health record is
    // measured against it.
    features::Module103Proxy proxy;
    net::Msg0061 stats;
    stats.entityId = own->EntityId;
    stats.level = own->Level;
    stats.playerValue11 = 7200;
    proxy.OnOwnStatsUpdate(stats, framework::NetPacket());
    SetHealth(*ownEntity, 1800);
    EXPECT_EQ(frame->percentLabel->GetText(), "25" + percent);

    // A player whose entity has left the scene has no values to show: the
    // frame keeps what it showed.
    ui::EntityRegistry::RemoveEntity(otherEntity);
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(other)));
    EXPECT_EQ(hud_->target, own);
    scene::ResetLocalPlayer();
    ui::EntityRegistry::ResetForTests();
}

// The portrait comes through the resource loader, after the frame asked for
// it: it shows once delivered, and stays while the frame shows it, through
// the unused-asset sweep a window's closing runs and a fresh target of the
// same portrait. A portrait whose load failed (its file not there yet) is
// asked for again by the next target that shows it.
TEST_F(Module82Hud, TheTargetsPortraitShowsOnceDeliveredAndStaysThroughASweep) {
    framework::test::FakeDownloads downloads;
    auto& loader = framework::ResourceLoader::Instance();
    std::ifstream in(std::filesystem::path(DEVDATA_DIR) / "res/file" /
                         (std::string(names::kModule82PortraitPathPrefix) + "4004" + names::kModule82IconPathSuffix),
                     std::ios::binary);
    ASSERT_TRUE(in) << "no wolf portrait in the development data";
    const std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    Module82Item* frame = hud_->targetFrame.get();
    ASSERT_TRUE(frame && frame->portrait);
    // The loader finishes at most one download a frame and runs three at
    // once: the screen's other pictures are not there.
    auto pump = [&] {
        for (auto& [address, d] : downloads.latest)
            if (address.find(names::kModule82PortraitPathPrefix) == std::string::npos && !d->done) {
                d->failure = "not in this test";
                d->done = true;
            }
        for (int i = 0; i < 20; ++i) loader.Tick();
    };
    pump();
    auto shown = [&] {
        engine::Texture* t = frame->portrait->GetWidgetValue();
        return t ? t->width() : 0;
    };
    // A monster in the scene, selected.
    auto select = [&](int64_t id, const char* name, const char* portrait) {
        auto data = std::make_shared<scene::ActorData>();
        data->EntityId = id;
        data->ExtraText = name;
        data->PortraitKey = portrait;
        data->maxHp = data->hp = 1000;
        auto entity = std::make_shared<scene::ActorEntity>();
        entity->SetEntityData(data);
        ui::EntityRegistry::Add(entity);
        Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(data)));
        engine::test::Step();  // a frame shown for the first time builds its portrait
        pump();
    };

    // Asked for, delivered a few frames later.
    select(30001, "灰狼", "4004");
    const std::string path = frame->portrait->GetName();
    ASSERT_TRUE(downloads.Started(path)) << path;
    EXPECT_EQ(shown(), 0) << "nothing delivered yet";
    downloads[path].Finish(png);
    pump();
    EXPECT_EQ(shown(), 67);

    // A window closes and sweeps the unused assets; then the next wolf.
    engine::Resources::UnloadUnusedAssets();
    EXPECT_EQ(shown(), 67) << "the frame's own picture is in use";
    select(30002, "灰狼", "4004");
    EXPECT_EQ(shown(), 67);
    EXPECT_EQ(downloads.Count(path), 1) << "the picture it shows is not fetched again";

    // Another portrait, not there yet: its load fails; the next target
    // asks for it again and shows it.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        select(30003, "灵童", "4005");
        const std::string childPath = frame->portrait->GetName();
        ASSERT_EQ(downloads.Count(childPath), attempt) << childPath;
        if (attempt == 1) {
            downloads[childPath].failure = "404";
            downloads[childPath].done = true;
        } else {
            downloads[childPath].Finish(png);
        }
        pump();
    }
    EXPECT_EQ(shown(), 67);
    ui::EntityRegistry::ResetForTests();
    loader.Reset();
}

// The slide's refresh leaves the frame alone on its excluded map, and while
// the scene blocks feature jumps it may hide the frame but not show it.
TEST_F(Module82Hud, TheCheckedRefreshSkipsTheExcludedMapAndOnlyHidesWhileTheSceneBlocks) {
    Module82Item* frame = hud_->targetFrame.get();
    auto wolf = std::make_shared<scene::ActorData>();
    wolf->EntityId = 77;
    wolf->ExtraText = "狼";
    wolf->PortraitKey = "4004";
    wolf->hp = wolf->maxHp = 10;
    auto entity = std::make_shared<scene::ActorEntity>();
    entity->SetEntityData(wolf);
    ui::EntityRegistry::Add(entity);
    frame->SetEntity(wolf);
    const std::string savedMap = framework::SceneMath::MapIdText;

    scene::SceneState::JumpBlocked = true;
    frame->RefreshChecked(true);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    frame->Refresh(true);
    frame->RefreshChecked(false);
    EXPECT_FALSE(frame->gameObject()->activeSelf()) << "hiding still runs";
    scene::SceneState::JumpBlocked = false;
    frame->RefreshChecked(true);
    EXPECT_TRUE(frame->gameObject()->activeSelf());

    framework::SceneMath::MapIdText = names::kModule82TargetFrameExcludedMap;
    frame->RefreshChecked(false);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    framework::SceneMath::MapIdText = savedMap;

    // The gauge's percentage truncates and stays within 1..100.
    const std::tuple<int64_t, int64_t, std::string> gauges[] = {
        {57, 100, "57"}, {999, 1000, "99"}, {0, 100, "1"}, {150, 100, "100"}};
    for (const auto& [value, maximum, shown] : gauges) {
        frame->SetGauge(value, maximum);
        EXPECT_EQ(frame->percentLabel->GetText(),
                  shown + framework::TextTable::GetText(names::kModule82TextPercentSuffix));
    }
    ui::EntityRegistry::ResetForTests();
}

// While the scene blocks the target frame, a selected target is not taken
// and a health update does not bring the frame up.
TEST_F(Module82Hud, ABlockedTargetFrameTakesNoTargetAndStaysHiddenOnHealth) {
    const auto [plain, wolf] = AddWolf();
    scene::SceneState::TargetFrameBlocked = true;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    EXPECT_EQ(hud_->target, nullptr);
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf());
    scene::SceneState::TargetFrameBlocked = false;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    EXPECT_EQ(hud_->target.get(), plain.get());
    EXPECT_TRUE(hud_->targetFrame->gameObject()->activeSelf());
    ui::EntityRegistry::RemoveEntity(wolf);
}

// A placed NPC (the village head) has no portrait: selected after the wolf,
// it leaves the frame on the wolf's portrait, name and share, and the log
// says so rather than that the frame shows the NPC.
TEST_F(Module82Hud, ATargetWithoutPortraitLeavesTheFrameOnTheOneBeforeAndTheLogSaysSo) {
    const auto [plain, wolf] = AddWolf();
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    const std::string wolfName = hud_->targetFrame->nameLabel->GetText();
    auto head = std::make_shared<scene::ActorData>();
    head->EntityId = 3001;
    head->Kind = 0x101;
    head->ExtraText = "村长";
    head->hp = 1;
    head->maxHp = 1;
    engine::test::LogCapture log;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(head)));
    EXPECT_EQ(hud_->targetFrame->gauge->EntityId, 77);
    EXPECT_EQ(hud_->targetFrame->nameLabel->GetText(), wolfName);
    EXPECT_TRUE(hud_->targetFrame->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains("main screen: the target frame shows 3001"));
    EXPECT_EQ(log.Count(engine::LogType::Log, "main screen: the target frame keeps 77 for 3001 (村长)"), 1);
    ui::EntityRegistry::RemoveEntity(wolf);
}
