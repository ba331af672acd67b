// The login front end: the server list's zones and default choice, the role
// name rule, and the path from the server list to the game against the
// development game server (its lists served over HTTP), with the -1031
// wait box, the create click's rate limit and the blocker after a refused
// creation.
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "../support/AllocationMeter.h"
#include "../support/DevServerProcess.h"
#include "LoginTestSupport.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginScene.h"
#include "boot/login/RoleCreation.h"
#include "boot/start/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Socket.h"
#include "engine/scene/Scene.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/window/UIRoots.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/text/UITextKit.h"

namespace {

using namespace boot;
namespace names = boot::login;

// ---------------------------------------------------------------- the server list

std::string Server(const std::string& id, const std::string& zone, int status, const std::string& openTime, int load,
                   const std::string& extra = "") {
    return "{\"zones\": \"" + zone + "\", \"id\": \"" + id + "\", \"status\": " + std::to_string(status) +
           ", \"openTime\": \"" + openTime + "\", \"load\": " + std::to_string(load) + ", \"name\": \"S" + id +
           "\", \"address\": \"127.0.0.1\", \"port\": 1000" + extra + "}";
}

std::string Document(const std::string& zones, const std::vector<std::string>& servers) {
    std::string list;
    for (const auto& s : servers) list += (list.empty() ? "" : ",") + s;
    return "{\"zones\": {" + zones + "}, \"servers\": [" + list + "], \"userId\": \"u1\"}";
}

constexpr const char* kEarly = "2026-01-01 10:00:00";
constexpr const char* kLate = "2026-03-01 10:00:00";

TEST(ServerList, ZonesAndDefaultChoice) {
    const std::string zones = "\"1\": \"一区\", \"3\": \"三区\", \"2\": \"二区\"";
    const std::string doc =
        Document(zones, {Server("1", "1", 1, kEarly, 50), Server("2", "1", 1, kEarly, 20),
                         Server("3", "3", 1, kLate, 5), Server("4", "2", 0, kEarly, 0, ", \"recommended\": 1"),
                         Server("5", "2", 2, kEarly, 0, ", \"port\": 0"), Server("9", "7", 1, kEarly, 0)});
    struct Case {
        const char* what;
        std::string lastServer, lastZoneTab;
        int zoneIndex;
        bool tabSelected;
        std::string server;  // empty: none
    } cases[] = {
        {"no history: the zone of the newest open server", "", "", 1, true, "3"},
        {"the remembered server's zone and the server itself", "2", "", 3, true, "2"},
        {"a remembered recommended tab with a recommended server", "4", "0", 0, true, "4"},
        {"a remembered server outside the listed zones: no tab, index 1", "9", "", 1, false, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = ReadServerList(framework::Json::Deserialize(doc), c.lastServer, c.lastZoneTab);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->zoneIds, (std::vector<int32_t>{0, 3, 2, 1}));
        EXPECT_EQ(list->zoneNames.at(0), names::texts::kRecommendedZone);
        EXPECT_EQ(list->zones.at(0).size(), 1u);  // the recommended server, listed once
        EXPECT_EQ(list->skippedRecords, 1);       // port 0 is no port
        EXPECT_EQ(list->selectedZoneIndex, c.zoneIndex);
        EXPECT_EQ(list->tabSelected, c.tabSelected);
        EXPECT_EQ(list->defaultServer ? list->defaultServer->id : "", c.server);
        EXPECT_EQ(list->userId, "u1");
    }
    // Within a zone: the first open server's opening time, the least load
    // among those; then a preselected server; no open server: the first.
    auto zone = [](std::vector<std::string> servers) {
        auto list = ReadServerList(framework::Json::Deserialize(Document("\"1\": \"一区\"", servers)), "", "");
        return list && list->defaultServer ? list->defaultServer->id : std::string();
    };
    EXPECT_EQ(zone({Server("a", "1", 0, kEarly, 1), Server("b", "1", 1, kEarly, 50), Server("c", "1", 1, kEarly, 20),
                    Server("d", "1", 1, kLate, 1)}),
              "c");
    EXPECT_EQ(zone({Server("b", "1", 1, kEarly, 50), Server("c", "1", 1, kEarly, 20, ", \"preselect\": 0"),
                    Server("d", "1", 1, kLate, 1, ", \"preselect\": 1")}),
              "d");
    EXPECT_EQ(zone({Server("a", "1", 0, kEarly, 1), Server("b", "1", -1, kEarly, 0)}), "a");
    // Not a list: nothing.
    EXPECT_FALSE(ReadServerList(framework::Json::Deserialize("[1]"), "", ""));
    EXPECT_FALSE(ReadServerList(framework::Json::Deserialize("{\"zones\": 3}"), "", ""));
    // The status text is looked up only inside the status list.
    EXPECT_EQ(StatusText(-1), "未开放");
    EXPECT_EQ(StatusText(2), "火爆");
    EXPECT_EQ(StatusText(3), "");
    EXPECT_EQ(StatusText(-5), "");
}

TEST(RoleName, CharactersAndLength) {
    struct Case {
        char16_t c;
        bool accepted;
    } cases[] = {{u'a', true},       {u'Z', true},  {u'0', true},       {u'\u4E00', true}, {u'\u9FA5', true},
                 {u'\u9FA6', false}, {u' ', false}, {u'\u3000', false}, {u'_', false},     {u'\u4DFF', false}};
    for (const auto& c : cases)
        EXPECT_EQ(RoleCreationPanel::ValidateNameChar(u"", 0, c.c) != 0, c.accepted) << int(c.c);
}

// ---------------------------------------------------------------- the front end

struct Fakes : framework::IMessageBox,
               framework::INoticeService,
               framework::ISessionValues,
               framework::ISdkInterface,
               IScreenBlocker {
    std::vector<std::string> boxes, notices;
    std::map<int, std::string> texts;
    std::map<int, int32_t> ints;
    int blockerShows = 0, blockerHides = 0;
    bool blocked = false;
    void Show(const framework::MessageBoxRequest& r) override {
        boxes.push_back(r.message);
        confirms.push_back(r.confirm);
    }
    std::vector<framework::GameDelegate> confirms;
    void Show(const std::string& t) override { notices.push_back(t); }
    std::optional<std::string> GetText(int f) const override {
        auto it = texts.find(f);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetText(int f, std::optional<std::string> v) override {
        if (v)
            texts[f] = *v;
        else
            texts.erase(f);
    }
    int32_t GetInt(int f) const override {
        auto it = ints.find(f);
        return it == ints.end() ? 0 : it->second;
    }
    void SetInt(int f, int32_t v) override { ints[f] = v; }
    bool IsListedPlatform() const override { return true; }  // connects never wait on the frame
    void SetRoleCreatedTime(const std::string&) override {}
    void ReportPlayerInfo() override {}
    void Show(engine::GameObject*) override {
        ++blockerShows;
        blocked = true;
    }
    void Hide() override {
        ++blockerHides;
        blocked = false;
    }
};

class LoginFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        test::SetUpLoginUi();
        folder_ = std::filesystem::path(::testing::TempDir()) / ("login_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::PlayerPrefs::Unload();
        engine::PlayerPrefs::DeleteAll();
        framework::MessageHub::Clear();
        framework::EventChannels::ClearAll();  // fresh timers for the fresh clock
        framework::ConnectionRegistry::ResetForTests();
        framework::DeviceInfo::SetIPv4(true);
        framework::ResourceLoader::Instance().Reset();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        LoginPanel::sharedAtlas = nullptr;
        entered_ = 0;
        LoginFlow::onEnterGame = [this] { ++entered_; };
    }
    void TearDown() override {
        LoginFlow::onEnterGame = nullptr;
        RoleCreationPanel::clock = nullptr;
        engine::Dns::SetResolverForTesting(nullptr);
        engine::test::Shutdown();
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        engine::Application::SetPersistentDataPath("");
        engine::PlayerPrefs::Unload();
        std::filesystem::remove_all(folder_);
    }

    // A development game server with its lists; the list address carries a token.
    void StartServer(const std::string& script = "", const std::string& list = "") {
        std::vector<std::string> argv = {DEVSERVER_PATH, "game", "--port",     "0",
                                         "--lists-port", "0",    "--lifetime", "120"};
        if (!list.empty()) {
            const auto path = folder_ / "list.json";
            std::ofstream(path) << list;
            argv.push_back("--server-list");
            argv.push_back(path.string());
        }
        if (!script.empty()) {
            const auto path = folder_ / "script.txt";
            std::ofstream(path) << script;
            argv.push_back("--script");
            argv.push_back(path.string());
        }
        server_ = std::make_unique<support::DevServerProcess>(argv);
        ASSERT_GT(server_->port(), 0) << server_->firstLine();
        std::string lists = server_->NextLine();
        auto at = lists.find("http://");
        ASSERT_NE(at, std::string::npos) << lists;
        listUrl_ = lists.substr(at);
        while (!listUrl_.empty() && (listUrl_.back() == '\n' || listUrl_.back() == '\r')) listUrl_.pop_back();
        fakes_.texts[session::kServerListQuery] = listUrl_ + "?token=SECRET-TOKEN";
        // As in the running client: the web service's host and port, no scheme.
        const std::string root = listUrl_.substr(0, listUrl_.rfind('/'));
        fakes_.texts[session::kAccountServer] = root.substr(root.find("://") + 3);
    }

    // A tap at screen pixels (origin bottom-left), through the input path.
    void Tap(int x, int y) {
        taps_ = std::make_unique<engine::InputScript>();
        std::string error;
        ASSERT_TRUE(taps_->Parse(
            std::to_string(engine::Time::frameCount() + 1) + " tap " + std::to_string(x) + " " + std::to_string(y),
            "taps", &error))
            << error;
        taps_->Start();
        engine::test::Step(3);
    }

    // Frames until pred holds; the bound only ends a run that hangs, on a
    // machine however loaded.
    template <class P>
    bool RunUntil(P pred, double seconds = 120) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine::test::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The path up to the role creation screen: the list, the default server, enter.
    void ReachRoleCreation() {
        scene_ = BuildLoginScene(DEVDATA_DIR, true);
        engine::test::Step(2);
        LoginSwitcher::ShowServerSelect();
        auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
        ASSERT_TRUE(window);
        ASSERT_TRUE(RunUntil([&] { return window->List().has_value(); })) << "no server list";
        ASSERT_TRUE(window->SelectedServer());
        Tap(568, 110);  // the enter button, (0, -210) in design units
        ASSERT_TRUE(RunUntil([&] { return scene_.roleCreationObject->activeSelf(); })) << "no role creation screen";
        ASSERT_TRUE(RunUntil([&] { return !scene_.nameField->GetValue().empty(); })) << "no random name";
    }

    engine::ScopedService<framework::IMessageBox> box_{&fakes_};
    engine::ScopedService<framework::INoticeService> notice_{&fakes_};
    engine::ScopedService<framework::ISessionValues> values_{&fakes_};
    engine::ScopedService<framework::ISdkInterface> sdk_{&fakes_};
    engine::ScopedService<IScreenBlocker> blocker_{&fakes_};
    Fakes fakes_;
    std::filesystem::path folder_;
    std::unique_ptr<support::DevServerProcess> server_;
    std::string listUrl_;
    LoginSceneObjects scene_;
    int entered_ = 0;
    std::unique_ptr<engine::InputScript> taps_;
};

TEST_F(LoginFrontEnd, FromTheServerListThroughRoleCreationIntoTheGame) {
    engine::test::LogCapture log;
    int lookups = 0;
    engine::Dns::SetResolverForTesting([&](const std::string&) -> std::vector<engine::IPAddress> {
        ++lookups;
        throw engine::SocketException(11001, "no names here");
    });
    StartServer();
    ReachRoleCreation();
    // The made list: zone 2 has the newest open server, "开发三服".
    EXPECT_EQ(ServerEndpoint::host, "127.0.0.1");
    EXPECT_EQ(ServerEndpoint::port, server_->port());
    EXPECT_EQ(LoginSession::serverName, "开发三服");
    EXPECT_EQ(engine::PlayerPrefs::GetString(names::prefs::kLastServer), "3");
    EXPECT_EQ(fakes_.texts[session::kUserId], "dev-user");
    EXPECT_EQ(lookups, 0);  // empty host fields: addresses as they are
    EXPECT_GE(fakes_.blockerShows, 1);
    EXPECT_FALSE(fakes_.blocked);

    // The login connection's heartbeat: about one every 2 s of the fixed clock.
    const int before = scene_.flow->HeartbeatsSent();
    engine::test::StepFor(6.0);
    EXPECT_GE(scene_.flow->HeartbeatsSent() - before, 2);
    EXPECT_LE(scene_.flow->HeartbeatsSent() - before, 4);
    EXPECT_TRUE(scene_.flow->Login()->IsConnected());

    // Typed names keep the rule and are cut at 12.
    scene_.nameField->SetValue("一 二三四五六七八九十甲乙丙丁");
    EXPECT_EQ(scene_.nameField->GetValue(), "一二三四五六七八九十甲乙");
    scene_.nameField->SetValue("开发者");
    Tap(1006, 60);  // the create button, (438, -260)
    ASSERT_TRUE(RunUntil([&] { return entered_ > 0; })) << "not entered";
    EXPECT_EQ(entered_, 1);
    EXPECT_TRUE(framework::ConnectionRegistry::Factory());
    EXPECT_FALSE(log.Contains("SECRET-TOKEN"));
}

TEST_F(LoginFrontEnd, RefusedCreationHidesTheBlockerAndClicksAreThreeSecondsApart) {
    StartServer("on message 4\n  send 4 -1102\n");
    ReachRoleCreation();
    int replies = 0;
    struct Counter {
        int* n;
        void On(const engine::Value&) { ++*n; }
    } counter{&replies};
    framework::MessageHub::AddListener(framework::KeyOf(names::kCreateRoleId),
                                       framework::MessageHandler(&counter, &Counter::On));
    double now = 100.0;
    RoleCreationPanel::clock = [&] { return now; };
    scene_.nameField->SetValue("开发者");
    scene_.rolePanel->OnCreateClicked();
    ASSERT_TRUE(RunUntil([&] { return replies == 1; }));
    EXPECT_FALSE(fakes_.blocked);  // hidden again after the error
    EXPECT_NE(scene_.errorLabel->GetText().find("-1102"), std::string::npos) << scene_.errorLabel->GetText();
    now = 102.9;
    scene_.rolePanel->OnCreateClicked();
    now = 103.0;
    scene_.rolePanel->OnCreateClicked();
    ASSERT_TRUE(RunUntil([&] { return replies == 2; }));
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(replies, 2);  // the click at 2.9 s sent nothing
    // Blank and empty names are answered here and sent nowhere.
    now = 200.0;
    scene_.nameField->SetValue("");
    scene_.rolePanel->OnCreateClicked();
    EXPECT_EQ(fakes_.notices.back(), names::texts::kEmptyName);
    // Back: the login screens again, both connections closed, no heartbeat.
    scene_.rolePanel->OnBackClicked();
    EXPECT_FALSE(scene_.roleCreationObject->activeSelf());
    EXPECT_TRUE(scene_.loginScreens->activeSelf());
    EXPECT_FALSE(scene_.flow->Login()->IsConnected());
    EXPECT_FALSE(scene_.flow->Session()->GetConnection()->IsConnected());
    const int beats = scene_.flow->HeartbeatsSent();
    engine::test::StepFor(3.0);
    EXPECT_EQ(scene_.flow->HeartbeatsSent(), beats);
}

// The game connection lost (closed by the server, or reset) at each step of
// the way into the game: at the game server's login, on the role creation
// screen, and on the loading screen after the entry. Each loss is one log
// line and the lost-connection box, whose button goes back to the login
// screen; nothing is shown twice.
struct LostCase {
    const char* what;
    const char* script;
    enum Step { SignIn, RoleCreation, Loading } step;
};

class LostGameConnection : public LoginFrontEnd, public ::testing::WithParamInterface<LostCase> {};

TEST_P(LostGameConnection, IsOneLogLineAndTheBoxThatLeadsBackToTheLogin) {
    const LostCase& c = GetParam();
    int loginLoads = 0;
    engine::SceneManager::RegisterScene(
        framework::kLoginSceneName, [&] { ++loginLoads; }, "the login scene");
    engine::test::LogCapture log;
    StartServer(c.script);
    if (c.step == LostCase::SignIn) {
        scene_ = BuildLoginScene(DEVDATA_DIR, true);
        engine::test::Step(2);
        LoginSwitcher::ShowServerSelect();
        scene_.serverWindowObject->GetComponent<ServerSelectWindow>()->Enter();
    } else {
        ReachRoleCreation();
        scene_.nameField->SetValue("开发者");
        scene_.rolePanel->OnCreateClicked();
        if (c.step == LostCase::Loading) ASSERT_TRUE(RunUntil([&] { return entered_ > 0; })) << "not entered";
    }
    ASSERT_TRUE(RunUntil([&] { return !fakes_.boxes.empty(); })) << "nothing shown";
    engine::test::StepFor(2.0);
    ASSERT_EQ(fakes_.boxes.size(), 1u) << fakes_.boxes.back();
    const std::string network = framework::BuiltinText::Get(framework::BuiltinText::kNetworkError);
    const std::string connect = framework::BuiltinText::Get(framework::BuiltinText::kConnectFailed);
    EXPECT_TRUE(fakes_.boxes[0] == network || fakes_.boxes[0] == connect) << fakes_.boxes[0];
    int lines = 0;
    std::string all;
    for (const auto& l : log.lines()) {
        all += l.message + "\n";
        if (l.message.find(framework::NetworkSession::kConnectionName) != std::string::npos &&
            (l.message.find("closed by the server") != std::string::npos ||
             l.message.find("failed") != std::string::npos))
            ++lines;
    }
    EXPECT_EQ(lines, 1) << all;
    EXPECT_FALSE(scene_.flow->Session()->GetConnection()->IsConnected());
    // Its button: back to the login screen.
    ASSERT_TRUE(fakes_.confirms[0]);
    fakes_.confirms[0]();
    engine::test::Step(2);  // the scene loads at the frame's end
    EXPECT_EQ(loginLoads, 1) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LostGameConnection,
    ::testing::Values(LostCase{"closed at the sign-in", "on login\n  close\n", LostCase::SignIn},
                      LostCase{"reset at the sign-in", "on login\n  reset\n", LostCase::SignIn},
                      LostCase{"closed at the role creation", "on message 4\n  close\n", LostCase::RoleCreation},
                      LostCase{"reset at the role creation", "on message 4\n  reset\n", LostCase::RoleCreation},
                      LostCase{"closed on the loading screen",
                               "on message 10600103 2\n  session\n  send 10600103 0\n  wait 200\n  close\n",
                               LostCase::Loading},
                      LostCase{"reset on the loading screen",
                               "on message 10600103 2\n  session\n  send 10600103 0\n  wait 200\n  reset\n",
                               LostCase::Loading}),
    [](const ::testing::TestParamInfo<LostCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(LoginFrontEnd, AWaitOf61SecondsShowsTwoMinutes) {
    StartServer("on login\n  login -1031 0 61\n");
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    window->Enter();  // before the list: entered once the list arrives
    EXPECT_TRUE(window->EnterPending());
    ASSERT_TRUE(RunUntil([&] { return !fakes_.boxes.empty(); }));
    EXPECT_EQ(fakes_.boxes.front(), "服务器排队中，请2分钟后再试");
}

// A hostile login reply: one full 16 MiB frame of empty role entries (tag,
// zero length; about eight million). It arrives 4096 bytes a frame, is
// decoded in memory in proportion to its bytes and logged as a count.
TEST_F(LoginFrontEnd, AFullFrameOfEmptyRolesIsReadInBoundedMemory) {
    constexpr int kEntries = (framework::PacketAssembler::kMaxPacketLength - 12) / 2;
    StartServer("on login\n  repeat 3 0 3200 " + std::to_string(kEntries) + "\n");
    engine::test::LogCapture log;
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(window);
    support::PeakMeter meter;
    window->Enter();
    const std::string line = "login: the account has " + std::to_string(kEntries) + " role(s)";
    // About 4,000 frames; the bound only ends a run that hangs, on a machine
    // however loaded (the test's own time limit is longer still).
    ASSERT_TRUE(RunUntil([&] { return log.Contains(line); }, 500)) << "the reply was not read";
    // The frame itself, the assembler's copy and the decoded list's marks.
    EXPECT_LT(meter.Peak(), std::size_t(96) << 20);
    EXPECT_FALSE(log.Contains("3200320032"));
}

TEST_F(LoginFrontEnd, AHostNameIsLookedUpOffTheFrameAndFallsBackToTheAddress) {
    int lookups = 0;
    engine::Dns::SetResolverForTesting([&](const std::string& host) -> std::vector<engine::IPAddress> {
        ++lookups;
        EXPECT_EQ(host, "game.invalid");
        throw engine::SocketException(11001, "no such name");
    });
    StartServer("on message 0\n  redirect 0 127.0.0.1 0 game.invalid\n");
    ReachRoleCreation();
    EXPECT_EQ(lookups, 1);
}

TEST_F(LoginFrontEnd, AScriptedListShowsItsZonesAndDefaultServer) {
    engine::PlayerPrefs::SetString(names::prefs::kLastServer, "2");
    StartServer("", Document("\"1\": \"一区\", \"2\": \"二区\"",
                             {Server("1", "1", 1, kEarly, 5), Server("2", "1", 1, kEarly, 50),
                              Server("3", "2", 1, kLate, 0, ", \"recommended\": 1")}));
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(RunUntil([&] { return window->List().has_value(); }));
    engine::test::Step(2);
    ASSERT_EQ(window->ZoneTabs().size(), 3u);
    EXPECT_EQ(window->ZoneTabs()[2]->GetSpriteName(), names::sprites::kTabSelected);  // zone 1 of the last server
    EXPECT_EQ(window->ZoneTabs()[1]->GetSpriteName(), names::sprites::kTab);
    ASSERT_TRUE(window->SelectedServer());
    EXPECT_EQ(window->SelectedServer()->id, "2");
    auto cells = window->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->evenPosition);
    EXPECT_EQ(cells[1]->Button()->GetSpriteName(), names::sprites::kButtonSelected);
    EXPECT_EQ(window->SelectedServerLabel()->GetText(), "S2  流畅");
    // A tap on the other zone's tab chooses its first server.
    window->OnZoneClicked(window->ZoneTabs()[1]->gameObject());
    EXPECT_EQ(window->SelectedServer()->id, "3");
    EXPECT_EQ(engine::PlayerPrefs::GetString(names::prefs::kLastZoneTab), "2");
}

// Many zones or servers go into the popup's scroll areas, the zone list is
// scrolled to the chosen tab, and the server area takes drags only shortly
// after its content is there (a zone click switches them off again).
TEST_F(LoginFrontEnd, ManyZonesAndServersScrollAndTheListScrollsToTheChosenZone) {
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(RunUntil([&] { return window->IsBuilt(); }));
    struct Case {
        int zones;    // besides the recommended one
        int servers;  // in the zone of the newest server
        int newestZone;
        bool zonesScroll, serversScroll;
        int zoneIndex;
        float zoneViewY;  // 52 a tab above the eighth
    } cases[] = {
        {7, 10, 7, false, false, 1, -27},  // 8 tabs, 10 servers: fixed
        {8, 11, 8, true, true, 1, -27},    // 9 tabs, 11 servers: in the scroll areas
        {11, 3, 3, true, false, 9, 2 * 52 - 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.zones) + " zones, " + std::to_string(c.servers) + " servers");
        std::string zones;
        std::vector<std::string> servers;
        for (int z = 1; z <= c.zones; ++z) {
            zones += (zones.empty() ? "" : ", ") + ("\"" + std::to_string(z) + "\": \"Z" + std::to_string(z) + "\"");
            servers.push_back(Server("a" + std::to_string(z), std::to_string(z), 1, kEarly, 1));
        }
        for (int i = 2; i < c.servers; ++i)
            servers.push_back(Server("b" + std::to_string(i), std::to_string(c.newestZone), 1, kEarly, 1));
        servers.push_back(Server("new", std::to_string(c.newestZone), 1, kLate, 1));
        window->ParseServerList(Document(zones, servers));
        ASSERT_TRUE(window->List());
        EXPECT_EQ(window->SelectedZoneIndex(), c.zoneIndex);
        EXPECT_EQ(window->ZoneGrid()->transform()->parent() == window->ZoneScroll()->clipPanel->transform(),
                  c.zonesScroll);
        EXPECT_EQ(window->ServerGrid()->transform()->parent() == window->ServerScroll()->clipPanel->transform(),
                  c.serversScroll);
        EXPECT_EQ(window->Cells().size(), size_t(c.servers));
        // Every tab hands its drags to the zone area's drag panel.
        for (const auto& tab : window->ZoneTabs()) {
            auto drag = tab->gameObject()->GetComponent<uikit::UILegacyDragContents>();
            ASSERT_TRUE(drag);
            EXPECT_EQ(drag->dragPanel.get(), window->ZoneScroll()->dragPanel.get());
        }
        EXPECT_FLOAT_EQ(window->ZoneScroll()->clipPanel->transform()->localPosition().y, c.zoneViewY);
        EXPECT_FLOAT_EQ(window->ZoneScroll()->clipPanel->GetBaseClipRegion().y, -(c.zoneViewY + 27) - 170);
        // The server area: no drags before the first list, then a tenth of a
        // second after it.
        EXPECT_EQ(window->ServerScroll()->dragCollider->enabled(), &c != &cases[0]);
        engine::test::StepFor(0.2);
        EXPECT_TRUE(window->ServerScroll()->dragCollider->enabled());
    }
    // A zone click resets the server area and switches its drags off for good.
    engine::test::StepFor(0.5);
    window->ServerScroll()->clipPanel->transform()->SetLocalPosition(engine::Vector3(-5, 300, 0));
    window->OnZoneClicked(window->ZoneTabs()[2]->gameObject());
    EXPECT_FALSE(window->ServerScroll()->dragCollider->enabled());
    EXPECT_FLOAT_EQ(window->ServerScroll()->clipPanel->transform()->localPosition().y, 21);
    engine::test::StepFor(1.0);
    EXPECT_FALSE(window->ServerScroll()->dragCollider->enabled());
}

TEST_F(LoginFrontEnd, TheNoticeBoardCoversTheWindowAndShowsTheNotice) {
    StartServer();
    fakes_.texts[session::kServerId] = "3";
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(RunUntil([&] { return window->List().has_value(); }));
    window->OpenNoticeBoard();
    engine::test::Step(1);
    auto board = scene_.loginScreens->transform()->Find(names::objects::kNoticeBoard);
    ASSERT_TRUE(board);
    NoticeBoard* notice = board->gameObject()->GetComponent<NoticeBoard>().get();
    EXPECT_FALSE(scene_.serverWindowObject->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return notice->NoticeLabel() != nullptr; }));
    EXPECT_EQ(notice->NoticeLabel()->GetText(), "欢迎来到开发服务器。\n今日维护已完成，祝您游戏愉快！");
    EXPECT_EQ(NoticeBoard::NoticeAddress().rfind("http://127.0.0.1:", 0), 0u) << NoticeBoard::NoticeAddress();
    EXPECT_NE(NoticeBoard::NoticeAddress().find("&server=3&version=201504130000"), std::string::npos);
    // The notice is in the scroll area's clipped panel, its bar placed; two
    // lines do not fill the area, so they cannot be dragged.
    ui::ScrollBox* area = notice->ScrollArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(notice->NoticeLabel()->transform()->parent(), area->clipPanel->transform());
    EXPECT_EQ(area->transform()->localPosition(), engine::Vector3(NoticeBoard::kAreaX, NoticeBoard::kAreaY, 0));
    EXPECT_EQ(area->clipPanel->GetDepth(), NoticeBoard::kAreaDepth);
    EXPECT_EQ(area->scrollBar->transform()->localPosition(),
              engine::Vector3(NoticeBoard::kBarX, NoticeBoard::kBarY, 0));
    EXPECT_TRUE(area->scrollBar->gameObject()->activeSelf());
    EXPECT_FALSE(notice->Draggable());
    // A notice taller than the area can be dragged.
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += "第" + std::to_string(i) + "行\\n";
    notice->ShowNotice(R"({"notice": ")" + lines + R"("})");
    EXPECT_GT(notice->NoticeLabel()->GetPrintedSize().y, NoticeBoard::kDragHeight);
    EXPECT_TRUE(notice->Draggable());
    notice->Close();
    engine::test::Step(1);
    EXPECT_TRUE(scene_.serverWindowObject->activeSelf());
    EXPECT_FALSE(scene_.loginScreens->transform()->Find(names::objects::kNoticeBoard));
}

