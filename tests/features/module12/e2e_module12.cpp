// Module12 end to end against the development game server: the window asks
// for the list (a command request) and shows the first entry (or the one an
// offer preselected); option, upgrade and item use requests go out byte for
// byte; an entry change refreshes the panels; value popups follow one
// another by 0.2 s; an offer shows once at a time, also after it was closed
// without its action; a failed list changes nothing; the window's picture.
#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/JsonOnlyGlb.h"
#include "../support/FeaturesTestSupport.h"
#include "../support/ModuleWindowFixture.h"
#include "Module12Fixture.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Names.h"
#include "features/module12/Module12Window.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0985.h"
#include "net/messages/Msg0986.h"
#include "net/messages/Msg0987.h"
#include "net/messages/Msg0989.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ValueBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The arrays are parallel, one column per entry: the first is 205 at level 100, the table's
// maximum, with progress 0 and option 0; the second is 101 at level 3 with progress 400 and option
// 1. The 0 after the message name is the status; the failure test sends -1 there.
const std::string kList =
    "on message 11403301\n  reply Msg0985 0 ids=[205,101] levels=[100,3] progress=[0,400] options=[0,1] "
    "extras=[0,0]\n";

// A loaded bundle holding one empty model of the name.
framework::LoadParam ModelBundle(const std::string& name) {
    // The node is called "m" on purpose: a placed model that answers to "role_1" must have its
    // name from the load, not from the node inside the file.
    std::string text = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"m"}]})";
    const std::vector<uint8_t> glb = support::JsonOnlyGlb(text);
    engine::BundleWriter w("model");
    w.Add(name, engine::AssetType::Model, glb);
    framework::LoadParam p;
    p.path = "model/" + name;
    p.bundle = engine::AssetBundle::LoadFromMemory(w.Write());
    p.userData = engine::Value(name);
    return p;
}

// Nothing is displayed. The callbacks are kept so that a test can play the user's part, calling
// action for the button or closed for dismissing the offer.
struct OfferLog : IModule12Hooks {
    std::vector<std::string> offers;
    engine::Callback<void()> action, closed;
    void ShowOffer(const std::string& id, const std::string&, engine::Callback<void()> onAction,
                   engine::Callback<void()> onClosed) override {
        offers.push_back(id);
        // Both callbacks are overwritten by each new offer, so they belong to the latest id in
        // offers.
        action = onAction;
        closed = onClosed;
    }
};

class Module12OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The list rows' art and the panels' come from the development resources.
    support::DevResources resources_;
    features::test::SkinAtlasDecoder decoder_;
    // Has to follow decoder_, whose address it holds, so that it is destroyed first.
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot_{&decoder_};
    Module12OnTheServer() { tickLoader_ = true; }
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        features::test::SetModule12Tables();
        RegisterModule12();
        // These two are static and outlive any window; without the reset a preselected 101 or a
        // popup count from one test would change which entry and which delays the next one sees.
        Module12Window::preselectedId = 0;
        Module12Window::popupCounter = 0;
        auto own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void RegisterProxies() override {
        // Kept in a member as well as in the facade, so that tests can read offerPending directly.
        proxy_ = std::make_shared<Module12Proxy>();
        AppFacade::Instance().RegisterProxy(proxy_);
    }
    // Undoes Register and RegisterProxies, so the facade and the data manager hold nothing of this
    // test when the next one registers its own.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module12Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module12Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module12Config::ResetForTests();
    }
    // Set preselectedId before calling this, since it is applied when the list arrives, and pass a
    // recorder that already exists, or the notification could be missed. The checks here are
    // EXPECT, so after a failure the window is still returned and the caller has to assert what it
    // relies on. The extra pumps let the panels settle after the list.
    Module12Window* OpenWithList(support::ModuleServer& server, support::NotificationRecorder& lists) {
        auto* window = OpenWindow<Module12Window>(n::kModule12WindowName);
        EXPECT_TRUE(server.WaitForFrame(n::kModule12ListCommand, [&] { Pump(); }));
        EXPECT_TRUE(RunUntil([&] { return !lists.entries.empty(); })) << "no list";
        Pump(8);
        return window;
    }
    std::shared_ptr<Module12Proxy> proxy_;
    OfferLog offers_;
    // Declared after offers_ for the same reason as the decoder slot: the slot must go before the
    // object it refers to.
    engine::ScopedService<IModule12Hooks> hookSlot_{&offers_};
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

}  // namespace

