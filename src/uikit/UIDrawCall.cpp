/*
 * Turns buffered quads into a mesh, a renderer and a private material, and recycles the objects
 * that carry them. Create takes a draw call from the inactive pool or makes one; the vertex lists
 * are then filled and UpdateGeometry uploads and empties them. It ends in UpdateMaterials, which
 * rebuilds the material when a setter marked it stale or the panel's clip count changed.
 * OnWillRenderObject repeats that check and writes the clip regions into the material. In play
 * Destroy returns the object to the pool, and OnDisable lets go of the panel and materials while
 * the mesh stays for reuse.
 */
#include "uikit/UIDrawCall.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Handle;
using engine::Material;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// Shader names the material look-up works with.
constexpr const char* kReplacedSubstring = "Unlit/Transparent";  // the engine's plain transparent shader
constexpr const char* kReplacement = "UI/Colored";               // becomes the kit's, which has clip variants
// NormalizeShaderName removes this prefix by a literal length of 7, so the two must change
// together.
constexpr const char* kClipPrefix = "Hidden/";
constexpr const char* kClipSeparator = " ";
constexpr const char* kLegacySuffix = " (SoftClip)";
constexpr const char* kClipSharpness = "_ClipSharpness";

// Process-wide state shared by the draw calls: those in use, those waiting for reuse, and the
// index arrays. The lists hold handles, which can turn null when an object is destroyed elsewhere,
// so the loops test each one.
struct Pools {
    UIFastList<Handle<UIDrawCall>> active;
    UIFastList<Handle<UIDrawCall>> inactive;
    std::vector<std::shared_ptr<std::vector<int>>> indexCache;
    Pools() { indexCache.reserve(10); }
};
Pools& P() {
    static Pools p;
    return p;
}

void DrawCallReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Spans the whole backing buffer, including entries past `size`. UpdateGeometry uploads these when
// it doesn't trim; the index array covers just the filled vertices, so the tail is not drawn.
template <class T>
std::span<const T> Storage(const UIFastList<T>& list) {
    return std::span<const T>(list.buffer.data(), list.buffer.size());
}

}  // namespace

UIDrawCall::UIDrawCall() = default;
UIDrawCall::~UIDrawCall() = default;

UIFastList<Handle<UIDrawCall>>& UIDrawCall::activeList() { return P().active; }
UIFastList<Handle<UIDrawCall>>& UIDrawCall::GetInactiveList() { return P().inactive; }

Material* UIDrawCall::GetDynamicMaterial() const { return dynamicMaterial_.get(); }
engine::Material* UIDrawCall::GetBaseMaterial() const { return baseMaterial_.get(); }
engine::Texture* UIDrawCall::GetMainTexture() const { return mainTexture_.get(); }
engine::Shader* UIDrawCall::GetShader() const { return shader_.get(); }
engine::Mesh* UIDrawCall::GetMesh() const { return mesh_.get(); }

int UIDrawCall::GetTriangleCount() const { return mesh_ ? triangleCount_ : 0; }

// Before a material exists this is the stored queue, which ReplaceMaterial applies to the material
// once it is built.
int UIDrawCall::GetFinalRenderQueue() const {
    return dynamicMaterial_ ? dynamicMaterial_->renderQueue() : renderQueue_;
}

void UIDrawCall::SetRenderQueue(int queue) {
    if (renderQueue_ == queue) return;
    renderQueue_ = queue;
    if (Material* m = dynamicMaterial_.get()) m->SetRenderQueue(queue);
}

int UIDrawCall::GetSortingOrder() const { return meshRenderer_ ? meshRenderer_->sortingOrder() : 0; }

void UIDrawCall::SetSortingOrder(int order) {
    if (engine::MeshRenderer* r = meshRenderer_.get(); r != nullptr && r->sortingOrder() != order)
        r->SetSortingOrder(order);
}

// Only marks the material stale. The rebuild waits for the next UpdateMaterials, so changing
// material and shader together costs one rebuild.
void UIDrawCall::SetBaseMaterial(Material* material) {
    if (baseMaterial_ == material) return;
    baseMaterial_ = material;
    rebuildMaterial_ = true;
}

