// Writes the files of a ZIP archive into a folder (libzip reads the
// archive; entries with data descriptors read as any other).
//
// Every entry is written, in archive order: an empty file is written like
// any other and does not end the extraction; directory entries only create
// their folders. A name that is absolute, has a ".." or "." component, a
// backslash, a colon or a NUL is refused (counted, not written). The bytes
// actually inflated are counted against `maxTotal`; going over it ends the
// extraction with an error (a bomb), as does a damaged entry. Each file is
// written to a temporary name and renamed, so a failure leaves no half file
// under an entry's name; files completed before stay.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace boot {

struct ZipResult {
    bool ok = false;
    int written = 0;  // files written
    int refused = 0;  // entries with unsafe names
    int64_t bytes = 0;
    std::vector<std::string> files;  // the entry names written, in order
    std::string error;
};

class ZipExtractor {
public:
    static constexpr int64_t kDefaultMaxTotal = int64_t(512) << 20;

    static ZipResult ExtractFile(const std::string& archivePath, const std::string& folder,
                                 int64_t maxTotal = kDefaultMaxTotal);
    static ZipResult ExtractBytes(std::span<const uint8_t> archive, const std::string& folder,
                                  int64_t maxTotal = kDefaultMaxTotal);

    // The names of the file entries ExtractFile would write (safe names only);
    // none when the archive does not open.
    static std::optional<std::vector<std::string>> FileNames(const std::string& archivePath);

    // The files directly in the folder (sorted), none when it does not exist.
    static std::optional<std::vector<std::string>> GetFilesIfExists(const std::string& folder);
    // Bytes 1..n-1 (empty for an empty input).
    static std::vector<uint8_t> StripFirstByte(std::span<const uint8_t> bytes);
    // A byte 1 followed by the input.
    static std::vector<uint8_t> PrefixOne(std::span<const uint8_t> bytes);
};

}  // namespace boot
