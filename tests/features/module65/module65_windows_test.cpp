// Module65's single windows with the development skin: the shop's buy check
// and dialog, the points reply and stock rows in the shop's cells, the
// ranking's pages and countdown, the choice window's states, the choice
// ranking's pages, the upgrade cells' levels, the swipe contest's slots and
// swipes, and the event panel; golden images of the main ones.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/items/BagGrid.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module08/Module08Data.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65EventPanel.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Proxy.h"
#include "features/module65/Module65Ranking.h"
#include "features/module65/Module65Shop.h"
#include "features/module65/Module65SingleWindows.h"
#include "features/module65/Module65Swipe.h"
#include "features/module65/Module65Upgrade.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/module82/Module82MapPanels.h"
#include "features/names/FeatureNames.h"
#include "features/windows/CountdownListEntry.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "net/messages/Msg0615.h"
#include "net/messages/Msg1042.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/UIFactory.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The ids in points_items fix the order of the shop's cells. The string stored under 200004 yields
// no cell, so the tests count three from four ids. points_value is the tab's kind: a points reply
// has to carry this 3 to be taken. Numbers are written as strings, and 200003 has an exchange list
// where the others have a price. Changing the price 100 or the remaining 5 of 200001 also changes
// the dialog's expected quantity and total.
constexpr const char* kShopTable = R"({
    "points_items": ["200001", "200002", "200003", "200004"],
    "points_value": "3",
    "points": {
        "200001": {"kind": "4", "points": "100", "level": "1", "count": "1", "remaining": "5"},
        "200002": {"kind": "4", "points": "250", "level": "9", "count": "2", "remaining": "0"},
        "200003": {"kind": "5", "exchange": [["200004", "3"], ["200001", "99"]], "count": "1", "remaining": "2"},
        "200004": "not an entry"}})";

// choice_rules is compared character for character by the choice test, so both texts have to
// change together.
constexpr const char* kModule65Table = R"({"upgrade_max_level": "5", "choice_rules": "每天三次选择机会。",
    "upgrade_help": "升级说明"})";

// Entry 7 leaves out levels 2 to 8 on purpose and ends at 10. The tests jump from a reached level
// 8 to the object "9", then to "10", and then one past the end, where level 11 has no object and
// the one of level 10 is read again. A first number of -1 in CostPair stands for no currency cost,
// which the test of the cost label relies on. Entry 8 has one level and stays untouched by the
// level reply.
constexpr const char* kUpgradeTable = R"({
    "Module65UpgradeKeys.IdList": ["7", "8"],
    "7": {"Module65UpgradeKeys.Name": "战旗",
          "1": {"Module65UpgradeKeys.CostPair": [1, 500], "Module65UpgradeKeys.PointsCost": 20,
                "Module65UpgradeKeys.LevelRequired": 2, "Module65UpgradeKeys.LevelText": "攻击+10"},
          "9": {"Module65UpgradeKeys.CostPair": [-1, 0], "Module65UpgradeKeys.PointsCost": 90,
                "Module65UpgradeKeys.LevelRequired": 3, "Module65UpgradeKeys.LevelText": "攻击+90",
                "Module65UpgradeKeys.PreviousLevelText": "攻击+90"},
          "10": {"Module65UpgradeKeys.CostPair": [1, 900], "Module65UpgradeKeys.PointsCost": 100,
                 "Module65UpgradeKeys.LevelRequired": 4, "Module65UpgradeKeys.LevelText": "攻击+100",
                 "Module65UpgradeKeys.PreviousLevelText": "攻击+100"}},
    "8": {"Module65UpgradeKeys.Name": "号角",
          "1": {"Module65UpgradeKeys.CostPair": [-1, 0], "Module65UpgradeKeys.PointsCost": 5,
                "Module65UpgradeKeys.LevelRequired": 1, "Module65UpgradeKeys.LevelText": "防御+5"}}})";