void UIDrawCall::SetShader(engine::Shader* shader) {
    if (shader_ == shader) return;
    shader_ = shader;
    rebuildMaterial_ = true;
}

// A texture needs no rebuild: it goes straight into the current material, and ReplaceMaterial sets
// it again on a new one.
void UIDrawCall::SetMainTexture(engine::Texture* texture) {
    mainTexture_ = texture;
    if (Material* m = dynamicMaterial_.get()) m->SetMainTexture(Handle<engine::Texture>(texture));
}

// --- pool ---------------------------------------------------------------------

UIDrawCall* UIDrawCall::Create(const std::string* name) {
    // A null name leaves a recycled object with the name it had. The new object is kept across
    // scene loads, as the pool outlives a scene.
    Pools& p = P();
    while (p.inactive.size > 0) {
        Handle<UIDrawCall> dc = p.inactive.Pop();
        if (!dc) continue;  // destroyed while pooled (the engine was reset)
        p.active.Add(dc);
        if (name != nullptr) dc->gameObject()->SetName(*name);
        dc->gameObject()->SetActive(true);
        return dc.get();
    }
    Handle<engine::GameObject> go = engine::GameObject::Create(name != nullptr ? *name : "New Game Object");
    engine::Object::DontDestroyOnLoad(go);
    Handle<UIDrawCall> dc = go->AddComponent<UIDrawCall>();
    p.active.Add(dc);
    return dc.get();
}

// `panel` must not be null, while material, texture and shader may be, since RebuildMaterial falls
// back to a default shader. This sets `manager`; the clipping code reads the separate `panel`
// member, which is not set here.
UIDrawCall* UIDrawCall::Create(UIRenderPanel* panel, Material* material, engine::Texture* texture,
                               engine::Shader* shader) {
    UIDrawCall* dc = Create(nullptr);
    dc->gameObject()->SetLayer(panel->gameObject()->layer());
    dc->SetBaseMaterial(material);
    dc->SetMainTexture(texture);
    dc->SetShader(shader);
    dc->SetRenderQueue(panel->startingRenderQueue);
    dc->SetSortingOrder(panel->GetSortingOrder());
    dc->manager = panel;
    return dc;
}

void UIDrawCall::Destroy(UIDrawCall* dc) {
    if (dc == nullptr || dc->IsDestroyed()) return;
    Pools& p = P();
    Handle<UIDrawCall> h(dc);
    if (engine::Application::isPlaying()) {
        // Only a draw call still in the active list is pooled. A second Destroy finds nothing to
        // remove, so the same object can't enter the pool twice and be handed to two users.
        if (p.active.Remove(h)) {
            dc->gameObject()->SetActive(false);
            p.inactive.Add(h);
        }
    } else {
        p.active.Remove(h);
        UITools::Destroy(dc->gameObject());
    }
}

void UIDrawCall::ClearAll() {
    Pools& p = P();
    const bool playing = engine::Application::isPlaying();
    for (int i = p.active.size; i-- > 0;) {
        UIDrawCall* dc = p.active.buffer[size_t(i)].get();
        if (dc == nullptr) continue;
        if (playing)
            dc->gameObject()->SetActive(false);
        else
            UITools::Destroy(dc->gameObject());
    }
    p.active.Clear();
}

void UIDrawCall::ReleaseInactive() {
    Pools& p = P();
    for (int i = p.inactive.size; i-- > 0;)
        if (UIDrawCall* dc = p.inactive.buffer[size_t(i)].get()) UITools::Destroy(dc->gameObject());
    p.inactive.Clear();
}

void UIDrawCall::ReleaseAll() {
    // ClearAll only deactivates the draw calls still in use and pools none
    // of them; so that releasing everything leaves no hidden objects behind,
    // they go to the inactive list first and are destroyed with it.
    Pools& p = P();
    for (int i = 0; i < p.active.size; ++i)
        if (p.active.buffer[size_t(i)]) p.inactive.Add(p.active.buffer[size_t(i)]);
    ClearAll();
    ReleaseInactive();
}

