// One shared count-down of whole seconds for the scene-instance list: a
// cell's button starts it at 15; once a second it hands the new count to
// every cell of the live instance list (through ICooldownCells, which the
// scene-instance views install), down to -10, and then stops by itself.
#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace features {

// The scene-instance list's cells, as the counter reaches them.
class ICooldownCells {
public:
    static constexpr const char* kServiceName = "features::ICooldownCells";
    virtual ~ICooldownCells() = default;
    // Whether the instance list panel is a live object.
    virtual bool ListAlive() { return false; }
    // Every cell, in list order, gets the count.
    virtual void ApplyCooldown(int32_t) {}
};

class CooldownCounter {
public:
    static constexpr int32_t kStart = 15;
    static constexpr int32_t kLast = -10;

    static CooldownCounter& Instance();

    int32_t count = kStart;

    // Restarts at 15; a start while ticking never runs two ticks.
    void Start();
    void Stop();
    void Tick();
    bool Ticking() const;
};

}  // namespace features
