// Module09's rules: the item table's id conversion, the records' short
// numbers and ages, the log's two line forms, the records page's sorting
// and its paging at the end of the list, and the select button that only
// shows while the feature is on.
#include "features/module09/Module09.h"

#include <cmath>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemRecords.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module09/Module09RecordsWindow.h"
#include "features/module09/Module09Window.h"
#include "features/module38/Module38State.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/TextPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0755.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

using namespace features;
using framework::AppFacade;

namespace {

// Tests the module's views and rules without a server. SetUp registers no proxy and no window, so
// tests make the components directly under the root, write Module09Data themselves and read what
// is sent through a recorder. A test that needs a registration makes it itself.
class Module09Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        // The keys are the texts the expected strings are made of: the age words, the form for
        // thousands, the log lines with their numbered places and the notice for the last page.
        framework::TextTable::Load(
            "29=刚刚\n110041=半小时前\n28=小时前\n110042=天前\n110215={0}千{1}\n"
            "110043={0}获得了{1}x{2}\n110044={0}抽中了{1}x{2}\n110046={0}赠送{1}{2}x{3}\n100715=已经是最后一页\n");
        Module09Data::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
    }
    void TearDown() override {
        Module09Data::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // An item panel whose page views are built; each page view's step
    // note reaches the panel as the window's mediator passes it on.
    engine::Handle<Module09ItemPanel> BuiltPanel() {
        // The recorder stands before the panel is made, so that no page view's note is missed, and
        // goes when the function returns, so pageNotes counts only the notes of the build.
        support::NotificationRecorder steps({SharedNote::AnimationStep.Name()});
        auto panel = ui::UIFactory::AddChildComponent<Module09ItemPanel>(root_->gameObject(), 0, 0, 0);
        features::test::Frames(features::test::ListBuildFrames(2));  // one page cell a frame
        pageNotes = steps.entries.size();
        // No window mediator exists here to pass the notes on, so Step is called once for each
        // recorded note. Without these calls the panel would not learn that its pages are ready.
        for (size_t i = 0; i < pageNotes; ++i) panel->Step();
        return panel;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    size_t pageNotes = 0;
};

// Only the two numbers matter for sorting; the id identifies a row afterwards, and the name is
// made from it.
Module08RecordRow Module09Row(int64_t id, int32_t a, int32_t b) {
    Module08RecordRow r;
    r.recordId = id;
    r.name = "r" + std::to_string(id);
    r.numberA = a;
    r.numberB = b;
    return r;
}

}  // namespace

// Numbers of either width and decimal text all give the id, while an empty value, an empty text
// and a missing key give 0. "12x" has to throw, although std::stoi alone would accept its leading
// 12.
TEST_F(Module09Test, TheItemIdIsReadAsANumberOrADecimalText) {
    const std::pair<engine::Value, int32_t> cases[] = {{engine::Value(std::string("1000123")), 1000123},
                                                       {engine::Value(int32_t{77}), 77},
                                                       {engine::Value(int64_t{88}), 88},
                                                       {engine::Value(), 0},
                                                       {engine::Value(std::string()), 0}};
    for (const auto& [value, id] : cases) EXPECT_EQ(ItemTableId(BodyTable{{ItemTableKeys::Id, value}}), id);
    EXPECT_EQ(ItemTableId(BodyTable{}), 0) << "a missing id is 0";
    EXPECT_THROW(ItemTableId(BodyTable{{ItemTableKeys::Id, std::string("12x")}}), std::invalid_argument);
}

TEST_F(Module09Test, ShortNumbersAndAgesFallIntoTheirBuckets) {
    // The split starts at 1000 in either direction, so 999 and -999 stay whole. Above it the
    // quotient and the remainder are joined by the text: 123456 gives 123 and 456. The remainder
    // is not padded, so 1000 ends in a plain 0. Both parts keep the sign, which is why -1500 gives
    // -1 and -500.
    const std::pair<int32_t, const char*> numbers[] = {{999, "999"}, {1000, "1千0"}, {-1500, "-1千-500"},
                                                       {0, "0"},     {-999, "-999"}, {123456, "123千456"}};
    for (auto [v, text] : numbers) EXPECT_EQ(Module08RecordCell::ShortNumber(v), text) << v;
    // Ages are in seconds and are tested on both sides of each limit: 1800 is half an hour, 3600
    // an hour and 86400 a day. Hours and days are rounded down, so 86399 is still 23 hours and
    // 200000 is 2 days.
    const std::pair<int64_t, const char*> ages[] = {{0, "刚刚"},        {1799, "刚刚"},    {1800, "半小时前"},
                                                    {3599, "半小时前"}, {3600, "1小时前"}, {86399, "23小时前"},
                                                    {86400, "1天前"},   {200000, "2天前"}};
    for (auto [s, text] : ages) EXPECT_EQ(Module08LogPage::AgeText(s), text) << s;
}

