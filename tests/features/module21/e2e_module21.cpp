// Module21 end to end against the development game server: its four
// requests leave byte for byte, its replies come back as its notifications
// (a body-less reply re-requests the state), failed replies change nothing;
// the top-up window shows the product table and the level record and starts
// a payment only for the product chosen in it.
#include <tuple>

#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/WindowOpenHelper.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21Names.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module21/Module21PayWindow.h"
#include "features/module21/Module21Window.h"
#include "features/module98/Module98.h"
#include "features/module98/Module98Data.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0858.h"
#include "net/messages/Msg0860.h"
#include "net/messages/Msg0861.h"
#include "net/messages/Msg0862.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1017.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kProducts = R"({"1": {"pay": "6", "shown": "60", "number": "1"},
    "2": {"pay": "30", "shown": "300", "number": "2"}, "3": {"pay": "648", "shown": "6480", "number": "3"},
    "4": {"pay": "98", "shown": "980", "number": "4"}})";

// The number a sprite number shows, read from its digit pictures (the units
// first).
std::string ShownNumber(const ui::SpriteNumber& number) {
    std::string digits;
    engine::Transform* t = number.transform();
    for (int32_t i = 0; i < number.count && i < t->childCount(); ++i) {
        auto sprite = t->GetChild(i)->gameObject()->GetComponent<uikit::UIAtlasSprite>();
        if (sprite && !sprite->GetSpriteName().empty()) digits.insert(digits.begin(), sprite->GetSpriteName().back());
    }
    return digits;
}

class Module21OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The windows' bundles load as the frames pass, decoded into the
    // development skin's atlas.
    support::DevResources resources;
    struct SkinAtlasDecoder : framework::IAtlasDecoder {
        engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
            return ui::SkinAtlas::FromAddress(bundle, address);
        }
    } decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    void Register() override {
        tickLoader_ = true;
        ConfigCache::ResetForTests();
        Module21Data::Reset();
        Module21PayWindow::ResetForTests();
        framework::ConfigTables::Instance().SetTableForTests(n::kModule21ProductTableB,
                                                             framework::Json::Deserialize(kProducts));
        RegisterModule21();
    }
    // The item table's ring (1000013, 玄铁戒) and the store holding one of
    // it in slot 2.
    static void SetTheRingTable() {
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"1000013": {"name": "玄铁戒", "quality": 2}})"));
    }
    static void StoreTheRingInSlot2() {
        net::MessageList<net::Msg1014> items;
        auto& e = items.emplace_back(std::make_unique<net::Msg1014>());
        e->index = 2;
        e->itemId = 1000013;
        e->amount = 1;
        Module21Data::LoadAll(items);
    }
    // The models' places and attachments.
    std::vector<std::string> Tables() const override { return {"common"}; }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module21Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module21Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module21PayMediator::NAME);
        Module21PayWindow::ResetForTests();
        Module21Data::Reset();
        Module98State::current.reset();
    }
};

}  // namespace

TEST_P(Module21OnTheServer, TheRequestsLeaveByteForByteAndTheRepliesComeBack) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400414\n"
                                 "  reply Msg0862 0 modelId=600000001 stats=[11,12,13,14,15,16,17]\n"
                                 "  reply Msg0094 0 level=23 state=0 modelId=600000001 value4=0\n"
                                 "on message 860\n"
                                 "  send kModule21RefreshReplyId 0\n"
                                 "on message 858\n"
                                 "  reply Msg0859 0 value=9\n");
    Connect(server);
    support::NotificationRecorder recorder(
        {Module21Notes::Got0862.Name(), Module21DataNote::Got0859.Name(), Module21Notes::Request0414.Name()});
    auto& facade = AppFacade::Instance();
    framework::Send(facade, Module21Notes::Request0414);
    auto state = server.WaitForFrame(n::kModule21StateCommand, [&] { Pump(); });
    ASSERT_TRUE(state);
    EXPECT_EQ(state->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return recorder.Names().size() >= 2; }));
    const auto* got = recorder.entries[1].body.TryAs<std::shared_ptr<net::Msg0862>>();
    ASSERT_TRUE(got && *got);
    EXPECT_EQ((*got)->modelId, 600000001);
    EXPECT_EQ((*got)->stats, (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17}));
    // The progress record's level is the one the main window's model stage reads.
    ASSERT_TRUE(RunUntil([&] { return Module21Data::level == 23; }));

    framework::Send(facade, item_names::MarkedItemUseNote, 5);
    framework::Send(facade, item_names::MarkedItemSlotNote, 7);
    framework::Send(facade, Module21DataNote::Send0858, std::vector<int32_t>{1, 2, 3});
    // A body that is no list of int32 sends the list empty.
    facade.SendNotification(Module21DataNote::Send0858.Name(), engine::Value(int32_t(4)));
    // Names outside the command's four send nothing.
    facade.SendNotification("Module21Note.Unknown");
    net::Msg0860 m860;
    m860.value = 5;
    net::Msg0861 m861;
    m861.value = 7;
    net::Msg0858 m858, empty858;
    m858.itemKeys = {1, 2, 3};
    auto f860 = server.WaitForFrame(860, [&] { Pump(); });
    auto f861 = server.WaitForFrame(861, [&] { Pump(); });
    auto f858 = server.WaitForFrame(
        858, [&] { Pump(); }, 2);
    ASSERT_TRUE(f860 && f861 && f858);
    EXPECT_EQ(f860->payloadHex, features::test::HexOf(m860));
    EXPECT_EQ(f861->payloadHex, features::test::HexOf(m861));
    EXPECT_EQ(server.FramesOf(858)[0].payloadHex, features::test::HexOf(m858));
    EXPECT_EQ(f858->payloadHex, features::test::HexOf(empty858));
    // The body-less refresh reply asks for the state again; the item-list
    // request's reply comes back with its value.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule21StateCommand, [&] { Pump(); }, 2));
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& e : recorder.entries)
            if (e.name == Module21DataNote::Got0859.Name()) return true;
        return false;
    }));
    const int32_t* value = recorder.Last<int32_t>(Module21DataNote::Got0859.Name());
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 9);
}