TEST_F(LoginFrontEnd, AFailingListIsAskedForAgainAndItsTokenIsNeverLogged) {
    engine::test::LogCapture log;
    fakes_.texts[session::kServerListQuery] = "http://127.0.0.1:1/serverlist.json?token=SECRET-TOKEN";
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(RunUntil([&] { return window->ListRequests() >= 2; }));
    EXPECT_TRUE(log.Contains("serverlist.json"));
    EXPECT_FALSE(log.Contains("SECRET-TOKEN"));
    // A text that is no list document builds nothing.
    window->ParseServerList("{\"zones\": [");
    EXPECT_FALSE(window->List());
}

struct CountingItem : ListItemView {
    std::vector<std::string> seen;
    void Refresh(const engine::Value& data) override { seen.push_back(data.As<std::string>()); }
};

TEST(SharedParts, TextureViewLoadsOnceAndItemsRefreshOnce) {
    engine::test::Reset();
    auto view = TextureView::Create(nullptr, "file:///nowhere/a.png", 0, 0, 10, 10);
    EXPECT_EQ(view->LoadCount(), 1);
    view->SetTextureName("file:///nowhere/a.png");  // the current name: no reload
    view->SetTextureName(std::nullopt);             // none: kept
    EXPECT_EQ(view->LoadCount(), 1);
    EXPECT_EQ(view->TextureName(), "file:///nowhere/a.png");
    view->SetDepth(7);
    EXPECT_EQ(view->Element()->GetDepth(), 7);
    auto item = engine::GameObject::Create("item")->AddComponent<CountingItem>();
    item->SetData(engine::Value(std::string("first")));
    item->SetData(engine::Value(std::string("second")));
    engine::test::Step(2);
    EXPECT_EQ(item->seen, (std::vector<std::string>{"second"}));
    engine::test::Shutdown();
}