TEST_F(Module09Test, TheLogReadsLastFirstInItsTwoForms) {
    // The second line names another player, so it becomes the gift form with that name in front.
    // The first has no such name and a last field of 1, and it becomes the draw form. The item
    // field is 0 in both and appears as a plain 0 before the count.
    const std::vector<Module08LogLine> lines = {{1000, "甲", 0, 2, "", 1}, {5000, "乙", 0, 3, "丙", 0}};
    // The current time is passed in, so the ages are fixed: 5000 - 5000 is 0 and reads as just
    // now, 5000 - 1000 is 4000 seconds and reads as one hour. The later entry of the input is
    // printed first.
    const std::string log = Module08LogPage::LogText(lines, 5000);
    EXPECT_EQ(log,
              "[a0a0a0]刚刚[-] [ff7f00]丙[-]赠送[ff7f00]乙[-]0x3\n"
              "[a0a0a0]1小时前[-] [ff7f00]甲[-]抽中了0x2\n");
}

TEST_F(Module09Test, TitlesSortHighToLowThenLowToHighEachOnItsOwn) {
    auto page = ui::UIFactory::AddChildComponent<Module08RecordPage>(root_->gameObject(), 0, 0, 0);
    page->Build();
    std::vector<engine::Value> rows;
    // Sorted by A the values are 5, 9, 1 and by B 30, 10, 20, so each sort gives a different order
    // of ids and no two checks can pass by accident on the same one.
    for (const auto& r : {Module09Row(1, 5, 30), Module09Row(2, 9, 10), Module09Row(3, 1, 20)}) rows.emplace_back(r);
    page->list->Reload(std::move(rows));
    // Reads the ids from the page anew after each click, because a sort changes the order of the
    // list itself.
    auto ids = [&] {
        std::vector<int64_t> out;
        for (const auto& r : page->Rows()) out.push_back(r.recordId);
        return out;
    };
    // The click handler recognises a title by its game object, so the tests pass the objects of
    // titles 1 and 2.
    engine::GameObject* a = page->titles[1]->gameObject();
    engine::GameObject* b = page->titles[2]->gameObject();
    page->OnTitleClick(a);
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 1, 3})) << "A high to low";
    page->OnTitleClick(b);
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 3, 2})) << "B high to low: its own direction";
    // A is sorted low to high now because A was clicked once before; the click on B in between did
    // not turn A's direction.
    page->OnTitleClick(a);
    EXPECT_EQ(ids(), (std::vector<int64_t>{3, 1, 2})) << "A again low to high";
    page->OnTitleClick(page->titles[0]->gameObject());
    EXPECT_EQ(ids(), (std::vector<int64_t>{3, 1, 2})) << "another title sorts nothing";
}

TEST_F(Module09Test, TheListEndAsksForTheNextPageOrSaysItWasTheLast) {
    support::NotificationRecorder recorder({Module09Note::SendChoice.Name()});
    auto page = ui::UIFactory::AddChildComponent<Module08RecordPage>(root_->gameObject(), 0, 0, 0);
    // The page is not built here: the paging uses only these two numbers. Going from 1 to 2 sends
    // 2, and going on to 3 passes the count and sends nothing.
    page->page = 1;
    page->pageCount = 2;
    page->OnListEnd();
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 2);
    page->OnListEnd();
    EXPECT_EQ(recorder.entries.size(), 1u) << "the last page sends nothing";
    EXPECT_EQ(page->page, 3) << "but the page still moves";
}

