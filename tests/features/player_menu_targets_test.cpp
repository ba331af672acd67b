// The player menus' mail option as the client answers it: the player's name
// goes into Module81's compose window, which is the window the option opens.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Windows.h"
#include "features/names/FeatureNames.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"

using namespace features;

TEST(PlayerMenuTargets, TheMailOptionStartsTheComposeWindowWithThePlayersName) {
    engine::ScopedService<ui::IPlayerNamePreset> keepPreset{engine::Service<ui::IPlayerNamePreset>::Find()};
    engine::ScopedService<IModule81Compose> keepCompose{engine::Service<IModule81Compose>::Find()};
    InstallModule81Services();
    ui::IPlayerNamePreset* preset = ui::popup::NamePreset();
    ASSERT_NE(preset, nullptr);
    Module81ComposeWindow::presetRecipient.clear();
    preset->SetPresetName("阿九");
    EXPECT_EQ(Module81ComposeWindow::presetRecipient, "阿九");
    EXPECT_EQ(std::string(ui::popup::kNamingWindow), names::kModule81ComposeWindowName);
    Module81ComposeWindow::presetRecipient.clear();
}
