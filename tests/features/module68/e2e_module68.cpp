// Module68 end to end against the development game server: the window asks
// for the activity when it opens (a command request), the activity state
// shows the join button and the time left and asks for the current ranking
// page, whose rows and own entry land in the window; joining asks for the
// group ranking and then the ranking, both page 1, in this order; the match
// replies fill the shared log and result, a failed one changes nothing; the
// match end leaves its outcome for Module46; the board of the group
// matches draws its members and steps its stage.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Outcome.h"
#include "features/module68/Module68.h"
#include "features/module68/Module68Data.h"
#include "features/module68/Module68Names.h"
#include "features/module68/Module68Panel.h"
#include "features/module68/Module68Window.h"
#include "features/module69/Module69.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0275.h"
#include "net/messages/Msg0277.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Keeps the notice texts in the order shown, so the tests can check both the wording and that a
// case shows no notice.
struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

class Module68OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module68Data::ResetForTests();
        Module46Data::ResetForTests();
        // Five distinct values are put in so that the match end test can tell which of them get
        // overwritten.
        Module46Data::outcomeValues = {1, 2, 3, 4, 5};
        // Id 501 is also the id of the second ranking row in the script. That match is what makes
        // the window treat the row as the player's own.
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->EntityId = 501;
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule68();
        RegisterModule46();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module68Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module68Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module68Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module68Data::ResetForTests();
        // A match end creates this splash and nothing in the test closes it. The object is
        // destroyed first, while the handle still reaches it, and then the handle is cleared;
        // tests without a match end have no splash, hence the check.
        if (Module46ResultSplash::instance) engine::Object::Destroy(Module46ResultSplash::instance->gameObject());
        Module46ResultSplash::instance = {};
        Module46Data::ResetForTests();
    }
    // Shows the shared window instance and pumps three frames, so that its parts exist before a
    // test reads them.
    Module68Window* OpenModule68Window() {
        Module68Window* window = Module68Window::Instance();
        window->Show();
        Pump(3);
        return window;
    }
    // Returns the second column's text in cell order. Cells of another type, or without a row or
    // label yet, are skipped, so a grid still being filled gives a shorter list instead of a null
    // access.
    std::vector<std::string> Rows(ui::ScrollGrid& grid) {
        std::vector<std::string> out;
        for (const auto& cell : grid.GetList()->cells)
            if (auto* c = dynamic_cast<Module68RankCell*>(cell.get()); c && c->Row && c->Row->Column2)
                out.push_back(c->Row->Column2->GetText());
        return out;
    }
    // Declared before noticeSlot_, which holds its address, so that it is destroyed after the
    // slot.
    Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

}  // namespace

