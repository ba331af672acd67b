// Writes that a crash cannot leave half done: the bytes go to NAME.tmp, are
// flushed to the disk, and the temporary file is renamed over NAME (the
// folder is created when missing). A failure removes the temporary file and
// leaves NAME as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace boot {

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// Flushes an open descriptor's data to the disk (fsync).
bool SyncFile(int fd);
// The whole file, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
// Creates the folders of the path up to its last "/".
bool EnsureFolderOf(const std::string& path);

}  // namespace boot
