// Module14 end to end against the development game server: the board
// window asks for board 1's first page when it opens and for board 2's when
// its tab is first shown (byte for byte); a page fills the shown board's
// rows, and a reply for the board of the hidden tab only steps its page
// number back. The item window asks for its list and shows its entries with
// their price and stock; the hub request's lists land in Module14Data, the
// summary's items merged by name, while a list with an error code changes
// nothing. The second item window shows Module92's list of shop 2 as the
// server sends it: the price in wallet amount 9, the bought count and the
// limit of each goods.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module14/Module14.h"
#include "features/module14/Module14Data.h"
#include "features/module14/Module14Names.h"
#include "features/module14/Module14Window.h"
#include "features/module92/Module92.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0911.h"
#include "net/messages/Msg0917.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kScript =
    "on message 917\n"
    "  reply Msg0918 0 boardKind=1 pageNumber=1 pageCount=3 "
    "rows=[{\"2\":\"云天行\",\"3\":123456,\"4\":60,\"5\":3,\"6\":1},{\"2\":\"雪见\",\"3\":999,\"4\":58,\"5\":2,\"6\":2}"
    "]\n"
    "on message 11403002\n"
    "  reply Msg0912 0 "
    "entries=[{\"1\":200001,\"2\":3,\"3\":1,\"4\":50,\"5\":10},{\"1\":200002,\"2\":0,\"3\":2,\"4\":80,"
    "\"5\":5}]\n"
    "on message 10403001\n"
    "  reply Msg0909 -1 entries=[{\"2\":\"错\",\"3\":1,\"4\":9}]\n"
    "  reply Msg0909 0 entries=[{\"2\":\"甲\",\"3\":4,\"4\":1,\"5\":{\"1\":10,\"2\":20}}]\n"
    "  reply Msg0913 0 items=[{\"2\":200001,\"3\":2},{\"2\":200002,\"3\":1},{\"2\":200001,\"3\":5}] valueA=7 valueB=8 "
    "countdown=60\n"
    "on message 911\n"
    "  expect Msg0911 valueA=3 valueB=4\n"
    "  send kModule14SendResultReplyId 0\n"
    // Module92's list of shop 2, the one item window B asks for (bought,
    // limit, price in wallet amount 9); another shop gets other goods.
    "on message 365 kind=2\n"
    "  reply Msg0366 0 kind=2 entries=[{\"1\":7,\"2\":200003,\"5\":2,\"10\":10,\"11\":10,\"13\":80}]\n"
    "on message 365\n"
    "  reply Msg0366 0 kind=11 entries=[{\"1\":1,\"2\":200004,\"5\":1,\"6\":20}]\n";

// The request hub's list view, showing tab 2.
struct FakeHubView : IModule14HubView {
    int32_t refreshes = 0, successLabels = 0;
    std::vector<int64_t> countdowns;
    bool Exists() override { return true; }
    int32_t CurrentTab() override { return 2; }
    void Refresh() override { ++refreshes; }
    void SetCountdown(int64_t seconds, bool restart) override {
        if (restart) countdowns.push_back(seconds);
    }
    void ShowSuccessLabel() override { ++successLabels; }
};

std::string HexOfPage(int32_t kind, int32_t page) {
    net::Msg0917 m;
    m.boardKind = kind;
    m.pageNumber = page;
    return features::test::HexOf(m);
}

class Module14OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        Module14Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule14();
        RegisterModule92();
        net::Msg0041 balances;
        balances.value8 = 321;
        features::test::ServerSendsBalances(balances);
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    FakeHubView hubView_;
    engine::ScopedService<IModule14HubView> hubSlot_{&hubView_};
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module14Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module92Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module14Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module92Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module14BoardMediator::NAME);
        AppFacade::Instance().RemoveMediator(Module14ItemMediatorA::NAME);
        AppFacade::Instance().RemoveMediator(Module14ItemMediatorB::NAME);
        Module14BoardWindow::Instance = {};
        framework::DataManager::Instance().LocalPlayer.reset();
        Module14Data::ResetForTests();
    }
    std::vector<support::RecordedFrame> FramesOf(support::ModuleServer& server, int32_t id) {
        std::vector<support::RecordedFrame> out;
        for (const auto& f : server.Frames())
            if (f.id == id) out.push_back(f);
        return out;
    }
};

}  // namespace

