// Module64 end to end against the development game server: the window asks
// for the first eligible worn item, the reply fills the rows in force, a
// lock, a reroll and an apply go out byte for byte and their replies land in
// the window; failed replies change nothing; the second window applies the
// chosen line, shows at most its eight lines and builds its lock cells again
// when it is opened a second time.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/items/StatKeys.h"
#include "features/module64/Module64.h"
#include "features/module64/Module64Names.h"
#include "features/module64/Module64SecondWindow.h"
#include "features/module64/Module64State.h"
#include "features/module64/Module64Window.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg0674.h"
#include "net/messages/Msg0683.h"
#include "net/messages/Msg0696.h"
#include "scene/services/CostCheck.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// progressMax is 100, so the progress of 40 and 50 in the scripted replies leaves the bar short of
// full.
constexpr const char* kModule64Table = R"({"module64": {"minLevel": 3, "progressMax": 100, "help": "洗练说明",
    "cost2": {"id": "200100", "count": 2}, "lockItem": "200110"}})";

// Rows: tag 5, stat 0, 120, quality 4; tag 6, stat 2, 30, quality 2.
constexpr const char* kInForce = R"({"1":[{"1":5,"2":0,"3":120,"4":4},{"1":6,"2":2,"3":30,"4":2}]})";
// These rows carry no key "1", so they have no tag. The first has quality 3, the second quality 5;
// the second is the one that makes the roll worth a question.
constexpr const char* kRolled = R"({"1":[{"2":1,"3":90,"4":3},{"2":3,"3":15,"4":5}]})";

// Builds a JSON array of sets with one row each, all of stat 1 and quality 3. The value is 10 plus
// the position, so a label tells which set it shows: Sets(9) runs from 10 to 18.
std::string Sets(int count) {
    std::string s = "[";
    for (int i = 0; i < count; ++i)
        s += std::string(i ? "," : "") + R"({"1":[{"2":1,"3":)" + std::to_string(10 + i) + R"(,"4":3}]})";
    return s + "]";
}

// Gives the character one worn item that the module can pick, and leaves the scripted replies to
// each test. The item, the player data and Module64State are shared between test and windows, so
// changes made on one side are seen on the other.
class Module64OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        Module62Data::ResetForTests();
        Module64State::ResetForTests();
        ui::KeyedTipPopup::ResetForTests();
        Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(kModule64Table));
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({"300101": {"type": 3}})"));
        item_ = std::make_shared<framework::GeneralItemData>();
        item_->IdText = "300101";
        item_->quality = 5;
        item_->partExtra = 1;  // made for the character's group (its default, 1)
        item_->Container = 1;
        item_->Index = 7;
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The item sits in slot 3, and the item table above gives its id type 3.
        own_->ItemsA[3] = item_;
        framework::DataManager::Instance().LocalPlayer = own_;
        // Puts the last click far in the past, so that the first click of a test is not swallowed
        // as a repeat.
        ui::GameGlobals::LastClickTime = -100;
        RegisterModule64();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module64Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module64Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module64Mediator::NAME);
        // The handle is static, so it is cleared here; otherwise the next test could start with
        // the second window of this one.
        Module64SecondWindow::instance = {};
        ui::KeyedTipPopup::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        Module62Data::ResetForTests();
        Module64State::ResetForTests();
    }
    // The same object is worn by the player and shown by the window, so a test can read here what
    // an applied reply wrote into it.
    std::shared_ptr<framework::GeneralItemData> item_;
    std::shared_ptr<framework::LocalPlayerData> own_;
};

// The text a label must show for a row, such as the name of stat 0 followed by " +120".
std::string Row(int32_t stat, int32_t value) { return StatKeys::NameOfIndex(stat) + " +" + std::to_string(value); }

}  // namespace