TEST_P(Module68OnTheServer, TheWindowShowsTheActivityAndTheRankingPage) {
    // The activity reply sets the chain going: the client answers it by asking for a ranking page.
    // The script expects page 1 but always answers with page 2 of 2, which the paging checks below
    // rely on.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule68OpenCommand\n"
        "  reply Msg0284 0 active=1 stateValue=4 remainingSeconds=3661\n"
        "on message 275\n"
        "  expect Msg0275 page=1\n"
        "  reply Msg0276 0 page=2 pageCount=2 entries=[{\"1\":1,\"2\":77,\"3\":\"云天行\",\"5\":30,\"6\":4},"
        "{\"1\":2,\"2\":501,\"3\":\"风无痕\",\"5\":12,\"6\":1}] ownEntry={\"1\":2,\"2\":501,\"3\":\"风无痕\",\"5\":12,"
        "\"6\":1}\n");
    Connect(server);
    // The script sends no match record, so a log entry is put into the shared data by hand before
    // the window opens.
    Module68Data::AddLogEntry(Module68Body{{Module68Keys::FirstName, std::string("甲")},
                                           {Module68Keys::SecondName, std::string("乙")},
                                           {Module68Keys::Outcome, int32_t(1)}});
    Module68Window* window = OpenModule68Window();
    auto opened = server.WaitForFrame(n::kModule68OpenCommand, [&] { Pump(); });
    ASSERT_TRUE(opened) << "no activity request";
    EXPECT_EQ(opened->payloadHex, "");
    net::Msg0275 page;
    page.page = 1;
    auto asked = server.WaitForFrame(275, [&] { Pump(); });
    ASSERT_TRUE(asked) << "the activity state asks for the current page";
    EXPECT_EQ(asked->payloadHex, features::test::HexOf(page));
    // PageCount comes from the ranking reply, so this waits until the reply has been applied and
    // not just until the request has been seen.
    ASSERT_TRUE(RunUntil([&] { return window->PageCount == 2; })) << "no ranking page";
    Pump(20);
    EXPECT_TRUE(window->JoinButton->gameObject()->activeSelf());
    // 3661 seconds is one hour, one minute and one second.
    EXPECT_EQ(window->TimeLabel->GetText(), "01:01:01");
    ASSERT_TRUE(window->RankGrid);
    // The first entry has id 77 and is drawn white. The second has id 501, the local player's, and
    // gets the green prefix.
    EXPECT_EQ(Rows(*window->RankGrid), (std::vector<std::string>{"[ffffff]云天行", "[00ff00]风无痕"}))
        << "the own character's row is drawn in the own colour";
    ASSERT_TRUE(window->OwnRow);
    EXPECT_TRUE(window->OwnRow->gameObject()->activeSelf());
    EXPECT_EQ(window->OwnRow->Column3->GetText(), "[00ff00]12");
    support::CompareWithGolden(GoldenDir(), "module68_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Paging stops at the last page: a notice and no request; the page
    // before it is asked for next, and page 1 asks for nothing before it.
    auto pageRequests = [&] {
        size_t count = 0;
        for (const auto& f : server.Frames()) count += f.id == 275;
        return count;
    };
    // The window asked for page 1 but now stands on 2, because it takes the page number from the
    // reply.
    EXPECT_EQ(window->Page, 2);
    window->OnNextPage();
    EXPECT_EQ(window->Page, 2);
    EXPECT_EQ(notices_.shown.back(), framework::TextTable::GetTextById(Module68Window::kLastPageText));
    window->OnPreviousPage();
    EXPECT_EQ(window->Page, 1);
    // The 2 counts the request made on opening as well, so this waits for the one sent by stepping
    // back.
    ASSERT_TRUE(server.WaitForFrame(
        275, [&] { Pump(); }, 2));
    Pump(10);
    // The reply to that request says page 2 again, so the page is put back to 1 by hand to test
    // the lower end.
    window->Page = 1;
    window->OnPreviousPage();
    EXPECT_EQ(window->Page, 1);
    Pump(10);
    // One request came from opening and one from stepping back from page 2. Stepping past either
    // end added none.
    EXPECT_EQ(pageRequests(), 2u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0275 ok", "expect Msg0275 ok"}));
    window->Close();
    EXPECT_TRUE(server.WaitForFrame(n::kModule68CloseCommand, [&] { Pump(); })) << "the close tells the server";
}

TEST_P(Module68OnTheServer, JoiningAsksForBothRankingsAndDisablesTheButton) {
    // The join command gets a plain success reply. No activity state is scripted, so opening the
    // window asks for no ranking page and the 275 seen below belongs to the join.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule68JoinCommand\n"
                                 "  send kModule68JoinedReplyId 0\n");
    Connect(server);
    Module68Window* window = OpenModule68Window();
    ASSERT_TRUE(window->JoinButton);
    window->OnJoinClicked(nullptr);
    auto group = server.WaitForFrame(277, [&] { Pump(); });
    auto rank = server.WaitForFrame(275, [&] { Pump(); });
    ASSERT_TRUE(group && rank);
    net::Msg0277 g;
    g.page = 1;
    net::Msg0275 r;
    r.page = 1;
    EXPECT_EQ(group->payloadHex, features::test::HexOf(g));
    EXPECT_EQ(rank->payloadHex, features::test::HexOf(r));
    // The two waits above would pass with the requests in either order, so the order is read from
    // the list of received frames.
    std::vector<int32_t> order;
    for (const auto& f : server.Frames())
        if (f.id == 275 || f.id == 277) order.push_back(f.id);
    EXPECT_EQ(order, (std::vector<int32_t>{277, 275}));
    EXPECT_FALSE(window->JoinButton->IsEnabled());
    window->Close();
}

