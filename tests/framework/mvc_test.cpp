// The notification framework: view, controller, model, facade and the bases.
// The cores are process-wide, so every test uses names of its own.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/mvc/Cores.h"
#include "framework/mvc/Facade.h"

using namespace framework;

namespace {

// Every mediator, command and proxy below writes here, so one comparison checks who ran and in
// which order. Entries have the form "who:what".
std::vector<std::string> g_log;

// A mediator whose interests and reactions a test sets.
class TestMediator : public Mediator {
public:
    TestMediator(std::string name, std::vector<std::string> interests)
        : Mediator(std::move(name)), interests_(std::move(interests)) {}

    std::vector<std::string> ListNotificationInterests() override { return interests_; }
    // Logs before running the hook, so a hook that throws or that removes this mediator still
    // leaves its entry first. An unset hook just means the call is logged.
    void HandleNotification(INotification& n) override {
        g_log.push_back(MediatorName() + ":" + n.Name());
        if (onHandle) onHandle(n);
    }
    void OnRegister() override { g_log.push_back(MediatorName() + ":registered"); }
    void OnRemove() override { g_log.push_back(MediatorName() + ":removed"); }

    // Public so that a test can change the list after registration and then check that removal
    // does not depend on the new list.
    std::vector<std::string> interests_;
    std::function<void(INotification&)> onHandle;
};

std::shared_ptr<TestMediator> MakeMediator(std::string name, std::vector<std::string> interests) {
    return std::make_shared<TestMediator>(std::move(name), std::move(interests));
}

// Counts constructions, not executions: CommandA and NotACommand raise it. It shows when the
// controller really creates an object.
int g_commandsMade = 0;
// Addresses only, which must not be followed: the command may be gone by the time a test looks.
// Tests compare the number of entries, since a freed address can be used again for the next
// object.
std::vector<const void*> g_commandObjects;

struct CommandA : Command {
    CommandA() { ++g_commandsMade; }
    void Execute(INotification& n) override {
        // CommandA also runs the base class version; CommandB and CommandC skip it and only log.
        Command::Execute(n);
        g_commandObjects.push_back(this);
        g_log.push_back("A:" + n.Name());
    }
};
struct CommandB : Command {
    void Execute(INotification& n) override { g_log.push_back("B:" + n.Name()); }
};
struct CommandC : Command {
    void Execute(INotification& n) override { g_log.push_back("C:" + n.Name()); }
};
// Deliberately not derived from Command. Its constructor is the one trace it can leave, which is
// how a test sees that it was created without being run.
struct NotACommand {
    NotACommand() { ++g_commandsMade; }
};
// The order of the AddSubCommand calls is the order in which the steps run, so the log must read
// A, B, C.
struct ThreeSteps : MacroCommand {
    void InitializeMacroCommand() override {
        AddSubCommand(CommandClass::Of<CommandA>());
        AddSubCommand(CommandClass::Of<CommandB>());
        AddSubCommand(CommandClass::Of<CommandC>());
    }
};

// Logs its tag next to its name, so two proxies registered under one name can be told apart. The
// tag must be set before registration, because OnRegister already prints it.
class TestProxy : public Proxy {
public:
    using Proxy::Proxy;
    void OnRegister() override { g_log.push_back(ProxyName() + ":" + tag + ":registered"); }
    void OnRemove() override { g_log.push_back(ProxyName() + ":" + tag + ":removed"); }
    std::string tag;
};

class MvcTest : public ::testing::Test {
protected:
    // Resets only the log and the counters. Registrations live in the shared cores and outlast a
    // test, so each test takes out what it put in.
    void SetUp() override {
        g_log.clear();
        g_commandsMade = 0;
        g_commandObjects.clear();
    }
    // Both references are bound when the fixture is constructed. Registering through the facade
    // and counting observers through the view works because both reach the same view core.
    Facade& facade = Facade::InstanceBase();
    View& view = View::Instance();
};

}  // namespace

TEST_F(MvcTest, NotificationTextFormShowsMissingBodyAndType) {
    Notification bare("n.bare");
    EXPECT_EQ(bare.ToString(), "Notification Name: n.bare\nBody: null\nType: null");
    Notification full("n.full", engine::Value(int32_t(7)), std::string("kind"));
    EXPECT_EQ(full.ToString(), "Notification Name: n.full\nBody: 7\nType: kind");
    // Changes the same object in place: the body switches from a number to a string, and clearing
    // the optional type brings back "null".
    full.SetBody(engine::Value(std::string("text")));
    full.SetType(std::nullopt);
    EXPECT_EQ(full.ToString(), "Notification Name: n.full\nBody: text\nType: null");
}