// Shared fixture. Much of the module's state is static, so Register builds a known start for each
// test and Unregister takes it down again. The tests then talk to the windows as the game does,
// through notifications and button handlers, and read the windows' public fields.
class Module65Windows : public features::test::ModuleWindowTest {
protected:
    // The item table is the one requested by name; the module's own three tables are put in by
    // Register from the literals above.
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        // Cleared before the test as well as after it, so that leftovers of another suite in the
        // same process cannot change the counts. Page and PageCount both start at 1: the choice
        // ranking's test expects one step forward to give page 2 and to ask for nothing.
        Module65Data::ResetForTests();
        Module65ShopStock::Entries.reset();
        Module08Data::Page = 1;
        Module08Data::PageCount = 1;
        // The tables have to be in place before a test opens a window, since the cells and texts
        // come from them. The shop's table goes under the shop window's own name.
        framework::ConfigTables::Instance().SetTableForTests(n::kModule65ShopWindowName,
                                                             framework::Json::Deserialize(kShopTable));
        framework::ConfigTables::Instance().SetTableForTests(n::kModule65WindowName,
                                                             framework::Json::Deserialize(kModule65Table));
        framework::ConfigTables::Instance().SetTableForTests(n::kModule65UpgradeTable,
                                                             framework::Json::Deserialize(kUpgradeTable));
        // The name is set in both places that hold it, and the ranking rows use the same text to
        // get their own row in green. Level 3 is the limit the buy check measures against: an
        // entry that needs 3 passes and one that needs 4 is refused.
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->ExtraText = "云天行";
        Module65StateOf(*own_).Name = "云天行";
        Module65StateOf(*own_).Level = 3;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule65SingleWindows();
        // Module65's command, once registered in the run, needs its proxy for
        // the windows' requests (not connected: what it sends is dropped).
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>());
    }
    // Empty because Register already adds the single proxy these tests use; Unregister removes
    // that one by name.
    void RegisterProxies() override {}
    // Undoes Register and also drops what a test may leave behind when an ASSERT ends it early:
    // the swipe window's open flag, the event panel, the shop's stock and pending notices. The
    // data manager's pointer is cleared because it would otherwise keep this test's player for the
    // next one.
    void Unregister() override {
        framework::AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        Module65SwipeWindow::IsOpen = false;
        Module65EventPanel::DestroyInstance();
        framework::DataManager::Instance().LocalPlayer = nullptr;
        Module65ShopStock::Entries.reset();
        Module65Data::ResetForTests();
        ui::NoticeManager::Clear();
    }
    // The text of the latest notice ("" without one).
    static std::string LastNotice() {
        // A waiting notice is newer than one on screen, so the queue is looked at first and the
        // active notices after it. The label is searched among inactive children too, so a notice
        // whose label is not active yet still gives its text.
        auto& m = ui::NoticeManager::Instance();
        if (!m.queue.empty()) return m.queue.back();
        if (m.active.empty() || !m.active.back()) return "";
        auto label = m.active.back()->gameObject()->GetComponentInChildren<uikit::UILabel>(true);
        return label ? label->GetText() : "";
    }
    // The text must not be empty, because find("") succeeds in any string and a missing text id
    // would then pass as a shown notice. A substring is enough, so the notice may have more around
    // the text.
    static bool Notified(int32_t id) {
        const std::string text = framework::TextTable::GetTextById(id);
        return !text.empty() && LastNotice().find(text) != std::string::npos;
    }
    // Gives null when the window does not open. A helper that returns a value cannot use ASSERT,
    // so each caller has to check the pointer before using it.
    Module65ShopWindow* OpenShop() {
        auto* shop = OpenWindow<Module65ShopWindow>(n::kModule65ShopWindowName);
        if (!shop) return nullptr;
        Pump(30);  // the tab is loaded 0.5 s after the build
        return shop;
    }
    // Builds the reply in the form the shop receives it: the kind under Alpha, the points under
    // Epsilon, and for each row a message with the item id first and the remaining count second.
    // It goes through the facade, so the shop's own handling of the notification is tested as
    // well. The rows keep their order, which matters when an id comes twice.
    static void SendPoints(int32_t kind, int32_t points, std::vector<std::pair<int32_t, int32_t>> rows) {
        std::vector<engine::Value> list;
        for (auto [id, left] : rows) {
            auto m = std::make_shared<net::Msg1042>();
            m->first = id;
            m->second = left;
            list.emplace_back(m);
        }
        Module65KeyTable body{
            {Module65Keys::Alpha, kind}, {Module65Keys::Epsilon, points}, {Module65Keys::Items, list}};
        AppFacade::Instance().SendNotification(Module65Notes::ShopPointsArrived, engine::Value(body));
    }
    // Gives the cells of the wanted type in list order and skips others. A missing grid, or one
    // whose list is not built yet, gives an empty vector, so callers check the size first. The
    // pointers do not own the cells: collect them again after the list is rebuilt.
    template <class Cell>
    static std::vector<Cell*> CellsOf(ui::ScrollGrid* grid) {
        std::vector<Cell*> cells;
        if (grid && grid->GetList())
            for (const auto& c : grid->GetList()->cells)
                if (auto* cell = dynamic_cast<Cell*>(c.get())) cells.push_back(cell);
        return cells;
    }
    // Kept by the fixture so that a test can change the player's state while it runs, as the
    // choice test does with StateId.
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

// ---------------------------------------------------------------- shop

// The tab bar's group 13 is the shop's: a press on its entry loads that tab
// in the open shop.
TEST_P(Module65Windows, TheTabBarsGroup13LoadsTheShopsTab) {
    // Minimal services for the bar: input is allowed and the catalogue gives no answer, so neither
    // stops the press under test.
    struct Bar : ui::IShortcutBarServices {
        bool GuideInputEnabled() const override { return true; }
        std::optional<bool> CatalogSetHoldsOne(int32_t) const override { return std::nullopt; }
    } services;
    // Installed for this scope. The services object is declared first and is therefore destroyed
    // last, so the installed pointer stays valid up to the removal.
    engine::ScopedService<ui::IShortcutBarServices> installed{&services};
    ui::GameGlobals::LastClickTime = -100;  // no press just before
    // No feature badges configured.
    struct NoBadges {
        // Both are filled with empty containers rather than left unset, so lookups find a
        // configuration that has nothing in it.
        NoBadges() {
            ui::FeatureBadgeState::WindowNames.emplace();
            ui::FeatureBadgeState::States.emplace();
        }
        // Runs in the destructor so that a failed ASSERT, which returns from the test at once,
        // still puts the badges back.
        ~NoBadges() { ui::FeatureBadgeState::ResetForTests(); }
    } noBadges;
    Module65ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // An unknown tab key empties the grid. Without this step the three cells of the default tab
    // would already be there, and the press could not be shown to have loaded them.
    shop->LoadTab("none");
    ASSERT_TRUE(CellsOf<Module65ShopCell>(shop->grid.get()).empty());
    auto bar = ui::UIFactory::AddChildComponent<ui::WindowShortcutBar>(shop->gameObject(), 0, 0, 0);
    // The bar starts with "none" as its current entry too, so the default tab is a real change and
    // not a press on the entry already chosen.
    bar->SetTarget(13, "none");
    Pump(2);
    ui::SpriteButton* entry = bar->FindChildComponent(n::kModule65ShopDefaultTab);
    ASSERT_NE(entry, nullptr) << "the group's one entry is the default tab";
    bar->OnEntryClick(entry->gameObject());
    EXPECT_EQ(shop->tabKey, n::kModule65ShopDefaultTab);
    // The list builds its cells over several frames, so the wait is worked out from the three
    // cells expected.
    Pump(test::ListBuildFrames(3));
    EXPECT_EQ(CellsOf<Module65ShopCell>(shop->grid.get()).size(), 3u);
    EXPECT_EQ(bar->currentWindow, n::kModule65ShopDefaultTab);
}

