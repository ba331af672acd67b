// The character module, the player view and Module77 end to end against the
// development game server: requests go out byte for byte, replies land in
// the own data, the windows and their pages; the three windows' golden
// images.
#include <algorithm>
#include <cmath>
#include <functional>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "features/config/ConfigCache.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemRecords.h"
#include "features/items/StatKeys.h"
#include "features/items/StatTipPopup.h"
#include "features/items/WindowOpenHelper.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module103/Module103.h"
#include "features/module36/Module36Window.h"
#include "features/module65/Module65Data.h"
#include "features/module77/Module77.h"
#include "features/module77/Module77Data.h"
#include "features/module77/Module77Names.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/module78/Module78Window.h"
#include "features/module79/Module79.h"
#include "features/module79/Module79Names.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module80/Module80.h"
#include "features/module89/Module89.h"
#include "features/module89/Module89Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0061.h"
#include "net/messages/Msg0118.h"
#include "net/messages/Msg0273.h"
#include "net/messages/Msg0274.h"
#include "net/messages/Msg0326.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0596.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

struct NameSink : IModule78NameSink {
    std::vector<std::string> names;
    void SetRandomName(const std::string& name) override { names.push_back(name); }
    void CloseNameWindow() override {}
};

class Modules78To80OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The set levels (Module62's table), the level table's experience rows,
    // and the record and grade tables of the player view's second page.
    std::vector<std::string> Tables() const override {
        return {n::kModule62Table, n::kModule78ExperienceTable, ConfigCache::kNames[0], ConfigCache::kNames[1]};
    }
    void Register() override {
        ConfigCache::ResetForTests();
        Module62Data::ResetForTests();
        PlayerViewTarget::Reset();
        Module78Helper::ResetForTests();
        Module77Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->ExtraText = "云天行";
        own->Level = 1234;
        own->Field6 = 3;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule78();
        RegisterModule80();
        RegisterModule79();
        RegisterModule77();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module78Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module79Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module77Proxy>());
    }
    void Unregister() override {
        for (const char* name : {Module78Proxy::NAME, Module79Proxy::NAME, Module77Proxy::NAME})
            AppFacade::Instance().RemoveProxy(name);
        for (const char* name : {Module78Mediator::NAME, Module79Mediator::NAME, Module77Mediator::NAME})
            AppFacade::Instance().RemoveMediator(name);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module62Data::ResetForTests();
        PlayerViewTarget::Reset();
        Module78Helper::ResetForTests();
        Module77Data::ResetForTests();
    }
    static Module78State& Own() { return Module78StateOf(*framework::DataManager::Instance().LocalPlayer); }
    NameSink sink_;
    engine::ScopedService<IModule78NameSink> sinkSlot_{&sink_};
};

std::string Text(uikit::UILabel* label) { return label ? label->GetText() : "<none>"; }

}  // namespace

// The module's name on the shared fixture's tests.
using Module78OnTheServer = Modules78To80OnTheServer;

TEST_P(Module78OnTheServer, TheCharacterRepliesFillTheOwnDataAndTheNameInput) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule78InfoCommand\n"
                                 "  reply Msg0232 0 stat1=1 stat2=2 stat3=3 stat4=4 stat5=5 stat6=6 groupId=9 "
                                 "groupName=青云 groupValue=120\n"
                                 "  reply Msg0648 0 extraValue=7 extraGrade=0\n"
                                 "on message 118\n  expect Msg0118 value=0 type=3 id=4\n"
                                 "on message kModule78TextCommand\n  reply Msg0432 0 text=风无痕\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module78Requests::RequestInfo);
    auto info = server.WaitForFrame(n::kModule78InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(info) << "no info request";
    EXPECT_EQ(info->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return Own().ExtraGrade != 0; })) << "no extra reply";
    EXPECT_EQ(Own().ExtraGrade, 100) << "grade 0 is stored as 100";
    EXPECT_EQ(Own().ExtraValue, 7);
    const framework::LocalPlayerData& own = *framework::DataManager::Instance().LocalPlayer;
    EXPECT_EQ((std::vector<int32_t>{Module78Stat(own, 1), Module78Stat(own, 3), Module78Stat(own, 6)}),
              (std::vector<int32_t>{1, 3, 6}));
    // They are the stat record's fields 6, 10 and 9.
    EXPECT_EQ((std::vector<int32_t>{own.OwnStats.StatsF06, own.OwnStats.StatsF10, own.OwnStats.StatsF09}),
              (std::vector<int32_t>{1, 3, 6}));
    const Module65State& group = Module65StateOf(*framework::DataManager::Instance().LocalPlayer);
    EXPECT_EQ(group.Id, 9);
    EXPECT_EQ(group.GroupName, "青云");

    // The third item request leaves its value field at 0.
    BodyTable body{{keys::Kind, int32_t{3}}, {keys::A, std::string("55")}, {keys::Index, int32_t{4}}};
    framework::Send(AppFacade::Instance(), Module78Requests::Send118, body);
    net::Msg0118 expected;
    expected.type = 3;
    expected.id = 4;
    auto sent = server.WaitForFrame(118, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(expected));

    framework::Send(AppFacade::Instance(), Module78Requests::RequestText);
    ASSERT_TRUE(RunUntil([&] { return !sink_.names.empty(); })) << "no random name";
    EXPECT_EQ(sink_.names, (std::vector<std::string>{"风无痕"}));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0118 ok"}));
}

