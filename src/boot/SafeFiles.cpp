#include "SafeFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace boot {

namespace fs = std::filesystem;

bool SyncFile(int fd) { return ::fsync(fd) == 0; }

bool EnsureFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return true;
    std::error_code ec;
    fs::create_directories(path.substr(0, slash), ec);
    return !ec;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace boot