TEST_P(Module21OnTheServer, FailedRepliesChangeNothing) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400414\n"
                                 "  reply Msg0862 -1\n"
                                 "  send kModule21ReopenReplyId -1\n"
                                 "  reply Msg0859 -3\n");
    Connect(server);
    support::NotificationRecorder recorder({Module21Notes::Got0862.Name(), Module21DataNote::Got0859.Name(),
                                            Module21Notes::Request0414.Name(), framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module21Notes::Request0414);
    ASSERT_TRUE(server.WaitForFrame(n::kModule21StateCommand, [&] { Pump(); }));
    Pump(30);
    EXPECT_EQ(recorder.Names(), (std::vector<std::string>{Module21Notes::Request0414.Name()}));
    EXPECT_EQ(server.FramesOf(n::kModule21StateCommand).size(), 1u);
}

TEST_P(Module21OnTheServer, TheReopenReplyOpensTheMainWindowAndClosesTheItemList) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 858\n  send kModule21ReopenReplyId 0\n");
    Connect(server);
    // The requests themselves, not the windows they would open.
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module21DataNote::Send0858, std::vector<int32_t>{4});
    ASSERT_TRUE(server.WaitForFrame(n::kModule21StateCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 2; }));
    std::vector<std::string> requests;
    for (const auto& e : recorder.entries)
        if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>())
            requests.push_back(r->windowName + ":" + std::to_string(r->openArgument) + ":" + std::to_string(r->mode));
    EXPECT_EQ(requests, (std::vector<std::string>{std::string(n::kModule21WindowName) + ":1:1",
                                                  std::string(n::kModule20CombineWindowName) + ":1:2"}));
}

