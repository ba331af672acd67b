// Module20 end to end against the development game server: the shop window
// asks for its first kind and shows the entries sorted; a purchase from the
// count window goes out byte for byte, and the purchase reply closes the
// count window and lowers the entry's remaining count (a failed one changes
// nothing); the gift window's request carries the recipient; the combine
// window fills its slots and sends the keys; both main windows' pictures.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module20/Module20.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Names.h"
#include "features/module20/Module20Windows.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0187.h"
#include "net/messages/Msg0189.h"
#include "net/messages/Msg0191.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Kind 1: index 3 (200002, limited 10 of 10, tags 1002 and rank 2, old
// price 80) and index 1 (200001, unlimited, fields 12 and 13 set anyway).
const std::string kList =
    "reply Msg0188 0 flag=1 seconds=30 groups=[{\"1\":1,\"2\":["
    "{\"1\":3,\"2\":200002,\"3\":[1002,1009,1007],\"4\":3,\"5\":80,\"6\":50,\"8\":1,\"12\":10,\"13\":10},"
    "{\"1\":1,\"2\":200001,\"3\":[],\"4\":3,\"6\":20,\"8\":0,\"12\":5,\"13\":5}]}]\n";

// Each test starts its own server with a script of replies, connects, and pumps frames until a
// frame or a notification arrives. The fixture supplies what the windows expect to find: the item
// table, the proxy, a local player and balances.
class Module20OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        // The module's own art from the development data.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        RegisterModule20();
        Module20Window::currentKind = n::kModule20Kind1;
        // The received lists are static and outlive the window. Left in place, they would keep the
        // next test's shop from sending its request.
        Module20Window::data.reset();
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        // The second value shows in the shop's amountLabel2 and the third, 3456, in amountLabel3.
        features::test::ServerSendsBalances(0, 120, 3456, 0);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module20Proxy>()); }
    // Some tests end with a window still open, so the mediators are removed here and not left to
    // the windows' closing.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module20Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module20Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module20GiftMediator::NAME);
        AppFacade::Instance().RemoveMediator(Module20CombineMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        // The path is a setting of the whole application, so it goes back to empty for other
        // tests.
        engine::Application::SetPersistentDataPath("");
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    std::vector<Module20ShopCell*> Cells(Module20Window* window) {
        std::vector<Module20ShopCell*> out;
        // The grid may hold cells that show no entry. Those have no record and are left out, so
        // the result's positions match the visible rows.
        for (const auto& cell : window->grid->GetList()->GetComponentsInChildren<Module20ShopCell>())
            if (cell->record) out.push_back(cell.get());
        return out;
    }
    // The recorder must already be listening for the list and be empty, since its first entry is
    // taken as the list's arrival. The checks are EXPECTs because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    Module20Window* OpenShop(support::ModuleServer& server, support::NotificationRecorder& lists) {
        Module20Window* window = OpenWindow<Module20Window>(n::kModule20WindowName);
        EXPECT_TRUE(server.WaitForFrame(187, [&] { Pump(); }));
        EXPECT_TRUE(RunUntil([&] { return !lists.entries.empty(); })) << "no list";
        Pump(8);
        return window;
    }
    // Sets the count window's count as typing would.
    static void SetCount(Module20View* view, int32_t count) {
        view->countField->SetValue(count);
        view->OnCountChanged();
    }
};

}  // namespace

