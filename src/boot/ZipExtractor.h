// Writes the files of a ZIP archive into a folder (libzip reads the
// archive; entries with data descriptors read as any other), at once or
// entry by entry, and a few byte-array helpers.
//
// ExtractFile/ExtractBytes write every entry, in archive order: an empty
// file is written like any other and does not end the extraction;
// directory entries only create their folders. BeginExtract runs the
// entry-by-entry form (its reader, folder and current entry are
// class-wide: one at a time) to the end of the archive before it returns:
// ExtractNext takes the next entry and ExtractCurrentEntry writes it, then
// goes on; an entry whose compressed size is below 1 is left out there, and
// the extraction goes on. Both copy through a 2048-byte buffer. A name that is absolute, has a ".." or "." component, a
// backslash, a colon or a NUL is refused (counted, not written). The bytes
// actually inflated are counted against `maxTotal`; going over it ends the
// extraction with an error (a bomb), as does a damaged entry. Each file is
// written to a temporary name and renamed, so a failure leaves no half file
// under an entry's name; files completed before stay.
#pragma once

#include <cstdint>
#include <iterator>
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

    // The entry-by-entry extraction of an archive (in memory, or a file)
    // into the folder; refused while one runs.
    static ZipResult BeginExtract(std::span<const uint8_t> archive, const std::string& folder,
                                  int64_t maxTotal = kDefaultMaxTotal);
    static ZipResult BeginExtract(const std::string& archivePath, const std::string& folder,
                                  int64_t maxTotal = kDefaultMaxTotal);
    // The next entry, written by ExtractCurrentEntry; at the end the reader
    // is closed and forgotten. Nothing without a running extraction.
    static void ExtractNext();
    static void ExtractCurrentEntry();
    static bool Extracting();

    // The names of the file entries ExtractFile would write (safe names only);
    // none when the archive does not open.
    static std::optional<std::vector<std::string>> FileNames(const std::string& archivePath);

    // The files directly in the folder (sorted), none when it does not exist.
    static std::optional<std::vector<std::string>> GetFilesIfExists(const std::string& folder);
    // Bytes 1..n-1 (empty for an empty input).
    static std::vector<uint8_t> StripFirstByte(std::span<const uint8_t> bytes);
    // A byte 1 followed by the input.
    static std::vector<uint8_t> PrefixOne(std::span<const uint8_t> bytes);
    // The array's elements added to the list, in order; the list back.
    template <class T, class Array>
    static std::vector<T>& AppendAll(std::vector<T>& list, const Array& array) {
        list.insert(list.end(), std::begin(array), std::end(array));
        return list;
    }
    template <class T>
    static T PassThrough(T value) {
        return value;
    }

private:
    static ZipResult Run(void* reader, const std::string& folder, int64_t maxTotal);
};

}  // namespace boot
