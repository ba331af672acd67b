// Files under the data roots (data, persistent, streaming assets, cache).
//
// A name is always relative to its root and can never leave it: absolute
// names, drive prefixes, ".." components, NUL bytes and names that reach
// outside through a symbolic link are refused. Backslashes count as
// separators; empty and "." components are skipped ("" names the root).
// Operations report failure by their result and, when given, a message in
// `error`; they never throw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FileRoot { Data, Persistent, StreamingAssets, TemporaryCache };

class Files {
public:
    // The root's folder as the application reports it (persistent and cache
    // folders are created on demand).
    static std::filesystem::path RootPath(FileRoot root);

    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view name,
                                                        std::string* error = nullptr);

    static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& root, std::string_view name,
                                                         std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::filesystem::path& root, std::string_view name,
                                               std::string* error = nullptr);
    // Writes are atomic (temporary file, then rename) and create missing folders.
    static bool WriteBytes(const std::filesystem::path& root, std::string_view name, const std::vector<uint8_t>& data,
                           std::string* error = nullptr);
    static bool WriteText(const std::filesystem::path& root, std::string_view name, std::string_view text,
                          std::string* error = nullptr);
    static bool Exists(const std::filesystem::path& root, std::string_view name);
    static bool IsDirectory(const std::filesystem::path& root, std::string_view name);
    // Deletes a file (or an empty folder). Deleting what is not there fails.
    static bool Delete(const std::filesystem::path& root, std::string_view name, std::string* error = nullptr);
    // Deletes a folder with everything in it.
    static bool DeleteDirectory(const std::filesystem::path& root, std::string_view name, std::string* error = nullptr);
    static bool CreateDirectory(const std::filesystem::path& root, std::string_view name, std::string* error = nullptr);
    // Names of the entries of a folder, sorted.
    static std::optional<std::vector<std::string>> List(const std::filesystem::path& root, std::string_view name = {},
                                                        std::string* error = nullptr);
};

// Reads a whole file given on a command line or by a user: only a regular
// file of at most `maxBytes` bytes. A folder, a device (/dev/zero), a pipe or
// a socket is refused without reading (a pipe is opened without waiting for
// a writer), as is a larger file; the reason ("it is a folder", "it is not a
// regular file", "it is larger than N bytes", the system's error) goes to
// `error`.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* error = nullptr);

// Replaces a file atomically, the one way the client writes a file that
// must survive a crash: the data goes to a temporary file in the same
// folder ("NAME.tmp-PID-N"), is flushed to disk and renamed over the target,
// and the folder is flushed too, so a reader sees either the old or the new
// contents, never a mix, and a completed write survives a power cut. A
// missing folder is created (and its entry flushed with the rename). Temporary files that a killed run left in the
// folder (their process is gone) are removed by the first write into it.
// `mode` is the new file's permission bits (0600 for files that hold
// receipts or other secrets). A failure leaves the target as it was and no
// temporary file.
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr,
                     unsigned mode = 0644);

// AtomicWriteFile in two steps, for a writer that flushes other files at the
// same time and may replace the target only once those are on the disk as
// well: the constructor writes and flushes the temporary file (ok() tells
// whether it could), Commit() renames it over the target and flushes the
// folder. A staged write that is not committed removes its temporary file
// when it goes, and the target stays as it was.
class StagedWrite {
public:
    StagedWrite(const std::filesystem::path& path, std::string_view data, unsigned mode = 0644);
    ~StagedWrite();
    StagedWrite(const StagedWrite&) = delete;
    StagedWrite& operator=(const StagedWrite&) = delete;

    bool ok() const { return error_.empty(); }
    // Why the write failed (empty while it has not).
    const std::string& error() const { return error_; }
    // Replaces the target; false (the reason in *error) when the write had
    // failed or the rename fails. Once only. Without `flushFolder` the
    // rename is not flushed itself: after a power cut the target may still
    // hold its old contents (whole), until a later flush of the folder or
    // the file system's next commit.
    bool Commit(std::string* error = nullptr, bool flushFolder = true);

private:
    std::filesystem::path path_;
    std::vector<std::filesystem::path> madeIn_;  // the parents of the folders made for it
    std::string tmp_;                            // the temporary file, empty once renamed or removed
    std::string error_;
};

// Moves a stored file that no longer reads out of the way, so that the next
// save does not overwrite what may still be recovered from it: it becomes
// "NAME.unreadable-<ms since 1970>" in the same folder (with "-2", "-3", ...
// when that name is taken; an earlier copy is never replaced). Returns the
// new path, empty when the file could not be moved (the reason in `error`).
std::filesystem::path SetAsideFile(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