// Using a kind-1 item from the bag leaves as the character module's item
// request: its container, its identifier as a number and its position.
TEST_P(Module78OnTheServer, AKindOneItemsUseLeavesAsTheItemRequest) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 116\n  expect Msg0116 value=100301 type=2 id=4\n");
    Connect(server);
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill("100301");
    item->Container = 2;
    item->Index = 4;
    features::FeatureJumpDispatcher::Instance().Jump(item);
    ASSERT_TRUE(server.WaitForFrame(116, [&] { Pump(); })) << "no item request";
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0116 ok"}));
}

namespace {

// The character module with the item table: its equipment view as the item
// window's side panel, whose worn pieces show their detail.
class WornPiecesOnTheServer : public Modules78To80OnTheServer {
protected:
    std::vector<std::string> Tables() const override {
        std::vector<std::string> tables = Modules78To80OnTheServer::Tables();
        tables.push_back(ui::ItemUtil::kItemTable);
        return tables;
    }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module78WornPiecesOnTheServer = WornPiecesOnTheServer;

// In the item window's mode (8) a tap on a worn piece shows its detail; its
// take-off button leaves as the character module's take-off request: the
// piece's id, its container (1, the worn pieces) and its part.
TEST_P(Module78WornPiecesOnTheServer, AWornPiecesDetailTakesItOffThroughTheTakeOffRequest) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 117\n  expect Msg0117 value=1400401 type=1 id=4\n");
    Connect(server);
    Module78Helper::StoreEntry(ItemGroupEntry(1, 4, "1400401", 1, 0));
    auto side = engine::GameObject::Create("SidePanel");
    side->transform()->SetParent(ui::UIRoots::UIRoot()->transform(), false);
    Module78EquipView* view = side->AddComponent<Module78EquipView>().get();
    view->index = 8;
    ASSERT_TRUE(RunUntil([&] { return view->cells.size() == 12u && view->cells[3]->GetData(); }))
        << "the view shows no worn piece in part 4";
    ItemDetailWindow::RegisterType();
    engine::ScopedService<ui::IItemCellHooks> hooks{&TheItemCellHooks()};
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    WindowOpenHelper::ready = true;
    engine::GameObject* cell = view->cells[3]->gameObject();
    uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(cell);
    ASSERT_TRUE(relay->onClick) << "a worn piece takes no tap";
    relay->onClick(cell);
    ItemDetailWindow* detail = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        detail = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
        return detail && detail->slots[ItemDetailWindow::NotifyTable];
    })) << "the tap opens no detail with the take-off";
    EXPECT_EQ(detail->kind, 8);
    EXPECT_EQ(detail->slots[ItemDetailWindow::NotifyTable]->GetText(),
              framework::TextTable::GetText("item.button.NotifyTableButton"));
    detail->OnButton(detail->slots[std::size_t(ItemDetailWindow::NotifyTable)]->gameObject());
    ASSERT_TRUE(server.WaitForFrame(117, [&] { Pump(); })) << "no take-off request";
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0117 ok"}));
    engine::Object::Destroy(side.get());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module78WornPiecesOnTheServer, backendtest::BothBackends(),
                         backendtest::BackendName);

