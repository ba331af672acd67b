// The item windows without a server: the item icon cell's count, frame and
// depths; the detail window's button choice, column and frame; the model
// drag; the state names of the detail panels; the guide queue.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/RecordingWindows.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/chat/ChatState.h"
#include "features/debug/SceneTreeViewer.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuideSession.h"
#include "features/items/BagGrid.h"
#include "features/items/DetailPanels.h"
#include "features/items/DraggableItemCell.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailBodies.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUseWindow.h"
#include "features/items/JumpListWindow.h"
#include "features/items/LinkLabel.h"
#include "features/items/StatKeys.h"
#include "features/items/StatTipPopup.h"
#include "features/items/WindowOpenHelper.h"
#include "features/itemtargets/ItemDetailTargets.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module12/Module12Data.h"
#include "features/module12/Module12Names.h"
#include "features/module20/Module20Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module48/Module48Windows.h"
#include "features/module58/Module58.h"
#include "features/module65/Module65Shop.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module88/Module88TipView.h"
#include "features/module98/Module98Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/ChatLinkRequest.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0953.h"
#include "platform/UIApplication.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/services/ItemRecord.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/NumberEntry.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/DelayedWindowOpener.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Builds the equipment record that most tests here show. The place is fixed at Index 3 and
// Container 2, so a test that depends on where the item lies, such as the button choice by
// container, overwrites those fields after the call. The grade goes into quality, from which the
// icon cell picks its frame picture.
ui::ItemRef Equipment(const std::string& id, int32_t count, int32_t grade) {
    auto item = std::make_shared<framework::EquipmentData>();
    item->IdText = id;
    item->count = count;
    item->quality = grade;
    item->Index = 3;
    item->Container = 2;
    return item;
}

// The windows, dialogs, guide and catalog keep their state in singletons and class-wide fields,
// which outlive a test's objects. The fixture therefore clears them on both sides of a test. A
// test that sets further statics, such as a map id or a selected tab, puts those back itself.
class ItemWindows : public ::testing::Test {
protected:
    // The resets run before anything is built. The window types are registered here because
    // Window() fetches the detail window from the registry by name, and the root comes last so
    // that it belongs to the fresh state.
    void SetUp() override {
        test::ResetItemWindows();
        ItemDetailWindow::RegisterType();
        LinkLabel::RegisterType();
        SceneTreeViewer::RegisterType();
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        GuideSession::ResetForTests();
        root = uikit::UITools::CreateUI(false);
    }
    // The dialog, channel, registry and facade state is dropped while the engine is still up, and
    // the engine shuts down last. Clearing the facade also removes mediators that a window left
    // behind, so they do not hear the notifications of the next test.
    void TearDown() override {
        GuideSession::ResetForTests();
        // A message box a test answered through its callback is still up:
        // its class-wide state goes with the objects.
        ui::ConfirmDialog::ResetOptions();
        ui::ConfirmDialog::firstCallback.Clear();
        ui::ConfirmDialog::secondCallback.Clear();
        ui::ConfirmDialog::instance = {};
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Makes a 70 by 70 cell under the root and runs one engine frame before handing it out, so a
    // test works on a cell that has already been through a frame.
    engine::Handle<ui::ItemIconCell> Cell() {
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(root->gameObject(), 0, 0, 0);
        cell->SetSize(70, 70);
        engine::test::Step(1);
        return cell;
    }
    // Opens the detail window and runs one frame, but shows no item. Tests then set record and
    // kind directly and call BuildButtons, which avoids waiting for the refresh that Show
    // schedules. The pointer is borrowed: the callers do not destroy the window.
    ItemDetailWindow* Window() {
        auto* view = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, true));
        view->Open(0);
        engine::test::Step(1);
        return view;
    }
    // Lists the names in the order of the buttons. An empty handle gives an empty string instead
    // of being skipped, so a hole in the list makes a comparison fail rather than go unnoticed.
    std::vector<std::string> ButtonNames(ItemDetailWindow& w) {
        std::vector<std::string> names;
        for (auto& b : w.buttons) names.push_back(b ? b->gameObject()->name() : "");
        return names;
    }
    // Parent of the cells, labels and panels the tests create. It is made anew in SetUp, so it
    // holds good within one test only.
    engine::Handle<uikit::UIRenderPanel> root;
};

// The same amount is written in two ways: SetData shows the record's 1000 as it stands, while
// SetCount(1000) shows 999 with the suffix and leaves the record at 1000. For the frame, grade 3
// picks picture 3, but grade 0 falls to picture 5.
TEST_F(ItemWindows, TheCountShowsTheCapWithItsSuffixAndGradeZeroDrawsTheGradeFiveFrame) {
    auto cell = Cell();
    auto item = Equipment("21039", 1000, 0);
    cell->SetData(item);
    EXPECT_EQ(cell->countLabel->GetText(), "1000") << "showing an item applies no cap";
    EXPECT_EQ(cell->frame->GetSpritePath(), ui::ItemIconCell::PicturePath("item_frame_5"));
    cell->SetCount(1000);
    EXPECT_EQ(cell->countLabel->GetText(), std::string("999") + ui::ItemIconCell::kOverCapSuffix);
    EXPECT_EQ(item->count, 1000) << "the new amount is the item's";

    auto graded = Equipment("21039", 1, 3);
    cell->SetData(graded);
    EXPECT_EQ(cell->frame->GetSpritePath(), ui::ItemIconCell::PicturePath("item_frame_3"));

    cell->SetCount(0);
    EXPECT_TRUE(cell->IsEmpty()) << "a count below 1 clears the cell";
    EXPECT_EQ(cell->GetData(), nullptr);

    // A count of -1 empties the cell just as 0 does, unless keepNegative is set. SetData makes
    // that decision, so the flag has to be set first and the record handed over again.
    auto negative = Equipment("21039", -1, 1);
    cell->SetData(negative);
    EXPECT_TRUE(cell->IsEmpty());
    cell->keepNegative = true;
    cell->SetData(negative);
    EXPECT_FALSE(cell->IsEmpty());
}

// Follows a count from the bag to a cell that watches the item id: a change set alters the
// catalog, the catalog's new total reaches the registered cell, and the label is redrawn without a
// further SetData.
TEST_F(ItemWindows, AWatchingCellShowsTheBagsNewCountAfterAChange) {
    // The catalog serves as the row source for the length of this test. The view registry is a
    // singleton and is handed a raw cell pointer below, so it is emptied here and again at the
    // end, before the cell goes away.
    engine::ScopedService<scene::IItemRowSource> rows{&TheCatalogRows()};
    scene::ItemViewRegistry::Instance().Reset();
    ItemCatalog& bag = ItemCatalog::Instance();
    auto stack = [](int32_t index, int32_t amount) {
        return std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, index, "22001", amount, 0);
    };
    // The item is split over two slots, 4 pieces in slot 1 and 2 in slot 3, so the label has to
    // show the sum, 6, and not the amount of a single stack.
    bag.Init(5, ItemGroupList{stack(1, 4), stack(3, 2)});
    auto cell = Cell();
    cell->SetData(bag.CreateItem("22001"));
    EXPECT_EQ(cell->countLabel->GetText(), "6");
    // The registry is keyed by the number 22001 while the records carry the id as text. From here
    // on the cell hears of changes to that item.
    scene::ItemViewRegistry::Instance().Add(22001, cell.get());
    // The amount in a Removed entry is what is taken away, not what is left: slot 1 goes from 4 to
    // 1, and with the 2 in slot 3 the total is 3. The watched record's Index also moves on to slot
    // 3, although slot 1 still holds a piece.
    ItemChangeSet used{ItemChangeTags::Removed, 1, 2, {stack(1, 3)}};
    bag.ApplyChanges(&used);
    EXPECT_EQ(cell->countLabel->GetText(), "3") << "the watched item took the bag's total and the cell shows it";
    EXPECT_EQ(cell->GetData()->Index, 3);
    // Takes the last piece of slot 1 and both pieces of slot 3. The total is then 0, which is
    // shown as an empty label and not as the figure 0.
    ItemChangeSet gone{ItemChangeTags::Removed, 1, 2, {stack(1, 1), stack(3, 2)}};
    bag.ApplyChanges(&gone);
    EXPECT_EQ(cell->countLabel->GetText(), "") << "none left: no count";
    scene::ItemViewRegistry::Instance().Reset();
}

TEST_F(ItemWindows, DepthsFollowTheCellsBaseDepthAndTheCheckBoxNeedsKindFiveAndAPrice) {
    auto cell = Cell();
    cell->SetData(Equipment("21039", 2, 1));
    cell->ShowBadgeA(true);
    // The layers are spaced from the base depth: with base 10 the background lies at 10, the frame
    // at 12, the count and the state mark at 14, the badge at 16. The badge is shown before the
    // depth is set so that its layer can be checked too.
    cell->SetDepth(10);
    EXPECT_EQ(cell->background->GetDepth(), 10);
    EXPECT_EQ(cell->frame->GetDepth(), 12);
    EXPECT_EQ(cell->countLabel->GetDepth(), 14);
    EXPECT_EQ(cell->stateMark->GetDepth(), 14);
    EXPECT_EQ(cell->badgeA->GetDepth(), 16);

    // The box needs both conditions at once, so each call adds one: first neither holds (the kind
    // is still -1), then kind 5 without a price, then kind 5 with price 10. The first argument
    // asks for the box, the second is the tick it starts with.
    cell->ShowCheckBox(true, false);
    EXPECT_FALSE(cell->checkBox) << "context kind -1";
    cell->SetContextKind(5);
    cell->ShowCheckBox(true, false);
    EXPECT_FALSE(cell->checkBox) << "no price";
    cell->GetData()->price = 10;
    cell->ShowCheckBox(true, true);
    ASSERT_TRUE(cell->checkBox);
    EXPECT_TRUE(cell->IsChecked());
    EXPECT_TRUE(cell->checkBox->gameObject()->GetComponent<uikit::UIPressScale>()) << "the box gives under the finger";
}

// Checks the layout that BuildButtons and SetContentHeight produce together. The buttons share x
// 412 and go down by 70 each, so three of them stand at y 0, -70 and -140, and the frame takes its
// height from the reported content.
TEST_F(ItemWindows, ButtonsStandInOneColumnRightOfTheFrameAndAReportSizesTheFrame) {
    ItemDetailWindow* w = Window();
    auto general = std::make_shared<framework::GeneralItemData>();
    general->IdText = "100301";
    general->Index = 4;
    w->record = ui::ItemRef(general);
    w->kind = 0;
    w->BuildButtons();
    ASSERT_EQ(w->buttons.size(), 3u);
    EXPECT_EQ(ButtonNames(*w), (std::vector<std::string>{"JumpButton", "FeatureCButton", "ChatLinkButton"}));
    // The content reports 200 and the frame becomes 210, ten units more, while the width stays
    // 350. contentHeight keeps the enlarged value and not the reported one.
    w->SetContentHeight(200);
    EXPECT_EQ(w->GetWidth(), 350);
    EXPECT_EQ(w->GetHeight(), 210);
    EXPECT_EQ(w->contentHeight, 210);
    for (std::size_t i = 0; i < 3; ++i) {
        const engine::Vector3 p = w->buttons[i]->transform()->localPosition();
        EXPECT_EQ(p, engine::Vector3(412, -70.0f * float(i), -10)) << i;
    }
}

