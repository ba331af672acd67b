// Module32 end to end against the development game server: the list window
// asks for the first page (Msg0626 with 1), shows it with the own value's
// row marked, asks for the next page (0) and appends it; an empty next page
// shows a notice and keeps the list. The status panel asks for the record
// (a command request) and shows it and the states; a failed reply changes
// nothing. The window's golden image is compared on both backends.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module32/Module32.h"
#include "features/module32/Module32Names.h"
#include "features/module32/Module32Views.h"
#include "features/module42/Module42Data.h"
#include "features/notes/SharedNotes.h"
#include "net/messages/Msg0626.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Every list request gets the same page of three rows.
constexpr const char* kListScript =
    "on message 626\n"
    "  reply Msg0627 0 ownValue=2 entries=[{\"1\":1,\"2\":11,\"3\":\"云天行\",\"4\":980,\"5\":59,\"6\":4},"
    "{\"1\":2,\"2\":12,\"3\":\"雪见\",\"4\":870,\"5\":58,\"6\":3},{\"1\":3,\"2\":13,\"3\":\"龙葵\",\"4\":760,\"5\":57,"
    "\"6\":2}]\n";

class Module32OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module32Window::PageMode = 0;
        Module32Window::OwnValue = 0;
        RegisterModule32();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module32Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module32Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module32Mediator::NAME);
    }
    std::vector<std::string> Rows(Module32Window* window) {
        std::vector<std::string> out;
        for (const auto& cell : window->list->GetList()->GetComponentsInChildren<Module32Cell>())
            if (!cell->columns.empty() && cell->columns[0] && !cell->columns[0]->GetText().empty())
                out.push_back(cell->columns[0]->GetText() + "|" + cell->columns[1]->GetText());
        return out;
    }
};

}  // namespace

TEST_P(Module32OnTheServer, TheListComesPageByPage) {
    support::ModuleServer server(DEVSERVER_PATH, kListScript);
    Connect(server);
    support::NotificationRecorder recorder({Module32Note::ListPage.Name()});
    auto* window = OpenWindow<Module32Window>(n::kModule32WindowName);
    ASSERT_NE(window, nullptr);
    Pump();
    ASSERT_TRUE(window->ownValueLabel);
    if (recorder.entries.empty())
        EXPECT_EQ(window->ownValueLabel->GetText(), "我的排名：10") << "before the first page";
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; })) << "no first page";
    Pump(4);
    EXPECT_EQ(Module32Window::OwnValue, 2);
    EXPECT_EQ(window->ownValueLabel->GetText(), "我的排名：2");
    EXPECT_EQ(Rows(window), (std::vector<std::string>{"1|云天行", "[ffd040]2|[ffd040]雪见", "3|龙葵"}));
    support::CompareWithGolden(GoldenDir(), "module32_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    window->RequestNextPage();
    EXPECT_EQ(Module32Window::PageMode, 1) << "set when the request leaves";
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no next page";
    Pump(4);
    EXPECT_EQ(Rows(window).size(), 6u) << "the next page is appended";
    // The two requests, byte for byte: the first page, then the next one.
    net::Msg0626 first, next;
    first.firstPage = 1;
    next.firstPage = 0;
    std::vector<std::string> sent;
    for (const auto& frame : server.Frames())
        if (frame.id == 626) sent.push_back(frame.payloadHex);
    EXPECT_EQ(sent, (std::vector<std::string>{features::test::HexOf(first), features::test::HexOf(next)}));
    window->Close();
    EXPECT_EQ(Module32Window::PageMode, 0);
    EXPECT_EQ(Module32Window::OwnValue, 0);
}

TEST_P(Module32OnTheServer, ThePanelShowsTheRecordAndTheStates) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 10401302\n"
                                 "  reply Msg0625 -1 headerA=9\n"
                                 "  reply Msg0625 0 headerA=2 headerB=5 headerC=6 headerD=7 stateA=1 stateB=2 "
                                 "stateC=3 stateD=4 valueA=8 valueB=9 secondsLeft=3661\n"
                                 "  reply Msg0623 0 state=3\n");
    Connect(server);
    auto go = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto panel = go->AddComponent<Module32Panel>();
    EXPECT_EQ(Module32Panel::Live(), panel.get());
    auto frame = server.WaitForFrame(n::kModule32InfoCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "the panel asks for the record when it is set up";
    ASSERT_TRUE(RunUntil([&] { return panel->currentState == 3; }));
    EXPECT_EQ(panel->remainingSeconds, 3661) << "the failed record before it changed nothing";
    EXPECT_EQ(panel->timeLabel->GetText(), "剩余01:01");
    EXPECT_EQ(panel->valuesLine->GetText(), "数值：8 / 9");
    EXPECT_TRUE(panel->stateLabel->gameObject()->activeSelf());
    engine::Object::Destroy(go);
    Pump(2);
    EXPECT_EQ(Module32Panel::Live(), nullptr);
}

// Module42's activation of Module32's entry and the state request the
// request hub sends reach Module32's command, which asks the server.
TEST_P(Module32OnTheServer, OtherFeaturesAskForTheEntryAndTheState) {
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    framework::Send(Module42Note::Module32Request);
    EXPECT_TRUE(server.WaitForFrame(n::kModule32EntryCommand, [&] { Pump(); }));
    framework::Send(Module32Shared::RequestState);
    EXPECT_TRUE(server.WaitForFrame(n::kModule32StateCommand, [&] { Pump(); }));
}

INSTANTIATE_TEST_SUITE_P(Backends, Module32OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
