// The resource lists of the update: the one record every list line becomes,
// the line cleaning, the remote list (group order line, then path, hash,
// size, group, ... per file), the local list (path,hash,size,version, and an
// empty fifth field) and the comparison that turns the remote list into the
// download queue.
//
// Paths from a list are checked before anything uses them: a path that is
// absolute, has an empty, "." or ".." component, or holds a backslash (after
// cleaning), a colon or a NUL is refused. Numbers must be whole decimal
// texts; sizes are never negative. Byte counts are 64-bit.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace boot {

struct ResourceListEntry {
    std::string Path;  // relative to the download root and the resource root, "/" separated
    std::string Hash;  // content hash (lower-case MD5 hex of the file), compared as text
    int64_t Size = 0;
    std::string Group;
    int64_t Offset = 0;  // archive index only
    int64_t Length = 0;  // archive index only
    int64_t Version = 0;
};

// Entries by path.
using EntryMap = std::map<std::string, ResourceListEntry>;

// The version a local-list line of three or four fields gets.
inline constexpr int64_t kDefaultEntryVersion = 0;

// Backslashes become "/"; line feeds and carriage returns go.
std::string CleanLine(std::string_view line);
std::vector<std::string> SplitFields(std::string_view line, char separator = ',');
// See the header comment.
bool IsSafeRelativePath(std::string_view path);
bool ParseInt64(std::string_view text, int64_t& out);

// The content hash of the bytes (what the lists carry).
std::string ContentHash(std::span<const uint8_t> bytes);
std::string ContentHash(std::string_view bytes);

// Appends one local-list line: "a/b.bin,3f2c,1200,7,\n".
void AppendLocalLine(std::string& out, const ResourceListEntry& entry);
// The whole local list, one line per entry in key order.
std::string FormatLocalList(const EntryMap& entries);
// The whole local list as it is once `over` is recorded too: an entry of
// `over` in place of the one of its path (of two in `over` with one path,
// the later).
std::string FormatLocalList(const EntryMap& entries, std::span<const ResourceListEntry> over);
// A local list as read: the first line of a path wins; a line of three or
// four fields gets `defaultVersion` and marks the list for a rewrite in the
// five-field form; lines that do not read (or carry an unsafe path) are
// counted in `refused` and left out.
struct LocalList {
    EntryMap entries;
    int refused = 0;
    bool needsRewrite = false;
};
LocalList ReadLocalList(std::string_view text, int64_t defaultVersion);
// The entries of ReadLocalList with kDefaultEntryVersion.
EntryMap ParseLocalList(std::string_view text, int* refused = nullptr);

struct RemoteList {
    std::vector<std::string> groupOrder;
    std::vector<ResourceListEntry> entries;  // in line order
    std::vector<std::string> lines;          // the cleaned line of each entry
    int64_t bytesListed = 0;
    int refused = 0;  // lines of five fields or more that did not read
};
// Reads the inflated remote list; every entry gets `version`.
RemoteList ParseRemoteList(std::string_view text, int64_t version);

// The progress counters: (present + done) / (present + to get) is the
// share of the listed bytes in place.
struct DownloadQueue {
    std::vector<ResourceListEntry> entries;  // group order, then line order
    std::vector<std::string> lines;          // the remote line of each entry
    int64_t bytesListed = 0;
    int64_t bytesPresent = 0;  // present when the queue was last rebuilt (0 until then)
    int64_t bytesDone = 0;     // counted as done when the queue was made
    int64_t bytesToGet = 0;    // the divisor part
};
// A file is fetched when the downloaded entries have none for its path or
// one with another hash. The counters start with the listed bytes that need
// no download as done and every listed byte to get.
DownloadQueue BuildDownloadQueue(const RemoteList& remote, const EntryMap& downloaded);

}  // namespace boot
