// Module99 end to end against the development game server: the window asks
// for its tabs and opens the first one; the board asks for its state and
// builds its slots where they stand; a slot claim goes out byte for byte
// once until its answer marks the slot; the entry list pages its entries
// and sends an entry's action; the activity tab lists the activities, sends
// a text and asks again after the answer.
#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99ActivityPanel.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99MilestonePanel.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "net/messages/Msg0257.h"
#include "net/messages/Msg0270.h"
#include "net/messages/Msg0457.h"
#include "net/messages/Msg1056.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Collects the notices in order; the activity test compares the whole list, so an unexpected extra
// notice would fail it too.
struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// Module99Data is static and holds the tabs, badges, board, entries and activities that the panels
// show, so it is cleared around each test. The tests read it directly to see what a reply has
// changed.
class Module99OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The entry tab's name serves as the name of its table as well, so that constant appears here
    // among the table names.
    std::vector<std::string> Tables() const override {
        return {n::kModule99BoardTable, n::kModule99TabOrderTable, n::kModule99MilestoneTable, n::kModule99EntryTab,
                "item"};
    }
    void Register() override {
        Module99Data::ResetForTests();
        RegisterModule99();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module99Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module99Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module99Mediator::NAME);
        Module99Data::ResetForTests();
    }
    // Connects, opens the window and checks that it asks for its tabs with an empty body. It
    // returns null if the window does not open, so callers assert on the result. EXPECT is used
    // because gtest's ASSERT macros need a function returning void; a missing tab request is
    // therefore recorded and the test goes on.
    Module99Window* Open(support::ModuleServer& server) {
        Connect(server);
        auto* window = OpenWindow<Module99Window>(n::kModule99WindowName);
        if (!window) return nullptr;
        auto tabs = server.WaitForFrame(n::kModule99TabsCommand, [&] { Pump(); });
        EXPECT_TRUE(tabs) << "no tab request";
        if (tabs) EXPECT_EQ(tabs->payloadHex, "");
        return window;
    }
    Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

// Begins each script of this file. The names are deliberately not in display order: the server
// lists activities, entries, board, while the client must show board, entries, activities.
const char* kTabs =
    "on message kModule99TabsCommand\n"
    "  reply Msg0445 0 names=[\"Module99Activities\",\"Module99Entries\",\"Module99Board\"]\n";

}  // namespace

