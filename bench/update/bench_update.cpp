// The resource update of the development sample on a first start (an
// empty download root) against the development resource server (`devserver
// resources`, started here), and the same files fetched with libcurl in the
// same run: one reused handle, one file after another, into memory, and
// once more of the same durability as the update (DurableFetch below).
// Rounds alternate the three; the update runs on engine frames one a
// millisecond (the time from its start to the end of the start-up's update:
// every file durable, in place and recorded). One more update on frames
// paced at 30 a second, as the client runs, tells how many frames it took.
//
//   bench_update [--rounds N]
//
// Placement: a request over loopback costs what the two cores it crosses
// cost, and with the server and the fetching thread left where the
// scheduler put them, libcurl's median moved by a seventh from one program
// to the next (its CPU time for the same requests by up to twice within
// one). So each round moves the server onto one core and runs libcurl on
// another, both turning over the cores from round to round, and a program
// covers the same pairs as the last; the update runs against the server on
// the same core as the reference of its round.
//
// Each round also tells the CPU time of the process's threads for each (the
// resource server's not counted; the system's part of it apart: the
// flushes of a durable write cost most of it), and their medians come
// before the last lines, with the medians of when the update's downloads
// began, when its last file was in place and when it was over, and the CPU
// time our hasher takes over the same bytes (read from the durable
// reference's files, outside the timing). Ends with "ratio update_vs_curl
// X" (the median over the rounds, ours / in-memory reference, in wall
// time), "ratio update_vs_curl_durable X" (ours / durable reference, wall
// time) and "ratio update_cpu_vs_curl_plus_hash X" (our CPU time / the
// durable reference's plus the hashing's: what a durable update does
// beyond fetching, writing, flushing and checking the files is ours).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "../common/Placement.h"
#include "UpdateTestSupport.h"
#include "boot/ResourceList.h"
#include "boot/UpdateFlow.h"
#include "boot/UpdateNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/io/Download.h"
#include "engine/io/Gzip.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The CPU time of every thread of this process so far (user and system;
// the resource server is a process of its own and not counted).
double CpuSeconds(bool systemOnly = false) {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return (systemOnly ? 0 : s(u.ru_utime)) + s(u.ru_stime);
}

// The CPU time of a run, and the part of it the system spent for it.
struct Cpu {
    double all = 0, system = 0;
};
struct CpuMeter {
    double all = CpuSeconds(), system = CpuSeconds(true);
    Cpu Taken() const { return {CpuSeconds() - all, CpuSeconds(true) - system}; }
};

// `devserver resources` on a free port, for the life of the object.
class Server {
public:
    Server(const std::string& program, const std::string& root) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execl(program.c_str(), program.c_str(), "resources", "--port", "0", "--root", root.c_str(), nullptr);
            _exit(127);
        }
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
        char line[512];
        if (out_ && std::fgets(line, sizeof line, out_)) {
            const char* at = std::strstr(line, "127.0.0.1:");
            if (at) port_ = std::atoi(at + 10);
        }
    }
    ~Server() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        if (out_) std::fclose(out_);
    }
    int port() const { return port_; }
    // Moves every thread of the server onto one core.
    void MoveTo(int core) const {
        if (pid_ <= 0 || core < 0) return;
        const cpu_set_t one = benchsupport::CoreSet(core);
        std::error_code ec;
        for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid_) + "/task", ec))
            ::sched_setaffinity(pid_t(std::atoi(task.path().filename().c_str())), sizeof one, &one);
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    int port_ = 0;
};

size_t Sink(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
}

// The reference: every listed file, one after another, on one reused
// libcurl handle, into memory, on the given core.
double FetchWithCurl(const std::string& base, const std::vector<std::string>& paths, int core, int64_t& bytes,
                     double& cpu) {
    benchsupport::OnCore on(core);
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Sink);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    bytes = 0;
    auto start = Clock::now();
    const double cpuStart = CpuSeconds();
    for (const auto& p : paths) {
        body.clear();
        const std::string url = base + "/" + p;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        long code = 0;
        if (curl_easy_perform(easy) != CURLE_OK || curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK ||
            code != 200) {
            bytes = -1;
            break;
        }
        bytes += int64_t(body.size());
    }
    double s = Seconds(start, Clock::now());
    cpu = CpuSeconds() - cpuStart;
    curl_easy_cleanup(easy);
    return s;
}

