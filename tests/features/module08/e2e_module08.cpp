// Module08 end to end against the development game server: the list window
// asks for page 1 (Msg0488) and shows the reply's rows (scoreless ones
// dropped, the own row green); the join request's pushed event records
// store the group, make the score bar with its scores, fill the board and
// the records, and start the status poll, which asks for the status until
// the leave request goes out; a failed list reply changes nothing.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module08/Module08.h"
#include "features/module08/Module08Data.h"
#include "features/module08/Module08Names.h"
#include "features/module08/Module08Views.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Retrieve.h"
#include "net/messages/Msg0488.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FillBar.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Field 4 is the score, and the third row has 0 there. The same rows feed the list window and the
// board, which treat that row differently.
constexpr const char* kRows =
    "[{\"1\":1,\"2\":\"云天行\",\"3\":1,\"4\":900,\"5\":1,\"6\":12},"
    "{\"1\":2,\"2\":\"雪见\",\"3\":2,\"4\":850,\"5\":2,\"6\":9},"
    "{\"1\":3,\"2\":\"龙葵\",\"3\":3,\"4\":0,\"5\":2,\"6\":0}]";

std::string ListScript() {
    // The explicit std::string makes the + signs join strings; two plain literals cannot be added
    // that way.
    return std::string("on message 488\n  expect Msg0488 page=1\n  reply Msg0331 0 entries=") + kRows +
           " page=1 pageCount=1\n";
}

std::string JoinScript() {
    // The records come last in the script, so a test that waits for them can expect the earlier
    // replies to have been handled. Moving Msg0446 up would make the checks on scores and board
    // depend on timing.
    return std::string(
               "on message 10400801\n"
               "  reply Msg0490 0 groupValue=1 seconds=0 resultKind=5\n"
               "  reply Msg0345 0 sharedValue=7\n"
               "  reply Msg0332 0 side1Value=300 side2Value=600\n"
               "  reply Msg0330 0 entries=") +
           kRows +
           " ownEntry={\"1\":1,\"2\":\"云天行\",\"3\":1,\"4\":900,\"5\":1,\"6\":12}\n"
           "  reply Msg0446 0 records=[{\"1\":41},{\"1\":42}]\n";
}

class Module08OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule08ConfigTable}; }
    void Register() override {
        Module08Data::ResetForTests();
        auto player = std::make_shared<framework::LocalPlayerData>();
        // Equals the name in the first row of kRows, and that match is what makes it the own row.
        // Changing one without the other loses the green row.
        player->ExtraText = "云天行";
        framework::DataManager::Instance().LocalPlayer = player;
        ui::GameObjectUtil::ResetCache();
        // The cache is emptied first, otherwise the reset would remove the slot that is set here.
        ui::GameObjectUtil::SetSlot18(root_->gameObject());
        // The anchor is set before the module is registered, and the fixture keeps a handle to it
        // until Unregister() resets the anchors.
        anchor_ = ui::UIFactory::AddChildAt(root_->gameObject(), -480, 320, 0);
        ui::HudScreenAnchors::TopLeftAnchor = anchor_;
        RegisterModule08();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module08Proxy>()); }
    void Unregister() override {
        // The views are closed while the proxy, the mediator and the player still exist, and the
        // state they work with is cleared afterwards.
        Module08ScoreHud::CloseExisting();
        // The list tests do not show this panel, so Existing() can be null here.
        if (Module08InfoPanel* panel = Module08InfoPanel::Existing()) panel->Close();
        AppFacade::Instance().RemoveProxy(Module08Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module08Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::HudScreenAnchors::Reset();
        ui::GameObjectUtil::ResetCache();
        Module08Data::ResetForTests();
    }
    std::vector<Module08ListCell*> Cells(Module08ListWindow* window) {
        std::vector<Module08ListCell*> out;
        for (const auto& cell : window->list->GetList()->GetComponentsInChildren<Module08ListCell>())
            if (cell->entry) out.push_back(cell.get());
        return out;
    }
    engine::Handle<engine::GameObject> anchor_;
};

}  // namespace

