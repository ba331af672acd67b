// Event delegates (callback lists by target and method name, or plain
// callbacks) and the event relay that turns an object's notifications into
// stored handlers.
#include <string>
#include <vector>

#include "UikitTestSupport.h"
#include "engine/core/Log.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"

using namespace uikit::test;
using engine::GameObject;
using engine::LogType;
using uikit::EventCallback;
using uikit::EventDelegate;
using uikit::EventDelegateArgument;
using uikit::EventDelegateList;
using uikit::UIEventRelay;
using T = engine::InputEvent::Type;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Receiver : public engine::MonoBehaviour {
public:
    int amount = 7;
    int level() const { return amount * 10; }
    std::function<void()> during;  // runs inside Count

    void Count() {
        Calls().push_back(gameObject()->name() + ".Count");
        if (during) during();
    }
    int Twice() {
        Calls().push_back(gameObject()->name() + ".Twice");
        return 2;
    }
    void Take(int v) { Calls().push_back(gameObject()->name() + ".Take(" + std::to_string(v) + ")"); }
    void TakePair(int a, GameObject* go) {
        Calls().push_back(gameObject()->name() + ".TakePair(" + std::to_string(a) + ", " + (go ? go->name() : "null") +
                          ")");
    }
    void TakeObject(GameObject* go) {
        Calls().push_back(gameObject()->name() + ".TakeObject(" + (go ? go->name() : "null") + ")");
    }
};

const engine::ClassRegistrar kReceiver = engine::Class<Receiver>("KitTestReceiver")
                                             .Base<engine::MonoBehaviour>()
                                             .Method("Count", &Receiver::Count)
                                             .Method("Twice", &Receiver::Twice)
                                             .Method("Take", &Receiver::Take)
                                             .Method("TakeObject", &Receiver::TakeObject)
                                             .Method("TakePair", &Receiver::TakePair)
                                             .Field("amount", &Receiver::amount)
                                             .Property("level", &Receiver::level);

// A plain object (no engine object) with a method.
struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

class Delegates : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        Calls().clear();
    }
    Handle<Receiver> Make(const char* name) {
        Handle<GameObject> go = GameObject::Create(name);
        return go->AddComponent<Receiver>();
    }
};

std::string JoinCalls() {
    std::string out;
    for (const std::string& s : Calls()) out += (out.empty() ? "" : " ") + s;
    Calls().clear();
    return out;
}

}  // namespace

TEST_F(Delegates, AddingTheSameHandlerTwiceKeepsOneEntry) {
    auto r = Make("r");
    EventDelegateList list;
    EventDelegate::Add(&list, EventCallback(r.get(), "Count"), true);
    EventDelegate::Add(&list, EventCallback(r.get(), "Count"));  // equal: the one-shot entry stays
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0]->oneShot);
    EXPECT_FALSE(list[0]->IsRaw());
    EventDelegate::Execute(&list);
    EXPECT_EQ(JoinCalls(), "r.Count");
    EXPECT_TRUE(list.empty());  // a one-shot entry runs once

    // Entries made from behaviours and names compare by target and name.
    EventDelegate::Add(&list, std::make_shared<EventDelegate>(r.get(), "Count"));
    EventDelegate::Add(&list, EventCallback(r.get(), "Count"));
    EventDelegate::Add(&list, EventCallback(r.get(), "Twice"));
    EXPECT_EQ(list.size(), 2u);
    EventDelegate::Execute(&list);
    EventDelegate::Execute(&list);
    EXPECT_EQ(JoinCalls(), "r.Count r.Twice r.Count r.Twice");  // kept: not one-shot
    EXPECT_TRUE(EventDelegate::Remove(&list, EventCallback(r.get(), "Count")));
    EXPECT_FALSE(EventDelegate::Remove(&list, EventCallback(r.get(), "Count")));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(Delegates, PlainCallbacksBecomeRawEntries) {
    Plain plain;
    EventCallback hit(engine::Callback<void()>(&plain, &Plain::Hit), "Hit");
    EventDelegateList list;
    EventDelegate::Add(&list, hit);
    EventDelegate::Add(&list, EventCallback(engine::Callback<void()>(&plain, &Plain::Hit), "Hit"));  // equal
    int lambdaRuns = 0;
    auto counter = [&lambdaRuns] { ++lambdaRuns; };
    EventDelegate::Add(&list, EventCallback(counter));
    EventDelegate::Add(&list, EventCallback(counter));  // another lambda object: not equal
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]->IsRaw());
    EXPECT_TRUE(list[0]->IsValid());
    EXPECT_TRUE(list[0]->IsEnabled());
    EXPECT_EQ(list[0]->ToString(), "[delegate]");
    EXPECT_EQ(list[0]->GetArguments(), nullptr);
    EventDelegate::Execute(&list);
    EXPECT_EQ(plain.hits, 1);
    EXPECT_EQ(lambdaRuns, 2);
    EXPECT_TRUE(EventDelegate::Remove(&list, hit));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(EventDelegate::GetCallbackMethodName(hit), "Hit");
    EXPECT_TRUE(EventDelegate::IsValid(hit));
    EXPECT_FALSE(EventDelegate::IsValid(EventCallback()));
}