TEST(RoleStage, AnimatorValuesAndDragAngles) {
    ModelAnimator animator(nullptr);
    struct Case {
        int32_t state, mode;
        bool force;
        int32_t applied;
    } cases[] = {{1, 1, false, 1}, {5, 3, false, 3005}, {5, 1, false, 5}, {-2, 4, false, 3998}};
    for (const auto& c : cases) {
        animator.SetState(c.state, c.mode, c.force);
        EXPECT_EQ(animator.AppliedValue(), c.applied) << c.state << " " << c.mode;
    }
    engine::test::Reset();
    auto go = engine::GameObject::Create("model");
    auto rotator = go->AddComponent<ModelDragRotator>();
    std::vector<int32_t> angles;
    for (int i = 0; i < 3; ++i) {
        rotator->Turn(1);
        angles.push_back(rotator->Angle());
    }
    EXPECT_EQ(angles, (std::vector<int32_t>{360, 355, 350}));
    rotator->ResetAngle();
    for (int i = 0; i < 72; ++i) rotator->Turn(-1);
    EXPECT_EQ(rotator->Angle(), 360);
    rotator->Turn(-1);
    EXPECT_EQ(rotator->Angle(), 0);
    rotator->Turn(-1);
    EXPECT_EQ(rotator->Angle(), 5);
    engine::test::Shutdown();
}