// The quantity is the whole number of purchases the points allow, kept between 1 and what remains.
// 950 / 100 gives 9: with 5 left it becomes 5, with 20 left it stays 9. 50 / 100 gives 0 and is
// raised to 1. A price of 0 also gives 1 and must not end in a division by zero.
TEST_P(Module65Windows, TheBuyQuantityStartsAtWhatThePointsBuyWithinWhatRemains) {
    struct Case {
        int32_t points, price, remaining, quantity;
    } cases[] = {{950, 100, 5, 5}, {950, 100, 20, 9}, {50, 100, 5, 1}, {300, 0, 5, 1}, {100, 100, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Module65StartQuantity(c.points, c.price, c.remaining), c.quantity)
            << c.points << " points at " << c.price << " with " << c.remaining << " left";
}

TEST_P(Module65Windows, TheShopShowsItsTabAndTheDialogOffersWhatThePointsBuy) {
    // Created before the shop opens, because the request for the tab's points is sent while the
    // tab loads and would be missed later.
    support::NotificationRecorder recorder(
        {Module65Notes::ShopPointsRequest, Module65Notes::ShopBuy, Module65Notes::ShopCellShown});
    Module65ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Module65ShopWindow::Instance(), shop);
    auto cells = CellsOf<Module65ShopCell>(shop->grid.get());
    ASSERT_EQ(cells.size(), 3u) << "the node that is no entry is skipped";
    // Read from points_value in the table, where it is the string "3". The same number returns in
    // the points request, in the accepted reply and in the buy message.
    EXPECT_EQ(shop->tabValue, 3);
    ASSERT_TRUE(shop->jumpPanel);
    EXPECT_EQ(shop->jumpPanel->layoutValueA, -0.44f);
    EXPECT_EQ(shop->jumpPanel->layoutValueB, 1.5f);
    // Last gives null until the first such notification, so it is tested before it is read.
    ASSERT_TRUE(RunUntil([&] {
        return recorder.Last<int32_t>(Module65Notes::ShopPointsRequest) &&
               *recorder.Last<int32_t>(Module65Notes::ShopPointsRequest) == 3;
    })) << "the tab's points are asked for";
    // The table says 5 for this item, but the label stays empty until the reply gives a count, so
    // a player does not see an outdated number.
    EXPECT_EQ(cells[0]->remainingLabel->GetText(), "") << "the configured count is not shown";
    // Points of another kind change nothing; the tab's own set points and stock.
    SendPoints(1, 5000, {{200001, 1}});
    EXPECT_EQ(shop->points, 0);
    // The same id comes twice, with 4 and then 5, to show that rows are applied in order. 200002
    // is left out of this reply.
    SendPoints(3, 950, {{200001, 4}, {200001, 5}, {200003, 2}});
    EXPECT_EQ(shop->points, 950);
    EXPECT_EQ(shop->pointsLabel->GetText(), framework::TextTable::GetTextById(100658) + "950");
    EXPECT_EQ(cells[0]->entry->Remaining, 5) << "the later row of an item wins";
    EXPECT_EQ(cells[0]->remainingLabel->GetText(), framework::TextTable::GetTextById(100655) + "5");
    // The stock holds the new count as well as the cell. TryBuy starts from an id and looks the
    // entry up there, so the two have to agree.
    EXPECT_EQ((*Module65ShopStock::Entries)["200001"].Remaining, 5);
    // A few frames let the changed labels reach the picture before it is compared.
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module65_shop", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The buy check measures the price against SharedCount, not against the shop's points field,
    // so the test sets it to the same 950.
    Module65Data::SharedCount = 950;
    Module65ShopStock::TryBuy("200001");
    Module65BuyDialog* dialog = Module65BuyDialog::Existing();
    ASSERT_NE(dialog, nullptr);
    Pump(10);
    // The dialog uses the rule of the start quantity: 950 / 100 gives 9, cut to the 5 from the
    // reply. The input's maximum is the same 5, and the total is 5 times 100, which is 500.
    EXPECT_EQ(dialog->Quantity(), 5) << "950 points buy 9, 5 remain";
    EXPECT_EQ(dialog->quantityInput->maxValue, 5);
    EXPECT_EQ(dialog->quantityInput->transform()->localPosition(), engine::Vector3(95, -35, 0));
    EXPECT_EQ(dialog->quantityInput->fieldWidth, 130);
    EXPECT_EQ(dialog->quantityInput->fieldHeight, 25);
    EXPECT_EQ(dialog->totalLabel->GetText(), "500");
    // Confirm sends the dialog's present values: Alpha carries the tab's kind 3, Gamma the item id
    // turned from a string into a number, and Beta the quantity 5.
    dialog->OnConfirm(nullptr);
    const auto* buy = recorder.Last<Module65KeyTable>(Module65Notes::ShopBuy);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->at(Module65Keys::Alpha).As<int32_t>(), 3);
    EXPECT_EQ(buy->at(Module65Keys::Gamma).As<int32_t>(), 200001);
    EXPECT_EQ(buy->at(Module65Keys::Beta).As<int32_t>(), 5);

    // The frame after Close lets the window go; after it Instance has to give null, and the shop
    // pointer must not be used again.
    shop->Close();
    Pump();
    EXPECT_EQ(Module65ShopWindow::Instance(), nullptr) << "a closed shop is not reached any more";
}

