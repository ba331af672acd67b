// Module26 end to end against the development game server: the settings
// page asks for the settings when it is built, the reply lands in the game
// settings and on the page, and every change goes out as one Msg0402,
// byte for byte. A level bar click writes back only its own channel; a
// failed reply changes nothing.
#include "../../support/DevResources.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module26/Module26.h"
#include "features/module26/Module26Names.h"
#include "features/module26/Module26Panel.h"
#include "features/names/FeatureNames.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/GameSettings.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0386.h"
#include "net/messages/Msg0402.h"
#include "net/messages/Msg1073.h"
#include "net/messages/Msg1078.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/text/UILabel.h"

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

TEST_P(Module26OnTheServer, TheCategoryPageListsTheFirstCategorysEntries) {
    support::DevResources resources;  // the icons, the panel's art and the stars
    features::test::SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::ModuleServer server(DEVSERVER_PATH, "on message 11401751\n");
    Connect(server);
    framework::ConfigTables::Instance().SetTableForTests(
        n::kGameSettingsTable,
        framework::Json::Deserialize(
            R"({"1":{"icon":"c1","entries":[{"name":"每日任务","target":"Module24Window","stars":3,"level":0},)"
            R"({"name":"坐骑培养","target":"Module28Window","stars":2,"level":0},)"
            R"({"name":"高阶试炼","target":"Module27Window","stars":5,"level":90}]},)"
            R"("2":{"icon":"c2","entries":[]},"3":{"icon":"c3","entries":[]},"4":{"icon":"c4","entries":[]},)"
            R"("5":{"icon":"c5","entries":[]},"6":{"icon":"c6","entries":[]}})"));
    Module26Panel::CurrentTab = 1;
    auto* panel = OpenWindow<Module26Panel>(n::kModule26PanelName);
    ASSERT_NE(panel, nullptr);
    Pump(6);
    auto* page = dynamic_cast<Module26CategoryPage*>(panel->pages[1].get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->icons.size(), 5u) << "five icons on the first of two pages";
    ASSERT_EQ(page->listed.size(), 2u) << "the entry above the own level stays out";
    EXPECT_EQ(page->listed[1].name, "坐骑培养");
    EXPECT_TRUE(RunUntil(support::DevResources::Loading([&] {
        return page->icons[0]->transform()->Find("c1") != nullptr && page->icons[4]->transform()->Find("c5") != nullptr;
    }))) << "each category's icon shows its picture";
    Pump(3);
    // The rows' strips have edges on half pixels at this size, which the two
    // backends round apart: a wider share of pixels may differ.
    support::CompareWithGolden(GoldenDir(), "module26_category_page", {8, 0.02}, support::GoldenWriter::SoftwareOnly);
}

// Opened on its announcement page the panel asks for the announcement and
// shows its title, its lines in the scrolling text, one icon per reward
// (x 250, 332, 414) that takes no taps, and the claim button of the state.
TEST_P(Module26OnTheServer, TheAnnouncementPageShowsTheTextAndTheRewards) {
    support::DevResources resources;
    features::test::SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 10100032\n"
        "  reply Msg0468 0 title=维护公告 lines=[\"亲爱的玩家：\",\"今日维护已完成。\"] "
        "rewards=[{\"index\":0,\"itemId\":200001,\"amount\":2},{\"index\":1,\"itemId\":200004,\"amount\":10},"
        "{\"index\":2,\"itemId\":200008,\"amount\":1}] claimState=1\n");
    Connect(server);
    GameSettings::Instance().Data().PanelRequested = true;
    auto* panel = OpenWindow<Module26Panel>(n::kModule26PanelName);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule26AnnouncementRequest, [&] { Pump(); })) << "no announcement request";
    auto* page = dynamic_cast<Module26AnnouncementPage*>(panel->pages[2].get());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject()->activeSelf()) << "the panel opened on another page";
    ASSERT_TRUE(RunUntil([&] { return page->rewardCells.size() == 3; })) << "no announcement shown";
    Pump(6);
    EXPECT_EQ(page->titleLabel->GetText(), "维护公告");
    EXPECT_EQ(page->textLabel->GetText(), "亲爱的玩家：\n今日维护已完成。\n");
    // The lines wrap at the frame's width.
    EXPECT_EQ(page->textLabel->width, 715);
    for (size_t k = 0; k < page->rewardCells.size(); ++k) {
        const engine::Vector3 at = page->rewardCells[k]->transform()->localPosition();
        EXPECT_EQ(at.x, 250 + 82 * float(k));
        EXPECT_EQ(at.y, -485);
        auto box = page->rewardCells[k]->GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(!box || !box->enabled()) << "reward " << k << " takes taps";
    }
    EXPECT_EQ(page->claimButton->GetText(), framework::TextTable::GetTextById(101181));
    EXPECT_TRUE(page->claimButton->isEnabled);
    support::CompareWithGolden(GoldenDir(), "module26_announcement_page", {8, 0.02},
                               support::GoldenWriter::SoftwareOnly);
}

