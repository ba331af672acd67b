// Module53's code-built list panel: cell set-up, data with and without a
// reset, the two-tick view reset, the scroll bar's place, paging by drags
// and slides with its dots, the two pull actions and the end of every
// listener with Destroy.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module53/Module53ListPanel.h"
#include "features/module53/Module53Names.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/grid/ListItemView.h"
#include "ui/notice/NoticeManager.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::Value;
using engine::Vector3;
using features::Module53Panel;

namespace {

// A cell that remembers being released, so that the Destroy test can ask each one afterwards.
class ReleasedCell : public ui::ListItemView {
public:
    bool released = false;
    void HookC() override { released = true; }
};

// Gives the values 0 to n - 1. The tests use how many there are, not what they hold.
std::vector<Value> Items(int n) {
    std::vector<Value> items;
    for (int i = 0; i < n; ++i) items.emplace_back(int32_t(i));
    return items;
}

// Fixture that sets up the shared services, a UI root and a parent for the panel. Each test makes
// its own panel, since direction, size and paging differ.
class ListPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine, channels, texts and windows are shared by the whole process, so they are
        // cleared first and a test does not depend on what ran before it.
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        // Loaded before any panel exists, because the hint label takes its text while the panel is
        // being built.
        framework::TextTable::Load(std::string(features::names::kModule53TextListHint) + "=正在加载……");
        ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
        root = uikit::UITools::CreateUI(false);
        parent = engine::GameObject::Create("Front");
        parent->transform()->SetParent(root->transform(), false);
    }
    void TearDown() override {
        // The panel goes first, while the channels and the engine objects it refers to are still
        // there.
        panel.reset();
        // A test may have pointed this at a pointer state on its own stack, which no longer exists
        // here.
        uikit::UICamera::currentPointer = nullptr;
        framework::EventChannels::ClearAll();
        ui::WindowManager::ResetForTests();
        ui::UIAssets::Clear();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    static void Tick(int n = 1) {
        // Ticks the main channel without stepping the engine, so slides and delays can be counted
        // exactly. Cells need Frames instead.
        for (int i = 0; i < n; ++i) framework::EventChannels::Get(framework::kMainChannelName)->Tick();
    }
    // The panel the upgrade page builds: one stage a page, 290 wide.
    void MakeStrip(bool pagedMode = false) {
        // The cells are 95 high and 290 wide with one to a page, so a page is 290 wide while the
        // view is 575.
        panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Horizontal, "Strip", 144, 0, 575, 100);
        panel->SetPaged(pagedMode);
        panel->SetupCells<ReleasedCell>(95, 290, 1, 1, 0, 0);
        panel->SetPosition(198, -377, -1);
    }
    // One frame with one tick of the main channel, as the game's loop does.
    static void Frames(int n) {
        // The engine steps before the channels tick, so a listener sees the state of the frame it
        // runs in.
        for (int i = 0; i < n; ++i) {
            engine::test::Step(1);
            framework::EventChannels::TickAll();
        }
    }
    // Counts waiting notices too, since a new one may be queued behind another. Callers compare
    // the count before and after, so notices from elsewhere do not matter.
    static size_t NoticesShown() {
        const ui::NoticeManager& notices = ui::NoticeManager::Instance();
        return notices.active.size() + notices.queue.size();
    }
    // The scroll area's position is how far the list has been scrolled. AreaAt reads it and
    // MoveArea sets it, which takes the place of a real drag.
    Vector3 AreaAt() const { return panel->scrollArea->transform()->localPosition(); }
    void MoveArea(const Vector3& p) { panel->scrollArea->transform()->SetLocalPosition(p); }

    engine::Handle<uikit::UIRenderPanel> root;
    engine::Handle<engine::GameObject> parent;
    std::unique_ptr<Module53Panel> panel;
    // What the pageChanged listeners heard, in order: the page number, counted from 1, and whether
    // the page was turned.
    std::vector<std::pair<int32_t, bool>> pageCalls;
};

// The module's name on the shared fixture's tests.
using Module53ListPanelTest = ListPanel;

