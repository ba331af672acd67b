// The hub's map result window against the development game server: shown,
// it asks for its map's result (Msg0382, byte for byte); the Msg0383 that
// comes back reaches the window through the hub proxy and its mediator,
// counts the three totals up to their exact values and fades the items in,
// then asks for the record list (10400918). Without a server: a record with
// more than ten items goes into the scroll area, a long one makes its cells
// as the reveal reaches them, a second record starts the count again, maps 22000-22999 ask for nothing, and closing returns to the
// stage map after map 20300 and to the scene-instance window otherwise.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/RecordingWindows.h"
#include "../support/ModuleWindowFixture.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/MapResultWindow.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0382.h"
#include "net/messages/Msg0383.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ScrollBox.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kRequesthubMapresultScript =
    "on message 382\n"
    "  expect Msg0382 mapId=20100\n"
    "  reply Msg0383 0 firstTotal=125 totals={\"4\":59} thirdTotal=7200 "
    "items=[{\"2\":200001,\"3\":5,\"4\":1},{\"2\":200002,\"3\":2,\"4\":0},{\"2\":200003,\"3\":9,\"4\":0}]\n";

std::shared_ptr<const net::Msg0383> Record(int32_t first, int32_t items) {
    auto m = std::make_shared<net::Msg0383>();
    m->firstTotal = first;
    for (int32_t i = 0; i < items; ++i) {
        auto item = std::make_unique<net::Msg1014>();
        item->itemId = 200001;
        item->amount = 1;
        m->items.push_back(std::move(item));
    }
    return m;
}

// The windows the map result window returns to, as the window command finds
// them (they are other views' windows); the rest from the component registry.
struct ReturnWindows : testsupport::RecordingWindows {
    bool Takes(const std::string& name) const override {
        return name == n::kHubStageMapWindowName || name == SceneInstanceWindow::kWindowName;
    }
    framework::IRegisteredView* Other(const std::string& name, bool create) override {
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

class HubMapResultOnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable}; }
    void Register() override {
        MapResultWindow::CurrentMapId = 20100;
        RegisterMapResultWindow();
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(
            std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll)));
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        AppFacade::Instance().RemoveMediator(Module76SecondMediator::NAME);
        MapResultWindow::CurrentMapId = 0;
    }
    MapResultWindow* Built() {
        auto* window = OpenWindow<MapResultWindow>(n::kHubMapResultWindowName);
        if (window) RunUntil([&] { return window->built; });
        return window;
    }
};

}  // namespace

TEST_P(HubMapResultOnTheServer, TheRecordCountsUpAndItsItemsFadeIn) {
    support::ModuleServer server(DEVSERVER_PATH, kRequesthubMapresultScript);
    Connect(server);
    MapResultWindow* window = Built();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->built);
    auto asked = server.WaitForFrame(382, [&] { Pump(); });
    ASSERT_TRUE(asked) << "no result request";
    net::Msg0382 request;
    request.mapId = 20100;
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(request));
    ASSERT_TRUE(RunUntil([&] { return window->record != nullptr; })) << "no record";
    ASSERT_TRUE(server.WaitForFrame(10400918, [&] { Pump(); })) << "no record list request after the result";

    // Counting: a total below 60 stays at 0, 125 goes up in steps of 2.
    EXPECT_EQ(window->steps, (std::array<float, 3>{2, 0, 120}));
    Pump(10);
    EXPECT_GT(window->running[0], 0);
    EXPECT_LT(window->running[0], 125);
    EXPECT_EQ(window->totalLabels[0]->GetText(), MapResultWindow::RunningText(window->running[0]));
    EXPECT_EQ(window->totalLabels[1]->GetText(), "0");
    ASSERT_EQ(window->itemPanels.size(), 3u);
    EXPECT_EQ(window->itemRoot->transform()->localPosition(), engine::Vector3(81, -190, 0));
    EXPECT_EQ(window->itemPanels[2]->transform()->localPosition(), engine::Vector3(180, 0, 0));
    Pump(3 * 17 + 10);
    EXPECT_EQ(window->totalLabels[0]->GetText(), "125");
    EXPECT_EQ(window->totalLabels[1]->GetText(), "59");
    EXPECT_EQ(window->totalLabels[2]->GetText(), "7200");
    EXPECT_FALSE(window->revealing);
    for (const auto& panel : window->itemPanels) EXPECT_GE(panel->GetAlpha(), 1.0f);
    support::CompareWithGolden(GoldenDir(), "hub_map_result_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0382 ok"}));

    // The request button asks again for the same map.
    window->OnRequestButton(nullptr);
    ASSERT_TRUE(server.WaitForFrame(
        382, [&] { Pump(); }, 2));
}