// The automatic-play page writes each change into the settings and saves
// them, byte for byte, once when the panel closes.
TEST_P(Module26OnTheServer, TheAutoPageEditsTheSettingsAndSavesThemOnClose) {
    support::ModuleServer server(DEVSERVER_PATH, "on message 11401751\non message 386\n  expect Msg0386\n");
    Connect(server);
    ui::PeriodicActionSettings::StaticInit();
    Module26Panel::CurrentTab = 3;
    auto* panel = OpenWindow<Module26Panel>(n::kModule26PanelName);
    ASSERT_NE(panel, nullptr);
    Pump(6);
    auto* page = dynamic_cast<Module26AutoActionPage*>(panel->pages[3].get());
    ASSERT_NE(page, nullptr);
    EXPECT_FLOAT_EQ(page->sliders[0]->GetValue(), 79.0f / 98.0f);
    EXPECT_FLOAT_EQ(page->sliders[2]->GetValue(), 19.0f / 98.0f);
    EXPECT_TRUE(page->sourceSwitches[0]->GetState() && page->sourceSwitches[1]->GetState());
    support::CompareWithGolden(GoldenDir(), "module26_auto_page", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    page->sliders[1]->SetValue(1.0f);
    Pump(2);
    EXPECT_EQ(ui::PeriodicActionSettings::FirstPair[1], 99);
    // Source off greys the choices and clears the choice; on again restores it.
    page->sourceSwitches[2]->SetState(true);
    page->OnSourceToggle(page->sourceSwitches[2].get(), true);
    EXPECT_EQ(ui::PeriodicActionSettings::Value, 2);
    page->sourceSwitches[0]->SetState(false);
    page->OnSourceToggle(page->sourceSwitches[0].get(), false);
    EXPECT_EQ(ui::PeriodicActionSettings::Value, 0);
    EXPECT_TRUE(page->sourceSwitches[1]->greyed && page->sourceSwitches[2]->greyed);
    page->sourceSwitches[0]->SetState(true);
    page->OnSourceToggle(page->sourceSwitches[0].get(), true);
    EXPECT_EQ(ui::PeriodicActionSettings::Value, 1) << "the choice the page had when built";
    // The chosen target cannot be switched off; another one takes over.
    page->targetSwitches[0]->SetState(false);
    page->OnTargetToggle(page->targetSwitches[0].get(), false);
    EXPECT_TRUE(page->targetSwitches[0]->GetState());
    page->targetSwitches[3]->SetState(true);
    page->OnTargetToggle(page->targetSwitches[3].get(), true);
    EXPECT_FALSE(page->targetSwitches[0]->GetState());
    EXPECT_EQ(ui::PeriodicActionSettings::MinimumDropQuality, 3);
    // Switch A needs the own character's value: without one it goes back off.
    page->switchA->SetState(true);
    page->OnSwitchToggle(page->switchA.get(), true);
    EXPECT_FALSE(page->switchA->GetState());
    EXPECT_FALSE(ui::PeriodicActionSettings::FlagOne);
    page->extraSwitches[1]->SetState(true);
    page->OnSwitchToggle(page->extraSwitches[1].get(), true);
    EXPECT_TRUE(ui::PeriodicActionSettings::Switches[1]);

    net::Msg0386 expected;
    expected.settings = std::make_unique<net::Msg1073>();
    ui::PeriodicActionSettings::MakeRecord(*expected.settings);
    // While the automatic play runs, the save lets its pickup take again
    // what the new settings allow.
    ui::PeriodicActionService::ResetForTests();
    ui::PeriodicActionService::Instance().pickupEnabled = false;
    framework::SceneContext::PeriodicActionRunning = true;
    panel->Close();
    EXPECT_TRUE(ui::PeriodicActionService::Instance().IsPickupEnabled());
    ui::PeriodicActionService::ResetForTests();
    auto frame = server.WaitForFrame(386, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no save";
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(expected));
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0386 ok"}));
    ui::PeriodicActionSettings::StaticInit();
}

INSTANTIATE_TEST_SUITE_P(Backends, Module26OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
