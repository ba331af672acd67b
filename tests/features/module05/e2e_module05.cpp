// Module05 end to end against the development game server: the window's
// start asks for the task states (a command request), the reply's states
// (decoded into Module05Config as the main screen's proxy does, by a stand-in
// here) are shown claimable first on the first page with something to
// claim; a claim goes out byte for byte; a failed reply changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module05/Module05.h"
#include "features/module05/Module05Config.h"
#include "features/module05/Module05Names.h"
#include "features/module05/Module05Window.h"
#include "framework/connection/MessageHub.h"
#include "net/messages/Msg0539.h"
#include "net/messages/Msg0540.h"
#include "net/messages/Msg1093.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Task states (task, target, claimable, finished, progress): 3 in progress,
// 6 done, 13 claimable, 28 over its target, 1 done and claimed.
constexpr const char* kScript =
    "on message 11401460\n"
    "  reply Msg0539 0 entries=[{\"1\":3,\"2\":5,\"3\":0,\"4\":0,\"5\":2},{\"1\":6,\"2\":3,\"3\":0,\"4\":1,\"5\":3},"
    "{\"1\":13,\"2\":2,\"3\":1,\"4\":0,\"5\":2},{\"1\":28,\"2\":4,\"3\":0,\"4\":0,\"5\":9},"
    "{\"1\":1,\"2\":1,\"3\":0,\"4\":1,\"5\":1}]\n"
    "on message 540\n"
    "  expect Msg0540 entryId=13\n";

// What the main screen's proxy does with the task list before Module05's
// proxy hears of it.
void StoreStates(const engine::Value& argument) {
    const framework::NetPacket* p = framework::PacketOf(argument);
    if (!p || p->ResultCode() != 0) return;
    auto m = framework::MessageHub::Deserialize<net::Msg0539>(p->Payload());
    if (!m) return;
    std::vector<Module05TaskState> list;
    for (const auto& e : m->entries)
        if (e) list.push_back(Module05Config::MakeState(*e));
    Module05Config::SortStates(list);
    Module05Config::Instance().states = std::move(list);
}

class Module05OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule05FeatureName}; }
    void Register() override {
        Module05Config::ResetForTests();
        RegisterModule05();
    }
    void RegisterProxies() override {
        framework::MessageHub::AddListener(framework::KeyOf(539), framework::MessageHandler(&StoreStates));
        AppFacade::Instance().RegisterProxy(std::make_shared<Module05Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module05Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module05Mediator::NAME);
        Module05Config::ResetForTests();
    }
    std::vector<Module05TaskCell*> Cells(Module05Window* window) {
        std::vector<Module05TaskCell*> out;
        for (const auto& cell : window->scrollGrid->GetList()->GetComponentsInChildren<Module05TaskCell>())
            if (cell->state) out.push_back(cell.get());
        return out;
    }
};

}  // namespace

TEST_P(Module05OnTheServer, TheStatesAreAskedForAndShownClaimableFirst) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder({Module05Note::ListChanged.Name()});
    Module05Window* window = OpenWindow<Module05Window>(n::kModule05WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule05ListCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no task list request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no task list";
    Pump(features::test::ListBuildFrames(5));

    std::vector<std::string> rows;
    for (Module05TaskCell* cell : Cells(window))
        rows.push_back(std::to_string(cell->state->id) + ":" + std::to_string(cell->displayState) + ":" +
                       cell->progressLabel->GetText() + ":" + (cell->claimButton->isEnabled ? "on" : "off"));
    // Page 1 (nothing to claim elsewhere): claimable, in progress, done; the
    // progress line shows at most the target, in the done colour once reached.
    EXPECT_EQ(rows, (std::vector<std::string>{"13:1:胜利 [60ff60]2[-]/2次:on", "3:0:强化 [ff6060]2[-]/5次:off",
                                              "28:0:历练 [60ff60]4[-]/4分钟:off", "6:2:通关 [60ff60]3[-]/3次:off",
                                              "1:2:签到一次:off"}));
    EXPECT_EQ(window->currentPage, 1);
    support::CompareWithGolden(GoldenDir(), "module05_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

TEST_P(Module05OnTheServer, AClaimGoesOutOnlyForAClaimableTask) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder({Module05Note::ListChanged.Name()});
    Module05Window* window = OpenWindow<Module05Window>(n::kModule05WindowName);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump(features::test::ListBuildFrames(5));
    std::vector<Module05TaskCell*> cells = Cells(window);
    ASSERT_GE(cells.size(), 4u);
    cells[3]->OnClaimClicked(nullptr);  // done: nothing
    cells[1]->OnClaimClicked(nullptr);  // in progress: nothing
    cells[0]->OnClaimClicked(nullptr);
    net::Msg0540 claim;
    claim.entryId = 13;
    auto frame = server.WaitForFrame(540, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(claim));
    Pump(6);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0540 ok"}));
}

TEST_P(Module05OnTheServer, AFailedTaskListChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11401460\n  reply Msg0539 -2\n");
    Connect(server);
    Module05Config::Instance().states = {Module05TaskState{3, 1, 5, 0, 0}};
    support::NotificationRecorder recorder({Module05Note::ListChanged.Name()});
    framework::Send(AppFacade::Instance(), Module05Note::RequestList);
    ASSERT_TRUE(server.WaitForFrame(n::kModule05ListCommand, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Module05Config::Instance().states.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module05OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
