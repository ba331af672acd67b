/*
 * Checks how callbacks compare and hash, when they count as alive, and how a multicast list
 * behaves while its own listeners change, clear or destroy it. Listeners and free functions append
 * a tagged line to a log reached through one global pointer, so both the set of calls and their
 * order can be compared as a list of strings. The fixture points that global at its own vector
 * before a test and clears it afterwards, so the logging targets may only be invoked while a
 * fixture is set up.
 */
#include "engine/core/Callback.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::vector<std::string>* gLog = nullptr;

// A target without shared ownership, so callbacks to it cannot tell when it is gone. The name
// tells instances apart in the log: OnEvent(1) on "a" gives "a:1", OnOther(1) gives "a-other:1".
struct Listener {
    std::string name;
    explicit Listener(std::string n) : name(std::move(n)) {}
    virtual ~Listener() = default;
    void OnEvent(int v) { gLog->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { gLog->push_back(name + "-other:" + std::to_string(v)); }
    int Twice(int v) const { return v * 2; }
};

// A target that knows its shared owner, so a callback made from a bare pointer can still follow
// its lifetime. It counts calls instead of logging them, which keeps the log free for the other
// listeners.
struct Tracked : std::enable_shared_from_this<Tracked> {
    int calls = 0;
    void Hit(int) { ++calls; }
};
// Inherits its link to the owner from the base, to check that liveness is also found when the
// pointer is to a derived type and the method belongs to the base.
struct TrackedChild : Tracked {};

void FreeHandler(int v) { gLog->push_back("free:" + std::to_string(v)); }
void OtherFreeHandler(int v) { gLog->push_back("free2:" + std::to_string(v)); }

class CallbackTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

using IntCallback = Callback<void(int)>;

}  // namespace

TEST_F(CallbackTest, SeparatelyMadeCallbacksToTheSameTargetAndMethodAreEqualAndHashAlike) {
    Listener a("a"), b("b");
    IntCallback x(&a, &Listener::OnEvent), y(&a, &Listener::OnEvent);
    EXPECT_EQ(x, y);
    EXPECT_EQ(x.Hash(), y.Hash());
    EXPECT_EQ(std::hash<IntCallback>()(x), std::hash<IntCallback>()(y));
    EXPECT_NE(x, IntCallback(&b, &Listener::OnEvent));  // other target
    // Both methods have the same signature and target, so only the method pointer can make the
    // difference.
    EXPECT_NE(x, IntCallback(&a, &Listener::OnOther));  // other method
    EXPECT_EQ(IntCallback(&FreeHandler), IntCallback(FreeHandler));
    EXPECT_NE(IntCallback(&FreeHandler), IntCallback(&OtherFreeHandler));
    EXPECT_NE(IntCallback(&FreeHandler), x);

    // A lambda-made callback equals only its copies.
    auto body = [](int v) { gLog->push_back("lambda:" + std::to_string(v)); };
    // Made from the very same closure object and still unequal, so a lambda listener can only be
    // removed from a list with a kept copy of its callback.
    IntCallback l1(body), l2(body);
    IntCallback l1Copy = l1;
    EXPECT_EQ(l1, l1Copy);
    EXPECT_NE(l1, l2);

    std::unordered_set<IntCallback> set{x, l1, IntCallback(&FreeHandler)};
    // Found with a newly made key, which works only because equal callbacks also hash alike.
    EXPECT_EQ(set.count(IntCallback(&a, &Listener::OnEvent)), 1u);
    EXPECT_EQ(set.count(IntCallback(&FreeHandler)), 1u);
    EXPECT_EQ(set.count(l2), 0u);

    EXPECT_EQ(IntCallback(), IntCallback(nullptr));
    EXPECT_FALSE(IntCallback());
    EXPECT_THROW(IntCallback()(1), std::bad_function_call);

    x(1);
    l1(2);
    IntCallback{&FreeHandler}(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "lambda:2", "free:3"}));

    // Const methods and results.
    Callback<int(int)> twice(&a, &Listener::Twice);
    EXPECT_EQ(twice(21), 42);
    EXPECT_EQ(twice, Callback<int(int)>(&a, &Listener::Twice));
}

