// The two count panels of Module22's contest maps.
#include "Module22TestFixture.h"
#include "features/module22/Module22CountPanel.h"

// Follows the first count panel from its making to its end. Show writes the record's counts at
// once, while a tick each second updates the time and looks at the current map. Instance is set
// while the panel lives and empty again once the tick has found a map outside the contest band.
TEST_F(Module22Test, TheCountPanelShowsItsLinesAndLeavesWithTheMap) {
    // Without a panel a record is dropped.
    EXPECT_FALSE(Module22CountPanel::Instance);
    // The flag has to be set before the panel is made, since without it the panel starts no tick
    // and neither the countdown nor the leaving would happen.
    Module22Data::Flag2 = true;
    support::NotificationRecorder chat({names::kChatSetModeNote});
    auto panel = Add<Module22CountPanel>();
    ASSERT_TRUE(Module22CountPanel::Instance);
    auto r = std::make_shared<net::Msg0868>();
    // Equal counts, 3 of 3, show the notice line in place of the time line; with 1 of 3 below the
    // notice goes.
    r->countA = 3;
    r->countB = 3;
    r->seconds = 65;
    panel->Show(r);
    EXPECT_TRUE(panel->noticeLine->gameObject()->activeSelf());
    EXPECT_FALSE(panel->timeLine->gameObject()->activeSelf());
    EXPECT_EQ(panel->line2->GetText(), "存活3/3");
    r->countA = 1;
    panel->Show(r);
    EXPECT_FALSE(panel->noticeLine->gameObject()->activeSelf());
    // The extra 0.05 s makes sure that one tick has passed. This panel shows the value before
    // lowering it, so 65 seconds first read 01:05 and a tick later 01:04.
    Seconds(1.05);
    EXPECT_EQ(panel->timeLine->GetText(), "剩余：01:05");
    EXPECT_TRUE(panel->iconButton->gameObject()->activeSelf());
    Seconds(1);
    EXPECT_EQ(panel->timeLine->GetText(), "剩余：01:04");
    // Map 70102 still belongs to the band: the icon hides, but the panel stays and the chat's mode
    // is left alone.
    SetMap(70102);
    Seconds(1);
    EXPECT_FALSE(panel->iconButton->gameObject()->activeSelf());
    EXPECT_TRUE(chat.entries.empty());
    SetMap(1001);
    Seconds(1);
    // The tick on map 1001 removes the panel; the step lets the removal finish before the handle
    // is tested.
    engine::test::Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(Module22CountPanel::Instance);
    ASSERT_EQ(chat.entries.size(), 1u) << "leaving the band sets the chat's mode";
    EXPECT_EQ(chat.entries[0].body.As<int32_t>(), 0);
}

// The flag is not set here, so the panel is made without its repeating tick and its third line
// stays hidden.
TEST_F(Module22Test, WithoutTheFlagTheCountPanelRunsNoTick) {
    auto panel = Add<Module22CountPanel>();
    EXPECT_FALSE(panel->IsInvoking());
    EXPECT_FALSE(panel->line3->gameObject()->activeSelf());
}

// The second panel keeps the pushed record itself and counts down in it. Changes made to the
// record later therefore show at the next tick without another Show, and the test can read the
// remaining seconds from it.
TEST_F(Module22Test, TheSecondCountPanelCountsInTheStoredRecord) {
    SetMap(70202);
    auto r = std::make_shared<net::Msg0869>();
    // A line value of 0 leaves the text empty and 2 reads as taken.
    r->lineA = 0;
    r->lineB = 2;
    r->seconds = 61;
    r->timeKind = 1;
    auto panel = ui::UIFactory::AddChildComponent<Module22CountPanelB>(root_->gameObject(), 0, 0, 0);
    panel->Show(r);  // before the build: only stored
    engine::test::Step();
    EXPECT_EQ(panel->line1->GetText(), "");
    EXPECT_EQ(panel->line2->GetText(), "已占领");
    // This panel lowers the value before showing it, so 61 reads 01:00 after the first tick.
    Seconds(1.05);
    EXPECT_EQ(panel->timeLine->GetText(), "开始：01:00");
    EXPECT_FALSE(panel->iconButton->gameObject()->activeSelf());
    // The first tick takes 1 to 0 and shows 00:00; the second takes it to -1 while the label still
    // reads 00:00. The time kind only changes the word before the time.
    r->seconds = 1;
    r->timeKind = 2;
    Seconds(1);
    Seconds(1);
    EXPECT_EQ(panel->timeLine->GetText(), "结束：00:00");
    EXPECT_EQ(r->seconds, -1);
}

// The main screen's map panels make both count panels by the class names
// they were registered under; a record that comes between the making and
// the build is kept and shown by it.
TEST_F(Module22Test, TheMapPanelsMakeTheCountPanelsAndARecordBeforeTheBuildIsShown) {
    using P = Module82MapPanels;
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, -70, 0);
    // The component is made from its registered class name, so a name that no longer matches the
    // registration fails here.
    ASSERT_TRUE(holder->AddComponent(P::kRows[P::Module22PanelA].className));
    ASSERT_TRUE(Module22CountPanel::Instance) << "the panel is current from its making on";
    auto r = std::make_shared<net::Msg0868>();
    r->countA = 2;
    r->countB = 3;
    Module22CountPanel::Instance->Show(r);
    engine::test::Step();
    EXPECT_EQ(Module22CountPanel::Instance->line2->GetText(), "存活2/3");
    auto icon = Module22CountPanel::Instance->iconButton;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->gameObject()->name(), n::kModule22IconName);
    EXPECT_EQ(icon->text, framework::TextTable::GetText(n::kModule22IconText));
    EXPECT_EQ(icon->mode, 5);

    SetMap(70201);
    auto second = ui::UIFactory::AddChildAt(root_->gameObject(), 0, -70, 0);
    ASSERT_TRUE(second->AddComponent(P::kRows[P::Module22PanelB].className));
    ASSERT_TRUE(Module22CountPanelB::Instance);
    auto b = std::make_shared<net::Msg0869>();
    // A value of 1 is shown as a number after the side's name, unlike the 2 of the test above.
    b->lineB = 1;
    Module22CountPanelB::Instance->Show(b);
    engine::test::Step();
    EXPECT_EQ(Module22CountPanelB::Instance->line2->GetText(), "乙1");
}
