// The modules' installed links that reach windows: Module70's ranking row
// of Module71's list (all white, re-laid out, a separator line), Module73's
// calls into Module96's state and Module20's count window, Module20's
// picker in Module75, Module65's calls into Module44's popup queue and
// Module52's name panel, Module70's scene with the own link's bar,
// Module73's use of an item in Module92's purchase popup, and the HUD's
// panels of Module70 and Module71.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/instance/InfoPanel.h"
#include "features/instance/Instance.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/module44/Module44.h"
#include "features/module44/Module44Data.h"
#include "features/module52/Module52.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65PagedListWindow.h"
#include "features/module65/Module65Records.h"
#include "features/module69/Module69Data.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70Hud.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70RankCell.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Window.h"
#include "features/module72/Module72.h"
#include "features/module73/Module73.h"
#include "features/module73/Module73Names.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module92/Module92.h"
#include "features/module92/Module92Names.h"
#include "features/module92/Module92Shared.h"
#include "features/module92/Module92Window.h"
#include "features/module96/Module96.h"
#include "features/module96/Module96State.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "scene/entity/ActorEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

const engine::Color kWhite(1, 1, 1, 1);

// The fixture registers the window modules, installs the links between them and keeps the four
// neighbour interfaces that the tests call. Each test then drives one module's interface and looks
// at the window or state of another. It is parametrised, so each test runs once per UI backend,
// and Unregister has to leave no service or static state behind for the next run.
class ModuleWindowLinks : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        // Reset here and again in Unregister, so that no Module65 state kept for an earlier test's
        // player is found for this one.
        Module65Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The id and name that the tests expect back through the scene interface; the own link
        // test also gives its actor this id.
        own_->EntityId = 5;
        own_->ExtraText = "云天行";
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule70();
        RegisterModule71();
        RegisterModule92();
        ui::GameObjectUtil::ResetCache();
        InstallModule70Services();
        InstallModule73Services();
        InstallModule75Services();
        InstallModule96Services();
        // The lookups must follow the installs, as they find only what is already there. A failed
        // one leaves a null pointer, which the tests assert on before use. Module20's interface
        // comes from the installs above too, although none of them carries its name.
        scene_ = engine::Service<IModule70Scene>::Find();
        module73_ = engine::Service<IModule73Neighbours>::Find();
        module96_ = engine::Service<IModule96Activity>::Find();
        module20_ = engine::Service<IModule20Neighbours>::Find();
    }
    // Left empty because these tests work through the installed services and register no proxies
    // of their own.
    void RegisterProxies() override {}
    void Unregister() override {
        // Each service is taken out with the same pointer that the lookup returned, and skipped if
        // the lookup found none.
        if (scene_) engine::Service<IModule70Scene>::Uninstall(scene_);
        if (module73_) engine::Service<IModule73Neighbours>::Uninstall(module73_);
        if (module96_) engine::Service<IModule96Activity>::Uninstall(module96_);
        if (module20_) engine::Service<IModule20Neighbours>::Uninstall(module20_);
        Module96State::Active = false;
        // The bar is a single shared object, so one left running by a test that stopped early
        // would show up as running in the next.
        scene::ActionProgressBar::Instance().End(false, false);
        ui::EntityRegistry::Clear();
        ui::GameObjectUtil::ResetCache();
        Module44Data::ResetForTests();
        framework::DataManager::Instance().LocalPlayer = nullptr;
        Module65Data::ResetForTests();
    }
    // Builds a row under the test root without a list around it. Build is called by hand, so the
    // labels can be read at once with no frames pumped. The game object keeps the row; the
    // returned pointer is valid only as long as that object lives.
    template <class Row>
    Row* MakeRow(const char* name) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(root_->transform(), false);
        auto row = go->AddComponent<Row>();
        row->Build();
        return row.get();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    IModule70Scene* scene_ = nullptr;
    IModule73Neighbours* module73_ = nullptr;
    IModule96Activity* module96_ = nullptr;
    IModule20Neighbours* module20_ = nullptr;
};

