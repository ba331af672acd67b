// The SDK interface: the native messages, the login query, the platform
// and package tables, the payment request and the role reports; the screen
// blocker and the movement pad.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "boot/StartupState.h"
#include "boot/login/LoginWidgets.h"
#include "boot/start/LoginFrontEnd.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/ScreenBlocker.h"
#include "boot/start/StartNames.h"
#include "boot/start/StartServices.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/io/Resources.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/text/Texts.h"
#include "ui/overlays/LoadingOverlay.h"

using boot::LoginSession;
using boot::SDKInterface;
using boot::SessionFields;
using boot::StartNames;
using namespace boot::test;

namespace {

// Counts how often the server selection is asked for, so a test can tell a refused or repeated
// sign-in from one that was carried out.
class FrontEnd final : public boot::ILoginFrontEnd {
public:
    void ShowServerSelect() override { ++shown; }
    int shown = 0;
};

// Gives no values until a test sets them, which is the state in which the reports and the payment
// must throw.
class RoleValues final : public framework::IRoleReportValues {
public:
    std::optional<framework::RoleReportValues> Values() const override { return values; }
    std::optional<framework::RoleReportValues> values;
};

// The arguments of one call to the payment sink, kept in the order in which they were passed.
struct Paid {
    int32_t amount, number;
    std::string text1, text2;
};

// Fixture for the native messages, payments and reports, and for the blocker and the pad. The
// sinks write into `paid` and `records` instead of reaching a native side, and the three slots
// install the fakes as services. The own character lives in a global, so it is dropped before and
// after each test.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        SDKInterface::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        // The sink is set after the reset, so that the reset cannot undo it. The lambdas capture
        // the fixture itself and may be called only while it lives.
        SDKInterface::sink.pay = [this](int32_t a, int32_t n, const std::string& t1, const std::string& t2) {
            paid.push_back({a, n, t1, t2});
        };
        SDKInterface::sink.playerInfo = [this](const std::string& r) { records.push_back(r); };
        // Player and level reports share one vector, so a test that counts records counts both
        // kinds.
        SDKInterface::sink.level = [this](const std::string& r) { records.push_back(r); };
    }
    void TearDown() override {
        SDKInterface::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    void OwnCharacter(const std::string& name, int32_t level, int32_t map) {
        auto own = std::make_shared<framework::LocalPlayerData>();
        // The id is above 2147483647, the largest signed 32-bit value, so a report or order that
        // squeezed it into an int32_t would print a different number.
        own->EntityId = 4200000001;
        own->ExtraText = name;
        own->Level = level;
        own->MapId = map;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    // A complete set of values, with gold 880 and server number 7 fixed. Tests vary the VIP value
    // and the server name, or reset a single field afterwards to see what is refused without it.
    framework::RoleReportValues Role(int32_t vip, const std::string& server) {
        framework::RoleReportValues v;
        v.gold = 880;
        v.vip = vip;
        v.faction = "青龙";
        v.serverNumber = 7;
        v.serverName = server;
        return v;
    }

    RecordingEffects effects;
    MapSessionValues values;
    FrontEnd front;
    RoleValues role;
    std::vector<Paid> paid;
    std::vector<std::string> records;
    // The slots come after the fakes they point to and are therefore destroyed before them.
    engine::ScopedService<framework::ISessionValues> valuesSlot{&values};
    engine::ScopedService<boot::ILoginFrontEnd> frontSlot{&front};
    engine::ScopedService<framework::IRoleReportValues> roleSlot{&role};
};

TEST_F(SdkTest, MessagesOutsideTheCodesOrWithoutOneSeparatorAreRefused) {
    struct Case {
        const char* text;
        // Codes 0 and 5 are taken and 7 and -1 refused. The text after the separator may be empty,
        // but there must be exactly one separator.
        bool taken;
    } cases[] = {{"0;x", true}, {"5;", true}, {"7;x", false}, {"-1;x", false}, {"2;a;b", false}, {"2", false}};
    for (const auto& c : cases) EXPECT_EQ(SDKInterface::HandleMessage(c.text), c.taken) << c.text;
    // A code that is no number throws instead of returning false, so a caller has two kinds of
    // failure to deal with.
    EXPECT_THROW(SDKInterface::HandleMessage("x;y"), std::invalid_argument);
    // The text "2;a;b" starts with the sign-in code and is still refused as a whole: no part of it
    // reaches the front end.
    EXPECT_EQ(front.shown, 0);
}

TEST_F(SdkTest, TheSignInBuildsTheQueryWithoutLoggingItsTokenAndSwitchesToTheServers) {
    values.texts[SessionFields::kAccountServer] = "127.0.0.1:9000";
    values.ints[SessionFields::kPlatform] = 10042;
    values.ints[SessionFields::kPackageId] = 1;
    std::vector<std::string> lines;
    // Gathers everything logged during the sign-in. The listener refers to a local vector and must
    // be removed before this function ends.
    int listener = engine::Debug::AddListener(
        [&](std::string_view line, std::string_view, engine::LogType) { lines.emplace_back(line); });
    EXPECT_TRUE(SDKInterface::HandleMessage("2;r=morvakapp&token=SECRET-TOKEN&userId=100001"));
    EXPECT_EQ(front.shown, 1);
    EXPECT_EQ(values.texts[SessionFields::kLoginQuery].value_or(""),
              "http://127.0.0.1:9000/serverlist.json?r=morvakapp&token=SECRET-TOKEN&userId=100001&pid=1&ver=1.0.0");
    bool logged = false;
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("SECRET-TOKEN"), std::string::npos) << line;
        // At least one line must hold the query with an empty token. Without this check the test
        // would also pass if nothing were logged at all.
        logged = logged || line.find("token=&userId=100001") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    engine::Debug::RemoveListener(listener);

    // Signed in already: a second sign-in message changes nothing.
    values.texts[SessionFields::kUserId] = "100001";
    // The stored user id is what marks the session as signed in. The second message is still
    // accepted, so the result is true, but the front end is not shown again.
    EXPECT_TRUE(SDKInterface::HandleMessage("2;r=morvakapp&token=OTHER&userId=2"));
    EXPECT_EQ(front.shown, 1);
}

