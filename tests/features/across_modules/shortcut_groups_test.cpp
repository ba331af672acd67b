// The shortcut table against the windows that show it: every window that
// puts a bar beside itself finds its own button in the group it names, and
// the buttons of the plain groups open windows the registry knows.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "features/items/ItemGridWindow.h"
#include "features/module100/Module100Names.h"
#include "features/module21/Module21Names.h"
#include "features/module29/Module29Names.h"
#include "features/module31/Module31Names.h"
#include "features/module41/Module41Names.h"
#include "features/module49/Module49Names.h"
#include "features/module52/Module52Names.h"
#include "features/module53/Module53Names.h"
#include "features/module59/Module59Names.h"
#include "features/module73/Module73Names.h"
#include "features/module74/Module74Names.h"
#include "features/module75/Module75Names.h"
#include "features/module78/Module78Names.h"
#include "features/module81/Module81Names.h"
#include "features/module85/Module85Names.h"
#include "features/module92/Module92Shared.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/popup/PopupNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowShortcutBar.h"

namespace {

namespace n = features::names;
using ui::WindowShortcutBar;

bool InGroup(int32_t group, const std::string& window) {
    for (const auto& [label, name] : (*WindowShortcutBar::groups)[std::size_t(group)])
        if (name == window) return true;
    return false;
}

TEST(ShortcutGroups, EveryWindowFindsItsOwnButton) {
    ui::GameGlobals::StaticInit();
    WindowShortcutBar::BuildTable();
    struct Case {
        int32_t group;
        std::string window;
    } cases[] = {
        {6, features::ItemGridWindow::kRegistryName},
        {6, features::Module04Start::kWindowName},
        {6, n::kModule59WindowName},
        {6, n::kModule38WindowName},
        {8, features::Module92Data::ShopKey1},  // the main shop, once its list came
        {8, features::Module92Data::ShopKey2},  // the shop window's default
        {9, n::kModule78WindowName},
        {9, "Module93Window"},
        {9, n::kModule73WindowName},
        {9, n::kModule74WindowName},
        {9, n::kModule100WindowName},
        {9, n::kModule49WindowName},
        {10, n::kModule95WindowName},
        {10, n::kModule75WindowName},
        {10, n::kModule81MailboxWindowName},
        {10, n::kModule29WindowName},
        {10, n::kModule52WindowName},
        {15, n::kModule41WindowName},
        {16, n::kModule53WindowName},
        {16, n::kModule21WindowName},
        {16, n::kModule85ModelWindowName},
        {17, n::kModule30WindowName},
        {17, n::kModule31WindowName},
    };
    for (const Case& c : cases) EXPECT_TRUE(InGroup(c.group, c.window)) << c.window << " in group " << c.group;

    // The buttons of the plain groups open their windows by registry name.
    const auto& registered = ui::ComponentRegistry::TableClasses();
    for (int32_t group : {6, 9, 10, 15, 16, 17})
        for (const auto& [label, window] : (*WindowShortcutBar::groups)[std::size_t(group)])
            EXPECT_TRUE(std::find(registered.begin(), registered.end(), window) != registered.end())
                << window << " of group " << group << " is no registered window";
    WindowShortcutBar::ResetStatics();
}

// In the development data every button of the plain bars (the character
// window's and the friends window's among them) is a feature the tip table
// knows: open (no tip), or closed with the tip a tap shows. A window the
// table leaves out is closed, and its tap did nothing and said nothing; only
// the two windows the server's messages open (Module31's and Module85's) are
// left to them.
TEST(ShortcutGroups, ThePlainBarsButtonsAreOpenOrSayWhyInTheDevelopmentData) {
    ui::GameGlobals::StaticInit();
    WindowShortcutBar::BuildTable();
    const framework::JsonValue tips = framework::Json::Deserialize(
        features::test::DevConfigText(std::string(ui::globals_names::kTipTableName) + ".json.gz"));
    ASSERT_TRUE(tips.IsObject());
    for (int32_t group : {6, 9, 10, 15, 16, 17})
        for (const auto& [label, window] : (*WindowShortcutBar::groups)[std::size_t(group)])
            if (window != n::kModule30WindowName && window != n::kModule85OpenedFeature)
                EXPECT_TRUE(tips.AsObject().Contains(window))
                    << window << " of group " << group << " is no feature of the tip table";
    WindowShortcutBar::ResetStatics();
}

// The revive popup's link opens the shop, a window the registry knows.
TEST(WindowLinks, TheRevivePopupsLinkOpensARegisteredWindow) {
    const auto& registered = ui::ComponentRegistry::TableClasses();
    EXPECT_NE(std::find(registered.begin(), registered.end(), ui::popup::kReviveLinkedWindow), registered.end());
}

}  // namespace