// Records each opener and counts the closes. Closing doesn't forget the opener, so OpenedBy still
// gives the last one afterwards, or an empty string if nothing was opened.
struct FakePicker : IModule75Picker {
    std::vector<std::string> opened;
    int closes = 0;
    void Open(const std::string& opener) override { opened.push_back(opener); }
    std::string OpenedBy() const override { return opened.empty() ? "" : opened.back(); }
    void Close() override { ++closes; }
};

}  // namespace

// The same state is shown in a plain state row and in Module70's rank row, so the plain one serves
// as the measure for what the rank row changes.
TEST_P(ModuleWindowLinks, Module70RankRowsAreWhiteReLaidOutAndLinedAlsoForTheOwnRow) {
    // The own player's state gets the same id as the row's, 9, which is what makes this the own
    // row.
    Module65StateOf(*own_).Id = 9;
    Module65State state;
    state.Id = 9;
    state.Name = "云天行";
    state.Level = 40;
    state.Points = 1200;
    auto* base = MakeRow<Module69StateRow>("BaseRow");
    auto* row = MakeRow<Module70RankCell>("RankRow");
    base->HookB(engine::Value(state));
    row->HookB(engine::Value(state));
    // Checked first, because white labels in the rank row prove something only if the base row
    // really colours the own row.
    ASSERT_NE(base->NameLabel->GetColor(), kWhite) << "the state row marks the own row";
    for (uikit::UILabel* label : {row->NumberLabel.get(), row->NameLabel.get(), row->LevelLabel.get(),
                                  row->PointsLabel.get(), row->RowValueLabel.get(), row->GroupLabel.get()})
        EXPECT_EQ(label->GetColor(), kWhite) << label->gameObject()->name();
    EXPECT_EQ(row->NameLabel->GetText(), "云天行");

    struct Place {
        uikit::UILabel* label;
        engine::Vector3 at;
    };
    // Five labels have places of their own in the rank row. The level label isn't moved, so it is
    // compared with the base row's and not with fixed numbers.
    for (const Place& p : {Place{row->NumberLabel.get(), {113, -2, 0}}, Place{row->NameLabel.get(), {222, -2, 0}},
                           Place{row->GroupLabel.get(), {361, -2, 0}}, Place{row->PointsLabel.get(), {504, -2, 0}},
                           Place{row->RowValueLabel.get(), {649, 0, 0}},
                           Place{row->LevelLabel.get(), base->LevelLabel->transform()->localPosition()}})
        EXPECT_EQ(p.label->transform()->localPosition(), p.at) << p.label->gameObject()->name();
    // The row's background serves as the separator: a strip 735 wide and 12 high, placed below the
    // labels.
    EXPECT_EQ(row->Background->GetSpriteName(), n::kModule70RankLineSprite);
    EXPECT_EQ(row->Background->transform()->localPosition(), engine::Vector3(337, -24, 0));
    EXPECT_EQ(row->Background->GetWidth(), 735);
    EXPECT_EQ(row->Background->GetHeight(), 12);
}

TEST_P(ModuleWindowLinks, Module73ReachesModule96AndModule20sCountWindow) {
    ASSERT_NE(module73_, nullptr);
    ASSERT_NE(module96_, nullptr);
    // Read before and after the flag changes, so an answer that is fixed either way would fail.
    EXPECT_FALSE(module96_->Module96Active());
    Module96State::Active = true;
    EXPECT_TRUE(module96_->Module96Active());

    module73_->OpenPurchaseView(nullptr);
    EXPECT_EQ(Module20Runner::Existing(), nullptr) << "no item opens nothing";
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = "300001";
    item->count = 3;
    module73_->OpenPurchaseView(item);
    Module20View* view = Module20Runner::Existing();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->item, item);
    // The view isn't under the test root's care here, so it is destroyed by hand, and the pump
    // lets that destruction happen before the teardown.
    engine::Object::Destroy(view->gameObject());
    Pump();
}

