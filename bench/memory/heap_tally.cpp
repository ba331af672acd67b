// heap_tally: adds up the heap of one client run that heap_shim reports
// (see heap_shim.cpp), by who asked for each block.
//
//   heap_tally REPORT [--own PATH]... [--sites N]
//
// REPORT is the file (a FIFO) the shim writes to. Each block is given to
// the first frame of its allocating stack, walked from the allocation
// outwards, that decides it:
//   own      code of the client program (and of any file under an --own
//            path: the libraries of a shared build);
//   driver   the OpenGL stack: Mesa (libGL*, libEGL*, libglapi, libgallium,
//            the DRI drivers, libgbm), LLVM and the window system's client
//            libraries it draws through;
//   (the C and C++ runtime's frames decide nothing: an operator new or a
//   strdup counts for whoever called it; so do the other libraries, such
//   as FreeType or libcurl, which count for their caller)
//   library  a stack that reaches neither within the frames the shim
//            keeps: a library's own thread, say.
// It reads the frames' files from /proc/PID/maps while the client runs.
// SIGUSR1 marks the moment the caller calls the job's end; the live bytes
// of each class then are reported beside the peaks and the live bytes when
// the client stopped reporting. With --sites N, the N call sites (own and
// library frames) holding the most at the peak of own + library are
// listed as "site BYTES FILE ADDRESS..." (the deciding frame and its
// callers, addresses as a symboliser reads them).
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "heap_record.h"

namespace {

using heap_record::Header;
using heap_record::Kind;
using enum heap_record::Kind;

enum Role : uint8_t { kGlue, kLibrary, kOwn, kDriver };
enum Class : uint8_t { kClassOwn, kClassLibrary, kClassDriver, kClasses };
const char* const kClassNames[kClasses] = {"own", "library", "driver"};

volatile sig_atomic_t g_markAsked = 0;
void OnMark(int) { g_markAsked = 1; }

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

struct Mapping {
    uint64_t start, end, offset;
    uint32_t module;
};

class Modules {
public:
    std::vector<std::string> own;

    void SetPid(int pid) {
        pid_ = pid;
        char link[4096];
        const std::string exe = "/proc/" + std::to_string(pid) + "/exe";
        const ssize_t n = readlink(exe.c_str(), link, sizeof link - 1);
        if (n > 0) exe_ = std::string(link, std::size_t(n));
        Refresh();
    }

    // The role of the frame at pc, and its mapping (null when unknown).
    Role RoleOf(uint64_t pc, const Mapping** where) {
        const Mapping* m = Find(pc);
        if (!m && pid_ > 0) {
            const auto now = std::chrono::steady_clock::now();
            if (now - lastRefresh_ > std::chrono::milliseconds(20)) {
                Refresh();
                m = Find(pc);
            }
        }
        *where = m;
        if (!m) return kLibrary;
        return roles_[m->module];
    }

    const std::string& Path(uint32_t module) const { return paths_[module]; }
    const std::string& Exe() const { return exe_; }

private:
    int pid_ = -1;
    std::string exe_;
    std::vector<Mapping> maps_;
    std::vector<std::string> paths_;
    std::vector<Role> roles_;
    std::unordered_map<std::string, uint32_t> ids_;
    std::chrono::steady_clock::time_point lastRefresh_{};

    const Mapping* Find(uint64_t pc) const {
        auto it =
            std::upper_bound(maps_.begin(), maps_.end(), pc, [](uint64_t v, const Mapping& m) { return v < m.start; });
        if (it == maps_.begin()) return nullptr;
        --it;
        return pc < it->end ? &*it : nullptr;
    }

