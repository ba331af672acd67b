// Grid and table layouts: cell positions per pivot and arrangement, hidden
// children, sorting, requests, springs, and the table's column widths.
#include "UikitTestSupport.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/interaction/UITableLayout.h"
#include "uikit/interaction/UIWrapList.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/tween/UIPositionSpring.h"

using engine::Handle;
using engine::Vector3;
using uikit::UIGridLayout;
using uikit::UITableLayout;

namespace {

class LayoutTest : public uikit::test::KitTest {
protected:
    Handle<UIGridLayout> Grid(int children) {
        Handle<engine::GameObject> go = engine::GameObject::Create("grid");
        Handle<UIGridLayout> grid = go->AddComponent<UIGridLayout>();
        for (int i = 0; i < children; ++i) {
            Handle<engine::GameObject> c = engine::GameObject::Create("cell" + std::to_string(i));
            c->transform()->SetParent(go->transform(), false);
        }
        return grid;
    }
    static Vector3 At(UIGridLayout* g, int i) { return g->transform()->GetChild(i)->localPosition(); }
};

TEST_F(LayoutTest, GridPositionsPerPivotAndArrangement) {
    struct Case {
        int arrangement, pivot;
        std::vector<Vector3> expected;
    } cases[] = {
        {0, 0, {{0, 0, 0}, {100, 0, 0}, {0, -50, 0}, {100, -50, 0}, {0, -100, 0}}},
        {0, 4, {{-50, 50, 0}, {50, 50, 0}, {-50, 0, 0}, {50, 0, 0}, {-50, -50, 0}}},
        {0, 8, {{-100, 100, 0}, {0, 100, 0}, {-100, 50, 0}, {0, 50, 0}, {-100, 0, 0}}},
        {0, 2, {{-100, 0, 0}, {0, 0, 0}, {-100, -50, 0}, {0, -50, 0}, {-100, -100, 0}}},
        // Vertical: a line is a column of two, lines go right.
        {1, 0, {{0, 0, 0}, {0, -50, 0}, {100, 0, 0}, {100, -50, 0}, {200, 0, 0}}},
        {1, 4, {{-100, 25, 0}, {-100, -25, 0}, {0, 25, 0}, {0, -25, 0}, {100, 25, 0}}},
    };
    for (const Case& c : cases) {
        Handle<UIGridLayout> g = Grid(5);
        g->arrangement = c.arrangement;
        g->pivot = c.pivot;
        g->maxPerLine = 2;
        g->cellWidth = 100;
        g->cellHeight = 50;
        g->Init();
        g->Reposition();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(At(g.get(), i), c.expected[size_t(i)])
                << "arrangement " << c.arrangement << " pivot " << c.pivot << " cell " << i;
    }
}

TEST_F(LayoutTest, NamesSortInTheCultureOrder) {
    struct Case {
        const char *a, *b;
        int order;
    } cases[] = {
        // Letters compare before their case; the same letters put lower case first.
        {"a", "B", -1},
        {"B", "a", 1},
        {"a", "A", -1},
        {"Item", "item", 1},
        {"same", "same", 0},
        {"cell1", "cell10", -1},
        {"cell10", "cell2", -1},
        // Accented letters sort with their base letter, punctuation before digits and letters.
        {"\xc3\xa9"
         "cole",
         "ezz", -1},
        {"ezz",
         "\xc3\xa9"
         "cole",
         1},
        {"a_1", "a1", -1},
        {"item-b", "itemb", -1},
    };
    for (const Case& c : cases) {
        Handle<engine::GameObject> a = engine::GameObject::Create(c.a), b = engine::GameObject::Create(c.b);
        EXPECT_EQ(UIGridLayout::SortByName(a->transform(), b->transform()), c.order) << c.a << " / " << c.b;
    }
}

TEST_F(LayoutTest, GridHiddenChildrenOneLineAndSorting) {
    // An inactive child takes no cell and is not shifted by the pivot.
    Handle<UIGridLayout> g = Grid(3);
    g->cellWidth = 10;
    g->pivot = 4;
    g->transform()->GetChild(1)->gameObject()->SetActive(false);
    g->transform()->GetChild(1)->SetLocalPosition(Vector3(7, 7, 0));
    g->Init();
    g->Reposition();
    EXPECT_EQ(At(g.get(), 0), Vector3(-5, 0, 0));
    EXPECT_EQ(At(g.get(), 1), Vector3(7, 7, 0));
    EXPECT_EQ(At(g.get(), 2), Vector3(5, 0, 0));
    // With hide inactive clear it takes its cell.
    g->hideInactive = false;
    g->Reposition();
    EXPECT_EQ(At(g.get(), 0), Vector3(-10, 0, 0));
    EXPECT_EQ(At(g.get(), 1), Vector3(0, 0, 0));

    // Sorting 3: the higher child first; max per line 0: one line.
    Handle<UIGridLayout> s = Grid(3);
    s->sorting = UIGridLayout::Sorting::Vertical;
    s->cellWidth = 10;
    s->transform()->GetChild(2)->SetLocalPosition(Vector3(0, 30, 0));
    s->Init();
    s->Reposition();
    EXPECT_EQ(At(s.get(), 2), Vector3(0, 0, 0));
    EXPECT_EQ(At(s.get(), 0), Vector3(10, 0, 0));
    EXPECT_EQ(At(s.get(), 1), Vector3(20, 0, 0));
}

TEST_F(LayoutTest, GridLaysOutAtStartAndOnRequestOnce) {
    Handle<UIGridLayout> g = Grid(2);
    g->cellWidth = 30;
    int layouts = 0;
    g->onReposition = [&] { ++layouts; };
    // An enabled grid that has not started only records the request.
    g->Reposition();
    EXPECT_TRUE(g->IsRepositionDue());
    EXPECT_EQ(layouts, 0);
    engine::test::Step();
    EXPECT_EQ(layouts, 1);
    EXPECT_FALSE(g->enabled());
    EXPECT_EQ(At(g.get(), 1), Vector3(30, 0, 0));

    g->transform()->GetChild(1)->SetLocalPosition(Vector3(0, 0, 0));
    g->RequestReposition(false);
    engine::test::Step();
    EXPECT_EQ(layouts, 1);
    g->RequestReposition(true);
    engine::test::Step(2);
    EXPECT_EQ(layouts, 2);
    EXPECT_EQ(At(g.get(), 1), Vector3(30, 0, 0));
}

TEST_F(LayoutTest, GridShiftsARunningSpringsTarget) {
    Handle<UIGridLayout> g = Grid(2);
    g->cellWidth = 100;
    g->pivot = 4;
    g->animateSmoothly = true;
    g->Init();
    g->Reposition();
    Handle<uikit::UIPositionSpring> sp =
        g->transform()->GetChild(1)->gameObject()->GetComponent<uikit::UIPositionSpring>();
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->target, Vector3(50, 0, 0));
    EXPECT_TRUE(sp->updateScrollView);
    EXPECT_EQ(At(g.get(), 1), Vector3(0, 0, 0));  // not moved yet
}