TEST_P(Module78OnTheServer, TheCharacterWindowShowsTheOwnValues) {
    // The window's and its view's art, from the development resources.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    framework::ResourceLoader::Instance().Reset();
    features::test::SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    SetModule78Stat(*framework::DataManager::Instance().LocalPlayer, 4, 120);
    Module78Window* window = OpenWindow<Module78Window>(n::kModule78WindowName);
    ASSERT_NE(window, nullptr);
    auto score = server.WaitForFrame(n::kModule78ScoreCommand, [&] { Pump(); });
    ASSERT_TRUE(score) << "the window asks for the score";
    Pump(40);
    EXPECT_EQ(Text(window->level.get()), "1转234级");
    EXPECT_EQ(Text(window->label9.get()), "职业：道士");
    // Without a group both group lines read 102801.
    EXPECT_EQ(Text(window->groupName.get()), "帮会：无");
    EXPECT_EQ(Text(window->groupValue.get()), "无");
    EXPECT_EQ(Text(window->value4.get()), "攻击：120");
    // Values not given yet show as 0: the two pairs, the panel value, the
    // score and the two pools; the rating badge is the empty one.
    for (uikit::UILabel* label : {window->value1.get(), window->value2.get(), window->label7.get()})
        EXPECT_NE(Text(label).find('0'), std::string::npos) << Text(label);
    ASSERT_TRUE(window->view);
    EXPECT_EQ(Text(window->view->headline.get()), "0");
    ASSERT_TRUE(window->barOne && window->barTwo && window->barThree);
    EXPECT_EQ(window->barOne->spritePrefix, n::kModule78BarOneStyle);
    EXPECT_EQ(window->barThree->spritePrefix, n::kModule78BarThreeStyle);
    EXPECT_EQ(window->barOne->properties.at(ui::ValueBar::kTextKey).As<std::string>(), "0/0");
    ASSERT_TRUE(window->rating);
    EXPECT_TRUE(window->rating->gameObject()->activeSelf());
    EXPECT_EQ(window->rating->value, 0);
    EXPECT_TRUE(window->shortcutBar);
    EXPECT_EQ(window->view->cells.size(), 12u);
    // Without twelve items the set is not reached: the grey placeholder.
    EXPECT_TRUE(window->view->setPlaceholder);
    EXPECT_FALSE(window->view->setIcon);
    // The panels stand a header above the labels: the header strip lies
    // behind the title, the row markers beside their bars, and the side
    // panel (as the view's model backdrop) ends inside the window's
    // background.
    auto at = [&](engine::Component* c) {
        return window->transform()->InverseTransformPoint(c->transform()->position());
    };
    ASSERT_TRUE(window->headerStrip && window->title && window->rowMarker && window->sideSprite);
    // The side sprite, the panel background and the header strip are the
    // window's own art, from the bundle of its registry name.
    const std::pair<uikit::UIAtlasSprite*, const char*> ownArt[] = {
        {window->sideSprite.get(), n::kModule78SideSprite},
        {window->panelBackground.get(), n::kModule78PanelBackSprite},
        {window->headerStrip.get(), n::kModule78HeaderStripSprite}};
    for (const auto& [sprite, name] : ownArt) {
        const auto* art = dynamic_cast<const ui::GameSprite*>(sprite);
        ASSERT_NE(art, nullptr) << name;
        EXPECT_EQ(art->GetSpritePath(),
                  framework::AssetPaths::BundlePathMapped(n::kModule78WindowName, name, n::kModule78ViewFolder));
    }
    EXPECT_NEAR(at(window->headerStrip.get()).y, at(window->title.get()).y, 3);
    EXPECT_NEAR(at(window->rowMarker.get()).y, at(window->barThree.get()).y, 6);
    ASSERT_TRUE(window->background && window->view->modelBackground);
    const float backgroundBottom = at(window->background.get()).y - float(window->background->GetHeight());
    const float sideBottom = at(window->sideSprite.get()).y - float(window->sideSprite->GetHeight()) / 2;
    const float modelBackBottom =
        at(window->view->modelBackground.get()).y - float(window->view->modelBackground->GetHeight()) / 2;
    EXPECT_GT(sideBottom, backgroundBottom);
    EXPECT_NEAR(sideBottom, modelBackBottom, 2);
    // The vertical caption's second line runs on over the lower panel's
    // top edge and shows whole there: some of its light ink lies in the
    // panel's columns just below that edge.
    ASSERT_TRUE(window->caption && window->lowerPanel);
    // The camera that draws the window's layer.
    engine::Camera* camera = nullptr;
    for (const auto& c : engine::Camera::allCameras())
        if (c && (c->cullingMask() & (1 << window->gameObject()->layer()))) camera = c.get();
    ASSERT_NE(camera, nullptr);
    const engine::FrameBuffer& fb = engine::Display::frame();
    const engine::Vector3* panel = window->lowerPanel->GetWorldCorners();
    // Corners: bottom left, top left, top right, bottom right.
    const engine::Vector3 topLeft = camera->WorldToScreenPoint(panel[1]);
    const engine::Vector3 topRight = camera->WorldToScreenPoint(panel[2]);
    const int firstRow = fb.height() - int(std::lround(topLeft.y));
    int ink = 0;
    for (int row = std::max(0, firstRow); row < std::min(fb.height(), firstRow + 6); ++row)
        for (int x = std::max(0, int(topLeft.x)); x < std::min(fb.width(), int(topRight.x)); ++x) {
            const engine::Color32 c = fb.pixels()[size_t(row * fb.width() + x)];
            if (c.r > 180 && c.g > 180 && c.b > 180) ++ink;
        }
    EXPECT_GT(ink, 0) << "the lower panel covers the caption's second line";
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    Pump(5);
    support::CompareWithGolden(GoldenDir(), "module78_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The tip button explains the extra value (7, grade 100 before any
    // grade reply came: the default grade's name, the third).
    Own().ExtraValue = 7;
    Own().ExtraGrade = 100;
    ASSERT_TRUE(window->view->tipButton);
    window->view->tipButton->clickHandler(window->view->tipButton->gameObject());
    Pump(2);
    ASSERT_TRUE(ui::PositionedPopup::instance);
    EXPECT_EQ(ui::PositionedPopup::instance->body, Module78EquipView::ExtraTipText(7, 100));
    EXPECT_NE(ui::PositionedPopup::instance->body.find("大成"), std::string::npos);
    // Twelve items at the second set level reach the set: its badge takes the
    // placeholder's place; the held slots hide their frames.
    for (int32_t key = 1; key <= Module78EquipView::kSlotCount; ++key) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->general3 = 25;
        Module78Helper::EquipStore[key] = item;
    }
    window->view->Refresh();
    EXPECT_EQ(Module78Helper::SetState.setActive, 1);
    EXPECT_EQ(Module78Helper::SetState.setLevel, 20);
    EXPECT_FALSE(window->view->setPlaceholder);
    ASSERT_TRUE(window->view->setIcon);
    EXPECT_FALSE(window->view->frames[0]->gameObject()->activeSelf());
    // The badge of the second tier is asked for from its bundle.
    const std::string badge = framework::AssetPaths::BundlePath(n::kModule78SetBadge2, n::kModule78BadgeFolder);
    auto& loader = framework::ResourceLoader::Instance();
    bool asked = loader.queued().count(badge) > 0 || loader.Loaded(badge) != nullptr;
    for (const auto& pending : loader.loading()) asked = asked || pending->path() == badge;
    EXPECT_TRUE(asked) << "no load of " << badge;
    // The own stat record's experience moves bar 3 while the window is open.
    {
        Module103Proxy stats;
        net::Msg0061 m;
        m.entityId = framework::DataManager::Instance().LocalPlayer->EntityId;
        m.level = framework::DataManager::Instance().LocalPlayer->Level;
        m.statsValue3 = 40;
        framework::NetPacket packet;
        stats.OnOwnStatsUpdate(m, packet);
        const engine::Value& shown = window->barThree->properties[ui::ValueBar::kValueKey];
        ASSERT_NE(shown.TryAs<int64_t>(), nullptr);
        EXPECT_EQ(*shown.TryAs<int64_t>(), 40);
    }
    // The window holds its bundle while open and gives it back on close.
    const std::string bundle = framework::AssetPaths::BundlePath(n::kModule78WindowName, n::kModule78ViewFolder);
    EXPECT_TRUE(framework::ResourceLoader::Instance().Loaded(bundle));
    window->Close();
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(bundle));
    engine::Application::SetPersistentDataPath("");
}

