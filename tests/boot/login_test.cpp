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
#include "../support/AnimationClips.h"
#include "../support/DevServerProcess.h"
#include "LoginTestSupport.h"
#include "boot/ResourceUpdater.h"
#include "boot/UpdateFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginScene.h"
#include "boot/login/RoleCreation.h"
#include "boot/start/LoginBackdrop.h"
#include "boot/start/StartScreen.h"
#include "boot/start/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Socket.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0003.h"
#include "net/messages/Msg1010.h"
#include "net/messages/Msg1111.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIPressEffects.h"
#include "uikit/text/UILabel.h"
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

// The camera the clip sounds play on.
struct ClipCamera : framework::ISceneObjects {
    engine::Handle<engine::GameObject> holder;
    engine::GameObject* ClipCameraObject() override {
        if (!holder) {
            holder = engine::GameObject::Create("ClipCamera");
            holder->AddComponent<engine::Camera>()->SetEnabled(false);
        }
        return holder.get();
    }
};

class LoginFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        test::SetUpLoginUi();
        folder_ = std::filesystem::path(::testing::TempDir()) / ("login_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        test::UseDevResources(folder_, DEVDATA_DIR);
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

    // A drag at screen pixels over k frames, through the input path.
    void Drag(int x1, int y1, int x2, int y2, int k) {
        taps_ = std::make_unique<engine::InputScript>();
        std::string error;
        ASSERT_TRUE(taps_->Parse(std::to_string(engine::Time::frameCount() + 1) + " drag " + std::to_string(x1) + " " +
                                     std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) + " " +
                                     std::to_string(k),
                                 "drag", &error))
            << error;
        taps_->Start();
        engine::test::Step(k + 3);
    }

    // The login scene with its art in (the login atlas).
    void BuildScene() {
        scene_ = BuildLoginScene(DEVDATA_DIR, true);
        ASSERT_TRUE(RunUntil([] { return !LoginPanel::atlasPending; }));
        ASSERT_TRUE(LoginPanel::sharedAtlas) << "the login scene's bundle did not load";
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
    ClipCamera clips;
    engine::ScopedService<framework::ISceneObjects> clipCamera(&clips);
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
    // The world names one server by its host: one look-up (which fails here,
    // so that entry keeps its address); the other entries are taken as they are.
    EXPECT_EQ(lookups, 1);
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
    ASSERT_TRUE(RunUntil([] { return framework::SoundFacade::IsPlaying(names::kStageMusic); }));
    Tap(1006, 60);  // the create button, (438, -260)
    ASSERT_TRUE(RunUntil([&] { return entered_ > 0; })) << "not entered";
    EXPECT_EQ(entered_, 1);
    EXPECT_TRUE(framework::ConnectionRegistry::Factory());
    EXPECT_TRUE(framework::SoundFacade::Keys().empty()) << "the login's sounds go as the game is entered";
    EXPECT_FALSE(log.Contains("SECRET-TOKEN"));
    // The login scene ends after the game was entered: what the game set up
    // on the hub stays; the login scene's bundle goes.
    struct Listener {
        void On(const engine::Value&) {}
    } game;
    framework::MessageHub::AddListener("GameKey", framework::MessageHandler(&game, &Listener::On));
    engine::Object::Destroy(scene_.flow->gameObject());
    engine::test::Step(1);
    EXPECT_TRUE(framework::MessageHub::HasKey("GameKey"));
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(LoginFlow::LoginBundlePath()));
    framework::SoundFacade::Reset();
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

// The fourth job button stands for a class still to come: a tap on it keeps
// the chosen job (and its selected button); the other three choose theirs.
TEST_F(LoginFrontEnd, TheJobStillToComeIsNeverChosen) {
    StartServer();
    ReachRoleCreation();
    const auto& buttons = scene_.rolePanel->JobButtons();
    ASSERT_EQ(buttons.size(), 4u);
    for (int32_t job : {1, 2, 3}) {
        scene_.rolePanel->OnJobClicked(buttons[std::size_t(job - 1)]->gameObject());
        scene_.rolePanel->OnJobClicked(buttons[3]->gameObject());
        EXPECT_EQ(scene_.rolePanel->Job(), job);
        EXPECT_EQ(buttons[std::size_t(job - 1)]->GetWidth(), 120) << job;
        EXPECT_EQ(buttons[3]->GetWidth(), 90) << job;
    }
}