TEST_F(SdkTest, NetworkWordsAndTheLogoutWithAPendingLogin) {
    EXPECT_TRUE(SDKInterface::HandleMessage("1;wifi"));
    // The word is stored as it came, and a working network shows no box.
    EXPECT_EQ(values.texts[SessionFields::kNetworkState].value_or(""), "wifi");
    EXPECT_TRUE(effects.boxes.empty());

    // A logout: the re-login scene.
    EXPECT_TRUE(SDKInterface::HandleMessage("4;"));
    EXPECT_EQ(effects.scenes, std::vector<std::string>{StartNames::kReloginScene});
    // Emptied so that the next check sees only the scene asked for by the second kind of logout.
    effects.scenes.clear();

    values.texts[SessionFields::kUserId] = "100001";
    EXPECT_TRUE(SDKInterface::HandleMessage("6;r=morvakapp&token=T&userId=5"));
    // The fallback "?" tells an emptied user id from one that holds no value: the field has to be
    // present and empty.
    EXPECT_EQ(values.texts[SessionFields::kUserId].value_or("?"), "");
    // The login data that came with the logout is kept under code 2 in place of 6, so it has the
    // form of an ordinary sign-in message that HandleMessage accepts.
    EXPECT_EQ(SDKInterface::pendingLoginMessage, "2;r=morvakapp&token=T&userId=5");
    EXPECT_EQ(effects.scenes, std::vector<std::string>{StartNames::kReloginScene});

    // No network: the connection is closed and a box shown; its confirm
    // shows it again while the network stays lost.
    SDKInterface::Create();
    auto factory = std::make_shared<FakeFactory>();
    // The factory must be in place before the message, so that the connection being closed is the
    // fake one whose closes are counted.
    framework::ConnectionRegistry::SetFactory(factory);
    EXPECT_TRUE(SDKInterface::HandleMessage("1;null"));
    EXPECT_EQ(factory->connection->closes, 1);
    ASSERT_EQ(effects.boxes.size(), 1u);
    // Runs what the player's confirm would run. The stored network word is still "null", so a
    // second box follows.
    effects.boxes[0].confirm();
    EXPECT_EQ(effects.boxes.size(), 2u);
    // The registry is global and would otherwise keep the fake factory for the tests after this
    // one.
    framework::ConnectionRegistry::ResetForTests();
}

TEST_F(SdkTest, CreatedOnceAsAPersistentObject) {
    SDKInterface::Create();
    SDKInterface* first = SDKInterface::Instance();
    SDKInterface::Create();
    EXPECT_EQ(SDKInterface::Instance(), first);
    auto go = engine::GameObject::Find(StartNames::kSdkObject);
    ASSERT_TRUE(go);
    // The component found through the object's name is the same instance, so a caller that knows
    // only the name reaches the one that is in use.
    EXPECT_EQ(go->GetComponent<SDKInterface>().get(), first);
}

