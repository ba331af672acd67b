// A panel owns the elements below it (each element belongs to the nearest
// panel on its object or above) and turns them into draw calls, one mesh
// per run of elements that share material, texture and shader, in depth
// order. A panel may clip: it keeps a clip region in its local space, culls
// elements outside it and, in the soft-edge mode, draws with the clipping
// variant of the shader. Panels nest: a child panel inherits its ancestors'
// soft clipping, culling and alpha.
//
// Once a frame (LateUpdate, after the frame's element changes) the first
// panel to run brings every panel up to date in depth order, then hands out
// render queues from 3000 in the same order and places the draw calls.
//
// Shared scratch: GetLocalCorners, GetWorldCorners and GetSides fill one
// static array of four points; copy it before the next such call.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIFastList.h"

namespace uikit {

class UIDrawCall;
class UIElement;

struct PanelClipping {
    static constexpr int None = 0;
    static constexpr int CullOutside = 1;
    static constexpr int CullOutsideAlt = 2;
    static constexpr int SoftEdge = 3;
    static constexpr int RegionOnly = 4;
};

struct RenderQueueAssignment {
    static constexpr int Sequential = 0;
    static constexpr int FromStart = 1;
    static constexpr int Fixed = 2;
};

class UIRenderPanel : public UIAnchoredRect {
public:
    using PanelGeometryUpdatedHandler = engine::Multicast<void()>;
    using PanelClipMovedHandler = engine::Multicast<void(UIRenderPanel*)>;

    PanelGeometryUpdatedHandler geometryUpdated;
    bool generateNormals = false;
    bool elementsAreStatic = false;
    bool cullWhileMoving = false;
    bool alwaysOnScreen = false;
    bool sidesFromView = false;
    int renderQueueAssignment = RenderQueueAssignment::Sequential;
    int startingRenderQueue = 3000;
    UIFastList<engine::Handle<UIElement>> elements;
    UIFastList<engine::Handle<UIDrawCall>> drawCalls;
    engine::Matrix4x4 worldToLocal = engine::Matrix4x4::identity;
    engine::Vector4 drawCallClipRange = engine::Vector4(0, 0, 1, 1);
    PanelClipMovedHandler clipMoved;
    float alpha = 1.0f;
    int clipping = PanelClipping::None;
    engine::Vector4 baseClipRegion = engine::Vector4(0, 0, 300, 200);
    engine::Vector2 clipSoftness = engine::Vector2(4, 4);
    int depth = 0;
    int sortingOrder = 0;
    bool rebuildAll = false;
    bool visibilityDirty = false;
    engine::Handle<engine::Camera> anchorCamera;
    engine::Vector2 clipOffset;
    float cullTime = 0.0f;
    float updateTime = 0.0f;
    int matrixFrame = -1;
    int alphaFrame = 0;
    int layer = -1;
    engine::Vector2 clipMin;
    engine::Vector2 clipMax;
    bool halfPixelOffset = false;
    bool sortElements = false;
    engine::Handle<UIRenderPanel> parentPanel;
    bool forcedVisible = false;

    UIRenderPanel();
    // A copy for Instantiate: the settings (clipping, region, softness,
    // offset, alpha, depth, queues, flags) and the anchors; no elements,
    // draw calls or handlers.
    UIRenderPanel(const UIRenderPanel& other);
    ~UIRenderPanel() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    // Every enabled panel, sorted by CompareByDepth.
    static UIFastList<engine::Handle<UIRenderPanel>>& allPanels();
    // The engine frame of the last UpdateAll (-1 at start).
    static int updateFrame();

    // --- registry, depth and lookup ---
    int GetDepth() const { return depth; }
    void SetDepth(int value);
    static int CompareByDepth(const engine::Handle<UIRenderPanel>& a, const engine::Handle<UIRenderPanel>& b);
    static int CompareByDepth(const UIRenderPanel* a, const UIRenderPanel* b);
    static int NextUnusedDepth();
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    static UIRenderPanel* Find(engine::Transform* t, bool createIfMissing = false, int layer = -1);

    // --- elements ---
    void AddElement(UIElement* w);
    void RemoveElement(UIElement* w);
    void SortElements();
    void RebuildAllDrawCalls() { rebuildAll = true; }

    // --- alpha ---
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override;
    void SetDirty();
    void Invalidate(bool includeChildren) override;
    float CalculateFinalAlpha(int frame) override;

    // --- clipping ---
    int GetClipping() const { return clipping; }
    void SetClipping(int mode);
    bool IsClipping() const { return clipping != PanelClipping::None; }
    bool IsSoftClipping() const { return clipping == PanelClipping::SoftEdge; }
    int GetClipCount() const;
    bool HasSoftClipping() const { return GetClipCount() != 0; }
    const engine::Vector4& GetBaseClipRegion() const { return baseClipRegion; }
    void SetBaseClipRegion(const engine::Vector4& region);
    const engine::Vector4& GetClipRange() const { return baseClipRegion; }
    void SetClipRange(const engine::Vector4& region) { SetBaseClipRegion(region); }
    // Centre x, centre y, width, height of the clip window.
    engine::Vector4 GetFinalClipRegion();
    const engine::Vector2& GetClipOffset() const { return clipOffset; }
    void SetClipOffset(float x, float y);
    const engine::Vector2& GetClipSoftness() const { return clipSoftness; }
    void SetClipSoftness(float x, float y);
    UIRenderPanel* GetParentPanel() const { return parentPanel.get(); }

    // --- geometry ---
    engine::Vector2 GetViewSize();
    float GetViewHeight() { return GetViewSize().y; }
    engine::Vector2 GetWindowSize();
    const engine::Vector3* GetLocalCorners() override;
    const engine::Vector3* GetWorldCorners() override;
    const engine::Vector3* GetSides(engine::Transform* relativeTo) override;
    void UpdateTransformMatrix();
    bool IsVisible(const engine::Vector3& worldPoint);
    bool IsVisible(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                   const engine::Vector3& d);
    bool IsVisible(UIElement* w);
    bool AffectsElement(UIElement* w);
    bool GetHalfPixelOffset() const { return halfPixelOffset; }
    bool UsesPixelSnapping() const;
    engine::Vector3 GetDrawCallOffset();

    // --- constraining ---
    virtual engine::Vector3 GetConstrainOffset(const engine::Vector2& min, const engine::Vector2& max);
    bool ConstrainTargetToBounds(engine::Transform* target, engine::Bounds& bounds, bool immediate);
    bool ConstrainTargetToBounds(engine::Transform* target, bool immediate);

    // --- the frame update ---
    static void UpdateAll();
    void UpdateSelf();
    void UpdateLayers();
    void UpdateElements();
    void FillAllDrawCalls();
    bool FillDrawCall(UIDrawCall* dc);
    UIDrawCall* FindDrawCall(UIElement* w);
    void UpdateDrawCalls();
    void Refresh();

    // --- engine entry points and hooks ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnInit() override;
    void OnStart() override;
    void OnAnchor() override;
    void ParentHasChanged() override;

private:
    static int& UpdateFrameSlot();
    void FindParentPanel();
    void ClipRect(float& x0, float& y0, float& x1, float& y1);
};

}  // namespace uikit
