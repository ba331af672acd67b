// What Module68's match end leaves for Module46: whether the own side won
// and the four markers (reset to -1 at every end), and Module46's panel,
// switched to its won (1) or lost (0) look. None installed: the panel's
// mode is logged. Main thread only.
#pragma once

#include <array>
#include <cstdint>

namespace features {

struct Module46State {
    static inline bool Won = false;
    static inline std::array<int32_t, 4> Markers{0, 0, 0, 0};
};

class IModule46Panel {
public:
    static constexpr const char* kServiceName = "features::IModule46Panel";
    virtual ~IModule46Panel() = default;
    // The panel (made when there is none) stores the mode and updates.
    virtual void SetMode(int32_t mode) = 0;
};

}  // namespace features
