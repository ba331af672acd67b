// The panels' frame update: culling, batching elements into draw calls,
// render queues and the placement of the draw calls.
#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIElement.h"
#include "uikit/UIRealClock.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIPanelRegistry.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Handle;
using engine::Mathf;
using engine::Transform;
using engine::Vector3;
using engine::Vector4;

// Runs once per engine frame: the stored frame number makes later calls in that frame return at
// once. Every panel finishes UpdateSelf before queues are handed out, because a panel's queue span
// depends on its final draw call count.
void UIRenderPanel::UpdateAll() {
    const int frame = engine::Time::frameCount();
    if (UpdateFrameSlot() == frame) return;
    UpdateFrameSlot() = frame;
    PanelRegistryKeepSorted();
    auto& panels = allPanels();
    for (int i = 0; i < panels.size; ++i)
        if (UIRenderPanel* p = panels.buffer[size_t(i)].get()) p->UpdateSelf();
    int rq = 3000;
    for (int i = 0; i < panels.size; ++i) {
        UIRenderPanel* p = panels.buffer[size_t(i)].get();
        if (p == nullptr) continue;
        const int n = p->drawCalls.size;
        if (p->renderQueueAssignment == RenderQueueAssignment::Sequential) {
            // Sequential panels stack: if the first has three draw calls it takes 3000 to 3002,
            // and the next starts at 3003.
            p->startingRenderQueue = rq;
            p->UpdateDrawCalls();
            rq = engine::Add32(rq, n);
        } else if (p->renderQueueAssignment == RenderQueueAssignment::FromStart) {
            p->UpdateDrawCalls();
            // The panel keeps its own start, and the running queue is raised past it but not
            // lowered: start 3010 with four draw calls moves 3003 to 3014.
            if (n > 0) rq = std::max(rq, engine::Add32(p->startingRenderQueue, n));
        } else {
            p->UpdateDrawCalls();
            if (n > 0) rq = std::max(rq, engine::Add32(p->startingRenderQueue, 1));
        }
    }
}

void UIRenderPanel::UpdateSelf() {
    updateTime = UIRealClock::GetTime();
    UpdateTransformMatrix();
    UpdateLayers();
    UpdateElements();
    // Tested after UpdateElements, which can set the flag through FindDrawCall when an element
    // fits no existing draw call.
    if (rebuildAll) {
        rebuildAll = false;
        FillAllDrawCalls();
        return;
    }
    for (int i = 0; i < drawCalls.size;) {
        UIDrawCall* dc = drawCalls.buffer[size_t(i)].get();
        if (dc != nullptr && !dc->isDirty) {
            ++i;
            continue;
        }
        // A dirty draw call left without vertices is destroyed and removed; the index stays
        // because the next entry moves into its slot.
        if (dc == nullptr || !FillDrawCall(dc)) {
            UIDrawCall::Destroy(dc);
            drawCalls.RemoveAt(i);
            continue;
        }
        ++i;
    }
}

void UIRenderPanel::UpdateLayers() {
    const int current = gameObject()->layer();
    // The cached layer starts at -1, so a new panel's first update finds its camera and passes the
    // layer to its children.
    if (current == layer) return;
    layer = current;
    anchorCamera = UITools::FindCameraForLayer(layer);
    UITools::SetChildLayer(transform(), layer);
    for (const Handle<UIDrawCall>& dc : drawCalls)
        if (dc) dc->gameObject()->SetLayer(layer);
}