TEST_F(Module09Test, TheSelectButtonShowsOnlyWhileTheFeatureIsOn) {
    // The flag is set before each cell is built, and each case uses a new cell, so the button's
    // state comes from the build and not from a later change.
    for (int32_t enabled : {0, 1}) {
        Module09Data::Enabled = enabled;
        auto cell = ui::UIFactory::AddChildComponent<Module08RecordCell>(root_->gameObject(), 0, 0, 0);
        cell->Build();
        EXPECT_EQ(cell->selectButton->gameObject()->activeSelf(), enabled != 0) << enabled;
    }
}

namespace {

// Makes a held item with a fixed id and index. The index 3 is what the request table carries as
// its number, and the id is kept as text, as the request expects.
std::shared_ptr<framework::ItemData> Held(int32_t count) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->IdText = "1000123";
    item->Index = 3;
    item->count = count;
    return item;
}

}  // namespace

TEST_F(Module09Test, AnItemHeldOnceSkipsTheDialog) {
    support::NotificationRecorder recorder({Module09Note::ItemRequestA.Name()});
    // False tells the caller that nothing was sent and that the dialog is needed to choose among
    // the four. With a count of 1 there is nothing to choose, so the request goes out at once and
    // the result is true.
    EXPECT_FALSE(Module09QuantityDialog::SendIfSingle(Held(4), Module09Note::ItemRequestA.Name()));
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_TRUE(Module09QuantityDialog::SendIfSingle(Held(1), Module09Note::ItemRequestA.Name()));
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* table = recorder.entries[0].body.TryAs<BodyTable>();
    ASSERT_TRUE(table);
    EXPECT_EQ(BodyInt(*table, ItemTableKeys::Number), 3);
    EXPECT_EQ(BodyInt(*table, ItemTableKeys::Count), 1);
    EXPECT_EQ(ItemTableId(*table), 1000123);
}

