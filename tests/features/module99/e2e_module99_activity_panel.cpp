// The activities page of Module99's window against the development game
// server: it lists the activities, sends a text and asks again after the
// answer.
#include "Module99ServerFixture.h"
#include "features/module99/Module99ActivityPanel.h"
#include "features/module99/Module99Window.h"

// Takes the activities page from its list through a refused empty submit and a sent text to the
// second list request. The scripted server holds one activity, 7, with one reward, and echoes the
// text it gets. The selection and the rewards are read from Module99Data, the labels and the
// button from the panel.
TEST_P(Module99OnTheServer, TheActivityTabListsSendsItsTextAndAsksAgainAfterTheAnswer) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 std::string(kTabs) +
                                     "on message kModule99ActivitiesCommand\n"
                                     "  reply Msg0465 0 activities=[{\"1\":7,\"4\":[{\"1\":0,\"2\":200003,\"3\":2}],"
                                     "\"5\":\"签到\",\"6\":\"每日签到奖励\",\"9\":3}]\n"
                                     "on message 457\n"
                                     "  expect Msg0457 text=ABC\n"
                                     "  reply Msg0458 0 text=ABC\n");
    Module99Window* window = Open(server);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !Module99Data::tabNames.empty(); }));
    framework::Send(AppFacade::Instance(), Module99Note::ShowTab, std::string(n::kModule99ActivityTab));
    // Nothing is pumped after the note, so the panel has to exist as soon as Send returns.
    ASSERT_TRUE(window->activityPanel);
    ASSERT_TRUE(server.WaitForFrame(n::kModule99ActivitiesCommand, [&] { Pump(); }));
    Module99ActivityPanel& panel = *window->activityPanel;
    // The frame above proves only that the request went out; the label shows that the answer has
    // been handled.
    ASSERT_TRUE(RunUntil([&] { return panel.detailTextLabel && panel.detailTextLabel->GetText() == "每日签到奖励"; }))
        << "the first activity does not select itself";
    EXPECT_TRUE(Module99Data::activitySelected);
    ASSERT_EQ(Module99Data::activityRewards.at(7).size(), 1u);
    EXPECT_TRUE(panel.submitButton->gameObject()->activeSelf());
    EXPECT_EQ(panel.listLabel->GetText(), "活动奖励");

    panel.OnSubmitClicked(nullptr);
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"请输入兑换码"})) << "an empty text is not sent";
    panel.inputField->SetText("ABC");
    panel.OnSubmitClicked(nullptr);
    net::Msg0457 text;
    text.text = "ABC";
    auto sent = server.WaitForFrame(457, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(text));
    // The 2 asks for the second such request; the first went out when the page opened.
    ASSERT_TRUE(server.WaitForFrame(
        n::kModule99ActivitiesCommand, [&] { Pump(); }, 2))
        << "no second request";
    // The earlier notice is still in the list, so the last one is compared.
    EXPECT_EQ(notices_.shown.back(), "兑换成功：ABC");
    window->Close();
    // The selection is static, so closing the window has to clear it.
    EXPECT_FALSE(Module99Data::activitySelected);
}
