// Helpers the player's part loaders share: taking a model out of a bundle,
// putting it on a point, finding children, the request tables handed to
// the loader as user data. Inside the player folder only.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "framework/resources/ResourceLoader.h"

namespace engine {
class AssetBundle;
class Transform;
}  // namespace engine

namespace scene::player_detail {

// A part request: key -> text (the loader's user data).
using Request = std::map<std::string, std::string>;

framework::ResourceLoader& Loader();
// A copy of the asset of that name (a model or a game object), or none.
engine::Handle<engine::GameObject> InstantiateFrom(const engine::Handle<engine::AssetBundle>& bundle,
                                                   const std::string& name);
bool BundleHas(const engine::Handle<engine::AssetBundle>& bundle, const std::string& name);
// Parents the object to parent (local pose kept), scale one, the pose given.
void Place(engine::GameObject* object, engine::Transform* parent, const engine::Vector3& position = {},
           const engine::Vector3& euler = {});
engine::Transform* Child(const engine::GameObject* object, std::string_view path);
engine::Transform* Child(const engine::Handle<engine::GameObject>& object, std::string_view path);
// The file name of a path without its folder and extensions.
std::string FileStem(const std::string& path);
// The user data as a text (empty when it is none).
std::string UserText(const engine::Value& value);
const Request* UserRequest(const engine::Value& value);
std::string Get(const Request* request, const char* key);

}  // namespace scene::player_detail
