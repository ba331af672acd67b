// Small number helpers of the scene and the windows.
#pragma once

#include <cstdint>

namespace ui {

struct MathUtil {
    // The absolute value of an int32; the most negative value, whose
    // negation does not fit, stays itself (std::abs is undefined there).
    static constexpr int32_t AbsInt(int32_t v) { return v < 0 ? int32_t(0u - uint32_t(v)) : v; }
};

}  // namespace ui