std::vector<boot::ResourceListEntry> ListedEntries() {
    std::ifstream in(fs::path(DEVDATA_DIR) / "res" / boot::names::kRemoteList, std::ios::binary);
    std::vector<uint8_t> gz((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return boot::ParseRemoteList(engine::Gzip::DecompressText(gz), 0).entries;
}

// The CPU time of the calling thread so far.
double ThreadCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Flushes lists of files (fdatasync) and folders (fsync) on as many threads
// at once as the update flushes with (kept for the program's life, made
// before any thread is held on one core).
class FlushTeam {
public:
    static constexpr int kAtOnce = 16;
    FlushTeam() {
        for (int i = 1; i < kAtOnce; ++i) helpers_.emplace_back([this] { Help(); });
    }
    ~FlushTeam() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : helpers_) t.join();
    }
    // Every path flushed; false when one could not be.
    bool Flush(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
        std::unique_lock lock(mutex_);
        files_ = &files;
        folders_ = &folders;
        next_ = 0;
        failed_ = false;
        busy_ = kAtOnce - 1;
        ++round_;
        lock.unlock();
        wake_.notify_all();
        Work();
        lock.lock();
        ended_.wait(lock, [&] { return busy_ == 0; });
        return !failed_;
    }

private:
    void Work() {
        const size_t count = files_->size() + folders_->size();
        for (size_t i = next_++; i < count; i = next_++) {
            const bool folder = i >= files_->size();
            const std::string& path = folder ? (*folders_)[i - files_->size()] : (*files_)[i];
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
            const bool ok = fd >= 0 && (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
            if (fd >= 0) ::close(fd);
            if (!ok) failed_ = true;
        }
    }
    void Help() {
        uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            lock.unlock();
            Work();
            lock.lock();
            if (--busy_ == 0) ended_.notify_one();
        }
    }

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, ended_;
    const std::vector<std::string>* files_ = nullptr;
    const std::vector<std::string>* folders_ = nullptr;
    std::atomic<size_t> next_{0};
    std::atomic<bool> failed_{false};
    int busy_ = 0;
    uint64_t round_ = 0;
    bool stop_ = false;
};

size_t ToFile(char* data, size_t size, size_t n, void* user) {
    const int fd = *static_cast<int*>(user);
    size_t done = 0;
    while (done < size * n) {
        const ssize_t w = ::write(fd, data + done, size * n - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return 0;  // libcurl ends the transfer
        done += size_t(w);
    }
    return size * n;
}

// The folder of `path` and its missing parents; the parent of each folder
// made goes into *parents (its new entry is flushed with the next batch).
bool MakeFolders(const std::string& path, std::set<std::string>& made, std::set<std::string>& parents) {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (made.count(folder)) return true;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        if (!MakeFolders(folder, made, parents)) return false;
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return false;
        parents.insert(folder.substr(0, folder.rfind('/')));
    }
    made.insert(folder);
    return true;
}

