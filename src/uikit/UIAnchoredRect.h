// The base of every on-screen element and every panel: cached access to its
// object and transform, the parent rect and screen root found lazily, the
// child rects that want to hear about changes, four edge anchors tying the
// rect's edges to other objects, and the per-frame driver that evaluates
// those anchors at most once a frame, targets first.
//
// Shared scratch: GetSides of a rect without an anchor camera fills one
// static array of four points; copy it before the next call.
#pragma once

#include "engine/core/CloneContext.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "uikit/UIFastList.h"

namespace uikit {

class UIAnchoredRect;
class UIScreenRoot;

// One edge anchor: the target the edge follows, where along the target's
// extent (0 its left / bottom side, 1 its right / top side) and an offset
// in whole units.
class UIAnchorPoint {
public:
    engine::Handle<engine::Transform> target;
    float relative = 0.0f;
    int absolute = 0;
    // Found at the last anchor reset.
    engine::Handle<UIAnchoredRect> resolvedRect;
    engine::Handle<engine::Camera> targetCamera;

    UIAnchorPoint() = default;
    explicit UIAnchorPoint(float relativeFactor) : relative(relativeFactor) {}

    // absolute = floor(absolute + 0.5).
    void Set(float relativeFactor, float absoluteOffset);
    // Picks the candidate (factors 0, 0.5, 1) with the smallest offset; ties
    // go to the later candidate.
    void SetToNearest(float a0, float a1, float a2) { SetToNearest(0.0f, 0.5f, 1.0f, a0, a1, a2); }
    void SetToNearest(float r0, float r1, float r2, float a0, float a1, float a2);
    // Keeps the factor and recomputes the offset so that the edge lands on
    // localX (localY) in `parent`'s space.
    void SetHorizontal(engine::Transform* parent, float localX);
    void SetVertical(engine::Transform* parent, float localY);
    // The target's sides (left, top, right, bottom) relative to
    // `relativeTo`, or null when the target is neither a rect nor a camera.
    const engine::Vector3* GetSides(engine::Transform* relativeTo) const;
};

struct AnchorUpdateMode {
    static constexpr int OnEnable = 0;
    static constexpr int OnUpdate = 1;
};

class UIAnchoredRect : public engine::MonoBehaviour {
public:
    UIAnchorPoint leftAnchor{0.0f};
    UIAnchorPoint rightAnchor{1.0f};
    UIAnchorPoint bottomAnchor{0.0f};
    UIAnchorPoint topAnchor{1.0f};
    int updateMode = AnchorUpdateMode::OnUpdate;
    UIFastList<engine::Handle<UIAnchoredRect>> children;
    bool changed = true;
    float finalAlpha = 1.0f;
    int updateFrame = -1;

    ~UIAnchoredRect() override;

    engine::GameObject* GetCachedGameObject() const { return gameObject(); }
    engine::Transform* GetCachedTransform() const { return transform(); }
    engine::Camera* GetAnchorCamera();

    bool IsFullyAnchored() const;
    bool IsAnchored() const;
    bool started() const { return started_; }
    bool anchorsCached() const { return anchorsCached_; }
    bool anchorUpdateRequested() const { return anchorUpdateRequested_; }

    UIAnchoredRect* GetParentRect();
    UIScreenRoot* GetScreenRoot();

    // --- virtual operations, in slot order ---
    virtual bool IsAnchoredHorizontally() const;
    virtual bool IsAnchoredVertically() const;
    virtual bool CanBeAnchored() const { return true; }
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual float CalculateFinalAlpha(int frame) = 0;
    // Four points: bottom-left, top-left, top-right, bottom-right.
    virtual const engine::Vector3* GetLocalCorners() = 0;
    virtual const engine::Vector3* GetWorldCorners() = 0;
    virtual void Invalidate(bool includeChildren);
    // Four points: left, top, right, bottom.
    virtual const engine::Vector3* GetSides(engine::Transform* relativeTo);
    void OnEnable() override;
    virtual void OnInit();
    void OnDisable() override;
    virtual void OnAnchor() = 0;
    virtual void ParentHasChanged();
    virtual void OnStart() = 0;
    virtual void OnUpdate() {}

    // The engine's Start, and the per-frame driver (also run by the rects
    // anchored to this one, so that targets are placed first).
    void Start() override;
    void Update() override;

    // Evaluates the anchors at once, whatever the frame and mode.
    void UpdateAnchors();
    void SetAnchor(engine::Transform* t);
    void SetAnchor(engine::GameObject* go);
    void SetAnchor(engine::GameObject* go, int left, int bottom, int right, int top);
    void ResetAnchors();
    // Where a target without sides lands in `relativeTo`'s space, through
    // the target's camera and this rect's camera.
    engine::Vector3 GetAnchorLocalPosition(const UIAnchorPoint& anchor, engine::Transform* relativeTo);

protected:
    UIAnchoredRect();
    // A copy for Instantiate: the anchors (targets, factors, offsets) and
    // the update mode; everything found or cached at run time starts anew.
    UIAnchoredRect(const UIAnchoredRect& other);
    // Points anchor targets inside the copied tree at their copies.
    void RemapAnchors(engine::CloneContext& ctx);
    void ClearParentFound() { parentFound_ = false; }
    void RequestAnchorUpdate() { anchorUpdateRequested_ = true; }
    void MarkAnchorsNotCached() { anchorsCached_ = false; }

private:
    void FindAnchorCamera(UIAnchorPoint& anchor);

    bool started_ = false;
    bool parentFound_ = false;
    bool anchorUpdateRequested_ = false;
    bool anchorsCached_ = false;
    bool rootFound_ = false;
    engine::Handle<UIScreenRoot> screenRoot_;
    engine::Handle<UIAnchoredRect> parentRect_;
    engine::Handle<engine::Camera> anchorCamera_;
};

}  // namespace uikit
