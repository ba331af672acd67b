// The base of everything that draws in the kit: a colour with alpha, a
// pivot, an integer size with minimums and an optional fixed aspect ratio, a
// depth that orders it inside its panel, membership in exactly one panel
// (the nearest on its object or above), the cumulative alpha and visibility
// its panel culls it by, and the geometry buffer its subclasses fill.
//
// Nothing is redrawn eagerly: setters raise the changed flag and the owning
// panel's next frame rebuilds. Per frame the panel calls UpdateTransform,
// then UpdateGeometry, and later collects the vertices with WriteToBuffers.
//
// Shared scratch: the corner and side operations fill the element's own
// `corners` array and return it.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIMeshBuffer.h"

namespace engine {
class Material;
class Shader;
class Texture;
}  // namespace engine

namespace uikit {

class UIDrawCall;
class UIRenderPanel;

struct AspectMode {
    static constexpr int Free = 0;
    static constexpr int BasedOnWidth = 1;
    static constexpr int BasedOnHeight = 2;
};

// Called when the element moved in its panel.
using ElementChangedHandler = engine::Multicast<void()>;
// Asked by the event camera before it reports a touch on the element; false
// lets the touch pass through. Several checks run earliest-added first; the
// last one's answer counts.
using ElementHitCheckHandler = engine::Multicast<bool(const engine::Vector3& worldPosition)>;

// Thrown by the setters of properties an element kind does not support.
class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class UIElement : public UIAnchoredRect {
public:
    engine::Color color = engine::Color::white;
    int pivot = UIElementPivot::Center;
    int width = 100;
    int height = 100;
    int depth = 0;
    ElementChangedHandler onChange;
    bool autoResizeBoxCollider = false;
    bool hideIfOffScreen = false;
    int aspectMode = AspectMode::Free;
    float aspectRatio = 1.0f;
    ElementHitCheckHandler hitCheck;
    engine::Handle<UIRenderPanel> panel;
    UIMeshBuffer geometry;
    bool fillGeometry = true;
    bool playMode = true;
    engine::Vector4 drawRegion = engine::Vector4(0, 0, 1, 1);
    engine::Matrix4x4 localToPanel;
    bool visibleByAlpha = true;
    bool visibleByPanel = true;
    bool inFront = true;
    float lastAlpha = 0.0f;
    bool moved = false;
    engine::Handle<UIDrawCall> drawCall;
    engine::Vector3 corners[4];
    int alphaFrame = -1;
    int matrixFrame = -1;

    UIElement();
    // A copy for Instantiate: the look and layout (colour, pivot, size,
    // depth, flags, aspect, draw region) and the anchors; no panel, draw
    // call, geometry or handlers.
    UIElement(const UIElement& other);
    ~UIElement() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    // --- getters ---
    const engine::Color& GetColor() const { return color; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetDepth() const { return depth; }
    int GetPivot() const { return pivot; }
    engine::Vector2 GetPivotOffset() const { return UIMathUtil::PivotOffset(pivot); }
    const engine::Vector4& GetDrawRegion() const { return drawRegion; }
    engine::Vector2 GetRelativeSize() const { return engine::Vector2(1, 1); }

    // --- setters ---
    void SetColor(float r, float g, float b, float a);
    void SetColor(const engine::Color& c) { SetColor(c.r, c.g, c.b, c.a); }
    void SetPivot(int value);
    void SetRawPivot(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    void SetDimensions(int w, int h);
    void SetSize(float w, float h);
    void SetDepth(int value);
    void SetDrawRegion(const engine::Vector4& region);

    int GetRaycastDepth();
    bool IsVisible() const;
    bool HasVertices() const { return geometry.HasVertices(); }
    bool HasBoxCollider() const;
    void ResizeCollider();
    UIRenderPanel* CreatePanel();
    void RemoveFromPanel();
    void SetDirty();
    void CheckLayer();
    float CalculateCumulativeAlpha(int frame);
    bool UpdateVisibility(bool byAlpha, bool byPanel);
    void UpdateFinalAlpha(int frame);

    // Sorting: lower depth first; at equal depth, elements with a material
    // before those without (two different materials compare as -1 both
    // ways, which keeps their order).
    static int PanelCompareFunc(const engine::Handle<UIElement>& left, const engine::Handle<UIElement>& right);
    static int PanelCompareFunc(UIElement* left, UIElement* right);
    static int FullCompareFunc(const engine::Handle<UIElement>& left, const engine::Handle<UIElement>& right);

    // --- overrides of the rect ---
    float GetAlpha() const override { return color.a; }
    void SetAlpha(float a) override;
    float CalculateFinalAlpha(int frame) override;
    const engine::Vector3* GetLocalCorners() override;
    const engine::Vector3* GetWorldCorners() override;
    void Invalidate(bool includeChildren) override;
    const engine::Vector3* GetSides(engine::Transform* relativeTo) override;
    void OnInit() override;
    void OnDisable() override;
    void OnAnchor() override;
    void ParentHasChanged() override;
    void OnStart() override;
    void OnUpdate() override;

    // --- element slots ---
    virtual engine::Vector2 GetLocalSize();
    // left, bottom, right, top in local units.
    virtual engine::Vector4 GetDrawingDimensions();
    virtual engine::Material* GetMaterial() const { return nullptr; }
    virtual void SetMaterial(engine::Material* material);
    virtual engine::Texture* GetMainTexture() const;
    virtual void SetMainTexture(engine::Texture* texture);
    virtual engine::Shader* GetShader() const;
    virtual void SetShader(engine::Shader* shader);
    virtual void MarkAsChanged();
    void Awake() override;
    virtual void UpgradeFromLegacyScale();
    virtual void MakePixelPerfect();
    virtual int GetMinWidth() { return 2; }
    virtual int GetMinHeight() { return 2; }
    virtual engine::Vector4 GetBorder() { return engine::Vector4(0, 0, 0, 0); }
    virtual void OnFill(UIFastList<engine::Vector3>& /*verts*/, UIFastList<engine::Vector2>& /*uvs*/,
                        UIFastList<engine::Color32>& /*cols*/) {}

    // --- geometry ---
    engine::Bounds CalculateBounds(engine::Transform* relativeParent = nullptr);
    bool UpdateTransform(int frame);
    bool UpdateGeometry(int frame);
    void WriteToBuffers(UIFastList<engine::Vector3>& v, UIFastList<engine::Vector2>& u, UIFastList<engine::Color32>& c,
                        UIFastList<engine::Vector3>* n, UIFastList<engine::Vector4>* t) const {
        geometry.WriteToBuffers(v, u, c, n, t);
    }
    void SetRect(float x, float y, float w, float h);

    // Engine messages.
    void OnApplicationPause(bool paused);
    void OnDestroy() override;

protected:
    // Clone for an element kind T: its copy constructor, then the anchors
    // remapped into the copied tree.
    template <class T>
    static std::shared_ptr<engine::Component> CloneAs(const T& self, engine::CloneContext& ctx) {
        std::shared_ptr<T> copy = ctx.Copy(self);
        copy->RemapAnchors(ctx);
        return copy;
    }

private:
    void RefreshLocalToPanel(int frame);
    // Whether the transform (or an ancestor) moved since the last call:
    // its local-to-world matrix is compared with the one seen last.
    bool TransformChangedSinceLastCheck();

    engine::Vector3 lastPanelMin_;
    engine::Vector3 lastPanelMax_;
    engine::Matrix4x4 lastLocalToWorld_;
    bool haveLocalToWorld_ = false;
    int polledFrame_ = -1;
};

}  // namespace uikit
