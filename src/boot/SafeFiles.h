// Small file helpers of the resource update. Files are written with
// engine::AtomicWriteFile (engine/io/Files.h), which a crash cannot leave
// half done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace boot {

// Writes all the bytes to an open descriptor (short writes continued).
bool WriteAll(int fd, const void* data, size_t size);
// Flushes an open descriptor's data to the disk (fsync).
bool SyncFile(int fd);
// Flushes the files' data to the disk, several at once (their flushes share
// the disk's cache flushes), and the folders' entries (fsync of the folder):
// ok[i] tells whether file i was flushed, ok[files.size() + j] whether
// folder j was.
std::vector<bool> SyncFiles(const std::vector<std::string>& files, const std::vector<std::string>& folders = {});
// The whole file, or none when it cannot be read (or is no regular file).
std::optional<std::string> ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
// Creates the folders of the path up to its last "/"; the folders it made,
// outermost first, are added to *made (their entries are not flushed).
bool EnsureFolderOf(const std::string& path, std::vector<std::string>* made = nullptr);
// A folder standing where a kept file belongs (a download, a list, the
// marker) is moved out of the way, as an unreadable file is: it becomes
// "NAME.unreadable-<ms since 1970>" beside it (an existing name is never
// replaced). True when nothing is in the way any more; the new name in
// *aside when one was made.
bool SetAsideFolderInPlace(const std::string& path, std::string* aside = nullptr, std::string* error = nullptr);
// A file whose contents are its default (an empty list, version "0"),
// created when it is missing, with a folder in its place set aside first.
// It is not flushed: a power cut that loses or empties it loses nothing, as
// the next start reads a missing or empty file as that default and makes it
// again.
bool CreateDefaultFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// engine::AtomicWriteFile of a file the update keeps (a list, a marker, a
// version), with a folder in its place set aside first.
bool WriteKeptFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// A record whose loss only has the next start do its work again (a version
// the start-up compares, which reads as 0 when missing or cut short): written
// as WriteKeptFile writes it (a flushed temporary file renamed over the
// record, so it holds the old or the new text, whole), but the rename is
// left to the file system's next commit instead of a flush of the folder;
// after a power cut it may hold the text before, and the next start redoes
// what that text asks. A record that already holds the bytes is left as it
// is (it reads the same, lost or not).
bool WriteRedoRecord(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace boot
