/*
 * Each test scene builds the same login scene first; two then open their screen on the result.
 */
#include "LoginScenes.h"

#include <filesystem>
#include <system_error>

#include "boot/login/LoginScene.h"
#include "features/scenes/DevData.h"

namespace app {
// The main job passes false instead, where its start-up behaviour ticks the loader.
void BuildLoginPanelScene() { boot::BuildLoginScene(features::scenes::DevSampleFolder(), true); }

void BuildServerSelectScene() {
    auto scene = boot::BuildLoginScene(features::scenes::DevSampleFolder(), true);
    boot::ShowSampleServerSelect(scene);
}

void BuildRoleCreationScene() {
    auto scene = boot::BuildLoginScene(features::scenes::DevSampleFolder(), true);
    boot::ShowRoleCreation(scene);
}

}  // namespace app