TEST_F(SdkTest, PlatformNumbersByPackageAndTheAsynchronousConnectList) {
    values.ints[SessionFields::kPlatform] = 10042;
    struct Case {
        // Some packages override the session's platform: 2460001 gives 64 whatever the session
        // holds. The others, such as 1760002 and 0, fall back to the session's 10042. Neighbouring
        // packages can differ, as 1760001 to 1760003 show, so ranges cannot stand in for the
        // single entries.
        int32_t package, platform;
    } cases[] = {{1760001, 0x100000}, {1760002, 10042}, {1760003, 0x100000}, {2280007, 0x40000}, {2460001, 64},
                 {2480006, 128},      {2660001, 512},   {2700002, 0x10000E}, {0, 10042}};
    for (const auto& c : cases) {
        values.ints[SessionFields::kPackageId] = c.package;
        EXPECT_EQ(SDKInterface::GetPlatformNumber(), c.platform) << c.package;
    }
    values.ints[SessionFields::kPackageId] = 0;
    // The socket client asks the installed service: the phone platform of
    // this build connects without waiting.
    boot::InstallSdkServices();
    values.ints[SessionFields::kPlatform] = 10042;
    // Asked through the framework's service and not the class, which shows that the installation
    // has connected the two.
    EXPECT_TRUE(framework::services::IsListedPlatform());
    for (int32_t p : {10000, 10002, 10003, 10005, 10012, 10020, 10021, 10023, 10025, 10042, 10044}) {
        values.ints[SessionFields::kPlatform] = p;
        EXPECT_TRUE(SDKInterface::IsListedPlatform()) << p;
    }
    // These numbers lie beside or between listed ones, such as 10001 between 10000 and 10002, so a
    // check by range instead of by entry would fail here.
    for (int32_t p : {0, 10001, 10004, 10022, 10024, 10045, 10046}) {
        values.ints[SessionFields::kPlatform] = p;
        EXPECT_FALSE(SDKInterface::IsListedPlatform()) << p;
    }
    // The lists overlap but are not the same: 2680013 is in both A and B, while 50020001 is in B
    // and not in A. The last pair tests neighbours, 2960010 inside list F and 2960011 outside it.
    EXPECT_TRUE(SDKInterface::IsPackageInList('A', 2680013));
    EXPECT_FALSE(SDKInterface::IsPackageInList('A', 2680005));
    EXPECT_TRUE(SDKInterface::IsPackageInList('B', 2680013));
    EXPECT_TRUE(SDKInterface::IsPackageInList('B', 50020001));
    EXPECT_FALSE(SDKInterface::IsPackageInList('A', 50020001));
    EXPECT_TRUE(SDKInterface::IsPackageInList('F', 2960010));
    EXPECT_FALSE(SDKInterface::IsPackageInList('F', 2960011));
}

TEST_F(SdkTest, ThePaymentOfThisBuildCarriesServerPackageAndUser) {
    values.ints[SessionFields::kPlatform] = 10042;
    values.ints[SessionFields::kPackageId] = 1;
    values.texts[SessionFields::kServerId] = "s7";
    values.texts[SessionFields::kUserId] = "100001";
    SDKInterface::Create();
    SDKInterface& sdk = *SDKInterface::Instance();
    // The refusals are tested by adding what is missing one piece at a time: first no character,
    // then a character without role values, then role values without a server name. Each must
    // throw before the sink is reached.
    EXPECT_THROW(sdk.RequestPayment(60, 0), std::runtime_error) << "no own character";
    OwnCharacter("李雷", 30, 20010);
    EXPECT_THROW(sdk.RequestPayment(60, 0), std::runtime_error) << "no faction";
    role.values = Role(0, "");
    // An absent name is not the same as the empty one set in the line before; it is the absent one
    // that is tested here.
    role.values->serverName.reset();
    EXPECT_THROW(sdk.RequestPayment(60, 0), std::runtime_error) << "no server name";
    EXPECT_TRUE(paid.empty());

    role.values = Role(0, "一区 青龙 新服");
    // The payment takes the server time as its number, so a fixed time makes that number
    // predictable.
    framework::SceneContext::ServerTime = 1700000000;
    // The amount is divided by ten and cut towards zero: 60 gives 6, 59 gives 5 and -15 gives -1,
    // not -2.
    for (auto [amount, a] : {std::pair{60, 6}, {59, 5}, {-15, -1}}) {
        paid.clear();
        sdk.RequestPayment(amount, 0);
        EXPECT_EQ(sdk.payAmount, a);
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[0].amount, a);
        EXPECT_EQ(paid[0].number, 1700000000);
        // Server id, package id and user id, joined by bars in this order.
        EXPECT_EQ(paid[0].text2, "s7|1|100001");
        EXPECT_EQ(paid[0].text1.size(), 32u);
    }
    // The time is global, so it is set back for the tests that follow.
    framework::SceneContext::ServerTime = 0;

    // A special package's platform has no payment row.
    paid.clear();
    // This package turns the platform number into 64 although the session still says 10042.
    // Without a row for that number the request ends quietly: no throw and no payment.
    values.ints[SessionFields::kPackageId] = 2460001;
    sdk.RequestPayment(60, 0);
    EXPECT_TRUE(paid.empty());
}

