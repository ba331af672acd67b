#include "ui/grid/ItemListView.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UICamera.h"

namespace ui {

namespace {

std::shared_ptr<framework::EventChannel> BuildChannel() {
    return framework::EventChannels::Get(ItemListView::kBuildChannel);
}

void DestroyCell(const engine::Handle<ListItemView>& cell) {
    if (!cell) return;
    engine::GameObject* go = cell->gameObject();
    // Out of the layout at once; the object itself goes at the end of the frame.
    go->SetActive(false);
    go->transform()->SetParent(nullptr);
    engine::Object::Destroy(go);
}

}  // namespace

std::string ItemListView::CellName(int32_t index) {
    char name[32];
    if (index < 10)
        std::snprintf(name, sizeof name, "Item00%d", index);
    else if (index < 100)
        std::snprintf(name, sizeof name, "Item0%d", index);
    else
        std::snprintf(name, sizeof name, "Item%d", index);
    return name;
}

void ItemListView::Start() {
    uikit::UIGridLayout::Start();
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::Transform* parent = transform()->parent())
        uikit::UIEventRelay::Get(parent->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ItemListView::OnParentClick);
    if (!markerSprite.empty()) {
        marker = UIFactory::CreateButton(gameObject(), markerSprite, 0, 0);
        marker->SetPivot(uikit::UIElementPivot::Left);
        marker->transform()->SetLocalScale(engine::Vector3(cellWidth, cellHeight, 1));
        marker->gameObject()->SetActive(false);
    }
    BuildChannel()->AddListener(buildInterval, 0, framework::ChannelListener(this, &ItemListView::BuildStep));
}

void ItemListView::OnDestroy() {
    BuildChannel()->RemoveListener(framework::ChannelListener(this, &ItemListView::BuildStep));
}

void ItemListView::SetData(std::vector<engine::Value> list) {
    items = std::move(list);
    nextIndex = 0;
    if (items.empty())
        Clear();
    else
        building = true;
}

void ItemListView::Clear() {
    building = false;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) DestroyCell(*it);
    cells.clear();
    items.clear();
}

void ItemListView::SetPosition(int32_t x, int32_t y, float z) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), z));
}

void ItemListView::Prepare(ListItemView& cell) const {
    cell.width = cellWidth;
    cell.height = cellHeight;
    cell.pageMode = vertical;
    cell.offset = cellOffset;
}

engine::Handle<ListItemView> ItemListView::NewCell(int32_t index) {
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    engine::Handle<ListItemView> cell = cellType_ ? cellType_(go.get()) : go->AddComponent<ListItemView>();
    go->SetName(CellName(index));
    return cell;
}

void ItemListView::BuildStep() {
    if (!building) return;
    if (nextIndex < int32_t(items.size())) {
        engine::Handle<ListItemView> cell;
        if (nextIndex >= int32_t(cells.size())) {
            cell = NewCell(nextIndex);
            cell->index = nextIndex;
            cells.push_back(cell);
        } else {
            cell = cells[std::size_t(nextIndex)];
        }
        cell->SetData(items[std::size_t(nextIndex)]);
        Prepare(*cell);
        if (nextIndex <= 9) {
            RequestReposition(true);
        } else {
            // A cell past the first ten waits far outside the view, by the
            // direction of the scroll grid made last, until the next layout.
            engine::Vector3 away = ScrollGrid::VERTICAL == ScrollGrid::currentDirection ? engine::Vector3(0, 1000, 0)
                                                                                        : engine::Vector3(1000, 0, 0);
            cell->transform()->SetLocalPosition(away);
        }
        ++nextIndex;
        return;
    }
    building = false;
    FinishBuild();
}

void ItemListView::FinishBuild() {
    // The cells beyond the data go (the marker, also a child, stays).
    while (cells.size() > items.size()) {
        DestroyCell(cells.back());
        cells.pop_back();
    }
    RequestReposition(true);
    if (builtHandler) builtHandler.Invoke(gameObject());
}

void ItemListView::AppendItems(const std::vector<engine::Value>& list) {
    // Appended cells are named after their place but keep the cell's own
    // index: only the incremental build numbers its cells.
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::Handle<ListItemView> cell = NewCell(int32_t(items.size() + i));
        cells.push_back(cell);
        cell->SetData(list[i]);
        Prepare(*cell);
    }
    RequestReposition(true);
    items.insert(items.end(), list.begin(), list.end());
}

int32_t ItemListView::IndexAt(const engine::Vector3& local) const {
    const int32_t column = int32_t(local.x / cellWidth);
    const int32_t row = int32_t(std::fabs(local.y) / cellHeight);
    return column + GetMaxPerLine() * row;
}

void ItemListView::OnParentClick(engine::GameObject*) {
    engine::Vector3 local = transform()->InverseTransformPoint(uikit::UICamera::lastHit.point);
    Select(IndexAt(local));
}

void ItemListView::Select(int32_t index) {
    // Bounded by the cells, not the view's children: the selection marker is
    // a child too, and an index at it would read past the cells.
    if (index < 0 || index >= int32_t(cells.size())) return;
    ListItemView* cell = cells[std::size_t(index)].get();
    if (cell == nullptr) return;
    if (selectMode == 0) {
        if (index == selectedIndex) return;
        if (selectedIndex >= 0 && selectedIndex < int32_t(cells.size()) && cells[std::size_t(selectedIndex)])
            cells[std::size_t(selectedIndex)]->HookA(false);
        selectedIndex = index;
        cell->HookA(true);
        if (marker) {
            marker->gameObject()->SetActive(true);
            marker->transform()->SetLocalPosition(cell->transform()->localPosition());
        }
        if (selectHandler) selectHandler.Invoke(index, cell);
    } else if (selectMode == 1) {
        selectedIndex = index;
        auto* selectable = dynamic_cast<SelectableCell*>(cell);
        if (selectable == nullptr) return;
        if (selectable->IsSelected()) {
            const int32_t before = selectedCount;
            selectable->HookA(false);
            --selectedCount;
            if (before <= maxSelected) SetUnselectedEnabled(true);
        } else if (selectedCount < maxSelected) {
            selectable->HookA(true);
            ++selectedCount;
            if (selectedCount == maxSelected) SetUnselectedEnabled(false);
        }
    }
}

void ItemListView::SetUnselectedEnabled(bool enable) {
    if (!selectableType_) return;
    for (const auto& cell : cells) {
        auto* selectable = dynamic_cast<SelectableCell*>(cell.get());
        if (selectable != nullptr && !selectable->IsSelected()) selectable->SetSelectable(enable, 0);
    }
}

void ItemListView::Reposition() {
    uikit::UIGridLayout::Reposition();
    if (!paged || arrangement != Arrangement::Vertical || pivot != 0) return;
    const int32_t rowsPerPage = GetMaxPerLine();
    const int32_t columns = pageColumns;
    if (rowsPerPage < 1 || columns < 1) return;
    // Pages of `columns` x `rowsPerPage` cells, side by side. A page's
    // column and row come from the page width itself: taking them from a
    // fixed five columns would put a page's fourth and fifth columns over
    // the next page whenever the pages are narrower than five, and leave
    // gaps when they are wider (the two agree for five columns).
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const int32_t n = int32_t(i);
        const float x =
            cellWidth * float(n % columns) + float(columns) * (cellWidth * float(n / (columns * rowsPerPage)));
        const float y = -(cellHeight * float((n / columns) % rowsPerPage));
        cells[i]->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    }
}

}  // namespace ui