// The game connection lost (closed by the server, or reset) at each step of
// the way into the game: at the game server's login, on the role creation
// screen, and on the loading screen after the entry. Each loss is one log
// line and the lost-connection box, whose button goes back to the login
// screen; nothing is shown twice. A reset and a close each show the box at
// once: on the way in the client may send nothing more that would find the
// connection closed.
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
    double now = 0;
    RoleCreationPanel::clock = [&] { return now; };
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
    const std::string network = framework::TextTable::Format(
        {framework::BuiltinText::Get(framework::BuiltinText::kNetworkError), std::nullopt});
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

// The login server or the game server ending its stream at points through
// the sign-in: before its reply, within a reply's length field, header or
// payload, between the replies and after the last. Each is one log line of
// the close and one box, shown while the client waits (it sends nothing
// more that would find the connection closed): the login connection's, or
// the game connection's that leads back to the login.
struct EndCase {
    const char* what;
    const char* script;
    bool loginServer;  // the login server's connection ends, else the game server's
};

class StreamEndedInTheSignIn : public LoginFrontEnd, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StreamEndedInTheSignIn, IsOneLineAndOneBoxAtOnce) {
    const EndCase& c = GetParam();
    engine::test::LogCapture log;
    StartServer(c.script);
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    scene_.serverWindowObject->GetComponent<ServerSelectWindow>()->Enter();
    ASSERT_TRUE(RunUntil([&] { return !fakes_.boxes.empty(); })) << "nothing shown";
    engine::test::StepFor(2.0);
    ASSERT_EQ(fakes_.boxes.size(), 1u) << fakes_.boxes.back();
    const std::string connection =
        c.loginServer ? login::kLoginConnectionName : framework::NetworkSession::kConnectionName;
    EXPECT_EQ(fakes_.boxes[0], c.loginServer ? std::string(login::texts::kConnectFailed)
                                             : framework::BuiltinText::Get(framework::BuiltinText::kConnectFailed));
    int lines = 0;
    std::string all;
    for (const auto& l : log.lines()) {
        all += l.message + "\n";
        if (l.message == "connection " + connection + " closed by the server") ++lines;
    }
    EXPECT_EQ(lines, 1) << all;
    if (c.loginServer)
        EXPECT_FALSE(scene_.flow->Login()->IsConnected());
    else
        EXPECT_FALSE(scene_.flow->Session()->GetConnection()->IsConnected());
}

// The game server's replies to the login request: the login reply, the
// session data and the clock message, cut at a byte, then ended.
#define GAME_LOGIN_CUT(n) "on login\n  cut " #n "\n  login 0\n  session\n  clock now\n  close\n"
INSTANTIATE_TEST_SUITE_P(
    Points, StreamEndedInTheSignIn,
    ::testing::Values(EndCase{"login server before its reply", "on message 0\n  close\n", true},
                      EndCase{"login server in the length field", "on message 0\n  cut 2\n  redirect 0\n", true},
                      EndCase{"login server in the header", "on message 0\n  cut 9\n  redirect 0\n", true},
                      EndCase{"login server in the payload", "on message 0\n  cut 14\n  redirect 0\n", true},
                      EndCase{"login server after its reply", "on message 0\n  redirect 0\n  close\n", true},
                      EndCase{"game server before its reply", "on login\n  close\n", false},
                      EndCase{"game server in the length field", GAME_LOGIN_CUT(1), false},
                      EndCase{"game server at the header", GAME_LOGIN_CUT(4), false},
                      EndCase{"game server in the header", GAME_LOGIN_CUT(11), false},
                      EndCase{"game server after the header", GAME_LOGIN_CUT(12), false},
                      EndCase{"game server in the payload", GAME_LOGIN_CUT(40), false},
                      EndCase{"game server further in", GAME_LOGIN_CUT(150), false},
                      EndCase{"game server after the replies", GAME_LOGIN_CUT(1000000), false}),
    [](const ::testing::TestParamInfo<EndCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });
#undef GAME_LOGIN_CUT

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

// Whether the account has a role yet is the login reply's field 1 (0: none,
// the role creation screen opens), never its role list (field 6), which the
// client does not read: replies in which the two disagree, each way.
struct RoleStateCase {
    const char* what;
    int64_t field1;
    bool listsARole;
    bool roleCreation;
};

class TheLoginReplysRoleState : public LoginFrontEnd, public ::testing::WithParamInterface<RoleStateCase> {};

