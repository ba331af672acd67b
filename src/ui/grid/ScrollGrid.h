// The clipped, draggable list or grid of cells that feature windows fill
// from data lists. A window constructs it under one of its objects with a
// clip rectangle and a direction, gives it the cell type and geometry
// (SetupCells), places it (SetLayout), gives it a depth and hands it lists
// (Reload, AppendPage). It is a plain object owning a small tree of engine
// objects: root, content, the clipped panel object with its drag panel and
// list view (an ItemListView, which makes one cell a tick, so a long list
// fills over several frames), a scroll bar on its own panel, a hidden
// loading label and, in page mode, a row of page dots.
//
//   grid = std::make_unique<ScrollGrid>(window, ScrollGrid::VERTICAL, "Bag", 0, 0, 400, 300);
//   grid->SetupCells<BagCell>(100, 100, 4, 3, 0, 0);
//   grid->SetLayout(20, -80, 0);
//   grid->SetDepth(GetPanelDepth() + 1);
//   grid->Reload(items);
//
// Its timed steps (the delayed scroll reset after a reload, page scrolls,
// pull-to-load waits and culling) are listeners of the widgets' channel,
// ticked once a frame. Each grid keeps its own direction. Destroy takes the
// grid's objects down and removes all its listeners but culling's, which
// leaves on its next tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "framework/mvc/Services.h"
#include "ui/grid/ItemListView.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace ui {

class SpriteButton;

// (page, settled): settled is true when a page scroll finished, false when a
// drag ended without changing the page.
using ScrollGridCallback = engine::Multicast<void(int32_t, bool)>;

class ScrollGrid {
public:
    static constexpr int32_t VERTICAL = 1;
    static constexpr int32_t HORIZONTAL = 2;
    // The direction of the grid constructed last (every constructor sets
    // it): the list views park their late cells by it until they are laid
    // out.
    static inline int32_t currentDirection = 0;

    // Object names of the grid's parts.
    static constexpr const char* kContentName = "GridContent";
    static constexpr const char* kPanelName = "GridPanel";
    static constexpr const char* kListName = "GridList";
    static constexpr const char* kScrollBarName = "GridScrollBar";
    static constexpr const char* kScrollBarBackName = "GridScrollBarBack";
    static constexpr const char* kScrollBarFrontName = "GridScrollBarFront";
    static constexpr const char* kLoadingLabelName = "GridLoading";
    static constexpr const char* kLoadingPlaceholder = "loading";
    static constexpr const char* kPageDotsName = "GridPageDots";
    static constexpr const char* kPageDotCaption = "dot";
    // Window objects under which a grid keeps culling whatever window is on
    // top: grids nested in other grids' cells and in the game's two fixed
    // sub-view holders.
    static constexpr const char* kNestedHolderName = "SubViewHolder";
    static constexpr const char* kNestedPanelName = "SubPanelHolder";
    // Text ids of the loading notices.
    static constexpr int32_t kLoadingTextId = 32;
    static constexpr int32_t kLoadNextTextId = 110029;
    // Ticks a load waits before the window's callback, then before the
    // loading label is hidden again.
    static constexpr int32_t kLoadWaitTicks = 51;
    static constexpr int32_t kAfterLoadTicks = 251;
    static constexpr int32_t kPageScrollTicks = 3;
    static constexpr float kPageSpringStrength = 15.0f;
    static constexpr float kShortDrag = 10.0f;
    static constexpr float kNextPullDrag = 80.0f;

    ScrollGrid(engine::GameObject* parent, int32_t direction, const std::string& name, float clipX, float clipY,
               float clipWidth, float clipHeight);
    // Removes every listener of the grid, culling's too, so that the
    // channel never calls a grid that is gone.
    ~ScrollGrid();
    ScrollGrid(const ScrollGrid&) = delete;
    ScrollGrid& operator=(const ScrollGrid&) = delete;

    // --- set-up
    template <class TCell>
    void SetupCells(int32_t cellHeight, int32_t cellWidth, int32_t itemsPerLine, int32_t rows, int32_t offsetY,
                    float offsetX) {
        SetupGeometry(cellHeight, cellWidth, itemsPerLine, rows, offsetY, offsetX);
        listView_->SetCellType<TCell>();
    }
    void SetLayout(int32_t x, int32_t y, int32_t z);
    void SetDepth(int32_t depth);

    // --- data
    void Reload(std::vector<engine::Value> list);
    void ResetList();
    ItemListView* GetList() const { return listView_.get(); }
    ItemListView* GetListB() const { return listView_.get(); }
    void Destroy();

    // --- settings
    void SetClipRect(float x, float y, float width, float height);
    // Stores the clip rectangle without applying it: the panel takes it at
    // the next position reset, and the scroll extent is measured with it.
    void StoreClipRect(float x, float y, float width, float height) { clip_ = engine::Vector4(x, y, width, height); }
    void SetScrollBarVisible(bool visible);
    void SetScrollBarPosition(int32_t x, int32_t y, int32_t z);
    void SetScrollBarZ(int32_t z);
    void SetScrollValue(float value);
    void SetListFlag(bool flag);
    void EnableDragArea(bool enabled);
    void SetDragNotify(uikit::DragPanelNotifyHandler handler);
    void ApplyDragEffect();
    void SetRootActive(bool active);
    void RemoveListeners();