// Follows the board through its whole cycle: the first build, a rebuild on a second state, a claim
// of the current slot and the flight of the reward. The steps build on one another, so their order
// matters.
TEST_P(Module99OnTheServer, TheBoardBuildsItsSlotsAndAClaimedRewardFliesOff) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kTabs) +
                                                     "on message kModule99BoardCommand\n"
                                                     "  reply Msg0256 0 stage=1 slot=2 counter=5 pieceShown=1\n"
                                                     "on message 257\n"
                                                     "  expect Msg0257 slot=2\n"
                                                     "  reply Msg0258 0 result=1 counter=4\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    // Nobody sends ShowTab here; the window opens the first tab of the sorted list by itself once
    // the tab reply has come.
    ASSERT_TRUE(RunUntil([&] { return bool(window->boardPanel); })) << "the first tab (the board) is not shown";
    EXPECT_EQ(Module99Data::tabNames,
              (std::vector<std::string>{n::kModule99BoardTab, n::kModule99EntryTab, n::kModule99ActivityTab}));
    EXPECT_EQ(window->currentTab, n::kModule99BoardTab);
    auto board = server.WaitForFrame(n::kModule99BoardCommand, [&] { Pump(); });
    ASSERT_TRUE(board);
    EXPECT_EQ(board->payloadHex, "");
    Module99BoardPanel& panel = *window->boardPanel;
    // One slot a tick.
    for (int i = 0; i < 200 && panel.slotCells.size() < 18; ++i) Pump();
    ASSERT_EQ(panel.slotCells.size(), 18u);
    // The samples fit rows of six, 130 apart across and 153 down. Slot 17 is column 5 of row 2: x
    // = 248 + 5 * 130 = 898, y = -175 - 2 * 153 = -481.
    struct Place {
        size_t slot;
        float x, y;
    };
    for (const Place& p :
         {Place{0, 248, -175}, Place{5, 898, -175}, Place{6, 248, -328}, Place{12, 248, -481}, Place{17, 898, -481}})
        EXPECT_EQ(panel.slotCells[p.slot]->transform()->localPosition(), engine::Vector3(p.x, p.y, 0)) << p.slot;
    Pump(5);
    EXPECT_EQ(Module99Data::boardCounter, 5);
    EXPECT_TRUE(panel.slotCells[0]->passedMark->gameObject()->activeSelf()) << "the piece passed slot 0";
    // The reply puts the piece on slot 2. That slot counts as current, not passed, and gets its
    // mark only when its reward has been claimed further down.
    EXPECT_FALSE(panel.slotCells[2]->passedMark->gameObject()->activeSelf());
    EXPECT_EQ(panel.slotCells[5]->reward.extraA, 2) << "a slot of six values has its extras";
    // A slot without the extra values reports -1 for them, so -1 means absent here.
    EXPECT_EQ(panel.slotCells[4]->reward.extraA, -1);
    support::CompareWithGolden(GoldenDir(), "module99_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A second board state rebuilds the board: each slot stands once.
    support::NotificationRecorder states({Module99Note::BoardState.Name()});
    framework::Send(AppFacade::Instance(), Module99Note::RequestBoard);
    ASSERT_TRUE(RunUntil([&] { return !states.entries.empty(); }));
    // Waits on nextSlot because the size of slotCells may still be 18 from the first build. If the
    // rebuild added to the old cells instead of replacing them, the size checked afterwards would
    // exceed 18.
    for (int i = 0; i < 200 && panel.nextSlot < 18; ++i) Pump();
    Pump(3);
    EXPECT_EQ(panel.slotCells.size(), 18u);

    // Taken only after the rebuild, so that it refers to a cell of the board now on show. Slot 2
    // is the one the board state names as current.
    Module99SlotCell& current = *panel.slotCells[2];
    current.OnClick(nullptr);
    net::Msg0257 claim;
    claim.slot = 2;
    auto sent = server.WaitForFrame(257, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(claim));
    // The mark is awaited after the claim has been seen at the server, since it depends on the
    // Msg0258 answer.
    ASSERT_TRUE(RunUntil([&] { return current.passedMark->gameObject()->activeSelf(); })) << "the slot is not marked";
    // The board state set this to 1; a successful claim puts it back to 0.
    EXPECT_EQ(Module99Data::boardPieceShown, 0);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0257 ok"}));
    // The reward's copy flies off without its cell's click and item parts,
    // and goes when its move ends.
    engine::Transform* fly = window->transform()->Find(n::kModule99FlyName);
    ASSERT_NE(fly, nullptr) << "the claimed reward does not fly";
    EXPECT_TRUE(fly->gameObject()->GetComponent<Module99FlyOut>());
    for (const char* type : {n::kModule99FlyDroppedTypeA, n::kModule99FlyDroppedTypeB, n::kModule99FlyDroppedTypeC})
        EXPECT_FALSE(fly->gameObject()->GetComponent(type)) << type;
    // Searches by name again instead of looking at fly, which may point to a destroyed object once
    // the move has ended.
    EXPECT_TRUE(RunUntil([&] { return window->transform()->Find(n::kModule99FlyName) == nullptr; }))
        << "the flown copy stays";
    window->Close();
}