TEST_F(Module53ListPanelTest, BuildsItsTreeUnderTheParentWithTheHintBesideIt) {
    MakeStrip();
    EXPECT_EQ(panel->rootObject->transform()->parent(), parent->transform());
    EXPECT_EQ(panel->rootObject->name(), "Strip");
    // SetPosition moved the content and not the root, which stays at (1, 1, 0). The check on the
    // content below has the position that was given.
    EXPECT_EQ(panel->rootObject->transform()->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(panel->scrollArea->transform()->parent(), panel->contentObject->transform());
    EXPECT_EQ(panel->list->transform()->parent(), panel->scrollArea->transform());
    EXPECT_EQ(panel->list->transform()->localPosition(), Vector3(-2, -2, 0));
    EXPECT_EQ(panel->scrollBarObject->transform()->parent(), panel->rootObject->transform());
    EXPECT_EQ(panel->contentObject->transform()->localPosition(), Vector3(198, -377, -1));
    // The clip region takes the constructor's four numbers as they were passed, 144, 0, 575 and
    // 100.
    EXPECT_EQ(panel->clipPanel->GetBaseClipRegion(), engine::Vector4(144, 0, 575, 100));
    EXPECT_FLOAT_EQ(panel->dragPanel->wheelFactor, -2.0f);
    // A horizontal panel lets drags move the list along x alone.
    EXPECT_EQ(panel->dragPanel->axisScale, Vector3(1, 0, 0));
    EXPECT_TRUE(panel->dragPanel->lockWhenContentFits) << "no pull action, so a list that fits stays put";
    // The hint goes with the parent and waits hidden, holding its text.
    ASSERT_TRUE(panel->hintLabel);
    EXPECT_EQ(panel->hintLabel->transform()->parent(), parent->transform());
    EXPECT_EQ(panel->hintLabel->transform()->localPosition(), Vector3(50, -2, -2));
    EXPECT_FALSE(panel->hintLabel->gameObject()->activeSelf());
    EXPECT_EQ(panel->hintLabel->GetText(), "正在加载……");
}

TEST_F(Module53ListPanelTest, SetupCellsSetsTheListsGeometryButLeavesItsRows) {
    panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Vertical, "List", 0, 0, 400, 300);
    // An unlikely value set beforehand, so that the later check can tell whether SetupCells
    // touched it.
    panel->list->pageColumns = 9;
    panel->SetPaged(true);
    // The gaps come as (x, a float; y, an int).
    panel->SetupCells<ReleasedCell>(90, 120, 2, 1, 4.5f, -10);
    // Two cells to a line and one line make two items to a page.
    EXPECT_EQ(panel->itemsPerPage, 2);
    EXPECT_EQ(panel->rowHeight, 90);
    EXPECT_EQ(panel->columnWidth, 120);
    EXPECT_EQ(panel->list->maxPerLine, 2);
    EXPECT_EQ(panel->list->pageColumns, 9);
    EXPECT_FLOAT_EQ(panel->list->cellHeight, 90);
    EXPECT_FLOAT_EQ(panel->list->cellWidth, 120);
    EXPECT_TRUE(panel->list->vertical) << "the paged flag";
    EXPECT_EQ(panel->list->cellOffset, engine::Vector2(4.5f, -10.0f));
}

TEST_F(Module53ListPanelTest, AVerticalPanelPutsItsBarBesideTheCells) {
    panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Vertical, "List", 0, 0, 400, 300);
    panel->SetupCells<ReleasedCell>(100, 100, 2, 3, 0, 0);
    panel->SetData(Items(4), true);  // the scroll area goes home to (1, 1, 0)
    panel->SetScrollBarZ(0);
    panel->SetPosition(20, -80, 0);
    // The bar hangs on the root, so moving the content does not carry it along and the panel has
    // to place it separately.
    EXPECT_EQ(panel->scrollBarObject->transform()->localPosition(), Vector3(146, 56, 0));
    EXPECT_EQ(panel->barBackground->GetWidth(), 4);
    EXPECT_EQ(panel->barBackground->GetHeight(), 293);
    EXPECT_EQ(panel->barThumb->GetWidth(), 6);
}