// A tap on the set badge (the grey placeholder while the set is not
// reached) opens the stat tip of the configured set levels: the first
// level's stats with the count of items that reach it, and the next
// level's; once the set holds, its reached level in the short form.
TEST_P(Module78OnTheServer, TheSetBadgeOpensTheStatTipOfTheSetLevels) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    framework::ResourceLoader::Instance().Reset();
    features::test::SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    StatTipPopup::RegisterType();
    InstallModule78Services();
    for (int32_t key = 1; key <= 3; ++key) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->general3 = 12;
        Module78Helper::EquipStore[key] = item;
    }
    // The main screen's parent of its code-built popups, under the UI root.
    engine::Handle<engine::GameObject> popupRoot = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0);
    popupRoot->SetName(ui::GameObjectUtil::kFixedNames[5]);
    Module78Window* window = OpenWindow<Module78Window>(n::kModule78WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    Pump(5);
    ASSERT_TRUE(window->view && window->view->setPlaceholder);
    engine::GameObject* badge = window->view->setPlaceholder->gameObject();
    uikit::UIEventRelay::Get(badge)->onClick(badge);
    ASSERT_TRUE(StatTipPopup::instance) << "the badge opens no stat tip";
    StatTipPopup* popup = StatTipPopup::instance.get();
    Pump(3);
    // The development set levels: 10, 20 and 30, each with its stats.
    const std::string level = framework::TextTable::GetText(n::kStatTipTextLevel);
    const auto stat = [](const char* key, const char* value) {
        return StatKeys::NameOf(key) + framework::TextTable::GetText(n::kStatTipTextColon) + n::kStatTipValueOpen +
               value;
    };
    EXPECT_EQ(popup->titleText, framework::TextTable::GetText(n::kStatTipTextTitle));
    EXPECT_FALSE(popup->titleText.empty());
    EXPECT_NE(popup->headerText.find(level + "10 (3/12)"), std::string::npos) << popup->headerText;
    EXPECT_NE(popup->bodyText.find(stat(n::kStatA, "800")), std::string::npos) << popup->bodyText;
    EXPECT_NE(popup->bodyText.find(stat(n::kStatC, "40")), std::string::npos) << popup->bodyText;
    EXPECT_NE(popup->footerText.find(level + "20"), std::string::npos) << popup->footerText;
    EXPECT_NE(popup->nextText.find(stat(n::kStatA, "1800")), std::string::npos) << popup->nextText;
    EXPECT_NE(popup->nextText.find(stat(n::kStatF, "2")), std::string::npos) << popup->nextText;
    ASSERT_TRUE(popup->background && popup->nextLabel);
    EXPECT_EQ(popup->background->GetWidth(), StatTipPopup::kWidth);
    EXPECT_GT(popup->nextLabel->GetPrintedSize().y, 0) << "the next level's stats are printed";
    support::CompareWithGolden(GoldenDir(), "module78_set_tip", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Twelve items between the second and the third level: the set holds at
    // 20, and the tip takes its short form over that level and the third.
    for (int32_t key = 1; key <= Module78EquipView::kSlotCount; ++key) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->general3 = 25;
        Module78Helper::EquipStore[key] = item;
    }
    window->view->Refresh();
    ASSERT_EQ(Module78Helper::SetState.setActive, 1);
    window->view->OnSetIconClick();
    EXPECT_EQ(StatTipPopup::instance.get(), popup) << "one popup at a time";
    EXPECT_EQ(popup->headerText.rfind(n::kStatTipPrefixB, 0), 0u) << popup->headerText;
    EXPECT_NE(popup->headerText.find(level + "20"), std::string::npos) << popup->headerText;
    EXPECT_NE(popup->bodyText.find(stat(n::kStatA, "1800")), std::string::npos) << popup->bodyText;
    EXPECT_NE(popup->nextText.find(stat(n::kStatG, "5")), std::string::npos) << popup->nextText;
    // Any tap on it closes it.
    engine::GameObject* tipObject = popup->gameObject();
    uikit::UIEventRelay::Get(tipObject)->onClick(tipObject);
    Pump(1);
    EXPECT_FALSE(StatTipPopup::instance);
    window->Close();
    engine::Object::Destroy(popupRoot.get());
    engine::Application::SetPersistentDataPath("");
}