// Runs one window through many kinds without reopening it. BuildButtons therefore has to drop the
// buttons of the row before, or the names of two rows would add up.
TEST_F(ItemWindows, TheContextKindChoosesTheButtons) {
    ItemDetailWindow* w = Window();
    struct Case {
        int32_t kind;
        std::string id;
        int32_t container;
        std::vector<std::string> names;
    };
    // The kind alone does not decide. Kind 15 also looks at the item id: 204000001 gives nothing
    // and 204000002 one button. Kind 24 looks at the container: 1, 2 and 3 each give a differently
    // named Module58 button, and container 2 adds a second button.
    const std::vector<Case> cases = {
        {7, "21039", 2, {}},
        {12, "21039", 2, {}},
        {40, "21039", 2, {}},
        {15, "204000001", 2, {}},
        {15, "204000002", 2, {"NotifyAButton"}},
        {24, "21039", 1, {"Module58ButtonA"}},
        {24, "21039", 2, {"Module58ButtonB", "FeatureBButton"}},
        {24, "21039", 3, {"Module58Button"}},
        {19, "21039", 2, {"CloseButton"}},
    };
    for (const Case& c : cases) {
        auto item = Equipment(c.id, 1, 1);
        item->Container = c.container;
        w->record = item;
        w->kind = c.kind;
        w->BuildButtons();
        EXPECT_EQ(ButtonNames(*w), c.names) << "kind " << c.kind << " id " << c.id << " container " << c.container;
    }
    // Module58's button is 120 wide, the others 125.
    EXPECT_EQ(w->slots[ItemDetailWindow::Module58], nullptr);
    // The last row above was kind 19, which leaves no Module58 button to measure. Kind 24 with
    // container 1 builds it again, alone, so it is buttons[0].
    auto item = Equipment("21039", 1, 1);
    item->Container = 1;
    w->record = item;
    w->kind = 24;
    w->BuildButtons();
    EXPECT_EQ(w->buttons[0]->GetWidth(), 120);
}

// The development item table marks what using each item does: in the bag
// (kind 0) a stone has no use and gets neither the jump nor the use button,
// and a quick tap on it only shows the notice; equipment and a gem get the
// jump (put on, the socket window), a pack the use (it opens).
TEST_F(ItemWindows, TheBagOffersAUseOnlyForTheItemsTheDevelopmentTableGivesOne) {
    // The expected buttons depend on the item rows and on the module12 rows, so both development
    // tables are loaded before the window builds anything.
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable, framework::Json::Deserialize(test::DevConfigText("item.json.gz")));
    framework::ConfigTables::Instance().SetTableForTests(
        features::names::kModule12Table, framework::Json::Deserialize(test::DevConfigText("module12.json.gz")));
    // Reset once the table has been replaced, and again after it has been taken out at the end, so
    // that what was read from one table does not answer for another.
    Module12Config::ResetForTests();
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    ItemDetailWindow* w = Window();
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"200008", {"ChatLinkButton"}},                                           // a stone
        {"200001", {"GuardedJumpButton", "ChatLinkButton"}},                      // a sword
        {"260100101", {"GuardedJumpButton", "ChatLinkButton"}},                   // a gem
        {"209201", {"GuardedJumpButton", "ConfirmUseButton", "ChatLinkButton"}},  // a pack
    };
    // The records are built from the table by id and not by the Equipment helper, because the
    // buttons follow from what each row says about using the item. A row the table lacks stops the
    // test here with its id.
    for (const auto& [id, names] : cases) {
        auto item = ui::ItemUtil::GetItemDataFor(id);
        ASSERT_TRUE(item) << id;
        item->Container = 2;
        w->record = ui::ItemRef(item);
        w->kind = 0;
        w->BuildButtons();
        EXPECT_EQ(ButtonNames(*w), names) << id;
    }

    // The notice's wording comes from the text table, so this line has to be loaded before the tap
    // for the search in the label below to find it.
    framework::TextTable::Load("bag.no_use=该物品不能直接使用\n");
    auto cell = ui::UIFactory::AddChildComponent<BagSlotCell>(root->gameObject(), 0, 0, 0);
    cell->SetContextKind(0);  // the bag's
    auto stone = ui::ItemUtil::GetItemDataFor("200008");
    stone->Container = 2;
    stone->Index = 1;
    cell->SetData(ui::ItemRef(stone));
    // The two halves of a tap are called directly, the click first and then its delayed part, so
    // the test need not wait for ticks in between.
    cell->OnClick();
    cell->OnDelayedTap();
    auto& notices = ui::NoticeManager::Instance();
    // One notice has to be on screen already with none waiting behind it. This also guards the
    // label lookup below, which goes through active.back().
    ASSERT_TRUE(notices.queue.empty() && notices.active.size() == 1u && notices.active.back());
    auto label = notices.active.back()->gameObject()->GetComponentInChildren<uikit::UILabel>(true);
    ASSERT_TRUE(label);
    EXPECT_NE(label->GetText().find("该物品不能直接使用"), std::string::npos) << label->GetText();
    // The tables live in a singleton that TearDown does not clear by name, so the test takes its
    // own rows out again.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::JsonValue());
    framework::ConfigTables::Instance().SetTableForTests(features::names::kModule12Table, framework::JsonValue());
    Module12Config::ResetForTests();
}

// A press on a bag cell opens the item's window a few ticks later, unless
// the grid was dragged in between: then the press was a scroll.
TEST_F(ItemWindows, APressThatDragsTheBagGridScrollsAndOpensNoItem) {
    // Receives the cell's request to open an item and counts it instead of opening a window.
    // SelectionMode answers false, so a press means opening the item and not adding it to a
    // selection.
    struct Opens final : ui::IItemCellHooks {
        std::map<int32_t, ui::ItemRef> selection;
        int opened = 0;
        bool SelectionMode() override { return false; }
        std::map<int32_t, ui::ItemRef>& Selection() override { return selection; }
        void PutItem(const ui::ItemRef&) override {}
        void OpenForItem(int32_t, const ui::ItemRef&) override { ++opened; }
    } opens;
    engine::ScopedService<ui::IItemCellHooks> slot{&opens};
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root->gameObject(), 0, 0, 0);
    auto cell = ui::UIFactory::AddChildComponent<BagSlotCell>(root->gameObject(), 0, 0, 0);
    engine::test::Step(2);
    // The cell hangs under the root and on no page, so this map entry is what ties it to the
    // panel: the panel's drag reaches the pressed cell through it.
    panel->slotCells["Slot0"] = cell;
    auto item = ui::ItemUtil::BuildItemData("100301");
    ASSERT_TRUE(item);
    item->Container = 2;
    cell->SetContextKind(0);
    cell->SetData(ui::ItemRef(item));
    // Advances the event channels alone, without engine frames. Six ticks are enough for a waiting
    // press to open its item, so an unchanged count after six means the press was dropped and is
    // not merely late.
    auto ticks = [](int n) {
        for (int i = 0; i < n; ++i) framework::EventChannels::TickAll();
    };
    cell->OnPress();
    ticks(6);
    EXPECT_EQ(opens.opened, 1) << "a press alone opens the item";
    // The drag comes between the press and the ticks that would have opened the item. The count
    // therefore stays at 1 and the pressing flag is cleared, which lets the next press work as
    // usual.
    cell->OnPress();
    panel->OnGridDrag();
    ticks(6);
    EXPECT_EQ(opens.opened, 1) << "a dragged press opens nothing";
    EXPECT_FALSE(cell->pressing);
    cell->OnPress();
    ticks(6);
    EXPECT_EQ(opens.opened, 2) << "the next press is a press again";
    // The event camera's drag of the pressed cell itself (the kit sends it
    // past the drag threshold) drops the press too, where the grid cannot
    // move (its last page) and no drag of the grid is reported.
    cell->OnPress();
    // The flag is set by hand as if a click were waiting as well. The drag has to clear both the
    // press and the click, or the click would still act on the item after the finger has moved on.
    cell->clicked = true;
    uikit::UIEventRelay::Get(cell->gameObject())->OnDrag(engine::Vector2(0, 41));
    ticks(6);
    EXPECT_EQ(opens.opened, 2) << "a press that became a drag opens nothing";
    EXPECT_FALSE(cell->pressing);
    EXPECT_FALSE(cell->clicked) << "nor does it jump with the item";
    // The grid pages: a drag snaps to the next page, whose change builds
    // the page after it.
    ASSERT_TRUE(panel->grid);
    // The drags further down expect a whole page turn for a move of only part of a page, which
    // holds for a paged grid only.
    EXPECT_TRUE(panel->grid->IsPaged());
    // The pages lie side by side: a drag that moves the content part of a
    // page to the left turns to the next page, one to the right turns back.
    // The grid drags sideways only: it never moves up or down.
    ui::ScrollGrid& grid = *panel->grid;
    EXPECT_EQ(grid.DragPanel()->axisScale, engine::Vector3(1, 0, 0));
    // Each round runs one engine frame and one channel tick, so that movement and tick-driven work
    // advance together. Forty rounds let a page turn settle before the page number is read.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine::test::Step(1);
            framework::EventChannels::TickAll();
        }
    };
    // Starts in the middle, on page 4, so that the drags below have a neighbouring page on either
    // side.
    grid.ScrollToPage(4, true);
    frames(40);
    ASSERT_EQ(grid.GetPage(), 4);
    // A positive dx moves the content to the right and turns back, a negative one turns forward.
    // From page 4 the rows lead to 3, 2, 3 and 2 again. Each row starts from the page the one
    // before reached, so their order matters.
    struct Drag {
        float dx;
        int page;
    } drags[] = {{150, 3}, {150, 2}, {-150, 3}, {150, 2}};
    for (const Drag& d : drags) {
        engine::Transform* t = grid.PanelObject()->transform();
        // Moves the content by hand and then reports the end of the drag, which is what makes the
        // grid choose its page. The move is relative to the current position, so it works from
        // whichever page is showing.
        t->SetLocalPosition(t->localPosition() + engine::Vector3(d.dx, 0, 0));
        grid.OnDragFinished();
        frames(40);
        EXPECT_EQ(grid.GetPage(), d.page) << "dragged by " << d.dx;
    }
    // The pages built on a page change take presses and taps as the first.
    int later = 0;
    for (BagGridPage* page : panel->Pages())
        for (const auto& c : page->slotCellList) {
            ASSERT_TRUE(c && c->relay && c->collider);
            EXPECT_TRUE(c->relay->onPress && c->relay->onClick && c->collider->enabled()) << c->gameObject()->name();
            // Counts the cells on pages beyond the second. Without this count the loop would also
            // pass if those pages had never been built and only the first ones had been looked at.
            later += page->pageNumber > 2 ? 1 : 0;
        }
    EXPECT_GT(later, 0) << "the pages after the second were built";
}

// Show schedules its refresh only when there is a record to show. The rest of the test drives the
// model's angle, where only the sign of the drag counts: -3 adds ten degrees and 5 takes ten away.
TEST_F(ItemWindows, ShowWithoutARecordSchedulesNothingAndDraggingTurnsTheModelInTenDegreeSteps) {
    ItemDetailWindow* w = Window();
    w->Show(0, nullptr);
    EXPECT_FALSE(w->IsInvoking(ItemDetailWindow::kRefreshMethod));
    EXPECT_EQ(w->record, nullptr);
    w->Show(3, Equipment("21039", 1, 1));
    EXPECT_TRUE(w->IsInvoking(ItemDetailWindow::kRefreshMethod));

    // From 180, eighteen steps of ten reach 360, which is kept as a value of its own. The
    // nineteenth would give 370 and becomes 0. Going the other way, a step down from 0 lands on
    // 360.
    w->modelAngle = 180;
    std::vector<int32_t> angles;
    for (int i = 0; i < 19; ++i) {
        w->ApplyDrag(-3);
        angles.push_back(w->modelAngle);
    }
    EXPECT_EQ(angles[0], 190);
    EXPECT_EQ(angles[17], 360);
    EXPECT_EQ(angles[18], 0) << "370 is never reached";
    w->ApplyDrag(5);
    EXPECT_EQ(w->modelAngle, 360);
    w->ApplyDrag(0);
    EXPECT_EQ(w->modelAngle, 360) << "a zero delta keeps the angle";
}

// StateName looks up a list of three texts, so 0 to 2 are its valid states. State 3 is the first
// beyond the end, -1 lies before the start, and the largest 32-bit number covers a far stray
// value. All three give an empty name, while 2 gives the list's last text.
TEST(ItemPanels, AStateOutsideTheStateNamesGivesNoNameInsteadOfAFault) {
    framework::TextTable::Load("107000=可用\n107001=锁定\n107002=绑定");
    EXPECT_EQ(StateName(3), "");
    EXPECT_EQ(StateName(-1), "");
    EXPECT_EQ(StateName(2147483647), "");
    EXPECT_EQ(StateName(2), ui::ItemUtil::TextListA()[2]);
    EXPECT_EQ(ui::ItemUtil::TextListA().size(), 3u);
}