TEST_F(Module53ListPanelTest, DataWithAResetSendsTheListHomeAndWithoutKeepsItsPlace) {
    MakeStrip();
    panel->SetData(Items(4), true);
    // Scrolls the list and the bar away from their start, so that both keeping the place and going
    // home can be seen.
    MoveArea(Vector3(-120, 0, 0));
    panel->scrollBar->SetValue(0.5f);
    panel->SetData(Items(4), false);
    EXPECT_EQ(AreaAt(), Vector3(-120, 0, 0));
    EXPECT_FLOAT_EQ(panel->scrollBar->GetValue(), 0.5f);
    // The same items again, now with a reset: the area returns to (1, 1, 0) and the bar to 0. The
    // content keeps the position MakeStrip gave it.
    panel->SetData(Items(4), true);
    EXPECT_EQ(AreaAt(), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(panel->scrollBar->GetValue(), 0.0f);
    EXPECT_EQ(panel->contentObject->transform()->localPosition(), Vector3(198, -377, -1));
}

TEST_F(Module53ListPanelTest, EmptyDataOnlyEmptiesTheList) {
    MakeStrip();
    panel->SetData(Items(2), true);
    MoveArea(Vector3(-50, 0, 0));
    // With no pull action, filling the list sets this flag to true. If it is still false after the
    // empty data, that step was not reached.
    panel->SetDisableDragIfFits(false);
    panel->SetData({}, true);
    EXPECT_TRUE(panel->list->items.empty());
    EXPECT_EQ(AreaAt(), Vector3(-50, 0, 0)) << "no reset";
    EXPECT_FALSE(panel->dragPanel->lockWhenContentFits) << "no drag-fit update";
}

TEST_F(Module53ListPanelTest, ANewClipRectResetsTheViewOnTheNextTwoTicks) {
    MakeStrip();
    panel->SetClipRect(100, 0, 400, 100);
    EXPECT_EQ(panel->clipPanel->GetBaseClipRegion(), engine::Vector4(100, 0, 400, 100));
    for (int tick = 1; tick <= 3; ++tick) {
        // The list is pushed away before each tick, so a return to (1, 1, 0) shows that this very
        // tick did a reset. The third tick leaves it at -30.
        MoveArea(Vector3(-30, 0, 0));
        Tick();
        EXPECT_EQ(AreaAt(), tick <= 2 ? Vector3(1, 1, 0) : Vector3(-30, 0, 0)) << "tick " << tick;
    }
    // The two runs are the two ticks above. The listener has ended by then, or the third tick
    // would have added one.
    EXPECT_EQ(panel->resetRuns, 2);
}

TEST_F(Module53ListPanelTest, PagedDataSlidesToTheFirstPageAndShowsItsDots) {
    panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Horizontal, "Paged", 0, 0, 300, 100);
    panel->SetPaged(true);
    panel->SetupCells<ReleasedCell>(100, 100, 3, 1, 0, 0);
    panel->SetDotsPosition(10, -60, 0);
    panel->SetData(Items(7), true);
    // Three items to a page, so seven items need three pages, the last of them with a single item.
    EXPECT_EQ(panel->GetPageCount(), 3);
    EXPECT_EQ(panel->GetCurrentPage(), 1);
    EXPECT_EQ(panel->dragPanel->dragResponse, 0);
    ASSERT_EQ(panel->dots.size(), 3u);
    EXPECT_EQ(panel->dotsRoot->transform()->localPosition(), Vector3(10, -60, 0));
    for (int i = 0; i < 3; ++i) {
        // The dots stand 30 apart and start one step in: x is 30, 60 and 90.
        EXPECT_EQ(panel->dots[i]->transform()->localPosition(), Vector3(30.0f * float(i + 1), 0, -10)) << i;
        EXPECT_EQ(panel->dots[i]->gameObject()->name(), std::to_string(i + 1));
        EXPECT_EQ(panel->dots[i]->singleSprite, i == 0) << "the first dot is marked";
    }
}

