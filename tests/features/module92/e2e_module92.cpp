// Module92 end to end against the development game server: the shop window
// asks for its default shop when it opens and shows its goods; a purchase
// from the popup goes out byte for byte with the tip choice; the changed
// reply (no payload) asks for the main shop, whose list makes the main shop
// current; the list window asks for the wallet-amount-5 shop and shows it.
#include <algorithm>
#include <map>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/RecordingItemTaps.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module19/Module19Window.h"
#include "features/module88/Module88.h"
#include "features/module88/Module88Names.h"
#include "features/module92/Module92.h"
#include "features/module92/Module92Names.h"
#include "features/module92/Module92Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0365.h"
#include "net/messages/Msg0367.h"
#include "net/messages/Msg0369.h"
#include "net/messages/Msg1029.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
using framework::TextTable;
namespace n = features::names;

namespace {

class Module92OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable, n::kModule92ConfigTable}; }
    void Register() override {
        Module92Data::ResetForTests();
        Module92Proxy::tipChoice = 0;
        Module92Window::currentShopKey = Module92Data::ShopKey2;
        own_ = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule92();
        net::Msg0041 balances;
        balances.value3 = 500;
        balances.value5 = 90000000000LL;
        features::test::ServerSendsBalances(balances);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module92Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module92Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module92Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module92ListMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module92Data::ResetForTests();
    }
    static std::vector<Module92GoodsCell*> Cells(ui::ScrollGrid& grid) {
        std::vector<Module92GoodsCell*> out;
        for (const auto& c : grid.GetList()->cells)
            if (auto* cell = dynamic_cast<Module92GoodsCell*>(c.get())) out.push_back(cell);
        return out;
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module92OnTheServer, TheShopShowsItsGoodsAndBuysThroughThePopup) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 365\n"
                                 "  reply Msg0366 0 kind=11 entries=[{\"1\":7,\"2\":200001,\"5\":3,\"6\":40},"
                                 "{\"1\":8,\"2\":200002,\"6\":0,\"7\":[{\"1\":200003,\"2\":2}]}]\n"
                                 "on message 367\n"
                                 "  send kModule92ChangedReplyId 0\n"
                                 "on message kModule92MainShopCommand\n"
                                 "  reply Msg0366 0 kind=10 entries=[{\"1\":9,\"2\":200003,\"5\":3,\"6\":10}]\n");
    Connect(server);
    Module92Window* window = OpenWindow<Module92Window>(n::kModule92WindowName);
    ASSERT_NE(window, nullptr);
    auto request = server.WaitForFrame(365, [&] { Pump(); });
    ASSERT_TRUE(request);
    net::Msg0365 shop;
    shop.kind = 11;
    EXPECT_EQ(request->payloadHex, features::test::HexOf(shop));
    ASSERT_TRUE(window->goodsGrid);
    ASSERT_TRUE(RunUntil([&] { return Cells(*window->goodsGrid).size() == 2; })) << "no goods";
    Pump(10);
    auto cells = Cells(*window->goodsGrid);
    EXPECT_EQ(cells[0]->priceLabel->GetText(), "40");
    EXPECT_FALSE(cells[1]->priceLabel->gameObject()->activeSelf());
    EXPECT_NE(cells[1]->costLabel->GetText(), "");
    EXPECT_FALSE(window->amountLabel->gameObject()->activeSelf()) << "the default shop shows no amount";
    support::CompareWithGolden(GoldenDir(), "module92_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A tap acts by the icon's tap mode: the item window with its buy button
    // (mode 4, not the main shop).
    support::RecordingItemTaps taps;
    {
        engine::ScopedService<ui::IItemCellHooks> installed{&taps};
        cells[0]->OnClick(nullptr);
    }
    EXPECT_EQ(taps.kinds, std::vector<int32_t>{4});
    Module92PurchasePopup* popup = Module92PurchasePopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(cells[0]->item);
    // A double tap on the cell reaches its purchase by name.
    cells[0]->gameObject()->SendMessage("OnDoubleClick", engine::Value(),
                                        engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(popup->item, cells[0]->item);
    Pump(20);
    ASSERT_TRUE(popup->quantityInput);
    // A typed 0 exceeds nothing and stays; the confirm refuses it with the
    // notice and the popup stays open.
    {
        support::NoticeLog notices;
        popup->quantityInput->OnKeypadValue(0);
        EXPECT_EQ(popup->quantityInput->GetValue(), 0);
        popup->OnConfirm(nullptr);
        EXPECT_EQ(notices.shown, std::vector<std::string>{TextTable::GetText(n::kModule92TextZero)});
        EXPECT_TRUE(popup->IsOpen());
    }
    // The player types 2 on the input's keypad.
    popup->quantityInput->OnKeypadValue(2);
    EXPECT_EQ(popup->quantity, 2);
    EXPECT_EQ(popup->quantityInput->GetValue(), 2);
    EXPECT_EQ(popup->totalLabel->GetText(), TextTable::GetText(n::kModule92TextTotal) + "80");
    // The confirm closes the popup and asks again; the second 确定 buys.
    popup->OnConfirm(nullptr);
    EXPECT_FALSE(popup->IsOpen());
    Pump(5);
    ASSERT_TRUE(ui::ConfirmDialog::instance);
    // The question shows in its own lines: none of its words wraps onto a
    // line of its own in the dialog's width.
    ASSERT_TRUE(ui::ConfirmDialog::messageLabel);
    {
        uikit::UILabel& question = *ui::ConfirmDialog::messageLabel;
        const std::string asked = question.GetText();
        // The price's currency kind 3 is the first wallet amount, 元宝: the
        // question names the currency the world takes.
        EXPECT_NE(asked.find("80元宝"), std::string::npos) << asked;
        const int ownLines = 1 + static_cast<int>(std::count(asked.begin(), asked.end(), '\n'));
        EXPECT_EQ(int(question.GetPrintedSize().y),
                  ownLines * question.GetFontSize() + (ownLines - 1) * question.GetSpacingY())
            << asked;
    }
    ui::ConfirmDialog::Instance()->OnFirstButton(nullptr);
    auto bought = server.WaitForFrame(367, [&] { Pump(); });
    ASSERT_TRUE(bought);
    net::Msg0367 buy;
    buy.kind = 11;
    buy.itemId = 200001;
    buy.times = 2;
    buy.mode = 1;
    buy.tipChoice = 0;
    EXPECT_EQ(bought->payloadHex, features::test::HexOf(buy));
    ASSERT_TRUE(server.WaitForFrame(n::kModule92MainShopCommand, [&] { Pump(); })) << "changed asks for the main shop";
    ASSERT_TRUE(RunUntil([&] { return Module92Window::currentShopKey == Module92Data::ShopKey1; }));
    Pump(10);
    EXPECT_EQ(Cells(*window->goodsGrid).size(), 1u);
    window->Close();
    EXPECT_EQ(Module92Window::currentShopKey, Module92Data::ShopKey2);
}

// A tap on a goods cell opens the item window and leaves the list; a press
// held still asks for the goods' offers, whose reply replaces the list.
TEST_P(Module92OnTheServer, ATapLeavesTheGoodsAndAHeldPressAsksForTheOffers) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 365\n"
                                 "  reply Msg0366 0 kind=11 entries=[{\"1\":7,\"2\":200001,\"5\":3,\"6\":40},"
                                 "{\"1\":8,\"2\":200002,\"5\":3,\"6\":50}]\n"
                                 "on message 79\n"
                                 "  reply Msg0080 0 offers=[{\"1\":7,\"2\":200003,\"3\":1,\"4\":2},"
                                 "{\"1\":7,\"2\":200004,\"3\":1,\"4\":1},{\"1\":7,\"2\":200008,\"3\":1,\"4\":1}]\n");
    Connect(server);
    Module92Window* window = OpenWindow<Module92Window>(n::kModule92WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(365, [&] { Pump(); }));
    ASSERT_TRUE(window->goodsGrid);
    ASSERT_TRUE(RunUntil([&] { return Cells(*window->goodsGrid).size() == 2; })) << "no goods";
    Pump(10);
    support::NotificationRecorder detail({ItemDetailRequests::Module92DetailRequest.Name()});
    auto press = [&](bool down) {
        Cells(*window->goodsGrid)[0]->gameObject()->SendMessage("OnPress", engine::Value(down),
                                                                engine::SendMessageOptions::DontRequireReceiver);
    };

    support::RecordingItemTaps taps;
    {
        engine::ScopedService<ui::IItemCellHooks> installed{&taps};
        press(true);
        Pump(2);
        press(false);
        Cells(*window->goodsGrid)[0]->OnClick(nullptr);
    }
    EXPECT_EQ(taps.kinds, std::vector<int32_t>{4}) << "the item window with its buy button";
    Pump(30);
    EXPECT_TRUE(detail.entries.empty()) << "a tap asks for no offers";
    EXPECT_EQ(Cells(*window->goodsGrid).size(), 2u);

    press(true);
    Pump(20);  // past the half second a long press takes
    press(false);
    ASSERT_EQ(detail.entries.size(), 1u);
    EXPECT_EQ(detail.entries[0].body.As<int32_t>(), 7);
    ASSERT_TRUE(server.WaitForFrame(79, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Cells(*window->goodsGrid).size() == 3; })) << "the offers replace the goods";
    window->Close();
}