// One dialog object is opened twice here, first for 100 items and then for 7. The second opening
// shows what survives from the first build and what follows the new item.
TEST_F(Module09Test, TheStepsKeepTheCountWithinOneAndTheHeldCount) {
    support::NotificationRecorder recorder({Module09Note::ItemRequestB.Name()});
    Module09QuantityDialog* dialog = Module09QuantityDialog::Instance();
    dialog->Open(Held(100), Module09Note::ItemRequestB.Name(), 2, false);
    engine::test::Step(2);
    ASSERT_TRUE(dialog->plusButton);
    dialog->Refresh();
    // The step handler tells the buttons apart by the game object it is given, so the lambda
    // passes the clicked cell's object, as a real click would.
    auto click = [&](const engine::Handle<ui::IconCell>& b) { dialog->OnStepClick(b->gameObject()); };
    click(dialog->minusButton);
    EXPECT_EQ(dialog->Count(), 1) << "minus at 1 keeps 1";
    // 95 is chosen so that the big step of 10 would reach 105 and has to be cut at 100. The single
    // step is then tried at the limit itself.
    dialog->SetCount(95);
    click(dialog->bigStepButton);
    EXPECT_EQ(dialog->Count(), 100) << "95 + 10 stops at the held 100";
    click(dialog->plusButton);
    EXPECT_EQ(dialog->Count(), 100);
    dialog->SetCount(0);
    dialog->Clamp();
    EXPECT_EQ(dialog->Count(), 1) << "a typed 0 becomes 1";
    // Kept for the comparison after the second opening, which is given other arguments.
    const std::string title = dialog->titleLabel->GetText();
    // The confirmation has to send the corrected count of 1, not the 0 that was set before the
    // clamp.
    dialog->OnConfirm(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(BodyInt(*recorder.entries[0].body.TryAs<BodyTable>(), ItemTableKeys::Count), 1);

    dialog->Open(Held(7), Module09Note::ItemRequestB.Name(), 0, true);
    engine::test::Step(2);
    EXPECT_EQ(dialog->titleLabel->GetText(), title) << "the first build's title stays";
    ASSERT_TRUE(dialog->bigStepButton) << "the step buttons stay for the next opening";
    dialog->Refresh();
    // A step of 10 is more than the 7 held, so the result shows that the limit comes from the new
    // item and not from the 100 of the first opening.
    click(dialog->bigStepButton);
    EXPECT_EQ(dialog->Count(), 7) << "the kept layout steps by 10, up to the held 7";
    dialog->Close();
}

TEST_F(Module09Test, TheSlotCountMakesPagesOfTwenty) {
    // The page count is the slot count divided by 20 and rounded up, but at least 1: 20 slots fit
    // on one page, 21 need two and 41 need three. Zero slots still give one empty page.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}};
    for (auto [slots, pages] : cases) EXPECT_EQ(Module09ItemPanel::PagesFor(slots), pages) << slots;
}

// The same click is tried in three situations. Only the last one, with the feature on and no
// position marked, may send the request.
TEST_F(Module09Test, TheActionWhileTheFeatureIsOffOnlyShowsANotice) {
    support::NotificationRecorder recorder({Module09Note::RequestAction.Name()});
    auto panel = ui::UIFactory::AddChildComponent<Module09ItemPanel>(root_->gameObject(), 0, 0, 0);
    Module09Data::Enabled = 0;
    panel->OnActionClick(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
    Module09Data::Enabled = 1;
    // One mark is enough to hold the request back, even though the feature is on by now.
    panel->markedPositions[3] = 3;
    panel->OnActionClick(nullptr);
    EXPECT_TRUE(recorder.entries.empty()) << "nothing while positions are marked";
    panel->markedPositions.clear();
    panel->OnActionClick(nullptr);
    EXPECT_EQ(recorder.entries.size(), 1u);
}

// 40 slots make two pages. The 25 entries fill positions 0 to 24, so the second page holds five
// filled slots, 20 to 24, followed by fifteen free ones.
TEST_F(Module09Test, ASecondPageFillsItsEntriesAndFreesTheRest) {
    Module09Data::SlotCount = 40;
    std::map<int32_t, std::shared_ptr<framework::ItemData>> entries;
    for (int32_t p = 0; p < 25; ++p) entries[p] = Held(1);
    Module09Data::Entries = entries;
    auto panel = BuiltPanel();
    ASSERT_EQ(panel->pageCount, 2);
    EXPECT_EQ(pageNotes, 2u) << "each page view tells of itself";
    ASSERT_EQ(panel->slotCells.size(), 40u) << "every page registered its cells";
    ASSERT_TRUE(panel->grid);
    EXPECT_TRUE(panel->grid->IsPaged()) << "the grid turns a page at a time";
    // The page is set before Fill, so that the states checked next belong to the second page.
    panel->currentPage = 2;
    panel->Fill(27, 2, 0);
    EXPECT_EQ(panel->SlotState(24), 1);
    EXPECT_EQ(panel->SlotState(25), 2);
    EXPECT_EQ(panel->SlotState(39), 2);
    panel->Fill(27, 2, 1);
    EXPECT_EQ(panel->SlotState(30), 1) << "a fill mode marks the free slots open";
    const auto& pages = panel->grid->GetList()->cells;
    ASSERT_EQ(pages.size(), 2u);
    const engine::Vector3 stride = pages[1]->transform()->localPosition() - pages[0]->transform()->localPosition();
    // The two distances are added, so the check holds whether the pages lie side by side or one
    // above the other.
    EXPECT_FLOAT_EQ(std::fabs(stride.x) + std::fabs(stride.y), 448) << "pages lie a page width apart";
    // The second argument becomes the slot's state and the third its secondId. The cell is found
    // under the slot prefix followed by the position.
    panel->SetSlotValues(5, 0, 77);
    EXPECT_EQ(panel->SlotState(5), 0);
    EXPECT_EQ(panel->slotCells.at(std::string(features::names::kModule09SlotPrefix) + "5")->secondId, 77);
    // The 40 slots are numbered 0 to 39, so 40 is the first without a cell. Setting it must be
    // harmless, and asking for its state gives -1.
    panel->SetSlotValues(40, 1, 1);  // no slot there: nothing
    EXPECT_EQ(panel->SlotState(40), -1);
    panel->Reset();
}

// A removal lowers the count shown on the cell of the removed item; the
// one that runs out refills the panel from the held entries.
TEST_F(Module09Test, ARemovalLowersItsCellsCountAndAnExhaustedCellRefills) {
    Module09Data::SlotCount = 20;
    std::map<int32_t, std::shared_ptr<framework::ItemData>> entries;
    for (int32_t p = 0; p < 2; ++p) {
        entries[p] = Held(p == 0 ? 3 : 1);
        // The index is the uid that a removal names. Values of 40 and 41 keep it apart from the
        // positions 0 and 1, so a cell looked up by position would not be found.
        entries[p]->Index = 40 + p;
    }
    Module09Data::Entries = entries;
    auto panel = BuiltPanel();
    panel->Fill(27, 0, 0);
    // Finds a cell by the uid of the item it shows, passing over cells without data, and returns
    // null if there is none. It is called anew for each check, since a refill can give a cell
    // another item.
    auto cellOf = [&](int32_t uid) -> ui::ItemIconCell* {
        for (auto& [name, cell] : panel->iconCells)
            if (cell && cell->GetData() && cell->GetData()->Index == uid) return cell.get();
        return nullptr;
    };
    ASSERT_NE(cellOf(40), nullptr);
    ASSERT_NE(cellOf(41), nullptr);
    auto removal = [](int32_t uid, int32_t amount) {
        ItemChangeSet set;
        set.tag = ItemChangeTags::Removed;
        set.entries.push_back(std::make_shared<ItemGroupEntry>(2, uid, "", amount, 0));
        return set;
    };
    // Three items less one leaves 2, so only the number on the cell changes.
    panel->OnItemsChanged(removal(40, 1));
    EXPECT_EQ(cellOf(40)->GetCount(), 2);
    // The holdings change: a refill would show the new item at position 1.
    auto held = *Module09Data::Entries;
    // The entries now hold a new item at position 1, but the panel has not been told. Whether uid
    // 42 appears on a cell therefore shows whether a refill has taken place.
    held[1] = Held(4);
    held[1]->Index = 42;
    Module09Data::Entries = held;
    panel->OnItemsChanged(removal(40, 1));
    panel->OnItemsChanged(removal(99, 1));  // no cell holds it: nothing
    EXPECT_EQ(cellOf(40)->GetCount(), 1);
    EXPECT_EQ(cellOf(42), nullptr) << "a cell left with a count refills nothing";
    // The item with uid 41 was held once, so this removal brings it to 0. The refill then reads
    // the changed entries: 42 takes its place and 41 is gone.
    panel->OnItemsChanged(removal(41, 1));
    EXPECT_NE(cellOf(42), nullptr) << "the exhausted cell refills the panel";
    EXPECT_EQ(cellOf(41), nullptr);
    panel->Reset();
}

// 60 slots make three pages. The panel is stepped by hand instead of through BuiltPanel, so the
// moment of the last step can be seen: two steps change nothing, and the third opens page 2 and
// deals with the guide's item.
TEST_F(Module09Test, TheLastStepOpensOnTheTargetPageAndAMissingGuideItemOnlyLogs) {
    Module09Data::SlotCount = 60;
    std::map<int32_t, std::shared_ptr<framework::ItemData>> entries;
    for (int32_t p = 0; p < 45; ++p) entries[p] = Held(1);
    Module09Data::Entries = entries;
    auto panel = ui::UIFactory::AddChildComponent<Module09ItemPanel>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(6);
    ASSERT_EQ(panel->pageCount, 3);
    RegisterModule09Window();  // the steps run by name
    // Counting starts again from 0, so exactly three calls of Step are needed to reach the three
    // pages.
    panel->stepCount = 0;
    // The dispatcher is shared by the whole process. It is reset here and again at the end, so
    // that no requested page leaks into or out of this test.
    FeatureJumpDispatcher::ResetForTests();
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    d.requestedPage = 2;
    GuideSession::targetItem = "no such item";
    panel->Step();
    panel->Step();
    EXPECT_EQ(panel->currentPage, 1) << "nothing before the last page's step";
    panel->Step();
    EXPECT_FALSE(GuideSession::targetItem) << "an item the catalogue cannot make ends the guide's item";
    EXPECT_EQ(panel->currentPage, 2);
    // The rest of the jump runs later, so two seconds are played before the target is checked. -1
    // stands for no requested page.
    engine::test::StepFor(2.0);
    EXPECT_EQ(d.requestedPage, -1) << "the page after the target is prepared and the target dropped";
    panel->Reset();
    EXPECT_EQ(d.pagesAtCreation, 1);
    FeatureJumpDispatcher::ResetForTests();
}

TEST_F(Module09Test, InSelectionModeLockFreeItemsAreMarkedAndChosenOnesTicked) {
    Module09Data::SlotCount = 20;
    std::map<int32_t, std::shared_ptr<framework::ItemData>> entries;
    for (int32_t p = 0; p < 3; ++p) {
        entries[p] = Held(1);
        entries[p]->Index = p;
        // Only the item at position 1 has a price, so positions 0 and 2 are the ones that can be
        // marked.
        entries[p]->price = p == 1 ? 5 : 0;
    }
    Module09Data::Entries = entries;
    auto panel = BuiltPanel();
    panel->Fill(27, 0, 0);
    FeatureJumpDispatcher::ResetForTests();
    // The same call is made first with the selection mode off, so the marks that appear later come
    // from the mode and not from the page change.
    panel->OnPage(1, true);
    EXPECT_TRUE(panel->markedPositions.empty()) << "nothing is marked outside the selection mode";

    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    d.selectionMode = true;
    panel->OnPage(1, true);
    EXPECT_EQ(panel->markedPositions, (std::map<int32_t, int32_t>{{0, 0}, {2, 2}}));
    // The entries were copied into Module09Data, but both maps point to the same items. Setting
    // the price here therefore changes the item the panel sees, without storing the entries again.
    entries[2]->price = 7;
    panel->OnPage(1, true);
    EXPECT_EQ(panel->markedPositions, (std::map<int32_t, int32_t>{{0, 0}})) << "a priced item loses its mark";
    FeatureJumpDispatcher::ResetForTests();
    panel->Reset();
}

TEST_F(Module09Test, ClosingShowsTheHudAgainAndEndsASceneStepOfModule38) {
    struct Hud : IModule65Hud {
        std::vector<bool> calls;
        void SetVisible(bool visible) override { calls.push_back(visible); }
    } hud;
    // The service is given the address of a local object, so it has to be uninstalled before the
    // test returns.
    engine::Service<IModule65Hud>::Install(&hud);
    // This flag is static. Closing the window has to clear it, and the reset at the end keeps the
    // state from reaching another test.
    Module38State::OpenedFromScene = true;
    auto window = ui::UIFactory::AddChildComponent<Module09Window>(root_->gameObject(), 0, 0, 0);
    window->Open(0);
    engine::test::Step(2);
    window->Close();
    EXPECT_EQ(hud.calls, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Module38State::OpenedFromScene);
    engine::Service<IModule65Hud>::Uninstall(&hud);
    Module38State::ResetForTests();
}

// The window's item panel counts the page views its grid builds (each
// view's note comes through the window's mediator), and the jump list
// beside it gets the window's two layout values.
TEST_F(Module09Test, TheWindowsItemPanelCountsItsPagesAndTheJumpListTakesItsLayout) {
    auto window = ui::UIFactory::AddChildComponent<Module09Window>(root_->gameObject(), 0, 0, 0);
    window->Open(0);
    engine::test::Step(2);
    net::Msg0755 list;
    list.enabled = 1;
    list.slotCount = 21;
    // The list is handed to the window directly, as if the reply had arrived, and the panel then
    // needs further frames to build its pages.
    window->OnList(list);
    features::test::Frames(features::test::ListBuildFrames(2));
    ASSERT_TRUE(window->itemPanel);
    // 21 slots need a second page, and each page builds its full 20 cells, so 40 cells exist
    // although only 21 slots are in the list.
    ASSERT_EQ(window->itemPanel->pageCount, 2);
    EXPECT_EQ(window->itemPanel->stepCount, 2) << "each page view's note reached the panel";
    EXPECT_EQ(window->itemPanel->slotCells.size(), 40u);
    ASSERT_TRUE(window->jumpList);
    EXPECT_FLOAT_EQ(window->jumpList->layoutValueA, -2.0f);
    EXPECT_FLOAT_EQ(window->jumpList->layoutValueB, 1.3f);
    window->Close();
}
