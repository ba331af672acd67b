/*
 * Lays out page-wide cells behind a clip window and keeps the current page in step with dragging.
 * Build, run from Start, makes the clip panel, the drag handling, the list and the indicator row,
 * and takes in entries given earlier; SetEntries refills these parts afterwards. A finished drag
 * goes through OnDragFinished and SnapPage to SetPage, which tells the owner and springs the panel
 * to the page. Build reads the page size, depth, cellSetting, snapping and dragFinished, so they
 * must be set before it to shape what it makes.
 */
#include "features/requesthub/PagedListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UICamera.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"

namespace features {

int32_t PagedListView::SnapPage(float clipX, int32_t width, bool movedLeft, int32_t indicators) {
    // This also keeps a zero width out of the division below.
    if (clipX <= 0 || width <= 0) return 0;
    // With pages of 200 and clipX 250 the whole part is 1: a leftward move goes on to page 2, any
    // other returns to page 1.
    int32_t page = int32_t(clipX / float(width)) + (movedLeft ? 1 : 0);
    if (page > indicators - 1) page = indicators - 1;
    // With no indicators the limit above gives -1, which becomes page 0 here.
    return std::max(page, 0);
}

// Half the row's width to the left of the middle: 3 entries give -30 * 3 / 2 = -45. The step is
// even, so the integer halving loses nothing.
float PagedListView::IndicatorX(int32_t count) { return float((-int32_t(kIndicatorStep) * count) / 2); }

void PagedListView::SetPageSize(int32_t width, int32_t height) {
    pageWidth = width;
    pageHeight = height;
}

void PagedListView::SetPosition(int32_t x, int32_t y, float z) {
    transform()->SetLocalPosition(engine::Vector3(float(x), float(y), z));
}

void PagedListView::Start() {
    transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Build();
}

void PagedListView::Build() {
    // An existing list marks a finished build, so a second call does not make the parts twice.
    if (list) return;
    engine::GameObject* go = gameObject();
    auto clip = ui::UIFactory::AddChildAt(go, 0, 0, 0);
    clipPanel = clip->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    clipPanel->SetBaseClipRegion(engine::Vector4(0, 0, float(pageWidth), float(pageHeight)));
    clipPanel->SetClipSoftness(1, 1);
    clipPanel->SetDepth(depth);
    auto drag = clip->AddComponent<uikit::UILegacyDragPanel>();
    drag->axisScale = engine::Vector3(1, 0, 0);
    drag->lockWhenContentFits = true;
    dragCollider = clip->AddComponent<engine::BoxCollider>();
    clip->AddComponent<uikit::UILegacyDragContents>()->dragPanel = drag;
    if (snapping)
        drag->dragFinished.Add(uikit::DragPanelFinishedHandler::CallbackType(this, &PagedListView::OnDragFinished));
    if (dragFinished) drag->dragFinished.Add(dragFinished);
    list = ui::UIFactory::CreateScrollList(clip.get(), 0, 0);
    // The owner's setting runs first, so the page size below replaces any cell size it sets.
    if (cellSetting) cellSetting(*list);
    list->cellWidth = float(pageWidth);
    list->cellHeight = float(pageHeight);
    indicatorRow = ui::UIFactory::AddChildAt(go, 0, kIndicatorY, 0);
    indicatorRow->AddComponent<uikit::UIRenderPanel>()->SetDepth(depth + 1);
    indicatorRow->AddComponent<uikit::UIGridLayout>()->cellWidth = kIndicatorStep;
    // Entries given before the build were only stored by SetEntries; they reach the list here.
    if (entriesGiven) {
        list->SetDataCopy(entries);
        const auto n = int32_t(entries.size());
        SizeCollider(n, float(pageHeight), float(pageWidth / 2));
        indicatorRow->transform()->SetLocalPosition(engine::Vector3(-float(n) * kIndicatorStep * 0.5f, kIndicatorY, 0));
    }
    indicatorRow->SetActive(snapping);
}

void PagedListView::SizeCollider(int32_t count, float height, float centreShift) {
    if (!dragCollider) return;
    // Three pages of 200 give a width of 600. With a centreShift of 100 the collider runs from
    // -100 to 500, with 0 from 0 to 600.
    const float width = float(count * pageWidth);
    dragCollider->SetSize(engine::Vector3(width, height, 1));
    dragCollider->SetCenter(engine::Vector3(width * 0.5f - centreShift, 0, 0));
}

void PagedListView::SetEntries(const std::vector<engine::Value>& given) {
    // The entries are kept also after the build, so that the current entry
    // is the one shown.
    entries = given;
    entriesGiven = true;
    if (!list) return;
    list->SetDataCopy(given);
    const auto n = int32_t(given.size());
    SizeCollider(n, float(pageHeight / 2), 0);
    // The row's children are the owner's indicators. When their number differs from the entries,
    // an empty row takes its place for the owner to fill; a matching row is kept with its
    // indicators.
    if (!indicatorRow || indicatorRow->transform()->childCount() != n) {
        if (indicatorRow) engine::Object::Destroy(indicatorRow.get());
        indicatorRow = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        indicatorRow->AddComponent<uikit::UIGridLayout>()->cellWidth = kIndicatorStep;
        indicatorRow->transform()->SetLocalPosition(engine::Vector3(IndicatorX(n), kIndicatorY, 0));
    }
    indicatorRow->SetActive(snapping);
}

void PagedListView::SetEntriesPlain(std::vector<engine::Value> given) {
    // Does nothing before the build. The entries member is left alone, so GetCurrentEntry goes on
    // answering from the last SetEntries.
    if (!list) return;
    const auto n = int32_t(given.size());
    list->SetData(std::move(given));
    SizeCollider(n, float(pageHeight / 2), 0);
}

engine::Value PagedListView::GetCurrentEntry() const {
    // SetPage accepts any number, so the range is checked here.
    if (currentPage < 0 || size_t(currentPage) >= entries.size()) return {};
    return entries[size_t(currentPage)];
}

void PagedListView::SetPage(int32_t page) {
    if (page == currentPage) return;
    // Set before the handler runs, so a handler that calls GetPage or GetCurrentEntry gets the new
    // page.
    currentPage = page;
    if (pageChanged) pageChanged(gameObject());
    // Later pages lie to the right, so the panel moves left: page 2 at width 200 springs to x
    // -400.
    if (clipPanel)
        uikit::UIPanelSpring::Begin(clipPanel->gameObject(), engine::Vector3(-float(page) * float(pageWidth), 0, 0),
                                    kSpringStrength);
}

void PagedListView::OnDragFinished() {
    if (!clipPanel) return;
    const bool movedLeft = uikit::UICamera::currentPointer && uikit::UICamera::currentPointer->delta.x < 0;
    // The indicators, not the entries, limit the page, so a list whose owner has made none snaps
    // to page 0.
    const int32_t indicators = indicatorRow ? indicatorRow->transform()->childCount() : 0;
    SetPage(SnapPage(clipPanel->GetClipRange().x, pageWidth, movedLeft, indicators));
}

void RegisterPagedListView() { engine::Class<PagedListView>("PagedListView").Base<engine::MonoBehaviour>(); }

}  // namespace features
