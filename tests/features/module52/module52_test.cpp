// Module52 without a server: the name input's rules.
#include "features/module52/Module52.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/SceneEntityFixtures.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/config/ConfigCache.h"
#include "features/module52/Module52Names.h"
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1030.h"
#include "net/messages/Msg1031.h"
#include "scene/entity/CompanionActors.h"
#include "ui/util/EntityRegistry.h"

using namespace features;
namespace n = features::names;

TEST(Module52Names, OnlyLettersDigitsAndIdeographsAreTyped) {
    const std::pair<char16_t, bool> cases[] = {{u'a', true},      {u'Z', true},      {u'7', true},
                                               {u'\u4E00', true}, {u'\u9FA5', true}, {u'\u9FA6', false},
                                               {u' ', false},     {u'-', false},     {u'\u3042', false}};
    for (auto [c, kept] : cases) EXPECT_EQ(Module52NameDialog::ValidateChar(u"", 0, c) != 0, kept) << int(c);
}

TEST(Module52Names, TheWholeNameIsCheckedOnConfirm) {
    support::NoticeLog notices;
    auto check = &Module52NameDialog::CheckedName;
    EXPECT_EQ(check("云天"), "云天");
    // The removed part alone counts as empty.
    EXPECT_EQ(check(n::kModule52NameRemoved), "");
    // Text set before the validator is not filtered as it is typed: only a
    // space and the forbidden part are refused here; symbols and a long name
    // pass (the server has the last word).
    EXPECT_EQ(check("云 天"), "");
    EXPECT_EQ(check("云[ff0000]天"), "云[ff0000]天");
    EXPECT_EQ(check("abcdefghijklm"), "abcdefghijklm");
    EXPECT_EQ(check("abcdefghijkl"), "abcdefghijkl");
    EXPECT_EQ(check("xGMx"), "");
    EXPECT_EQ(notices.shown.size(), 3u);
}
