// The main screen over the main scene on the development map: shown by the
// scene's first map entry, drawn by both backends and compared with one
// golden image; its bag entry opens the bag window (and keeps it open).
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../scene/SceneTestSupport.h"
#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Display.h"
#include "features/common/FeatureNames.h"
#include "features/common/ItemCatalog.h"
#include "features/common/ItemNames.h"
#include "features/common/MainScreen.h"
#include "features/module88/Module88.h"
#include "features/module88/Module88Window.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapTileStreamer.h"
#include "ui/RegisterTypes.h"
#include "ui/Services.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

using namespace features;

namespace {

// Brings up the main scene with a prepared player record and checks the screen that the map entry
// leaves behind. SetUp resets the shared registries and registers the window module and the main
// screen; TearDown resets them again, because these singletons outlive a test. Both tests choose a
// backend, call EnterDevMap, which publishes the player, builds the scene and steps it until the
// loads have drained, and then read MainScreen::Current(). The image test also loads the skin
// before entering, and the bag test installs the ui services first, since its tap goes through the
// window-open command. W and H are the frame size used for the scene start and for the check
// before the comparison.
constexpr int W = 568, H = 320;

// A fixed answer to what the camera rig asks of its scene: no hold, no player path, and the bounds
// that the map code last set. With hold and path constant, the camera depends on the map and the
// player's position.
class RigScene : public framework::ICameraRigScene {
public:
    bool CameraHold() const override { return false; }
    std::optional<framework::MapRect> MapBounds() const override {
        // The rectangle is read at each call, so bounds set after this object was made are still
        // picked up.
        const engine::Rect& r = scene::MapBounds::cameraRect;
        return framework::MapRect{r.x, r.y, r.width, r.height};
    }
    bool LocalPlayerHasPath() const override { return false; }
    engine::GameObject* MainSceneObject() override {
        // The lookup is repeated on each call rather than cached, so a controller created later
        // than the rig is found; the handle just keeps the last result.
        controller = engine::GameObject::Find(scene::mainnames::kController);
        return controller.get();
    }
    engine::Handle<engine::GameObject> controller;
};

class MainScreenOverTheScene : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        // The scene start comes before the registrations and resets below, and EndGoldenScene is
        // the last step of TearDown, so the rest of the setup lives inside that pair.
        scene::test::StartGoldenScene(W, H, DEVDATA_DIR);
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::GameGlobals::StaticInit();
        ui::ComponentRegistry::ResetInstance();
        test::SetItemConfig();
        ItemCatalog::ResetForTests();
        // Both registrations are made before the facade is created at the end of SetUp, so its
        // first instance comes up with them in place.
        RegisterModule88();
        RegisterMainScreen();
        framework::AppFacade::Reset();
        framework::AppFacade::Instance();  // the module commands registered, as the client starts
        // One key=value line is loaded as the text table, so the bag entry's text does not depend
        // on a text file.
        framework::TextTable::Load(std::string(names::kMainScreenTextBag) + "=背包");
    }
    // Undoes SetUp and EnterDevMap: the player and the scene go first, then the channels,
    // registries and facade they may have used, and the golden scene itself last.
    void TearDown() override {
        scene::ResetLocalPlayer();
        scene::MainScene::Destroy();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        scene::test::EndGoldenScene();
    }
    // The main scene on the development map, entered, its ground streamed in.
    scene::MainScene* EnterDevMap() {
        // The record must be complete and published in DataManager before the scene is created
        // below. The model name is the shared prefix followed by the development model number.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 10001;
        own->MapId = scene::names::kDevMapId;
        own->MapX = scene::mainnames::kDevEntryX;
        own->MapY = scene::mainnames::kDevEntryY;
        own->ModelName =
            std::string(framework::DataManager::kModelNamePrefix) + std::to_string(scene::mainnames::kDevModelNumber);
        framework::DataManager::Instance().LocalPlayer = own;
        scene::MainScene* main = scene::MainScene::Create();
        scene::BuildGameScene();
        // Map entry alone is not enough for a stable picture: the player's model must be ready,
        // and a tile can still be waiting in the load, loaded or show queue while the resource
        // loader has work of its own. The player is tested before Entity() is called, because
        // there is none in the first steps.
        const bool ready = scene::test::StepSceneUntil([&] {
            auto player = scene::ExistingLocalPlayer();
            const auto& streamer = *main->tileStreamer;
            return scene::MainScene::mapEntries > 0 && player && player->Entity()->modelReady &&
                   streamer.loadQueue.empty() && streamer.loadedQueue.empty() && streamer.showQueue.empty() &&
                   framework::ResourceLoader::Instance().loading().empty() &&
                   framework::ResourceLoader::Instance().queued().empty();
        });
        // Null tells the caller that the wait ended without the condition being met; the tests
        // assert on it before touching the screen.
        return ready ? main : nullptr;
    }
    // Each object is declared before the slot that holds its address. Members are destroyed in
    // reverse order, so a slot is gone before the object it points to; keep this order when adding
    // services.
    RigScene rig_;
    engine::ScopedService<framework::ICameraRigScene> rigSlot_{&rig_};
    scene::SceneLocalPlayerHost ownHost_;
    engine::ScopedService<scene::ILocalPlayerHost> ownHostSlot_{&ownHost_};
    // The catalog comes from a function that returns a reference, so the fixture holds just the
    // slot and not the service.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

