// The start-up version check's decisions: the channel-folder mapping that
// the resource server publishes (channel key, sub-folder, optional client
// version per line) and the comparison that tells whether the start-up
// packages must be downloaded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boot {

// The sub-folder text that means "no sub-folder".
inline constexpr const char* kNoChannelFolder = "none";

// The resource folder ("/NAME") the mapping gives this channel, or none when
// no line applies. A two-field line applies only while no folder is set; a
// three-field line only to the client version named in its third field;
// later lines override earlier ones. Folder names must be one safe path
// component.
std::optional<std::string> ChannelFolderFor(std::string_view mapping, std::string_view channelKey,
                                            std::string_view currentFolder, std::string_view clientVersion);

// Line 3 of the remote version file: "key=NUMBER"; none when it does not read.
std::optional<int64_t> RemoteVersionFromFile(std::string_view text);

// The packages are needed when the installed content (the local version,
// or the shipped one without a local file) is older than the remote one.
bool PackagesNeeded(std::optional<int64_t> localVersion, int64_t shippedVersion, int64_t remoteVersion);

}  // namespace boot
