// Small blocks for decoded messages and their lists. A received message
// is made of many small objects that all go at once when it is dropped and
// come back in the same sizes with the next one, so each thread keeps the
// blocks it frees, by size, up to a budget, and hands them out again before
// asking the allocator. Larger blocks, and blocks past the budget, go to
// and come from the allocator as usual. A block may be freed on another
// thread than the one that took it.
#pragma once

#include <cstddef>

namespace net::pool {

// A block of at least `size` bytes, aligned as operator new aligns for
// its size (at least 8).
void* Allocate(size_t size);
// Gives back a block from Allocate; `size` is the size it was asked with.
void Free(void* block, size_t size) noexcept;

// The bytes the calling thread keeps for reuse, and the most it keeps.
size_t KeptBytes();
inline constexpr size_t kBudget = size_t(4) << 20;

}  // namespace net::pool
