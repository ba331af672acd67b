// The scene's tick channel (the effects, the entities and the map ground
// count their frames on it) and its timer of whole seconds.
#pragma once

#include <memory>

#include "framework/channels/EventChannel.h"
#include "scene/SceneNames.h"

namespace scene {

inline std::shared_ptr<framework::EventChannel> SceneChannel() {
    return framework::EventChannels::Get(names::kSceneChannel);
}

inline std::shared_ptr<framework::TimerChannel> SceneTimer() {
    return framework::EventChannels::GetTimer(names::kSceneChannel);
}

}  // namespace scene
