/*
 * Builds the main screen's world for a HUD test and takes it down again. SetUp goes from the
 * bottom up: engine, facade, channels and tables are reset, then come the player's data, the UI
 * root and the six anchors, and the controller is created last on top of them. A test drives the
 * controller through Notify, which goes out over the facade, and moves the event channels on with
 * Ticks. Much of this state is global, so TearDown hands it back before the next test, starting
 * with the controller. AddWolf and EffectBundle supply ready-made input: a target entity and an
 * effect bundle read from disk.
 */
#pragma once

// The fixture of the main screen's HUD tests: the screen, the anchors and the
// module registered, the controller created; and the helpers more than one
// panel's tests use.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/HubTestSupport.h"
#include "boot/StartupState.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Gzip.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/externallink/ExternalLinkViews.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideNames.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/LinkPreparation.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03Data.h"
#include "features/module100/Module100Data.h"
#include "features/module100/Module100Names.h"
#include "features/module16/Module16.h"
#include "features/module18/Module18.h"
#include "features/module24/Module24.h"
#include "features/module24/Module24Data.h"
#include "features/module27/Module27.h"
#include "features/module29/Module29.h"
#include "features/module33/Module33.h"
#include "features/module33/Module33Names.h"
#include "features/module33/Module33State.h"
#include "features/module40/Module40.h"
#include "features/module40/Module40Window.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/module68/Module68Panel.h"
#include "features/module78/Module78Data.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82FloatingMarker.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82NameInput.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module82/Module82Windows.h"
#include "features/module84/Module84Data.h"
#include "features/module88/Module88.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93SlotView.h"
#include "features/module93/TargetCycleButton.h"
#include "features/module94/Module94Data.h"
#include "features/module94/QuestViews.h"
#include "features/module94/TargetListPanel.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ActivityRecords.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubSignal.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "features/text/TextFilter.h"
#include "features/windows/TextPopup.h"
#include "features/world/EntityStatusRegistry.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0373.h"
#include "net/messages/Msg0392.h"
#include "net/messages/Msg0393.h"
#include "net/messages/Msg0400.h"
#include "net/messages/Msg0422.h"
#include "net/messages/Msg0510.h"
#include "net/messages/Msg0593.h"
#include "net/messages/Msg0603.h"
#include "net/messages/Msg0634.h"
#include "net/messages/Msg0828.h"
#include "net/messages/Msg0937.h"
#include "net/messages/Msg0938.h"
#include "net/messages/Msg1022.h"
#include "net/messages/Msg1118.h"
#include "scene/SceneServices.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/entry/MapEntryNotes.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/SessionGlobals.h"
#include "scene/player/PlayerEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/services/DevShortcuts.h"
#include "scene/services/ScrollingNotice.h"
#include "scene/services/ValueChangePopup.h"
#include "scene/state/SceneState.h"
#include "scene/state/TextItem.h"
#include "tween/TweenEngine.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NamedPopup.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/RequestReplyPopup.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

using namespace features;
using ui::GameGlobals;

