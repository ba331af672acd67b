// The data-bound grid of cells inside the game's scrolling lists: one cell
// (a component of the cell type, a ListItemView) per data element, built one
// per tick of the widgets' channel so that a long list does not stall a
// frame. New data reuses the cells there by index and destroys the surplus
// when the build ends; an empty list clears at once. The view also keeps a
// selection: one cell with an optional marker sprite behind it (mode 0), or
// up to maxSelected SelectableCells (mode 1), which greys out the rest once
// the maximum is reached.
//
//   auto list = UIFactory::CreateScrollList(window, 20, -80);
//   list->SetCellType<ShopCell>();
//   list->cellWidth = 100; list->cellHeight = 60; list->SetMaxPerLine(4);
//   list->SetData(items);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"

namespace uikit {
class UIAtlasSprite;
}

namespace ui {

class ItemListView : public uikit::UIGridLayout {
public:
    using ItemSelectedHandler = engine::Multicast<void(int32_t, ListItemView*)>;
    using CellType = std::function<engine::Handle<ListItemView>(engine::GameObject*)>;

    // The channel the build steps run on (ticked once a frame).
    static constexpr const char* kBuildChannel = "Main";
    // The cell names, so that name order is index order.
    static std::string CellName(int32_t index);

    uikit::UIObjectEventHandler builtHandler;
    ItemSelectedHandler selectHandler;
    std::vector<engine::Value> items;
    std::vector<engine::Handle<ListItemView>> cells;
    engine::Handle<uikit::UIAtlasSprite> marker;
    int32_t selectedIndex = -1;
    engine::Vector2 cellOffset{0, 0};
    std::string markerSprite;
    bool vertical = false;
    int32_t buildInterval = 1;
    bool building = false;
    int32_t selectMode = 0;
    int32_t maxSelected = 9999;
    int32_t selectedCount = 0;
    int32_t pageColumns = 0;
    bool paged = false;
    int32_t nextIndex = 0;

    void SetData(std::vector<engine::Value> list);
    void SetDataCopy(const std::vector<engine::Value>& list) { SetData(list); }
    void AppendItems(const std::vector<engine::Value>& list);
    void Clear();
    template <class T>
    void SetCellType() {
        cellType_ = [](engine::GameObject* go) -> engine::Handle<ListItemView> { return go->AddComponent<T>(); };
        selectableType_ = std::is_base_of_v<SelectableCell, T>;
    }
    void SetPosition(int32_t x, int32_t y, float z);
    int32_t GetSelectedIndex() const { return selectedIndex; }
    void Select(int32_t index);
    void SetUnselectedEnabled(bool enable);

    void BuildStep();
    void FinishBuild();
    // A click on the list's background selects the cell under the touch
    // (the last UI raycast's point).
    void OnParentClick(engine::GameObject*);
    // The cell under a point in the view's local space.
    int32_t IndexAt(const engine::Vector3& local) const;
    void Reposition() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<ListItemView> NewCell(int32_t index);
    void Prepare(ListItemView& cell) const;

    CellType cellType_;
    bool selectableType_ = false;
};

}  // namespace ui
