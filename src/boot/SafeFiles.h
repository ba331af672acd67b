// Small file helpers of the resource update. Files are written with
// engine::AtomicWriteFile (engine/io/Files.h), which a crash cannot leave
// half done.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace boot {

// Flushes an open descriptor's data to the disk (fsync).
bool SyncFile(int fd);
// The whole file, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
// Creates the folders of the path up to its last "/".
bool EnsureFolderOf(const std::string& path);

}  // namespace boot
