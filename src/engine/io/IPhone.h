// The phone's backup setting of the engine's iPhone class: a file or folder
// marked so is left out of the device's backups (what the downloaded
// resources are marked with, since they can be fetched again). The mark is
// the extended attribute the phone keeps for it, set on the path itself.
#pragma once

#include <string>

namespace engine {

class iPhone {
public:
    // The extended attribute that carries the mark.
    static constexpr const char* kNoBackupAttribute = "user.com.apple.MobileBackup";

    // Marks the path as excluded from backups; false, with the system's
    // reason in *error, when the mark cannot be set (the path is missing, or
    // its file system keeps no such attributes).
    static bool SetNoBackupFlag(const std::string& path, std::string* error = nullptr);
    // Whether the path carries the mark.
    static bool HasNoBackupFlag(const std::string& path);
};

}  // namespace engine
