/*
 * Tracks the live renderers and turns each one into geometry that a backend can draw. The
 * constructors append to one registry and the destructor erases from it, so its order is creation
 * order. GetGeometry fills spans that point into the filter's mesh or into the sprite renderer's
 * own arrays, so nothing is copied for the caller. Materials and meshes stay shared until
 * material(), materials() or mesh() is called; these swap in a private copy and set a flag beside
 * the pointer so that the copy is made once.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/CloneContext.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A function-local static is built on first use, so the list exists before the first renderer
// registers, whatever the order of static initialisation. The pointers own nothing.
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}

// All eight corners are transformed, because after a rotation any of them can be an extreme. A
// flat box of -1..1 in x and y turned 45 degrees about z reaches x = 1.414 through its corner (1,
// -1); min and max alone would both land on x = 0. The bits of i pick the corner: i = 5 takes max
// x, min y, max z.
Bounds WorldBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 mn = local.min(), mx = local.max();
    Bounds out;
    bool first = true;
    for (int i = 0; i < 8; ++i) {
        Vector3 p(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z);
        Vector3 w = m.MultiplyPoint3x4(p);
        if (first) {
            out = Bounds(w, Vector3::zero);
            first = false;
        } else {
            out.Encapsulate(w);
        }
    }
    return out;
}

// Two triangles over corners ordered bottom-left, top-left, top-right, bottom-right. Static
// storage matters, as GetGeometry hands out a span of it.
const uint16_t kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

}  // namespace

bool BoxOutsideClip(const Matrix4x4& localToClip, const Vector3& mn, const Vector3& mx) {
    // Bits of the planes x < -w, x > w, y < -w, y > w, z < -w, z > w each
    // corner is beyond; outside when one bit is set for all eight.
    int all = 0x3f;
    // Comparing with w instead of dividing by it keeps the test valid for corners with w <= 0. One
    // corner beyond the left plane (1) and another beyond the right (2) leave 1 & 2 = 0, so a box
    // spanning the view is kept. The test is conservative: a box outside the view but not wholly
    // beyond any single plane also answers false.
    for (int i = 0; i < 8 && all != 0; ++i) {
        const Vector4 p = localToClip * Vector4(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z, 1.0f);
        const int out = (p.x < -p.w ? 1 : 0) | (p.x > p.w ? 2 : 0) | (p.y < -p.w ? 4 : 0) | (p.y > p.w ? 8 : 0) |
                        (p.z < -p.w ? 16 : 0) | (p.z > p.w ? 32 : 0);
        all &= out;
    }
    return all != 0;
}

// --- Renderer ------------------------------------------------------------------

Renderer::Renderer() {
    Registry().push_back(this);
    detail::EnsureRenderHooks();
}

// renderedFrame_ is not copied and starts at -1, so a copy is not visible until a camera draws it.
// It registers at the end of the list, after its original.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      materials_(other.materials_),
      instanced_(other.instanced_),
      sortingOrder_(other.sortingOrder_),
      sortingLayerID_(other.sortingLayerID_) {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    // The derived parts are already destroyed here, so a reader of this list can use the pointer
    // only as a key.
    if (auto* freed = detail::State().renderersFreed) freed->push_back(this);
    auto& r = Registry();
    // Erasing this way keeps the others in creation order, which swapping with the last entry
    // would break.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

Handle<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? Handle<Material>() : Handle<Material>(materials_[0].get());
}

// Replaces slot 0 only; further materials stay. instanced_ must keep the length of materials_,
// since both are indexed together.
void Renderer::SetSharedMaterial(const Handle<Material>& material) {
    if (materials_.empty()) {
        materials_.resize(1);
        instanced_.resize(1);
    }
    materials_[0] = Assets::Keep(material);
    instanced_[0] = false;
}

void Renderer::SetSharedMaterials(std::span<const Handle<Material>> materials) {
    materials_.clear();
    for (auto& m : materials) materials_.push_back(Assets::Keep(m));
    instanced_.assign(materials_.size(), false);
}

// The copy takes the original's place in slot 0, so later calls return that same copy. Without a
// live first material the handle is empty and nothing is made.
Handle<Material> Renderer::material() {
    if (materials_.empty() || !materials_[0] || materials_[0]->IsDestroyed()) return {};
    if (!instanced_[0]) {
        auto copy = std::make_shared<Material>(*materials_[0]);
        copy->SetName(materials_[0]->name() + " (Instance)");
        Assets::Adopt(copy);
        materials_[0] = std::move(copy);
        instanced_[0] = true;
    }
    return Handle<Material>(materials_[0].get());
}

// Missing or destroyed materials are skipped but keep their slot, so entry i of the result still
// belongs to material i.
std::vector<Handle<Material>> Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (instanced_[i] || !materials_[i] || materials_[i]->IsDestroyed()) continue;
        auto copy = std::make_shared<Material>(*materials_[i]);
        copy->SetName(materials_[i]->name() + " (Instance)");
        Assets::Adopt(copy);
        materials_[i] = std::move(copy);
        instanced_[i] = true;
    }
    return std::vector<Handle<Material>>(materials_.begin(), materials_.end());
}

void Renderer::SetMaterial(const Handle<Material>& material) {
    SetSharedMaterial(material);
    // Must follow SetSharedMaterial, which makes sure slot 0 exists but clears its flag.
    instanced_[0] = true;
}

// At frame 10 a mark of 9 or 10 counts as visible and 8 does not. The first test matters at frame
// 0, where the initial -1 would otherwise pass as -1 >= -1.
bool Renderer::isVisible() const { return renderedFrame_ >= 0 && renderedFrame_ >= Time::frameCount() - 1; }

// --- MeshFilter ----------------------------------------------------------------

Handle<Mesh> MeshFilter::sharedMesh() const { return Handle<Mesh>(mesh_.get()); }

Mesh* MeshFilter::sharedMeshObject() const { return mesh_ && !mesh_->IsDestroyed() ? mesh_.get() : nullptr; }

void MeshFilter::SetSharedMesh(const Handle<Mesh>& mesh) {
    mesh_ = Assets::Keep(mesh);
    owned_ = false;
}

// Copies at most once per mesh set: owned_ then makes later calls return the same copy. A missing
// or destroyed mesh is never copied.
Handle<Mesh> MeshFilter::mesh() {
    if (mesh_ && !mesh_->IsDestroyed() && !owned_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->SetName(mesh_->name() + " Instance");
        Assets::Adopt(copy);
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return Handle<Mesh>(mesh_.get());
}

void MeshFilter::SetMesh(const Handle<Mesh>& mesh) {
    mesh_ = Assets::Keep(mesh);
    owned_ = true;
}

std::shared_ptr<Component> MeshFilter::Clone(CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    copy->owned_ = false;  // a copy shares the mesh until it asks for its own
    return copy;
}

// --- MeshRenderer ----------------------------------------------------------------

MeshFilter* MeshRenderer::Filter() const {
    // A search that finds nothing is not remembered, so without a MeshFilter each call searches
    // again.
    MeshFilter* f = filter_.get();
    if (f == nullptr || f->gameObject() != gameObject()) {  // none kept, gone, or a copy's kept the original's
        filter_ = GetComponent<MeshFilter>();
        f = filter_.get();
    }
    return f;
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = Filter();
    Handle<Mesh> m = f ? f->sharedMesh() : Handle<Mesh>();
    if (!m) return Bounds(transform()->position(), Vector3::zero);
    return WorldBounds(m->bounds(), transform()->localToWorldMatrix());
}

bool MeshRenderer::GetGeometry(RenderGeometry& out) {
    MeshFilter* f = Filter();
    Mesh* m = f ? f->sharedMeshObject() : nullptr;
    // Returns before touching `out` when the mesh has no vertices or no indices.
    if (m == nullptr || m->vertexCount() == 0 || m->indices16().empty()) return false;
    out.vertices = m->vertices();
    out.uv = m->uv();
    out.colors = m->colors32();
    out.indices = m->indices16();
    out.localToWorld = gameObject()->transform()->localToWorldMatrix();
    out.texture = nullptr;
    out.mesh = m;
    return true;
}

std::shared_ptr<Component> MeshRenderer::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

// --- SpriteRenderer ----------------------------------------------------------------

SpriteRenderer::SpriteRenderer() {
    // Made once, when the first sprite renderer is constructed, and kept alive by this static; all
    // default-constructed sprite renderers share it until they are given or ask for another.
    static std::shared_ptr<Material> defaultMaterial = [] {
        auto m = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        m->SetName("Sprites-Default");
        return m;
    }();
    SetSharedMaterial(Handle<Material>(defaultMaterial.get()));
}

Handle<Sprite> SpriteRenderer::sprite() const { return Handle<Sprite>(sprite_.get()); }

void SpriteRenderer::SetSprite(const Handle<Sprite>& sprite) { sprite_ = Assets::Keep(sprite); }

Bounds SpriteRenderer::bounds() const {
    if (!sprite_ || sprite_->IsDestroyed()) return Bounds(transform()->position(), Vector3::zero);
    return WorldBounds(sprite_->bounds(), transform()->localToWorldMatrix());
}

// Rebuilds the quad in member arrays on each call, so the spans from an earlier call show the new
// contents.
bool SpriteRenderer::GetGeometry(RenderGeometry& out) {
    if (!sprite_ || sprite_->IsDestroyed()) return false;
    Texture2D* tex = sprite_->texture().get();
    if (tex == nullptr) return false;
    Bounds b = sprite_->bounds();
    float x0 = b.min().x, y0 = b.min().y, x1 = b.max().x, y1 = b.max().y;
    // Swapping mirrors the picture inside the same rectangle, so bounds() can ignore the flips.
    // One flip reverses the winding; both together restore it.
    if (flipX_) std::swap(x0, x1);
    if (flipY_) std::swap(y0, y1);
    quad_[0] = Vector3(x0, y0, 0);
    quad_[1] = Vector3(x0, y1, 0);
    quad_[2] = Vector3(x1, y1, 0);
    quad_[3] = Vector3(x1, y0, 0);
    const Rect& r = sprite_->textureRect();
    // Pixels become fractions of the texture: a rect from x = 32 to 64 in a texture 128 wide gives
    // u from 0.25 to 0.5.
    float u0 = r.xMin() / float(tex->width()), u1 = r.xMax() / float(tex->width());
    float v0 = r.yMin() / float(tex->height()), v1 = r.yMax() / float(tex->height());
    quadUV_[0] = Vector2(u0, v0);
    quadUV_[1] = Vector2(u0, v1);
    quadUV_[2] = Vector2(u1, v1);
    quadUV_[3] = Vector2(u1, v0);
    Color32 c(color_);
    for (auto& q : quadColor_) q = c;
    out.vertices = quad_;
    out.uv = quadUV_;
    out.colors = quadColor_;
    out.indices = kQuadIndices;
    out.localToWorld = transform()->localToWorldMatrix();
    out.texture = tex;
    out.mesh = nullptr;
    return true;
}

std::shared_ptr<Component> SpriteRenderer::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
