/*
 * Holds an element's size, pivot, depth and alpha, ties it to a panel and turns it into
 * panel-space vertices. Setters mostly record work in two flags: `changed` asks for the vertices
 * to be filled again, `moved` only for them to be transformed again. UpdateTransform raises
 * `moved` when the transform shifts relative to the panel, and UpdateGeometry consumes both flags,
 * so it has to run second with the same frame number. Panel membership is made on demand by
 * CreatePanel and undone by RemoveFromPanel. Anchoring works the other way round: OnAnchor derives
 * position and size from the anchor targets.
 */
#include "uikit/UIElement.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Callers compare the result with 1e-10, a distance of 0.00001. One 8-bit colour step (1/255)
// squares to about 0.000015, so it still counts as a change.
float SquaredDifference(const Vector4& a, const Vector4& b) {
    Vector4 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w;
}

// The very same bits (as memcmp would say), in eight word tests inline:
// this runs for every element every frame.
bool SameBits(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
    // The loop below covers exactly 64 bytes; a matrix type of another size would be compared in
    // part or read past its end.
    static_assert(sizeof(engine::Matrix4x4) == 8 * sizeof(uint64_t));
    uint64_t wa[8], wb[8];
    std::memcpy(wa, &a, sizeof(wa));
    std::memcpy(wb, &b, sizeof(wb));
    // Differences are gathered with OR, without an early exit. Comparing bits also means that 0
    // and -0 differ while identical NaNs match, unlike a float comparison.
    uint64_t diff = 0;
    for (int i = 0; i < 8; ++i) diff |= wa[i] ^ wb[i];
    return diff == 0;
}

}  // namespace

UIElement::UIElement() = default;

// Copies settings only. Members of this class missing from the list start as they do in a new
// element, so a clone does not inherit run-time state from its source through this list.
UIElement::UIElement(const UIElement& o)
    : UIAnchoredRect(o),
      color(o.color),
      pivot(o.pivot),
      width(o.width),
      height(o.height),
      depth(o.depth),
      autoResizeBoxCollider(o.autoResizeBoxCollider),
      hideIfOffScreen(o.hideIfOffScreen),
      aspectMode(o.aspectMode),
      aspectRatio(o.aspectRatio),
      fillGeometry(o.fillGeometry),
      playMode(o.playMode),
      drawRegion(o.drawRegion) {}

std::shared_ptr<engine::Component> UIElement::Clone(engine::CloneContext& ctx) const { return CloneAs(*this, ctx); }
UIElement::~UIElement() = default;

// --- setters ------------------------------------------------------------------

void UIElement::SetColor(float r, float g, float b, float a) {
    engine::Color c(r, g, b, a);
    if (SquaredDifference(Vector4(c), Vector4(color)) < 1e-10f) return;
    // Taken before the colour is overwritten. Children multiply their alpha by this element's, so
    // they need invalidating only when alpha differs, not for a new tint.
    bool alphaChanged = color.a != a;
    color = c;
    Invalidate(alphaChanged);
}

void UIElement::SetAlpha(float a) {
    if (color.a == a) return;
    color.a = a;
    Invalidate(true);
}

// Changes the pivot while the rectangle stays where it is on screen: the first corner is measured
// before and after, and the transform moves by the difference. With a width of 100, going from
// left to centre shifts that corner from 0 to -50, so x gains 50.
void UIElement::SetPivot(int value) {
    if (pivot == value) return;
    // Copied by value on purpose: GetWorldCorners returns the shared `corners` array, which the
    // second call overwrites.
    Vector3 before = GetWorldCorners()[0];
    pivot = value;
    changed = true;
    Vector3 after = GetWorldCorners()[0];
    Transform* t = transform();
    // Under a rotated parent, moving world x and y can alter local z, so the old local z is kept
    // and put back at the end.
    const float oldZ = t->localPosition().z;
    Vector3 pos = t->position();
    pos.x += before.x - after.x;
    pos.y += before.y - after.y;
    t->SetPosition(pos);
    Vector3 lp = t->localPosition();
    t->SetLocalPosition(Vector3(Mathf::Round(lp.x), Mathf::Round(lp.y), oldZ));
}