// The reference of the same durability: the listed files one after another
// on one reused libcurl handle, each body written to TARGET.part as it
// arrives and the part renamed over TARGET; every 50 files (as the update
// records them) a thread of its own flushes the batch's files, the folders
// they went into and the parents of the folders made for them, 16 at a
// time, while the next files come; after the last file its batch, then the
// list (written to a temporary file, flushed, renamed, its folder flushed).
double DurableFetch(const std::string& base, const std::vector<boot::ResourceListEntry>& entries,
                    const std::string& root, FlushTeam& team, int core, int64_t& bytes, Cpu& cpu) {
    CURL* easy = curl_easy_init();
    int fd = -1;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &ToFile);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &fd);
    bytes = 0;
    bool failed = false;
    std::set<std::string> made, parents;
    // The batches go to the flushing thread in order, one at a time.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> batches;
    bool last = false, flushFailed = false;
    auto start = Clock::now();
    const CpuMeter meter;
    std::thread flusher([&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return last || !batches.empty(); });
            if (batches.empty()) return;
            auto batch = std::move(batches.front());
            batches.erase(batches.begin());
            lock.unlock();
            const bool ok = team.Flush(batch.first, batch.second);
            lock.lock();
            if (!ok) flushFailed = true;
        }
    });
    // The fetching thread alone is held on the round's core (the flushing
    // one, made before, runs where the scheduler puts it, as the update's).
    benchsupport::OnCore on(core);
    std::vector<std::string> files;
    std::set<std::string> folders;
    auto handOver = [&] {
        folders.insert(parents.begin(), parents.end());
        parents.clear();
        std::lock_guard lock(mutex);
        batches.emplace_back(std::exchange(files, {}), std::vector<std::string>(folders.begin(), folders.end()));
        folders.clear();
        changed.notify_one();
    };
    std::string list;
    for (const auto& e : entries) {
        const std::string target = root + "/" + e.Path, part = target + ".part";
        if (!MakeFolders(target, made, parents)) {
            failed = true;
            break;
        }
        fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::string url = base + "/" + e.Path;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        long code = 0;
        const bool ok = fd >= 0 && curl_easy_perform(easy) == CURLE_OK &&
                        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code == 200;
        struct stat st {};
        const bool written = fd >= 0 && ::fstat(fd, &st) == 0;
        if (fd >= 0 && ::close(fd) != 0) failed = true;
        fd = -1;
        if (!ok || !written || ::rename(part.c_str(), target.c_str()) != 0) {
            failed = true;
            break;
        }
        bytes += int64_t(st.st_size);
        files.push_back(target);
        folders.insert(target.substr(0, target.rfind('/')));
        list += e.Path + "," + e.Hash + "," + std::to_string(e.Size) + "," + std::to_string(e.Version) + ",\n";
        if (files.size() == size_t(boot::UpdateFlow::kSaveEvery)) handOver();
    }
    if (!files.empty() || !parents.empty()) handOver();
    {
        std::lock_guard lock(mutex);
        last = true;
        changed.notify_one();
    }
    flusher.join();
    // The list names only files on the disk: it goes after them.
    const std::string listPath = root + "/" + boot::names::kLocalList, staged = listPath + ".tmp";
    int lfd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool listed = lfd >= 0 && ToFile(list.data(), 1, list.size(), &lfd) == list.size() && ::fsync(lfd) == 0;
    if (lfd >= 0) ::close(lfd);
    if (!listed || ::rename(staged.c_str(), listPath.c_str()) != 0 || !team.Flush({}, std::vector<std::string>{root}))
        failed = true;
    double s = Seconds(start, Clock::now());
    cpu = meter.Taken();
    curl_easy_cleanup(easy);
    if (failed || flushFailed) bytes = -1;
    return s;
}