TEST_P(Module64OnTheServer, TheItemIsAskedForLockedRerolledAndApplied) {
    support::ModuleServer server(
        DEVSERVER_PATH, std::string("on message 683\n  reply Msg0684 0 itemId=300101 mode=0 rowSets=[") + kInForce +
                            "] progress=40\n" +
                            "on message 674\n  reply Msg0675 0 itemId=300101 progress=50 rowSets=[" + kRolled + "]\n" +
                            "on message 696\n  reply Msg0697 0 itemId=300101 rows=" + kRolled + "\n");
    Connect(server);
    // The three notes are recorded together and arrive in the order of the steps, so the number of
    // entries tells which reply has been handled: 1 after the query, 2 after the reroll, 3 after
    // the apply.
    support::NotificationRecorder recorder(
        {Module64Note::ItemInfo.Name(), Module64Note::RerollResult.Name(), Module64Note::ApplyResult.Name()});
    Module64Window* window = OpenWindow<Module64Window>(n::kModule64WindowName);
    ASSERT_NE(window, nullptr);
    auto query = server.WaitForFrame(683, [&] { Pump(); });
    ASSERT_TRUE(query) << "no item query";
    net::Msg0683 asked;
    asked.itemId = 300101;
    asked.itemValueA = 1;
    asked.itemValueB = 7;
    asked.mode = 0;
    EXPECT_EQ(query->payloadHex, features::test::HexOf(asked));
    // The flags exist as soon as the window has built its rows, before the reply says how many of
    // them are in use.
    EXPECT_EQ(Module64State::LockFlags.size(), 5u) << "one flag per built row";
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 1; })) << "no item info";
    Pump(10);
    EXPECT_EQ(window->item, item_);
    EXPECT_EQ(Module64State::ActiveRows, 4) << "grade 5 uses four rows";
    ASSERT_EQ(window->currentLabels.size(), 5u);
    EXPECT_EQ(window->currentLabels[0]->GetText(), Row(0, 120));
    EXPECT_EQ(window->currentLabels[1]->GetText(), Row(2, 30));
    EXPECT_FALSE(window->lockCells[4]->gameObject()->activeSelf()) << "the fifth row is not in use";
    EXPECT_TRUE(window->rerollButton->IsEnabled());
    EXPECT_FALSE(window->applyButton->IsEnabled());
    EXPECT_FALSE(window->progressFull);
    support::CompareWithGolden(GoldenDir(), "module64_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // At most three of four rows lock.
    for (size_t i = 0; i < 4; ++i) window->lockCells[i]->OnClick(window->lockCells[i]->gameObject());
    // Rows are counted from 1 in lockedRows and from 0 in lockCells and LockFlags: tapping cell 0
    // locks row 1.
    EXPECT_EQ(window->lockedRows, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(window->lockCells[3]->IsSelected()) << "the fourth lock is refused";
    // A second tap releases a lock. Cells 1 and 2 are tapped again, which leaves row 1 locked for
    // the requests that follow.
    for (size_t i = 1; i < 3; ++i) window->lockCells[i]->OnClick(window->lockCells[i]->gameObject());
    EXPECT_EQ(window->lockedRows, (std::vector<int32_t>{1}));
    EXPECT_EQ(Module64State::LockFlags, (std::vector<bool>{true, false, false, false, false}));

    // The mark goes out with the request as autoBuy=1.
    window->autoBuy->SetState(true);
    window->OnRerollClick(nullptr);
    window->OnRerollClick(nullptr);  // within the debounce: ignored
    net::Msg0674 reroll;
    reroll.itemId = 300101;
    reroll.itemValueA = 1;
    reroll.itemValueB = 7;
    reroll.autoBuy = 1;
    reroll.lockedRows.push_back(1);
    auto sent = server.WaitForFrame(674, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(reroll));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 2; })) << "no reroll result";
    Pump(4);
    EXPECT_TRUE(window->applyButton->IsEnabled());
    EXPECT_EQ(window->pendingLabels[0]->GetText(), Row(1, 90));
    EXPECT_EQ(window->pendingLabels[1]->GetText(), Row(3, 15));
    // The first rolled row has quality 3 and does not count. The second has quality 5 and brings
    // stat 3 with 15 where stat 2 with 30 is in force, and that is enough.
    EXPECT_TRUE(window->HasValuablePending()) << "a quality-5 row that differs from the row in force";

    // The row of quality 4 in force is locked: no question, the apply goes out.
    window->OnApplyClick(nullptr);
    net::Msg0696 apply;
    apply.itemId = 300101;
    apply.itemValueA = 1;
    apply.itemValueB = 7;
    apply.lockedRows.push_back(1);
    auto applied = server.WaitForFrame(696, [&] { Pump(); });
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->payloadHex, features::test::HexOf(apply));
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() == 3; })) << "no apply result";
    Pump(4);
    // Once the result is in, there is no pending roll left: its labels are empty and the button is
    // off until the next reroll.
    EXPECT_FALSE(window->applyButton->IsEnabled());
    EXPECT_EQ(window->pendingLabels[0]->GetText(), "");
    // The applied rows are written into the worn item itself, not just into the labels.
    ASSERT_EQ(item_->attributeLists.first.size(), 2u);
    EXPECT_EQ(Amount(item_->attributeLists.first[1]), 15);
    EXPECT_EQ(window->currentLabels[1]->GetText(), Row(3, 15));
    // Closing the first window also empties the shared lock flags; they are built anew with the
    // rows of the next window.
    window->Close();
    EXPECT_TRUE(Module64State::LockFlags.empty());
}

