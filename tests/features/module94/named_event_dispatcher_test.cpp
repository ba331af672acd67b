// The named event dispatcher: handlers once per name and in the order
// added, names that go with their last handler, dispatches of unknown
// names and empty handlers that fail to the caller, and handlers that
// change the list while it is walked.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/module94/Module94Data.h"
#include "features/module94/NamedEventDispatcher.h"

using features::NamedEventDispatcher;
using features::NamedPayload;
using features::NamedPayloadHandler;

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string tag;
    void On(const NamedPayload& p) {
        log->push_back(tag + ":" + p.name + ":" + std::to_string(*p.body.TryAs<int32_t>()));
    }
};

NamedPayload Event(const char* name, int32_t v) { return NamedPayload{name, engine::Value(v)}; }

}  // namespace

TEST(Module94NamedEventDispatcher, HandlersRunOncePerNameInTheOrderAdded) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    NamedEventDispatcher d;
    d.AddListener("x", NamedPayloadHandler(&a, &Listener::On));
    d.AddListener("x", NamedPayloadHandler(&b, &Listener::On));
    d.AddListener("x", NamedPayloadHandler(&a, &Listener::On));
    d.AddListener("y", NamedPayloadHandler(&a, &Listener::On));
    d.Dispatch(Event("x", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"a:x:1", "b:x:1"}));
    EXPECT_EQ(d.ListenerCount("x"), 2u);
}

TEST(Module94NamedEventDispatcher, TheLastRemovedHandlerTakesItsNameAndUnknownNamesFail) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    NamedEventDispatcher d;
    d.RemoveListener("x", NamedPayloadHandler(&a, &Listener::On));  // no name: nothing
    d.AddListener("x", NamedPayloadHandler(&a, &Listener::On));
    d.RemoveListener("x", NamedPayloadHandler(&b, &Listener::On));  // never added: nothing
    EXPECT_EQ(d.ListenerCount("x"), 1u);
    d.RemoveListener("x", NamedPayloadHandler(&a, &Listener::On));
    EXPECT_FALSE(d.HasListeners("x"));
    EXPECT_THROW(d.Dispatch(Event("x", 1)), std::out_of_range);
    d.Clear();
    d.Clear();
    EXPECT_TRUE(log.empty());
}

TEST(Module94NamedEventDispatcher, AnEmptyHandlerEndsTheDispatch) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    NamedEventDispatcher d;
    d.AddListener("x", NamedPayloadHandler());
    d.AddListener("x", NamedPayloadHandler(&a, &Listener::On));
    EXPECT_THROW(d.Dispatch(Event("x", 1)), std::bad_function_call);
    EXPECT_TRUE(log.empty()) << "no handler runs after the failure";
}

TEST(Module94NamedEventDispatcher, HandlersThatChangeTheListWhileItIsWalked) {
    std::vector<std::string> log;
    NamedEventDispatcher d;
    Listener late{&log, "late"}, b{&log, "b"};
    struct Adder {
        NamedEventDispatcher* d;
        Listener* late;
        std::vector<std::string>* log;
        void On(const NamedPayload&) {
            log->push_back("adder");
            d->AddListener("x", NamedPayloadHandler(late, &Listener::On));
        }
    } adder{&d, &late, &log};
    d.AddListener("x", NamedPayloadHandler(&adder, &Adder::On));
    d.Dispatch(Event("x", 1));
    EXPECT_EQ(log, (std::vector<std::string>{"adder"})) << "added during the dispatch: not called in it";
    d.Dispatch(Event("x", 2));
    EXPECT_EQ(log.back(), "late:x:2");

    // A handler that removes every handler of the name stops the walk at
    // the list's end instead of reading past it.
    log.clear();
    struct Remover {
        NamedEventDispatcher* d;
        std::vector<std::string>* log;
        void On(const NamedPayload&) {
            log->push_back("remover");
            d->Clear();
        }
    } remover{&d, &log};
    NamedEventDispatcher e;
    remover.d = &e;
    e.AddListener("x", NamedPayloadHandler(&remover, &Remover::On));
    e.AddListener("x", NamedPayloadHandler(&b, &Listener::On));
    e.Dispatch(Event("x", 3));
    EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
}

// The session reset empties the quest registry's lists and its listener
// table: a view of the last session hears nothing of the next one.
TEST(Module94NamedEventDispatcher, TheQuestRegistrysResetDropsItsListeners) {
    std::vector<std::string> log;
    Listener stale{&log, "stale"};
    auto& registry = features::Module94Registry::Instance();
    registry.AddListener("x", NamedPayloadHandler(&stale, &Listener::On));
    registry.Clear();
    EXPECT_FALSE(registry.HasListeners("x"));
    EXPECT_THROW(registry.Dispatch(Event("x", 1)), std::out_of_range);
    EXPECT_TRUE(log.empty());
}
