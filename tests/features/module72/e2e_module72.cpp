// Module72 end to end against the development game server: the window asks
// for its first tab when it opens, the list reply fills the grid (price and
// its currency, the remaining limit, the item's name), a tab press asks for
// that tab, a row update refreshes every cell of its item and no other, a
// failed list shows its notice and keeps the grid; closing shows Module71's
// model again and starts the next window on the first tab; the development
// world answers each tab with rows of its own.
#include <fstream>
#include <sstream>

#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/items/ItemRecords.h"
#include "features/messages/MainConnection.h"
#include "features/module72/Module72.h"
#include "features/module72/Module72Names.h"
#include "features/module72/Module72Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0714.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

struct Module72Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

struct Neighbours : IModule72Neighbours {
    int shown = 0;
    void ShowModule71Model() override { ++shown; }
};

const char* kRows =
    "rows=[{\"1\":1,\"2\":200001,\"4\":3,\"5\":2,\"6\":50,\"7\":[{\"1\":4,\"2\":5}],\"10\":3,\"11\":5},"
    "{\"1\":2,\"2\":200002,\"6\":0},{\"1\":3,\"2\":200001,\"5\":3,\"6\":8}]";

class Module72OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module72Window::CurrentTabKey = Module72TabKeys::kKeys[0];
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule72();
        features::test::ServerSendsBalances(1200, 35, 0, 0);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module72Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module72Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module72Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    std::vector<Module72EntryView*> Views(Module72Window& w) {
        std::vector<Module72EntryView*> out;
        for (const auto& cell : w.grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module72EntryCell*>(cell.get()); c && c->view) out.push_back(c->view.get());
        return out;
    }
    Module72Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
    Neighbours neighbours_;
    engine::ScopedService<IModule72Neighbours> neighbourSlot_{&neighbours_};
};

}  // namespace