    Role Decide(const std::string& path) const {
        if (path == exe_) return kOwn;
        const std::string base = BaseName(path);
        static const char* const glue[] = {"libc.so",    "libc-",    "ld-linux",     "libstdc++", "libgcc_s", "libm.so",
                                           "libpthread", "libdl.so", "libheap_shim", "libc++",    "libunwind"};
        for (const char* g : glue)
            if (StartsWith(base, g)) return kGlue;
        for (const std::string& p : own)
            if (!p.empty() && StartsWith(path, p.c_str())) return kOwn;
        static const char* const driver[] = {"libGL",      "libEGL",    "libgbm",       "libglapi",    "libgallium",
                                             "libLLVM",    "libdrm",    "libxcb",       "libX11",      "libXext",
                                             "libXfixes",  "libXxf86",  "libxshmfence", "libwayland",  "libvulkan",
                                             "libsensors", "libOSMesa", "libEGL_mesa",  "libGLX_mesa", "libGLdispatch"};
        for (const char* d : driver)
            if (StartsWith(base, d)) return kDriver;
        if (base.find("_dri.so") != std::string::npos) return kDriver;
        return kLibrary;
    }

    void Refresh() {
        lastRefresh_ = std::chrono::steady_clock::now();
        std::ifstream in("/proc/" + std::to_string(pid_) + "/maps");
        if (!in) return;
        std::vector<Mapping> fresh;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream s(line);
            std::string range, perms, offset, dev, inode, path;
            s >> range >> perms >> offset >> dev >> inode;
            std::getline(s >> std::ws, path);
            if (perms.size() < 3 || perms[2] != 'x' || path.empty() || path[0] != '/') continue;
            const auto dash = range.find('-');
            if (dash == std::string::npos) continue;
            Mapping m{};
            m.start = std::stoull(range.substr(0, dash), nullptr, 16);
            m.end = std::stoull(range.substr(dash + 1), nullptr, 16);
            m.offset = std::stoull(offset, nullptr, 16);
            auto [it, added] = ids_.try_emplace(path, uint32_t(paths_.size()));
            if (added) {
                paths_.push_back(path);
                roles_.push_back(Decide(path));
            }
            m.module = it->second;
            fresh.push_back(m);
        }
        // A file unmapped since (a library closed again) keeps its last
        // place, unless a new mapping covers it.
        for (const Mapping& old : maps_) {
            bool covered = false;
            for (const Mapping& m : fresh)
                if (old.start < m.end && m.start < old.end) covered = true;
            if (!covered) fresh.push_back(old);
        }
        std::sort(fresh.begin(), fresh.end(), [](const Mapping& a, const Mapping& b) { return a.start < b.start; });
        maps_ = std::move(fresh);
    }
};