// Compares `manager`, not `panel`. A null argument counts the active draw calls that have no
// manager.
int UIDrawCall::Count(const UIRenderPanel* panel) {
    int n = 0;
    const Pools& p = P();
    for (int i = 0; i < p.active.size; ++i)
        if (UIDrawCall* dc = p.active.buffer[size_t(i)].get(); dc != nullptr && dc->manager == panel) ++n;
    return n;
}

// --- geometry -----------------------------------------------------------------

std::shared_ptr<std::vector<int>> UIDrawCall::GenerateCachedIndexBuffer(int vertexCount, int indexCount) {
    auto& cache = P().indexCache;
    // The length alone identifies an array, because its content follows from the quad count: 12
    // indices stand for vertices 0 to 7. The returned array is shared between draw calls, so it
    // must not be modified.
    for (const auto& a : cache)
        if (int(a->size()) == indexCount) return a;
    auto indices = std::make_shared<std::vector<int>>();
    indices->reserve(size_t(std::max(indexCount, 0)));
    // Two triangles per quad, so the first is 0, 1, 2 and 2, 3, 0, and the next starts at 4.
    for (int v = 0; v < vertexCount; v += 4) {
        indices->insert(indices->end(), {v, v + 1, v + 2, v + 2, v + 3, v});
    }
    // The oldest array is dropped at 11 entries. A draw call still using it keeps it alive through
    // its own shared pointer.
    if (cache.size() >= 11) cache.erase(cache.begin());
    cache.push_back(indices);
    return indices;
}

int UIDrawCall::IndexCacheSize() { return int(P().indexCache.size()); }
void UIDrawCall::ClearIndexCache() { P().indexCache.clear(); }

