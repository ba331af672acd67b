// The item list view (its build over channel ticks, reuse of cells, the
// surplus removed at the end, touch and multiple selection, the paged
// layout) and the tab bar (positions and sizes of tabs, pages and
// underline, deferred selection, the tab sound), on the development skin.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/ToggleGroup.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

using engine::Vector3;

namespace {

// A cell that counts its refreshes and remembers its selection calls.
class CountingCell : public ui::SelectableCell {
public:
    void HookB(const engine::Value& v) override {
        ++refreshes;
        shown = v.As<int32_t>();
    }
    void HookA(bool selected) override {
        ui::SelectableCell::HookA(selected);
        hooks.push_back(selected);
    }
    void SetSelectable(bool selectable, int32_t flag) override { ui::SelectableCell::SetSelectable(selectable, flag); }
    int refreshes = 0;
    int32_t shown = -1;
    std::vector<bool> hooks;
};

std::vector<engine::Value> Numbers(int count, int first = 0) {
    std::vector<engine::Value> out;
    for (int i = 0; i < count; ++i) out.emplace_back(int32_t(first + i));
    return out;
}

class ListAndTabs : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::ClearAll();
        ui::RegisterTypes();
        ui::UIAssets::Clear();
        ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
        root = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        framework::EventChannels::ClearAll();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
    }
    // One game frame: the channels tick, then the engine's frame.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            framework::EventChannels::TickAll();
            engine::test::Step(1);
        }
    }
    engine::Handle<ui::ItemListView> NewList() {
        auto list = ui::UIFactory::CreateScrollList(root->gameObject(), 0, 0);
        list->SetCellType<CountingCell>();
        list->cellWidth = 100;
        list->cellHeight = 60;
        list->SetMaxPerLine(4);
        engine::test::Step(1);                // started: its build step listens on the channel
        framework::EventChannels::TickAll();  // which sees it here and runs it from the next tick
        return list;
    }
    CountingCell* Cell(ui::ItemListView& list, std::size_t i) {
        return static_cast<CountingCell*>(list.cells.at(i).get());
    }
    engine::Handle<uikit::UIRenderPanel> root;
};

TEST_F(ListAndTabs, ListBuildsOneCellPerTickReusesCellsAndDropsTheSurplus) {
    auto list = NewList();
    int built = 0;
    list->builtHandler = uikit::UIObjectEventHandler::Callback([&](engine::GameObject*) { ++built; });
    list->SetData(Numbers(25));
    EXPECT_TRUE(list->cells.empty()) << "nothing is built before the first tick";
    Frame();
    ASSERT_EQ(list->cells.size(), 1u);
    Frame(23);
    EXPECT_EQ(list->cells.size(), 24u);
    EXPECT_EQ(built, 0);
    Frame();
    EXPECT_EQ(list->cells.size(), 25u);
    EXPECT_TRUE(list->building);
    Frame();  // the 26th tick ends the build
    EXPECT_FALSE(list->building);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Cell(*list, 24)->shown, 24);
    EXPECT_EQ(Cell(*list, 24)->index, 24);
    EXPECT_EQ(Cell(*list, 3)->width, 100);
    // Laid out by the grid: four per line.
    EXPECT_EQ(list->cells[5]->transform()->localPosition(), Vector3(100, -60, 0));
    EXPECT_EQ(list->cells[7]->gameObject()->name(), ui::ItemListView::CellName(7));
    EXPECT_LT(ui::ItemListView::CellName(7), ui::ItemListView::CellName(42));
    EXPECT_LT(ui::ItemListView::CellName(42), ui::ItemListView::CellName(123));

    // Ten new elements: the first ten cells stay and take them, the rest go.
    std::vector<CountingCell*> firstTen;
    for (std::size_t i = 0; i < 10; ++i) firstTen.push_back(Cell(*list, i));
    list->SetData(Numbers(10, 100));
    Frame(11);
    ASSERT_EQ(list->cells.size(), 10u);
    EXPECT_EQ(built, 2);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(Cell(*list, i), firstTen[i]);
        EXPECT_EQ(Cell(*list, i)->shown, int32_t(100 + i));
    }
    engine::test::Step(1);  // the destroyed cells are gone at the frame's end
    EXPECT_EQ(list->transform()->childCount(), 10);

    // Appended elements get cells of their own, named after the others;
    // only the incremental build gives a cell its index.
    list->AppendItems(Numbers(2, 200));
    ASSERT_EQ(list->cells.size(), 12u);
    EXPECT_EQ(list->cells[11]->gameObject()->name(), ui::ItemListView::CellName(11));
    EXPECT_EQ(Cell(*list, 11)->index, 0);
    Frame();
    EXPECT_EQ(Cell(*list, 11)->shown, 201);
    list->SetData(Numbers(10, 100));
    Frame(11);

    // An empty list clears at once.
    list->SetData({});
    EXPECT_TRUE(list->cells.empty());
    EXPECT_TRUE(list->items.empty());
}