// The window's bar highlights the shop shown; a press on another shop's
// button asks for that shop's goods.
TEST_P(Module92OnTheServer, TheBarSwitchesTheShop) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 365\n"
                                 "  reply Msg0366 0 kind=11 entries=[{\"1\":7,\"2\":200001,\"5\":3,\"6\":40}]\n");
    Connect(server);
    // Module19's window is open below with its model shown.
    auto module19 = engine::GameObject::Create("Module19Stand-in");
    module19->SetActive(false);
    Module19Window::instance = module19->AddComponent<Module19Window>();
    Module19Window::instance->panel = module19->AddComponent<Module19Panel>();
    auto model = engine::GameObject::Create("Model");
    Module19Window::instance->panel->model = model;
    Module92Window* window = OpenWindow<Module92Window>(n::kModule92WindowName);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(model->activeSelf()) << "the shop hides Module19's model while it is open";
    ASSERT_TRUE(server.WaitForFrame(365, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return window->tabBar && !window->tabBar->entries.empty(); }));
    Pump(5);
    ui::SpriteButton* shown = window->tabBar->FindChildComponent(Module92Data::ShopKey2);
    ui::SpriteButton* limited = window->tabBar->FindChildComponent(Module92Data::ShopKey10);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(limited, nullptr);
    EXPECT_TRUE(shown->GetSingleSprite());
    EXPECT_FALSE(limited->GetSingleSprite());

    const std::size_t before = server.FramesOf(365).size();
    ui::GameGlobals::LastClickTime = -100;
    window->tabBar->OnEntryClick(limited->gameObject());
    auto request = server.WaitForFrame(
        365, [&] { Pump(); }, before + 1);
    ASSERT_TRUE(request);
    net::Msg0365 shop;
    shop.kind = Module92Data::IdOf(Module92Data::ShopKey10);
    EXPECT_EQ(request->payloadHex, features::test::HexOf(shop));
    EXPECT_EQ(Module92Window::currentShopKey, Module92Data::ShopKey10);
    EXPECT_TRUE(limited->GetSingleSprite());
    EXPECT_FALSE(shown->GetSingleSprite());
    window->Close();
    EXPECT_TRUE(model->activeSelf()) << "and shows it again as it closes";
    Module19Window::instance = {};
}

