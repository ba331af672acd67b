#include "VersionChecker.h"

#include "ResourceList.h"

namespace boot {

std::optional<std::string> ChannelFolderFor(std::string_view mapping, std::string_view channelKey,
                                            std::string_view currentFolder, std::string_view clientVersion) {
    std::optional<std::string> result;
    for (const auto& raw : SplitFields(mapping, '\n')) {
        auto f = SplitFields(CleanLine(raw));
        if (f.size() != 2 && f.size() != 3) continue;
        if (f[0] != channelKey) continue;
        bool applies = f.size() == 2 ? (currentFolder.empty() && !result) : f[2] == clientVersion;
        if (!applies || f[1] == kNoChannelFolder) continue;
        if (!IsSafeRelativePath(f[1]) || f[1].find('/') != std::string::npos) continue;
        result = "/" + f[1];
    }
    return result;
}

std::optional<int64_t> RemoteVersionFromFile(std::string_view text) {
    auto lines = SplitFields(text, '\n');
    if (lines.size() < 3) return std::nullopt;
    auto parts = SplitFields(CleanLine(lines[2]), '=');
    int64_t v = -1;
    if (parts.size() < 2 || !ParseInt64(parts[1], v)) return std::nullopt;
    return v;
}

bool PackagesNeeded(std::optional<int64_t> localVersion, int64_t shippedVersion, int64_t remoteVersion) {
    return localVersion.value_or(shippedVersion) < remoteVersion;
}

}  // namespace boot
