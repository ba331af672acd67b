// The main screen over the main scene on the development map, drawn by both
// backends and compared with one golden image: the scene's start makes the
// HUD controller through Module82's scene host, with the development skin,
// texts and menu table; the own character has a name, a level and values
// for its bars. The quest module's views stand in the tab panel with three
// quests of the development quest table. On the same screen, a change of
// the own power pops up over the status icons it shares its spot with.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "../../scene/SceneTestSupport.h"
#include "../../support/BackendParam.h"
#include "../../support/Golden.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Gzip.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "features/module82/HeartbeatMonitor.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82BottomInfo.h"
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
#include "scene/services/ValueChangePopup.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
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
        ownHostSlot_.reset();
        rigSlot_.reset();
        if (scene::ValueChangePopup::current)
            engine::Object::DestroyImmediate(scene::ValueChangePopup::current->gameObject());
        scene::ValueChangePopup::current = {};
        scene::PanelShowQueue::ResetForTests();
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

    // The main screen over the main scene, its own character's bars, power
    // (12345) and quests shown, the latency readout (a clock) hidden.
    void ShowMainScreen() {
        rigSlot_.emplace(&rig_);
        ownHostSlot_.emplace(&ownHost_);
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
        atlas_ = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas_);
        // The development skin stands in for all three shared atlases, as in the
        // client's main scene view.
        ui::UIAssets::SetAtlasB(atlas_.get());
        ui::UIAssets::SetAtlasC(atlas_.get());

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
                   streamer.loadedQueue.empty() && streamer.showQueue.empty() && Loaded();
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
        framework::AppFacade::Instance().SendNotification(features::hudnote::kPlayerSecondBar,
                                                          engine::Value(int32_t(300)));
        features::Module82Entry pending;
        pending.name = "Module82EntryC";
        framework::AppFacade::Instance().SendNotification(features::EntryBarNote::Add.Name(), engine::Value(pending));
        // The server's quest list, as the quest proxy hands it on.
        features::Module94Registry::Instance().Load(
            {std::make_shared<features::QuestRecord>(100100006, 2),
             std::make_shared<features::QuestRecord>(100100005, 2),
             std::make_shared<features::QuestRecord>(100100004, 3, std::vector<features::QuestObjective>{{0, 2, 0}})});
        // The delay readout shows the clock: left out of the picture.
        if (auto* latency = dynamic_cast<features::HeartbeatMonitor*>(hud->latencyView.get()))
            latency->gameObject()->SetActive(false);
    }
    static bool Loaded() {
        return framework::ResourceLoader::Instance().loading().empty() &&
               framework::ResourceLoader::Instance().queued().empty();
    }

    RigScene rig_;
    std::optional<engine::ScopedService<framework::ICameraRigScene>> rigSlot_;
    scene::SceneLocalPlayerHost ownHost_;
    std::optional<engine::ScopedService<scene::ILocalPlayerHost>> ownHostSlot_;
    engine::Handle<uikit::UISpriteAtlas> atlas_;
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module82MainScreenGolden = MainScreenGolden;

TEST_P(Module82MainScreenGolden, TheHudOverTheMainSceneMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    ShowMainScreen();
    if (HasFatalFailure()) return;
    scene::test::StepScene(30);

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "module82_main_screen",
                               {8, 0.01});
}

