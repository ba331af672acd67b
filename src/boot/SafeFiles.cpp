/*
 * Flushes, creates, moves aside, writes and reads files by path, reporting failure through return
 * values and optional error texts. The writers that replace or create a file first move a folder
 * standing at its path out of the way, since neither a rename nor an exclusive create could take
 * its place. Folder creation can list what it made, in a form the batch flush takes as its
 * folders. The only state kept between calls is the pool of flushing threads.
 */
#include "SafeFiles.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "platform/OperationQueue.h"

namespace boot {

namespace fs = std::filesystem;

bool SyncFile(int fd) { return ::fsync(fd) == 0; }

namespace {

// Counts the calling thread too, so the pool holds 15 and the caller is the sixteenth.
constexpr size_t kAtOnce = 16;

// The threads that flush beside the caller, kept for the program's life: a
// batch of files is flushed every few dozen downloads, and threads made for
// each batch cost more than the flushes of small files.
platform::OperationQueue& FlushHelpers() {
    static auto* helpers = new platform::OperationQueue(int(kAtOnce - 1));  // lives to the end of the program
    return *helpers;
}

}  // namespace

// Results come back files first, then folders, each in the order given. A path that cannot be
// opened or flushed yields false and does not stop the others.
std::vector<bool> SyncFiles(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
    const size_t count = files.size() + folders.size();
    // Chars rather than vector<bool>, whose packed bits could not be written by several threads at
    // once without a race.
    std::vector<char> ok(count, 0);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each thread claims the next index from the shared counter, so no path is flushed twice
        // and a slow one holds up only its own thread.
        for (size_t i = next++; i < count; i = next++) {
            const bool folder = i >= files.size();
            const std::string& path = folder ? folders[i - files.size()] : files[i];
            int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
            if (fd < 0) continue;
            ok[i] = (folder ? ::fsync(fd) : ::fdatasync(fd)) == 0;
            ::close(fd);
        }
    };
    std::mutex mutex;
    std::condition_variable ended;
    // Three paths take two helpers, forty take fifteen, one takes none. The zero case is apart
    // because 0 - 1 would wrap around in size_t.
    size_t helping = count == 0 ? 0 : std::min(kAtOnce, count) - 1;
    // The count is copied into all because helpers already running lower helping during this loop.
    for (size_t n = 0, all = helping; n < all; ++n)
        FlushHelpers().addOperation([&] {
            work();
            std::lock_guard lock(mutex);
            // Notifying under the lock keeps the caller from returning and destroying the
            // condition variable while it is still in use.
            if (--helping == 0) ended.notify_one();
        });
    work();
    std::unique_lock lock(mutex);
    // The helpers use this call's locals by reference, so even one that finds no work left must
    // have ended before the return.
    ended.wait(lock, [&] { return helping == 0; });
    return std::vector<bool>(ok.begin(), ok.end());
}

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folder and any missing parents: one look when it is there, a look
// and a mkdir for each folder made (outermost first into *made).
bool MakeFolder(std::string_view path, std::vector<std::string>* made) {
    const size_t end = path.find_last_not_of('/');
    if (end == std::string_view::npos) return IsFolder("/");
    const std::string folder(path.substr(0, end + 1));
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    // Only a missing folder is worth making; other errors, such as a denied permission, end the
    // attempt.
    if (errno != ENOENT) return false;
    const size_t slash = folder.rfind('/');
    // Parents come first: for "a/b/c" the call gets "a/b/", whose trailing slash is trimmed there.
    if (slash != std::string::npos && !MakeFolder(std::string_view(folder).substr(0, slash + 1), made)) return false;
    if (::mkdir(folder.c_str(), 0777) == 0) {
        if (made) made->push_back(folder);
        return true;
    }
    // Made meanwhile by another thread: fine when it is a folder.
    return errno == EEXIST && IsFolder(folder);
}

}  // namespace

// For "a/b/f.txt" this makes "a/b". A bare name or a file directly under the root needs no folder.
bool EnsureFolderOf(const std::string& path, std::vector<std::string>* made) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;
    return MakeFolder(path.substr(0, slash), made);
}

bool SetAsideFolderInPlace(const std::string& path, std::string* aside, std::string* error) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link to a folder stays where it is. Nothing to
    // move counts as success and leaves *aside untouched.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    const std::string base = path + ".unreadable-" + std::to_string(engine::Clock::NowUnixMs());
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        // RENAME_NOREPLACE: an earlier copy is never replaced.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            if (aside) *aside = name;
            return true;
        }
        // A taken name leads to the next suffix, "-2" after the bare base; any other error would
        // not be cured by a new name.
        if (errno != EEXIST) {
            if (error) *error = "cannot set the folder " + path + " aside: " + std::strerror(errno);
            return false;
        }
    }
    if (error) *error = "no free name to set the folder " + path + " aside under";
    return false;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        // A signal before any byte was written is no failure, and a short write just continues
        // from done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

bool CreateDefaultFile(const std::string& path, std::string_view bytes, std::string* error) {
    if (!SetAsideFolderInPlace(path, nullptr, error)) return false;
    if (!EnsureFolderOf(path)) {
        if (error) *error = "cannot create the folder of " + path;
        return false;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return true;  // made meanwhile: it stays as it is
        if (error) *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    const int writeErrno = errno;
    // The close comes first in the condition so that it also runs after a failed write. The
    // partial file is removed because a later call would find it and report success.
    if (::close(fd) != 0 || !written) {
        ::unlink(path.c_str());
        if (error) *error = "cannot write " + path + ": " + std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

bool WriteKeptFile(const std::string& path, std::string_view bytes, std::string* error) {
    if (!SetAsideFolderInPlace(path, nullptr, error)) return false;
    return engine::AtomicWriteFile(path, bytes, error);
}

bool WriteRedoRecord(const std::string& path, std::string_view bytes, std::string* error) {
    // An unchanged record is not written again; a missing or unreadable one compares as different.
    if (const auto held = ReadWholeFile(path); held && *held == bytes) return true;
    if (!SetAsideFolderInPlace(path, nullptr, error)) return false;
    engine::StagedWrite staged(path, bytes);
    return staged.Commit(error, false);
}

// An empty file gives an empty string, while nullopt means it could not be read.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    // A folder (or anything else) in a file's place is no file to read.
    if (!FileExists(path)) return std::nullopt;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) return std::nullopt;
        std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return data;
    } catch (const std::exception&) {
        return std::nullopt;  // a read error
    }
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace boot