TEST_F(SdkTest, ThePlayerRecordOfThisBuildHasNineFields) {
    values.ints[SessionFields::kPlatform] = 10042;
    // The map matters here: on map 60100 the third field is 1 although the character's level is
    // 30. The last test uses the same level on map 20010 and gets 30.
    OwnCharacter("李雷", 30, 60100);
    struct Case {
        int32_t vip;
        const char* server;
        // Fields are separated by spaces, so a space inside the server name would add fields. Its
        // first two words are joined by a hyphen and the third is dropped. The VIP value is
        // converted too: 0 stays 0, 100 becomes 1 and 105 becomes 6.
        const char* expected;
    } cases[] = {
        {0, "一区 青龙 新服", "4200000001 李雷 1 7 一区-青龙 880 0 青龙 0"},
        {100, "一区", "4200000001 李雷 1 7 一区 880 1 青龙 0"},
        {105, "一区", "4200000001 李雷 1 7 一区 880 6 青龙 0"},
    };
    for (const auto& c : cases) {
        records.clear();
        role.values = Role(c.vip, c.server);
        SDKInterface::ReportPlayerInfo();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0], c.expected);
    }
    // Without role values both reports throw instead of sending a record with gaps.
    role.values.reset();
    EXPECT_THROW(SDKInterface::ReportPlayerInfo(), std::runtime_error);
    EXPECT_THROW(SDKInterface::ReportLevel(), std::runtime_error);
}

