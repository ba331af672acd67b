// Module06's rules: the next target, the day to show, the day icons, and
// the day strip's pages (offsets, page dots, drag forwarding) and the
// reward bar's button for each status.
#include "features/module06/Module06.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/module06/Module06Data.h"
#include "features/module06/Module06Names.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

class Module06Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // Clears the texts before loading, so the labels checked in these tests come from the four
        // entries given here.
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("101903=未达成\n101904=领取\n101905=已领取\n101912=天\n");
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        Module06Data::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // A configuration of these day values (no items).
    Module06Data& Days(const std::vector<int32_t>& days) {
        std::string rows;
        // The comma is added just when a row is already there. {1, 2} becomes {"day":1},{"day":2},
        // and an empty vector leaves "days" as an empty array.
        for (int32_t d : days) rows += (rows.empty() ? "" : ",") + std::string("{\"day\":") + std::to_string(d) + "}";
        framework::ConfigTables::Instance().SetTableForTests(n::kModule06FeatureName,
                                                             framework::Json::Deserialize("{\"days\":[" + rows + "]}"));
        // The reset follows the new table so that the next Instance() is built from these rows. It
        // also ends the use of a reference from an earlier Days() call, which is why the tests
        // call Days() a second time just in their last line.
        Module06Data::ResetForTests();
        return Module06Data::Instance();
    }
    // Call Days() first: Build() makes one slot per configured day, so the strip cannot pick up
    // days set afterwards.
    engine::Handle<Module06DayStrip> Strip() {
        auto strip = ui::UIFactory::AddChildComponent<Module06DayStrip>(root_->gameObject(), 0, 0, 0);
        strip->Build();
        return strip;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace

// "Above" is strict: with days 1, 2, 3, 5, 7 a count of 3 gives 5, not 3. From the last day on, 7
// or 40, the result stays at 7.
TEST_F(Module06Test, TheNextTargetIsTheFirstDayAboveTheCount) {
    Module06Data& d = Days({1, 2, 3, 5, 7});
    const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {3, 5}, {6, 7}, {7, 7}, {40, 7}};
    for (auto [count, target] : cases) {
        d.count = count;
        EXPECT_EQ(d.NextTarget(), target) << count;
    }
    // With no days there is no last day to fall back on, and the result is 0.
    EXPECT_EQ(Days({}).NextTarget(), 0);
}

// Status 1 is claimable, 0 not reached and 2 claimed. In {2, 2, 0, 1} the claimable index 3 wins
// over the earlier index 2, and with claimableOnly the second choice is dropped, so {2, 0} gives
// -1.
TEST_F(Module06Test, TheDayToShowIsTheFirstClaimableElseTheFirstNotReached) {
    Module06Data& d = Days({1, 2, 3, 4});
    struct Case {
        std::vector<int32_t> statuses;
        bool claimableOnly;
        int32_t day;
    };
    const Case cases[] = {{{2, 2, 0, 1}, false, 3}, {{2, 2, 0, 0}, false, 2}, {{2, 2}, false, -1},
                          {{2, 0}, true, -1},       {{1, 1}, true, 0},        {{}, false, -1}};
    for (const Case& c : cases) {
        // The status list may be shorter than the four configured days. {2, 2} gives -1, so days
        // without a status are not offered as not reached.
        d.statuses = c.statuses;
        EXPECT_EQ(d.FindDayToShow(c.claimableOnly), c.day);
    }
}

TEST_F(Module06Test, DayIconsFollowTheFirstThreeDays) {
    Module06Data& d = Days({1, 2, 3, 4, 5});
    const std::pair<int32_t, int32_t> cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {0, 1}};
    // The value is compared with the configured days: 1, 2 and 3 give their own icon, larger
    // values share icon 4, and 0 falls to icon 1.
    for (auto [value, icon] : cases) EXPECT_EQ(d.DayIconNumber(value), icon) << value;
    EXPECT_EQ(Days({5}).DayIconNumber(9), 4) << "beyond fewer than three days";
}