TEST_P(Module12OnTheServer, TheWindowAsksForTheListAndShowsTheFirstEntry) {
    support::ModuleServer server(DEVSERVER_PATH, kList);
    Connect(server);
    support::NotificationRecorder lists({Module12Notes::ListReceived.Name()});
    auto* window = OpenWindow<Module12Window>(n::kModule12WindowName);
    ASSERT_NE(window, nullptr);
    // The lambda keeps the client running while the test waits; without pumping, the request would
    // not leave and the wait could not succeed.
    auto frame = server.WaitForFrame(n::kModule12ListCommand, [&] { Pump(); });
    ASSERT_TRUE(frame);
    // The list request is a bare command without a body.
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !lists.entries.empty(); }));
    Pump(8);
    // With preselectedId at 0 the first column of the reply wins, which is 205 and not the lowest
    // id.
    EXPECT_EQ(window->currentId, 205);
    Module12Window::preselectedId = 101;
    framework::Send(AppFacade::Instance(), Module12Notes::RequestList);
    // The recorder still holds the notification of the first list, so the second reply is in when
    // the count reaches 2.
    ASSERT_TRUE(RunUntil([&] { return lists.entries.size() >= 2; }));
    Pump(20);
    EXPECT_EQ(window->currentId, 101) << "the preselected entry";
    // The fields are id, level, progress, option and extra, read from the second column of kList.
    EXPECT_EQ(window->GetEntry(101), (Module12Entry{101, 3, 400, 1, 0}));
    EXPECT_EQ(window->infoPanel->scoreLabel->GetText(), "302");
    EXPECT_EQ(window->detailPanel->levelLabel->GetText(), "等级 3");
    // The detail panel's costs: the currency amount beside its kind icon,
    // the missing price hidden without auto-buy, the progress on the bar.
    const Module12DetailPanel& detail = *window->detailPanel;
    EXPECT_FALSE(detail.currencyCost->text.empty());
    EXPECT_TRUE(detail.currencyCost->gameObject()->activeSelf());
    EXPECT_FALSE(detail.priceDisplay->gameObject()->activeSelf());
    // TryAs gives null when the property holds another type, so the assertion also pins that the
    // bar is fed a 64-bit integer.
    const int64_t* progress = detail.progressBar->properties.at(ui::ValueBar::kValueKey).TryAs<int64_t>();
    ASSERT_TRUE(progress);
    EXPECT_EQ(*progress, 400);
    EXPECT_EQ(detail.sprites.size(), 3u) << "header, bar frame and backdrop of the panels' art";
    EXPECT_EQ(window->infoPanel->sprites.size(), 3u);
    EXPECT_EQ(window->grid->GetList()->GetComponentsInChildren<Module12ListCell>().size() >= 2, true);
    // Each row stands on its frame from the module's frame art.
    EXPECT_TRUE(RunUntil([&] {
        for (auto& cell : window->grid->GetList()->GetComponentsInChildren<Module12ListCell>())
            if (cell->sprites.empty() || cell->sprites[0]->GetSpriteName() != n::kModule12FrameSprite) return false;
        return true;
    }));
    // The picture has to be taken here, once the frames are in and before the model loads below
    // change the window's content.
    support::CompareWithGolden(GoldenDir(), "module12_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // The related button opens Module04's window on its third tab (the
    // request itself, not the window).
    AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    ui::GameGlobals::SetFeatureOpen(n::kModule12Module04Window, true);
    // Starts from 0 so that the 3 afterwards can only come from the call. The index is static and
    // is put back once checked, or later tests would start from it.
    Module04Start::InitialTabIndex = 0;
    Module12Window::OpenRelatedWindow(nullptr);
    EXPECT_EQ(Module04Start::InitialTabIndex, 3);
    Module04Start::InitialTabIndex = 0;

    // Two entries shown in quick succession whose loads end out of order:
    // each load places the model it brought, the last one stays.
    auto second = ModelBundle("role_2"), first = ModelBundle("role_1");
    // The loads are delivered by hand, role_2 before role_1, so the order is fixed and does not
    // depend on loader timing.
    window->OnModelLoaded(second);
    window->OnModelLoaded(first);
    ASSERT_TRUE(window->model);
    EXPECT_EQ(window->model->name(), "role_1");
    EXPECT_EQ(window->model->transform()->parent(), window->contentRoot->transform());
}