TEST_F(ListAndTabs, ListSelectsByTouchAndLimitsMultipleSelection) {
    auto list = NewList();
    std::vector<int32_t> selected;
    list->selectHandler.Add([&](int32_t index, ui::ListItemView*) { selected.push_back(index); });
    list->SetData(Numbers(12));
    Frame(14);
    ASSERT_EQ(list->cells.size(), 12u);

    // A touch at (250, -130) with 100 x 60 cells, four a line: 2 + 4 x 2.
    EXPECT_EQ(list->IndexAt(Vector3(250, -130, 0)), 10);
    uikit::UICamera::lastHit.point = list->transform()->TransformPoint(Vector3(250, -130, 0));
    list->OnParentClick(root->gameObject());
    EXPECT_EQ(list->GetSelectedIndex(), 10);
    list->Select(10);  // the selected index again: nothing
    list->Select(3);
    list->Select(99);  // outside the cells: ignored
    EXPECT_EQ(selected, (std::vector<int32_t>{10, 3}));
    EXPECT_EQ(Cell(*list, 10)->hooks, (std::vector<bool>{true, false}));

    // Multiple selection up to three: the rest greys out, and comes back.
    list->selectMode = 1;
    list->maxSelected = 3;
    for (int32_t i : {0, 1, 2}) list->Select(i);
    EXPECT_EQ(list->selectedCount, 3);
    EXPECT_FALSE(Cell(*list, 5)->IsSelectable());
    EXPECT_TRUE(Cell(*list, 1)->IsSelectable());
    list->Select(5);  // a fourth: nothing but the index
    EXPECT_FALSE(Cell(*list, 5)->IsSelected());
    EXPECT_EQ(list->GetSelectedIndex(), 5);
    list->Select(1);
    EXPECT_EQ(list->selectedCount, 2);
    EXPECT_TRUE(Cell(*list, 5)->IsSelectable());
}

TEST_F(ListAndTabs, PagedListPlacesCellsByThePagesColumnCount) {
    struct Case {
        int32_t columns, rows, index;
        Vector3 at;
    } cases[] = {
        {5, 4, 23, Vector3(500 + 300, 0, 0)},  // page 1, column 3, row 0
        {5, 4, 7, Vector3(200, -60, 0)},       // page 0, column 2, row 1
        {3, 2, 7, Vector3(300 + 100, 0, 0)},   // pages of three columns: page 1, column 1
        {3, 2, 4, Vector3(100, -60, 0)},       // row 1 of page 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " #" << c.index);
        auto list = NewList();
        list->arrangement = uikit::UIGridLayout::Arrangement::Vertical;
        list->pivot = 0;
        list->paged = true;
        list->pageColumns = c.columns;
        list->SetMaxPerLine(c.rows);
        list->SetData(Numbers(30));
        Frame(32);
        list->Reposition();
        EXPECT_EQ(list->cells.at(std::size_t(c.index))->transform()->localPosition(), c.at);
        engine::Object::Destroy(list->gameObject());
        engine::test::Step(1);
    }
}

template <int N>
class SamplePage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override { return "页" + std::to_string(N); }
    std::string GetName() const override { return "Page" + std::to_string(N); }
    int shows = 0, hides = 0;
};

