// Module82's rules: the gauge percentage, the level text, the grids of the
// menu and the entry row, the map flag, the mediator's text-bool bodies and
// the routes to the controller (slide in and out once, the target frame
// hidden and cleared, parts that are missing), the menu table's rows.
#include "features/module82/Module82.h"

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

#include "../support/FacadeRecorders.h"
#include "HubTestSupport.h"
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
#include "features/items/FeatureJumpDispatcher.h"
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
#include "features/module42/Module42.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/module68/Module68Panel.h"
#include "features/module78/Module78Data.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82FloatingMarker.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82NameInput.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Notes.h"
#include "features/module82/Module82Tracker.h"
#include "features/module82/Module82Windows.h"
#include "features/module84/Module84Data.h"
#include "features/module88/Module88.h"
#include "features/module92/Module92Names.h"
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
#include "net/messages/Msg0364.h"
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
#include "net/messages/Msg1051.h"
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

TEST(Module82Rules, GaugePercentTruncatesAndStaysWithinOneToAHundred) {
    const struct {
        int64_t value, maximum;
        int32_t percent;
    } cases[] = {{57, 100, 57}, {999, 1000, 99},   {0, 100, 1}, {150, 100, 100},
                 {1, 1000, 1},  {1000, 1000, 100}, {5, 0, 100}, {0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(GaugePercent(c.value, c.maximum), c.percent) << c.value << " of " << c.maximum;
}

TEST(Module82Rules, LevelsAreWrittenWithThousandsSeparators) {
    const std::pair<int64_t, const char*> cases[] = {
        {5, "5"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatThousands(value), text);
}

TEST(Module82Rules, TheLevelBarFillsByTheProgressTowardsTheNextLevel) {
    const auto table = framework::Json::Deserialize(R"({"max": 100, "5": [1000], "6": [0], "7": ["x"]})");
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 1005, 500), 545);
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 5, 5000), 1090) << "capped at the full width";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 100, 0), 1090) << "the highest level";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 6, 10), 0) << "a zero need";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 7, 10), 0);
    EXPECT_EQ(Module82PlayerInfo::FillWidth(&table, 8, 10), 0) << "no entry";
    EXPECT_EQ(Module82PlayerInfo::FillWidth(nullptr, 5, 10), 0);
}

TEST(Module82Rules, GridsOfTheMenuAndTheEntryRow) {
    const engine::Vector2 anchor{-75, -42};
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 0, 1), engine::Vector3(-75, -42, 0));
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 3, 1), engine::Vector3(-315, -42, 0));
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 0, 2), engine::Vector3(-75, -122, 0));
    EXPECT_EQ(Module82FeatureMenu::GridPosition(anchor, 6, 2), engine::Vector3(-155, -202, 0));
    // Three cells: total 185, half 92.
    EXPECT_EQ(Module82EntryRow::CellX(0, 3), -92);
    EXPECT_EQ(Module82EntryRow::CellX(1, 3), -27);
    EXPECT_EQ(Module82EntryRow::CellX(2, 3), 38);
    EXPECT_EQ(Module82EntryRow::CellX(0, 1), -27);
}

TEST(Module82Rules, TheFullMenuShowsOnSmallMapsAndFiveListedOnes) {
    for (int32_t map : {1001, 20000, 30001, 30101, 40103, 40104, 40113})
        EXPECT_TRUE(Module82FeatureMenu::UpdateMapFlagFor(map)) << map;
    for (int32_t map : {20001, 30002, 40005, 50001, 60100})
        EXPECT_FALSE(Module82FeatureMenu::UpdateMapFlagFor(map)) << map;
}

TEST(Module82Rules, FeatureIdsThatAreNeverSent) {
    for (int32_t id : {1038, 1039, 1045}) EXPECT_TRUE(Module82Proxy::IsUnsentFeatureId(id)) << id;
    for (int32_t id : {0, 1037, 1040, 1044, 1046}) EXPECT_FALSE(Module82Proxy::IsUnsentFeatureId(id)) << id;
}

TEST(Module82Rules, TextBoolBodiesReadTrueAndFalseInAnyCaseWithBlanks) {
    using V = engine::Value;
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("  True "))), true);
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("true"))), true);
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("FALSE"))), false);
    EXPECT_EQ(Module82Mediator::TextBool(V(true)), true);
    EXPECT_EQ(Module82Mediator::TextBool(V(std::string("yes"))), std::nullopt);
    EXPECT_EQ(Module82Mediator::TextBool(V(int32_t(1))), std::nullopt);
    EXPECT_EQ(Module82Mediator::TextBool(V()), std::nullopt);
}

TEST(Module82Rules, MenuRowsAreReadInKeyOrderAndRowsWithoutANameAreLeftOut) {
    auto table = framework::Json::Deserialize(
        R"({"2": {"name": "B", "level": 10, "kind": 4}, "1": {"name": "A", "level": "3", "kind": 1, "icon": "i"},)"
        R"( "3": {"level": 1}, "x": {"name": "X"}})");
    const auto rows = ReadMenuRows(&table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "A");
    EXPECT_EQ(rows[0].level, 3);
    EXPECT_EQ(rows[0].icon, "i");
    EXPECT_EQ(rows[1].name, "B");
    EXPECT_EQ(rows[1].kind, 4);
    EXPECT_TRUE(ReadMenuRows(nullptr).empty());
}

namespace {

class Module82Hud : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1136, 640, false);
        engine::test::Reset();
        ui::RegisterTypes();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        framework::ConfigTables::Instance().Reset();
        framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                             framework::Json::Deserialize("{}"));
        framework::ConfigTables::Instance().SetTableForTests(
            names::kModule82MenuTable,
            framework::Json::Deserialize(R"({"1": {"name": "Module88Window", "level": 1, "kind": 1},)"
                                         R"( "2": {"name": "Module78Window", "level": 1, "kind": 4},)"
                                         R"( "3": {"name": "GroupOneEntry", "level": 1, "kind": 1},)"
                                         R"( "4": {"name": "Module53Window", "level": 5, "kind": 3},)"
                                         R"( "5": {"name": "Module62Window", "level": 50, "kind": 3}})"));
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 10;
        own->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own;
        uikit::InstallInputServices();  // the UI root gets its event camera
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        framework::SceneMath::ScreenWidth = 1136;
        framework::SceneMath::ScreenHeight = 640;
        framework::SceneContext::UiScale = 1.0f;
        for (auto& a : anchors_) a = engine::GameObject::Create("Anchor");
        ui::HudScreenAnchors::Place(anchors_[0].get(), anchors_[1].get(), anchors_[2].get(), anchors_[3].get(),
                                    anchors_[4].get(), anchors_[5].get());
        Module82Controller::Expanded = true;
        RegisterModule82();
        hud_ = &Module82Controller::Create();
    }
    void TearDown() override {
        Module82Controller::Destroy();
        // The controller's globals measured the screen: the next windows start at scale 1.
        framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
        ui::HudScreenAnchors::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::ConfigTables::Instance().Reset();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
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
    static Wolf AddWolf() {
        auto plain = std::make_shared<scene::ActorData>();
        plain->EntityId = 77;
        plain->ExtraText = "狼";
        plain->PortraitKey = "4004";
        plain->maxHp = 1000;
        plain->hp = 1000;
        auto wolf = std::make_shared<scene::ActorEntity>();
        wolf->SetEntityData(plain);
        ui::EntityRegistry::Add(wolf);
        return {plain, wolf};
    }

    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<engine::GameObject> anchors_[6];
    Module82Controller* hud_ = nullptr;
};

}  // namespace

TEST_F(Module82Hud, ThePartsStandAtTheirAnchorsAndTheEntryRowAboveTheBottomEdge) {
    ASSERT_TRUE(hud_->playerFrame && hud_->targetFrame && hud_->featureMenu && hud_->ui && hud_->entryRow);
    EXPECT_EQ(hud_->playerFrame->transform()->localPosition(), engine::Vector3(-568, 320, -10));
    EXPECT_EQ(hud_->targetFrame->transform()->localPosition(), engine::Vector3(-228, 320, 0));
    EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf());
    EXPECT_EQ(hud_->featureMenu->transform()->localPosition(), engine::Vector3(408, 320, 0));
    EXPECT_EQ(hud_->ui->transform()->localPosition(), engine::Vector3(-571, 100, 0));
    EXPECT_EQ(hud_->sidePanel->transform()->localPosition(), engine::Vector3(488, -235, 0));
    // A 640-pixel-high screen at scale 1: 160 above the edge.
    EXPECT_EQ(hud_->entryRow->transform()->localPosition(), engine::Vector3(0, -160, 0));
    EXPECT_EQ(hud_->featureMenu->home, engine::Vector3(120, -210, 0));
    EXPECT_EQ(hud_->featureMenu->listOne.size(), 2u);
    EXPECT_EQ(hud_->featureMenu->listTwo.size(), 1u);
}

// The guide's feature panel steps and overlay find the menu, its overlay
// anchor and the overlay's image host on the main screen.
TEST_F(Module82Hud, TheGuideFindsTheFeatureMenuItsOverlayAnchorAndTheImageHost) {
    engine::GameObject* panel = ui::GameObjectUtil::FindCached11();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, hud_->featureMenu->gameObject());
    EXPECT_NE(panel->transform()->Find(names::kGuideOverlayAnchor), nullptr);
    EXPECT_TRUE(engine::GameObject::Find(names::kGuideOverlayHost));
}

TEST_F(Module82Hud, Module33sMemberPanelStandsOnTheRootHiddenUntilAMemberListArrives) {
    EXPECT_FALSE(hud_->module33Hud) << "no panel without Module33";
    InstallModule33Services();
    Module33Hud::RegisterType();
    Module33Data::ResetForTests();
    hud_ = &Module82Controller::Create();
    ASSERT_TRUE(hud_->module33Hud);
    EXPECT_EQ(hud_->module33Hud->name(), names::kModule33HudName);
    EXPECT_EQ(hud_->module33Hud->transform()->parent(), hud_->root->transform());
    EXPECT_EQ(hud_->module33Hud->transform()->localPosition(), engine::Vector3(-340, 115, 0));
    engine::test::Step();
    EXPECT_FALSE(hud_->module33Hud->activeSelf()) << "no members yet";
    ASSERT_TRUE(Module33Hud::Instance);
    Module33Member member;
    member.Name = "云天行";
    member.Status = 2;
    Module33Data::Members = std::make_shared<const std::vector<Module33Member>>(std::vector<Module33Member>{member});
    Module33Hud::Instance->Refresh();
    EXPECT_TRUE(hud_->module33Hud->activeSelf());
    ASSERT_FALSE(Module33Hud::Instance->nameLabels.empty());
    EXPECT_EQ(Module33Hud::Instance->nameLabels[0]->GetText(), "云天行");
    // The next main screen's controller takes the panel away with the old one.
    engine::Handle<engine::GameObject> old = hud_->module33Hud;
    hud_ = &Module82Controller::Create();
    engine::test::Step();
    EXPECT_FALSE(old);
    engine::Service<IModule33Hud>::Uninstall(engine::Service<IModule33Hud>::Find());
    Module33Data::ResetForTests();
}

// The parts under the screen anchors go with the controller that made them:
// the next main screen's controller leaves no second set behind.
TEST_F(Module82Hud, ThePartsUnderTheAnchorsGoWithTheirController) {
    ASSERT_TRUE(hud_->bottomLeftControl);
    ASSERT_TRUE(hud_->targetSwitch);
    engine::Handle<engine::GameObject> bottomLeft = hud_->bottomLeftControl;
    engine::Handle<engine::GameObject> targetSwitch(hud_->targetSwitch->gameObject());
    hud_ = &Module82Controller::Create();
    engine::test::Step();
    EXPECT_FALSE(bottomLeft);
    EXPECT_FALSE(targetSwitch);
    ASSERT_TRUE(hud_->bottomLeftControl);
    // The new controller's movement pad is the anchor's only child.
    EXPECT_EQ(hud_->bottomLeftControl->transform()->parent()->childCount(), 1);
}

// The bottom-left control is the movement pad: a press on its touch area
// ends a running action bar, and the pad still takes the press itself.
TEST_F(Module82Hud, APressOnTheMovementPadEndsARunningAction) {
    ASSERT_TRUE(hud_->bottomLeftControl);
    engine::test::Step();
    auto pad = hud_->bottomLeftControl->GetComponent<boot::VirtualJoystick>();
    ASSERT_TRUE(pad);
    // The pad's touch area is its child with a collider.
    const auto colliders = hud_->bottomLeftControl->GetComponentsInChildren<engine::BoxCollider>();
    ASSERT_EQ(colliders.size(), 1u);
    engine::Transform* area = colliders.front()->transform();
    auto& bar = scene::ActionProgressBar::Instance();
    bar.running = true;
    uikit::UIEventRelay::Get(area->gameObject())->onPress(area->gameObject(), true);
    EXPECT_FALSE(bar.IsRunning());
    EXPECT_TRUE(pad->pressed);
    uikit::UIEventRelay::Get(area->gameObject())->onPress(area->gameObject(), false);
    EXPECT_FALSE(pad->pressed);
}

TEST_F(Module82Hud, SlidingInOrOutTwiceSlidesOnce) {
    const int32_t start = Tweens();
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    EXPECT_EQ(Tweens(), start) << "already in";
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    EXPECT_FALSE(Module82Controller::Expanded);
    const int32_t out = Tweens();
    EXPECT_GT(out, start);
    Notify(hudnote::kExpanded, engine::Value(int32_t(2)));
    EXPECT_EQ(Tweens(), out) << "already out";
    EXPECT_FALSE(hud_->playerFrame->built);
    // A body of another type does nothing.
    Notify(hudnote::kExpanded, engine::Value(std::string("1")));
    EXPECT_FALSE(Module82Controller::Expanded);
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    EXPECT_TRUE(Module82Controller::Expanded);
    EXPECT_TRUE(hud_->playerFrame->built);
}

// A window closed and the next opened in one frame slide the HUD in and out
// at once, here while the slide-out of the first window's opening still runs:
// the part ends where the last slide sends it.
TEST_F(Module82Hud, TheLastSlideOfAFrameDecidesWhereTheMenuEnds) {
    Module82FeatureMenu* menu = hud_->GetPrimary();
    ASSERT_NE(menu, nullptr);
    const engine::Vector3 in = menu->transform()->localPosition();
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    engine::test::StepFor(2.0);
    const engine::Vector3 out = menu->transform()->localPosition();
    ASSERT_NE(out, in);
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    engine::test::StepFor(2.0);
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    engine::test::Step(10);
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    engine::test::StepFor(2.0);
    EXPECT_EQ(menu->transform()->localPosition(), out) << "slid out";
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    engine::test::StepFor(2.0);
    EXPECT_EQ(menu->transform()->localPosition(), in) << "slid in";
}

// The target switch goes with the slide; the target frame comes back with a
// slide-in only while the alternative frame is not up.
TEST_F(Module82Hud, TheTargetSwitchSlidesWithTheHudAndTheAlternativeFrameKeepsTheTargetFrameAway) {
    ASSERT_TRUE(hud_->targetSwitch);
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    EXPECT_FALSE(hud_->targetSwitch->gameObject()->activeSelf());
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    EXPECT_TRUE(hud_->targetSwitch->gameObject()->activeSelf());

    const auto [plain, wolf] = AddWolf();
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(plain)));
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    ASSERT_TRUE(hud_->targetFrame->gameObject()->activeSelf()) << "the slide-in shows the target frame";
    auto flagged = std::make_shared<scene::ActorData>();
    flagged->EntityId = 78;
    flagged->altFrameKind = 1;
    hud_->ShowAltTarget(flagged);
    ASSERT_TRUE(hud_->altTargetFrame->gameObject()->activeSelf());
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    Notify(hudnote::kExpanded, engine::Value(int32_t(1)));
    EXPECT_FALSE(hud_->targetFrame->gameObject()->activeSelf()) << "the alternative frame stands instead";
    ui::EntityRegistry::RemoveEntity(wolf);
}

TEST_F(Module82Hud, TheMapChangeAndTheTargetsLeavingHideTheFrameAndClearTheTarget) {
    for (const char* name : {hudnote::kMapChanged, hudnote::kTargetGone}) {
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

TEST_F(Module82Hud, PendingEntriesShareACellByNameExceptTheRepeatedOne) {
    Module82Entry c;
    c.name = "Module82EntryC";
    Notify(hudnote::kAddPendingEntry, engine::Value(c));
    c.removeOnTap = false;
    Notify(hudnote::kAddPendingEntry, engine::Value(c));
    Module82Entry b;
    b.name = Module82EntryRow::kRepeatedEntry;
    Notify(hudnote::kAddPendingEntry, engine::Value(b));
    Notify(hudnote::kAddPendingEntry, engine::Value(b));
    ASSERT_EQ(hud_->entryRow->cells.size(), 3u);
    EXPECT_FALSE(hud_->entryRow->cells[0].entry.removeOnTap);
    engine::test::Step();  // the row is laid out at the end of the frame
    EXPECT_EQ(hud_->entryRow->cells[0].cell->transform()->localPosition().x, -92);
    Notify(hudnote::kRemovePendingEntry, engine::Value(std::string("Module82EntryC")));
    Notify(hudnote::kRemovePendingEntry, engine::Value(std::string("nothing")));
    EXPECT_EQ(hud_->entryRow->cells.size(), 2u);
    // Without a row nothing happens.
    engine::Object::DestroyImmediate(hud_->entryRow->gameObject());
    Notify(hudnote::kAddPendingEntry, engine::Value(c));
}

TEST_F(Module82Hud, EntriesAddedTogetherAreAddedInTheirOrderAsOneByOne) {
    Module82Entry c;
    c.name = "Module82EntryC";
    Module82Entry b;
    b.name = Module82EntryRow::kRepeatedEntry;
    b.text = "first";
    Module82Entry second = b;
    second.text = "second";
    Module82Entry again = c;
    again.removeOnTap = false;
    Notify(hudnote::kAddPendingEntries, engine::Value(std::vector<Module82Entry>{c, b, second, again}));
    const auto& cells = hud_->entryRow->cells;
    ASSERT_EQ(cells.size(), 3u) << "the named entry shares its cell, the repeated ones do not";
    EXPECT_FALSE(cells[0].entry.removeOnTap);
    EXPECT_EQ(cells[1].entry.text, "first");
    EXPECT_EQ(cells[2].entry.text, "second");
    Notify(hudnote::kAddPendingEntries, engine::Value(std::vector<Module82Entry>{}));
    EXPECT_EQ(cells.size(), 3u);
}

TEST_F(Module82Hud, ALongListOfRepeatedEntriesIsLaidOutOnceInItsFrame) {
    Module82EntryRow& row = *hud_->entryRow;
    Module82Entry b;
    b.name = Module82EntryRow::kRepeatedEntry;
    constexpr int32_t kEntries = 2000;
    const int32_t before = row.layouts;
    for (int32_t i = 0; i < kEntries; ++i) Notify(hudnote::kAddPendingEntry, engine::Value(b));
    engine::test::Step();
    EXPECT_EQ(row.layouts - before, 1);
    ASSERT_EQ(row.cells.size(), size_t(kEntries));
    // Every cell keeps its entry; the ones in view have their button at
    // their place, the others none (the screen holds a few dozen at most).
    const auto expectShown = [&row](const char* when) {
        const int32_t count = int32_t(row.cells.size());
        int32_t shown = 0;
        for (int32_t i = 0; i < count; ++i) {
            const auto& cell = row.cells[size_t(i)].cell;
            if (!row.InView(i, count)) {
                EXPECT_FALSE(cell) << when << ": cell " << i << " is out of view";
                continue;
            }
            ++shown;
            ASSERT_TRUE(cell) << when << ": cell " << i;
            EXPECT_EQ(cell->transform()->localPosition().x, Module82EntryRow::CellX(i, count)) << when << ": " << i;
            EXPECT_EQ(cell->gameObject()->name(), Module82EntryRow::kRepeatedEntry);
        }
        EXPECT_EQ(row.Built(), shown) << when;
        EXPECT_GT(shown, 0) << when;
        EXPECT_LE(shown, int32_t(2 * Module82EntryRow::Reach()) / (Module82EntryRow::kCellWidth + 10) + 1) << when;
    };
    expectShown("all added");
    EXPECT_FALSE(row.cells.front().cell);
    EXPECT_FALSE(row.cells.back().cell);
    // One removed: the others close up in the next frame's layout.
    Notify(hudnote::kRemovePendingEntry, engine::Value(std::string(Module82EntryRow::kRepeatedEntry)));
    engine::test::Step();
    EXPECT_EQ(row.layouts - before, 2);
    ASSERT_EQ(row.cells.size(), size_t(kEntries - 1));
    expectShown("one removed");
    engine::test::Step();
    EXPECT_EQ(row.layouts - before, 2) << "nothing changed";
    // Removed down to a few, the last ones come into view and show.
    for (int32_t i = 0; i < kEntries - 4; ++i)
        Notify(hudnote::kRemovePendingEntry, engine::Value(std::string(Module82EntryRow::kRepeatedEntry)));
    engine::test::Step();
    ASSERT_EQ(row.cells.size(), 3u);
    expectShown("three left");
    EXPECT_EQ(row.Built(), 3);
    EXPECT_EQ(row.cells[0].cell->transform()->localPosition().x, -92);
}

// Each cell shows its entry's icon; a tap acts on its entry.
class Module82EntryTaps : public Module82Hud {
protected:
    void TearDown() override {
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Close();
        Module97Helper::PendingRequests.clear();
        ui::AutoTravel::pendingRequest.reset();
        ui::AutoTravel::currentTarget = nullptr;
        framework::TextTable::ResetForTests();
        Module82Hud::TearDown();
    }
    ui::IconCell* Add(const Module82Entry& entry) {
        Notify(hudnote::kAddPendingEntry, engine::Value(entry));
        engine::test::Step();
        for (auto& c : hud_->entryRow->cells)
            if (c.entry == entry && c.cell) return c.cell.get();
        return nullptr;
    }
};

TEST_F(Module82EntryTaps, TheTravelOfferAsksOnASmallMapAndTravelsToTheMeetingPoint) {
    framework::TextTable::Load("110336={1} and {2}?\n");
    auto pair = std::make_shared<net::Msg1118>();
    pair->firstName = "甲";
    pair->secondName = "乙";
    Module82Entry b;
    b.name = names::kModule82EntryB;
    b.removeOnTap = false;
    b.payload = engine::Value(pair);
    ui::IconCell* cell = Add(b);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->normalSprite, names::kModule82EntryB) << "the entry's own icon";
    hud_->entryRow->OnCellTap(cell->gameObject());
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    EXPECT_EQ(ui::ConfirmDialog::message, "甲 and 乙?");
    ui::ConfirmDialog::firstCallback();
    ASSERT_TRUE(ui::AutoTravel::pendingRequest);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->First, 10400);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->X, 6084);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Y, 2441);
    EXPECT_EQ(ui::AutoTravel::pendingRequest->Last, ui::AutoTravel::kTravelMoveKind);
    EXPECT_TRUE(hud_->entryRow->cells.empty()) << "the accepted offer's cell goes";
    ui::ConfirmDialog::instance->Close();
    // Away from the small maps the offer only tells so.
    framework::DataManager::Instance().LocalPlayer->MapId = 20001;
    cell = Add(b);
    ASSERT_NE(cell, nullptr);
    hud_->entryRow->OnCellTap(cell->gameObject());
    EXPECT_FALSE(ui::ConfirmDialog::instance);
    EXPECT_EQ(hud_->entryRow->cells.size(), 1u);
}

TEST_F(Module82EntryTaps, ThePartyEntryShowsTheNewestRequestAndAnswersItsInvitation) {
    support::NotificationRecorder log({names::kModule82InvitationAnswer, Module97Note::SendMsg0195.Name()});
    framework::TextTable::Load(std::string(names::kModule82InvitationFormat) + "={2}: {1}\n");
    Module82Entry a;
    a.name = names::kModule82EntryA;
    a.removeOnTap = false;
    // An empty queue: the tap does nothing.
    ui::IconCell* cell = Add(a);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->normalSprite, names::kModule82EntryA);
    EXPECT_GT(cell->transform()->childCount(), 0) << "the party entry glows";
    hud_->entryRow->OnCellTap(cell->gameObject());
    EXPECT_FALSE(ui::ConfirmDialog::instance);
    // An older party request and a newer invitation.
    Module97Request older{{names::kModule97RequestKindKey, engine::Value(int32_t(0))},
                          {names::kModule97RequestIdKey, engine::Value(int64_t(5))},
                          {names::kModule97RequestNameKey, engine::Value(std::string("丙"))},
                          {names::kModule97RequestFirstKey, engine::Value(int32_t(35))},
                          {names::kModule97RequestSecondKey, engine::Value(int32_t(1))}};
    auto invitation = std::make_shared<net::Msg0828>();
    invitation->requestId = 9000000001;
    invitation->requesterName = "丁";
    invitation->requestText = "同去";
    Module97Request newer{{names::kModule97RequestKindKey, engine::Value(int32_t(2))},
                          {names::kModule97RequestRecordKey, engine::Value(invitation)}};
    Module97Helper::PendingRequests = {older, newer};
    hud_->entryRow->OnCellTap(cell->gameObject());
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    EXPECT_EQ(ui::ConfirmDialog::message, "丁: 同去");
    EXPECT_EQ(hud_->entryRow->cells.size(), 1u) << "one request is still queued";
    ui::ConfirmDialog::secondCallback();
    const auto* answer = log.Last<std::vector<std::string>>(names::kModule82InvitationAnswer);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(*answer, (std::vector<std::string>{"9000000001", names::kModule82AnswerNo}));
    ui::ConfirmDialog::instance->Close();
    // The last request empties the queue: the entry goes, the popup answers it.
    hud_->entryRow->OnCellTap(cell->gameObject());
    EXPECT_TRUE(Module97Helper::PendingRequests.empty());
    engine::test::Step();
    EXPECT_TRUE(hud_->entryRow->cells.empty());
    // The request reply popup shows it under the requester's name; the
    // right button (1) of a mode-0 request answers through Msg0195.
    engine::Handle<ui::RequestReplyPopup> popup(ui::RequestReplyPopup::instance);
    ASSERT_TRUE(popup);
    engine::test::Step(3);
    EXPECT_EQ(popup->title, "丙");
    EXPECT_EQ(popup->requestId, 5);
    engine::Transform* right = popup->contentRoot->transform()->Find("1");
    ASSERT_NE(right, nullptr);
    popup->OnAnswer(right->gameObject());
    const auto* accepted = log.Last<Module97Request>(Module97Note::SendMsg0195.Name());
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->at(names::kModule97RequestKindKey).As<std::string>(), "1");
    EXPECT_EQ(accepted->at(names::kModule97RequestIdKey).As<int64_t>(), 5);
    EXPECT_FALSE(ui::RequestReplyPopup::instance);
    // The popup reads and answers under Module97's own keys and names.
    for (auto [popupName, module97Name] : {std::pair{ui::popup::kRequestModeKey, names::kModule97RequestKindKey},
                                           std::pair{ui::popup::kRequestIdKey, names::kModule97RequestIdKey},
                                           std::pair{ui::popup::kRequestTitleKey, names::kModule97RequestNameKey},
                                           std::pair{ui::popup::kRequestAmountKey, names::kModule97RequestFirstKey},
                                           std::pair{ui::popup::kRequestArgumentKey, names::kModule97RequestSecondKey},
                                           std::pair{ui::popup::kReplyNotificationA, names::kModule97SendMsg0195Note},
                                           std::pair{ui::popup::kReplyNotificationB, names::kModule97SendMsg0196Note}})
        EXPECT_STREQ(popupName, module97Name);
}