// The stage loads its backdrop and models from the development data at
// addresses without a doubled separator, and shows the chosen job's model
// with its parts; another job switches models without a new request.
TEST(RoleStage, TheChosenJobsModelComesFromTheStageBundles) {
    engine::test::Reset();
    ui::RegisterTypes();
    boot::RegisterStartTypes();
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    for (const char* bundle : {boot::login::kBackdropBundle, boot::login::kModelsBundle}) {
        const std::string path = framework::AssetPaths::BundlePath(bundle, boot::login::kStageFolder);
        EXPECT_EQ(path.find("//", path.find("/res")), std::string::npos) << path;
    }
    engine::PlayerPrefs::Unload();
    auto stage = engine::GameObject::Create("stage")->AddComponent<boot::RoleModelStage>();
    engine::test::Step(1);
    stage->SelectJob(2);
    for (int i = 0; i < 300 && !stage->CurrentModel(); ++i) {
        engine::test::Step(1);
        framework::ResourceLoader::Instance().Tick();
    }
    ASSERT_NE(stage->CurrentModel(), nullptr) << "the models bundle did not load";
    EXPECT_EQ(stage->CurrentModel()->name(), std::string(boot::login::kModelPrefix) + "2");
    EXPECT_EQ(stage->AnimatorCount(), 3) << "body, weapon and the second job's wing";
    stage->SelectJob(3);
    EXPECT_EQ(stage->CurrentModel()->name(), std::string(boot::login::kModelPrefix) + "3");
    EXPECT_EQ(stage->AnimatorCount(), 2);
    EXPECT_EQ(stage->ModelRequests(), 2) << "one at the start, one for the job chosen before the models came";
    engine::PlayerPrefs::Unload();
    engine::Application::SetPersistentDataPath("");
    engine::test::Shutdown();
}

}  // namespace