void UIDrawCall::UpdateGeometry() {
    const int n = verts.size;
    // All three lists must have the same length, a multiple of four. An empty buffer counts as
    // invalid too: it clears the mesh and logs the error.
    const bool valid = n > 0 && uvs.size == n && cols.size == n && n % 4 == 0;
    if (!valid) {
        if (engine::MeshFilter* f = meshFilter_.get())
            if (engine::Mesh* m = f->sharedMesh().get()) m->Clear();
        engine::Debug::Write(engine::LogType::Error,
                             "UIElements must fill the buffer with 4 vertices per quad. Found " + std::to_string(n),
                             ToString());
    } else {
        meshFilter_ = gameObject()->GetComponent<engine::MeshFilter>();
        if (!meshFilter_) meshFilter_ = gameObject()->AddComponent<engine::MeshFilter>();
        // Reaching kMaxVertices exactly is already too many. The mesh is emptied, but the renderer
        // and materials are still brought up to date below.
        if (n >= kMaxVertices) {
            triangleCount_ = 0;
            if (engine::Mesh* m = meshFilter_->sharedMesh().get()) m->Clear();
            engine::Debug::Write(engine::LogType::Error, "Too many vertices on one panel: " + std::to_string(n),
                                 ToString());
        } else {
            // Six indices per four vertices: n = 8 gives 8 + 4 = 12, and the triangle count n / 2
            // gives 4.
            const int m = (n & ~1) + n / 2;
            bool newIndices = !indices_ || int(indices_->size()) != m;
            if (!mesh_) {
                mesh_ = engine::Mesh::Create(baseMaterial_ ? baseMaterial_->name() : std::string("[UIDrawCall]"));
                mesh_->SetHideFlags(engine::HideFlags::DontSaveInEditor);
                mesh_->MarkDynamic();
                newIndices = true;
            }
            engine::Mesh& mesh = *mesh_;
            const int storage = verts.capacity();
            // Uploading whole buffers needs arrays of equal length, so any mismatch in capacity
            // forces a trimmed upload. Normals and tangents may be absent, which shows as capacity
            // 0.
            bool trim = uvs.capacity() != storage || cols.capacity() != storage ||
                        (norms.capacity() != 0 && norms.capacity() != storage) ||
                        (tans.capacity() != 0 && tans.capacity() != storage);
            UIRenderPanel* owner = manager ? manager.get() : panel.get();
            // Under a panel whose queue assignment isn't Sequential, a mesh that doesn't already
            // have the buffer's full length is trimmed as well.
            if (!trim && owner != nullptr && owner->renderQueueAssignment != RenderQueueAssignment::Sequential)
                trim = mesh.vertexCount() != storage;
            // Trims when less than half the buffer is used: 100 vertices in a buffer of 256 are
            // trimmed, in one of 200 they are not.
            if (!trim) trim = 2 * n < storage;
            triangleCount_ = n / 2;
            // A buffer can be larger than the limit although n is below it, so an oversized one
            // also takes the trimmed upload.
            if (trim || storage > kMaxVertices) {
                if (trim || mesh.vertexCount() != n) {
                    mesh.Clear();
                    newIndices = true;
                }
                mesh.SetVertices(verts.ToArray());
                mesh.SetUV(uvs.ToArray());
                mesh.SetColors32(cols.ToArray());
                mesh.SetNormals(norms.ToArray());
                mesh.SetTangents(tans.ToArray());
            } else {
                // The vertex count is about to change, so the mesh is cleared before the old
                // triangles can refer to vertices that no longer exist. Clearing loses the
                // triangles, hence the new indices.
                if (mesh.vertexCount() != storage) {
                    mesh.Clear();
                    newIndices = true;
                }
                mesh.SetVertices(Storage(verts));
                mesh.SetUV(Storage(uvs));
                mesh.SetColors32(Storage(cols));
                mesh.SetNormals(Storage(norms));
                mesh.SetTangents(Storage(tans));
            }
            if (newIndices) {
                indices_ = GenerateCachedIndexBuffer(n, m);
                mesh.SetTriangles(*indices_);
            }
            if (trim || !alwaysOnScreen) mesh.RecalculateBounds();
            meshFilter_->SetSharedMesh(mesh_);
        }
        meshRenderer_ = gameObject()->GetComponent<engine::MeshRenderer>();
        if (!meshRenderer_) meshRenderer_ = gameObject()->AddComponent<engine::MeshRenderer>();
        UpdateMaterials();
    }
    // The lists are emptied on the failed paths too, so rejected geometry doesn't mix with the
    // next fill.
    verts.Clear();
    uvs.Clear();
    cols.Clear();
    norms.Clear();
    tans.Clear();
}

// --- materials ----------------------------------------------------------------

std::string UIDrawCall::NormalizeShaderName(std::string name) {
    // Reduces a name to its unclipped form, so that RebuildMaterial can add the suffix for the
    // current clip count. "Hidden/UI/Colored 2" loses " 2", then "Hidden/", and ends as
    // "UI/Colored"; "UI/Colored (SoftClip)" ends the same. Only a single digit from 1 to 9 after a
    // space is cut, and this must come before the separator and count are added again.
    DrawCallReplaceAll(name, kReplacedSubstring, kReplacement);
    const size_t len = name.size();
    if (len >= 3 && name[len - 2] == ' ' && name[len - 1] >= '1' && name[len - 1] <= '9') name.resize(len - 2);
    if (name.rfind(kClipPrefix, 0) == 0) name.erase(0, 7);
    DrawCallReplaceAll(name, kLegacySuffix, "");
    return name;
}

void UIDrawCall::UpdateMaterials() {
    const int panelClips = panel ? panel->GetClipCount() : 0;
    // `clipCount_` is the count the current material was built for. A different count on the panel
    // needs another shader variant, so the material is replaced.
    if (rebuildMaterial_ || !dynamicMaterial_ || clipCount_ != panelClips) {
        ReplaceMaterial();
        // If the material is current but the renderer holds another one, only the assignment is
        // restored.
        rebuildMaterial_ = false;
    } else if (engine::MeshRenderer* r = meshRenderer_.get(); r != nullptr && r->sharedMaterial() != dynamicMaterial_) {
        Handle<Material> mats[] = {dynamicMaterial_};
        r->SetSharedMaterials(mats);
    }
}