// Unlike SetPivot, this leaves the transform alone, so the rectangle itself shifts around it.
void UIElement::SetRawPivot(int value) {
    if (pivot == value) return;
    pivot = value;
    if (autoResizeBoxCollider) ResizeCollider();
    MarkAsChanged();
}

void UIElement::SetWidth(int value) {
    value = std::max(value, GetMinWidth());
    // Tested after clamping, so a request below the minimum is no change for an element already at
    // the minimum. With BasedOnHeight the width is derived from the height and a direct request is
    // ignored.
    if (width == value || aspectMode == AspectMode::BasedOnHeight) return;
    if (!IsAnchoredHorizontally()) {
        SetDimensions(value, height);
        return;
    }
    // An anchored element is resized by moving its edges through AdjustElement, whose offsets run
    // left, bottom, right, top. Pivots 0, 3 and 6 keep the left edge still, 2, 5 and 8 the right
    // edge, and the rest share the change between both.
    const int d = value - width;
    if (leftAnchor.target && rightAnchor.target) {
        if (pivot == 0 || pivot == 3 || pivot == 6) {
            UIMathUtil::AdjustElement(*this, 0, 0, float(d), 0);
        } else if (pivot == 2 || pivot == 5 || pivot == 8) {
            UIMathUtil::AdjustElement(*this, float(width - value), 0, 0, 0);
        } else {
            // Clearing the low bit makes the change even, so both edges move by whole units. d = 5
            // gives 4, edges -2 and +2; d = 1 gives 0 and nothing happens; d = -3 gives -4, as the
            // mask rounds downwards.
            int e = d & ~1;
            if (e == 0) return;
            UIMathUtil::AdjustElement(*this, float(-e / 2), 0, float(e / 2), 0);
        }
    } else if (leftAnchor.target) {
        UIMathUtil::AdjustElement(*this, 0, 0, float(d), 0);
    } else {
        UIMathUtil::AdjustElement(*this, float(width - value), 0, 0, 0);
    }
}

void UIElement::SetHeight(int value) {
    value = std::max(value, GetMinHeight());
    if (height == value || aspectMode == AspectMode::BasedOnWidth) return;
    if (!IsAnchoredVertically()) {
        SetDimensions(width, value);
        return;
    }
    // Mirrors SetWidth for the vertical edges: pivots 6 to 8 keep the bottom still, 0 to 2 the
    // top, and the middle row splits an even change between the two.
    const int d = value - height;
    if (bottomAnchor.target && topAnchor.target) {
        if (pivot == 6 || pivot == 7 || pivot == 8) {
            UIMathUtil::AdjustElement(*this, 0, 0, 0, float(d));
        } else if (pivot == 0 || pivot == 1 || pivot == 2) {
            UIMathUtil::AdjustElement(*this, 0, float(height - value), 0, 0);
        } else {
            int e = d & ~1;
            if (e == 0) return;
            UIMathUtil::AdjustElement(*this, 0, float(-e / 2), 0, float(e / 2));
        }
    } else if (bottomAnchor.target) {
        UIMathUtil::AdjustElement(*this, 0, 0, 0, float(d));
    } else {
        UIMathUtil::AdjustElement(*this, 0, float(height - value), 0, 0);
    }
}

// Applies no minimum of its own; SetWidth and SetHeight clamp before they call it.
void UIElement::SetDimensions(int w, int h) {
    if (width == w && height == h) return;
    width = w;
    height = h;
    // In Free mode the new size defines the ratio; in the other modes the stored ratio overrides
    // one of the two arguments. With a ratio of 2 and BasedOnHeight, a height of 50 gives a width
    // of 100 whatever `w` was.
    if (aspectMode == AspectMode::Free)
        aspectRatio = float(w) / float(h);
    else if (aspectMode == AspectMode::BasedOnHeight)
        width = Mathf::RoundToInt(float(h) * aspectRatio);
    else if (aspectMode == AspectMode::BasedOnWidth)
        height = Mathf::RoundToInt(float(w) / aspectRatio);
    moved = true;
    if (autoResizeBoxCollider) ResizeCollider();
    MarkAsChanged();
}

void UIElement::SetSize(float w, float h) { SetDimensions(engine::FloatToInt32(w), engine::FloatToInt32(h)); }

