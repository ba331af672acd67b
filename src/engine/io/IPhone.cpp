/*
 * Sets and reads the backup mark as a one-byte extended attribute; a path counts as marked when
 * exactly one byte comes back and its value is 1.
 */
#include "engine/io/IPhone.h"

#include <cerrno>
#include <cstring>

#include <sys/xattr.h>

namespace engine {

bool iPhone::SetNoBackupFlag(const std::string& path, std::string* error) {
    const char value = 1;
    if (::setxattr(path.c_str(), kNoBackupAttribute, &value, 1, 0) == 0) return true;
    if (error) *error = path + ": " + std::strerror(errno);
    return false;
}

bool iPhone::HasNoBackupFlag(const std::string& path) {
    char value = 0;
    return ::getxattr(path.c_str(), kNoBackupAttribute, &value, 1) == 1 && value == 1;
}

}  // namespace engine
