// The stored form of the tween engine's scene components (TweenEventComponent,
// TweenEventButtonPanel, NamedTweenPath, CameraFollow) in the project's scene/prefab description
// format, JSON:
//
//   {"objects": [
//     {"name": "Door", "parent": "Level", "active": true,
//      "localPosition": [0, 0, 0], "localEulerAngles": [0, 0, 0], "localScale": [1, 1, 1],
//      "components": [
//        {"type": "TweenEventComponent", "eventName": "open", "playOnStart": false,
//         "startDelay": 0.5, "eventKind": 17,
//         "keys": ["position", "duration"], "slots": [0, 0], "alternatives": ["vector", null],
//         "floatValues": [1.5], "vectorValues": [[0, 2, 0]]},
//        {"type": "NamedTweenPath", "pathName": "doorPath", "lineColour": [0, 1, 1, 1],
//         "nodes": [[0, 0, 0], [0, 2, 0]]},
//        {"type": "CameraFollow", "smoothTime": 0.3, "followTarget": "Player"},
//        {"type": "TweenEventButtonPanel", "panelTarget": "Door"}]}]}
//
// An event's stored arrays keep the names of its fields; "eventKind" is the
// TweenEventKind number. Vectors are [x, y, z], colours [r, g, b, a], spaces
// 0 (world) or 1 (self), easings and loops their numbers or member names,
// index lists arrays of positions. References are texts: objects and
// transforms by object path (an object of the same description, by its path
// or name, or one already in the scene), audio sources by the path of the
// object that carries them, audio clips by the name the clip resolver knows
// (by default a Resources path). null is no reference.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}

namespace tween {

// A malformed description: the message names the place.
class SceneDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SceneReferences {
    // Objects not made by the description; GameObject::Find when unset.
    std::function<engine::Handle<engine::GameObject>(std::string_view path)> findObject;
    // Audio clips by name; Resources::Load when unset.
    std::function<engine::Handle<engine::AudioClip>(std::string_view name)> findClip;
};

// Creates the described objects (inactive while their components and fields
// are set, so the components wake with their stored values) and returns
// them in description order. Throws SceneDataError for a malformed
// description; the objects made before the error are destroyed again.
std::vector<engine::Handle<engine::GameObject>> LoadTweenScene(std::string_view json,
                                                               const SceneReferences& references = {});

}  // namespace tween
