/*
 * Builds a clipped column of selectable rows, its scroll bar and a draggable text area from
 * components added in code. For the column, Init stores a factory for the row type and creates the
 * fixed parts; SetItems then discards the old rows and makes one per value. A click travels from
 * the row's event relay through its selectionCallback into the list's Select, which updates every
 * row. The drag area works apart from the list and refits its collider to its content from Update.
 */
#include "features/module05/Module05ListWidgets.h"

#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module05/Module05Names.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using engine::Vector4;

// Holds only until SetSize runs, which the item list calls straight after Build.
constexpr int32_t kBarBackgroundW = 750, kBarBackgroundH = 20;
constexpr float kBarSize = 0.1f;
// Taken off the panel width to get the cell width: a list 300 wide has cells 280 wide.
constexpr int32_t kGridMargin = 20;
constexpr int32_t kBarWidth = 5, kBarShorter = 15;

}  // namespace

// ---------------------------------------------------------------- scroll bar

void Module05ScrollBar::Build() {
    uikit::UISpriteAtlas* atlas = ui::UIAssets::GetAtlasA();
    background = ui::UIFactory::CreateButton(gameObject(), n::kModule05BarBackgroundSprite, 0, 0, nullptr, atlas);
    background->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
    backgroundCollider = uikit::UITools::AddBoxCollider(background->gameObject());
    background->SetDimensions(kBarBackgroundW, kBarBackgroundH);
    foreground = ui::UIFactory::CreateButton(gameObject(), n::kModule05BarThumbSprite, 0, 0, nullptr, atlas);
    // Asked for once the background has its depth, so that the thumb gets a later one than the bar
    // it lies on.
    foreground->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
    foregroundCollider = uikit::UITools::AddBoxCollider(foreground->gameObject());
    meter = gameObject()->AddComponent<uikit::UIScrollBarMeter>();
    meter->foreground = engine::Handle<uikit::UIElement>(foreground.get());
    meter->background = engine::Handle<uikit::UIElement>(background.get());
    meter->SetFillDirection(uikit::MeterFillDirection::TopToBottom);
    meter->SetValue(0);
    meter->SetBarSize(kBarSize);
}

// The thumb is 2 wider than the bar, and each collider takes the size of its own sprite. A list
// 400 high asks for 5 x 385, which makes the thumb 7 wide.
void Module05ScrollBar::SetSize(int32_t width, int32_t height) {
    if (background) background->SetDimensions(width, height);
    if (foreground) foreground->SetDimensions(width + 2, height);
    if (backgroundCollider) backgroundCollider->SetSize(Vector3(float(width), float(height), 0));
    if (foregroundCollider) foregroundCollider->SetSize(Vector3(float(width + 2), float(height), 0));
}

// ---------------------------------------------------------------- drag area

void Module05DragArea::Build(int32_t width, int32_t height) {
    panel = gameObject()->AddComponent<uikit::UIRenderPanel>();
    panel->clipping = uikit::PanelClipping::SoftEdge;
    panel->SetBaseClipRegion(Vector4(0, 0, float(width), float(height)));
    panel->SetDepth(ui::WindowManager::NextDepth());
    dragPanel = gameObject()->AddComponent<uikit::UILegacyDragPanel>();
    // Only the y axis takes part in a drag.
    dragPanel->axisScale = Vector3(0, 1, 0);
    dragContents = gameObject()->AddComponent<uikit::UILegacyDragContents>();
    dragContents->dragPanel = dragPanel;
    collider = gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(float(width), float(height), 0));
}

// Without a collider it returns before the flag changes, so the flag and the collider switch
// together.
void Module05DragArea::SetEnabled(bool value) {
    if (value == enabledFlag || !collider) return;
    enabledFlag = value;
    collider->SetEnabled(value);
}

// Update calls this every frame, so unchanged bounds end it early. The centre is copied along with
// the size because the content need not lie centred on this object.
void Module05DragArea::FitCollider() {
    if (!dragPanel || !collider) return;
    const engine::Bounds bounds = dragPanel->GetContentBounds();
    if (bounds.center == lastBounds.center && bounds.extents == lastBounds.extents) return;
    lastBounds = bounds;
    collider->SetCenter(Vector3(bounds.center.x, bounds.center.y, 0));
    collider->SetSize(bounds.size());
}

void Module05DragArea::OnDestroy() {
    dragContents = {};
    dragPanel = {};
}

// ---------------------------------------------------------------- list item