TEST_P(TheLoginReplysRoleState, DecidesTheRoleCreationScreen) {
    const RoleStateCase& c = GetParam();
    net::Msg0003 reply;
    reply.serverListState = c.field1;
    auto entry = std::make_unique<net::Msg1010>();
    entry->serverId = 1;
    entry->address = "127.0.0.1";
    entry->port = 1000;
    reply.servers.push_back(std::move(entry));
    if (c.listsARole) {
        auto role = std::make_unique<net::Msg1111>();
        role->roleId = 10001;
        role->roleName = "测试角色";
        role->job = 1;
        role->level = 30;
        reply.roles.push_back(std::move(role));
    }
    StartServer("on login\n  send 3 0 " + support::ScriptHex(framework::MessageEncoder::Serialize(reply)) + "\n");
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(window);
    window->Enter();  // once the list arrives
    // The reply is taken in one frame: the session and the flow have both
    // answered it once the session is accepted.
    ASSERT_TRUE(RunUntil([&] { return scene_.flow->Session() && scene_.flow->Session()->IsLoginAccepted(); }));
    engine::test::Step(3);
    EXPECT_EQ(scene_.roleCreationObject->activeSelf(), c.roleCreation);
    EXPECT_EQ(scene_.flow->Session()->Connection()->Servers().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, TheLoginReplysRoleState,
    ::testing::Values(RoleStateCase{"field 1 is 0 beside a listed role: no role yet", 0, true, true},
                      RoleStateCase{"field 1 is not 0 beside an empty role list: a role", 7, false, false}),
    [](const ::testing::TestParamInfo<RoleStateCase>& info) {
        return info.param.roleCreation ? std::string("NoRoleYet") : std::string("HasItsRole");
    });

// A hostile login reply: one full 16 MiB frame of empty role entries (tag,
// zero length; about eight million). It arrives 4096 bytes a frame and is
// decoded by the session in memory in proportion to its bytes; it has no
// field 1 (so 0: no role yet), and the role creation screen opens.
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
    // About 4,000 frames; the bound only ends a run that hangs, on a machine
    // however loaded (the test's own time limit is longer still).
    ASSERT_TRUE(RunUntil([&] { return scene_.roleCreationObject->activeSelf(); }, 500)) << "the reply was not read";
    EXPECT_TRUE(log.Contains("login: the account has no role"));
    // The frame itself, the assembler's copy and the decoded list's marks.
    EXPECT_LT(meter.Peak(), std::size_t(96) << 20);
    EXPECT_FALSE(log.Contains("3200320032"));
}

