// One shared count-down of whole seconds: a start sets it to 15; once a
// second it counts one down, to -10, and then stops by itself (back at 15).
// Whoever shows a cooldown reads `count`.
#pragma once

#include <cstdint>

namespace features {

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
