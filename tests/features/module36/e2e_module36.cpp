// Module36 end to end against the development game server: opening the main
// window asks for the state, the open step and the popup reset in this
// order; the state and log replies fill the prices and the log (a failed
// state reply changes nothing); a run button sends its run and the result
// replies open the popup in their modes, a fifty-run reply with fewer than
// fifty results included; the arrange request goes out byte for byte and a
// table without its keys sends nothing. The main window's and the popup's
// pictures on both backends.
#include <algorithm>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/module36/ItemGridPage.h"
#include "features/module36/Module36.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36GroupWindow.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36ResultPopup.h"
#include "features/module36/Module36StoreWindow.h"
#include "features/module36/Module36Window.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38State.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0203.h"
#include "net/messages/Msg0765.h"
#include "net/messages/Msg1014.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Script text for the answer to the state request: each run list is [amount, price], and the log
// entries carry a name under "1" and an id under "2". It is appended after "on message 11400902\n
// ", which is why the first line has no indent of its own, and it ends in a newline so that
// another block can follow.
const std::string kState =
    "reply Msg0201 0 runOne=[1,280] runTen=[10,2600] runFifty=[50,12000]\n"
    "  reply Msg0216 0 entries=[{\"1\":\"云天行\",\"2\":200001,\"4\":11},{\"1\":\"雪见\",\"2\":200002,\"4\":12}]\n";

// Gives a list in the script's notation whose entries hold just the item id: Results(2) is
// [{"2":200001},{"2":200002}], Results(0) is [].
std::string Results(int32_t count) {
    std::string out = "[";
    for (int32_t i = 0; i < count; ++i) out += std::string(i ? "," : "") + "{\"2\":" + std::to_string(200001 + i) + "}";
    return out + "]";
}

// Each test runs against its own scripted ModuleServer, through the module's proxy and mediator.
// The window's last state, the module's data and the click guard are static and outlive a window,
// so Register clears them for a fresh start. Requests are checked as frames the server received;
// replies are checked through the public members of the window or the popup.
class Module36OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable, n::kModule36ConfigTable}; }
    void Register() override {
        // The window's art, its run buttons' frame atlas and its centre
        // effect, as built.
        tickLoader_ = true;
        // The data path is set before the loader is reset, so that the loader starts over with the
        // path the bundles are to come from.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        RegisterModule36();
        Module36Data::ResetForTests();
        // A state left by an earlier test would end OpenMain's wait before this test's reply has
        // come.
        Module36Window::lastState.reset();
        // The guard keeps the last passed click in a static; without the reset a click of the
        // previous test could swallow the first one here.
        ClickGuard::lastPass = -1;
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        features::test::ServerSendsBalances(12800, 0, 0, 0);
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module36Proxy>()); }
    void Unregister() override {
        // The popup is opened by a result reply and not through OpenWindow, so it is removed here
        // by hand. Existing can give null, as in the tests that never start a run.
        if (Module36ResultPopup* popup = Module36ResultPopup::Existing())
            engine::Object::DestroyImmediate(popup->gameObject());
        AppFacade::Instance().RemoveProxy(Module36Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module36Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module36Window::lastState.reset();
        Module36Data::ResetForTests();
        // Pairs with the Install in Register; decoder_ is a member of the fixture, so the service
        // must let go of it before the fixture ends.
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
    }
    void TearDown() override {
        ModuleWindowTest::TearDown();
        // The path is process-wide and would reach later suites; it is cleared after the base
        // class has finished its own teardown.
        engine::Application::SetPersistentDataPath("");
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
    features::test::SkinAtlasDecoder decoder_;

    Module36Window* OpenMain(support::ModuleServer& server) {
        Module36Window* window = OpenWindow<Module36Window>(n::kModule36WindowName);
        // The popup-closed request is the last of the three the opening sends, so once it is there
        // the others are too. EXPECT and not ASSERT, because a fatal assertion cannot be used in a
        // function that returns a value; the callers check the window.
        EXPECT_TRUE(server.WaitForFrame(n::kModule36PopupClosedCommand, [&] { Pump(); }));
        EXPECT_TRUE(RunUntil([&] { return Module36Window::lastState != nullptr; })) << "no state";
        EXPECT_TRUE(RunUntilLoadsEnd());
        Pump(6);
        return window;
    }
    // The ids of the module's requests in the order the server got them.
    static std::vector<int32_t> RequestIds(const support::ModuleServer& server) {
        std::vector<int32_t> ids;
        // Other frames are left out: kept are the module's ids from the state command to the
        // alternative run command, plus 765 for the arrange request. The order of arrival stays as
        // it was.
        for (const auto& f : server.Frames())
            if ((f.id >= n::kModule36StateCommand && f.id <= n::kModule36RunOneAltCommand) || f.id == 765)
                ids.push_back(f.id);
        return ids;
    }
    // The popup's sequences run on game time: frames until its buttons show.
    bool PumpUntilButtons(Module36ResultPopup* popup) {
        // At most 600 frames, so a popup that never shows its buttons gives false instead of a
        // hang. The button is tested before its object, as it may not be built yet.
        for (int i = 0; i < 600; ++i) {
            if (popup->repeatButtons[0] && popup->repeatButtons[0]->gameObject()->activeSelf()) return true;
            Pump();
        }
        return false;
    }
    static void Click(ui::SpriteButton* button) {
        // Calls the handler directly with the button's own object as argument; no pointer position
        // is involved, so nothing lying over the button can catch the click.
        uikit::UIEventRelay::Get(button->gameObject())->onClick(button->gameObject());
    }
};

}  // namespace