TEST_F(ListAndTabs, TabBarPlacesTabsPagesAndUnderline) {
    auto bar = ui::UIFactory::CreateTabBar(root->gameObject());
    EXPECT_EQ(bar->AddPage<SamplePage<0>>(), nullptr) << "before the build nothing is attached";
    bar->AddPage<SamplePage<1>>();
    bar->AddPage<SamplePage<2>>();
    bar->SetSelectedIndex(2);  // before the build: page 2 comes first, not page 0
    engine::test::Step(3);

    ASSERT_EQ(bar->tabs.size(), 3u);
    const int xs[] = {60, 194, 328};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ui::SwitchView& tab = *bar->tabs[i];
        const bool selected = i == 2;
        EXPECT_EQ(tab.transform()->localPosition(), Vector3(float(xs[i]), selected ? -17.0f : -18.0f, 0));
        EXPECT_EQ(tab.GetWidth(), 114);
        EXPECT_EQ(tab.GetHeight(), selected ? 53 : 44);
        EXPECT_EQ(tab.sprite->GetHeight(), selected ? 53 : 44);
        EXPECT_EQ(tab.IsOn(), selected);
        EXPECT_EQ(tab.gameObject()->name(), "Page" + std::to_string(i) + "Tab");  // tapped by name
        EXPECT_EQ(bar->GetPage(int32_t(i))->activeSelf(), selected);
        if (tab.label) EXPECT_EQ(tab.label->transform()->localPosition().y, selected ? -7.0f : -9.0f);
    }
    EXPECT_EQ(bar->pageRoot->transform()->localPosition(), Vector3(0, -36, 0));
    EXPECT_EQ(bar->underline->transform()->localPosition(), Vector3(-8, -40, 0));
    EXPECT_EQ(bar->GetSelectedPageName(), std::optional<std::string>(engine::ShortTypeName(typeid(SamplePage<2>))));
    EXPECT_EQ(bar->GetPage(3), nullptr);
    EXPECT_EQ(bar->GetPage(-1), nullptr);

    bar->SetUnderlineSize(400, 6);
    bar->SelectPageByName(engine::ShortTypeName(typeid(SamplePage<0>)));
    engine::test::Step(3);
    EXPECT_EQ(bar->GetSelectedIndex(), 0);
    EXPECT_EQ(bar->underline->GetWidth(), 400);
    EXPECT_EQ(bar->tabs[0]->transform()->localPosition().y, -17.0f);
    EXPECT_EQ(bar->tabs[2]->GetHeight(), 44);
    EXPECT_EQ(bar->GetPage(0)->GetComponent<SamplePage<0>>()->shows, 1);
    EXPECT_EQ(bar->GetPage(2)->GetComponent<SamplePage<2>>()->hides, 1);

    // Unknown names and indices select nothing; a page added later gets its tab at once.
    bar->SelectPageByName("nothing");
    bar->SelectTab(7);
    SamplePage<3>* added = bar->AddPage<SamplePage<3>>();
    ASSERT_EQ(bar->tabs.size(), 4u);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->gameObject(), bar->GetPage(3));
    bar->SelectTab(3);
    engine::test::Step(3);
    EXPECT_EQ(bar->GetSelectedIndex(), 3);
    EXPECT_EQ(bar->tabs[3]->transform()->localPosition(), Vector3(462, -17, 0));

    // Highlights: only as many tabs as flags.
    bar->SetTabHighlights({true});
    EXPECT_EQ(bar->tabs[0]->sprite->GetColor(), engine::Color(0, 255, 255, 255));
    EXPECT_EQ(bar->tabs[1]->sprite->GetColor(), engine::Color(1, 1, 1, 1));
}

TEST_F(ListAndTabs, SwitchGroupIsARadioGroup) {
    std::vector<engine::Handle<ui::SwitchView>> group;
    for (int i = 0; i < 3; ++i) {
        group.push_back(ui::UIFactory::CreateSwitchView(root->gameObject(), "开关", 100 * i, 0, 80, 40));
        group.back()->SetGroup("g");
    }
    engine::test::Step(2);
    group[0]->SetOn(true);
    group[1]->OnClick(group[1]->gameObject());
    EXPECT_EQ((std::vector<bool>{group[0]->IsOn(), group[1]->IsOn(), group[2]->IsOn()}),
              (std::vector<bool>{false, true, false}));
    group[1]->OnClick(group[1]->gameObject());
    EXPECT_TRUE(group[1]->IsOn());
    group[2]->SetGroup("other");
    EXPECT_EQ(ui::ToggleGroup::GetOrCreate("g")->MemberCount(), 2u);
    // Disabled: the disabled look and no collider from the next update.
    group[0]->SetEnabled(false);
    engine::test::Step(1);
    EXPECT_FALSE(group[0]->collider->enabled());
    EXPECT_EQ(group[0]->sprite->GetSpriteName(),
              ui::LiteralTable::Get(group[0]->skinName, ui::SwitchView::kDisabledPart));
    // The face's state look follows: a hover or a press shows the same
    // sprite as the face, on, off or disabled.
    for (size_t i : {0u, 1u, 2u}) {
        SCOPED_TRACE(i);
        ui::SwitchView& s = *group[i];
        ASSERT_TRUE(s.imageState);
        EXPECT_EQ(s.imageState->target, s.sprite);
        const std::string face = s.sprite->GetSpriteName();
        for (const std::string* name :
             {&s.imageState->normalSpriteName, &s.imageState->hoverSpriteName, &s.imageState->pressedSpriteName})
            EXPECT_EQ(*name, face);
        const std::pair<int, int> size{s.sprite->GetWidth(), s.sprite->GetHeight()};
        s.imageState->OnPress(true);
        EXPECT_EQ(s.sprite->GetSpriteName(), face);
        EXPECT_EQ((std::pair<int, int>{s.sprite->GetWidth(), s.sprite->GetHeight()}), size)
            << "the face keeps its size";
        s.imageState->OnPress(false);
    }
}

}  // namespace
