// Module40 without a server: its kind titles and its requests that are
// never sent.
#include "features/module40/Module40.h"

#include <gtest/gtest.h>

#include "framework/text/Texts.h"

using namespace features;

TEST(Module40Rules, KindTitlesAndRequestsThatAreNotSent) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("107205=累计\n107206=单笔\n");
    EXPECT_EQ(Module40State::KindTitle(1004), "累计");
    EXPECT_EQ(Module40State::KindTitle(1005), "单笔");
    EXPECT_EQ(Module40State::KindTitle(1001), "");
    EXPECT_EQ(Module40State::EntryId, -1);
    Module40Proxy proxy;
    proxy.RequestEntry(0);
    proxy.RequestRowAction({0, 1});
    EXPECT_EQ(proxy.builtRequests, 2);
    framework::TextTable::ResetForTests();
}