// The summary request gets two replies: the badges in Msg0259 and the entries in Msg0272. Entry 5
// is last in the reply and the only one with the values 7, 8 and 9, which makes it easy to
// recognise when the table moves it to the front.
TEST_P(Module99OnTheServer, TheEntryListPagesItsEntriesAndSendsAnEntrysAction) {
    support::ModuleServer server(
        DEVSERVER_PATH, std::string(kTabs) +
                            "on message kModule99SummaryCommand\n"
                            "  reply Msg0259 0 boardBadge=0 entryBadge=2 openFlag=0 counterMode=0\n"
                            "  reply Msg0272 0 entries=[{\"1\":1,\"5\":10},{\"1\":2,\"5\":20},{\"1\":3,\"5\":30},"
                            "{\"1\":4,\"5\":40},{\"1\":5,\"2\":7,\"3\":8,\"4\":9,\"5\":50}]\n"
                            "on message 270\n"
                            "  expect Msg0270 entryId=5 action=1\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    // The tab reply makes the window open its first tab by itself, so the switch to another tab is
    // sent only after that reply has been taken in.
    ASSERT_TRUE(RunUntil([&] { return !Module99Data::tabNames.empty(); }));
    framework::Send(AppFacade::Instance(), Module99Note::ShowTab, std::string(n::kModule99EntryTab));
    // Checked without a tick in between: ShowTab creates the panel while the notification is being
    // sent.
    ASSERT_TRUE(window->listPanel);
    ASSERT_TRUE(server.WaitForFrame(n::kModule99SummaryCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Module99Data::entries.size() == 5; }));
    Pump(3);
    Module99ListPanel& panel = *window->listPanel;
    // Only the entry tab has a pair: boardBadge=0 leaves no badge for the board rather than one
    // with a count of 0.
    EXPECT_EQ(Module99Data::badges, (std::vector<std::pair<std::string, int32_t>>{{n::kModule99EntryTab, 2}}));
    ASSERT_EQ(panel.pages.size(), 2u);
    ASSERT_EQ(panel.pageDots.size(), 2u);
    // Pages lie side by side, the second 762 to the right in its parent. The two dots are 30
    // apart, at 560 and 590.
    EXPECT_EQ(panel.pages[1]->transform()->localPosition().x, 762);
    EXPECT_EQ(panel.pageDots[0]->transform()->localPosition().x, 560);
    EXPECT_EQ(panel.pageDots[1]->transform()->localPosition().x, 590);
    EXPECT_TRUE(panel.dotBar->activeSelf()) << "five entries show the dots";
    // The entry table orders entry 5 first.
    auto* first = panel.cells[0]->GetComponent<Module99EntryCell>().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->entry->entryId, 5);
    EXPECT_EQ(first->nameLabel->GetText(), "委托5");
    // The 7 is the value under key "2" of entry 5 in the reply.
    EXPECT_EQ(first->secondLabel->GetText(), "品质：7");
    first->OnFirstClicked(nullptr);
    // The button is disabled within the click itself, before the server has seen the action, which
    // keeps a second click from sending it again.
    EXPECT_FALSE(first->firstButton->IsEnabled());
    net::Msg0270 pair;
    pair.entryId = 5;
    pair.action = 1;
    auto sent = server.WaitForFrame(270, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(pair));
    // The script sends no reply to message 270, so the step from 2 to 1 is counted on the client
    // when the action goes out.
    EXPECT_EQ(Module99Data::badges, (std::vector<std::pair<std::string, int32_t>>{{n::kModule99EntryTab, 1}}));
    window->Close();
}