// The class line names the own character's class, whatever its entity kind
// (the main scene gives the own character its own kind).
TEST_P(Module78OnTheServer, TheClassLineNamesTheOwnClass) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    own.Kind = framework::EntityKind::Kind262;
    for (const auto& [ownClass, line] :
         std::vector<std::pair<int32_t, std::string>>{{1, "职业：战士"}, {2, "职业：法师"}, {3, "职业：道士"}}) {
        own.Field6 = ownClass;
        Module78Window* window = OpenWindow<Module78Window>(n::kModule78WindowName);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return window->label9 && !Text(window->label9.get()).empty(); }))
            << "class " << ownClass;
        EXPECT_EQ(Text(window->label9.get()), line) << "class " << ownClass;
        window->Close();
        Pump(2);
    }
}

TEST_P(Module78OnTheServer, ViewingAPlayerAsksForItsDetailAndShowsItOnTheFirstPage) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 326\n"
                                 "  expect Msg0326 playerId=42 detailKind=0\n"
                                 "  reply Msg0327 0 playerId=42 playerName=风无痕 level=3012 playerClass=2 rating=5 "
                                 "score=8800 guildId=0 guildName=天道 pairOneCurrent=300 pairOneMax=500 "
                                 "entries=[{\"1\":10500,\"2\":3},{\"1\":500,\"2\":1},{\"1\":12000,\"2\":2}]\n");
    Connect(server);
    support::NotificationRecorder closed({Module79Note::Closed.Name()});
    // Module36's centre view hides while the view is open; Module89's
    // return object shows when it closes.
    auto centre = engine::GameObject::Create("Module36Centre");
    Module36Window::centreEffect = centre->AddComponent<ui::ScalableView>();
    auto returnObject = engine::GameObject::Create("Module89Return");
    returnObject->SetActive(false);
    Module89Window::ReturnObject = returnObject;
    const bool module89Installed = engine::Service<IModule89PlayerViewDisplay>::Installed();
    if (!module89Installed) InstallModule89Services();
    PlayerViewTarget::TargetId = 42;
    PlayerViewTarget::ViewKind = 3;
    Module79Window* window = OpenWindow<Module79Window>(n::kModule79WindowName, 0);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(326, [&] { Pump(); });
    ASSERT_TRUE(request) << "no detail request";
    EXPECT_FALSE(centre->activeSelf());
    net::Msg0326 expected;
    expected.playerId = 42;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(expected));
    PlayerInfoPage* page = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        if (!page && window->container)
            if (engine::GameObject* go = window->container->GetPage(0)) page = go->GetComponent<PlayerInfoPage>().get();
        return page && page->shown;
    })) << "the record is not shown";
    Pump(10);
    EXPECT_EQ(Text(page->levelLabel.get()), "3转12级");
    EXPECT_EQ(Text(page->lineK.get()), "职业：法师");
    EXPECT_EQ(Text(page->lineH.get()), "帮会：无帮会") << "guild id 0 shows 105310 whatever the name";
    EXPECT_EQ(Text(page->lineB.get()), "生命：300/500");
    EXPECT_EQ(Text(page->scoreLabel.get()), "8800");
    ASSERT_EQ(page->entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(page->entries[i].cell->transform()->localPosition(),
                  engine::Vector3(478 + 114.0f * float(i), -370, 0));
    support::CompareWithGolden(GoldenDir(), "module79_window", {8, 0.02}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0326 ok"}));

    // A second record is not shown; selecting the page again asks nothing.
    auto other = std::make_shared<net::Msg0327>();
    other->playerId = 43;
    other->level = 5;
    framework::Send(AppFacade::Instance(), Module79Note::DetailArrived, other);
    page->OnShow();
    Pump(10);
    EXPECT_EQ(Text(page->levelLabel.get()), "3转12级");
    EXPECT_EQ(server.FramesOf(326).size(), 1u);

    EXPECT_EQ(window->container->underlineWidth, 600);
    EXPECT_EQ(window->container->underlineHeight, 700);
    window->Close();
    EXPECT_TRUE(centre->activeSelf());
    EXPECT_TRUE(returnObject->activeSelf());
    Module36Window::centreEffect = {};
    Module89Window::ReturnObject = {};
    if (!module89Installed)
        engine::Service<IModule89PlayerViewDisplay>::Uninstall(engine::Service<IModule89PlayerViewDisplay>::Find());
    EXPECT_EQ(PlayerViewTarget::TargetId, 0);
    EXPECT_EQ(PlayerViewTarget::ViewKind, 2);
    EXPECT_EQ(PlayerViewTarget::DetailKind, 0);
    EXPECT_EQ(closed.entries.size(), 1u);
    EXPECT_TRUE(page->entries.empty());
    EXPECT_FALSE(page->banner) << "the banner is cleaned up with the page";
    if (uikit::UIAtlasSprite* backdrop = ui::WindowManager::Backdrop())
        EXPECT_EQ(backdrop->transform()->localPosition().z, 490) << "the windows' root goes back to 490";
}

// A query about a player (Module22's slots set the id and detail kind 2
// around it) asks for that player; a reply that takes the id from the
// request answers each with its own record.
TEST_P(Module78OnTheServer, AQueryAboutAPlayerIsAnsweredWithThatPlayersRecord) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 326\n"
                                 "  reply Msg0327 0 playerId=@playerId playerName=风无痕 playerClass=2\n");
    Connect(server);
    support::NotificationRecorder arrived({Module79Note::DetailArrived.Name()});
    for (int64_t id : {int64_t{10001}, int64_t{42}, int64_t{9000000001}}) {
        SCOPED_TRACE(id);
        arrived.entries.clear();
        PlayerViewTarget::TargetId = id;
        PlayerViewTarget::DetailKind = 2;
        framework::Send(AppFacade::Instance(), PlayerViewNote::DetailRequest);
        PlayerViewTarget::DetailKind = 0;
        ASSERT_TRUE(RunUntil([&] { return !arrived.entries.empty(); })) << "no record";
        const auto* record = arrived.Last<std::shared_ptr<net::Msg0327>>(Module79Note::DetailArrived.Name());
        ASSERT_TRUE(record && *record);
        EXPECT_EQ((*record)->playerId, id);
        EXPECT_EQ((*record)->playerName, "风无痕");
    }
    EXPECT_EQ(server.FramesOf(326).size(), 3u);
    net::Msg0326 query;
    query.playerId = 9000000001;
    query.detailKind = 2;
    EXPECT_EQ(server.FramesOf(326).back().payloadHex, features::test::HexOf(query));
    PlayerViewTarget::Reset();
}

