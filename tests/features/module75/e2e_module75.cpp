// Module75 end to end against the development game server: adding the own
// id to list 1 only shows its notice, other lists take every id; the
// window's first page asks for list 1 and lists its players (golden image),
// the status fills its badge; a remove request and its acknowledgement take
// the player off the page; a move into list 1 asks for each record and
// lists it once; the target action asks the cost, confirms and, short of
// the amount, offers the tip before it sends.
#include <memory>
#include <string>
#include <vector>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75ListCell.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Pages.h"
#include "features/module75/Module75Window.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module95/Module95Notes.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Retrieve.h"
#include "net/messages/Msg0062.h"
#include "net/messages/Msg0063.h"
#include "net/messages/Msg0064.h"
#include "net/messages/Msg0077.h"
#include "net/messages/Msg0737.h"
#include "net/messages/Msg0742.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// The id the local player gets in Register and the one the Msg0742 requests must carry as ownId.
// It differs from the ids of the other players in these tests.
constexpr int64_t kOwnId = 500;

// Two players of list 1: 雪见 (online, level 45) and 云天河 (away, level 1203).
const char* kList1Reply =
    "  reply Msg0066 0 kind=1 records=[{\"1\":11,\"11\":\"雪见\",\"9\":45,\"8\":2,\"6\":1,\"12\":3},"
    "{\"1\":12,\"11\":\"云天河\",\"9\":1203,\"8\":3,\"6\":0,\"12\":0}]\n";

// The helper's fields, the selected page, the switch and the tip popup are static and outlive a
// test, so the fixture sets or clears them around each one. A new static that the module keeps
// between calls belongs in the same two methods.
class Module75OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module75Helper::ResetForTests();
        Module75Window::selectedPage = 0;
        ui::GameGlobals::Switch23 = true;
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = kOwnId;
        // The data manager and the fixture share one player object, so what the client writes into
        // its lists can be read through State(), and lists a test fills beforehand are what the
        // client finds.
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule75();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module75Proxy>()); }
    void Unregister() override {
        // The proxy and the mediator go before the local player does, so neither is still
        // registered when the pointer becomes null.
        AppFacade::Instance().RemoveProxy(Module75Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module75Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        ui::GameGlobals::Switch23 = false;
        ui::KeyedTipPopup::ResetForTests();
        Module75Helper::ResetForTests();
    }
    Module75State& State() { return Module75StateOf(*own_); }
    // The page's cells once its grid has laid them out.
    static std::vector<Module75ListCell*> Cells(Module75Page* page) {
        std::vector<Module75ListCell*> out;
        auto* list = dynamic_cast<Module75ListPage*>(page);
        // Gives an empty list for a null page, a page of another type or a grid not built yet, so
        // a wait can call this from the first frame on.
        if (!list || !list->grid || !list->grid->GetList()) return out;
        for (const auto& cell : list->grid->GetList()->cells)
            if (auto* c = dynamic_cast<Module75ListCell*>(cell.get())) out.push_back(c);
        return out;
    }
    // The wait's result is not returned: a window whose parts were not built in time still comes
    // back non-null, and the checks after it are what fail.
    Module75Window* OpenModuleWindow() {
        auto* window = OpenWindow<Module75Window>(n::kModule75WindowName);
        if (window) RunUntil([&] { return window->partsBuilt; });
        return window;
    }

    std::shared_ptr<framework::LocalPlayerData> own_;
    // Records the notices from the start of the test. The tests compare the whole list, so a
    // second or repeated notice fails as well.
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module75OnTheServer, AddingTheOwnIdToListOneShowsItsNoticeAndSendsNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 62\n  expect Msg0062 kind=1\n");
    Connect(server);
    // Own id and kind 1 together are the refused pair; the next test sends the same id with kind 3
    // and it goes through.
    Module75Helper::PostListNotification(kOwnId, Module75Helper::kind1);
    // A later request tells that everything before it has reached the server.
    framework::Send(AppFacade::Instance(), Module75Note::QueryList1);
    ASSERT_TRUE(server.WaitForFrame(62, [&] { Pump(); }));
    EXPECT_TRUE(server.FramesOf(63).empty()) << "an add request went out";
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"不能添加自己为好友"}));
}

