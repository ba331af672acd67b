#include "LoginScenes.h"

#include <filesystem>
#include <system_error>

#include "boot/login/LoginScene.h"

namespace app {
namespace {

std::filesystem::path DevSampleFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().parent_path() / "data" / "dev";
}

}  // namespace

void BuildLoginPanelScene() { boot::BuildLoginScene(DevSampleFolder(), true); }

void BuildServerSelectScene() {
    auto scene = boot::BuildLoginScene(DevSampleFolder(), true);
    boot::ShowSampleServerSelect(scene);
}

void BuildRoleCreationScene() {
    auto scene = boot::BuildLoginScene(DevSampleFolder(), true);
    boot::ShowRoleCreation(scene);
}

}  // namespace app
