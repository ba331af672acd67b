// Installs the resource files that ship with the application into the
// download root when the shipped set is newer than the one installed last.
//
// The shipped set comes as a start-up archive (ZIP) or as files named by a
// shipped list (path,hash,size per line; "path?tail" hands the tail to the
// writer) with packed archives among them: a packed archive is the
// concatenation of many files, and its index (path,hash,size,offset,length
// per line) tells where each one lies. An index line that reaches past the
// archive's end is an error, never a zero-padded file; an unsafe path is
// refused. Every installed file is written by temporary file and rename and
// recorded with its hash and the shipped version; the installed-shipped
// version file (in the download root) is rewritten last, so an interrupted
// installation runs again at the next start.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceList.h"

namespace boot {

// In the download root: the version of the shipped set installed last.
inline constexpr const char* kInstalledShippedVersionFile = "shipped.version";
// The text that marks packed archives in shipped paths, and what replaces
// it in the name of the archive's index.
inline constexpr const char* kArchiveMarker = ".pak";
inline constexpr const char* kIndexText = ".idx";
// The tail handed over when a shipped path has none.
inline constexpr const char* kDefaultTail = "0";

struct ShippedTask {
    ResourceListEntry entry;
    std::string tail;
};

struct InstallResult {
    bool ok = false;
    bool installed = false;  // false: the installed set was current
    EntryMap entries;        // what was written, by path
    std::string error;
};

class StartupInstaller {
public:
    // The shipped list's lines (archive indexes among them are left out).
    static std::vector<ShippedTask> ParseShippedList(std::string_view text, int64_t shippedVersion,
                                                     int* refused = nullptr);
    // The files of a packed archive into `root`; fails on a line past the end.
    static InstallResult UnpackIndex(std::string_view indexText, std::span<const uint8_t> archive,
                                     const std::string& root, int64_t shippedVersion);
    // A number as the version files hold it: the text after the first "="
    // of the first line, or the whole first line; -1 when it is none.
    static int64_t ReadVersionText(std::string_view text);
    // The installed-shipped version in `root` (0 when the file is missing).
    static int64_t InstalledShippedVersion(const std::string& root);
    // Extracts the start-up archive into `root` when `shippedVersion` is newer
    // than the installed one, then records the version.
    static InstallResult InstallArchive(const std::string& archivePath, const std::string& root,
                                        int64_t shippedVersion);
};

}  // namespace boot