TEST_P(Module64OnTheServer, FailedRepliesChangeNothing) {
    // Both replies carry complete and valid rows and differ from good ones by the result -2 alone,
    // so whatever shows up in the window would mean that the result was ignored.
    support::ModuleServer server(
        DEVSERVER_PATH, std::string("on message 683\n  reply Msg0684 -2 itemId=300101 rowSets=[") + kInForce +
                            "] progress=40\n" + "on message 674\n  reply Msg0675 -2 itemId=300101 rowSets=[" + kRolled +
                            "]\n");
    Connect(server);
    Module64Window* window = OpenWindow<Module64Window>(n::kModule64WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(683, [&] { Pump(); }));
    // A failed reply gives nothing to wait for, so the test simply runs on long enough for it to
    // arrive.
    Pump(20);
    EXPECT_FALSE(window->item);
    EXPECT_EQ(window->currentLabels[0]->GetText(), "");
    EXPECT_FALSE(window->rerollButton->IsEnabled());
    // The failed query left the window without an item and with its button disabled. The test
    // therefore sets the item by hand and calls SendReroll directly, to get a reroll request out
    // at all.
    window->item = item_;
    window->SendReroll();
    ASSERT_TRUE(server.WaitForFrame(674, [&] { Pump(); }));
    Pump(20);
    EXPECT_FALSE(window->pendingSet);
    EXPECT_FALSE(window->applyButton->IsEnabled());
    window->Close();
}