TEST_P(Module36OnTheServer, OpeningAsksInOrderAndTheRepliesFillTheWindow) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400902\n  " + kState);
    Connect(server);
    Module36Window* window = OpenMain(server);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(RequestIds(server), (std::vector<int32_t>{11400902, 11400908, 11400906}));
    for (int32_t id : {11400902, 11400908, 11400906}) EXPECT_EQ(server.FramesOf(id)[0].payloadHex, "") << id;
    EXPECT_EQ(window->amountLabels[0]->GetText(), "1");
    EXPECT_EQ(window->amountLabels[1]->GetText(), "10");
    EXPECT_EQ(window->amountLabels[2]->GetText(), "50");
    EXPECT_EQ(window->priceLabels[2]->GetText(), "12000");
    // 12800 is the first balance Register sends, not part of the state reply.
    EXPECT_EQ(window->ownedLabels[1]->GetText(), "12800");
    // The last entry of the reply first.
    const std::string log = window->logLabel->GetText();
    ASSERT_NE(log.find("雪见"), std::string::npos) << log;
    EXPECT_LT(log.find("雪见"), log.find("云天行"));
    // Twelve cells of the first group, then three of the second, so index 14 is the second group's
    // third cell.
    EXPECT_EQ(window->offerCells.size(), 12u + 3u);
    support::CompareWithGolden(GoldenDir(), "module36_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Closing sends the window-closed request.
    window->Close();
    EXPECT_TRUE(server.WaitForFrame(n::kModule36WindowClosedCommand, [&] { Pump(); }));
}

TEST_P(Module36OnTheServer, TheStoreBadgeFollowsTheBadgeChangesOfItsFeature) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400902\n  " + kState);
    Connect(server);
    // Emptied before the window opens, so the badge has no state to start from and must be hidden.
    ui::FeatureBadgeState::States = std::map<int32_t, int32_t>{};
    Module36Window* window = OpenMain(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Module36Window::badge);
    EXPECT_FALSE(Module36Window::badge->gameObject()->activeSelf());
    // The rows build on one another, so their order matters: 1032 on shows the badge, 1031 off
    // must not hide it, 1032 off hides it and 1033 on must not show it again.
    struct Case {
        int32_t id, state;
        bool shown;
    } cases[] = {{1032, 1, true}, {1031, 0, true}, {1032, 0, false}, {1033, 1, false}};
    for (const Case& c : cases) {
        ui::FeatureBadgeState::SetState(c.id, c.state);
        EXPECT_EQ(Module36Window::badge->gameObject()->activeSelf(), c.shown) << c.id << " " << c.state;
    }
    ui::FeatureBadgeState::ResetForTests();
}

