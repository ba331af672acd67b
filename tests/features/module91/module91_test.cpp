// Module91's state: the name tables of its pages, slots and jump keys, and
// the page texts; the purchase result's notifications by result kind and
// the purchase waiting for it.
#include "features/module91/Module91.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "features/module91/Module91Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0556.h"

using namespace features;
namespace n = features::names;

TEST(Module91State, NameTablesMapIndexesOneToFourAndDefaultEverythingElse) {
    Module91State::ResetForTests();
    // -1 and 5 are the nearest indexes outside 1 to 4; 0 is the default entry itself.
    for (int32_t i : {-1, 0, 5, 100}) {
        EXPECT_EQ(Module91State::SlotName(i), n::kModule91SlotName0) << i;
        EXPECT_EQ(Module91State::AltSlotName(i), n::kModule91AltSlotName0) << i;
        EXPECT_EQ(Module91State::PageName(i), n::kModule91PageName0) << i;
    }
    for (int32_t i = 1; i <= 4; ++i) {
        // The round trip holds only if the four slot names differ from each other.
        EXPECT_EQ(Module91State::SlotIndex(Module91State::SlotName(i)), i);
        EXPECT_NE(Module91State::PageName(i), Module91State::PageName(0));
    }
    EXPECT_EQ(Module91State::SlotIndex(Module91State::SlotName(0)), 0);
    // A null or unknown name gives 0, as slot 0's own name does, so the index alone does not tell
    // a miss from slot 0.
    EXPECT_EQ(Module91State::SlotIndex(nullptr), 0);
    EXPECT_EQ(Module91State::SlotIndex(std::string("no_such_slot")), 0);
    // The page keys a jump stores, and texts that are none of them.
    EXPECT_EQ(Module91State::PageIndex(), 0);
    EXPECT_EQ(Module91State::pendingPurchaseMode, -1);
    struct Case {
        const char* key;
        int32_t index;
    };
    for (const Case& c : {Case{n::kModule91PageKey2, 2}, Case{n::kModule91PageKey4, 4}, Case{n::kModule91PageKey0, 0},
                          Case{"m91_page9", 0}, Case{"", 0}}) {
        // PageIndex follows whatever key is stored at the time of the call; an unknown or empty
        // key counts as page 0.
        Module91State::pageKey = c.key;
        EXPECT_EQ(Module91State::PageIndex(), c.index) << c.key;
    }
    Module91State::ResetForTests();
}

TEST(Module91State, PageTextsOutsideTheFivePagesAreTheFirstPagesText) {
    framework::TextTable::ResetForTests();
    // A page's text id is 102205 plus its index, so page 4 reads 102209. Pages 2 and 3 have no
    // text here and are not asked for.
    framework::TextTable::Load("102205=默认\n102206=青龙\n102209=玄武\n");
    EXPECT_EQ(Module91State::PageText(0), "默认");
    EXPECT_EQ(Module91State::PageText(1), "青龙");
    EXPECT_EQ(Module91State::PageText(4), "玄武");
    // The sum would give 102204 for -1 and 102210 for 5, so the index has to be checked before an
    // id is formed.
    EXPECT_EQ(Module91State::PageText(-1), "默认");
    EXPECT_EQ(Module91State::PageText(5), "默认");
    framework::TextTable::ResetForTests();
}

TEST(Module91Proxy, PurchaseResultsPlayTheirEffectsThenReportDone) {
    framework::AppFacade::Reset();
    struct Case {
        int32_t resultKind, pending;
        std::vector<std::string> effects;
    };
    const std::string done = Module91Note::PurchaseDone.Name();
    // The pending mode picks the price effect: 0 the first, 1 the second, -1 none. Result kinds 2
    // and 3 put the extra effect in front, so kind 3 with mode 1 plays two in that order.
    for (const Case& c : {Case{1, 0, {n::kModule91FirstPriceEffect}},
                          Case{3, 1, {n::kModule91ExtraEffect, n::kModule91SecondPriceEffect}}, Case{1, -1, {}},
                          Case{2, -1, {n::kModule91ExtraEffect}}}) {
        support::NotificationRecorder recorder({Module91Note::PageSwitch.Name(), done});
        Module91Proxy proxy;
        Module91State::pendingPurchaseMode = c.pending;
        net::Msg0556 m;
        m.resultKind = c.resultKind;
        proxy.ApplyPurchaseResult(m);
        std::vector<std::string> effects;
        // The recorder hears two notifications, so an entry that is not the done one is a page
        // switch, whose body is the effect's name.
        for (const auto& e : recorder.entries)
            if (e.name != done) effects.push_back(e.body.As<std::string>());
        EXPECT_EQ(effects, c.effects) << c.resultKind << " " << c.pending;
        // back() on an empty list is undefined, so stop here if nothing was sent.
        ASSERT_FALSE(recorder.entries.empty());
        EXPECT_EQ(recorder.entries.back().name, done);
        // The result uses up the mode; one left at 0 or 1 would add a price effect to the next
        // result.
        EXPECT_EQ(Module91State::pendingPurchaseMode, -1);
    }
    framework::AppFacade::Reset();
}