// This test runs without the fixture, so it sets up the globals and resets the guide itself at
// both ends. A name in the queue either opens its feature and passes straight on, or raises a
// guide and holds the queue there.
TEST(GuideQueue, ANameWhoseTipHasNoGuideOpensItsFeatureAndTheNextStartsAtOnce) {
    ui::GameGlobals::StaticInit();
    GuideSession::ResetForTests();
    // The third element of a row is what makes a guide. GuideA has only two, so nothing is shown
    // for it and the queue goes on. GuideB has one, so its tip stays up and it becomes the current
    // guide.
    framework::ConfigTables::Instance().SetTableForTests(
        "featuretip", framework::Json::Deserialize(R"({"GuideA": ["tipA", "pictureA"],
                                                        "GuideB": ["tipB", "pictureB", "guide"]})"));
    // Both names are dealt with inside this one call: no tick or frame runs before the checks
    // below, which find both features open.
    GuideSession::RunNextQueued(
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"GuideA", "GuideB"}));
    EXPECT_TRUE(ui::GameGlobals::OpenFeatures.contains("GuideA"));
    EXPECT_TRUE(ui::GameGlobals::OpenFeatures.contains("GuideB"));
    EXPECT_TRUE(FeatureIntroOverlay::shown) << "the guide's tip is up";
    EXPECT_TRUE(GuideSession::IsCurrent(std::string("GuideB")));
    // The tip is still up, so the overlay's class-wide state is reset before the guide is ended.
    // Otherwise it would carry over into a later test.
    FeatureIntroOverlay::ResetForTests();
    GuideSession::End();
    EXPECT_FALSE(GuideSession::IsActive());
    GuideSession::ResetForTests();
}

}  // namespace

namespace {

// The application object is shared and its list of opened addresses only has its size read here. A
// test therefore takes the count beforehand and compares the difference instead of expecting an
// absolute number.
std::size_t OpenedCount() { return platform::UIApplication::sharedApplication().openedURLs().size(); }

TEST(LinkWords, OnlyHttpAndHttpsAddressesCountAsWebAddresses) {
    struct Case {
        const char* word;
        bool web;
    };
    // The scheme is matched without regard to case, so HTTPS passes, and any scheme other than
    // http and https fails. A right scheme is not enough: a space or a quotation mark in the word,
    // or nothing after the slashes, makes it fail too. A plain window name is no web address
    // either.
    for (const Case& c : std::vector<Case>{{"http://game.example/news", true},
                                           {"https://game.example/a?b=1", true},
                                           {"HTTPS://game.example", true},
                                           {"javascript:alert(1)", false},
                                           {"file:///etc/passwd", false},
                                           {"ftp://game.example", false},
                                           {"http://a b", false},
                                           {"http://x\";rm -rf ~", false},
                                           {"http://", false},
                                           {"Module62Window_3", false}})
        EXPECT_EQ(LinkLabel::IsWebAddress(c.word), c.web) << c.word;
    // The map rule is a question of its own, apart from the address. 20000 allows links, 20001
    // does not, and 40104 does again, so the rule cannot be read as a single upper limit on the
    // map id.
    EXPECT_TRUE(LinkLabel::MapAllowsLinks(20000));
    EXPECT_FALSE(LinkLabel::MapAllowsLinks(20001));
    EXPECT_TRUE(LinkLabel::MapAllowsLinks(40104));
}

// Follows a tapped word through HandleWord, whose outcome says what became of it: refused, opened
// at once, waiting for an answer, or nothing. The number of opened addresses is checked beside the
// outcome, because the outcome alone does not show that nothing was opened.
TEST_F(ItemWindows, AnAddressFromAnotherPlayerAsksFirstAndOtherSchemesOpenNothing) {
    auto go = ui::UIFactory::CreateLabel(root->gameObject(), "http://game.example/x", 0, 0, 200, 30, 20)->gameObject();
    auto link = go->AddComponent<LinkLabel>();
    engine::test::Step(1);
    const std::size_t before = OpenedCount();

    EXPECT_EQ(link->HandleWord("file:///etc/passwd"), LinkLabel::Outcome::WebRefused);
    EXPECT_EQ(link->HandleWord("javascript:alert(1)"), LinkLabel::Outcome::WebRefused);
    EXPECT_EQ(OpenedCount(), before) << "nothing but http and https reaches the opener";

    EXPECT_EQ(link->HandleWord("https://game.example/x"), LinkLabel::Outcome::WebOpened);
    EXPECT_EQ(OpenedCount(), before + 1) << "the game's own text opens at once";

    // The flag belongs to the label and not to the word, so from here on the same label treats
    // each web address as one that needs a question first.
    link->fromOtherPlayer = true;
    EXPECT_EQ(link->HandleWord("https://other.example/y"), LinkLabel::Outcome::WebAsked);
    EXPECT_EQ(OpenedCount(), before + 1) << "another player's address waits for the answer";
    ASSERT_TRUE(ui::ConfirmDialog::isShowing);
    // Calls the dialog's first answer directly, as its button would. Only then does the address
    // reach the opener, and it is the address asked about, not the earlier one.
    ui::ConfirmDialog::firstCallback();
    EXPECT_EQ(OpenedCount(), before + 2);
    EXPECT_EQ(platform::UIApplication::sharedApplication().openedURLs().back(), "https://other.example/y");

    // The first word has only four fields, the second has five but a letter where a number
    // belongs. Both end as None and not as WebRefused, which is kept for words with an address
    // scheme that is not allowed.
    EXPECT_EQ(link->HandleWord("goto,1001,30,40"), LinkLabel::Outcome::None) << "a travel link needs five fields";
    EXPECT_EQ(link->HandleWord("goto,1001,x,40,0"), LinkLabel::Outcome::None);
}

// HandleCommand tells whether the text was the viewer's command, not whether a viewer was opened.
// With the setting off it still returns true for the command, so the caller treats the text as
// used up, yet no viewer appears.
TEST_F(ItemWindows, TheSceneTreeViewerNeedsTheDeveloperSetting) {
    scene::DeveloperSettings::Enabled = false;
    EXPECT_FALSE(SceneTreeViewer::HandleCommand("hello", root->gameObject()));
    EXPECT_TRUE(SceneTreeViewer::HandleCommand(SceneTreeViewer::kCommand, root->gameObject()));
    // A frame is run before looking, so that a viewer which only turned up with the next frame
    // would be found as well.
    engine::test::Step(1);
    EXPECT_FALSE(engine::FindObjectOfType<SceneTreeViewer>(true)) << "no viewer without the setting";

    scene::DeveloperSettings::Enabled = true;
    EXPECT_TRUE(SceneTreeViewer::HandleCommand(SceneTreeViewer::kCommand, root->gameObject()));
    engine::test::Step(2);
    auto viewer = engine::FindObjectOfType<SceneTreeViewer>(true);
    ASSERT_TRUE(viewer);
    EXPECT_GE(viewer->root->transform()->childCount(), 2) << "the top-level objects as rows";
    // The setting is class-wide, so it is switched off again here for the tests that follow.
    scene::DeveloperSettings::Enabled = false;
}

}  // namespace

namespace {

// Sends the mediator every notification it asked for and checks that each arrives without effect
// on the window. The four answers of Module48 are looked up by name because the total of fifteen
// would not show if one had been exchanged for another.
TEST_F(ItemWindows, TheDetailWindowsMediatorHearsItsFifteenNotificationsAndChangesNothing) {
    ItemDetailWindow* w = Window();
    ASSERT_TRUE(w->mediator);
    const std::vector<std::string> names = w->mediator->ListNotificationInterests();
    ASSERT_EQ(names.size(), 15u);
    for (const framework::NotificationDef<>& ack :
         {Module48Notes::AckA, Module48Notes::AckB, Module48Notes::AckC, Module48Notes::AckD})
        EXPECT_NE(std::find(names.begin(), names.end(), ack.Name()), names.end()) << ack.Name();
    // Kind 19 builds exactly one button, which gives a known state to compare with after all the
    // notifications have gone through.
    w->record = Equipment("21039", 1, 1);
    w->kind = 19;
    w->BuildButtons();
    // Each notification goes out with an empty body, so receiving one must not depend on finding
    // data in it.
    for (const std::string& name : names) framework::AppFacade::Instance().SendNotification(name, engine::Value());
    EXPECT_EQ(w->mediator->delivered, 15);
    EXPECT_EQ(w->buttons.size(), 1u) << "the view is untouched";
}

}  // namespace

namespace {

// Covers both ways out of the use window. An ordinary item sends the bag's use request with the
// chosen amount, while an item marked handedOver sends a message for a target instead. In both
// cases the quantity is kept between 1 and the item's count of 4.
TEST_F(ItemWindows, TheUseWindowKeepsTheQuantityWithinTheCountAndUsesThatMany) {
    ItemUseWindow::RegisterType();
    ItemUseWindow* w = ItemUseWindow::Instance();
    engine::test::Step(1);
    auto item = Equipment("23001", 4, 1);
    w->Show(item);
    // Show fills the window a little later and not within the call, so the test lets 0.2 seconds
    // pass before it reads the quantity.
    engine::test::StepFor(0.2);
    EXPECT_EQ(w->quantity, 1);
    // OnStepClick tells the buttons apart by the name of the object it is given, so a bare object
    // with the right name does for a button. The traced values are: minus keeps 1, six pluses give
    // 2, 3, 4 and then stay at 4, minus gives 3, maximum gives 4, and an unknown name changes
    // nothing.
    auto step = [&](const char* name, int times = 1) {
        auto go = engine::GameObject::Create(name);
        for (int i = 0; i < times; ++i) w->OnStepClick(go.get());
        engine::Object::Destroy(go.get());
        return w->quantity;
    };
    EXPECT_EQ(step(ItemUseWindow::kMinusName), 1) << "minus at 1 keeps 1";
    EXPECT_EQ(step(ItemUseWindow::kPlusName, 6), 4) << "plus stops at the count";
    EXPECT_EQ(step(ItemUseWindow::kMinusName), 3);
    EXPECT_EQ(step(ItemUseWindow::kMaximumName), 4);
    EXPECT_EQ(step("other"), 4);
    // Both possible notifications are recorded from before the first confirm, so a use sent the
    // wrong way, or sent both ways, shows up in the list.
    test::NotificationRecorder recorder({item_names::RequestMsg0032.Name(), item_names::UseOnTargetNote.Name()});
    w->Confirm();
    ASSERT_EQ(recorder.entries.size(), 1u);
    const BodyTable* body = recorder.Last<BodyTable>(item_names::RequestMsg0032.Name());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(BodyInt(*body, keys::Amount), 4);

    // A number typed into the field is held within the count as well (the
    // confirm closed the window: a new one opens).
    engine::test::Step(1);
    // Confirming closed the first window, so the old pointer must not be used any more. Instance
    // gives the window that takes its place, which starts again with its own Show.
    w = ItemUseWindow::Instance();
    engine::test::Step(1);
    w->Show(item);
    engine::test::StepFor(0.2);
    EXPECT_EQ(w->itemCell->GetShowMode(), ItemUseWindow::kCellShowMode);
    ASSERT_TRUE(w->quantityField);
    // The keypad hands over 9 for a stack of 4. The quantity and the figure in the field both have
    // to come back to 4, or the player would see one amount and use another.
    w->quantityField->OnKeypadValue(9);
    EXPECT_EQ(w->quantity, 4);
    EXPECT_EQ(w->quantityField->GetValue(), 4);
    w->quantityField->OnKeypadValue(2);
    EXPECT_EQ(w->quantity, 2);
    // An item handed over by the detail window is used on Module53's target.
    item->handedOver = true;
    // The target id lies above the 32-bit range, so the check on value3 further down fails if the
    // id is cut to 32 bits anywhere on its way into the message.
    ItemUseWindow::targetId = int64_t(1) << 40;
    w->Confirm();
    // The recorder still holds the request of the first confirm, so the full list shows that the
    // second confirm added only the note for the target.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{item_names::RequestMsg0032.Name(), item_names::UseOnTargetNote.Name()}))
        << "no second use of the bag";
    auto m = recorder.Last<std::shared_ptr<net::Msg0953>>(item_names::UseOnTargetNote.Name());
    ASSERT_TRUE(m && *m);
    EXPECT_EQ((*m)->value1, 23001);
    EXPECT_EQ((*m)->value2, 2);
    EXPECT_EQ((*m)->value3, int64_t(1) << 40);
    // Both fields are class-wide. The target is cleared and the window pointer dropped, so that a
    // later test does not start with this one's window.
    ItemUseWindow::targetId = 0;
    ItemUseWindow::instance = nullptr;
}

}  // namespace

