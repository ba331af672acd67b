/*
 * Replaces the global new and delete operators so that live heap bytes can be counted. Each block
 * stores its size in a header before the caller's pointer, which lets Free subtract the right
 * amount. PeakMeter reads the shared counters that Allocate and Free keep.
 */
#include "AllocationMeter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
// A whole alignment unit keeps the returned pointer aligned. With 16, a request for 100 bytes
// takes 116 from malloc but counts as 100.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t n) {
    auto* p = static_cast<unsigned char*>(std::malloc(n + kHeader));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    std::size_t live = liveBytes += n;
    std::size_t peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // value.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {}
    return p + kHeader;
}

void Free(void* q) {
    if (!q) return;
    auto* p = static_cast<unsigned char*>(q) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }

namespace support {

std::size_t LiveHeapBytes() { return liveBytes.load(); }

// Restarts the shared peak, so measure with one meter at a time.
PeakMeter::PeakMeter() : base_(liveBytes.load()) { peakBytes = base_; }

std::size_t PeakMeter::Peak() const { return peakBytes.load() - base_; }

}  // namespace support
