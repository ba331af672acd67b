// Counts every allocation through operator new of the test binary that
// compiles AllocationMeter.cpp in, so peaks of live heap bytes can be
// asserted. A binary with the meter should run memory tests only where
// other threads' allocations cannot blur the figure.
#pragma once

#include <cstddef>

namespace support {

std::size_t LiveHeapBytes();

// The heap bytes held at the peak since construction, above what was held then.
class PeakMeter {
public:
    PeakMeter();
    std::size_t Peak() const;

private:
    std::size_t base_;
};

}  // namespace support
