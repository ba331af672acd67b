// Calls by name: SendMessage and its relatives, Invoke, and the reflection
// table they rest on.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/CloneContext.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"

using namespace engine;
using engine::test::Events;
using engine::test::Record;
using Strings = std::vector<std::string>;

namespace {

// A receiver with a handler taking an int and one without parameters.
class Receiver : public MonoBehaviour {
public:
    // Prefixes the recorded events, so several receivers on one object can be told apart.
    std::string tagName = "r";
    void Hit(int amount) { Record(tagName + ":Hit " + std::to_string(amount)); }
    void Ping() { Record(tagName + ":Ping"); }
    void Fail() { throw std::runtime_error("handler failed"); }
    void Tick() { Record(tagName + ":Tick@" + std::to_string(Time::frameCount())); }
};
// Being at namespace scope, the registrar fills the table before any test runs. The string given
// here, not the C++ class name, is what Invoke's error message prints.
const ClassRegistrar kReceiver = Class<Receiver>("MessagesReceiver")
                                     .Base<MonoBehaviour>()
                                     .Method("Hit", &Receiver::Hit)
                                     .Method("Ping", &Receiver::Ping)
                                     .Method("Fail", &Receiver::Fail)
                                     .Method("Tick", &Receiver::Tick)
                                     .Field("tagName", &Receiver::tagName);

// Declares Hit without a parameter.
class LooseReceiver : public MonoBehaviour {
public:
    // With the same name but no parameter, one "Hit" message can be tested against handlers of
    // both shapes.
    void Hit() { Record("loose:Hit"); }
};
const ClassRegistrar kLoose =
    Class<LooseReceiver>("MessagesLooseReceiver").Base<MonoBehaviour>().Method("Hit", &LooseReceiver::Hit);

// Hears the application pause and resume.
class PauseListener : public MonoBehaviour {
public:
    std::string tagName = "p";
    void OnApplicationPause(bool paused) { Record(tagName + (paused ? ":paused" : ":resumed")); }
};
const ClassRegistrar kPauseListener = Class<PauseListener>("MessagesPauseListener")
                                          .Base<MonoBehaviour>()
                                          .Method("OnApplicationPause", &PauseListener::OnApplicationPause);

// Not registered: it has no methods to call by name.
class Silent : public MonoBehaviour {};

// The name is set after AddComponent returns, so it must be in place before a message is sent;
// until then the receiver records as "r".
Handle<Receiver> AddReceiver(const Handle<GameObject>& go, const std::string& name) {
    auto r = go->AddComponent<Receiver>();
    r->tagName = name;
    return r;
}

class Messages : public engine::test::EngineTest {};

TEST_F(Messages, SendMessageReachesEveryDeclaringComponentDisabledOnesAndParameterlessHandlersToo) {
    test::LogCapture log;
    auto go = GameObject::Create("target");
    AddReceiver(go, "a");
    // Silent has no method table of its own, so it checks that a component without the handler is
    // passed over without an error.
    go->AddComponent<Silent>();
    auto disabled = AddReceiver(go, "b");
    disabled->SetEnabled(false);
    go->AddComponent<LooseReceiver>();

    go->SendMessage("Hit", Value(int32_t(5)));
    // The order of events is the order in which the components were added.
    EXPECT_EQ(Events(), (Strings{"a:Hit 5", "b:Hit 5", "loose:Hit"}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(Messages, ReceiverRulesAndFailuresStayWithTheirHandler) {
    // withArg is kept apart from arg because it selects the SendMessage overload: sending no
    // argument is not the same as sending an empty Value.
    struct Case {
        const char* method;
        Value arg;
        bool withArg;
        SendMessageOptions options;
        Strings events;
        int errors;
        int exceptions;
    };
    // The rows also fix the log level of each failure. A missing receiver or a missing argument is
    // logged as an error, while a wrong argument type or a throwing handler is logged as an
    // exception.
    const Case cases[] = {
        {"Nope", Value(), false, SendMessageOptions::RequireReceiver, {}, 1, 0},
        {"Nope", Value(), false, SendMessageOptions::DontRequireReceiver, {}, 0, 0},
        // A float is not an int: that handler fails, the loose one still runs.
        {"Hit", Value(2.5f), true, SendMessageOptions::RequireReceiver, {"loose:Hit"}, 0, 1},
        // No argument for a handler that needs one: an error, others go on.
        {"Hit", Value(), false, SendMessageOptions::RequireReceiver, {"loose:Hit"}, 1, 0},
        // Extra argument to a parameterless handler is dropped.
        {"Ping", Value("x"), true, SendMessageOptions::RequireReceiver, {"a:Ping"}, 0, 0},
        {"Fail", Value(), false, SendMessageOptions::RequireReceiver, {}, 0, 1},
    };
    for (const Case& c : cases) {
        // All cases run inside one test body, so each must clear the engine and the recorded
        // events left by the one before.
        test::Reset();
        Events().clear();
        auto go = GameObject::Create("target");
        AddReceiver(go, "a");
        go->AddComponent<LooseReceiver>();
        // Capturing starts after the setup, so the counts cover what SendMessage itself logs.
        test::LogCapture log;
        if (c.withArg)
            go->SendMessage(c.method, c.arg, c.options);
        else
            go->SendMessage(c.method, c.options);
        EXPECT_EQ(Events(), c.events) << c.method;
        EXPECT_EQ(log.Count(LogType::Error), c.errors) << c.method;
        EXPECT_EQ(log.Count(LogType::Exception), c.exceptions) << c.method;
    }
    test::Reset();
    auto go = GameObject::Create("target");
    test::LogCapture log;
    // Without an option the call behaves as RequireReceiver, so the missing handler is reported.
    go->SendMessage("Nope");
    EXPECT_EQ(log.Count(LogType::Error, "SendMessage Nope has no receiver!"), 1);
}

TEST_F(Messages, BroadcastGoesDownAndUpwardsGoesUpActiveObjectsOnly) {
    struct Case {
        const char* call;  // "send", "broadcast", "upwards"
        const char* target;
        bool leafActive;
        Strings events;
    };
    // The tree is root over mid over leaf and leaf2. Broadcast visits the target first and then
    // its children in sibling order, upwards climbs from the target to root. An inactive leaf is
    // skipped without stopping the visit to leaf2.
    const Case cases[] = {
        {"send", "mid", true, {"mid:Ping"}},
        {"broadcast", "mid", true, {"mid:Ping", "leaf:Ping", "leaf2:Ping"}},
        {"broadcast", "root", true, {"root:Ping", "mid:Ping", "leaf:Ping", "leaf2:Ping"}},
        {"broadcast", "mid", false, {"mid:Ping", "leaf2:Ping"}},
        {"upwards", "leaf", true, {"leaf:Ping", "mid:Ping", "root:Ping"}},
        {"upwards", "mid", true, {"mid:Ping", "root:Ping"}},
        {"send", "leaf", false, {}},  // inactive objects receive nothing
    };
    for (const Case& c : cases) {
        test::Reset();
        Events().clear();
        auto root = GameObject::Create("root");
        auto mid = GameObject::Create("mid");
        auto leaf = GameObject::Create("leaf");
        auto leaf2 = GameObject::Create("leaf2");
        mid->transform()->SetParent(root->transform());
        leaf->transform()->SetParent(mid->transform());
        leaf2->transform()->SetParent(mid->transform());
        for (auto& [go, name] : std::vector<std::pair<Handle<GameObject>, std::string>>{
                 {root, "root"}, {mid, "mid"}, {leaf, "leaf"}, {leaf2, "leaf2"}}) {
            AddReceiver(go, name);
        }
        leaf->SetActive(c.leafActive);
        Handle<GameObject> target = GameObject::Find(c.target);
        if (!target) target = leaf;  // inactive objects are not found by name
        // Copied into a std::string so that == compares the text and not the pointers.
        std::string call = c.call;
        if (call == "send")
            target->SendMessage("Ping", SendMessageOptions::DontRequireReceiver);
        else if (call == "broadcast")
            target->BroadcastMessage("Ping");
        else
            target->SendMessageUpwards("Ping");
        EXPECT_EQ(Events(), c.events) << c.call << " " << c.target;
    }
}

class Spawner : public MonoBehaviour {
public:
    // Records once per resume and then waits a frame, so the number of pulses shows how far the
    // coroutine got.
    IEnumerator Pulse(int times) {
        for (int i = 0; i < times; ++i) {
            Record("pulse " + std::to_string(i));
            co_yield nullptr;
        }
    }
};
const ClassRegistrar kSpawner =
    Class<Spawner>("MessagesSpawner").Base<MonoBehaviour>().Method("Pulse", &Spawner::Pulse);

TEST_F(Messages, AMessageToACoroutineMethodStartsTheCoroutine) {
    auto go = GameObject::Create("target");
    auto s = go->AddComponent<Spawner>();
    go->SendMessage("Pulse", Value(int32_t(2)));
    // The coroutine runs at once up to its first co_yield, before any frame has been stepped.
    EXPECT_EQ(Events(), (Strings{"pulse 0"}));
    test::Step(2);
    EXPECT_EQ(Events(), (Strings{"pulse 0", "pulse 1"}));
    // This adds a third event, "pulse 0", straight away. Stopping by name must then find a
    // coroutine that a message started, or the two steps would add further pulses.
    go->SendMessage("Pulse", Value(int32_t(5)));
    s->StopCoroutine("Pulse");
    test::Step(2);
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(Messages, ComponentsForwardToTheirGameObject) {
    auto go = GameObject::Create("target");
    auto r = AddReceiver(go, "a");
    auto silent = go->AddComponent<Silent>();
    // Silent has no Hit itself; the event comes from its sibling, because the message goes to the
    // whole object.
    silent->SendMessage("Hit", Value(int32_t(1)));
    EXPECT_EQ(Events(), (Strings{"a:Hit 1"}));
}

// Going to the background and back reaches every declaring component of
// every active object, disabled ones included; inactive objects hear nothing,
// and setting the same state again sends nothing.
TEST_F(Messages, TheApplicationPausingAndResumingReachesEveryActiveObject) {
    auto a = GameObject::Create("a");
    a->AddComponent<PauseListener>()->tagName = "a";
    auto child = GameObject::Create("child");
    child->transform()->SetParent(a->transform());
    // Disabled but on an active object, so it is still expected to hear both changes; hidden sits
    // on an inactive object and must not.
    auto off = child->AddComponent<PauseListener>();
    off->tagName = "child";
    off->SetEnabled(false);
    auto hidden = GameObject::Create("hidden");
    hidden->AddComponent<PauseListener>()->tagName = "hidden";
    hidden->SetActive(false);
    a->AddComponent<Silent>();

    Application::SetInBackground(true);
    Application::SetInBackground(true);
    EXPECT_EQ(Events(), (Strings{"a:paused", "child:paused"}));
    Events().clear();
    Application::SetInBackground(false);
    EXPECT_EQ(Events(), (Strings{"a:resumed", "child:resumed"}));
}

// --- Invoke ----------------------------------------------------------------

class Invokes : public engine::test::EngineTest {
protected:
    // 0.125 is a power of two, so frame times add up without rounding and a due time such as 0.25
    // falls exactly on frame 2. A step of 0.1 would drift and could shift a call by a frame.
    double Delta() const override { return 0.125; }
};

// Pulls the frame numbers out of the recorded ticks and ignores other events. The 6 is the length
// of ":Tick@", so "r:Tick@12" gives 12.
std::vector<int> TickFrames() {
    std::vector<int> frames;
    for (auto& e : Events()) {
        auto at = e.find(":Tick@");
        if (at != std::string::npos) frames.push_back(std::stoi(e.substr(at + 6)));
    }
    return frames;
}

TEST_F(Invokes, FireOnScaledTimeAtTheirDueFrames) {
    // Times are in scaled seconds. At half speed a frame adds 0.0625 s, so 0.25 is due on frame 4
    // and 0.25 + 0.5 on frame 12. A rate shorter than a frame fires once per frame and does not
    // catch up. With the clock stopped, a delay of 0 still fires on frame 1, but a later one never
    // comes due.
    struct Case {
        const char* what;
        float time, rate;
        bool repeating;
        float timeScale;
        int frames;
        std::vector<int> expected;
    };
    // Frames of 0.125 s; frame n begins at time n * 0.125.
    const Case cases[] = {
        {"invoke", 0.25f, 0, false, 1.0f, 8, {2}},
        {"invoke now", 0.0f, 0, false, 1.0f, 3, {1}},
        {"repeat", 0.25f, 0.5f, true, 1.0f, 12, {2, 6, 10}},
        {"repeat half speed", 0.25f, 0.5f, true, 0.5f, 12, {4, 12}},
        {"repeat faster than frames", 0.0f, 0.01f, true, 1.0f, 3, {1, 2, 3}},
        {"stopped clock", 0.0f, 0, false, 0.0f, 5, {1}},
        {"stopped clock later", 0.25f, 0, false, 0.0f, 5, {}},
    };
    for (const Case& c : cases) {
        test::Reset(Delta());
        Events().clear();
        Time::SetTimeScale(c.timeScale);
        auto r = AddReceiver(GameObject::Create("a"), "r");
        if (c.repeating)
            r->InvokeRepeating("Tick", c.time, c.rate);
        else
            r->Invoke("Tick", c.time);
        test::Step(c.frames);
        EXPECT_EQ(TickFrames(), c.expected) << c.what;
    }
}

TEST_F(Invokes, CancelInvokeAndIsInvokingByName) {
    auto r = AddReceiver(GameObject::Create("a"), "r");
    r->InvokeRepeating("Tick", 0.125f, 0.125f);
    r->Invoke("Ping", 10.0f);
    // Without a name this asks whether anything at all is scheduled on the behaviour.
    EXPECT_TRUE(r->IsInvoking());
    EXPECT_TRUE(r->IsInvoking("Tick"));
    EXPECT_FALSE(r->IsInvoking("Hit"));
    test::Step(2);
    // Cancelling by name removes the ticks and leaves Ping waiting; the call without a name
    // further down clears the rest.
    r->CancelInvoke("Tick");
    EXPECT_FALSE(r->IsInvoking("Tick"));
    EXPECT_TRUE(r->IsInvoking("Ping"));
    test::Step(3);
    EXPECT_EQ(TickFrames(), (std::vector<int>{1, 2}));
    r->CancelInvoke();
    EXPECT_FALSE(r->IsInvoking());
}

TEST_F(Invokes, KeepRunningWhileDisabledOrInactiveAndEndWithTheirBehaviour) {
    auto go = GameObject::Create("a");
    auto r = AddReceiver(go, "r");
    r->InvokeRepeating("Tick", 0.125f, 0.125f);
    test::Step();
    r->SetEnabled(false);
    test::Step();
    go->SetActive(false);
    test::Step();
    EXPECT_EQ(TickFrames(), (std::vector<int>{1, 2, 3}));
    // Destroy takes effect at the end of the frame, so frame 4 still ticks while 5 and 6 stay
    // silent.
    Object::Destroy(r);
    test::Step(3);
    EXPECT_EQ(TickFrames(), (std::vector<int>{1, 2, 3, 4})) << "the frame of the Destroy call still ran its invoke";
}

TEST_F(Invokes, AnUnknownMethodIsAnErrorWhenDue) {
    test::LogCapture log;
    auto r = AddReceiver(GameObject::Create("a"), "r");
    // Scheduling accepts any name; the lookup fails on the first due frame. The entry is then
    // dropped, which is why three frames log one error and not three.
    r->InvokeRepeating("Missing", 0.0f, 0.125f);
    test::Step(3);
    EXPECT_EQ(log.Count(LogType::Error, "Trying to Invoke method: MessagesReceiver.Missing couldn't be called."), 1);
    EXPECT_FALSE(r->IsInvoking());
}

// --- reflection -------------------------------------------------------------

class Base1 : public MonoBehaviour {
public:
    // Not registered as a field, so the test reads it directly to count the calls made by name.
    int hits = 0;
    float speed = 1.5f;
    void Hit() { ++hits; }
    int level() const { return level_; }
    void SetLevel(int v) { level_ = v; }
    int doubled() const { return level_ * 2; }

private:
    int level_ = 0;
};
class Derived1 : public Base1 {
public:
    std::string title = "t";
};
// Not registered itself: found through its registered base.
class Unlisted : public Derived1 {};

// "level" gets a getter and a setter, while "doubled" has a getter alone and is therefore
// read-only by name.
const ClassRegistrar kBase1 = Class<Base1>("ReflBase")
                                  .Base<MonoBehaviour>()
                                  .Method("Hit", &Base1::Hit)
                                  .Field("speed", &Base1::speed)
                                  .Property("level", &Base1::level, &Base1::SetLevel)
                                  .Property("doubled", &Base1::doubled);
const ClassRegistrar kDerived1 = Class<Derived1>("ReflDerived").Base<Base1>().Field("title", &Derived1::title);

// A class hierarchy outside the engine's objects (commands, messages...).
struct Command {
    virtual ~Command() = default;
    virtual std::string Run() const = 0;
};
struct HelloCommand : Command {
    std::string greeting = "hello";
    std::string Run() const override { return greeting; }
};
// Command is abstract and cannot be built by name, but it must be registered for ReflHello to name
// it as its base.
const ClassRegistrar kCommand = Class<Command>("ReflCommand");
const ClassRegistrar kHello =
    Class<HelloCommand>("ReflHello").Base<Command>().Field("greeting", &HelloCommand::greeting);

TEST(Reflection, ClassesAreFoundByNameAndByTheirObjects) {
    // These are plain TESTs without the engine fixture, so each one pairs its own Reset with
    // Shutdown.
    test::Reset();
    const TypeInfo* derived = Reflection::FindType("ReflDerived");
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->base(), Reflection::FindType("ReflBase"));
    EXPECT_TRUE(derived->IsSubclassOf(Reflection::FindType("MonoBehaviour")));
    EXPECT_TRUE(derived->IsSubclassOf(Reflection::FindType("Component")));
    EXPECT_FALSE(Reflection::FindType("ReflBase")->IsSubclassOf(derived));
    EXPECT_EQ(Reflection::FindType("NoSuchClass"), nullptr);

    auto go = GameObject::Create("a");
    auto u = go->AddComponent<Unlisted>();
    // Unlisted has no entry, so the lookup falls back to its nearest registered base.
    EXPECT_EQ(Reflection::TypeOf(u.get()), derived);
    EXPECT_EQ(u->GetTypeName(), "Unlisted");  // logs name the real class
    test::Shutdown();
}

TEST(Reflection, MethodsFieldsAndPropertiesByNameThroughTheBaseChain) {
    test::Reset();
    auto go = GameObject::Create("a");
    auto d = go->AddComponent<Derived1>();
    // The instance refers to the component and does not copy it: values set through it show up in
    // d below.
    Instance inst = Reflection::Bind(d.get());
    // Hit is registered on ReflBase, so the search has to walk up from ReflDerived.
    Reflection::Call(inst, "Hit");
    Reflection::Call(inst, "Hit", Value("ignored"));
    EXPECT_EQ(d->hits, 2);
    EXPECT_EQ(Reflection::Get(inst, "speed"), Value(1.5f));
    Reflection::Set(inst, "speed", Value(3.0f));
    EXPECT_EQ(d->speed, 3.0f);
    Reflection::Set(inst, "title", Value("x"));
    EXPECT_EQ(d->title, "x");
    Reflection::Set(inst, "level", Value(int32_t(4)));
    // The setter stored 4 and the computed getter returns 4 * 2 = 8.
    EXPECT_EQ(Reflection::Get(inst, "doubled"), Value(int32_t(8)));
    // Exact types only, read-only properties stay so, unknown names throw.
    EXPECT_THROW(Reflection::Set(inst, "speed", Value(3.0)), BadValueCast);
    EXPECT_THROW(Reflection::Set(inst, "level", Value(int64_t(4))), BadValueCast);
    EXPECT_THROW(Reflection::Set(inst, "doubled", Value(int32_t(1))), MissingMemberException);
    EXPECT_THROW(Reflection::Call(inst, "Nope"), MissingMemberException);
    EXPECT_THROW(Reflection::Get(inst, "nope"), MissingMemberException);
    test::Shutdown();
}

TEST(Reflection, CreateByNameAsARegisteredBase) {
    test::Reset();
    std::shared_ptr<Command> cmd = Reflection::Create<Command>("ReflHello");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->Run(), "hello");
    // Bound through a Command pointer, yet greeting is found, so the binding follows the object's
    // real class and not the pointer's type.
    Reflection::Set(Reflection::Bind(cmd.get()), "greeting", Value("hi"));
    EXPECT_EQ(cmd->Run(), "hi");
    EXPECT_FALSE(Reflection::Create<Command>("ReflCommand")) << "abstract: no factory";
    EXPECT_FALSE(Reflection::Create<Command>("ReflBase")) << "not a Command";
    // ReflHello can be built, but it is not a Component, so the requested base rules it out and
    // the result is empty.
    EXPECT_FALSE(Reflection::Create<Component>("ReflHello"));
    EXPECT_FALSE(Reflection::Create<Command>("Unknown"));
    auto comp = Reflection::Create<Component>("ReflDerived");
    ASSERT_TRUE(comp);
    EXPECT_NE(dynamic_cast<Derived1*>(comp.get()), nullptr);
    test::Shutdown();
}

TEST(Reflection, AddComponentByNameRunsTheSameLifeAsTheTemplate) {
    test::Reset();
    test::LogCapture log;
    auto go = GameObject::Create("a");
    Handle<Component> c = go->AddComponent("ReflDerived");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c.As<Derived1>());
    EXPECT_EQ(go->GetComponent("ReflBase"), c) << "found by a base's name too";
    EXPECT_EQ(go->GetComponent<Base1>(), c);
    EXPECT_FALSE(go->AddComponent("ReflHello"));
    EXPECT_FALSE(go->AddComponent("Transform"));
    EXPECT_FALSE(go->AddComponent("Missing"));
    EXPECT_EQ(log.Count(LogType::Error), 3);
    // The object's Transform and the one ReflDerived; the three refused names each logged an error
    // and added nothing.
    EXPECT_EQ(go->componentCount(), 2);
    test::Shutdown();
}

}  // namespace