TEST_P(Module64OnTheServer, TheSecondWindowAppliesTheChosenLineAndRebuildsItsLocks) {
    // The 696 entry has no reply, so the second window's apply is checked as a request and nothing
    // comes back to change the window.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 683\n  reply Msg0684 0 itemId=300101 mode=1 "
                                                             "rowSets=") +
                                                     Sets(9) + " progress=40\n" + "on message 696\n");
    Connect(server);
    // The scripted reply brings just rolled sets, so the rows in force are put on the item before
    // the window opens. The column titles of the second window are checked against them.
    item_->attributeLists.first = EntriesOf(Module64Set{{5, 0, 120, 4, 0}, {6, 2, 30, 2, 0}});
    Module64Window* window = OpenWindow<Module64Window>(n::kModule64WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(683, [&] { Pump(); }));
    Pump(10);
    window->OnSecondClick(nullptr);
    Module64SecondWindow* second = Module64SecondWindow::instance.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetPanelDepth(), 3410);
    // The first 683 came from the first window; the second one is the second window's own query.
    ASSERT_TRUE(server.WaitForFrame(
        683, [&] { Pump(); }, 2));
    // lineLabels is indexed by line, then by column. The eighth line is the last one shown, so its
    // text means that the lines above it can be read as well.
    ASSERT_TRUE(RunUntil([&] { return !second->lineLabels.empty() && !second->lineLabels[7][0]->GetText().empty(); }))
        << "no sets shown";
    EXPECT_EQ(second->lineLabels[0][0]->GetText(), Row(1, 10));
    EXPECT_EQ(second->lineLabels[7][0]->GetText(), Row(1, 17)) << "eight lines; the ninth set is not shown";
    EXPECT_EQ(second->columnTitles[0]->GetText(), Row(0, 120));
    EXPECT_TRUE(second->lockCells[3]->gameObject()->activeSelf());
    // The column panels and the column headers stand at their places on the
    // window's frame: each header bar lies behind its column's title, and
    // the title and the eight lines lie inside the column's panel.
    auto at = [&](engine::Component* c) {
        // Titles, headers, panels and lines may hang under different parents, so their positions
        // are brought into the window's own space before they are compared.
        return second->transform()->InverseTransformPoint(c->transform()->position());
    };
    for (size_t c = 0; c < 4; ++c) {
        // The y of a title is taken as its top edge and 30 as its height, so its middle is at
        // title - 15. A header or panel is placed by its middle: a header covers header - half to
        // header + half, and a panel's top is its y plus half its height.
        const float title = at(second->columnTitles[c].get()).y;
        const float header = at(second->columnHeaders[c].get()).y;
        const float half = float(second->columnHeaders[c]->GetHeight()) / 2;
        EXPECT_LT(title - 30 / 2, header + half) << "column " << c;
        EXPECT_GT(title - 30 / 2, header - half) << "column " << c;
        const float panelTop = at(second->columnPanels[c].get()).y + float(second->columnPanels[c]->GetHeight()) / 2;
        const float panelBottom = panelTop - float(second->columnPanels[c]->GetHeight());
        EXPECT_GT(panelTop, title) << "column " << c;
        EXPECT_LT(panelBottom, at(second->lineLabels[7][c].get()).y - 30) << "column " << c;
    }
    Pump(5);
    support::CompareWithGolden(GoldenDir(), "module64_second_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Of four columns at most three lock: the fourth tap is refused and named.
    support::NoticeLog notices;
    for (size_t i = 0; i < 4; ++i) second->lockCells[i]->OnClick(second->lockCells[i]->gameObject());
    EXPECT_EQ(second->lockedRows, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(second->lockCells[3]->IsSelected());
    // The notice log starts after the window has opened, and the three accepted taps show nothing,
    // so the single notice belongs to the fourth. It must name the limit, 3.
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_NE(notices.shown[0].find('3'), std::string::npos) << notices.shown[0];
    // Cell 3 is left out on purpose: it was refused and is not locked, so with the others released
    // a tap would lock it.
    for (size_t i = 0; i < 3; ++i) second->lockCells[i]->OnClick(second->lockCells[i]->gameObject());
    EXPECT_TRUE(second->lockedRows.empty());
    // Missing materials without auto-buy: the tip names the price in the
    // currency of kind 3.
    second->OnRerollClick(nullptr);
    EXPECT_EQ(ui::KeyedTipPopup::key, n::kModule64TipSecondAutoBuy);
    const std::string kind3 = framework::TextTable::GetText(scene::CostCheck::kNameKeys[3]);
    EXPECT_NE(ui::KeyedTipPopup::message.find(kind3), std::string::npos) << ui::KeyedTipPopup::message;
    EXPECT_EQ(server.FramesOf(674).size(), 0u) << "nothing is sent before the tip is answered";
    // Puts the tip away unanswered, so the reroll stays unsent and the next question starts from a
    // hidden popup.
    ui::KeyedTipPopup::SetVisible(false);

    second->OnApplyClick(nullptr);  // the row of quality 4 in force is not locked: a question first
    EXPECT_EQ(server.FramesOf(696).size(), 0u);
    // Sets the shared flag directly instead of tapping the cell. With the quality 4 row locked,
    // the apply below goes out without a question; the other row in force has quality 2 and raises
    // none.
    Module64State::LockFlags[0] = true;
    second->SendApply();  // no line chosen: nothing is sent
    // The third line is chosen, and setIndex counts from 0, so the request must carry 2.
    second->lineToggles[2]->SetState(true);
    second->OnApplyClick(nullptr);
    net::Msg0696 apply;
    apply.itemId = 300101;
    apply.itemValueA = 1;
    apply.itemValueB = 7;
    apply.mode = 1;
    apply.setIndex = 2;
    // This returns the first 696 frame. Had the SendApply without a chosen line sent something,
    // that frame would be found here and would not match.
    auto applied = server.WaitForFrame(696, [&] { Pump(); });
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->payloadHex, features::test::HexOf(apply));

    second->Close();
    EXPECT_TRUE(second->lockCells.empty());
    Pump(2);
    // Show reuses the window that was just closed. Its four lock cells must be built again, while
    // the count of column panels must stay at four and not grow to eight.
    second->Show();
    EXPECT_EQ(second->lockCells.size(), 4u) << "a reopened window has its lock cells again";
    EXPECT_EQ(second->GetPanelDepth(), 3410) << "every show puts the window at its own depth";
    EXPECT_EQ(second->columnPanels.size(), 4u);
    // The flag set above survived the closing of the second window, and RefreshLocks turns flag 0
    // into row 1.
    second->RefreshLocks();
    EXPECT_EQ(second->lockedRows, (std::vector<int32_t>{1}));
    window->Close();
    EXPECT_FALSE(second->IsOpen()) << "the first window closes the second";
}

INSTANTIATE_TEST_SUITE_P(Backends, Module64OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
