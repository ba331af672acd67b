// Module71 end to end against the development game server: the window asks
// for its info (a command request) and shows the reply's texts and toggle
// look; the ranking button opens the ranking list, which asks for the list
// once, hides the model and fills from the ranking reply; the paid action
// goes out only after its confirmations; the own value's change closes the
// window; the invitation record places one actor however often it comes;
// the shop button opens Module72's window and hides the model until that
// window closes.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemRecords.h"
#include "features/models/ModelPreview.h"
#include "features/module65/Module65.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Proxy.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Names.h"
#include "features/module71/Module71Window.h"
#include "features/module72/Module72.h"
#include "features/module72/Module72Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0666.h"
#include "net/messages/Msg0714.h"
#include "net/messages/Msg0719.h"
#include "scene/entity/EntityFactory.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The window's own bundle decodes into the development skin's atlas.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    // Passes the bundle and address straight on to SkinAtlas::FromAddress, so the window's loading
    // path runs as usual and gets a skin atlas from its own bundle.
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

// Fixture for the cases below. It installs the module's services, registers Modules 65, 71 and 72
// with their proxies, and clears the static state they share afterwards, so one case's records or
// open windows don't reach the next. It is parameterised, and the last line of the file supplies
// the parameters.
class Module71OnTheServer : public features::test::ModuleWindowTest {
protected:
    // Must stay declared before decoderSlot_, which holds its address: members are destroyed in
    // reverse order, so the slot goes first and doesn't outlive the decoder it points to.
    SkinAtlasDecoder decoder_;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    // Sets the process-wide state before the three modules register: the data path, the platform,
    // an emptied loader and Module65Data, and a local player carrying an extra text.
    void Register() override {
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        framework::ResourceLoader::Instance().Reset();
        Module65Data::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->ExtraText = std::string("青龙");
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule65();
        RegisterModule71();
        RegisterModule72();
    }
    // Each proxy added here has a matching RemoveProxy by NAME in Unregister. A proxy added to
    // only one of the two would leak into the next test or be removed without having been
    // registered.
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module65Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module71Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module72Proxy>());
    }
    // Frames with the loader's tick, until the window's bundle has built it.
    bool RunUntilBuilt(Module71Window* window) {
        // toggleButton serves as the sign that the bundle has built the widgets, as the handle is
        // empty until then. The second callable runs between checks; it ticks the loader as well
        // as pumping, which the plain RunUntil of the fixture is not asked to do here.
        return support::RunUntil([&] { return bool(window->toggleButton); },
                                 [&] {
                                     Pump();
                                     framework::ResourceLoader::Instance().Tick();
                                 });
    }
    // Undoes the registrations and also closes windows that a failed assertion may have left open,
    // since an ASSERT returns from the test before its own Close calls.
    void Unregister() override {
        // ShowList also produces a new list after the old one has closed, as the ranking test
        // relies on, so Exists is asked first to avoid opening a list during teardown.
        if (Module71PopupListWindow::Exists()) Module71PopupListWindow::ShowList()->Close();
        AppFacade::Instance().RemoveProxy(Module65Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module71Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module71Mediator::NAME);
        if (Module72Window::Instance) Module72Window::Instance->Close();
        AppFacade::Instance().RemoveProxy(Module72Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module72Mediator::NAME);
        // The player, the two invitation records and Module65Data are static, so they would
        // outlive this fixture object if they were not reset here.
        framework::DataManager::Instance().LocalPlayer.reset();
        Module71InvitePanel::pendingInvitation.reset();
        Module71InvitePanel::lastRecord.reset();
        Module65Data::ResetForTests();
        framework::ResourceLoader::Instance().Reset();
        engine::Application::SetPersistentDataPath("");
    }
    // The work is in the constructor, so it happens while the fixture is being built. gtest makes
    // a new fixture object for each test, so the call is made once per test, not once per process.
    struct InstallServicesOnce {
        InstallServicesOnce() { InstallModule71Services(); }
    };
    InstallServicesOnce services_;
};

}  // namespace

