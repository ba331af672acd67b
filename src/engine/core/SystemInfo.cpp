/*
 * Asks the operating system for memory figures, through sysconf and Linux's /proc, and holds a
 * settable shader level. Both memory queries multiply a page count by the page size and give 0 on
 * failure.
 */
#include "engine/core/SystemInfo.h"

#include <cstdio>

#include <unistd.h>

namespace engine {

int32_t SystemInfo::systemMemorySize() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    // Widened before multiplying: 4194304 pages of 4096 bytes make 17179869184 bytes, past 32
    // bits, and give 16384 MB.
    return static_cast<int32_t>((static_cast<int64_t>(pages) * size) / (1024 * 1024));
}

namespace {
int32_t g_shaderLevel = 40;
}  // namespace

int32_t SystemInfo::graphicsShaderLevel() { return g_shaderLevel; }

void SystemInfo::SetGraphicsShaderLevel(int32_t level) { g_shaderLevel = level; }

int64_t Profiler::usedHeapSize() {
    // The second figure of statm is the resident set, in pages.
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    long long total = 0, resident = 0;
    const bool read = std::fscanf(file, "%lld %lld", &total, &resident) == 2;
    std::fclose(file);
    const long size = ::sysconf(_SC_PAGE_SIZE);
    if (!read || resident < 0 || size <= 0) return 0;
    return static_cast<int64_t>(resident) * size;
}

}  // namespace engine