void UIElement::SetDepth(int value) {
    if (depth == value) return;
    // The pointer is fetched first so that the element rejoins the same panel, whatever
    // RemoveElement does to the handle. Depth changes only while the element is out of the panel.
    UIRenderPanel* p = panel.get();
    if (p != nullptr) p->RemoveElement(this);
    depth = value;
    if (p != nullptr) {
        p->AddElement(this);
        // Outside play mode the panel is sorted and its draw calls rebuilt at once, instead of
        // leaving that to the running game.
        if (!engine::Application::isPlaying()) {
            p->SortElements();
            p->RebuildAllDrawCalls();
        }
    }
}

void UIElement::SetDrawRegion(const Vector4& region) {
    if (SquaredDifference(region, drawRegion) < 1e-10f) return;
    drawRegion = region;
    if (autoResizeBoxCollider) ResizeCollider();
    MarkAsChanged();
}

// --- panel membership -----------------------------------------------------------

int UIElement::GetRaycastDepth() {
    if (!panel) CreatePanel();
    // The panel's depth weighs 1000 element depths: depth 15 in a panel of depth 2 gives 2015.
    // Element depths of 1000 and more therefore reach into the range of the next panel.
    if (UIRenderPanel* p = panel.get()) return engine::Add32(depth, engine::Mul32(1000, p->depth));
    return depth;
}

// Uses the same 0.001 alpha limit as Invalidate and UpdateGeometry; keep them equal, or an element
// could count as visible without having geometry.
bool UIElement::IsVisible() const {
    return visibleByPanel && visibleByAlpha && inFront && finalAlpha > 0.001f && UITools::GetActiveBehaviour(this);
}

bool UIElement::HasBoxCollider() const {
    engine::Handle<engine::Collider> c = gameObject()->GetComponent<engine::Collider>();
    return c.As<engine::BoxCollider>() != nullptr;
}

void UIElement::ResizeCollider() {
    if (!UITools::GetActiveBehaviour(this)) return;
    engine::Handle<engine::Collider> c = gameObject()->GetComponent<engine::Collider>();
    if (engine::BoxCollider* box = dynamic_cast<engine::BoxCollider*>(c.get()))
        UITools::UpdateElementCollider(box, true);
}

// Joins a panel if the element has started, is enabled and active, and has none yet; otherwise it
// returns the current panel, possibly null. This makes it cheap to call repeatedly, as OnUpdate
// does until a panel is found.
UIRenderPanel* UIElement::CreatePanel() {
    if (started() && !panel && enabled() && gameObject()->activeInHierarchy()) {
        panel = UIRenderPanel::Find(transform(), true, gameObject()->layer());
        if (UIRenderPanel* p = panel.get()) {
            ClearParentFound();
            p->AddElement(this);
            CheckLayer();
            // Invalidate can judge visibility only once `panel` is set, so it runs last here.
            // Children are included because their alpha depends on this element.
            Invalidate(true);
        }
    }
    return panel.get();
}

void UIElement::RemoveFromPanel() {
    if (UIRenderPanel* p = panel.get()) p->RemoveElement(this);
    panel = nullptr;
}

// Flags just the batch that holds this element. Without a batch, a visible element with vertices
// tries to join a panel, which does nothing if it already has one.
void UIElement::SetDirty() {
    if (UIDrawCall* dc = drawCall.get())
        dc->isDirty = true;
    else if (IsVisible() && HasVertices())
        CreatePanel();
}

void UIElement::MarkAsChanged() {
    if (!UITools::GetActiveBehaviour(this)) return;
    changed = true;
    // In play mode the flag alone is enough, as UpdateGeometry reads it later; outside it the draw
    // call is flagged straight away.
    if (!playMode && panel) {
        SetDirty();
        CheckLayer();
    }
}

// The panel's layer wins: a differing element is warned about and moved to it.
void UIElement::CheckLayer() {
    UIRenderPanel* p = panel.get();
    if (p == nullptr || p->gameObject()->layer() == gameObject()->layer()) return;
    engine::Debug::Write(engine::LogType::Warning,
                         "You can't place elements on a layer different than the UIRenderPanel that manages them.\n"
                         "If you want to move elements to a different layer, parent them to a new panel instead.",
                         ToString());
    gameObject()->SetLayer(p->gameObject()->layer());
}

