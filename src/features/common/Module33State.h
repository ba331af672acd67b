// The match state the main screen's countdowns read: the current record
// (kind 1 the start countdown, 2 the end countdown, 3 the second phase)
// and whether the second phase's countdown runs. Module33's replies fill
// it; main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace features {

struct Module33Record {
    int32_t kind = 0;
    int32_t seconds = 0;
};

struct Module33State {
    static inline std::optional<Module33Record> Current;
    static inline bool SecondCountdownActive = false;
    static void ResetForTests() {
        Current.reset();
        SecondCountdownActive = false;
    }
};

}  // namespace features