TEST_P(HubMapResultOnTheServer, ElevenItemsScrollAndASecondRecordCountsAgain) {
    MapResultWindow::CurrentMapId = 22000;
    MapResultWindow* window = Built();
    ASSERT_NE(window, nullptr);
    window->SetResult(Record(6000, 11));
    Pump(20);
    ASSERT_EQ(window->itemPanels.size(), 11u);
    ASSERT_TRUE(window->scrollArea && window->scrollArea->clipPanel);
    EXPECT_EQ(window->itemRoot->transform()->parent(), window->scrollArea->clipPanel->transform());
    EXPECT_EQ(window->scrollArea->clipPanel->clipOffset, engine::Vector2(-36, 33));
    EXPECT_EQ(window->itemPanels[5]->transform()->localPosition(), engine::Vector3(0, -82, 0));
    EXPECT_EQ(window->itemPanels[9]->transform()->localPosition(), engine::Vector3(360, -82, 0));
    EXPECT_EQ(window->revealIndex, 1) << "one item takes 17 frames";
    ASSERT_GT(window->running[0], 0);

    // A second record starts from 0 with its own items; no record changes nothing.
    window->SetResult(Record(600, 0));
    EXPECT_EQ(window->running[0], 0);
    EXPECT_TRUE(window->itemPanels.empty());
    Pump(2);
    EXPECT_FALSE(window->revealing) << "an empty grid ends the reveal at once";
    window->SetResult(nullptr);
    EXPECT_EQ(window->record->firstTotal, 600);
    Pump(70);
    EXPECT_EQ(window->totalLabels[0]->GetText(), "600");
}

// A record of thousands of items: the cells are made as the reveal comes
// near them (ten ahead of the one fading in), each in its place, so the
// record costs ten cells at once, not thousands in one frame.
TEST_P(HubMapResultOnTheServer, ALongRecordMakesItsCellsAsTheRevealReachesThem) {
    MapResultWindow::CurrentMapId = 22000;
    MapResultWindow* window = Built();
    ASSERT_NE(window, nullptr);
    window->SetResult(Record(6000, 5000));
    ASSERT_EQ(window->itemPanels.size(), 5000u);
    auto made = [&] {
        int32_t n = 0;
        for (const auto& panel : window->itemPanels) n += panel ? 1 : 0;
        return n;
    };
    EXPECT_EQ(window->builtItems, MapResultWindow::kItemsAhead);
    EXPECT_EQ(made(), MapResultWindow::kItemsAhead);
    EXPECT_EQ(window->itemRoot->transform()->childCount(), MapResultWindow::kItemsAhead);
    Pump(17 * 3);
    EXPECT_EQ(window->revealIndex, 3);
    EXPECT_EQ(window->builtItems, 3 + MapResultWindow::kItemsAhead);
    EXPECT_EQ(made(), window->builtItems);
    for (int32_t i = 0; i < window->revealIndex; ++i) EXPECT_GE(window->itemPanels[size_t(i)]->GetAlpha(), 1.0f);
    for (int32_t i = window->revealIndex + 1; i < window->builtItems; ++i)
        EXPECT_EQ(window->itemPanels[size_t(i)]->GetAlpha(), 0.0f) << i;
    const int32_t last = window->builtItems - 1;
    EXPECT_EQ(window->itemPanels[size_t(last)]->transform()->localPosition(), MapResultWindow::ItemPosition(last));

    // A newer record starts over with its own first cells.
    window->SetResult(Record(600, 3));
    EXPECT_EQ(window->builtItems, 3);
    EXPECT_EQ(made(), 3);
}