TEST_F(Module82EntryTaps, TheInformationEntryShowsItsNotice) {
    framework::TextTable::Load("107112=notice\n107113=second\n");
    Module82Entry c;
    c.name = names::kModule82EntryC;
    ui::IconCell* cell = Add(c);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform()->childCount(), 0) << "no glow";
    hud_->entryRow->OnCellTap(cell->gameObject());
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    EXPECT_EQ(ui::ConfirmDialog::message, "notice");
    EXPECT_EQ(ui::ConfirmDialog::title, "second");
    EXPECT_TRUE(hud_->entryRow->cells.empty()) << "removed on tap";
}

TEST_F(Module82Hud, TheMenuRefreshFollowsTheMapFlagTextAndLaysOutTenTicksLater) {
    Notify(hudnote::kRefreshMenu, engine::Value(std::string(" False ")));
    EXPECT_FALSE(hud_->featureMenu->listOneHolder->activeSelf());
    Notify(hudnote::kRefreshMenu, engine::Value(std::string("maybe")));
    EXPECT_FALSE(hud_->featureMenu->listOneHolder->activeSelf());
    Notify(hudnote::kRefreshMenu, engine::Value(std::string("true")));
    EXPECT_TRUE(hud_->featureMenu->listOneHolder->activeSelf());
    const int32_t before = hud_->featureMenu->layouts;
    for (int i = 0; i < 9; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(hud_->featureMenu->layouts, before);
    // The channel first notes the listener, then counts its ten ticks.
    framework::EventChannels::TickAll();
    framework::EventChannels::TickAll();
    EXPECT_GT(hud_->featureMenu->layouts, before);
}

TEST_F(Module82Hud, FlagListAndDynamicEntriesComeAndGo) {
    Notify(hudnote::kFlagListEntry, engine::Value(std::vector<int32_t>{0, 1}));
    Notify(hudnote::kFlagListEntry, engine::Value(std::vector<int32_t>{1}));
    EXPECT_NE(hud_->featureMenu->FindEntry("FlagListEntry"), nullptr);
    EXPECT_EQ(hud_->featureMenu->listTwo.size(), 2u);
    Notify(hudnote::kFlagListEntry, engine::Value(std::vector<int32_t>{0, 2}));
    EXPECT_EQ(hud_->featureMenu->FindEntry("FlagListEntry"), nullptr);

    // The dynamic entries are named by their table.
    framework::ConfigTables::Instance().SetTableForTests(
        names::kModule82DynamicEntryTable,
        framework::Json::Deserialize(R"({"1": {"name": "EntryOne"}, "3": {"name": "EntryThree"},)"
                                     R"( "5": {"name": "EntryFive"}})"));
    Notify(hudnote::kDynamicEntries, engine::Value(std::vector<int32_t>{1, 3}));
    ASSERT_NE(hud_->featureMenu->FindEntry("EntryThree"), nullptr);
    hud_->featureMenu->FindEntry("EntryThree")->gameObject()->SetActive(false);
    Notify(hudnote::kDynamicEntries, engine::Value(std::vector<int32_t>{3, 5}));
    EXPECT_EQ(hud_->featureMenu->dynamicIds, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(hud_->featureMenu->FindEntry("EntryOne"), nullptr);
    ASSERT_NE(hud_->featureMenu->FindEntry("EntryFive"), nullptr);
    EXPECT_TRUE(hud_->featureMenu->FindEntry("EntryFive")->effectShown) << "a new dynamic entry is marked";
    EXPECT_FALSE(hud_->featureMenu->FindEntry("EntryFive")->badgeShown);
    EXPECT_TRUE(hud_->featureMenu->FindEntry("EntryThree")->gameObject()->activeSelf());
    // Not a list: nothing changes.
    Notify(hudnote::kDynamicEntries, engine::Value(std::string("3")));
    EXPECT_EQ(hud_->featureMenu->dynamicIds, (std::vector<int32_t>{3, 5}));
    // The id-list feature has no entry of its own: its badge goes on the
    // entry of the first dynamic id; without that entry only a line is logged.
    hud_->featureMenu->SetBadge(names::kModule82IdListFeature, true);
    EXPECT_TRUE(hud_->featureMenu->FindEntry("EntryThree")->badgeShown);
    EXPECT_FALSE(hud_->featureMenu->FindEntry("EntryFive")->badgeShown);
    hud_->featureMenu->RemoveEntry(hud_->featureMenu->FindEntry("EntryThree"));
    std::vector<std::string> lines;
    const int listener = engine::Debug::AddListener(
        [&lines](std::string_view message, std::string_view, engine::LogType) { lines.emplace_back(message); });
    hud_->featureMenu->SetBadge(names::kModule82IdListFeature, false);
    engine::Debug::RemoveListener(listener);
    EXPECT_NE(std::find(lines.begin(), lines.end(), names::kModule82DynamicEntryMissingLog), lines.end());
}

// The group anchors follow the map flag and their group's feature; an
// entry message with a value that is no int32 changes nothing.
TEST_F(Module82Hud, TheGroupAnchorsFollowTheirFeatureAndTheMapFlag) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* anchor = menu->FindEntry(Module82IconGroupOne::kAnchorEntry);
    ASSERT_NE(anchor, nullptr);
    // A shown entry of the group opens its feature on every relayout: with
    // its entries hidden the anchor follows the feature alone.
    ASSERT_TRUE(menu->groupOne);
    for (const auto& e : menu->groupOne->entries) e->gameObject()->SetActive(false);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "closed");
        ui::GameGlobals::SetFeatureOpen(Module82IconGroupOne::kFeature, open);
        Notify(hudnote::kGroupAnchors, engine::Value());
        EXPECT_EQ(anchor->gameObject()->activeSelf(), open && menu->UpdateMapFlag());
    }
    ASSERT_FALSE(menu->groupOne->entries.empty());
    menu->groupOne->entries.front()->gameObject()->SetActive(true);
    ui::GameGlobals::SetFeatureOpen(Module82IconGroupOne::kFeature, false);
    Notify(hudnote::kGroupAnchors, engine::Value());
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupOne::kFeature, false));
    const bool expected = menu->UpdateMapFlag();
    auto message = [](engine::Value value) {
        return engine::Value(std::map<std::string, engine::Value>{
            {names::kModule82EntryNameKey, engine::Value(std::string("x"))}, {names::kModule82EntryValueKey, value}});
    };
    menu->mapFlag = !expected;
    Notify(hudnote::kMenuEntryMessage, message(engine::Value(std::string("1"))));
    EXPECT_EQ(menu->mapFlag, !expected) << "a value that is no int32 is refused";
    Notify(hudnote::kMenuEntryMessage, message(engine::Value(int32_t(1))));
    EXPECT_EQ(menu->mapFlag, expected);
}

// The development data's feature-tip table gives Module53's feature no
// closed tip: each main-scene start opens it, and the entry bar shows its
// entry in the slot after Module62's, which the development data opens too.
TEST_F(Module82Hud, TheDevelopmentDataOpensModule53sEntry) {
    std::ifstream in(std::string(DEVDATA_DIR) + "/res/config/" + ui::globals_names::kTipTableName + ".json.gz",
                     std::ios::binary);
    ASSERT_TRUE(in) << "no feature-tip table in the development data";
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kTipTableName, framework::Json::Deserialize(engine::Gzip::DecompressText(bytes)));
    ui::GameGlobals::TipTable = nullptr;
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::Module41Enabled = false;
    ui::GameGlobals globals;
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module53Window", false));
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    ui::IconCell* cell = bar->FindCell(std::string(EntryButtonBar::kEntryPrefix) + "Module53");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(int32_t(cell->transform()->localPosition().x), EntryButtonBar::SlotX(3, 1.0f));
    ui::GameGlobals::TipTable = nullptr;
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::Module41Enabled = true;
}

// The server's entry switch opens its feature for any value but 0 and shows
// the menu's entry only for a 1; a later refresh of the menu agrees with it,
// and Module48's feature, which the switch block sets, is left alone.
TEST_F(Module82Hud, TheEntrySwitchOpensItsFeatureAndShowsItsEntryOnlyForAOne) {
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::SetFeatureOpen("Module48Window", true);
    ui::IconCell* entry = hud_->featureMenu->CreateEntry(Module82FeatureMenu::kFeatureDEntry, 2);
    ASSERT_NE(entry, nullptr);
    Module82Proxy proxy;
    struct Case {
        int32_t value;
        bool open, shown;
    };
    for (const Case& c : {Case{1, true, true}, Case{0, false, false}, Case{2, true, false}}) {
        net::Msg0593 m;
        m.featureOpen = c.value;
        proxy.OnEntrySwitch(m);
        EXPECT_EQ(ui::GameGlobals::IsFeatureOpen(names::kModule01WindowName, false), c.open) << c.value;
        EXPECT_EQ(entry->gameObject()->activeSelf(), c.shown) << c.value;
        EXPECT_EQ(hud_->featureMenu->EntryVisible(Module82FeatureMenu::kFeatureDEntry, 2, true), c.open) << c.value;
        EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module48Window", false)) << c.value;
    }
    ui::GameGlobals::ResetOpenFeatures();
}

// The entry state tells its first two values and gives Module40 its entry
// id only while the second value is not 0.
TEST_F(Module82Hud, TheEntryStateGivesModule40ItsEntryIdWhileItsSecondValueIsSet) {
    Module82Proxy proxy;
    support::NotificationRecorder log({Module82Note::Triple.Name()});
    struct Case {
        int32_t valueA, valueB, entryId, expected;
    };
    for (const Case& c : {Case{4, 1, 3, 3}, Case{5, 0, 9, -1}, Case{6, 2, 7, 7}}) {
        net::Msg0634 m;
        m.valueA = c.valueA;
        m.valueB = c.valueB;
        m.entryId = c.entryId;
        proxy.OnTripleReply(m);
        EXPECT_EQ(Module40State::EntryId, c.expected) << c.entryId;
        const auto* body = log.Last<ui::KeyValueTable>(Module82Note::Triple.Name());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->at(names::kModule82TripleValueAKey).As<int32_t>(), c.valueA);
        EXPECT_EQ(body->at(names::kModule82TripleValueBKey).As<int32_t>(), c.valueB);
    }
    Module40State::EntryId = -1;
}

// The settings reply marks the settings entry for a 2 only, and tells the
// marker's listeners each time.
TEST_F(Module82Hud, TheSettingsReplyMarksTheSettingsEntryForATwo) {
    Module82Proxy proxy;
    support::NotificationRecorder log({GameSettingsNote::EntryMarker.Name()});
    for (const auto& [setting, marked] : {std::pair{2, true}, std::pair{1, false}, std::pair{0, false}}) {
        net::Msg0603 m;
        m.setting = setting;
        proxy.OnSettingReply(m);
        EXPECT_EQ(GameSettings::Instance().Data().EntryMarker, marked) << setting;
        const bool* told = log.Last<bool>(GameSettingsNote::EntryMarker.Name());
        ASSERT_NE(told, nullptr);
        EXPECT_TRUE(*told);
    }
    GameSettings::Instance().Data().EntryMarker = false;
}

namespace {
// A reply as the connection hands it to the hub: its id, result code and
// payload bytes.
void DeliverBytes(int32_t id, int32_t code, std::vector<uint8_t> payload) {
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    for (int i = 0; i < 4; ++i) header[size_t(i)] = uint8_t(uint32_t(id) >> (8 * i));
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    packet.SetPayload(std::move(payload));
    framework::MessageHub::Broadcast(id, engine::Value(framework::SharePacket(std::move(packet))));
}
void Deliver(net::MessageBase& m, int32_t code) {
    DeliverBytes(framework::MessageIdOf(m), code, framework::MessageEncoder::Serialize(m));
}
}  // namespace

// The body-less start-cleared and ready replies do nothing for an error
// code; with 0 they clear the start flag and tell the ready state.
TEST_F(Module82Hud, BodylessRepliesWithAnErrorCodeChangeNothing) {
    Module82Proxy proxy;
    support::NotificationRecorder log({Module82Note::StartState.Name(), Module82Note::Ready.Name()});
    for (const auto& [code, told] : {std::pair{-3, false}, std::pair{0, true}}) {
        boot::StartupState::StartFlag = true;
        log.entries.clear();
        DeliverBytes(names::kModule82StartClearedReplyId, code, {});
        DeliverBytes(names::kModule82ReadyReplyId, code, {});
        EXPECT_EQ(boot::StartupState::StartFlag, !told) << code;
        EXPECT_EQ(log.entries.size(), told ? 2u : 0u) << code;
    }
    framework::MessageHub::Clear();
    boot::StartupState::StartFlag = false;
}

// The status list sets the skill lock by its lock status and tells its
// statuses to the side panel.
TEST_F(Module82Hud, TheStatusListLiftsTheLockBeforeItIsReadAndTellsItsEntries) {
    Module82Proxy proxy;
    support::NotificationRecorder log({Module82Note::StatusList.Name()});
    net::Msg0510 m;
    for (int32_t id : {5020, 5020, 12}) {
        auto e = std::make_unique<net::Msg1088>();
        e->statusId = id;
        e->value = id * 2;
        m.entries.push_back(std::move(e));
    }
    Deliver(m, 0);
    EXPECT_TRUE(Module93Data::Blocked);
    const auto* told = log.Last<std::vector<StatusEntry>>(Module82Note::StatusList.Name());
    ASSERT_NE(told, nullptr);
    ASSERT_EQ(told->size(), 3u);
    EXPECT_EQ((*told)[2].Value, 24);
    // A list without the lock status lifts the lock; an error reply changes nothing.
    net::Msg0510 none;
    Deliver(none, -2);
    EXPECT_TRUE(Module93Data::Blocked);
    Deliver(none, 0);
    EXPECT_FALSE(Module93Data::Blocked);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.Last<std::vector<StatusEntry>>(Module82Note::StatusList.Name())->empty());
    framework::MessageHub::Clear();
    Module82State::ResetForTests();
}

// The server's marks set and clear the features' badges: the states start
// from the badge table with every id at 0, each change is told with its id.
// The first guide reply is told once per proxy.
TEST_F(Module82Hud, TheServersMarksSetTheFeatureBadgesAndTheFirstGuideReplyIsToldOnce) {
    Module82State::ResetForTests();
    ui::FeatureBadgeState::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"7": {"window": "A"}, "8": {"window": "B"}}})"));
    Module82Proxy proxy;
    {
        support::NotificationRecorder told({ui::globals_names::kFeatureBadgeChanged});
        net::Msg0392 set;
        set.markedId = 9;
        proxy.OnFlagSet(set);
        net::Msg0393 many;
        many.markedIds = {7, 8};
        proxy.OnFlagsSet(many);
        net::Msg0400 cleared;
        cleared.clearedId = 8;
        proxy.OnFlagCleared(cleared);
        EXPECT_EQ(ui::FeatureBadgeState::States, (std::map<int32_t, int32_t>{{7, 1}, {8, 0}, {9, 1}}));
        std::vector<int32_t> ids;
        for (const auto& e : told.entries) ids.push_back(*e.body.TryAs<int32_t>());
        EXPECT_EQ(ids, (std::vector<int32_t>{9, 7, 8, 8}));
    }
    ui::FeatureBadgeState::ResetForTests();
    support::NotificationRecorder log({Module82Note::FirstGuideReply.Name()});
    net::Msg0422 guide;
    proxy.OnGuideFeatures(guide);
    proxy.OnGuideFeatures(guide);
    EXPECT_EQ(log.entries.size(), 1u);
    Module82State::ResetForTests();
}

TEST_F(Module82Hud, TheEntryBarPacksTheEntriesOfOpenFeaturesIntoConsecutiveSlots) {
    ui::GameGlobals::Module41Enabled = false;
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    auto xOf = [&](const char* id) {
        ui::IconCell* cell = bar->FindCell(std::string(EntryButtonBar::kEntryPrefix) + id);
        return cell && cell->gameObject()->activeSelf() ? int32_t(cell->transform()->localPosition().x) : 9999;
    };
    EXPECT_EQ(xOf("Module78"), -450);
    EXPECT_EQ(xOf("Module88"), -335);
    EXPECT_EQ(xOf("Module20"), -220);
    EXPECT_EQ(xOf("Module62"), 9999);
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    bar->RefreshOpenStates();
    EXPECT_EQ(xOf("Module62"), -220);
    EXPECT_EQ(xOf("Module20"), -105);
    // Revealing a hidden entry puts it 3 units higher in its slot; only the
    // visible cells after it move on.
    ui::IconCell* revealed = bar->FindEntry("Module75");
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(revealed->transform()->localPosition(), engine::Vector3(-105, 63, -10));
    EXPECT_FALSE(bar->hidingAllowed);
    EXPECT_EQ(bar->FindEntry("Nothing"), nullptr);
    // The Module89 entry opens Module41's window until its own feature opens.
    EXPECT_EQ(EntryButtonBar::WindowOf("BarEntryModule89"), "Module41Window");
    ui::GameGlobals::SetFeatureOpen("Module89Window", true);
    EXPECT_EQ(EntryButtonBar::WindowOf("BarEntryModule89"), "Module89Window");
    EXPECT_EQ(EntryButtonBar::WindowOf("BarEntryModule65"), "");
    ui::GameGlobals::OpenFeatures.clear();
    ui::GameGlobals::Module41Enabled = true;
}

// The developer's shortcuts as the main screen answers them: every feature
// opened shows on the entry bar, and the entry detail panel opens for the
// key with the caption.
TEST_F(Module82Hud, TheDeveloperShortcutsRefreshTheEntryBarAndOpenTheDetailPanel) {
    InstallModule82Services();
    auto* host = engine::Service<scene::IDevShortcutHost>::Get();
    ASSERT_NE(host, nullptr);
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    auto shown = [&](const char* id) {
        ui::IconCell* cell = bar->FindCell(std::string(EntryButtonBar::kEntryPrefix) + id);
        return cell && cell->gameObject()->activeSelf();
    };
    EXPECT_FALSE(shown("Module62"));
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    host->RefreshOpenStates();
    EXPECT_TRUE(shown("Module62"));
    ui::GameGlobals::OpenFeatures.clear();

    host->ShowEntryDetail("标题", "使用", "213005");
    ASSERT_TRUE(EntryDetailPanel::Current);
    EXPECT_EQ(EntryDetailPanel::Current->itemId, "213005");
    EXPECT_EQ(EntryDetailPanel::Current->actionCaption, "使用");
    EntryDetailPanel::ResetForTests();
}

TEST_F(Module82Hud, SlidingOutWhileTheEntryBarIsOutHidesTheBarFirst) {
    Notify(hudnote::kShowEntryBar, engine::Value(int32_t(20)));
    EXPECT_TRUE(EntryButtonBar::IsShown);
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    EXPECT_FALSE(EntryButtonBar::IsShown);
}

TEST_F(Module82Hud, TheFirstIconGroupHoldsTheRowsOfItsGroupWhoseLevelIsReached) {
    Module82IconGroup* group = hud_->featureMenu->groupOne.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Module82IconGroupOne::instance, group);
    EXPECT_EQ(hud_->featureMenu->groupTwo.get(), nullptr) << "no anchor entry for group two";
    ASSERT_EQ(group->entries.size(), 1u);
    ui::IconCell* module53 = group->FindEntry("Module53Window");
    ASSERT_NE(module53, nullptr);
    EXPECT_FALSE(module53->gameObject()->activeSelf()) << "its feature is closed";
    EXPECT_EQ(group->gameObject()->name(), names::kModule82GroupOneRootName);
    EXPECT_EQ(group->entries[0]->width, Module82IconGroup::kCellWidth);
    EXPECT_EQ(group->entries[0]->height, Module82IconGroup::kCellHeight);
    EXPECT_FALSE(group->gameObject()->activeSelf());
    // The anchor entry opens it, its entries refreshed; a tap outside closes it.
    ui::GameGlobals::SetFeatureOpen("Module53Window", true);
    hud_->featureMenu->OnEntryClick(hud_->featureMenu->FindEntry("GroupOneEntry")->gameObject());
    EXPECT_TRUE(group->shown);
    EXPECT_TRUE(module53->gameObject()->activeSelf());
    group->OnClose(nullptr);
    EXPECT_FALSE(group->shown);
    // Reaching level 50 adds the second row at the next slot.
    framework::DataManager::Instance().LocalPlayer->Level = 50;
    group->RebuildEntries();
    ASSERT_EQ(group->entries.size(), 2u);
    EXPECT_EQ(group->entries[1]->transform()->localPosition(), engine::Vector3(-44, 40, -10));
    // A hidden entry leaves no gap; the fifth shown one starts the second row.
    for (const char* name : {"Module05Window", "Module39Window", "Module66Window", "Module55Window"})
        group->AddEntry(name);
    ui::GameGlobals::SetFeatureOpen("Module53Window", false);
    group->RefreshEntries();
    EXPECT_EQ(group->entries[1]->transform()->localPosition(), engine::Vector3(-125, 40, -10));
    EXPECT_EQ(group->entries[5]->transform()->localPosition(), engine::Vector3(-125, -40, -10));
    EXPECT_EQ(group->background->GetWidth(), 325);
    EXPECT_EQ(group->background->GetHeight(), 180);
    ui::GameGlobals::SetFeatureOpen("Module53Window", true);
    group->RefreshEntries();
    EXPECT_EQ(group->entries[4]->transform()->localPosition(), engine::Vector3(-125, -40, -10));
    // With nothing shown the background keeps its size.
    for (const auto& e : group->entries) e->gameObject()->SetActive(false);
    group->Refresh();
    EXPECT_EQ(group->background->GetHeight(), 180);
    for (size_t i = 0; i < 4; ++i) group->entries[i]->gameObject()->SetActive(true);
    group->Refresh();
    EXPECT_EQ(group->background->GetHeight(), 100) << "four shown fill one row";
    // On map 60100 only level 1 reaches.
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->MapId = 60100;
    own->Level = 1;
    EXPECT_TRUE(Module82IconGroup::IsLevelReached(30));
    own->Level = 2;
    EXPECT_FALSE(Module82IconGroup::IsLevelReached(1));
}

TEST_F(Module82Hud, AnIconGroupsEntriesShowByFeatureAndSwitchAndActByTheirRow) {
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroup>();
    group->Build(nullptr, Module82IconGroupOne::kKind);
    const char* known[] = {"Module42Window", "ExternalLinkWindow",
                           "Module36Window", "Module20Window",
                           "Module27Window", names::kModule82GroupOneSpecialEntry,
                           "Module30Window", "Unknown"};
    for (const char* name : known) group->AddEntry(name);
    // Visibility: a feature with its switch, a start-up flag that only hides.
    ui::GameGlobals::SetFeatureOpen("Module30Window", true);
    ui::GameGlobals::Switch20 = false;
    boot::StartupState::ListPassStarted = false;
    group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->SetActive(false);
    group->RefreshEntries();
    EXPECT_FALSE(group->FindEntry("Module30Window")->gameObject()->activeSelf()) << "its switch is off";
    EXPECT_FALSE(group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->activeSelf())
        << "the refresh never shows it";
    EXPECT_TRUE(group->FindEntry("Unknown")->gameObject()->activeSelf());
    ui::GameGlobals::Switch20 = true;
    group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->SetActive(true);
    group->RefreshEntries();
    EXPECT_TRUE(group->FindEntry("Module30Window")->gameObject()->activeSelf());
    EXPECT_TRUE(group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->activeSelf());
    boot::StartupState::ListPassStarted = true;
    group->RefreshEntries();
    EXPECT_FALSE(group->FindEntry(names::kModule82GroupOneSpecialEntry)->gameObject()->activeSelf());
    boot::StartupState::ListPassStarted = false;
    ui::GameGlobals::Switch20 = false;

    // Taps: the window opens, the badge clears, the tab (the entry's feature
    // id) goes before or after; every tap closes the popup.
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1159": {"window": "ExternalLinkWindow"}}})"));
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::AppFacade::Instance().RemoveCommand(Module82Note::TabSelected.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), Module82Note::TabSelected.Name()});
    const struct {
        const char* name;
        std::vector<std::string> sent;
        bool badgeCleared;
    } cases[] = {
        {"Module42Window", {"Module42Window"}, true},
        {"ExternalLinkWindow", {"tab1159", "ExternalLinkWindow"}, false},
        {"Module20Window", {"Module20Window", "tab0"}, false},
        {"Module27Window", {"Module27Window", "tab0"}, true},
        {"Module36Window", {}, false},    // its switch is off
        {"Unknown", {"Unknown"}, false},  // the development menu's further entries
    };
    ui::GameGlobals::Switch28 = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.entries.clear();
        ui::IconCell* cell = group->FindEntry(c.name);
        cell->ShowBadge(true);
        group->SetShown(true);
        group->OnEntryClick(cell->gameObject());
        EXPECT_FALSE(group->shown);
        std::vector<std::string> sent;
        for (const auto& e : recorder.entries) {
            const auto* open = e.body.TryAs<framework::WindowOpenRequest>();
            const auto* id = e.body.TryAs<int32_t>();
            sent.push_back(open ? open->windowName : "tab" + std::to_string(id ? *id : -1));
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(!cell->badgeShown, c.badgeCleared);
    }
}