float UIElement::CalculateFinalAlpha(int frame) {
    // Computed once per frame number and then reused, which keeps the walk up the parents short
    // when many children ask. Invalidate sets alphaFrame to -1 to force a new computation.
    if (alphaFrame != frame) {
        alphaFrame = frame;
        UpdateFinalAlpha(frame);
    }
    return finalAlpha;
}

// Ignores visibleByAlpha, unlike UpdateFinalAlpha. Invalidate needs this: the final alpha of a
// hidden element is 0, so testing that value would never let it become visible again.
float UIElement::CalculateCumulativeAlpha(int frame) {
    UIAnchoredRect* p = GetParentRect();
    return p != nullptr ? p->CalculateFinalAlpha(frame) * color.a : color.a;
}

bool UIElement::UpdateVisibility(bool byAlpha, bool byPanel) {
    if (visibleByAlpha == byAlpha && visibleByPanel == byPanel) return false;
    changed = true;
    visibleByAlpha = byAlpha;
    visibleByPanel = byPanel;
    return true;
}

void UIElement::UpdateFinalAlpha(int frame) {
    if (visibleByAlpha && inFront) {
        UIAnchoredRect* p = GetParentRect();
        finalAlpha = p != nullptr ? p->CalculateFinalAlpha(frame) * color.a : color.a;
    } else {
        finalAlpha = 0.0f;
    }
}

void UIElement::Invalidate(bool includeChildren) {
    // These two lines take effect even without a panel. The visibility tests need one, and
    // CreatePanel calls this method again after joining.
    changed = true;
    alphaFrame = -1;
    UIRenderPanel* p = panel.get();
    if (p == nullptr) return;
    const int frame = engine::Time::frameCount();
    // The panel is asked only if the element hides off screen or the panel clips softly; otherwise
    // the element counts as visible to it.
    bool byPanel = (hideIfOffScreen || p->HasSoftClipping()) ? p->IsVisible(this) : true;
    bool byAlpha = CalculateCumulativeAlpha(frame) > 0.001f;
    // Must precede UpdateFinalAlpha, which reads the visibleByAlpha value stored here.
    UpdateVisibility(byAlpha, byPanel);
    UpdateFinalAlpha(frame);
    if (includeChildren) UIAnchoredRect::Invalidate(true);
}

int UIElement::PanelCompareFunc(UIElement* left, UIElement* right) {
    if (left->depth < right->depth) return -1;
    if (left->depth > right->depth) return 1;
    engine::Material* ml = left->GetMaterial();
    engine::Material* mr = right->GetMaterial();
    if (ml == mr) return 0;
    return ml != nullptr ? -1 : 1;
}

// Both handles must refer to live elements, since the overload reads their depth without a null
// test.
int UIElement::PanelCompareFunc(const engine::Handle<UIElement>& left, const engine::Handle<UIElement>& right) {
    return PanelCompareFunc(left.get(), right.get());
}

int UIElement::FullCompareFunc(const engine::Handle<UIElement>& left, const engine::Handle<UIElement>& right) {
    // Panel order decides first; elements are compared with each other only when their panels rank
    // equal.
    int c = UIRenderPanel::CompareByDepth(left->panel, right->panel);
    return c == 0 ? PanelCompareFunc(left, right) : c;
}

// The base class has no material of its own to set, so this setter and the two after it throw
// until a derived type overrides them.
void UIElement::SetMaterial(engine::Material*) {
    throw NotImplementedException(GetTypeName() + " does not support SetMaterial");
}
void UIElement::SetMainTexture(engine::Texture*) {
    throw NotImplementedException(GetTypeName() + " does not support SetMainTexture");
}
void UIElement::SetShader(engine::Shader*) {
    throw NotImplementedException(GetTypeName() + " does not support SetShader");
}

engine::Texture* UIElement::GetMainTexture() const {
    engine::Material* m = GetMaterial();
    return m != nullptr ? m->mainTexture().get() : nullptr;
}

// A null result matters beyond this getter: UpdateGeometry builds no vertices for an element
// without a shader.
engine::Shader* UIElement::GetShader() const {
    engine::Material* m = GetMaterial();
    return m != nullptr ? m->shader().get() : nullptr;
}