namespace {

// A window the jump list opens beside: it keeps the list and is put back.
class JumpListHostWindow : public ui::WindowBase, public IJumpListHost {
public:
    // Keeps the pointer that the list hands over without owning it. The test compares it with the
    // window it opened.
    void KeepJumpList(JumpListWindow* window) override { kept = window; }
    void Reposition() override { ++repositioned; }
    JumpListWindow* kept = nullptr;
    // A count instead of a flag, so that putting the host back twice on closing would be noticed.
    int repositioned = 0;
};

// Goes through the whole life of the list: opened beside a host, switched between layouts, then
// closed. Closing has to undo what opening set up, which is the mediator, the selection mode and
// the host's changed place.
TEST_F(ItemWindows, TheJumpListWindowForwardsItsNotificationsAndClosesItsCompanions) {
    JumpListWindow::RegisterType();
    BagGridPanel::RegisterType();
    auto* w = dynamic_cast<JumpListWindow*>(ui::ComponentRegistry::Instance().Get(JumpListWindow::kRegistryName, true));
    ASSERT_NE(w, nullptr);
    auto hostObject = engine::GameObject::Create("JumpListHost");
    auto host = hostObject->AddComponent<JumpListHostWindow>();
    // The host is a class-wide handle and has to be set before Open, because opening picks the
    // layout by it and hands the list to the host.
    JumpListWindow::module81Host = engine::Handle<ui::WindowBase>(host.get());
    w->Open(0);
    engine::test::Step(3);
    ASSERT_TRUE(w->panel);
    EXPECT_EQ(host->kept, w) << "the host keeps the list";
    EXPECT_FALSE(w->panel->batchButton) << "beside a host the second layout";
    // Without a host the mode alone decides the layout: 12 builds the one with the batch button
    // and 13 removes that button again.
    JumpListWindow::module81Host = {};
    w->SetMode(12);
    EXPECT_TRUE(w->panel->batchButton) << "the first layout has the batch button";
    w->SetMode(13);
    EXPECT_FALSE(w->panel->batchButton) << "modes 13 and 14 take it away";
    EXPECT_EQ(w->panel->mode, 13);
    // The host is put back so that there is a window to move back on Close, and the selection mode
    // is switched on so that its being off afterwards is the work of Close.
    JumpListWindow::module81Host = engine::Handle<ui::WindowBase>(host.get());
    FeatureJumpDispatcher::Instance().selectionMode = true;

    // Recording starts only now, so the requests made while the window was opened are not counted
    // among those of closing.
    test::NotificationRecorder opens({framework::kWindowOpen.Name()});
    framework::AppFacade::Instance().SendNotification(item_names::RefreshAllNote.Name(), engine::Value());
    w->Close();
    ASSERT_EQ(opens.entries.size(), 3u);
    // The companions are closed in the order of their list. A closing request travels on the same
    // notification as an opening one and is told apart by its values, argument -1 and mode 2.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* r = opens.entries[i].body.TryAs<framework::WindowOpenRequest>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->windowName, jump_list_names::kCompanions[i]);
        EXPECT_EQ(r->openArgument, -1);
        EXPECT_EQ(r->mode, 2);
    }
    EXPECT_FALSE(framework::AppFacade::Instance().HasMediator(JumpListMediator::NAME));
    EXPECT_EQ(host->repositioned, 1) << "the host goes back to its place";
    EXPECT_FALSE(FeatureJumpDispatcher::Instance().selectionMode);
    // The mediator is gone, so this notification must find nobody who would still act on the
    // closed window.
    framework::AppFacade::Instance().SendNotification(item_names::RefreshAllNote.Name(), engine::Value());
    // The class-wide handle is let go before the host object is destroyed at once, so it does not
    // point to an object that is no longer there.
    JumpListWindow::module81Host = {};
    engine::Object::DestroyImmediate(hostObject.get());
}

}  // namespace

namespace {

TEST_F(ItemWindows, AMarkedButtonGivesARegionTwoUnitsSmallerAndClearingClosesTheGuideWindows) {
    auto button = ui::UIFactory::CreateWidget(root->gameObject(), "", 0, 0, 125, 60, 24);
    engine::test::Step(1);
    ui::RegisteredView::ResetStatics();
    // The marked region is measured at a content scale of 1, so the numbers below are the button's
    // own size less two: 125 gives 123 and 60 gives 58.
    framework::SceneContext::ContentScale = 1.0f;
    int taps = 0;
    // The callback is only stored in the region at this point. It runs when the region is tapped,
    // which the test does by calling it directly and finding one tap.
    auto region = GuideSession::Start(
        button->gameObject(), [&] { ++taps; }, 1, 0.01f);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->Width, 123);
    EXPECT_EQ(region->Height, 58);
    EXPECT_EQ(region->Kind, 1);
    region->Callback();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(GuideSession::Start(nullptr, nullptr, 1, 0.01f), nullptr) << "no target, no marker";

    // The guide window (the talk window) is closed first, then the others.
    test::NotificationRecorder opens({framework::kWindowOpen.Name()});
    // Reads the window names from everything recorded so far. The recorder is not emptied between
    // the two runs, so the second list begins with the names of the first.
    auto closed = [&] {
        std::vector<std::string> names;
        for (const auto& e : opens.entries) names.push_back(e.body.As<framework::WindowOpenRequest>().windowName);
        return names;
    };
    const std::string guide = features::names::kGuideWindowName;
    GuideSession::BeforeOpen();
    const std::string module46 = features::names::kModule46WindowName;
    EXPECT_EQ(closed(), (std::vector<std::string>{guide, module46})) << "Module43's is not open";
    // The flag decides whether Module43's window joins the ones to be closed. With it set, the
    // second run adds three names to the two of the first, five in all, and Module43's comes last.
    Module43Shared::windowOpen = true;
    GuideSession::BeforeOpen();
    Module43Shared::windowOpen = false;
    EXPECT_EQ(closed(),
              (std::vector<std::string>{guide, module46, guide, module46, features::names::kModule43WindowName}));
}

}  // namespace

namespace {

// OpenForItem has two gates. After any call that got through it blocks itself for a number of
// ticks, and an item on the open panel's list gets a notice instead of a window. ReEnable at the
// start lifts a block that an earlier test may have left.
TEST_F(ItemWindows, OpeningAnItemIsDebouncedForFifteenTicksAndAListedItemOnlyGetsANotice) {
    WindowOpenHelper::ReEnable();
    test::NotificationRecorder opens({framework::kWindowOpen.Name()});
    auto general = std::make_shared<framework::GeneralItemData>();
    general->IdText = "100301";
    WindowOpenHelper::OpenForItem(12, general);
    EXPECT_EQ(opens.entries.size(), 1u) << "the detail window is asked for";
    WindowOpenHelper::OpenForItem(12, general);
    EXPECT_EQ(opens.entries.size(), 1u) << "blocked";
    // After 14 ticks the helper is still blocked and after 16 it is ready. The two counts enclose
    // the moment of release without fixing the exact tick.
    for (int i = 0; i < 14; ++i) framework::EventChannels::TickAll();
    EXPECT_FALSE(WindowOpenHelper::ready);
    for (int i = 0; i < 2; ++i) framework::EventChannels::TickAll();
    EXPECT_TRUE(WindowOpenHelper::ready) << "fifteen ticks later";

    // By now the block is over, so it is the list and not the debounce that stops this call.
    // Taking the notice path blocks the helper again, which keeps repeated taps from piling up
    // notices.
    WindowOpenHelper::listedIds = [] { return std::vector<std::string>{"100301"}; };
    WindowOpenHelper::OpenForItem(12, general);
    EXPECT_EQ(opens.entries.size(), 1u) << "an item the open panel lists opens nothing";
    EXPECT_FALSE(WindowOpenHelper::ready) << "blocked after the notice as well";
    // The list is a class-wide function. Left in place, it would keep this id from opening in
    // later tests.
    WindowOpenHelper::listedIds = nullptr;
    WindowOpenHelper::ReEnable();
}

}  // namespace

namespace {

// Follows a drag from the lift to the drop. The first drag event lifts the cell: it moves under
// the drag root, grows to 1.1 and changes its show mode. Later events only move it, and the end of
// the drag announces the drop and restores the scale.
TEST_F(ItemWindows, ADraggedCellLiftsOnceFollowsTheFingerAndAnnouncesTheDrop) {
    DraggableItemCell::RegisterType();
    auto cell = ui::UIFactory::AddChildComponent<DraggableItemCell>(root->gameObject(), 0, 0, 0);
    cell->SetSize(70, 70);
    engine::test::Step(1);
    auto dragRoot = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    cell->dragRoot = dragRoot->transform();
    // The last drop is dated one second back, because a drag that comes too soon after a drop is
    // refused and the first drag here would otherwise depend on what ran before.
    DraggableItemCell::lastDropTime = engine::Time::realtimeSinceStartup() - 1.0f;

    cell->OnDrag({5, 5});
    EXPECT_FALSE(cell->dragging) << "a cell without data never drags";
    cell->SetOrClearData(Equipment("21039", 1, 1));
    // The event camera's calls reach the cell by name.
    cell->gameObject()->SendMessage("OnDrag", engine::Value(engine::Vector2(0, 0)));
    EXPECT_TRUE(cell->dragging);
    EXPECT_TRUE(cell->lifted);
    EXPECT_EQ(cell->GetShowMode(), DraggableItemCell::kLiftedShowMode);
    EXPECT_EQ(cell->transform()->parent(), dragRoot->transform());
    EXPECT_EQ(cell->transform()->localScale(), engine::Vector3(1.1f, 1.1f, 1.1f));
    // Taken after the lift, because the cell has changed its parent by then and its local position
    // is counted from the drag root.
    const engine::Vector3 start = cell->transform()->localPosition();
    // Screen pixels become interface units: at two pixels a unit the cell moves half as far.
    const float savedScale = framework::SceneContext::UiScale;
    framework::SceneContext::UiScale = 2.0f;
    // The finger's move of 8 and -12 pixels is divided by the scale of 2, so the cell moves by 4
    // and -6 units. The scale is a global value and is restored straight afterwards.
    cell->OnDrag({8, -12});
    framework::SceneContext::UiScale = savedScale;
    EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3(start.x + 4, start.y - 6, 0));

    test::NotificationRecorder drops({DraggableItemCell::DropNote.Name()});
    cell->gameObject()->SendMessage("OnDragEnd");
    ASSERT_EQ(drops.entries.size(), 1u);
    EXPECT_EQ(drops.Last<BodyTable>(DraggableItemCell::DropNote.Name())->size(), 1u);
    EXPECT_EQ(cell->transform()->localScale(), engine::Vector3(1, 1, 1));
    // The first end of the drag has already cleared the dragging state, so a second end finds
    // nothing to drop and announces nothing.
    cell->OnDragEnd();
    EXPECT_EQ(drops.entries.size(), 1u) << "no drag, no drop";
    // The cell still has its data, so the refusal comes from the drop a moment ago and not from an
    // empty cell.
    cell->OnDrag({1, 1});
    EXPECT_FALSE(cell->dragging) << "the pause after a drop";
}

}  // namespace

