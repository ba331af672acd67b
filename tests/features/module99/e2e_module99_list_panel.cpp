// The entry list page of Module99's window against the development game
// server: it pages its entries and sends an entry's action.
#include "Module99ServerFixture.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99Window.h"
#include "ui/popup/KeyedTipPopup.h"

// Opens the entry page with five scripted entries and checks paging, order, badges and the two
// actions. One summary request brings two replies, the badge counts and the entry list, so the
// test waits for the list itself and then pumps for the cells. The first action is sent at once,
// while the second opens a tip.
TEST_P(Module99OnTheServer, TheEntryListPagesItsEntriesAndSendsAnEntrysAction) {
    support::ModuleServer server(
        DEVSERVER_PATH, std::string(kTabs) +
                            "on message kModule99SummaryCommand\n"
                            "  reply Msg0259 0 boardBadge=0 entryBadge=2 openFlag=0 counterMode=0\n"
                            "  reply Msg0272 0 entries=[{\"1\":1,\"5\":10},{\"1\":2,\"5\":20},{\"1\":3,\"5\":30},"
                            "{\"1\":4,\"5\":40},{\"1\":5,\"2\":7,\"3\":8,\"4\":9,\"5\":50}]\n"
                            "on message 270\n"
                            "  expect Msg0270 entryId=5 action=1\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Module99Data::tabNames.empty(); }));
    framework::Send(AppFacade::Instance(), Module99Note::ShowTab, std::string(n::kModule99EntryTab));
    ASSERT_TRUE(window->listPanel);
    ASSERT_TRUE(server.WaitForFrame(n::kModule99SummaryCommand, [&] { Pump(); }));
    ASSERT_TRUE(RunUntil([&] { return Module99Data::entries.size() == 5; }));
    Pump(3);
    Module99ListPanel& panel = *window->listPanel;
    // The script's board count is 0 and gets no badge; its entry count of 2 does.
    EXPECT_EQ(Module99Data::badges, (std::vector<std::pair<std::string, int32_t>>{{n::kModule99EntryTab, 2}}));
    ASSERT_EQ(panel.pages.size(), 2u);
    ASSERT_EQ(panel.pageDots.size(), 2u);
    // Pages stand 762 apart, the same step the strip moves by: 780, 18, -744.
    EXPECT_EQ(panel.pages[1]->transform()->localPosition().x, 762);
    // Two dots stand 30 apart, evenly around 575.
    EXPECT_EQ(panel.pageDots[0]->transform()->localPosition().x, 560);
    EXPECT_EQ(panel.pageDots[1]->transform()->localPosition().x, 590);
    EXPECT_TRUE(panel.dotBar->activeSelf()) << "five entries show the dots";
    // The entry table orders entry 5 first.
    auto* first = panel.cells[0]->GetComponent<Module99EntryCell>().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->entry->entryId, 5);
    EXPECT_EQ(first->nameLabel->GetText(), "委托5");
    // The 7 is field 2 of entry 5 in the script.
    EXPECT_EQ(first->secondLabel->GetText(), "品质：7");
    first->OnFirstClicked(nullptr);
    // The click itself disables the button; the script sends no reply to message 270.
    EXPECT_FALSE(first->firstButton->IsEnabled());
    net::Msg0270 pair;
    pair.entryId = 5;
    pair.action = 1;
    auto sent = server.WaitForFrame(270, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(pair));
    // Sending the action has already lowered the badge from 2 to 1, without an answer from the
    // server.
    EXPECT_EQ(Module99Data::badges, (std::vector<std::pair<std::string, int32_t>>{{n::kModule99EntryTab, 1}}));
    // The second action asks first: "不再提示" is the check box's caption,
    // and the tip has no title of its own.
    ui::KeyedTipPopup::ResetForTests();
    first->OnSecondClicked(nullptr);
    Pump(2);
    EXPECT_EQ(ui::KeyedTipPopup::ToggleCaption(), "不再提示");
    EXPECT_TRUE(ui::KeyedTipPopup::IsToggleVisible());
    EXPECT_EQ(ui::KeyedTipPopup::title, "");
    // The tip's state is static, so it is cleared before the next test.
    ui::KeyedTipPopup::ResetForTests();
    window->Close();
}