TEST_P(Module92OnTheServer, TheListWindowShowsTheAmountFiveShop) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 365\n"
                                 "  expect Msg0365 kind=17\n"
                                 "  reply Msg0366 0 kind=17 entries=[{\"1\":1,\"2\":200001,\"8\":30},"
                                 "{\"1\":2,\"2\":200002,\"8\":45,\"7\":[{\"1\":200003,\"2\":2}]},"
                                 "{\"1\":3,\"2\":200003,\"8\":60}]\n");
    Connect(server);
    Module92ListWindow* window = OpenWindow<Module92ListWindow>(n::kModule92ListWindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(365, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return window->goodsGrid && !Cells(*window->goodsGrid).empty(); }));
    Pump(20);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0365 ok"}));
    EXPECT_EQ(window->amountLabel->GetText(), "90000000000");
    auto cells = Cells(*window->goodsGrid);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->priceLabel->GetText(), "30");
    EXPECT_EQ(cells[0]->entry->count, 2147483647) << "the affordable count stays within the int32 range";
    for (Module92GoodsCell* cell : cells) EXPECT_EQ(cell->costLabel->GetText(), "") << "no cost items in this shop";
    support::CompareWithGolden(GoldenDir(), "module92_list_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->Close();
}

TEST_P(Module92OnTheServer, BuyRequestsCarryTheTipChoiceOfThePreviousSend) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 367\n  send kModule92DoneReplyId 0\n");
    Connect(server);
    ui::KeyedTipPopup::ResetForTests();
    support::NotificationRecorder done({Module92Replies::Done.Name()});
    auto buy = [](const std::string& item) {
        framework::Send(AppFacade::Instance(), Module92Requests::Buy,
                        Module92Table{{n::kModule92ShopIdKey, engine::Value(int32_t{11})},
                                      {n::kModule92ItemIdKey, engine::Value(item)},
                                      {n::kModule92QuantityKey, engine::Value(int32_t{3})},
                                      {n::kModule92PriceKindKey, engine::Value(int32_t{1})}});
    };
    buy("200001");
    ASSERT_TRUE(server.WaitForFrame(367, [&] { Pump(); }));
    ui::KeyedTipPopup::answers[n::kModule92TipKey] = true;
    // An item id that is no number sends nothing.
    buy("20000x");
    buy("200002");
    auto second = server.WaitForFrame(
        367, [&] { Pump(); }, 2);
    ASSERT_TRUE(second);
    buy("200003");
    auto third = server.WaitForFrame(
        367, [&] { Pump(); }, 3);
    ASSERT_TRUE(third);
    auto expected = [](int32_t item, int32_t tip) {
        net::Msg0367 m;
        m.kind = 11;
        m.itemId = item;
        m.times = 3;
        m.mode = 1;
        m.tipChoice = tip;
        return features::test::HexOf(m);
    };
    const auto frames = server.FramesOf(367);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].payloadHex, expected(200001, 0));
    // The choice sent is the one the popup's table held at the previous send.
    EXPECT_EQ(frames[1].payloadHex, expected(200002, 0));
    EXPECT_EQ(frames[2].payloadHex, expected(200003, 1));
    ASSERT_TRUE(RunUntil([&] { return done.entries.size() == 3; })) << "the done reply has no payload";
    ui::KeyedTipPopup::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module92OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