TEST_F(Module82Hud, TheFloatingMarkerRisesBesideTheBottomRightAnchorGrowsAndGoesAfterThreeSeconds) {
    const engine::Vector3 a = ui::HudScreenAnchors::BottomRightAnchor->transform()->localPosition();
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto marker = ui::UIFactory::AddChildComponent<Module82FloatingMarker>(holder.get(), 0, 0, 0);
    engine::Handle<engine::GameObject> object(marker->gameObject());
    engine::test::Step(1);
    ASSERT_TRUE(marker->marker);
    engine::Transform* icon = marker->marker->transform();
    EXPECT_LT(icon->localScale().x, 0.5f) << "it starts small";
    engine::test::StepFor(0.5);
    EXPECT_EQ(icon->localPosition(), engine::Vector3(a.x - 400, a.y + 200, 0)) << "150 above, then 50 higher";
    EXPECT_EQ(icon->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(object);
    engine::test::StepFor(2.4);
    EXPECT_TRUE(object) << "not before three seconds";
    engine::test::StepFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(Module82Hud, AnOpeningGroupPointsARunningGuideAtTheLocatedEntryOrEndsIt) {
    Module82IconGroup* group = hud_->featureMenu->groupOne.get();
    ASSERT_NE(group, nullptr);
    ui::IconCell* entry = group->AddEntry("Module05Window");
    GuideSession::ResetForTests();
    GuideSession::guideName = "guide";
    hud_->featureMenu->locatedName = "Module05Window";
    group->Toggle();
    EXPECT_TRUE(group->shown);
    EXPECT_EQ(GuideSession::lastTarget.get(), entry->gameObject());
    EXPECT_EQ(entry->transform()->localPosition().z, -10);
    group->Toggle();
    EXPECT_FALSE(group->shown);
    // An entry this group lacks ends the guide.
    hud_->featureMenu->locatedName = "Module99Missing";
    group->Toggle();
    EXPECT_FALSE(GuideSession::IsActive());
    GuideSession::ResetForTests();
    hud_->featureMenu->locatedName.clear();
}

TEST_F(Module82Hud, GroupTwosFeatureStaysOpenExactlyWhileOneOfItsEntriesShows) {
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupTwo>();
    group->Build(nullptr, Module82IconGroupTwo::kKind);
    ui::IconCell* entry = group->AddEntry("Module63Window");
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupTwo::kFeature, false));
    entry->gameObject()->SetActive(false);
    group->Refresh();
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupTwo::kFeature, false));
}

TEST_F(Module82Hud, Module27sEntryStandsInTheSecondGroupFromItsOpenPushToItsClosePush) {
    auto group = Module82IconGroupTwo::Create(hud_->featureMenu->gameObject(), nullptr);
    ASSERT_EQ(Module82IconGroupTwo::instance, group.get());
    EXPECT_EQ(group->gameObject()->name(), names::kModule82GroupTwoRootName);
    group->menuTable = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"1": {"name": "Module27Window", "level": 1, "kind": 2}, "2": {"name": "Module90Window", "level": 1, "kind": 2}})"));
    Module82IconGroupTwo::instance = group.get();
    group->RebuildEntries();
    EXPECT_EQ(group->FindEntry("Module27Window"), nullptr) << "the ranking is not open yet";
    EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
    Notify(Module27Note::Opened.Name(), engine::Value(std::make_shared<net::Msg0937>()));
    EXPECT_NE(group->FindEntry("Module27Window"), nullptr);
    Notify(Module27Note::Closed.Name(), engine::Value(std::make_shared<net::Msg0938>()));
    EXPECT_EQ(group->FindEntry("Module27Window"), nullptr);
    EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
    Module82IconGroupTwo::instance = nullptr;
    Module82IconGroupTwo::module27Open = false;
}

// Group one's listed entry follows the switch only while the session value
// is listed; its rows' levels remove entries of any group; its feature opens
// at the first shown entry and is never closed by the group.
TEST_F(Module82Hud, GroupOnesListedEntryFollowsTheSwitchOnlyForAListedSession) {
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupOne>();
    group->Build(nullptr, Module82IconGroupOne::kKind);
    group->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "GroupOneListedEntry", "level": 1, "kind": 3},)"
                                     R"( "2": {"name": "Module90Window", "level": 1, "kind": 3},)"
                                     R"( "3": {"name": "Module91Window", "level": 1, "kind": 2}})"));
    framework::ConfigTables::Instance().SetTableForTests(names::kModule82ListedSessionsTable,
                                                         framework::Json::Deserialize(R"({"listed": [7, 9]})"));
    ui::GameGlobals::SetFeatureOpen(Module82IconGroupOne::kFeature, false);
    struct Case {
        int32_t session;
        bool switchOn, present;
    };
    // In order: listed and on adds, unlisted leaves it, listed and off removes.
    for (const Case& c : {Case{9, true, true}, Case{3, false, true}, Case{7, false, false}, Case{3, true, false}}) {
        scene::SessionGlobals::SetInt26(c.session);
        ui::GameGlobals::ListedEntrySwitch = c.switchOn;
        group->RebuildEntries();
        EXPECT_EQ(group->FindEntry(names::kModule82GroupOneListedEntry) != nullptr, c.present) << c.session;
        EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
        EXPECT_EQ(group->FindEntry("Module91Window"), nullptr) << "a row of group two";
    }
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupOne::kFeature, false));
    for (const auto& e : group->entries) e->gameObject()->SetActive(false);
    group->Refresh();
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(Module82IconGroupOne::kFeature, false)) << "never closed here";
    scene::SessionGlobals::SetInt26(0);
    ui::GameGlobals::ListedEntrySwitch = false;
    ui::GameGlobals::ResetOpenFeatures();
}

// Group one's link entry comes only once the external link has an id; then
// the feature badges get their states and the link's badge is refreshed. A
// menu row that is no table ends the rebuild there, after the rows before it.
TEST_F(Module82Hud, GroupOnesLinkEntryWaitsForTheLinksIdAndABrokenRowEndsTheRebuild) {
    struct Link final : IExternalLinkViews {
        void ShowBanner(int32_t) override {}
        void SetTextWindowValue(int64_t value) override { id = value; }
        int64_t LinkId() const override { return id; }
        bool SetTextWindowText(const std::string&) override { return false; }
        int64_t id = -1;
    } link;
    engine::ScopedService<IExternalLinkViews> linkSlot{&link};
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1046": {"name": "GroupOneLinkEntry", "kind": 3}}})"));
    support::NotificationRecorder log({hudnote::kFeatureBadgeChanged});
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupOne>();
    group->Build(nullptr, Module82IconGroupOne::kKind);
    group->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "GroupOneLinkEntry", "level": 1, "kind": 3},)"
                                     R"( "2": {"name": "Module90Window", "level": 1, "kind": 3}})"));
    group->RebuildEntries();
    EXPECT_EQ(group->FindEntry(names::kModule82GroupOneLinkEntry), nullptr) << "no link id yet";
    EXPECT_NE(group->FindEntry("Module90Window"), nullptr);
    EXPECT_EQ(log.Last<int32_t>(hudnote::kFeatureBadgeChanged), nullptr);
    link.id = 7;
    group->RebuildEntries();
    EXPECT_NE(group->FindEntry(names::kModule82GroupOneLinkEntry), nullptr);
    const int32_t* badge = log.Last<int32_t>(hudnote::kFeatureBadgeChanged);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(*badge, 1046);
    ASSERT_TRUE(ui::FeatureBadgeState::States);
    EXPECT_EQ(ui::FeatureBadgeState::States->count(1046), 1u);

    group->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "Module91Window", "level": 1, "kind": 3}, "2": 5,)"
                                     R"( "3": {"name": "Module92Window", "level": 1, "kind": 3}})"));
    EXPECT_THROW(group->RebuildEntries(), std::runtime_error);
    EXPECT_NE(group->FindEntry("Module91Window"), nullptr) << "the row before the broken one";
    EXPECT_EQ(group->FindEntry("Module92Window"), nullptr) << "the row after it";
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

TEST_F(Module82Hud, Module05sFeatureFollowsItsRowsLevelAlsoWhileItsEntryIsNotBuilt) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    menu->menuTable = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"1": {"name": "Module05Window", "level": 20, "kind": 1}})"));
    auto& own = framework::DataManager::Instance().LocalPlayer;
    for (const int32_t level : {10, 20, 12}) {
        own->Level = level;
        menu->BuildEntries();
        EXPECT_EQ(ui::GameGlobals::IsFeatureOpen(Module82FeatureMenu::kModule05Entry, false), level >= 20) << level;
    }
    EXPECT_NE(menu->FindEntry(Module82FeatureMenu::kModule05Entry), nullptr) << "built once the level was reached";
}

TEST_F(Module82Hud, TheToggleFoldsTheRowsToOnePointAndTheNextLayoutUnfoldsThem) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->UpdateMapFlag());
    menu->Layout();
    engine::test::Step(30);
    ui::IconCell* own = menu->FindEntry("Module88Window");
    ASSERT_TRUE(own && own->gameObject()->activeSelf());
    const engine::Vector3 slot = own->transform()->localPosition();
    auto at = [&](engine::Vector3 p) {
        const engine::Vector3 q = own->transform()->localPosition();
        return std::abs(q.x - p.x) < 0.01f && std::abs(q.y - p.y) < 0.01f && std::abs(q.z - p.z) < 0.01f;
    };
    menu->OnExpandToggle(nullptr);
    EXPECT_FALSE(menu->expanded);
    engine::test::Step(30);
    EXPECT_TRUE(at({Module82FeatureMenu::kFoldedX, Module82FeatureMenu::kFoldedY, Module82FeatureMenu::kFoldedZ}));
    const int32_t folded = Tweens();
    menu->StartTween();
    EXPECT_EQ(Tweens(), folded) << "folded entries do not move again";
    menu->OnExpandToggle(nullptr);
    engine::test::Step(30);
    EXPECT_TRUE(at(slot));
    menu->OnExpandToggle(nullptr);
    menu->Layout();
    EXPECT_TRUE(menu->expanded) << "a layout unfolds the rows";
    // Without the menu on this map nothing moves.
    engine::test::Step(30);
    menu->mapFlag = false;
    menu->expanded = false;
    const int32_t before = Tweens();
    menu->StartTween();
    EXPECT_EQ(Tweens(), before);
}

// A removal of an entry that neither list holds destroys nothing and
// still lays the menu out; the menu's buttons are 75 x 75.
TEST_F(Module82Hud, RemovingAnEntryOutsideTheListsLeavesItAndStillLaysOut) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* own = menu->FindEntry("Module88Window");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->width, Module82FeatureMenu::kCellSize);
    EXPECT_EQ(own->height, Module82FeatureMenu::kCellSize);
    auto stranger = GameGlobals::CreateScaledButton(root_->gameObject(), "Stranger", "dev_slot", "dev_slot", "", 40, 40,
                                                    0, 0, true);
    ASSERT_TRUE(stranger);
    auto tick = [] {
        for (int i = 0; i < 12; ++i) framework::EventChannels::TickAll();
    };
    tick();
    for (ui::IconCell* cell : {stranger.get(), static_cast<ui::IconCell*>(nullptr)}) {
        const int32_t before = menu->layouts;
        menu->RemoveEntry(cell);
        tick();
        EXPECT_EQ(menu->layouts, before + 1);
    }
    engine::test::Step(2);
    EXPECT_TRUE(stranger) << "not the menu's to destroy";
    const size_t count = menu->listOne.size();
    menu->RemoveEntry(own);
    engine::test::Step(2);
    EXPECT_EQ(menu->listOne.size(), count - 1);
    EXPECT_EQ(menu->FindEntry("Module88Window"), nullptr);
}

// The auto group and the quick button stand by the map; the quick button
// is hidden on three maps whatever is asked.
TEST_F(Module82Hud, TheAutoGroupAndTheQuickButtonStandByTheMap) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->autoGroup && menu->scaledButton && menu->autoButton);
    EXPECT_FALSE(menu->autoGroup->activeSelf()) << "not shown at the start";
    EXPECT_EQ(menu->scaledButton->transform()->localPosition(), engine::Vector3(120, -210, -10));
    struct Case {
        int32_t map;
        bool show;
        engine::Vector3 group, quick;
        bool quickShown;
    };
    const Case cases[] = {
        {30001, true, {50, -210, 0}, {120, -225, -10}, true},
        {1001, true, {120, -140, 0}, {120, -225, -10}, true},
        {1001, false, {120, -140, 0}, {120, -210, -10}, true},
        {50001, true, {120, -140, 0}, {120, -225, -10}, false},
    };
    for (const Case& c : cases) {
        framework::DataManager::Instance().LocalPlayer->MapId = c.map;
        menu->scaledButton->gameObject()->SetActive(true);
        menu->autoButton->gameObject()->SetActive(false);
        menu->PlaceAutoButton(c.show);
        EXPECT_EQ(menu->autoGroup->activeSelf(), c.show) << c.map;
        EXPECT_EQ(menu->autoGroup->transform()->localPosition(), c.group) << c.map;
        EXPECT_EQ(menu->scaledButton->transform()->localPosition(), c.quick) << c.map;
        EXPECT_EQ(menu->scaledButton->gameObject()->activeSelf(), c.quickShown) << c.map;
        EXPECT_EQ(menu->autoButton->gameObject()->activeSelf(), c.show) << c.map;
    }
    framework::DataManager::Instance().LocalPlayer->MapId = 60100;
    menu->autoButton->gameObject()->SetActive(false);
    menu->PlaceAutoButton(true);
    EXPECT_FALSE(menu->autoButton->gameObject()->activeSelf()) << "no auto play on map 60100";
    framework::DataManager::Instance().LocalPlayer->MapId = 1001;
}

// The auto button follows the automatic play as the service switches it on
// and off, whoever asked for it.
TEST_F(Module82Hud, TheAutoButtonFollowsTheAutomaticPlay) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->autoButton);
    ui::PeriodicActionService::ResetForTests();
    framework::SceneContext::PeriodicActionRunning = false;
    ui::PeriodicActionService::Instance().Start();
    EXPECT_EQ(menu->autoButton->GetSpriteName(), features::names::kModule82AutoOnSprite);
    ui::PeriodicActionService::Instance().Stop();
    EXPECT_EQ(menu->autoButton->GetSpriteName(), features::names::kModule82AutoOffSprite);
    ui::PeriodicActionService::Instance().Toggle();
    EXPECT_EQ(menu->autoButton->GetSpriteName(), features::names::kModule82AutoOnSprite);
    ui::PeriodicActionService::Instance().Stop();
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

// The minimap marks four kinds of entity, each with its own sprite.
TEST(Module82Rules, TheMinimapMarksFourKindsOfEntity) {
    const std::pair<int32_t, const char*> kinds[] = {{262, names::kModule82MarkerSelfSprite},
                                                     {257, names::kModule82MarkerNpcSprite},
                                                     {261, names::kModule82MarkerMonsterSprite},
                                                     {259, names::kModule82MarkerPlayerSprite},
                                                     {263, nullptr},
                                                     {265, nullptr}};
    for (const auto& [kind, sprite] : kinds) {
        const char* got = MiniMapWidget::MarkerSprite(kind);
        EXPECT_EQ(got ? std::string(got) : "", sprite ? std::string(sprite) : "") << kind;
    }
}

TEST_F(Module82Hud, TheGuideLocatorFindsAnEntryOrItsGroupsAnchorAndRevealsAHiddenOne) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* own = menu->FindEntry("Module88Window");
    ui::IconCell* anchor = menu->FindEntry("GroupOneEntry");
    ASSERT_TRUE(own && anchor);
    struct Case {
        const char* name;
        ui::IconCell* located;
    };
    const Case cases[] = {{"Module88Window", own}, {"Module53Window", anchor}, {"Nothing", nullptr}};
    for (const Case& c : cases) {
        EXPECT_EQ(menu->LocateButton(c.name), c.located) << c.name;
        EXPECT_EQ(menu->locatedName, c.name);
    }
    // A hidden entry is shown and stands at its slot at once.
    menu->Layout();
    const engine::Vector3 slot = own->transform()->localPosition();
    own->gameObject()->SetActive(false);
    menu->Layout();
    EXPECT_EQ(menu->LocateButton("Module88Window"), own);
    EXPECT_TRUE(own->gameObject()->activeSelf());
    EXPECT_EQ(own->transform()->localPosition(), slot);
    // Only the shown entries of list one before it count.
    EXPECT_EQ(menu->VisibleIndexOf("Module88Window"), 0);
    own->gameObject()->SetActive(false);
    EXPECT_EQ(menu->VisibleIndexOf("GroupOneEntry"), 0);
    own->gameObject()->SetActive(true);
    EXPECT_EQ(menu->VisibleIndexOf("GroupOneEntry"), 1);
    EXPECT_EQ(menu->VisibleIndexOf("Module78Window"), -1) << "an entry of list two";
    // The introduction overlay flies into the located entry of the main
    // screen's menu.
    InstallModule82Services();
    IFeatureIntroTargets* targets = engine::Service<IFeatureIntroTargets>::Find();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->LocateButton("Module53Window"), anchor->gameObject());
    EXPECT_EQ(targets->LocateButton("Nothing"), nullptr);
    Module82Controller::Destroy();
    // The controller's globals measured the screen: the next windows start at scale 1.
    framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
    EXPECT_EQ(targets->LocateButton("Module88Window"), nullptr) << "no main screen";
}

// The scripted guides' marks on the main screen: the player frame's
// portrait first, then the entry bar's button; the skill panel's step after
// The ticker's layout flag is the HUD's slid-in state: while the HUD is in,
// a new notice leaves the strip below the top row; once it slid out, the
// strip goes up under the top edge.
TEST_F(Module82Hud, TheTickersLayoutFlagFollowsTheHudsSlide) {
    InstallModule82Services();
    auto* layout = engine::Service<scene::IMainScreenLayout>::Get();
    ASSERT_NE(layout, nullptr);
    hud_->SetExpanded(1);
    EXPECT_TRUE(layout->LayoutFlag());
    hud_->SetExpanded(2);
    EXPECT_FALSE(layout->LayoutFlag());
    hud_->SetExpanded(1);
    EXPECT_TRUE(layout->LayoutFlag());
}

// a travel quest comes 20 ticks later on the named skill's slot.
TEST_F(Module82Hud, TheGuidesMarksStandOnTheHudAndThePanelsStepComesTwentyTicksLater) {
    InstallModule82Services();
    IGuideHost* host = engine::Service<IGuideHost>::Get();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->MainEntryPart(), nullptr);
    EXPECT_EQ(host->MainEntryPart(), hud_->GetPlayerFrameWidget());
    EntryButtonBar::Instance()->Init();
    engine::GameObject* entry = host->FindEntry("Module53");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name(), std::string(EntryButtonBar::kEntryPrefix) + "Module53");
    EXPECT_EQ(host->FindEntry("Nothing"), nullptr);

    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_NE(panel, nullptr);
    panel->FillSlots({0, 11, 12});
    GuideSession::targetItem = "12";
    host->SchedulePanelStep();
    // The channel's first tick takes the step in; it runs 20 ticks after.
    for (int i = 0; i < 20; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(GuideSession::lastTarget) << "not before 20 ticks";
    framework::EventChannels::TickAll();
    ASSERT_TRUE(panel->slots[2]);
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[2]->gameObject());
    for (int i = 0; i < 40; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[2]->gameObject()) << "once";

    // The quest done: without a named skill the hint goes.
    GuideSession::targetItem.reset();
    host->UpdatePanelGuide();
    EXPECT_FALSE(panel->hint);

    // While the panel is away from its place the step waits for it.
    GuideSession::ResetForTests();
    GuideSession::targetItem = "11";
    const engine::Vector3 home = panel->transform()->localPosition();
    panel->transform()->SetLocalPosition(home + engine::Vector3(30, 0, 0));
    panel->StartGuide();
    for (int i = 0; i < 40; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(GuideSession::lastTarget) << "still away";
    panel->transform()->SetLocalPosition(home);
    for (int i = 0; i < 16; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[1]->gameObject()) << "back at its place";

    // A skill on no slot marks nothing.
    GuideSession::ResetForTests();
    GuideSession::targetItem = "99";
    panel->StartGuide();
    EXPECT_FALSE(GuideSession::lastTarget);
    GuideSession::ResetForTests();
}

TEST_F(Module82Hud, TheSkillButtonsStandOnTheirArcAndAShortListLeavesTheRestEmpty) {
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_EQ(Module82Panel::current, panel);
    const engine::Vector3 ring[] = {
        {-135.2f, -36.2f, -10}, {-128.9f, 54.7f, -10}, {-67.9f, 122.4f, -10}, {21.9f, 138.3f, -10}};
    for (int32_t i = 1; i <= 4; ++i) {
        const engine::Vector3 p = Module82Panel::SlotPosition(i);
        EXPECT_NEAR(p.x, ring[i - 1].x, 0.1) << i;
        EXPECT_NEAR(p.y, ring[i - 1].y, 0.1) << i;
    }
    // The slot views: the attack button's frame and the ring's, the ring's
    // icons 65 wide.
    engine::test::Step();
    for (int32_t i = 0; i < Module82Panel::kSlots; ++i) {
        Module93SlotView* slot = panel->slots[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->SlotIndex, i);
        EXPECT_EQ(*slot->FrameSpriteName,
                  i == 0 ? names::kModule82SidePanelMainSprite : names::kModule82SidePanelRingSprite);
        EXPECT_EQ(slot->IconSize, i == 0 ? 0 : 65);
        EXPECT_EQ(slot->transform()->localPosition().z, -10);
    }
    EXPECT_EQ(panel->slots[0]->gameObject()->GetComponent<uikit::UIPressScale>()->duration, 0.3f);
    auto skills = [&] {
        std::vector<int32_t> ids;
        for (const auto& slot : panel->slots) ids.push_back(slot->SkillId);
        return ids;
    };
    auto flags = [&](bool (Module93SlotView::*flag)() const) {
        std::vector<bool> on;
        for (const auto& slot : panel->slots) on.push_back(((*slot).*flag)());
        return on;
    };
    const int32_t attack = panel->SkillAt(0);
    panel->FillSlots({900, 11, 12});
    EXPECT_EQ(skills(), (std::vector<int32_t>{attack, 11, 12, 0, 0}));
    panel->OnSkillUsed(11);
    EXPECT_EQ(flags(&Module93SlotView::IsDimmed), (std::vector<bool>{attack >= 1, false, true, false, false}));
    EXPECT_FALSE(panel->slots[1]->IsReady()) << "cooling";
    panel->SetReadyAll(false);
    EXPECT_EQ(flags(&Module93SlotView::IsReady), (std::vector<bool>{attack >= 1, false, false, false, false}));
    // The value icon is made once.
    Notify(hudnote::kSidePanelValue, engine::Value(int32_t(3)));
    Notify(hudnote::kSidePanelValue, engine::Value(int32_t(4)));
    ASSERT_TRUE(panel->valueIcon);
    EXPECT_EQ(panel->shownValue, 3);
    EXPECT_EQ(panel->valueIcon->GetSpritePath(),
              framework::AssetPaths::BundlePathMapped(names::kModule82SidePanelValueBundle, "3",
                                                      names::kModule82SidePanelValueKind));
}

// The skill data asks the main screen and the own character: slot 0 is the
// basic attack of the own class, the resource is what the server's
// attribute change of kind 2 gave the own actor, the upgrade's requirement A
// is the balances the server sent, the bar shows the skills it is given and
// a cooled skill that the guide waits for points the guide at its button.
TEST_F(Module82Hud, TheSkillDataReadsTheOwnCharacterAndDrivesTheSkillButtons) {
    InstallModule82Services();
    IModule93Hooks* hooks = engine::Service<IModule93Hooks>::Get();
    ASSERT_NE(hooks, nullptr);
    struct Classes final : framework::IRouteLookup {
        std::array<int32_t, 4> ClassTable() const override { return {11, 21, 31, 41}; }
    } classes;
    engine::ScopedService<framework::IRouteLookup> classSlot(&classes);
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->Field6 = 2;
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    // The main screen built once the own character's record is there.
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    Module93Data::ResetForTests();
    Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1002, 1001, 0, 0}));
    EXPECT_EQ(Module93Data::GetSlot(0), 31) << "the basic attack of the own class";

    // The resource: 0 before the own actor exists, then the server's value.
    EXPECT_EQ(hooks->OwnResource(), 0);
    scene::SpawnOwnCharacter(own);
    auto player = scene::ExistingOwnEntity();
    ASSERT_TRUE(player);
    net::Msg1022 resource;
    resource.changeKind = 2;
    resource.newValue = 60;
    player->ApplyAttributeChange(resource);
    EXPECT_EQ(hooks->OwnResource(), 60);
    struct Case {
        int32_t cost;
        bool usable;
    };
    for (const Case& c : {Case{59, true}, Case{60, false}, Case{0, true}}) {
        Module93Skill skill;
        skill.Id = 1002;
        skill.Cost = c.cost;
        Module93Data::PutSkill(1002, skill);
        EXPECT_EQ(Module93Data::IsUsable(1002), c.usable) << "cost " << c.cost;
    }

    // Requirement A: the balances' third and fourth amounts.
    Module88Proxy balances;
    net::Msg0041 amounts;
    amounts.value3 = 3600;
    amounts.value4 = 52000;
    balances.OnBalances(amounts);
    EXPECT_EQ(hooks->RequirementAmounts(), (std::pair<int32_t, int32_t>{3600, 52000}));

    // The bar: the skills' icons on slots 1 and 2, the rest empty; a slot's
    // object is the flight target of the new-skill popup.
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_EQ(Module82Panel::current, panel);
    EXPECT_EQ(panel->SkillAt(0), 31) << "the attack button";
    engine::test::Step();
    hooks->FillMainBar(*Module93Data::Slots);
    for (int32_t i = 0; i < Module82Panel::kSlots; ++i)
        EXPECT_EQ(panel->SkillAt(i), (std::vector<int32_t>{31, 1002, 1001, 0, 0})[size_t(i)]) << i;
    ASSERT_TRUE(panel->slots[1]->Icon);
    EXPECT_EQ(panel->slots[1]->Icon->GetSpritePath(), Module93SlotView::SkillIconPath(1002));
    EXPECT_EQ(panel->slots[0]->Icon->GetSpritePath(), Module93SlotView::SkillIconPath(31));
    EXPECT_EQ(hooks->MainBarSlot(2), panel->slots[2]->gameObject());
    EXPECT_EQ(hooks->MainBarSlot(5), nullptr);

    // The guide's step is the skill: its cooldown's end marks its button.
    GuideSession::ResetForTests();
    Module93Skill cooling;
    cooling.Id = 1001;
    cooling.Ready = false;
    Module93Data::PutSkill(1001, cooling);
    GuideSession::guideName = "1001";
    GuideSession::targetItem = "1001";
    Module93Data::SetCoolingDown(1001, false);
    EXPECT_EQ(GuideSession::lastTarget.get(), panel->slots[2]->gameObject());
    GuideSession::ResetForTests();
    GuideSession::targetItem = "1001";
    Module93Data::SetCoolingDown(1001, false);
    EXPECT_FALSE(GuideSession::lastTarget) << "another step: the bar is not told";

    GuideSession::ResetForTests();
    scene::ResetLocalPlayer();
    Module93Data::ResetForTests();
}