TEST_P(Module14OnTheServer, BoardPagesItemListAndHubData) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder(
        {Module14Note::PageData.Name(), Module14Note::ItemListData.Name(), Module92Note::RequestEntries.Name()});
    auto requestsOfB = [&] {
        std::vector<int32_t> kinds;
        for (const auto& e : recorder.entries)
            if (e.name == Module92Note::RequestEntries.Name()) kinds.push_back(e.body.As<int32_t>());
        return kinds;
    };

    // ---- the board window: board 1's first page
    Module14BoardWindow* board = OpenWindow<Module14BoardWindow>(n::kModule14BoardWindowName);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(RunUntil([&] { return FramesOf(server, 917).size() == 1; })) << "no page request";
    EXPECT_EQ(FramesOf(server, 917)[0].payloadHex, HexOfPage(1, 1));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; })) << "no page";
    Pump(6);
    Module14BoardPage* pageA = board->PageOfKind(1);
    ASSERT_NE(pageA, nullptr);
    EXPECT_EQ(pageA->pageNumber, 1);
    EXPECT_EQ(pageA->pageCount, 3);
    std::vector<Module14BoardRow*> rows;
    for (auto& r : pageA->gameObject()->GetComponentsInChildren<Module14BoardRow>())
        if (r->row) rows.push_back(r.get());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->nameLabel->GetText(), "云天行");
    EXPECT_EQ(rows[0]->valueLabel->GetText(), "123,456");
    EXPECT_EQ(rows[0]->firstLabel->GetText(), "1");
    EXPECT_EQ(rows[1]->valueLabel->GetText(), "999");
    support::CompareWithGolden(GoldenDir(), "module14_board", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // ---- board 2's tab: its first page; the reply names board 1, whose tab is hidden
    board->tabs->SelectTab(1);
    ASSERT_TRUE(RunUntil([&] { return FramesOf(server, 917).size() == 2; })) << "no request for board 2";
    EXPECT_EQ(FramesOf(server, 917)[1].payloadHex, HexOfPage(2, 1));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; }));
    Pump(2);
    EXPECT_EQ(pageA->pageNumber, 0) << "stepped back";
    board->tabs->SelectTab(0);
    board->tabs->SelectTab(1);
    Pump(4);
    EXPECT_EQ(FramesOf(server, 917).size(), 2u) << "a built page asks no more";

    // ---- the item window: its list, priced in kind A
    Module14ItemWindowA* items = OpenWindow<Module14ItemWindowA>(n::kModule14ItemWindowAName);
    ASSERT_NE(items, nullptr);
    auto asked = server.WaitForFrame(n::kModule14ItemListCommand, [&] { Pump(); });
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 3; })) << "no item list";
    Pump(4);
    EXPECT_EQ(items->balanceLabel->GetText(), "金币：321");
    std::vector<Module14ItemCell*> cells;
    for (auto& c : items->gameObject()->GetComponentsInChildren<Module14ItemCell>())
        if (c->entry) cells.push_back(c.get());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->priceLabel->GetText(), "金币：50");
    EXPECT_EQ(cells[0]->stockLabel->GetText(), "剩余：7");
    EXPECT_EQ(cells[0]->nameLabel->GetText(), ui::ItemUtil::GetItemData("200001")->itemName);
    // The item window's purchase popup finds the shown entry on the item.
    ASSERT_TRUE(cells[0]->item && cells[0]->item->shopRecord);
    EXPECT_EQ(static_cast<const Module92Entry*>(cells[0]->item->shopRecord.get())->price8, 50);
    EXPECT_EQ(cells[0]->item->State, 1) << "the entry's third value is the item's state";
    EXPECT_EQ(cells[1]->item->State, 2);

    // ---- the hub data: the failed list changes nothing, the summary merges by name
    framework::Send(AppFacade::Instance(), Module14Note::RequestHubData);
    auto hub = server.WaitForFrame(n::kModule14HubCommand, [&] { Pump(); });
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !Module14Data::Lists[2].empty(); })) << "no summary";
    ASSERT_EQ(Module14Data::Lists[0].size(), 1u);
    EXPECT_EQ(Module14Data::Lists[0][0], (HubViewEntry{1, "甲", "4", 10, 20}));
    const std::string a = ui::ItemUtil::GetItemData("200001")->itemName,
                      b = ui::ItemUtil::GetItemData("200002")->itemName;
    ASSERT_EQ(Module14Data::Lists[2].size(), 2u);
    EXPECT_EQ(Module14Data::Lists[2][0], (HubViewEntry{0, a, "7", 0, 0}));
    EXPECT_EQ(Module14Data::Lists[2][1], (HubViewEntry{1, b, "1", 0, 0}));
    EXPECT_EQ(Module14Data::ValueA, 7);
    EXPECT_EQ(Module14Data::ValueB, 8);
    EXPECT_EQ(Module14Data::Countdown, 60);
    // The view shows tab 2: only the summary refreshes it, and restarts its countdown.
    EXPECT_EQ(hubView_.refreshes, 1);
    EXPECT_EQ(hubView_.countdowns, (std::vector<int64_t>{60}));

    // ---- a Msg0911 (sent by Module92's view) and its answer's success label
    auto body = std::make_shared<net::Msg0911>();
    body->valueA = 3;
    body->valueB = 4;
    framework::Send(AppFacade::Instance(), Module92Replies::Module14Purchase,
                    std::shared_ptr<const net::Msg0911>(body));
    net::Msg0911 expected;
    expected.valueA = 3;
    expected.valueB = 4;
    auto sent = server.WaitForFrame(911, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] { return hubView_.successLabels == 1; }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0911 ok"}));

    // ---- item window B asks Module92 for kind B twice; a wallet change
    // rewrites both balances and asks once more.
    Module14ItemWindowB* itemsB = OpenWindow<Module14ItemWindowB>(n::kModule14ItemWindowBName);
    ASSERT_NE(itemsB, nullptr);
    Pump(3);
    EXPECT_EQ(requestsOfB(), (std::vector<int32_t>{2, 2}));
    net::Msg0041 balances;
    balances.value8 = 400;
    balances.value9 = 55;
    features::test::ServerSendsBalances(balances);
    EXPECT_EQ(requestsOfB().size(), 3u);
    EXPECT_EQ(items->balanceLabel->GetText(), "金币：400");
    EXPECT_EQ(itemsB->balanceLabel->GetText(), "积分：55");
    // Module92 asked for shop 2 each time; its list fills the cells.
    std::vector<Module14ItemCell*> cellsB;
    ASSERT_TRUE(RunUntil([&] {
        cellsB.clear();
        for (auto& c : itemsB->gameObject()->GetComponentsInChildren<Module14ItemCell>())
            if (c->entry) cellsB.push_back(c.get());
        return FramesOf(server, 365).size() == 3 && cellsB.size() == 1;
    }));
    EXPECT_EQ(cellsB[0]->priceLabel->GetText(), "积分：80");
    EXPECT_EQ(cellsB[0]->stockLabel->GetText(), "剩余0/10");
}

// The entry window's picture covers the screen and none of its buttons
// closes it: the frame stays hidden but for its close button, which stands
// inside the screen and closes the window.
TEST_P(Module14OnTheServer, TheEntryWindowKeepsItsCloseButtonOnTheScreen) {
    Module14Window* window = OpenWindow<Module14Window>(n::kModule14WindowName);
    ASSERT_NE(window, nullptr);
    Pump(3);
    ASSERT_TRUE(window->closeButton);
    engine::GameObject* close = window->closeButton->gameObject();
    EXPECT_TRUE(close->activeInHierarchy());
    EXPECT_FALSE(window->titleBar && window->titleBar->gameObject()->activeInHierarchy());
    const engine::Vector3 at = window->transform()->localPosition() + close->transform()->localPosition();
    const float half = 73 / 2.0f;
    EXPECT_LE(at.x + half, 568) << "inside the screen's right edge";
    EXPECT_LE(at.y + half, 320) << "inside the screen's top edge";
    engine::Handle<Module14Window> kept(window);
    uikit::UIEventRelay::Get(close)->onClick(close);
    Pump(2);
    EXPECT_TRUE(!kept || !kept->IsOpen()) << "the close button closes it";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module14OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
