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

// Replaces a file atomically: the data goes to a temporary file in the same
// folder, is flushed to disk and renamed over the target, so a reader sees
// either the old or the new contents, never a mix. `mode` is the new file's
// permission bits (0600 for files that hold receipts or other secrets).
bool AtomicWriteFile(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr,
                     unsigned mode = 0644);

// Moves a stored file that no longer reads out of the way, so that the next
// save does not overwrite what may still be recovered from it: it becomes
// "NAME.unreadable-<ms since 1970>" in the same folder (with "-2", "-3", ...
// when that name is taken; an earlier copy is never replaced). Returns the
// new path, empty when the file could not be moved (the reason in `error`).
std::filesystem::path SetAsideFile(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