// The turning point is a drag of 10 units: 9 goes back, 10 turns the page. Dragging to the left, a
// negative x, leads to the next page.
TEST_F(Module53ListPanelTest, ADragSnapsBackOrTurnsThePage) {
    struct Case {
        const char* what;
        int32_t startPage;
        float drag;  // along x from the page's home
        int32_t endPage;
        bool settles;  // the panel puts the list at a page; else the drag panel's bounds do
        std::vector<std::pair<int32_t, bool>> calls;
    };
    const Case cases[] = {
        {"9 units back home", 2, -9, 2, true, {{2, false}}},
        {"10 units to the next page", 2, -10, 3, true, {{3, true}}},
        {"10 units to the previous page", 2, 10, 1, true, {{1, true}}},
        {"past the last page", 3, -40, 3, false, {{3, false}}},
        {"before the first page", 1, 40, 1, false, {{1, false}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own panel, so a page or listener left by one cannot affect the next.
        MakeStrip(true);
        panel->SetData(Items(3), true);
        // Paged data starts a slide to the first page. Five ticks let it finish before the case
        // moves anywhere.
        Tick(5);
        panel->GoToPage(c.startPage, false);
        Tick(5);
        // Taken after the move to the start page, so the drag is measured from that page's own
        // place.
        const Vector3 home = panel->homePosition;
        pageCalls.clear();
        // The listener is added after the set-up, so pageCalls holds what the drag caused and
        // nothing from getting to the start page.
        panel->pageChanged.Clear();
        panel->pageChanged.Add([this](int32_t page, bool slid) { pageCalls.emplace_back(page, slid); });
        MoveArea(home + Vector3(c.drag, 0, 0));
        panel->OnDragFinished();
        Tick(5);
        EXPECT_EQ(panel->GetCurrentPage(), c.endPage) << c.what;
        // Page p has its home at x = -290 x (p - 1), so page 3 lies at -580. The two cases beyond
        // the ends are left out, as the drag panel brings them back.
        if (c.settles) EXPECT_EQ(AreaAt(), Vector3(-290.0f * float(c.endPage - 1), 0, 0)) << c.what;
        EXPECT_EQ(pageCalls, c.calls) << c.what;
        panel->Destroy();
    }
}

TEST_F(Module53ListPanelTest, APageSlideTakesFiveTicksAndEndsWithOneCall) {
    MakeStrip(true);
    panel->SetData(Items(4), true);
    Tick(5);
    panel->pageChanged.Add([this](int32_t page, bool slid) { pageCalls.emplace_back(page, slid); });
    panel->GoToPage(3, true);
    // Page 3 is 580 away and the slide takes five ticks, so each step is 116. These are whole
    // numbers, which floats hold exactly, and the plain comparison works.
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        Tick();
        xs.push_back(AreaAt().x);
        // The call must come on the fifth tick and not sooner, when the list has arrived.
        EXPECT_EQ(pageCalls.empty(), i < 4) << "tick " << i + 1;
    }
    EXPECT_EQ(xs, (std::vector<float>{-116, -232, -348, -464, -580}));
    // The clip region moves 580 to the right as the area moves 580 to the left, so the visible
    // part stays in the same place on the screen.
    EXPECT_EQ(panel->clipPanel->GetBaseClipRegion(), engine::Vector4(144 + 580, 0, 575, 100));
    EXPECT_EQ(panel->homePosition, Vector3(-580, 0, 0));
    // Five more ticks, to show that the slide has ended and the call is not repeated.
    Tick(5);
    EXPECT_EQ(pageCalls, (std::vector<std::pair<int32_t, bool>>{{3, true}}));
}

TEST_F(Module53ListPanelTest, APullAtTheEndNeedsMoreThanEightyUnitsUpwards) {
    // The limit itself is not enough: 80 does nothing and 81 pulls.
    for (const float drag : {80.0f, 81.0f}) {
        panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Vertical, "List", 0, 0, 400, 100);
        panel->SetupCells<ReleasedCell>(50, 400, 1, 1, 0, 0);
        panel->pullAtEnd = true;
        int loads = 0;
        panel->endCallback = framework::GameDelegate([&loads] { ++loads; });
        panel->SetData(Items(3), true);
        Frames(6);                    // the three cells
        MoveArea(Vector3(1, 60, 0));  // past 3 x 50 - 100
        // The bar is put at its end by hand to match the moved list, since no real drag has
        // updated it.
        panel->scrollBar->SetValue(1.0f);
        uikit::UIPointerState touch;
        touch.totalDelta = engine::Vector2(0, drag);
        // The panel reads the length of the drag from the current pointer. It refers to a local of
        // this pass and is cleared below before that local goes.
        uikit::UICamera::currentPointer = &touch;
        const size_t noticesBefore = NoticesShown();
        panel->OnDragFinished();
        const bool pulled = drag > 80;
        EXPECT_EQ(panel->hintLabel->gameObject()->activeSelf(), pulled) << drag;
        EXPECT_EQ(NoticesShown() - noticesBefore, pulled ? 1u : 0u) << drag;
        // The callback waits for the 51st tick, the same delay that the test of the pull at the
        // start counts out.
        Tick(51);
        EXPECT_EQ(loads, pulled ? 1 : 0) << drag;
        // The new items are what puts the hint away here. They join the three already there, which
        // makes five.
        panel->AppendData(Items(2));
        EXPECT_FALSE(panel->hintLabel->gameObject()->activeSelf());
        EXPECT_EQ(panel->list->items.size(), 5u);
        uikit::UICamera::currentPointer = nullptr;
        // The callback refers to a counter of this pass, so the panel is gone before the counter
        // is.
        panel->Destroy();
        panel.reset();
    }
}