TEST_P(Module36OnTheServer, AFailedStateReplyChangesNothing) {
    // The reply carries a usable runOne besides the status -2, so the test shows that the status
    // decides and not missing data.
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400902\n  reply Msg0201 -2 runOne=[1,280]\n");
    Connect(server);
    // OpenMain cannot be used, since it waits for a state that never comes. With nothing to wait
    // for, the 30 frames below give the failed reply time to arrive.
    Module36Window* window = OpenWindow<Module36Window>(n::kModule36WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule36PopupClosedCommand, [&] { Pump(); }));
    Pump(30);
    EXPECT_EQ(Module36Window::lastState, nullptr);
    EXPECT_EQ(window->amountLabels[2]->GetText(), "");
}

// A list without its price (or empty) shows 0 where its element is missing.
TEST_P(Module36OnTheServer, AShortStateListShowsZeroForItsMissingElements) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11400902\n  reply Msg0201 0 runOne=[1] runTen=[] runFifty=[50,12000]\n");
    Connect(server);
    Module36Window* window = OpenMain(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->amountLabels[2]->GetText() == "50"; }));
    EXPECT_EQ(window->amountLabels[0]->GetText(), "1");
    // runOne=[1] has its amount but no price, and runTen=[] has neither; missing elements read as
    // 0, and the complete third list is not affected.
    EXPECT_EQ(window->priceLabels[0]->GetText(), "0");
    EXPECT_EQ(window->amountLabels[1]->GetText(), "0");
    EXPECT_EQ(window->priceLabels[2]->GetText(), "12000");
}

TEST_P(Module36OnTheServer, TheResultRepliesOpenThePopupInTheirModes) {
    net::Msg0203 fifty;
    for (int32_t i = 0; i < 3; ++i) fifty.results.emplace_back(std::make_unique<net::Msg1014>())->itemId = 200001 + i;
    const std::string fiftyHex = features::test::HexOf(fifty);
    // The single run is answered by the script's own reply form, the fifty run by raw bytes sent
    // under kModule36RunFiftyReplyId. Both carry a Msg0203, so the message type alone does not
    // tell the popup's mode.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 11400902\n  " + kState + "on message 11400903\n  reply Msg0203 0 results=" + Results(1) +
            "\non message 11400905\n  send " + std::to_string(n::kModule36RunFiftyReplyId) + " 0 " + fiftyHex + "\n");
    Connect(server);
    Module36Window* window = OpenMain(server);
    ASSERT_NE(window, nullptr);
    Click(window->runButtonOne.get());
    ASSERT_TRUE(server.WaitForFrame(n::kModule36RunOneCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Module36ResultPopup::Existing() != nullptr; })) << "no popup";
    Module36ResultPopup* popup = Module36ResultPopup::Existing();
    EXPECT_EQ(popup->mode, 1);
    ASSERT_EQ(popup->results.size(), 1u);
    EXPECT_EQ(popup->results[0].itemId, 200001);
    // Intro, flight and reveal: the single cell is filled 1.7 s after the start.
    ASSERT_TRUE(PumpUntilButtons(popup));
    Pump(4);
    ASSERT_EQ(popup->resultCells.size(), 1u);
    EXPECT_NE(popup->resultCells[0]->data, nullptr);
    support::CompareWithGolden(GoldenDir(), "module36_popup", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A guarded repeat button sends once within its pause, then the popup closes.
    Pump(20);
    Click(popup->repeatButtons[2].get());
    Click(popup->repeatButtons[2].get());
    ASSERT_TRUE(server.WaitForFrame(n::kModule36RunFiftyCommand, [&] { Pump(); }));
    // The popup of the single run may still be there, so waiting for any popup is not enough; mode
    // 3 marks the fifty run.
    ASSERT_TRUE(RunUntil([&] {
        auto* p = Module36ResultPopup::Existing();
        return p && p->mode == 3;
    })) << "no fifty-run popup";
    // Read again because the old pointer belongs to the popup that closed.
    popup = Module36ResultPopup::Existing();
    // Three results of a fifty run: three cells, three list entries, no more.
    Pump(3);
    EXPECT_EQ(popup->resultCells.size(), 3u);
    EXPECT_EQ(popup->entries.size(), 3u);
    EXPECT_EQ(server.FramesOf(n::kModule36RunFiftyCommand).size(), 1u);
}

