// Module53's code-built scrolling list: under a parent object it makes a
// clipped, draggable scroll area holding an item list, a scroll bar and a
// hidden hint label, and owns them until Destroy. The upgrade page's stage
// strip is one.
//
//   panel = std::make_unique<Module53Panel>(front, Module53Panel::Horizontal, "Strip", 144, 0, 575, 100);
//   panel->SetupCells<Module53StageCell>(95, 290, 1, 1, 0, 0);
//   panel->SetPosition(198, -377, -1);
//   panel->SetScrollBarVisible(false);
//   panel->SetDepth(depth);
//   panel->SetData(entries, true);
//
// Besides the plain list it has a paged mode (one page a slide, with page
// dots) and two pull actions (pulling past the end or the start shows the
// hint and, a moment later, runs a callback); both are off until the owner
// switches them on. Its timed steps are listeners of the main channel,
// ticked once a frame; Destroy removes every one of them.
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
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace ui {
class SpriteButton;
}

namespace features {

// (page, slid): slid is true when the call ends a page slide, false when a
// drag ended without changing the page.
using Module53PageChangedHandler = engine::Multicast<void(int32_t, bool)>;

class Module53Panel {
public:
    static constexpr int32_t Vertical = 1;
    static constexpr int32_t Horizontal = 2;
    // Ticks of a page slide; drags shorter than kShortDrag snap back.
    static constexpr int32_t kSlideTicks = 5;
    static constexpr float kShortDrag = 10.0f;
    // A pull at the end needs more than this much upward drag.
    static constexpr float kEndPullDrag = 80.0f;
    // Ticks from a pull to its callback, then from the callback until the
    // hint is put away.
    static constexpr int32_t kPullTicks = 51;
    static constexpr int32_t kHintTicks = 251;
    static constexpr int32_t kDotSpacing = 30;
    static constexpr int32_t kDotSize = 17;

    Module53Panel(engine::GameObject* parent, int32_t direction, const std::string& name, float x, float y, float width,
                  float height);
    // Takes every listener of the panel off the channel, so that none calls
    // a panel that is gone.
    ~Module53Panel();
    Module53Panel(const Module53Panel&) = delete;
    Module53Panel& operator=(const Module53Panel&) = delete;

    // --- plain list
    template <class TCell>
    void SetupCells(int32_t height, int32_t width, int32_t columns, int32_t rows, float gapX, int32_t gapY) {
        SetupGeometry(height, width, columns, rows, gapX, gapY);
        list->SetCellType<TCell>();
    }
    void SetPosition(int32_t x, int32_t y, int32_t z);
    void SetDepth(int32_t depth);
    void SetClipRect(float x, float y, float width, float height);
    void SetData(std::vector<engine::Value> items, bool reset);
    void ResetList();
    void ResetView();
    void EnableDragArea(bool enabled);
    void SetScrollBarVisible(bool visible);
    void SetScrollBarPosition(int32_t x, int32_t y, int32_t z);
    void SetScrollBarZ(int32_t z);
    void SetScrollValue(float value);
    void SetDragNotifyHandler(uikit::DragPanelNotifyHandler handler);
    ui::ItemListView* GetList() const { return list.get(); }
    ui::ItemListView* GetListB() const { return list.get(); }
    void Destroy();
    void OnClipMoved(uikit::UIRenderPanel*) {}

    // --- paging and pull actions
    void SetPaged(bool on);
    void ApplyDragEffect();
    bool IsPaged() const { return paged; }
    int32_t GetCurrentPage() const { return currentPage; }
    int32_t GetPageCount() const { return pageCount; }
    void GoToPage(int32_t page, bool notify);
    void SetDotsPosition(float x, float y, float z);
    void BuildDots();
    void UpdateDots();
    void ClearDots();
    void SetHintPosition(int32_t x, int32_t y);
    void UpdateDragFit();
    void SetDisableDragIfFits(bool on);
    void AppendData(const std::vector<engine::Value>& items);
    void OnDragFinished();
    void SnapPage();
    void PageSlideTick();
    void EndPullTick();
    void EndHintTick();
    void StartPullTick();
    void StartHintTick();

    // --- state, in the order the panel keeps it
    bool paged = false;
    engine::Handle<engine::GameObject> contentObject;
    engine::Handle<engine::GameObject> rootObject;
    engine::Handle<ui::ItemListView> list;
    engine::Handle<engine::GameObject> scrollArea;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    engine::Handle<uikit::UIScrollBarMeter> scrollBar;
    engine::Handle<engine::GameObject> scrollBarObject;
    int32_t orientation = Horizontal;
    float clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
    int32_t itemCount = 0;
    int32_t itemsPerPage = 0;
    int32_t pageCount = 0;
    int32_t currentPage = 1;
    int32_t rowHeight = 0, columnWidth = 0;
    bool resetPosition = true;
    int32_t positionX = 0, positionY = 0, positionZ = 0;
    int32_t scrollBarZ = 0;
    Module53PageChangedHandler pageChanged;
    uikit::DragPanelNotifyHandler dragNotify;
    bool pullAtEnd = false, pullAtStart = false;
    engine::Handle<uikit::UILabel> hintLabel;
    float hintX = 0, hintY = 0;
    framework::GameDelegate endCallback, startCallback;
    int32_t pullFrames = 0;
    float startPullDistance = 40.0f;
    engine::Handle<uikit::UIRenderPanel> scrollBarPanel;
    engine::Handle<uikit::UIPanelSpring> spring;
    engine::Vector3 homePosition{0, 0, 0};
    int32_t dragEffect = 2;
    engine::Handle<engine::GameObject> dotsRoot;
    std::vector<engine::Handle<ui::SpriteButton>> dots;
    engine::Vector3 dotsPosition{0, 0, 0};
    bool dotsEnabled = false;
    engine::Vector3 slideTarget{0, 0, 0};
    float pageOffset = 0;
    int32_t slideFrames = 0;
    float clipStep = 0;
    float positionStep = 0;
    bool notifyPage = false;
    int32_t resetRuns = 0;

    // The bar's two sprites (sized by SetPosition).
    engine::Handle<uikit::UIAtlasSprite> barBackground;
    engine::Handle<uikit::UIAtlasSprite> barThumb;

private:
    void SetupGeometry(int32_t height, int32_t width, int32_t columns, int32_t rows, float gapX, int32_t gapY);
    void ResetSpring();
    void StartPull(void (Module53Panel::*tick)());
    void Subscribe(void (Module53Panel::*method)());
    void Unsubscribe(void (Module53Panel::*method)());
    void SetClipRegionAtPage();
};

}  // namespace features