TEST_F(Delegates, CallbacksMayChangeTheListTheyRunIn) {
    auto a = Make("a"), b = Make("b"), c = Make("c");
    EventDelegateList list;
    for (auto* r : {a.get(), b.get(), c.get()}) EventDelegate::Add(&list, EventCallback(r, "Count"));

    // a removes itself: b is not skipped.
    a->during = [&] { EventDelegate::Remove(&list, EventCallback(a.get(), "Count")); };
    EventDelegate::Execute(&list);
    EXPECT_EQ(JoinCalls(), "a.Count b.Count c.Count");
    EXPECT_EQ(list.size(), 2u);

    // b clears the list: the run ends.
    b->during = [&] { list.clear(); };
    EventDelegate::Execute(&list);
    EXPECT_EQ(JoinCalls(), "b.Count");

    // A missing list does nothing and is no valid list.
    EventDelegate::Execute(nullptr);
    EXPECT_FALSE(EventDelegate::IsValid(static_cast<const EventDelegateList*>(nullptr)));
    EXPECT_FALSE(EventDelegate::IsValid(&list));
    engine::test::LogCapture log;
    EventDelegate::Add(nullptr, EventCallback(a.get(), "Count"));
    EXPECT_EQ(log.Count(LogType::Warning, "no list"), 1);
}

TEST_F(Delegates, MissingMethodsAndMethodsWithResults) {
    auto r = Make("r");
    engine::test::LogCapture log;
    EventDelegate missing(r.get(), "Nope");
    EXPECT_TRUE(missing.IsValid());  // a name is enough to count as valid
    EXPECT_EQ(log.Count(LogType::Error, "could not find method 'Nope'"), 1);
    EXPECT_FALSE(missing.Execute());
    EXPECT_EQ(log.Count(LogType::Error), 1);  // reported once per resolution

    EventDelegate twice(r.get(), "Twice");
    EXPECT_TRUE(twice.Execute());  // still run, its result dropped
    EXPECT_EQ(JoinCalls(), "r.Twice");
    EXPECT_EQ(log.Count(LogType::Error, "returns a value"), 1);

    // Changing the target makes the next run look the method up again.
    auto other = Make("other");
    EventDelegate e(r.get(), "Count");
    EXPECT_TRUE(e.Execute());
    e.SetTarget(other.get());
    EXPECT_TRUE(e.Execute());
    EXPECT_EQ(JoinCalls(), "r.Count other.Count");
    EXPECT_EQ(e.ToString(), "KitTestReceiver/Count");

    // An empty entry equals none; a destroyed target counts as missing.
    EventDelegate empty;
    EXPECT_TRUE(empty.Equals(nullptr));
    EXPECT_FALSE(e.Equals(nullptr));
    EXPECT_TRUE(e.IsEnabled());
    other->SetEnabled(false);
    EXPECT_FALSE(e.IsEnabled());
    engine::Object::DestroyImmediate(other->gameObject());
    EXPECT_FALSE(e.IsValid());
    EXPECT_FALSE(e.Execute());
    EXPECT_EQ(e.ToString(), "");
    EXPECT_EQ(empty.GetHashCode(), e.GetHashCode());
}