TEST_F(Module82Hud, TheMenuDispatcherOpensTogglesOrHandsTheNumberOn) {
    // Only the requests are looked at here: no window opens.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::AppFacade::Instance().RemoveCommand(Module42Note::Activate.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), "Module83TravelNotification",
                                            names::kRequestHubPanelNote, Module16Notes::RequestRewards.Name(),
                                            Module42Note::Activate.Name()});
    auto tap = [&](const std::string& name) {
        auto object = ui::UIFactory::AddChildAt(root_->gameObject(), 100, 50, 0);
        object->SetName(name);
        hud_->featureMenu->OnEntryClick(object.get());
    };
    tap("Module83Window");  // opens only, at the tap
    tap("Module62Window");  // toggles
    tap("100000031");       // a Module42 activity: Module42's command acts on it
    tap("not a number");
    GameGlobals::Switch28 = false;
    tap("Module19Window");  // needs its switch
    GuideSession::guideName = "guide";
    tap(names::kModule82ScaledButton);  // nothing during a guide
    GuideSession::guideName.reset();
    tap("TownWalk");
    tap(names::kModule82HubEntry);  // the request hub's command opens its window
    Module16Data::openOnRewards = false;
    tap("Module16Panel");   // the rewards' reply opens the window
    tap("Module25Window");  // a Module24 kind's window under the button's own name
    ASSERT_EQ(recorder.entries.size(), 7u);
    EXPECT_EQ(recorder.entries[4].name, names::kRequestHubPanelNote);
    EXPECT_EQ(recorder.entries[5].name, Module16Notes::RequestRewards.Name());
    EXPECT_TRUE(Module16Data::openOnRewards);
    Module16Data::openOnRewards = false;
    const auto* kind = recorder.entries[6].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->windowName, "Module25Window");
    EXPECT_EQ(kind->mode, 0);
    const auto* first = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    const auto* second = recorder.entries[1].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->windowName, "Module83Window");
    EXPECT_EQ(first->mode, 1);
    EXPECT_NE(first->position, engine::Vector3{}) << "the tap position";
    EXPECT_EQ(second->windowName, "Module62Window");
    EXPECT_EQ(second->mode, 0);
    EXPECT_EQ(second->position, engine::Vector3{});
    EXPECT_FALSE(Module82FeatureMenu::Module62MarkerFlag);
    Module82FeatureMenu::Module62MarkerFlag = true;
    EXPECT_EQ(recorder.entries[2].name, Module42Note::Activate.Name());
    const auto* activity = recorder.entries[2].body.TryAs<int32_t>();
    ASSERT_TRUE(activity);
    EXPECT_EQ(*activity, 100000031);
    const auto* walk = recorder.entries[3].body.TryAs<scene::TravelTarget>();
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->mapId, 10400);
    EXPECT_EQ(walk->text, "");

    // Module68's board is no registered window: its entry shows the panel.
    tap("Module68Panel");
    ASSERT_TRUE(Module68Panel::Current);
    EXPECT_TRUE(Module68Panel::Current->IsOpen());
    EXPECT_EQ(recorder.entries.size(), 7u) << "no window-open request for the board";
    Module68Panel::Current->Close();
}

TEST_F(Module82Hud, TheMenuDispatchersRowsSetTheirFlagsAndTheirCellsBadgeAndMarker) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    framework::AppFacade::Instance().RemoveCommand(Module82Note::TabSelected.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name(), Module82Note::TabSelected.Name()});
    Module24Config::Root =
        std::make_shared<framework::JsonValue>(framework::Json::Deserialize(R"({"keys": {"1014": 1}})"));
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kFeatureBadgeTableName,
                                                         framework::Json::Deserialize(R"({"badges": {}})"));
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    const struct {
        const char* name;
        std::vector<std::string> sent;  // windows opened (mode), "tab" for the feature id
        bool badgeOff;
        bool markerOff;
    } cases[] = {
        {"Module62Window", {"Module62Window 0"}, true, true},
        {"Module39Window", {"Module39Window 0"}, true, false},
        {"Module03Window", {"Module03Window 0"}, false, false},
        {"Module24SecondWindow", {"Module24SecondWindow 0"}, false, true},
        {"Module71Window", {"Module71Window 1"}, false, false},
        {"Module77Window", {"Module77Window 0"}, false, true},
        {names::kModule82Module03TabEntry, {"Module03Window 0", "tab"}, false, false},
        {names::kModule82Module22SecondEntry, {"Module22Window 0"}, false, false},
        {"Module42Window", {"Module42Window 0"}, false, false},
        {"1014", {"Module24FourthWindow 0"}, false, true},  // a Module24 entry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.entries.clear();
        auto object = ui::UIFactory::AddChildAt(root_->gameObject(), 100, 50, 0);
        object->SetName(c.name);
        auto cell = object->AddComponent<ui::IconCell>();
        cell->badgeShown = true;
        cell->effectShown = true;
        menu->OnEntryClick(object.get());
        std::vector<std::string> sent;
        for (const auto& e : recorder.entries) {
            const auto* open = e.body.TryAs<framework::WindowOpenRequest>();
            sent.push_back(open ? open->windowName + " " + std::to_string(open->mode) : "tab");
            if (open) EXPECT_EQ(open->position, engine::Vector3{}) << "no tap position";
        }
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(!cell->badgeShown, c.badgeOff);
        EXPECT_EQ(!cell->effectShown, c.markerOff);
    }
    EXPECT_TRUE(menu->row25Tapped);
    EXPECT_EQ(Module42Window::SelectedId, Module82FeatureMenu::kEscortActivityId);
    Module42Window::SelectedId = Module42Window::kNoSelection;
    Module82FeatureMenu::Module62MarkerFlag = true;
    Module24Config::ResetForTests();
}

TEST_F(Module82Hud, TheMenuDispatcherOpensModule40sSecondWindowAndTheModule18WindowItsFlagsChoose) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    auto tap = [&](const std::string& name) {
        auto object = engine::GameObject::Create(name);
        hud_->featureMenu->OnEntryClick(object.get());
    };
    const std::vector<int32_t> flags = Module18Data::Flags;
    tap("Module40SecondWindow");
    Module18Data::Flags = {1, 0};
    tap(names::kModule82Module18Entry);
    Module18Data::Flags = {0, 1};
    tap(names::kModule82Module18Entry);
    Module18Data::Flags = flags;
    ASSERT_EQ(recorder.entries.size(), 3u);
    const char* windows[] = {"Module40SecondWindow", "Module18Window", "Module18SecondWindow"};
    for (size_t i = 0; i < 3; ++i) {
        const auto* request = recorder.entries[i].body.TryAs<framework::WindowOpenRequest>();
        ASSERT_TRUE(request) << i;
        EXPECT_EQ(request->windowName, windows[i]);
        EXPECT_EQ(request->mode, 0) << windows[i];
    }
}

TEST_F(Module82Hud, TheRequestHubEntryShowsOnlyWithTheMapFlagAndItsSwitch) {
    struct Case {
        bool mapFlag, hubSwitch, shown;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        GameGlobals::ShowSwitchEntryA = c.hubSwitch;
        EXPECT_EQ(hud_->featureMenu->EntryVisible(names::kModule82HubEntry, 2, c.mapFlag), c.shown)
            << c.mapFlag << c.hubSwitch;
    }
    GameGlobals::ShowSwitchEntryA = true;
}

TEST(Module82Rules, TheTownWalkTargetLiesOnARingAroundTheTown) {
    for (int i = 0; i < 200; ++i) {
        const scene::TravelTarget t = Module82FeatureMenu::RandomTownTarget();
        const double d = std::hypot(double(t.x - 5326), double(t.y - 5207));
        EXPECT_GE(d, 499.0);
        EXPECT_LT(d, 800.0);
        EXPECT_EQ(t.mapId, 10400);
    }
}

TEST_F(Module82Hud, TheTabPanelOffersTheMapsTabsSelectsTheFirstAndSlidesAside) {
    Module82Ui* tabs = hud_->ui.get();
    tabs->SetTabs(0, {3, 0});
    EXPECT_EQ(tabs->TabButton(3)->transform()->localPosition().x, 42);
    EXPECT_EQ(tabs->TabButton(0)->transform()->localPosition(), engine::Vector3(114, 0, 0));
    EXPECT_FALSE(tabs->TabButton(2)->activeSelf());
    EXPECT_EQ(tabs->pageA->transform()->localPosition(), engine::Vector3(0, 0, 0));
    auto panel = tabs->gameObject()->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetDepth(), 4);
    EXPECT_EQ(tabs->tab[1]->GetWidth(), 75);
    EXPECT_EQ(tabs->tab[1]->GetHeight(), 34);
    EXPECT_EQ(tabs->TabAlpha(3), 1.0f) << "the first offered tab is selected";
    EXPECT_EQ(tabs->TabAlpha(0), 0.5f);
    EXPECT_TRUE(tabs->recordPage->activeSelf());
    tabs->OnTabTap(tabs->TabButton(0));
    EXPECT_EQ(tabs->TabAlpha(0), 1.0f);
    EXPECT_TRUE(tabs->pageA->activeSelf());
    EXPECT_FALSE(tabs->recordPage->activeSelf());
    EXPECT_EQ(tabs->TabButton(9), tabs->TabButton(2)) << "an unknown id is the second page's tab";
    // The slide toggle: out and back; asking for the state it has does nothing.
    EXPECT_FALSE(tabs->SlidIn());
    tabs->SetSlidOut(true);
    EXPECT_FALSE(tabs->SlidIn());
    tabs->SetSlidOut(false);
    EXPECT_TRUE(tabs->SlidIn());
    Module82Ui::ThirdTabHidden = true;
    tabs->OnSlideTap(nullptr);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutNarrowX);
    tabs->SetThirdTabShown(true);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutX);
    EXPECT_FALSE(Module82Ui::ThirdTabHidden);
}

// The hub's leave, confirmed on map 30201 (whose entry hid the main
// interface): the tab panel is on again and slides back into view.
TEST_F(Module82Hud, AConfirmedHubLeaveBringsTheTabPanelBackIntoView) {
    features::test::InstalledHubServices hub;
    InstallModule82Services();
    Module82Ui* tabs = hud_->ui.get();
    const engine::Vector3 home = tabs->RestPosition();
    framework::DataManager::Instance().LocalPlayer->MapId = 30201;
    tabs->SetHidden(true);
    tabs->SetShown(false);
    for (int i = 0; i < 30; ++i) engine::test::Step(1);
    ASSERT_FALSE(tabs->gameObject()->activeSelf());
    auto bar = ui::UIFactory::AddChildComponent<HubActionBar>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    bar->ConfirmLeave();
    EXPECT_TRUE(tabs->gameObject()->activeSelf());
    EXPECT_FALSE(tabs->hidden);
    for (int i = 0; i < 30; ++i) engine::test::Step(1);
    EXPECT_EQ(tabs->transform()->localPosition(), home) << "slid in";
    engine::Object::DestroyImmediate(bar->gameObject());
    HubActionBar::Instance = {};
}

// The map entry's layout of the main interface: on a map without the third
// tab the tab is hidden and the slide button stands at its narrow place.
TEST_F(Module82Hud, TheMapEntrysLayoutHidesTheThirdTabAndNarrowsTheSlideButton) {
    InstallModule82Services();
    auto* hooks = engine::Service<scene::IModule82Hooks>::Get();
    ASSERT_NE(hooks, nullptr);
    Module82Ui* tabs = hud_->ui.get();
    tabs->SetTabs(0, {0, 2, 3});
    tabs->SetThirdTabShown(true);
    ASSERT_FALSE(tabs->SlidIn());
    hooks->ApplyMapLayout(false);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutNarrowX);
    EXPECT_FALSE(tabs->TabButton(3)->activeSelf());
    hooks->ApplyMapLayout(true);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutX);
    EXPECT_TRUE(tabs->TabButton(3)->activeSelf());
}

// Which tabs stand where after the offer, and which group lights up and
// which page shows after each tap. Tab 4 switches pages only; the second
// tab-2 button lights and dims with tab 2.
TEST_F(Module82Hud, TheSidePanelsTabsLightTheirGroupAndShowTheirPage) {
    Module82SidePanel* panel = Module82SidePanel::Instance;
    ASSERT_EQ(panel, hud_->ui.get());
    ASSERT_TRUE(panel->tab2b && panel->recordList);
    struct Offer {
        std::vector<int32_t> ids;
        std::vector<int32_t> active;  // of tabs 0-3
        const char* page;             // the page of the first id
    };
    auto page = [&] {
        if (panel->recordList->gameObject()->activeSelf()) return "C";
        if (panel->pageA->activeSelf()) return "A";
        return panel->pageB->activeSelf() ? "B" : "-";
    };
    for (const Offer& o : {Offer{{0, 2, 3}, {0, 2, 3}, "A"}, Offer{{1, 2}, {1, 2}, "A"}, Offer{{2, 3}, {2, 3}, "B"},
                           Offer{{3, 7, 1}, {1, 3}, "C"}, Offer{{4}, {}, "A"}}) {
        panel->SetTabs(0, o.ids);
        for (int32_t id = 0; id < 4; ++id) {
            const bool expected = std::find(o.active.begin(), o.active.end(), id) != o.active.end();
            EXPECT_EQ(panel->TabButton(id)->activeSelf(), expected) << o.ids.front() << " tab " << id;
        }
        for (std::size_t i = 0; i < o.ids.size(); ++i)
            EXPECT_EQ(panel->TabButton(o.ids[i])->transform()->localPosition().x, 42 + 72 * float(i));
        EXPECT_STREQ(page(), o.page) << o.ids.front();
    }
    struct Tap {
        int32_t id;  // -1: the second tab-2 button
        float one, three, two;
        const char* page;
    };
    for (const Tap& t : {Tap{0, 1, 0.5f, 0.5f, "A"}, Tap{-1, 0.5f, 0.5f, 1, "B"}, Tap{3, 0.5f, 1, 0.5f, "C"},
                         Tap{4, 0.5f, 1, 0.5f, "A"}, Tap{1, 1, 0.5f, 0.5f, "A"}, Tap{2, 0.5f, 0.5f, 1, "B"}}) {
        panel->OnTabTap(t.id < 0 ? panel->tab2b->gameObject() : panel->TabButton(t.id));
        EXPECT_EQ(panel->TabAlpha(0), t.one) << t.id;
        EXPECT_EQ(panel->TabAlpha(1), t.one) << t.id;
        EXPECT_EQ(panel->TabAlpha(3), t.three) << t.id;
        EXPECT_EQ(panel->TabAlpha(2), t.two) << t.id;
        EXPECT_EQ(panel->tab2b->GetAlpha(), t.two) << t.id;
        EXPECT_STREQ(page(), t.page) << t.id;
    }
}

// The entered map's info record picks the tab set by its kind; kind 2
// puts the panel away and kinds without a set leave the tabs as they are.
TEST_F(Module82Hud, TheMapInfoRecordChoosesTheSidePanelsTabs) {
    Module82SidePanel* panel = hud_->ui.get();
    auto send = [](int32_t kind) {
        auto info = std::make_shared<scene::TextItem>();
        info->id = 10400;
        info->kind = kind;
        framework::Send(scene::kMapInfoANote, info);
    };
    auto activeTabs = [&] {
        std::vector<int32_t> out;
        for (int32_t id = 0; id < 4; ++id)
            if (panel->TabButton(id)->activeSelf()) out.push_back(id);
        return out;
    };
    send(4);
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(panel->TabButton(1)->transform()->localPosition().x, 42);
    send(7);
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 2, 3})) << "no tab set for kind 7";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    send(2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 2, 3}));
    send(5);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(activeTabs(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(panel->TabButton(3)->transform()->localPosition().x, 114);
}

// The slide button's sprite and place tell the state; the root slides
// 300 to the left and back.
TEST_F(Module82Hud, TheSidePanelSlidesAwayAndBackWithItsButton) {
    Module82SidePanel* panel = hud_->ui.get();
    const engine::Vector3 home = panel->RestPosition();
    Module82SidePanel::ThirdTabHidden = false;
    EXPECT_TRUE(panel->slideSpriteOut);
    panel->SetSlidOut(true);
    EXPECT_FALSE(panel->SlidIn()) << "already out: nothing";
    panel->OnSlideTap(panel->slideButton->gameObject());
    EXPECT_FALSE(panel->slideSpriteOut);
    EXPECT_EQ(panel->slideButton->transform()->localPosition(), engine::Vector3(325, 0, 0));
    engine::test::Step(30);
    EXPECT_EQ(panel->transform()->localPosition(), home - engine::Vector3(300, 0, 0));
    panel->SetThirdTabShown(false);
    EXPECT_EQ(panel->slideButton->transform()->localPosition().x, 325) << "slid in: the button stays";
    panel->SetSlidOut(true);
    EXPECT_TRUE(panel->slideSpriteOut);
    EXPECT_EQ(panel->slideButton->transform()->localPosition().x, 188) << "the third tab is hidden";
    engine::test::Step(30);
    EXPECT_EQ(panel->transform()->localPosition(), home);
    panel->SetThirdTabShown(true);
    EXPECT_EQ(panel->slideButton->transform()->localPosition().x, 252);
    EXPECT_TRUE(panel->TabButton(3)->activeSelf());
}

TEST(Module82Rules, TheMinimapScrollsWithThePointAndStopsAtThePicturesEdges) {
    const engine::Vector2 picture{136, 127};  // 1360 x 1271 at a tenth
    EXPECT_EQ(MiniMapWidget::ScrollOffset({0, 0}, picture), engine::Vector2(0, 0));
    EXPECT_EQ(MiniMapWidget::ScrollOffset({-10, 5}, picture), engine::Vector2(0, -5)) << "x has no room";
    EXPECT_EQ(MiniMapWidget::ScrollOffset({-60, 60}, picture), engine::Vector2(0, -10.5f));
    EXPECT_EQ(MiniMapWidget::ScrollOffset({50, -3}, {300, 300}), engine::Vector2(-50, 3));
    EXPECT_EQ(MiniMapWidget::ScrollOffset({200, -200}, {300, 300}), engine::Vector2(-79, 97));
}

TEST(Module82Rules, StatusTextsTakeOneValueAPassAndClocksShowMinutesAndSeconds) {
    EXPECT_EQ(FormatOnce(FormatOnce("+{0} and {{0}}%", 3), 7), "+3 and 7%");
    EXPECT_EQ(FormatOnce("no placeholder", 1), "no placeholder");
    EXPECT_EQ(ClockText(74), "01:14");
    EXPECT_EQ(ClockText(0), "00:00");
    EXPECT_EQ(ClockText(-5), "00:00");
}

TEST_F(Module82Hud, TheStatusRowReusesItsCellsAndCountsDownOnTheCountdownMap) {
    framework::ConfigTables::Instance().SetTableForTests(
        Module82BottomInfo::kStatusTable,
        framework::Json::Deserialize(R"({"9": {"countdown": "1", "text": "+{0}/{{0}}"}, "5011": {"text": "x"}})"));
    Module82BottomInfo* row = hud_->bottomInfo.get();
    ASSERT_NE(row, nullptr);
    Notify(hudnote::kOwnStatusChanged, engine::Value(std::vector<OwnStatus>{{1, {}, -1}, {2, {}, -1}, {3, {}, -1}}));
    ASSERT_EQ(row->cells.size(), 3u);
    EXPECT_EQ(row->cells[3]->transform()->localPosition().x, 90);
    Notify(hudnote::kOwnStatusChanged, engine::Value(std::vector<OwnStatus>{{2, {}, -1}}));
    EXPECT_EQ(row->cells[2]->transform()->localPosition().x, 0);
    EXPECT_FALSE(row->cells[1]->gameObject()->activeSelf());
    EXPECT_TRUE(row->HasStatus(2));
    EXPECT_FALSE(row->HasStatus(1));

    framework::DataManager::Instance().LocalPlayer->MapId = 40007;
    framework::SceneContext::ServerTime = 1000;
    Notify(hudnote::kOwnStatusChanged, engine::Value(std::vector<OwnStatus>{{9, {5, 6}, 1075}, {5011, {}, 2000}}));
    EXPECT_TRUE(row->ticking);
    row->TickCountdowns();
    EXPECT_EQ(row->countdownLabels[9]->GetText(), "01:14");
    for (int i = 0; i < 74; ++i) row->TickCountdowns();
    EXPECT_EQ(row->countdownLabels[9]->GetText(), "00:00");
    EXPECT_TRUE(row->ticking);
    row->TickCountdowns();
    EXPECT_FALSE(row->ticking) << "stops once every countdown has ended";
    EXPECT_EQ(row->Description(*row->FindStatus(9)), "+5/6" + framework::TextTable::GetTextById(100754));
    EXPECT_EQ(row->Description(*row->FindStatus(5011)), "x" + framework::TextTable::GetTextById(110965));
}

// A list that names an id again shows that id once, at its last place, with
// its own icon, and each of its entries counts down from its own end.
TEST_F(Module82Hud, TheStatusRowShowsARepeatedIdOnceAtItsLastPlace) {
    framework::ConfigTables::Instance().SetTableForTests(
        Module82BottomInfo::kStatusTable,
        framework::Json::Deserialize(R"({"9": {"countdown": "1", "icon": "nine"}, "4": {"icon": "four"}})"));
    Module82BottomInfo* row = hud_->bottomInfo.get();
    ASSERT_NE(row, nullptr);
    framework::DataManager::Instance().LocalPlayer->MapId = 40007;
    framework::SceneContext::ServerTime = 1000;
    Notify(hudnote::kOwnStatusChanged,
           engine::Value(std::vector<OwnStatus>{{9, {}, 1010}, {4, {}, -1}, {9, {}, 1075}, {4, {}, -1}}));
    ASSERT_EQ(row->cells.size(), 2u);
    EXPECT_EQ(row->cells[9]->transform()->localPosition().x, 90);
    EXPECT_EQ(row->cells[4]->transform()->localPosition().x, 135);
    EXPECT_NE(row->cells[9]->GetName().find("icon/status/nine_face"), std::string::npos) << row->cells[9]->GetName();
    EXPECT_NE(row->cells[4]->GetName().find("icon/status/four_face"), std::string::npos) << row->cells[4]->GetName();
    ASSERT_EQ(row->statuses.size(), 4u);
    EXPECT_TRUE(row->statuses[0].counting);
    EXPECT_EQ(row->statuses[0].remainingSeconds, 10);
    EXPECT_EQ(row->statuses[2].remainingSeconds, 75);
    EXPECT_FALSE(row->statuses[1].counting);
    EXPECT_FALSE(row->statuses[3].counting);
}

TEST_F(Module82Hud, AFeatureBadgeChangeMarksTheMenuEntryItsRecordNames) {
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"77": {"name": "Module78Window", "kind": 1},)"
                                     R"( "78": {"name": "PlayerFrameBadgeFeature", "kind": 3},)"
                                     R"( "79": {"name": "BadgeFeatureC", "kind": 3}}})"));
    ui::IconCell* entry = hud_->featureMenu->FindEntry("Module78Window");
    ASSERT_NE(entry, nullptr);
    support::NotificationRecorder redraws(
        {Module13Shared::BadgesChanged.Name(), Module84SharedNote::AttentionMarkersChanged.Name()});
    auto count = [&](const std::string& name) {
        return std::count_if(redraws.entries.begin(), redraws.entries.end(),
                             [&](const auto& e) { return e.name == name; });
    };
    ui::FeatureBadgeState::SetState(77, 1);
    EXPECT_TRUE(entry->badgeShown);
    ui::FeatureBadgeState::SetState(77, 0);
    EXPECT_FALSE(entry->badgeShown);
    ui::FeatureBadgeState::SetState(78, 2);
    EXPECT_TRUE(hud_->playerFrame->ratingMark);
    // Module84's marker: its flag, then its window's note.
    const std::string attention = Module84SharedNote::AttentionMarkersChanged.Name();
    ui::FeatureBadgeState::SetState(79, 1);
    EXPECT_TRUE(Module84Data::HintFlag);
    EXPECT_EQ(count(attention), 1);
    ui::FeatureBadgeState::SetState(79, 0);
    EXPECT_FALSE(Module84Data::HintFlag);
    EXPECT_EQ(count(attention), 2);
    Notify(hudnote::kFeatureBadgeChanged, engine::Value(int32_t(5)));  // no record: nothing
    EXPECT_EQ(count(Module13Shared::BadgesChanged.Name()), 6) << "every badge change has Module13's nodes redrawn";
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

// A record of another kind ends with the second icon group's badge (on
// while one of 1050-1054 has state 1); Module29's mark goes with kind 2
// only; the second fixed feature is told on.
TEST_F(Module82Hud, OtherKindsOfBadgeRecordsMarkTheSecondGroupAndModule29IsToldOnlyForKindTwo) {
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1052": {"name": "Other", "kind": 3},)"
                                     R"( "60": {"name": "Module29Window", "kind": 1},)"
                                     R"( "61": {"name": "Module29Window", "kind": 2},)"
                                     R"( "62": {"name": "BadgeFeatureB", "kind": 0}}})"));
    auto object = ui::UIFactory::AddChildAt(hud_->featureMenu->gameObject(), 0, 0, 0);
    auto group = object->AddComponent<Module82IconGroupTwo>();
    group->Build(nullptr, Module82IconGroupTwo::kKind);
    ui::IconCell* named = group->AddEntry(Module82IconGroupTwo::kBadgeEntry);
    ASSERT_NE(named, nullptr);
    Module82IconGroupTwo::instance = group.get();
    support::NotificationRecorder told({Module29Note::Mark.Name(), Module82Note::BadgeNotifyB.Name()});
    ui::FeatureBadgeState::SetState(1052, 1);
    EXPECT_TRUE(named->badgeShown);
    ui::FeatureBadgeState::SetState(1052, 2);
    EXPECT_FALSE(named->badgeShown) << "state 1 only";
    ui::FeatureBadgeState::SetState(60, 1);
    EXPECT_TRUE(told.entries.empty()) << "a kind-1 record of Module29's window";
    ui::FeatureBadgeState::SetState(61, 1);
    ui::FeatureBadgeState::SetState(62, 1);
    ASSERT_EQ(told.entries.size(), 2u);
    EXPECT_EQ(told.entries[0].name, Module29Note::Mark.Name());
    EXPECT_EQ(told.entries[1].name, Module82Note::BadgeNotifyB.Name());
    Module82IconGroupTwo::instance = nullptr;
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