// Keeps the notices in the order shown, so a test can count them and read their text.
class Notices final : public framework::INoticeService {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

TEST_F(SdkTest, AnOrderReplyPaysItsOrderAndAnythingElseIsANotice) {
    Notices notices;
    engine::ScopedService<framework::INoticeService> slot{&notices};
    SDKInterface::Create();
    SDKInterface& sdk = *SDKInterface::Instance();
    OwnCharacter("李雷", 30, 20010);
    // Set by hand in place of an earlier request: the reply names an order but no amount, so the
    // amount paid comes from this field.
    sdk.payAmount = 6;
    EXPECT_TRUE(sdk.OnOrderReply(R"({"code":0,"order":123456})"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].amount, 6);
    // The order number from the reply is used, not the server time that a direct payment carries.
    EXPECT_EQ(paid[0].number, 123456);
    // The second text is the character's id here, where a direct payment sends server, package and
    // user.
    EXPECT_EQ(paid[0].text2, "4200000001");
    // rfind with start position 0 can match only at the beginning, so this is a test for the
    // prefix "60".
    EXPECT_EQ(paid[0].text1.rfind("60", 0), 0u);
    // Five ways to be no order: an error code, text that is not JSON, success without an order,
    // JSON that is not an object, and nothing at all. Each returns false, pays nothing and adds
    // one notice.
    for (const char* reply : {R"({"code":-5})", "not json", R"({"code":0})", R"([1,2])", ""})
        EXPECT_FALSE(sdk.OnOrderReply(reply)) << reply;
    EXPECT_EQ(paid.size(), 1u);
    ASSERT_EQ(notices.shown.size(), 5u);
    // The notice for an error reply contains its code, so the player can pass it on.
    EXPECT_NE(notices.shown[0].find("-5"), std::string::npos);
}

// Listens to the four game event notifications and writes each down as one string, so a test can
// compare names, bodies and order in one go.
class Heard final : public framework::Mediator {
public:
    Heard() : framework::Mediator("SdkEventsHeard") {}
    std::vector<std::string> ListNotificationInterests() override {
        return {SDKInterface::kGameEventNotification6, SDKInterface::kGameEventNotification5A,
                SDKInterface::kGameEventNotification5B, SDKInterface::kGameEventNotification5C};
    }
    void HandleNotification(framework::INotification& n) override {
        // The body's type is asked before it is read. A bool or a number is appended after a
        // space; a body of any other type, or none, leaves just the name.
        std::string body = n.Body().Is<bool>()      ? (n.Body().As<bool>() ? " true" : " false")
                           : n.Body().Is<int32_t>() ? " " + std::to_string(n.Body().As<int32_t>())
                                                    : "";
        heard.push_back(n.Name() + body);
    }
    std::vector<std::string> heard;
};

// The features the native game events reach.
struct EventTargets final : boot::INativeEventTargets, boot::INativeHudFlags {
    bool AdvanceTalkWindow() override {
        if (talkOpen) ++advanced;
        return talkOpen;
    }
    bool QuestTrackerExists() const override { return tracker; }
    bool HudShown() const override { return hudShown; }
    bool FeatureMenuOut() const override { return menuOut; }
    bool talkOpen = false, tracker = false, hudShown = false, menuOut = false;
    int advanced = 0;
};

TEST_F(SdkTest, TheGameEventsReachTheTalkTheTrackerAndTheHud) {
    // The facade is global; it is emptied before the listener is registered so that nothing left
    // from another test answers.
    framework::AppFacade::Reset();
    auto heard = std::make_shared<Heard>();
    framework::AppFacade::Instance().RegisterMediator(heard);
    EventTargets targets;
    engine::ScopedService<boot::INativeEventTargets> targetSlot{&targets};
    engine::ScopedService<boot::INativeHudFlags> hudSlot{&targets};
    SDKInterface::Create();
    SDKInterface& sdk = *SDKInterface::Instance();
    const auto e5A = std::string(SDKInterface::kGameEventNotification5A);
    const auto e5B = std::string(SDKInterface::kGameEventNotification5B);
    const auto e5C = std::string(SDKInterface::kGameEventNotification5C);
    struct Case {
        const char* code;
        bool talkOpen, hudShown, menuOut;
        int advanced;
        // Code 5 depends on the HUD: while it is hidden nothing is sent. With the menu out, 5A
        // goes first and then 5B with true; with the menu in, 5C with 10 and then 5B with false.
        // The order is part of what is compared. Code 9 does nothing even with all flags set.
        std::vector<std::string> heard;
    } cases[] = {
        {"0", false, false, false, 0, {}},
        {"0", true, false, false, 1, {}},
        {"5", false, false, true, 0, {}},  // the HUD not shown: nothing
        {"5", false, true, true, 0, {e5A, e5B + " true"}},
        {"5", false, true, false, 0, {e5C + " 10", e5B + " false"}},
        {"6", false, false, false, 0, {SDKInterface::kGameEventNotification6}},
        {"9", true, true, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The value is assigned into the same object, because the service slots hold its address.
        // This also sets the counter back to 0 for the next case.
        targets = EventTargets{};
        targets.talkOpen = c.talkOpen;
        targets.hudShown = c.hudShown;
        targets.menuOut = c.menuOut;
        heard->heard.clear();
        sdk.OnGameEvent(c.code);
        EXPECT_EQ(targets.advanced, c.advanced);
        EXPECT_EQ(heard->heard, c.heard);
    }
    // Code 8 logs the server time while the main screen has a quest tracker.
    engine::test::LogCapture log;
    framework::SceneContext::ServerTime = 1700000123;
    sdk.OnGameEvent("8");
    // The tracker flag is still off from the last case, so code 8 must stay silent. The same call
    // after the flag is set shows that the flag alone makes the difference.
    EXPECT_FALSE(log.Contains("1700000123"));
    targets.tracker = true;
    sdk.OnGameEvent("8");
    EXPECT_TRUE(log.Contains("1700000123"));
    framework::SceneContext::ServerTime = 0;
    // As with the messages, a code that is no number throws.
    EXPECT_THROW(sdk.OnGameEvent("x"), std::invalid_argument);
    framework::AppFacade::Reset();
}

TEST_F(SdkTest, TheComponentsEntriesAreReachedByName) {
    // This fixture does not register the types in its set-up, and looking one up by name needs
    // them registered.
    boot::RegisterStartTypes();
    SDKInterface::Create();
    engine::GameObject* object = SDKInterface::Instance()->gameObject();
    const engine::TypeInfo* type = engine::Reflection::FindType(StartNames::kSdkObject);
    ASSERT_NE(type, nullptr);
    // Callers reach these methods by their text alone, so renaming one in the class compiles and
    // then fails only at run time. This list catches that.
    for (const char* method :
         {"OnMessage", "OnNetworkLostConfirmed", "SetJoystickDirection", "OnGameEvent", "OnOpenMarket", "RequestOrder"})
        EXPECT_NE(type->FindMethod(method), nullptr) << method;
    framework::AppFacade::Reset();
    auto heard = std::make_shared<Heard>();
    framework::AppFacade::Instance().RegisterMediator(heard);
    // The whole way by name: the object finds the method, hands over the string, and the event
    // arrives at the listener as it does with a direct call.
    object->SendMessage("OnGameEvent", engine::Value(std::string("6")));
    EXPECT_EQ(heard->heard, std::vector<std::string>{SDKInterface::kGameEventNotification6});
    framework::AppFacade::Reset();
}

// The set-up selects the default profile first; the settings resource's
// first field becomes the package flag (session flag 11 and the update's).
TEST_F(SdkTest, TheSetUpAppliesTheDefaultProfileFirstAndKeepsThePackageFlag) {
    // Writes two values the set-up also deals with, so the test can tell which writer came last:
    // the account server must survive and the channel must be replaced.
    struct Profile final : framework::ISessionProfile {
        explicit Profile(MapSessionValues& v) : values(v) {}
        void ApplyDefaultProfile() override {
            ++applied;
            values.texts[SessionFields::kAccountServer] = "profile:8080";
            values.texts[SessionFields::kChannel] = "profile";
        }
        // A reference to the fixture's own values, so what the profile writes is what the set-up
        // reads through the service.
        MapSessionValues& values;
        int applied = 0;
    } profile{values};
    engine::ScopedService<framework::ISessionProfile> profileSlot{&profile};
    const std::filesystem::path root = engine::Resources::root();
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "sdk_setup_resources";
    std::filesystem::create_directories(folder);
    engine::Resources::SetRoot(folder);
    for (bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        // The set-up runs once until it is reset, so without this the second round would keep the
        // results of the first.
        SDKInterface::ResetForTests();
        // Starts as the opposite of the expected value; otherwise the check below could pass
        // without the flag having been written.
        boot::StartupState::PackageFlag = !flag;
        // The sixth field: the loading screen without its art.
        std::ofstream(folder / (std::string(StartNames::kSettingsResource) + ".txt"))
            << (flag ? "true" : "false") << " 0 0 0 start " << (flag ? "false" : "true");
        engine::Resources::SetRoot(folder);  // forgets the file read before
        SDKInterface::Setup();
        SDKInterface::Setup();  // once a run
        // The first and sixth fields are written with opposite values in both rounds, so mixing up
        // the two fields cannot go unnoticed.
        EXPECT_EQ(ui::LoadingOverlay::HideLoadingArt, !flag);
        EXPECT_EQ(values.ints[SessionFields::kSettingsFlag], flag ? 1 : 0);
        EXPECT_EQ(boot::StartupState::PackageFlag, flag);
        EXPECT_EQ(values.texts[SessionFields::kAccountServer].value_or(""), "profile:8080");
        // The native channel comes after the profile.
        EXPECT_NE(values.texts[SessionFields::kChannel].value_or(""), "profile");
    }
    // Two rounds with two set-up calls each give two applications, not four: the repeated call in
    // a round did not reach the profile.
    EXPECT_EQ(profile.applied, 2);
    SDKInterface::ResetForTests();
    // The second round left this flag on, so finding it off shows that the reset clears it.
    EXPECT_FALSE(ui::LoadingOverlay::HideLoadingArt);
    boot::StartupState::PackageFlag = false;
    engine::Resources::SetRoot(root);
    std::filesystem::remove_all(folder);
}

TEST_F(SdkTest, RandomDigitsAreDecimalOfTheAskedLength) {
    // Zero is a valid length and gives an empty string. 64 digits are far more than one 64-bit
    // integer can supply, so the text cannot come from printing a single number.
    for (int n : {0, 16, 64}) {
        std::string digits = boot::OrderNumbers::RandomDigits(n);
        EXPECT_EQ(digits.size(), size_t(n));
        EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
    }
}

TEST_F(SdkTest, TheBlockerIsOneAtATimeAndHidesItself150TicksLater) {
    auto owner = engine::GameObject::Create("Owner");
    boot::ScreenBlocker::Hide();  // none: nothing happens
    boot::ScreenBlocker::Show(owner.get());
    engine::GameObject* first = boot::ScreenBlocker::blocker();
    ASSERT_NE(first, nullptr);
    // While a blocker is up, a second call is ignored entirely: neither the blocker nor its owner
    // changes.
    boot::ScreenBlocker::Show(engine::GameObject::Create("Other").get());
    EXPECT_EQ(boot::ScreenBlocker::blocker(), first);
    EXPECT_EQ(boot::ScreenBlocker::owner(), owner.get());
    boot::ScreenBlocker::Hide();
    EXPECT_EQ(boot::ScreenBlocker::blocker(), nullptr);

    // Shown again after a hide, so the count of ticks has to start anew for this blocker.
    boot::ScreenBlocker::Show(owner.get());
    auto channel = framework::EventChannels::Get(framework::kMainChannelName);
    // The tick that first sees the listener counts it in; 150 later it fires.
    for (int i = 0; i < 150; ++i) channel->Tick();
    EXPECT_NE(boot::ScreenBlocker::blocker(), nullptr);
    // The 151st tick: one to count the listener in and 150 to wait. The check just before makes
    // sure it was not a tick early.
    channel->Tick();
    EXPECT_EQ(boot::ScreenBlocker::blocker(), nullptr);
}

TEST_F(SdkTest, ThePadClampsAt95BeyondAHundredAndZeroesTheDeadZone) {
    auto go = engine::GameObject::Create("Pad");
    auto pad = go->AddComponent<boot::VirtualJoystick>();
    engine::test::Step();
    pad->DragTo({0, 0});  // the first frame puts the base under the finger
    EXPECT_TRUE(boot::VirtualJoystick::IsDragging());
    // The direction is the distance divided by 95, but the clamp begins only beyond 100. At 98 it
    // is therefore about 1.03, so code that uses the direction must not rely on 1 as its upper
    // limit.
    pad->DragTo({98, 0});
    EXPECT_NEAR(boot::VirtualJoystick::direction.x, 98.0f / 95.0f, 1e-5);
    // Past 100 the knob is pulled back to 95 and the direction becomes 1, a little less than just
    // inside the limit.
    pad->DragTo({101, 0});
    EXPECT_NEAR(boot::VirtualJoystick::direction.x, 1.0f, 1e-5);
    EXPECT_NEAR(pad->knob()->transform()->localPosition().x, 95.0f, 1e-4);
    pad->deadZone = {0.2f, 0.2f};
    // The dead zone works on each axis by itself: 9.5 / 95 = 0.1 lies below 0.2 and becomes 0,
    // while 85.5 / 95 = 0.9 is kept and not rescaled.
    pad->DragTo({9.5f, 85.5f});
    EXPECT_EQ(boot::VirtualJoystick::direction.x, 0.0f);
    EXPECT_NEAR(boot::VirtualJoystick::direction.y, 0.9f, 1e-5);
    pad->Release();
    EXPECT_FALSE(boot::VirtualJoystick::IsDragging());
    EXPECT_EQ(boot::VirtualJoystick::direction.x, 0.0f);
    // The direction goes to zero on release, but the knob does not go to the centre: its resting
    // place is at x 70.
    EXPECT_EQ(pad->knob()->transform()->localPosition().x, 70.0f);
    EXPECT_FALSE(pad->base()->activeSelf());
}

// The release stops only a local player that runs by itself (state flag A
// off, model state 1), and lets the periodic action service resume 3 timer
// ticks later only while it runs.
TEST_F(SdkTest, TheReleaseStopsALocalPlayerRunningByItselfAndResumesTheService) {
    // Counts the stop and resume calls and answers the pad's questions from plain fields, so a
    // case can set each condition by itself.
    struct Player final : framework::IPlayerControl {
        bool CanPlayerAct() const override { return true; }
        bool PeriodicActionRunning() const override { return periodic; }
        void ResumePeriodicAction() override { ++resumed; }
        bool HasLocalPlayer() const override { return present; }
        bool LocalPlayerStateFlagA() const override { return flagA; }
        int32_t LocalPlayerModelState() const override { return modelState; }
        void StopLocalPlayer() override { ++stops; }
        bool periodic = false, present = true, flagA = false;
        int32_t modelState = 0;
        int resumed = 0, stops = 0;
    };
    // The first case meets all conditions for a stop. The following ones break them: flag A on,
    // model state 0, model state 2, no local player. The last two also have the service running
    // and show that resuming does not depend on a stop.
    struct Case {
        bool present, flagA;
        int32_t modelState;
        bool periodic;
        int stops, resumed;
    } cases[] = {
        {true, false, 1, false, 1, 0}, {true, true, 1, false, 0, 0},  {true, false, 0, false, 0, 0},
        {true, false, 2, true, 0, 1},  {false, false, 1, true, 0, 1},
    };
    auto go = engine::GameObject::Create("Pad");
    auto pad = go->AddComponent<boot::VirtualJoystick>();
    engine::test::Step();
    auto timers = framework::EventChannels::GetTimer(framework::kMainChannelName);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.present) + std::to_string(c.flagA) + std::to_string(c.modelState) +
                     std::to_string(c.periodic));
        Player player;
        player.present = c.present;
        player.flagA = c.flagA;
        player.modelState = c.modelState;
        player.periodic = c.periodic;
        // A new slot for each case, declared after the player it points to, so it is gone before
        // that player is.
        engine::ScopedService<framework::IPlayerControl> slot{&player};
        pad->DragTo({10, 10});
        pad->Release();
        EXPECT_EQ(player.stops, c.stops);
        // One entry of interval 3 and count 1: not at the next firing, once
        // within a few.
        ASSERT_EQ(timers->Entries().size(), size_t(c.resumed));
        if (c.resumed) EXPECT_EQ(timers->Entries()[0].Interval, 3);
        // The first firing must not resume yet. The five after it leave more than enough time, and
        // the count must then be exactly one, so a timer that repeated would fail too.
        timers->Fire();
        EXPECT_EQ(player.resumed, 0);
        for (int i = 0; i < 5; ++i) timers->Fire();
        EXPECT_EQ(player.resumed, c.resumed);
        // Leaves no entry behind, as the next case counts the entries from zero.
        timers->Clear();
    }
}

