// The fixture of Module99's tests against the development game server: the
// module registered with its proxy and command, the notices it shows, and
// the tab list the server replies.
#pragma once

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Transform.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99ActivityPanel.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99MilestonePanel.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "net/messages/Msg0257.h"
#include "net/messages/Msg0270.h"
#include "net/messages/Msg0457.h"
#include "net/messages/Msg1056.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

// Gives a test a running module, an opened window and a record of notices. Open connects, opens
// the window and pumps until the tab request reaches the server; the reply may still be on its way
// when it returns, so tests wait for the tab names before switching tabs. Module99Data is static
// and outlives a test, so it is reset both on registering and on unregistering.
struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// The TEST_P cases of several files belong to this one suite, and it is instantiated once, in
// e2e_module99.cpp.
class Module99OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {n::kModule99BoardTable, n::kModule99TabOrderTable, n::kModule99MilestoneTable, n::kModule99EntryTab,
                ui::ItemUtil::kItemTable};
    }
    void Register() override {
        Module99Data::ResetForTests();
        RegisterModule99();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module99Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module99Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module99Mediator::NAME);
        Module99Data::ResetForTests();
    }
    // Returns null if the window does not open, so callers assert on it first. A missing tab
    // request fails the test but still returns the window.
    Module99Window* Open(support::ModuleServer& server) {
        Connect(server);
        auto* window = OpenWindow<Module99Window>(n::kModule99WindowName);
        if (!window) return nullptr;
        auto tabs = server.WaitForFrame(n::kModule99TabsCommand, [&] { Pump(); });
        EXPECT_TRUE(tabs) << "no tab request";
        if (tabs) EXPECT_EQ(tabs->payloadHex, "");
        return window;
    }
    Notices notices_;
    // Holds a pointer to notices_, so it is declared after it and destroyed before it.
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

// Sent out of display order on purpose: the order table puts the board first.
inline const char* kTabs =
    "on message kModule99TabsCommand\n"
    "  reply Msg0445 0 names=[\"Module99Activities\",\"Module99Entries\",\"Module99Board\"]\n";
