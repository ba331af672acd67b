// The application facade: its command table, its replacing register
// operations, start-up registration of proxies, Reset; and the window-open
// command with the request shortcuts.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0440.h"

using namespace framework;

namespace {

// Shared record that the commands, proxies, mediators and fake views below append to. The tests
// compare its exact order, so registration noise has to be cleared before the step under test; the
// fixture clears it just once, in SetUp.
std::vector<std::string> g_facadeLog;

// Builds names that differ in their number, so Names("t53.", 3) gives t53.0, t53.1 and t53.2. The
// count has to match what the command slot lists, since SetCommandEntry refuses a list of the
// wrong length.
std::vector<std::string> Names(const std::string& prefix, int count) {
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) v.push_back(prefix + std::to_string(i));
    return v;
}

struct EarlyCommand : Command {
    void Execute(INotification& n) override { g_facadeLog.push_back("early:" + n.Name()); }
};
struct LateCommand : Command {
    void Execute(INotification& n) override { g_facadeLog.push_back("late:" + n.Name()); }
};
struct Other : Command {
    void Execute(INotification& n) override { g_facadeLog.push_back("other:" + n.Name()); }
};
// Calls back into AppFacade::Instance() from its constructor. When it stands in the command table,
// building the facade therefore asks for the facade that is still being built.
struct ReachesForTheAppFacade : Command {
    ReachesForTheAppFacade() { AppFacade::Instance(); }
};

// Source of the proxies' serial numbers, shared by all instantiations of TableProxy. SetUp does
// not reset it, so a test that compares serials has to set it to 0 first.
int g_proxiesMade = 0;
template <int N>
struct TableProxy : Proxy {
    // The increment comes before the assignment, so the first proxy after a reset to 0 has serial
    // 1. Two proxies of the same N share a name and can be told apart in the log by this number
    // alone.
    TableProxy() : Proxy(std::string("table.proxy.") + std::to_string(N)) { serial = ++g_proxiesMade; }
    void OnRegister() override { g_facadeLog.push_back(ProxyName() + ":register:" + std::to_string(serial)); }
    void OnRemove() override { g_facadeLog.push_back(ProxyName() + ":remove:" + std::to_string(serial)); }
    int serial = 0;
};

// A mediator with two labels: the name it is registered under and a tag used just for logging. Two
// objects can thus compete for one name while the log still shows which of them acted.
class Named : public Mediator {
public:
    Named(std::string name, std::string tag, std::vector<std::string> interests)
        : Mediator(std::move(name)), tag_(std::move(tag)), interests_(std::move(interests)) {}
    std::vector<std::string> ListNotificationInterests() override { return interests_; }
    void HandleNotification(INotification& n) override { g_facadeLog.push_back(tag_ + ":" + n.Name()); }
    void OnRegister() override { g_facadeLog.push_back(tag_ + ":registered"); }
    void OnRemove() override { g_facadeLog.push_back(tag_ + ":removed"); }

private:
    std::string tag_;
    std::vector<std::string> interests_;
};

class AppFacadeTest : public ::testing::Test {
protected:
    // The command table and the facade instance are static and outlive a test, so both are dropped
    // before and after. Reset leaves the cores and their registrations standing, which is why
    // tests remove their own mediators and proxies at the end.
    void SetUp() override {
        g_facadeLog.clear();
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
    }
    void TearDown() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
    }
};

}  // namespace

TEST_F(AppFacadeTest, TheOwnCommandsAreRegisteredByConstruction) {
    AppFacade& f = AppFacade::Instance();
    for (const char* name : {kStartup.Name(), kWindowOpen.Name()}) {
        EXPECT_TRUE(f.HasCommand(name)) << name;
        // An observer count of 1 shows that the controller really listens on the view for this
        // name, beyond the command being listed.
        EXPECT_EQ(View::Instance().ObserverCount(name), 1u) << name;
    }
    EXPECT_EQ(&AppFacade::Instance(), &f) << "one instance until Reset";
}