TEST_F(MvcTest, SendNotificationDeliversInRegistrationOrderWithEmptyBodyAndType) {
    auto a = MakeMediator("order.a", {"order.n"});
    auto b = MakeMediator("order.b", {"order.n"});
    // Both start as false, so the checks at the end pass only if the handler of order.b really ran
    // and saw an empty body and type.
    bool bodyEmpty = false, typeEmpty = false;
    b->onHandle = [&](INotification& n) {
        bodyEmpty = n.Body().IsNull();
        typeEmpty = !n.Type().has_value();
    };
    facade.RegisterMediator(a);
    facade.RegisterMediator(b);
    // Drops the two "registered" entries, leaving only what the sends produce.
    g_log.clear();
    facade.SendNotification("order.n");
    // A name without observers is no error and adds nothing to the log.
    facade.SendNotification("order.nobody-listens");
    EXPECT_EQ(g_log, (std::vector<std::string>{"order.a:order.n", "order.b:order.n"}));
    EXPECT_TRUE(bodyEmpty);
    EXPECT_TRUE(typeEmpty);
    // The handler of order.b refers to local variables of this test. Left registered, it would
    // touch them after they are gone if the name were ever sent again.
    facade.RemoveMediator("order.a");
    facade.RemoveMediator("order.b");
}

TEST_F(MvcTest, RemovalDuringDeliveryFinishesTheCopyButNotTheNextNotification) {
    auto first = MakeMediator("self.first", {"self.n"});
    auto second = MakeMediator("self.second", {"self.n"});
    auto late = MakeMediator("self.late", {"self.n"});
    // The handler changes the observer list while it is being walked. Both removals and the new
    // registration take effect at once, as their log entries show, but the running delivery works
    // from a copy taken earlier: self.second is still called after its own removal, and self.late
    // is not.
    first->onHandle = [&](INotification&) {
        facade.RemoveMediator("self.first");
        facade.RemoveMediator("self.second");
        facade.RegisterMediator(late);  // added during the loop: misses it
    };
    facade.RegisterMediator(first);
    facade.RegisterMediator(second);
    g_log.clear();
    facade.SendNotification("self.n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"self.first:self.n", "self.first:removed", "self.second:removed",
                                               "self.late:registered", "self.second:self.n"}));
    g_log.clear();
    // The second send takes a fresh copy of the list, which now holds self.late alone.
    facade.SendNotification("self.n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"self.late:self.n"}));
    facade.RemoveMediator("self.late");
}

TEST_F(MvcTest, ViewCoreKeepsTheFirstMediatorOfAName) {
    auto one = MakeMediator("dup.m", {"dup.n"});
    auto two = MakeMediator("dup.m", {"dup.n"});
    view.RegisterMediator(one);
    // The second mediator is dropped entirely: its OnRegister does not run, so the log has one
    // entry, and it adds no observer, so the count stays at 1 instead of 2.
    view.RegisterMediator(two);
    EXPECT_EQ(g_log, (std::vector<std::string>{"dup.m:registered"}));
    EXPECT_EQ(view.RetrieveMediator("dup.m"), one);
    EXPECT_EQ(view.ObserverCount("dup.n"), 1u);
    view.RemoveMediator("dup.m");
}

TEST_F(MvcTest, InterestListsEmptyDuplicatedAndChanged) {
    // Empty: registered (OnRegister runs) but never notified.
    auto quiet = MakeMediator("il.quiet", {});
    view.RegisterMediator(quiet);
    EXPECT_TRUE(view.HasMediator("il.quiet"));

    // A name listed twice is delivered twice; removal drops both subscriptions.
    auto twice = MakeMediator("il.twice", {"il.n", "il.n"});
    view.RegisterMediator(twice);
    EXPECT_EQ(view.ObserverCount("il.n"), 2u);
    g_log.clear();
    facade.SendNotification("il.n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"il.twice:il.n", "il.twice:il.n"}));
    view.RemoveMediator("il.twice");
    EXPECT_EQ(view.ObserverCount("il.n"), 0u);

    // A mediator whose list changed after registration is still unsubscribed
    // from everything it registered for, and is never called again.
    auto fickle = MakeMediator("il.fickle", {"il.a", "il.b"});
    view.RegisterMediator(fickle);
    // Removal has to go by the names used at registration. Reading the new list would look for
    // il.c and leave the observers of il.a and il.b behind.
    fickle->interests_ = {"il.c"};
    view.RemoveMediator("il.fickle");
    EXPECT_EQ(view.ObserverCount("il.a"), 0u);
    EXPECT_EQ(view.ObserverCount("il.b"), 0u);
    g_log.clear();
    facade.SendNotification("il.a");
    facade.SendNotification("il.b");
    EXPECT_TRUE(g_log.empty());

    view.RemoveMediator("il.quiet");
    // An unknown name gives a null pointer and calls no OnRemove, so the log, empty since the last
    // clear, holds just the removal of il.quiet.
    EXPECT_EQ(view.RemoveMediator("il.never-registered"), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"il.quiet:removed"}));
}

