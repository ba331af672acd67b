// The scroll grid and its cells: construction per direction, layout of the
// scroll bar, reloads, page mode, pull-to-load, culling and the teardown of
// its listeners; the list item base and the list cell.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"

using engine::Value;
using engine::Vector3;

namespace {

// A cell that counts its refreshes and remembers what culling told it.
class ScrollGridCountingCell : public ui::ListCell {
public:
    int refreshes = 0;
    bool visible = true;
    bool released = false;
    Value shown;

    void OnBuild() override { Build(); }
    void HookB(const Value& element) override {
        ++refreshes;
        shown = element;
    }
    void HookC() override { released = true; }
    void SetCellVisible(bool value) override {
        ListCell::SetCellVisible(value);
        visible = value;
    }
};

std::vector<Value> Items(int n) {
    std::vector<Value> items;
    for (int i = 0; i < n; ++i) items.emplace_back(int32_t(i));
    return items;
}

class Grid : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Class<ScrollGridCountingCell>("CountingCell").Base<ui::ListCell>();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        framework::EventChannels::ClearAll();
        ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
        root = uikit::UITools::CreateUI(false);
        window = engine::GameObject::Create("BagWindow");
        window->transform()->SetParent(root->transform(), false);
        content = engine::GameObject::Create("Content");
        content->transform()->SetParent(window->transform(), false);
    }
    void TearDown() override {
        uikit::UICamera::currentPointer = nullptr;
        framework::EventChannels::ClearAll();
        ui::WindowManager::ResetForTests();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    // The frames a reload of n elements takes on a new grid until every cell
    // is made, laid out and drawn: the list view starts and its build step
    // is first seen by the channel, then one cell a tick, a tick that ends
    // the build, and the frame that lays the cells out and refreshes them.
    static int BuildFrames(int n) { return n + 3; }
    // One frame with one tick of the widgets' channel, as the game's loop does.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::test::Step(1);
            framework::EventChannels::TickAll();
        }
    }
    std::unique_ptr<ui::ScrollGrid> Make(int32_t direction, float clipHeight = 300) {
        return std::make_unique<ui::ScrollGrid>(content.get(), direction, "Grid", 0, 0, 400, clipHeight);
    }
    static std::vector<ScrollGridCountingCell*> Cells(const ui::ScrollGrid& grid) {
        std::vector<ScrollGridCountingCell*> cells;
        for (const auto& c : grid.GetList()->cells) cells.push_back(dynamic_cast<ScrollGridCountingCell*>(c.get()));
        return cells;
    }
    static void DragTo(ui::ScrollGrid& grid, float x, float y) {
        grid.PanelObject()->transform()->SetLocalPosition(Vector3(x, y, 0));
        grid.OnDragFinished();
    }

    engine::Handle<uikit::UIRenderPanel> root;
    engine::Handle<engine::GameObject> window, content;
};

TEST_F(Grid, EachGridKeepsItsOwnDirection) {
    auto vertical = Make(ui::ScrollGrid::VERTICAL);
    auto horizontal = Make(ui::ScrollGrid::HORIZONTAL);
    struct Case {
        ui::ScrollGrid* grid;
        float wheel;
        Vector3 axis;
        int arrangement;
    } cases[] = {{vertical.get(), 2.0f, Vector3(0, 1, 0), 0}, {horizontal.get(), -2.0f, Vector3(1, 0, 0), 1}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.grid->DragPanel()->wheelFactor, c.wheel);
        EXPECT_EQ(c.grid->DragPanel()->axisScale, c.axis);
        EXPECT_EQ(c.grid->GetList()->arrangement, c.arrangement);
    }
    // The horizontal grid was made last; the vertical one still places its
    // bar beside its cells.
    vertical->SetupCells<ScrollGridCountingCell>(30, 100, 2, 10, 0, 0);
    vertical->SetLayout(10, -20, 0);
    EXPECT_EQ(vertical->ScrollBarObject()->transform()->localPosition(), Vector3(100 * 2 + 0 - 55, 55, 0));
    horizontal->SetupCells<ScrollGridCountingCell>(30, 100, 2, 10, 0, 0);
    horizontal->SetLayout(10, -20, 0);
    EXPECT_EQ(horizontal->ScrollBarObject()->transform()->localPosition(), Vector3(10 - 55, -20 - 300, 0));
}