TEST_F(Delegates, ArgumentsComeFromPropertiesFieldsOrTheObject) {
    auto r = Make("r");
    auto source = Make("source");
    struct Case {
        const char* method;
        const char* member;
        const char* call;
    } cases[] = {
        {"Take", "level", "r.Take(70)"},  // a property first
        {"Take", "amount", "r.Take(7)"},  // then a field
        {"TakeObject", "", "r.TakeObject(source)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        auto entry = std::make_shared<EventDelegate>(r.get(), c.method);
        auto* args = entry->GetArguments();
        ASSERT_NE(args, nullptr);
        ASSERT_EQ(args->size(), 1u);
        EXPECT_EQ(*(*args)[0]->expectedType, c.member[0] ? typeid(int) : typeid(GameObject*));
        (*args)[0]->object = c.member[0] ? static_cast<engine::Object*>(source.get()) : source->gameObject();
        (*args)[0]->memberName = c.member;
        EXPECT_TRUE(entry->Execute());
        EXPECT_EQ(JoinCalls(), c.call);
    }
    // Read afresh on every run.
    auto entry = std::make_shared<EventDelegate>(r.get(), "Take");
    (*entry->GetArguments())[0]->object = source.get();
    (*entry->GetArguments())[0]->memberName = "amount";
    source->amount = 3;
    entry->Execute();
    source->amount = 4;
    entry->Execute();
    EXPECT_EQ(JoinCalls(), "r.Take(3) r.Take(4)");

    // A copy added to a list shares the argument sources.
    EventDelegateList list;
    EventDelegate::Add(&list, entry);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(list[0], entry);
    EXPECT_EQ((*list[0]->GetArguments())[0], (*entry->GetArguments())[0]);
    // Set keeps the very entry.
    EventDelegate::Set(&list, entry);
    EXPECT_EQ(list[0], entry);

    // A value of the wrong type is an error naming both types; the next
    // entry still runs.
    auto wrong = std::make_shared<EventDelegate>(r.get(), "Take");
    (*wrong->GetArguments())[0]->object = source.get();  // the object, not an int
    EventDelegate::Set(&list, wrong);
    EventDelegate::Add(&list, EventCallback(r.get(), "Count"));
    engine::test::LogCapture log;
    EventDelegate::Execute(&list);
    EXPECT_EQ(JoinCalls(), "r.Count");
    ASSERT_EQ(log.Count(LogType::Error), 1);
    std::string text = log.lines()[0].message;
    EXPECT_NE(text.find("Expected: int"), std::string::npos) << text;
    EXPECT_NE(text.find("Received: Receiver"), std::string::npos) << text;
}

// A method of two parameters: each argument source expects its own
// parameter's type and passes its member, or its object without a member.
TEST_F(Delegates, AMethodOfTwoParametersTakesEachArgumentsOwnType) {
    auto r = Make("r");
    auto source = Make("source");
    auto entry = std::make_shared<EventDelegate>(r.get(), "TakePair");
    auto* args = entry->GetArguments();
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ(*(*args)[0]->expectedType, typeid(int));
    EXPECT_EQ(*(*args)[1]->expectedType, typeid(GameObject*));
    (*args)[0]->object = source.get();
    (*args)[0]->memberName = "level";
    (*args)[1]->object = source->gameObject();
    EXPECT_TRUE(entry->Execute());
    EXPECT_EQ(JoinCalls(), "r.TakePair(70, source)");

    // A wrong first value (the object, not an int) names the types of both
    // parameters and both values.
    auto wrong = std::make_shared<EventDelegate>(r.get(), "TakePair");
    (*wrong->GetArguments())[0]->object = source.get();
    (*wrong->GetArguments())[1]->object = source->gameObject();
    engine::test::LogCapture log;
    wrong->Execute();
    EXPECT_EQ(JoinCalls(), "");
    ASSERT_EQ(log.Count(LogType::Error), 1);
    const std::string text = log.lines()[0].message;
    EXPECT_NE(text.find("Expected: int, GameObject"), std::string::npos) << text;
    EXPECT_NE(text.find("Received: Receiver, GameObject"), std::string::npos) << text;
}

// --- the event relay -------------------------------------------------------------

TEST_F(Delegates, RelayGetGivesOneComponentPerObject) {
    Handle<GameObject> go = GameObject::Create("w");
    UIEventRelay* a = UIEventRelay::Get(go.get());
    EXPECT_EQ(UIEventRelay::Get(go.get()), a);
    EXPECT_EQ(go->GetComponents<UIEventRelay>().size(), 1u);
    engine::test::LogCapture log;
    EXPECT_EQ(UIEventRelay::Get(nullptr), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "UIEventRelay.Get"), 1);
}

