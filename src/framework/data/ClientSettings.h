// The client's fixed settings: the mode it runs in, which some features
// compare with their own mode text to stay quiet, and the width of one
// walk-grid cell in scene units.
#pragma once

#include <cstdint>
#include <string>

namespace framework {

struct ClientSettings {
    // The mode of an ordinary game client, and the review mode in which a
    // few features keep quiet (no skill descriptions, no target cycling, a
    // talk window that takes taps only after a moment).
    static constexpr const char* kPlayMode = "play";
    static constexpr const char* kReviewMode = "review";
    static inline std::string ModeText = kPlayMode;
    static constexpr int32_t GridUnit = 30;
};

}  // namespace framework
