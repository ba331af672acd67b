// A list shown as horizontal pages: a clipped window one page wide, a list
// with one cell per page that the player drags sideways, a row of page
// indicators above it (the owner makes the indicators), and snapping to a
// whole page when a drag ends. The owner places it, sets the page size, the
// page-changed handler and the depth, and gives the entries (before the
// view starts, or later).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ItemListView.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"

namespace engine {
class BoxCollider;
}
namespace uikit {
class UIRenderPanel;
}

namespace features {

class PagedListView : public engine::MonoBehaviour {
public:
    static constexpr float kIndicatorStep = 30.0f;
    static constexpr float kIndicatorY = 80.0f;
    static constexpr float kSpringStrength = 8.0f;

    uikit::UIObjectEventHandler pageChanged;
    uikit::DragPanelFinishedHandler::CallbackType dragFinished;
    engine::Handle<ui::ItemListView> list;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<engine::GameObject> indicatorRow;
    engine::Handle<engine::BoxCollider> dragCollider;
    std::vector<engine::Value> entries;
    bool entriesGiven = false;
    // The owner's setting of the list's cells, applied at build.
    std::function<void(ui::ItemListView&)> cellSetting;
    int32_t pageWidth = 200, pageHeight = 300;
    int32_t currentPage = 0;
    int32_t depth = 0;
    bool snapping = true;

    // The page a drag ends on: the clip region's x in whole pages, one more
    // when the last touch moved left; 0 at or left of the start, and never
    // past the last indicator (nor below 0 without indicators).
    static int32_t SnapPage(float clipX, int32_t pageWidth, bool movedLeft, int32_t indicators);
    // The x at which the indicator row of n entries starts.
    static float IndicatorX(int32_t count);

    void SetPageSize(int32_t width, int32_t height);
    void SetPosition(int32_t x, int32_t y, float z);
    void SetEntries(const std::vector<engine::Value>& list);
    void SetEntriesPlain(std::vector<engine::Value> list);
    // The entry of the current page; an empty value when there is none.
    engine::Value GetCurrentEntry() const;
    int32_t GetPage() const { return currentPage; }
    void SetPage(int32_t page);
    void OnDragFinished();
    void Build();

protected:
    void Start() override;

private:
    void SizeCollider(int32_t count, float height, float centreShift);
};

void RegisterPagedListView();

}  // namespace features