TEST_F(Grid, DepthAndScrollBarSize) {
    auto grid = Make(ui::ScrollGrid::VERTICAL, 300.9f);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
    grid->SetLayout(0, 0, 0);
    grid->SetDepth(10);
    EXPECT_EQ(grid->ClipPanel()->GetDepth(), 10);
    EXPECT_EQ(grid->ScrollBarPanel()->GetDepth(), 11);
    auto sprites = grid->ScrollBarObject()->GetComponentsInChildren<uikit::UIElement>(true);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->GetWidth(), 4);
    EXPECT_EQ(sprites[0]->GetHeight(), 293);
    EXPECT_EQ(sprites[1]->GetWidth(), 6);
    EXPECT_EQ(sprites[1]->GetHeight(), 293);
    EXPECT_FALSE(grid->ScrollBarObject()->activeSelf());
    // The bar is built hidden; its thumb stands over its track all the same.
    EXPECT_EQ(sprites[0]->gameObject()->name(), ui::ScrollGrid::kScrollBarBackName);
    EXPECT_GT(sprites[1]->GetDepth(), sprites[0]->GetDepth());
}

TEST_F(Grid, ReloadBuildsCellsAndAFirstReloadResetsTheScroll) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 4, 10, 0, 0);
    grid->SetLayout(5, -6, 0);
    grid->PanelObject()->transform()->SetLocalPosition(Vector3(0, 70, 0));
    grid->Reload(Items(10));
    Frames(BuildFrames(10));
    auto cells = Cells(*grid);
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[9]->shown.As<int32_t>(), 9);
    EXPECT_EQ(cells[5]->transform()->localPosition(), Vector3(100, -30, 0));
    EXPECT_EQ(grid->PanelObject()->transform()->localPosition(), Vector3(1, 1, 0));
    // The reset ran on the two frames after the list view started, each
    // time after that frame's cell was made: the extent counts the two cells
    // there were then, not the ten of the finished list.
    EXPECT_EQ(grid->ScrollExtent(), 30 * 2 - 300 - 6);
    // A reload of a grid that shows cells keeps its position; a shorter list
    // drops the surplus.
    grid->PanelObject()->transform()->SetLocalPosition(Vector3(0, 50, 0));
    grid->Reload(Items(3));
    Frames(BuildFrames(3));
    EXPECT_EQ(grid->PanelObject()->transform()->localPosition(), Vector3(0, 50, 0));
    EXPECT_EQ(grid->GetList()->cells.size(), 3u);
}

// The list view makes one cell a frame; the cells past the tenth wait far
// outside the view, by the direction of the grid, until the build ends and
// lays them out; the window hears of the end of every build once, after
// the surplus cells of a shorter list are gone.
TEST_F(Grid, CellsComeOneAFrameAndTheLateOnesWaitOutsideUntilTheBuildEnds) {
    struct Case {
        int32_t direction;
        Vector3 waiting;
        Vector3 eleventh;
    } cases[] = {
        {ui::ScrollGrid::VERTICAL, Vector3(0, 1000, 0), Vector3(0, -150, 0)},   // lines of two
        {ui::ScrollGrid::HORIZONTAL, Vector3(1000, 0, 0), Vector3(500, 0, 0)},  // columns of two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto grid = Make(c.direction);
        grid->SetupCells<ScrollGridCountingCell>(30, 100, 2, 10, 0, 0);
        std::vector<int> built;
        grid->listChanged = uikit::UIObjectEventHandler::Callback(
            [&](engine::GameObject*) { built.push_back(int(grid->GetList()->cells.size())); });
        grid->Reload(Items(12));
        Frames(2);
        EXPECT_EQ(grid->GetList()->cells.size(), 1u);
        Frames(4);
        EXPECT_EQ(grid->GetList()->cells.size(), 5u);
        Frames(6);
        ASSERT_EQ(grid->GetList()->cells.size(), 11u);
        EXPECT_EQ(grid->GetList()->cells[10]->transform()->localPosition(), c.waiting);
        EXPECT_TRUE(built.empty());
        Frames(3);
        EXPECT_EQ(built, std::vector<int>{12});
        EXPECT_EQ(grid->GetList()->cells[10]->transform()->localPosition(), c.eleventh);
        EXPECT_EQ(grid->GetList()->cells[10]->gameObject()->name(), ui::ItemListView::CellName(10));

        grid->Reload(Items(4));
        Frames(BuildFrames(4));
        EXPECT_EQ(built, (std::vector<int>{12, 4}));
        grid->Destroy();
        Frames(1);
    }
}