TEST_P(MainScreenOverTheScene, TheEnteredMapShowsTheMainScreenAsTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    ASSERT_NE(EnterDevMap(), nullptr);
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr) << "the first map entry shows the main screen";
    // EnterDevMap waits for the map, the player and the loader, not for the screen, so further
    // steps run before its entries and the frame are looked at.
    scene::test::StepScene(20);
    ui::SpriteButton* bag = screen->FindEntry(item_names::Module88Window);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->gameObject()->name(), names::kMainScreenBagEntry);
    // A second Show must give back the same pointer instead of building another screen over the
    // first.
    EXPECT_EQ(MainScreen::Show(), screen) << "one main screen";

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), W);
    ASSERT_EQ(fb.height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "main_screen_dev_map",
                               {8, 0.01});
}

TEST_P(MainScreenOverTheScene, TheBagEntryOpensTheBagAndASecondTapKeepsItOpen) {
    // The skip leaves one parameter to do the work; SetUp has already run by then and TearDown
    // still follows.
    if (GetParam() != engine::RendererKind::Software) GTEST_SKIP() << "drawing is not looked at here";
    backendtest::UseBackend(GetParam());
    ui::InstallServices();  // the window registry the window-open command asks
    ASSERT_NE(EnterDevMap(), nullptr);
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    scene::test::StepScene(2);
    ui::SpriteButton* bag = screen->FindEntry(item_names::Module88Window);
    ASSERT_NE(bag, nullptr);
    auto* window = ui::ComponentRegistry::Instance().Get(item_names::Module88Window, false);
    // A window that has not been created and one that exists but is closed both count as not open.
    EXPECT_TRUE(window == nullptr || !window->IsOpen());
    // The second tap tells opening from toggling: a toggle would pass at tap 1 and leave the
    // window closed at tap 2.
    for (int tap = 1; tap <= 2; ++tap) {
        screen->OnEntryClick(bag->gameObject());
        scene::test::StepScene(4);
        // Looked up again after each tap, since the pointer from before the first tap may be null.
        window = ui::ComponentRegistry::Instance().Get(item_names::Module88Window, false);
        ASSERT_NE(window, nullptr) << "tap " << tap;
        EXPECT_TRUE(window->IsOpen()) << "tap " << tap;
    }
    // The pointer was asserted non-null in the loop, so a failure here means that another window
    // type is registered under this name.
    EXPECT_NE(dynamic_cast<Module88Window*>(window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, MainScreenOverTheScene, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