TEST_F(Module53ListPanelTest, APullAtTheStartShowsTheHintRunsItsCallbackAndPutsTheHintAway) {
    panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Vertical, "List", 0, 0, 400, 300);
    panel->SetupCells<ReleasedCell>(50, 400, 1, 1, 0, 0);
    panel->SetDepth(12);
    panel->pullAtStart = true;
    // The given position has no z. The check below shows that the hint keeps its -2.
    panel->SetHintPosition(30, 20);
    int reloads = 0;
    panel->startCallback = framework::GameDelegate([&reloads] { ++reloads; });
    panel->SetData(Items(2), true);
    EXPECT_FALSE(panel->dragPanel->lockWhenContentFits) << "a pull must be possible when the items fit";
    MoveArea(Vector3(1, -40, 0));
    panel->OnDragFinished();
    EXPECT_FALSE(panel->hintLabel->gameObject()->activeSelf()) << "40 is not below -40";
    MoveArea(Vector3(1, -41, 0));
    panel->OnDragFinished();
    EXPECT_TRUE(panel->hintLabel->gameObject()->activeSelf());
    EXPECT_EQ(panel->hintLabel->transform()->localPosition(), Vector3(30, 20, -2));
    // One above the panel's depth of 12, so that the hint is drawn over the list.
    EXPECT_EQ(panel->hintLabel->GetDepth(), 13);
    // Fifty ticks are one too few, and the next one runs the callback.
    Tick(50);
    EXPECT_EQ(reloads, 0);
    Tick();
    EXPECT_EQ(reloads, 1);
    // The hint stays for another 250 ticks after the callback and goes on the 251st.
    Tick(250);
    EXPECT_TRUE(panel->hintLabel->gameObject()->activeSelf());
    Tick();
    EXPECT_FALSE(panel->hintLabel->gameObject()->activeSelf());
}

TEST_F(Module53ListPanelTest, APullWithoutItsCallbackDoesNothing) {
    panel = std::make_unique<Module53Panel>(parent.get(), Module53Panel::Vertical, "List", 0, 0, 400, 300);
    panel->SetupCells<ReleasedCell>(50, 400, 1, 1, 0, 0);
    panel->pullAtStart = true;
    panel->SetData(Items(2), true);
    // Well past the limit of 40, so it is the missing callback that stops the pull and not the
    // distance.
    MoveArea(Vector3(1, -80, 0));
    const size_t noticesBefore = NoticesShown();
    panel->OnDragFinished();
    EXPECT_FALSE(panel->hintLabel->gameObject()->activeSelf());
    EXPECT_EQ(NoticesShown(), noticesBefore);
}

TEST_F(Module53ListPanelTest, DestroyReleasesTheCellsAndEndsEveryListener) {
    MakeStrip(true);
    panel->SetDotsPosition(0, -60, 0);
    panel->SetData(Items(4), true);
    // The cells are made over several frames, so eight are given before the four are counted.
    Frames(8);
    ASSERT_EQ(panel->list->cells.size(), 4u);
    std::vector<engine::Handle<ReleasedCell>> cells;
    // Handles are kept because Destroy may empty the list's own, and the cells still have to be
    // asked about their release.
    for (const auto& c : panel->list->cells) cells.push_back(c.As<ReleasedCell>());
    panel->pullAtStart = true;
    panel->startCallback = framework::GameDelegate([] {});
    // The new clip rect needs two ticks for its resets and the slide needs five. No tick follows,
    // so both are still pending when Destroy is called.
    panel->SetClipRect(144, 0, 575, 100);
    panel->GoToPage(2, true);
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    panel->Destroy();
    // Checked before the next engine step, while the destroyed cells can still be read.
    for (const auto& cell : cells) EXPECT_TRUE(cell->released);
    // Listeners are matched by object and method. The panel object outlives its Destroy call, so
    // its pointer can still be used to ask for them.
    for (auto method : {&Module53Panel::ResetView, &Module53Panel::PageSlideTick, &Module53Panel::StartPullTick})
        EXPECT_FALSE(channel->HasListener(framework::ChannelListener(panel.get(), method)));
    EXPECT_FALSE(panel->dotsRoot);
    EXPECT_TRUE(panel->dots.empty());
    // The destroyed objects leave the tree with this step, so the child count is read after it.
    engine::test::Step(1);
    EXPECT_EQ(panel->rootObject->transform()->childCount(), 0) << "content, bar and dots are gone";
    EXPECT_TRUE(panel->hintLabel) << "the hint goes with the parent";
}

}  // namespace