// A tap on a cell's item opens the item panel whose buy action ("UseById")
// starts the purchase of that entry; the cell hides the item's count.
TEST_P(Module65Windows, ATapOnAShopItemOpensTheItemPanelWhoseBuyActionOpensTheDialog) {
    // The tap reaches the item panel by its registered name and through the two services below, so
    // all three have to be in place before the cell is tapped.
    ItemDetailWindow::RegisterType();
    engine::ScopedService<ui::IItemCellHooks> hooks{&TheItemCellHooks()};
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    // A static flag, set before the tap and set again at the end so that the tests that follow
    // start with the helper ready.
    WindowOpenHelper::ready = true;
    Module65ShopWindow* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Gives the entry 5 remaining and the player enough points, so that the buy check lets the
    // dialog open at the end.
    SendPoints(3, 950, {{200001, 5}});
    Module65Data::SharedCount = 950;
    auto cells = CellsOf<Module65ShopCell>(shop->grid.get());
    ASSERT_FALSE(cells.empty());
    Module65ShopCell* cell = cells[0];
    ASSERT_TRUE(cell->itemIcon);
    EXPECT_FALSE(cell->itemIcon->IsCountLabelShown());
    cell->itemIcon->HandleTap();
    ItemDetailWindow* panel = nullptr;
    // The panel builds its buttons a moment after it is asked for.
    ASSERT_TRUE(RunUntil([&] {
        // The cast gives null both for no component and for another type. The loop therefore goes
        // on until the right panel exists and its buy slot is filled.
        panel = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
        return panel && panel->slots[ItemDetailWindow::UseById];
    })) << "the tap opens no item panel with the buy action";
    auto& buy = panel->slots[ItemDetailWindow::UseById];
    // The item panel alone must not start a purchase; this makes sure that the dialog found later
    // comes from the button.
    EXPECT_EQ(Module65BuyDialog::Existing(), nullptr);
    panel->OnButton(buy->gameObject());
    Pump(2);
    Module65BuyDialog* dialog = Module65BuyDialog::Existing();
    ASSERT_NE(dialog, nullptr) << "the buy action opens the purchase";
    EXPECT_EQ(dialog->entry->ItemId, cell->entry->ItemId);
    WindowOpenHelper::ready = true;
}

// Each refusal is reached by an entry that fails one condition and meets the others, so the notice
// shows which condition was tested.
TEST_P(Module65Windows, TheBuyCheckRefusesWithItsNotice) {
    // All cases share the id 200009, which is not in the shop's table, and the same exchange need
    // of three 200004. The entries of kind 4 carry that need too and still pass, so the exchange
    // list counts for kind 5 alone.
    auto entry = [](int32_t kind, int32_t remaining, int32_t level, int32_t price) {
        Module65ShopEntry e;
        e.ItemId = "200009";
        e.Kind = kind;
        e.Remaining = remaining;
        e.LevelRequired = level;
        e.PointsPrice = price;
        e.ExchangeItems = {{"200004", 3}};
        return e;
    };
    // In order: nothing remains; level 4 is needed and the player has 3; 9999 points are needed
    // and there are 100; the exchange items are missing. The last two open the dialog: a remaining
    // count of -1 does not count as sold out, and a needed level equal to the player's own is
    // enough.
    struct Case {
        Module65ShopEntry e;
        int32_t notice;  // 0: the dialog opens
    } cases[] = {{entry(4, 0, 0, 10), 100708}, {entry(4, 5, 4, 10), 100664}, {entry(4, 5, 0, 9999), 100663},
                 {entry(5, 5, 0, 0), 105494},  {entry(4, -1, 0, 10), 0},     {entry(4, 5, 3, 10), 0}};
    Module65Data::SharedCount = 100;
    for (const Case& c : cases) {
        // Without this the notice of the case before could still be the latest one and satisfy the
        // check.
        ui::NoticeManager::Clear();
        // Storing under the same id replaces the entry of the case before, so TryBuy finds the
        // present one.
        Module65ShopStock::Store(c.e);
        Module65ShopStock::TryBuy(c.e.ItemId);
        if (c.notice != 0) {
            EXPECT_TRUE(Notified(c.notice))
                << "kind " << c.e.Kind << " remaining " << c.e.Remaining << ": " << LastNotice();
        } else {
            EXPECT_EQ(LastNotice(), "") << "remaining " << c.e.Remaining;
            ASSERT_NE(Module65BuyDialog::Existing(), nullptr);
            // The dialog of the case before may still exist, so its being there proves little. The
            // remaining count, -1 and then 5, shows that it was filled with this entry.
            EXPECT_EQ(Module65BuyDialog::Existing()->entry->Remaining, c.e.Remaining);
        }
    }
    ui::NoticeManager::Clear();
    Module65ShopStock::TryBuy("not shown");
    Module65ShopStock::TryBuy("");
    EXPECT_EQ(LastNotice(), "") << "an unknown item is passed over";
}

// ---------------------------------------------------------------- ranking

