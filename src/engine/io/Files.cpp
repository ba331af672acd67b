/*
 * Turns names relative to a root folder into paths that stay inside it, and reads, writes, lists
 * and deletes what they lead to. The methods of Files pass their name through Resolve first and
 * act on the path it returns, so the containment rules live in one place. Writes go on through
 * AtomicWriteFile, which is a StagedWrite committed at once: its constructor puts the data in a
 * temporary file next to the target, and Commit renames that over it. ReadRegularFile and
 * SetAsideFile take a plain path and skip the root check. System errors come back as text through
 * an optional error pointer.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Gives back false so that a caller can report and leave in one statement; a null error just drops
// the message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::string ErrnoText(int e) { return std::strerror(e); }

// True when `path` is `root` or lies below it (both already canonical).
bool IsWithin(const fs::path& path, const fs::path& root) {
    // Compares whole components, not characters: /data/save2 is not within /data/save, although
    // its text starts the same way.
    auto p = path.begin(), r = root.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // trailing separator of the root
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// Where `rel` below the (canonical) folder `base` really leads, following every
// symbolic link on the way, also links whose target does not exist yet.
std::optional<fs::path> RealPath(const fs::path& base, const fs::path& rel) {
    fs::path cur = base;
    std::deque<fs::path> todo(rel.begin(), rel.end());
    int links = 0;
    while (!todo.empty()) {
        fs::path part = std::move(todo.front());
        todo.pop_front();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // Since cur has no links left in it, its parent is the real parent folder, as the
            // system would walk it.
            cur = cur.parent_path();
            continue;
        }
        // A component that does not exist is no link and is simply appended, so a path about to be
        // created resolves too.
        fs::path next = cur / part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(next, ec)) && !ec) {
            if (++links > 40) return std::nullopt;  // a loop
            fs::path target = fs::read_symlink(next, ec);
            if (ec) return std::nullopt;
            // A relative target starts from cur, the folder holding the link, so cur stays as it
            // is; an absolute one starts again at the file system's root.
            if (target.is_absolute()) cur = target.root_path();
            fs::path relTarget = target.relative_path();
            // The target's components go in front of what is left, since they may hold links or
            // ".." of their own.
            todo.insert(todo.begin(), relTarget.begin(), relTarget.end());
            continue;
        }
        cur = std::move(next);
    }
    return cur;
}

// On failure out may hold the part read so far; the callers return no data then. A folder can be
// opened this way, but reading from it fails, and that error is what gets reported.
bool ReadAll(const fs::path& path, std::string& out, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, path.string() + ": " + ErrnoText(errno));
    out.clear();
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may change errno.
            int e = errno;
            ::close(fd);
            return Fail(error, path.string() + ": " + ErrnoText(e));
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const fs::path& path, std::size_t maxBytes, std::string* error) {
    auto refuse = [&](const std::string& why) -> std::optional<std::string> {
        Fail(error, why);
        return std::nullopt;
    };
    // Without O_NONBLOCK, opening a pipe waits for its writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return refuse(ErrnoText(errno));
    struct stat st {};
    // When fstat itself fails, st is still all zeros, so the reason given is "not a regular file".
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        return refuse(folder ? "it is a folder" : "it is not a regular file");
    }
    const std::string tooLarge = "it is larger than " + std::to_string(maxBytes) + " bytes";
    // Refuses by the reported size before anything is read or reserved. The loop below still
    // checks, since the size can change after this call.
    if (uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        return refuse(tooLarge);
    }
    std::string out;
    out.reserve(std::size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        // At most one byte past the limit: enough to tell a file that grew.
        const std::size_t room = std::min(sizeof buffer, maxBytes + 1 - out.size());
        ssize_t n = ::read(fd, buffer, room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return refuse(ErrnoText(e));
        }
        if (n == 0) break;
        out.append(buffer, std::size_t(n));
        if (out.size() > maxBytes) {
            ::close(fd);
            return refuse(tooLarge);
        }
    }
    ::close(fd);
    return out;
}

fs::path Files::RootPath(FileRoot root) {
    switch (root) {
        case FileRoot::Data:
            return Application::dataPath();
        case FileRoot::Persistent:
            return Application::persistentDataPath();
        case FileRoot::StreamingAssets:
            return Application::streamingAssetsPath();
        case FileRoot::TemporaryCache:
            return Application::temporaryCachePath();
    }
    // Reached only by a value outside the enum; Resolve refuses the empty path with "no root
    // folder".
    return {};
}

// Works in two passes: the first checks the text of the name, the second follows the links on
// disk. The returned path is the root with the cleaned name, links not replaced, so Delete can act
// on a link itself.
std::optional<fs::path> Files::Resolve(const fs::path& root, std::string_view name, std::string* error) {
    if (root.empty()) {
        Fail(error, "no root folder");
        return std::nullopt;
    }
    // System calls end a path at the first NUL, so they would see a shorter name than the one
    // checked here.
    if (name.find('\0') != std::string_view::npos) {
        Fail(error, "file name contains a NUL byte");
        return std::nullopt;
    }
    std::string n(name);
    // Has to come before the checks below, so that "\x" is caught as absolute and "a\..\b" is
    // split at its separators.
    std::replace(n.begin(), n.end(), '\\', '/');
    if (!n.empty() && n[0] == '/') {
        Fail(error, "absolute file name refused: " + n);
        return std::nullopt;
    }
    if (n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0]))) {
        Fail(error, "file name with a drive refused: " + n);
        return std::nullopt;
    }
    fs::path full = root;
    std::size_t start = 0;
    // With <= an empty name passes once with an empty part and gives the root itself. "a//b"
    // yields "a", "" and "b", and the empty part is skipped.
    while (start <= n.size()) {
        std::size_t end = n.find('/', start);
        if (end == std::string::npos) end = n.size();
        std::string_view part(n.data() + start, end - start);
        if (part == "..") {
            Fail(error, "file name leaving its folder refused: " + n);
            return std::nullopt;
        }
        if (!part.empty() && part != ".") full /= fs::path(std::string(part));
        start = end + 1;
    }
    // Follow symbolic links (dangling ones included) and make sure we are still inside.
    std::error_code ec;
    // The weak form accepts a root that does not exist yet; only its existing part is resolved.
    fs::path canonRoot = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) {
        Fail(error, root.string() + ": " + ec.message());
        return std::nullopt;
    }
    // For the root itself the relative path is ".", which RealPath skips, so the root counts as
    // inside.
    auto real = RealPath(canonRoot, full.lexically_relative(root));
    if (!real || !IsWithin(*real, canonRoot)) {
        Fail(error, "file name leads outside its folder: " + n);
        return std::nullopt;
    }
    return full;
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& root, std::string_view name, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return std::nullopt;
    std::string data;
    if (!ReadAll(*path, data, error)) return std::nullopt;
    return std::vector<uint8_t>(data.begin(), data.end());
}

std::optional<std::string> Files::ReadText(const fs::path& root, std::string_view name, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return std::nullopt;
    std::string data;
    if (!ReadAll(*path, data, error)) return std::nullopt;
    return data;
}

bool Files::WriteBytes(const fs::path& root, std::string_view name, const std::vector<uint8_t>& data,
                       std::string* error) {
    // Views the bytes in place without a copy; an empty vector writes an empty file.
    return WriteText(root, name, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), error);
}

bool Files::WriteText(const fs::path& root, std::string_view name, std::string_view text, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return false;
    // Names such as "" and "." resolve to the root, which cannot be a file to write.
    if (*path == root || path->filename().empty()) return Fail(error, "no file name given");
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    if (ec) return Fail(error, path->parent_path().string() + ": " + ec.message());
    return AtomicWriteFile(*path, text, error);
}

// A refused name and a failed lookup both read as false. Links are followed, so a dangling one
// does not exist here.
bool Files::Exists(const fs::path& root, std::string_view name) {
    auto path = Resolve(root, name);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool Files::IsDirectory(const fs::path& root, std::string_view name) {
    auto path = Resolve(root, name);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool Files::Delete(const fs::path& root, std::string_view name, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return false;
    std::error_code ec;
    // Compares what the paths lead to, not their text, so a link inside the root that points back
    // to it is refused too.
    if (fs::equivalent(*path, root, ec)) return Fail(error, "refusing to delete the root folder");
    // remove returns false without an error code when nothing was there. A link is removed itself,
    // not its target, and a folder with entries fails.
    if (!fs::remove(*path, ec)) return Fail(error, path->string() + ": " + (ec ? ec.message() : "no such file"));
    return true;
}

bool Files::DeleteDirectory(const fs::path& root, std::string_view name, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return false;
    std::error_code ec;
    if (fs::equivalent(*path, root, ec)) return Fail(error, "refusing to delete the root folder");
    // Looks at the entry without following it, so a link to a folder is refused; a missing name
    // gets the same message.
    if (!fs::is_directory(fs::symlink_status(*path, ec))) return Fail(error, path->string() + ": not a folder");
    fs::remove_all(*path, ec);
    if (ec) return Fail(error, path->string() + ": " + ec.message());
    return true;
}

bool Files::CreateDirectory(const fs::path& root, std::string_view name, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return false;
    std::error_code ec;
    // An existing folder is a success: only the error code is looked at, not whether something was
    // made.
    fs::create_directories(*path, ec);
    if (ec) return Fail(error, path->string() + ": " + ec.message());
    return true;
}

std::optional<std::vector<std::string>> Files::List(const fs::path& root, std::string_view name, std::string* error) {
    auto path = Resolve(root, name, error);
    if (!path) return std::nullopt;
    std::error_code ec;
    fs::directory_iterator it(*path, ec);
    if (ec) {
        Fail(error, path->string() + ": " + ec.message());
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    // An increment that fails turns the iterator into the end one, so the loop stops before its
    // own check; without this one a partial list would pass as complete.
    if (ec) {
        Fail(error, path->string() + ": " + ec.message());
        return std::nullopt;
    }
    // The directory iterator gives entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

// "NAME.tmp-PID-N": the process id of a temporary file's writer, if the name is one.
std::optional<long> WriterOfTemporary(const std::string& name) {
    // Searches from the end because the target's own name may contain ".tmp-".
    // "save.dat.tmp-4321-7" leaves the tail "4321-7" and gives 4321.
    const std::size_t at = name.rfind(".tmp-");
    if (at == std::string::npos) return std::nullopt;
    const std::string tail = name.substr(at + 5);
    const std::size_t dash = tail.find('-');
    auto digits = [](std::string_view s) {
        // Eighteen digits at most fit a 64-bit long, so the conversion below cannot overflow
        // there.
        return !s.empty() && s.size() <= 18 &&
               std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || !digits(std::string_view(tail).substr(0, dash)) ||
        !digits(std::string_view(tail).substr(dash + 1)))
        return std::nullopt;
    return std::stol(tail.substr(0, dash));
}

// Removes the temporary files of writers that no longer run, once for each
// folder in a run (a write of this run is never interrupted but by its end).
void RemoveLeftovers(const fs::path& dir) {
    static std::mutex mutex;
    static std::set<std::string> cleaned;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The folder is marked before it is scanned, so another thread arriving meanwhile goes
        // straight on. The key is the path's text: two spellings of one folder are scanned once
        // each.
        if (!cleaned.insert(dir.string()).second) return;
    }
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<long> pid = WriterOfTemporary(name);
        // Files with this process's id may belong to a write still under way on another thread.
        if (!pid || *pid == long(::getpid())) continue;
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone means it is
        // gone; a process we may not signal gives another error and keeps its file. Zero and
        // negative ids would address process groups.
        if (*pid > 0 && ::kill(pid_t(*pid), 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

void SyncFolder(const fs::path& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool AtomicWriteFile(const fs::path& path, std::string_view data, std::string* error, unsigned mode) {
    // A failure in the constructor needs no check here: Commit reports it.
    StagedWrite staged(path, data, mode);
    return staged.Commit(error);
}

StagedWrite::StagedWrite(const fs::path& path, std::string_view data, unsigned mode) : path_(path) {
    static std::atomic<unsigned> counter{0};
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    // The parents of the folders about to be made: their new entries are
    // flushed with the rename.
    for (fs::path p = dir; !p.empty() && !fs::exists(fs::symlink_status(p, ec)) && p != p.parent_path();
         p = p.parent_path())
        madeIn_.push_back(p.parent_path().empty() ? fs::path(".") : p.parent_path());
    fs::create_directories(dir, ec);
    if (ec) {
        error_ = dir.string() + ": " + ec.message();
        return;
    }
    RemoveLeftovers(dir);
    // The process id keeps other processes apart, the counter the writes of this one.
    // WriterOfTemporary parses this form, so the two must change together.
    std::string tmp = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes an existing file of that name an error instead of writing into it.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_t(mode));
    if (fd < 0) {
        error_ = tmp + ": " + ErrnoText(errno);
        return;
    }
    ::fchmod(fd, mode_t(mode));  // whatever the umask; the file is new and ours
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            error_ = tmp + ": " + ErrnoText(e);
            return;
        }
        // write may take fewer bytes than asked, so the rest is sent in the next round.
        p += n;
        left -= size_t(n);
    }
    // The descriptor is closed whether or not the flush worked.
    int syncFailed = ::fsync(fd) != 0 ? errno : 0;
    int closeFailed = ::close(fd) != 0 ? errno : 0;
    // A failed flush or close may mean the data never reached the disk, so the file is dropped
    // before it could replace a good target.
    if (syncFailed != 0 || closeFailed != 0) {
        ::unlink(tmp.c_str());
        error_ = tmp + ": " + ErrnoText(syncFailed != 0 ? syncFailed : closeFailed);
        return;
    }
    // Set only once the file is complete: after each earlier return tmp_ is empty and the
    // destructor has nothing to remove.
    tmp_ = std::move(tmp);
}

StagedWrite::~StagedWrite() {
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
}

bool StagedWrite::Commit(std::string* error, bool flushFolder) {
    if (!error_.empty()) return Fail(error, error_);
    if (tmp_.empty()) return Fail(error, path_.string() + ": already committed");
    // Cleared before the rename, so the destructor leaves the name alone and a second Commit ends
    // at the check above.
    const std::string tmp = std::exchange(tmp_, {});
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        // Kept as well, so that ok() turns false and a later Commit gives this reason again.
        error_ = path_.string() + ": " + ErrnoText(e);
        return Fail(error, error_);
    }
    if (!flushFolder) return true;
    // Make the rename itself durable, and the folders made for it.
    fs::path dir = path_.parent_path();
    if (dir.empty()) dir = ".";
    SyncFolder(dir);
    for (const auto& parent : madeIn_) SyncFolder(parent);
    return true;
}

std::filesystem::path SetAsideFile(const std::filesystem::path& path, std::string* error) {
    const std::string base = path.string() + ".unreadable-" + std::to_string(Clock::NowUnixMs());
    // The first try uses the plain name, the following ones end in "-2" up to "-999".
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        // link() fails when the name exists: no earlier copy is replaced,
        // even by another process setting the same file aside.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        // Only a taken name is worth another try; other errors, such as a missing source, would
        // come back for the next name too.
        if (errno != EEXIST) {
            if (error) *error = std::strerror(errno);
            return {};
        }
    }
    if (error) *error = "no free name to set the file aside under";
    return {};
}

}  // namespace engine
