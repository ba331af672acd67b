// Module26 end to end against the development game server: the settings
// page asks for the settings when it is built, the reply lands in the game
// settings and on the page, and every change goes out as one Msg0402,
// byte for byte. A level bar click writes back only its own channel; a
// failed reply changes nothing.
#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "ModuleWindowFixture.h"
#include "features/common/EntityDisplayFilter.h"
#include "features/common/FeatureNames.h"
#include "features/common/GameSettings.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Panel.h"
#include "framework/connection/MessageHub.h"
#include "net/messages/Msg0402.h"
#include "net/messages/Msg1078.h"
#include "ui/widgets/GroupedToggle.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Music on at level 2, effects on at level 4, the automatic preset on,
// options 0, 9 and 16 set.
constexpr const char* kSettingsReply =
    "  reply Msg0403 0 settings={\"1\":1,\"2\":{\"1\":1,\"2\":2},\"3\":{\"1\":1,\"2\":4},\"4\":1,"
    "\"5\":[1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1],\"8\":0}\n";

class Module26OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        GameSettings::Reset();
        EntityDisplayFilter::Instance().Reset();
        Module26Panel::CurrentTab = 0;
        RegisterModule26();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module26Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module26Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module26Mediator::NAME);
        GameSettings::Reset();
        EntityDisplayFilter::Instance().Reset();
    }
    Module26SettingsPage* OpenSettingsPage(support::ModuleServer& server) {
        auto* panel = OpenWindow<Module26Panel>(n::kModule26PanelName);
        if (!panel) return nullptr;
        auto frame = server.WaitForFrame(n::kModule26SettingsRequest, [&] { Pump(); });
        if (!frame || !frame->payloadHex.empty()) return nullptr;
        Pump(4);
        return panel->pages.empty() ? nullptr : dynamic_cast<Module26SettingsPage*>(panel->pages[0].get());
    }
    // The save the server received next, against the record of the settings held.
    void ExpectSaved(support::ModuleServer& server, size_t count = 1) {
        net::Msg0402 expected;
        expected.settings = GameSettings::Instance().Data().ToRecord();
        auto frame = server.WaitForFrame(
            402, [&] { Pump(); }, count);
        ASSERT_TRUE(frame) << "no save";
        EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    }
};

}  // namespace

TEST_P(Module26OnTheServer, TheSettingsArriveOnThePageAndASwitchSavesThem) {
    support::ModuleServer server(
        DEVSERVER_PATH, std::string("on message 11401751\n") + kSettingsReply + "on message 402\n  expect Msg0402\n");
    Connect(server);
    support::NotificationRecorder loaded({GameSettingsNote::Loaded.Name()});
    Module26SettingsPage* page = OpenSettingsPage(server);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !loaded.entries.empty(); })) << "no settings";
    Pump(4);
    const GameSettingsData& d = GameSettings::Instance().Data();
    EXPECT_TRUE(d.RecordFlag && d.Channel1On && d.Channel2On && d.AutoLowPreset && d.Option0 && d.Option9 &&
                d.Option16);
    EXPECT_FLOAT_EQ(d.Channel2Level, 0.8f);
    // The page shows the record: switches and both bars.
    EXPECT_TRUE(page->switches[2]->GetState());
    EXPECT_TRUE(page->switches[4]->GetState());
    EXPECT_FALSE(page->switches[5]->GetState());
    EXPECT_TRUE(page->modeSwitches[0]->GetState());
    EXPECT_EQ(Module26SettingsPage::Channel1Bar->LitSteps(), 2);
    EXPECT_EQ(Module26SettingsPage::Channel2Bar->LitSteps(), 4);
    support::CompareWithGolden(GoldenDir(), "module26_settings_page", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Simple mode: options 0-3 and 11, 13-16 on, mode 1 chosen, the filter on 1.
    page->switches[3]->SetState(true);
    page->OnSwitchClick(page->switches[3]->gameObject());
    EXPECT_TRUE(d.HideOwnKindEntity && d.Option1 && d.Option3 && d.Option11 && d.Option13);
    EXPECT_FALSE(d.Option4 || d.Option12);
    EXPECT_EQ(EntityDisplayFilter::Instance().Mode, 1);
    EXPECT_EQ(d.DisplayMode, 3);
    ExpectSaved(server);
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0402 ok"}));
}

TEST_P(Module26OnTheServer, ABarClickWritesBackOnlyItsOwnChannel) {
    // The page is built while the held settings are still the defaults; the
    // server's record brings other levels.
    support::ModuleServer server(DEVSERVER_PATH, std::string("on message 11401751\n") + kSettingsReply);
    Connect(server);
    support::NotificationRecorder loaded({GameSettingsNote::Loaded.Name()});
    Module26SettingsPage* page = OpenSettingsPage(server);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !loaded.entries.empty(); }));
    Pump(2);
    page->OnLevelBarClick(Module26SettingsPage::Channel1Bar->gameObject());
    const GameSettingsData& d = GameSettings::Instance().Data();
    EXPECT_FLOAT_EQ(d.Channel1Level, 0.6f);
    EXPECT_FLOAT_EQ(d.Channel2Level, 0.8f);
    ExpectSaved(server);

    // From 1.0 a click wraps to 0: the switch and the channel go off.
    Module26SettingsPage::Channel2Bar->SetValue(1.0f);
    page->OnLevelBarClick(Module26SettingsPage::Channel2Bar->gameObject());
    EXPECT_FLOAT_EQ(d.Channel2Level, 0);
    EXPECT_FALSE(d.Channel2On);
    EXPECT_FALSE(page->switches[1]->GetState());
    EXPECT_EQ(Module26SettingsPage::Channel2Bar->LitSteps(), 0);
    ExpectSaved(server, 2);
}

TEST_P(Module26OnTheServer, AFailedSettingsReplyChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11401751\n  reply Msg0403 -2\n");
    Connect(server);
    GameSettings::Instance().Data().Option5 = true;
    support::NotificationRecorder loaded({GameSettingsNote::Loaded.Name()});
    framework::Send(AppFacade::Instance(), Module26Note::FetchSettings);
    ASSERT_TRUE(server.WaitForFrame(n::kModule26SettingsRequest, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(loaded.entries.empty());
    EXPECT_TRUE(GameSettings::Instance().Data().Option5);
    EXPECT_FALSE(GameSettings::Instance().Loaded());
}

INSTANTIATE_TEST_SUITE_P(Backends, Module26OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
