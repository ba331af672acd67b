/*
 * Enters the framework's component classes, with their base and the methods reachable by name,
 * into the engine's reflection table, once per program run.
 */
#include "framework/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "engine/core/RegisterTypes.h"
#include "framework/connection/NetworkSession.h"
#include "framework/sound/SoundChannel.h"

namespace framework {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Goes first because both classes below name engine::MonoBehaviour as their base.
    engine::RegisterTypes();

    engine::Class<StartupDriver>("StartupDriver").Base<engine::MonoBehaviour>();
    engine::Class<SoundChannel>("SoundChannel")
        .Base<engine::MonoBehaviour>()
        .Method("FadeUpStep", &SoundChannel::FadeUpStep)
        .Method("FadeDownStep", &SoundChannel::FadeDownStep)
        .Method("PlayNow", &SoundChannel::PlayNow)
        .Method("MuteNow", &SoundChannel::MuteNow);
}

}  // namespace framework
