// The records heap_shim writes and heap_tally reads, in native byte order:
// each a Header, then `depth` return addresses (see heap_shim.cpp).
#pragma once

#include <stdint.h>

namespace heap_record {

enum Kind : uint32_t { kHello = 1, kAlloc = 2, kFree = 3 };

struct Header {
    uint64_t ptr;
    uint64_t size;
    uint32_t kind;
    uint32_t depth;
};

}  // namespace heap_record