TEST_F(Module82Hud, TheShortNoticeGoesAfterFiveSecondsAndTheLockHidesTheSkillButtons) {
    Notify(hudnote::kShortNotice);
    ASSERT_TRUE(hud_->shortNoticeLabel);
    EXPECT_EQ(hud_->shortNoticeLabel->transform()->localPosition(), engine::Vector3(0, 325, -250));
    for (int i = 0; i < 30 * 5; ++i) framework::EventChannels::TickAll();
    EXPECT_TRUE(hud_->shortNoticeLabel) << "five ticks of a second are left";
    for (int i = 0; i < 30 * 2; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(hud_->shortNoticeLabel);

    Notify(hudnote::kControlsLocked, engine::Value(true));
    EXPECT_FALSE(hud_->sidePanel->gameObject()->activeSelf());
    EXPECT_FALSE(hud_->targetSwitch->gameObject()->activeSelf());
    ASSERT_TRUE(hud_->lockedLabel);
    Notify(hudnote::kControlsLocked, engine::Value(false));
    EXPECT_TRUE(hud_->sidePanel->gameObject()->activeSelf());
    EXPECT_TRUE(hud_->targetSwitch->gameObject()->activeSelf());
    EXPECT_FALSE(hud_->lockedLabel);
}

TEST_F(Module82Hud, TheWaitBlockerIsOneObjectUntilItsOwnerRemovesIt) {
    // The layer parent the loading overlay goes under, found by its name.
    auto layerParent = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    layerParent->SetName(ui::GameObjectUtil::kFixedNames[6]);
    WaitBlocker* first = WaitBlocker::Instance();
    EXPECT_EQ(first->transform()->parent(), layerParent->transform());
    EXPECT_EQ(WaitBlocker::Instance(), first);
    engine::Object::DestroyImmediate(first->gameObject());
    WaitBlocker* second = WaitBlocker::Instance();
    ASSERT_NE(second, nullptr);
    engine::test::Step();
    ASSERT_TRUE(second->label);
    auto collider = second->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(collider->size(), engine::Vector3(1500, 1000, 0));
    EXPECT_EQ(second->square->transform()->localPosition(), engine::Vector3(0, 40, 0));
    EXPECT_EQ(second->label->GetEffectDistance(), ui::TextStyle::EffectDistance);
}

// The level bar stands on the bottom-centre anchor at the UI's scale; its
// fill is a plain sprite of the first shared atlas, as wide as the own
// character's share of its level's need.
TEST_F(Module82Hud, TheLevelBarTakesTheUiScaleAndFillsFromTheLevelTable) {
    framework::ConfigTables::Instance().SetTableForTests(names::kModule82LevelTable,
                                                         framework::Json::Deserialize(R"({"10": [1000], "max": 100})"));
    framework::DataManager::Instance().LocalPlayer->Field18 = 500;
    if (auto* old = engine::FindObjectOfType<Module82PlayerInfo>(true).get())
        engine::Object::DestroyImmediate(old->gameObject());
    framework::SceneContext::UiScale = 1.5f;
    Module82PlayerInfo* bar = Module82PlayerInfo::Instance();
    framework::SceneContext::UiScale = 1.0f;
    EXPECT_EQ(bar->transform()->parent(), ui::HudScreenAnchors::BottomCentreAnchor->transform());
    EXPECT_EQ(bar->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(bar->transform()->localPosition(), engine::Vector3(0, -6, 0));
    engine::test::Step();
    ASSERT_TRUE(bar->fill);
    EXPECT_EQ(bar->fill->GetAtlas(), ui::UIAssets::GetAtlasA());
    EXPECT_FALSE(bar->fill->gameObject()->GetComponent<engine::BoxCollider>()) << "a sprite, no button";
    EXPECT_EQ(bar->fill->GetWidth(), 545);
    EXPECT_EQ(bar->fill->GetHeight(), 7);
}

TEST(Module82Rules, ThePerformanceLineShowsTheRateAndTheFrameTime) {
    EXPECT_EQ(PerformanceMonitor::Line(30, 33.333f), "FPS 30.0  33.3ms");
    EXPECT_EQ(PerformanceMonitor::ExpandedLine(30, 33.333f, 12.54, 16000), "FPS 30.0  33.3ms  12.5MB / 16000MB");
    // The device's figures: in use is the total less the free memory.
    EXPECT_EQ(PerformanceMonitor::DeviceLine(30, 33.333f, 3000, 1200), "FPS 30.0  33.3ms  1800MB / 3000MB");
}

TEST_F(Module82Hud, ThePerformanceMonitorStartsExpandedAndTwoTapsComeBack) {
    ui::GameObjectUtil::ResetCache();
    auto second = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    second->SetName(ui::GameObjectUtil::kFixedNames[5]);
    PerformanceMonitor* monitor = PerformanceMonitor::Instance();
    EXPECT_EQ(monitor->transform()->parent(), second->transform());
    EXPECT_EQ(monitor->transform()->localPosition(), engine::Vector3(-345, 322, 0));
    monitor->Show();
    engine::test::Step();
    ASSERT_TRUE(monitor->label);
    EXPECT_EQ(monitor->label->GetEffectDistance(), ui::TextStyle::EffectDistance);
    ASSERT_TRUE(monitor->toggle);
    EXPECT_EQ(monitor->toggle->GetWidth(), 75);
    EXPECT_EQ(monitor->toggle->transform()->localPosition(), engine::Vector3(214, -93, 0));
    // Expanded: the memory in use (this process holds some) and the device's.
    EXPECT_NE(monitor->label->GetText().find("MB / "), std::string::npos) << monitor->label->GetText();
    // Each tap asks for the diagnostic window; no window of that name is
    // registered here, so only the request is looked at.
    framework::Facade::InstanceBase().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    monitor->OnToggle(nullptr);
    EXPECT_EQ(monitor->label->GetText().find("MB"), std::string::npos) << monitor->label->GetText();
    monitor->OnToggle(nullptr);
    EXPECT_TRUE(monitor->expanded);
    EXPECT_NE(monitor->label->GetText().find("MB / "), std::string::npos);
    EXPECT_EQ(monitor->toggle->spriteName, features::names::kModule82PerfToggleSpriteB);
    engine::test::Step();
    EXPECT_EQ(monitor->toggle->GetBackground()->GetSpriteName(), features::names::kModule82PerfToggleSpriteB);
    ASSERT_EQ(opened.entries.size(), 2u);
    EXPECT_EQ(opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name())->windowName,
              PerformanceMonitor::kDetailWindow);
}

TEST(Module82Rules, ExpiryDatesTakeTheTimeZonesOffsetAtTheDateShown) {
    const char* old = std::getenv("TZ");
    const std::string kept = old ? old : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    // Winter (+1) and summer (+2) dates each with their own offset.
    EXPECT_EQ(Module82PlayerFrame::ExpiryDate(1735689600), "2025-01-01 01:00");
    EXPECT_EQ(Module82PlayerFrame::ExpiryDate(1751328000), "2025-07-01 02:00");
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

namespace {
// An object under the UI root with a flat collider and a click recorder.
struct TapTarget {
    engine::Handle<engine::GameObject> object;
    int clicks = 0;
    void OnClick(engine::GameObject*) { ++clicks; }
};
}  // namespace

TEST_F(Module82Hud, ATouchOnTheEntryBarsBackgroundHidesItAndHandsTheTouchToWhatLiesUnder) {
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    bar->Show(20);
    bar->transform()->SetLocalPosition(engine::Vector3(0, bar->AnchorY() - 6, 0));
    TapTarget under;
    under.object = engine::GameObject::Create("UnderTheBar");
    under.object->SetLayer(root_->gameObject()->layer());
    under.object->transform()->SetParent(root_->transform(), false);
    under.object->transform()->SetLocalPosition(engine::Vector3(0, 200, 50));
    under.object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(100, 100, 0));
    uikit::UIEventRelay::Get(under.object.get())->onClick =
        uikit::UIObjectEventHandler::Callback(&under, &TapTarget::OnClick);
    engine::test::Step();
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = camera->WorldToScreenPoint(under.object->transform()->position());

    bar->HandleTouch(false, at);  // nothing held: nothing
    EXPECT_TRUE(EntryButtonBar::IsShown);
    bar->HandleTouch(true, at);
    EXPECT_FALSE(EntryButtonBar::IsShown);
    EXPECT_EQ(under.clicks, 1);
    EXPECT_FALSE(bar->touchBusy);
    // The bar is down: the touch lands on the object itself, which the bar
    // leaves to the kit.
    bar->HandleTouch(true, at);
    EXPECT_EQ(under.clicks, 1);
    EXPECT_FALSE(bar->touchBusy);
    // A touch that hits nothing keeps the bar busy until it hides.
    bar->HandleTouch(true, engine::Vector3(-5000, -5000, 0));
    EXPECT_TRUE(bar->touchBusy);
    bar->HandleTouch(true, at);
    EXPECT_EQ(under.clicks, 1);

    // After FindEntry the background neither hides the bar nor passes the
    // touch; an entry's click allows hiding again.
    bar->Show(20);
    bar->FindEntry("Module88");
    bar->OnBackgroundClick(nullptr);
    EXPECT_TRUE(EntryButtonBar::IsShown);
    auto other = engine::GameObject::Create("NotAnEntry");
    bar->OnEntryClick(other.get());  // matches no entry: nothing opens
    EXPECT_TRUE(bar->hidingAllowed);
    bar->OnBackgroundClick(nullptr);
    EXPECT_FALSE(EntryButtonBar::IsShown);
}

TEST_F(Module82Hud, AnEntryBarBadgeNeedsStateOneAndAnOpenFeatureAndMarksThePlayerFrame) {
    ui::FeatureBadgeState::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"90": {"window": "Module62Window", "kind": 2,)"
                                     R"( "entry": "BarEntryModule62"}, "91": {"window": "", "kind": 2}},)"
                                     R"( "entrybar": {"BarEntryModule62": [91, 90], "BarEntryModule88": 90}})"));
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    ui::IconCell* cell = bar->FindCell("BarEntryModule62");
    ASSERT_NE(cell, nullptr);
    ui::FeatureBadgeState::SetState(90, 1);  // the feature is closed: no badge
    EXPECT_FALSE(cell->badgeShown);
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    bar->RefreshOpenStates();
    ui::FeatureBadgeState::SetState(90, 1);
    EXPECT_TRUE(cell->badgeShown);
    EXPECT_TRUE(bar->HasActiveBadge());
    EXPECT_TRUE(hud_->playerFrame->rootMark);
    bar->RefreshEntryBadge("BarEntryModule88");  // not a list: no badge
    EXPECT_FALSE(bar->FindCell("BarEntryModule88")->badgeShown);
    bar->RefreshEntryBadge("NoSuchEntry");
    ui::FeatureBadgeState::SetState(90, 2);  // only state 1 marks
    EXPECT_FALSE(cell->badgeShown);
    EXPECT_FALSE(hud_->playerFrame->rootMark);
    ui::GameGlobals::OpenFeatures.clear();
    ui::FeatureBadgeState::ResetForTests();
}

TEST_F(Module82Hud, TheEntryBarsHideGivesTheIdleHintBackOnlyWhenItHidIt) {
    support::NotificationRecorder hints({scene::mainnames::kIdleHint});
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    bar->Show(20);
    bar->Hide();
    ASSERT_EQ(hints.entries.size(), 1u);
    auto told = [&](std::size_t i) {
        const bool* b = hints.entries[i].body.TryAs<bool>();
        return b ? std::string(*b ? "true" : "false") : std::string("none");
    };
    EXPECT_EQ(told(0), "false");
    auto hint = engine::GameObject::Create("Hint");
    ui::GameObjectUtil::SetSlot19(hint.get());
    bar->Show(20);
    bar->Hide();
    ASSERT_EQ(hints.entries.size(), 3u);
    EXPECT_EQ(told(1), "false");
    EXPECT_EQ(told(2), "true");
    ui::GameObjectUtil::SetSlot19(nullptr);
}

TEST_F(Module82Hud, ASkillsCooldownCountsDownOnItsButtonAndTheOthersShareIt) {
    Module93Table::ResetForTests();
    Module93Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(scene::combat_names::kSkillTable,
                                                         framework::Json::Deserialize(R"({"501": {"cooldown": 2.5}})"));
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_EQ(Module82Panel::current, panel);
    engine::test::Step();
    panel->FillSlots({0, 501, 502, 0, 0});
    auto text = [&](int i) {
        return panel->slots[i]->CooldownLabel ? panel->slots[i]->CooldownLabel->GetText() : std::string();
    };
    auto dimmed = [&] {
        std::vector<bool> on;
        for (const auto& slot : panel->slots) on.push_back(slot->IsDimmed());
        return on;
    };
    const bool attack = panel->SkillAt(0) >= 1;

    panel->OnSkillUsed(501);
    EXPECT_FALSE(panel->slots[1]->IsReady());
    EXPECT_EQ(text(1), "2") << "2.5 s shown whole";
    EXPECT_EQ(dimmed(), (std::vector<bool>{attack, false, true, false, false}));
    // The slot counts on the main channel's ticks.
    engine::test::StepFor(1.0);
    framework::EventChannels::TickAll();
    EXPECT_EQ(text(1), "2");
    engine::test::StepFor(1.6);
    framework::EventChannels::TickAll();
    EXPECT_TRUE(panel->slots[1]->IsReady());
    // The attack skill's id starts no cooldown of its own; the skill
    // buttons still share it.
    panel->SetSharedCooldown(0, false);
    panel->OnSkillUsed(0);
    EXPECT_TRUE(panel->slots[1]->IsReady() && panel->slots[2]->IsReady());
    EXPECT_EQ(dimmed(), (std::vector<bool>{attack, true, true, false, false}));
    panel->SetSharedCooldown(0, false);

    // What the skills cost greys them; a skill without a record stays.
    Module93Skill dear;
    dear.Cost = 50;
    Module93Data::PutSkill(501, dear);
    panel->RefreshUsable(false, 20);
    EXPECT_TRUE(panel->slots[1]->IsGreyed());
    EXPECT_FALSE(panel->slots[2]->IsGreyed());
    panel->RefreshUsable(false, 50);
    EXPECT_FALSE(panel->slots[1]->IsGreyed());
    panel->RefreshUsable(false, 0);
    panel->RefreshUsable(true, 0);
    EXPECT_FALSE(panel->slots[1]->IsGreyed());
    // A tap without the own character does nothing.
    panel->OnSkillClick(panel->slots[1]->gameObject());
    Module93Data::ResetForTests();
    Module93Table::ResetForTests();
}

// The scene ends the shared cooldown (an action's end, the timed ground
// effect) through what the main screen installs: every skill's slot but
// the skipped one; empty slots keep theirs.
TEST_F(Module82Hud, TheScenesEndOfTheSharedCooldownReachesTheCurrentPanel) {
    InstallModule82Services();
    auto* screen = engine::Service<scene::IMainScreenPanel>::Get();
    ASSERT_NE(screen, nullptr);
    Module82Panel* panel = hud_->sidePanel.get();
    engine::test::Step();
    panel->FillSlots({0, 501, 502, 0, 503});
    auto dimmed = [&] {
        std::vector<bool> on;
        for (const auto& slot : panel->slots) on.push_back(slot->IsDimmed());
        return on;
    };
    for (const auto& slot : panel->slots) slot->Dimmed = true;
    screen->SetSharedCooldown(0, false);
    const bool attack = panel->SkillAt(0) < 1;  // an empty attack slot keeps its flag
    EXPECT_EQ(dimmed(), (std::vector<bool>{attack, false, false, true, false}));
    screen->SetSharedCooldown(502, true);
    EXPECT_EQ(dimmed(), (std::vector<bool>{true, true, false, true, true}));
    // Without a panel nothing is reached.
    Module82Panel::current = nullptr;
    screen->SetSharedCooldown(0, false);
    EXPECT_TRUE(panel->slots[1]->IsDimmed());
    Module82Panel::current = panel;
}

TEST_F(Module82Hud, TheMatchCountdownShowsEachSecondAndGoesOnTheTickAfterOne) {
    framework::TextTable::Load("106900=start {0}\n106901=end {0}\n");
    auto tickSecond = [] {
        for (int i = 0; i < framework::EventChannel::TicksPerSecond; ++i) framework::EventChannels::TickAll();
    };
    Module33State::Current = Module33Record{1, 3};
    Notify(hudnote::kMatchCountdown);
    ASSERT_TRUE(hud_->matchLabel);
    EXPECT_EQ(hud_->matchLabel->GetText(), "start 3");
    EXPECT_EQ(hud_->matchLabel->transform()->localPosition(), engine::Vector3(0, 325, -350));
    // Every second one text, until the label goes.
    std::vector<std::string> shown{hud_->matchLabel->GetText()};
    for (int i = 0; i < 10 && hud_->matchLabel; ++i) {
        tickSecond();
        const std::string now = hud_->matchLabel ? hud_->matchLabel->GetText() : std::string("-");
        if (now != shown.back()) shown.push_back(now);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"start 3", "start 2", "start 1", "-"}));
    // A second state while one runs restarts it with one tick.
    Module33State::Current = Module33Record{2, 5};
    Notify(hudnote::kMatchCountdown);
    Notify(hudnote::kMatchCountdown);
    EXPECT_EQ(hud_->matchLabel->transform()->localPosition(), engine::Vector3(0, 130, -350));
    for (int i = 0; i < 3; ++i) tickSecond();
    EXPECT_EQ(hud_->matchSeconds, 3) << "one count a second";
    // No seconds: the label stays, empty.
    Module33State::Current = Module33Record{1, 0};
    Notify(hudnote::kMatchCountdown);
    ASSERT_TRUE(hud_->matchLabel);
    EXPECT_EQ(hud_->matchLabel->GetText(), "");
    // The second phase away from its map only sets the flag.
    Module33State::Current = Module33Record{3, 9};
    Notify(hudnote::kMatchCountdown);
    EXPECT_TRUE(Module33State::SecondCountdownActive);
    EXPECT_FALSE(hud_->secondLabel);
    Module33State::ResetForTests();
    framework::TextTable::ResetForTests();
}

// The second phase counts down on the menu's entry of Module33's contest
// (text 106903 before the minutes and seconds) and, while the scene's flag
// is set and seconds remain, opens Module33's window.
TEST_F(Module82Hud, TheSecondPhaseCountsDownOnTheContestEntryAndMayOpenModule33sWindow) {
    framework::TextTable::Load("106903=second phase\n");
    ui::IconCell* cell = hud_->featureMenu->CreateEntry(ui::IconCell::kCountdownCellName, 2);
    ASSERT_NE(cell, nullptr);
    struct Case {
        bool sceneFlag;
        int32_t seconds;
        bool opens;
    } cases[] = {{false, 75, false}, {true, 75, true}, {true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.sceneFlag ? " with the flag" : ""));
        ui::EntityRegistry::sceneFlag = c.sceneFlag;
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        Module33State::Current = Module33Record{3, c.seconds};
        Notify(hudnote::kMatchCountdown);
        ASSERT_EQ(opened.entries.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            const auto* request = opened.entries[0].body.TryAs<framework::WindowOpenRequest>();
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->windowName, names::kModule33WindowName);
            EXPECT_EQ(request->mode, 1);
            EXPECT_EQ(request->openArgument, 0);
        }
    }
    Module33State::Current = Module33Record{3, 75};
    Notify(hudnote::kMatchCountdown);
    EXPECT_EQ(cell->text, "second phase01:15");
    engine::test::StepFor(2.1);
    EXPECT_EQ(cell->text, "second phase01:13");
    ui::EntityRegistry::sceneFlag = false;
    Module33State::ResetForTests();
    framework::TextTable::ResetForTests();
}

// The two effects stand on the root side by side under their own names, and
// each goes 500 channel ticks after it came.
TEST_F(Module82Hud, EffectsAAndBStandOnTheRootAndGoOnTheirOwnTimers) {
    auto loaded = [](const char* asset) {
        framework::LoadParam request;
        request.path = framework::AssetPaths::BundlePath(asset, names::kModule82EffectFolder);
        std::string error;
        request.bundle = engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" /
                                                               names::kModule82EffectFolder /
                                                               (std::string(asset) + ".iphone.assetbundle"),
                                                           &error);
        EXPECT_TRUE(request.bundle) << error;
        return request;
    };
    auto shown = [this](const char* name) {
        engine::test::Step();
        return hud_->root->transform()->Find(name) != nullptr;
    };
    framework::LoadParam a = loaded(names::kModule82EffectAssetA);
    hud_->OnEffectALoaded(a);
    for (int i = 0; i < 250; ++i) framework::EventChannels::TickAll();
    framework::LoadParam b = loaded(names::kModule82EffectAssetB);
    hud_->OnEffectBLoaded(b);
    EXPECT_TRUE(shown(names::kModule82EffectObjectA));
    EXPECT_TRUE(shown(names::kModule82EffectObjectB));
    for (int i = 0; i < 260; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(shown(names::kModule82EffectObjectA));
    EXPECT_TRUE(shown(names::kModule82EffectObjectB));
    for (int i = 0; i < 260; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(shown(names::kModule82EffectObjectB));
}

TEST(Module82Rules, FeatureLinksSplitAtTheirFirstSeparatorAfterTheFirstCharacter) {
    struct Case {
        const char* link;
        const char* key;
        const char* parameter;
    } cases[] = {{"Module04Window", "Module04Window", ""},
                 {"Module04Window_3", "Module04Window", "3"},
                 {"_3", "", ""},
                 {"Module91Window_a_b", "Module91Window", "a"}};
    for (const Case& c : cases) {
        const LinkParts parts = SplitLink(c.link);
        EXPECT_EQ(parts.key, c.key) << c.link;
        EXPECT_EQ(parts.parameter, c.parameter) << c.link;
    }
}

TEST(Module82Rules, PreparingALinkChecksItsSwitchesAndLeavesTheParameterForItsWindow) {
    engine::test::Reset();
    framework::ConfigTables::Instance().SetTableForTests(ui::globals_names::kTipTableName,
                                                         framework::Json::Deserialize("{}"));
    PendingLinks::ResetForTests();
    GameGlobals::OpenFeatures.clear();
    GameGlobals::AllOpen = false;
    GameGlobals::Switch28 = false;
    GameGlobals::Switch34 = false;
    // Module20's text only with a parameter.
    PendingLinks::Module20Text = "kept";
    EXPECT_TRUE(PrepareLink(names::kLinkKeyModule20));
    EXPECT_EQ(PendingLinks::Module20Text, "kept");
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule20) + "_hello"));
    EXPECT_EQ(PendingLinks::Module20Text, "hello");
    // Module19's tab: refused while its switch is off, then the tens digit less one.
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule19) + "_1234"));
    // The feature jump to Module92's eighth shop is refused too.
    const std::string blockedShop = std::string(names::kLinkKeyJump) + "_" + names::kModule92ShopKey8;
    EXPECT_FALSE(PrepareLink(blockedShop));
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump);
    GameGlobals::Switch28 = true;
    for (auto [parameter, tab] : std::vector<std::pair<const char*, int32_t>>{{"1234", 2}, {"7", -1}, {"215", 0}}) {
        EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule19) + "_" + parameter));
        EXPECT_EQ(PendingLinks::Module19Tab, tab) << parameter;
    }
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule19) + "_x")) << "not a number";
    EXPECT_EQ(PendingLinks::Module19Tab, 0);
    // The jump leaves its parameter as the dispatcher's pending one (the shop
    // Module92's window opens on), even when the feature is closed.
    EXPECT_FALSE(PrepareLink(blockedShop)) << "a closed feature, no longer a refusal";
    ASSERT_TRUE(FeatureJumpDispatcher::openedByJump);
    ASSERT_TRUE(FeatureJumpDispatcher::openedRecord);
    EXPECT_EQ(*std::static_pointer_cast<std::string>(FeatureJumpDispatcher::openedRecord), names::kModule92ShopKey8);
    FeatureJumpDispatcher::openedByJump = false;
    // Module53's link opens its view on the dispatcher's page 5.
    EXPECT_FALSE(PrepareLink(names::kLinkKeyModule53)) << "closed";
    EXPECT_FALSE(FeatureJumpDispatcher::openedByJump);
    GameGlobals::SetFeatureOpen(names::kLinkModule53Feature, true);
    {
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        EXPECT_FALSE(PrepareLink(names::kLinkKeyModule53)) << "it opens the view itself";
        const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->windowName, names::kLinkModule53View);
    }
    EXPECT_TRUE(FeatureJumpDispatcher::openedByJump);
    EXPECT_EQ(FeatureJumpDispatcher::subPage, 5);
    FeatureJumpDispatcher::openedByJump = false;
    FeatureJumpDispatcher::openedRecord.reset();
    FeatureJumpDispatcher::subPage = 0;
    // Module04: parameter 3 needs its switch even when the feature is open.
    GameGlobals::SetFeatureOpen(names::kLinkKeyModule04, true);
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule04) + "_3"));
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule04) + "_4"));
    EXPECT_EQ(PendingLinks::Module04Number, 4);
    // A key outside the table is a feature check of the key.
    EXPECT_FALSE(PrepareLink("Module99Window_1"));
    GameGlobals::SetFeatureOpen("Module99Window", true);
    EXPECT_TRUE(PrepareLink("Module99Window"));
    // Module40's second window answers whether Module40's window is shown;
    // Module42's entry answers Module42's check of the entry and is kept
    // for its window either way, and needs a number.
    InstallModule82Services();
    EXPECT_FALSE(PrepareLink(names::kLinkKeyModule40));
    auto shown = engine::GameObject::Create("Module40Window")->AddComponent<Module40Window>();
    Module40Window::Current = shown.get();
    EXPECT_TRUE(PrepareLink(names::kLinkKeyModule40));
    Module40Window::Current = nullptr;
    GameGlobals::Switch25 = false;  // field 25: entry 100000044's switch
    // The entry is the one Module42's window selects when it opens.
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule42) + "_100000044"));
    EXPECT_EQ(Module42Window::SelectedId, 100000044);
    EXPECT_TRUE(PrepareLink(std::string(names::kLinkKeyModule42) + "_7"));
    EXPECT_EQ(Module42Window::SelectedId, 7);
    EXPECT_FALSE(PrepareLink(names::kLinkKeyModule42)) << "no entry";
    EXPECT_FALSE(PrepareLink(std::string(names::kLinkKeyModule42) + "_x")) << "not a number";
    EXPECT_EQ(Module42Window::SelectedId, 7);
    Module42Window::SelectedId = Module42Window::kNoSelection;
    GameGlobals::OpenFeatures.clear();
    PendingLinks::ResetForTests();
    framework::ConfigTables::Instance().Reset();
    engine::test::Shutdown();
}

