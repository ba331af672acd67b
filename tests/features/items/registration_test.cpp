// The program's registrations: every window registry name the code opens
// or treats specially is provided by a module, and every slot of the
// start-up table is filled.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/Modules.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemNames.h"
#include "features/module65/Module65.h"
#include "features/names/FeatureNames.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "scene/services/DevShortcuts.h"
#include "ui/popup/PopupNames.h"

using framework::AppFacade;
using framework::WindowNames;

namespace {

// One row of the list below. The name is looked up in the registry, while the other text only
// reaches the failure trace, so a missing window is reported together with the code that needs it.
struct WindowUse {
    std::string name;
    // Holds a string literal, which lives as long as the program, so the pointer stays good when
    // the rows are returned by value.
    const char* where;
    // The module that will provide the window is not written yet.
    bool pending;
};

// Every window registry name that the code opens or names, with where.
std::vector<WindowUse> WindowsTheCodeNames() {
    // The list is kept by hand, so a window name newly opened in code is checked only once it has
    // a row here. Names come from the constants of the code that uses them, not from copied text,
    // so a renamed window is followed without an edit.
    return {
        {framework::SocketClient::kCodeDialogWindow, "SocketClient::OnCodeDialogConfirmed", false},
        {framework::OpenWindowCommand::kGuideWindowName, "OpenWindowCommand (the guide window)", false},
        {features::kModule65WindowName, "Module65 (atlas first)", false},
        {features::item_names::Module88Window, "FeatureJumpDispatcher (closes the bag)", false},
        {features::ItemDetailWindow::kRegistryName, "WindowOpenHelper (the item detail window)", false},
        {features::jump_names::Module47Window, "FeatureJumpDispatcher (jump 1004)", false},
        {features::jump_names::Module53Window, "FeatureJumpDispatcher (jumps 3100-3106)", false},
        {features::names::kModule79WindowName, "Module29, Module75's record popup (the player view)", false},
        {ui::popup::kPlayerViewWindow, "the player menus' view action", false},
        {ui::popup::kNamingWindow, "the player menus' mail action", false},
        {ui::popup::kChatClosedWindows[0], "the player option popup's chat action", false},
        {ui::popup::kChatClosedWindows[1], "the player option popup's chat action", false},
        {ui::popup::kChatClosedWindows[2], "the player option popup's chat action", false},
        {ui::popup::kMenuChatClosedWindows[0], "the player action menu's chat action", false},
        {scene::DevShortcuts::kFirstWindow, "DevShortcuts (left shift and T)", false},
        {scene::DevShortcuts::kSecondWindow, "DevShortcuts (left shift and B)", false},
        {scene::DevShortcuts::kThirdWindow, "DevShortcuts (F10)", false},
    };
}

}  // namespace

// Starts from an empty registry, so a provider left by an earlier test cannot satisfy a row that
// the modules themselves do not provide.
TEST(Registration, EveryWindowNameTheCodeOpensIsProvided) {
    WindowNames::ClearForTests();
    features::RegisterModules();
    for (const WindowUse& use : WindowsTheCodeNames()) {
        // The trace lasts until the end of this pass of the loop, so it marks failures of this row
        // alone.
        SCOPED_TRACE(use.name + " from " + use.where);
        // A pending row expects the opposite result: it fails as soon as a provider appears, which
        // forces the flag to be updated. The continue is needed because the check below would
        // contradict this one.
        if (use.pending) {
            EXPECT_FALSE(WindowNames::ProviderOf(use.name))
                << "now provided: take it off the list of windows still to be written";
            continue;
        }
        EXPECT_TRUE(WindowNames::ProviderOf(use.name)) << "no module provides it";
    }
}

TEST(Registration, EveryStartupSlotIsFilled) {
    AppFacade::ClearTableForTests();
    features::RegisterModules();
    // Gaps are gathered as plain indexes instead of failing at the first one, so a single run
    // reports them all.
    std::vector<int> emptyCommands, emptyProxies;
    const auto& commands = AppFacade::CommandEntries();
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!commands[i].registerAll) emptyCommands.push_back(int(i));
    const auto& proxies = AppFacade::ProxyEntries();
    for (std::size_t i = 0; i < proxies.size(); ++i)
        if (!proxies[i]) emptyProxies.push_back(int(i));
    // The table is cleared before the expectation, so nothing registered here reaches a later
    // test. The message is built from the saved indexes and no longer needs the entries.
    AppFacade::ClearTableForTests();
    std::string missing;
    for (int i : emptyCommands) missing += " command slot " + std::to_string(i);
    for (int i : emptyProxies) missing += " proxy slot " + std::to_string(i);
    // With command slot 3 and proxy slot 5 empty, the failure reads "not filled: command slot 3
    // proxy slot 5".
    EXPECT_TRUE(missing.empty()) << "not filled:" << missing;
}
