// The main screen over the main scene on the development map, drawn by both
// backends and compared with one golden image: the scene's start makes the
// HUD controller through Module82's scene host, with the development skin,
// texts and menu table; the own character has a name, a level and values
// for its bars. The quest module's views stand in the tab panel with three
// quests of the development quest table.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "../../scene/SceneTestSupport.h"
#include "../../support/BackendParam.h"
#include "../../support/Golden.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "engine/render/Display.h"
#include "features/module82/HeartbeatMonitor.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapTileStreamer.h"
#include "scene/services/FeatureEntryList.h"
#include "scene/services/ScrollingNotice.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace {

constexpr int W = 568, H = 320;

constexpr const char* kQuests = R"({
  "100100004": {"kind": 1, "title": "初入江湖", "textA": "去找{村长|10400|120|85|3001}谈谈",
                "textB": "击败{野狼|10400|300|200|5001}", "count": 5, "targetKind": "3", "level": 5},
  "100100005": {"kind": 3, "title": "寻找药草", "textA": "采集{药草|10400|90|40|6001}", "level": 3},
  "100100006": {"kind": 5, "title": "每日修炼", "textA": "完成一次{修炼|10400|10|20|3003}", "level": 1}
})";

std::string Gunzipped(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Gzip::DecompressText(bytes);
}

class RigScene : public framework::ICameraRigScene {
public:
    std::optional<framework::MapRect> MapBounds() const override {
        const engine::Rect& r = scene::MapBounds::cameraRect;
        return framework::MapRect{r.x, r.y, r.width, r.height};
    }
    bool LocalPlayerHasPath() const override { return false; }
    engine::GameObject* MainSceneObject() override {
        controller = engine::GameObject::Find(scene::mainnames::kController);
        return controller.get();
    }
    engine::Handle<engine::GameObject> controller;
};

class MainScreenGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        scene::test::StartGoldenScene(W, H, DEVDATA_DIR);
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        const std::filesystem::path config = std::filesystem::path(DEVDATA_DIR) / "res" / "config";
        framework::TextTable::Load(Gunzipped(config / "texts.gz"));
        framework::ConfigTables::Instance().Reset();
        framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                             framework::Json::Deserialize("{}"));
        // The picture shows the development menu's first eight entries (three
        // on the top row, five below); the entries after them are left out.
        const framework::JsonValue menu = framework::Json::Deserialize(Gunzipped(config / "module82menu.json.gz"));
        std::string firstEight = "{";
        for (int key = 1; key <= 8; ++key) {
            const framework::JsonValue* row = menu.AsObject().Find(std::to_string(key));
            ASSERT_TRUE(row) << "the development menu has no row " << key;
            firstEight += (key > 1 ? ",\"" : "\"") + std::to_string(key) + "\":" + framework::Json::Serialize(*row);
        }
        framework::ConfigTables::Instance().SetTableForTests(features::names::kModule82MenuTable,
                                                             framework::Json::Deserialize(firstEight + "}"));
        features::InstallModule82Services();
        features::RegisterModule82();
        features::Module94Registry::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(features::names::kQuestTableA,
                                                             framework::Json::Deserialize(kQuests));
        features::RegisterModule94();
    }
    void TearDown() override {
        features::Module82Controller::Destroy();
        engine::Service<features::IMainScreenQuests>::Install(nullptr);
        features::Module94Registry::ResetForTests();
        engine::Service<scene::IMainSceneHost>::Install(nullptr);
        engine::Service<scene::IModule82Hooks>::Install(nullptr);
        engine::Service<scene::IMainScreenLayout>::Install(nullptr);
        engine::Service<scene::IFeatureEntryHost>::Install(nullptr);
        ui::HudScreenAnchors::Reset();
        scene::ResetLocalPlayer();
        scene::MainScene::Destroy();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        scene::test::EndGoldenScene();
    }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module82MainScreenGolden = MainScreenGolden;

TEST_P(Module82MainScreenGolden, TheHudOverTheMainSceneMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    RigScene rig;
    engine::ScopedService<framework::ICameraRigScene> rigSlot{&rig};
    scene::SceneLocalPlayerHost ownHost;
    engine::ScopedService<scene::ILocalPlayerHost> ownHostSlot{&ownHost};
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 10001;
    own->Level = 35;
    own->ExtraText = "云天行";
    own->Field6 = 2;
    own->MapId = scene::names::kDevMapId;
    own->MapX = scene::mainnames::kDevEntryX;
    own->MapY = scene::mainnames::kDevEntryY;
    own->ModelName =
        std::string(framework::DataManager::kModelNamePrefix) + std::to_string(scene::mainnames::kDevModelNumber);
    framework::DataManager::Instance().LocalPlayer = own;
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    // The development skin stands in for all three shared atlases, as in the
    // client's main scene view.
    ui::UIAssets::SetAtlasB(atlas.get());
    ui::UIAssets::SetAtlasC(atlas.get());

    scene::MainScene* main = scene::MainScene::Create();
    scene::BuildGameScene();
    // The UI root measured in the 640-unit-high design space, as the
    // client's scenes set it up.
    auto* screen = ui::UIRoots::UIRoot()->GetComponent<uikit::UIRenderPanel>()->GetScreenRoot();
    screen->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    screen->manualHeight = 640;
    ASSERT_TRUE(scene::test::StepSceneUntil([&] {
        auto player = scene::ExistingLocalPlayer();
        const auto& streamer = *main->tileStreamer;
        return main->IsReady() && player && player->Entity()->modelReady && streamer.loadQueue.empty() &&
               streamer.loadedQueue.empty() && streamer.showQueue.empty() &&
               framework::ResourceLoader::Instance().loading().empty() &&
               framework::ResourceLoader::Instance().queued().empty();
    }));
    features::Module82Controller* hud = features::Module82Controller::Current();
    ASSERT_NE(hud, nullptr) << "the scene's start made no HUD";
    ASSERT_TRUE(hud->featureMenu);
    EXPECT_EQ(hud->featureMenu->listOne.size(), 3u);
    EXPECT_EQ(hud->featureMenu->listTwo.size(), 5u);  // the request hub's entry is the fifth
    auto entity = scene::ExistingOwnEntity();
    ASSERT_TRUE(entity);
    entity->Values().hp = 640;
    entity->Values().maxHp = 1000;
    entity->Values().secondStat = 500;
    entity->Values().totalValue = 12345;
    framework::AppFacade::Instance().SendNotification(features::hudnote::kRefreshPlayerInfo);
    framework::AppFacade::Instance().SendNotification(features::hudnote::kPlayerSecondBar, engine::Value(int32_t(300)));
    features::Module82Entry pending;
    pending.name = "Module82EntryC";
    framework::AppFacade::Instance().SendNotification(features::EntryBarNote::Add.Name(), engine::Value(pending));
    // The server's quest list, as the quest proxy hands it on.
    features::Module94Registry::Instance().Load(
        {std::make_shared<features::QuestRecord>(100100006, 2), std::make_shared<features::QuestRecord>(100100005, 2),
         std::make_shared<features::QuestRecord>(100100004, 3, std::vector<features::QuestObjective>{{0, 2, 0}})});
    // The delay readout shows the clock: left out of the picture.
    if (auto* latency = dynamic_cast<features::HeartbeatMonitor*>(hud->latencyView.get()))
        latency->gameObject()->SetActive(false);
    scene::test::StepScene(30);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "module82_main_screen",
                               {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, Module82MainScreenGolden, backendtest::BothBackends(), backendtest::BackendName);