TEST_F(AppFacadeTest, ModuleCommandsComeAfterTheOwnAndBeforeTheSlots) {
    AppFacade::SetModuleCommand<EarlyCommand>("mod.a");
    AppFacade::SetModuleCommand<EarlyCommand>("mod.shared");
    // The list stays at two entries and mod.a stays at index 0, now with LateCommand, so replacing
    // an entry does not move it to the end.
    AppFacade::SetModuleCommand<LateCommand>("mod.a");  // replaces the first, in its place
    ASSERT_EQ(AppFacade::ModuleCommands().size(), 2u);
    EXPECT_EQ(AppFacade::ModuleCommands()[0].first, "mod.a");
    auto names = Names("s53.", 36);
    // The slot's list of 36 must keep its length, so one name is overwritten instead of appended.
    // The slot is registered after the module commands, hence mod.shared ends up with LateCommand.
    names[0] = "mod.shared";
    AppFacade::SetCommandEntry<LateCommand>(CommandSlot::Module53Command, names);
    AppFacade& f = AppFacade::Instance();
    f.SendNotification("mod.a");
    f.SendNotification("mod.shared");
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"late:mod.a", "late:mod.shared"})) << "a slot wins a shared name";
    // Clearing the table also empties the list of module commands, although the facade already
    // built from it still exists.
    AppFacade::ClearTableForTests();
    EXPECT_TRUE(AppFacade::ModuleCommands().empty());
}

TEST_F(AppFacadeTest, TableRunsInSlotOrderSoALaterSlotWinsASharedName) {
    auto first = Names("t53.", 36);
    auto second = Names("t85.", 9);
    // second[4] becomes "t53.7". Both slots now claim that name, while "t53.0" stays with the
    // first slot and shows that the rest of its list is untouched.
    second[4] = first[7];  // a name listed by both slots
    // Set out of order: the slot decides, not the order of the calls.
    AppFacade::SetCommandEntry<LateCommand>(CommandSlot::Module85Command, second);
    AppFacade::SetCommandEntry<EarlyCommand>(CommandSlot::Module53Command, first);
    AppFacade& f = AppFacade::Instance();
    // Registering a name a second time swaps the command without adding another observer; with two
    // observers one notification would run the command twice.
    EXPECT_EQ(View::Instance().ObserverCount(first[7]), 1u) << "the controller observes a name once";
    f.SendNotification(first[7]);
    f.SendNotification(first[0]);
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"late:" + first[7], "early:" + first[0]}));
    // The length is checked when the entry is set, so a wrong list fails here and not later while
    // the facade is being built.
    EXPECT_THROW(AppFacade::SetCommandEntry<Other>(CommandSlot::ChatCommand, Names("c.", 8)), std::invalid_argument)
        << "the chat slot lists 9 names";
}

TEST_F(AppFacadeTest, ReplacingACommandMovesTheControllerBehindLaterObservers) {
    AppFacade& f = AppFacade::Instance();
    f.RegisterCommand("rc.n", CommandClass::Of<EarlyCommand>());
    auto m = std::make_shared<Named>("rc.m", "mediator", std::vector<std::string>{"rc.n"});
    f.RegisterMediator(m);
    // Registering over a live name takes the controller's observer out and appends a new one. The
    // order was controller, mediator; it becomes mediator, controller, so the mediator now hears
    // the notification before the command runs.
    f.RegisterCommand("rc.n", CommandClass::Of<LateCommand>());
    // Drops the "mediator:registered" line, so that just the order of delivery is compared.
    g_facadeLog.clear();
    f.SendNotification("rc.n");
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"mediator:rc.n", "late:rc.n"}));
    // An empty list of names is accepted and registers nothing.
    f.RegisterCommands(CommandClass::Of<Other>(), {});
    f.RemoveCommands({"rc.n"});
    EXPECT_FALSE(f.HasCommand("rc.n"));
    f.RemoveMediator("rc.m");
}

