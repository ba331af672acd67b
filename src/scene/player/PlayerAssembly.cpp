/*
 * Small stateless helpers for taking assets out of bundles, placing them under a parent and
 * reading the loader's user data. Missing input gives null, false or empty text, so lookups can be
 * chained without a check between them.
 */
#include "scene/player/PlayerAssembly.h"

#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "scene/entity/SceneEntity.h"

namespace scene::player_detail {

framework::ResourceLoader& Loader() { return framework::ResourceLoader::Instance(); }

engine::Handle<engine::GameObject> InstantiateFrom(const engine::Handle<engine::AssetBundle>& bundle,
                                                   const std::string& name) {
    if (name.empty()) return nullptr;
    return InstantiateAsset(bundle, name);
}

bool BundleHas(const engine::Handle<engine::AssetBundle>& bundle, const std::string& name) {
    if (!bundle) return false;
    engine::Handle<engine::Object> asset = bundle->LoadAsset(name);
    // An asset of that name but of another type counts as absent. A failed load gives null, which
    // fails both casts.
    return dynamic_cast<engine::ModelAsset*>(asset.get()) || dynamic_cast<engine::GameObject*>(asset.get());
}

void Place(engine::GameObject* object, engine::Transform* parent, const engine::Vector3& position,
           const engine::Vector3& euler) {
    if (!object) return;
    engine::Transform* t = object->transform();
    // Parenting comes first because the local values set below are relative to the new parent.
    t->SetParent(parent, false);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
}

engine::Transform* Child(const engine::GameObject* object, std::string_view path) {
    if (!object || object->IsDestroyed() || path.empty()) return nullptr;
    return object->transform()->Find(path);
}

engine::Transform* Child(const engine::Handle<engine::GameObject>& object, std::string_view path) {
    return Child(object.get(), path);
}

std::string FileStem(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Cuts at the first dot: "a/b/hat.x.y" gives "hat". A name without a dot is returned whole.
    std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string UserText(const engine::Value& value) {
    if (const auto* s = value.TryAs<std::string>()) return *s;
    return "";
}

const Request* UserRequest(const engine::Value& value) { return value.TryAs<Request>(); }

// A null request, a missing key and an entry stored as empty text look the same to the caller.
std::string Get(const Request* request, const char* key) {
    if (!request) return "";
    auto it = request->find(key);
    return it == request->end() ? std::string() : it->second;
}

}  // namespace scene::player_detail