TEST_P(Module20OnTheServer, TheShopAsksForItsFirstKindAndShowsTheEntriesSorted) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 187\n  " + kList);
    Connect(server);
    // The recorder is made before the window opens, so the list's notification cannot be missed.
    support::NotificationRecorder lists({Module20Note::ListReceived.Name()});
    Module20Window* window = OpenWindow<Module20Window>(n::kModule20WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(187, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no list request";
    net::Msg0187 request;
    request.kind = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(request));
    ASSERT_TRUE(RunUntil([&] { return !lists.entries.empty(); }));
    // The notification only says that the list has come; the grid needs some more frames to build
    // its cells.
    Pump(8);
    // Each row is item, remaining count, limit line, price line and rank line. The server sent
    // index 3 before index 1, so the order shows the sorting. Item 200001 has 5 in fields 12 and
    // 13, but its field 8 is 0, so its count stays 0 and its limit line is blank.
    std::vector<std::string> rows;
    for (Module20ShopCell* cell : Cells(window))
        rows.push_back(std::to_string(cell->record->itemId) + ":" + std::to_string(cell->record->remaining) + ":" +
                       cell->limitLabel->GetText() + ":" + cell->priceLabel->GetText() + ":" +
                       cell->rankLabel->GetText());
    // Rank step 2 not met (rank value 0); the limit line from value 1007.
    EXPECT_EQ(rows, (std::vector<std::string>{"200001:0::现价：　20:", "200002:10:限购 10/10:现价：　50:[ff0000]2阶"}));
    // Value 1002 shows the second tag of the module's own art in tag icon 0.
    const Module20ShopCell* tagged = Cells(window)[1];
    ASSERT_TRUE(tagged->tagIcons[0]->gameObject()->activeSelf());
    EXPECT_EQ(
        tagged->tagIcons[0]->GetSpritePath(),
        framework::AssetPaths::BundlePathMapped(n::kModule20Bundle, n::kModule20Tag2Sprite, n::kModule20BundleFolder));
    // The entry has three tag values, but only 1002 takes an icon, so the second icon stays
    // hidden.
    EXPECT_FALSE(tagged->tagIcons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(Module20Kinds::flag);
    EXPECT_EQ(window->amountLabel3->GetText(), "3456");
    support::CompareWithGolden(GoldenDir(), "module20_shop", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The server's next balances reach the open shop.
    features::test::ServerSendsBalances(0, 7, 8, 0);
    // No pump is needed in between: the labels change as soon as the balances arrive.
    EXPECT_EQ(window->amountLabel3->GetText(), "8");
    EXPECT_EQ(window->amountLabel2->GetText(), "7");
    // The window again: the lists it has need no new request.
    window->SelectKind(n::kModule20Kind1);
    // The close needs a few frames to finish before the same window is opened again.
    window->Close();
    Pump(4);
    ASSERT_NE(OpenWindow<Module20Window>(n::kModule20WindowName), nullptr);
    Pump(10);
    // The count covers the whole test, so neither selecting the kind again nor reopening the
    // window sent a second request.
    EXPECT_EQ(server.FramesOf(187).size(), 1u);
}

// A feature link leaves the kind the shop opens on, taken once; a name that
// is no kind leaves the first kind.
TEST_P(Module20OnTheServer, ALinksKindIsTheKindTheShopAsksForFirst) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 187\n  " + kList);
    Connect(server);
    // The first pair links a real kind and must ask for 6. The second links a name that is no kind
    // and must fall back to 1.
    for (const auto& [linked, kind] : {std::pair{n::kModule20Kind6, 6}, std::pair{"other", 1}}) {
        SCOPED_TRACE(linked);
        // The script answers every request with the list of kind 1. If that data stayed, the
        // second round would already have its list and would send nothing to wait for.
        Module20Window::data.reset();
        // The server keeps the frames of both rounds, so a new request shows as a higher count and
        // is read from the back.
        const size_t before = server.FramesOf(187).size();
        PendingLinks::Module20Text = linked;
        Module20Window* window = OpenWindow<Module20Window>(n::kModule20WindowName);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(RunUntil([&] { return server.FramesOf(187).size() > before; }));
        EXPECT_TRUE(PendingLinks::Module20Text.empty()) << "taken";
        net::Msg0187 request;
        request.kind = kind;
        EXPECT_EQ(server.FramesOf(187).back().payloadHex, features::test::HexOf(request));
        window->Close();
        Pump(4);
    }
}

TEST_P(Module20OnTheServer, APurchaseGoesOutAndItsReplyLowersTheRemainingCount) {
    // The script first checks the purchase's fields and then sends the reply with status 0, which
    // means success.
    support::ModuleServer server(DEVSERVER_PATH, "on message 187\n  " + kList +
                                                     "on message 191\n  expect Msg0191 kind=1 itemId=200002 count=3\n"
                                                     "  send kModule20ReplyBId 0\n");
    Connect(server);
    // One recorder listens for both notifications, so its first entry is the list and its second
    // the finished purchase.
    support::NotificationRecorder lists({Module20Note::ListReceived.Name(), Module20Note::PurchaseDone.Name()});
    Module20Window* window = OpenShop(server, lists);
    std::vector<Module20ShopCell*> cells = Cells(window);
    ASSERT_EQ(cells.size(), 2u);
    // The second cell is item 200002, the limited one. Only a limited entry has a remaining count
    // that a purchase can lower.
    cells[1]->Buy(nullptr);
    Pump(8);
    Module20View* view = Module20Runner::Existing();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isOpen);
    // The count window starts at 1, so the 3 in the request can only come from the count set
    // below.
    EXPECT_EQ(view->Count(), 1);
    SetCount(view, 3);
    // Confirm sends the purchase but does not close the window; that waits for the server's reply.
    view->Confirm();
    net::Msg0191 purchase;
    purchase.kind = 1;
    purchase.itemId = 200002;
    purchase.count = 3;
    auto frame = server.WaitForFrame(191, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(purchase));
    ASSERT_TRUE(RunUntil([&] { return lists.entries.size() >= 2; })) << "no purchase reply";
    Pump(4);
    EXPECT_FALSE(view->isOpen);
    // The bought count is taken off the record the cell already holds: 10 - 3 = 7.
    EXPECT_EQ(cells[1]->record->remaining, 7);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0191 ok"}));
}