TEST_P(Module65Windows, TheRankingAppendsPagesEscapesNamesAndItsCountdownStopsAtZero) {
    // The picture at the top is a file of the development sample.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    // Puts the data path back in the destructor, so an ASSERT that leaves the test early does not
    // pass the sample folder on to other tests.
    struct PathReset {
        ~PathReset() { engine::Application::SetPersistentDataPath(""); }
    } pathReset;
    support::NotificationRecorder recorder({Module65Notes::RankPageRequest});
    auto* window = OpenWindow<Module65RankWindow>(n::kModule65RankWindowName);
    ASSERT_NE(window, nullptr);
    Pump();
    // Opening the window asks for page 1 by itself, without any press.
    ASSERT_NE(recorder.Last<int32_t>(Module65Notes::RankPageRequest), nullptr);
    EXPECT_EQ(*recorder.Last<int32_t>(Module65Notes::RankPageRequest), 1);
    // Stands in for the server's reply: the rows together with the seconds left, sent through the
    // facade so that the open window handles it.
    auto page = [](std::vector<Module65RankRecord> rows, int32_t seconds) {
        std::vector<engine::Value> list(rows.begin(), rows.end());
        Module65KeyTable body{{Module65Keys::RankRows, list}, {Module65Keys::RankSeconds, seconds}};
        AppFacade::Instance().SendNotification(Module65Notes::RankPageArrived, engine::Value(body));
    };
    // The second name starts with what the label would read as a colour code. Three seconds are
    // few enough to run the countdown to its end below.
    page({{1, "云天行", 980}, {2, "[ff0000]雪见", 870}}, 3);
    Pump(10);
    page({{3, "龙葵", 500}}, 3);
    Pump(10);
    auto cells = CellsOf<Module65RankCell>(window->grid.get());
    ASSERT_EQ(cells.size(), 3u) << "the second page is appended";
    EXPECT_EQ(cells[0]->nameLabel->color, engine::Color(0, 1, 0, 1)) << "the own row is green";
    EXPECT_EQ(cells[1]->nameLabel->color, engine::Color(1, 1, 1, 1));
    // The label has to hold the escaped form that Module65ShownName makes. The next check makes
    // sure that this form differs from the raw name; otherwise an escape that does nothing would
    // pass.
    EXPECT_EQ(cells[1]->nameLabel->GetText(), Module65ShownName("[ff0000]雪见"));
    EXPECT_NE(cells[1]->nameLabel->GetText(), "[ff0000]雪见") << "a name's brackets are no colour code";
    Pump(3);
    ASSERT_TRUE(window->backdrop);
    // Loading moves on when the resource loader is ticked, so the wait brings its own step: one
    // tick, then one frame.
    ASSERT_TRUE(support::RunUntil([&] { return window->backdrop->quad && window->backdrop->quad->mainTexture; },
                                  [&] {
                                      framework::ResourceLoader::Instance().Tick();
                                      Pump();
                                  }))
        << "the picture at the top loads from its file";
    support::CompareWithGolden(GoldenDir(), "module65_rank", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Three seconds count down to 0 and stop there.
    for (int i = 0; i < 6; ++i) window->OnTick();
    EXPECT_EQ(window->seconds, 0);
    const std::string zero = framework::FormatIndexedSafe(framework::TextTable::GetTextById(102425),
                                                          {framework::DateTimeText::Instance().FormatMinSec(0)});
    EXPECT_EQ(window->infoLabel->GetText(), zero);
    // Without the page store the last page is reached: a notice, no request.
    const size_t before = recorder.entries.size();
    window->OnNextPage();
    EXPECT_EQ(recorder.entries.size(), before);
    // Seconds 0: the opening times instead of a countdown.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule42ConfigTable,
        framework::Json::Deserialize(R"({"module65_schedule": {"start_times": [{"hour": 19, "minute": 5}],
                                                               "end_times": [{"hour": 20, "minute": 30}]}})"));
    // An empty page with 0 seconds makes the window read the schedule just set, so the table has
    // to be there first. Minutes are padded to two digits: hour 19 and minute 5 give 19:05. The
    // line ends with a line break.
    page({}, 0);
    EXPECT_EQ(window->infoLabel->GetText(), framework::TextTable::GetTextById(102431) + "19:05-20:30\n");
    window->Close();
}

// ---------------------------------------------------------------- choice

TEST_P(Module65Windows, TheChoiceFollowsTheEventStateAndSendsTheChosenOption) {
    // The picture is a file of the development sample.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    struct PathReset {
        ~PathReset() { engine::Application::SetPersistentDataPath(""); }
    } pathReset;
    support::NotificationRecorder recorder(
        {Module65Notes::ChoiceWindowReady, Module65Notes::ChooseOption, Module65Notes::LeaveChoice});
    auto* window = OpenWindow<Module65ChoiceWindow>(n::kModule65ChoiceWindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    // Comparing the whole list also shows that nothing was chosen or left while the window was
    // opening.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module65Notes::ChoiceWindowReady});
    // The rules text stands in the rules panel's clipped area, which drags it.
    ASSERT_TRUE(window->rulesPanel && window->rulesPanel->clipPanel);
    ASSERT_TRUE(window->rulesLabel) << "the rules fill the panel once it is built";
    EXPECT_EQ(window->rulesLabel->transform()->parent(), window->rulesPanel->clipPanel->transform());
    EXPECT_EQ(window->rulesLabel->GetText(), "每天三次选择机会。");
    auto pictureIn = [&] { return window->picture->quad && window->picture->quad->mainTexture; };
    ASSERT_TRUE(support::RunUntil(pictureIn, [&] {
        framework::ResourceLoader::Instance().Tick();
        Pump();
    })) << "the picture loads from its file";
    // Before any event state arrives the first option is selected and both buttons are off, so
    // nothing can be sent too early.
    EXPECT_EQ(window->selection, 1);
    EXPECT_FALSE(window->confirmEnabled);
    EXPECT_FALSE(window->leaveEnabled);
    // Hands the state and the choice to the window directly. The StateId on the player is a
    // separate input and has to be set before this call.
    auto apply = [&](int32_t state, int32_t choice) {
        window->Apply(Module65KeyTable{{Module65Keys::Eta, state}, {Module65Keys::Theta, choice}});
    };
    // Confirm needs StateId 40 together with state 0; with 41 it is off. State 1 turns on leave
    // instead, and 5 or -3 turn on neither. The choice counts from 0 and the selection from 1, so
    // 0, 1 and 2 give 1, 2 and 3. The choices 7 and -1 are out of range and keep the 3 of the case
    // before, so the order of the cases matters.
    struct Case {
        int32_t stateId, state, choice;
        bool confirm, leave;
        int32_t selection;
    } cases[] = {{40, 0, 0, true, false, 1},
                 {41, 0, 1, false, false, 2},
                 {40, 1, 2, false, true, 3},
                 {40, 5, 7, false, false, 3},
                 {40, -3, -1, false, false, 3}};
    for (const Case& c : cases) {
        Module65StateOf(*own_).StateId = c.stateId;
        apply(c.state, c.choice);
        EXPECT_EQ(window->confirmEnabled, c.confirm) << "state " << c.state;
        EXPECT_EQ(window->leaveEnabled, c.leave) << "state " << c.state;
        EXPECT_EQ(window->selection, c.selection) << "choice " << c.choice;
    }
    // Brings the window back to a state that can be confirmed, with the second option selected,
    // for the picture and for the press.
    Module65StateOf(*own_).StateId = 40;
    apply(0, 1);
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module65_choice", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->OnButton(window->confirmButton->gameObject());
    // The message carries the option counted from 0: selection 2 is sent as 1.
    ASSERT_NE(recorder.Last<int32_t>(Module65Notes::ChooseOption), nullptr);
    EXPECT_EQ(*recorder.Last<int32_t>(Module65Notes::ChooseOption), 1) << "the second option is 1";
    EXPECT_FALSE(static_cast<engine::Behaviour*>(window->option1.get())->enabled())
        << "the options stay off after a confirm";
    window->Close();
}

