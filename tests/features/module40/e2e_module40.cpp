// Module40's main window filled from its state (directly, and from the
// answer to the module's detail request): the view follows the entry's kind, a tab asks for its
// entry only when tapped, badges follow the counts, rows place their icons
// and buttons by state, and the whole is drawn on both backends.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module06/Module06.h"
#include "features/module21/Module21.h"
#include "features/module40/Module40.h"
#include "features/module40/Module40Names.h"
#include "features/module40/Module40SecondWindow.h"
#include "features/module40/Module40Window.h"
#include "features/module82/Module82Ui.h"
#include "features/notes/SharedNotes.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Retrieve.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0631.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Drives two windows of one module through state kept in statics. For the main window a test
// writes that state and sends a refresh, or hands a built reply to the proxy, then reads the
// widgets back; the second window takes a record that is set before it opens. Statics outlive a
// test, so the fixtures clear them on the way out, and what a test sets beyond its fixture it
// clears itself. Recorders catch the notes that the windows send, so where a recorder is created
// decides which notes a test counts.
void ResetState() {
    Module40State::EntryId = -1;
    Module40State::SelectedTab = 0;
    Module40State::StartTime = 0;
    Module40State::EndTime = 0;
    Module40State::Tabs.clear();
    Module40State::Current.reset();
    Module40State::Badges.clear();
}

// Builds a row whose items share one id and differ by count, 1 up to the number asked for. With 0
// items the row has a title and a state but no icons.
Module40ItemRow Row(const std::string& title, int32_t state, int32_t items) {
    Module40ItemRow row;
    row.title = title;
    row.state = state;
    for (int32_t i = 0; i < items; ++i) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("200001");
        item->count = i + 1;
        row.items.push_back(item);
    }
    return row;
}

class Module40Windows : public features::test::ModuleWindowTest {
protected:
    // The state is cleared before the module is registered, so a window opens with entry id -1 and
    // no tabs whatever ran before. The proxy is registered here too, which is why the next
    // override is empty.
    void Register() override {
        ResetState();
        RegisterModule40();
        AppFacade::Instance().RegisterProxy(std::make_shared<Module40Proxy>());
    }
    void RegisterProxies() override {}
    // Proxy and mediator are taken out by name before the state is cleared, so the next test
    // registers its own.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module40Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module40Mediator::NAME);
        ResetState();
    }
    // Gives the window three frames after opening. The result can be null when opening fails, so
    // callers assert on it first.
    Module40Window* Open() {
        Module40Window* w = OpenWindow<Module40Window>(n::kModule40WindowName);
        Pump(3);
        return w;
    }
    // Reads the view's own active flag, not its parents'. An empty handle counts as not shown.
    static bool Shown(const engine::Handle<Module40EntryView>& v) { return v && v->gameObject()->activeSelf(); }
};

}  // namespace

TEST_P(Module40Windows, AFreshWindowAsksForEntryZeroAndShowsNoView) {
    // The recorder has to exist before the window opens, because the request under test is sent
    // during the opening.
    support::NotificationRecorder recorder({Module40Note::SelectEntry.Name()});
    Module40Window* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), 0) << "no entry id yet gives 0";
    EXPECT_TRUE(window->tabList->items.empty());
    for (auto* v : {&window->rowsView, &window->progressView, &window->singleRowView, &window->textView})
        EXPECT_FALSE(Shown(*v));
    EXPECT_EQ(AppFacade::Instance().RetrieveProxy(Module40Proxy::NAME) != nullptr, true);
}