TEST_F(Module82Hud, TheAlternativeFrameShowsTheTargetsStatusesInTheOrderTheyCame) {
    EntityStatusRegistry::Instance().statuses.clear();
    Module82AltTargetFrame* frame = hud_->altTargetFrame.get();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    auto target = std::make_shared<scene::ActorData>();
    target->EntityId = 77;
    hud_->ShowAltTarget(target);
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    auto& registry = EntityStatusRegistry::Instance();
    registry.Add(77, 11, 1, 100);
    registry.Add(77, 12, 2, 200);
    registry.Add(77, 11, 9, 900);  // known: kept as it was
    registry.Add(78, 13, 3, 300);  // another entity: the icons stay
    ASSERT_EQ(registry.Find(77)->size(), 2u);
    EXPECT_EQ((*registry.Find(77))[0].extra, 100);
    auto xOf = [&](int32_t id) {
        auto it = frame->cells.find(id);
        return it != frame->cells.end() && it->second && it->second->gameObject()->activeSelf()
                   ? int32_t(it->second->transform()->localPosition().x)
                   : 9999;
    };
    EXPECT_EQ(xOf(11), -97);
    EXPECT_EQ(xOf(12), -47);
    EXPECT_EQ(xOf(13), 9999);
    registry.Remove(77, 11);
    EXPECT_EQ(xOf(11), 9999);
    EXPECT_EQ(xOf(12), -97);
    EXPECT_EQ(frame->cells[12]->gameObject()->name(), "Module82AltStatus_0");
    // A tap past the list tells nothing; hit points of 0 hide the frame.
    engine::test::LogCapture log;
    auto stray = engine::GameObject::Create("Module82AltStatus_5");
    frame->OnStatusClick(stray.get());
    EXPECT_TRUE(log.Contains("no status at"));
    // A tap on a shown status puts its text into the text popup and shows it.
    TextPopup::instance = {};
    frame->OnStatusClick(frame->cells[12]->gameObject());
    ASSERT_TRUE(TextPopup::instance);
    EXPECT_TRUE(TextPopup::instance->isOpen);
    EXPECT_EQ(TextPopup::instance->endTime, 200);
    TextPopup::instance->Close();
    frame->SetHp(0);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    registry.statuses.clear();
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

namespace {
struct FakeHubSignal final : IHubSignalWidget {
    std::vector<std::pair<int32_t, int32_t>> starts;
    int closes = 0;
    void Start(int32_t kind, int32_t seconds) override { starts.emplace_back(kind, seconds); }
    void Close() override { ++closes; }
};
struct FakeGuideOverlay final : IGuideEntries {
    int closes = 0;
    void StartGuideOverlay() override {}
    void CloseGuideOverlay() override { ++closes; }
};
}  // namespace

// The request hub's guide signal reaches the HUD under its one name: a
// record starts the hub's countdown (kind 3) with the signal's seconds on
// the countdown maps and none elsewhere; no record shows the target notice
// and closes the guide overlay early and the countdown. Without a countdown
// a record only logs.
TEST_F(Module82Hud, TheGuideSignalTimesTheHubCountdownOnlyOnTheCountdownMaps) {
    ui::NamedPopupEntry::ResetForTests();
    FakeHubSignal widget;
    FakeGuideOverlay guide;
    auto signal = std::make_shared<net::Msg0373>();
    signal->signal = 45;
    {
        engine::ScopedService<IHubSignalWidget> widgetSlot(&widget);
        engine::ScopedService<IGuideEntries> guideSlot(&guide);
        Notify(names::kHudAltTargetPopupNote, engine::Value(signal));
        framework::DataManager::Instance().LocalPlayer->MapId = 28701;
        Notify(names::kHudAltTargetPopupNote, engine::Value(signal));
        EXPECT_EQ(widget.starts, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {3, 45}}));
        EXPECT_EQ(guide.closes, 0);
        Notify(names::kHudAltTargetPopupNote);
        EXPECT_EQ(widget.closes, 1);
        EXPECT_EQ(guide.closes, 1);
        EXPECT_EQ(ui::NamedPopupEntry::Popups().count(names::kModule82TargetNoticeName), 1u);
    }
    engine::test::LogCapture log;
    Notify(names::kHudAltTargetPopupNote, engine::Value(signal));
    EXPECT_TRUE(log.Contains("no hub countdown"));
    EXPECT_EQ(widget.starts.size(), 2u);
    ui::NamedPopupEntry::ResetForTests();
}

namespace {
// Refuses texts with a space (when asked) or the word "bad".
struct FakeTextFilter : ITextFilter {
    bool Refuses(const std::string& text, bool rejectSpaces, int) override {
        return (rejectSpaces && text.find(' ') != std::string::npos) || text.find("bad") != std::string::npos;
    }
};
}  // namespace

TEST(Module82Rules, TheNameFieldTakesLettersDigitsAndTheCommonIdeographsOnly) {
    struct Case {
        char16_t c;
        bool taken;
    } cases[] = {{u'a', true},
                 {u'B', true},
                 {u'1', true},
                 {u'-', false},
                 {u'_', false},
                 {u' ', false},
                 {char16_t(0x4E00), true},
                 {char16_t(0x9FA5), true},
                 {char16_t(0x9FA6), false},
                 {char16_t(0x4DFF), false}};
    for (const Case& c : cases) EXPECT_EQ(NameInputWindow::FilterChar(u"", 0, c.c) != 0, c.taken) << int(c.c);
}

TEST_F(Module82Hud, TheNameWindowAsksAgainForARefusedSuggestionAFewTimesAndRefusesBadNames) {
    FakeTextFilter filter;
    engine::ScopedService<ITextFilter> slot{&filter};
    support::NotificationRecorder told({NameInputWindow::kRandomNameRequest, NameInputWindow::kNameSubmit});
    NameInputWindow* window = NameInputWindow::Instance();
    window->Build();
    EXPECT_EQ(told.entries.size(), 1u) << "the first suggestion is asked for at once";
    window->SetRandomName("good");
    EXPECT_EQ(window->LabelText(), "good");
    for (int i = 0; i < 10; ++i) window->SetRandomName("bad name");
    EXPECT_EQ(window->LabelText(), "good");
    EXPECT_EQ(told.entries.size(), 1u + NameInputWindow::kMaxRefusedSuggestions);
    // A name with a space or the forbidden text is refused; a good one goes.
    auto confirm = engine::GameObject::Find(NameInputWindow::kConfirmButton);
    ASSERT_TRUE(confirm);
    window->input->label->SetText("a b");
    window->OnButton(confirm.get());
    window->input->label->SetText("GMx");
    window->OnButton(confirm.get());
    // The shared cleaner takes the colour marks out of the typed text.
    window->input->label->SetText("[ff0000]Lin[-]");
    window->OnButton(confirm.get());
    ASSERT_EQ(told.entries.back().name, NameInputWindow::kNameSubmit);
    const std::string* sent = told.entries.back().body.TryAs<std::string>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, "Lin");
    EXPECT_EQ(std::count_if(told.entries.begin(), told.entries.end(),
                            [](const auto& e) { return e.name == NameInputWindow::kNameSubmit; }),
              1);
    // Shown, the framework's backdrop is darker; closed, it is back to its
    // usual alpha and the chosen name is the own character's.
    window->Show();
    EXPECT_TRUE(window->isOpen);
    ASSERT_TRUE(window->backdrop) << "the window framework's backdrop is up";
    EXPECT_FLOAT_EQ(window->backdrop->GetColor().a, 0.8f);
    window->Close();
    EXPECT_FALSE(window->isOpen);
    ASSERT_TRUE(window->backdrop);
    EXPECT_FLOAT_EQ(window->backdrop->GetColor().a, 0.5f);
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->ExtraText, std::optional<std::string>("Lin"));
    // Opened again, the same backdrop is darkened again.
    window->Show();
    ASSERT_TRUE(window->backdrop);
    EXPECT_FLOAT_EQ(window->backdrop->GetColor().a, 0.8f);
    window->Close();
}

TEST(Module82Rules, TheModule03TrackersButtonsFollowTheMap) {
    for (auto [map, mode] :
         std::vector<std::pair<int32_t, int32_t>>{{40101, 1}, {21101, 0}, {21107, 0}, {21108, 2}, {1001, 2}})
        EXPECT_EQ(Module03Tracker::ModeForMap(map), mode) << map;
}

TEST_F(Module82Hud, Module03sTrackerComesHiddenHidesForAnUntrackedIdAndGoesWithItsLists) {
    InstallModule03Overlay();
    IModule03Overlay* overlay = engine::Service<IModule03Overlay>::Find();
    ASSERT_NE(overlay, nullptr);
    scene::TargetSelection::selectedId = 0;
    overlay->ShowTracker(true);
    Module03Tracker* tracker = Module03Tracker::Instance;
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(ui::GameObjectUtil::GetSlot18(), hud_->root.get()) << "the controller's root is the shared parent";
    EXPECT_EQ(tracker->transform()->parent(), hud_->root->transform());
    ASSERT_TRUE(tracker->buttonA && tracker->buttonB && tracker->buttonC);
    EXPECT_FALSE(tracker->buttonA->gameObject()->activeSelf() || tracker->buttonB->gameObject()->activeSelf() ||
                 tracker->buttonC->gameObject()->activeSelf());
    tracker->SetMode(2);
    EXPECT_TRUE(tracker->buttonB->gameObject()->activeSelf() && tracker->buttonC->gameObject()->activeSelf());
    tracker->Show(4242);  // no tracked entry carries it
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 0);
    EXPECT_FALSE(tracker->buttonC->gameObject()->activeSelf());
    overlay->ShowTracker(false);
    engine::test::Step();
    EXPECT_EQ(Module03Tracker::Instance, nullptr);
}

// Module03's tracker follows the alternative frame's target while it has
// health, and lets it go at no health and when the target is cleared.
TEST_F(Module82Hud, Module03sTrackerFollowsTheAlternativeTargetUntilItsHealthIsGoneOrTheTargetCleared) {
    InstallModule03Overlay();
    IModule03Overlay* overlay = engine::Service<IModule03Overlay>::Find();
    ASSERT_NE(overlay, nullptr);
    scene::TargetSelection::selectedId = 0;
    overlay->ShowTracker(true);
    ASSERT_NE(Module03Tracker::Instance, nullptr);
    // The tracked entry's entity, a player of the scene.
    auto player = std::make_shared<scene::PlayerEntity>();
    auto playerData = std::make_shared<framework::PlayerData>();
    playerData->EntityId = 77;
    player->SetEntityData(playerData);
    ui::EntityRegistry::Add(player);
    Module03Entry tracked;
    tracked.EndFlag = 78;
    tracked.TrackInfo = 77;
    auto& lists = Module03Data::Instance().TrackedByKind();
    lists[3] = {tracked};
    auto flagged = std::make_shared<scene::ActorData>();
    flagged->EntityId = 78;
    flagged->altFrameKind = 1;
    flagged->maxHp = 100;
    flagged->hp = 60;
    Notify(hudnote::kTargetSelected, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 77) << "the tracker shows the target's tracked entity";
    flagged->hp = 0;
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 0) << "no health left";
    flagged->hp = 60;
    Notify(hudnote::kTargetHealth, engine::Value(std::shared_ptr<framework::EntityData>(flagged)));
    ASSERT_EQ(Module03Tracker::TrackedEntityId, 77);
    hud_->ClearTarget();
    EXPECT_EQ(Module03Tracker::TrackedEntityId, 0) << "the target cleared";
    lists[3].clear();
    overlay->ShowTracker(false);
    engine::test::Step();
    ui::EntityRegistry::RemoveEntity(player);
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

// The Module03 feature's notice badges Module03's side panel and stays for
// the next one.
TEST_F(Module82Hud, TheModule03NoticeBadgesTheSidePanelAndIsKeptForTheNextOne) {
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kFeatureBadgeTableName,
        framework::Json::Deserialize(R"({"badges": {"1007": {"name": "Module03BadgeFeature", "kind": 3}}})"));
    Module03SidePanel::NewsFlag = false;
    ui::FeatureBadgeState::SetState(1007, 1);
    EXPECT_TRUE(Module03SidePanel::NewsFlag) << "no panel: the flag waits for one";
    ui::FeatureBadgeState::SetState(1007, 0);
    EXPECT_FALSE(Module03SidePanel::NewsFlag);
    ui::FeatureBadgeState::ResetForTests();
    ui::FeatureBadgeConfig::Cached.reset();
}

namespace {

// The quest module's views as the main screen sees them: one object per
// call, under the parent and where it was asked for.
class FakeQuestViews final : public IMainScreenQuests {
public:
    engine::GameObject* AddQuestList(engine::GameObject* parent, const engine::Vector3& at) override {
        return Add(parent, at, lists);
    }
    engine::GameObject* AddTracker(engine::GameObject* parent, const engine::Vector3& at) override {
        return Add(parent, at, trackers);
    }
    void AddLevelQuests() override { ++levelQuests; }
    std::vector<engine::Handle<engine::GameObject>> lists, trackers;
    int32_t levelQuests = 0;

private:
    static engine::GameObject* Add(engine::GameObject* parent, const engine::Vector3& at,
                                   std::vector<engine::Handle<engine::GameObject>>& out) {
        engine::GameObject* made = ui::UIFactory::AddChildAt(parent, at.x, at.y, at.z).get();
        out.emplace_back(made);
        return made;
    }
};

}  // namespace

TEST_F(Module82Hud, TheQuestListAndTrackerComeWithTheQuestViewsAndAreLeftOutWithoutThem) {
    // Without the quest views (the fixture's HUD): a line each, no parts.
    {
        engine::test::LogCapture log;
        Module82Controller& bare = Module82Controller::Create();
        ASSERT_TRUE(bare.ui);
        EXPECT_FALSE(bare.ui->questList);
        EXPECT_FALSE(bare.questTracker);
        EXPECT_TRUE(log.Contains("no quest list"));
        EXPECT_TRUE(log.Contains("no quest tracker"));
        framework::DataManager::Instance().LocalPlayer->Level = Module82FeatureMenu::kLevelQuestsLevel;
        EXPECT_NO_THROW(bare.featureMenu->RefreshAll());
        EXPECT_TRUE(log.Contains("no level quests"));
    }
    FakeQuestViews views;
    engine::ScopedService<IMainScreenQuests> slot{&views};
    Module82Controller& hud = Module82Controller::Create();
    ASSERT_EQ(views.lists.size(), 1u);
    ASSERT_EQ(views.trackers.size(), 1u);
    // The list on the tab panel's first page, 50 below the panel's top, so
    // that it comes and goes with that page.
    engine::GameObject* list = hud.ui->questList.get();
    ASSERT_EQ(list, views.lists[0].get());
    EXPECT_EQ(list->transform()->parent(), hud.ui->pageA->transform());
    EXPECT_EQ(list->transform()->localPosition().y + hud.ui->pageA->transform()->localPosition().y, -50.0f);
    hud.ui->OnTabTap(hud.ui->TabButton(2));
    EXPECT_FALSE(list->activeInHierarchy());
    hud.ui->OnTabTap(hud.ui->TabButton(0));
    EXPECT_TRUE(list->activeInHierarchy());
    // The tracker in the tab panel, hidden with it.
    ASSERT_EQ(hud.questTracker.get(), views.trackers[0].get());
    EXPECT_EQ(hud.questTracker->transform()->parent(), hud.ui->transform());
    EXPECT_EQ(hud.questTracker->transform()->localPosition(), Module82Controller::kQuestTrackerAt);
    hud.HideHud();
    EXPECT_FALSE(hud.questTracker->activeInHierarchy());
    hud.ShowHud();
    EXPECT_TRUE(hud.questTracker->activeInHierarchy());
    // The level quests: only at exactly their level.
    auto own = framework::DataManager::Instance().LocalPlayer;
    for (int32_t level : {32, 34, 33}) {
        own->Level = level;
        hud.featureMenu->RefreshAll();
    }
    EXPECT_EQ(views.levelQuests, 1);
}

TEST(Module82CompactBarTexts, PercentsAndLevels) {
    struct Case {
        int32_t value, maximum;
        const char* text;
    };
    const Case percents[] = {{0, 1000, "0%"},      {1, 1000, "1%"}, {999, 1000, "99%"},
                             {1000, 1000, "100%"}, {5, 0, "100%"},  {1200, 1000, "100%"}};
    for (const Case& c : percents)
        EXPECT_EQ(Module82CompactBar::PercentText(c.value, c.maximum), c.text) << c.value << "/" << c.maximum;
    EXPECT_EQ(Module82CompactBar::FormatLevel(35), "Lv.35");
    EXPECT_EQ(Module82CompactBar::FormatLevel(-999), "Lv.-999");
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110300={0}转{1}级");
    EXPECT_EQ(Module82CompactBar::FormatLevel(2035), "2转35级");
    framework::TextTable::ResetForTests();
}

namespace {
// A match of three rounds between two named sides, the first a quarter down,
// as the arena's current result.
std::shared_ptr<Module68Result> SampleBattle() {
    auto battle = std::make_shared<Module68Result>();
    battle->Head1 = 3;
    battle->First.Name = "云天行";
    battle->First.ValueA = 35;
    battle->First.BarA = 250;
    battle->First.BarAMax = 1000;
    battle->Second.Name = "雪见";
    Module68Data::CurrentResult = battle;
    // The arena's flag, as the map entry raises it on the battle maps.
    scene::SceneState::Map30101Flag = true;
    return battle;
}
void EndBattle() {
    Module68Data::CurrentResult.reset();
    scene::SceneState::Map30101Flag = false;
}
}  // namespace

TEST_F(Module82Hud, TheBattleBarStandsInForTheHiddenHudAndCountsIntoTheSecondPhase) {
    auto battle = SampleBattle();
    battle->Head2 = Module82CompactBar::kCountdownPhase;
    battle->Head3 = 30;
    hud_->HideHud();
    engine::test::Step();
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
    EXPECT_EQ(bar->leftName->GetText(), "云天行");
    EXPECT_EQ(bar->leftLevel->GetText(), "Lv.35");
    EXPECT_EQ(bar->count, 3);
    hud_->RefreshCompactBar();
    EXPECT_EQ(bar->leftPercent->GetText(), "25%");
    // The first phase runs out: the second phase's countdown starts.
    for (int i = 0; i < 4; ++i) bar->Tick();
    EXPECT_EQ(battle->Head2, Module82CompactBar::kSecondPhase);
    EXPECT_EQ(bar->count, 30);
    EXPECT_EQ(bar->shownCount, 30);
    hud_->ShowHud();
    EXPECT_FALSE(hud_->compactBar);
    EndBattle();
}

// Module68's arena switch and the match replies reach the HUD by its own
// notification names: the battle bar comes in on the arena, follows the
// result's bars and sides, and goes when the player leaves.
TEST_F(Module82Hud, TheArenaSwitchAndTheMatchRepliesDriveTheBattleBar) {
    auto battle = SampleBattle();
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    own.MapId = names::kModule68ArenaMap;
    Module68Data::UpdateForMap();
    engine::test::Step();
    EXPECT_TRUE(hud_->hidden);
    EXPECT_FALSE(hud_->bottomExpanded) << "the bottom parts slide out on the arena";
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->visible);
    EXPECT_EQ(bar->leftName->GetText(), "云天行");

    battle->First.BarA = 500;
    framework::Send(framework::AppFacade::Instance(), Module68Note::ResultNumbersSet);
    EXPECT_EQ(bar->leftPercent->GetText(), "50%");
    battle->First.Name = "景天";
    framework::Send(framework::AppFacade::Instance(), Module68Note::ResultSidesSet);
    EXPECT_EQ(bar->leftName->GetText(), "景天");

    own.MapId = 1001;
    Module68Data::UpdateForMap();
    EXPECT_FALSE(hud_->hidden);
    EXPECT_TRUE(hud_->bottomExpanded);
    EXPECT_FALSE(hud_->compactBar);
    EndBattle();
}

// Entering the arena again while the battle bar is shown starts its
// countdown over from the battle's first-phase seconds.
TEST_F(Module82Hud, TheArenaEntryRestartsTheShownBattleBarsCountdown) {
    auto battle = SampleBattle();
    framework::Send(framework::AppFacade::Instance(), Module68Note::ArenaEntered);
    EXPECT_FALSE(hud_->compactBar) << "no bar while the HUD is shown";
    hud_->HideHud();
    engine::test::Step();
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    bar->Tick();
    bar->Tick();
    EXPECT_EQ(bar->count, 1);
    framework::Send(framework::AppFacade::Instance(), Module68Note::ArenaEntered);
    EXPECT_EQ(bar->count, 3);
    EXPECT_EQ(bar->shownCount, 3);
    hud_->ShowHud();
    EndBattle();
}

// The battle bar's art is Module68's atlas: sliced background and frame,
// the right side's own bar sprites, portraits empty until a battle is bound
// and labels without effect; it binds at its start only with the arena's
// flag, and on map 50001 only a member of Module46's match counts down.
TEST_F(Module82Hud, TheBattleBarsPartsComeFromModule68sAtlasAndBindOnTheArena) {
    auto battle = SampleBattle();
    battle->First.ValueB = 2;
    battle->Second.ValueB = 3;
    scene::SceneState::Map30101Flag = false;
    hud_->ShowCompactBar(true);
    engine::test::Step();
    Module82CompactBar* bar = hud_->compactBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->leftName->GetText(), "") << "no bind without the arena's flag";
    EXPECT_EQ(bar->leftPortrait->GetSpritePath(), "");
    ASSERT_NE(ui::GameObjectUtil::GetSlot18(), nullptr);
    EXPECT_EQ(bar->root->transform()->parent(), ui::GameObjectUtil::GetSlot18()->transform());
    EXPECT_EQ(bar->background->GetSpritePath(), Module82CompactBar::SpritePath(names::kModule82DuelBackSprite));
    EXPECT_EQ(bar->frame->GetSpritePath(), Module82CompactBar::SpritePath(names::kModule82DuelFrameSprite));
    for (ui::GameSprite* sliced : {bar->background.get(), bar->frame.get()})
        EXPECT_EQ(sliced->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(bar->background->requestedWidth, 1109);
    EXPECT_EQ(bar->frame->requestedWidth, 1110);
    EXPECT_EQ(bar->rightMain->spritePath, Module82CompactBar::SpritePath(names::kModule82DuelMainBarSpriteRight));
    EXPECT_EQ(bar->rightSecond->spritePath, Module82CompactBar::SpritePath(names::kModule82DuelSmallBarSpriteRight));
    EXPECT_EQ(bar->leftMain->spritePath, Module82CompactBar::SpritePath(names::kModule82DuelMainBarSprite));
    EXPECT_EQ(bar->leftName->GetEffectStyle(), 0);
    EXPECT_EQ(bar->leftPercent->GetEffectStyle(), 0);
    bar->Bind();
    EXPECT_EQ(bar->leftPortrait->GetSpritePath(),
              Module82CompactBar::SpritePath(std::string(names::kModule82DuelPortraitFormat) + "2"));
    EXPECT_EQ(bar->rightPortrait->GetSpritePath(),
              Module82CompactBar::SpritePath(std::string(names::kModule82DuelPortraitFormatRight) + "3"));
    EXPECT_EQ(bar->count, 3);
    // Map 50001: a member of the match counts down, an onlooker does not.
    framework::DataManager::Instance().LocalPlayer->MapId = 50001;
    bar->SetVisible(true);
    bar->count = 0;
    scene::SceneState::Module46Joined = false;
    bar->Bind();
    EXPECT_EQ(bar->count, 0);
    EXPECT_FALSE(bar->IsInvoking(Module82CompactBar::kTickMethod));
    scene::SceneState::Module46Joined = true;
    bar->Bind();
    EXPECT_EQ(bar->count, 3);
    EXPECT_TRUE(bar->IsInvoking(Module82CompactBar::kTickMethod));
    scene::SceneState::Module46Joined = false;
    // Released, the parts go with their objects.
    engine::Handle<engine::GameObject> back(bar->background->gameObject());
    hud_->ShowCompactBar(false);
    engine::test::Step();
    EXPECT_FALSE(back);
    EndBattle();
}

TEST(Module82TextEntry, OnlyLettersDigitsAndIdeographsAreTypedAndThePlaceholderIsNeverSent) {
    struct Typed {
        char16_t c;
        bool accepted;
    };
    const Typed typed[] = {{u'a', true},
                           {u'Z', true},
                           {u'1', true},
                           {u'!', false},
                           {u' ', false},
                           {char16_t(0x4E00), true},
                           {char16_t(0x9FA5), true},
                           {char16_t(0x9FA6), false}};
    for (const Typed& t : typed) EXPECT_EQ(TextEntryWindow::ValidateChar(u"", 0, t.c) != 0, t.accepted) << int(t.c);
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("107540=请输入名字");
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned("请输入名字")), TextEntryWindow::Check::Ignore);
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned("")), TextEntryWindow::Check::Ignore);
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned("小GM")), TextEntryWindow::Check::Refuse);
    EXPECT_EQ(TextEntryWindow::Cleaned("云\u3000天"), "云天");
    EXPECT_EQ(TextEntryWindow::Cleaned("[ff0000]云[-][b]天[/b]"), "云天") << "the markup goes";
    // A space is not trimmed away: the word filter refuses it.
    struct SpaceFilter : ITextFilter {
        bool Refuses(const std::string& text, bool rejectSpaces, int) override {
            return rejectSpaces && text.find(' ') != std::string::npos;
        }
    } filter;
    engine::Service<ITextFilter>::Install(&filter);
    EXPECT_EQ(TextEntryWindow::CheckText(TextEntryWindow::Cleaned(" 云天")), TextEntryWindow::Check::Refuse);
    engine::Service<ITextFilter>::Uninstall(&filter);
    EXPECT_EQ(TextEntryWindow::CheckText("云天"), TextEntryWindow::Check::Send);
    framework::TextTable::ResetForTests();
}

TEST(Module82NoticeTexts, TheGradeTextAndItsColour) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("105716=普通\n105717=精良\n105718=卓越\n105719=传说");
    const std::pair<int32_t, const char*> grades[] = {{100, "普通"}, {101, "精良"}, {102, "卓越"}, {7, "传说"}};
    for (const auto& [grade, text] : grades) EXPECT_EQ(Module82NoticeWindow::GradeText(grade), text) << grade;
    EXPECT_EQ(Module82NoticeWindow::ColourText(101, "x"), "[3cb4ff]x[-]");
    EXPECT_EQ(Module82NoticeWindow::ColourText(0, "x"), "[ffffff]x[-]");
    framework::TextTable::ResetForTests();
}

