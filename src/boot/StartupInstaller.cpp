#include "StartupInstaller.h"

#include <filesystem>

#include "SafeFiles.h"
#include "ZipExtractor.h"
#include "engine/io/Files.h"

namespace boot {

namespace fs = std::filesystem;

std::vector<ShippedTask> StartupInstaller::ParseShippedList(std::string_view text, int64_t shippedVersion,
                                                            int* refused) {
    std::vector<ShippedTask> out;
    int bad = 0;
    for (const auto& raw : SplitFields(text, '\n')) {
        std::string line = CleanLine(raw);
        auto f = SplitFields(line);
        if (f.size() < 3) continue;
        std::string path = f[0];
        if (path.find(kIndexText) != std::string::npos) continue;  // an archive's index
        ShippedTask t;
        t.tail = kDefaultTail;
        if (size_t q = path.rfind('?'); q != std::string::npos) {
            t.tail = path.substr(q + 1);
            path.resize(q);
        }
        if (!IsSafeRelativePath(path) || !ParseInt64(f[2], t.entry.Size) || t.entry.Size < 0) {
            ++bad;
            continue;
        }
        t.entry.Path = path;
        t.entry.Hash = f[1];
        t.entry.Version = shippedVersion;
        out.push_back(std::move(t));
    }
    if (refused) *refused = bad;
    return out;
}

InstallResult StartupInstaller::UnpackIndex(std::string_view indexText, std::span<const uint8_t> archive,
                                            const std::string& root, int64_t shippedVersion) {
    InstallResult r;
    for (const auto& raw : SplitFields(indexText, '\n')) {
        std::string line = CleanLine(raw);
        if (line.empty()) continue;
        auto f = SplitFields(line);
        if (f.size() < 5) continue;
        ResourceListEntry e;
        if (!IsSafeRelativePath(f[0]) || !ParseInt64(f[2], e.Size) || !ParseInt64(f[3], e.Offset) ||
            !ParseInt64(f[4], e.Length) || e.Offset < 0 || e.Length < 0) {
            r.error = "index line '" + line + "' does not read";
            return r;
        }
        if (e.Offset > int64_t(archive.size()) || e.Length > int64_t(archive.size()) - e.Offset) {
            r.error = "index line for " + f[0] + " reaches past the archive's end (" + std::to_string(archive.size()) +
                      " bytes)";
            return r;
        }
        e.Path = f[0];
        e.Hash = f[1];
        e.Version = shippedVersion;
        std::string_view bytes(reinterpret_cast<const char*>(archive.data()) + e.Offset, size_t(e.Length));
        std::string why;
        if (!engine::AtomicWriteFile(root + "/" + e.Path, bytes, &why)) {
            r.error = why;
            return r;
        }
        r.entries[e.Path] = e;
    }
    r.ok = true;
    r.installed = true;
    return r;
}

int64_t StartupInstaller::ReadVersionText(std::string_view text) {
    std::string line = CleanLine(SplitFields(text, '\n').front());
    if (size_t eq = line.find('='); eq != std::string::npos) line = line.substr(eq + 1);
    int64_t v = -1;
    return ParseInt64(line, v) && v >= 0 ? v : -1;
}

int64_t StartupInstaller::InstalledShippedVersion(const std::string& root) {
    auto text = ReadWholeFile(root + "/" + kInstalledShippedVersionFile);
    if (!text) return 0;
    int64_t v = ReadVersionText(*text);
    return v < 0 ? 0 : v;
}

InstallResult StartupInstaller::InstallArchive(const std::string& archivePath, const std::string& root,
                                               int64_t shippedVersion) {
    InstallResult r;
    if (InstalledShippedVersion(root) >= shippedVersion) {
        r.ok = true;
        return r;
    }
    // Each file is written by temporary name and rename (ZipExtractor).
    ZipResult z = ZipExtractor::ExtractFile(archivePath, root);
    if (!z.ok) {
        r.error = z.error;
        return r;
    }
    // Record what the archive held, with the bytes now installed.
    for (const auto& path : z.files) {
        auto bytes = ReadWholeFile(root + "/" + path);
        if (!bytes) continue;
        ResourceListEntry e;
        e.Path = path;
        e.Hash = ContentHash(*bytes);
        e.Size = int64_t(bytes->size());
        e.Version = shippedVersion;
        r.entries[path] = e;
    }
    std::string why;
    if (!engine::AtomicWriteFile(root + "/" + kInstalledShippedVersionFile, std::to_string(shippedVersion) + "\n",
                                 &why)) {
        r.error = why;
        return r;
    }
    r.ok = true;
    r.installed = true;
    return r;
}

}  // namespace boot