// The ten- and fifty-run buttons are icon cells in the module's frame atlas:
// a click sends its run once within the guard's pause; a click on an object
// of another name schedules the step after a click and sends nothing. The
// close gives back the frame atlas and the window's art, and removes the
// mediator before the window-closed request goes out.
TEST_P(Module36OnTheServer, TheRunCellsSendTheirRunsAndTheCloseGivesBackTheArt) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400902\n  " + kState);
    Connect(server);
    Module36Window* window = OpenMain(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->runButtonTen && window->runButtonFifty);
    ASSERT_TRUE(RunUntil([&] { return window->runButtonTen->icon && window->runButtonFifty->icon; }))
        << "no frame atlas";
    EXPECT_EQ(window->runButtonTen->icon->GetSpriteName(), n::kModule36RunFrameSprite);
    const std::string framePath =
        framework::AssetPaths::BundlePath(n::kModule36FrameBundle, ui::widgets::kAtlasBundleFolder);
    const std::string artPath = framework::AssetPaths::BundlePath(n::kModule36ArtBundle, n::kModule36BundleFolder);
    auto& loader = framework::ResourceLoader::Instance();
    // Shows that the frame atlas was held, so that its absence after the close means it was given
    // back.
    EXPECT_TRUE(loader.loaded().count(framePath));
    auto click = [](ui::IconCell* cell) { uikit::UIEventRelay::Get(cell->gameObject())->onClick(cell->gameObject()); };
    click(window->runButtonTen.get());
    click(window->runButtonTen.get());
    ASSERT_TRUE(server.WaitForFrame(n::kModule36RunTenCommand, [&] { Pump(); }));
    // The guard's last click is shared between the buttons, so the pause after the ten-run click
    // must pass or the fifty-run click would be dropped.
    Pump(20);
    click(window->runButtonFifty.get());
    ASSERT_TRUE(server.WaitForFrame(n::kModule36RunFiftyCommand, [&] { Pump(); }));
    EXPECT_EQ(server.FramesOf(n::kModule36RunTenCommand).size(), 1u);
    Pump(20);
    auto other = engine::GameObject::Create("NotARunButton");
    // The handler goes by the object's name. It is called directly, as this object has no relay
    // wired to it.
    window->OnRunButtonClick(other.get());
    EXPECT_TRUE(window->IsInvoking(Module36Window::kAfterRunMethod));
    Pump(10);
    EXPECT_EQ(RequestIds(server), (std::vector<int32_t>{11400902, 11400908, 11400906, 11400904, 11400905}));
    engine::Object::Destroy(other.get());
    // The close: the mediator is gone when the request goes.
    struct Watcher : framework::Mediator {
        Watcher() : framework::Mediator("Module36CloseWatcher") {}
        std::vector<std::string> ListNotificationInterests() override {
            return {Module36Note::RequestWindowClosed.Name()};
        }
        // Runs while Close is still under way, when the request note is sent, and records whether
        // the window's mediator is registered at that moment; a check after Close could not tell
        // the order.
        void HandleNotification(framework::INotification&) override {
            heard = true;
            mediatorThere = AppFacade::Instance().HasMediator(Module36Mediator::NAME);
        }
        // mediatorThere starts true, so a note that never comes fails the check instead of passing
        // it.
        bool heard = false, mediatorThere = true;
    };
    auto watcher = std::make_shared<Watcher>();
    AppFacade::Instance().RegisterMediator(watcher);
    window->Close();
    AppFacade::Instance().RemoveMediator(watcher->MediatorName());
    EXPECT_TRUE(watcher->heard);
    EXPECT_FALSE(watcher->mediatorThere);
    EXPECT_FALSE(window->runButtonTen || window->runButtonFifty);
    ASSERT_TRUE(server.WaitForFrame(n::kModule36WindowClosedCommand, [&] { Pump(); }));
    Pump(3);
    EXPECT_FALSE(loader.loaded().count(framePath));
    EXPECT_FALSE(loader.loaded().count(artPath));
    EXPECT_FALSE(Module36Window::badge);
}

