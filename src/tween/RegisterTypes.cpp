/*
 * Enters the tween components in the reflection table, each with its base class and the methods
 * and fields that can be reached by name. The engine's types go in first, because the entries here
 * name engine::MonoBehaviour as their base.
 */
#include "tween/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "engine/core/RegisterTypes.h"
#include "tween/CameraFollow.h"
#include "tween/TweenEngine.h"
#include "tween/events/NamedTweenPath.h"
#include "tween/events/TweenEventComponent.h"

namespace tween {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a nested call returns at once and adds no second set of
    // entries.
    registered = true;
    engine::RegisterTypes();

    engine::Class<TweenEngine>("TweenEngine")
        .Base<engine::MonoBehaviour>()
        .NoFactory()
        .Method("DelayRoutine", &TweenEngine::DelayRoutine)
        .Method("RestartRoutine", &TweenEngine::RestartRoutine);
    engine::Class<CameraFollow>("CameraFollow")
        .Base<engine::MonoBehaviour>()
        .Field("smoothTime", &CameraFollow::smoothTime)
        .Field("velocity", &CameraFollow::velocity)
        .Field("rig", &CameraFollow::rig)
        .Field("followTarget", &CameraFollow::followTarget);
    // The text is the name a lookup must use, and it can differ from the C++ one: DrawGizmos is
    // found as "OnDrawGizmos". Renaming a method leaves its text unchanged.
    engine::Class<NamedTweenPath>("NamedTweenPath")
        .Base<engine::MonoBehaviour>()
        .Method("OnDrawGizmos", &NamedTweenPath::DrawGizmos)
        .Field("pathName", &NamedTweenPath::pathName)
        .Field("lineColour", &NamedTweenPath::lineColour);
    engine::Class<TweenEventComponent>("TweenEventComponent")
        .Base<engine::MonoBehaviour>()
        .Method("Play", &TweenEventComponent::Play)
        .Method("Stop", &TweenEventComponent::Stop)
        .Field("eventName", &TweenEventComponent::eventName)
        .Field("playOnStart", &TweenEventComponent::playOnStart)
        .Field("startDelay", &TweenEventComponent::startDelay);
    engine::Class<TweenEventButtonPanel>("TweenEventButtonPanel")
        .Base<engine::MonoBehaviour>()
        .Method("OnGUI", &TweenEventButtonPanel::OnGUI);
}

}  // namespace tween
