// One drawn batch of a panel: a game object of its own with a mesh filter
// and a mesh renderer, the mesh built from the batch's panel-space lists, a
// per-batch copy of the elements' material on the clipping variant of its
// shader, and the clip parameters pushed to that material just before the
// renderer draws. Released draw calls are deactivated and pooled; they
// survive scene loads.
//
// Shader names: the base shader's name (the default "UI/Colored" when there
// is none) is normalised (a trailing " <digit>", the "Hidden/" prefix and
// the legacy " (SoftClip)" suffix are taken off), then a panel nested in n
// soft-clipping panels looks up "Hidden/<name> <n>", then "<name> <n>", and
// for n = 1 the legacy "<name> (SoftClip)"; a miss is logged and the
// material keeps its previous shader.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "uikit/UIFastList.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Shader;
class Texture;
}  // namespace engine

namespace uikit {

class UIRenderPanel;

class UIDrawCall : public engine::MonoBehaviour, public engine::RenderObjectListener {
public:
    // Vertex counts from here on are refused (the mesh stays empty).
    static constexpr int kMaxVertices = 65000;
    static constexpr const char* kDefaultShaderName = "UI/Colored";

    int depthStart = 2147483647;
    int depthEnd = -2147483647 - 1;
    engine::Handle<UIRenderPanel> manager;
    engine::Handle<UIRenderPanel> panel;
    bool alwaysOnScreen = false;
    UIFastList<engine::Vector3> verts;
    UIFastList<engine::Vector3> norms;
    UIFastList<engine::Vector4> tans;
    UIFastList<engine::Vector2> uvs;
    UIFastList<engine::Color32> cols;
    bool isDirty = false;

    UIDrawCall();
    ~UIDrawCall() override;

    // --- accessors ---
    static UIFastList<engine::Handle<UIDrawCall>>& activeList();
    static UIFastList<engine::Handle<UIDrawCall>>& GetInactiveList();
    [[deprecated("Use UIDrawCall.activeList")]] static UIFastList<engine::Handle<UIDrawCall>>& list() {
        return activeList();
    }
    engine::Transform* GetCachedTransform() const { return transform(); }
    engine::Material* GetDynamicMaterial() const;
    int GetTriangleCount() const;
    bool IsClipped() const { return clipCount_ != 0; }
    int GetClipCount() const { return clipCount_; }
    bool IsLegacyShader() const { return legacyShader_; }
    int GetFinalRenderQueue() const;
    engine::Material* GetBaseMaterial() const;
    engine::Texture* GetMainTexture() const;
    engine::Shader* GetShader() const;
    engine::Mesh* GetMesh() const;
    // The index array in use (shared through the cache).
    const std::shared_ptr<std::vector<int>>& GetIndices() const { return indices_; }

    // --- setters ---
    void SetRenderQueue(int queue);
    int GetRenderQueue() const { return renderQueue_; }
    int GetSortingOrder() const;
    void SetSortingOrder(int order);
    void SetBaseMaterial(engine::Material* material);
    void SetShader(engine::Shader* shader);
    void SetMainTexture(engine::Texture* texture);

    // --- pool ---
    static UIDrawCall* Create(const std::string* name);
    static UIDrawCall* Create(UIRenderPanel* panel, engine::Material* material, engine::Texture* texture,
                              engine::Shader* shader);
    static void Destroy(UIDrawCall* dc);
    static void ClearAll();
    static void ReleaseInactive();
    static void ReleaseAll();
    static int Count(const UIRenderPanel* panel);

    // --- geometry and rendering ---
    void UpdateGeometry();
    void UpdateMaterials();
    void ReplaceMaterial();
    void RebuildMaterial();
    void OnWillRenderObject() override;
    void SetClipping(int level, const engine::Vector4& range, const engine::Vector2& softness, float angle);

    // Triangle indices for quads of four vertices each; arrays are cached
    // by length (at most 11 of them, the oldest dropped first).
    static std::shared_ptr<std::vector<int>> GenerateCachedIndexBuffer(int vertexCount, int indexCount);
    static int IndexCacheSize();
    static void ClearIndexCache();

    // The shader name a base name is normalised to before the variant look-up.
    static std::string NormalizeShaderName(std::string name);

    // Engine messages.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Material> baseMaterial_;
    engine::Handle<engine::Texture> mainTexture_;
    engine::Handle<engine::Shader> shader_;
    int clipCount_ = 0;
    engine::Handle<engine::Mesh> mesh_;
    engine::Handle<engine::MeshFilter> meshFilter_;
    engine::Handle<engine::MeshRenderer> meshRenderer_;
    engine::Handle<engine::Material> dynamicMaterial_;
    std::shared_ptr<std::vector<int>> indices_;
    bool rebuildMaterial_ = true;
    bool legacyShader_ = false;
    int renderQueue_ = 3000;
    int triangleCount_ = 0;
};

}  // namespace uikit
