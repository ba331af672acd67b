/*
 * Reads and writes the comma-separated resource lists and works out which listed files need
 * fetching. Both readers walk the text line by line, clean each line, split it into views and copy
 * the checked fields into entries; BuildDownloadQueue() then compares the hashes of the remote
 * entries with the downloaded ones. The views point into the cleaned line, so they are good only
 * while that line lives and is unchanged.
 */
#include "ResourceList.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "native/Md5.h"

namespace boot {

// Has to run before IsSafeRelativePath(), which refuses backslashes: "a\b.bin" passes only as
// "a/b.bin".
std::string CleanLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\n' || c == '\r') continue;
        out += c == '\\' ? '/' : c;
    }
    return out;
}

// There is at least one field, even for empty text, so callers may use front() unchecked. "a,b,"
// gives three fields, the last empty.
std::vector<std::string> SplitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

namespace {

// The fields of a line, as views into it (what SplitFields copies).
void SplitViews(std::string_view line, char separator, std::vector<std::string_view>& fields) {
    // The caller's vector is reused from line to line and keeps its capacity.
    fields.clear();
    size_t start = 0;
    while (true) {
        size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

// Calls each(line) for every '\n'-separated piece of the text (a text
// ending in '\n' has an empty last piece, as SplitFields gives).
template <class Each>
void ForEachLine(std::string_view text, Each each) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        each(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

}  // namespace

// "a/b.bin" passes; "a//b", "a/" and "a/../b" fail on an empty or ".." part. The colon test also
// keeps out drive prefixes such as "C:".
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    for (size_t start = 0;;) {
        const size_t end = path.find('/', start);
        const std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// Takes a leading minus but no plus sign or spaces; "12a" and values past 64 bits are refused. On
// failure out keeps its value, so callers preset it with their default.
bool ParseInt64(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

std::string ContentHash(std::string_view bytes) { return native::Md5Lower(bytes); }
std::string ContentHash(std::span<const uint8_t> bytes) {
    return ContentHash(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

namespace {

void AppendNumber(std::string& out, int64_t v) {
    // The longest value, -9223372036854775808, has 20 characters, so the conversion cannot run out
    // of room and its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

// The bytes of a line but its numbers.
size_t LineRoom(const ResourceListEntry& e) { return e.Path.size() + e.Hash.size() + 4 + 2 * 20; }

}  // namespace

void AppendLocalLine(std::string& out, const ResourceListEntry& e) {
    out += e.Path;
    out += ',';
    out += e.Hash;
    out += ',';
    AppendNumber(out, e.Size);
    out += ',';
    AppendNumber(out, e.Version);
    // The closing comma makes the line five fields on reading, which is how ReadLocalList() knows
    // that a version is there.
    out += ",\n";
}

std::string FormatLocalList(const EntryMap& entries) { return FormatLocalList(entries, {}); }

std::string FormatLocalList(const EntryMap& entries, std::span<const ResourceListEntry> over) {
    // The entries of `over` by path, the later of two with one path kept.
    std::vector<const ResourceListEntry*> added;
    added.reserve(over.size());
    for (const auto& e : over) added.push_back(&e);
    // Stable, so entries with one path stay in the order given and the loop below can keep the
    // last of each run: b(1), a, b(2) becomes a, b(1), b(2) and then a, b(2).
    std::stable_sort(added.begin(), added.end(),
                     [](const ResourceListEntry* a, const ResourceListEntry* b) { return a->Path < b->Path; });
    size_t kept = 0;
    for (size_t i = 0; i < added.size(); ++i) {
        if (i + 1 < added.size() && added[i + 1]->Path == added[i]->Path) continue;
        added[kept++] = added[i];
    }
    added.resize(kept);
    // A replaced path is counted twice, which merely reserves too much.
    size_t room = 0;
    for (const auto& [path, entry] : entries) room += LineRoom(entry);
    for (const auto* e : added) room += LineRoom(*e);
    std::string out;
    out.reserve(room);
    // Both in path order: one walk, an added entry in place of a recorded one of its path.
    auto at = added.begin();
    for (const auto& [path, entry] : entries) {
        while (at != added.end() && (*at)->Path < path) AppendLocalLine(out, **at++);
        if (at != added.end() && (*at)->Path == path)
            AppendLocalLine(out, **at++);
        else
            AppendLocalLine(out, entry);
    }
    while (at != added.end()) AppendLocalLine(out, **at++);
    return out;
}

LocalList ReadLocalList(std::string_view text, int64_t defaultVersion) {
    LocalList out;
    std::vector<std::string_view> f;
    ForEachLine(text, [&](std::string_view raw) {
        const std::string line = CleanLine(raw);
        if (line.empty()) return;
        SplitViews(line, ',', f);
        ResourceListEntry e;
        e.Version = defaultVersion;
        // The written form ends with the separator: five fields, the last empty.
        const bool withVersion = f.size() >= 5;
        // The count test comes first because the later tests index f; a version that does not
        // parse refuses the whole line.
        bool ok = f.size() >= 3 && IsSafeRelativePath(f[0]) && !f[1].empty() && ParseInt64(f[2], e.Size) &&
                  e.Size >= 0 && (!withVersion || ParseInt64(f[3], e.Version));
        if (!ok) {
            ++out.refused;
            return;
        }
        if (!withVersion) out.needsRewrite = true;
        e.Path = f[0];
        e.Hash = f[1];
        out.entries.try_emplace(e.Path, std::move(e));
    });
    return out;
}

EntryMap ParseLocalList(std::string_view text, int* refused) {
    LocalList list = ReadLocalList(text, kDefaultEntryVersion);
    if (refused) *refused = list.refused;
    return std::move(list.entries);
}

namespace {

// Byte totals of a list from the server: a hostile one can list sizes that
// add up past 64 bits, so the sums stop at the largest count.
int64_t AddBytes(int64_t total, int64_t more) {
    // Compares before adding, since signed overflow is undefined in C++. The total must not be
    // negative, or the subtraction itself could overflow.
    return more > std::numeric_limits<int64_t>::max() - total ? std::numeric_limits<int64_t>::max() : total + more;
}

}  // namespace

RemoteList ParseRemoteList(std::string_view text, int64_t version) {
    RemoteList out;
    std::vector<std::string_view> f;
    bool first = true;
    ForEachLine(text, [&](std::string_view raw) {
        std::string line = CleanLine(raw);
        SplitViews(line, ',', f);
        // Whatever comes first is taken as the group order, even an empty line.
        if (std::exchange(first, false)) {
            for (const auto& name : f)
                if (!name.empty()) out.groupOrder.emplace_back(name);
            return;
        }
        // Shorter lines, among them the empty piece after a final line feed, are skipped without
        // counting as refused.
        if (f.size() < 5) return;
        ResourceListEntry e;
        if (!IsSafeRelativePath(f[0]) || f[1].empty() || !ParseInt64(f[2], e.Size) || e.Size < 0) {
            ++out.refused;
            return;
        }
        e.Path = f[0];
        e.Hash = f[1];
        e.Group = f[3];
        e.Version = version;
        out.bytesListed = AddBytes(out.bytesListed, e.Size);
        out.entries.push_back(std::move(e));
        // lines and entries grow together, so one index serves both in BuildDownloadQueue(). The
        // move has to follow the copies from f, whose views point into line.
        out.lines.push_back(std::move(line));
    });
    return out;
}

DownloadQueue BuildDownloadQueue(const RemoteList& remote, const EntryMap& downloaded) {
    DownloadQueue q;
    q.bytesListed = remote.bytesListed;
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i = 0; i < remote.entries.size(); ++i) {
        const auto& e = remote.entries[i];
        auto it = downloaded.find(e.Path);
        if (it != downloaded.end() && it->second.Hash == e.Hash) continue;
        // Indices keep line order within a group and lead to both the entry and its line.
        groups[e.Group].push_back(i);
    }
    for (const auto& name : remote.groupOrder) {
        auto it = groups.find(name);
        if (it == groups.end()) continue;
        for (size_t i : it->second) {
            q.entries.push_back(remote.entries[i]);
            q.lines.push_back(remote.lines[i]);
            q.bytesToGet = AddBytes(q.bytesToGet, remote.entries[i].Size);
        }
    }
    // The bytes already present count as done; the divisor is every listed byte.
    q.bytesDone = std::max<int64_t>(0, q.bytesListed - q.bytesToGet);
    // Overwritten only after bytesDone was derived from it: with 1000 bytes listed and 300 to get,
    // bytesDone is 700 and bytesToGet ends as 1000.
    q.bytesToGet = q.bytesListed;
    return q;
}

}  // namespace boot