TEST_F(Grid, PageCounts) {
    struct Case {
        int items, perLine, rows, pages;
    } cases[] = {{11, 5, 1, 3}, {10, 5, 1, 2}, {1, 5, 1, 1}, {13, 3, 2, 3}};
    for (const Case& c : cases) {
        auto grid = Make(ui::ScrollGrid::HORIZONTAL);
        grid->SetPaged(true);
        grid->SetupCells<ScrollGridCountingCell>(100, 500, c.perLine, c.rows, 0, 0);
        grid->Reload(Items(c.items));
        EXPECT_EQ(grid->GetPageCount(), c.pages) << c.items << " items";
        EXPECT_EQ(grid->GetPage(), 1);
        EXPECT_EQ(grid->DragPanel()->dragResponse, 0);
        // An empty reload leaves the pages as they were.
        grid->Reload({});
        EXPECT_EQ(grid->GetPageCount(), c.pages);
        grid->Destroy();
    }
}

TEST_F(Grid, PagingAfterDrags) {
    auto grid = Make(ui::ScrollGrid::HORIZONTAL);
    grid->SetPaged(true);
    EXPECT_EQ(grid->StoredDragEffect(), 0);
    grid->SetupCells<ScrollGridCountingCell>(100, 500, 5, 1, 0, 0);
    std::vector<std::pair<int, bool>> calls;
    grid->pageChanged.Add(
        ui::ScrollGridCallback::CallbackType([&](int32_t page, bool settled) { calls.emplace_back(page, settled); }));
    grid->SetOffset(10, -200, 0, 30);
    grid->Reload(Items(11));
    Frames(6);
    ASSERT_EQ(calls, (std::vector<std::pair<int, bool>>{{1, true}}));

    // Each drag end, then the calls it leads to within a few frames.
    struct Step {
        float x;
        int page;
        std::vector<std::pair<int, bool>> calls;
    } steps[] = {
        {-5, 1, {{1, false}}},     // too short: back to the page
        {5, 1, {{1, false}}},      // towards earlier pages on page 1
        {-200, 2, {{2, true}}},    // the next page, settled a few frames later
        {-700, 3, {{3, true}}},    // the last page
        {-1200, 3, {{3, false}}},  // beyond the last page: only the call
        {-800, 2, {{2, true}}},    // back one page
    };
    for (const Step& s : steps) {
        calls.clear();
        DragTo(*grid, s.x, 0);
        Frames(6);
        EXPECT_EQ(grid->GetPage(), s.page) << "drag to " << s.x;
        EXPECT_EQ(calls, s.calls) << "drag to " << s.x;
    }
    Frames(60);
    EXPECT_NEAR(grid->PanelObject()->transform()->localPosition().x, -500.0f, 1.0f);
    // One dot a page; only the current page's dot shows its selected look.
    ASSERT_EQ(grid->PageDots().size(), 3u);
    for (int j = 0; j < 3; ++j) {
        const auto& dot = grid->PageDots()[std::size_t(j)];
        EXPECT_EQ(dot->GetSingleSprite(), j == 1);
        EXPECT_EQ(dot->transform()->localPosition(), Vector3(30.0f * float(j + 1), 0, -10));
        EXPECT_EQ(dot->gameObject()->name(), std::to_string(j + 1));
    }
    EXPECT_EQ(grid->PageDotsObject()->transform()->localPosition(), Vector3(10, -200, 0));
    grid->Destroy();
    EXPECT_TRUE(grid->PageDots().empty());
}