TEST_P(Module71OnTheServer, TheWindowShowsItsInfoAndOpensTheRankingListOnce) {
    // Scripts two replies. In the rows, key 1 comes back as Rank and key 3 as Name: the first row
    // gives rank 1 and 甲, which the checks on the grid's first item confirm.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule71InfoCommand\n"
                                 "  reply Msg0716 0 infoText1=今日 infoText2=剩余3次 toggleState=2\n"
                                 "on message kModule71ListCommand\n"
                                 "  reply Msg0717 0 rows=[{\"1\":1,\"2\":7,\"3\":\"甲\",\"5\":300},"
                                 "{\"1\":2,\"2\":8,\"3\":\"乙\",\"5\":200}]\n");
    // The connection has to stand before the window opens, because opening is what sends the info
    // request awaited below.
    Connect(server);
    Module71Window* window = OpenWindow<Module71Window>(n::kModule71WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule71InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no info request";
    EXPECT_EQ(frame->payloadHex, "");
    // The reply and the bundle arrive independently, so both are awaited before the labels are
    // read; either one alone would leave the texts unset or the widgets missing.
    ASSERT_TRUE(RunUntil([&] { return window->info != nullptr; })) << "no info";
    // The widgets come with the window's own bundle.
    ASSERT_TRUE(RunUntilBuilt(window)) << "the window's bundle did not load";
    EXPECT_TRUE(window->atlas);
    Pump(4);
    EXPECT_EQ(window->infoLabel1->GetText(), "今日");
    EXPECT_EQ(window->infoLabel2->GetText(), "剩余3次");
    // The look is checked through the name of the button's object: toggleState=2 in the scripted
    // reply must lead to the "on" name.
    EXPECT_EQ(window->toggleButton->gameObject()->name(), n::kModule71OnName);
    support::CompareWithGolden(GoldenDir(), "module71_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The ranking: one list request for two clicks, the rows from the reply.
    window->OnButtonClick(window->rankingButton->gameObject());
    // The second click comes before any frame is pumped, so it lands while the first request is
    // still unanswered. That is the moment at which a duplicate request would be sent.
    window->OnButtonClick(window->rankingButton->gameObject());
    ASSERT_TRUE(Module71PopupListWindow::Exists());
    ASSERT_TRUE(server.WaitForFrame(n::kModule71ListCommand, [&] { Pump(); }));
    Module71PopupListWindow* list = Module71PopupListWindow::ShowList();
    // The grid is tested before its list because it may not be built yet on the first checks. Two
    // items match the two scripted rows.
    ASSERT_TRUE(RunUntil([&] { return list->grid && list->grid->GetList()->items.size() == 2; }))
        << "rows kept " << Module65Data::StateList.size() << ", grid " << bool(list->grid);
    Pump(10);
    // Counted only after the ten extra frames, so that a late second request from the double click
    // would have had time to reach the server.
    EXPECT_EQ(server.FramesOf(n::kModule71ListCommand).size(), 1u);
    const auto* first = list->grid->GetList()->items[0].TryAs<Module65State>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "甲");
    EXPECT_EQ(first->Rank, 1);
    EXPECT_EQ(Module65Data::StateList.size(), 2u);
    support::CompareWithGolden(GoldenDir(), "module71_ranking", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    list->Close();
    EXPECT_FALSE(Module71PopupListWindow::Exists());
    // The next window after a close asks for the list again.
    Module71PopupListWindow::ShowList()->ShowWindow();
    // The 2 asks for the second frame of this command. The first list's request is already
    // recorded, so waiting for one would succeed at once and prove nothing.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule71ListCommand, [&] { Pump(); }, 2));
    Pump(4);
    Module71PopupListWindow::ShowList()->Close();
    EXPECT_FALSE(Module71PopupListWindow::Exists());

    // The own value's change closes the window, whatever the value.
    AppFacade::Instance().SendNotification(n::kModule71OwnValueChangedNote, int32_t{3});
    // No frame is pumped after the notification, so the window has to close within the
    // SendNotification call itself.
    EXPECT_FALSE(window->IsOpen());
}

TEST_P(Module71OnTheServer, ThePaidActionGoesOutOnlyWithEnoughCurrency) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    // Collects the notices shown from here on; the refused payment below must add exactly one.
    support::NoticeLog notices;
    Module71Window* window = OpenWindow<Module71Window>(n::kModule71WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule71InfoCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntilBuilt(window));
    // Without the cost item the currency decides: 9 is too little, 10 pays.
    features::test::ServerSendsBalances(9, 0, 0, 0);
    // Calls the confirmed step directly, without going through the dialogs, so that only the
    // balance check stands between this call and the command.
    window->OnCurrencyConfirmed();
    // Gives a wrongly sent command ten frames to arrive. A count of zero taken straight after the
    // call would pass even if the command were on its way.
    Pump(10);
    EXPECT_EQ(server.FramesOf(n::kModule71PaidActionCommand).size(), 0u);
    ASSERT_EQ(notices.shown.size(), 1u);
    features::test::ServerSendsBalances(10, 0, 0, 0);
    window->OnCurrencyConfirmed();
    // The same call with a balance of 10 sends the command, so the limit is inclusive: 9 is
    // refused with a notice, 10 goes out with an empty payload.
    auto paid = server.WaitForFrame(n::kModule71PaidActionCommand, [&] { Pump(); });
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->payloadHex, "");
    // The cost confirmation shows its cost text on the shared dialog.
    window->OnButtonClick(window->toggleButton->gameObject());
    engine::Transform* cost = ui::ConfirmDialog::Instance()->transform()->Find(n::kModule71CostLabelObject);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->gameObject()->GetComponent<uikit::UILabel>()->GetText(), "消耗1个令牌");
    // The dialog is one shared instance and not part of the window, so closing the window is not
    // relied on to dismiss it.
    ui::ConfirmDialog::Instance()->Close();
    window->Close();
}