TEST_F(CallbackTest, LivenessFollowsTheTargetsSharedOwnership) {
    auto t = std::make_shared<Tracked>();
    // Made from a bare pointer, while the next one is given the shared_ptr; they must be equal, so
    // either form can remove the other.
    IntCallback cb(t.get(), &Tracked::Hit);
    IntCallback fromShared(t, &Tracked::Hit);
    EXPECT_EQ(cb, fromShared);
    EXPECT_TRUE(cb.IsAlive());
    cb(1);
    EXPECT_EQ(t->calls, 1);

    auto child = std::make_shared<TrackedChild>();
    IntCallback viaBase(child.get(), &Tracked::Hit);
    EXPECT_TRUE(viaBase.IsAlive());

    Multicast<void(int)> list;
    list += cb;
    list += IntCallback(&FreeHandler);
    // These were the only owners. The callbacks must not hold the targets themselves, or they
    // would still report them as alive below.
    t.reset();
    child.reset();
    EXPECT_FALSE(cb.IsAlive());
    EXPECT_FALSE(viaBase.IsAlive());
    EXPECT_THROW(cb(2), MissingCallbackTarget);
    list(5);  // the dead listener is skipped, the others still run
    EXPECT_EQ(log, (std::vector<std::string>{"free:5"}));
    // Invoking skips a dead listener but leaves it in the list; RemoveDead is what brings the
    // count from 2 to 1.
    EXPECT_EQ(list.Count(), 2u);
    list.RemoveDead();
    EXPECT_EQ(list.Count(), 1u);

    // Plain targets and functions count as alive; an empty callback does not.
    Listener plain("p");
    EXPECT_TRUE(IntCallback(&plain, &Listener::OnEvent).IsAlive());
    EXPECT_TRUE(IntCallback(&FreeHandler).IsAlive());
    EXPECT_FALSE(IntCallback().IsAlive());
    // An enable_shared_from_this object not owned by a shared_ptr is a plain target.
    Tracked unowned;
    // Its weak link was never set, which must not be mistaken for an owner that has expired.
    EXPECT_TRUE(IntCallback(&unowned, &Tracked::Hit).IsAlive());
}

TEST_F(CallbackTest, MulticastRemovesTheLastAddedEqualCallbackWithANewlyMadeOne) {
    Listener a("a"), b("b");
    Multicast<void(int)> list;
    list += IntCallback(&a, &Listener::OnEvent);
    list += IntCallback(&b, &Listener::OnEvent);
    list += IntCallback(&a, &Listener::OnEvent);
    list(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
    log.clear();

    // The search goes from the end: a, b, a becomes a, b, and not b, a.
    EXPECT_TRUE(list.Remove(IntCallback(&a, &Listener::OnEvent)));
    list(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));  // the later "a" went
    log.clear();

    list -= IntCallback(&a, &Listener::OnEvent);
    EXPECT_FALSE(list.Remove(IntCallback(&a, &Listener::OnEvent)));
    EXPECT_FALSE(list.Remove(IntCallback(&b, &Listener::OnOther)));
    list(3);
    EXPECT_EQ(log, (std::vector<std::string>{"b:3"}));
    EXPECT_TRUE(list.Contains(IntCallback(&b, &Listener::OnEvent)));

    // A copy is a separate list.
    Multicast<void(int)> copy = list;
    copy -= IntCallback(&b, &Listener::OnEvent);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackTest, ChangesDuringInvocation) {
    Multicast<void(int)> list;
    Listener a("a"), b("b"), c("c");
    IntCallback cbA(&a, &Listener::OnEvent), cbB(&b, &Listener::OnEvent), cbC(&c, &Listener::OnEvent);

    // The first listener removes the second and adds a third.
    IntCallback meddler([&](int) {
        log.push_back("meddler");
        list -= IntCallback(&b, &Listener::OnEvent);
        list += cbC;
    });
    list += meddler;
    list += cbB;
    list += cbA;
    list(1);
    EXPECT_EQ(log, (std::vector<std::string>{"meddler", "a:1"}));  // b removed, c waits for the next call
    log.clear();
    // Removed through the kept variable, as a lambda callback equals only its copies. Left in, it
    // would add cbC a second time on the next call.
    list -= meddler;
    list(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "c:2"}));
    log.clear();

    // Clearing from inside stops the rest; removing itself is fine.
    Multicast<void(int)> list2;
    IntCallback clearer([&](int) {
        log.push_back("clearer");
        // Drops the callback that is running along with cbA, which has not had its turn and so
        // never logs.
        list2.Clear();
    });
    list2 += clearer;
    list2 += cbA;
    list2(3);
    EXPECT_EQ(log, (std::vector<std::string>{"clearer"}));
    EXPECT_TRUE(list2.empty());
    log.clear();

    // A throwing listener ends that invocation; the exception reaches the caller.
    Multicast<void(int)> list3;
    list3 += IntCallback([](int) { throw std::runtime_error("boom"); });
    list3 += cbA;
    EXPECT_THROW(list3(4), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(CallbackTest, ListDestroyedByItsOwnListenerIsSafe) {
    auto owner = std::make_unique<Multicast<void(int)>>();
    Listener a("a");
    *owner += IntCallback([&](int) { owner.reset(); });
    *owner += IntCallback(&a, &Listener::OnEvent);
    // Dangling once Invoke returns, because the first listener frees the list in the middle of the
    // call. Invoke must finish without reading the list again, and only owner is looked at
    // afterwards.
    Multicast<void(int)>* raw = owner.get();
    raw->Invoke(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(log.empty());  // the rest were removed with the list
}