// The second group's third cell shows the entry after the own character's
// kind, with the picture of that entry's index; its own icon is hidden.
TEST_P(Module36OnTheServer, TheSecondGroupsThirdCellFollowsTheOwnKind) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11400902\n  " + kState);
    Connect(server);
    // The item is 200021 plus the kind and the picture is the kind plus one: kind 3 gives 200024
    // and picture 4.
    struct Case {
        int32_t kind;
        const char* item;
        int32_t picture;
    } cases[] = {{0, "200021", 1}, {3, "200024", 4}};
    for (const Case& c : cases) {
        framework::DataManager::Instance().LocalPlayer->Field5 = c.kind;
        Module36Window* window = OpenMain(server);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->offerCells.size(), 15u);
        ui::ItemIconCell* third = window->offerCells[14].get();
        ASSERT_TRUE(third && third->GetData()) << c.kind;
        EXPECT_EQ(third->GetData()->IdText, c.item) << c.kind;
        EXPECT_EQ(third->normalColor.a, 0.f);
        std::vector<std::string> pictures;
        for (const auto& sprite : third->gameObject()->GetComponentsInChildren<ui::GameSprite>(true))
            pictures.push_back(sprite->GetSpritePath());
        const std::string picture = n::kModule36ArtOfferPrefix + std::to_string(c.picture);
        // The separator in front makes the whole last path part match, so a longer name that
        // merely ends the same does not pass.
        EXPECT_TRUE(std::any_of(
            pictures.begin(), pictures.end(),
            [&](const std::string& p) { return p.ends_with(framework::AssetPaths::AssetSeparator + picture); }))
            << c.kind << ": " << (pictures.empty() ? "" : pictures[0]);
        window->Close();
        Pump(3);
    }
}