// A vertical grid pages along y: its pages lie one cell height apart and a
// drag that moves the content up turns to the next page.
TEST_F(Grid, AVerticalGridPagesUpAndDown) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetPaged(true);
    grid->SetupCells<ScrollGridCountingCell>(300, 400, 1, 1, 0, 0);
    std::vector<std::pair<int, bool>> calls;
    grid->pageChanged.Add(
        ui::ScrollGridCallback::CallbackType([&](int32_t page, bool settled) { calls.emplace_back(page, settled); }));
    grid->Reload(Items(3));
    Frames(6);
    struct Step {
        float x, y;
        int page;
        std::vector<std::pair<int, bool>> calls;
    } steps[] = {
        {0, 5, 1, {{1, false}}},       // too short: back to the page
        {0, -40, 1, {{1, false}}},     // towards earlier pages on page 1
        {0, 80, 2, {{2, true}}},       // dragged up: the next page
        {0, 700, 3, {{3, true}}},      // the last page
        {0, 1000, 3, {{3, false}}},    // beyond the last page: only the call
        {0, 500, 2, {{2, true}}},      // dragged down: back one page
        {-300, 300, 2, {{2, false}}},  // moved sideways only: too short
    };
    for (const Step& s : steps) {
        calls.clear();
        DragTo(*grid, s.x, s.y);
        Frames(6);
        EXPECT_EQ(grid->GetPage(), s.page) << "drag to " << s.x << "," << s.y;
        EXPECT_EQ(calls, s.calls) << "drag to " << s.x << "," << s.y;
    }
    Frames(60);
    EXPECT_NEAR(grid->PanelObject()->transform()->localPosition().y, 300.0f, 1.0f);
    EXPECT_NEAR(grid->PanelObject()->transform()->localPosition().x, 0.0f, 1.0f);
}
TEST_F(Grid, LoadThresholds) {
    uikit::UIPointerState touch;
    uikit::UICamera::currentPointer = &touch;
    struct Case {
        const char* what;
        bool next;
        float scrollValue;
        float panelY;
        float touchDrag;
        bool loads;
    } cases[] = {
        {"previous below the threshold", false, 0.0f, -41, 0, true},
        {"previous at the threshold", false, 0.0f, -40, 0, false},
        {"previous with the bar off its start", false, 0.001f, -100, 0, false},
        {"next past the end", true, 1.0f, 100, 81, true},
        {"next with a short touch drag", true, 1.0f, 100, 80, false},
        {"next with the bar just short of its end", true, 0.999f, 100, 120, false},
    };
    for (const Case& c : cases) {
        auto grid = Make(ui::ScrollGrid::VERTICAL);
        grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
        int loads = 0;
        (c.next ? grid->loadNextEnabled : grid->loadPreviousEnabled) = true;
        (c.next ? grid->onLoadNext : grid->onLoadPrevious) = framework::GameDelegate([&] { ++loads; });
        grid->Reload(Items(2));
        Frames(BuildFrames(2));
        touch.totalDelta = engine::Vector2(0, c.touchDrag);
        grid->ScrollBar()->SetValue(c.scrollValue);
        grid->ScrollBar()->ForceUpdate();
        DragTo(*grid, 0, c.panelY);
        // A second pull while the first load waits only restarts the wait.
        DragTo(*grid, 0, c.panelY);
        Frames(ui::ScrollGrid::kLoadWaitTicks + 2);
        EXPECT_EQ(loads, c.loads ? 1 : 0) << c.what;
        grid->Destroy();
    }
}

// Windows answer a load with a new page or with a reload of the whole list;
// either way the next pull at the same end loads again, once the wait
// after the drag has run.
TEST_F(Grid, EveryPullLoadsAgainWhateverTheWindowAnswers) {
    uikit::UIPointerState touch;
    uikit::UICamera::currentPointer = &touch;
    struct Case {
        const char* what;
        bool next;
        bool appends;
    } cases[] = {
        {"next answered with a page", true, true},
        {"next answered with a reload", true, false},
        {"previous answered with a reload", false, false},
    };
    for (const Case& c : cases) {
        auto grid = Make(ui::ScrollGrid::VERTICAL);
        grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
        int loads = 0;
        ui::ScrollGrid* g = grid.get();
        (c.next ? grid->loadNextEnabled : grid->loadPreviousEnabled) = true;
        (c.next ? grid->onLoadNext : grid->onLoadPrevious) = framework::GameDelegate([&loads, g, c] {
            ++loads;
            if (c.appends)
                g->AppendPage(Items(2));
            else
                g->Reload(Items(2 + 2 * loads));
        });
        grid->Reload(Items(2));
        Frames(BuildFrames(2));
        for (int pull = 1; pull <= 3; ++pull) {
            touch.totalDelta = engine::Vector2(0, 120);
            grid->ScrollBar()->SetValue(c.next ? 1.0f : 0.0f);
            grid->ScrollBar()->ForceUpdate();
            DragTo(*grid, 0, c.next ? 100.0f : -100.0f);
            Frames(ui::ScrollGrid::kLoadWaitTicks - 1);
            EXPECT_EQ(loads, pull - 1) << c.what << ", pull " << pull;
            Frames(2);  // the channel stamps a new listener on the first tick it sees
            EXPECT_EQ(loads, pull) << c.what << ", pull " << pull;
            Frames(ui::ScrollGrid::kAfterLoadTicks + 2);  // the loading label is hidden again
        }
        EXPECT_EQ(grid->GetList()->cells.size(), 8u) << c.what;
        grid->Destroy();
    }
}