TEST_P(HubMapResultOnTheServer, QuietMapsAskNothingAndClosingGoesBackByMap) {
    support::NotificationRecorder recorder({HubNote::Msg0382.Name(), framework::kWindowOpen.Name()});
    ReturnWindows windows;
    engine::ScopedService<framework::IViewRegistry> windowSlot{&windows};
    MapResultWindow* window = Built();
    ASSERT_NE(window, nullptr);
    recorder.entries.clear();
    const struct {
        int32_t map;
        bool asks;
    } cases[] = {{22000, false}, {22999, false}, {21999, true}, {23000, true}};
    for (const auto& c : cases) {
        MapResultWindow::CurrentMapId = c.map;
        recorder.entries.clear();
        window->Show();
        EXPECT_EQ(recorder.Last<int32_t>(HubNote::Msg0382.Name()) != nullptr, c.asks) << c.map;
    }
    const struct {
        int32_t map;
        std::string window;
        int32_t mode;
    } closes[] = {{20300, n::kHubStageMapWindowName, 0}, {20100, SceneInstanceWindow::kWindowName, 1}};
    for (const auto& c : closes) {
        MapResultWindow::CurrentMapId = c.map;
        window->Show();
        recorder.entries.clear();
        window->Close();
        const auto* open = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        ASSERT_NE(open, nullptr) << c.map;
        EXPECT_EQ(open->windowName, c.window);
        EXPECT_EQ(open->mode, c.mode);
        ASSERT_FALSE(windows.opened.empty());
        EXPECT_EQ(windows.opened.back(), c.window);
        EXPECT_FALSE(AppFacade::Instance().HasMediator(Module76SecondMediator::NAME));
    }
}

// The stage's challenge answered open toggles the map result and the stage
// map windows for the stage map, so the result closes back into the stage
// map; answered closed it opens nothing and leaves the map as it was.
TEST_P(HubMapResultOnTheServer, AnOpenStageShowsItsResultThatClosesIntoTheStageMap) {
    const struct {
        int32_t stageOpen;
        bool opens;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageOpen);
        support::ModuleServer server(
            DEVSERVER_PATH, "on message 408\n  reply Msg0409 0 stageOpen=" + std::to_string(c.stageOpen) + "\n");
        Connect(server);
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        ReturnWindows windows;
        engine::ScopedService<framework::IViewRegistry> windowSlot{&windows};
        MapResultWindow::CurrentMapId = 20100;
        framework::Send(AppFacade::Instance(), HubNote::Msg0408, n::kHubStageMapId);
        ASSERT_TRUE(server.WaitForFrame(408, [&] { Pump(); }));
        Pump(20);
        std::vector<std::pair<std::string, int32_t>> opened;
        for (const auto& e : recorder.entries)
            if (const auto* r = e.body.TryAs<framework::WindowOpenRequest>())
                opened.emplace_back(r->windowName, r->mode);
        if (!c.opens) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(MapResultWindow::CurrentMapId, 20100);
            continue;
        }
        EXPECT_EQ(opened, (std::vector<std::pair<std::string, int32_t>>{{n::kHubMapResultWindowName, 0},
                                                                        {n::kHubStageMapWindowName, 0}}));
        EXPECT_EQ(MapResultWindow::CurrentMapId, n::kHubStageMapId);
        auto* window =
            dynamic_cast<MapResultWindow*>(ui::ComponentRegistry::Instance().Get(n::kHubMapResultWindowName, false));
        ASSERT_NE(window, nullptr);
        windows.opened.clear();
        window->Close();
        EXPECT_EQ(windows.opened, (std::vector<std::string>{n::kHubStageMapWindowName}));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, HubMapResultOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
