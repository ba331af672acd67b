#include "features/scenes/DevData.h"

#include <system_error>

namespace features::scenes {

std::filesystem::path DevSampleFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().parent_path() / "data" / "dev";
}

}  // namespace features::scenes
