// On the backdrop map the whole ground (the tile streamer's root) moves: it
// eases after the own character with a position tween every 20 scene ticks
// and, between moves, circles slowly (radius 300) around the point where the
// circling began, one unit every 2 ticks, a fifth of that near the top and
// the bottom of the circle. Main thread only.
//
//   MapBackdropDrift::Instance().Start(streamer->root);   // backdrop map ready
//   MapBackdropDrift::Instance().Stop();                  // any other map
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace uikit {
class UIPositionTween;
}

namespace scene {

class MapBackdropDrift {
public:
    // The own character's root position minus this is where the ground goes.
    static constexpr float kOffsetX = 2350, kOffsetY = 1747, kOffsetZ = 200;
    static constexpr float kRadius = 300;

    static MapBackdropDrift& Instance();
    static inline bool started = false;

    float angleParam = -300;
    int32_t direction = -1;
    engine::Vector3 base;
    bool drifting = false;
    engine::Handle<uikit::UIPositionTween> tween;
    engine::Vector3 watchedPos, lastWatchedPos;

    // The ground object the drift moves (the streamer's root).
    void Start(engine::Handle<engine::GameObject> ground);
    void Stop();

    void Watch();
    void Resume();
    void StartDrift();
    void DriftStep();

private:
    engine::Handle<engine::GameObject> ground_;
};

}  // namespace scene