TEST_P(Module40Windows, TheKindPicksTheViewAndUnknownKindsKeepIt) {
    Module40Window* window = Open();
    ASSERT_NE(window, nullptr);
    // Before any entry the progress view's title shows its own text and its
    // bar the module's style.
    ASSERT_TRUE(window->progressView && window->progressView->kindTitle && window->progressView->valueBar);
    EXPECT_EQ(window->progressView->kindTitle->GetText(), framework::TextTable::GetText(n::kModule40KindTitleKey));
    EXPECT_EQ(window->progressView->valueBar->spritePrefix, n::kModule40BarStyle);
    // The reset state has no current entry, so one must be created before the loop below writes a
    // kind into it.
    Module40State::Current = Module40Entry::Create();
    struct Case {
        int32_t kind;
        // A pointer to member rather than a copied handle: the view is looked up in the window at
        // each check, after the refresh.
        engine::Handle<Module40EntryView> Module40Window::*shown;
    };
    // The order of the cases matters. A kind that keeps the view must expect the view of the case
    // before it, as 1008 and 1009 do after 1010. 1005 stands last because the title check after
    // the loop reads the title that it leaves behind.
    const Case cases[] = {
        {1001, &Module40Window::singleRowView}, {1002, &Module40Window::rowsView},
        {1004, &Module40Window::progressView},  {1007, &Module40Window::rowsView},
        {1010, &Module40Window::textView},      {1008, &Module40Window::textView},
        {1009, &Module40Window::textView},      {1005, &Module40Window::progressView},
    };
    for (const Case& c : cases) {
        Module40State::Current->kind = c.kind;
        framework::Send(AppFacade::Instance(), Module40Note::Refresh);
        // All four views are checked for each kind, so a view left on from the case before fails
        // as surely as a missing one.
        for (auto v : {&Module40Window::rowsView, &Module40Window::progressView, &Module40Window::singleRowView,
                       &Module40Window::textView})
            EXPECT_EQ(Shown(window->*v), v == c.shown) << "kind " << c.kind;
    }
    EXPECT_EQ(window->progressView->kindTitle->GetText(), Module40State::KindTitle(1005));
}

TEST_P(Module40Windows, TabsAskOnlyWhenTappedAndBadgesFollowTheCounts) {
    Module40Window* window = Open();
    ASSERT_NE(window, nullptr);
    Module40State::Tabs = {"一", "二", "三"};
    // One count fewer than there are tabs, which covers three cases at once: a positive count for
    // the first tab, a zero for the second and no count for the third.
    Module40State::Badges = {2, 0};
    Module40State::SelectedTab = 1;
    // Created after the window is open, so the request sent by the opening is not counted. The
    // refresh then has to leave the recorder empty although it selects the second tab.
    support::NotificationRecorder recorder({Module40Note::SelectEntry.Name()});
    framework::Send(AppFacade::Instance(), Module40Note::Refresh);
    ASSERT_EQ(window->tabList->items.size(), 3u);
    EXPECT_TRUE(recorder.entries.empty()) << "the refresh's selection sends nothing";
    // The list holds its cells by a base type. The cast gives null for a cell of another class.
    auto tab = [&](int i) { return dynamic_cast<Module40TabCell*>(window->tabList->items[size_t(i)].get()); };
    // The backgrounds are textures of the module's own bundle.
    auto texture = [](const char* name) {
        return framework::AssetPaths::BundlePathMapped(n::kModule40TextureBundle, name, n::kModule40TextureFolder);
    };
    EXPECT_EQ(tab(1)->background->spritePath, texture(n::kModule40TabSelectedSprite));
    EXPECT_EQ(tab(0)->background->spritePath, texture(n::kModule40TabSprite));
    EXPECT_TRUE(tab(0)->badge->gameObject()->activeSelf());
    EXPECT_EQ(tab(0)->badgeLabel->GetText(), "2");
    EXPECT_FALSE(tab(1)->badge->gameObject()->activeSelf()) << "a zero count hides the badge";
    EXPECT_FALSE(tab(2)->badge->gameObject()->activeSelf()) << "no count keeps it hidden";
    // The tap is made by calling the cell's handler, without an input event. The third tab is not
    // the selected one, and its zero-based index 2 is the body expected below.
    tab(2)->OnClick(tab(2)->gameObject());
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), 2);
}

