/*
 * Keeps markers hanging under the overhead labels of scene entities. Adding an id creates a shared
 * attachment, which puts a holder object under the label and asks for the marker bundle; when the
 * bundle arrives, a copy of the prefab goes under the holder. The load callback holds a weak
 * reference, so removing an entry during the load lets the attachment die and leaves the callback
 * to return the bundle.
 */
#include "features/requesthub/EntityAttachmentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;

std::string EntityAttachment::BundlePath() {
    return framework::AssetPaths::BundlePath(n::kHubAttachmentPrefab, n::kHubAttachmentFolder);
}

void EntityAttachment::Load() {
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
    // Without a ready model or a label the holder stays empty and no bundle is requested, yet Add
    // still stores the entry and Has is true for the id.
    if (!entity || !entity->modelReady) return;
    uikit::UILabel* label = entity->nameLabelWidget.get();
    if (!label) return;
    holder = ui::UIFactory::AddChildAt(label->gameObject(), 7, -50, 0);
    // weak_from_this needs an object already owned by a shared pointer; Add ensures that with
    // make_shared before it calls Load.
    std::weak_ptr<EntityAttachment> self = weak_from_this();
    const std::string path = BundlePath();
    framework::ResourceLoader::Instance().LoadBundle(
        path, framework::LoadCallback([self, path](framework::LoadParam& loaded) {
            if (auto live = self.lock()) {
                live->OnPrefabLoaded(loaded);
            } else {
                // The entry went while the bundle was on its way.
                framework::ResourceLoader::Instance().Release(loaded.path.empty() ? path : loaded.path);
            }
        }),
        {}, {}, {}, 2);
}

void EntityAttachment::OnPrefabLoaded(framework::LoadParam& loaded) {
    // A holder destroyed meanwhile gets no marker; the bundle goes back all the same.
    if (holder && loaded.bundle) {
        auto prefab = loaded.bundle->LoadAsset<engine::GameObject>(n::kHubAttachmentPrefab);
        if (prefab) PlacePrefab(holder.get(), prefab);
    }
    // Comes after the copy is made, and also runs when nothing was placed, so the request made in
    // Load is matched by a release.
    framework::ResourceLoader::Instance().Release(loaded.path);
}

engine::Handle<engine::GameObject> EntityAttachment::PlacePrefab(engine::GameObject* holder,
                                                                 const engine::Handle<engine::GameObject>& prefab) {
    auto instance = engine::Object::Instantiate(prefab);
    engine::Transform* t = instance->transform();
    t->SetParent(holder->transform(), false);
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    // Reaches direct children alone: a renderer on the root or deeper down keeps its own queue.
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (!child) continue;
        // A child without a renderer has no queue to set.
        if (auto renderer = child->gameObject()->GetComponent<engine::Renderer>())
            if (auto material = renderer->material()) material->SetRenderQueue(kRenderQueue);
    }
    return instance;
}

void EntityAttachment::Destroy() {
    if (holder) engine::Object::Destroy(holder.get());
    holder = {};
}

EntityAttachmentRegistry& EntityAttachmentRegistry::Instance() {
    static EntityAttachmentRegistry instance;
    return instance;
}

void EntityAttachmentRegistry::Add(const EntityAttachmentRequest& request) {
    if (attachments.count(request.entityId)) return;
    // An entity not in the scene gets no entry (a later add may make one).
    if (!ui::EntityRegistry::Get(request.entityId)) return;
    auto attachment = std::make_shared<EntityAttachment>();
    attachment->entityId = request.entityId;
    // The local shared pointer keeps the attachment alive here, so a callback that ran at once
    // could still lock it before the map holds it.
    attachment->Load();
    attachments[request.entityId] = attachment;
}

void EntityAttachmentRegistry::Remove(int64_t entityId) {
    auto found = attachments.find(entityId);
    if (found == attachments.end()) return;
    // Erasing alone would leave the holder in the scene, since the attachment has no destructor
    // that destroys it.
    found->second->Destroy();
    attachments.erase(found);
}

void EntityAttachmentRegistry::Clear() {
    for (auto& [id, attachment] : attachments) attachment->Destroy();
    attachments.clear();
}

// The pointer is borrowed from the map: do not keep it past a Remove of that id or a Clear.
const EntityAttachment* EntityAttachmentRegistry::Find(int64_t entityId) const {
    auto found = attachments.find(entityId);
    return found == attachments.end() ? nullptr : found->second.get();
}

}  // namespace features