TEST_F(AppFacadeTest, ANewerMediatorOrProxyOfANameReplacesTheOlder) {
    AppFacade& f = AppFacade::Instance();
    auto old = std::make_shared<Named>("rm.m", "old", std::vector<std::string>{"rm.n"});
    auto fresh = std::make_shared<Named>("rm.m", "new", std::vector<std::string>{"rm.n"});
    f.RegisterMediator(old);
    // The older mediator gets its OnRemove before the newer one gets its OnRegister. Afterwards
    // the notification reaches the new one alone, so the old one's interests have left the view
    // with it.
    f.RegisterMediator(fresh);
    f.SendNotification("rm.n");
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"old:registered", "old:removed", "new:registered", "new:rm.n"}));
    EXPECT_EQ(f.RetrieveMediator("rm.m"), fresh);
    f.RemoveMediator("rm.m");

    g_facadeLog.clear();
    f.RegisterProxy(std::make_shared<TableProxy<1>>());
    f.RegisterProxy(std::make_shared<TableProxy<1>>());
    // The expected lines are register, remove, register. The serials are not compared, because the
    // counter may already have been raised by other tests.
    ASSERT_EQ(g_facadeLog.size(), 3u);
    EXPECT_NE(g_facadeLog[1].find(":remove:"), std::string::npos);
    EXPECT_NE(g_facadeLog[2].find(":register:"), std::string::npos);
    f.RemoveProxy("table.proxy.1");
}

TEST_F(AppFacadeTest, StartupRegistersTheTablesProxiesAndASecondStartupReplacesThem) {
    // Set in the reverse of slot order. The log below shows the chat slot's proxy with serial 1,
    // so the slot decides the order of creation as well as of registration.
    AppFacade::SetProxyEntry<TableProxy<3>>(ProxySlot::Module103Proxy);
    AppFacade::SetProxyEntry<TableProxy<2>>(ProxySlot::ChatProxy);
    g_proxiesMade = 0;
    AppFacade& f = AppFacade::Instance();
    EXPECT_FALSE(f.HasProxy("table.proxy.2")) << "no proxy before the start-up notification";
    f.Startup();
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"table.proxy.2:register:1", "table.proxy.3:register:2"}));
    g_facadeLog.clear();
    // A second start-up builds new proxies, with serials 3 and 4. Replacement goes proxy by proxy:
    // the first is removed and registered anew before the second is touched.
    f.Startup();
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"table.proxy.2:remove:1", "table.proxy.2:register:3",
                                                     "table.proxy.3:remove:2", "table.proxy.3:register:4"}));
    f.RemoveProxy("table.proxy.2");
    f.RemoveProxy("table.proxy.3");
}

namespace {

// A proxy that registers its reply handlers in its constructor, as the
// feature proxies do: by class, body-less, and a plain hub handler.
int g_replies = 0;
struct ReplyingProxy : Proxy {
    static constexpr int32_t kBareReplyId = 1990;
    // The handlers are registered at construction, not in OnRegister, so a new proxy listens as
    // soon as it exists. Whatever ends the old proxy must therefore also end its three handlers.
    ReplyingProxy() : Proxy(std::string("replying.proxy")) {
        OnReply(this, &ReplyingProxy::OnClock);
        OnPacketReply(this, kBareReplyId, &ReplyingProxy::OnBare);
        MessageHub::AddListener("replying.key", MessageHandler(this, &ReplyingProxy::OnKey));
    }
    // A correctly decoded message adds 1 and a wrong value adds 100, so bad decoding cannot hide
    // behind a matching total.
    void OnClock(const net::Msg0440& m) { g_replies += m.milliseconds == 5 ? 1 : 100; }
    void OnBare(const NetPacket&) { ++g_replies; }
    void OnKey(const engine::Value&) { ++g_replies; }
};

}  // namespace

