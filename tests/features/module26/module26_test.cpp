// Module26's proxy: the settings reply replaces the held settings (a short
// list leaves them), the status reply's windows in their order and the
// periodic action values it stores.
#include "features/module26/Module26.h"

#include <memory>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "features/module26/Module26Names.h"
#include "features/names/FeatureNames.h"
#include "features/settings/GameSettings.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0403.h"
#include "net/messages/Msg0469.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1078.h"
#include "ui/autoplay/PeriodicActionService.h"

using namespace features;
namespace n = features::names;

namespace {

// The proxy writes into process-wide state (the held settings and the periodic action store), so
// each test starts with that state cleared and with a proxy of its own.
class Module26ProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::MessageHub::Clear();
        framework::AppFacade::Reset();
        GameSettings::Reset();
        ui::PeriodicActionStore::PendingCount = 0;
        ui::PeriodicActionStore::ServerValue = 0;
        // Made last, after the hub and the facade are emptied, so nothing its constructor may set
        // up there is wiped again.
        proxy = std::make_shared<Module26Proxy>();
    }
    void TearDown() override {
        proxy.reset();
        GameSettings::Reset();
        framework::MessageHub::Clear();
        framework::AppFacade::Reset();
    }
    std::shared_ptr<Module26Proxy> proxy;
};

// Builds a reply with the given number of options, all 1, and channel 1 at level1. The number
// decides whether the proxy takes the reply: 17 options are enough, 10 are too few.
std::unique_ptr<net::Msg0403> SettingsReply(size_t options, int32_t level1) {
    auto m = std::make_unique<net::Msg0403>();
    m->settings = std::make_unique<net::Msg1078>();
    m->settings->channel1 = std::make_unique<net::Msg1029>();
    m->settings->channel1->first = 1;
    m->settings->channel1->second = level1;
    m->settings->options.assign(options, 1);
    return m;
}

// Keeps the order in which the requests were sent; a notification whose body is not an open
// request is passed over.
std::vector<std::string> OpenedWindows(const support::NotificationRecorder& r) {
    std::vector<std::string> out;
    for (const auto& e : r.entries)
        if (const auto* req = e.body.TryAs<framework::WindowOpenRequest>()) out.push_back(req->windowName);
    return out;
}

}  // namespace

TEST_F(Module26ProxyTest, ASettingsReplyReplacesTheSettingsAndAShortOneLeavesThem) {
    support::NotificationRecorder loaded({GameSettingsNote::Loaded.Name()});
    // Differs from the 3 expected below, so the check can tell replaced settings from settings
    // that were only updated in part.
    GameSettings::Instance().Data().DisplayMode = 1;
    proxy->OnSettingsReply(*SettingsReply(17, 4));
    const GameSettingsData& d = GameSettings::Instance().Data();
    EXPECT_EQ(d.DisplayMode, 3);  // client-only values start again
    EXPECT_FLOAT_EQ(d.Channel1Level, 0.8f);
    EXPECT_TRUE(d.Option16);
    ASSERT_EQ(loaded.entries.size(), 1u);
    // The notification carries the very object GameSettings holds, not a copy with equal values.
    EXPECT_EQ(*loaded.Last<GameSettingsPtr>(GameSettingsNote::Loaded.Name()), GameSettings::Instance().Shared());

    // Level 1 differs from the 4 already held, so the unchanged 0.8 shows that a short reply's
    // channel level is not taken either.
    proxy->OnSettingsReply(*SettingsReply(10, 1));
    EXPECT_FLOAT_EQ(GameSettings::Instance().Data().Channel1Level, 0.8f);
    EXPECT_EQ(loaded.entries.size(), 1u);
}

TEST_F(Module26ProxyTest, TheStatusReplyOpensItsWindowsInOrder) {
    // The windows are not opened here, only asked for.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder opened({framework::kWindowOpen.Name()});
    net::Msg0469 m;
    m.windowBlock = 1;
    m.firstWindowFlag = 1;
    m.secondWindowFlag = 1;
    proxy->OnStatusReply(m);
    // Both window flags are set, yet a nonzero windowBlock holds back every request.
    EXPECT_TRUE(OpenedWindows(opened).empty());

    // The two window flags are still set from above. With both of them set only the first window
    // is asked for, and the panel follows it.
    m.windowBlock = 0;
    m.panelFlag = 1;
    proxy->OnStatusReply(m);
    EXPECT_EQ(OpenedWindows(opened), (std::vector<std::string>{n::kModule26FirstStatusWindow, n::kModule26PanelName}));
    EXPECT_TRUE(GameSettings::Instance().Data().PanelRequested);
}

TEST_F(Module26ProxyTest, ThePendingCountChangesOnlyForZeroOrMore) {
    support::NotificationRecorder pending({Module26Note::PendingChanged.Name()});
    net::Msg0469 m;
    m.windowBlock = 1;
    m.pendingCount = 3;
    m.serverValue = 9;
    proxy->OnStatusReply(m);
    EXPECT_EQ(ui::PeriodicActionStore::PendingCount, 3);
    // A negative count leaves the stored 3 alone, but the server value of the same message is
    // still taken.
    m.pendingCount = -1;
    m.serverValue = 11;
    proxy->OnStatusReply(m);
    EXPECT_EQ(ui::PeriodicActionStore::PendingCount, 3);
    EXPECT_EQ(ui::PeriodicActionStore::ServerValue, 11);
    m.pendingCount = 0;
    proxy->OnStatusReply(m);
    EXPECT_EQ(ui::PeriodicActionStore::PendingCount, 0);
    // Three replies give two notifications, as the one with -1 sends none. The body says whether
    // anything is pending: true for 3, false for 0.
    ASSERT_EQ(pending.entries.size(), 2u);
    EXPECT_EQ(*pending.entries[0].body.TryAs<bool>(), true);
    EXPECT_EQ(*pending.entries[1].body.TryAs<bool>(), false);
}
