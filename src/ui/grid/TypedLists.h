// The small list components that take their cell class as a type argument:
//
//   SelectionListView  a list of cells (one per data element, stacked by the
//                      cell height) of the item class given to SetItemType;
//                      SetData replaces the data, drops the cells and the
//                      extra object and builds again.
//   TypedCellList      a named list that makes cells of the class given to
//                      SetCellType.
//   ClippedListPanel   a clipped, vertically dragged list with a grid of one
//                      column and a scroll indicator beside it (Build).
//
//   auto list = go->AddComponent<SelectionListView>();
//   list->SetItemType<RewardCell>();
//   list->SetData(std::vector<std::string>{"a", "b"});
//
//   auto panel = go->AddComponent<ClippedListPanel>();
//   panel->Build<RowCell>(570, 235, 90);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ListItemView.h"

namespace uikit {
class UIAtlasSprite;
class UIGridLayout;
class UIRenderPanel;
class UIScrollArea;
class UIScrollBarMeter;
}  // namespace uikit

namespace ui {

// Makes a cell of a class on an object.
using CellClass = std::function<engine::Handle<ListItemView>(engine::GameObject*)>;

template <class TCell>
CellClass CellClassOf() {
    static_assert(std::is_base_of_v<ListItemView, TCell>, "a cell is a list item view");
    return [](engine::GameObject* go) -> engine::Handle<ListItemView> { return go->AddComponent<TCell>(); };
}

class SelectionListView : public engine::MonoBehaviour {
public:
    static constexpr const char* kCellPrefix = "SelectionCell";

    std::vector<engine::Value> data;
    // An object the owner shows beside the cells (a marker, an empty hint);
    // dropped by every SetData.
    engine::Handle<engine::GameObject> extraObject;
    CellClass itemClass;
    float cellHeight = 60;
    std::vector<engine::Handle<ListItemView>> cells;

    template <class T>
    void SetItemType() {
        itemClass = CellClassOf<T>();
    }
    template <class T>
    void SetData(const std::vector<T>& items) {
        data.clear();
        for (const T& item : items) data.emplace_back(item);
        DropCells();
        if (extraObject) engine::Object::Destroy(extraObject.get());
        extraObject = nullptr;
        Rebuild(false);
    }
    // One cell of the item class per data element, top down. The flag is
    // the callers'; both values build the same. Without an item class
    // nothing is built (logged).
    void Rebuild(bool flag);

private:
    void DropCells();
};

class TypedCellList : public engine::MonoBehaviour {
public:
    std::string name;
    CellClass cellClass;

    template <class TCell>
    void SetCellType() {
        cellClass = CellClassOf<TCell>();
    }
    // A new cell object under the list, named after the index; none (logged)
    // without a cell class.
    engine::Handle<ListItemView> CreateCell(int32_t index);
};

// The bar beside a clipped list: a background and a thumb driven by a
// scroll-bar meter, which is the element a scroll area moves.
class ScrollIndicator : public engine::MonoBehaviour {
public:
    static constexpr const char* kBackgroundName = "IndicatorBack";
    static constexpr const char* kThumbName = "IndicatorThumb";
    static constexpr const char* kBackgroundSprite = "dev_bar_bg";
    static constexpr const char* kThumbSprite = "dev_bar_fill";

    engine::Handle<uikit::UIScrollBarMeter> element;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> thumb;
    float value = 0;

    // The starting value (0 the top).
    void Init(float start);
    // Builds the bar (width x height, centred on the object) and returns its
    // meter; a second call resizes it.
    engine::Handle<uikit::UIScrollBarMeter> Setup(int32_t width, int32_t height);
};

class ClippedListPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* kScrollName = "ClippedListScroll";
    static constexpr const char* kGridName = "ClippedListGrid";
    static constexpr const char* kIndicatorName = "ClippedListIndicator";

    engine::Handle<uikit::UIRenderPanel> clippedPanel;
    engine::Handle<uikit::UIScrollArea> dragScroll;
    engine::Handle<uikit::UIGridLayout> grid;
    engine::Handle<ScrollIndicator> indicator;
    CellClass cellClass;

    template <class TCell>
    engine::Handle<uikit::UIScrollBarMeter> Build(int32_t width, int32_t height, int32_t cellHeight) {
        cellClass = CellClassOf<TCell>();
        return BuildParts(width, height, cellHeight);
    }

private:
    engine::Handle<uikit::UIScrollBarMeter> BuildParts(int32_t width, int32_t height, int32_t cellHeight);
};

}  // namespace ui