// The power's change pops up where the status row shows its first icons:
// the popup's plate covers the first icon's corner. It draws over the
// icons, each a loaded texture's own draw call, also once the main screen's
// panels took depths above the popup's first one, as a window over them
// closing gives them. Where plate and icon overlap the frame is the plate's
// alone: the same as in a frame with the icons hidden.
TEST_P(Module82MainScreenGolden, ThePowerChangeDrawsOverTheStatusIconsItShares) {
    backendtest::UseBackend(GetParam());
    ShowMainScreen();
    if (HasFatalFailure()) return;
    features::Module82Controller* hud = features::Module82Controller::Current();
    framework::ConfigTables::Instance().SetTableForTests(
        features::Module82BottomInfo::kStatusTable,
        framework::Json::Deserialize(
            Gunzipped(std::filesystem::path(DEVDATA_DIR) / "res" / "config" / "status.json.gz")));
    std::vector<features::OwnStatus> statuses(2);
    statuses[0].id = 301;
    statuses[1].id = 302;
    hud->SetBottomInfo(&statuses);
    ui::CellGroupView* icon = hud->bottomInfo->cells[301].get();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(scene::test::StepSceneUntil(
        [&] { return icon->textureWidget && icon->textureWidget->GetMainTexture() && Loaded(); }));
    EXPECT_FALSE(icon->loadFailed) << "the status icon's own picture";

    // The first change makes the popup; it shows and closes.
    auto entity = scene::ExistingOwnEntity();
    entity->Values().totalValue = 12400;
    framework::AppFacade::Instance().SendNotification(features::hudnote::kRefreshPlayerInfo);
    scene::ValueChangePopup* popup = scene::ValueChangePopup::current.get();
    ASSERT_NE(popup, nullptr) << "no popup for the change";
    ASSERT_TRUE(scene::test::StepSceneUntil([&] { return !popup->gameObject()->activeSelf() && Loaded(); }));
    // The icons' panel takes depths as windows over the main screen close,
    // till it lies above the popup's; then the next change shows.
    uikit::UIRenderPanel* icons = icon->textureWidget->panel.get();
    ASSERT_NE(icons, nullptr);
    while (icons->GetDepth() <= scene::ValueChangePopup::panel->GetDepth())
        icons->SetDepth(ui::WindowManager::NextDepth());
    entity->Values().totalValue = 12700;
    framework::AppFacade::Instance().SendNotification(features::hudnote::kRefreshPlayerInfo);
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    // The glow and frame sparkle over the plate: left out of both frames.
    for (const auto& effect : popup->prefabObjects)
        if (effect) effect->SetActive(false);
    scene::test::StepScene(3);

    // Where plate and icon overlap on the screen, in whole pixels, clear of
    // the plate's rounded corners (a radius of 10 design units, 5 pixels in
    // this frame of half the design height).
    engine::Camera* camera = uikit::UITools::FindCameraForLayer(popup->gameObject()->layer());
    ASSERT_NE(camera, nullptr);
    auto screenRect = [&](uikit::UIElement* e) {
        const engine::Vector3* c = e->GetWorldCorners();
        const engine::Vector3 a = camera->WorldToScreenPoint(c[0]), b = camera->WorldToScreenPoint(c[2]);
        return engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    };
    const engine::Rect plate = screenRect(popup->background.get()), cell = screenRect(icon->textureWidget.get());
    const float inset = 6;
    const int x0 = int(std::ceil(std::max(plate.xMin() + inset, cell.xMin())));
    const int x1 = int(std::floor(std::min(plate.xMax() - inset, cell.xMax())));
    const int y0 = int(std::ceil(std::max(plate.yMin() + inset, cell.yMin())));
    const int y1 = int(std::floor(std::min(plate.yMax() - inset, cell.yMax())));
    ASSERT_TRUE(x0 < x1 && y0 < y1) << "the plate and the first icon share no pixels";
    auto pixels = [&] {
        const engine::FrameBuffer& fb = engine::Display::frame();
        std::vector<engine::Color32> out;
        for (int y = y0; y < y1; ++y)  // screen rows from the bottom, the frame's from the top
            for (int x = x0; x < x1; ++x) out.push_back(fb.pixels()[size_t(H - 1 - y) * W + size_t(x)]);
        return out;
    };
    const std::vector<engine::Color32> withIcons = pixels();
    for (auto& [id, cellView] : hud->bottomInfo->cells) cellView->gameObject()->SetActive(false);
    scene::test::StepScene(2);
    ASSERT_TRUE(popup->gameObject()->activeSelf()) << "the change still shows";
    const std::vector<engine::Color32> plateAlone = pixels();
    size_t differ = 0;
    for (size_t i = 0; i < withIcons.size(); ++i)
        if (!(withIcons[i] == plateAlone[i])) ++differ;
    EXPECT_EQ(differ, 0u) << "of " << withIcons.size() << " pixels, in x " << x0 << ".." << x1 << ", y " << y0 << ".."
                          << y1;
}

INSTANTIATE_TEST_SUITE_P(Backends, Module82MainScreenGolden, backendtest::BothBackends(), backendtest::BackendName);
