// heap_shim: a malloc shim for bench_memory, loaded into the client with
// LD_PRELOAD. Every allocation, reallocation and free of the C library's
// heap (operator new and the C++ library's containers come through here
// too) is passed on to the C library unchanged and reported, with the
// allocating call's stack, on the file descriptor named by HEAP_TALLY_FD,
// where heap_tally (beside it) adds them up by who made them: our code, the
// libraries it calls, or the OpenGL driver. The shim keeps nothing per
// block itself, so that the client's own memory figures (read from /proc in
// the same run) change by no more than the shim's buffer.
//
// Records, native byte order, each a Header then `depth` return addresses:
//   hello:   ptr = the process id
//   alloc:   ptr, size, the caller's stack (the shim's own frames first)
//   free:    ptr
// Without HEAP_TALLY_FD (or with one that is not open) the shim only passes
// the calls on. The shim's environment variables and LD_PRELOAD are
// removed at start, so programs the client starts run without it.
#include <errno.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "heap_record.h"

extern "C" {
void* __libc_malloc(size_t);
void __libc_free(void*);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* __libc_valloc(size_t);
void* __libc_pvalloc(size_t);
}

namespace {

using heap_record::Header;
using heap_record::Kind;
using enum heap_record::Kind;

constexpr int kDepth = 24;
constexpr size_t kBufferBytes = size_t(1) << 16;

// 0: not yet set up, 1: reporting, 2: passing calls on only.
int g_state = 0;
int g_fd = -1;
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
alignas(16) unsigned char g_buffer[kBufferBytes];
size_t g_used = 0;

// Set while this thread is inside the shim: what the unwinder or the
// report allocate is passed on unreported.
__attribute__((tls_model("initial-exec"))) thread_local int t_inside = 0;

void WriteAll(const unsigned char* p, size_t n) {
    while (n > 0) {
        ssize_t w = write(g_fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // The tally went away: stop reporting, keep running.
            g_state = 2;
            return;
        }
        p += w;
        n -= size_t(w);
    }
}

// With g_lock held.
void FlushLocked() {
    if (g_used > 0 && g_state == 1) WriteAll(g_buffer, g_used);
    g_used = 0;
}

// With g_lock held.
void AppendLocked(const Header& h, void* const* frames) {
    if (g_state != 1) return;
    const size_t bytes = sizeof h + sizeof(uint64_t) * h.depth;
    if (g_used + bytes > kBufferBytes) FlushLocked();
    if (g_state != 1) return;
    memcpy(g_buffer + g_used, &h, sizeof h);
    g_used += sizeof h;
    for (uint32_t i = 0; i < h.depth; ++i) {
        const uint64_t pc = uint64_t(uintptr_t(frames[i]));
        memcpy(g_buffer + g_used, &pc, sizeof pc);
        g_used += sizeof pc;
    }
}

void Setup() {
    if (g_state != 0) return;
    t_inside = 1;
    const char* fd = getenv("HEAP_TALLY_FD");
    int n = -1;
    if (fd && *fd) {
        n = 0;
        for (const char* c = fd; *c; ++c) {
            if (*c < '0' || *c > '9' || n > 100000) {
                n = -1;
                break;
            }
            n = n * 10 + (*c - '0');
        }
    }
    if (n >= 0 && fcntl(n, F_SETFD, FD_CLOEXEC) == 0) {
        // The first unwind loads the unwinder, which allocates: done here,
        // unreported, before any report needs it.
        void* frames[4];
        backtrace(frames, 4);
        g_fd = n;
        pthread_mutex_lock(&g_lock);
        g_state = 1;
        Header h{uint64_t(getpid()), 0, kHello, 0};
        AppendLocked(h, nullptr);
        FlushLocked();
        pthread_mutex_unlock(&g_lock);
    } else {
        g_state = 2;
    }
    t_inside = 0;
}

void OnChild() {
    // A forked child writes nothing into the parent's report.
    g_state = 2;
}

__attribute__((constructor)) void Start() {
    Setup();
    unsetenv("HEAP_TALLY_FD");
    unsetenv("LD_PRELOAD");
    pthread_atfork(nullptr, nullptr, OnChild);
}

__attribute__((destructor)) void Stop() {
    t_inside = 1;
    pthread_mutex_lock(&g_lock);
    FlushLocked();
    g_state = 2;
    pthread_mutex_unlock(&g_lock);
}

// Whether this call is reported; when it is, the thread is marked inside
// the shim until Leave.
bool Enter() {
    if (t_inside) return false;
    if (g_state == 0) Setup();
    if (g_state != 1) return false;
    t_inside = 1;
    return true;
}

void Leave() { t_inside = 0; }

struct Stack {
    void* frames[kDepth];
    uint32_t depth = 0;
    void Capture() {
        const int n = backtrace(frames, kDepth);
        depth = n > 0 ? uint32_t(n) : 0;
    }
};

void ReportAlloc(void* p, size_t size, const Stack& stack) {
    if (!p) return;
    Header h{uint64_t(uintptr_t(p)), uint64_t(size), kAlloc, stack.depth};
    pthread_mutex_lock(&g_lock);
    AppendLocked(h, stack.frames);
    pthread_mutex_unlock(&g_lock);
}

// Reported before the block goes back to the C library: once it is back,
// another thread may be given the same address and report it first.
void ReportFree(void* p) {
    Header h{uint64_t(uintptr_t(p)), 0, kFree, 0};
    pthread_mutex_lock(&g_lock);
    AppendLocked(h, nullptr);
    pthread_mutex_unlock(&g_lock);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* malloc(size_t size) {
    if (!Enter()) return __libc_malloc(size);
    Stack stack;
    stack.Capture();
    void* p = __libc_malloc(size);
    ReportAlloc(p, size, stack);
    Leave();
    return p;
}

__attribute__((visibility("default"))) void free(void* p) {
    if (!p) return;
    if (!Enter()) {
        __libc_free(p);
        return;
    }
    ReportFree(p);
    __libc_free(p);
    Leave();
}

__attribute__((visibility("default"))) void* calloc(size_t count, size_t size) {
    if (!Enter()) return __libc_calloc(count, size);
    Stack stack;
    stack.Capture();
    void* p = __libc_calloc(count, size);
    ReportAlloc(p, count * size, stack);
    Leave();
    return p;
}

__attribute__((visibility("default"))) void* realloc(void* old, size_t size) {
    if (!Enter()) return __libc_realloc(old, size);
    Stack stack;
    stack.Capture();
    // The lock is held across the call: the old address cannot be handed
    // out (and reported) by another thread before its free is reported.
    pthread_mutex_lock(&g_lock);
    void* p = __libc_realloc(old, size);
    if (old && (p || size == 0)) {
        Header h{uint64_t(uintptr_t(old)), 0, kFree, 0};
        AppendLocked(h, nullptr);
    }
    if (p) {
        Header h{uint64_t(uintptr_t(p)), uint64_t(size), kAlloc, stack.depth};
        AppendLocked(h, stack.frames);
    }
    pthread_mutex_unlock(&g_lock);
    Leave();
    return p;
}

__attribute__((visibility("default"))) void* memalign(size_t alignment, size_t size) {
    if (!Enter()) return __libc_memalign(alignment, size);
    Stack stack;
    stack.Capture();
    void* p = __libc_memalign(alignment, size);
    ReportAlloc(p, size, stack);
    Leave();
    return p;
}

__attribute__((visibility("default"))) void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

__attribute__((visibility("default"))) int posix_memalign(void** out, size_t alignment, size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = memalign(alignment, size);
    if (!p && size != 0) return ENOMEM;
    *out = p;
    return 0;
}

__attribute__((visibility("default"))) void* valloc(size_t size) {
    if (!Enter()) return __libc_valloc(size);
    Stack stack;
    stack.Capture();
    void* p = __libc_valloc(size);
    ReportAlloc(p, size, stack);
    Leave();
    return p;
}

__attribute__((visibility("default"))) void* pvalloc(size_t size) {
    if (!Enter()) return __libc_pvalloc(size);
    Stack stack;
    stack.Capture();
    void* p = __libc_pvalloc(size);
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    ReportAlloc(p, (size + page - 1) / page * page, stack);
    Leave();
    return p;
}

}  // extern "C"