TEST_P(Module65Windows, TheChoiceRankingReplacesItsRowsAndStopsAtThePageCount) {
    support::NotificationRecorder recorder({Module65Notes::ChoiceRankPageRequest});
    auto* window = OpenWindow<Module65ChoiceRankWindow>(n::kModule65ChoiceRankWindowName);
    ASSERT_NE(window, nullptr);
    Pump();
    // Opening asks for the first page once. This count is the base for the check after NextPage.
    EXPECT_EQ(recorder.entries.size(), 1u);
    // This reply is a bare list of rows, unlike the other ranking's, which wraps its rows in a
    // table with the seconds.
    auto send = [](std::vector<CountdownListEntry> rows) {
        AppFacade::Instance().SendNotification(Module65Notes::ChoiceRankListArrived,
                                               engine::Value(std::vector<engine::Value>(rows.begin(), rows.end())));
    };
    // Three rows and then two: if the second page were appended there would be five cells, and if
    // old cells were kept there would be three. The player's name is second in the last page, so
    // the green row is cell 1.
    send({{1, "雪见", 30, 0}, {2, "云天行", 20, 0}, {3, "龙葵", 10, 0}});
    Pump(10);
    send({{1, "紫萱", 50, 0}, {2, "云天行", 40, 0}});
    Pump(10);
    auto cells = CellsOf<Module65ChoiceRankCell>(window->grid.get());
    ASSERT_EQ(cells.size(), 2u) << "a page replaces the rows";
    EXPECT_EQ(cells[1]->nameLabel->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(cells[0]->nameLabel->color, engine::Color(1, 1, 1, 1));
    // Page goes from 1 to 2 although PageCount is 1; the limit holds back the request and not the
    // number.
    window->NextPage();
    EXPECT_EQ(Module08Data::Page, 2);
    EXPECT_EQ(recorder.entries.size(), 1u) << "with one page nothing more is asked for";
    window->Close();
}

// ---------------------------------------------------------------- upgrade

TEST_P(Module65Windows, TheUpgradeCellsFollowTheLevelsAndStopAtTheMaximum) {
    support::NotificationRecorder recorder({Module65Notes::RequestCommand10100627, Module65Notes::UpgradeRequest});
    // Instance makes the window when there is none, while Existing only looks for one. The last
    // check of this test therefore uses Existing, as Instance would make a new window.
    Module65UpgradeWindow* window = Module65UpgradeWindow::Instance();
    window->ShowWindow();
    Pump(15);
    // Showing the window asks for the levels once; until the reply comes the cells stand at their
    // first level.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module65Notes::RequestCommand10100627});
    auto cells = CellsOf<Module65UpgradeCell>(window->grid.get());
    ASSERT_EQ(cells.size(), 2u);
    Module65Data::SharedCount = 95;
    // Each pair is an id and the level reached. 7 is at 8, so its cell moves on to 9; 99 matches
    // no cell and must be passed over.
    std::vector<engine::Value> levels{std::pair<int32_t, int32_t>(7, 8), std::pair<int32_t, int32_t>(99, 1)};
    AppFacade::Instance().SendNotification(Module65Notes::SharedListArrived,
                                           engine::Value(Module65KeyTable{{Module65Keys::Items, levels}}));
    ASSERT_TRUE(cells[0]->entry);
    EXPECT_EQ(cells[0]->entry->Level, 9) << "level 8 reached: the ninth level is next";
    EXPECT_EQ(cells[0]->entry->CostKind, -1);
    // The whole label is compared, so a currency line left in by mistake would fail. For level 9
    // it is the separator, the points text and 90.
    EXPECT_EQ(cells[0]->costLabel->GetText(),
              std::string(n::kModule65UpgradeLineSeparator) + framework::TextTable::GetTextById(100662) + "90")
        << "no currency line for kind -1";
    EXPECT_EQ(cells[1]->entry->Level, 1) << "an id without a cell changes nothing";
    // A result of 0 means that the label begins with this text; what follows it is left open.
    EXPECT_EQ(window->requirementLabel->GetText().find(framework::TextTable::GetTextById(100671)), 0u)
        << "the first cell is selected when its level arrives";
    EXPECT_GT(cells[0]->upgradeButton->depth, cells[0]->costLabel->GetDepth()) << "the button has its own depth";
    // A click on the cell that is already selected has to leave the requirement as it is.
    cells[0]->OnClick(nullptr);
    EXPECT_EQ(window->requirementLabel->GetText().find(framework::TextTable::GetTextById(100671)), 0u);
    Pump(3);
    support::CompareWithGolden(GoldenDir(), "module65_upgrade", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The shown level is the reached one plus 1. Reached 9 gives 10, which the table has. Reached
    // 10 gives 11, which it does not have, so the cell is marked as maxed.
    struct Case {
        int32_t reached, level;
        bool maxed;
    } cases[] = {{9, 10, false}, {10, 11, true}};
    for (const Case& c : cases) {
        cells[0]->SetLevel(c.reached, true, true);
        EXPECT_EQ(cells[0]->entry->Level, c.level) << "reached " << c.reached;
        EXPECT_EQ(cells[0]->maxed, c.maxed) << "reached " << c.reached;
    }
    EXPECT_EQ(cells[0]->costLabel->GetText(), framework::TextTable::GetTextById(10));
    EXPECT_EQ(cells[0]->entry->PointsCost, 100) << "at the end the last level object is read";
    // A maxed cell answers with the same text its cost label shows and sends nothing. Last looks
    // at everything recorded since the test began, so no request was sent earlier either.
    cells[0]->OnUpgrade(nullptr);
    EXPECT_TRUE(Notified(10));
    EXPECT_EQ(recorder.Last<std::string>(Module65Notes::UpgradeRequest), nullptr);
    // A maxed entry has no next requirement, so the label is emptied rather than left with the old
    // text.
    window->ShowEntry(cells[0]->entry.get());
    EXPECT_EQ(window->requirementLabel->GetText(), "");
    window->Close();
    Pump();
    EXPECT_EQ(Module65UpgradeWindow::Existing(), nullptr);
}

// The heads-up page's upgrade shortcut shows the upgrade window, made on its
// first use.
TEST_P(Module65Windows, TheUpgradeShortcutShowsTheUpgradeWindow) {
    auto go = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto cell = go->AddComponent<Module69ShortcutCell>();
    // The cell reads its id from data, so a table with just that one key is enough. It is joined
    // from the names' constants so that it follows them when they change.
    cell->SetData(framework::Json::Deserialize(std::string(R"({")") + n::kModule69ShortcutIdKey + R"(": ")" +
                                               n::kModule69Shortcut5 + R"("})"));
    // No window may exist before the click; otherwise the click could merely have found one that
    // was already open.
    ASSERT_EQ(Module65UpgradeWindow::Existing(), nullptr);
    cell->OnClick(nullptr);
    Module65UpgradeWindow* window = Module65UpgradeWindow::Existing();
    ASSERT_NE(window, nullptr) << "the shortcut made no upgrade window";
    EXPECT_TRUE(window->gameObject()->activeSelf());
    window->Close();
    Pump();
}

// ---------------------------------------------------------------- swipe contest

TEST_P(Module65Windows, TheSwipeContestCountsSwipesAndStopsOnRelease) {
    support::NotificationRecorder recorder({Module65Notes::RequestMsg0205});
    Module65SwipeWindow::Open();
    Module65SwipeWindow* w = Module65SwipeWindow::Instance();
    ASSERT_NE(w, nullptr);
    Pump(3);
    // The slots are all made when the window is built and are later only shown or hidden, so
    // slots[4] and slots[5] can be read even with a short list.
    ASSERT_EQ(w->slots.size(), 6u);
    // A list shorter than six fills what it has; an empty name hides its slot.
    auto entry = [](const char* name, int32_t score, int32_t look) {
        Module69Entry e;
        e.Name = name;
        e.Score = score;
        e.ExtraValue = look;
        return e;
    };
    // Four entries for six slots: 0, 2 and 3 have a name and are shown, 1 has an empty name and is
    // hidden, and 4 and 5 get no entry and are hidden too. A gap does not move the later entries
    // up.
    Module65SwipeWindow::ShowEntries(
        {entry("云天行", 12, 1), entry("", 0, 0), entry("雪见", 8, 2), entry("龙葵", 3, 1)});
    EXPECT_TRUE(w->slots[0]->gameObject()->activeSelf());
    EXPECT_FALSE(w->slots[1]->gameObject()->activeSelf());
    EXPECT_TRUE(w->slots[3]->gameObject()->activeSelf());
    EXPECT_FALSE(w->slots[3]->isLeft) << "slots 3 to 5 are on the right";
    EXPECT_FALSE(w->slots[4]->gameObject()->activeSelf());
    EXPECT_FALSE(w->slots[5]->gameObject()->activeSelf());

    // The area follows the UI root's scale: 300 units at a scale of 0.5 are 150 pixels.
    Module65SwipeArea area = Module65SwipeWindow::AreaOf(w->modelAnchor.get(), 300, 300);
    // The layout is 640 units high, so one unit is H / 640 pixels; a height of 320 would make the
    // 300 units 150 pixels. One pixel of difference is allowed for rounding.
    EXPECT_NEAR(area.Right - area.Left, 300 * float(H) / 640.0f, 1.0f);

    // The countdown is a banner over its background; shown
    // again, it keeps its text until the next tick.
    Module65SwipeWindow::StartCountdown(2);
    ASSERT_TRUE(w->countdownLabel);
    EXPECT_EQ(w->countdownLabel->GetFontSize(), 25);
    // Searched as a part of the text, because the first banner has more around the formatted
    // countdown; after a tick the label holds the formatted text alone.
    EXPECT_NE(w->countdownLabel->GetText().find(
                  framework::FormatIndexedSafe(framework::TextTable::GetTextById(104844), {"2"})),
              std::string::npos);
    EXPECT_TRUE(w->countdownHolder->transform()->Find(ui::NoticeManager::kNoticeBackgroundName));
    w->CountdownTick();
    EXPECT_FALSE(w->countdownHolder->activeSelf()) << "the tick that shows 1 takes the banner away";
    // Kept to show that starting again with 5 brings the banner back but does not write the label:
    // the old text stays until the next tick writes 4.
    const std::string shown = w->countdownLabel->GetText();
    Module65SwipeWindow::StartCountdown(5);
    EXPECT_TRUE(w->countdownHolder->activeSelf());
    EXPECT_EQ(w->countdownLabel->GetText(), shown);
    w->CountdownTick();
    EXPECT_EQ(w->countdownLabel->GetText(),
              framework::FormatIndexedSafe(framework::TextTable::GetTextById(104844), {"4"}));
    EXPECT_EQ(w->leftScoreLabel->GetEffectDistance(), engine::Vector2(1, 1));

    Module65SwipeWindow::StartSwiping();
    w->OnAreaPress(nullptr, true);
    // Written after the press, so that the samples are measured against these numbers and not
    // against the window's real place: x runs from 100 to 200 and y from 100 to 300.
    w->area = {100, 200, 300, 100};
    // 90 lies beyond the left edge and 210 beyond the right one. The horizontal swipe is counted
    // on the third sample, once the point is back between the edges.
    w->Sample({90, 150});
    w->Sample({210, 150});
    EXPECT_EQ(w->swipeCount, 0) << "two samples are not yet a swipe";
    w->Sample({150, 150});
    EXPECT_EQ(w->swipeCount, 1);
    // The count used up both edges. Touching the right one alone starts a new pair and adds
    // nothing.
    w->Sample({210, 150});
    EXPECT_EQ(w->swipeCount, 1) << "beyond the right edge again counts only after the left one";
    // 310 is above the area and 90 below it, with x at 150 between the sides. This pair is counted
    // on its second sample already, without a return into the area.
    w->Sample({150, 310});
    w->Sample({150, 90});
    EXPECT_EQ(w->swipeCount, 2) << "top and bottom make a vertical swipe";
    // The release ends the tracking and sends the total of 2, horizontal and vertical swipes
    // together, in one message.
    w->OnAreaPress(nullptr, false);
    ASSERT_NE(recorder.Last<int32_t>(Module65Notes::RequestMsg0205), nullptr);
    EXPECT_EQ(*recorder.Last<int32_t>(Module65Notes::RequestMsg0205), 2);
    // A click after the release does not restart the tracking.
    w->OnAreaClick(nullptr);
    // The same three points that made a swipe before; the count staying at 2 shows that tracking
    // is off.
    w->Sample({90, 150});
    w->Sample({210, 150});
    w->Sample({150, 150});
    EXPECT_EQ(w->swipeCount, 2);

    Module65SwipeWindow::ShowScores(0, 7, 7);
    Module65SwipeWindow::ShowResult();
    EXPECT_EQ(w->resultImageA->transform()->localPosition().x, 682) << "a tie puts the first image on the right";
    // 110 frames go past the 100 after which the window closes itself. From here on w points to a
    // window that is gone, so only static members are read.
    Pump(110);
    EXPECT_EQ(Module65SwipeWindow::Instance(), nullptr) << "the result closes the window 100 frames later";
    EXPECT_FALSE(Module65SwipeWindow::IsOpen);
}

// ---------------------------------------------------------------- event panel

TEST_P(Module65Windows, TheEventPanelShowsTheLastReply) {
    // Module82's map panels add it by its class name; leaving the map removes it.
    Module82MapPanels panels(root_->gameObject());
    // Switching the panel on through the map panels tests that the class name they use really
    // finds this panel.
    panels.Toggle(Module82MapPanels::SceneModelPanel, true);
    Module65EventPanel* panel = Module65EventPanel::Instance();
    ASSERT_NE(panel, nullptr) << "the map panels made no event panel";
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(-101, 33, 0));
    // The time and the flag vary; the other values stay the same, so a change in the value lines
    // can only come from the flag.
    auto reply = [](int32_t seconds, int32_t filled) {
        auto m = std::make_shared<net::Msg0615>();
        m->remainingSeconds = seconds;
        m->participants = 12;
        m->progress = 3;
        m->progressTotal = 9;
        m->infoValue = 4;
        m->detailFlag = filled;
        m->currentText = "[ff0000]x";
        return m;
    };
    // The first record shown folds Module82's feature menu back, once.
    struct Menu : scene::IModule82Hooks {
        // Counts the calls instead of folding anything, so a second fold would show up as 2.
        int collapsed = 0;
        void CollapseRefsPanel() override { ++collapsed; }
    } menu;
    engine::ScopedService<scene::IModule82Hooks> menuHooks{&menu};
    // A reply before the panel's parts are built is shown once they are.
    Module65EventPanel::Update(reply(2, 0));
    EXPECT_EQ(menu.collapsed, 0) << "nothing is shown before the parts are built";
    // The parts are built within these two frames, and the reply kept from before is then shown
    // without being sent again.
    Pump(2);
    EXPECT_EQ(menu.collapsed, 1);
    EXPECT_EQ(panel->timeLabel->GetText(),
              framework::TextTable::GetTextById(101854) + framework::DateTimeText::Instance().FormatHourMinSec(2));
    // Kept for comparison with the reply that has the flag set and with the null one; neither may
    // rewrite this line.
    const std::string lineA = panel->lineA->GetText();
    // With the flag set the time label shows a fixed text instead of the time, but the countdown
    // goes on running behind it, as the ticks below show.
    Module65EventPanel::Update(reply(1, 1));
    EXPECT_EQ(panel->timeLabel->GetText(), framework::TextTable::GetTextById(2));
    EXPECT_EQ(panel->lineA->GetText(), lineA) << "field 7 set leaves the value lines";
    EXPECT_EQ(menu.collapsed, 1);
    // Each second counts down to a last 0, then the countdown stops.
    auto timer = framework::EventChannels::GetTimer(n::kDefaultChannelName);
    // A listener is matched by its object and method, so this one finds the entry the panel added
    // itself. The test does not add it to the timer.
    const framework::ChannelListener tick(panel, &Module65EventPanel::Tick);
    ASSERT_GE(timer->IndexOf(tick), 0) << "the countdown runs";
    // Firing the timer by hand stands for a second passing, so the test does not wait. After the
    // tick that shows 0 the panel has taken its listener out, and IndexOf gives a negative number.
    for (int32_t shown : {1, 0}) {
        timer->Fire();
        EXPECT_EQ(panel->timeLabel->GetText(), framework::TextTable::GetTextById(101854) +
                                                   framework::DateTimeText::Instance().FormatHourMinSec(shown));
    }
    EXPECT_LT(timer->IndexOf(tick), 0) << "nothing counts below 0";
    // A null reply drops the record but leaves the shown lines as they were.
    Module65EventPanel::Update(nullptr);
    EXPECT_EQ(panel->record, nullptr);
    EXPECT_EQ(panel->lineA->GetText(), lineA);
    // Called twice because the panel may already be gone when the map is left; the second call has
    // to do nothing.
    Module65EventPanel::DestroyInstance();
    Module65EventPanel::DestroyInstance();
    EXPECT_EQ(Module65EventPanel::Instance(), nullptr);
}

// Runs each test of the fixture once for each render backend, with the backend's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module65Windows, backendtest::BothBackends(), backendtest::BackendName);