namespace {

// Records which panels the guide asks for. RefreshOpen answers true for ids in the open set, which
// tells the guide that a panel is already there and no second one is needed. IsUsable says yes to
// each id, so only the guide's own rules decide.
struct Panels final : IGuideItemPanels {
    void Show(const std::string& id, const std::string&, bool, bool, bool) override { shown.push_back(id); }
    bool RefreshOpen(const std::string& id) override { return open.count(id) > 0; }
    bool IsUsable(const std::string&) override { return true; }
    std::vector<std::string> shown;
    std::set<std::string> open;
};

// Gains are collected first and shown later: OnItemGained adds to a waiting list, AfterItemsGained
// thins it out, and ticks then raise the panels one item at a time.
TEST_F(ItemWindows, GainedItemsRaiseOnePanelPerIdAfterTheBatch) {
    Panels panels;
    engine::ScopedService<IGuideItemPanels> slot(&panels);
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer->MapId = 10001;
    GuideSession::usableItemIds = {"21039", "21088"};
    // 22001 is not among the usable ids and is left out at once. The repeated 21039 stays on the
    // list three times, since duplicates are removed only when the batch ends.
    for (const char* id : {"21039", "21088", "21039", "22001", "21039"}) GuideSession::OnItemGained(id);
    EXPECT_EQ(GuideSession::pendingItems, (std::vector<std::string>{"21039", "21088", "21039", "21039"}));
    GuideSession::AfterItemsGained();
    EXPECT_EQ(GuideSession::pendingItems, (std::vector<std::string>{"21039", "21088"})) << "first of each id, in place";
    // Marked as open after the batch but before the ticks, so the guide learns of it when it comes
    // to raise the panel. Of the two waiting ids only 21039 is then shown.
    panels.open = {"21088"};
    for (int i = 0; i < 21; ++i) framework::EventChannels::TickAll();
    EXPECT_EQ(panels.shown, (std::vector<std::string>{"21039"})) << "the open panel is refreshed instead";

    GuideSession::jumpItem = "21088";
    GuideSession::pendingItems.clear();
    GuideSession::OnItemGained("21088");
    EXPECT_TRUE(GuideSession::pendingItems.empty()) << "the item acted on through a jump is ignored";
    // The map is set outside the range and the jump item cleared first, so the map is the only
    // reason left for ignoring the item.
    framework::DataManager::Instance().LocalPlayer->MapId = 30001;
    GuideSession::jumpItem.clear();
    GuideSession::OnItemGained("21088");
    EXPECT_TRUE(GuideSession::pendingItems.empty()) << "usable items only on maps 10000-19999";
    framework::DataManager::Instance().LocalPlayer.reset();
}

// A cost text names items the player may lack: tapping it opens the detail
// window of the item as the tables define it, with or without a bag list.
TEST_F(ItemWindows, TappingACostTextOpensTheTableItemEvenWhenTheBagHasNone) {
    // The item exists in the table only. No bag list is loaded in this test, so the record to show
    // has to be made from the table row.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "100501": {"name": "灵石", "type": 4, "quality": 2}})"));
    WindowOpenHelper::ReEnable();
    test::NotificationRecorder opens({framework::kWindowOpen.Name()});
    TheItemCatalogService().OpenForItem(12, "100501");
    EXPECT_EQ(opens.entries.size(), 1u) << "opened before any bag list";
    // Lifts the block left by the first opening. Without it the empty id would be stopped by the
    // debounce, and the test would say nothing about the id itself.
    WindowOpenHelper::ReEnable();
    TheItemCatalogService().OpenForItem(12, "");
    EXPECT_EQ(opens.entries.size(), 1u) << "an empty id opens nothing";
    WindowOpenHelper::ReEnable();
}

// The first equipment and better equipment go by the own equipment store
// (not the worn table): the first equipment gets its guided panel while its
// part is empty; equipment for the own class is better on an empty part and
// not when it scores only as well as the stored one.
TEST_F(ItemWindows, GainedEquipmentIsJudgedByTheOwnEquipmentStore) {
    // Both rows are for part 1 at level 1 and differ in their model, the value that sets the class
    // an item is made for. The class is therefore the only thing that tells them apart in the
    // checks below.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "1300101": {"name": "青衫", "type": 1, "model": 1, "level": 1},
        "1300102": {"name": "霓裳", "type": 1, "model": 2, "level": 1}})"));
    Panels panels;
    engine::ScopedService<IGuideItemPanels> slot(&panels);
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    // The worn table has something on part 1 while the equipment store stays empty. If the guide
    // looked here, the part would count as taken and the first case would raise no panel.
    own->ItemsA[1] = ui::ItemUtil::GetItemData("1300102");
    GuideSession::firstEquipId = 1300101;
    struct Case {
        bool partStored;
        const char* gained;
        std::vector<std::string> panel, pending;
    };
    // The three rows are the first equipment on an empty part, which gets its panel, the same with
    // the part already stored, which gets none, and equipment of another class, which gets neither
    // a panel nor a place in the waiting list.
    for (const Case& c :
         {Case{false, "1300101", {"1300101"}, {}}, Case{true, "1300101", {}, {}}, Case{false, "1300102", {}, {}}}) {
        // Panels, waiting list and guide name are emptied for each row along with the store, so a
        // result cannot come from the row before.
        EquipStore::Table.clear();
        if (c.partStored) EquipStore::Table[1] = ui::ItemUtil::GetItemData("1300101");
        panels.shown.clear();
        GuideSession::pendingItems.clear();
        GuideSession::guideName.reset();
        GuideSession::OnItemGained(c.gained);
        EXPECT_EQ(panels.shown, c.panel) << c.gained << " " << c.partStored;
        EXPECT_EQ(GuideSession::pendingItems, c.pending) << c.gained << " " << c.partStored;
    }
    EXPECT_EQ(GuideSession::guideName, std::nullopt);
    // With the first-equipment rule switched off, the last checks ask about the comparison alone:
    // an empty part counts as an improvement, while an equal score does not.
    GuideSession::firstEquipId = 0;
    EquipStore::Table.clear();
    EXPECT_TRUE(GuideSession::IsBetterEquipment("1300101")) << "an empty part";
    EquipStore::Table[1] = ui::ItemUtil::GetItemData("1300101");
    EXPECT_FALSE(GuideSession::IsBetterEquipment("1300101")) << "the same score is not better";
    EXPECT_FALSE(GuideSession::IsBetterEquipment("1300102")) << "another class";
    EquipStore::Table.clear();
    GuideSession::ResetForTests();
    framework::DataManager::Instance().LocalPlayer.reset();
    // This test replaced the item table with its own two rows, so the usual test configuration is
    // loaded again.
    test::SetItemConfig();
}

}  // namespace

namespace {

// Counts the direct children of that name and does not look deeper. A result of 1 after a repeated
// show tells that the old object was replaced and not joined by a second one.
int CountChildren(engine::GameObject* parent, const std::string& name) {
    int n = 0;
    for (int i = 0; i < parent->transform()->childCount(); ++i)
        if (parent->transform()->GetChild(i)->gameObject()->name() == name) ++n;
    return n;
}

// Walks the tip window through its states: hidden after opening, unchanged by a show without the
// pending record, sized by its content, and rebuilt for each new item.
TEST_F(ItemWindows, TheTipWindowSizesToItsPanelShowsOneModelAndClosesOnATapOutside) {
    Module88TipView::RegisterType();
    auto* w =
        dynamic_cast<Module88TipView*>(ui::ComponentRegistry::Instance().Get(Module88TipView::kRegistryName, true));
    ASSERT_NE(w, nullptr);
    w->Open(0);
    engine::test::Step(1);
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "hidden until an item is shown";

    auto general = std::make_shared<framework::GeneralItemData>();
    general->IdText = "100301";
    w->Show(general, nullptr);
    engine::test::StepFor(0.2);
    EXPECT_EQ(w->item, nullptr) << "without the pending record nothing changes";
    EXPECT_FALSE(w->gameObject()->activeSelf());

    // The frame is ten units higher than its content and stands at half its height, counted in
    // whole units: 190 gives 200 and y 100, and 91 gives 101 and y 50, not 50.5.
    for (auto [content, height, y] : {std::tuple{190, 200, 100.0f}, {91, 101, 50.0f}}) {
        w->SetContentHeight(content);
        EXPECT_EQ(w->GetWidth(), 350);
        EXPECT_EQ(w->GetHeight(), height);
        EXPECT_FLOAT_EQ(w->transform()->localPosition().y, y);
        EXPECT_FLOAT_EQ(w->transform()->localPosition().z, -10);
    }

    auto pending = std::make_shared<PendingItemOpen>(PendingItemOpen{Equipment("100302", 1, 1), 3});
    // Two items follow each other in the same window, so the second round finds the model of the
    // first. The extra frames run before the children are counted, when the replaced model has to
    // be gone.
    for (const char* id : {"100301", "100303"}) {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->IdText = id;
        w->Show(item, pending);
        engine::test::StepFor(0.2);
        engine::test::Step(2);
        EXPECT_TRUE(w->gameObject()->activeSelf()) << id;
        ASSERT_TRUE(w->generalModel) << id;
        EXPECT_EQ(CountChildren(w->gameObject(), Module88TipView::kModelName), 1) << id;
    }
    // The preview range builds nothing; a second-list item takes the other builder.
    auto preview = std::make_shared<framework::GeneralItemData>();
    preview->IdText = "103000001";
    w->Show(preview, pending);
    engine::test::StepFor(0.2);
    EXPECT_FALSE(w->generalModel);
    auto listed = std::make_shared<framework::GeneralItemData>();
    listed->IdText = "100301";
    listed->Container = Module88TipView::kSecondBuilderList;
    w->Show(listed, pending);
    engine::test::StepFor(0.2);
    EXPECT_FALSE(w->generalModel);
    EXPECT_TRUE(w->secondModel);

    ASSERT_TRUE(w->isOpen);
    w->OnTapOutside(nullptr);
    EXPECT_FALSE(w->isOpen);
}

}  // namespace