class TableTest : public uikit::test::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        root = uikit::test::MakeRoot();
        table = uikit::UITools::AddChild(root->gameObject())->AddComponent<UITableLayout>();
    }
    // A child whose element spans (0, 0) to (w, h) from its origin.
    engine::Transform* Child(int w, int h) {
        Handle<engine::GameObject> c = uikit::UITools::AddChild(table->gameObject());
        Handle<uikit::UITextureQuad> q = uikit::UITools::CreateWidget<uikit::UITextureQuad>(c.get());
        q->SetRawPivot(uikit::UIElementPivot::BottomLeft);
        q->SetDimensions(w, h);
        return c->transform();
    }
    Handle<uikit::UIRenderPanel> root;
    Handle<UITableLayout> table;
};

TEST_F(TableTest, ColumnsFollowTheWidestChildWithPadding) {
    engine::Transform* a = Child(100, 20);
    engine::Transform* b = Child(50, 20);
    engine::Transform* c = Child(40, 40);
    table->columns = 2;
    table->padding = engine::Vector2(10, 0);
    table->Init();
    table->Reposition();
    EXPECT_FLOAT_EQ(a->localPosition().x, 10.0f);
    // The first column is 100 wide: 100 + 2 x 10 + 10.
    EXPECT_FLOAT_EQ(b->localPosition().x, 130.0f);
    // The second row starts below the first row's 20 units.
    EXPECT_FLOAT_EQ(c->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(c->localPosition().y, -20.0f - 40.0f);
    // A downward row keeps its children's tops together within the row.
    EXPECT_FLOAT_EQ(a->localPosition().y, -20.0f);
}

class BarCountingArea : public uikit::UIScrollArea {
public:
    int refreshes = 0;
    void RefreshScrollBars(bool recalculate) override {
        EXPECT_TRUE(recalculate);
        ++refreshes;
    }
};

TEST_F(TableTest, KeepingInsideThePanelRefreshesTheScrollBars) {
    Handle<BarCountingArea> area = root->gameObject()->AddComponent<BarCountingArea>();
    Child(30, 10);
    table->Init();
    table->Reposition();
    EXPECT_EQ(area->refreshes, 0) << "not kept inside: the bars are left alone";
    table->keepWithinPanel = true;
    table->Reposition();
    EXPECT_EQ(area->refreshes, 1);
}

TEST_F(TableTest, OneRowScaledChildrenAndEmptyTables) {
    engine::Transform* a = Child(30, 10);
    engine::Transform* b = Child(30, 10);
    a->SetLocalScale(Vector3(2, 2, 1));
    int called = 0;
    table->onReposition = [&] { ++called; };
    table->Init();
    table->Reposition();
    EXPECT_FLOAT_EQ(b->localPosition().x, 60.0f);  // the scaled child takes 60
    EXPECT_EQ(called, 1);

    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
    table->Reposition();
    EXPECT_EQ(called, 2);  // nothing to place, the callback still runs
}

// --- wrap list ---

class RecordingWrapList : public uikit::UIWrapList {
public:
    std::vector<std::pair<std::string, int>> updated;

protected:
    void UpdateItem(engine::Transform* item, int index) override {
        updated.emplace_back(item->gameObject()->name(), index);
    }
};

class WrapTest : public uikit::test::KitTest {
protected:
    // A clipped panel 400 x 200 centred on (centre, 0), scrolled by an area
    // moving `moveKind`, with a wrap list of n children 100 apart, started.
    // The children start at `at` when given, else 100 apart along x.
    RecordingWrapList* List(int n, float centre, int moveKind = uikit::ScrollMoveKind::Horizontal,
                            const std::vector<Vector3>& at = {}) {
        centre_ = centre;
        root = uikit::test::MakeRoot();
        panel = uikit::UITools::AddChild(root->gameObject())->AddComponent<uikit::UIRenderPanel>();
        panel->SetClipping(uikit::PanelClipping::SoftEdge);
        panel->SetBaseClipRegion(engine::Vector4(centre, 0, 400, 200));
        area = panel->gameObject()->AddComponent<uikit::UIScrollArea>();
        area->moveKind = moveKind;
        RecordingWrapList* list =
            uikit::UITools::AddChild(panel->gameObject())->AddComponent<RecordingWrapList>().get();
        for (int i = 0; i < n; ++i) {
            Handle<engine::GameObject> c = uikit::UITools::AddChild(list->gameObject());
            c->SetName("item" + std::to_string(i));
            c->transform()->SetLocalPosition(at.empty() ? Vector3(float(i) * 100.0f, 0, 0) : at[size_t(i)]);
        }
        engine::test::Step();
        return list;
    }
    // Scrolls the view (as a scroll area does: the panel one way, its clip
    // offset the other) so that its centre lies at x; the list hears of it.
    void ScrollTo(float x) {
        panel->transform()->SetLocalPosition(Vector3(centre_ - x, 0, 0));
        panel->SetClipOffset(x - centre_, 0);
    }
    Handle<uikit::UIRenderPanel> root, panel;
    Handle<uikit::UIScrollArea> area;
    float centre_ = 0.0f;
};

TEST_F(WrapTest, TakesItsDirectionFromTheScrollAreaAndMakesItEndless) {
    RecordingWrapList* list = List(3, 200);
    EXPECT_TRUE(list->horizontal);
    EXPECT_FALSE(area->keepInsidePanel);
    EXPECT_EQ(area->dragResponse, uikit::ScrollDragResponse::Momentum);
    // A vertical area lays the children out downwards.
    list = List(3, 0, uikit::ScrollMoveKind::Vertical);
    EXPECT_FALSE(list->horizontal);
    ASSERT_EQ(list->GetChildren().size(), 3u);
    EXPECT_FLOAT_EQ(list->GetChildren()[1]->localPosition().y, -100.0f);
    EXPECT_FLOAT_EQ(list->GetChildren()[1]->localPosition().x, 0.0f);
    // Plain dragging stays plain.
    root = uikit::test::MakeRoot();
    panel = uikit::UITools::AddChild(root->gameObject())->AddComponent<uikit::UIRenderPanel>();
    area = panel->gameObject()->AddComponent<uikit::UIScrollArea>();
    area->dragResponse = uikit::ScrollDragResponse::Plain;
    uikit::UITools::AddChild(panel->gameObject())->AddComponent<RecordingWrapList>();
    engine::test::Step();
    EXPECT_EQ(area->dragResponse, uikit::ScrollDragResponse::Plain);
}

// At start the children are taken in the order of their places along the
// scroll direction, whatever the order they were made in, and laid out so.
TEST_F(WrapTest, StartOrdersTheChildrenAlongTheScrollDirection) {
    struct Case {
        int moveKind;
        std::vector<Vector3> at;
        std::vector<std::string> order;
    } cases[] = {
        {uikit::ScrollMoveKind::Horizontal,
         {Vector3(300, 0, 0), Vector3(0, 0, 0), Vector3(200, 0, 0), Vector3(100, 0, 0)},
         {"item1", "item3", "item2", "item0"}},
        {uikit::ScrollMoveKind::Vertical,
         {Vector3(0, -300, 0), Vector3(0, 0, 0), Vector3(0, -200, 0), Vector3(0, -100, 0)},
         {"item1", "item3", "item2", "item0"}},
    };
    for (const Case& c : cases) {
        RecordingWrapList* list = List(4, 150, c.moveKind, c.at);
        std::vector<std::string> order;
        for (engine::Transform* t : list->GetChildren()) order.push_back(t->gameObject()->name());
        EXPECT_EQ(order, c.order) << c.moveKind;
        if (c.moveKind == uikit::ScrollMoveKind::Horizontal) {
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(list->GetChildren()[i]->localPosition(), Vector3(float(i) * 100.0f, 0, 0)) << i;
        }
    }
}

TEST_F(WrapTest, AnAreaMovingBothWaysOrNoneLeavesTheListAlone) {
    for (int kind : {uikit::ScrollMoveKind::Both, uikit::ScrollMoveKind::Custom}) {
        RecordingWrapList* list = List(3, 200, kind);
        EXPECT_TRUE(list->GetChildren().empty()) << kind;
        EXPECT_TRUE(area->keepInsidePanel) << kind;
        EXPECT_EQ(area->dragResponse, uikit::ScrollDragResponse::MomentumSpringBack) << kind;
        ScrollTo(300);
        EXPECT_TRUE(list->updated.empty()) << kind;
    }
    // Without a scroll area the panel alone does not do.
    root = uikit::test::MakeRoot();
    panel = uikit::UITools::AddChild(root->gameObject())->AddComponent<uikit::UIRenderPanel>();
    RecordingWrapList* list = uikit::UITools::AddChild(panel->gameObject())->AddComponent<RecordingWrapList>().get();
    uikit::UITools::AddChild(list->gameObject());
    engine::test::Step();
    EXPECT_FALSE(list->CacheScrollArea());
    EXPECT_TRUE(list->GetChildren().empty());
}

TEST_F(WrapTest, ChildrenBehindTheViewMoveToTheOtherEnd) {
    RecordingWrapList* list = List(5, 200);
    ASSERT_EQ(list->GetChildren().size(), 5u);
    EXPECT_TRUE(list->updated.empty());
    ScrollTo(300);
    EXPECT_FLOAT_EQ(list->GetChildren()[0]->localPosition().x, 500.0f);
    EXPECT_EQ(list->updated, (std::vector<std::pair<std::string, int>>{{"item0", 0}}));
    // A child exactly at the extents' edge stays: item1 at 100 is 200 behind.
    list->updated.clear();
    ScrollTo(350);
    EXPECT_FLOAT_EQ(list->GetChildren()[1]->localPosition().x, 100.0f);
    EXPECT_TRUE(list->updated.empty());
}

TEST_F(WrapTest, FarChildrenAreCulledAndComeBack) {
    RecordingWrapList* list = List(8, 0);
    // Centred at 0: item7 (700) wrapped to -100; items at 300 and beyond lie
    // more than one item outside the 400-wide view.
    EXPECT_FLOAT_EQ(list->GetChildren()[7]->localPosition().x, -100.0f);
    for (int i = 0; i < 8; ++i) {
        float x = list->GetChildren()[size_t(i)]->localPosition().x;
        EXPECT_EQ(list->GetChildren()[size_t(i)]->gameObject()->activeSelf(), x > -300 && x < 300) << i;
    }
    ScrollTo(200);
    EXPECT_TRUE(list->GetChildren()[4]->gameObject()->activeSelf());  // 400 is back in range
}

}  // namespace
