// Module49 without a server: the status lines and value columns of its
// state, the list window's value line, the info window's kind text and the
// count picker's steps.
#include "features/module49/Module49.h"

#include <climits>

#include <gtest/gtest.h>

#include "features/chat/ChatNames.h"
#include "features/module49/Module49CountWindow.h"
#include "features/module49/Module49Names.h"
#include "features/module49/Module49Window.h"
#include "net/messages/Msg0658.h"

using namespace features;
namespace n = features::names;

// At stage 0 the line depends on whether the second number has reached the third: 3 of 5 gives
// 107516 and 5 of 5 gives 107515. Stages 1 and 2 have texts of their own.
TEST(Module49State, StatusLinesFollowTheStageAndItsTarget) {
    struct Case {
        int32_t f1, f5, f6, text;
    } cases[] = {
        {0, 3, 5, 107516}, {0, 5, 5, 107515}, {1, 5, 5, 107536}, {2, 4, 5, 107537}, {-1, 9, 5, 107515},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Module49Window::StatusLine1Text(c.f1, c.f5, c.f6), c.text) << c.f1 << " " << c.f5 << " " << c.f6;
}

TEST(Module49State, TheRightColumnJoinsItsPrefixesAndSuffixesInFormatOrder) {
    net::Msg0658 m;
    m.rightArg1 = 25;  // field 8
    m.rightArg0 = 4;   // field 23
    m.rightArg8 = 9;   // field 7
    const auto args = Module49Window::RightArguments(m);
    ASSERT_EQ(args.size(), 10u);
    // Each value is joined to its prefix or suffix before it goes into the slot that its name
    // gives, so a wrong slot would show up as a wrong text here.
    EXPECT_EQ(args[1], std::string("25") + n::kModule49ValueSuffixB);
    EXPECT_EQ(args[0], std::string(n::kModule49ValuePrefixA) + "4");
    EXPECT_EQ(args[8], std::string(n::kModule49ValuePrefixC) + "9");
}

TEST(Module49List, TheValueLineComparesTheThresholdIn64Bits) {
    EXPECT_EQ(Module49ListWindow::ValueLineText(100, 100), 107524);  // not greater
    EXPECT_EQ(Module49ListWindow::ValueLineText(101, 100), 107525);
    // The low 32 bits of 2^40 are all zero. A comparison cut to 32 bits would see 100 > 0 and
    // choose 107525.
    EXPECT_EQ(Module49ListWindow::ValueLineText(100, int64_t(1) << 40), 107524);
}

TEST(Module49Info, KindOneAloneSelectsTheFirstText) {
    for (const auto& [kind, text] : std::vector<std::pair<std::string, int32_t>>{
             {"1", 107503}, {"0", 107504}, {"2", 107504}, {"", 107504}, {"x", 107504}})
        EXPECT_EQ(Module49InfoWindow::KindText(kind), text) << "'" << kind << "'";
}

// Minus stops at 1. Plus ten has no limit of its own, so 995 becomes 1005, but near the top the
// sum is held at INT32_MAX. An unknown name leaves the count as it is.
TEST(Module49Count, StepsHaveNoUpperLimitButNeverOverflow) {
    struct Case {
        const char* button;
        int32_t count, next;
    } cases[] = {
        {n::kModule49CountMinusName, 1, 1},
        {n::kModule49CountMinusName, 2, 1},
        {n::kModule49CountPlusName, 1, 2},
        {n::kModule49CountPlusTenName, 995, 1005},
        {n::kModule49CountPlusTenName, INT32_MAX - 3, INT32_MAX},
        {"SomethingElse", 7, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(Module49CountWindow::Step(c.button, c.count), c.next) << c.button;
}

TEST(Module49Count, ItsNotificationIsTheChatsCountNotification) {
    EXPECT_STREQ(n::kModule49ChatSubmitCountNote, chat_names::kSend0750);
    // The picker tells its buttons apart by name, so no step button may carry this general one.
    for (const char* name : {n::kModule49CountPlusName, n::kModule49CountMinusName, n::kModule49CountPlusTenName})
        EXPECT_STRNE(name, "Button");
}