void UIDrawCall::ReplaceMaterial() {
    UITools::Destroy(dynamicMaterial_);
    dynamicMaterial_ = nullptr;
    RebuildMaterial();
    // The new material starts with the queue and texture of its source, so this draw call's own
    // values are applied again. A null texture leaves the copied one in place.
    if (Material* m = dynamicMaterial_.get()) {
        m->SetRenderQueue(renderQueue_);
        if (mainTexture_) m->SetMainTexture(mainTexture_);
    }
    if (engine::MeshRenderer* r = meshRenderer_.get()) {
        Handle<Material> mats[] = {dynamicMaterial_};
        r->SetSharedMaterials(mats);
    }
}

void UIDrawCall::RebuildMaterial() {
    std::string name;
    // The draw call's own shader wins over the base material's, and the default serves when
    // neither exists.
    if (shader_)
        name = shader_->name();
    else if (baseMaterial_ && baseMaterial_->shader())
        name = baseMaterial_->shader()->name();
    else
        name = kDefaultShaderName;
    name = NormalizeShaderName(std::move(name));
    legacyShader_ = false;
    // Recorded before the look-up, so a missing variant is not searched for again on each
    // UpdateMaterials call.
    clipCount_ = panel ? panel->GetClipCount() : 0;
    Handle<engine::Shader> found;
    if (clipCount_ > 0) {
        // For "UI/Colored" and two clip regions this tries "Hidden/UI/Colored 2", then "UI/Colored
        // 2". With one region the last resort is "UI/Colored (SoftClip)", which takes its clip
        // data in the form the legacy branch of OnWillRenderObject writes.
        const std::string variant = name + kClipSeparator + std::to_string(clipCount_);
        found = engine::Shader::Find(kClipPrefix + variant);
        if (!found) found = engine::Shader::Find(variant);
        if (!found && clipCount_ == 1) {
            legacyShader_ = true;
            found = engine::Shader::Find(name + kLegacySuffix);
        }
    } else {
        found = engine::Shader::Find(name);
    }
    // Works on a copy, so the queue, texture and clip values of this draw call don't change the
    // shared base material.
    if (Material* base = baseMaterial_.get()) {
        dynamicMaterial_ = Material::Create(*base);
        dynamicMaterial_->SetHideFlags(engine::HideFlags::DontSaveInEditor | engine::HideFlags::NotEditable);
        dynamicMaterial_->CopyPropertiesFromMaterial(*base);
    } else {
        // Without a base material the copy needs some shader to start from:
        // the one found, else the default.
        Handle<engine::Shader> start = found ? found : engine::Shader::Find(kDefaultShaderName);
        dynamicMaterial_ = Material::Create(start);
        dynamicMaterial_->SetHideFlags(engine::HideFlags::DontSaveInEditor | engine::HideFlags::NotEditable);
    }
    if (found) {
        dynamicMaterial_->SetShader(found);
    } else {
        engine::Debug::Write(
            engine::LogType::Error,
            name + " shader doesn't have a clipped shader version for " + std::to_string(clipCount_) + " clip regions",
            ToString());
    }
}