TEST_P(Module20OnTheServer, AFailedPurchaseLeavesTheCountWindowOpen) {
    // The same purchase as above, but the reply carries the negative status -3.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 187\n  " + kList + "on message 191\n  send kModule20ReplyBId -3\n");
    Connect(server);
    support::NotificationRecorder lists({Module20Note::ListReceived.Name(), Module20Note::PurchaseDone.Name()});
    Module20Window* window = OpenShop(server, lists);
    Cells(window)[1]->Buy(nullptr);
    Pump(8);
    Module20View* view = Module20Runner::Existing();
    ASSERT_NE(view, nullptr);
    view->Confirm();
    ASSERT_TRUE(server.WaitForFrame(191, [&] { Pump(); }));
    // A failed reply sends no notification that could be waited for, so the test runs a fixed
    // number of frames to let it arrive.
    Pump(20);
    // The single entry is the list from opening the shop; no finished purchase followed it.
    EXPECT_EQ(lists.entries.size(), 1u);
    EXPECT_TRUE(view->isOpen);
    EXPECT_EQ(Cells(window)[1]->record->remaining, 10);
}

TEST_P(Module20OnTheServer, AFailedListChangesNothing) {
    // The reply has a negative status and no list.
    support::ModuleServer server(DEVSERVER_PATH, "on message 187\n  reply Msg0188 -2\n");
    Connect(server);
    support::NotificationRecorder lists({Module20Note::ListReceived.Name()});
    Module20Window* window = OpenWindow<Module20Window>(n::kModule20WindowName);
    ASSERT_TRUE(server.WaitForFrame(187, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(lists.entries.empty());
    // The data was cleared before the test, so null here means that the failed reply stored
    // nothing.
    EXPECT_EQ(window->data, nullptr);
}

TEST_P(Module20OnTheServer, AGiftCarriesTheRecipient) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 189\n  send kModule20ReplyAId 0\n");
    Connect(server);
    support::NotificationRecorder done({Module20Note::ReplyADone.Name()});
    // The gift window takes its item from the caller, so no shop and no list are needed. The shop
    // entry travels on the item, as its shopRecord.
    auto item = ui::ItemUtil::GetItemData("200003");
    ASSERT_TRUE(item);
    // The record is built by hand. Its kind and item id turn up again in the request, while the
    // price and the currency are not part of it.
    auto record = std::make_shared<Module20Record>();
    record->kind = 2;
    record->itemId = 200003;
    record->price = 30;
    record->currency = 3;
    item->shopRecord = record;
    Module20GiftWindow* gift = Module20GiftWindow::Instance();
    // The window does not open at once, so frames are pumped before its fields are filled in.
    gift->InvokeLater(item);
    Pump(8);
    // A name outside ASCII, so the byte comparison below also covers how the text is encoded.
    gift->recipientField->SetText("雪见");
    gift->countField->SetValue(2);
    gift->SendConfirmed();
    net::Msg0189 request;
    request.kind = 2;
    request.itemId = 200003;
    request.count = 2;
    request.recipient = "雪见";
    auto frame = server.WaitForFrame(189, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(request));
    ASSERT_TRUE(RunUntil([&] { return !done.entries.empty(); }));
    // As with a purchase, the window closes on the successful reply and not on sending.
    EXPECT_FALSE(gift->isOpen);
}

TEST_P(Module20OnTheServer, TheCombineWindowFillsItsSlotsAndSendsTheKeys) {
    // The script is empty because this test ends at the notification that carries the keys; no
    // reply is needed.
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NotificationRecorder requests({Module21DataNote::Send0858.Name()});
    auto* window = OpenWindow<Module20CombineWindow>(n::kModule20CombineWindowName);
    ASSERT_NE(window, nullptr);
    Pump(4);
    // Seven candidates: five of quality 2, two of quality 1.
    window->candidates.clear();
    // The ids only have to exist in the item table, since the index and the quality are set by
    // hand in the loop.
    const int32_t ids[7] = {200002, 200005, 200008, 200011, 200014, 200001, 200004};
    for (int32_t i = 0; i < 7; ++i) {
        auto item = ui::ItemUtil::BuildItemData(std::to_string(ids[i]));
        ASSERT_TRUE(item);
        // The index is also the item's key among the candidates. The seven get 10 to 16, so the
        // keys cannot be confused with positions 0 to 6.
        item->Index = 10 + i;
        item->quality = i < 5 ? 2 : 1;
        window->candidates[item->Index] = item;
    }
    window->RefreshList();
    Pump(4);
    // The five items of quality 2, keys 10 to 14, go into the slots; the two of quality 1, keys 15
    // and 16, stay in the list.
    window->AutoFill();
    EXPECT_EQ(window->selectedKeys, (std::vector<int32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(window->listedKeys, (std::vector<int32_t>{15, 16}));
    Pump(8);
    // The slot frames and the decoration are the module's own art.
    features::test::SkinAtlasDecoder decoder;
    // The slot is declared after the decoder and so is released before it, which means the service
    // never points at a decoder that is gone.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    // From here on pumping also drives the loader, so that the frames' atlas can arrive.
    tickLoader_ = true;
    // A frame has no sprite name until its art has come. The check for seven frames is needed as
    // well, because the loop alone would pass on an empty list.
    EXPECT_TRUE(RunUntil([&] {
        for (const auto& frame : window->slotFrames)
            if (!frame || frame->GetSpriteName().empty()) return false;
        return window->slotFrames.size() == 7;
    }));
    support::CompareWithGolden(GoldenDir(), "module20_combine", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->SendCombine();
    ASSERT_EQ(requests.entries.size(), 1u);
    // The request's body is just the selected keys, in the order of the slots.
    const auto* keys = requests.Last<std::vector<int32_t>>(Module21DataNote::Send0858.Name());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(*keys, window->selectedKeys);
}

// The backends are run one after the other, each through the whole set of tests above.
INSTANTIATE_TEST_SUITE_P(Backends, Module20OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
