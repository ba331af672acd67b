// Module02 end to end against the development game server: Module01's
// opening asks for the list, the server's script checks the request and
// answers; the rows, the reward tiers and the own line are shown (golden
// image on both render backends); the action button's request goes out
// byte for byte and its reply switches the button off; a failed reply
// changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module01/Module01.h"
#include "features/module01/Module01Data.h"
#include "features/module02/Module02.h"
#include "features/module02/Module02EntryCell.h"
#include "features/module02/Module02Names.h"
#include "features/module02/Module02Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0568.h"
#include "net/messages/Msg0571.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Two rows: one timed, one of chapter 7 (a count); level 0 gives no level name.
constexpr const char* kModule02Script =
    "on message 568\n"
    "  expect Msg0568 kind=0\n"
    "  reply Msg0569 0 actionId=9 "
    "entries=[{\"1\":101,\"2\":\"云天行\",\"3\":2,\"4\":75,\"5\":3},{\"1\":102,\"2\":\"雪见\",\"3\":0,\"4\":12,\"5\":7}"
    "]\n"
    "on message 571\n"
    "  expect Msg0571 actionId=9\n"
    "  send kModule02ActionReplyId 0\n";

class Module02OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule02ConfigTable}; }
    void Register() override {
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
        Module01Data& d = Module01Data::Instance();
        d.Chapter = 3;
        d.ActionAvailable = true;
        d.ProgressCount = 3;
        d.RecordAValue = 75;
        d.RecordALevel = 2;
        d.RecordAExtra = 4;
        RegisterModule01();
        RegisterModule02();
        // The main scene's UI scale for this screen, whose height is 640 UI
        // units: the window scales itself by the screen in those units.
        savedUiScale_ = framework::SceneContext::UiScale;
        framework::SceneContext::UiScale = float(engine::Screen::height()) / 640.0f;
        // The map's layout size the main scene leaves behind (340/320 of the
        // screen), which is not the window's measure.
        framework::SceneMath::ScreenWidth = 1136 * 340 / 320;
        framework::SceneMath::ScreenHeight = 640 * 340 / 320;
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module02Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module02Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module02Mediator::NAME);
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
        framework::SceneContext::UiScale = savedUiScale_;
    }
    float savedUiScale_ = 0;
    // The window is built (with action id 0: the first tier list) before
    // the list is asked for, as Module01's opening does it.
    Module02Window* Open() {
        auto* window = OpenWindow<Module02Window>(kModule02WindowName);
        Pump(2);
        framework::Send(AppFacade::Instance(), Module02Note::RequestList, 0);
        return window;
    }
};

}  // namespace

TEST_P(Module02OnTheServer, TheListIsAskedForAndShownWithTheTiers) {
    support::ModuleServer server(DEVSERVER_PATH, kModule02Script);
    Connect(server);
    support::NotificationRecorder recorder({Module02Note::ListReady.Name()});
    Module02Window* window = Open();
    ASSERT_NE(window, nullptr);
    net::Msg0568 ask;
    ask.kind = 0;
    auto frame = server.WaitForFrame(568, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(ask));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list reply";
    Pump(4);

    const Module01Data& d = Module01Data::Instance();
    ASSERT_TRUE(d.Entries);
    ASSERT_EQ(d.Entries->size(), 2u);
    EXPECT_EQ((*d.Entries)[0].index3, 1);
    EXPECT_EQ((*d.Entries)[1].index3, -1) << "the server counts levels from 1";
    EXPECT_EQ(d.ActionId, 9);
    auto* list = window->entryList->GetList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> values;
    for (const auto& cell : list->GetComponentsInChildren<Module02EntryCell>())
        if (cell->Entry) values.push_back(cell->LevelLabel->GetText() + "|" + cell->ValueLabel->GetText());
    EXPECT_EQ(values, (std::vector<std::string>{"普通|01:15", "|12"}));
    EXPECT_FALSE(window->entryList->DragPanel()->enabled()) << "fewer than ten rows do not drag";
    EXPECT_EQ(window->titleLabel->GetText(), "排行·雪原（本周）");
    EXPECT_EQ(window->ownValueLabel->GetText(), "4");
    EXPECT_EQ(window->ownTimeLabel->GetText(), "01:15");
    // Five of the six tiers; progress 3 lies inside the second and the
    // third (both bounds count), whose three rewards repeat at the bottom;
    // the fourth tier shows three of its four rewards.
    EXPECT_EQ(window->tierLabels.size(), 5u);
    EXPECT_EQ(window->bottomCellCount, 3);
    EXPECT_EQ(window->rewardCells.size(), size_t(3 + 2 + 1 + 3 + 1 + 3));
    support::CompareWithGolden(GoldenDir(), "module02_window", {8, 0.005}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(Module02OnTheServer, TheActionGoesOutAndItsReplySwitchesTheButtonOff) {
    support::ModuleServer server(DEVSERVER_PATH, kModule02Script);
    Connect(server);
    support::NotificationRecorder recorder({Module02Note::ListReady.Name(), Module02Note::ActionDone.Name()});
    Module02Window* window = Open();
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; }));
    Pump();
    window->OnActionClicked(nullptr);
    net::Msg0571 action;
    action.actionId = 9;
    auto frame = server.WaitForFrame(571, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(action));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no action reply";
    EXPECT_FALSE(Module01Data::Instance().ActionAvailable);
    EXPECT_FALSE(window->actionButton->isEnabled);
    // Now unavailable, a tap sends nothing.
    window->OnActionClicked(nullptr);
    Pump(6);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0568 ok", "expect Msg0571 ok"}));

    // Closing clears the selection and goes back to Module01's window.
    Module01Data::Instance().SelectedEntryId = 101;
    window->Close();
    EXPECT_EQ(Module01Data::Instance().SelectedEntryId, -1);
    ui::RegisteredView* back = ui::ComponentRegistry::Instance().Get(n::kModule01WindowName, false);
    EXPECT_TRUE(back && back->IsOpen());
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module02Mediator::NAME));
}

TEST_P(Module02OnTheServer, AFailedListReplyKeepsTheOldList) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 568\n  reply Msg0569 -3 actionId=5\n");
    Connect(server);
    Module01Data::Instance().Entries = std::vector<Module02Entry>{{7, "old", 0, 1, 1}};
    support::NotificationRecorder recorder({Module02Note::ListReady.Name()});
    framework::Send(AppFacade::Instance(), Module02Note::RequestList, 1);
    ASSERT_TRUE(server.WaitForFrame(568, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    ASSERT_TRUE(Module01Data::Instance().Entries);
    EXPECT_EQ(Module01Data::Instance().Entries->size(), 1u);
    EXPECT_EQ(Module01Data::Instance().ActionId, 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module02OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