namespace {

// A module's body: records what it was handed.
struct FakeBody : engine::MonoBehaviour {
    // The body shares the item with the window and keeps a plain pointer to its owner, the window
    // that holds it.
    std::shared_ptr<framework::ItemData> item;
    DetailPanelHost* owner = nullptr;
};
// Tests of this kind decide whether a registered body takes an item. This one goes by the
// container, the next by the marker in the id, so each window's body can be triggered on its own.
bool InListSeven(const framework::ItemData& item) { return item.Container == 7; }
bool Marked(const framework::ItemData& item) { return ui::ItemUtil::HasMarker(item.IdText); }
// The factory adds its component to an object it is given. It does not create or name that object,
// so the name checked below comes from the registration.
engine::Handle<engine::MonoBehaviour> CreateFake(engine::GameObject& go,
                                                 const std::shared_ptr<framework::ItemData>& item,
                                                 DetailPanelHost& owner) {
    auto body = go.AddComponent<FakeBody>();
    body->item = item;
    body->owner = &owner;
    return engine::Handle<engine::MonoBehaviour>(body.get());
}

// Registered bodies are kept per window in a class-wide list. When an entry's test matches the
// item, the window builds that body in place of its usual panel, and it drops the body again when
// the next item does not match.
TEST_F(ItemWindows, ARegisteredBodyReplacesTheUsualPanelOfBothItemWindowsForTheItemsItsTestMatches) {
    ItemDetailBodies::Add(ItemDetailBodies::Owner::Tip, {"FakeTipBody", &InListSeven, &CreateFake});
    // Adding the same name twice must not lead to two bodies, which the count of 1 further down
    // shows. The entry after it matches the same items but has no factory, so it cannot be the one
    // that supplies the body.
    ItemDetailBodies::Add(ItemDetailBodies::Owner::Tip, {"FakeTipBody", &InListSeven, &CreateFake});
    ItemDetailBodies::Add(ItemDetailBodies::Owner::Tip, {"NoFactory", &InListSeven, nullptr});
    ItemDetailBodies::Add(ItemDetailBodies::Owner::Detail, {"FakeDetailBody", &Marked, &CreateFake});
    // Removes the entries in a destructor, because a failing ASSERT leaves the test early and
    // would skip ordinary lines at its end. The entries would then answer in later tests.
    struct Cleanup {
        ~Cleanup() {
            ItemDetailBodies::Remove(ItemDetailBodies::Owner::Tip, "FakeTipBody");
            ItemDetailBodies::Remove(ItemDetailBodies::Owner::Detail, "FakeDetailBody");
        }
    } cleanup;

    Module88TipView::RegisterType();
    auto* tip =
        dynamic_cast<Module88TipView*>(ui::ComponentRegistry::Instance().Get(Module88TipView::kRegistryName, true));
    ASSERT_NE(tip, nullptr);
    tip->Open(0);
    engine::test::Step(1);
    auto pending = std::make_shared<PendingItemOpen>(PendingItemOpen{Equipment("100302", 1, 1), 3});
    auto listed = std::make_shared<framework::GeneralItemData>();
    listed->IdText = "100301";
    listed->Container = 7;
    // The second round shows the same item again and must find one body, with the one of the first
    // round gone.
    for (int round = 0; round < 2; ++round) {
        tip->Show(listed, pending);
        engine::test::StepFor(0.2);
        ASSERT_TRUE(tip->bodyPanel) << round;
        auto* body = dynamic_cast<FakeBody*>(tip->bodyPanel.get());
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->item, listed);
        EXPECT_EQ(body->owner, tip);
        EXPECT_EQ(body->gameObject()->name(), "FakeTipBody");
        EXPECT_FLOAT_EQ(body->transform()->localPosition().z, -0.1f);
        EXPECT_EQ(CountChildren(tip->gameObject(), "FakeTipBody"), 1) << "a new show replaces the body";
        EXPECT_FALSE(tip->secondModel) << "the usual panel is not built";
    }
    auto plain = std::make_shared<framework::GeneralItemData>();
    plain->IdText = "100303";
    tip->Show(plain, pending);
    engine::test::StepFor(0.2);
    EXPECT_FALSE(tip->bodyPanel);
    EXPECT_TRUE(tip->generalModel);

    ItemDetailWindow* detail = Window();
    auto marked = std::make_shared<framework::GeneralItemData>();
    marked->IdText = std::string(ui::ItemUtil::kMarker) + "1";
    detail->record = marked;
    // Called twice in a row with no frame between, as a repeated refresh would do. One body must
    // be left after the frame that follows.
    detail->ShowDetailPanel();
    detail->ShowDetailPanel();
    engine::test::Step(1);
    ASSERT_TRUE(detail->markerPanel);
    EXPECT_EQ(CountChildren(detail->gameObject(), "FakeDetailBody"), 1);
    EXPECT_FLOAT_EQ(detail->markerPanel->transform()->localPosition().z, -100);
    EXPECT_EQ(detail->pickName, "FakeDetailBody");
    auto box = detail->markerPanel->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->center(), engine::Vector3(120, -270, -10));
    EXPECT_EQ(box->size(), engine::Vector3(200, 180, 0));
    detail->record = Equipment("21039", 1, 1);
    detail->ShowDetailPanel();
    EXPECT_FALSE(detail->markerPanel) << "an unmarked item drops the body";
}

// An item for an equipment part that holds an item opens beside the held
// one only when the class it is made for (its row's value) is the own
// character's class; the own entity kind plays no part.
using OpenedWindows = testsupport::RecordingWindows;

// The marked items' slots are the holding module's: an item in the slot
// of the marked item's last digit is compared with, unless the mode is 1 or 5.
struct OneMarkedSlot final : IMarkedItemSlots {
    // Only slot 2 holds an item, so a comparison can come about only when the marked item leads to
    // exactly that slot.
    std::shared_ptr<framework::ItemData> InSlot(int32_t slot) override { return slot == 2 ? held : nullptr; }
    std::shared_ptr<framework::ItemData> held = std::make_shared<framework::GeneralItemData>();
};

// The id 182500003 finds the item in slot 2, one less than its last digit, while 182500004 leads
// elsewhere and is shown alone. With a matching slot the mode decides: 0 and 2 compare, 1 and 5 do
// not.
TEST_F(ItemWindows, AMarkedItemIsComparedWithTheItemInItsSlotByMode) {
    Module88TipView::RegisterType();
    OpenedWindows windows;
    // The recording registry takes the place of the real one for this test, so requests to open a
    // window are noted and not carried out.
    engine::ScopedService<framework::IViewRegistry> windowSlot{&windows};
    ASSERT_NE(ui::ComponentRegistry::Instance().Get(WindowOpenHelper::kTipWindowName, true), nullptr);
    OneMarkedSlot slots;
    engine::ScopedService<IMarkedItemSlots> slotService{&slots};
    const struct {
        const char* id;
        int32_t mode;
        bool beside;
    } cases[] = {{"182500003", 0, true},
                 {"182500003", 2, true},
                 {"182500003", 1, false},
                 {"182500003", 5, false},
                 {"182500004", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " mode " + std::to_string(c.mode));
        // The opener and the debounce are reset for each row. Otherwise the name from the row
        // before would still be there, or the call would be blocked.
        ui::DelayedWindowOpener::ResetForTests();
        WindowOpenHelper::ReEnable();
        auto item = std::make_shared<framework::GeneralItemData>();
        item->IdText = c.id;
        WindowOpenHelper::OpenForItem(c.mode, item);
        // The opener's first name is filled only when two windows are to stand side by side, and
        // then it is the tip window. An empty name means that the item opens on its own.
        EXPECT_EQ(ui::DelayedWindowOpener::Instance()->firstName,
                  c.beside ? WindowOpenHelper::kTipWindowName : std::string());
    }
    WindowOpenHelper::ReEnable();
    ui::DelayedWindowOpener::ResetForTests();
}

TEST_F(ItemWindows, AnItemOfTheOwnClassForAHeldPartOpensBesideTheHeldOne) {
    Module88TipView::RegisterType();
    OpenedWindows windows;
    engine::ScopedService<framework::IViewRegistry> windowSlot{&windows};
    ASSERT_NE(ui::ComponentRegistry::Instance().Get(WindowOpenHelper::kTipWindowName, true), nullptr);
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "2500001": {"name": "青锋剑", "type": 3, "model": 2},
        "2500002": {"name": "赤霄剑", "type": 3, "model": 1}})"));
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The class is 2, which matches the model of 2500001 and not that of 2500002. The entity kind
    // is set to an unrelated value, so a comparison that used it by mistake would fail in the
    // first row.
    own->Field6 = 2;
    own->Kind = framework::EntityKind::Kind262;
    framework::DataManager::Instance().LocalPlayer = own;
    auto held = std::make_shared<framework::GeneralItemData>();
    held->IdText = "2500009";
    // Both rows of the table have type 3, so this is the part they are compared with. The held
    // item needs no table row of its own for the test.
    own->ItemsA[3] = held;
    const struct {
        const char* id;
        bool beside;
    } cases[] = {{"2500001", true}, {"2500002", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ui::DelayedWindowOpener::ResetForTests();
        WindowOpenHelper::ReEnable();
        auto item = ui::ItemUtil::BuildItemData(c.id);
        ASSERT_TRUE(item);
        WindowOpenHelper::OpenForItem(12, item);
        EXPECT_EQ(ui::DelayedWindowOpener::Instance()->firstName,
                  c.beside ? WindowOpenHelper::kTipWindowName : std::string());
        // Without a comparison the detail window has to be opened directly, and it must be the
        // only window asked for.
        if (!c.beside) EXPECT_EQ(windows.opened, (std::vector<std::string>{WindowOpenHelper::kDetailWindowName}));
        windows.opened.clear();
    }
    WindowOpenHelper::ReEnable();
    ui::DelayedWindowOpener::ResetForTests();
    framework::DataManager::Instance().LocalPlayer.reset();
}

// Fills in the opener's fields as a paired opening would and arranges the pair at once, without
// its delay. The tip receives the held item together with the pending record, and the detail
// window receives the pending item and its kind, 5.
TEST_F(ItemWindows, ThePairOpenerHandsTheTipTheHeldItemAndTheDetailThePendingOne) {
    Module88TipView::RegisterType();
    auto held = std::make_shared<framework::GeneralItemData>();
    held->IdText = "100302";
    auto pending = std::make_shared<PendingItemOpen>(PendingItemOpen{Equipment("100301", 1, 1), 5});
    ui::DelayedWindowOpener* opener = ui::DelayedWindowOpener::Instance();
    opener->firstName = Module88TipView::kRegistryName;
    opener->secondName = ItemDetailWindow::kRegistryName;
    opener->item = engine::Value(std::shared_ptr<framework::ItemData>(held));
    opener->context = ui::OpenPairContext{engine::Value(pending), 5};
    opener->hasContext = true;
    opener->ArrangePair();
    auto* tip =
        dynamic_cast<Module88TipView*>(ui::ComponentRegistry::Instance().Get(Module88TipView::kRegistryName, false));
    auto* detail =
        dynamic_cast<ItemDetailWindow*>(ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, false));
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(tip->item, held);
    EXPECT_EQ(tip->pending, pending);
    EXPECT_EQ(detail->record, pending->item);
    EXPECT_EQ(detail->kind, 5);
    ui::DelayedWindowOpener::ResetForTests();
}

}  // namespace

namespace {

// Answers the stat tip's question about the equipment store: mode 0 leads to the long form and
// mode 1 to the short one. The popup asks on each Show, so changing the field between two calls is
// enough.
struct StoreMode final : IStatTipHost {
    int32_t EquipStoreMode() const override { return mode; }
    int32_t mode = 0;
};

TEST_F(ItemWindows, TheStatTipListsALevelAndItsNextOrTheLastLevelsShortFooter) {
    StatTipPopup::RegisterType();
    framework::TextTable::Load(std::string("100563=满级\n") + names::kStatTipTextLevel + "=等级" + "\n" +
                               names::kStatTipTextMax + "=已满" + "\n" + names::kStatTipTextNext + "=升级" + "\n" +
                               names::kStatTipTextColon + "=：");
    Module62Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(names::kModule62Table,
                                                         framework::Json::Deserialize(R"({"setLevels": {
            "3": {"stats": {"a": 12, "b": 0, "c": "7"}},
            "4": {"stats": {"a": 15}}}})"));
    StoreMode store;
    engine::ScopedService<IStatTipHost> storeSlot{&store};
    StatTipPopup* popup = StatTipPopup::Instance();
    ASSERT_EQ(StatTipPopup::Instance(), popup);

    // Shows level 3 with 4 as its next level and the amounts 100 and 200. The stat given as the
    // text "7" is listed like a number, the one with value 0 is left out, and level 4's value 15
    // appears in the text for the next level.
    popup->Show(StatTipRecord{3, 0, 4, 100, 200, false});
    EXPECT_EQ(popup->width, 310);
    EXPECT_NE(popup->bodyText.find("[00ff00]12"), std::string::npos);
    EXPECT_EQ(popup->bodyText.find("[00ff00]0"), std::string::npos) << "a zero stat is left out";
    EXPECT_NE(popup->bodyText.find("[00ff00]7"), std::string::npos);
    EXPECT_NE(popup->headerText.find("等级3 (100/12)"), std::string::npos) << popup->headerText;
    EXPECT_NE(popup->footerText.find("200"), std::string::npos);
    EXPECT_NE(popup->nextText.find("[00ff00]15"), std::string::npos);

    store.mode = 1;
    // A next level of 0 means there is none. The text for it stays empty and the footer says that
    // the last level has been reached, while mode 1 shortens the header.
    popup->Show(StatTipRecord{3, 0, 0, 100, 200, false});
    EXPECT_EQ(popup->width, 310);
    EXPECT_TRUE(popup->nextText.empty());
    EXPECT_EQ(popup->headerText.rfind(names::kStatTipPrefixB, 0), 0u) << "the second separator";
    EXPECT_EQ(popup->headerText.find("100"), std::string::npos) << "no amount in the short header";
    EXPECT_NE(popup->footerText.find("满级"), std::string::npos);

