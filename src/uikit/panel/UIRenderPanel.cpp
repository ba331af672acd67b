// The panel's data, its registry, element membership, clipping and the
// geometric queries. The per-frame update is in UIRenderPanelUpdate.cpp.
#include "uikit/panel/UIRenderPanel.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIPanelRegistry.h"
#include "uikit/panel/UIScreenRoot.h"

namespace uikit {

using engine::Handle;
using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// State shared by all panels. GetLocalCorners, GetWorldCorners and GetSides return a pointer into
// points, so a result lasts only until the next such call on any panel; callers that need it
// longer must copy it.
struct PanelStatics {
    UIFastList<Handle<UIRenderPanel>> all;
    int updateFrame = -1;
    int fullSorts = 0;
    Vector3 points[4];
    float floats[4] = {0, 0, 0, 0};
};
PanelStatics& S() {
    static PanelStatics s;
    return s;
}

// Relies on the list being in order already; a binary search over an unsorted list could pick the
// wrong place.
void InsertByDepth(UIRenderPanel* panel) {
    auto& all = UIRenderPanel::allPanels();
    // After the last panel that sorts before it (depth, then instance id).
    int low = 0, high = all.size;
    // Entries below low sort before the panel, entries from high on do not. With depths 0, 1, 1, 3
    // and a new panel of depth 1 with the highest id, mid is 2, then 3, and the panel goes in at
    // index 3.
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (UIRenderPanel::CompareByDepth(all.buffer[size_t(mid)].get(), panel) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    all.Insert(low, Handle<UIRenderPanel>(panel));
}

// One pass over neighbouring pairs is enough to prove the order, so a frame without direct depth
// writes costs no sort. The first bad pair triggers the full sort and ends the pass.
void KeepSortedByDepth() {
    auto& all = UIRenderPanel::allPanels();
    for (int i = 1; i < all.size; ++i)
        if (UIRenderPanel::CompareByDepth(all.buffer[size_t(i - 1)], all.buffer[size_t(i)]) > 0) {
            // A depth written straight into the field: the whole list once.
            ++S().fullSorts;
            all.Sort([](const Handle<UIRenderPanel>& a, const Handle<UIRenderPanel>& b) {
                return UIRenderPanel::CompareByDepth(a, b);
            });
            return;
        }
}

}  // namespace

UIFastList<Handle<UIRenderPanel>>& UIRenderPanel::allPanels() { return S().all; }
int PanelRegistryFullSorts() { return S().fullSorts; }
void PanelRegistryKeepSorted() { KeepSortedByDepth(); }
int UIRenderPanel::updateFrame() { return S().updateFrame; }
int& UIRenderPanel::UpdateFrameSlot() { return S().updateFrame; }

UIRenderPanel::UIRenderPanel() = default;

// Copies settings only. Members not named here, such as the element and draw call lists, the frame
// caches and the parent panel, start from their defaults in the copy, so a new setting must be
// added to this list or clones lose it.
UIRenderPanel::UIRenderPanel(const UIRenderPanel& o)
    : UIAnchoredRect(o),
      generateNormals(o.generateNormals),
      elementsAreStatic(o.elementsAreStatic),
      cullWhileMoving(o.cullWhileMoving),
      alwaysOnScreen(o.alwaysOnScreen),
      sidesFromView(o.sidesFromView),
      renderQueueAssignment(o.renderQueueAssignment),
      startingRenderQueue(o.startingRenderQueue),
      alpha(o.alpha),
      clipping(o.clipping),
      baseClipRegion(o.baseClipRegion),
      clipSoftness(o.clipSoftness),
      depth(o.depth),
      sortingOrder(o.sortingOrder),
      clipOffset(o.clipOffset) {}

std::shared_ptr<engine::Component> UIRenderPanel::Clone(engine::CloneContext& ctx) const {
    std::shared_ptr<UIRenderPanel> copy = ctx.Copy(*this);
    copy->RemapAnchors(ctx);
    return copy;
}
UIRenderPanel::~UIRenderPanel() = default;

// --- registry, depth and lookup -------------------------------------------------

void UIRenderPanel::SetDepth(int value) {
    if (depth == value) return;
    // The panel leaves the list before it is inserted again, so its changed depth cannot mislead
    // the search. A panel that is not registered just keeps the value, and OnInit places it later.
    depth = value;
    // Only this panel moved: it takes its place again; the others keep theirs.
    if (allPanels().Remove(Handle<UIRenderPanel>(this))) InsertByDepth(this);
}

// The instance id breaks ties, so two different panels never compare equal and panels of one depth
// keep a fixed order. Null on either side counts as equal.
int UIRenderPanel::CompareByDepth(const UIRenderPanel* a, const UIRenderPanel* b) {
    if (a == b || a == nullptr || b == nullptr) return 0;
    if (a->depth < b->depth) return -1;
    if (a->depth > b->depth) return 1;
    return a->GetInstanceID() < b->GetInstanceID() ? -1 : 1;
}

int UIRenderPanel::CompareByDepth(const Handle<UIRenderPanel>& a, const Handle<UIRenderPanel>& b) {
    return CompareByDepth(a.get(), b.get());
}

int UIRenderPanel::NextUnusedDepth() {
    // Starting from the lowest int lets negative depths count: panels at -5 and -3 give -2. With
    // no live panel the answer is 0.
    int best = -2147483647 - 1;
    bool any = false;
    for (const Handle<UIRenderPanel>& h : allPanels())
        if (const UIRenderPanel* p = h.get()) {
            any = true;
            best = std::max(best, p->depth);
        }
    return any ? engine::Add32(best, 1) : 0;
}

void UIRenderPanel::SetSortingOrder(int value) {
    if (sortingOrder == value) return;
    sortingOrder = value;
    UpdateDrawCalls();
}

// Looks at the object itself first, then upwards. When nothing is found, last holds the topmost
// ancestor, and the new UI is created from there rather than from t.
UIRenderPanel* UIRenderPanel::Find(Transform* t, bool createIfMissing, int layer) {
    Transform* last = t;
    for (Transform* cur = t; cur != nullptr; cur = cur->parent()) {
        if (Handle<UIRenderPanel> p = cur->gameObject()->GetComponent<UIRenderPanel>()) return p.get();
        last = cur;
    }
    if (!createIfMissing || last == nullptr) return nullptr;
    return UITools::CreateUI(last, false, layer).get();
}

// --- elements -------------------------------------------------------------------

void UIRenderPanel::AddElement(UIElement* w) {
    // The list stays in PanelCompareFunc order unless sortElements marks it as stale; in that case
    // a place in it would mean nothing, so the element is appended and everything is sorted.
    Handle<UIElement> h(w);
    if (elements.size == 0) {
        elements.Add(h);
    } else if (sortElements) {
        elements.Add(h);
        SortElements();
    } else if (UIElement::PanelCompareFunc(w, elements.buffer[0].get()) == -1) {
        elements.Insert(0, h);
    } else {
        // Walks from the back to the last entry that the new element does not sort before, so
        // equal elements keep their order of arrival. A dead handle also ends the walk, and the
        // element goes right after it.
        for (int i = elements.size; i-- > 0;) {
            UIElement* e = elements.buffer[size_t(i)].get();
            if (e == nullptr || UIElement::PanelCompareFunc(w, e) != -1) {
                elements.Insert(i + 1, h);
                break;
            }
        }
    }
    FindDrawCall(w);
}

void UIRenderPanel::RemoveElement(UIElement* w) {
    if (!elements.Remove(Handle<UIElement>(w))) return;
    if (UIDrawCall* dc = w->drawCall.get()) {
        // An element at either end of the draw call's depth range may have defined that range. In
        // a call spanning 3 to 7, removing depth 3 or 7 asks for a full rebuild, while removing
        // depth 5 only marks the call dirty.
        if (w->depth == dc->depthStart || w->depth == dc->depthEnd) rebuildAll = true;
        dc->isDirty = true;
    }
    w->drawCall = nullptr;
}

void UIRenderPanel::SortElements() {
    sortElements = false;
    elements.Sort([](const Handle<UIElement>& a, const Handle<UIElement>& b) {
        UIElement* l = a.get();
        UIElement* r = b.get();
        // Dead handles compare equal to everything, so the comparison never dereferences them.
        if (l == nullptr || r == nullptr) return 0;
        return UIElement::PanelCompareFunc(l, r);
    });
}

// --- alpha ----------------------------------------------------------------------

void UIRenderPanel::SetAlpha(float value) {
    value = Mathf::Clamp01(value);
    if (alpha == value) return;
    // Drops the cached final alpha, so a query later in the same frame uses the new value.
    alphaFrame = -1;
    visibilityDirty = true;
    alpha = value;
    SetDirty();
}

void UIRenderPanel::SetDirty() {
    for (const Handle<UIDrawCall>& dc : drawCalls)
        if (dc) dc->isDirty = true;
    Invalidate(true);
}

void UIRenderPanel::Invalidate(bool includeChildren) {
    // The cached result also depends on the ancestors' alpha, so it has to go whenever the rect is
    // invalidated, not only in SetAlpha.
    alphaFrame = -1;
    UIAnchoredRect::Invalidate(includeChildren);
}

// Multiplies this panel's alpha by the parent rect's final alpha: 0.5 under a parent at 0.5 gives
// 0.25. The result is kept for the frame, so many elements asking in turn climb the hierarchy
// once; code that changes alpha must reset alphaFrame.
float UIRenderPanel::CalculateFinalAlpha(int frame) {
    if (alphaFrame == frame) return finalAlpha;
    alphaFrame = frame;
    UIAnchoredRect* p = GetParentRect();
    finalAlpha = p != nullptr ? p->CalculateFinalAlpha(frame) * alpha : alpha;
    return finalAlpha;
}

// --- clipping -------------------------------------------------------------------

void UIRenderPanel::SetClipping(int mode) {
    if (clipping == mode) return;
    visibilityDirty = true;
    clipping = mode;
    // The view size depends on the clipping mode, so the clip bounds cached by
    // UpdateTransformMatrix no longer hold.
    matrixFrame = -1;
}

// Counts this panel along with its ancestors. Only SoftEdge counts; the other modes add nothing.
int UIRenderPanel::GetClipCount() const {
    int n = 0;
    for (const UIRenderPanel* p = this; p != nullptr; p = p->parentPanel.get())
        if (p->clipping == PanelClipping::SoftEdge) ++n;
    return n;
}

// x and y are the region's centre, z and w its size. Changes of up to 0.001 in every component are
// ignored, so rounding noise does not wake the listeners.
void UIRenderPanel::SetBaseClipRegion(const Vector4& v) {
    const Vector4& o = baseClipRegion;
    if (std::fabs(v.x - o.x) <= 0.001f && std::fabs(v.y - o.y) <= 0.001f && std::fabs(v.z - o.z) <= 0.001f &&
        std::fabs(v.w - o.w) <= 0.001f)
        return;
    visibilityDirty = true;
    cullTime = cullTime == 0.0f ? 0.001f : UIRealClock::GetTime() + 0.15f;
    // The region is stored and the matrix cache dropped before anyone is told, so listeners that
    // ask for corners or visibility get the new region.
    baseClipRegion = v;
    matrixFrame = -1;
    if (auto* interaction = engine::Service<IUIInteraction>::Get())
        interaction->ScrollAreaClipRegionChanged(*gameObject());
    clipMoved.Invoke(this);
}

Vector4 UIRenderPanel::GetFinalClipRegion() {
    Vector2 size = GetViewSize();
    // Without clipping the region is the window centred on the origin, and both the base region's
    // centre and the clip offset are ignored.
    if (clipping == PanelClipping::None) return Vector4(0, 0, size.x, size.y);
    return Vector4(baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, size.x, size.y);
}

// Moves the clip window without changing its size. Listeners on clipMoved, UIWrapList among them,
// run inside this call after the new offset is in place. Unlike SetBaseClipRegion it does not
// notify the interaction service.
void UIRenderPanel::SetClipOffset(float x, float y) {
    if (std::fabs(clipOffset.x - x) <= 0.001f && std::fabs(clipOffset.y - y) <= 0.001f) return;
    visibilityDirty = true;
    cullTime = cullTime == 0.0f ? 0.001f : UIRealClock::GetTime() + 0.15f;
    clipOffset = Vector2(x, y);
    matrixFrame = -1;
    clipMoved.Invoke(this);
}

void UIRenderPanel::SetClipSoftness(float x, float y) {
    Vector2 v(x, y);
    // The threshold is on the squared length, so differences shorter than 0.00001 are dropped.
    if ((v - clipSoftness).sqrMagnitude() >= 1e-10f) clipSoftness = v;
}

// --- geometry -------------------------------------------------------------------

Vector2 UIRenderPanel::GetWindowSize() {
    Vector2 size{float(engine::Screen::width()), float(engine::Screen::height())};
    // The root's factor turns pixels into the UI's units: a 1920 by 1080 screen with a factor of
    // 0.5 measures 960 by 540.
    if (UIScreenRoot* root = GetScreenRoot()) size = size * root->PixelSizeAdjustment(engine::Screen::height());
    return size;
}

Vector2 UIRenderPanel::GetViewSize() {
    if (clipping == PanelClipping::None) return GetWindowSize();
    return Vector2(baseClipRegion.z, baseClipRegion.w);
}

// Caches the matrix and clip bounds for the frame. Setters that change the region or mode reset
// matrixFrame to -1 to force a new computation; a transform moved after the first query counts
// from the next frame unless something resets it.
void UIRenderPanel::UpdateTransformMatrix() {
    const int frame = engine::Time::frameCount();
    if (matrixFrame == frame) return;
    matrixFrame = frame;
    worldToLocal = transform()->worldToLocalMatrix();
    Vector2 half = GetViewSize() * 0.5f;
    Vector2 centre(baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y);
    clipMin = centre - half;
    clipMax = centre + half;
}

bool UIRenderPanel::IsVisible(const Vector3& worldPoint) {
    if (alpha < 0.001f) return false;
    // RegionOnly defines a region but hides nothing, so points outside it still count as visible.
    if (clipping == PanelClipping::None || clipping == PanelClipping::RegionOnly) return true;
    UpdateTransformMatrix();
    Vector3 p = worldToLocal.MultiplyPoint3x4(worldPoint);
    return p.x >= clipMin.x && p.x <= clipMax.x && p.y >= clipMin.y && p.y <= clipMax.y;
}

// Tests the box around the four corners in panel space, so edges that just touch count as visible.
// A rotated element is judged by that larger box and may pass although none of it shows.
bool UIRenderPanel::IsVisible(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    UpdateTransformMatrix();
    float minX = Mathf::Infinity, minY = Mathf::Infinity, maxX = Mathf::NegativeInfinity,
          maxY = Mathf::NegativeInfinity;
    for (const Vector3* v : {&a, &b, &c, &d}) {
        Vector3 p = worldToLocal.MultiplyPoint3x4(*v);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (maxX < clipMin.x || maxY < clipMin.y || minX > clipMax.x || minY > clipMax.y) return false;
    return true;
}

bool UIRenderPanel::IsVisible(UIElement* w) {
    // The corner test is needed only if this panel clips, the element asks to be hidden off
    // screen, or a nested panel has a soft-edged one at or above it. Otherwise the element is
    // visible without any geometry.
    const bool test = (clipping != PanelClipping::None && clipping != PanelClipping::RegionOnly) ||
                      w->hideIfOffScreen || (parentPanel && GetClipCount() != 0);
    if (!test) return true;
    const Vector3* c = w->GetWorldCorners();
    const Vector3 c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
    // An ancestor limits the element only through its clip region; one that
    // does not clip has no region of its own (its view would be centred on
    // its own origin, which for a nested panel is not the screen's centre).
    for (UIRenderPanel* p = this; p != nullptr; p = p->parentPanel.get()) {
        if (p != this && (p->clipping == PanelClipping::None || p->clipping == PanelClipping::RegionOnly)) continue;
        // The element has to overlap every region on the way up; one miss hides it. This panel is
        // tested even without clipping, which is how hideIfOffScreen is checked against the
        // window.
        if (!p->IsVisible(c0, c1, c2, c3)) return false;
    }
    return true;
}

// Climbs from this panel towards the element's own panel. The match is tested before the clip
// count, so a panel always affects its own elements, while an ancestor is reached only as long as
// a soft-edged panel remains at or above the current step.
bool UIRenderPanel::AffectsElement(UIElement* w) {
    if (w == nullptr || !w->panel || IsDestroyed()) return false;
    for (UIRenderPanel* p = this; p != nullptr; p = p->parentPanel.get()) {
        if (p == w->panel.get()) return true;
        if (p->GetClipCount() == 0) return false;
    }
    return false;
}

bool UIRenderPanel::UsesPixelSnapping() const { return anchorCamera && anchorCamera->orthographic(); }

Vector3 UIRenderPanel::GetDrawCallOffset() {
    if (halfPixelOffset && anchorCamera && anchorCamera->orthographic()) {
        // With a window height of 1000 and an orthographic size of 1, the view is 2 units high,
        // one pixel is 0.002 and the shift is 0.001: half a pixel left and up.
        float v = 1.0f / GetWindowSize().y / anchorCamera->orthographicSize();
        return Vector3(-v, v, 0);
    }
    return Vector3(0, 0, 0);
}

// Edges in the panel's local space. A 200 by 100 region centred on zero with a clip offset of (30,
// 0) runs from (-70, -50) to (130, 50).
void UIRenderPanel::ClipRect(float& x0, float& y0, float& x1, float& y1) {
    x0 = clipOffset.x + baseClipRegion.x - 0.5f * baseClipRegion.z;
    y0 = clipOffset.y + baseClipRegion.y - 0.5f * baseClipRegion.w;
    x1 = x0 + baseClipRegion.z;
    y1 = y0 + baseClipRegion.w;
}

// The corners go bottom left, top left, top right, bottom right.
const Vector3* UIRenderPanel::GetLocalCorners() {
    Vector3* c = S().points;
    if (clipping != PanelClipping::None) {
        float x0, y0, x1, y1;
        ClipRect(x0, y0, x1, y1);
        c[0] = Vector3(x0, y0, 0);
        c[1] = Vector3(x0, y1, 0);
        c[2] = Vector3(x1, y1, 0);
        c[3] = Vector3(x1, y0, 0);
        return c;
    }
    Vector2 half = GetViewSize() * 0.5f;
    c[0] = Vector3(-half.x, -half.y, 0);
    c[1] = Vector3(-half.x, half.y, 0);
    c[2] = Vector3(half.x, half.y, 0);
    c[3] = Vector3(half.x, -half.y, 0);
    if (engine::Camera* cam = anchorCamera.get()) {
        Transform* ct = cam->transform();
        Transform* t = transform();
        // The window rectangle surrounds the anchor camera, so it passes through world space to
        // reach the panel's local space. Without a camera it stays centred on the panel.
        for (int i = 0; i < 4; ++i) c[i] = t->InverseTransformPoint(ct->TransformPoint(c[i]));
    }
    return c;
}

// Uses the same corner order as GetLocalCorners. Callers depend on it: UIWrapList takes entries 0
// and 2 as the low and high ends of the view.
const Vector3* UIRenderPanel::GetWorldCorners() {
    Vector3* c = S().points;
    if (clipping != PanelClipping::None) {
        float x0, y0, x1, y1;
        ClipRect(x0, y0, x1, y1);
        Transform* t = transform();
        c[0] = t->TransformPoint(Vector3(x0, y0, 0));
        c[1] = t->TransformPoint(Vector3(x0, y1, 0));
        c[2] = t->TransformPoint(Vector3(x1, y1, 0));
        c[3] = t->TransformPoint(Vector3(x1, y0, 0));
        return c;
    }
    // Without clipping the window around the anchor camera; a panel without
    // a camera reports the window around its own origin.
    Vector2 half = GetViewSize() * 0.5f;
    Transform* t = anchorCamera ? anchorCamera->transform() : transform();
    c[0] = t->TransformPoint(Vector3(-half.x, -half.y, 0));
    c[1] = t->TransformPoint(Vector3(-half.x, half.y, 0));
    c[2] = t->TransformPoint(Vector3(half.x, half.y, 0));
    c[3] = t->TransformPoint(Vector3(half.x, -half.y, 0));
    return c;
}

// Returns the midpoints of the edges as left, top, right, bottom, not corners. OnAnchor reads x
// from entries 0 and 2 and y from entries 1 and 3, so the order must stay.
const Vector3* UIRenderPanel::GetSides(Transform* relativeTo) {
    if (clipping == PanelClipping::None && !sidesFromView) return UIAnchoredRect::GetSides(relativeTo);
    Vector2 centre = clipping == PanelClipping::None
                         ? Vector2(0, 0)
                         : Vector2(baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y);
    Vector2 view = GetViewSize();
    float x0 = centre.x - view.x * 0.5f, y0 = centre.y - view.y * 0.5f;
    float x1 = x0 + view.x, y1 = y0 + view.y;
    float mx = (x0 + x1) * 0.5f, my = (y0 + y1) * 0.5f;
    engine::Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3* c = S().points;
    c[0] = m.MultiplyPoint3x4(Vector3(x0, my, 0));
    c[1] = m.MultiplyPoint3x4(Vector3(mx, y1, 0));
    c[2] = m.MultiplyPoint3x4(Vector3(x1, my, 0));
    c[3] = m.MultiplyPoint3x4(Vector3(mx, y0, 0));
    if (relativeTo != nullptr)
        for (int i = 0; i < 4; ++i) c[i] = relativeTo->InverseTransformPoint(c[i]);
    return c;
}

// --- constraining ---------------------------------------------------------------

Vector3 UIRenderPanel::GetConstrainOffset(const Vector2& min, const Vector2& max) {
    Vector4 r = GetFinalClipRegion();
    Vector2 wmin(r.x - r.z * 0.5f, r.y - r.w * 0.5f), wmax(r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    // The soft border is taken off each side, so constrained content ends up clear of the fading
    // edge. A 200 wide region with softness 10 leaves 180.
    if (clipping == PanelClipping::SoftEdge) {
        wmin += clipSoftness;
        wmax -= clipSoftness;
    }
    Vector2 o = UIMathUtil::ConstrainRect(min, max, wmin, wmax);
    return Vector3(o.x, o.y, 0);
}

// Returns true when the target had to move, whether or not it has arrived. The bounds follow only
// on the immediate path; with a spring they keep describing the position before the move.
bool UIRenderPanel::ConstrainTargetToBounds(Transform* target, engine::Bounds& bounds, bool immediate) {
    Vector3 mn = bounds.min(), mx = bounds.max();
    Vector3 offset = GetConstrainOffset(Vector2(mn.x, mn.y), Vector2(mx.x, mx.y));
    if (offset.sqrMagnitude() <= 0.0f) return false;
    IUIInteraction* interaction = engine::Service<IUIInteraction>::Get();
    if (immediate || !interaction) {
        // Without the position spring of the interaction layer the move
        // happens at once.
        target->SetLocalPosition(target->localPosition() + offset);
        bounds.center += offset;
        // A spring still running towards an earlier goal would pull the target away from the place
        // just set.
        if (interaction) interaction->StopPositionSpring(*target);
    } else {
        interaction->BeginPositionSpring(*target, target->localPosition() + offset, 13.0f);
    }
    return true;
}

bool UIRenderPanel::ConstrainTargetToBounds(Transform* target, bool immediate) {
    engine::Bounds b = UIMathUtil::RelativeWidgetBoundsEx(transform(), target);
    return ConstrainTargetToBounds(target, b, immediate);
}

// --- engine entry points --------------------------------------------------------

void UIRenderPanel::Awake() {
    // Direct3D 9 class graphics on the Windows platforms (player, Xbox 360,
    // web player, editor) sample half a pixel off.
    const int platform = int(engine::Application::platform());
    halfPixelOffset = (platform == 2 || platform == 10 || platform == 5 || platform == 7) &&
                      engine::SystemInfo::graphicsShaderLevel() < 40;
}

void UIRenderPanel::FindParentPanel() {
    Transform* parent = transform()->parent();
    // The search begins at the parent object so that the panel cannot find itself; a panel that
    // was its own parent would make the loops over parentPanel endless.
    parentPanel = parent != nullptr ? UITools::FindInParents<UIRenderPanel>(parent->gameObject()) : nullptr;
}

void UIRenderPanel::OnEnable() {
    UIAnchoredRect::OnEnable();
    FindParentPanel();
}

void UIRenderPanel::ParentHasChanged() {
    UIAnchoredRect::ParentHasChanged();
    FindParentPanel();
}

void UIRenderPanel::OnStart() {
    layer = gameObject()->layer();
    // The camera is picked by the object's layer at start, and the unclipped corners, the draw
    // call offset and pixel snapping depend on it.
    anchorCamera = UITools::FindCameraForLayer(layer);
}

void UIRenderPanel::OnInit() {
    UIAnchoredRect::OnInit();
    if (!gameObject()->GetComponent<engine::Rigidbody>()) {
        Handle<engine::Rigidbody> rb = gameObject()->AddComponent<engine::Rigidbody>();
        // Kinematic and without gravity, the body leaves the panel's transform to the UI instead
        // of the physics simulation. A body already on the object keeps its settings.
        rb->SetKinematic(true);
        rb->SetUseGravity(false);
    }
    rebuildAll = true;
    matrixFrame = -1;
    alphaFrame = -1;
    // The panel enters the registry here and leaves it in OnDisable; in between SetDepth keeps its
    // place.
    InsertByDepth(this);
}

void UIRenderPanel::OnDisable() {
    for (const Handle<UIDrawCall>& dc : drawCalls) UIDrawCall::Destroy(dc.get());
    drawCalls.Clear();
    allPanels().Remove(Handle<UIRenderPanel>(this));
    matrixFrame = -1;
    alphaFrame = -1;
    // The last panel to go releases what the draw calls still hold and resets the shared frame
    // mark, so the next panel begins from the initial state.
    if (allPanels().size == 0) {
        UIDrawCall::ReleaseAll();
        S().updateFrame = -1;
    }
    UIAnchoredRect::OnDisable();
}

void UIRenderPanel::LateUpdate() { UpdateAll(); }

void UIRenderPanel::OnAnchor() {
    // Anchors size the clip region, so an unclipped panel has nothing to adjust.
    if (clipping == PanelClipping::None) return;
    Transform* t = transform();
    Transform* parent = t->parent();
    Vector2 view = GetViewSize();
    Vector3 lp = t->localPosition();
    float left, right, bottom, top;
    const Transform* lt = leftAnchor.target.get();
    // Gives one edge in the parent's space. With target sides at 0 and 200, relative 0.5 and
    // absolute 10 it returns 110. A target that has no sides contributes its position instead.
    auto edge = [&](UIAnchorPoint& a, const Vector3* sides, bool horizontal) {
        if (sides != nullptr) {
            return horizontal ? UIMathUtil::LerpUnclamped(sides[0].x, sides[2].x, a.relative) + float(a.absolute)
                              : UIMathUtil::LerpUnclamped(sides[3].y, sides[1].y, a.relative) + float(a.absolute);
        }
        Vector3 p = GetAnchorLocalPosition(a, parent);
        return (horizontal ? p.x : p.y) + float(a.absolute);
    };
    // When all four anchors share one target, its sides are fetched once and serve every edge.
    if (lt != nullptr && lt == rightAnchor.target.get() && lt == bottomAnchor.target.get() &&
        lt == topAnchor.target.get()) {
        const Vector3* found = leftAnchor.GetSides(parent);
        Vector3 sides[4];
        const Vector3* s = nullptr;
        if (found != nullptr) {
            // Copied because GetSides may return the buffer shared by all panels, which another
            // corner or side query would overwrite.
            for (int i = 0; i < 4; ++i) sides[i] = found[i];
            s = sides;
        }
        left = edge(leftAnchor, s, true);
        right = edge(rightAnchor, s, true);
        bottom = edge(bottomAnchor, s, false);
        top = edge(topAnchor, s, false);
    } else {
        auto one = [&](UIAnchorPoint& a, bool horizontal, float fallback) {
            if (!a.target) return fallback;
            const Vector3* found = a.GetSides(parent);
            Vector3 sides[4];
            const Vector3* s = nullptr;
            if (found != nullptr) {
                for (int i = 0; i < 4; ++i) sides[i] = found[i];
                s = sides;
            }
            return edge(a, s, horizontal);
        };
        left = one(leftAnchor, true, baseClipRegion.x - view.x * 0.5f);
        right = one(rightAnchor, true, baseClipRegion.x + view.x * 0.5f);
        bottom = one(bottomAnchor, false, baseClipRegion.y - view.y * 0.5f);
        top = one(topAnchor, false, baseClipRegion.y + view.y * 0.5f);
    }
    // An anchored edge is in the parent's space, while the base region is relative to the panel
    // and excludes the clip offset. An edge at 300 with the panel at 100 and an offset of 50
    // becomes 150.
    left -= lp.x + clipOffset.x;
    right -= lp.x + clipOffset.x;
    bottom -= lp.y + clipOffset.y;
    top -= lp.y + clipOffset.y;
    // Each side is at least 20 units and at least as long as the softness. Edges that cross give a
    // negative difference, which this also raises to the minimum, so the stored size stays
    // positive.
    float w = std::max(right - left, std::max(20.0f, clipSoftness.x));
    float h = std::max(top - bottom, std::max(20.0f, clipSoftness.y));
    // Going through the setter keeps an unchanged layout silent: clipMoved fires only when the
    // region differs by more than the tolerance.
    SetBaseClipRegion(Vector4((left + right) * 0.5f, (bottom + top) * 0.5f, w, h));
}

}  // namespace uikit