namespace {

// The shop with the item module beside it: the bag it shows, and the
// item module's command and proxy that send its sale.
class Module92SaleOnTheServer : public Module92OnTheServer {
protected:
    void Register() override {
        // Before the facade is first made: its commands are registered then.
        RegisterModule88();
        Module92OnTheServer::Register();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        // A sword and four stones, which the shop buys back, and a pet it
        // does not (its price is 0).
        ItemCatalog::Instance().Init(40, ItemGroupList{std::make_shared<ItemGroupEntry>(2, 0, "200001", 1, 0),
                                                       std::make_shared<ItemGroupEntry>(2, 1, "200008", 4, 0),
                                                       std::make_shared<ItemGroupEntry>(2, 2, "209101", 1, 0),
                                                       std::make_shared<ItemGroupEntry>(2, 3, "200015", 2, 0)});
    }
    void RegisterProxies() override {
        Module92OnTheServer::RegisterProxies();
        // The item module's proxy on the session's connection.
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        AppFacade::Instance().RegisterProxy(std::make_shared<Module88Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module88Proxy::NAME);
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        Module92OnTheServer::Unregister();
    }
    static void Tick(BagSlotCell& cell, bool on) {
        ASSERT_TRUE(cell.checkBox);
        cell.checkBox->SetSelected(on);
        cell.OnCheckBoxTap(nullptr);
    }
    static bool BoxShown(BagSlotCell& cell) { return cell.checkBox && cell.checkBox->gameObject()->activeSelf(); }
    // The cells' check boxes fill the dispatcher's selection, as in the game.
    engine::ScopedService<ui::IItemCellHooks> hooks_{&TheItemCellHooks()};
};

}  // namespace