TEST_P(Module12OnTheServer, OptionUpgradeAndUseRequestsGoOutByteForByte) {
    // One upgrade request is answered by four messages in a row: the entry's new state, then three
    // popup values.
    support::ModuleServer server(DEVSERVER_PATH, kList +
                                                     "on message 987\n  reply Msg0988 0 entryId=101 level=4 "
                                                     "progress=0 extra=1\n  reply Msg0990 0 value=7\n"
                                                     "  reply Msg0990 0 value=42\n  reply Msg0990 0 value=3\n");
    Connect(server);
    // Both notifications go into one list, so the counts further down add up across them.
    support::NotificationRecorder lists({Module12Notes::ListReceived.Name(), Module12Notes::ValuePopup.Name()});
    Module12Window::preselectedId = 101;
    auto* window = OpenWithList(server, lists);
    ASSERT_EQ(window->currentId, 101);
    // The index in options is the value sent. Entry 101 starts with option 1, so choosing 2 is a
    // real change.
    window->detailPanel->OnOptionClicked(window->detailPanel->options[2]->gameObject());
    net::Msg0986 option;
    option.entryId = 101;
    option.option = 2;
    auto frame = server.WaitForFrame(986, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(option));
    EXPECT_EQ(window->GetEntry(101).Option, 2) << "kept in the window's store";
    // Must come before the click, because the request takes the toggle's state at that moment.
    window->detailPanel->autoBuy->SetState(true);
    window->detailPanel->OnUpgradeClicked(nullptr);
    net::Msg0987 upgrade;
    upgrade.entryId = 101;
    // Not set by the upgrade click itself: the 2 is the option chosen above, carried over from the
    // window's store.
    upgrade.option = 2;
    upgrade.autoBuy = 1;
    frame = server.WaitForFrame(987, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(upgrade));
    // Four entries are one list plus the three popups.
    ASSERT_TRUE(RunUntil([&] { return lists.entries.size() >= 4; })) << "no value popups";
    Pump(4);
    EXPECT_EQ(window->GetEntry(101).Level, 4);
    EXPECT_EQ(window->detailPanel->levelLabel->GetText(), "等级 4");
    // The n-th popup, counted from 0, waits n times 0.2 seconds. The first gets 0 only because
    // Register set the static counter back.
    EXPECT_EQ(window->popupDelays, (std::vector<float>{0.0f, 0.2f, 0.4f}));
    // The item id goes in as text and has to leave as the number 200003.
    framework::Send(AppFacade::Instance(), Module12Notes::UseItem,
                    Module12ItemUse{engine::Value(std::string("200003")), 4});
    net::Msg0989 use;
    use.itemId = 200003;
    use.count = 4;
    frame = server.WaitForFrame(989, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(use));
}

TEST_P(Module12OnTheServer, AnOfferShowsOnceAtATimeAndAgainAfterItWasClosed) {
    // Each list request is answered by two offers and no list, so the second offer always arrives
    // while the first is still open.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 11403301\n  reply Msg1001 0 entryId=205\n"
                                 "  reply Msg1001 0 entryId=202\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), Module12Notes::RequestList);
    ASSERT_TRUE(RunUntil([&] { return !offers_.offers.empty(); }));
    Pump(10);
    EXPECT_EQ(offers_.offers, (std::vector<std::string>{"205"})) << "the second waits for the first";
    // Plays the user dismissing the offer without using its button; this alone has to clear
    // offerPending, or no further offer could show.
    offers_.closed();
    EXPECT_FALSE(proxy_->offerPending);
    framework::Send(AppFacade::Instance(), Module12Notes::RequestList);
    ASSERT_TRUE(RunUntil([&] { return offers_.offers.size() >= 2; }));
    // The second offer shown is again 205, from the new reply: had the held-back 202 come up
    // instead, the preselected id would be 202. Taking the action both stores the id for the
    // window and clears the pending flag.
    offers_.action();
    EXPECT_EQ(Module12Window::preselectedId, 205);
    EXPECT_FALSE(proxy_->offerPending);
}

// The reply carries the failure status and no fields, so there is nothing the window could show.
TEST_P(Module12OnTheServer, AFailedListChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11403301\n  reply Msg0985 -1\n");
    Connect(server);
    support::NotificationRecorder lists({Module12Notes::ListReceived.Name()});
    auto* window = OpenWindow<Module12Window>(n::kModule12WindowName);
    ASSERT_TRUE(server.WaitForFrame(n::kModule12ListCommand, [&] { Pump(); }));
    // A notification that must not come cannot be waited for, so a fixed number of frames gives
    // the reply time to arrive and be handled.
    Pump(20);
    EXPECT_TRUE(lists.entries.empty());
    // The pointer stays null until a list succeeds, so code reading the window's list has to allow
    // for that.
    EXPECT_EQ(window->list, nullptr);
}

// Every test of the suite runs once per rendering backend, with the backend's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, Module12OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