TEST_P(Module21OnTheServer, TheTopUpWindowShowsTheProductsAndTheLevel) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // Module98's level record and the own first balance, as the client has them.
    InstallModule98Services();
    auto record = std::make_shared<Module98Record>();
    record->level = 103;
    record->required = 500;
    record->current = 120;
    Module98State::current = record;
    if (!framework::DataManager::Instance().LocalPlayer)
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    features::test::ServerSendsBalances(2500, 0, 0, 0);
    support::NotificationRecorder recorder({PayNotes::Module98Request0804.Name()});
    auto* window = OpenWindow<Module21PayWindow>(n::kModule21PayWindowName);
    ASSERT_NE(window, nullptr);
    Pump(features::test::ListBuildFrames(4));
    ASSERT_TRUE(window->grid);
    std::vector<std::string> cells;
    for (const auto& cell : window->grid->GetList()->GetComponentsInChildren<Module21ProductCell>())
        if (cell->view)
            cells.push_back(ShownNumber(*cell->view->bigNumber) + "/" + ShownNumber(*cell->view->smallNumber));
    EXPECT_EQ(cells, (std::vector<std::string>{"6/60", "30/300", "648/6480", "98/980"}));
    // Three cards a row, each cell 310 wide and 167 high: the fourth
    // product starts the second row under the first.
    std::vector<engine::Vector3> at;
    for (const auto& cell : window->grid->GetList()->GetComponentsInChildren<Module21ProductCell>())
        if (cell->view) at.push_back(cell->transform()->localPosition());
    ASSERT_EQ(at.size(), 4u);
    EXPECT_FLOAT_EQ(at[1].x - at[0].x, 310);
    EXPECT_FLOAT_EQ(at[2].x - at[1].x, 310);
    EXPECT_FLOAT_EQ(at[1].y, at[0].y);
    EXPECT_FLOAT_EQ(at[2].y, at[0].y);
    EXPECT_FLOAT_EQ(at[3].x, at[0].x);
    EXPECT_FLOAT_EQ(at[0].y - at[3].y, 167);
    // The digits of a price stand side by side: each is as wide as the
    // row's spacing (36 x 46 big, 29 x 37 small), none overprints the next.
    for (const auto& cell : window->grid->GetList()->GetComponentsInChildren<Module21ProductCell>()) {
        if (!cell->view) continue;
        for (auto [number, width, height] :
             {std::tuple{cell->view->bigNumber, 36, 46}, std::tuple{cell->view->smallNumber, 29, 37}}) {
            EXPECT_EQ(number->spacing, width);
            for (const auto& digit : number->gameObject()->GetComponentsInChildren<uikit::UIAtlasSprite>()) {
                EXPECT_EQ(digit->GetWidth(), width);
                EXPECT_EQ(digit->GetHeight(), height);
            }
        }
    }
    // A price ends left of its icon: its units digit stands on the
    // number's place and the higher digits to its left.
    for (const auto& cell : window->grid->GetList()->GetComponentsInChildren<Module21ProductCell>()) {
        if (!cell->view) continue;
        const Module21ProductView& view = *cell->view;
        float right = -1e9f;
        for (const auto& digit : view.bigNumber->gameObject()->GetComponentsInChildren<uikit::UIAtlasSprite>())
            right = std::max(right, view.bigNumber->transform()->localPosition().x +
                                        digit->transform()->localPosition().x + digit->GetWidth() / 2.0f);
        const float iconLeft = view.icon->transform()->localPosition().x - view.icon->GetWidth() / 2.0f;
        EXPECT_LT(right, iconLeft) << ShownNumber(*view.bigNumber);
    }
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(window->firstDigit->spriteName, std::string(n::kModule21LevelDigitPrefix) + "4");
    EXPECT_FALSE(window->secondDigit->gameObject()->activeSelf());
    EXPECT_EQ(window->progressText, "120/500");
    // The line over the level bar names what the next level still needs.
    ASSERT_TRUE(window->nextLevelLabel);
    EXPECT_EQ(window->nextLevelLabel->GetText(), "再充值380元宝可升至VIP5");
    EXPECT_TRUE(window->nextLevelLabel->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->nextLevelLabel->GetWidth(), 308);
    EXPECT_EQ(window->nextLevelLabel->GetHeight(), 20);
    // The level bar and its text stand above the line, which shows whole.
    ASSERT_TRUE(window->progressBar);
    const float barBottom = window->progressBar->transform()->localPosition().y - 26 / 2.0f;
    const float lineTop = window->nextLevelLabel->transform()->localPosition().y + 20 / 2.0f;
    EXPECT_GE(barBottom, lineTop);
    EXPECT_FALSE(window->closeButton->gameObject()->activeSelf());
    ASSERT_TRUE(window->closeCell);
    EXPECT_EQ(window->progressMax, 500);
    EXPECT_EQ(window->progressValue, 120);
    EXPECT_EQ(window->currencyLabel->GetText(), framework::TextTable::GetTextById(102514) + "2500");
    support::CompareWithGolden(GoldenDir(), "module21_pay_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The choice stays for the next opening; the mediator goes.
    Module21PayWindow::Choose(Module21ProductEntry{300, 30, 2});
    window->Close();
    EXPECT_EQ(Module21PayWindow::selectedPayAmount, 30);
    EXPECT_EQ(Module21PayWindow::selectedProductNumber, 2);
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module21PayMediator::NAME));
}

