// One shared count-down of whole seconds: a start sets it to 15; once a
// second it counts one down, to -10, and then stops by itself (back at 15).
// Each count goes to every cell of the live instance list panel, which
// update their buttons from it.
#pragma once

#include <cstdint>
#include <vector>

namespace features {

// A cell of an instance list panel that shows the cooldown on its button.
class InstanceListCell {
public:
    virtual ~InstanceListCell() = default;
    virtual void ApplyCooldown(int32_t count) = 0;
};

// The scene-instance panel whose cells show the cooldown. The live panel
// puts itself in Instance while it stands and takes itself out when it goes.
class InstanceListPanel {
public:
    static inline InstanceListPanel* Instance = nullptr;

    virtual ~InstanceListPanel() = default;
    // Its cells, in list order.
    virtual std::vector<InstanceListCell*> CooldownCells() = 0;
    // Every cell in list order gets the count.
    void ApplyCooldown(int32_t count);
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