// The CPU time our hasher takes over the files of `entries` under `root`
// (read first, outside the timing).
double HashSeconds(const std::string& root, const std::vector<boot::ResourceListEntry>& entries) {
    double total = 0;
    for (const auto& e : entries) {
        std::ifstream in(root + "/" + e.Path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const double t0 = ThreadCpuSeconds();
        const std::string hash = boot::ContentHash(bytes);
        total += ThreadCpuSeconds() - t0;
        if (hash != e.Hash) return -1;
    }
    return total;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Asks the file system to place each directory made in `dir` apart from
// the others, as it places the directories at its top (ext4's "top of a
// hierarchy" flag; nothing where the file system has no such flag).
void SpreadSubdirectories(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_TOPDIR_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
}

// One update of an empty download root on engine frames, paced at 30 a
// second or not; false when it did not end complete. Each run gets a root
// of its own, made fresh: files created right after the previous run's
// were deleted would cost the file system work (its inode allocator steps
// over inodes freed moments ago) that a first start on a device does not
// face. The roots are removed after the last run, outside the timing; so
// that the next program's runs do not land among the inodes this one
// freed, the roots' directory asks for its directories to be spread over
// the disk (on this machine's ext4, without a journal, an inode freed in
// the last minutes is stepped over, one by one, for every file created in
// its group: a program started right after the last had its update take a
// seventh longer).
// When the update's phases ended, in seconds from its start: the files'
// downloads began (after the lists and the start-up's own pass), the last
// file was in place, the update was over (every file durable and recorded).
struct Phases {
    double downloads = 0, lastInPlace = 0, over = 0;
};

bool RunUpdate(const std::string& root, bool paced, double& seconds, int& frames, Cpu& cpu, Phases* phases = nullptr) {
    engine::test::Reset();
    // The application's own shipped files (no resources shipped with it,
    // this client's version): what the start-up installer reads first.
    boot::test::Ship(root + "_app");
    if (paced) engine::Engine::UseRealClock();
    boot::UpdateFlow& flow = boot::UpdateFlow::Instance();
    flow.Reset();
    boot::UpdateConfig config;
    config.downloadRoot = root;
    flow.Configure(config);
    auto start = Clock::now();
    const CpuMeter meter;
    frames = 0;
    auto driver = boot::test::StartUpdate();
    // Unpaced frames come one a millisecond (RunFrames); paced ones at the
    // clock driver's 30 a second.
    Phases seen;
    boot::test::RunFrames(driver, 120, [&] {
        ++frames;
        const double at = Seconds(start, Clock::now());
        if (seen.downloads == 0 && flow.phase() == boot::UpdateFlow::Phase::Downloading) seen.downloads = at;
        if (seen.lastInPlace == 0 && flow.QueueCount() > 0 && flow.DoneCount() == flow.QueueCount())
            seen.lastInPlace = at;
    });
    seconds = Seconds(start, Clock::now());
    seen.over = seconds;
    if (phases) *phases = seen;
    cpu = meter.Taken();
    const bool ok = driver->done() && flow.Complete();
    engine::test::Shutdown();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Some fifteen rounds (a round's wall time moves with the disk's
    // flushes), a whole number of turns over the cores.
    const std::vector<int> cores = benchsupport::AllowedCores();
    int rounds = benchsupport::RoundsOverCores(15, cores.size());
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            rounds = int(std::strtol(argv[++i], &end, 10));
            if (*end != '\0' || rounds < 1 || rounds > 1000) {
                std::fprintf(stderr, "bench_update: --rounds needs a number from 1 to 1000\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "bench_update: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    engine::Debug::SetEcho(false);
    Server server(DEVSERVER_PATH, DEVDATA_DIR);
    if (server.port() == 0) {
        std::fprintf(stderr, "bench_update: the resource server did not start\n");
        return 1;
    }
    boot::test::Session session;
    engine::Service<framework::ISessionValues>::Install(&session);
    boot::test::PointAt(session, "127.0.0.1:" + std::to_string(server.port()), "");
    const auto entries = ListedEntries();
    std::vector<std::string> paths;
    for (const auto& e : entries) paths.push_back(e.Path);
    FlushTeam team;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port()) + "/res";
    const fs::path roots = fs::temp_directory_path() / ("bench_update_" + std::to_string(::getpid()));
    fs::remove_all(roots);
    fs::create_directories(roots);
    SpreadSubdirectories(roots);
    // Removes the runs' roots on every way out.
    struct Cleanup {
        fs::path path;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } cleanup{roots};
    auto rootOf = [&](int run) { return (roots / ("run" + std::to_string(run))).string(); };
    auto curlRootOf = [&](int run) { return (roots / ("curl" + std::to_string(run))).string(); };
    std::vector<double> ratios, cpuRatios, durableRatios, cpuHashRatios;
    std::vector<double> updateCpu, curlCpu, durableCpu, hashCpu, updateSystem, durableSystem;
    std::vector<double> downloadsAt, lastInPlaceAt, overAt;
    for (int r = 0; r < rounds; ++r) {
        double ours = 0;
        Cpu oursCpu;
        int frames = 0;
        Phases phases;
        server.MoveTo(benchsupport::CoreOfRound(cores, r + int(cores.size()) / 2));
        if (!RunUpdate(rootOf(r), false, ours, frames, oursCpu, &phases)) {
            std::fprintf(stderr, "bench_update: the update did not complete\n");
            return 1;
        }
        int64_t bytes = 0;
        double refCpu = 0;
        double ref = FetchWithCurl(base, paths, benchsupport::CoreOfRound(cores, r), bytes, refCpu);
        if (bytes < 0) {
            std::fprintf(stderr, "bench_update: libcurl did not fetch every listed file\n");
            return 1;
        }
        int64_t durableBytes = 0;
        Cpu durCpu;
        const double durable =
            DurableFetch(base, entries, curlRootOf(r), team, benchsupport::CoreOfRound(cores, r), durableBytes, durCpu);
        if (durableBytes != bytes) {
            std::fprintf(stderr, "bench_update: libcurl did not write every listed file durably\n");
            return 1;
        }
        const double hash = HashSeconds(curlRootOf(r), entries);
        if (hash < 0) {
            std::fprintf(stderr, "bench_update: a file libcurl wrote does not have its listed hash\n");
            return 1;
        }
        std::printf(
            "round %d: update %.3f s (%d frames, cpu %.3f s, %.3f of it system), curl %.3f s (cpu %.3f s), durable "
            "curl "
            "%.3f s (cpu %.3f s, %.3f system), hash cpu %.3f s; %zu files, %lld bytes\n",
            r + 1, ours, frames, oursCpu.all, oursCpu.system, ref, refCpu, durable, durCpu.all, durCpu.system, hash,
            paths.size(), (long long)bytes);
        ratios.push_back(ours / ref);
        durableRatios.push_back(ours / durable);
        durableCpu.push_back(durCpu.all);
        durableSystem.push_back(durCpu.system);
        updateSystem.push_back(oursCpu.system);
        hashCpu.push_back(hash);
        if (durCpu.all + hash > 0) cpuHashRatios.push_back(oursCpu.all / (durCpu.all + hash));
        downloadsAt.push_back(phases.downloads);
        lastInPlaceAt.push_back(phases.lastInPlace);
        overAt.push_back(phases.over);
        updateCpu.push_back(oursCpu.all);
        curlCpu.push_back(refCpu);
        if (refCpu > 0) cpuRatios.push_back(oursCpu.all / refCpu);
    }
    double paced = 0;
    Cpu pacedCpu;
    int frames = 0;
    if (!RunUpdate(rootOf(rounds), true, paced, frames, pacedCpu)) {
        std::fprintf(stderr, "bench_update: the paced update did not complete\n");
        return 1;
    }
    std::printf("frames update %d (%.3f s at 30 frames a second, %zu files)\n", frames, paced, paths.size());
    // CPU time of the process's threads (the update's all of them, the
    // reference its one): less swayed by the machine's load than the wall
    // time, though not the goal.
    std::printf("cpu update %.3f s, curl %.3f s (medians), cpu update_vs_curl %.3f\n", Median(updateCpu),
                Median(curlCpu), Median(cpuRatios));
    // Writing the files durably costs the system most of both: the flushes.
    std::printf(
        "cpu durable curl %.3f s, hashing the same bytes %.3f s; system: update %.3f s, durable curl %.3f s "
        "(medians)\n",
        Median(durableCpu), Median(hashCpu), Median(updateSystem), Median(durableSystem));
    // Where the update's time goes (medians, seconds from its start): the
    // lists and the start-up's pass before the downloads, the files, the
    // last flush and record after them.
    std::printf("phases update: downloads from %.3f s, last file in place %.3f s, over %.3f s (medians)\n",
                Median(downloadsAt), Median(lastInPlaceAt), Median(overAt));
    std::printf("ratio update_vs_curl %.3f\n", Median(ratios));
    std::printf("ratio update_vs_curl_durable %.3f\n", Median(durableRatios));
    std::printf("ratio update_cpu_vs_curl_plus_hash %.3f\n", Median(cpuHashRatios));
    engine::Service<framework::ISessionValues>::Install(nullptr);
    return 0;
}