void UIRenderPanel::UpdateElements() {
    // While cullTime lies ahead of updateTime, elements count as visible without an alpha or clip
    // test, unless cullWhileMoving is set. Entering or leaving this state marks visibility dirty,
    // so that elements that have not moved are tested again.
    const bool forced = !cullWhileMoving && cullTime > updateTime;
    if (forced != forcedVisible) {
        forcedVisible = forced;
        visibilityDirty = true;
    }
    const int clipCount = GetClipCount();
    const int n = elements.size;
    if (n < 1) {
        visibilityDirty = false;
        return;
    }
    bool changedAny = false;
    for (int i = 0; i < n && i < elements.size; ++i) {
        UIElement* w = elements.buffer[size_t(i)].get();
        if (w == nullptr || w->panel.get() != this || !w->enabled()) continue;
        const int frame = engine::Time::frameCount();
        // UpdateTransform stands first so that it runs even when visibilityDirty alone would force
        // the test.
        if (w->UpdateTransform(frame) || visibilityDirty) {
            bool byAlpha = forced || w->CalculateCumulativeAlpha(frame) > 0.001f;
            bool byPanel = forced || (clipCount == 0 && !w->hideIfOffScreen) || IsVisible(w);
            w->UpdateVisibility(byAlpha, byPanel);
        }
        if (w->UpdateGeometry(frame)) {
            changedAny = true;
            // A known draw call is only marked here and refilled later in UpdateSelf. Once a full
            // rebuild is pending, the lookup is pointless because every draw call is recreated.
            if (!rebuildAll) {
                if (UIDrawCall* dc = w->drawCall.get())
                    dc->isDirty = true;
                else
                    FindDrawCall(w);
            }
        }
    }
    if (changedAny && geometryUpdated) geometryUpdated.Invoke();
    visibilityDirty = false;
}

// Walks the elements in list order and starts a new draw call at each change of material, texture
// or shader. Materials A, A, B, A give three draw calls, not two, since merging the A runs would
// break the depth order around B.
void UIRenderPanel::FillAllDrawCalls() {
    for (const Handle<UIDrawCall>& dc : drawCalls) UIDrawCall::Destroy(dc.get());
    drawCalls.Clear();
    if (sortElements) SortElements();
    UIDrawCall* dc = nullptr;
    engine::Material* mat = nullptr;
    engine::Texture* tex = nullptr;
    engine::Shader* sh = nullptr;
    auto finish = [&] {
        if (dc == nullptr) return;
        if (dc->verts.size != 0) {
            drawCalls.Add(Handle<UIDrawCall>(dc));
            dc->UpdateGeometry();
        } else {
            UIDrawCall::Destroy(dc);  // nothing was written into it
        }
        dc = nullptr;
    };
    for (int i = 0; i < elements.size; ++i) {
        UIElement* w = elements.buffer[size_t(i)].get();
        if (w == nullptr) continue;
        // Hidden elements are skipped before the state comparison, so they do not split a run.
        if (!w->IsVisible() || !w->HasVertices()) {
            w->drawCall = nullptr;
            continue;
        }
        engine::Material* m = w->GetMaterial();
        engine::Texture* t = w->GetMainTexture();
        engine::Shader* s = w->GetShader();
        if (m != mat || t != tex || s != sh) {
            finish();
            mat = m;
            tex = t;
            sh = s;
        }
        if (m == nullptr && t == nullptr && s == nullptr) continue;
        if (dc == nullptr) {
            dc = UIDrawCall::Create(this, m, t, s);
            dc->depthStart = w->depth;
            dc->depthEnd = w->depth;
            dc->panel = this;
        } else {
            dc->depthStart = std::min(dc->depthStart, w->depth);
            dc->depthEnd = std::max(dc->depthEnd, w->depth);
        }
        w->drawCall = dc;
        w->WriteToBuffers(dc->verts, dc->uvs, dc->cols, generateNormals ? &dc->norms : nullptr,
                          generateNormals ? &dc->tans : nullptr);
    }
    // The loop closes a draw call only on a state change, so the last run is still open here.
    finish();
}

// Refills one draw call from the elements that point at it and drops dead element handles on the
// way. On false, UpdateSelf destroys the draw call.
bool UIRenderPanel::FillDrawCall(UIDrawCall* dc) {
    if (dc == nullptr) return false;
    dc->isDirty = false;
    for (int i = 0; i < elements.size;) {
        UIElement* w = elements.buffer[size_t(i)].get();
        if (w == nullptr) {
            elements.RemoveAt(i);
            continue;
        }
        if (w->drawCall.get() == dc) {
            if (w->IsVisible() && w->HasVertices()) {
                w->WriteToBuffers(dc->verts, dc->uvs, dc->cols, generateNormals ? &dc->norms : nullptr,
                                  generateNormals ? &dc->tans : nullptr);
            } else {
                w->drawCall = nullptr;
            }
        }
        ++i;
    }
    if (dc->verts.size == 0) return false;
    dc->UpdateGeometry();
    return true;
}