    // --- page mode, pull-to-load, culling
    void SetPaged(bool paged);
    bool IsPaged() const { return pageMode_; }
    void ScrollToPage(int32_t page, bool notify);
    int32_t GetPage() const { return currentPage_; }
    int32_t GetPageCount() const { return pageCount_; }
    void SetOffset(float x, float y, float z, int32_t spacing);
    void SetLoadingLabelPosition(int32_t x, int32_t y);
    void AppendPage(const std::vector<engine::Value>& list);
    void EnableCulling(int32_t startMargin, int32_t endMargin = INT32_MIN);

    // --- handlers the grid registers
    void SpringBack();
    void OnSpringFinished();
    void UpdateDragFit();
    void TickResetPosition();
    void OnClipMoved(uikit::UIRenderPanel*) {}
    void OnDragFinished();
    void SettleAfterDrag();
    void TickPageScroll();
    void WaitLoadNext();
    void WaitAfterLoadNext();
    void WaitLoadPrevious();
    void WaitAfterLoadPrevious();
    void TickCulling();
    void BuildPageDots();
    void UpdatePageDots();
    void RemovePageDots();

    // --- parts and state (read by windows and tests)
    int32_t Direction() const { return direction_; }
    engine::GameObject* RootObject() const { return root_.get(); }
    engine::GameObject* ContentObject() const { return content_.get(); }
    engine::GameObject* PanelObject() const { return panelObject_.get(); }
    uikit::UIRenderPanel* ClipPanel() const { return clipPanel_.get(); }
    uikit::UILegacyDragPanel* DragPanel() const { return dragPanel_.get(); }
    uikit::UIScrollBarMeter* ScrollBar() const { return scrollBar_.get(); }
    engine::GameObject* ScrollBarObject() const { return scrollBarObject_.get(); }
    uikit::UIRenderPanel* ScrollBarPanel() const { return scrollBarPanel_.get(); }
    engine::GameObject* PageDotsObject() const { return pageDotsObject_.get(); }
    const std::vector<engine::Handle<SpriteButton>>& PageDots() const { return pageDots_; }
    const engine::Vector4& ClipRect() const { return clip_; }
    int32_t ScrollExtent() const { return scrollExtent; }
    bool LoadBusy() const { return loadBusy_; }
    int32_t CullStart() const { return cullStart_; }
    int32_t StoredDragEffect() const { return dragEffect_; }

    // --- set by the window
    bool resetPanelPosition = true;
    // Handed to the list view: called with its object when a build of the
    // list has ended, after the cells beyond the data were removed.
    uikit::UIObjectEventHandler listChanged;
    ScrollGridCallback pageChanged;
    bool loadNextEnabled = false;
    bool loadPreviousEnabled = false;
    framework::GameDelegate onLoadNext;
    framework::GameDelegate onLoadPrevious;
    bool pageLayout = false;
    float pullThreshold = 40.0f;
    int32_t scrollExtent = 0;

private:
    void SetupGeometry(int32_t cellHeight, int32_t cellWidth, int32_t itemsPerLine, int32_t rows, int32_t offsetY,
                       float offsetX);
    void AddListener(void (ScrollGrid::*method)());
    void RemoveListener(void (ScrollGrid::*method)());
    void StartLoad(bool next);
    int32_t CellCount() const;
    void ComputeScrollExtent();

    int32_t direction_;
    bool pageMode_ = false;
    engine::Handle<engine::GameObject> content_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<ItemListView> listView_;
    engine::Handle<engine::GameObject> panelObject_;
    engine::Handle<uikit::UIRenderPanel> clipPanel_;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel_;
    engine::Handle<uikit::UIScrollBarMeter> scrollBar_;
    engine::Handle<engine::GameObject> scrollBarObject_;
    engine::Handle<uikit::UIRenderPanel> scrollBarPanel_;
    engine::Handle<uikit::UILegacySlicedSprite> scrollBarBack_;
    engine::Handle<uikit::UILegacySlicedSprite> scrollBarFront_;
    engine::Handle<uikit::UILabel> loadingLabel_;
    engine::Handle<engine::GameObject> parent_;
    engine::Vector4 clip_;
    int32_t itemCount_ = 0;
    int32_t cellsPerPage_ = 0;
    int32_t pageCount_ = 0;
    int32_t currentPage_ = 1;
    int32_t cellHeight_ = 0;
    int32_t cellWidth_ = 0;
    int32_t contentX_ = 0, contentY_ = 0, contentZ_ = 0;
    int32_t scrollBarZ_ = 0;
    uikit::DragPanelNotifyHandler dragNotify_;
    float loadingX_ = 0, loadingY_ = 0;
    int32_t loadWaitTicks_ = 0;
    bool loadBusy_ = false;
    engine::Handle<uikit::UIPanelSpring> spring_;
    engine::Vector3 pageOrigin_{0, 0, 0};
    int32_t dragEffect_ = 2;
    engine::Handle<engine::GameObject> pageDotsObject_;
    std::vector<engine::Handle<SpriteButton>> pageDots_;
    engine::Vector3 pageDotsPosition_{0, 0, 0};
    bool pageDotsEnabled_ = false;
    engine::Vector3 pageTarget_{0, 0, 0};
    float pageOffset_ = 0;
    int32_t pageScrollTicks_ = 0;
    bool notifyPageChange_ = false;
    int32_t resetTicks_ = 0;
    int32_t pageDotSpacing_ = 30;
    int32_t cullStart_ = 0, cullEnd_ = 0;
    std::vector<std::string> nestedNames_;
};

}  // namespace ui
