#include "ResourceList.h"

#include <charconv>
#include <limits>

#include "native/Md5.h"

namespace boot {

std::string CleanLine(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\n' || c == '\r') continue;
        out += c == '\\' ? '/' : c;
    }
    return out;
}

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

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    for (const auto& part : SplitFields(path, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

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

std::string FormatLocalLine(const ResourceListEntry& e) {
    return e.Path + "," + e.Hash + "," + std::to_string(e.Size) + "," + std::to_string(e.Version) + ",\n";
}

std::string FormatLocalList(const EntryMap& entries) {
    std::string out;
    for (const auto& [path, entry] : entries) out += FormatLocalLine(entry);
    return out;
}

LocalList ReadLocalList(std::string_view text, int64_t defaultVersion) {
    LocalList out;
    for (const auto& raw : SplitFields(text, '\n')) {
        std::string line = CleanLine(raw);
        if (line.empty()) continue;
        auto f = SplitFields(line);
        ResourceListEntry e;
        e.Version = defaultVersion;
        // The written form ends with the separator: five fields, the last empty.
        const bool withVersion = f.size() >= 5;
        bool ok = f.size() >= 3 && IsSafeRelativePath(f[0]) && !f[1].empty() && ParseInt64(f[2], e.Size) &&
                  e.Size >= 0 && (!withVersion || ParseInt64(f[3], e.Version));
        if (!ok) {
            ++out.refused;
            continue;
        }
        if (!withVersion) out.needsRewrite = true;
        e.Path = f[0];
        e.Hash = f[1];
        out.entries.try_emplace(e.Path, std::move(e));
    }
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
    return more > std::numeric_limits<int64_t>::max() - total ? std::numeric_limits<int64_t>::max() : total + more;
}

}  // namespace

RemoteList ParseRemoteList(std::string_view text, int64_t version) {
    RemoteList out;
    auto rawLines = SplitFields(text, '\n');
    if (rawLines.empty()) return out;
    for (const auto& name : SplitFields(CleanLine(rawLines[0])))
        if (!name.empty()) out.groupOrder.push_back(name);
    for (size_t i = 1; i < rawLines.size(); ++i) {
        std::string line = CleanLine(rawLines[i]);
        auto f = SplitFields(line);
        if (f.size() < 5) continue;
        ResourceListEntry e;
        if (!IsSafeRelativePath(f[0]) || f[1].empty() || !ParseInt64(f[2], e.Size) || e.Size < 0) {
            ++out.refused;
            continue;
        }
        e.Path = f[0];
        e.Hash = f[1];
        e.Group = f[3];
        e.Version = version;
        out.bytesListed = AddBytes(out.bytesListed, e.Size);
        out.entries.push_back(std::move(e));
        out.lines.push_back(std::move(line));
    }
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
    q.bytesToGet = q.bytesListed;
    return q;
}

}  // namespace boot