TEST_F(Grid, AppendPageAddsCellsOnlyWithLoadNext) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
    grid->Reload(Items(4));
    Frames(BuildFrames(4));
    grid->AppendPage(Items(2));
    EXPECT_EQ(grid->GetList()->cells.size(), 4u);
    EXPECT_EQ(grid->ScrollExtent(), 30 * 4 - 300);
    grid->loadNextEnabled = true;
    grid->AppendPage(Items(3));
    EXPECT_EQ(grid->GetList()->cells.size(), 7u);
    EXPECT_EQ(grid->GetList()->cells[6]->transform()->localPosition(), Vector3(0, -180, 0));
    EXPECT_EQ(grid->ScrollExtent(), 30 * 7 - 300);
    EXPECT_FALSE(grid->LoadBusy());
}

TEST_F(Grid, CullingRanges) {
    struct Case {
        int start, end;
        int perLine;
        float scroll;
        int first, last;
    } cases[] = {
        {0, INT32_MIN, 1, 95, 3, 13},   // 30-unit cells in a 300-unit window
        {40, INT32_MIN, 1, 95, 4, 11},  // one margin stands for both
        {50, 40, 1, 95, 4, 11},        {0, INT32_MIN, 1, 0, 0, 10}, {0, INT32_MIN, 2, 95, 3, 13},  // lines of two cells
    };
    for (const Case& c : cases) {
        auto grid = Make(ui::ScrollGrid::VERTICAL);
        grid->SetupCells<ScrollGridCountingCell>(30, 100, c.perLine, 10, 0, 0);
        grid->Reload(Items(40));
        Frames(BuildFrames(40));
        grid->EnableCulling(c.start, c.end);
        EXPECT_EQ(grid->CullStart(), c.start);
        grid->PanelObject()->transform()->SetLocalPosition(Vector3(0, c.scroll, 0));
        Frames(2);
        auto cells = Cells(*grid);
        ASSERT_EQ(cells.size(), 40u);
        for (int i = 0; i < 40; ++i) {
            const int line = i / c.perLine;
            EXPECT_EQ(cells[std::size_t(i)]->visible, line >= c.first && line <= c.last)
                << "margins " << c.start << ", cell " << i;
        }
        grid->Destroy();
        Frames(1);
    }
}

TEST_F(Grid, CullingSurvivesAReloadThatReplacesTheCells) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
    grid->Reload(Items(20));
    Frames(BuildFrames(20));
    grid->EnableCulling(0);
    Frames(1);
    // The new cells are culled before they have built themselves.
    grid->Reload(Items(30));
    Frames(BuildFrames(30));
    auto cells = Cells(*grid);
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_TRUE(cells.front()->visible);
    EXPECT_FALSE(cells.back()->visible);
}

TEST_F(Grid, CullingHidesEverythingUnderAnotherWindow) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
    grid->Reload(Items(5));
    Frames(BuildFrames(5));
    grid->EnableCulling(0);
    ui::WindowManager::Open(window.get());
    Frames(2);
    for (ScrollGridCountingCell* cell : Cells(*grid)) EXPECT_TRUE(cell->visible);
    auto other = engine::GameObject::Create("ShopWindow");
    ui::WindowManager::Open(other.get());
    Frames(2);
    for (ScrollGridCountingCell* cell : Cells(*grid)) EXPECT_FALSE(cell->visible);
    // A grid whose window bears a nested name goes on culling.
    window->SetName(ui::ScrollGrid::kNestedHolderName);
    Frames(2);
    for (ScrollGridCountingCell* cell : Cells(*grid)) EXPECT_TRUE(cell->visible);
}