// Finds a draw call with the element's material and texture whose depth slot takes it. A slot runs
// from just above the previous call's end to just below the next one's start: with spans 0-2, 5-5
// and 8-9, the middle call accepts depths 3 to 7. A hidden element that matches gets null without
// a rebuild.
UIDrawCall* UIRenderPanel::FindDrawCall(UIElement* w) {
    engine::Material* m = w->GetMaterial();
    engine::Texture* t = w->GetMainTexture();
    const int64_t d = w->depth;
    for (int i = 0; i < drawCalls.size; ++i) {
        UIDrawCall* dc = drawCalls.buffer[size_t(i)].get();
        if (dc == nullptr) continue;
        // Held in 64 bits so that stepping one past an extreme 32-bit depth cannot overflow.
        int64_t low = INT32_MIN, high = INT32_MAX;
        if (i > 0)
            if (UIDrawCall* prev = drawCalls.buffer[size_t(i - 1)].get()) low = int64_t(prev->depthEnd) + 1;
        if (i + 1 < drawCalls.size)
            if (UIDrawCall* next = drawCalls.buffer[size_t(i + 1)].get()) high = int64_t(next->depthStart) - 1;
        if (low <= d && d <= high) {
            if (dc->GetBaseMaterial() == m && dc->GetMainTexture() == t) {
                if (!w->IsVisible()) return nullptr;
                w->drawCall = dc;
                if (w->HasVertices()) dc->isDirty = true;
                return dc;
            }
            break;
        }
    }
    // Reached when the slot belongs to a call with other state, or when no slot takes the depth:
    // with spans 0-5 and 5-9, depth 5 fits neither.
    rebuildAll = true;
    return nullptr;
}

void UIRenderPanel::UpdateDrawCalls() {
    Vector4 range(0, 0, 0, 0);
    if (clipping != PanelClipping::None) {
        Vector4 r = GetFinalClipRegion();
        // Centre and half size: a 300 by 200 region gives 150 and 100. A half size of zero, as
        // without clipping, is replaced below by half the screen.
        range = Vector4(r.x, r.y, r.z * 0.5f, r.w * 0.5f);
    }
    if (range.z == 0.0f) range.z = float(engine::Screen::width()) * 0.5f;
    if (range.w == 0.0f) range.w = float(engine::Screen::height()) * 0.5f;
    if (halfPixelOffset) {
        range.x -= 0.5f;
        range.y += 0.5f;
    }
    Transform* t = transform();
    Vector3 pos;
    if (!UsesPixelSnapping()) {
        pos = t->position();
    } else {
        // Snapping rounds the local position and moves the clip centre by the lost fraction, so
        // the window stays in place: x 10.3 draws at 10 and the range shifts by 0.3.
        Vector3 lp = t->localPosition();
        if (Transform* parent = t->parent()) {
            float rx = Mathf::Round(lp.x), ry = Mathf::Round(lp.y);
            range.x += lp.x - rx;
            range.y += lp.y - ry;
            pos = parent->TransformPoint(Vector3(rx, ry, lp.z));
        } else {
            pos = lp;
        }
    }
    drawCallClipRange = range;
    pos += GetDrawCallOffset();
    engine::Quaternion rot = t->rotation();
    Vector3 scale = t->lossyScale();
    const bool onScreen = alwaysOnScreen && (clipping == PanelClipping::None || clipping == PanelClipping::RegionOnly);
    for (int i = 0; i < drawCalls.size; ++i) {
        UIDrawCall* dc = drawCalls.buffer[size_t(i)].get();
        if (dc == nullptr) continue;
        Transform* dt = dc->GetCachedTransform();
        dt->SetPosition(pos);
        dt->SetRotation(rot);
        dt->SetLocalScale(scale);
        // Adding the index keeps the draw calls in list order within the panel; a fixed panel
        // gives them all one queue.
        dc->SetRenderQueue(renderQueueAssignment == RenderQueueAssignment::Fixed
                               ? startingRenderQueue
                               : engine::Add32(startingRenderQueue, i));
        dc->alwaysOnScreen = onScreen;
        dc->SetSortingOrder(sortingOrder);
    }
}

// The flag is set first so that the update sees it. If UpdateAll has already run this frame it
// returns at once, and the rebuild waits for the next frame.
void UIRenderPanel::Refresh() {
    rebuildAll = true;
    if (allPanels().size > 0) UpdateAll();
}

}  // namespace uikit