TEST_P(ModuleWindowLinks, Module70SeesTheOwnCharacterAndOpensTheDetailPopupOnce) {
    ASSERT_NE(scene_, nullptr);
    // Set to 0 on purpose, so that a real status of 0 can be told from the -1 given when there is
    // no own character.
    own_->Field13 = 0;
    EXPECT_EQ(scene_->OwnEntityId(), 5);
    EXPECT_EQ(scene_->OwnName(), "云天行");
    EXPECT_EQ(scene_->OwnStatusValue(), 0);
    // No entity was registered, so 404 stands for an unknown one: the queries answer false or an
    // empty name, and the replacement must pass without effect.
    EXPECT_FALSE(scene_->HasEntity(404));
    float x = 1, z = 1;
    EXPECT_FALSE(scene_->GroundPoint(404, x, z)) << "an entity the registry does not hold has no ground point";
    EXPECT_EQ(scene_->ModelName(404), "");
    scene_->ReplaceModel(404, "m", "t");  // nothing to replace
    EXPECT_FALSE(scene_->DetailPopupShown());
    scene_->ShowDetailPopup();
    EXPECT_TRUE(scene_->DetailPopupShown());
    engine::Object::Destroy(ui::ConfigDetailPopup::instance->gameObject());
    Pump();
    // The fixture still holds the player object; only the shared pointer to it goes. The answers
    // change at once, so the scene reads the current player on each call and keeps none.
    framework::DataManager::Instance().LocalPlayer = nullptr;
    EXPECT_EQ(scene_->OwnStatusValue(), -1) << "no own character is not status 0";
    EXPECT_EQ(scene_->OwnEntityId(), 0);
}