// With several touches and none of the tracked finger, the finger stays
// where it was (already in widget units).
TEST_F(SdkTest, APadFingerThatIsNotAmongSeveralTouchesStaysWhereItWas) {
    auto go = engine::GameObject::Create("Pad");
    auto pad = go->AddComponent<boot::VirtualJoystick>();
    engine::test::Step();
    // A scale other than 1 is what makes the test work: if the kept position were converted a
    // second time, 40, 30 would not stay as it is.
    pad->uiScale = 2.0f;
    pad->trackedFinger = 7;
    pad->pressed = true;
    // The first drag places the base at the origin, so the second one gives the knob's offset
    // directly. At 40, 30 the distance is 50, well inside the clamp.
    pad->DragTo({0, 0});
    pad->DragTo({40, 30});
    auto touch = [](engine::InputEvent::Type type, int finger, float x, float y) {
        engine::InputEvent e;
        e.type = type;
        e.finger = finger;
        e.position = {x, y};
        engine::InputEvents::Push(e);
    };
    // Neither finger 1 nor finger 2 is the tracked 7. Two touches are needed, since the rule under
    // test is for several touches.
    touch(engine::InputEvent::Type::TouchDown, 1, 900, 900);
    touch(engine::InputEvent::Type::TouchDown, 2, 10, 10);
    engine::test::Step();
    ASSERT_EQ(engine::Input::touches().size(), 2u);
    EXPECT_EQ(pad->fingerPos, engine::Vector2(40, 30));
    EXPECT_EQ(pad->knob()->transform()->localPosition(), engine::Vector3(40, 30, 0));
    touch(engine::InputEvent::Type::TouchDown, 7, 140, 120);
    engine::test::Step();
    // Once finger 7 is among the touches its position is used again, converted to widget units:
    // 140 and 120 halved by the scale are 70 and 60, and both axes come out 100 lower.
    EXPECT_EQ(pad->fingerPos, engine::Vector2(-30, -40));
    // All three fingers are lifted and a step is run, so no touch is left in the input state.
    for (int finger : {1, 2, 7}) touch(engine::InputEvent::Type::TouchUp, finger, 0, 0);
    engine::test::Step();
    pad->Release();
}

}  // namespace

