#include "LoginScenes.h"

#include <filesystem>
#include <system_error>

#include "DevData.h"
#include "boot/login/LoginScene.h"

namespace app {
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