TEST_P(Module40Windows, RowsPlaceIconsAndButtonsByStateAndSendTheirIndex) {
    Module40Window* window = Open();
    ASSERT_NE(window, nullptr);
    Module40State::Tabs = {"每日", "每周"};
    Module40State::Badges = {1, 3};
    // Both times are fixed values rather than read from the clock, since the picture compared
    // below is drawn from this state.
    Module40State::StartTime = 1767225600;
    Module40State::EndTime = 1767830400;
    Module40State::Current = Module40Entry::Create();
    Module40State::Current->kind = 1004;
    Module40State::Current->description = "完成以下目标领取奖励";
    Module40State::Current->progress = 3;
    Module40State::Current->target = 5;
    // The rows pair the states 0, 1, 2 and the unknown 7 with 3, 2, 1 and 0 items, so one refresh
    // covers the button texts, the icon places and a row without icons.
    Module40State::Current->rows = {Row("第一档", 0, 3), Row("第二档", 1, 2), Row("第三档", 2, 1), Row("其他", 7, 0)};
    framework::Send(AppFacade::Instance(), Module40Note::Refresh);
    Pump(5);
    // Kind 1004 shows the progress view, so the rows are looked for in that view's list.
    auto& list = window->progressView->rowList->items;
    ASSERT_EQ(list.size(), 4u);
    auto row = [&](int i) { return dynamic_cast<Module40ItemRowCell*>(list[size_t(i)].get()); };
    ASSERT_EQ(row(0)->icons.size(), 3u);
    // Icons run to the right in steps of 75: three of them stand at -153, -78 and -3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(row(0)->icons[size_t(i)]->gameObject()->transform()->localPosition().x, -153 + 75 * i);
    EXPECT_EQ(row(1)->stateButton->GetText(), framework::TextTable::GetTextById(107203));
    EXPECT_EQ(row(2)->stateButton->GetText(), framework::TextTable::GetTextById(107204));
    EXPECT_EQ(row(3)->stateButton->GetText(), framework::TextTable::GetTextById(107202)) << "unknown state keeps it";
    // Each state button stands whole in its row's picture (565 wide), so
    // the list's clip (570 wide) cuts none of it.
    for (int i = 0; i < 4; ++i) {
        // The button is taken as 125 wide and centred on its position, so its right edge lies 62.5
        // past its x. With a picture 565 wide the edge may reach 282.5, which allows an x of at
        // most 220.
        const float right = row(i)->stateButton->transform()->localPosition().x + 125 / 2.0f;
        EXPECT_LE(right, row(i)->background->GetWidth() / 2.0f) << i;
    }
    // Compact mode is tried on a bare cell that belongs to no window. Its origin is -168, against
    // the -153 at which the first icon stood above.
    Module40ItemRowCell compact;
    compact.SetCompact(true);
    EXPECT_EQ(compact.originX, -168);
    support::CompareWithGolden(GoldenDir(), "module40_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Set after the picture is taken and without a refresh. The action must therefore take its tab
    // index from the state at the moment of the press, not from what was last drawn.
    Module40State::SelectedTab = 1;
    support::NotificationRecorder recorder({Module40Note::RowAction.Name()});
    row(2)->OnButton(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto& action = recorder.entries[0].body.As<Module40RowAction>();
    EXPECT_EQ(action.tabIndex, 1);
    EXPECT_EQ(action.rowIndex, 2);
    // The mediator has to be gone as soon as the close returns; no frame is pumped before the
    // check.
    window->Close();
    EXPECT_EQ(AppFacade::Instance().RetrieveMediator(Module40Mediator::NAME), nullptr);
}

// The answer to the module's own request fills the state: the tabs named
// in one text, their badges, the tab of the entry, the period, and the
// entry's kind, rows and values; the view of that kind shows. An answer
// that no request of the module waits for (another module's) changes
// nothing.
TEST_P(Module40Windows, TheDetailAnswerFillsTheStateAndShowsItsKind) {
    Module40Window* window = Open();
    ASSERT_NE(window, nullptr);
    auto proxy = framework::RetrieveProxy<Module40Proxy>();
    ASSERT_TRUE(proxy);
    // Builds a reply in memory and passes it straight to the proxy, so no server takes part. Some
    // fields change their name on the way into the state: the type code is read back as the kind
    // and the hint value as the target. The task's title and state come back as a row. Each call
    // to this helper needs a request before it, or the proxy drops the answer.
    auto answer = [&](int32_t entryId, int32_t kind, const std::string& tabs) {
        net::Msg0631 m;
        m.detail = std::make_unique<net::Msg1108>();
        m.detail->entryId = entryId;
        m.detail->typeCode = kind;
        m.detail->tabTitles = tabs;
        m.detail->badgeCounts = {0, 2, 1};
        m.detail->progress = 350;
        m.detail->hintValue = 500;
        m.detail->startTime = 1798243200;
        m.detail->endTime = 1798848000;
        m.detail->description = "说明";
        auto task = std::make_unique<net::Msg1109>();
        task->title = "充值300";
        task->state = 1;
        m.detail->tasks.push_back(std::move(task));
        proxy->OnEntryReply(m);
    };
    // The window's opening asked for its entry.
    answer(2, 1004, "活动说明|每日目标|累计充值");
    Pump(3);
    EXPECT_EQ(Module40State::Tabs, (std::vector<std::string>{"活动说明", "每日目标", "累计充值"}));
    EXPECT_EQ(Module40State::Badges, (std::vector<int32_t>{0, 2, 1}));
    // Entry id 2 is within the three tabs, so it becomes the selected index as it stands.
    EXPECT_EQ(Module40State::SelectedTab, 2);
    EXPECT_EQ(Module40State::StartTime, 1798243200);
    EXPECT_EQ(Module40State::EndTime, 1798848000);
    ASSERT_TRUE(Module40State::Current);
    EXPECT_EQ(Module40State::Current->kind, 1004);
    EXPECT_EQ(Module40State::Current->progress, 350);
    EXPECT_EQ(Module40State::Current->target, 500);
    ASSERT_EQ(Module40State::Current->rows.size(), 1u);
    EXPECT_EQ(Module40State::Current->rows[0].title, "充值300");
    EXPECT_EQ(Module40State::Current->rows[0].state, 1);
    EXPECT_EQ(window->tabList->items.size(), 3u);
    EXPECT_TRUE(Shown(window->progressView));
    EXPECT_FALSE(Shown(window->textView));
    // An entry id that names no tab selects the first.
    proxy->RequestEntry(9);
    answer(9, 1010, "一|二");
    Pump(3);
    EXPECT_EQ(Module40State::SelectedTab, 0);
    EXPECT_TRUE(Shown(window->textView));
    EXPECT_FALSE(Shown(window->progressView));
    // Nothing asked: another module's answer is not this window's.
    answer(1, 1002, "甲|乙|丙|丁");
    // The ignored answer carried four tabs and kind 1002. Two tabs and kind 1010 show that nothing
    // of it was stored.
    EXPECT_EQ(Module40State::Tabs.size(), 2u);
    EXPECT_EQ(Module40State::Current->kind, 1010);
    // The second window's entry fills its record, not the main window's
    // state.
    proxy->RequestEntry(n::kModule40SecondEntryId);
    answer(n::kModule40SecondEntryId, 0, "");
    ASSERT_TRUE(Module40SecondState::Current);
    EXPECT_EQ(Module40SecondState::Current->current, 350);
    EXPECT_EQ(Module40SecondState::Current->target, 500);
    EXPECT_EQ(Module40SecondState::Current->rowStates, (std::vector<int32_t>{1}));
    // This answer had an empty tab text, so the two tabs still being there shows that the main
    // state was not touched.
    EXPECT_EQ(Module40State::Tabs.size(), 2u);
    // The fixture's reset covers the main window's state only, so the second window's record is
    // cleared by hand.
    Module40SecondState::Current.reset();
}

// The limit is pinned from both sides. With 140 as the area, 100 + 35 = 135 already needs dragging
// and 100 + 34 = 134 does not, so it lies 5 below the area.
TEST(Module40Layout, DraggingStartsWhenTheTextsFillTheArea) {
    EXPECT_TRUE(Module40EntryView::DragNeeded(100, 35, 140));
    EXPECT_FALSE(Module40EntryView::DragNeeded(100, 34, 140));
}

// Gives the fixture's parameterised tests their backends; without it they would have no parameter
// to run with.
INSTANTIATE_TEST_SUITE_P(Backends, Module40Windows, backendtest::BothBackends(), backendtest::BackendName);

// ---------------------------------------------------------------- the second window

namespace {

// Fixture of the second window. It registers Module21 as well, because the window's action button
// leads there, and it leaves the record to each test, which sets it before opening the window.
class Module40Second : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {ui::ItemUtil::kItemTable, n::kModule40SecondTable}; }
    void Register() override {
        RegisterModule40();
        RegisterModule21();
        auto own = std::make_shared<framework::LocalPlayerData>();
        // The player's value chooses among the ids that a table row lists. It counts from 1, so 2
        // takes the second id, and it must be in place before the window builds its rows.
        own->Field5 = 2;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void RegisterProxies() override {}
    void Unregister() override {
        AppFacade::Instance().RemoveMediator(Module40SecondMediator::NAME);
        Module40SecondState::Current.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        // A test below turns this switch off halfway through. Restoring it here also covers a test
        // that stops early at a failed assertion.
        ui::GameGlobals::Switch06 = true;
    }
    // Puts a new record in place of the old one rather than changing it. The two amounts are fixed
    // and only the row states vary; an empty list is allowed and is one of the cases tested below.
    static void SetRecord(std::vector<int32_t> states) {
        auto record = std::make_shared<Module40SecondRecord>();
        record->current = 1200;
        record->target = 2000;
        record->rowStates = std::move(states);
        Module40SecondState::Current = record;
    }
};

// Reads the index that the ordering writes into each row: the row's zero-based place in the table,
// not its place on screen.
std::vector<int32_t> Indexes(const std::vector<std::shared_ptr<framework::JsonValue>>& rows) {
    std::vector<int32_t> out;
    for (const auto& r : rows) out.push_back(ui::ConfigPath::GetInt(r.get(), n::kModule40SecondKeyIndex));
    return out;
}

}  // namespace

TEST(Module40SecondRows, StatesOrderTheRowsAndOthersAreLeftOut) {
    // State 1 comes first, then 0, then 2, with table order kept among equals. The states 0, 1, 2,
    // 1 thus give places 1 and 3, then 0, then 2. In the second check state 3 belongs to no group,
    // so place 1 drops out.
    const framework::JsonValue table =
        framework::Json::Deserialize(R"([{"number": 1}, {"number": 2}, {"number": 3}, {"number": 4}])");
    EXPECT_EQ(Indexes(Module40SecondWindow::OrderRows(table, {0, 1, 2, 1})), (std::vector<int32_t>{1, 3, 0, 2}));
    EXPECT_EQ(Indexes(Module40SecondWindow::OrderRows(table, {2, 3, 0, 0})), (std::vector<int32_t>{2, 3, 0}));
    EXPECT_EQ(Indexes(Module40SecondWindow::OrderRows(table, {1})), (std::vector<int32_t>{0}))
        << "rows past the states";
    // For a list of ids the key gets the player's value less one, so 2 reads "id.1". A plain id
    // has nothing to choose from, and the value is ignored.
    const framework::JsonValue listed = framework::Json::Deserialize(R"({"id": ["a", "b", "c"]})");
    const framework::JsonValue plain = framework::Json::Deserialize(R"({"id": "200001"})");
    EXPECT_EQ(Module40SecondRow::ItemIdKey(listed, 2), "id.1");
    EXPECT_EQ(Module40SecondRow::ItemIdKey(plain, 2), "id");
}

TEST_P(Module40Second, RowsFollowTheirStatesAndTheActionFollowsModule21sSwitch) {
    SetRecord({0, 1, 2, 1});
    auto* window = OpenWindow<Module40SecondWindow>(n::kModule40SecondWindowName);
    ASSERT_NE(window, nullptr);
    Pump(5);
    ASSERT_TRUE(window->rowsGrid);
    // Its parts stand under the window's own object: the header at the
    // frame's top, not a content root's height lower.
    ASSERT_TRUE(window->header);
    EXPECT_EQ(window->header->transform()->parent(), window->transform());
    auto rows = window->rowsGrid->GetComponentsInChildren<Module40SecondRow>();
    ASSERT_EQ(rows.size(), 4u);
    // The table's own order is 100, 500, 1000, 2000. States 0, 1, 2, 1 bring places 1 and 3 to the
    // front, which gives 500, 2000, 100, 1000.
    const std::vector<int32_t> number = {500, 2000, 100, 1000};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_TRUE(rows[i]->stateButton) << i;
        EXPECT_EQ(ui::ConfigPath::GetInt(rows[i]->row.get(), n::kModule40SecondKeyNumber), number[i]) << i;
        EXPECT_EQ(rows[i]->stateButton->IsEnabled(), i < 2) << "only state 1 is enabled";
    }
    EXPECT_EQ(rows[3]->stateButton->GetText(), framework::TextTable::GetText(n::kModule40SecondTextClaimed));
    // This row has state 0: it carries the claim text although its button is disabled, so the text
    // alone does not tell whether a row can be claimed.
    EXPECT_EQ(rows[2]->stateButton->GetText(), framework::TextTable::GetText(n::kModule40SecondTextClaim));
    // The listed id reads the own character's entry (value 2: the second).
    ASSERT_EQ(rows[0]->icons.size(), 1u);
    ASSERT_NE(rows[0]->icons[0]->GetData(), nullptr);
    EXPECT_EQ(rows[0]->icons[0]->GetData()->IdText, "200004");
    support::CompareWithGolden(GoldenDir(), "module40_second", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // One recorder listens for both notes, so the checks below also fix the order between the
    // claim and the window requests.
    support::NotificationRecorder recorder({Module06Note::ClaimById.Name(), framework::kWindowOpen.Name()});
    // The second row on screen sends 3, which matches its place in the table and not its place in
    // the sorted list.
    rows[1]->OnButton(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].body.As<int32_t>(), 3);
    // Module21's server switch off: the action only tells so; on: it opens
    // Module21's window and closes Module06's.
    ui::GameGlobals::Switch06 = false;
    window->OnAction(nullptr);
    EXPECT_EQ(recorder.entries.size(), 1u);
    ui::GameGlobals::Switch06 = true;
    window->OnAction(nullptr);
    // One claim from before plus two window requests: the opening comes first, the closing second.
    ASSERT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(recorder.entries[1].body.As<framework::WindowOpenRequest>().windowName, n::kModule40GateWindow);
    EXPECT_EQ(recorder.entries[2].body.As<framework::WindowOpenRequest>().mode, 2) << "Module06's window closes";
    window->Close();
}

