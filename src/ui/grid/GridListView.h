// The list view of a scroll grid: a grid layout that keeps a data list and
// one cell (a ListItemView of the configured type) per element. A new list
// is built over the following frames, a few cells a frame, re-using the
// cells already there by index and removing the surplus at the end; an
// empty list clears the cells at once. Cells are laid out in index order
// (not by name): line after line with the layout's items per line, or, with
// the page-layout switch on, page after page, each page one cell width
// wide holding items per line x rows cells.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"

namespace ui {

class GridListView : public uikit::UIGridLayout {
public:
    using CellFactory = std::function<engine::Handle<ListItemView>(engine::GameObject*)>;
    // Cells made per frame while a list is being built.
    static constexpr int kCellsPerFrame = 8;

    int32_t rowCount = 0;
    engine::Vector2 cellOffset{0, 0};
    bool pageMode = false;
    bool pageLayout = false;
    // Called with the list view's object when surplus cells are removed.
    uikit::UIObjectEventHandler listChanged;

    template <class T>
    void SetCellType() {
        factory_ = [](engine::GameObject* go) -> engine::Handle<ListItemView> { return go->AddComponent<T>(); };
    }
    void SetData(std::vector<engine::Value> list);
    void AppendData(const std::vector<engine::Value>& list);
    const std::vector<engine::Value>& GetData() const { return data_; }
    // The live cells in index order.
    const std::vector<engine::Handle<ListItemView>>& Cells() const { return cells_; }
    bool IsBuilding() const { return building_; }

    int32_t GetSelectedIndex() const { return selectedIndex_; }
    // Tells the old and the new selected cell (HookA false, then true).
    void SetSelectedIndex(int32_t index);

    // Lays the cells out in the next frame.
    void RequestReposition(bool flag);
    void Reposition() override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<ListItemView> MakeCell(int32_t index);
    void Prepare(ListItemView& cell, int32_t index, const engine::Value& element);
    void BuildStep();
    // Destroys the cells from `count` on; true when there were any.
    bool RemoveFrom(std::size_t count);

    CellFactory factory_ = [](engine::GameObject* go) -> engine::Handle<ListItemView> {
        return go->AddComponent<ListItemView>();
    };
    std::vector<engine::Value> data_;
    std::vector<engine::Handle<ListItemView>> cells_;
    std::size_t built_ = 0;
    bool building_ = false;
    bool layoutDue_ = false;
    int32_t selectedIndex_ = -1;
};

}  // namespace ui