TEST_P(Module21OnTheServer, TheMainWindowShowsTheStateAndTheSlots) {
    SetTheRingTable();
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400414\n"
                                 "  reply Msg0862 0 modelId=600000001 stats=[11,12,13,14,15,16,17]\n");
    Connect(server);
    StoreTheRingInSlot2();
    // Level 5 is the first stage of model 600000001: its attachment list.
    Module21Data::level = 5;
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({Module21Notes::Got0862.Name(), framework::kWindowOpen.Name()});
    auto* window = OpenWindow<Module21Window>(n::kModule21WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule21StateCommand, [&] { Pump(); });
    ASSERT_TRUE(frame);
    ASSERT_TRUE(RunUntil([&] { return !window->statsLabel->GetText().empty(); }));
    Pump(4);
    EXPECT_EQ(window->statsLabel->GetText().substr(0, window->statsLabel->GetText().find('\n')),
              framework::TextTable::GetTextById(104902) + "11");
    std::string shown;
    for (const auto& p : window->placeholders) shown += p->gameObject()->activeSelf() ? "_" : "X";
    EXPECT_EQ(shown, "__X_____");
    // Its shortcut bar stands beside it, on the window's own object.
    ASSERT_TRUE(window->shortcutBar);
    EXPECT_EQ(window->shortcutBar->groupIndex, 16);
    EXPECT_EQ(window->shortcutBar->transform()->parent(), window->transform());
    EXPECT_FALSE(window->shortcutBar->entries.empty());
    support::CompareWithGolden(GoldenDir(), "module21_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    ASSERT_TRUE(RunUntil([&] { return !window->attachments.empty(); }));
    EXPECT_EQ(window->attachments[0]->name(), std::string(n::kModule21AttachPrefix) + "glow");
    EXPECT_EQ(window->attachments[0]->transform()->parent()->gameObject()->name(), "Saddle");
    // With its model loaded the item-list button opens the item list; an
    // empty slot's picture leads to where the items come from.
    ASSERT_TRUE(window->model);
    window->OnButton(window->secondButton->gameObject());
    const auto* list = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowName, n::kModule20CombineWindowName);
    window->OpenItemSource(window->placeholders[0]->gameObject());
    const auto* open = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(open);
    EXPECT_EQ(open->windowName, n::kModule21ItemSourceWindow);
    // A store change shows at once.
    net::MessageList<net::Msg1017> removed;
    removed.push_back(std::make_unique<net::Msg1017>());
    removed[0]->index = 2;
    Module21Data::Remove(removed);
    EXPECT_TRUE(window->placeholders[2]->gameObject()->activeSelf());
}

// A tap on a worn item in the main window's slots shows its detail (context
// 32); the detail's button sends the module's second request with the
// item's key.
TEST_P(Module21OnTheServer, AWornItemsDetailButtonSendsItsKeyInTheSecondRequest) {
    SetTheRingTable();
    support::ModuleServer server(DEVSERVER_PATH, "on message 861\n  expect Msg0861 value=2\n");
    Connect(server);
    StoreTheRingInSlot2();
    auto* window = OpenWindow<Module21Window>(n::kModule21WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->slotCells.size() > 2 && window->slotCells[2]->GetData(); }));
    ItemDetailWindow::RegisterType();
    engine::ScopedService<ui::IItemCellHooks> hooks{&TheItemCellHooks()};
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    WindowOpenHelper::ready = true;
    window->slotCells[2]->OnTap();
    ItemDetailWindow* detail = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        detail = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
        return detail && detail->slots[ItemDetailWindow::NotifyTable];
    })) << "the tap shows no detail with the slot's button";
    EXPECT_EQ(detail->kind, 32);
    detail->OnButton(detail->slots[std::size_t(ItemDetailWindow::NotifyTable)]->gameObject());
    ASSERT_TRUE(server.WaitForFrame(861, [&] { Pump(); })) << "no second request";
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0861 ok"}));
}

// Model A (from 600000011 on, a large one) stands raised at its own place.
TEST_P(Module21OnTheServer, ModelAStandsRaisedAtItsOwnPlace) {
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11400414\n  reply Msg0862 0 modelId=") +
                                                     n::kModule21ModelIdA + " stats=[1,2,3,4,5,6,7]\n");
    Connect(server);
    auto* window = OpenWindow<Module21Window>(n::kModule21WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return bool(window->model); }));
    engine::Transform* t = window->model->transform();
    EXPECT_EQ(window->holder->transform()->localPosition(), engine::Vector3(2, -58, 0));
    EXPECT_EQ(t->localPosition(), engine::Vector3(310, -285, -263));
    EXPECT_NEAR(t->localEulerAngles().x, 16, 0.01);
    EXPECT_NEAR(t->localEulerAngles().y, 125, 0.01);
    EXPECT_NEAR(t->localScale().x, 1, 1e-5);
    // Its fixed attachment hangs on its mount.
    ASSERT_EQ(window->attachments.size(), 1u);
    EXPECT_EQ(window->attachments[0]->transform()->parent()->gameObject()->name(), "Saddle");
    window->Close();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module21OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