TEST_F(Grid, DestroyReleasesCellsAndLetsQueuedScrollsAndLoadsFinish) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetPaged(false);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
    int loads = 0, pages = 0;
    grid->loadPreviousEnabled = true;
    grid->onLoadPrevious = framework::GameDelegate([&] { ++loads; });
    grid->pageChanged.Add(ui::ScrollGridCallback::CallbackType([&](int32_t, bool) { ++pages; }));
    grid->Reload(Items(3));
    Frames(BuildFrames(3));
    auto cells = Cells(*grid);
    ASSERT_EQ(cells.size(), 3u);
    grid->ScrollBar()->SetValue(0);
    DragTo(*grid, 0, -100);
    const auto& entries = framework::EventChannels::Get(ui::widgets::kChannel)->Entries();
    ASSERT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const framework::ChannelListenerEntry& e) {
        return e.Callback == framework::ChannelListener(grid.get(), &ui::ScrollGrid::WaitLoadPrevious);
    }));
    grid->ScrollToPage(2, true);
    grid->EnableCulling(0);
    grid->SetClipRect(0, 0, 400, 300);  // queues a position reset
    grid->Destroy();
    for (ScrollGridCountingCell* cell : cells) EXPECT_TRUE(cell->released);
    Frames(ui::ScrollGrid::kLoadWaitTicks + ui::ScrollGrid::kAfterLoadTicks + 5);
    // The page scroll and the load wait ran to their ends and told the window.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(grid->PanelObject(), nullptr);
    // Only the position reset, which finds no parts, stays listed; the
    // culling left at its first tick without a panel.
    const auto has = [&](void (ui::ScrollGrid::*m)()) {
        const auto& now = framework::EventChannels::Get(ui::widgets::kChannel)->Entries();
        return std::any_of(now.begin(), now.end(), [&](const framework::ChannelListenerEntry& e) {
            return e.Callback == framework::ChannelListener(grid.get(), m);
        });
    };
    EXPECT_TRUE(has(&ui::ScrollGrid::TickResetPosition));
    EXPECT_FALSE(has(&ui::ScrollGrid::TickCulling));
    EXPECT_FALSE(has(&ui::ScrollGrid::WaitAfterLoadPrevious));
    grid->RemoveListeners();
    Frames(1);
    EXPECT_FALSE(has(&ui::ScrollGrid::TickResetPosition));
}

TEST_F(Grid, AGridDeletedWithoutDestroyLeavesNoCallbacksBehind) {
    auto grid = Make(ui::ScrollGrid::VERTICAL);
    grid->SetupCells<ScrollGridCountingCell>(30, 100, 1, 10, 0, 0);
    grid->Reload(Items(3));
    grid->EnableCulling(0);
    engine::Handle<uikit::UILegacyDragPanel> drag(grid->DragPanel());
    engine::Handle<ui::ItemListView> list(grid->GetList());
    grid.reset();
    EXPECT_TRUE(drag->dragFinished.empty());
    Frames(3);
    // Only the list view, which lives on with the grid's objects, still
    // listens.
    for (const auto& e : framework::EventChannels::Get(ui::widgets::kChannel)->Entries())
        EXPECT_EQ(e.Callback, framework::ChannelListener(list.get(), &ui::ItemListView::BuildStep));
}

TEST_F(Grid, ListItemRefreshesOnceWithTheLastData) {
    auto go = engine::GameObject::Create("cell");
    auto cell = go->AddComponent<ScrollGridCountingCell>();
    cell->SetData(Value(int32_t(1)));
    cell->SetData(Value(int32_t(2)));
    engine::test::Step(2);
    EXPECT_EQ(cell->refreshes, 1);
    EXPECT_EQ(cell->shown.As<int32_t>(), 2);
    cell->width = 87.9f;
    EXPECT_EQ(cell->GetWidth(), 87);
    cell->SetWidth(88);
    EXPECT_FLOAT_EQ(cell->width, 88.0f);
}

TEST_F(Grid, ListCellClickRunsTheHandlerThenTheSoundAndHasAPageBackground) {
    int clicks = 0;
    auto plain = engine::GameObject::Create("plain")->AddComponent<ScrollGridCountingCell>();
    plain->clickHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++clicks; });
    plain->width = 120;
    plain->height = 80;
    engine::test::Step(1);
    auto* relay = uikit::UIEventRelay::Get(plain->gameObject());
    EXPECT_EQ(relay->onClick.Count(), 2u);
    relay->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(plain->backgroundSprite);
    EXPECT_EQ(plain->collider->size(), Vector3(120, 80, 0));

    auto paged = engine::GameObject::Create("paged")->AddComponent<ScrollGridCountingCell>();
    paged->pageMode = true;
    paged->width = 120.5f;
    paged->height = 80;
    paged->offset = engine::Vector2(3, 4);
    engine::test::Step(1);
    ASSERT_TRUE(paged->backgroundSprite);
    EXPECT_EQ(paged->backgroundSprite->GetDepth(), -1);
    EXPECT_EQ(paged->backgroundSprite->GetWidth(), 120);
    EXPECT_EQ(paged->backgroundSprite->transform()->localPosition(), Vector3(3, 4, 0));
}

}  // namespace
