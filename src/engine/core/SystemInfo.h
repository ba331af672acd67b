// What the machine and the process hold: the device's memory, the shader
// level of its graphics, and the memory the process has in use.
#pragma once

#include <cstdint>

namespace engine {

class SystemInfo {
public:
    // The device's memory in MB; 0 when unknown.
    static int32_t systemMemorySize();
    // The graphics' shader level as the original engine counts it (30, 40,
    // 45, ...): both renderers draw as OpenGL 3.3 core, shader model 4, so
    // 40. Tests may set another.
    static int32_t graphicsShaderLevel();
    static void SetGraphicsShaderLevel(int32_t level);
};

class Profiler {
public:
    // The memory the process has in use (resident), in bytes; 0 when unknown.
    static int64_t usedHeapSize();
};

}  // namespace engine