TEST_F(SdkTest, TheRunningClientReportsTheOwnCharactersValuesAndTheChosenServer) {
    // The client's own provider: the wallet's first amount as gold, the raw
    // VIP value, a faction record without a name (the default text), the
    // chosen server's number and name.
    boot::OwnRoleValues own;
    // Takes the place of the fixture's fake for this test, so the reports read the client's real
    // provider.
    engine::ScopedService<framework::IRoleReportValues> ownSlot{&own};
    values.ints[SessionFields::kPlatform] = 10042;
    // The chosen server is static state; copies of both fields are kept and written back at the
    // end.
    const auto server = std::pair{LoginSession::serverNumber, LoginSession::serverName};
    LoginSession::serverNumber = 7;
    LoginSession::serverName = "一区 青龙";
    EXPECT_EQ(own.Values(), std::nullopt) << "no own character";
    // The provider gives no values without a character, and the report turns that into an
    // exception.
    EXPECT_THROW(SDKInterface::ReportPlayerInfo(), std::runtime_error);
    OwnCharacter("李雷", 30, 20010);
    auto& data = *framework::DataManager::Instance().LocalPlayer;
    data.OwnBalances.value1 = 880;
    // The raw value 105 appears as 6 in the record, so the conversion is done by the report and
    // not by the provider.
    data.Field21 = 105;
    SDKInterface::ReportPlayerInfo();
    ASSERT_EQ(records.size(), 1u);
    const std::string faction = framework::TextTable::GetText("role.default_name");
    EXPECT_EQ(records[0], "4200000001 李雷 30 7 一区-青龙 880 6 " + faction + " 0");

    // Before a server was chosen the payment is refused, nothing is paid.
    LoginSession::serverName.clear();
    SDKInterface::Create();
    EXPECT_THROW(SDKInterface::Instance()->RequestPayment(60, 0), std::runtime_error);
    EXPECT_TRUE(paid.empty());
    std::tie(LoginSession::serverNumber, LoginSession::serverName) = server;
}
