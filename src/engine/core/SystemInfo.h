// What the machine and the process hold: the device's memory and the memory
// the process has in use, for diagnostics.
#pragma once

#include <cstdint>

namespace engine {

class SystemInfo {
public:
    // The device's memory in MB; 0 when unknown.
    static int32_t systemMemorySize();
};

class Profiler {
public:
    // The memory the process has in use (resident), in bytes; 0 when unknown.
    static int64_t usedHeapSize();
};

}  // namespace engine