// The address a symboliser knows for a file offset of an ELF file: the
// offset moved by its loadable segment; the offset itself when the file
// does not read.
uint64_t VirtualAddress(const std::string& path, uint64_t offset) {
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr eh{};
    if (!in.read(reinterpret_cast<char*>(&eh), sizeof eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
        eh.e_ident[EI_CLASS] != ELFCLASS64)
        return offset;
    for (int i = 0; i < eh.e_phnum; ++i) {
        Elf64_Phdr ph{};
        in.seekg(std::streamoff(eh.e_phoff + uint64_t(i) * eh.e_phentsize));
        if (!in.read(reinterpret_cast<char*>(&ph), sizeof ph)) break;
        if (ph.p_type == PT_LOAD && offset >= ph.p_offset && offset < ph.p_offset + ph.p_filesz)
            return offset - ph.p_offset + ph.p_vaddr;
    }
    return offset;
}

struct Block {
    uint64_t size;
    uint64_t site;
    uint8_t cls;
};

// A call site: the deciding frame and the frames that called it.
constexpr int kSiteFrames = 8;
struct Site {
    int frames = 0;
    uint32_t module[kSiteFrames];
    uint64_t offset[kSiteFrames];
    int64_t live = 0;
};

class Tally {
public:
    Modules modules;
    int sitesWanted = 0;

    void Hello(int pid) { modules.SetPid(pid); }

    void Alloc(uint64_t ptr, uint64_t size, const uint64_t* pcs, uint32_t depth) {
        ++allocations_;
        uint8_t cls = kClassLibrary;
        // The deciding frame: the first of ours or the driver's, else the
        // first that is not the runtime's.
        int decided = -1, firstLibrary = -1;
        for (uint32_t i = 0; i < depth; ++i) {
            const Mapping* m = nullptr;
            const Role role = modules.RoleOf(pcs[i], &m);
            if (role == kGlue) continue;
            if (firstLibrary < 0) firstLibrary = int(i);
            if (role == kOwn || role == kDriver) {
                cls = role == kOwn ? kClassOwn : kClassDriver;
                decided = int(i);
                break;
            }
        }
        if (decided < 0) decided = firstLibrary;
        uint64_t site = 0;
        if (cls != kClassDriver && sitesWanted > 0) site = NoteSite(pcs, depth, decided);
        auto [it, added] = live_.try_emplace(ptr, Block{size, site, cls});
        if (!added) {
            // Its free went by unseen: the old block is gone.
            Remove(it->second);
            it->second = Block{size, site, cls};
        }
        live[cls] += int64_t(size);
        peak[cls] = std::max(peak[cls], live[cls]);
        const int64_t all = live[0] + live[1] + live[2];
        allPeak = std::max(allPeak, all);
        const int64_t ours = live[kClassOwn] + live[kClassLibrary];
        oursPeak = std::max(oursPeak, ours);
        if (cls != kClassDriver && sitesWanted > 0) {
            sites_[site].live += int64_t(size);
            if (ours >= snapshotAt_ + (int64_t(512) << 10)) Snapshot(ours);
        }
    }

    void Free(uint64_t ptr) {
        auto it = live_.find(ptr);
        if (it == live_.end()) {
            ++unknownFrees_;
            return;
        }
        ++frees_;
        Remove(it->second);
        live_.erase(it);
    }

    void Mark() {
        marked = true;
        for (int c = 0; c < kClasses; ++c) atMark[c] = live[c];
    }

    void Print() const {
        auto mib = [](int64_t b) { return double(b) / (1024.0 * 1024.0); };
        std::printf("heap_tally: %llu allocations, %llu frees (%llu of blocks it never saw)\n",
                    (unsigned long long)allocations_, (unsigned long long)frees_, (unsigned long long)unknownFrees_);
        for (int c = 0; c < kClasses; ++c)
            std::printf("heap_tally: %-7s peak %7.2f MiB, at the mark %7.2f MiB, at the end %7.2f MiB\n",
                        kClassNames[c], mib(peak[c]), marked ? mib(atMark[c]) : -1.0, mib(live[c]));
        std::printf("heap_tally: own + library peak %.2f MiB, all peak %.2f MiB\n", mib(oursPeak), mib(allPeak));
        for (int c = 0; c < kClasses; ++c) {
            std::printf("%s_peak_bytes %lld\n", kClassNames[c], (long long)peak[c]);
            std::printf("%s_mark_bytes %lld\n", kClassNames[c], (long long)(marked ? atMark[c] : -1));
        }
        std::printf("ours_peak_bytes %lld\n", (long long)oursPeak);
        std::printf("all_peak_bytes %lld\n", (long long)allPeak);
        // Each frame's call: one byte before its return address.
        for (const auto& s : peakSites_) {
            std::printf("site %lld", (long long)s.live);
            for (int i = 0; i < s.frames; ++i) {
                const bool known = s.module[i] != UINT32_MAX;
                const uint64_t at = known ? VirtualAddress(modules.Path(s.module[i]), s.offset[i]) - 1 : 0;
                std::printf(" %s 0x%llx", known ? modules.Path(s.module[i]).c_str() : "?", (unsigned long long)at);
            }
            std::printf("\n");
        }
    }

    std::array<int64_t, kClasses> live{}, peak{}, atMark{};
    int64_t oursPeak = 0, allPeak = 0;
    bool marked = false;

private:
    std::unordered_map<uint64_t, Block> live_;
    std::unordered_map<uint64_t, Site> sites_;
    std::vector<Site> peakSites_;
    int64_t snapshotAt_ = 0;
    uint64_t allocations_ = 0, frees_ = 0, unknownFrees_ = 0;

    // The site of frames from `from` on (none: the runtime's alone), made
    // known when new; its key.
    uint64_t NoteSite(const uint64_t* pcs, uint32_t depth, int from) {
        if (from < 0) return 0;
        const int n = std::min<int>(kSiteFrames, int(depth) - from);
        uint64_t key = 1469598103934665603ull;
        for (int i = 0; i < n; ++i) key = (key ^ pcs[from + i]) * 1099511628211ull;
        auto [it, added] = sites_.try_emplace(key);
        if (added) {
            Site& s = it->second;
            s.frames = n;
            for (int i = 0; i < n; ++i) {
                const Mapping* m = nullptr;
                modules.RoleOf(pcs[from + i], &m);
                s.module[i] = m ? m->module : UINT32_MAX;
                s.offset[i] = m ? pcs[from + i] - m->start + m->offset : pcs[from + i];
            }
        }
        return key;
    }

    void Remove(const Block& b) {
        live[b.cls] -= int64_t(b.size);
        if (b.cls != kClassDriver && sitesWanted > 0) {
            auto s = sites_.find(b.site);
            if (s != sites_.end()) s->second.live -= int64_t(b.size);
        }
    }

    void Snapshot(int64_t ours) {
        snapshotAt_ = ours;
        std::vector<Site> all;
        all.reserve(sites_.size());
        for (const auto& [pc, s] : sites_)
            if (s.live > 0) all.push_back(s);
        const std::size_t n = std::min<std::size_t>(std::size_t(sitesWanted), all.size());
        std::partial_sort(all.begin(), all.begin() + std::ptrdiff_t(n), all.end(),
                          [](const Site& a, const Site& b) { return a.live > b.live; });
        all.resize(n);
        peakSites_ = std::move(all);
    }
};

int Usage() {
    std::fprintf(stderr, "usage: heap_tally REPORT [--own PATH]... [--sites N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    Tally tally;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--own" && i + 1 < argc) {
            tally.modules.own.push_back(argv[++i]);
        } else if (a == "--sites" && i + 1 < argc) {
            tally.sitesWanted = std::max(0, std::atoi(argv[++i]));
        } else {
            return Usage();
        }
    }
    struct sigaction sa {};
    sa.sa_handler = OnMark;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGUSR1, &sa, nullptr);  // no SA_RESTART: a read waiting is woken
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0) {
        std::fprintf(stderr, "heap_tally: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    std::vector<unsigned char> buffer(std::size_t(4) << 20);
    std::size_t have = 0;
    bool saw = false;
    for (;;) {
        if (g_markAsked) {
            g_markAsked = 0;
            tally.Mark();
        }
        const ssize_t n = read(fd, buffer.data() + have, buffer.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += std::size_t(n);
        std::size_t at = 0;
        while (have - at >= sizeof(Header)) {
            Header h;
            std::memcpy(&h, buffer.data() + at, sizeof h);
            if (h.depth > 1024 || (h.kind != kHello && h.kind != kAlloc && h.kind != kFree)) {
                std::fprintf(stderr, "heap_tally: the report is damaged\n");
                return 1;
            }
            const std::size_t bytes = sizeof h + sizeof(uint64_t) * h.depth;
            if (have - at < bytes) break;
            uint64_t pcs[1024];
            std::memcpy(pcs, buffer.data() + at + sizeof h, sizeof(uint64_t) * h.depth);
            at += bytes;
            switch (h.kind) {
                case kHello:
                    tally.Hello(int(h.ptr));
                    saw = true;
                    break;
                case kAlloc:
                    tally.Alloc(h.ptr, h.size, pcs, h.depth);
                    break;
                case kFree:
                    tally.Free(h.ptr);
                    break;
            }
            if (g_markAsked) {
                g_markAsked = 0;
                tally.Mark();
            }
        }
        std::memmove(buffer.data(), buffer.data() + at, have - at);
        have -= at;
    }
    close(fd);
    if (!saw) {
        std::fprintf(stderr, "heap_tally: no report came (was the shim loaded?)\n");
        return 1;
    }
    tally.Print();
    return 0;
}