// Reads the size out of the local scale, so it has to run before OnInit resets the scale to 1. A
// scale of (200, -50, 1) becomes 200 by 50, the sign being dropped.
void UIElement::UpgradeFromLegacyScale() {
    Vector3 s = transform()->localScale();
    width = Mathf::RoundToInt(std::fabs(s.x));
    height = Mathf::RoundToInt(std::fabs(s.y));
    if (gameObject()->GetComponent<engine::BoxCollider>()) UITools::AddBoxCollider(gameObject(), true);
}

// --- life cycle ---------------------------------------------------------------

void UIElement::Awake() { playMode = engine::Application::isPlaying(); }

void UIElement::OnInit() {
    UIAnchoredRect::OnInit();
    RemoveFromPanel();
    moved = true;
    // Only a 100 by 100 element with a large scale is converted. The normal scale (1, 1, 1) has a
    // magnitude of about 1.73 and stays below the limit.
    if (width == 100 && height == 100 && transform()->localScale().magnitude() > 8.0f) {
        UpgradeFromLegacyScale();
        transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    UIAnchoredRect::Update();
}

void UIElement::OnStart() { CreatePanel(); }

void UIElement::OnUpdate() {
    if (!panel) CreatePanel();
}

void UIElement::OnDisable() {
    // Clears `panel`, so that after being enabled again OnUpdate finds none and joins afresh.
    RemoveFromPanel();
    UIAnchoredRect::OnDisable();
}

void UIElement::OnDestroy() { RemoveFromPanel(); }

void UIElement::OnApplicationPause(bool paused) {
    if (!paused) MarkAsChanged();
}

void UIElement::ParentHasChanged() {
    UIAnchoredRect::ParentHasChanged();
    if (panel) {
        UIRenderPanel* p = UIRenderPanel::Find(transform(), true, gameObject()->layer());
        if (p != panel.get()) {
            // Needed before CreatePanel, which does nothing while a panel is still set. An element
            // whose new parent leads to the same panel keeps its place.
            RemoveFromPanel();
            CreatePanel();
        }
    }
}

// --- geometry -----------------------------------------------------------------

const Vector3* UIElement::GetLocalCorners() {
    // The pivot offset is a fraction of the size: 100 by 40 with (0.5, 0.5) spans -50, -20 to 50,
    // 20. The result lives in `corners`, which GetWorldCorners and GetSides overwrite too, so copy
    // whatever has to outlive the next call.
    Vector2 f = GetPivotOffset();
    float x0 = -f.x * float(width), y0 = -f.y * float(height);
    float x1 = float(width) - f.x * float(width), y1 = float(height) - f.y * float(height);
    corners[0] = Vector3(x0, y0, 0);
    corners[1] = Vector3(x0, y1, 0);
    corners[2] = Vector3(x1, y1, 0);
    corners[3] = Vector3(x1, y0, 0);
    return corners;
}

const Vector3* UIElement::GetWorldCorners() {
    // Refilled on each call because the loop transforms the array in place; without this, repeated
    // calls would stack the transform.
    GetLocalCorners();
    Transform* t = transform();
    for (Vector3& c : corners) c = t->TransformPoint(c);
    return corners;
}

Vector2 UIElement::GetLocalSize() {
    const Vector3* c = GetLocalCorners();
    return Vector2(c[2] - c[0]);
}

// Gives edge midpoints in the order left, top, right, bottom. OnAnchor relies on that order when
// it reads x from sides 0 and 2 and y from sides 3 and 1. A null relativeTo leaves them in world
// space.
const Vector3* UIElement::GetSides(Transform* relativeTo) {
    Vector2 f = GetPivotOffset();
    float x0 = -f.x * float(width), y0 = -f.y * float(height);
    float x1 = float(width) - f.x * float(width), y1 = float(height) - f.y * float(height);
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    Transform* t = transform();
    corners[0] = t->TransformPoint(Vector3(x0, cy, 0));
    corners[1] = t->TransformPoint(Vector3(cx, y1, 0));
    corners[2] = t->TransformPoint(Vector3(x1, cy, 0));
    corners[3] = t->TransformPoint(Vector3(cx, y0, 0));
    if (relativeTo != nullptr)
        for (Vector3& c : corners) c = relativeTo->InverseTransformPoint(c);
    return corners;
}

Vector4 UIElement::GetDrawingDimensions() {
    Vector2 f = GetPivotOffset();
    float x0 = -f.x * float(width), y0 = -f.y * float(height);
    float x1 = float(width) - f.x * float(width), y1 = float(height) - f.y * float(height);
    // x and y are the fractions where drawing starts, z and w where it ends, so (0, 0, 1, 1) is
    // the full rectangle. With a left pivot and a width of 100, z = 0.5 ends at 50. The exact 0
    // and 1 tests return the edge without interpolation.
    const Vector4& d = drawRegion;
    return Vector4(d.x == 0.0f ? x0 : Mathf::Lerp(x0, x1, d.x), d.y == 0.0f ? y0 : Mathf::Lerp(y0, y1, d.y),
                   d.z == 1.0f ? x1 : Mathf::Lerp(x0, x1, d.z), d.w == 1.0f ? y1 : Mathf::Lerp(y0, y1, d.w));
}

engine::Bounds UIElement::CalculateBounds(Transform* relativeParent) {
    if (relativeParent == nullptr) {
        const Vector3* c = GetLocalCorners();
        // Starts as a zero-size box on the first corner, so that the origin is not drawn into the
        // bounds.
        engine::Bounds b(c[0], Vector3(0, 0, 0));
        for (int i = 1; i < 4; ++i) b.Encapsulate(c[i]);
        return b;
    }
    engine::Matrix4x4 m = relativeParent->worldToLocalMatrix();
    const Vector3* c = GetWorldCorners();
    engine::Bounds b(m.MultiplyPoint3x4(c[0]), Vector3(0, 0, 0));
    for (int i = 1; i < 4; ++i) b.Encapsulate(m.MultiplyPoint3x4(c[i]));
    return b;
}

void UIElement::MakePixelPerfect() {
    Transform* t = transform();
    Vector3 p = t->localPosition();
    t->SetLocalPosition(Vector3(Mathf::Round(p.x), Mathf::Round(p.y), Mathf::Round(p.z)));
    Vector3 s = t->localScale();
    // Scale is reduced to its sign, which keeps a mirrored element mirrored.
    t->SetLocalScale(Vector3(Mathf::Sign(s.x), Mathf::Sign(s.y), 1.0f));
}

// Each call stores the matrix it reads, so asking uses up the answer: a second call without
// movement says false. The first call ever reports a change, there being nothing to compare with.
bool UIElement::TransformChangedSinceLastCheck() {
    engine::Matrix4x4 m = transform()->localToWorldMatrix();
    polledFrame_ = engine::Time::frameCount();
    bool same = haveLocalToWorld_ && SameBits(m, lastLocalToWorld_);
    lastLocalToWorld_ = m;
    haveLocalToWorld_ = true;
    return !same;
}

void UIElement::RefreshLocalToPanel(int frame) {
    // The movement test of this frame already read the matrix.
    engine::Matrix4x4 world = haveLocalToWorld_ && polledFrame_ == engine::Time::frameCount()
                                  ? lastLocalToWorld_
                                  : transform()->localToWorldMatrix();
    UIRenderPanel* p = panel.get();
    // Without a panel the world matrix stands in. Recording the frame afterwards spares
    // UpdateGeometry a second computation.
    localToPanel = p != nullptr ? p->worldToLocal * world : world;
    matrixFrame = frame;
}

bool UIElement::UpdateTransform(int frame) {
    UIRenderPanel* p = panel.get();
    // The poll comes last so that it is skipped when `moved` is already set or the panel is
    // static. In those cases RefreshLocalToPanel supplies the matrix later.
    if (!moved && p != nullptr && !p->elementsAreStatic && TransformChangedSinceLastCheck()) {
        localToPanel = p->worldToLocal * lastLocalToWorld_;
        matrixFrame = frame;
        Vector2 f = GetPivotOffset();
        float x0 = -f.x * float(width), y0 = -f.y * float(height);
        float x1 = float(width) - f.x * float(width), y1 = float(height) - f.y * float(height);
        Vector3 a = localToPanel.MultiplyPoint3x4(Vector3(x0, y0, 0));
        Vector3 b = localToPanel.MultiplyPoint3x4(Vector3(x1, y1, 0));
        // Two opposite corners are compared in panel space, so an element travelling along with
        // its panel causes no work. The limit is 0.001 units, and the stored corners are replaced
        // only when it is passed, so slow drift adds up until it is noticed.
        if ((a - lastPanelMin_).sqrMagnitude() > 1e-6f || (b - lastPanelMax_).sqrMagnitude() > 1e-6f) {
            moved = true;
            lastPanelMin_ = a;
            lastPanelMax_ = b;
        }
    }
    if (moved && onChange) onChange.Invoke();
    return moved || changed;
}

// Returns true when the vertices differ from what the panel last received. A set `changed` refills
// them, `moved` alone transforms the existing ones again, and with neither the answer is false.
bool UIElement::UpdateGeometry(int frame) {
    float a = CalculateFinalAlpha(frame);
    if (visibleByAlpha && lastAlpha != a) changed = true;
    lastAlpha = a;
    if (changed) {
        // Cleared before OnFill runs, so a change raised during filling survives for the next
        // frame.
        changed = false;
        if (visibleByAlpha && a > 0.001f && GetShader() != nullptr) {
            bool hadVertices = geometry.HasVertices();
            if (fillGeometry) {
                geometry.Clear();
                OnFill(geometry.verts, geometry.uvs, geometry.cols);
            }
            if (geometry.HasVertices()) {
                // UpdateTransform has often computed the matrix for this frame already; it is
                // refreshed only if not.
                if (matrixFrame != frame) RefreshLocalToPanel(frame);
                geometry.ApplyTransform(localToPanel);
                moved = false;
                return true;
            }
            // Nothing was filled. If there were vertices before, the panel must still hear of
            // their removal; next time hadVertices is false as well.
            return hadVertices;
        }
        if (geometry.HasVertices()) {
            // With fillGeometry off the vertices are kept, because nothing here would produce them
            // again.
            if (fillGeometry) geometry.Clear();
            moved = false;
            return true;
        }
        moved = false;
        return false;
    }
    if (moved && geometry.HasVertices()) {
        if (matrixFrame != frame) RefreshLocalToPanel(frame);
        geometry.ApplyTransform(localToPanel);
        moved = false;
        return true;
    }
    moved = false;
    return false;
}

void UIElement::OnAnchor() {
    Transform* t = transform();
    Transform* p = t->parent();
    Vector3 pos = t->localPosition();
    Vector2 f = GetPivotOffset();
    float left, right, bottom, top;
    const engine::Transform* lt = leftAnchor.target.get();
    // When the four edges share one target, its sides are fetched once instead of once per edge.
    if (lt == bottomAnchor.target.get() && lt == rightAnchor.target.get() && lt == topAnchor.target.get()) {
        if (const Vector3* sides = leftAnchor.GetSides(p)) {
            // With sides at 0 and 800, relative 0.5 and absolute -50 give 350. The interpolation
            // is unclamped, so a relative value outside 0 to 1 places the edge beyond the target.
            left = UIMathUtil::LerpUnclamped(sides[0].x, sides[2].x, leftAnchor.relative) + float(leftAnchor.absolute);
            right =
                UIMathUtil::LerpUnclamped(sides[0].x, sides[2].x, rightAnchor.relative) + float(rightAnchor.absolute);
            bottom =
                UIMathUtil::LerpUnclamped(sides[3].y, sides[1].y, bottomAnchor.relative) + float(bottomAnchor.absolute);
            top = UIMathUtil::LerpUnclamped(sides[3].y, sides[1].y, topAnchor.relative) + float(topAnchor.absolute);
            inFront = true;
        } else {
            // A target without sides is treated as a point: the relative values are ignored and
            // the edges are offset from its position.
            Vector3 q = GetAnchorLocalPosition(leftAnchor, p);
            left = q.x + float(leftAnchor.absolute);
            right = q.x + float(rightAnchor.absolute);
            bottom = q.y + float(bottomAnchor.absolute);
            top = q.y + float(topAnchor.absolute);
            // A negative z counts as behind. UpdateFinalAlpha then yields 0, and the position and
            // size updates below no longer raise `changed`.
            inFront = !hideIfOffScreen || q.z >= 0.0f;
        }
    } else {
        inFront = true;
        auto horizontal = [&](UIAnchorPoint& a, float fallback) {
            // An edge without a target keeps its present place, computed from position, pivot and
            // size. At x = 0, width 100 and a centred pivot, that is -50 or 50.
            if (!a.target) return fallback;
            if (const Vector3* sides = a.GetSides(p))
                return UIMathUtil::LerpUnclamped(sides[0].x, sides[2].x, a.relative) + float(a.absolute);
            return GetAnchorLocalPosition(a, p).x + float(a.absolute);
        };
        auto vertical = [&](UIAnchorPoint& a, float fallback) {
            if (!a.target) return fallback;
            if (const Vector3* sides = a.GetSides(p))
                return UIMathUtil::LerpUnclamped(sides[3].y, sides[1].y, a.relative) + float(a.absolute);
            return GetAnchorLocalPosition(a, p).y + float(a.absolute);
        };
        left = horizontal(leftAnchor, pos.x - f.x * float(width));
        right = horizontal(rightAnchor, pos.x - f.x * float(width) + float(width));
        bottom = vertical(bottomAnchor, pos.y - f.y * float(height));
        top = vertical(topAnchor, pos.y - f.y * float(height) + float(height));
    }
    Vector3 newPos(Mathf::Lerp(left, right, f.x), Mathf::Lerp(bottom, top, f.y), pos.z);
    int w = Mathf::FloorToInt(right - left + 0.5f);
    int h = Mathf::FloorToInt(top - bottom + 0.5f);
    // The ratio is a divisor below, so 0 switches the correction off.
    if (aspectMode != AspectMode::Free && aspectRatio != 0.0f) {
        if (aspectMode == AspectMode::BasedOnHeight)
            w = Mathf::RoundToInt(float(h) * aspectRatio);
        else if (aspectMode == AspectMode::BasedOnWidth)
            h = Mathf::RoundToInt(float(w) / aspectRatio);
    }
    // Applied after the aspect correction, so the minimum size wins over the ratio.
    w = std::max(w, GetMinWidth());
    h = std::max(h, GetMinHeight());
    if ((pos - newPos).sqrMagnitude() > 0.001f) {
        t->SetLocalPosition(newPos);
        if (inFront) changed = true;
    }
    if (w != width || h != height) {
        // Written directly to the fields: for an anchored element SetWidth would go through
        // AdjustElement and shift the edges these values were just derived from.
        width = w;
        height = h;
        if (inFront) changed = true;
        if (autoResizeBoxCollider) ResizeCollider();
    }
}

// x and y give the lower left corner in the parent's space, from which the pivot point is
// interpolated.
void UIElement::SetRect(float x, float y, float w, float h) {
    Vector2 f = GetPivotOffset();
    float px = Mathf::Lerp(x, x + w, f.x), py = Mathf::Lerp(y, y + h, f.y);
    int iw = Mathf::FloorToInt(w + 0.5f), ih = Mathf::FloorToInt(h + 0.5f);
    // A centred pivot needs an even size for its edges to fall on whole units. x = 10 and w = 101
    // give a pivot of 60.5, rounded to 61, and a width of 100, so the rectangle spans 11 to 111.
    if (f.x == 0.5f) iw &= ~1;
    if (f.y == 0.5f) ih &= ~1;
    px = Mathf::Floor(px + 0.5f);
    py = Mathf::Floor(py + 0.5f);
    iw = std::max(iw, GetMinWidth());
    ih = std::max(ih, GetMinHeight());
    Transform* t = transform();
    t->SetLocalPosition(Vector3(px, py, t->localPosition().z));
    SetWidth(iw);
    SetHeight(ih);
    // The anchors are moved to the requested edges as well; otherwise the next OnAnchor would
    // compute the rectangle from their earlier offsets.
    if (IsAnchored()) {
        Transform* p = t->parent();
        if (leftAnchor.target) leftAnchor.SetHorizontal(p, x);
        if (rightAnchor.target) rightAnchor.SetHorizontal(p, x + w);
        if (bottomAnchor.target) bottomAnchor.SetVertical(p, y);
        if (topAnchor.target) topAnchor.SetVertical(p, y + h);
    }
}

}  // namespace uikit