TEST(Module82MapPanelRules, TheFirstMatchingRuleWins) {
    using P = Module82MapPanels;
    struct Case {
        int32_t map, current;
        bool listed;
        std::optional<P::Panel> show, hide;
        bool map40005;
    };
    const Case cases[] = {
        {20150, 40004, false, P::HubViewA, std::nullopt, false},  // rule 1 before the current map's rules
        {40001, 0, false, P::InfoPanel, std::nullopt, false},
        {20750, 0, false, P::HubPanelC, std::nullopt, false},
        {1, 28100, false, P::HubPanelC, std::nullopt, false},  // the current map in 28100-28740
        {1, 40104, false, P::Module03Panel, std::nullopt, false},
        {1, 40005, true, std::nullopt, std::nullopt, true},  // the map 40005 notice, before the id list
        {1, 12345, true, P::Module01Panel, std::nullopt, false},
        {1, 70150, false, P::Module22PanelA, P::Module22PanelB, false},
        {1, 70250, false, P::Module22PanelB, P::Module22PanelA, false},
        {1, 40009, false, P::HubPanelA, std::nullopt, false},
        {1, 1001, false, std::nullopt, std::nullopt, false},  // no rule
    };
    for (const Case& c : cases) {
        const P::Rule r = P::RuleFor(c.map, c.current, c.listed);
        EXPECT_EQ(r.show, c.show) << c.map << "/" << c.current;
        EXPECT_EQ(r.hide, c.hide) << c.map << "/" << c.current;
        EXPECT_EQ(r.map40005, c.map40005) << c.map << "/" << c.current;
    }
    EXPECT_TRUE(P::RuleFor(30201, 0, false).module69Counter);
}

// Module03's overlay mode comes and goes as the map panels' Module03 panel:
// the side panel under the bottom-left anchor. With a remembered kind that
// has a list (3 or 4) the panel builds its frame: the menu goes out of its
// way and what the frame takes in leaves its place; when the panel goes,
// the menu is back home with its end button as built, and what the frame
// took is back where it was. With any other kind the panel builds no frame:
// it takes nothing in, and the menu with its quest list stays. On maps
// 40103 and 40113 the side panel stays.
TEST_F(Module82Hud, Module03sOverlayModeBringsTheSidePanelAndPutsTheMenuBack) {
    RegisterModule03();
    InstallModule03Overlay();
    InstallModule82Services();  // the map panels' hooks into Module03
    struct Adopted final : IModule03AdoptedPanels {
        engine::GameObject* object = nullptr;
        engine::GameObject* Panel1() override { return nullptr; }
        engine::GameObject* Panel2() override { return nullptr; }
        engine::GameObject* Object3() override { return object; }
    } adopted;
    auto home = engine::GameObject::Create("AdoptedHome");
    auto party = ui::UIFactory::AddChildAt(home.get(), 5, 6, 0);
    adopted.object = party.get();
    engine::ScopedService<IModule03AdoptedPanels> adoptedSlot(&adopted);
    IModule03Overlay* overlay = engine::Service<IModule03Overlay>::Find();
    ASSERT_NE(overlay, nullptr);
    Module82Ui* tabs = hud_->ui.get();
    Module82MapPanels* panels = tabs->mapPanels.get();
    for (const int32_t kind : {3, 0}) {
        SCOPED_TRACE(kind);
        const bool frame = kind == 3;
        engine::PlayerPrefs::SetInt(names::kModule03PrefSelectedKind, kind);
        framework::DataManager::Instance().LocalPlayer->MapId = 1001;
        tabs->SetPosition(0, 40, 100);
        // The end button as a slide leaves it: its other sprite, further right.
        tabs->slideSpriteOut = false;
        tabs->slideButton->SetSpriteName(names::kModule82SlideInSprite);
        tabs->slideButton->transform()->SetLocalPosition(engine::Vector3(Module82Ui::kSlideInX, 0, 0));
        support::NotificationRecorder sent({names::kModule82MapPanelsMenuVisible});

        overlay->SetOverlayMode(true);
        engine::test::Step(2);
        auto* side = dynamic_cast<Module03SidePanel*>(panels->panels[Module82MapPanels::Module03Panel].get());
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->transform()->parent(), ui::HudScreenAnchors::BottomLeftAnchor->transform());
        EXPECT_EQ(side->transform()->localPosition(), engine::Vector3(567, 329, 0));
        EXPECT_EQ(tabs->transform()->localPosition(),
                  frame ? engine::Vector3(-1000, -1000, 0) : engine::Vector3(40, 100, 0));
        EXPECT_EQ(party->transform()->parent() == side->root->transform(), frame) << "taken into the frame";
        overlay->SetOverlayMode(true);
        EXPECT_EQ(panels->panels[Module82MapPanels::Module03Panel].get(), side) << "one side panel";

        for (const int32_t keep : {40103, 40113}) {
            framework::DataManager::Instance().LocalPlayer->MapId = keep;
            overlay->SetOverlayMode(false);
            EXPECT_TRUE(panels->Shown(Module82MapPanels::Module03Panel)) << keep;
        }
        framework::DataManager::Instance().LocalPlayer->MapId = 1001;
        overlay->SetOverlayMode(false);
        engine::test::Step(1);
        EXPECT_FALSE(panels->Shown(Module82MapPanels::Module03Panel));
        EXPECT_EQ(Module03SidePanel::Current(), nullptr);
        EXPECT_EQ(party->transform()->parent(), home->transform()) << "given back";
        EXPECT_EQ(party->transform()->localPosition(), engine::Vector3(5, 6, 0));
        EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(40, 100, 0));
        if (frame) {
            EXPECT_EQ(tabs->slideButton->GetSpriteName(), names::kModule82SlideOutSprite);
            EXPECT_EQ(tabs->slideButton->transform()->localPosition(), engine::Vector3(Module82Ui::kSlideOutX, 0, 0));
            ASSERT_EQ(sent.entries.size(), 2u);
            EXPECT_EQ(sent.entries[0].body, engine::Value(false));
            EXPECT_EQ(sent.entries[1].body, engine::Value(true));
        } else {
            EXPECT_EQ(tabs->slideButton->GetSpriteName(), names::kModule82SlideInSprite) << "untouched";
            EXPECT_TRUE(sent.entries.empty());
        }
    }
    engine::PlayerPrefs::DeleteKey(names::kModule03PrefSelectedKind);
}

// Map 50201's panel is Module24's countdown panel, at its place.
TEST_F(Module82Hud, Map50201ShowsModule24sCountdownPanel) {
    RegisterModule24();
    Module82MapPanels* panels = hud_->ui->mapPanels.get();
    framework::DataManager::Instance().LocalPlayer->MapId = 50201;
    panels->ShowForMap(50201);
    engine::test::Step(1);
    auto* panel = dynamic_cast<Module24CountdownPanel*>(panels->panels[Module82MapPanels::Module24Panel].get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(550, 255, 0));
    EXPECT_EQ(panel->gameObject()->name(), "MapModule24Panel");
    EXPECT_TRUE(panel->TimeLabel) << "built";
    panels->HideAll();
    engine::test::Step(1);
    EXPECT_FALSE(panels->Shown(Module82MapPanels::Module24Panel));
}

// The hub's stats panel takes the quest list's place under the list's
// parent and gives it back; a second show keeps the one panel.
TEST_F(Module82Hud, TheHubsStatsPanelTakesTheQuestListsPlace) {
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto list = ui::UIFactory::AddChildComponent<QuestListPanel>(holder.get(), 0, -50, 0);
    ASSERT_EQ(QuestListPanel::instance.get(), list.get());
    Module82MapPanels::SwapHubPanel(true);
    HubStatsPanel* stats = HubStatsPanel::Instance.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->transform()->parent(), holder->transform());
    EXPECT_EQ(stats->transform()->localPosition(), engine::Vector3(99, -115, 0));
    EXPECT_FALSE(list->gameObject()->activeSelf());
    Module82MapPanels::SwapHubPanel(true);
    EXPECT_EQ(HubStatsPanel::Instance.get(), stats);
    Module82MapPanels::SwapHubPanel(false);
    engine::test::Step(1);
    EXPECT_FALSE(HubStatsPanel::Instance);
    EXPECT_TRUE(list->gameObject()->activeSelf());
    // Without a panel to take away the list is left as it is.
    list->gameObject()->SetActive(false);
    Module82MapPanels::SwapHubPanel(false);
    EXPECT_FALSE(list->gameObject()->activeSelf());
}

// The quest list is there with the map's first tab only; shown, its clipped
// container is marked to rebuild its draw calls (done at the next panel
// update); hidden, it is left as it is.
TEST_F(Module82Hud, TheQuestListShowsWithTheFirstTabAndRebuildsItsContainer) {
    features::IMainScreenQuests* before = engine::Service<features::IMainScreenQuests>::Find();
    Module82Controller::Destroy();
    // The controller's globals measured the screen: the next windows start at scale 1.
    framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
    RegisterModule94Views();  // installs the quest views the main screen places
    Module94Registry::ResetForTests();
    hud_ = &Module82Controller::Create();
    Module82Ui* tabs = hud_->ui.get();
    ASSERT_TRUE(tabs->questList);
    QuestListPanel* list = tabs->questList->GetComponent<QuestListPanel>().get();
    ASSERT_NE(list, nullptr);
    engine::test::Step(1);  // the scroll box builds the container
    ASSERT_TRUE(list->container);
    Module94Registry::Instance().ApplyChange(Module96Node(900, 1, 2));
    ASSERT_EQ(list->rows.size(), 1u);
    engine::test::Step(3);  // the row builds its parts
    struct Case {
        std::vector<int32_t> ids;
        bool shown;
    };
    for (const Case& c :
         {Case{{3, 2}, false}, Case{{0, 3}, true}, Case{{0, 1}, true}, Case{{1, 2}, false}, Case{{3, 0}, true}}) {
        engine::test::Step(1);  // this frame's panel update has run
        ASSERT_FALSE(list->containerPanel->rebuildAll);
        tabs->SetTabs(0, c.ids);
        EXPECT_EQ(tabs->questList->activeSelf(), c.shown) << c.ids.front();
        EXPECT_EQ(list->containerPanel->rebuildAll, c.shown) << c.ids.front();
    }
    Module94Registry::ResetForTests();
    engine::Service<features::IMainScreenQuests>::Install(before);
}

// The menu's single-switch notifications reach their entries: each row makes
// its entry, sends the notification and looks at the entry's badge, its mark
// (the glow over the cell, apart from the badge) or its visibility.
TEST_F(Module82Hud, TheMenuSwitchNotificationsMarkOrShowTheirEntries) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    enum Mark { kAny, kOff, kOn };
    struct Case {
        const char* entry;
        const char* note;
        engine::Value body;
        bool before;  // the badge before (the mark is on before)
        bool badge;   // the badge afterwards
        bool active;  // the entry's object afterwards
        Mark mark = kAny;
    };
    ui::GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureE, false);
    const Case cases[] = {
        {names::kModule82CountEntry, hudnote::kCountEntry, engine::Value(int32_t(0)), true, false, true},
        {names::kModule82CountEntry, hudnote::kCountEntry, engine::Value(int32_t(3)), false, true, true},
        {Module82FeatureMenu::kFeatureFEntry, hudnote::kFeatureFEntry, engine::Value(false), false, false, false},
        {Module82FeatureMenu::kFeatureEEntry, hudnote::kFeatureEBadge, engine::Value(true), false, true, true},
        {Module82FeatureMenu::kFeatureEEntry, hudnote::kFeatureEEntry, engine::Value(), true, true, false},
        {"MenuFeatureAEntry", hudnote::kAcknowledgePaired, engine::Value(), false, true, true, kOff},
        {Module82FeatureMenu::kPreviewEntry, hudnote::kPreviewBadge, engine::Value(false), true, false, true, kOn},
        {"ToggledEntryA", hudnote::kClearEntryMark, engine::Value(std::string("ToggledEntryA")), true, true, true,
         kOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.note) + " on " + c.entry);
        ui::IconCell* entry = menu->FindEntry(c.entry);
        if (!entry) entry = menu->CreateEntry(c.entry, 2);
        ASSERT_NE(entry, nullptr);
        entry->gameObject()->SetActive(true);
        entry->ShowBadge(c.before);
        entry->SetEffect(true);
        Notify(c.note, c.body);
        EXPECT_EQ(entry->badgeShown, c.badge);
        EXPECT_EQ(entry->gameObject()->activeSelf(), c.active);
        if (c.mark != kAny) EXPECT_EQ(entry->effectShown, c.mark == kOn);
    }
    EXPECT_EQ(menu->FindEntry(names::kModule82CountEntry)->count, 3);
    EXPECT_FALSE(Module82FeatureMenu::PreviewPending);
    Module82FeatureMenu::PreviewPending = true;
    // A held preview keeps its mark off.
    menu->previewHold = true;
    Notify(hudnote::kPreviewBadge, engine::Value(false));
    EXPECT_FALSE(menu->FindEntry(Module82FeatureMenu::kPreviewEntry)->badgeShown);
    // A body of another type changes nothing.
    Notify(hudnote::kCountEntry, engine::Value(std::string("0")));
    EXPECT_TRUE(menu->FindEntry(names::kModule82CountEntry)->badgeShown);
    // The paired entry follows the server's switch while its feature is open.
    const bool pairedShown = ui::GameGlobals::ShowPairedEntry;
    ui::GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureA, true);
    ui::GameGlobals::ShowPairedEntry = false;
    Notify(hudnote::kPairedEntries, engine::Value(int32_t(1)));
    EXPECT_FALSE(menu->FindEntry("MenuFeatureAEntry")->gameObject()->activeSelf());
    ui::GameGlobals::ShowPairedEntry = pairedShown;
    ui::GameGlobals::SetFeatureOpen(Module82FeatureMenu::kFeatureA, false);
}

TEST_F(Module82Hud, TheLimitedEntryComesWithStateZeroAndGoesWithStateOne) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    auto table = [](engine::Value state, engine::Value mark) {
        return engine::Value(std::map<std::string, engine::Value>{{names::kModule82LimitedStateKey, state},
                                                                  {names::kModule82LimitedMarkKey, mark}});
    };
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(0)), engine::Value(true)));
    ui::IconCell* entry = menu->FindEntry(names::kModule82LimitedEntry);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->badgeShown);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(2)), engine::Value(false)));
    EXPECT_FALSE(entry->badgeShown);
    // A mark that is no bool: nothing changes.
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(1)), engine::Value(int32_t(1))));
    EXPECT_EQ(menu->FindEntry(names::kModule82LimitedEntry), entry);
    Notify(hudnote::kLimitedEntryState, table(engine::Value(int32_t(1)), engine::Value(false)));
    EXPECT_EQ(menu->FindEntry(names::kModule82LimitedEntry), nullptr);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
}

// Module16's state is the limited entry's: closed 0 shows it (its badge by
// the state), 1 removes it; a tap asks for the rewards that open the window.
TEST_F(Module82Hud, Module16sStateShowsAndRemovesItsEntry) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    support::NotificationRecorder requests({Module16Notes::RequestRewards.Name()});
    framework::Send(framework::AppFacade::Instance(), Module16Notes::State, Module16State{0, true});
    ui::IconCell* entry = menu->FindEntry(names::kModule82LimitedEntry);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->badgeShown);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
    Module16Data::openOnRewards = false;
    menu->OnEntryClick(entry->gameObject());
    EXPECT_TRUE(Module16Data::openOnRewards);
    EXPECT_EQ(requests.entries.size(), 1u);
    Module16Data::openOnRewards = false;
    framework::Send(framework::AppFacade::Instance(), Module16Notes::State, Module16State{1, false});
    EXPECT_EQ(menu->FindEntry(names::kModule82LimitedEntry), nullptr);
    EXPECT_FALSE(ui::GameGlobals::IsFeatureOpen(names::kModule82LimitedFeature, false));
}

TEST_F(Module82Hud, IconGroupOneTakesModule86sModule99sAndModule15sEntries) {
    Module82IconGroup* group = hud_->featureMenu->groupOne.get();
    ASSERT_NE(group, nullptr);
    auto counts = [](int32_t seconds, int32_t badge) {
        return engine::Value(
            std::map<std::string, engine::Value>{{names::kModule82Module86SecondsKey, engine::Value(seconds)},
                                                 {names::kModule82Module86BadgeKey, engine::Value(badge)}});
    };
    Notify(hudnote::kModule86Entry, counts(30, 0));
    ui::IconCell* entry = group->FindEntry(names::kModule82Module86Entry);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->countdownSeconds, 30);
    EXPECT_EQ(entry->GetWidth(), 66);
    EXPECT_FALSE(entry->badgeShown);
    Notify(hudnote::kModule86Entry, counts(0, 2));
    EXPECT_EQ(entry->GetWidth(), 76);
    EXPECT_TRUE(entry->badgeShown);
    Notify(hudnote::kModule86Entry, counts(0, 0));
    EXPECT_EQ(group->FindEntry(names::kModule82Module86Entry), nullptr);

    Notify(hudnote::kModule99Entry,
           engine::Value(std::map<std::string, engine::Value>{{names::kModule99BadgeCountKey, engine::Value(2)}}));
    ui::IconCell* module99 = group->FindEntry(names::kModule82Module99Entry);
    ASSERT_NE(module99, nullptr);
    EXPECT_TRUE(module99->badgeShown);
    EXPECT_TRUE(group->anyBadge);
    Module99Data::entryBadgeCount = 0;
    Notify(hudnote::kModule99Badge);
    EXPECT_FALSE(module99->badgeShown);

    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        ui::GameGlobals::SetFeatureOpen(names::kModule82Module15Entry, open);
        Notify(hudnote::kModule15Entry, engine::Value(int32_t(1)));
        ui::IconCell* module15 = group->FindEntry(names::kModule82Module15Entry);
        EXPECT_EQ(module15 != nullptr, open);
        if (module15) EXPECT_TRUE(module15->badgeShown);
    }
}

TEST_F(Module82Hud, TheDisplayModeFollowsTheFirstDisplayOptionSet) {
    GameSettingsData& d = GameSettings::Instance().Data();
    EntityDisplayFilter& filter = EntityDisplayFilter::Instance();
    const GameSettingsData saved = d;
    d.Option9 = d.Option6 = false;
    d.Option7 = d.Option8 = true;
    Notify(hudnote::kDisplayMode);
    EXPECT_EQ(filter.Mode, 3);
    d.Option7 = d.Option8 = false;
    Notify(hudnote::kDisplayMode);
    EXPECT_EQ(filter.Mode, 3) << "no option set keeps the mode";
    d = saved;
    filter.Reset();
}

// The menu's build asks for Module16's state and rewards, then for its own
// state; each built entry keeps its table row.
TEST_F(Module82Hud, TheMenuAsksModule16ThenItsOwnStateAndItsEntriesKeepTheirRows) {
    support::NotificationRecorder sent({Module16Notes::RequestState.Name(), Module16Notes::RequestRewards.Name(),
                                        Module82Note::RequestMenuState.Name()});
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    EXPECT_EQ(sent.Names(),
              (std::vector<std::string>{Module16Notes::RequestState.Name(), Module16Notes::RequestRewards.Name(),
                                        Module82Note::RequestMenuState.Name()}));
    ui::IconCell* entry = hud_->featureMenu->FindEntry("Module78Window");
    ASSERT_NE(entry, nullptr);
    const auto* row = uikit::UIEventRelay::Get(entry->gameObject())->userData.TryAs<Module82MenuRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "Module78Window");
    EXPECT_EQ(row->kind, 4);
}

TEST_F(Module82Hud, TheMenuCounterShowsANonZeroValueAndKeepsTheMarkedCellHidden) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_NE(menu->counter.get(), nullptr);
    menu->markedCell = engine::Handle<ui::IconCell>(menu->CreateEntry("MarkedEntry", 2));
    ASSERT_NE(menu->markedCell.get(), nullptr);
    Notify(hudnote::kMarkedCell, engine::Value(true));
    EXPECT_TRUE(menu->markedCell->gameObject()->activeSelf());
    scene::TextItem record;
    record.value = 7;
    Notify(hudnote::kMenuCounter, engine::Value(record));
    EXPECT_TRUE(menu->counter->gameObject()->activeSelf());
    EXPECT_EQ(menu->counter->gameObject()->name(), std::string(names::kModule82CounterName));
    ASSERT_NE(menu->counter->label(), nullptr);
    EXPECT_TRUE(menu->counter->label()->gameObject()->activeSelf());
    EXPECT_EQ(menu->counter->label()->GetText(), "7");
    EXPECT_FALSE(menu->markedCell->gameObject()->activeSelf()) << "the counter keeps the marked cell hidden";
    Notify(hudnote::kMarkedCell, engine::Value(true));
    EXPECT_FALSE(menu->markedCell->gameObject()->activeSelf());
    record.value = 0;
    Notify(hudnote::kMenuCounter, engine::Value(record));
    EXPECT_FALSE(menu->counter->gameObject()->activeSelf());
    EXPECT_TRUE(menu->markedCell->gameObject()->activeSelf());
}

// On maps 50001 and 30102 the menu's visibility leaves the root alone and
// only takes the counter and the marked cell away; elsewhere it shows or
// hides the root. Suppressing lays both out again.
TEST_F(Module82Hud, TheMenuOnTheArenaMapsHidesOnlyTheCounterAndTheMarkedCell) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    menu->markedCell = engine::Handle<ui::IconCell>(menu->CreateEntry("MarkedEntry", 2));
    menu->ShowMarkedCell(true, false);
    menu->counter->gameObject()->SetActive(true);
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->MapId = 50001;
    menu->SetVisible(false);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    EXPECT_FALSE(menu->counter->gameObject()->activeSelf());
    EXPECT_FALSE(menu->markedCell->gameObject()->activeSelf());
    EXPECT_TRUE(menu->markedShown);
    own->MapId = 1001;
    menu->SetVisible(false);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    menu->SetVisible(true);
    menu->SetSuppressed(true);
    EXPECT_TRUE(menu->suppressed);
    EXPECT_TRUE(menu->markedCell->gameObject()->activeSelf()) << "not counting: the marked cell shows again";
}

// The entries take no tap while the menu slides out and take taps again
// once it slides in; the auto button keeps the size of its sprite.
TEST_F(Module82Hud, TheMenusEntriesTakeNoTapWhileItSlidesOut) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_FALSE(menu->listOne.empty());
    menu->Slide(false);
    for (const auto& cell : menu->listOne) EXPECT_FALSE(cell->enabledFlag) << cell->gameObject()->name();
    menu->Slide(true);
    for (const auto& cell : menu->listOne) EXPECT_TRUE(cell->enabledFlag) << cell->gameObject()->name();
    ASSERT_TRUE(menu->toggleCell);
    EXPECT_EQ(menu->toggleCell->width, 60);
    ASSERT_TRUE(menu->scaledButton);
    EXPECT_TRUE(menu->scaledButton->clickHandler);
}

// The tab panel: its own panel at depth 4, the tabs on the root's row and
// the content at its origin; showing places it at once (higher on map
// 40006), hiding far below with its x kept.
TEST_F(Module82Hud, TheTabPanelShowsAtItsRowOrFarBelowAtOnce) {
    Module82Ui* tabs = hud_->ui.get();
    ASSERT_TRUE(tabs->panel);
    EXPECT_EQ(tabs->panel->GetDepth(), 4);
    EXPECT_EQ(tabs->pageA->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(tabs->TabButton(0)->transform()->localPosition().y, 0);
    tabs->SetPosition(0, 567, 329);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, 329, 0));
    tabs->SetShown(false);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, -1000, 0));
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->MapId = 40006;
    tabs->SetShown(true);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, 175, 0));
    own->MapId = 40005;
    tabs->SetShown(true);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, 100, 0));
}

// The tab buttons carry their own sprites (their words are on them); only
// tab four and tab five have a caption label, tab five no sprite to see,
// and the sixth waits hidden.
TEST_F(Module82Hud, TheTabsCarryTheirOwnSpritesAndOnlyTwoHaveCaptions) {
    // The development skin holds the tab sprites.
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    ui::UIAssets::SetAtlasA(atlas.get());
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    Module82Ui* tabs = hud_->ui.get();
    struct Case {
        uikit::UIAtlasSprite* button;
        const char* sprite;
        float x;
        int captions;
        bool active;
    };
    const Case cases[] = {{tabs->tab[0].get(), names::kModule82TabSpriteA, 38, 0, true},
                          {tabs->tab[2].get(), names::kModule82TabSpriteB, 113, 0, true},
                          {tabs->tab[3].get(), names::kModule82TabSpriteC, 190, 0, true},
                          {tabs->tab[1].get(), names::kModule82TabSpriteD, 38, 1, true},
                          {tabs->tab2b.get(), names::kModule82TabSpriteB, 113, 1, true},
                          {tabs->tab[4].get(), names::kModule82TabSpriteB, 113, 0, false},
                          {tabs->slideButton.get(), names::kModule82EndSprite, 252, 0, true}};
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.sprite;
        EXPECT_EQ(c.button->GetSpriteName(), c.sprite);
        EXPECT_EQ(c.button->gameObject()->activeSelf(), c.active) << c.sprite;
        EXPECT_EQ(int(c.button->GetComponentsInChildren<uikit::UILabel>().size()), c.captions) << c.sprite;
    }
    EXPECT_EQ(tabs->tab[1]->GetWidth(), 75);
    EXPECT_EQ(tabs->tab[1]->GetHeight(), 34);
    EXPECT_EQ(tabs->tab2b->GetWidth(), 0);
    auto caption = tabs->tab[1]->GetComponentsInChildren<uikit::UILabel>().front();
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_EQ(caption->transform()->localPosition().x, -18);
    // The sprites' own sizes.
    EXPECT_EQ(tabs->tab[0]->GetWidth(), 70);
    EXPECT_EQ(tabs->slideButton->GetWidth(), 28);
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    ui::UIAssets::SetAtlasA(nullptr);
}

// The main screen's target button is the target cycle button: the next
// target call cycles the scene's candidates into the target frame.
TEST_F(Module82Hud, TheTargetSwitchSelectsTheScenesNextCandidate) {
    struct Scene final : ITargetCycleScene {
        std::vector<TargetCycleCandidate> list;
        std::shared_ptr<framework::EntityData> data;
        std::string selected;
        std::vector<TargetCycleCandidate> Candidates() override { return list; }
        bool Exists(const std::string& key) override { return key == "78"; }
        bool IsHostile(const std::string&) override { return true; }
        std::shared_ptr<framework::EntityData> DataOf(const std::string&) override { return data; }
        std::string SelectedId() override { return selected; }
        void SetSelectedId(const std::string& key) override { selected = key; }
    } scene;
    engine::ScopedService<ITargetCycleScene> installed(&scene);
    ASSERT_NE(hud_->targetSwitch.get(), nullptr);
    Notify(hudnote::kSelectNextTarget);  // no candidate: nothing
    EXPECT_EQ(hud_->target, nullptr);
    auto actor = std::make_shared<scene::ActorData>();
    actor->EntityId = 78;
    actor->hp = actor->maxHp = 10;
    scene.data = actor;
    scene.list = {{"78", 50, 2, false, 0}};
    Notify(hudnote::kSelectNextTarget);
    EXPECT_EQ(scene.selected, "78");
    EXPECT_EQ(hud_->target.get(), actor.get());
}

