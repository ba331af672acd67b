/*
 * Turns a data list into cells over several frames and places them by index. SetData restarts the
 * build and wakes the component; Update then runs BuildStep and the layout, and disables the
 * component once the build is done. Outside a build, data_ and cells_ have the same length:
 * AppendData makes its cells at once, and the end of a build trims the surplus.
 */
#include "ui/grid/GridListView.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace ui {

using engine::Vector3;

void GridListView::SetData(std::vector<engine::Value> list) {
    data_ = std::move(list);
    if (data_.empty()) {
        building_ = false;
        if (RemoveFrom(0)) listChanged(gameObject());
        return;
    }
    // Also restarts a build still running; cells already made stay in place and are refilled from
    // index 0.
    built_ = 0;
    building_ = true;
    SetEnabled(true);
}

void GridListView::AppendData(const std::vector<engine::Value>& list) {
    for (const engine::Value& element : list) {
        auto index = int32_t(data_.size());
        data_.push_back(element);
        // While a build runs it reaches the new elements itself.
        if (!building_) cells_.push_back(MakeCell(index));
    }
    if (!building_) built_ = data_.size();
    RequestReposition(true);
}

void GridListView::SetSelectedIndex(int32_t index) {
    if (index == selectedIndex_) return;
    // The old index may be -1 or its cell gone, so both ends of the change are checked.
    auto valid = [this](int32_t i) { return i >= 0 && std::size_t(i) < cells_.size() && cells_[std::size_t(i)]; };
    if (valid(selectedIndex_)) cells_[std::size_t(selectedIndex_)]->HookA(false);
    selectedIndex_ = index;
    if (valid(index)) cells_[std::size_t(index)]->HookA(true);
}

void GridListView::RequestReposition(bool flag) {
    if (!flag) return;
    layoutDue_ = true;
    SetEnabled(true);
}

engine::Handle<ListItemView> GridListView::MakeCell(int32_t index) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create(std::to_string(index));
    go->SetLayer(gameObject()->layer());
    go->transform()->SetParent(transform(), false);
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    engine::Handle<ListItemView> cell = factory_(go.get());
    Prepare(*cell, index, data_[std::size_t(index)]);
    return cell;
}

void GridListView::Prepare(ListItemView& cell, int32_t index, const engine::Value& element) {
    cell.index = index;
    cell.width = cellWidth;
    cell.height = cellHeight;
    cell.offset = cellOffset;
    cell.pageMode = pageMode;
    // Comes last, so that the cell's SetData can already use its index and sizes.
    cell.SetData(element);
}

void GridListView::BuildStep() {
    // 20 elements take three steps: 8, 8 and 4 cells.
    for (int made = 0; made < kCellsPerFrame && built_ < data_.size(); ++made, ++built_) {
        auto index = int32_t(built_);
        if (built_ < cells_.size() && cells_[built_])
            Prepare(*cells_[built_], index, data_[built_]);
        else if (built_ < cells_.size())
            cells_[built_] = MakeCell(index);
        else
            cells_.push_back(MakeCell(index));
    }
    // Set after every step, so a partly built list is laid out too.
    layoutDue_ = true;
    if (built_ < data_.size()) return;
    building_ = false;
    if (RemoveFrom(data_.size())) listChanged(gameObject());
}

bool GridListView::RemoveFrom(std::size_t count) {
    if (cells_.size() <= count) return false;
    for (std::size_t i = count; i < cells_.size(); ++i)
        if (cells_[i]) engine::Object::Destroy(cells_[i]->gameObject());
    cells_.resize(count);
    // A selection among the removed cells is forgotten without a HookA call.
    if (selectedIndex_ >= int32_t(count)) selectedIndex_ = -1;
    return true;
}

void GridListView::Reposition() {
    layoutDue_ = false;
    const int perLine = maxPerLine > 0 ? maxPerLine : 1;
    // Counts below one are taken as one, which keeps the divisions and remainders below defined.
    const int perPage = perLine * (rowCount > 0 ? rowCount : 1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // A missing cell still uses up its place.
        if (!cells_[i]) continue;
        engine::Transform* t = cells_[i]->transform();
        const int k = int(i);
        Vector3 pos;
        if (pageLayout) {
            // With 4 per line, 2 rows and a 400 x 200 cell size, k = 13 is place 5 of page 1: x =
            // 400 + 100, y = -100.
            const int within = k % perPage;
            const float pitchX = cellWidth / float(perLine);
            const float pitchY = cellHeight / float(rowCount > 0 ? rowCount : 1);
            pos = Vector3(cellWidth * float(k / perPage) + pitchX * float(within % perLine),
                          -pitchY * float(within / perLine), 0);
        } else if (arrangement == Arrangement::Horizontal) {
            pos = Vector3(cellWidth * float(k % perLine), -cellHeight * float(k / perLine), 0);
        } else {
            // Lines run downwards here: with 4 per line, k = 6 is column 1, row 2, where the
            // horizontal case gives column 2, row 1.
            pos = Vector3(cellWidth * float(k / perLine), -cellHeight * float(k % perLine), 0);
        }
        pos.z = t->localPosition().z;
        t->SetLocalPosition(pos);
    }
    if (onReposition) onReposition();
}

void GridListView::Start() {
    Init();
    Reposition();
    // A build requested before Start must keep the component enabled.
    if (!building_) SetEnabled(false);
}

void GridListView::Update() {
    // Building first lets new cells be placed in the same frame; the step may also end the build,
    // so building_ is tested again below.
    if (building_) BuildStep();
    if (layoutDue_ || IsRepositionDue()) Reposition();
    if (!building_) SetEnabled(false);
}

}  // namespace ui
