// The player menus' actions as the client answers them: the mail option's
// player name goes into Module81's compose window, which is the window the
// option opens; the chat, view, team, group and exchange actions reach the
// modules that hear them.
#include <string>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/Service.h"
#include "features/chat/ChatLists.h"
#include "features/chat/ChatNames.h"
#include "features/chat/ChatProxy.h"
#include "features/module22/Module22.h"
#include "features/module34/Module34.h"
#include "features/module65/Module65.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module79/Module79.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Windows.h"
#include "features/module97/Module97Data.h"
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

// The player menus' actions reach the modules that answer them: each name
// the menus send or open is the receiving module's own.
TEST(PlayerMenuTargets, TheMenusSendAndOpenUnderTheReceivingModulesNames) {
    struct Case {
        std::string sent, heard;
    };
    const Case cases[] = {
        {ui::popup::kOption7Notification, Module97Note::SendMsg0192.Name()},
        {ui::popup::kOption8Notification, Module97Note::SendMsg0193.Name()},
        {ui::popup::kConfirm7Notification, Module22Request::Send0802},
        {ui::popup::kConfirm8Notification, Module22Request::Send0803},
        {ui::popup::kOption11Notification, Module34Note::Invite.Name()},
        {ui::popup::kPlayerViewWindow, names::kModule79WindowName},
        {ui::popup::kChatClosedWindows[0], names::kModule43WindowName},
        {ui::popup::kChatClosedWindows[1], names::kModule46WindowName},
        {ui::popup::kChatClosedWindows[2], kModule65WindowName},
        {ui::popup::kMenuChatClosedWindows[0], names::kModule75WindowName},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sent, c.heard);
}

// The chat action opens the chat's conversation with the player, and the
// view action writes the player view's target.
TEST(PlayerMenuTargets, TheChatAndViewActionsReachTheChatAndThePlayerView) {
    InstallChatServices();
    InstallModule79Services();
    support::NotificationRecorder notes({chat_names::kOpenPrivateChat});
    ASSERT_NE(ui::popup::PrivateChat(), nullptr);
    ui::popup::PrivateChat()->ChatWith("阿九", "900001");
    const ChatEntry* entry = notes.Last<ChatEntry>(chat_names::kOpenPrivateChat);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "阿九");
    EXPECT_EQ(entry->idText, "900001");
    ui::SharedPlayerTarget::Set(900001, 3);
    EXPECT_EQ(PlayerViewTarget::TargetId, 900001);
    EXPECT_EQ(PlayerViewTarget::ViewKind, 3);
    PlayerViewTarget::Reset();
}