// Every entry into the game sends the start-up notification again, which
// replaces each proxy with a new one (the message hub is not cleared on
// every way back to the login): the replaced proxy's handlers go with it.
TEST_F(AppFacadeTest, AReplacedProxysReplyHandlersGoWithIt) {
    // The fixture does not touch the hub, so this test clears it at both ends to keep its listener
    // counts independent of other tests.
    MessageHub::Clear();
    AppFacade::SetProxyEntry<ReplyingProxy>(ProxySlot::Module103Proxy);
    AppFacade& f = AppFacade::Instance();
    net::Msg0440 clock;
    clock.milliseconds = 5;
    // Sends one message of each kind and returns how many handler calls resulted. The count
    // restarts at 0 on each call, so 3 means one call per handler and a leftover proxy would show
    // as 6.
    auto broadcastAll = [&] {
        g_replies = 0;
        NetPacket packet;
        NetPacket::HeaderBytes header{};
        const int32_t id = net::Msg0440::kMessageId;
        // The message id occupies the first four bytes of the header; the other bytes stay zero.
        std::memcpy(header.data(), &id, 4);
        packet.SetHeader(header);
        packet.SetPayload(MessageEncoder::Serialize(clock));
        MessageHub::Broadcast(id, engine::Value(SharePacket(std::move(packet))));
        // This packet gets a header and no payload, which is the case the body-less handler exists
        // for.
        NetPacket bare;
        NetPacket::HeaderBytes bareHeader{};
        std::memcpy(bareHeader.data(), &ReplyingProxy::kBareReplyId, 4);
        bare.SetHeader(bareHeader);
        MessageHub::Broadcast(ReplyingProxy::kBareReplyId, engine::Value(SharePacket(std::move(bare))));
        MessageHub::Broadcast("replying.key");
        return g_replies;
    };
    f.Startup();
    EXPECT_EQ(broadcastAll(), 3);
    for (int entry = 0; entry < 3; ++entry) {
        f.Startup();
        // Once each: the new proxy's handlers, not also the old one's.
        EXPECT_EQ(broadcastAll(), 3) << "entry " << entry;
        // Checks the listener count per key as well, since a stale listener that silently did
        // nothing would not show in the total.
        for (const std::string& key :
             {KeyOf(net::Msg0440::kMessageId), KeyOf(ReplyingProxy::kBareReplyId), std::string("replying.key")})
            EXPECT_EQ(MessageHub::ListenerCount(key), 1u) << key;
    }
    f.RemoveProxy("replying.proxy");
    EXPECT_EQ(broadcastAll(), 0);
    MessageHub::Clear();
}

TEST_F(AppFacadeTest, ResetKeepsTheCoresAndTheirRegistrations) {
    AppFacade::Reset();  // nothing to reset: nothing happens
    AppFacade& before = AppFacade::Instance();
    // The core pointers are read before Reset, because a dropped facade answers nullptr from
    // view().
    IView* view = before.view();
    IModel* model = before.model();
    auto m = std::make_shared<Named>("reset.m", "kept", std::vector<std::string>{"reset.n"});
    before.RegisterMediator(m);
    AppFacade::Reset();
    EXPECT_FALSE(AppFacade::HasInstance());
    EXPECT_EQ(before.view(), nullptr);
    EXPECT_THROW(before.HasMediator("reset.m"), std::logic_error) << "a dropped facade is unusable, not freed";
    AppFacade& after = AppFacade::Instance();
    // Comparing addresses is meaningful because the old facade is not freed, so the new one cannot
    // be placed at the same address.
    EXPECT_NE(&after, &before);
    EXPECT_EQ(after.view(), view);
    EXPECT_EQ(after.model(), model);
    // The mediator was registered through the old facade and is found through the new one, since
    // the registration lives in the shared core.
    EXPECT_TRUE(after.HasMediator("reset.m"));
    // Needed because neither Reset nor the fixture removes it; it would otherwise still be
    // registered in the tests that follow.
    after.RemoveMediator("reset.m");
}

TEST_F(AppFacadeTest, CodeReachedFromTheConstructionCannotAskForTheFacade) {
    AppFacade::SetCommandEntry<ReachesForTheAppFacade>(CommandSlot::Module90Command, Names("reach.", 1));
    EXPECT_THROW(AppFacade::Instance(), std::logic_error);
    // With the entry still in the table the next construction would fail in the same way. Once it
    // is gone, Instance() has to succeed, so a failed construction must not leave the facade
    // marked as being built.
    AppFacade::ClearTableForTests();
    EXPECT_NO_THROW(AppFacade::Instance());
}

// ---------------------------------------------------------------- window-open command

