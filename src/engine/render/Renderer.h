// What the cameras draw: Renderer (materials and sorting order) with
// MeshRenderer (the mesh of the MeshFilter beside it) and SpriteRenderer.
//
// Materials: sharedMaterial is the material as given, used by everything
// that shares it. material() gives this renderer its own copy on first use
// ("<name> (Instance)"), so that changing it (say its "_Color", as tweens
// do) changes only this renderer. A renderer holds its materials strongly.
//
// Draw order within a camera: the material's render queue, then the
// renderer's sortingOrder, then the order the renderers were created in.
// Just before a camera draws a renderer, every enabled behaviour on the
// renderer's game object that implements RenderObjectListener hears
// OnWillRenderObject (Camera::current() is that camera); the material is
// read after that.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Material;
class Mesh;
class Sprite;
class Texture2D;
class CloneContext;

// Implemented by a MonoBehaviour that wants the engine's
// "OnWillRenderObject" message (see above).
class RenderObjectListener {
public:
    virtual ~RenderObjectListener() = default;
    virtual void OnWillRenderObject() = 0;
};

// What a renderer hands the backends.
struct RenderGeometry {
    std::span<const Vector3> vertices;
    std::span<const Vector2> uv;        // empty: (0, 0)
    std::span<const Color32> colors;    // empty: white
    std::span<const uint16_t> indices;  // triangles
    Matrix4x4 localToWorld = Matrix4x4::identity;
    const Texture2D* texture = nullptr;  // replaces the material's main texture when set
    const Mesh* mesh = nullptr;          // the mesh the spans come from (none: made for this frame)
    // Vertices made anew every frame by this object (a skinned renderer's
    // pose) over triangles that change only with `dynamicVersion`: a
    // backend may keep the object's buffers and rewrite them in place.
    const Object* dynamicOwner = nullptr;
    uint32_t dynamicVersion = 0;
};

// Whether the box from `min` to `max` lies wholly beyond one side of the
// view: its eight corners, taken by `localToClip`, all outside the same
// clip plane.
bool BoxOutsideClip(const Matrix4x4& localToClip, const Vector3& min, const Vector3& max);

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    Handle<Material> sharedMaterial() const;
    void SetSharedMaterial(const Handle<Material>& material);
    // The materials as held, valid until they change (no copy is made).
    std::span<const std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::span<const Handle<Material>> materials);
    // This renderer's own copy of the first material (made on first use).
    Handle<Material> material();
    std::vector<Handle<Material>> materials();
    // Sets the first material as this renderer's own (no copy is made).
    void SetMaterial(const Handle<Material>& material);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }

    // Drawn by some camera in the last rendered frame.
    bool isVisible() const;
    // World-space box around what it draws.
    virtual Bounds bounds() const = 0;

    // For the backends: false when there is nothing to draw. The spans
    // stay valid until the renderer or its mesh changes.
    virtual bool GetGeometry(RenderGeometry& out) = 0;
    // GetGeometry for a camera whose view is `worldToClip`: a renderer that
    // can tell before making its geometry that all of it would lie beyond
    // one clip plane answers false, having made nothing (a skinned pose is
    // then not worked out); the others give what GetGeometry gives.
    virtual bool GetGeometryInView(const Matrix4x4& /*worldToClip*/, RenderGeometry& out) { return GetGeometry(out); }
    // Live renderers in creation order.
    static const std::vector<Renderer*>& All();
    // Set by the renderer loop.
    void MarkRendered(int frame) { renderedFrame_ = frame; }

protected:
    Renderer();
    Renderer(const Renderer& other);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    int renderedFrame_ = -1;
};

class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;

    Handle<Mesh> sharedMesh() const;
    // The shared mesh itself, as sharedMesh().get() gives it, without a
    // handle made for it (a renderer asks every frame).
    Mesh* sharedMeshObject() const;
    void SetSharedMesh(const Handle<Mesh>& mesh);
    // This filter's own copy of the shared mesh (made on first use), or the
    // mesh given to SetMesh.
    Handle<Mesh> mesh();
    void SetMesh(const Handle<Mesh>& mesh);

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    Bounds bounds() const override;
    bool GetGeometry(RenderGeometry& out) override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    // The first MeshFilter of its game object, looked for only when the one
    // kept is gone: components join a game object after those it has, so a
    // live one found first stays the first.
    MeshFilter* Filter() const;
    mutable Handle<MeshFilter> filter_;
};

// Draws one sprite as a quad: the sprite's rect in world units
// (pixels / pixelsPerUnit) around its pivot, tinted by `color`, with the
// "Sprites/Default" material unless another is set.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other) = default;

    Handle<Sprite> sprite() const;
    void SetSprite(const Handle<Sprite>& sprite);
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    Bounds bounds() const override;
    bool GetGeometry(RenderGeometry& out) override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    Vector3 quad_[4];
    Vector2 quadUV_[4];
    Color32 quadColor_[4];
};

}  // namespace engine
