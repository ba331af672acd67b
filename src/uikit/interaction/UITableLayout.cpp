/*
 * Arranges child objects in rows and columns whose sizes follow their contents. Requests only set
 * a flag and enable the component; Update then runs Reposition and disables it again, so an idle
 * table costs no updates. Reposition rebuilds the sorted child list, measures and places the
 * children, then fits the result to the panel and calls the listener.
 */
#include "uikit/interaction/UITableLayout.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Bounds;
using engine::Transform;
using engine::Vector3;

void UITableLayout::RequestReposition(bool flag) {
    if (!flag) return;
    reposition_ = true;
    SetEnabled(true);
}

std::vector<Transform*>& UITableLayout::GetChildList() {
    // A filled list is returned as it is, so children added or removed later show up only after
    // Reposition clears it.
    if (!children_.empty()) return children_;
    Transform* me = transform();
    for (int i = 0; i < me->childCount(); ++i) {
        Transform* t = me->GetChild(i);
        if (t != nullptr && (!hideInactive || UITools::GetActive(t->gameObject()))) children_.push_back(t);
    }
    if (sorting == UIGridLayout::Sorting::Horizontal)
        UIGridLayout::SortBy(children_, &UIGridLayout::SortHorizontal);
    else if (sorting == UIGridLayout::Sorting::Alphabetic)
        UIGridLayout::SortBy(children_, &UIGridLayout::SortByName);
    else if (sorting == UIGridLayout::Sorting::Vertical)
        UIGridLayout::SortBy(children_, &UIGridLayout::SortVertical);
    else if (sorting != UIGridLayout::Sorting::None || sorted)
        Sort(children_);
    return children_;
}

void UITableLayout::Sort(std::vector<Transform*>& list) { UIGridLayout::SortBy(list, &UIGridLayout::SortByName); }

void UITableLayout::Init() {
    initialized_ = true;
    panel_ = UITools::FindInParents<UIRenderPanel>(gameObject());
}

void UITableLayout::Start() {
    Init();
    Reposition();
    // The first layout is done, so updates stop until RequestReposition enables them again.
    SetEnabled(false);
}

void UITableLayout::Update() {
    if (reposition_) Reposition();
    SetEnabled(false);
}

void UITableLayout::Reposition() {
    // In play mode an active table that has not started yet only notes the request, and Start does
    // the layout. Otherwise Init runs on demand below.
    if (engine::Application::isPlaying() && !initialized_ && UITools::GetActiveBehaviour(this)) {
        reposition_ = true;
        return;
    }
    if (!initialized_) Init();
    reposition_ = false;
    children_.clear();
    std::vector<Transform*>& list = GetChildList();
    if (!list.empty()) RepositionVariableSize(list);
    // Runs after the children have moved, since both the panel limits and the scroll bars depend
    // on their new extent.
    if (keepWithinPanel && panel_) {
        panel_->ConstrainTargetToBounds(transform(), true);
        if (engine::Handle<UIScrollArea> area = panel_->gameObject()->GetComponent<UIScrollArea>())
            area->RefreshScrollBars(true);
    }
    if (onReposition) onReposition();
}

// Works in two passes over the same order: the first measures each child and widens its column and
// row, the second places the children. Sizes must be complete before any child is placed, because
// a later child can still widen an earlier column.
void UITableLayout::RepositionVariableSize(std::vector<Transform*>& children) {
    int n = int(children.size());
    // The extra row holds a part-filled last one: 7 children in 3 columns need 7 / 3 + 1 = 3 rows.
    // With 6 the third row stays unused. Zero columns means a single row.
    int rows = columns > 0 ? n / columns + 1 : 1;
    int perRow = columns > 0 ? columns : n;
    std::vector<Bounds> cells(size_t(rows) * size_t(perRow));
    std::vector<Bounds> cols(static_cast<size_t>(perRow));
    std::vector<Bounds> rowBoxes(static_cast<size_t>(rows));
    auto cell = [&](int y, int x) -> Bounds& { return cells[size_t(y) * size_t(perRow) + size_t(x)]; };

    int x = 0, y = 0;
    for (Transform* t : children) {
        Bounds b = UIMathUtil::RelativeWidgetBoundsEx(t, t, !hideInactive);
        Vector3 s = t->localScale();
        // The bounds are in the child's own space, so its scale is applied to get sizes in the
        // table's units.
        b.SetMinMax(Vector3::Scale(b.min(), s), Vector3::Scale(b.max(), s));
        cell(y, x) = b;
        cols[size_t(x)].Encapsulate(b);
        rowBoxes[size_t(y)].Encapsulate(b);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
        }
    }

    x = 0;
    y = 0;
    float xOffset = 0.0f, yOffset = 0.0f;
    for (Transform* t : children) {
        const Bounds& b = cell(y, x);
        const Bounds& c = cols[size_t(x)];
        const Bounds& r = rowBoxes[size_t(y)];
        Vector3 pos = t->localPosition();
        // This reduces to xOffset - c.min().x + padding.x. A column spanning -50 to 50 with
        // padding 2 puts its children at 52, and the next column starts at 104.
        pos.x = xOffset + b.extents.x - b.center.x + (b.min().x - c.min().x) + padding.x;
        // Centres a child in its row: a child of 20 in a row of 40 with padding 2 gives -12,
        // leaving 12 above and 12 below within the row step of 44.
        float rowFit = (b.max().y - b.min().y - r.max().y + r.min().y) * 0.5f - padding.y;
        if (direction == Direction::Down)
            pos.y = -yOffset - b.extents.y - b.center.y + rowFit;
        else
            pos.y = yOffset + (b.extents.y - b.center.y) - rowFit;
        xOffset += (c.max().x - c.min().x) + padding.x * 2.0f;
        t->SetLocalPosition(pos);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
            xOffset = 0.0f;
            yOffset += r.size().y + padding.y * 2.0f;
        }
    }
}

}  // namespace uikit
