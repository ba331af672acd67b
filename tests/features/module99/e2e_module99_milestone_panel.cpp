// The milestone page of Module99's window against the development game
// server: the server's progress.
#include "Module99ServerFixture.h"
#include "features/module99/Module99MilestonePanel.h"
#include "features/module99/Module99Window.h"

// The milestone page asks for its state; the server's answer (a reply of
// the module's own id) gives the progress and the claimed milestone, and the
// page shows the first unclaimed one, reached and claimable.
TEST_P(Module99OnTheServer, TheMilestonePageShowsTheServersProgress) {
    support::ModuleServer server(DEVSERVER_PATH, std::string(kTabs) +
                                                     "on message kModule99MilestonesCommand\n"
                                                     "  reply Msg0494@kModule99MilestonesReplyId 0 progress=25 "
                                                     "claimed=[10]\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Module99Data::tabNames.empty(); }));
    framework::Send(AppFacade::Instance(), Module99Note::ShowTab, std::string(n::kModule99MilestonePage));
    ASSERT_TRUE(window->milestonePanel);
    ASSERT_TRUE(server.WaitForFrame(n::kModule99MilestonesCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Module99Data::milestoneProgress == 25; })) << "the state does not arrive";
    Pump(2);
    EXPECT_EQ(Module99Data::milestoneClaimed, (std::vector<int32_t>{10}));
    Module99MilestonePanel& panel = *window->milestonePanel;
    EXPECT_EQ(Module99MilestonePanel::shownThreshold, 20) << "the first unclaimed milestone";
    EXPECT_TRUE(panel.claimButton->IsEnabled()) << "20 is reached";
    ASSERT_EQ(panel.markers.size(), 4u);
    EXPECT_TRUE(panel.markers[0]->claimedSprite->gameObject()->activeSelf());
    EXPECT_TRUE(panel.markers[1]->reachedSprite->gameObject()->activeSelf());
    EXPECT_TRUE(panel.markers[2]->lockedSprite->gameObject()->activeSelf());
    window->Close();
}