// The own character's detail record gives the character window its rating
// badge and its panel value line; another player's leaves them.
TEST_P(Module78OnTheServer, TheOwnDetailRecordGivesTheOwnRatingAndPanelValue) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 326\n"
                                 "  reply Msg0327 0 playerId=@playerId rating=6 valueI=1234\n");
    Connect(server);
    framework::DataManager::Instance().LocalPlayer->EntityId = 77;
    Module78Window* window = OpenWindow<Module78Window>(n::kModule78WindowName);
    ASSERT_NE(window, nullptr);
    Pump(10);
    support::NotificationRecorder arrived({Module79Note::DetailArrived.Name()});
    for (int64_t id : {int64_t{42}, int64_t{77}}) {
        SCOPED_TRACE(id);
        arrived.entries.clear();
        PlayerViewTarget::TargetId = id;
        framework::Send(AppFacade::Instance(), PlayerViewNote::DetailRequest);
        ASSERT_TRUE(RunUntil([&] { return !arrived.entries.empty(); })) << "no record";
        Pump(2);
        if (id == 42) {
            EXPECT_FALSE(Own().Rating);
            EXPECT_EQ(window->rating->value, 0);
            continue;
        }
        EXPECT_EQ(Own().Rating, 6);
        EXPECT_EQ(Own().PanelValue, 1234);
        EXPECT_EQ(window->rating->value, 6);
        EXPECT_NE(Text(window->label7.get()).find("1234"), std::string::npos) << Text(window->label7.get());
    }
    PlayerViewTarget::Reset();
    window->Close();
}