namespace {

// Stands in for a window and logs position, open and close, so a test can check their order. The
// name is used for the log, while objectName stays empty until the command sets it.
class FakeView : public IRegisteredView {
public:
    bool IsOpen() const override { return open; }
    engine::Vector3 OpenPosition() const override { return position; }
    void SetOpenPosition(float x, float y, float z) override {
        position = {x, y, z};
        g_facadeLog.push_back(name + ":position");
    }
    void Open(int32_t arg) override {
        open = true;
        lastArgument = arg;
        g_facadeLog.push_back(name + ":open");
    }
    void Close() override {
        open = false;
        g_facadeLog.push_back(name + ":close");
    }
    void SetObjectName(const std::string& n) override { objectName = n; }
    std::string name;
    bool open = false;
    engine::Vector3 position{};
    int32_t lastArgument = 0;
    std::string objectName;
};

class WindowTest : public AppFacadeTest {
protected:
    // The facade state is reset before the registry is installed, and TearDown undoes the two in
    // the opposite order. The registry is a member of the fixture, so it must be uninstalled
    // before the fixture is destroyed.
    void SetUp() override {
        AppFacadeTest::SetUp();
        engine::Service<IViewRegistry>::Install(&registry);
    }
    void TearDown() override {
        engine::Service<IViewRegistry>::Uninstall(&registry);
        AppFacadeTest::TearDown();
    }
    // The parameters run mode, then argument, so that the argument can be left out; the request
    // itself takes the argument first. Keep the swap in mind when changing either.
    void Open(const std::string& name, int32_t mode, int32_t arg = 0, engine::Vector3 pos = {}) {
        AppFacade::Instance().SendNotification(kWindowOpen.Name(),
                                               engine::Value(WindowOpenRequest{name, arg, mode, pos}));
    }
    // The component registry: makes a view on the first request with creation.
    struct Registry : IViewRegistry {
        explicit Registry(WindowTest* t) : test(t) {}
        WindowTest* test;
        // Closed views stay in the map, so a later request finds the same object and the created
        // list does not grow. The name "unknown" yields null even when creation is asked for.
        IRegisteredView* Get(const std::string& name, bool create) override {
            if (name == "unknown") return nullptr;
            auto it = test->views.find(name);
            if (it != test->views.end()) return it->second.get();
            if (!create) return nullptr;
            auto v = std::make_unique<FakeView>();
            v->name = name;
            test->created.push_back(name);
            return (test->views[name] = std::move(v)).get();
        }
    };
    framework::test::RecordingServices services;
    std::map<std::string, std::unique_ptr<FakeView>> views;
    std::vector<std::string> created;
    Registry registry{this};
};

}  // namespace