void UIDrawCall::OnWillRenderObject() {
    // Must run first: it can replace the material and change both `clipCount_` and
    // `legacyShader_`, which are read below.
    UpdateMaterials();
    Material* m = dynamicMaterial_.get();
    UIRenderPanel* p = panel.get();
    if (m == nullptr || clipCount_ == 0 || p == nullptr) return;
    if (legacyShader_) {
        const Vector4& r = p->drawCallClipRange;
        const Vector2& soft = p->clipSoftness;
        // Sharpness is the range's size over the softness: 200 over 10 gives 20. A softness of 0
        // keeps 1000, which avoids the division by zero.
        Vector2 sharp(1000.0f, 1000.0f);
        if (soft.x > 0.0f) sharp.x = r.z / soft.x;
        if (soft.y > 0.0f) sharp.y = r.w / soft.y;
        // Scale and offset together map x to (x - r.x) / r.z. With r.x = 100 and r.z = 50, 50
        // becomes -1 and 150 becomes 1.
        m->SetMainTextureOffset(Vector2(-r.x / r.z, -r.y / r.w));
        m->SetMainTextureScale(Vector2(1.0f / r.z, 1.0f / r.w));
        m->SetVector(kClipSharpness, Vector4(sharp.x, sharp.y, 0, 0));
        return;
    }
    int level = 0;
    // Walks from the draw call's panel up through its parents. Panels without soft clipping use up
    // no level, so level 0 is the nearest one that clips.
    for (UIRenderPanel* cur = p; cur != nullptr; cur = cur->GetParentPanel()) {
        if (!cur->IsSoftClipping()) continue;
        Vector4 range = cur->drawCallClipRange;
        float angle = 0.0f;
        if (cur != p) {
            // A parent's range is in the parent's space, while the geometry is relative to `p`.
            // Subtracting p's position there moves the range over: a centre at 0 with `p` at 30
            // becomes -30.
            Vector3 pos = cur->transform()->InverseTransformPoint(p->transform()->position());
            range.x -= pos.x;
            range.y -= pos.y;
            Vector3 e0 = p->transform()->rotation().eulerAngles();
            Vector3 e1 = cur->transform()->rotation().eulerAngles();
            // The differences are wrapped because 359 minus 1 is 358, though the turn is only 2
            // degrees. Just the z turn is passed on; a tilt in x or y brings a warning and the
            // clipping goes on without it.
            Vector3 diff(UIMathUtil::WrapAngle(e1.x - e0.x), UIMathUtil::WrapAngle(e1.y - e0.y),
                         UIMathUtil::WrapAngle(e1.z - e0.z));
            if (std::fabs(diff.x) > 0.001f || std::fabs(diff.y) > 0.001f)
                engine::Debug::Write(engine::LogType::Warning,
                                     "Panel can only be clipped properly if X and Y rotation is left at 0",
                                     p->ToString());
            angle = diff.z;
        }
        SetClipping(level++, range, cur->clipSoftness, angle);
    }
}

void UIDrawCall::SetClipping(int level, const Vector4& range, const Vector2& softness, float angle) {
    Material* m = dynamicMaterial_.get();
    if (m == nullptr) return;
    // Degrees to radians with the sign turned: 90 becomes about -1.571, so the sine passed on is
    // -1 and the cosine 0.
    angle *= -0.017453292f;
    Vector2 sharp(1000.0f, 1000.0f);
    if (softness.x > 0.0f) sharp.x = range.z / softness.x;
    if (softness.y > 0.0f) sharp.y = range.w / softness.y;
    // Levels past the shader's limit are dropped silently, so the outermost clipping panels are
    // the ones left out. The range's z and w must not be 0, as both are divisors.
    if (level < engine::Shader::kMaxClipLevels && level >= 0) {
        m->SetVector(engine::Shader::ClipRangeName(level),
                     Vector4(-range.x / range.z, -range.y / range.w, 1.0f / range.z, 1.0f / range.w));
        m->SetVector(engine::Shader::ClipArgsName(level), Vector4(sharp.x, sharp.y, std::sin(angle), std::cos(angle)));
    }
}

// --- engine messages ----------------------------------------------------------

void UIDrawCall::OnEnable() { rebuildMaterial_ = true; }

void UIDrawCall::OnDisable() {
    // Start above end marks an empty depth range, which the first real depth can replace from both
    // sides.
    depthStart = 2147483647;
    depthEnd = -2147483647 - 1;
    manager = nullptr;
    panel = nullptr;
    baseMaterial_ = nullptr;
    mainTexture_ = nullptr;
    UITools::Destroy(dynamicMaterial_);
    dynamicMaterial_ = nullptr;
    // The renderer holds its materials, and they their textures: a pooled
    // draw call would keep the last atlas it drew alive.
    if (engine::MeshRenderer* r = meshRenderer_.get()) r->SetSharedMaterials({});
}

// The mesh belongs to the draw call and survives OnDisable for reuse, so it is released here.
void UIDrawCall::OnDestroy() { UITools::Destroy(mesh_); }

}  // namespace uikit
