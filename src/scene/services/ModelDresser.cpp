/*
 * Assembles a character from loaded resources and can merge an outfit's skinned meshes into one
 * mesh on the model's body. CreateModel() makes the base object and runs ApplySelection(), which
 * sends the first three slots to ApplyPart() and the fourth to Combine(). Combine() relies on
 * CollectBoneNames() to load the outfit and list its renderers. The steps hand objects to each
 * other through static members: workObject is the anchor while a part is attached and the outfit
 * while meshes are merged, so its content depends on the last call.
 */
#include "scene/services/ModelDresser.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"

namespace scene {

namespace {

// Filled from the indexes on the first call and then kept. A later index change shows here after
// ResetSelection(), whereas Outfit() reads index4 afresh on each call.
std::array<std::string, 4>& SelectionSlot() {
    static std::array<std::string, 4> selection = {ModelDresser::choices1[std::size_t(ModelDresser::index1)],
                                                   ModelDresser::choices2[std::size_t(ModelDresser::index2)],
                                                   ModelDresser::choices3[std::size_t(ModelDresser::index3)],
                                                   ModelDresser::choices4[std::size_t(ModelDresser::index4)]};
    return selection;
}

// A resource may load as a model asset or as a plain object, and each has its own way to be
// copied. A failed load or another type gives an empty handle, which callers must check.
engine::Handle<engine::GameObject> InstantiateResource(const std::string& path) {
    engine::Handle<engine::Object> asset = engine::Resources::Load(path);
    if (auto* prefab = dynamic_cast<engine::ModelAsset*>(asset.get())) return prefab->Instantiate();
    if (auto* go = dynamic_cast<engine::GameObject*>(asset.get()))
        return engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    return {};
}

engine::Handle<engine::GameObject> BodyOf(const engine::Handle<engine::GameObject>& root) {
    if (!root) return {};
    engine::Transform* body = root->transform()->Find(ModelDresser::kBodyName);
    return body ? engine::Handle<engine::GameObject>(body->gameObject()) : engine::Handle<engine::GameObject>();
}

}  // namespace

const std::array<std::string, 4>& ModelDresser::Selection() { return SelectionSlot(); }

void ModelDresser::ResetSelection() {
    SelectionSlot() = {choices1[std::size_t(index1)], choices2[std::size_t(index2)], choices3[std::size_t(index3)],
                       choices4[std::size_t(index4)]};
}

// The previous model is destroyed first, so handles to it that a caller kept go stale.
engine::Handle<engine::GameObject> ModelDresser::CreateModel() {
    if (model) engine::Object::Destroy(model.get());
    model = InstantiateResource(kBaseModel);
    if (!model) return {};
    ApplySelection();
    return model;
}

void ModelDresser::ApplySelection() {
    const auto& selection = Selection();
    for (std::size_t i = 0; i < selection.size(); ++i) {
        // An empty text skips its slot. With the initial indexes just slot 2, "dresser/skin_a", is
        // applied.
        if (selection[i].empty()) continue;
        if (i < 3)
            ApplyPart(selection[i], kPartNames[i]);
        else
            Combine();
    }
}

void ModelDresser::ApplyPart(const std::string& path, const std::string& partName) {
    if (path.empty()) return;
    if (partName == kPartNames[2]) {
        if (!Outfit().empty()) return;  // the combined mesh brings its own materials
        material = engine::Resources::Load<engine::Material>(path);
        if (!material) return;
        engine::Handle<engine::GameObject> body = BodyOf(model);
        if (!body) return;
        if (auto renderer = body->GetComponent<engine::SkinnedMeshRenderer>()) renderer->SetSharedMaterial(material);
        return;
    }
    // The anchor is looked up by name through GameObject::Find, not below the model, so the anchor
    // names should be unique. Without an anchor the part is not loaded.
    if (partName == kPartNames[0] || partName == kPartNames[1])
        workObject = engine::GameObject::Find(partName == kPartNames[0] ? kAnchorNames[0] : kAnchorNames[1]);
    if (!workObject) return;
    lastPart = InstantiateResource(path);
    if (!lastPart) {
        engine::Debug::LogWarning("ModelDresser: " + path + " is no model");
        return;
    }
    // The name is what RemovePart() searches for later. An earlier part with the same name is left
    // in place.
    lastPart->SetName(partName);
    lastPart->transform()->SetParent(workObject->transform(), true);
    // Set after the parent, so that the part lands on the anchor wherever its prefab was placed.
    lastPart->transform()->SetPosition(workObject->transform()->position());
}

// Expects the name ApplyPart() gave the part, such as "weapon"; an unknown name changes nothing.
void ModelDresser::RemovePart(const std::string& name) {
    lastPart = engine::GameObject::Find(name);
    if (lastPart) engine::Object::Destroy(lastPart.get());
}

// Leaves the outfit in workObject, or an empty handle if it did not load. Each branch writes
// workObject, so an anchor left there by ApplyPart() can't be mistaken for an outfit.
void ModelDresser::CollectBoneNames() {
    boneNames.clear();
    // The outfit is only read: a model asset yields its objects as an
    // inactive copy, which the next combine replaces, so combining again
    // leaves no copies behind.
    if (outfitCopy) engine::Object::Destroy(outfitCopy.get());
    outfitCopy = {};
    engine::Handle<engine::Object> asset = engine::Resources::Load(Outfit());
    if (auto* go = dynamic_cast<engine::GameObject*>(asset.get())) {
        workObject = engine::Handle<engine::GameObject>(go);
    } else if (auto* prefab = dynamic_cast<engine::ModelAsset*>(asset.get())) {
        workObject = prefab->Instantiate();
        if (workObject) workObject->SetActive(false);
        outfitCopy = workObject;
    } else {
        workObject = {};
    }
    if (!workObject) return;
    // The argument asks for inactive objects too, which matters because the copy above has just
    // been switched off.
    for (const auto& renderer : workObject->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        std::vector<std::string> names;
        // A missing bone is listed as an empty name, so the names keep the positions of the bones.
        for (const auto& bone : renderer->bones()) names.push_back(bone ? bone->gameObject()->name() : std::string());
        boneNames.emplace_back(renderer, std::move(names));
    }
}

bool ModelDresser::Combine() {
    CollectBoneNames();
    if (!model || !workObject) {
        engine::Debug::LogWarning("ModelDresser: no model or outfit to combine");
        return false;
    }
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<int> triangles;
    std::vector<engine::Handle<engine::Material>> materials;
    std::vector<engine::Handle<engine::Transform>> bones;
    // The skin travels with the vertices: each renderer's joints move past
    // the bind poses of the renderers before it; a renderer without weights
    // adds vertices that stay unskinned.
    std::vector<std::array<uint16_t, 4>> joints;
    std::vector<engine::Vector4> weights;
    std::vector<engine::Matrix4x4> bindPoses;
    bool skinned = false;
    const auto candidates = model->GetComponentsInChildren<engine::Transform>(true);
    for (auto& [renderer, names] : boneNames) {
        // The material is swapped before the renderer's materials are collected further down.
        ApplyCombinedMaterial(renderer);
        if (auto mesh = renderer->sharedMesh()) {
            // Triangle indexes count from the start of their own mesh. If 100 vertices are already
            // merged, index 3 of the next mesh becomes 103. The offset must be taken before the
            // new vertices are added.
            const int offset = int(vertices.size());
            vertices.insert(vertices.end(), mesh->vertices().begin(), mesh->vertices().end());
            if (mesh->normals().size() == mesh->vertices().size())
                normals.insert(normals.end(), mesh->normals().begin(), mesh->normals().end());
            if (mesh->uv().size() == mesh->vertices().size()) uv.insert(uv.end(), mesh->uv().begin(), mesh->uv().end());
            for (int index : mesh->triangles()) triangles.push_back(index + offset);
            const size_t count = mesh->vertices().size();
            // Taken before this renderer's bind poses are added: after a renderer with 20 poses,
            // joint 4 of the next one becomes 24. Joint indexes have 16 bits, so the merged poses
            // must stay within that range.
            const auto jointOffset = uint16_t(bindPoses.size());
            if (renderer->joints().size() == count && renderer->weights().size() == count) {
                skinned = true;
                for (auto j : renderer->joints()) {
                    for (auto& k : j) k = uint16_t(k + jointOffset);
                    joints.push_back(j);
                }
                weights.insert(weights.end(), renderer->weights().begin(), renderer->weights().end());
            } else {
                // Zero entries keep both lists at one entry per vertex, so the skin of later
                // renderers still lines up.
                joints.resize(joints.size() + count, {0, 0, 0, 0});
                weights.resize(weights.size() + count, engine::Vector4(0, 0, 0, 0));
            }
            bindPoses.insert(bindPoses.end(), renderer->bindPoses().begin(), renderer->bindPoses().end());
        }
        for (const auto& m : renderer->sharedMaterials()) materials.push_back(m);
        // Bones are matched by name among the model's transforms, which ties the merged mesh to
        // the model's skeleton instead of the outfit's. Joints keep pointing at the right bones as
        // long as each name matches exactly one transform.
        for (const std::string& name : names)
            for (const auto& t : candidates)
                if (t && t->gameObject()->name() == name) bones.push_back(t);
    }
    // The model itself has only been read up to here, so a missing body leaves it as it was.
    engine::Handle<engine::GameObject> body = BodyOf(model);
    if (!body) {
        engine::Debug::LogWarning("ModelDresser: the model has no body");
        return false;
    }
    auto target = body->GetComponent<engine::SkinnedMeshRenderer>();
    if (!target) target = model->AddComponent<engine::SkinnedMeshRenderer>();
    auto combined = engine::Mesh::Create("combined");
    combined->SetVertices(vertices);
    // Normals and texture coordinates are used if every merged mesh supplied them. With meshes of
    // 100 and 50 vertices where the second has no normals, 100 normals face 150 vertices and are
    // left out.
    if (normals.size() == vertices.size()) combined->SetNormals(normals);
    if (uv.size() == vertices.size()) combined->SetUV(uv);
    combined->SetTriangles(triangles);
    target->SetSharedMesh(combined);
    target->SetBones(std::move(bones));
    target->SetBindPoses(std::move(bindPoses));
    // Empty lists replace the weights an earlier combine may have set on the same renderer.
    if (skinned)
        target->SetWeights(std::move(joints), std::move(weights));
    else
        target->SetWeights({}, {});
    target->SetSharedMaterials(materials);
    return true;
}

// If the material can't be loaded the renderer keeps its own; the handle passed in is returned in
// either case.
engine::Handle<engine::SkinnedMeshRenderer> ModelDresser::ApplyCombinedMaterial(
    const engine::Handle<engine::SkinnedMeshRenderer>& renderer) {
    material = engine::Resources::Load<engine::Material>(kCombinedMaterial);
    if (renderer && material) renderer->SetMaterial(material);
    return renderer;
}

}  // namespace scene
