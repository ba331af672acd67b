// Module38 without a server: its slot notice.
#include "features/module38/Module38.h"

#include <gtest/gtest.h>

#include "framework/text/Texts.h"

using namespace features;

// Loads three text entries, then checks that the codes 102 and 105 become slots 3 and 6, each with
// its own kind word.
TEST(Module38Rules, TheSlotNoticeNamesTheSlotKind) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110470=解锁第{0}格：{1}\n110471=背包格\n110472=仓库格\n");
    EXPECT_EQ(Module38Proxy::NoticeText(102), "解锁第3格：背包格");
    EXPECT_EQ(Module38Proxy::NoticeText(105), "解锁第6格：仓库格");
    framework::TextTable::ResetForTests();
}