TEST_P(Module75OnTheServer, OtherListsTakeEveryIdTheOwnAndListedOnesToo) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 63\n  expect Msg0063 kind=3\n");
    Connect(server);
    // Id 8 is already in list 1. Together with the own id it covers both kinds of id that a filter
    // could drop, and kind 3 must drop neither.
    State().list1 = {std::make_shared<framework::Module75Data>()};
    State().list1[0]->Id = 8;
    Module75BodyTable body;
    body[n::kModule75IdsKey] = engine::Value(std::vector<int64_t>{kOwnId, 8});
    body[n::kModule75KindKey] = engine::Value(Module75Helper::kind3);
    framework::Send(AppFacade::Instance(), Module75Note::AddToList, body);
    auto frame = server.WaitForFrame(63, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0063 expected;
    expected.ids = {kOwnId, 8};
    expected.kind = 3;
    // Comparing the encoded bytes fixes the order of the ids as well as the kind, and an extra
    // field sent by the client would show up too.
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    EXPECT_TRUE(notices_.shown.empty());
}

TEST_P(Module75OnTheServer, TheFirstPageListsListOneAndTheStatusShowsTheBadge) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string("on message 62\n  expect Msg0062 kind=1\n") + kList1Reply +
                                     "on message kModule75StatusCommand\n"
                                     "  reply Msg0881 0 statusA=0 statusB=5 statusC=2 statusD=20 pendingCount=12 "
                                     "statusF=9 statusG=4\n");
    Connect(server);
    Module75Window* window = OpenModuleWindow();
    ASSERT_NE(window, nullptr);
    auto asked = server.WaitForFrame(62, [&] { Pump(); });
    ASSERT_TRUE(asked) << "the first page asks for list 1";
    net::Msg0062 list1;
    list1.kind = 1;
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(list1));
    // The records reach the player's list first and the cells follow in later frames, so the data
    // is waited for and the grid then gets ten frames to lay out.
    ASSERT_TRUE(RunUntil([&] { return State().list1.size() == 2; }));
    Pump(10);
    ASSERT_EQ(window->PageAt(0), window->Page0());
    const auto cells = Cells(window->PageAt(0));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->nameLabel->GetText(), "雪见");
    EXPECT_EQ(cells[0]->levelLabel->GetText(), "45级");
    // From 1000 on the level is shown in two parts: 1203 is 1 times 1000 and 203 left over, giving
    // 1 and 203. Level 45 in the cell above has the single form.
    EXPECT_EQ(cells[1]->levelLabel->GetText(), "1转203级");
    ASSERT_TRUE(cells[0]->profileButton) << "page 0's cells have the profile button";
    EXPECT_EQ(Module75Helper::currentPage, 0);

    framework::Send(AppFacade::Instance(), Module75Note::QueryStatus);
    ASSERT_TRUE(server.WaitForFrame(n::kModule75StatusCommand, [&] { Pump(); }));
    // The server having the request does not mean the client has its answer, so the badge turning
    // active is the sign that the status was taken in.
    ASSERT_TRUE(RunUntil([&] { return window->badge && window->badge->gameObject()->activeSelf(); }));
    EXPECT_EQ(Module75Status::Instance().value, 0);
    Module75Page0* page = window->Page0();
    ASSERT_TRUE(page->badgeLabel);
    EXPECT_EQ(page->badgeLabel->GetText(), "12");
    EXPECT_EQ(page->badgeLabel->transform()->localPosition(), engine::Vector3(70, 18, 0));
    // statusG=4 stands before statusF=9. The values differ on purpose of the check: the two
    // swapped would read 9/4.
    EXPECT_EQ(page->statusLine4->GetText(), "可领：4/9") << "field 7 first, then field 6";
    Pump(5);
    support::CompareWithGolden(GoldenDir(), "module75_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    {
        // The profile button opens the player view on the tapped player.
        support::NotificationRecorder opened({framework::kWindowOpen.Name()});
        // The target is static, so it is cleared first; otherwise an id left by earlier code could
        // satisfy the comparison below.
        features::PlayerViewTarget::TargetId = 0;
        cells[1]->OnProfileButton();
        ASSERT_TRUE(opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name()));
        EXPECT_EQ(opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name())->windowName,
                  n::kModule79WindowName);
        EXPECT_EQ(features::PlayerViewTarget::TargetId, cells[1]->GetRecordId());
        // Rules out a match of two zeros: the comparison above would also hold if the cell had no
        // record and the target had stayed at 0.
        EXPECT_NE(cells[1]->GetRecordId(), 0);
        EXPECT_EQ(features::Module95State::playerId, cells[1]->GetRecordId());
    }
    window->Close();
    // Page indices start at 0, so -1 stands for no page being open.
    EXPECT_EQ(Module75Helper::currentPage, -1);
}