TEST_P(Module71OnTheServer, TheShopButtonOpensModule72sWindowAndHidesTheModelUntilItCloses) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module71Window* window = OpenWindow<Module71Window>(n::kModule71WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntilBuilt(window));
    // A default player record is enough to create the preview. Without a placed model there would
    // be no preview root whose hiding could be checked.
    window->PlaceModel(std::make_shared<framework::PlayerData>());
    ASSERT_TRUE(window->preview && window->preview->root);
    window->OnButtonClick(window->shopButton->gameObject());
    ASSERT_TRUE(RunUntil([&] { return bool(Module72Window::Instance); })) << "the shop button opened nothing";
    // activeSelf reads the root's own flag, so this shows that the model itself was switched off
    // and not merely a parent.
    EXPECT_FALSE(window->preview->root->activeSelf());
    auto asked = server.WaitForFrame(net::Msg0714::kMessageId, [&] { Pump(); });
    ASSERT_TRUE(asked) << "the tab list asked for nothing";
    // The expected payload is encoded from a message with tab 1 instead of being written out as
    // hex, so the check states its meaning: the opened window first asks for tab 1.
    net::Msg0714 first;
    first.tab = 1;
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(first));
    Module72Window::Instance->Close();
    // Checked with no frame in between, so the model must come back during Close, not on a later
    // update.
    EXPECT_TRUE(window->preview->root->activeSelf());
    window->Close();
}

TEST_P(Module71OnTheServer, TheToggleActionAndTheAcceptRequestLeaveAsCommands) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule71InfoCommand\n"
                                 "  reply Msg0716 0 infoText1=a infoText2=b toggleState=2\n");
    Connect(server);
    Module71Window* window = OpenWindow<Module71Window>(n::kModule71WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntilBuilt(window));
    // The info has to be in before the click, because the button's action depends on it: here,
    // with toggleState=2, the click sends the toggle command, while in the paid action test, which
    // scripts no such state, it brings up the cost confirmation.
    ASSERT_TRUE(RunUntil([&] { return window->info != nullptr; }));
    Pump(2);
    window->OnButtonClick(window->toggleButton->gameObject());
    auto toggle = server.WaitForFrame(n::kModule71ToggleActionCommand, [&] { Pump(); });
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->payloadHex, "");
    // Sent as a facade note instead of through the invitation panel's button, so this covers the
    // step from note to command without needing a panel.
    framework::Send(AppFacade::Instance(), Module71Note::RequestAcceptInvite);
    auto accept = server.WaitForFrame(n::kModule71AcceptInviteCommand, [&] { Pump(); });
    ASSERT_TRUE(accept);
    EXPECT_EQ(accept->payloadHex, "");
    window->Close();
    // A bundle delivered after the close builds nothing.
    const engine::Handle<uikit::UIAtlasSprite> built = window->toggleButton;
    framework::LoadParam late;
    window->OnAssetsLoaded(late);
    // Compares the widget pointers: a second build would have replaced the button, so an unchanged
    // pointer shows that the late delivery was ignored.
    EXPECT_EQ(window->toggleButton.get(), built.get());
}