TEST_F(Module06Test, EightDaysMakeTwoPagesAndASelectionScrollsToItsPage) {
    Days({1, 2, 3, 4, 5, 6, 7, 8});
    auto strip = Strip();
    ASSERT_EQ(strip->slots.size(), 8u);
    EXPECT_EQ(strip->pageDots->GetCount(), 2);
    EXPECT_TRUE(strip->pageDots->gameObject()->activeSelf());
    // With more than one page a drag that starts on a slot has to move the strip, so the slots
    // carry a forwarder.
    for (auto& slot : strip->slots) EXPECT_TRUE(slot->GetComponent<uikit::UIScrollDragForwarder>());
    struct Case {
        int32_t select, page;
        float clipX, panelX;
    };
    // Four slots make a page, so indexes 5 and 7 are on page 1 and index 2 on page 0. The clip
    // offset and the panel position move by the same 736 in opposite directions, so their sum
    // stays 409 and the visible window does not move on screen.
    const Case cases[] = {{5, 1, 1015, -606}, {2, 0, 279, 130}, {7, 1, 1015, -606}};
    for (const Case& c : cases) {
        // The order 5, 2, 7 goes forward, back and forward again, which shows that the offsets are
        // set for the page and do not add up.
        strip->SelectSlot(c.select);
        EXPECT_EQ(strip->pageDots->GetCurrent(), c.page) << c.select;
        EXPECT_FLOAT_EQ(strip->panel->GetClipOffset().x, c.clipX) << c.select;
        EXPECT_FLOAT_EQ(strip->panel->transform()->localPosition().x, c.panelX) << c.select;
        // Checks the whole strip, so a slot left selected from the previous case would fail.
        for (auto& slot : strip->slots) EXPECT_EQ(slot->IsSelected(), slot->index == c.select);
    }
    strip->ScrollToPage(5);
    EXPECT_EQ(strip->pageDots->GetCurrent(), 1) << "clamped to the last page";
    // The lower end is clamped as well: -2 ends on page 0.
    strip->ScrollToPage(-2);
    EXPECT_EQ(strip->pageDots->GetCurrent(), 0);
}

TEST_F(Module06Test, FourDaysNeitherPageNorScroll) {
    Days({1, 2, 3, 4});
    auto strip = Strip();
    EXPECT_FALSE(strip->pageDots->gameObject()->activeSelf());
    for (auto& slot : strip->slots) EXPECT_FALSE(slot->GetComponent<uikit::UIScrollDragForwarder>());
    strip->SelectSlot(3);
    // The resting place is 277 and 133 here, not the 279 and 130 of page 0 in a strip with pages.
    // Selecting the last of four slots must leave it there.
    EXPECT_FLOAT_EQ(strip->panel->GetClipOffset().x, 277);
    EXPECT_FLOAT_EQ(strip->panel->transform()->localPosition().x, 133);
    // Slot indexes start at 0, so slot 3 shows day 4 followed by text 101912.
    EXPECT_EQ(strip->slots[3]->label->GetText(), "4天");
}

TEST_F(Module06Test, TheClaimButtonFollowsTheDaysStatus) {
    auto bar = ui::UIFactory::AddChildComponent<Module06RewardBar>(root_->gameObject(), 0, 0, 0);
    bar->Build();
    // Before a status is set the button cannot be pressed, so a claim cannot go out ahead of the
    // state.
    EXPECT_FALSE(bar->claimButton->isEnabled);
    // Status 0 comes last on purpose: the check after the loop expects its text to be still there
    // when the unknown status 7 is passed.
    const std::tuple<int32_t, const char*, bool> cases[] = {
        {1, "领取", true}, {2, "已领取", false}, {0, "未达成", false}};
    for (auto [status, text, enabled] : cases) {
        bar->SetButtonState(status);
        EXPECT_EQ(bar->claimButton->text, text);
        EXPECT_EQ(bar->claimButton->isEnabled, enabled);
    }
    bar->SetButtonState(7);
    EXPECT_EQ(bar->claimButton->text, "未达成") << "another status changes nothing";
}

// The info panel's button opens Module21's window while the server's feature
// switch is on; with it off the button only shows the closed notice.
TEST_F(Module06Test, TheButtonOpensModule21OnlyWhileItsSwitchIsOn) {
    // SetUp's texts do not contain the closed notice, so it is loaded for this test.
    framework::TextTable::Load("102219=暂未开放\n");
    auto panel = ui::UIFactory::AddChildComponent<Module06InfoPanel>(root_->gameObject(), 0, 0, 0);
    // Only the requests are looked at: the window belongs to Module21.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    const bool was = ui::GameGlobals::Switch06;
    // A new notice may be on show or still waiting, so both containers are counted. The sum grows
    // by one in either case.
    auto notices = [] {
        const ui::NoticeManager& m = ui::NoticeManager::Instance();
        return m.active.size() + m.queue.size();
    };
    for (bool on : {true, false}) {
        // Made anew in each pass, so the pass with the switch off starts with an empty record and
        // is not misled by the first one.
        support::NotificationRecorder sent({framework::kWindowOpen.Name(), Module21Note::Opened.Name()});
        const size_t before = notices();
        ui::GameGlobals::Switch06 = on;
        panel->OnButton(nullptr);
        if (on) {
            // The order counts too: the request to open the window goes out before the Opened
            // note.
            EXPECT_EQ(sent.Names(),
                      (std::vector<std::string>{framework::kWindowOpen.Name(), Module21Note::Opened.Name()}));
            const auto* open = sent.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
            ASSERT_NE(open, nullptr);
            EXPECT_EQ(open->windowName, Module21Entry::kWindowName);
            EXPECT_EQ(notices(), before);
        } else {
            EXPECT_TRUE(sent.entries.empty());
            EXPECT_EQ(notices(), before + 1) << "the closed notice";
        }
    }
    // The switch is global, so the value from before the test is put back.
    ui::GameGlobals::Switch06 = was;
}