TEST_F(Delegates, RelayRunsTheHandlersOfATap) {
    auto root = Root();
    auto b = Button(root->gameObject(), "B", 0, 0);
    engine::test::Step();
    UIEventRelay* relay = UIEventRelay::Get(b.get());
    std::vector<std::string> seen;
    relay->onPress = [&](GameObject* go, bool down) { seen.push_back(go->name() + (down ? " down" : " up")); };
    Tap(At(b.get()));
    EXPECT_EQ(seen, (std::vector<std::string>{"B down", "B up"}));  // and nothing else

    seen.clear();
    relay->onPress = nullptr;
    relay->onClick = [&](GameObject*) { seen.push_back("first"); };
    relay->onClick += [&](GameObject*) { seen.push_back("second"); };
    engine::test::Step(20);
    Tap(At(b.get()));
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    // Assigning replaces.
    seen.clear();
    relay->onClick = [&](GameObject*) { seen.push_back("only"); };
    engine::test::Step(20);
    Tap(At(b.get()));
    EXPECT_EQ(seen, (std::vector<std::string>{"only"}));

    // The camera never sends OnSubmit; an explicit sender reaches it, and
    // every other field with its argument unchanged.
    seen.clear();
    relay->onSubmit = [&](GameObject*) { seen.push_back("submit"); };
    relay->onScroll = [&](GameObject*, float d) { seen.push_back("scroll " + std::to_string(int(d * 10))); };
    relay->onDrag = [&](GameObject*, engine::Vector2 d) { seen.push_back("drag " + std::to_string(int(d.x))); };
    relay->onDrop = [&](GameObject*, GameObject* o) { seen.push_back("drop " + o->name()); };
    relay->onKey = [&](GameObject*, int k) { seen.push_back("key " + std::to_string(k)); };
    relay->onSelect = [&](GameObject*, bool s) { seen.push_back(s ? "selected" : "deselected"); };
    relay->onHover = [&](GameObject*, bool h) { seen.push_back(h ? "over" : "out"); };
    relay->onDoubleClick = [&](GameObject*) { seen.push_back("double"); };
    b->SendMessage("OnSubmit");
    b->SendMessage("OnScroll", 0.5f);
    b->SendMessage("OnDrag", engine::Value(engine::Vector2(3, 4)));
    b->SendMessage("OnDrop", engine::Value(root->gameObject()));
    b->SendMessage("OnKey", int32_t(9));
    b->SendMessage("OnSelect", false);
    b->SendMessage("OnHover", true);
    b->SendMessage("OnDoubleClick");
    EXPECT_EQ(seen, (std::vector<std::string>{"submit", "scroll 5", "drag 3", "drop " + root->gameObject()->name(),
                                              "key 9", "deselected", "over", "double"}));
}