TEST_P(Module75OnTheServer, ARemovedPlayerLeavesThePageWhenTheServerAcknowledges) {
    // The acknowledgement in this script names no player. The client has to remember which ids it
    // asked to remove until the answer comes.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 62\n") + kList1Reply +
                                                     "on message 64\n  send kModule75RemoveAckReplyId 0\n");
    Connect(server);
    Module75Window* window = OpenModuleWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Cells(window->PageAt(0)).size() == 2; }));
    framework::Send(AppFacade::Instance(), Module75Note::RemoveFromList1, std::vector<int64_t>{11});
    auto frame = server.WaitForFrame(64, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0064 expected;
    expected.ids = {11};
    // The notification carries just the ids; the kind is filled in on the way to the message.
    expected.kind = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    // The list shrinks on the acknowledgement, and the five frames after it let the grid drop the
    // cell before the cells are counted.
    ASSERT_TRUE(RunUntil([&] { return State().list1.size() == 1; }));
    Pump(5);
    const auto cells = Cells(window->PageAt(0));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->GetRecordId(), 12);
    // The ids kept for the acknowledgement must be used up, or a later one could act on player 11
    // again.
    EXPECT_TRUE(Module75Helper::pendingList1.empty());
    window->Close();
}

TEST_P(Module75OnTheServer, AMoveIntoListOneAsksForEachRecordAndListsItOnce) {
    // The script for message 62 checks the request but sends no list back. What list 1 holds at
    // the end therefore comes from the move and the detail record alone.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 63\n  reply Msg0067 0 ids=[21] sourceKind=3 targetKind=1\n"
                                 "on message 77\n  reply Msg0078 0 record={\"1\":21,\"11\":\"紫萱\",\"9\":60}\n"
                                 "on message 62\n  expect Msg0062 kind=1\n");
    Connect(server);
    auto moved = std::make_shared<framework::Module75Data>();
    moved->Id = 21;
    // The move reply names list 3 as the source, so the record has to be there for the client to
    // take out.
    State().list3 = {moved};
    Module75Helper::PostListNotification(21, Module75Helper::kind1);
    auto asked = server.WaitForFrame(77, [&] { Pump(); });
    ASSERT_TRUE(asked) << "the moved id's record is asked for";
    net::Msg0077 record;
    record.playerId = 21;
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(record));
    ASSERT_TRUE(server.WaitForFrame(62, [&] { Pump(); })) << "list 1 is asked for again";
    // The flag stays set while details for list 1 are still awaited. Counting before it clears
    // would miss a second entry that the detail might add.
    ASSERT_TRUE(RunUntil([&] { return !Module75Helper::addDetailsToList1; }));
    Pump(5);
    ASSERT_EQ(State().list1.size(), 1u) << "the moved record and its detail make one entry";
    EXPECT_EQ(State().list1[0]->Id, 21);
    EXPECT_TRUE(State().list3.empty());
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"已添加为好友"}));
}