TEST_P(Module68OnTheServer, MatchRepliesFillTheSharedStateAndFailuresChangeNothing) {
    // One request triggers this whole series of replies, good and failed ones mixed, so that a
    // failed one has earlier state it could spoil.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule68StateCommand\n"
        "  reply Msg0319 0 firstBarA=5 firstBarAMax=10 secondBarB=7 secondBarBMax=9\n"
        "  reply Msg0279 0 firstName=甲 secondName=乙 outcome=0\n"
        "  reply Msg0279 0 firstName=丙 secondName=丁 outcome=7\n"
        "  reply Msg0279 -1 firstName=失败 outcome=1\n"
        "  reply Msg0282 -2 head2=99\n"
        "  reply Msg0282 0 remainingSeconds=3 head2=4 head3=5 firstSide={\"1\":8,\"2\":\"云天行\",\"3\":1,\"4\":2,"
        "\"7\":3,\"10\":4} secondSide={\"1\":9,\"2\":\"风无痕\"}\n");
    Connect(server);
    support::NotificationRecorder numbers({Module68Note::ResultNumbersSet.Name()});
    framework::Send(AppFacade::Instance(), Module68Note::RequestState);
    // The value 4 comes from the last reply, so the ones before it have been handled once it
    // shows. The result is tested first because there may be none yet. The failed reply carried
    // 99, which must not appear.
    ASSERT_TRUE(RunUntil([&] { return Module68Data::CurrentResult && Module68Data::CurrentResult->Head2 == 4; }));
    Pump(5);
    const Module68Result& r = *Module68Data::CurrentResult;
    // Head1 is filled from remainingSeconds, which is 3 in the reply.
    EXPECT_EQ(r.Head1, 3);
    EXPECT_EQ(r.Head3, 5);
    EXPECT_EQ(r.First.Id, 8);
    EXPECT_EQ(r.First.Name, "云天行");
    // In a side's record, key 4 becomes ValueB (2) and key 10 becomes ValueD (4).
    EXPECT_EQ(r.First.ValueB, 2);
    EXPECT_EQ(r.First.ValueD, 4);
    EXPECT_EQ(r.Second.Name, "风无痕");
    // The first reply had set this bar to 5, so reading 0 shows that the match start replaced the
    // result and did not update it in place.
    EXPECT_EQ(r.First.BarA, 0) << "a match start is a new result, its bars at 0";
    EXPECT_EQ(numbers.entries.size(), 1u) << "the bar update tells the arena display";
    ASSERT_EQ(Module68Data::Log.size(), 2u) << "the failed record is not logged";
    // The log runs newest first: the record of 丙 and 丁 arrived second and stands at index 0. Its
    // outcome 7 reads as a win for the first name, while outcome 0 in the older record reads as a
    // win for the second.
    EXPECT_EQ(Module68LogCell::LineOf(Module68Data::Log[0]), "[ffd200]丙[-] 对阵 [ffd200]丁[-]：前者获胜");
    EXPECT_EQ(Module68LogCell::LineOf(Module68Data::Log[1]), "[ffd200]甲[-] 对阵 [ffd200]乙[-]：后者获胜");
}

TEST_P(Module68OnTheServer, TheMatchEndLeavesItsOutcomeForModule46) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message kModule68StateCommand\n"
                                 "  reply Msg0283 0 result=1\n"
                                 "  reply Msg0283 0 result=0\n"
                                 "  reply Msg0283 0 result=2\n"
                                 "  reply Msg0283 0 result=5\n");
    Connect(server);
    support::NotificationRecorder logged({Module68Note::LogChanged.Name()});
    framework::Send(AppFacade::Instance(), Module68Note::RequestState);
    // Each of the four replies changes the log once, so four notifications mean that the last
    // result has been applied too.
    ASSERT_TRUE(RunUntil([&] { return logged.entries.size() == 4; }));
    // 1 wins, 0 keeps the win, 2 loses, 5 keeps the loss; each shows
    // Module46's splash with the outcome.
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"比赛胜利！", "比赛结束：平局", "比赛失败"}));
    // Result 2 turned the flag off and 5 left it so. Had 5 counted as a win, the flag would be on
    // here.
    EXPECT_FALSE(Module46Data::outcomeFlag);
    ASSERT_TRUE(Module46ResultSplash::instance);
    EXPECT_FALSE(Module46ResultSplash::instance->outcomeFlag);
    EXPECT_TRUE(Module46ResultSplash::instance->gameObject()->activeSelf());
    // The setup stored 1 to 5. The match end overwrites the first four with -1 and leaves the 5
    // alone.
    EXPECT_EQ(Module46Data::outcomeValues, (std::array<int32_t, 5>{-1, -1, -1, -1, 5})) << "the fifth stays";
}