    // The record's second value blocks the popup. The call before had filled it, so the zero width
    // and the empty body show that Show clears the old text before it decides whether to go on.
    popup->Show(StatTipRecord{3, 1, 4, 100, 200, false});
    EXPECT_EQ(popup->width, 0) << "blocked";
    EXPECT_TRUE(popup->bodyText.empty());
    // Level 9 has no entry in the table, so the composition stops without a width, just as when
    // blocked.
    popup->Show(StatTipRecord{9, 0, 0, 1, 2, false});
    EXPECT_EQ(popup->width, 0) << "a missing level ends the composition";

    popup->Show(StatTipRecord{3, 0, 0, 100, 200, false});
    engine::test::Step(2);
    ASSERT_TRUE(popup->background);
    EXPECT_EQ(popup->background->GetWidth(), 310);
    // The cursor runs downwards and is negative, so its absolute value is the height used by the
    // text. The frame adds 80 units to it.
    EXPECT_EQ(popup->background->GetHeight(), std::abs(popup->cursorY) + 80);
    popup->Close(nullptr);
    engine::test::Step(1);
    // The popup is a single instance. Its handle is empty one frame after closing, so the next
    // call to Instance makes a new one.
    EXPECT_FALSE(StatTipPopup::instance);
    Module62Data::ResetForTests();
}

// A next level of many stats runs past the 80 units the frame keeps under
// its first line: the frame grows to hold its last line.
TEST_F(ItemWindows, TheStatTipFrameHoldsEveryLineOfALongNextLevel) {
    StatTipPopup::RegisterType();
    framework::TextTable::Load(std::string(names::kStatTipTextLevel) + "=等级\n" + names::kStatTipTextNext + "=升级\n" +
                               names::kStatTipTextColon + "=：");
    Module62Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(names::kModule62Table,
                                                         framework::Json::Deserialize(R"({"setLevels": {
            "1": {"stats": {"a": 1}},
            "2": {"stats": {"a": 2, "b": 3, "c": 4, "d": 5, "e": 6}}}})"));
    StoreMode store;
    engine::ScopedService<IStatTipHost> storeSlot{&store};
    StatTipPopup* popup = StatTipPopup::Instance();
    popup->Show(StatTipRecord{1, 0, 2, 0, 12, false});
    engine::test::Step(2);
    ASSERT_TRUE(popup->background && popup->nextLabel);
    // Positions go down with negative y, so the negated y is the distance of the label's top from
    // the popup's origin. Adding the printed height gives its lower edge.
    const float nextBottom = -popup->nextLabel->transform()->localPosition().y + popup->nextLabel->GetPrintedSize().y;
    // Makes sure first that the text really is longer than the fixed margin allows. With a shorter
    // text the check after it would pass without the frame having grown.
    EXPECT_GT(nextBottom, std::abs(popup->cursorY) + 80) << "five lines run past the frame's fixed margin";
    EXPECT_GE(float(popup->background->GetHeight()), nextBottom + StatTipPopup::kBottomMargin);
    popup->Close(nullptr);
    engine::test::Step(1);
    Module62Data::ResetForTests();
}

TEST_F(ItemWindows, TheStatTipTakesItsShortFormWhileTheEquipmentSetBonusHolds) {
    // The character module's set state, as the client installs it.
    StatTipPopup::RegisterType();
    framework::TextTable::Load(std::string("100563=满级\n") + names::kStatTipTextLevel + "=等级");
    Module62Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        names::kModule62Table, framework::Json::Deserialize(R"({"setLevels": {"3": {"stats": {"a": 12}}}})"));
    InstallModule78Services();
    Module78Helper::ResetForTests();
    StatTipPopup* popup = StatTipPopup::Instance();
    // The state is switched on and off again. The third round shows that the popup reads it anew
    // on each Show and does not stay in the short form.
    for (const int32_t setActive : {0, 1, 0}) {
        Module78Helper::SetState.setActive = setActive;
        popup->Show(StatTipRecord{3, 0, 0, 100, 200, false});
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the header begins with the second separator, the mark of the short form.
        const bool shortForm = popup->headerText.rfind(names::kStatTipPrefixB, 0) == 0;
        EXPECT_EQ(shortForm, setActive == 1) << popup->headerText;
        EXPECT_EQ(popup->headerText.find("100") == std::string::npos, setActive == 1) << popup->headerText;
    }
    Module78Helper::ResetForTests();
    Module62Data::ResetForTests();
    popup->Close(nullptr);
    engine::test::Step(1);
}

}  // namespace

// The detail window's buttons that hand the record on, through the routes
// the client installs: each module's window gets the record.
TEST_F(ItemWindows, TheDetailButtonsHandTheRecordToTheModulesWindows) {
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    ItemDetailWindow* w = Window();
    namespace dn = detail_names;
    // Sets up the window for one kind, rebuilds its buttons and presses the one in the given slot.
    // A failing ASSERT in here leaves only this lambda and not the test, so the checks after a
    // failed press still run.
    auto press = [&](int32_t kind, int32_t slot, const ui::ItemRef& record) {
        w->record = record;
        w->kind = kind;
        w->BuildButtons();
        ASSERT_TRUE(w->slots[std::size_t(slot)]) << "kind " << kind << " has no button " << slot;
        w->OnButton(w->slots[std::size_t(slot)]->gameObject());
    };
    // One recorder listens for three different notifications through the whole test. Its list
    // keeps growing, so the later checks ask for the last one of a given name.
    test::NotificationRecorder heard({dn::Q1, ItemDetailRequests::Module58Insert.Name(), ChatSendLink.Name()});

    // Module88's button: the item use window asks how many.
    auto stack = Equipment("21039", 4, 1);
    // The pressed button passes the record itself and no copy, and marks it handedOver. That mark
    // is what makes the use window send its message for a target when confirmed.
    press(34, ItemDetailWindow::Module88, stack);
    ASSERT_TRUE(ItemUseWindow::instance);
    EXPECT_EQ(ItemUseWindow::instance->item, stack);
    EXPECT_TRUE(stack->handedOver);

    // The quantity window: a single piece goes at once, more open the window.
    press(29, ItemDetailWindow::QuantityA, Equipment("21039", 1, 1));
    EXPECT_EQ(heard.Names(), std::vector<std::string>{dn::Q1});
    auto several = Equipment("21039", 3, 1);
    // With three pieces the dialog opens and takes along the name of the notification to send
    // later, so the same request follows once the amount has been chosen.
    press(29, ItemDetailWindow::QuantityA, several);
    Module09QuantityDialog* dialog = Module09QuantityDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->item, several);
    EXPECT_EQ(dialog->noteName, dn::Q1);
    EXPECT_EQ(dialog->mode, 1);
    EXPECT_TRUE(dialog->useMaxButton);

    // Module42's button opens its window on the fixed entry.
    press(21, ItemDetailWindow::Module42, Equipment("21039", 1, 1));
    EXPECT_EQ(Module42Window::SelectedId, 100000030);
    Module42Window::SelectedId = Module42Window::kNoSelection;

    // Module48's posting window and Module20's count window take the record.
    auto posted = Equipment("21039", 2, 1);
    posted->number2 = 1;
    press(1, ItemDetailWindow::Module48Second, posted);
    ASSERT_NE(Module48SecondWindow::Instance(), nullptr);
    EXPECT_EQ(Module48SecondWindow::Instance()->item, posted);
    auto counted = Equipment("21039", 2, 1);
    counted->ref2 = std::make_shared<IntRecord>(IntRecord{1});
    press(9, ItemDetailWindow::Module20, counted);
    ASSERT_NE(Module20Runner::Instance(), nullptr);
    EXPECT_EQ(Module20Runner::Instance()->item, counted);

    // Module58's socket window: the hand-over carries its socket value once.
    auto socketed = std::make_shared<framework::GeneralItemData>();
    socketed->IdText = "300";
    socketed->Container = 2;
    socketed->Index = 5;
    // The socket window's current item and its special socket value are class-wide and are read
    // when the gem's button is pressed. The body then carries both ids, 300 for the item and 21039
    // for the gem, and the socket value goes back to 0 so it cannot apply to another gem.
    Module58Window::currentItem = socketed;
    Module58Window::specialSocket = 1;
    auto gem = Equipment("21039", 1, 1);
    gem->Container = 2;
    press(24, ItemDetailWindow::Module58, gem);
    const BodyTable* handed = heard.Last<BodyTable>(ItemDetailRequests::Module58Insert.Name());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(BodyInt(*handed, names::kModule58SpecialSocketKey), 1);
    EXPECT_EQ(BodyInt(*handed, names::kModule58ItemIdKey), 300);
    EXPECT_EQ(BodyInt(*handed, names::kModule58InGemIdKey), 21039);
    EXPECT_EQ(Module58Window::specialSocket, 0);
    Module58Window::currentItem.reset();

    // The chat link goes out on the chat's channel (2 and 3 swap).
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 10;
    framework::DataManager::Instance().LocalPlayer = own;
    // The tab and the channel number differ: tab 2 sends on channel 3.
    ChatState::CurrentTab = 2;
    press(13, ItemDetailWindow::ChatLink, Equipment("21039", 1, 1));
    const ChatLinkRequest* link = heard.Last<ChatLinkRequest>(ChatSendLink.Name());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->channel, 3);
    EXPECT_EQ(link->itemId, 21039);
    ChatState::CurrentTab = 0;
    framework::DataManager::Instance().LocalPlayer.reset();

    // Module98's window opens for the record's level, 103 without one.
    auto leveled = Equipment("21039", 1, 1);
    press(18, ItemDetailWindow::WindowB, leveled);
    EXPECT_EQ(Module98State::presetLevel, 103);
    leveled->number4 = 207;
    press(18, ItemDetailWindow::WindowB, leveled);
    EXPECT_EQ(Module98State::presetLevel, 207);
    Module98State::presetLevel = -1;

    // The buy button: Module65's shop checks the item of that id and opens
    // its buy dialog on the entry; a sold-out entry opens nothing.
    Module65ShopEntry entry;
    // The shop finds its entry by the item's id, which is the same as that of the record shown.
    // What is left in stock then decides whether the buy dialog opens.
    entry.ItemId = "21039";
    entry.Kind = Module65ShopEntry::kPointsKind;
    entry.Remaining = 0;
    Module65ShopStock::Store(entry);
    press(10, ItemDetailWindow::UseById, Equipment("21039", 1, 1));
    EXPECT_EQ(Module65BuyDialog::Existing(), nullptr) << "sold out";
    // The entry is changed and has to be stored again before the press, after which the shop finds
    // three pieces and opens the dialog.
    entry.Remaining = 3;
    Module65ShopStock::Store(entry);
    press(10, ItemDetailWindow::UseById, Equipment("21039", 1, 1));
    ASSERT_NE(Module65BuyDialog::Existing(), nullptr);
    ASSERT_TRUE(Module65BuyDialog::Existing()->entry);
    EXPECT_EQ(Module65BuyDialog::Existing()->entry->ItemId, "21039");
    engine::Object::Destroy(Module65BuyDialog::Existing()->gameObject());
    Module65ShopStock::Entries.reset();
}

// An item the player takes out of the store also arrives in the bag, and the guide would greet it
// as new. The button therefore notes the id in a shared field, and OnItemGained skips the id noted
// there.
TEST_F(ItemWindows, TheStoreItemThePlayerActsOnIsNoGainForTheGuide) {
    ItemDetailWindow* w = Window();
    auto press = [&](int32_t kind, const std::string& id) {
        w->record = Equipment(id, 1, 1);
        w->kind = kind;
        w->BuildButtons();
        ASSERT_TRUE(w->slots[ItemDetailWindow::QuantityB]);
        w->OnButton(w->slots[ItemDetailWindow::QuantityB]->gameObject());
    };
    press(22, "21039");
    EXPECT_EQ(Module36Shared::SelectedId, "21039");
    // On this map the guide collects gained items in newItemIds. The second gain, 21088, shows
    // that it does so here, so the empty list after 21039 is due to the noted id.
    framework::SceneMath::MapIdText = GuideSession::kAutoUseMapId;
    GuideSession::OnItemGained("21039");
    EXPECT_TRUE(GuideSession::newItemIds.empty()) << "the item taken from the store";
    GuideSession::OnItemGained("21088");
    EXPECT_EQ(GuideSession::newItemIds, std::vector<std::string>{"21088"});
    // Kind 26 uses the same button slot but another action, and it clears the noted id even though
    // the item is the same.
    press(26, "21039");
    EXPECT_EQ(Module36Shared::SelectedId, "") << "every other store action forgets it";
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
    GuideSession::ResetForTests();
}

