// The game's callback types: chains run in the order they were combined,
// a chain answers with its last member, static and member bindings, empty
// holders, and each type standing on its own.
#include <functional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "framework/mvc/GameDelegates.h"

namespace {

using framework::GameCallbackE;
using framework::GameCallbackF;

// The three callbacks append their letters here, so the text shows both the order and the number
// of calls. It is shared by the tests, and whatever an earlier chain wrote stays until it is
// cleared.
std::string g_calls;
void CallA() { g_calls += "a"; }
void CallB() { g_calls += "b"; }
void CallC() { g_calls += "c"; }
int32_t Seven() { return 7; }

struct Window {
    int32_t value = 0;
    int32_t Value() { return value; }
    void Entered(int32_t n) { value = n; }
};

enum class Kind { First, Second };

// Checked at compile time: the tag is part of the type, so void() under tag A is not
// GameCallbackF, and the C and D templates stay apart even over the same Kind.
static_assert(!std::is_convertible_v<GameCallbackF, framework::GameCallbackB>);
static_assert(!std::is_same_v<GameCallbackF, framework::GameCallback<framework::delegate_tags::A, void()>>);
static_assert(!std::is_same_v<framework::GameCallbackC<Kind>, framework::GameCallbackD<Kind>>);

TEST(GameDelegates, ChainsRunInOrderEachMemberOnce) {
    g_calls.clear();
    GameCallbackF chain(&CallA);
    chain = GameCallbackF::Combine(chain, GameCallbackF(&CallB));
    chain = GameCallbackF::Combine(chain, GameCallbackF(&CallC));
    chain.Invoke();
    EXPECT_EQ(g_calls, "abc");
    // A chain appended to a chain keeps both orders.
    g_calls.clear();
    // Combining does not drop duplicates. CallC stands first and again at the end of the appended
    // chain, hence "cabc".
    GameCallbackF::Combine(GameCallbackF(&CallC), chain).Invoke();
    EXPECT_EQ(g_calls, "cabc");

    g_calls.clear();
    framework::CombineDelegates(framework::CombineDelegates(framework::GameDelegate(&CallA), &CallB), &CallC)();
    EXPECT_EQ(g_calls, "abc");
}

TEST(GameDelegates, AChainAnswersWithItsLastMember) {
    Window window{3};
    // Only the last answer comes back: Seven then Value gives the window's 3, and with Seven
    // appended once more the same chain gives 7.
    GameCallbackE chain = GameCallbackE::Combine(GameCallbackE(&Seven), GameCallbackE(&window, &Window::Value));
    EXPECT_EQ(chain.Invoke(), 3);
    EXPECT_EQ(GameCallbackE::Combine(chain, GameCallbackE(&Seven)).Invoke(), 7);

    framework::GameCallbackA entered(&window, &Window::Entered);
    entered.Invoke(42);
    EXPECT_EQ(window.value, 42);
}

TEST(GameDelegates, EmptyHoldersAreTestedNotCalled) {
    GameCallbackF empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty.Invoke(), std::bad_function_call);
    g_calls.clear();
    GameCallbackF one(&CallA);
    // An empty side adds no member, so the count is 1 whichever side is empty, and combining two
    // empty delegates stays empty.
    EXPECT_EQ(GameCallbackF::Combine(empty, one).Count(), 1u);
    EXPECT_EQ(GameCallbackF::Combine(one, empty).Count(), 1u);
    GameCallbackF::Combine(empty, one).Invoke();
    EXPECT_EQ(g_calls, "a");
    EXPECT_FALSE(framework::CombineDelegates({}, {}));
}

}  // namespace