TEST_P(Module78OnTheServer, OpeningOnTheSecondPageAsksForTheSecondRecordFirst) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 273\n"
                                 "  reply Msg0274 0 recordId=0 value7=9\n");
    Connect(server);
    PlayerViewTarget::TargetId = 42;
    PlayerViewTarget::ViewKind = 3;
    Module79Window* window = OpenWindow<Module79Window>(n::kModule79WindowName, 1);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(273, [&] { Pump(); });
    ASSERT_TRUE(request) << "no second-record request";
    net::Msg0273 expected;
    expected.playerId = 42;
    expected.viewKind = 3;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(expected));
    Pump(10);
    EXPECT_TRUE(server.FramesOf(326).empty()) << "the first page was not selected";
    engine::GameObject* go = window->container->GetPage(1);
    ASSERT_TRUE(go);
    auto page = go->GetComponent<PlayerExtraPage>();
    ASSERT_TRUE(page);
    // The record of player 0 changes nothing; another fills the tier rows.
    EXPECT_EQ(Text(page->value7Label.get()), "");
    auto record = std::make_shared<net::Msg0274>();
    record->recordId = 5;
    record->value7 = 250;
    record->tierRow1 = 3;
    record->tierRow2 = 11;
    framework::Send(AppFacade::Instance(), Module79Note::ExtraArrived, record);
    Pump(2);
    EXPECT_EQ(Text(page->value7Label.get()), "荣誉值：250");
    std::vector<bool> row1;
    for (const auto& sprite : page->tierRows[0]) row1.push_back(sprite->gameObject()->activeSelf());
    EXPECT_EQ(row1, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_FALSE(page->noneLabels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(page->noneLabels[2]->gameObject()->activeSelf());
    EXPECT_EQ(page->tierRows[1][0]->GetSpriteName(), std::string(n::kModule79TierSpritePrefix) + "2");
    // A record without its configured row ends the fill before the models.
    EXPECT_EQ(page->modelBName, "");
    // The second model is asked for from the bundle its number names (the
    // development data has no model bundles to serve here).
    record->rowKey = 79001;
    record->secondModel = 600000001;
    framework::Send(AppFacade::Instance(), Module79Note::ExtraArrived, record);
    const std::string path = framework::AssetPaths::BundlePath("600000001", n::kModule79ModelFolder);
    auto& loader = framework::ResourceLoader::Instance();
    bool asked = loader.queued().count(path) > 0 || loader.Loaded(path) != nullptr;
    for (const auto& pending : loader.loading()) asked = asked || pending->path() == path;
    EXPECT_TRUE(asked) << "no load of " << path;
    EXPECT_EQ(page->modelBName, "600000001");
    window->Close();
    EXPECT_FALSE(page->modelB) << "the models go with the window";
}

TEST_P(Module78OnTheServer, Module77ShowsItsEntriesAndClaimsTheFirst) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule77InfoCommand\n"
                                 "  reply Msg0597 0 states=[1,0] remaining=[5,0] totals=[30,30] extra=2\n"
                                 "on message 596\n"
                                 "  expect Msg0596 entryIndex=0\n"
                                 "  send kModule77ReplyBId 0\n");
    Connect(server);
    support::NotificationRecorder claimable({Module77Note::Claimable.Name()});
    Module77Window* window = OpenWindow<Module77Window>(n::kModule77WindowName);
    ASSERT_NE(window, nullptr);
    auto info = server.WaitForFrame(n::kModule77InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(info) << "no info request";
    EXPECT_EQ(info->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return Module77Data::entries.size() == 2; })) << "no entries";
    Pump(10);
    ASSERT_TRUE(window->panel);
    ASSERT_EQ(window->panel->cells.size(), 2u);
    Module77Cell& first = *window->panel->cells[0];
    Module77Cell& second = *window->panel->cells[1];
    EXPECT_EQ(first.button->text, "领取");
    EXPECT_TRUE(first.button->isEnabled);
    EXPECT_EQ(Text(first.remainingLabel.get()), "剩余5次");
    EXPECT_EQ(second.button->text, "前往");
    EXPECT_TRUE(second.button->isEnabled);
    EXPECT_EQ(Text(second.remainingLabel.get()), "已领2/30天");
    // The three rules lines keep the lower pane's box and, fitting in it,
    // print at the label's own size: three lines of 20 and two gaps of 10.
    uikit::UILabel& rules = *window->panel->information;
    EXPECT_EQ(rules.GetWidth(), 452);
    EXPECT_EQ(rules.GetHeight(), 166);
    EXPECT_GE(rules.GetPrintedSize().y, 3 * 20 + 2 * 10);
    ASSERT_FALSE(claimable.entries.empty());
    EXPECT_EQ(*claimable.entries.back().body.TryAs<bool>(), true);
    support::CompareWithGolden(GoldenDir(), "module77_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    first.OnClick(nullptr);
    net::Msg0596 claim;
    claim.entryIndex = 0;
    auto sent = server.WaitForFrame(596, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    // The claim's reply asks for the entries again.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule77InfoCommand, [&] { Pump(); }, 2))
        << "no second info request";
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module78OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
