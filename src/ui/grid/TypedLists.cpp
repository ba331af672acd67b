/*
 * Builds list widgets whose cells come from a stored CellClass function, so the code here never
 * names a concrete cell type. SelectionListView turns its data into a column of cells in one go,
 * while TypedCellList hands out one cell per call and keeps no record of it. ClippedListPanel
 * assembles a clip panel, a drag area, a grid and a ScrollIndicator, then ties the drag area to
 * the indicator's meter. The cell class has to be set before a list is asked for cells, otherwise
 * none are made.
 */
#include "ui/grid/TypedLists.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

using engine::Vector3;

// ------------------------------------------------------- SelectionListView

void SelectionListView::DropCells() {
    // Goes through the child objects instead of `cells`, so a cell under this object that the
    // vector doesn't list is removed as well.
    for (const engine::Handle<ListItemView>& cell : gameObject()->GetComponentsInChildren<ListItemView>(true)) {
        cell->SetEnabled(false);
        // The cell's object goes with it: the next build makes new ones.
        engine::Object::Destroy(cell->gameObject());
    }
    // Rebuild appends, so the vector has to be empty before the next build.
    cells.clear();
}

// Adds cells without removing old ones, which is why SetData runs DropCells first. A second call
// on its own would lay another column over the first.
void SelectionListView::Rebuild(bool) {
    if (!itemClass) {
        if (!data.empty()) engine::Debug::LogWarning("selection list " + gameObject()->name() + ": no item class");
        return;
    }
    // Cell i sits at y = -cellHeight * i: the default height of 60 puts the first three at 0, -60
    // and -120.
    for (size_t i = 0; i < data.size(); ++i) {
        engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(gameObject(), 0, -cellHeight * float(i), 0);
        go->SetName(kCellPrefix + std::to_string(i));
        engine::Handle<ListItemView> cell = itemClass(go.get());
        // Set before SetData, so the cell can already read its index while it takes its data.
        cell->index = int32_t(i);
        cell->SetData(data[i]);
        cells.push_back(cell);
    }
}

// ------------------------------------------------------------ TypedCellList

engine::Handle<ListItemView> TypedCellList::CreateCell(int32_t index) {
    if (!cellClass) {
        engine::Debug::LogWarning("cell list " + name + ": no cell class");
        return nullptr;
    }
    // The cell starts at the list's origin and placing it is left to the caller. With the name
    // "row", index 3 gives "row3".
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    go->SetName(name + std::to_string(index));
    engine::Handle<ListItemView> cell = cellClass(go.get());
    cell->index = index;
    return cell;
}

// ---------------------------------------------------------- ScrollIndicator

void ScrollIndicator::Init(float start) {
    // Before Setup there is no meter, so the value is only stored and Setup applies it later.
    value = start;
    if (element) element->SetValue(start);
}

engine::Handle<uikit::UIScrollBarMeter> ScrollIndicator::Setup(int32_t width, int32_t height) {
    // The meter doubles as the mark that the parts exist: they are made once, and later calls only
    // run the sizing below.
    if (!element) {
        element = gameObject()->AddComponent<uikit::UIScrollBarMeter>();
        background = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
        background->gameObject()->SetName(kBackgroundName);
        background->SetAtlas(UIAssets::GetAtlasA());
        background->SetSpriteName(kBackgroundSprite);
        background->SetSpriteType(uikit::UISpriteType::Sliced);
        thumb = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(gameObject());
        thumb->gameObject()->SetName(kThumbName);
        thumb->SetAtlas(UIAssets::GetAtlasA());
        thumb->SetSpriteName(kThumbSprite);
        thumb->SetSpriteType(uikit::UISpriteType::Sliced);
        thumb->SetDepth(1);
        element->SetBackground(background.get());
        element->SetForeground(thumb.get());
        element->SetFillDirection(uikit::MeterFillDirection::TopToBottom);
    }
    background->SetDimensions(width, height);
    thumb->SetDimensions(width, height);
    element->SetValue(value);
    element->ForceUpdate();
    return element;
}

// --------------------------------------------------------- ClippedListPanel

engine::Handle<uikit::UIScrollBarMeter> ClippedListPanel::BuildParts(int32_t width, int32_t height,
                                                                     int32_t cellHeight) {
    clippedPanel = UIFactory::AddChildComponent<uikit::UIRenderPanel>(gameObject(), 0, 0, 0);
    clippedPanel->SetClipping(3);
    clippedPanel->SetBaseClipRegion(engine::Vector4(0, 0, float(width), float(height)));
    clippedPanel->SetDepth(WindowManager::NextDepth());

    dragScroll = clippedPanel->gameObject()->AddComponent<uikit::UIScrollArea>();
    dragScroll->moveKind = uikit::ScrollMoveKind::Vertical;
    clippedPanel->gameObject()->SetName(kScrollName);

    grid = UIFactory::AddChildComponent<uikit::UIGridLayout>(clippedPanel->gameObject(), 0, 0, 0);
    grid->gameObject()->SetName(kGridName);
    grid->arrangement = uikit::UIGridLayout::Arrangement::Vertical;
    // Cells are 20 narrower than the panel: a width of 570 gives 550.
    grid->cellWidth = float(width - 20);
    grid->cellHeight = float(cellHeight);

    // The cast comes before the division, so an odd width keeps its half: 571 gives 285.5.
    indicator = UIFactory::AddChildComponent<ScrollIndicator>(gameObject(), float(width) / 2, 0, 0);
    indicator->gameObject()->SetName(kIndicatorName);
    indicator->Init(0);
    engine::Handle<uikit::UIScrollBarMeter> result = indicator->Setup(5, height - 15);

    // Needs Setup to have run, since `element` is null until then.
    dragScroll->verticalBar = indicator->element;
    dragScroll->barVisibility = uikit::ScrollBarVisibility::WhileMoving;
    return result;
}

}  // namespace ui