TEST_P(Module08OnTheServer, TheListWindowShowsPageOneWithTheOwnRowGreen) {
    support::ModuleServer server(DEVSERVER_PATH, ListScript());
    Connect(server);
    // Listening starts before the window opens, because opening it sends the request and the reply
    // may come at once.
    support::NotificationRecorder recorder({Module08Note::ListData.Name()});
    Module08ListWindow* window = OpenWindow<Module08ListWindow>(n::kModule08ListWindowName);
    ASSERT_NE(window, nullptr);
    // The expected bytes come from encoding the same message type, so the test needs no
    // hand-written hex.
    net::Msg0488 ask;
    ask.page = 1;
    auto frame = server.WaitForFrame(488, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(ask));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    // The note says that the data is stored; a few more frames let the grid build its cells before
    // they are read.
    Pump(4);

    std::vector<Module08ListCell*> cells = Cells(window);
    // Row three has a score of 0, which leaves two of the three rows sent. The cells below are
    // indexed on that basis.
    ASSERT_EQ(cells.size(), 2u) << "the scoreless row is dropped";
    EXPECT_EQ(cells[0]->labels[1]->GetText(), "云天行");
    EXPECT_EQ(cells[0]->labels[2]->GetText(), "900");
    EXPECT_EQ(cells[0]->labels[0]->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(cells[1]->labels[0]->color, engine::Color::white);
    EXPECT_EQ(Module08Data::PageCount, 1);
    support::CompareWithGolden(GoldenDir(), "module08_list_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The script's own check that the request asked for page 1, made on the server's side.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0488 ok"}));
    window->Close();
}

TEST_P(Module08OnTheServer, TheJoinRecordsStartTheEventAndThePollRunsUntilLeaving) {
    support::ModuleServer server(DEVSERVER_PATH, JoinScript());
    Connect(server);
    auto proxy = framework::RetrieveProxy<Module08Proxy>();
    ASSERT_TRUE(proxy);
    // The panel is shown before joining, so it is there to receive the board when the records
    // arrive.
    Module08InfoPanel::SetPanelShown(true);
    Pump(2);
    framework::Send(AppFacade::Instance(), Module08Note::Join);
    auto join = server.WaitForFrame(n::kModule08JoinCommand, [&] { Pump(); });
    ASSERT_TRUE(join) << "no join request";
    EXPECT_EQ(join->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return Module08Data::Records.size() == 2; })) << "no records";
    Pump(4);

    EXPECT_EQ(Module08Data::GroupValue(), 1);
    // The side is the own character's camp: its name colour and badge read it.
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->Camp, 1);
    EXPECT_EQ(InfoPanel::SharedValue, 7);
    Module08ScoreHud* hud = Module08ScoreHud::Existing();
    ASSERT_TRUE(hud) << "the start makes the score bar";
    // The script sends 300 and 600, and the fills of 0.3 and 0.6 mean that a full bar stands for
    // 1000.
    EXPECT_FLOAT_EQ(hud->leftBar->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(hud->rightBar->fillAmount, 0.6f);
    Module08InfoPanel* panel = Module08InfoPanel::Existing();
    ASSERT_TRUE(panel);
    // Unlike the list window, the board keeps the row with a score of 0, so all three rows are
    // here.
    EXPECT_EQ(panel->rows.size(), 3u);
    EXPECT_EQ(panel->rows[1].colours[0], engine::Color(1, 0, 0, 1)) << "the other group is red";
    // Read from ownEntry, which the reply carries separately from the rows.
    EXPECT_EQ(panel->ownLabels[2]->GetText(), "900");
    EXPECT_TRUE(proxy->IsPolling());

    auto status = server.WaitForFrame(n::kModule08StatusCommand, [&] { Pump(); });
    ASSERT_TRUE(status) << "the poll asks for the status";
    framework::Send(AppFacade::Instance(), SharedNote::Module08Leave);
    // Checked with no frame in between: the leave note stops the poll during Send itself, before
    // the server sees the leave request.
    EXPECT_FALSE(proxy->IsPolling());
    ASSERT_TRUE(server.WaitForFrame(n::kModule08LeaveCommand, [&] { Pump(); })) << "no leave request";
}

TEST_P(Module08OnTheServer, AFailedListReplyChangesNothing) {
    // The failed reply carries full rows, page 3 and 4 pages on purpose. If its payload were used
    // in spite of the result code, the cells and both page values below would show it.
    support::ModuleServer server(
        DEVSERVER_PATH, std::string("on message 488\n  reply Msg0331 -4 entries=") + kRows + " page=3 pageCount=4\n");
    Connect(server);
    support::NotificationRecorder recorder({Module08Note::ListData.Name()});
    Module08ListWindow* window = OpenWindow<Module08ListWindow>(n::kModule08ListWindowName);
    ASSERT_TRUE(server.WaitForFrame(488, [&] { Pump(); }));
    // There is no event to wait for when nothing should happen, so a fixed 20 frames give the
    // reply time to arrive.
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(Cells(window).empty());
    EXPECT_EQ(Module08Data::Page, 1);
    EXPECT_EQ(Module08Data::PageCount, 1);
    window->Close();
}

// TEST_P bodies run just for the parameters given here, so without this line none of the tests
// above would run.
INSTANTIATE_TEST_SUITE_P(Backends, Module08OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