TEST_F(WindowTest, ModesOnClosedAndOpenWindows) {
    // Mode 0 toggles, mode 1 just opens, mode 2 just closes, and 7 acts like 0. Argument -1 turns
    // the request into a close: with mode 1 an open window closes, and a closed one is not even
    // created.
    struct Case {
        int32_t mode;
        int32_t arg;
        bool startOpen;
        bool endOpen;
        bool created;
    } cases[] = {
        {0, 0, false, true, true},    {0, 0, true, false, false},  {1, 0, false, true, true},
        {1, 0, true, true, false},    {2, 0, false, false, false}, {2, 0, true, false, false},
        {7, 0, false, true, true},    {7, 0, true, false, false},  {0, -1, true, false, false},
        {1, -1, false, false, false}, {1, -1, true, false, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        // A fresh name per case keeps a window left by one case from affecting the next.
        std::string name = "w" + std::to_string(i++);
        SCOPED_TRACE(name);
        // The starting state is reached through the command itself. The created list is then
        // cleared, so it reports just the request under test.
        if (c.startOpen) {
            Open(name, 1);
            created.clear();
        }
        Open(name, c.mode, c.arg);
        // The count is checked first because operator[] would insert a null view for a missing
        // name, and reading its open flag would then crash.
        bool open = views.count(name) && views[name]->open;
        EXPECT_EQ(open, c.endOpen);
        EXPECT_EQ(!created.empty(), c.created);
        created.clear();
    }
}

TEST_F(WindowTest, PositionIsSetBeforeOpeningAndKeptByAnOpenOnlyRequest) {
    Open("pos", 0, 3, {1, 2, 3});
    // The reference stays valid across close and reopen, because the map owns the view through a
    // pointer and the entry is not replaced.
    FakeView& v = *views["pos"];
    EXPECT_EQ(g_facadeLog, (std::vector<std::string>{"pos:position", "pos:open"}));
    EXPECT_EQ(v.objectName, "pos");
    EXPECT_EQ(v.lastArgument, 3);
    // Mode 1 on a window that is already open leaves it where it is, so the position 9, 9, 9 is
    // ignored.
    Open("pos", 1, 0, {9, 9, 9});
    EXPECT_EQ(v.position, engine::Vector3(1, 2, 3));
    Open("pos", 0, 0, {8, 8, 8});  // closes; position ignored
    EXPECT_FALSE(v.open);
    EXPECT_EQ(v.position, engine::Vector3(1, 2, 3));
    Open("pos", 0, 5, {4, 5, 6});  // reopened: the same view, the new position
    EXPECT_EQ(views.size(), 1u);
    EXPECT_EQ(v.position, engine::Vector3(4, 5, 6));
    EXPECT_TRUE(v.open);
}

TEST_F(WindowTest, TheGuideWindowIsHeldBackWhileTheMaskOrOverlayShows) {
    for (auto [mask, overlay] : {std::pair{true, false}, std::pair{false, true}}) {
        services.touchMask = mask;
        services.dimOverlay = overlay;
        Open(OpenWindowCommand::kGuideWindowName, 0);
        Open(OpenWindowCommand::kGuideWindowName, 2);
        // While held back, the window is not even created. Using count here matters, as operator[]
        // would add the entry being checked for.
        EXPECT_FALSE(views.count(OpenWindowCommand::kGuideWindowName));
        Open("other", 1);
        EXPECT_TRUE(views["other"]->open);
    }
    services.touchMask = services.dimOverlay = false;
    Open(OpenWindowCommand::kGuideWindowName, 0);
    EXPECT_TRUE(views[OpenWindowCommand::kGuideWindowName]->open);
}

TEST_F(WindowTest, AnAtlasFirstWindowRequestsItsAtlasEveryTime) {
    // The rule is static and applies whatever the request does: opening, toggling closed and
    // close-only each ask for the atlas, which makes the three. The plain window and the request
    // after the rules are cleared add none.
    OpenWindowCommand::RequestAtlasFirst("AtlasWindow");
    Open("AtlasWindow", 0);
    Open("AtlasWindow", 0);
    Open("AtlasWindow", 2);
    Open("PlainWindow", 0);
    OpenWindowCommand::ClearAtlasRulesForTests();
    Open("AtlasWindow", 0);
    ASSERT_EQ(services.atlases.size(), 3u);
    EXPECT_NE(services.atlases[0].find("/atlas/AtlasWindow"), std::string::npos);
    EXPECT_NE(services.atlases[0].find("@2"), std::string::npos);
}

TEST_F(WindowTest, UnknownNamesAndWrongBodies) {
    Open("unknown", 2);  // close-only: harmless
    // An open request for a name no view is built for: an error line, no window.
    std::vector<std::string> errors;
    // The listener writes to a local vector by reference, so it has to be removed before that
    // vector goes out of scope.
    const int listener = engine::Debug::AddListener([&errors](std::string_view m, std::string_view, engine::LogType t) {
        if (t == engine::LogType::Error) errors.emplace_back(m);
    });
    for (int32_t mode : {0, 1}) EXPECT_NO_THROW(Open("unknown", mode));
    engine::Debug::RemoveListener(listener);
    // One error line per request, for modes 0 and 1.
    EXPECT_EQ(errors, std::vector<std::string>(2, "window open: no window can be built for unknown"));
    EXPECT_TRUE(created.empty());
    // A body of another type is not ignored: the failed cast travels out through SendNotification
    // to the sender.
    EXPECT_THROW(AppFacade::Instance().SendNotification(kWindowOpen.Name(), engine::Value(int32_t(1))),
                 engine::BadValueCast);
}