// The single activity has id 7, one reward under key "4" and its detail text under key "6". The
// script answers every activities request alike, so the second request after the text's answer is
// told apart by the frame count alone.
TEST_P(Module99OnTheServer, TheActivityTabListsSendsItsTextAndAsksAgainAfterTheAnswer) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string(kTabs) +
                                     "on message kModule99ActivitiesCommand\n"
                                     "  reply Msg0465 0 activities=[{\"1\":7,\"4\":[{\"1\":0,\"2\":200003,\"3\":2}],"
                                     "\"5\":\"签到\",\"6\":\"每日签到奖励\",\"9\":3}]\n"
                                     "on message 457\n"
                                     "  expect Msg0457 text=ABC\n"
                                     "  reply Msg0458 0 text=ABC\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Module99Data::tabNames.empty(); }));
    framework::Send(AppFacade::Instance(), Module99Note::ShowTab, std::string(n::kModule99ActivityTab));
    ASSERT_TRUE(window->activityPanel);
    ASSERT_TRUE(server.WaitForFrame(n::kModule99ActivitiesCommand, [&] { Pump(); }));
    Module99ActivityPanel& panel = *window->activityPanel;
    // The label may not exist yet while this is polled, hence the null check before its text is
    // read.
    ASSERT_TRUE(RunUntil([&] { return panel.detailTextLabel && panel.detailTextLabel->GetText() == "每日签到奖励"; }))
        << "the first activity does not select itself";
    EXPECT_TRUE(Module99Data::activitySelected);
    // The rewards are kept by activity id; at() throws if activity 7 is missing instead of adding
    // an empty list, as operator[] would.
    ASSERT_EQ(Module99Data::activityRewards.at(7).size(), 1u);
    EXPECT_TRUE(panel.submitButton->gameObject()->activeSelf());
    EXPECT_EQ(panel.listLabel->GetText(), "活动奖励");

    panel.OnSubmitClicked(nullptr);
    // The input is still empty, so the click ends in a local notice. Comparing the whole list also
    // shows that nothing was reported earlier.
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"请输入兑换码"})) << "an empty text is not sent";
    panel.inputField->SetText("ABC");
    panel.OnSubmitClicked(nullptr);
    net::Msg0457 text;
    text.text = "ABC";
    auto sent = server.WaitForFrame(457, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(text));
    // The first request came from opening the tab; the count of 2 waits for the one that follows
    // the Msg0458 answer.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule99ActivitiesCommand, [&] { Pump(); }, 2))
        << "no second request";
    // The notice includes the text that the reply carries.
    EXPECT_EQ(notices_.shown.back(), "兑换成功：ABC");
    window->Close();
    // Closing clears the flag at once, so a window opened later selects its first activity anew.
    EXPECT_FALSE(Module99Data::activitySelected);
}

// The milestone page asks for its state; the server's answer (a reply of
// the module's own id) gives the progress and the claimed milestone, and the
// page shows the first unclaimed one, reached and claimable.
TEST_P(Module99OnTheServer, TheMilestonePageShowsTheServersProgress) {
    // The @ form sends the field layout of Msg0494 under another message id. The numbers are
    // chosen to give each marker state: with progress 25 and 10 claimed, 10 is done, 20 is reached
    // but open, and the third milestone is still locked.
    support::ModuleServer server(DEVSERVER_PATH, std::string(kTabs) +
                                                     "on message kModule99MilestonesCommand\n"
                                                     "  reply Msg0494@kModule99MilestonesReplyId 0 progress=25 "
                                                     "claimed=[10]\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Module99Data::tabNames.empty(); }));
    framework::Send(AppFacade::Instance(), Module99Note::ShowTab, std::string(n::kModule99MilestonePage));
    ASSERT_TRUE(window->milestonePanel);
    ASSERT_TRUE(server.WaitForFrame(n::kModule99MilestonesCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Module99Data::milestoneProgress == 25; })) << "the state does not arrive";
    Pump(2);
    EXPECT_EQ(Module99Data::milestoneClaimed, (std::vector<int32_t>{10}));
    Module99MilestonePanel& panel = *window->milestonePanel;
    // 10 is skipped as claimed, so the page moves on to 20, and since 25 >= 20 its claim button is
    // enabled.
    EXPECT_EQ(Module99MilestonePanel::shownThreshold, 20) << "the first unclaimed milestone";
    EXPECT_TRUE(panel.claimButton->IsEnabled()) << "20 is reached";
    ASSERT_EQ(panel.markers.size(), 4u);
    EXPECT_TRUE(panel.markers[0]->claimedSprite->gameObject()->activeSelf());
    EXPECT_TRUE(panel.markers[1]->reachedSprite->gameObject()->activeSelf());
    EXPECT_TRUE(panel.markers[2]->lockedSprite->gameObject()->activeSelf());
    window->Close();
}

// Runs each test of the suite once per rendering backend, with the backend's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, Module99OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