TEST_F(ItemWindows, TheSecondButtonOfAKindTwoSocketItemOpensModule04OnItsSecondList) {
    engine::ScopedService<IItemDetailTargets> routes{&ItemDetailTargets()};
    ItemDetailWindow* w = Window();
    ui::GameGlobals::SetFeatureOpen("Module04Window", true);
    auto item = Equipment("21039", 1, 1);
    item->Container = 2;
    // Container 2 with kind 24 is the case that offers two buttons. The second of them sits in the
    // FeatureB slot, whichever place it takes in the column.
    w->record = item;
    w->kind = 24;
    w->BuildButtons();
    ASSERT_TRUE(w->slots[ItemDetailWindow::FeatureB]);
    w->OnButton(w->slots[ItemDetailWindow::FeatureB]->gameObject());
    // The index counts from 0, so 1 is the second list. It is class-wide and is set back to 0
    // below.
    EXPECT_EQ(Module04Start::InitialTabIndex, 1) << "Module04's window opens on its second list";
    Module04Start::InitialTabIndex = 0;
    ui::GameGlobals::ResetOpenFeatures();
}

namespace {

// The bag grid's tidy button, once armed, asks the item module's command to
// tidy the bag (the request's 2), and forgets the marked items.
TEST_F(ItemWindows, TheBagGridsArmedActionButtonAsksTheItemCommandToTidyTheBag) {
    auto go = engine::GameObject::Create("bag");
    auto panel = go->AddComponent<BagGridPanel>();
    test::NotificationRecorder tidy({item_names::RequestMsg0030.Name()});
    // Pressing before ArmActionButton sends nothing. The second press, after arming, sends one
    // request and empties the marked keys.
    panel->OnActionButton(nullptr);
    EXPECT_TRUE(tidy.entries.empty()) << "not armed yet";
    panel->markedKeys.insert(7);
    panel->ArmActionButton();
    panel->OnActionButton(nullptr);
    ASSERT_EQ(tidy.entries.size(), 1u);
    const auto* body = tidy.entries[0].body.TryAs<int32_t>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(*body, 2);
    EXPECT_TRUE(panel->markedKeys.empty());
    // The request is only a notification, so it has an effect only if the item module's command is
    // registered for that name.
    const auto names = item_names::CommandNames();
    EXPECT_NE(std::find(names.begin(), names.end(), item_names::RequestMsg0030.Name()), names.end())
        << "the item module's command sends it";
    engine::Object::DestroyImmediate(go.get());
}

// Six pages of twenty slots: the sixth page notice collects the built cells
// and fills page 1; a later page shows its slots below the capacity and the
// lock cells of the rest, the first of them becoming the unlock target.
TEST_F(ItemWindows, TheBagGridFillsAPageUpToTheCapacityAndLocksTheRest) {
    // The capacity is 25, so page 1 with slots 0 to 19 is fully open and the limit falls within
    // page 2. One stack in slot 3 shows that a built page is filled from the catalog.
    test::SetItemConfig();
    ItemCatalog::Instance().Init(
        25, ItemGroupList{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 3, "100301", 2, 0)});
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root->gameObject(), 0, 0, 0);
    test::Frames(test::ListBuildFrames(6));  // the six pages, one a frame
    ASSERT_EQ(panel->Pages().size(), 6u);
    // Each page reports once when it is ready, and the work waits for the last of the six. Filling
    // earlier would meet pages that are not there yet.
    for (int i = 0; i < 5; ++i) panel->Open();
    EXPECT_TRUE(panel->slotCells.empty()) << "the first five notices do nothing";
    panel->Open();
    ASSERT_EQ(panel->slotCells.size(), 20u) << "only page 1 is built at first";
    EXPECT_TRUE(panel->lockCells.empty());
    BagSlotCell* held = panel->FindSlotCell("BagSlot3");
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->GetData());
    EXPECT_EQ(held->GetData()->Index, 3);

    // Page 2 covers slots 20 to 39. Slots 20 to 24 lie below the capacity, and the fifteen from 25
    // on get lock cells in addition to their hidden slot cells.
    panel->EnsurePageBuilt(2);
    ASSERT_EQ(panel->slotCells.size(), 40u);
    ASSERT_EQ(panel->lockCells.size(), 15u) << "slots 25-39";
    struct Case {
        int32_t slot;
        bool slotShown;
        int32_t lockState;  // -1: no lock cell
    } cases[] = {{20, true, -1}, {24, true, -1}, {25, false, 2}, {39, false, 2}};
    // Checks the slots on either side of the limit and at both ends of the page, because an error
    // of one in the capacity would show between 24 and 25.
    for (const Case& c : cases) {
        BagSlotCell* cell = panel->FindSlotCell("BagSlot" + std::to_string(c.slot));
        ASSERT_NE(cell, nullptr) << c.slot;
        EXPECT_EQ(cell->gameObject()->activeSelf(), c.slotShown) << c.slot;
        auto lock = panel->lockCells.find(BagGridPanel::lockNamePrefix + std::to_string(c.slot));
        EXPECT_EQ(lock == panel->lockCells.end() ? -1 : lock->second->GetState(), c.lockState) << c.slot;
    }
    const auto& firstLock = panel->lockCells.at(BagGridPanel::lockNamePrefix + "25");
    EXPECT_EQ(FeatureJumpDispatcher::Instance().lockCell.get(), firstLock.get());

    // With a kind filter the lock cells of the filled page are hidden.
    panel->Fill(0, 2, 3);
    // The lock cells are hidden and set to state 1 but stay in the map, which is why the reference
    // taken above can still be read.
    EXPECT_EQ(panel->kindFilter, 3);
    EXPECT_EQ(firstLock->GetState(), 1);
    EXPECT_FALSE(firstLock->gameObject()->activeSelf());
}

// Tapping a bag item that carries the new mark tells the item module's
// command which slot was seen (its request to the server) and takes the
// mark away; a second tap sends nothing more.
TEST_F(ItemWindows, TappingANewItemSendsItsSlotOnceAndHidesTheMark) {
    test::SetItemConfig();
    ItemCatalog::Instance().Init(
        25, ItemGroupList{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 3, "100301", 2, 0)});
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root->gameObject(), 0, 0, 0);
    test::Frames(test::ListBuildFrames(6));  // the six pages, one a frame
    for (int i = 0; i < 6; ++i) panel->Open();
    BagSlotCell* cell = panel->FindSlotCell("BagSlot3");
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->GetData());
    // The flag is set on the record, and the cell draws its mark only when it is given data, so
    // the same record is handed over again.
    cell->GetData()->isNew = true;
    cell->SetData(cell->GetData());
    ASSERT_TRUE(cell->newMark);
    EXPECT_TRUE(cell->newMark->gameObject()->activeSelf());
    test::NotificationRecorder seen({item_names::RequestMsg0744.Name()});
    cell->OnDelayedTap();
    ASSERT_EQ(seen.entries.size(), 1u);
    ASSERT_TRUE(seen.entries[0].body.TryAs<int32_t>());
    EXPECT_EQ(*seen.entries[0].body.TryAs<int32_t>(), 3);
    EXPECT_FALSE(cell->GetData()->isNew);
    EXPECT_FALSE(cell->newMark->gameObject()->activeSelf());
    // The first tap has cleared the flag on the record. The second finds no new item, so the
    // server is not told twice.
    cell->OnDelayedTap();
    EXPECT_EQ(seen.entries.size(), 1u);
}

// An item the own character is below the level of is masked; from level
// 1000 on that is the shown level (the level within the tier, or the
// tier's own entry when larger), not the plain one.
TEST_F(ItemWindows, TheBagMasksAnItemAboveTheShownLevel) {
    InstallModule78Services();
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    auto cell = ui::UIFactory::AddChildComponent<BagSlotCell>(root->gameObject(), 0, 0, 0);
    engine::test::Step(2);
    // Below 1000 the plain level counts: 999 meets 999 and not 1000. Level 1050 is 50 into its
    // tier, but the tier's own entry is larger and gives 80, so 80 is allowed and 81 masked. At
    // 1090 the level within the tier, 90, is the larger one.
    struct Case {
        int32_t level, required;
        bool masked;
    } cases[] = {{999, 999, false}, {999, 1000, true}, {1050, 80, false}, {1050, 81, true}, {1090, 90, false}};
    for (const Case& c : cases) {
        own->Level = c.level;
        auto item = std::make_shared<framework::GeneralItemData>();
        item->IdText = "900001";
        item->general2 = c.required;
        // The class is made to match, so the mask can only come from the level.
        item->partExtra = own->Field6;  // the own class's item
        cell->SetData(item);
        // The mask may not have been created at all for an item that never needed one, and that
        // counts as not masked.
        const bool masked = cell->unusableMask && cell->unusableMask->gameObject()->activeSelf();
        EXPECT_EQ(masked, c.masked) << c.level << " " << c.required;
    }
    framework::DataManager::Instance().LocalPlayer.reset();
}

// The four amounts have four pictures, each object named after its picture:
// the icons of their currency kinds (the first amount kind 3, the fourth 0);
// a progress shows its fill whatever the current value, and a percent of 100
// ends it.
TEST_F(ItemWindows, TheBagGridsAmountIconsAreFourPicturesAndAProgressShowsUntilItsPercentIsAHundred) {
    test::SetItemConfig();
    ItemCatalog::Instance().Init(
        25, ItemGroupList{std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, 3, "100301", 2, 0)});
    auto panel = ui::UIFactory::AddChildComponent<BagGridPanel>(root->gameObject(), 0, 0, 0);
    test::Frames(test::ListBuildFrames(6));  // the six pages, one a frame
    ASSERT_TRUE(panel->amountsRoot);
    // (The test has no atlas: the objects' names are their pictures' names.)
    for (const char* name : {"dev_kind_3", "dev_kind_2", "dev_kind_1", "dev_kind_0"}) {
        engine::Transform* icon = panel->amountsRoot->transform()->Find(name);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_TRUE(icon->gameObject()->GetComponent<uikit::UIAtlasSprite>()) << name;
    }

    for (int i = 0; i < 6; ++i) panel->Open();
    BagSlotCell* cell = panel->FindSlotCell("BagSlot3");
    ASSERT_NE(cell, nullptr);
    // The second row has a current value of 5 and is shown just like the first. Only the percent
    // of 100 in the last row hides the progress and empties its label.
    struct Step {
        int32_t percent, current, total;
        bool shown;
    } steps[] = {{50, 100, 200, true}, {10, 5, 50, true}, {100, 200, 200, false}};
    for (const Step& s : steps) {
        // The panel is told the item id and not a slot, and the cell that holds this item shows
        // the progress.
        panel->SetProgress("100301", s.percent, s.current, s.total);
        EXPECT_EQ(cell->IsProgressShown(), s.shown) << s.percent << " " << s.current;
        // A cell with an item counts its progress in figures.
        ASSERT_TRUE(cell->label);
        EXPECT_EQ(cell->label->GetText(), s.shown ? std::to_string(s.current) : "");
    }
    // A record in course is shown again when the cell is filled anew.
    panel->SetProgress("100301", 50, 100, 200);
    // Clears the display of this one cell while the panel keeps its record of the progress.
    // DecorateCell brings it back from that record, as happens when a cell is filled again.
    cell->ClearProgress();
    panel->DecorateCell(*cell);
    EXPECT_TRUE(cell->IsProgressShown());
}

}  // namespace