// Google Test makes a new object of this class for each test, so the members start fresh. The
// singletons and statics that SetUp fills do not; they carry over unless SetUp or TearDown resets
// them.
class Module82Hud : public ::testing::Test {
protected:
    // The controller is created in the last line, so whatever it looks up while it is built must
    // be set above it. New global state that it reads belongs before RegisterModule82, with its
    // reset in TearDown.
    void SetUp() override {
        engine::Screen::SetResolution(1136, 640, false);
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        framework::ConfigTables::Instance().Reset();
        // The tip table is installed with no rows: a lookup finds the table, but no tip in it.
        framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                             framework::Json::Deserialize("{}"));
        // The rows lie on both sides of the player's level of 10 set below: rows 1 to 4 hold
        // levels 1, 1, 1 and 5, which 10 reaches, and row 5 holds 50, which it does not. Changing
        // that level or a row can change what the tests see of the menu.
        framework::ConfigTables::Instance().SetTableForTests(
            names::kModule82MenuTable,
            framework::Json::Deserialize(R"({"1": {"name": "Module88Window", "level": 1, "kind": 1},)"
                                         R"( "2": {"name": "Module78Window", "level": 1, "kind": 4},)"
                                         R"( "3": {"name": "GroupOneEntry", "level": 1, "kind": 1},)"
                                         R"( "4": {"name": "Module53Window", "level": 5, "kind": 3},)"
                                         R"( "5": {"name": "Module62Window", "level": 50, "kind": 3}})"));
        // Level and map are filled in before DataManager gets the object, so nothing can read it
        // with default values.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 10;
        own->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own;
        uikit::InstallInputServices();  // the UI root gets its event camera
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        // The same 1136 by 640 as in the SetResolution call above. The two are separate settings,
        // so a test for another screen size has to change both.
        framework::SceneMath::ScreenWidth = 1136;
        framework::SceneMath::ScreenHeight = 640;
        framework::SceneContext::UiScale = 1.0f;
        for (auto& a : anchors_) a = engine::GameObject::Create("Anchor");
        ui::HudScreenAnchors::Place(anchors_[0].get(), anchors_[1].get(), anchors_[2].get(), anchors_[3].get(),
                                    anchors_[4].get(), anchors_[5].get());
        // Expanded is a static of the controller, so a value changed by one test would reach the
        // next. It is set before Create, so the controller is built with true.
        Module82Controller::Expanded = true;
        RegisterModule82();
        hud_ = &Module82Controller::Create();
    }
    void TearDown() override {
        // This goes first, while the anchors, the facade, the tables and the UI roots are still
        // there for the controller's own clean-up.
        Module82Controller::Destroy();
        // The controller's globals measured the screen: the next windows start at scale 1.
        framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
        ui::HudScreenAnchors::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        ui::UIRoots::Reset();
        // The engine goes last, so that the resets above still run with it up.
        engine::test::Shutdown();
    }
    // Goes through the facade and not to the controller directly, so whatever is registered for
    // the name answers, as in the game. Without a body an empty Value is sent.
    void Notify(const char* name, engine::Value body = {}) {
        framework::AppFacade::Instance().SendNotification(name, std::move(body));
    }
    // The tweens started so far (each slide starts one per part).
    static int32_t Tweens() { return int32_t(tween::TweenEngine::Registry.size()); }
    // A wolf with a portrait, full health, in the scene's registry (the frame
    // takes only an actor with a portrait, and an entity of the scene).
    struct Wolf {
        std::shared_ptr<scene::ActorData> data;
        std::shared_ptr<scene::ActorEntity> entity;
    };
    // The id is fixed at 77, so two calls in one test would add two entities with the same id.
    // Both pointers are returned, so a test can change the data, such as hp, and keep the entity
    // at hand.
    static Wolf AddWolf() {
        auto plain = std::make_shared<scene::ActorData>();
        plain->EntityId = 77;
        plain->ExtraText = "狼";
        plain->PortraitKey = "4004";
        plain->maxHp = 1000;
        plain->hp = 1000;
        auto wolf = std::make_shared<scene::ActorEntity>();
        // The data goes in before Add, so the registry receives an entity that already has its id.
        wolf->SetEntityData(plain);
        ui::EntityRegistry::Add(wolf);
        return {plain, wolf};
    }

    engine::Handle<uikit::UIRenderPanel> root_;
    // The order is that of the arguments of HudScreenAnchors::Place: anchors_[0] is the first and
    // anchors_[5] the last.
    engine::Handle<engine::GameObject> anchors_[6];
    // Not owned: Destroy ends the controller. The pointer is valid from the end of SetUp until
    // TearDown and is not cleared there, so nothing may use it afterwards.
    Module82Controller* hud_ = nullptr;
};

// A development effect bundle of Module82's effect folder, as its load hands
// it over.
inline framework::LoadParam EffectBundle(const char* asset) {
    framework::LoadParam loaded;
    // This is the path that AssetPaths gives the bundle, not the place it is read from. The file
    // itself comes from the development data: asset "glow" would be read from
    // glow.iphone.assetbundle in the effect folder under res.
    loaded.path = framework::AssetPaths::BundlePath(asset, names::kModule82EffectFolder);
    std::string error;
    loaded.bundle =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" / names::kModule82EffectFolder /
                                              (std::string(asset) + ".iphone.assetbundle"),
                                          &error);
    // EXPECT and not ASSERT, because a function that returns a value cannot use a fatal assertion.
    // A failed load marks the test as failed with the loader's error, and the caller still gets a
    // LoadParam, but with an empty bundle.
    EXPECT_TRUE(loaded.bundle) << error;
    return loaded;
}

// Ticks the event channels alone, without an engine frame. A count of zero or less does nothing.
inline void Ticks(int32_t count) {
    for (int32_t i = 0; i < count; ++i) framework::EventChannels::TickAll();
}