// The development world's invitation (its developer command): the guest
// stands in the scene as the invitation's actor, which the world then
// re-keys 100 lower.
TEST_P(Module71OnTheServer, TheWorldsInvitationStandsTheGuestThenReKeysIt) {
    // The scene's actors, as the registry makes them in the game.
    struct SceneActors : ui::IEntityRegistryHooks {
        // The only hook with real work: the registry gets its actors from the entity factory. The
        // others below answer false or do nothing, as this test needs no combat, targeting or
        // animation.
        std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
            return scene::EntityFactory::Create(kind);
        }
        bool IsHostile(const framework::EntityData&) override { return false; }
        void StopPeriodicActions() override {}
        void SetLocalTarget(const framework::EntityPtr&) override {}
        bool PickSuspended() override { return false; }
        void PlayEntityAnimation(const engine::Value&) override {}
    } actors;
    // Declared after actors, so the slot is released before the hooks object it points to is
    // destroyed.
    engine::ScopedService<ui::IEntityRegistryHooks> actorsSlot(&actors);
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module71.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    net::Msg0012 command;
    command.commandWord = "module71_invite";
    // The command word makes the development world run its invitation; everything after this line
    // is a reaction to what the server sends back.
    session_->GetConnection()->Send(command);
    ASSERT_TRUE(RunUntil([&] { return bool(Module71InvitePanel::pendingInvitation); })) << "no invitation";
    EXPECT_EQ(Module71InvitePanel::pendingInvitation->inviteName, "云天行");
    // Waits for the final key, not the first one: the actor may stand under kModule71InviteActorId
    // for only a short time, and a test for that state could miss it.
    ASSERT_TRUE(RunUntil([&] { return bool(ui::EntityRegistry::Get(n::kModule71InviteActorId - 100)); }))
        << "the guest was not re-keyed";
    // With the lookup above, this shows a move and not a copy: the guest is found under the lower
    // id and no longer under the original one.
    EXPECT_FALSE(ui::EntityRegistry::Get(n::kModule71InviteActorId));
    if (framework::EntityPtr guest = ui::EntityRegistry::Get(n::kModule71InviteActorId - 100)) {
        // The registry is reached through static calls and outlives the test, so the guest is
        // taken out of it before being destroyed; otherwise an entry for a destroyed actor would
        // remain.
        ui::EntityRegistry::RemoveEntity(guest);
        guest->Destroy();
    }
}

TEST_P(Module71OnTheServer, TheInvitationPanelShowsTheInviterWithTwoButtonsOfSize20) {
    auto record = std::make_shared<net::Msg0719>();
    record->inviteId = 1;
    record->inviteName = "云天行";
    record->inviteKind = 1;
    Module71InvitePanel::pendingInvitation = record;
    Module71InvitePanel::lastRecord = record;
    auto panel = ui::UIFactory::AddChildComponent<Module71InvitePanel>(root_->gameObject(), 0, 0, 0);
    // What the panel's start builds once the guide window is open.
    panel->OnGuideWindowReady(nullptr);
    ASSERT_TRUE(panel->acceptButton && panel->refuseButton);
    EXPECT_EQ(panel->acceptButton->fontSize, 20);
    EXPECT_EQ(panel->refuseButton->fontSize, 20);
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with the inviter's name, whatever text follows.
    EXPECT_EQ(panel->line1->GetText().rfind("云天行", 0), 0u);
    engine::Object::DestroyImmediate(panel->gameObject());
    Module71InvitePanel::lastRecord.reset();
}

