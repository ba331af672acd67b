/*
 * Works out a cell for each child of one transform from a running position in the line and a line
 * number, writes it as a local position or a spring target, and then shifts the whole block to the
 * pivot in a second pass. Reposition does this work. Start calls it once without animation and
 * Update calls it when the reposition flag is set, and both then disable the component so that
 * idle grids get no updates. RequestReposition sets the flag and enables the component again.
 */
#include "uikit/interaction/UIGridLayout.h"

#include <algorithm>
#include <string>

#include <unicode/ucol.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/tween/UIPositionSpring.h"

namespace uikit {

using engine::Transform;
using engine::Vector3;

namespace {

// Folds only A to Z; the bytes of multi-byte UTF-8 characters pass through unchanged.
int Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Letters compare without their case first; of two names that differ only
// in case, the one whose first differing letter is lower case comes first.
// Used when no collator can be opened.
int PlainCompare(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = Lower(static_cast<unsigned char>(a[i])), y = Lower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // A name that is a prefix of the other, case aside, comes first: "Item" before "item2". Past
    // this line both sizes equal n, so the next loop covers both names whole.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;  // lower case ('a' > 'A') first
    return 0;
}

// The culture order of names: the invariant culture's collation (the
// platform reports no culture of its own), opened once and kept.
UCollator* Collator() {
    // The initializer runs once, even if opening fails: the null is then kept and every later
    // comparison uses PlainCompare.
    static UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("", &status);
        if (U_FAILURE(status)) {
            if (c != nullptr) ucol_close(c);
            return static_cast<UCollator*>(nullptr);
        }
        return c;
    }();
    return collator;
}

int CultureCompare(const std::string& a, const std::string& b) {
    UCollator* collator = Collator();
    if (collator == nullptr) return PlainCompare(a, b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        ucol_strcollUTF8(collator, a.data(), int32_t(a.size()), b.data(), int32_t(b.size()), &status);
    if (U_FAILURE(status)) return PlainCompare(a, b);
    // The collation can call names equal whose bytes differ; the plain order then decides, so only
    // identical names give 0.
    if (r == UCOL_EQUAL) return a == b ? 0 : PlainCompare(a, b);
    return r == UCOL_LESS ? -1 : 1;
}

}  // namespace

int UIGridLayout::SortByName(const Transform* a, const Transform* b) {
    return CultureCompare(a->gameObject()->name(), b->gameObject()->name());
}

int UIGridLayout::SortHorizontal(const Transform* a, const Transform* b) {
    float x = a->localPosition().x, y = b->localPosition().x;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The operands are swapped so that the greater y comes first: a child at y 50 precedes one at y
// -50, top to bottom.
int UIGridLayout::SortVertical(const Transform* a, const Transform* b) {
    float x = b->localPosition().y, y = a->localPosition().y;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Children that compare equal keep the order they had in the list, which for Reposition is the
// child order.
void UIGridLayout::SortBy(std::vector<Transform*>& list, int (*compare)(const Transform*, const Transform*)) {
    std::stable_sort(list.begin(), list.end(), [compare](Transform* a, Transform* b) { return compare(a, b) < 0; });
}

// Passing false does not cancel a pending request. Enabling is needed because Update, which serves
// the request, does not run on a disabled component.
void UIGridLayout::RequestReposition(bool flag) {
    if (!flag) return;
    reposition_ = true;
    SetEnabled(true);
}

// The panel is looked up once and kept; a grid moved under another panel keeps the old one until
// Init runs again.
void UIGridLayout::Init() {
    initialized_ = true;
    panel_ = UITools::FindInParents<UIRenderPanel>(gameObject());
}

void UIGridLayout::Sort(std::vector<Transform*>& list) { SortBy(list, &SortByName); }

// Init has to come first, or Reposition would only set the flag and return. Smoothing is off for
// this one layout, so the children start in their cells instead of gliding there.
void UIGridLayout::Start() {
    if (!initialized_) Init();
    bool smooth = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UIGridLayout::Update() {
    if (reposition_) Reposition();
    SetEnabled(false);
}

void UIGridLayout::Reposition() {
    if (engine::Application::isPlaying() && !initialized_ && UITools::GetActiveBehaviour(this)) {
        reposition_ = true;
        return;
    }
    if (!initialized_) Init();
    reposition_ = false;

    Transform* me = transform();
    auto excluded = [this](Transform* t) { return hideInactive && !UITools::GetActive(t->gameObject()); };
    std::vector<Transform*> cells;
    if (sorting == Sorting::None && !sorted) {
        for (int i = 0; i < me->childCount(); ++i) cells.push_back(me->GetChild(i));
    } else {
        for (int i = 0; i < me->childCount(); ++i)
            if (Transform* t = me->GetChild(i); t != nullptr && !excluded(t)) cells.push_back(t);
        // Custom, and None with the older sorted flag, end in the virtual Sort, where a subclass
        // can supply its own order.
        if (sorting == Sorting::Alphabetic)
            SortBy(cells, &SortByName);
        else if (sorting == Sorting::Horizontal)
            SortBy(cells, &SortHorizontal);
        else if (sorting == Sorting::Vertical)
            SortBy(cells, &SortVertical);
        else
            Sort(cells);
    }

    // x counts cells along the current line and y counts lines. maxX and maxY hold the highest
    // indices used, not counts.
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* t : cells) {
        // The transform-order path also meets inactive children; they take
        // no cell when hidden.
        if (excluded(t)) continue;
        float z = t->localPosition().z;
        // With cells of 200 by 100 and three per line, the sixth child has x 2 and y 1: (400,
        // -100) when horizontal, (200, -200) when vertical. Its depth z is kept.
        Vector3 pos = arrangement == Arrangement::Horizontal ? Vector3(cellWidth * x, -cellHeight * y, z)
                                                             : Vector3(cellWidth * y, -cellHeight * x, z);
        if (animateSmoothly && engine::Application::isPlaying()) {
            UIPositionSpring* sp = UIPositionSpring::Begin(t->gameObject(), pos, 15.0f);
            sp->updateScrollView = true;
        } else {
            t->SetLocalPosition(pos);
        }
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // With a limit of 0 or less the line never wraps and all cells share one line.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }

    // The extent runs between cell origins, not outer edges. Three columns and two lines of 200 by
    // 100 give maxX 2 and maxY 1; an offset of (0.5, 0.5) then yields fx 200 and fy -50, moving
    // the first cell to (-200, 50).
    if (pivot != 0) {
        engine::Vector2 po = UIMathUtil::PivotOffset(pivot);
        float fx, fy;
        if (arrangement == Arrangement::Horizontal) {
            fx = engine::Mathf::Lerp(0.0f, maxX * cellWidth, po.x);
            fy = engine::Mathf::Lerp(-maxY * cellHeight, 0.0f, po.y);
        } else {
            fx = engine::Mathf::Lerp(0.0f, maxY * cellWidth, po.x);
            fy = engine::Mathf::Lerp(-maxX * cellHeight, 0.0f, po.y);
        }
        for (int i = 0; i < me->childCount(); ++i) {
            Transform* t = me->GetChild(i);
            if (t == nullptr || excluded(t)) continue;
            // A child with a spring has its target shifted, since the spring would carry a shifted
            // position back to the old target.
            if (engine::Handle<UIPositionSpring> sp = t->gameObject()->GetComponent<UIPositionSpring>()) {
                sp->target.x -= fx;
                sp->target.y -= fy;
            } else {
                Vector3 p = t->localPosition();
                p.x -= fx;
                p.y -= fy;
                t->SetLocalPosition(p);
            }
        }
    }

    // Runs after the pivot shift, when the positions and targets are final; the callback comes
    // last for the same reason.
    if (keepWithinPanel && panel_) panel_->ConstrainTargetToBounds(me, true);
    if (onReposition) onReposition();
}

}  // namespace uikit