TEST_P(Module36OnTheServer, TheArrangeRequestGoesOutByteForByte) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 765\n  expect Msg0765 firstKey=1 secondKey=0\n");
    Connect(server);
    // The second key is missing, so nothing goes out. In the table below it is there with the
    // value 0, which counts as given: presence decides, not the value.
    framework::Send(AppFacade::Instance(), ItemDetailRequests::Module36RequestArrange,
                    RequestKeyTable{{n::kRequestKeyFirst, 0}});
    framework::Send(AppFacade::Instance(), ItemDetailRequests::Module36RequestArrange,
                    RequestKeyTable{{n::kRequestKeyFirst, 1}, {n::kRequestKeySecond, 0}});
    auto frame = server.WaitForFrame(765, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0765 sent;
    sent.firstKey = 1;
    sent.secondKey = 0;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(sent));
    // Time for another frame to arrive, so that the count of one below also rules out a late
    // request from the incomplete table.
    Pump(10);
    EXPECT_EQ(server.FramesOf(765).size(), 1u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0765 ok"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module36OnTheServer, backendtest::BothBackends(), backendtest::BackendName);

// ---------------------------------------------------------------- the store window

namespace {

// The store window works on Module36Data::store, a static map from position to item that the tests
// change directly or through notes. No server and no proxy take part: a request is seen as a
// notification by a recorder. The store and Module38's state outlive a window, so both are cleared
// before and after a test.
class Module36Store : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable, n::kModule36ConfigTable}; }
    void Register() override {
        RegisterModule36();
        Module36Data::ResetForTests();
        Module36Data::store.clear();
        Module38State::ResetForTests();
        // Nine stacks at positions 0 to 8; the ids repeat after four and the count is position +
        // 1, so position 0 holds one piece and position 4 five, which the item change test relies
        // on.
        for (int32_t k = 0; k < 9; ++k) {
            auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k % 4));
            ASSERT_NE(item, nullptr);
            item->count = k + 1;
            item->Index = k;
            Module36Data::store[k] = item;
        }
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void RegisterProxies() override {}
    void Unregister() override {
        AppFacade::Instance().RemoveMediator(Module36SecondMediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module36Data::store.clear();
        Module38State::ResetForTests();
    }
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};

    Module36StorageWindow* Open() {
        auto* w = OpenWindow<Module36StorageWindow>(n::kModule36StoreWindowName);
        Pump(features::test::ListBuildFrames(10));  // the store's ten pages
        return w;
    }
    static ui::ProgressItemCell* Cell(Module36GridView& grid, int32_t p) {
        return grid.FindSlotCell(ItemGridPage::CellName(p));
    }
    // -1 stands for a position without a slot view; in the tests 1 is a filled slot and 2 an open
    // empty one.
    static int32_t SlotState(Module36GridView& grid, int32_t p) {
        auto it = grid.slotViews.find(ItemGridPage::SlotName(p));
        return it == grid.slotViews.end() ? -1 : it->second->state;
    }
};

}  // namespace

TEST_P(Module36Store, OpeningAsksOnceForTheStoreAfterBothPanelsAndFillsTheFirstPage) {
    support::NotificationRecorder recorder({ItemDetailRequests::Module36RequestStorage.Name()});
    // The main window's centre view, hidden while the store is open.
    auto centre = engine::GameObject::Create("Centre");
    // The handle is a static of the main window; setting it here lets the store hide and show a
    // view without that window being open.
    Module36Window::centreEffect = centre->AddComponent<ui::ScalableView>();
    Module36StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    ASSERT_TRUE(window->grid && window->bagPanel);
    EXPECT_EQ(Module36StorageWindow::instance, window);
    EXPECT_FALSE(centre->activeSelf());
    Module36GridView& grid = *window->grid;
    EXPECT_EQ(grid.Pages().size(), 10u);
    EXPECT_EQ(grid.pagesLoaded, 10) << "every page reported itself";
    ASSERT_NE(Cell(grid, 0), nullptr);
    // The cell holds the very item object of the store, not a copy, so pointers are compared.
    EXPECT_EQ(Cell(grid, 0)->GetData(), Module36Data::store[0]);
    EXPECT_EQ(Cell(grid, 0)->GetContextKind(), Module36StorageWindow::kStoreKind);
    EXPECT_EQ(SlotState(grid, 8), 1);
    EXPECT_FALSE(Cell(grid, 9)->gameObject()->activeSelf());
    EXPECT_EQ(SlotState(grid, 9), 2) << "an empty open position";
    support::CompareWithGolden(GoldenDir(), "module36_store", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A replaced store refills the page shown.
    Module36Data::store.erase(8);
    framework::Send(AppFacade::Instance(), Module36StoreNote::StoreReplaced);
    EXPECT_FALSE(Cell(grid, 8)->gameObject()->activeSelf());
    // So does Module38's slot change.
    Module36Data::store.erase(7);
    framework::Send(AppFacade::Instance(), Module38Note::SlotsChanged);
    EXPECT_FALSE(Cell(grid, 7)->gameObject()->activeSelf());
    // A second page is built once and its names registered once.
    const std::size_t registered = grid.cells.size();
    // The first call registers the page's 20 cells; the second must find the page there and add
    // none.
    grid.EnsurePage(3);
    grid.EnsurePage(3);
    EXPECT_EQ(grid.cells.size(), registered + 20);
    Module38State::OpenedFromScene = false;
    // Set so that the check after Close proves that closing clears the flag.
    ui::GameGlobals::SetFeatureOpen(n::kModule36StoreWindowName, true);
    window->Close();
    EXPECT_TRUE(centre->activeSelf());
    EXPECT_EQ(Module36StorageWindow::instance, nullptr);
    EXPECT_EQ(AppFacade::Instance().RetrieveMediator(Module36SecondMediator::NAME), nullptr);
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen(n::kModule36StoreWindowName, false)) << "the flag was clear";
    EXPECT_EQ(Module38State::PageCounter, 0);
    Module36Window::centreEffect = {};
    engine::Object::DestroyImmediate(centre.get());
}