// Closing with every row taken hands the table to Module82's side panel;
// with a row not taken, or no rows, it does not.
TEST_P(Module40Second, ClosingWithEveryRowTakenHandsTheTableToTheSidePanel) {
    // The window reaches Module82 through this function pointer, so the real function is bound for
    // this test and the pointer goes back to null at the end.
    Module82UiCalls::SetPendingTable = &Module82Ui::SetPendingTable;
    // Two states are enough for a handover, so rows of the table that have no state do not count.
    // The empty list has its own case because a plain "all taken" test would hold for it too.
    const struct {
        std::vector<int32_t> states;
        bool handed;
    } cases[] = {{{2, 2}, true}, {{2, 1}, false}, {{}, false}};
    for (const auto& c : cases) {
        // Cleared in each round, or the name handed over by the first case would still be there
        // for the second.
        Module82Ui::PendingTable.clear();
        SetRecord(c.states);
        auto* window = OpenWindow<Module40SecondWindow>(n::kModule40SecondWindowName);
        ASSERT_NE(window, nullptr);
        Pump(3);
        window->Close();
        // Compared before another frame runs, so the handover has to happen within the close
        // itself.
        EXPECT_EQ(Module82Ui::PendingTable, c.handed ? n::kModule40SecondTable : "") << c.states.size();
        // Gives the closed window two frames before the next round opens one under the same name.
        Pump(2);
    }
    Module82UiCalls::SetPendingTable = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Backends, Module40Second, backendtest::BothBackends(), backendtest::BackendName);