TEST_F(Module82Hud, ActivityRecordsMakeCaptionCountDownAndRemoveTheirEntries) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    auto table = [](std::vector<Module42ActivityRecord> records) {
        return engine::Value(
            std::map<std::string, engine::Value>{{names::kActivityListKey, engine::Value(std::move(records))}});
    };
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    // Module42's list reply is the menu's activity list: its value 5 the
    // seconds, its flag the mark.
    {
        Module42Proxy module42;
        net::Msg0364 list;
        auto record = std::make_unique<net::Msg1051>();
        record->id = 6;
        record->state = 1;
        record->flag = 1;
        record->value5 = 25;
        list.entries.push_back(std::move(record));
        module42.OnList(list);
        ui::IconCell* listed = menu->FindEntry("6");
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->countdownSeconds, 25);
        EXPECT_TRUE(listed->effectShown);
        Module42Data::Entries.clear();
    }
    // State 0 without an entry does nothing; state 1 makes the entry and
    // counts down; state 2 captions; state 3 removes.
    Notify(hudnote::kActivityStates,
           table({{.id = 7, .state = 0}, {.id = 8, .state = 1, .mark = true, .seconds = 40}, {.id = 9, .state = 2}}));
    EXPECT_EQ(menu->FindEntry("7"), nullptr);
    ui::IconCell* counted = menu->FindEntry("8");
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->countdownSeconds, 40);
    EXPECT_TRUE(counted->effectShown) << "the record's mark";
    EXPECT_FALSE(counted->badgeShown);
    ASSERT_NE(menu->FindEntry("9"), nullptr);
    ASSERT_NE(menu->FindEntry("9")->textLabel.get(), nullptr);
    EXPECT_FALSE(menu->FindEntry("9")->textLabel->GetText().empty());
    Notify(hudnote::kActivityStates, table({{.id = 8, .state = 3}}));
    EXPECT_EQ(menu->FindEntry("8"), nullptr);
    // The special activity closes its window when it ends.
    Notify(hudnote::kActivityStates, table({{.id = 100000021, .state = 2}}));
    EXPECT_NE(menu->FindEntry(names::kModule82SpecialActivityEntry), nullptr);
    Notify(hudnote::kActivityStates, table({{.id = 100000021, .state = 3}}));
    EXPECT_EQ(menu->FindEntry(names::kModule82SpecialActivityEntry), nullptr);
    const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, names::kModule82SpecialActivityFeature);
    EXPECT_EQ(request->mode, 2) << "close only";
    // A list of removals alone still gives the holders the map's flag.
    menu->listTwoHolder->SetActive(false);
    Notify(hudnote::kActivityStates, table({{.id = 9, .state = 0}}));
    EXPECT_EQ(menu->FindEntry("9"), nullptr);
    EXPECT_EQ(menu->listTwoHolder->activeSelf(), menu->UpdateMapFlag());
    // State 5 of the two timed activities makes one timer, the first with
    // the one map 10400, and no second.
    ASSERT_EQ(ActivityTimerView::Instance, nullptr);
    Notify(hudnote::kActivityStates, table({{.id = 100000040, .state = 1}, {.id = 100000042, .state = 2}}));
    Notify(hudnote::kActivityStates,
           table({{.id = 100000040, .state = 5, .seconds = 90},
                  {.id = 100000042, .state = 5, .seconds = 30, .valueOne = 3, .valueTwo = 4}}));
    ASSERT_NE(ActivityTimerView::Instance, nullptr);
    EXPECT_EQ(ActivityTimerView::Instance->seconds, 90);
    EXPECT_EQ(ActivityTimerView::Instance->ids, (std::vector<int32_t>{10400}));
    // A value that is no table forgets the kept one.
    EXPECT_FALSE(menu->activityTable.IsNull());
    Notify(hudnote::kActivityStates, engine::Value(int32_t(1)));
    EXPECT_TRUE(menu->activityTable.IsNull());
    engine::Object::DestroyImmediate(ActivityTimerView::Instance->gameObject());
}

TEST_F(Module82Hud, EffectBStandsOnTheRootOnceAndGoesFiveHundredTicksLater) {
    framework::LoadParam request;
    request.path = framework::AssetPaths::BundlePath(names::kModule82EffectAssetB, names::kModule82EffectFolder);
    std::string error;
    request.bundle =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" / names::kModule82EffectFolder /
                                              (std::string(names::kModule82EffectAssetB) + ".iphone.assetbundle"),
                                          &error);
    ASSERT_TRUE(request.bundle) << error;
    hud_->OnEffectBLoaded(request);
    engine::Handle<engine::GameObject> first = hud_->effectB;
    hud_->OnEffectBLoaded(request);
    ASSERT_NE(hud_->effectB.get(), nullptr);
    EXPECT_NE(hud_->effectB.get(), first.get()) << "a second load replaces the first";
    EXPECT_EQ(hud_->effectB->transform()->parent(), hud_->root->transform());
    EXPECT_EQ(hud_->effectB->name(), names::kModule82EffectObjectB);
    auto shown = [this] {
        engine::test::Step();
        return hud_->root->transform()->Find(names::kModule82EffectObjectB) != nullptr;
    };
    EXPECT_TRUE(shown());
    for (int i = 0; i < 490; ++i) framework::EventChannels::TickAll();
    EXPECT_TRUE(shown());
    for (int i = 0; i < 20; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(shown());
}

TEST_F(Module82Hud, ThePlayerFrameCarriesThePkSelectorThatTheSlideOutFolds) {
    auto route = hud_->playerFrame->routeMarker;
    ASSERT_TRUE(route);
    EXPECT_EQ(route->transform()->parent(), hud_->playerFrame->transform());
    route->Start();
    route->Build(nullptr);
    ASSERT_EQ(scene::PkModePanel::GetShared(), route.get());
    route->SetExpanded(true);
    Notify(hudnote::kExpanded, engine::Value(int32_t(0)));
    EXPECT_FALSE(route->IsExpanded());
    scene::PkModePanel::ClearShared();
}

// The player frame stands on its own panel with the frame and both bars on
// a holder the two-bar gauge drives; the power is a row of digit sprites
// placed by its number of digits, the name framed by its texts.
TEST_F(Module82Hud, ThePlayerFrameDrawsItsBarsOnAHolderAndPlacesThePowerByItsDigits) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    ASSERT_TRUE(frame->panel && frame->barHolder && frame->barGauge && frame->portrait && frame->rating &&
                frame->powerNumber && frame->powerCaption);
    EXPECT_EQ(frame->panel->GetDepth(), 12);
    EXPECT_EQ(frame->barHolder->transform()->localPosition(), engine::Vector3(0, 0, 0.2f));
    EXPECT_EQ(frame->barOne->transform()->parent(), frame->barHolder->transform());
    EXPECT_EQ(frame->frame->transform()->parent(), frame->barHolder->transform());
    EXPECT_EQ(frame->portrait->depth, -1);
    EXPECT_EQ(frame->portraitFrame->GetDepth(), -2);
    EXPECT_EQ(frame->powerCaption->GetEffectStyle(), 2);

    auto own = framework::DataManager::Instance().LocalPlayer;
    own->ExtraText = "李白";
    own->Field6 = 2;
    engine::test::Step();  // the gauge and the number start
    frame->Refresh();
    EXPECT_EQ(frame->nameLabel->GetText(),
              std::string(names::kModule82NameTextPrefix) + "李白" + names::kModule82NameTextSuffix);
    EXPECT_EQ(frame->portrait->GetName(),
              framework::AssetPaths::SimplePath(std::string(names::kModule82PortraitPrefix) + "2" +
                                                names::kModule82PortraitSuffix));
    // No own entity: power 0, one digit.
    EXPECT_EQ(frame->powerNumber->transform()->localPosition(), engine::Vector3(155, -100, 0));
    // The gauge's bars: 125 and 135 wide when full.
    frame->barGauge->SetFirst(50, 100);
    frame->RefreshBarTwo(300);
    EXPECT_EQ(frame->barOne->GetWidth(), 62);
    EXPECT_TRUE(frame->barOne->gameObject()->activeSelf());
    EXPECT_EQ(frame->barTwo->GetWidth(), 135) << "no maximum: a value fills the second bar";
    EXPECT_EQ(frame->barOne->GetSpriteName(), names::kModule82PlayerBarOneSprite);

    // The rating view follows the own rating when the rating applies.
    framework::DataManager::Instance().LocalPlayer->Modules.Get<Module78State>().Rating = 4;
    frame->ApplyRating(true);
    EXPECT_EQ(frame->rating->value, ui::RatingView::Shown(4));
    frame->ShowRatingVisible(false);
    EXPECT_FALSE(frame->rating->gameObject()->activeSelf());
}

// The bars' maxima are the own record's (its stat record raises them); the
// current values are the own entity's (none here: 0) or the second bar's
// reported value.
// The power the server reports for the own character (an attribute change
// of kind 3 after the main screen is built) reaches the player frame: the
// number is placed by its digits, and a later change replaces it; another
// actor's report leaves the own power as it is.
TEST_F(Module82Hud, ThePlayerFrameShowsTheOwnPowerTheServerReportsLater) {
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->EntityId = 10001;
    own->Kind = framework::EntityKind::Kind262;
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    scene::SpawnOwnCharacter(own);
    auto player = scene::ExistingOwnEntity();
    ASSERT_TRUE(player);
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    ASSERT_TRUE(frame && frame->powerNumber);
    engine::test::Step();  // the number starts
    EXPECT_EQ(frame->powerNumber->transform()->localPosition(), engine::Vector3(155, -100, 0)) << "no power yet";
    struct Case {
        int32_t entity;
        int64_t power;
        float x;  // 12 a digit of the own power, from 143
    };
    for (const Case& c : {Case{10001, 8650, 191}, Case{10001, 12345, 203}, Case{20001, 99, 203}}) {
        net::Msg1022 change;
        change.changeKind = 3;
        change.newValue = c.power;
        if (c.entity == 10001) {
            player->ApplyAttributeChange(change);
        } else {
            auto other = std::make_shared<scene::ActorEntity>();
            auto data = std::make_shared<scene::ActorData>();
            data->EntityId = c.entity;
            other->SetEntityData(data);
            other->ApplyAttributeChange(change);
        }
        EXPECT_EQ(frame->powerNumber->transform()->localPosition(), engine::Vector3(c.x, -100, 0))
            << c.entity << " reports " << c.power;
    }
}

TEST_F(Module82Hud, ThePlayerFramesBarsShowTheOwnRecordsMaxima) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->Field14 = 3600;
    own->Field16 = 1500;
    engine::test::Step();
    frame->RefreshBarOne();
    frame->RefreshBarTwo(1280);
    EXPECT_EQ(frame->barOneLabel->GetText(), "0/3600");
    EXPECT_EQ(frame->barTwoLabel->GetText(), "1280/1500");
    EXPECT_EQ(frame->barTwo->GetWidth(), 115) << "1280 of 1500 of the 135 wide bar";
}

// The count button: tinted for no count, white for one or more; -1 keeps a
// positive count; below level 20 (and on the maps 60000-69999) its sprite goes.
TEST_F(Module82Hud, TheCountButtonTintsByItsCountAndLosesItsSpriteBelowLevelTwenty) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->Level = 30;
    frame->SetCountState(0);
    ASSERT_TRUE(frame->countButton);
    auto sprite = frame->countButton->GetComponent<uikit::UIAtlasSprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(frame->countButton->transform()->localPosition(), engine::Vector3(265, -100, 0));
    EXPECT_EQ(sprite->GetColor(), engine::Color(0, 1, 1, 1));
    frame->SetCountState(3);
    EXPECT_EQ(sprite->GetColor(), engine::Color::white);
    frame->SetCountState(-1);
    EXPECT_EQ(frame->countState, 3);
    own->Level = 10;
    frame->SetCountState(1);
    engine::test::Step();
    EXPECT_TRUE(frame->countButton) << "the button stays";
    EXPECT_FALSE(frame->countButton->GetComponent<uikit::UIAtlasSprite>());
}

// An effect asked for while the frame is slid away waits for the slide in.
TEST_F(Module82Hud, AnEffectAskedForWhileTheFrameIsAwayWaitsForTheSlideIn) {
    Module82PlayerFrame* frame = hud_->playerFrame.get();
    frame->Slide(false);
    frame->ShowEffect();
    EXPECT_TRUE(frame->pending);
    frame->Slide(true);
    EXPECT_FALSE(frame->pending);
}

TEST_F(Module82Hud, APowerChangePopsUpUnlessTheLoadingOverlayShows) {
    scene::PanelShowQueue::ResetForTests();
    hud_->playerFrame->lastPower = 100;
    ui::LoadingOverlay::showing = true;
    hud_->playerFrame->Refresh();
    EXPECT_FALSE(scene::ValueChangePopup::current);
    ui::LoadingOverlay::showing = false;
    hud_->playerFrame->lastPower = 100;
    hud_->playerFrame->Refresh();  // no own entity: the power is 0
    EXPECT_EQ(hud_->playerFrame->powerChange, -100);
    EXPECT_TRUE(scene::ValueChangePopup::current) << "the loss is shown";
    EXPECT_FALSE(scene::PanelShowQueue::Ready());
    scene::PanelShowQueue::ResetForTests();
}

namespace {

// A development effect bundle of Module82's effect folder, as its load hands
// it over.
framework::LoadParam EffectBundle(const char* asset) {
    framework::LoadParam loaded;
    loaded.path = framework::AssetPaths::BundlePath(asset, names::kModule82EffectFolder);
    std::string error;
    loaded.bundle =
        engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" / names::kModule82EffectFolder /
                                              (std::string(asset) + ".iphone.assetbundle"),
                                          &error);
    EXPECT_TRUE(loaded.bundle) << error;
    return loaded;
}

void Ticks(int32_t count) {
    for (int32_t i = 0; i < count; ++i) framework::EventChannels::TickAll();
}

}  // namespace

// A swapped button: 20 ticks later Module62's window is asked to close
// (close only) and the effect loads; the effect then stands where the
// button stood, the button goes, and 15 ticks later the effect goes too.
TEST_F(Module82Hud, AButtonSwapClosesModule62sWindowAndShowsItsEffectWhereTheButtonStoodForFifteenTicks) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    Ticks(12);
    ui::IconCell* button = menu->FindEntry("Module88Window");
    ASSERT_TRUE(button && button->gameObject()->activeSelf());
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder log({framework::kWindowOpen.Name()});
    menu->ScheduleButtonSwap("Module88Window");
    // The channel first notes a listener, then counts its ticks.
    Ticks(20);
    EXPECT_TRUE(log.entries.empty());
    Ticks(1);
    ASSERT_EQ(log.entries.size(), 1u);
    const auto* close = log.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(*close, (framework::WindowOpenRequest{"Module62Window", -1, 2, {}}));
    Ticks(30);
    EXPECT_EQ(log.entries.size(), 1u) << "once";

    const engine::Vector3 stood = button->transform()->localPosition();
    framework::LoadParam loaded = EffectBundle(names::kModule82SwapEffect);
    menu->OnSwapEffectLoaded(loaded);
    ASSERT_TRUE(menu->swapEffect);
    EXPECT_EQ(menu->swapEffect->name(), names::kModule82SwapEffectObject);
    EXPECT_EQ(menu->swapEffect->transform()->parent(), menu->transform());
    EXPECT_EQ(menu->swapEffect->transform()->localPosition(), stood);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    const int32_t layouts = menu->layouts;
    Ticks(15);
    EXPECT_TRUE(menu->swapEffect);
    Ticks(1);
    engine::test::Step();
    EXPECT_FALSE(menu->swapEffect);
    Ticks(12);
    EXPECT_EQ(menu->layouts, layouts + 1) << "the rows close up";

    // A name no button carries shows nothing.
    menu->swapName = "Nobody";
    framework::LoadParam again = EffectBundle(names::kModule82SwapEffect);
    menu->OnSwapEffectLoaded(again);
    EXPECT_FALSE(menu->swapEffect);
}

// The fixed buttons of the tap dispatcher follow their features and
// switches; the rules of three only ever switch their button off.
TEST_F(Module82Hud, TheDispatchersFixedButtonsShowByTheirFeaturesAndSwitches) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    for (const char* name : {"Module06Window", "Module16Panel", "Module17Window", "Module62Window", "Module14Window",
                             "Module77Window", names::kModule82Module24LinkEntry})
        menu->CreateEntry(name, 2);
    auto shown = [&](const char* name) { return menu->FindEntry(name)->gameObject()->activeSelf(); };
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::ShowPreviewEntry = true;
    ui::GameGlobals::ShowSwitchEntryC = false;
    menu->featureFAllowed = true;
    ui::GameGlobals::AllowFeatureF = true;
    menu->RefreshSpecialButtons();
    EXPECT_FALSE(shown("Module06Window"));
    EXPECT_FALSE(shown("Module16Panel"));
    EXPECT_FALSE(shown("Module62Window"));
    EXPECT_FALSE(shown(names::kModule82Module24LinkEntry));
    EXPECT_FALSE(shown("Module14Window")) << "its switch is off";
    EXPECT_TRUE(shown("Module17Window")) << "its feature follows the group flag and its switch";
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module17Window", false));
    EXPECT_TRUE(shown("Module77Window")) << "its switch, while Module62's feature is closed";

    for (const char* feature :
         {"Module06Window", names::kModule82Module16PanelFeature, "Module62Window", "Module24Window"})
        ui::GameGlobals::SetFeatureOpen(feature, true);
    ui::GameGlobals::ShowSwitchEntryC = true;
    menu->featureFAllowed = false;
    menu->RefreshSpecialButtons();
    EXPECT_TRUE(shown("Module06Window"));
    EXPECT_TRUE(shown("Module16Panel"));
    EXPECT_TRUE(shown("Module62Window"));
    EXPECT_TRUE(shown(names::kModule82Module24LinkEntry));
    EXPECT_FALSE(shown("Module14Window")) << "its switch never shows it again";
    EXPECT_FALSE(shown("Module17Window"));
    EXPECT_FALSE(shown("Module77Window"));
    EXPECT_TRUE(menu->FindEntry("Module62Window")->effectShown) << "Module62's marker";

    // Off the menu's maps every button and both rows go.
    framework::DataManager::Instance().LocalPlayer->MapId = 20100;
    menu->RefreshSpecialButtons();
    EXPECT_FALSE(shown("Module06Window"));
    EXPECT_FALSE(menu->listOneHolder->activeSelf());
    EXPECT_FALSE(menu->listTwoHolder->activeSelf());
    framework::DataManager::Instance().LocalPlayer->MapId = 1001;
    ui::GameGlobals::ShowPreviewEntry = false;
    ui::GameGlobals::AllowFeatureF = false;
    ui::GameGlobals::ShowSwitchEntryC = false;
}

// Module77's button by the main channel's callbacks, Module40's item button
// removed, and the update entry of group one badged while the list pass has
// started and the server's start state is clear.
TEST_F(Module82Hud, TheSwitchButtonsCallbacksTheFixedButtonsRemovalAndTheGroupBadge) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ui::IconCell* module77 = menu->CreateEntry("Module77Window", 2);
    ui::GameGlobals::ShowPreviewEntry = true;
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    channel->AddListener(1, 0, framework::ChannelListener(menu, &Module82FeatureMenu::HideSwitchButton));
    Ticks(2);
    EXPECT_FALSE(module77->gameObject()->activeSelf());
    channel->AddListener(1, 0, framework::ChannelListener(menu, &Module82FeatureMenu::ShowSwitchButton));
    Ticks(2);
    EXPECT_TRUE(module77->gameObject()->activeSelf());
    module77->gameObject()->SetActive(false);
    Ticks(3);
    EXPECT_FALSE(module77->gameObject()->activeSelf()) << "each callback runs once";
    ui::GameGlobals::ShowPreviewEntry = false;

    menu->CreateEntry("Module40SecondWindow", 1);
    menu->RemoveFixedButton();
    engine::test::Step();
    EXPECT_EQ(menu->FindEntry("Module40SecondWindow"), nullptr);
}

// The timed effect's seconds: the thresholds of the effect's last digit
// pick the row of the own effect level.
TEST_F(Module82Hud, TheTimedEffectsSecondsFollowTheEffectLevelsRow) {
    Module100Table::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        names::kModule100Table,
        framework::Json::Deserialize(R"({"7": {"levels": [0, 10, 20, 30], "seconds": [5, 8, 12, 20]},)"
                                     R"( "3": {"levels": [0], "seconds": [9, 1]}})"));
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_NE(panel, nullptr);
    auto& values = framework::DataManager::Instance().LocalPlayer->Values.Values;
    const struct {
        int32_t effect, level, seconds;
    } cases[] = {
        {7, 5, 5},    // below the first threshold: row 0
        {7, 10, 5},   // exactly on threshold 1: row 0
        {7, 20, 8},   // exactly on threshold 2: row 1
        {7, 29, 8},   // below threshold 3: row 1
        {7, 30, 12},  // at or above the last: row count - 2
        {7, 99, 12},  // likewise
        {17, 20, 8},  // 17 reads 7's row
        {3, 50, 9},   // thresholds shorter than 2: row 0
    };
    for (const auto& c : cases) {
        values[names::kModule82EffectLevelKey] = c.level;
        EXPECT_EQ(panel->ComputeEffectDuration(c.effect), c.seconds) << c.effect << " at " << c.level;
        EXPECT_EQ(panel->GetEffectDuration(), c.seconds);
    }
    Module100Table::ResetForTests();
}

// The timed effect's prefab stands beside the icon on the panel's root, a
// second replaces the first, and both go with the icon after the seconds.
TEST_F(Module82Hud, TheTimedEffectStandsBesideTheClusterForItsSecondsAndASecondReplacesTheFirst) {
    Module82Panel* panel = hud_->sidePanel.get();
    ASSERT_NE(panel, nullptr);
    panel->ShowTimedEffect(4);
    ASSERT_TRUE(panel->effectIcon);
    EXPECT_EQ(panel->effectIcon->transform()->localPosition().x, -250);
    panel->effectSeconds = 2;
    framework::LoadParam loaded = EffectBundle(names::kModule82TimedEffect);
    panel->OnEffectPrefabLoaded(loaded);
    engine::Handle<engine::GameObject> first = panel->effectObject;
    ASSERT_TRUE(first);
    framework::LoadParam again = EffectBundle(names::kModule82TimedEffect);
    panel->OnEffectPrefabLoaded(again);
    engine::test::Step();
    EXPECT_FALSE(first) << "a second effect destroys the first";
    ASSERT_TRUE(panel->effectObject);
    EXPECT_EQ(panel->effectObject->name(), names::kModule82TimedEffectObject);
    EXPECT_EQ(panel->effectObject->transform()->parent(), panel->transform());
    EXPECT_EQ(panel->effectObject->transform()->localPosition(), engine::Vector3(-250, -15, -10));
    Ticks(60);
    EXPECT_TRUE(panel->effectObject);
    Ticks(1);
    engine::test::Step();
    EXPECT_FALSE(panel->effectObject);
    EXPECT_FALSE(panel->effectIcon);
}

// The points tip: plain points up to 10, styled from 11, the limit always
// styled, "unlimited" by the flag; the level's figure is level x 90 + 500.
TEST_F(Module82Hud, ThePointsTipStylesThePointsFromElevenAndGivesTheLevelsFigure) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("106401={1}|{2}|{3}\n106402=无限\n");
    auto own = framework::DataManager::Instance().LocalPlayer;
    auto& values = own->Values.Values;
    values[names::kModule82OwnPointsLimitKey] = 5000;
    const std::string limit = ui::GameObjectUtil::FormatNumber(5000);
    const struct {
        int32_t points, level, unlimited;
        std::string text;
    } cases[] = {
        {10, 1, 0, "10/" + limit + "|10|590"},
        {11, 10, 0, ui::GameObjectUtil::FormatNumber(11) + "/" + limit + "|10|1400"},
        {3, 1, 1, "无限|10|590"},
    };
    for (const auto& c : cases) {
        values[names::kModule82OwnPointsKey] = c.points;
        values[names::kModule82OwnPointsUnlimitedKey] = c.unlimited;
        own->Level = c.level;
        EXPECT_EQ(Module82PlayerFrame::PointsTipText(), c.text) << c.points;
    }
    framework::TextTable::ResetForTests();
}

// The frame's window button does nothing in the start scene and only tells
// the player while the scene forbids leaving.
TEST_F(Module82Hud, TheFramesWindowButtonWaitsOutTheStartSceneAndABlockedScene) {
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder log({framework::kWindowOpen.Name()});
    scene::MainScene::CurrentSceneName = names::kModule82FrameIdleScene;
    hud_->playerFrame->OnWindowButton(nullptr);
    EXPECT_TRUE(log.entries.empty());
    scene::MainScene::CurrentSceneName = "Main";
    scene::SceneState::JumpBlocked = true;
    hud_->playerFrame->OnWindowButton(nullptr);
    EXPECT_TRUE(log.entries.empty());
    scene::SceneState::JumpBlocked = false;
    hud_->playerFrame->OnWindowButton(nullptr);
    ASSERT_EQ(log.entries.size(), 1u);
    scene::MainScene::CurrentSceneName.clear();
}

// Group one's update entry is badged while the list pass has started and
// the server's start state is clear, and only while it shows.
TEST_F(Module82Hud, GroupOnesUpdateEntryIsBadgedWhileTheListPassRunsAndTheStartStateIsClear) {
    Module82FeatureMenu* menu = hud_->featureMenu.get();
    ASSERT_TRUE(menu->groupOne);
    menu->groupOne->AddEntry(names::kModule82GroupOneSpecialEntry);
    ui::IconCell* entry = menu->groupOne->FindEntry(names::kModule82GroupOneSpecialEntry);
    ASSERT_NE(entry, nullptr);
    const struct {
        bool listPass, start, shown, badged;
    } cases[] = {
        {true, false, true, true},
        {true, true, true, false},
        {false, false, true, false},
        {true, false, false, false},
    };
    for (const auto& c : cases) {
        entry->ShowBadge(false);
        entry->gameObject()->SetActive(c.shown);
        boot::StartupState::ListPassStarted = c.listPass;
        boot::StartupState::StartFlag = c.start;
        menu->RefreshGroupBadge();
        EXPECT_EQ(entry->badgeShown, c.badged) << c.listPass << c.start << c.shown;
    }
    boot::StartupState::ListPassStarted = false;
    boot::StartupState::StartFlag = false;
}