void Module05ListItem::Init(float width, float height) {
    // A subclass that overrides Init must call this one too, or its rows get no collider and no
    // click handler and cannot be selected by clicking.
    collider = gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(width, height, 0));
    uikit::UIEventRelay::Get(gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module05ListItem::OnClick);
}

void Module05ListItem::OnClick(engine::GameObject* clicked) {
    if (selectionCallback) selectionCallback.Invoke(clicked, index);
}

// ---------------------------------------------------------------- item list

void Module05ItemList::BuildParts(int32_t width, int32_t height, int32_t rowHeight) {
    panel = ui::UIFactory::AddChildComponent<uikit::UIRenderPanel>(gameObject(), 0, 0, 0);
    panel->clipping = uikit::PanelClipping::SoftEdge;
    panel->SetBaseClipRegion(Vector4(0, 0, float(width), float(height)));
    panel->SetDepth(ui::WindowManager::NextDepth());
    scrollArea = panel->gameObject()->AddComponent<uikit::UIScrollArea>();
    scrollArea->moveKind = uikit::ScrollMoveKind::Vertical;
    grid = ui::UIFactory::AddChildComponent<uikit::UIGridLayout>(panel->gameObject(), 0, 0, 0);
    grid->arrangement = uikit::UIGridLayout::Arrangement::Vertical;
    grid->cellWidth = float(width - kGridMargin);
    grid->cellHeight = float(rowHeight);
    scrollBar = ui::UIFactory::AddChildComponent<Module05ScrollBar>(gameObject(), float(width / 2), 0, 0);
    scrollBar->Build();
    scrollBar->SetSize(kBarWidth, height - kBarShorter);
    scrollArea->verticalBar = engine::Handle<uikit::UIProgressMeter>(scrollBar->meter.get());
    scrollArea->barVisibility = uikit::ScrollBarVisibility::WhileMoving;
}

// Init has to come first: without the grid, the panel or makeItem the old rows are cleared and no
// new ones are made. A rebuild does not keep the selection; it ends with row 0 selected, and
// selectedIndex is 0 even for empty data.
void Module05ItemList::SetItems(const std::vector<engine::Value>& data) {
    ClearItems();
    if (!grid || !panel || !makeItem) return;
    grid->RequestReposition(true);
    // Whole rows that fit the visible height, which w of the clip region holds. At height 400 and
    // row height 60 this is 6, so six rows get no drag forwarder and seven rows each get one. A
    // row height of 0 gives 0, and then every row forwards drags.
    const int32_t fits = grid->cellHeight > 0 ? int32_t(panel->GetBaseClipRegion().w / grid->cellHeight) : 0;
    for (size_t i = 0; i < data.size(); ++i) {
        engine::Handle<engine::GameObject> go = ui::UIFactory::AddChildAt(grid->gameObject(), 0, 0, 0);
        engine::Handle<Module05ListItem> item = makeItem(go.get());
        item->Init(grid->cellWidth, grid->cellHeight);
        item->index = int32_t(i);
        go->SetName(kItemNamePrefix + std::to_string(i));
        item->selectionCallback = Module05ListItem::SelectionCallback(this, &Module05ItemList::Select);
        if (int32_t(data.size()) > fits) go->AddComponent<uikit::UIScrollDragForwarder>();
        // Comes after Init and the index, so a subclass can fill widgets that its Init created.
        item->SetData(data[i]);
        items.push_back(item);
    }
    grid->RequestReposition(true);
    if (scrollArea) scrollArea->ResetToPivot();
    Select(nullptr, 0);
}

// Reached from a row's click with the clicked object, and from SetItems with null.
void Module05ItemList::Select(engine::GameObject* argument, int32_t index) {
    selectedIndex = index;
    for (auto& item : items)
        if (item) item->selected = item->index == index;
    // A second loop, so that each handler runs when all selected flags are final. A handler must
    // not rebuild or clear the list, since items is being walked here.
    for (auto& item : items)
        if (item) item->OnSelectionChanged(argument);
}

void Module05ItemList::Reposition() {
    if (grid) grid->RequestReposition(true);
    if (scrollArea) scrollArea->ResetToPivot();
}

// Unlike SetItems, this leaves nothing selected.
void Module05ItemList::Clear() {
    ClearItems();
    selectedIndex = -1;
}

void Module05ItemList::ClearItems() {
    for (auto& item : items) {
        if (!item) continue;
        // The row is told while its game object still exists, so a subclass can release what it
        // holds there.
        item->OnRemoved();
        engine::Object::Destroy(item->gameObject());
        item = {};
    }
    items.clear();
}

}  // namespace features