TEST_P(Module72OnTheServer, TheFirstTabFillsTheGridAndARowUpdateRefreshesItsCells) {
    // The update (item 200001, two cells) comes once the cells have shown:
    // the test asks for it with a request of its own.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 714\n"
                                                             "  expect Msg0714 tab=1\n"
                                                             "  reply Msg0718 0 tab=1 ") +
                                                     kRows +
                                                     "\n"
                                                     "on message 10400398\n"
                                                     "  reply Msg0770 0 kind=1 row={\"2\":200001,\"5\":2,\"6\":60,"
                                                     "\"10\":1,\"11\":4}\n");
    Connect(server);
    auto* window = OpenWindow<Module72Window>(n::kModule72WindowName);
    ASSERT_NE(window, nullptr);
    net::Msg0714 first;
    first.tab = 1;
    auto asked = server.WaitForFrame(714, [&] { Pump(); });
    ASSERT_TRUE(asked) << "no list request";
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(first));
    ASSERT_TRUE(RunUntil([&] {
        auto v = window->grid ? Views(*window) : std::vector<Module72EntryView*>{};
        return v.size() == 3 && v[2]->entry.has_value();
    })) << "no cells";
    auto views = Views(*window);
    EXPECT_EQ(views[0]->priceLabel->GetText(), "价格：　　50");
    EXPECT_TRUE(views[0]->priceIcon->gameObject()->activeSelf());
    EXPECT_EQ(views[0]->priceIcon->GetSpriteName(), "dev_kind_2");
    EXPECT_EQ(views[0]->limitLabel->GetText(), "剩余：2");
    ASSERT_TRUE(views[0]->entry);
    EXPECT_EQ(views[0]->entry->Pairs, (std::vector<std::pair<int32_t, int32_t>>{{4, 5}}));
    EXPECT_EQ(views[0]->entry->ItemCount, 3);
    EXPECT_EQ(views[1]->priceLabel->GetText(), "") << "price 0 shows no price";
    EXPECT_FALSE(views[1]->priceIcon->gameObject()->activeSelf());
    EXPECT_EQ(views[1]->limitLabel->GetText(), "不限购");
    EXPECT_FALSE(views[0]->nameLabel->GetText().empty());
    // The sideways grid fills columns of two: the third entry heads the
    // second column, and every cell lies within the clip's 410 rows.
    const auto& cells = window->grid->GetList()->cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_FLOAT_EQ(cells[1]->transform()->localPosition().x, cells[0]->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(cells[2]->transform()->localPosition().x - cells[0]->transform()->localPosition().x, 310.0f);
    for (const auto& cell : cells)
        EXPECT_GE(cell->transform()->localPosition().y - cells[0]->transform()->localPosition().y, -206.0f)
            << "a cell below the clip";
    // A press on an entry's frame or icon still drags the grid.
    EXPECT_TRUE(views[0]->frame->gameObject()->GetComponent<uikit::UILegacyDragContents>());
    EXPECT_TRUE(views[0]->icon->gameObject()->GetComponent<uikit::UILegacyDragContents>());
    EXPECT_EQ(window->linkButton->GetText(), "充值") << "the link button shows the caption of its text key";
    EXPECT_EQ(window->amountLabel1->GetText(), "1200");
    EXPECT_EQ(window->amountLabel2->GetText(), "35");
    support::CompareWithGolden(GoldenDir(), "module72_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    std::shared_ptr<framework::IConnection> connection;
    SendOnMainConnection(connection, framework::CommandRequest(10400398));
    ASSERT_TRUE(RunUntil([&] { return Views(*window)[2]->priceLabel->GetText() == "价格：　　60"; })) << "no update";
    views = Views(*window);
    EXPECT_EQ(views[0]->priceLabel->GetText(), "价格：　　60");
    EXPECT_EQ(views[0]->limitLabel->GetText(), "剩余：3");
    EXPECT_EQ(views[1]->limitLabel->GetText(), "不限购") << "another item's cell keeps its entry";
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0714 ok"}));

    window->Close();
    EXPECT_EQ(neighbours_.shown, 1) << "Module71's model shows again";
    EXPECT_EQ(Module72Window::CurrentTabKey, Module72TabKeys::kKeys[0]);
}

TEST_P(Module72OnTheServer, AFailedListShowsItsNoticeAndKeepsTheGrid) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 714\n  reply Msg0718 -1 tab=1\n");
    Connect(server);
    auto* window = OpenWindow<Module72Window>(n::kModule72WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(714, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return !notices_.shown.empty(); })) << "no notice";
    EXPECT_EQ(notices_.shown[0], "列表获取失败");
    EXPECT_TRUE(Views(*window).empty());
    // A tab press asks for that tab; a key that is no tab asks for nothing.
    window->ShowPage(Module72TabKeys::kKeys[2]);
    auto third = server.WaitForFrame(
        714, [&] { Pump(); }, 2);
    ASSERT_TRUE(third);
    net::Msg0714 tab3;
    tab3.tab = 3;
    EXPECT_EQ(third->payloadHex, features::test::HexOf(tab3));
    window->SelectTab("no-such-tab");
    Pump(10);
    size_t asked = 0;
    for (const auto& f : server.Frames()) asked += f.id == 714;
    EXPECT_EQ(asked, 2u);
    EXPECT_EQ(Module72Window::CurrentTabKey, "no-such-tab");
    window->Close();
}

TEST_P(Module72OnTheServer, TheWorldAnswersEachTabWithRowsOfItsOwn) {
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module72.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    auto* window = OpenWindow<Module72Window>(n::kModule72WindowName);
    ASSERT_NE(window, nullptr);
    // The grid holds the tab's rows and its cells show them.
    auto shows = [&](size_t rows, int32_t tab, const char* firstItem) {
        return RunUntil([&] {
            if (!window->grid || window->grid->GetList()->items.size() != rows) return false;
            const auto* first = window->grid->GetList()->items[0].TryAs<Module92Entry>();
            if (!first || first->Tab != tab || first->ItemId != firstItem) return false;
            auto views = Views(*window);
            return !views.empty() && views[0]->entry && views[0]->entry->Tab == tab;
        });
    };
    ASSERT_TRUE(shows(6, 1, "200001")) << "tab 1";
    window->ShowPage(Module72TabKeys::kKeys[1]);
    ASSERT_TRUE(shows(4, 2, "200011")) << "tab 2";
    window->ShowPage(Module72TabKeys::kKeys[2]);
    ASSERT_TRUE(shows(2, 3, "200021")) << "tab 3";
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module72OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