TEST_F(MvcTest, RemoveObserverTakesOnlyTheFirstEntryOfTheContext) {
    // This mediator is never registered itself. Observers are attached to it by hand, so no
    // "registered" entry appears and removal has to match on the context pointer.
    auto m = MakeMediator("ro.m", {});
    auto obs1 = std::make_shared<Observer>("handleNotification", m);  // letter case is ignored
    auto obs2 = std::make_shared<Observer>("HANDLENOTIFICATION", m);
    view.RegisterObserver("ro.n", obs1);
    view.RegisterObserver("ro.n", obs2);
    // Two observers share the context m, and one call removes one of them. The next send therefore
    // logs one entry, and a second call is needed to reach zero.
    view.RemoveObserver("ro.n", m.get());
    EXPECT_EQ(view.ObserverCount("ro.n"), 1u);
    facade.SendNotification("ro.n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"ro.m:ro.n"}));
    view.RemoveObserver("ro.n", m.get());
    EXPECT_EQ(view.ObserverCount("ro.n"), 0u);
    // An observer whose context has no operation of that name is an error.
    view.RegisterObserver("ro.bad", std::make_shared<Observer>("NoSuchMethod", m));
    EXPECT_THROW(facade.SendNotification("ro.bad"), std::logic_error);
    // The faulty observer would otherwise stay in the shared view after this test.
    view.RemoveObserver("ro.bad", m.get());
}

TEST_F(MvcTest, AFailingHandlerEndsTheDeliveryAndReachesTheSender) {
    auto thrower = MakeMediator("fail.a", {"fail.n"});
    auto after = MakeMediator("fail.b", {"fail.n"});
    thrower->onHandle = [](INotification&) { throw std::runtime_error("handler failed"); };
    facade.RegisterMediator(thrower);
    facade.RegisterMediator(after);
    g_log.clear();
    EXPECT_THROW(facade.SendNotification("fail.n"), std::runtime_error);
    // The entry of fail.a was written before its hook threw. fail.b has none, because the
    // exception left the delivery loop before its turn.
    EXPECT_EQ(g_log, (std::vector<std::string>{"fail.a:fail.n"}));
    // The view's lock was not held: registering from here works.
    facade.RemoveMediator("fail.a");
    facade.RemoveMediator("fail.b");
}

TEST_F(MvcTest, CommandsReplaceObserveOnceAndRunANewObjectEachTime) {
    facade.RegisterCommand("cmd.n", CommandClass::Of<CommandA>());
    // The second registration swaps the class but adds no second observer. With two observers, a
    // single send would run CommandB twice.
    facade.RegisterCommand("cmd.n", CommandClass::Of<CommandB>());
    EXPECT_TRUE(facade.HasCommand("cmd.n"));
    EXPECT_EQ(view.ObserverCount("cmd.n"), 1u);
    facade.SendNotification("cmd.n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"B:cmd.n"}));

    facade.RegisterCommand("cmd.a", CommandClass::Of<CommandA>());
    facade.SendNotification("cmd.a");
    facade.SendNotification("cmd.a");
    // Two sends, two executions and two constructions: each notification gets its own object. The
    // count also shows that registering CommandA earlier for cmd.n created nothing.
    ASSERT_EQ(g_commandObjects.size(), 2u);
    EXPECT_EQ(g_commandsMade, 2);

    facade.RemoveCommand("cmd.never");  // nothing to remove
    facade.RemoveCommand("cmd.a");
    EXPECT_FALSE(facade.HasCommand("cmd.a"));
    // Removing a command also takes its observer out of the view, so a later send finds nobody to
    // call.
    EXPECT_EQ(view.ObserverCount("cmd.a"), 0u);
    g_log.clear();
    facade.SendNotification("cmd.a");
    EXPECT_TRUE(g_log.empty());
    facade.RemoveCommand("cmd.n");
}

TEST_F(MvcTest, AClassThatIsNotACommandIsMadeButRunsNothing) {
    facade.RegisterCommand("cmd.not", CommandClass::Of<NotACommand>());
    facade.SendNotification("cmd.not");
    // The object is created when the notification arrives, and the failed match is silent: no
    // exception and no log entry.
    EXPECT_EQ(g_commandsMade, 1);
    EXPECT_TRUE(g_log.empty());
    facade.RemoveCommand("cmd.not");
}

TEST_F(MvcTest, MacroCommandRunsItsStepsInOrderOnce) {
    ThreeSteps macro;
    Notification n("macro.n", engine::Value(int32_t(3)));
    macro.Execute(n);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A:macro.n", "B:macro.n", "C:macro.n"}));
    g_log.clear();
    // The first run uses up the list of steps, so executing the same macro object again does
    // nothing.
    macro.Execute(n);
    EXPECT_TRUE(g_log.empty());
    // Through the controller: each notification gets a new macro object.
    facade.RegisterCommand("macro.reg", CommandClass::Of<ThreeSteps>());
    facade.SendNotification("macro.reg");
    facade.SendNotification("macro.reg");
    // Two notifications with three steps each give six entries. One shared macro object would have
    // given three.
    EXPECT_EQ(g_log.size(), 6u);
    facade.RemoveCommand("macro.reg");
}

TEST_F(MvcTest, ModelReplacesProxiesWithoutTellingTheOldOne) {
    auto old = std::make_shared<TestProxy>(std::string("px.p"));
    old->tag = "old";
    auto fresh = std::make_shared<TestProxy>(std::string("px.p"));
    fresh->tag = "new";
    facade.RegisterProxy(old);
    facade.RegisterProxy(fresh);
    EXPECT_EQ(facade.RetrieveProxy("px.p"), fresh);
    // The full comparison shows that the replaced proxy gets no "px.p:old:removed" entry. Code
    // that relies on OnRemove for cleanup must remove a proxy before registering another under its
    // name.
    EXPECT_EQ(g_log, (std::vector<std::string>{"px.p:old:registered", "px.p:new:registered"}));
    EXPECT_EQ(facade.RemoveProxy("px.none"), nullptr);
    EXPECT_EQ(facade.RemoveProxy("px.p"), fresh);
    EXPECT_FALSE(facade.HasProxy("px.p"));
    EXPECT_EQ(g_log.back(), "px.p:new:removed");
}

TEST_F(MvcTest, DefaultNamesAndData) {
    Proxy unnamed;
    EXPECT_EQ(unnamed.ProxyName(), Proxy::DefaultName);
    EXPECT_TRUE(unnamed.Data().IsNull());
    // The default name is shared, changeable state, so it is saved and put back. The check in
    // between is an EXPECT, which continues on failure, so the restore is still reached.
    std::string saved = Proxy::DefaultName;
    Proxy::DefaultName = "ChangedDefault";
    EXPECT_EQ(Proxy().ProxyName(), "ChangedDefault");
    Proxy::DefaultName = saved;
    Mediator m;
    EXPECT_EQ(m.MediatorName(), Mediator::kDefaultName);
    EXPECT_TRUE(m.ViewComponent().IsNull());
    EXPECT_TRUE(m.ListNotificationInterests().empty());
}

namespace {
// Records the names registered with it and ignores everything else, which makes it easy to see
// which controller a facade passed its call to.
class FakeController : public IController {
public:
    void RegisterCommand(const std::string& n, CommandClass) override { names.push_back(n); }
    void ExecuteCommand(INotification&) override {}
    void RemoveCommand(const std::string&) override {}
    bool HasCommand(const std::string&) override { return false; }
    std::vector<std::string> names;
};
class OwnControllerFacade : public Facade {
public:
    // Puts the controller in place before InitializeFacade runs. The facade gets a plain pointer,
    // so the caller must keep the controller alive.
    explicit OwnControllerFacade(IController* c) { controller_ = c; }
};
}  // namespace

TEST_F(MvcTest, DerivedFacadeKeepsAControllerItSetFirstAndSharesTheOtherCores) {
    FakeController fake;
    OwnControllerFacade f(&fake);
    // Fills in the cores that are still missing: the fake controller stays, while model and view
    // become the shared ones.
    f.InitializeFacade();
    EXPECT_EQ(f.controller(), &fake);
    EXPECT_EQ(f.model(), Facade::InstanceBase().model());
    EXPECT_EQ(f.view(), Facade::InstanceBase().view());
    f.RegisterCommand("own.n", CommandClass::Of<CommandA>());
    EXPECT_EQ(fake.names, (std::vector<std::string>{"own.n"}));
    // The registration went to the fake alone, so the shared controller knows nothing of it and no
    // cleanup is needed.
    EXPECT_FALSE(Facade::InstanceBase().HasCommand("own.n"));
}