TEST_P(Module75OnTheServer, TheTargetActionConfirmsItsCostAndOffersTheTipWhenShort) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 742\n  reply Msg0743 0 cost=1500 remaining=3 mode=1\n");
    Connect(server);
    // 1234 is less than the cost of 1500 in the script, which sends the confirmation down the path
    // with the tip.
    features::test::ServerSendsBalances(0, 1234, 0, 0);
    framework::Send(AppFacade::Instance(), Module75Note::QueryTargetCost, int64_t(77));
    auto frame = server.WaitForFrame(742, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0742 ask;
    // The expected request sets the own id and step 1 and no target. Id 77 stays with the client
    // and goes out in Msg0737.
    ask.ownId = kOwnId;
    ask.step = 1;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(ask));
    ASSERT_TRUE(RunUntil([] { return ui::ConfirmDialog::isShowing; }));
    EXPECT_EQ(ui::ConfirmDialog::message, "花费1500元宝，剩余3次，确定吗？");
    auto proxy = framework::RetrieveProxy<Module75Proxy>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->targetCost, 1500);
    // 1234 covers 1230 in whole tens: 270 short, shown in tens.
    proxy->ConfirmTarget();
    // 1500 less 1230 is 270, shown as 27 tens. Taken from the full 1234 the gap would be 266,
    // which is no whole number of tens.
    EXPECT_EQ(ui::KeyedTipPopup::message, "元宝不足，还差27十元宝");
    EXPECT_TRUE(server.FramesOf(737).empty());
    // Invoking the callback stands for the player accepting the tip; up to here no 737 has gone
    // out.
    ui::KeyedTipPopup::confirmCallback.Invoke();
    auto sent = server.WaitForFrame(737, [&] { Pump(); });
    ASSERT_TRUE(sent) << "the tip's confirmation sends the action";
    net::Msg0737 action;
    action.targetId = 77;
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(action));
    // The cost is cleared once the action is sent, so it does not carry over to the next target.
    EXPECT_EQ(proxy->targetCost, 0);
    // ConfirmTarget was called on the proxy and not through the dialog's button, so the dialog is
    // still open. Its showing flag is static and would reach the next test.
    ui::ConfirmDialog::Instance()->Dismiss();
    Pump(2);
}

// In the development world a done action brings the server's prompt, whose
// values the client sends back; the answer to them closes the window.
TEST_P(Module75OnTheServer, TheWorldsPromptIsAnsweredAndItsAnswerClosesTheWindow) {
    support::ModuleServer server(DEVSERVER_PATH, support::WorldScript(WORLD_DIR, "module75"));
    Connect(server);
    // The balance is set high so that the confirmation goes out directly; the test does not answer
    // a tip.
    features::test::ServerSendsBalances(0, 20000, 0, 0);
    Module75Window* window = OpenModuleWindow();
    ASSERT_NE(window, nullptr);
    framework::Send(AppFacade::Instance(), Module75Note::QueryTargetCost, int64_t(77));
    ASSERT_TRUE(RunUntil([] { return ui::ConfirmDialog::isShowing; }));
    auto proxy = framework::RetrieveProxy<Module75Proxy>();
    ASSERT_TRUE(proxy);
    proxy->ConfirmTarget();
    ui::ConfirmDialog::Instance()->Dismiss();
    // The 2 asks for the second frame of this command. The first is the cost request with step 1,
    // which uses the same message.
    auto answer = server.WaitForFrame(
        742, [&] { Pump(); }, 2);
    ASSERT_TRUE(answer);
    net::Msg0742 second;
    second.ownId = kOwnId;
    second.step = 2;
    second.answerA = 3;
    second.answerB = 1;
    second.answerC = 2;
    EXPECT_EQ(answer->payloadHex, features::test::HexOf(second)) << "the prompt's values go back as step 2";
    // The target is forgotten once the prompt is answered.
    EXPECT_EQ(proxy->targetId, 0);
    // The window closes on a reply still to come, so the registry is polled by name and the window
    // pointer is not used again.
    EXPECT_TRUE(RunUntil([] {
        return ui::ComponentRegistry::Instance().Get(n::kModule75WindowName, false) == nullptr;
    })) << "mode 3 closes the window";
}

// The suite runs once per backend, each run with its own server and fixture.
INSTANTIATE_TEST_SUITE_P(Backends, Module75OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