// Opened from the main screen (argument 0), the shop's bag is in its sale
// mode: a tap shows an item's sale, not its use. The batch sale shows check
// boxes on the items the shop buys back (the others are marked); the ticks
// bring its button to 确认出售, whose tap sells the ticked slots with their
// amounts; the sale's reply takes the button back to its start with the
// boxes gone. Closing the shop mid-selection drops the picks.
TEST_P(Module92SaleOnTheServer, TheBatchSaleTicksWhatTheShopBuysAndSellsIt) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 365\n"
                                 "  reply Msg0366 0 kind=11 entries=[{\"1\":7,\"2\":200001,\"5\":3,\"6\":40}]\n"
                                 "on message 369\n"
                                 "  send kModule88SelectionSentReplyId 0\n"
                                 "on message 33\n"
                                 "  expect Msg0033 container=2 index=3\n");
    Connect(server);
    Module92Window* window = OpenWindow<Module92Window>(n::kModule92WindowName, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->jumpMode, Module92Window::kSaleMode);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(window->jumpPanel); })) << "no bag beside the goods";
    BagGridPanel& panel = *window->jumpPanel;
    ASSERT_TRUE(RunUntil([&] { return panel.FindCellByItemKey(2) != nullptr; })) << "the bag's page is not filled";
    BagSlotCell* sword = panel.FindCellByItemKey(0);
    BagSlotCell* stones = panel.FindCellByItemKey(1);
    BagSlotCell* pet = panel.FindCellByItemKey(2);
    ASSERT_TRUE(sword && stones && pet);
    EXPECT_EQ(sword->contextKind, 5);
    auto caption = [&] { return panel.batchButton->GetText(); };
    ASSERT_TRUE(panel.batchButton);
    EXPECT_EQ(caption(), TextTable::GetTextById(100223));

    panel.OnBatchButton(nullptr);
    EXPECT_EQ(caption(), TextTable::GetTextById(100204));
    EXPECT_TRUE(BoxShown(*sword));
    EXPECT_TRUE(BoxShown(*stones));
    EXPECT_FALSE(BoxShown(*pet)) << "not bought back: no check box";
    EXPECT_EQ(panel.markedKeys, (std::set<int32_t>{2}));
    Tick(*sword, true);
    EXPECT_EQ(caption(), TextTable::GetTextById(100203));
    Tick(*sword, false);
    EXPECT_EQ(caption(), TextTable::GetTextById(100204)) << "nothing picked";
    Tick(*sword, true);
    Tick(*stones, true);
    EXPECT_EQ(caption(), TextTable::GetTextById(100203));

    panel.OnBatchButton(nullptr);
    auto sale = server.WaitForFrame(369, [&] { Pump(); });
    ASSERT_TRUE(sale);
    net::Msg0369 expected;
    for (auto [slot, amount] : {std::pair{0, 1}, std::pair{1, 4}}) {
        auto e = std::make_unique<net::Msg1029>();
        e->first = slot;
        e->second = amount;
        expected.entries.push_back(std::move(e));
    }
    EXPECT_EQ(sale->payloadHex, features::test::HexOf(expected));
    ASSERT_TRUE(RunUntil([&] { return caption() == TextTable::GetTextById(100223); })) << "no reply";
    EXPECT_FALSE(BoxShown(*sword));
    EXPECT_FALSE(FeatureJumpDispatcher::Instance().selectionMode);
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().selection.empty());

    // A press on a cell shows its detail, whose one button sells the slot.
    ItemDetailWindow::RegisterType();
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    WindowOpenHelper::ready = true;
    BagSlotCell* potions = panel.FindCellByItemKey(3);
    ASSERT_TRUE(potions);
    potions->OnPress();
    ItemDetailWindow* detail = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        detail = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
        return detail && detail->slots[ItemDetailWindow::NotifyC];
    })) << "the press shows no detail with the sale";
    EXPECT_EQ(detail->kind, 5);
    detail->OnButton(detail->slots[std::size_t(ItemDetailWindow::NotifyC)]->gameObject());
    ASSERT_TRUE(server.WaitForFrame(33, [&] { Pump(); })) << "no sale of the slot";
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0033 ok"}));

    panel.OnBatchButton(nullptr);
    Tick(*stones, true);
    window->Close();
    EXPECT_FALSE(FeatureJumpDispatcher::Instance().selectionMode);
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().selection.empty()) << "closing the shop drops the picks";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module92SaleOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