TEST_P(Module36Store, ItemChangesUpdateTheStoreAndRefillWhenACellRunsOut) {
    Module36StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Module36GridView& grid = *window->grid;
    // Builds a change set of one entry: the container, the position in it, the item id and the
    // amount.
    auto change = [](const char* tag, int32_t container, int32_t index, const std::string& id, int32_t amount) {
        ItemChangeSet set;
        set.tag = tag;
        set.entries.push_back(std::make_shared<ItemGroupEntry>(container, index, id, amount, 0));
        return set;
    };
    // Position 0 holds one piece: used up, the store keeps an empty value
    // and the page is refilled (the cell then shows nothing).
    framework::Send(AppFacade::Instance(), Module36StoreNote::StoreChanges,
                    change(ItemChangeTags::Removed, 6, 0, "", 1));
    // The key stays in the map with a null item, so count() alone does not say that a position
    // holds something.
    ASSERT_TRUE(Module36Data::store.count(0));
    EXPECT_EQ(Module36Data::store[0], nullptr);
    EXPECT_EQ(Cell(grid, 0)->GetData(), nullptr);
    // Part of a stack: the count goes down, nothing else.
    framework::Send(AppFacade::Instance(), Module36StoreNote::StoreChanges,
                    change(ItemChangeTags::Removed, 6, 4, "", 2));
    EXPECT_EQ(Module36Data::store[4]->count, 3);
    EXPECT_EQ(Cell(grid, 4)->GetCount(), 3);
    // An added item of another container is ignored; one of the store's is kept.
    framework::Send(AppFacade::Instance(), Module36StoreNote::StoreChanges,
                    change(ItemChangeTags::Added, 2, 9, "200002", 1));
    // Container 2 is not the store's; 6 is, as the next set shows at the same position 9.
    EXPECT_FALSE(Module36Data::store.count(9));
    EXPECT_FALSE(Cell(grid, 9)->gameObject()->activeSelf());
    framework::Send(AppFacade::Instance(), Module36StoreNote::StoreChanges,
                    change(ItemChangeTags::Added, 6, 9, "200002", 4));
    ASSERT_TRUE(Module36Data::store.count(9));
    EXPECT_TRUE(Cell(grid, 9)->gameObject()->activeSelf()) << "a new position refills the list";
    window->Close();
}

