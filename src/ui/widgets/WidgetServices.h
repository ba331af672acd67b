// What the code-built widgets need of the areas above them, each a small
// interface installed by the area that offers it (engine::Service).
#pragma once

#include <cstdint>

namespace ui {

// The remaining seconds below which the icon cell of the timed feature
// shows its short count-down (the threshold of that feature's
// configuration). Fallback: no threshold; the long form is shown.
class IIconCountdownThreshold {
public:
    static constexpr const char* kServiceName = "ui::IIconCountdownThreshold";
    virtual ~IIconCountdownThreshold() = default;
    virtual int32_t Threshold() const = 0;
};

}  // namespace ui