// The link onto the own character stands it at the link's ground point
// under a six-second bar on the screen's UI object; the link's removal
// ends the bar.
TEST_P(ModuleWindowLinks, TheOwnLinksBarStandsOnTheScreenForSixSecondsUntilTheLinkGoes) {
    ASSERT_NE(scene_, nullptr);
    scene_->BeginOwnLink(10, 20);  // no own entity: nothing
    EXPECT_FALSE(scene::ActionProgressBar::Instance().IsRunning());
    // Player data alone isn't enough for the link. It needs an entity in the registry under the
    // own id, which is why the same call did nothing above.
    auto actor = std::make_shared<scene::ActorEntity>();
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = own_->EntityId;
    actor->SetEntityData(data);
    ui::EntityRegistry::Add(actor);
    actor->EnsureRoot();
    scene_->BeginOwnLink(812.9f, 433.2f);
    scene::ActionProgressBar& bar = scene::ActionProgressBar::Instance();
    ASSERT_TRUE(bar.IsRunning());
    // The bar counts in steps and not in seconds, so six seconds are six times kStepsPerSecond.
    EXPECT_FLOAT_EQ(bar.total, 6 * scene::ActionProgressBar::kStepsPerSecond);
    // The ground point becomes a cell by dropping the fraction: 812.9 gives 812, where rounding
    // would give 813.
    EXPECT_EQ(data->MapX, 812);
    EXPECT_EQ(data->MapY, 433);
    ASSERT_TRUE(bar.bar);
    ASSERT_NE(ui::GameObjectUtil::FindCached1(), nullptr);
    EXPECT_EQ(bar.bar->transform()->parent(), ui::GameObjectUtil::FindCached1()->transform());
    EXPECT_EQ(bar.bar->transform()->localPosition(), engine::Vector3(-80, 150, 0));
    EXPECT_EQ(bar.bar->transform()->localEulerAngles(), engine::Vector3(0, 0, 0));
    scene_->EndOwnLink();
    EXPECT_FALSE(bar.IsRunning());
    // A ground point at the server's int32 ends, through float (2^31 is
    // past the range): the cell at the range's ends.
    scene_->BeginOwnLink(2147483648.0f, -2147483648.0f);
    // The value is held to the range before it is converted, as a float outside int32 has no
    // defined conversion in C++. 2147483648 is one too many and becomes 2147483647; -2147483648
    // just fits.
    EXPECT_EQ(data->MapX, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(data->MapY, std::numeric_limits<int32_t>::min());
    scene_->EndOwnLink();
    Pump();
    // Ending the link stops the bar at once, but its object is gone only after the pumped frames.
    EXPECT_FALSE(bar.bar);
}

// The item popup's use reaches Module92's purchase popup, which shows the
// item and its shop entry's price a moment later.
TEST_P(ModuleWindowLinks, Module73sItemUseOpensModule92sPurchasePopupWithTheItem) {
    ASSERT_NE(module73_, nullptr);
    module73_->StartDelayedItemAction(nullptr);
    EXPECT_FALSE(ui::ComponentRegistry::Instance().Get(n::kModule92PurchasePopupName, false))
        << "no item opens nothing";
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = "1300101";
    item->itemName = "青衫";
    item->count = 1;
    auto shop = std::make_shared<Module92Entry>();
    shop->ItemId = "1300101";
    shop->Tab = 1;
    shop->Price = 10;
    // The price travels with the item: the popup receives no shop entry of its own, only the item
    // that points to this one.
    item->shopRecord = shop;
    module73_->StartDelayedItemAction(item);
    auto* popup = dynamic_cast<Module92PurchasePopup*>(
        ui::ComponentRegistry::Instance().Get(n::kModule92PurchasePopupName, false));
    ASSERT_NE(popup, nullptr);
    // The item is there as soon as the popup is, while the labels are filled later. That is why
    // the texts below are waited for and this isn't.
    EXPECT_EQ(popup->item, item);
    // The name in the item's quality colour.
    const std::string name = ui::ItemUtil::ColoredNameById(item->IdText);
    // The label itself may not be built yet, so the condition tests it before reading its text on
    // each round.
    ASSERT_TRUE(RunUntil([&] { return popup->nameLabel && popup->nameLabel->GetText() == name; }));
    EXPECT_NE(popup->unitPriceLabel->GetText().find("10"), std::string::npos) << popup->unitPriceLabel->GetText();
}

// The HUD's map panels make Module70's event panel on map 70301 and
// Module71's rank board on maps 30501 and 30502 by their class names.
TEST_P(ModuleWindowLinks, TheHudsMapPanelsMakeModule70sEventPanelAndModule71sRankBoard) {
    Module82MapPanels panels(root_->gameObject());
    using P = Module82MapPanels;
    // The rule that picks a panel for a map and the making of the panel are checked apart: RuleFor
    // only answers, and the panels below are switched on by hand.
    EXPECT_EQ(P::RuleFor(1, 70301, false).show, P::Module70Panel);
    EXPECT_EQ(P::RuleFor(1, 30501, false).show, P::Module71Panel);
    panels.Toggle(P::Module70Panel, true);
    panels.Toggle(P::Module71Panel, true);
    Pump();
    ASSERT_TRUE(panels.Shown(P::Module70Panel));
    ASSERT_TRUE(panels.Shown(P::Module71Panel));
    EXPECT_TRUE(Module70EventPanel::Instance);
    EXPECT_NE(Module71RankBoard::Instance(), nullptr);
    // Hidden and pumped while the modules are still registered, so that the panels are gone before
    // the fixture undoes its setup.
    panels.HideAll();
    Pump();
}

TEST_P(ModuleWindowLinks, TheHudsMapPanelsMakeTheInfoPanelAndCloseItWhenHidden) {
    // The fixture doesn't register this module, and the panel is made by its class name, so the
    // registration has to come first.
    RegisterInstance();
    Module82MapPanels panels(root_->gameObject());
    using P = Module82MapPanels;
    panels.Toggle(P::InfoPanel, true);
    Pump();
    ASSERT_TRUE(panels.Shown(P::InfoPanel));
    auto* info = dynamic_cast<InfoPanel*>(panels.panels[P::InfoPanel].get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->transform()->localPosition(), engine::Vector3(-142, 112, 0));
    // A planted value: finding 0 after the hide shows that the panel's closing ran, and not merely
    // that its object was switched off.
    InfoPanel::MapNumberValue = 7;
    panels.HideAll();
    Pump();
    EXPECT_FALSE(panels.Shown(P::InfoPanel));
    EXPECT_EQ(InfoPanel::MapNumberValue, 0) << "the hide closes the panel";
}

TEST_P(ModuleWindowLinks, Module20sGiftWindowPicksInModule75sFirstList) {
    ASSERT_NE(module20_, nullptr);
    FakePicker picker;
    // Declared after the fake and so destroyed before it, which keeps the service from pointing at
    // a picker that no longer exists.
    engine::ScopedService<IModule75Picker> slot(&picker);
    module20_->OpenModule75Picker(n::kModule20PickerButtonName);
    module20_->CloseModule75Picker();
    EXPECT_EQ(picker.opened, std::vector<std::string>{n::kModule20PickerButtonName});
    EXPECT_EQ(picker.closes, 1);
    auto friendRecord = std::make_shared<framework::Module75Data>();
    friendRecord->Id = 42;
    // Goes into the first list of the own player's state, the one that the membership question
    // searches: 42 is then found and 43 isn't.
    Module75StateOf(*own_).list1.push_back(friendRecord);
    EXPECT_EQ(module20_->Module75Member(42), 1);
    EXPECT_EQ(module20_->Module75Member(43), 0) << "not in the first list: the gift window warns";
}

TEST_P(ModuleWindowLinks, Module65ReachesModule44Module52AndTheRankRowsOfModule70) {
    // These two links aren't part of the fixture's setup, so the test installs them itself and
    // takes them out at its end.
    InstallModule44Services();
    InstallModule52Services();
    auto* popups = engine::Service<IModule44Popups>::Find();
    auto* panel = engine::Service<IModule52NamePanel>::Find();
    auto* cells = engine::Service<IModule70RankCells>::Find();
    ASSERT_TRUE(popups && panel && cells);

    popups->AddModule44Popup("module44_pic");
    ASSERT_TRUE(Module44Data::popups);
    EXPECT_EQ(Module44Data::popups->size(), 1u);
    panel->CloseModule52Panel();  // no panel: nothing to close
    // Instance() creates the dialog when there is none, unlike the instance checked below, which
    // only tells whether one exists. The first pump lets it build, the second lets its removal
    // finish.
    Module52NameDialog::Instance();
    Pump();
    panel->CloseModule52Panel();
    Pump();
    EXPECT_FALSE(Module52NameDialog::instance) << "the taken name closes Module52's panel";

    ui::ScrollGrid grid(root_->gameObject(), ui::ScrollGrid::VERTICAL, "RankGrid", 0, 0, 785, 300);
    // Must come before Reload, because it settles which class the grid's cells are made of.
    cells->SetupModule70RankCells(grid, 56, 785, 340);
    Module65State state;
    state.Id = 3;
    state.Name = "雪见";
    grid.Reload({engine::Value(state)});
    // The list builds its cells over several frames, so the wait is the number of frames needed
    // for one row.
    Pump(test::ListBuildFrames(1));
    ASSERT_FALSE(grid.GetList()->cells.empty());
    EXPECT_NE(dynamic_cast<Module70RankCell*>(grid.GetList()->cells[0].get()), nullptr);
    // The grid goes first, while the service that set up its cells is still installed.
    grid.Destroy();
    Pump();

    engine::Service<IModule44Popups>::Uninstall(popups);
    engine::Service<IModule52NamePanel>::Uninstall(panel);
    engine::Service<IModule70RankCells>::Uninstall(cells);
}

// Runs every test above once for each backend and puts the backend's name into the test's name, so
// a failure shows which one it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ModuleWindowLinks, backendtest::BothBackends(), backendtest::BackendName);
