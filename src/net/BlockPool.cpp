#include "net/BlockPool.h"

#include <cstdint>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NET_POOL_POISON 1
#endif
#endif
#if !defined(NET_POOL_POISON) && defined(__SANITIZE_ADDRESS__)
#define NET_POOL_POISON 1
#endif
#ifdef NET_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace net::pool {

namespace {

// Blocks are kept in classes of 8 bytes up to 512. The allocator's own
// blocks carry an 8-byte header and come in steps of 16, so the sizes of
// most messages (8 more than a multiple of 16) waste nothing.
constexpr size_t kGrain = 8;
constexpr size_t kClasses = 64;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that it can be read after the thread's
// clean-up has run (blocks freed then go straight back). Each class is a
// queue: blocks are handed out in the order they were freed, so a message
// made again takes them in about the order of the one before.
struct ThreadBlocks {
    FreeBlock* heads[kClasses];
    FreeBlock* tails[kClasses];
    size_t kept;
    bool registered;
    bool ending;
};
thread_local ThreadBlocks tBlocks{};

void Poison([[maybe_unused]] void* block, [[maybe_unused]] size_t bytes) {
#ifdef NET_POOL_POISON
    ASAN_POISON_MEMORY_REGION(block, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] size_t bytes) {
#ifdef NET_POOL_POISON
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
}

// Gives every kept block back when the thread ends.
struct Drain {
    ~Drain() {
        ThreadBlocks& t = tBlocks;
        for (size_t c = 0; c < kClasses; ++c) {
            while (FreeBlock* b = t.heads[c]) {
                Unpoison(b, (c + 1) * kGrain);
                t.heads[c] = b->next;
                ::operator delete(b);
            }
            t.tails[c] = nullptr;
        }
        t.kept = 0;
        t.ending = true;
    }
};

void Register() {
    static thread_local Drain drain;
    (void)drain;
    tBlocks.registered = true;
}

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

}  // namespace

void* Allocate(size_t size) {
    const size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    ThreadBlocks& t = tBlocks;
    const size_t bytes = (c + 1) * kGrain;
    if (FreeBlock* b = t.heads[c]) {
        Unpoison(b, bytes);
        FreeBlock* next = b->next;
        t.heads[c] = next;
        if (!next) t.tails[c] = nullptr;
        // The next block of the class is likely asked for soon.
        else
            __builtin_prefetch(next, 1);
        t.kept -= bytes;
        return b;
    }
    // A thread that takes blocks gives its kept ones back when it ends, and
    // from then on frees to the allocator: registered at the first block
    // taken, before anything that outlives the thread's end can free one
    // (registered only at its first free, a thread whose first free came at
    // the program's exit kept those blocks for ever).
    if (!t.registered) [[unlikely]]
        Register();
    return ::operator new(bytes);
}

namespace {

void Keep(ThreadBlocks& t, void* block, size_t c, size_t bytes) noexcept {
    auto* b = static_cast<FreeBlock*>(block);
    b->next = nullptr;
    if (FreeBlock* tail = t.tails[c]) {
        Unpoison(tail, sizeof(FreeBlock));
        tail->next = b;
        Poison(tail, bytes);
    } else {
        t.heads[c] = b;
    }
    t.tails[c] = b;
    t.kept += bytes;
    Poison(b, bytes);
}

// A block of a thread that keeps none yet, past the budget or ending, or
// too large to keep.
[[gnu::noinline]] void FreeRarely(void* block, size_t c, size_t bytes) noexcept {
    ThreadBlocks& t = tBlocks;
    if (c >= kClasses || t.ending || t.kept + bytes > kBudget) {
        ::operator delete(block);
        return;
    }
    Register();
    Keep(t, block, c, bytes);
}

}  // namespace

void Free(void* block, size_t size) noexcept {
    if (!block) return;
    const size_t c = ClassOf(size);
    ThreadBlocks& t = tBlocks;
    const size_t bytes = (c + 1) * kGrain;
    if (c >= kClasses || !t.registered || t.ending || t.kept + bytes > kBudget) [[unlikely]] {
        FreeRarely(block, c, bytes);
        return;
    }
    Keep(t, block, c, bytes);
}

size_t KeptBytes() { return tBlocks.kept; }

}  // namespace net::pool