TEST_P(Module36Store, TheSelectButtonTogglesAndAMarkedItemBlocksTheAction) {
    Module36StorageWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Module36GridView& grid = *window->grid;
    grid.BuildActionButtons(true, false);
    ASSERT_TRUE(grid.selectButton);
    // Items with a price are excluded from the selection.
    for (auto& [k, item] : Module36Data::store) item->price = k == 0 ? 10 : 0;
    grid.OnSelectButtonClick(nullptr);
    EXPECT_TRUE(FeatureJumpDispatcher::Instance().selectionMode);
    EXPECT_EQ(grid.MarkedCount(), 8);
    grid.OnSelectButtonClick(nullptr);
    EXPECT_EQ(grid.selectButton->GetText(), framework::TextTable::GetTextById(100223));
    EXPECT_FALSE(FeatureJumpDispatcher::Instance().selectionMode);
    EXPECT_EQ(grid.MarkedCount(), 0);
    // Tip mode 11 marks the bound items; the action button then only tells so.
    Module36Data::store[2]->State = 2;
    // Marks are set while the page is filled, so a changed State needs another FillPage before the
    // button sees it.
    grid.FillPage(11, 1, 0);
    EXPECT_EQ(grid.MarkedCount(), 1);
    support::NotificationRecorder recorder({item_names::RequestMsg0030.Name()});
    grid.OnActionButtonClick(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
    Module36Data::store[2]->State = 0;
    grid.FillPage(11, 1, 0);
    grid.OnActionButtonClick(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    // 6 is the number the item changes use for the store's container.
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), 6);
    window->Close();
}

TEST_P(Module36Store, TheGroupWindowShowsItsFirstSectionAtOnceAndTheOthersThreeFramesLater) {
    // The development table: eight kind-1 items for each of the two
    // character variants (here the first), three and thirteen kind-2 items.
    framework::DataManager::Instance().LocalPlayer->Field5 = 1;
    auto* window = OpenWindow<Module36GroupWindow>(n::kModule36GroupWindowName);
    ASSERT_NE(window, nullptr);
    Pump();
    ASSERT_EQ(window->records.size(), 3u);
    EXPECT_EQ(Module36GroupWindow::CountItems(*window->records[0]), 8);
    EXPECT_EQ(Module36GroupWindow::CountItems(*window->records[1]), 3);
    EXPECT_EQ(Module36GroupWindow::CountItems(*window->records[2]), 13);
    EXPECT_EQ(window->rowCount, 3);
    ASSERT_TRUE(window->grid && window->grid->GetList());
    // The list adds its cells over several frames, so up to ten frames are given and the loop ends
    // early once the three sections are there.
    std::size_t cells = window->grid->GetList()->cells.size();
    for (int i = 0; i < 10 && cells < 3; ++i) {
        Pump();
        cells = window->grid->GetList()->cells.size();
    }
    EXPECT_EQ(cells, 3u);
    // The cells' item cells are drawn without the square background.
    std::size_t itemCells = 0;
    for (const auto& cell : window->grid->GetList()->cells)
        if (auto* group = dynamic_cast<Module36GroupCell*>(cell.get()))
            for (const auto& item : group->itemCells) {
                ++itemCells;
                EXPECT_FALSE(item->GetBuildBackground());
                EXPECT_FALSE(item->background);
            }
    // Without a single item cell the loop above would check nothing and pass.
    EXPECT_GT(itemCells, 0u);
    window->Close();
    // Another class: the first section's items are left out.
    framework::DataManager::Instance().LocalPlayer->Field5 = 5;
    Pump(3);
    window = OpenWindow<Module36GroupWindow>(n::kModule36GroupWindowName);
    ASSERT_NE(window, nullptr);
    Pump();
    // The first section's record stays in the list with no items; it is not dropped, so there are
    // still three.
    ASSERT_EQ(window->records.size(), 3u);
    EXPECT_EQ(Module36GroupWindow::CountItems(*window->records[0]), 0);
    window->Close();
}

// Runs the suite's tests once for each backend, so they must not rely on anything a previous run
// left in statics.
INSTANTIATE_TEST_SUITE_P(Backends, Module36Store, backendtest::BothBackends(), backendtest::BackendName);