TEST_P(Module68OnTheServer, TheBoardDrawsItsMembersAndStepsItsStage) {
    // The script is empty because the board's state is handed over directly below.
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    support::NotificationRecorder submits({Module69Note::Submit.Name()});
    Module68Panel* panel = Module68Panel::Instance();
    panel->Show();
    Pump(3);
    ASSERT_EQ(panel->Icons.size(), 9u);
    // This first request is the baseline for the later count: a stage change that submits nothing
    // must leave it at 1.
    ASSERT_EQ(submits.entries.size(), 1u) << "the board asks for stage 0 when built";

    Module68BoardState state;
    state.Stage = 3;
    state.MarkedName = "风无痕";
    state.MarkedId = 14;
    const char* names[9] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"};
    // Members form groups of three by index: 0 to 2, 3 to 5 and 6 to 8. Two members have id 0 and
    // the list of ids holds a 0 as well; this must not count as a match, or member 4 would not be
    // drawn as out.
    const int64_t ids[9] = {11, 0, 12, 13, 0, 99, 14, 15, 16};
    for (int i = 0; i < 9; ++i) state.Members.push_back({names[i], ids[i]});
    // Group 0 has no listed member; groups 1 and 2 list 13 and 14, 15.
    state.Ids = {0, 13, 14, 15};
    panel->Show(state);
    Pump(2);
    EXPECT_EQ(panel->StageLabel->GetText(), "第3轮");
    // Labels 0 to 8 belong to the members, and the tenth shows the marked name.
    EXPECT_EQ(panel->NameLabels[9]->GetText(), "风无痕");
    EXPECT_TRUE(panel->MarkedIcon->gameObject()->activeSelf());
    // The marked id 14 is member 6, and 6 / 3 puts it in group 2, hence that group's icon.
    EXPECT_EQ(panel->MarkedIcon->GetSpritePath(), Module68Panel::ImagePath(n::kModule68PanelGroupIcon2));
    struct Case {
        int index;
        const char* icon;
        bool out;
    };
    // Group 0 has no listed member, so nobody in it is out and they keep the group icon. Group 1
    // lists 13, so members 4 and 5 are out. Group 2 lists 14 and 15, which leaves member 8, with
    // id 16, out.
    for (const Case& c : {Case{0, n::kModule68PanelGroupIcon0, false}, Case{1, n::kModule68PanelGroupIcon0, false},
                          Case{3, n::kModule68PanelGroupIcon1, false}, Case{4, n::kModule68PanelOutIcon, true},
                          Case{5, n::kModule68PanelOutIcon, true}, Case{6, n::kModule68PanelGroupIcon2, false},
                          Case{8, n::kModule68PanelOutIcon, true}}) {
        EXPECT_EQ(panel->Icons[size_t(c.index)]->GetSpritePath(), Module68Panel::ImagePath(c.icon)) << c.index;
        // Members that are out get a dimmed name. The exact comparison works because 0.5 has an
        // exact float value.
        EXPECT_EQ(panel->NameLabels[size_t(c.index)]->color.r == 0.5f, c.out) << c.index;
    }
    support::CompareWithGolden(GoldenDir(), "module68_board", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    EXPECT_FALSE(panel->EnterButton->effectShown);
    // Only the mode differs from the state shown before, so the effect on the button must come
    // from it.
    state.Mode = 2;
    panel->Show(state);
    EXPECT_TRUE(panel->EnterButton->effectShown) << "mode 2 lights the enter button";

    // The stage steps: below 2 the left arrow only resets it; the wide
    // image steps on like the right arrow.
    panel->Stage = 1;
    panel->OnPrevious(nullptr);
    EXPECT_EQ(panel->Stage, 0);
    // Going from 1 back to 0 resets the stage without a submit, so the count still holds just the
    // request made when the board was built.
    EXPECT_EQ(submits.entries.size(), 1u);
    panel->OnNext(nullptr);
    // The notification carries the new stage as an int32_t, here 0 + 1. Below, stepping back from
    // 5 submits 4 the same way.
    EXPECT_EQ(*submits.entries.back().body.TryAs<int32_t>(), 1);
    panel->Stage = 5;
    panel->OnPrevious(nullptr);
    EXPECT_EQ(*submits.entries.back().body.TryAs<int32_t>(), 4);

    // The timer counts in whole seconds and stops at the tick that shows 0.
    panel->StartTimer(3);
    // The ticks are called by hand, so three of them take the timer from 3 to 0 whatever the frame
    // time.
    for (int tick = 0; tick < 3; ++tick) panel->OnTimerTick();
    EXPECT_EQ(panel->TimerSeconds, 0);
    panel->Close();
    // Closing also has to clear the static reference, or later code would reach a board that is
    // already closed.
    EXPECT_FALSE(Module68Panel::Current);
}

INSTANTIATE_TEST_SUITE_P(Backends, Module68OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