TEST_F(LoginFrontEnd, AHostNameIsLookedUpOffTheFrameAndFallsBackToTheAddress) {
    int lookups = 0;
    engine::Dns::SetResolverForTesting([&](const std::string& host) -> std::vector<engine::IPAddress> {
        if (host == "game.invalid") ++lookups;  // the world's own named entry is looked up as well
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
    // Each zone's name stands centred on its tab.
    auto centre = [](uikit::UIElement* e) {
        const engine::Vector3* c = e->GetWorldCorners();
        return engine::Vector3((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0);
    };
    for (const auto& tab : window->ZoneTabs()) {
        auto label = tab->transform()->parent()->gameObject()->GetComponentInChildren<uikit::UILabel>();
        ASSERT_TRUE(label);
        const engine::Vector3 t = centre(tab.get()), l = centre(label.get());
        const float unit = tab->transform()->lossyScale().x;
        EXPECT_NEAR(l.x, t.x, unit) << label->GetText();
        EXPECT_NEAR(l.y, t.y, unit) << label->GetText();
    }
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

// A server list too large to take (over the bound of a network text, and
// over the loader's bound of a file) is asked for a few times, then the
// player gets the retry box, and nothing more is fetched until its button
// asks once more.
class OversizedServerList : public LoginFrontEnd, public ::testing::WithParamInterface<size_t> {};

TEST_P(OversizedServerList, IsAskedForAFewTimesThenTheRetryBoxAsks) {
    std::vector<std::string> servers;
    size_t bytes = 0;
    while (bytes <= GetParam()) {
        servers.push_back(Server(std::to_string(servers.size() + 1), "1", 1, kEarly, 0));
        bytes += servers.back().size() + 1;
    }
    StartServer("", Document("\"1\": \"一区\"", servers));
    servers.clear();
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(2);
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(window);
    const int32_t attempts = ServerSelectWindow::kListAttempts;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(RunUntil(
            [&] { return fakes_.boxes.size() == size_t(round) || window->ListRequests() > round * attempts; }));
        EXPECT_EQ(window->ListRequests(), round * attempts);
        ASSERT_EQ(fakes_.boxes.size(), size_t(round));
        EXPECT_EQ(fakes_.boxes.back(), updater::kConnectionErrorText);
        EXPECT_FALSE(window->List());
        // Three seconds of frames: the box waits for the player, nothing is fetched.
        engine::test::Step(90);
        EXPECT_EQ(window->ListRequests(), round * attempts);
        EXPECT_EQ(fakes_.boxes.size(), size_t(round));
        fakes_.confirms.back()();
    }
}

INSTANTIATE_TEST_SUITE_P(LoginFrontEnd, OversizedServerList,
                         ::testing::Values(kMaxNetworkText + 1, size_t(framework::LoadRequest::kMaxFileBytes) + 1));

struct CountingItem : ui::ListItemView {
    std::vector<std::string> seen;
    void HookB(const engine::Value& data) override { seen.push_back(data.As<std::string>()); }
};

TEST(SharedParts, ItemsRefreshOnceWithTheLastData) {
    engine::test::Reset();
    auto item = engine::GameObject::Create("item")->AddComponent<CountingItem>();
    item->SetData(engine::Value(std::string("first")));
    item->SetData(engine::Value(std::string("second")));
    engine::test::Step(2);
    EXPECT_EQ(item->seen, (std::vector<std::string>{"second"}));
    engine::test::Shutdown();
}

TEST(RoleStage, DragAngles) {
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

// The entry clip's end calls the relay on the animated part by name, once per
// play, and the relay hands it to the stage's end handler; frames of 1/30 s,
// counted.
TEST(RoleStage, TheEntryClipsEndReachesTheRelayOncePerPlay) {
    engine::test::Reset();
    boot::RegisterStartTypes();
    auto clip = support::SecondLongClip("entry", engine::WrapMode::Once);
    clip->AddEvent({1.0f, boot::AnimationEndRelay::kEndMethod, engine::Value()});
    auto part = engine::GameObject::Create("body1");
    auto animation = part->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->AddClip(engine::Handle<engine::AnimationClip>(clip.get()), "entry");
    int ends = 0;
    struct Counter {
        int* n;
        void Count() { ++*n; }
    } counter{&ends};
    part->AddComponent<boot::AnimationEndRelay>()->callback = engine::Callback<void()>(&counter, &Counter::Count);
    for (int play = 1; play <= 2; ++play) {
        ASSERT_TRUE(animation->Play("entry"));
        int frame = 0;
        for (; frame < 29; ++frame) animation->Advance(1.0f / 30);
        EXPECT_EQ(ends, play - 1) << "not before the clip's length";
        for (; frame < 90; ++frame) animation->Advance(1.0f / 30);
        EXPECT_EQ(ends, play) << "once at its end, not again while it holds its last pose";
    }
    engine::test::Shutdown();
}

// ---------------------------------------------------------------- the screens' parts

// The login panel: built once with its inputs where the factory puts them,
// the UI scale kept for the scene, its start finding the server window by
// name (enabling the window's scene references) and hiding it, the account
// and password shown by platform and history, and the account handed to a
// window that comes only later 0.2 s after the click.
TEST_F(LoginFrontEnd, TheLoginPanelBuildsOnceFindsItsWindowAndHandsTheAccountOver) {
    struct Scale {
        int w, h;
        float scale;
    } scales[] = {{1136, 640, 1.0f}, {1024, 768, 1024 / 960.0f}, {2048, 1536, 2048 / 960.0f}, {960, 640, 1.0f}};
    for (const auto& c : scales) {
        engine::Screen::SetResolution(c.w, c.h, false);
        LoginPanel::instance = nullptr;
        auto holder = engine::GameObject::Create("holder");
        auto panel = LoginPanel::Show(holder.get());
        EXPECT_FLOAT_EQ(framework::SceneContext::UiScale, c.scale) << c.w << " x " << c.h;
        EXPECT_EQ(LoginPanel::Show(holder.get()), panel) << "built once";
        auto account = panel->transform()->Find(names::objects::kAccountInput);
        auto password = panel->transform()->Find(names::objects::kPasswordInput);
        ASSERT_TRUE(account && password);
        EXPECT_EQ(account->localPosition(), engine::Vector3(-116, -74, 0));
        EXPECT_EQ(password->localPosition(), engine::Vector3(-116, -111, 0));
        EXPECT_EQ(panel->accountLabel->GetPivot(), uikit::UIElementPivot::Left);
        EXPECT_EQ(account->gameObject()->GetComponent<engine::BoxCollider>()->center(), engine::Vector3(100, 0, 1));
        EXPECT_EQ(account->gameObject()->GetComponent<uikit::UIInput>()->characterLimit, 1000);
        // The factory's input mode, and no cap on the password's length.
        auto* passwordInput = password->gameObject()->GetComponent<uikit::UIInput>().get();
        EXPECT_EQ(passwordInput->keyboardType, 12);
        EXPECT_EQ(passwordInput->Validate("a-long-passphrase-of-30-chars!"), "a-long-passphrase-of-30-chars!");
        engine::Object::Destroy(holder.get());
        engine::test::Step(1);
    }
    engine::Screen::SetResolution(1136, 640, false);
    LoginPanel::instance = nullptr;

    struct Shown {
        const char* what;
        engine::RuntimePlatform platform;
        const char* lastAccount;  // none: no preference
        const char* sessionAccount;
        std::string account, password;
    } shown[] = {
        {"a first run", engine::RuntimePlatform::IPhonePlayer, nullptr, "u9", names::texts::kAccountHint, ""},
        {"the last login", engine::RuntimePlatform::IPhonePlayer, "alice", nullptr, "alice", "****"},
        {"the editor: the session's user", engine::RuntimePlatform::WindowsEditor, "alice", "bob", "bob", "pw"},
        {"the editor without one", engine::RuntimePlatform::WindowsEditor, "alice", nullptr, names::texts::kAccountHint,
         "pw"},
    };
    for (const auto& c : shown) {
        SCOPED_TRACE(c.what);
        engine::PlayerPrefs::DeleteAll();
        if (c.lastAccount) {
            engine::PlayerPrefs::SetString(names::prefs::kLastAccount, c.lastAccount);
            engine::PlayerPrefs::SetString(names::prefs::kLastPasswordDisplay, "****");
        }
        if (c.sessionAccount)
            fakes_.texts[session::kUserId] = c.sessionAccount;
        else
            fakes_.texts.erase(session::kUserId);
        engine::Application::SetPlatform(c.platform);
        LoginPanel::instance = nullptr;
        auto holder = engine::GameObject::Create("holder");
        auto panel = LoginPanel::Show(holder.get());
        panel->passwordLabel->SetText("pw");
        engine::test::Step(1);
        EXPECT_EQ(panel->accountLabel->GetText(), c.account);
        EXPECT_EQ(panel->passwordLabel->GetText(), c.password);
        engine::Object::Destroy(holder.get());
        engine::test::Step(1);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::PlayerPrefs::DeleteAll();
    LoginPanel::instance = nullptr;

    BuildScene();
    EXPECT_FALSE(scene_.serverWindowObject->activeSelf()) << "the panel hides the window it finds";
    EXPECT_EQ(scene_.panel->serverWindowObject, scene_.serverWindowObject);
    EXPECT_TRUE(scene_.serverWindowObject->GetComponent<LoginSceneRefs>()->enabled());
    EXPECT_EQ(scene_.panel->loginButton->GetAtlas(), LoginPanel::sharedAtlas.get());
    EXPECT_EQ(scene_.panel->loginButton->GetSpriteName(), names::sprites::kLoginButton);

    // A window without its component yet gets the account 0.2 s later.
    auto later = engine::GameObject::Create("LaterWindow");
    later->SetActive(false);
    scene_.panel->serverWindowObject = later;
    scene_.panel->gameObject()->GetComponentInChildren<uikit::UIInput>()->SetValue("carol");
    scene_.panel->OnLoginClicked();
    EXPECT_EQ(fakes_.texts[session::kUserId], "carol");
    EXPECT_FALSE(scene_.panel->gameObject()->activeSelf());
    auto window = later->AddComponent<ServerSelectWindow>();
    EXPECT_EQ(window->account, "");
    engine::test::StepFor(0.1);
    EXPECT_EQ(window->account, "");
    engine::test::StepFor(0.15);
    EXPECT_EQ(window->account, "carol");
}

// The server window: its references from the scene, the login atlas on
// everything it draws, its seven decorations, the grids where the popup has
// them, the update switch of the list, and the cells' press feedback,
// selection marker, own-size button and closed look.
TEST_F(LoginFrontEnd, TheServerWindowDrawsItsSceneWithTheLoginArt) {
    BuildScene();
    ShowSampleServerSelect(scene_);
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(RunUntil([&] { return window->List().has_value(); }));
    engine::test::Step(2);
    auto refs = scene_.serverWindowObject->GetComponent<LoginSceneRefs>();
    EXPECT_EQ(window->returnObjectA.get(), scene_.panel->gameObject());
    EXPECT_EQ(window->returnObjectB, scene_.world);
    EXPECT_EQ(window->enterButton, refs->enterButton);
    EXPECT_EQ(window->backButton, refs->backButton);
    EXPECT_FALSE(scene_.world->activeSelf()) << "hidden while the list shows";
    EXPECT_EQ(window->Atlas(), LoginPanel::sharedAtlas.get());
    EXPECT_EQ(window->Popup()
                  ->transform()
                  ->Find("PopupFrame")
                  ->gameObject()
                  ->GetComponent<uikit::UIAtlasSprite>()
                  ->GetAtlas(),
              LoginPanel::sharedAtlas.get());

    ASSERT_EQ(window->Decorations().size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& d = ServerSelectWindow::kDecorations[i];
        EXPECT_EQ(window->Decorations()[i]->transform()->localPosition(), engine::Vector3(d.x, d.y, 0));
        EXPECT_EQ(window->Decorations()[i]->GetAssetPath(),
                  framework::AssetPaths::BundlePath(d.bundle, names::kEffectFolder));
    }
    EXPECT_EQ(window->ZoneGrid()->transform()->localPosition(), engine::Vector3(-278, 181, 0));
    EXPECT_EQ(window->ServerGrid()->transform()->localPosition(), engine::Vector3(117, 206, 0));
    auto tabLabel = window->ZoneTabs()[1]->transform()->parent()->GetComponentInChildren<uikit::UILabel>();
    ASSERT_TRUE(tabLabel);
    EXPECT_EQ(tabLabel->GetPivot(), uikit::UIElementPivot::Center);
    window->OnZoneClicked(window->ZoneTabs()[2]->gameObject());
    const auto tabRecord = LoginPanel::sharedAtlas->GetSprite(names::sprites::kTabSelected);
    ASSERT_TRUE(tabRecord);
    EXPECT_EQ(window->ZoneTabs()[2]->GetWidth(), tabRecord->width) << "the clicked tab takes its sprite's size";
    engine::test::Step(2);

    // A zone of one open and one closed server.
    window->OnZoneClicked(window->ZoneTabs()[1]->gameObject());  // zone 3
    engine::test::Step(2);
    auto cells = window->Cells();
    ASSERT_EQ(cells.size(), 4u);
    ServerListItem* open = cells[0].get();
    ServerListItem* closed = cells[3].get();
    EXPECT_TRUE(open->Button()->gameObject()->GetComponent<uikit::UIPressScale>()) << "press feedback";
    EXPECT_EQ(closed->Button()->GetSpriteName(), names::sprites::kButtonClosed);
    closed->OnClicked(nullptr);
    ASSERT_TRUE(closed->Marker());
    EXPECT_TRUE(closed->Marker()->activeSelf());
    EXPECT_EQ(closed->Marker()->transform()->localPosition(), engine::Vector3(-84, 0, 0));
    EXPECT_EQ(closed->Button()->GetSpriteName(), names::sprites::kButtonSelected);
    const auto record = LoginPanel::sharedAtlas->GetSprite(names::sprites::kButtonSelected);
    // Its sprite's own size (the kit makes a centred sprite's size even).
    EXPECT_EQ(closed->Button()->GetWidth(), record->width);
    EXPECT_NEAR(closed->Button()->GetHeight(), record->height, 1);
    closed->SetData(engine::Value(closed->Record()));
    engine::test::Step(2);
    EXPECT_EQ(closed->Button()->GetSpriteName(), names::sprites::kButtonClosed) << "a closed server looks closed";
    open->OnClicked(nullptr);
    EXPECT_FALSE(closed->Marker()->activeSelf());
    EXPECT_EQ(closed->Button()->GetSpriteName(), names::sprites::kButton);
    EXPECT_EQ(window->SelectedServer(), open->Record());

    // The list's update switch sets the update flow's.
    for (int value : {1, 0}) {
        window->ParseServerList(
            std::string(kSampleServerList).replace(1, 0, "\"updateSwitch\": " + std::to_string(value) + ", "));
        EXPECT_EQ(UpdateFlow::serverSwitch, value == 1);
    }
    // Back: the popup, then the window; the panel and the world again.
    window->Back();
    EXPECT_TRUE(window->MainLayer()->activeSelf());
    window->Back();
    EXPECT_FALSE(scene_.serverWindowObject->activeSelf());
    EXPECT_TRUE(scene_.panel->gameObject()->activeSelf());
    EXPECT_TRUE(scene_.world->activeSelf());
}

// The still start screen: the UI scale kept, the server window's picture,
// its bar and enter button drawn with the login atlas.
TEST_F(LoginFrontEnd, TheStartScreenIsTheServerWindowsMainLayerStill) {
    BuildScene();
    engine::Screen::SetResolution(1024, 768, false);
    auto screen = engine::GameObject::Create("Start");
    screen->transform()->SetParent(scene_.uiRoot->transform(), false);
    auto start = screen->AddComponent<LoginStartScreen>();
    engine::test::Step(2);
    EXPECT_FLOAT_EQ(framework::SceneContext::UiScale, 1024 / 960.0f);
    ASSERT_TRUE(start->Built());
    auto picture = screen->GetComponentInChildren<ui::TextureView>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetTextureName(), framework::AssetPaths::SimplePath(names::kServerBackground));
    EXPECT_EQ(picture->GetDepth(), -1);
    auto bar = screen->transform()->Find(names::sprites::kBar);
    auto enter = screen->transform()->Find(names::sprites::kEnterButton);
    ASSERT_TRUE(bar && enter);
    auto barSprite = bar->gameObject()->GetComponent<uikit::UIAtlasSprite>();
    EXPECT_EQ(barSprite->GetAtlas(), LoginPanel::sharedAtlas.get());
    EXPECT_EQ(barSprite->GetWidth(), 508);
    EXPECT_EQ(enter->localPosition(), engine::Vector3(0, -155, 0));
    engine::Screen::SetResolution(1136, 640, false);
}

// With the title screen in the scene (as the client builds it), the login
// art is the screen's skin, the same bundle: the flow shares it, and the
// login screens draw with it, instead of the bundle being decoded twice.
TEST_F(LoginFrontEnd, WithTheTitleScreenTheLoginArtIsItsSkinDecodedOnce) {
    scene_ = BuildLoginScene(DEVDATA_DIR, true);
    auto start = BuildStartScreen(scene_.uiRoot.get());
    ASSERT_TRUE(RunUntil([&] { return start->skinState == -1 && !LoginPanel::atlasPending; }));
    ASSERT_TRUE(start->skinAtlas) << "the title screen's skin did not load";
    EXPECT_EQ(LoginPanel::sharedAtlas.get(), start->skinAtlas.get());
    ASSERT_TRUE(scene_.panel && scene_.panel->loginButton);
    EXPECT_EQ(scene_.panel->loginButton->GetAtlas(), start->skinAtlas.get());
    const std::string bundle = LoginFlow::LoginBundlePath();
    auto& loader = framework::ResourceLoader::Instance();
    EXPECT_FALSE(loader.Loaded(bundle));
    EXPECT_FALSE(loader.queued().contains(bundle));
    for (const auto& request : loader.loading()) EXPECT_NE(request->path(), bundle);
    // Its end releases the shared skin once, with the screen's.
    std::weak_ptr<engine::Object> texture = engine::Handle<engine::Object>(start->skinAtlas->GetTexture()).weak();
    engine::Object::Destroy(scene_.uiRoot.get());
    engine::Object::Destroy(scene_.world.get());
    engine::test::Step(1);
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(LoginPanel::sharedAtlas);
}

// The flow's end of the login scene: without a hand-over it releases the
// scene's bundle and atlas and clears the hub and channels with it.
TEST_F(LoginFrontEnd, TheLoginSceneEndingReleasesItsBundleAndClearsTheHub) {
    BuildScene();
    const std::string bundle = LoginFlow::LoginBundlePath();
    EXPECT_TRUE(framework::ResourceLoader::Instance().Loaded(bundle));
    struct Listener {
        void On(const engine::Value&) {}
    } listener;
    framework::MessageHub::AddListener("SomeKey", framework::MessageHandler(&listener, &Listener::On));
    // The atlas's texture, material and object go, the pixels with them.
    std::weak_ptr<engine::Object> texture =
        engine::Handle<engine::Object>(LoginPanel::sharedAtlas->GetTexture()).weak();
    engine::Handle<engine::GameObject> atlasObject(LoginPanel::sharedAtlas->gameObject());
    ASSERT_FALSE(texture.expired());
    // The scene's end: its objects go, the flow among them.
    for (engine::GameObject* go : {scene_.flow->gameObject(), scene_.uiRoot.get(), scene_.world.get()})
        if (go) engine::Object::Destroy(go);
    engine::test::Step(1);
    EXPECT_FALSE(framework::ResourceLoader::Instance().Loaded(bundle));
    EXPECT_FALSE(LoginPanel::sharedAtlas);
    EXPECT_TRUE(texture.expired());
    EXPECT_FALSE(atlasObject);
    EXPECT_FALSE(framework::MessageHub::HasKey("SomeKey"));
}

// A refused login: the start-up side's login-error key with the code, and
// the server list once more.
TEST_F(LoginFrontEnd, ARefusedLoginIsReportedUnderTheLoginErrorKeyAndTheListReloads) {
    StartServer("on message 0\n  redirect -1005\n");
    BuildScene();
    LoginSwitcher::ShowServerSelect();
    auto* window = scene_.serverWindowObject->GetComponent<ServerSelectWindow>().get();
    ASSERT_TRUE(RunUntil([&] { return window->List().has_value(); }));
    struct Listener {
        std::vector<int32_t> codes;
        void On(const engine::Value& v) { codes.push_back(v.As<int32_t>()); }
    } errors;
    framework::MessageHub::AddListener(names::kLoginErrorKey, framework::MessageHandler(&errors, &Listener::On));
    const int before = window->ListRequests();
    window->Enter();
    ASSERT_TRUE(RunUntil([&] { return !errors.codes.empty(); }));
    EXPECT_EQ(errors.codes, (std::vector<int32_t>{names::kCodeLoginRefused}));
    EXPECT_STREQ(names::kLoginErrorKey, framework::NetworkSession::kLoginFailedKey);
    EXPECT_EQ(window->ListRequests(), before + 1);
}

// The role creation screen: the engine settings it asks for, the create
// button's effect, and a name the word filter refuses sent nowhere.
TEST_F(LoginFrontEnd, TheRoleCreationChecksNamesWithTheWordFilter) {
    struct RefusingFilter : IWordFilter {
        std::vector<std::string> asked;
        bool Filter(const std::string& text, bool rejectSpaces, int list) override {
            asked.push_back(text);
            EXPECT_TRUE(rejectSpaces);
            EXPECT_EQ(list, 0);
            return text.find("坏") != std::string::npos;
        }
    } filter;
    engine::ScopedService<IWordFilter> installed(&filter);
    BuildScene();
    ShowRoleCreation(scene_);
    ASSERT_TRUE(RunUntil([&] { return scene_.roleCreationObject->activeSelf(); }));
    engine::test::Step(2);
    EXPECT_EQ(engine::QualitySettings::anisotropicFiltering, 2);
    EXPECT_EQ(engine::QualitySettings::blendWeights, 4);
    ASSERT_TRUE(scene_.rolePanel->CreateButtonEffect());
    EXPECT_EQ(scene_.rolePanel->CreateButtonEffect()->transform()->parent(),
              scene_.rolePanel->createButton->transform());
    EXPECT_EQ(scene_.rolePanel->CreateButtonEffect()->GetComponent<ui::ScalableView>()->GetAssetPath(),
              framework::AssetPaths::BundlePath(names::kCreateEffect, names::kEffectFolder));
    struct Case {
        const char* typed;
        const char* notice;  // none: sent
    } cases[] = {{"坏人|", names::texts::kInvalidName}, {"|", names::texts::kEmptyName}, {"好人|", nullptr}};
    double now = 100;
    RoleCreationPanel::clock = [&] { return now; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fakes_.notices.clear();
        const int sent = scene_.rolePanel->CreatesSent();
        scene_.nameField->SetValue(c.typed);
        scene_.rolePanel->OnCreateClicked();
        now += 5;
        EXPECT_EQ(scene_.rolePanel->CreatesSent(), sent + (c.notice ? 0 : 1));
        EXPECT_EQ(fakes_.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
    EXPECT_EQ(filter.asked, (std::vector<std::string>{"坏人", "好人"})) << "the cleaned names";
}

// The role stage: its music and voices on channels of their own names
// (hiding the stage stops them), and a drag over the model turns it.
TEST_F(LoginFrontEnd, TheRoleStagePlaysItsMusicUntilHiddenAndTheModelTurns) {
    ClipCamera clips;
    engine::ScopedService<framework::ISceneObjects> clipCamera(&clips);
    BuildScene();
    ShowRoleCreation(scene_);
    auto stage = scene_.stage->GetComponent<RoleModelStage>();
    const std::string voice = names::kVoicePrefix + std::to_string(stage->Job());
    ASSERT_TRUE(RunUntil([&] {
        return stage->CurrentModel() && framework::SoundFacade::IsPlaying(names::kStageMusic) &&
               framework::SoundFacade::GetChannel(names::kVoicePrefix + std::to_string(stage->Job()));
    }));
    auto* model = stage->CurrentModel()->gameObject();
    auto rotator = model->GetComponent<ModelDragRotator>();
    ASSERT_TRUE(rotator);
    engine::test::Step(1);
    EXPECT_EQ(stage->CurrentModel()->localEulerAngles().y, 180) << "the model's first facing";
    Drag(568, 330, 668, 330, 6);  // across the model, to the right: it turns back
    EXPECT_TRUE(rotator->Dragging());
    EXPECT_NE(rotator->Angle(), 0);
    EXPECT_FLOAT_EQ(stage->CurrentModel()->localEulerAngles().y, float((rotator->Angle() + 180) % 360));

    stage->Show(false);
    EXPECT_FALSE(framework::SoundFacade::IsPlaying(names::kStageMusic));
    for (int job = 1; job <= 3; ++job)
        EXPECT_FALSE(framework::SoundFacade::IsPlaying(names::kVoicePrefix + std::to_string(job)));
    stage->Show(true);
    ASSERT_TRUE(RunUntil([] { return framework::SoundFacade::IsPlaying(names::kStageMusic); }));
    framework::SoundFacade::Reset();
}

}  // namespace