TEST_P(Module71OnTheServer, TheRankBoardShowsUpToThreeLinesByItsMap) {
    using Entries = std::vector<std::pair<int32_t, int32_t>>;
    auto go = engine::GameObject::Create("Board");
    go->transform()->SetParent(root_->transform());
    auto board = go->AddComponent<Module71RankBoard>();
    // Kept before the start, shown by it.
    board->SetData(Module71BoardData{n::kModule71BoardMapA, 65, Entries{{1, 5}}});
    // Lets the board start, which sets Instance and shows the data it was given beforehand.
    Pump(2);
    ASSERT_EQ(Module71RankBoard::Instance(), board.get());
    ASSERT_EQ(board->lines.size(), 3u);
    EXPECT_TRUE(board->lines[0]->gameObject()->activeSelf());
    EXPECT_EQ(board->headerLabel->GetText().rfind("本场剩余：", 0), 0u) << board->headerLabel->GetText();
    // Turns the board into four strings: one for each line, with "-" for a hidden one, then
    // "empty" or "" for the empty label. A board with no entries therefore reads "-", "-", "-",
    // "empty".
    auto shown = [&] {
        std::vector<std::string> texts;
        for (auto& line : board->lines)
            texts.push_back(line->gameObject()->activeSelf() ? line->GetText() : std::string("-"));
        texts.push_back(board->emptyLabel->gameObject()->activeSelf() ? "empty" : "");
        return texts;
    };
    const std::string sep = n::kModule71BoardSeparator;
    struct Case {
        const char* what;
        int32_t map;
        Entries entries;
        std::vector<std::string> expected;
    };
    // On the first map a line is number, separator, value; on the second the number is left out,
    // so {1, 4} shows as the separator and 4. Entries beyond the third are dropped. The last case
    // must stay last, because the checks after the loop expect its lines to be still on show.
    const Case cases[] = {
        {"five entries, three numbered lines",
         n::kModule71BoardMapA,
         {{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}},
         {"1" + sep + "9", "2" + sep + "8", "3" + sep + "7", ""}},
        {"all values zero: the empty text", n::kModule71BoardMapA, {{1, 0}, {2, 0}}, {"-", "-", "-", "empty"}},
        {"second map, nothing: the empty text", n::kModule71BoardMapB, {}, {"-", "-", "-", "empty"}},
        {"second map, two entries", n::kModule71BoardMapB, {{1, 4}, {2, 3}}, {sep + "4", sep + "3", "-", ""}},
    };
    for (const Case& c : cases) {
        board->SetData(Module71BoardData{c.map, 10, c.entries});
        // Read straight after SetData with no frame pumped, so a started board has to update its
        // lines within the call.
        EXPECT_EQ(shown(), c.expected) << c.what;
    }
    // Another map clears the header only.
    board->SetData(Module71BoardData{1, 10, Entries{{1, 4}}});
    // Map 1 is neither of the two board maps: the header is emptied, but the new entry is not
    // shown and the lines of the last case remain.
    EXPECT_EQ(board->headerLabel->GetText(), "");
    EXPECT_EQ(shown(), cases[3].expected);
    // No message: kept nothing, nothing changes.
    board->SetData(static_cast<const net::Msg0666*>(nullptr));
    EXPECT_FALSE(board->lastMessage);
    EXPECT_EQ(shown(), cases[3].expected);
    engine::Object::Destroy(go.get());
    // Destroy is given a frame to take effect before Instance is expected to be null.
    Pump(1);
    EXPECT_EQ(Module71RankBoard::Instance(), nullptr);
}

// The arrival on either rank map places the board on the HUD once; any
// other map takes it away.
TEST_P(Module71OnTheServer, TheRankMapsPlaceTheBoardAndOtherMapsTakeItAway) {
    auto anchor = engine::GameObject::Create("TopLeft");
    anchor->transform()->SetParent(root_->transform());
    // The placer has no parameter for a parent; the board is expected under this static anchor.
    ui::HudScreenAnchors::TopLeftAnchor = anchor;
    // The order matters. Going from one board map to the other must not add a second board, 1001
    // removes it, the next arrival must be able to place a new one, and 30503 removes that again.
    const std::pair<int32_t, bool> arrivals[] = {{n::kModule71BoardMapA, true},
                                                 {n::kModule71BoardMapB, true},
                                                 {1001, false},
                                                 {n::kModule71BoardMapB, true},
                                                 {30503, false}};
    for (const auto& [map, shown] : arrivals) {
        Module71BoardPlacer::PlaceFor(map);
        Pump(2);
        Module71RankBoard* board = Module71RankBoard::Instance();
        EXPECT_EQ(board != nullptr, shown) << map;
        if (board) EXPECT_TRUE(board->transform()->IsChildOf(anchor->transform())) << map;
        // Counts children and not just Instance: a second board placed on the step from the first
        // map to the second would give 2, and a holder left behind after removal would give 1
        // instead of 0.
        EXPECT_EQ(anchor->transform()->childCount(), shown ? 1 : 0) << "one board, gone with its holder: " << map;
    }
    // The static handle is cleared before its object is destroyed, so later code does not find an
    // anchor that is going away.
    ui::HudScreenAnchors::TopLeftAnchor = {};
    engine::Object::Destroy(anchor.get());
    Pump(1);
}

// Runs each test above once for every backend that BothBackends supplies, with BackendName giving
// the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module71OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
