// Module22's detail window against the development game server.
#include "Module22ServerFixture.h"
#include "features/module22/Module22DetailWindow.h"

// Follows one choice from the server's replies to the request that leaves. Two side records and a
// list of amounts fill the window, a notification sets its value, and clicks pick the amount and
// the side. Confirming is tried with too small a balance and then with just enough, and the frame
// sent must combine all three picks.
TEST_P(Module22OnTheServer, TheDetailWindowSendsTheChosenSideAndAmount) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 806\n"
                                 "  reply Msg0807 0 groupId=1 name=甲队 members=[{\"1\":\"甲\",\"3\":1001}]\n"
                                 "  reply Msg0807 0 groupId=2 name=乙队 members=[{\"1\":\"乙\"}]\n"
                                 "on message 883\n"
                                 "  reply Msg0884 0 amounts=[10,20,50]\n");
    Connect(server);
    support::NoticeLog notices;
    auto* window = OpenWindow<Module22DetailWindow>(n::kModule22DetailWindowName);
    ASSERT_NE(window, nullptr);
    Pump(2);
    Module22Send(Module22Request::Send0806, engine::Value("1"));
    Module22Send(Module22Request::Send0883, engine::Value(int32_t(16)));
    // The sides and the amounts answer separate requests, so both are waited for before anything
    // is checked.
    ASSERT_TRUE(RunUntil([&] { return window->rightSide && window->amount != 0; }));
    AppFacade::Instance().SendNotification(Module22Note::SetValue, engine::Value("7"));
    Pump(2);
    EXPECT_EQ(window->Value, 7);
    EXPECT_EQ(window->leftSide->name, "甲队");
    // Level 1001 is shown as 1转1级: the thousands and the remainder are written apart.
    EXPECT_EQ(window->leftCard->secondLabel->GetText(), "等级：1转1级");
    std::vector<std::string> named;
    for (auto& b : window->amountButtons) named.push_back(b->gameObject()->name());
    EXPECT_EQ(named, (std::vector<std::string>{"10", "20", "50"}));
    // The first amount and the left side are already picked before any click.
    EXPECT_EQ(window->amount, 10);
    EXPECT_EQ(window->selectedId, 1);
    support::CompareWithGolden(GoldenDir(), "module22_detail", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->OnAmountClick(window->amountButtons[2]->gameObject());
    EXPECT_EQ(window->amount, 50);
    // The right card: x 697.
    engine::Handle<engine::GameObject> rightCard;
    // The card is found by its place and width. The loop does not stop at a match, so the last
    // fitting sprite counts.
    for (auto& sprite : window->contentRoot->GetComponentsInChildren<uikit::UIAtlasSprite>())
        if (sprite->transform()->localPosition().x == 697 && sprite->GetWidth() == 335)
            rightCard = sprite->gameObject();
    ASSERT_TRUE(rightCard);
    window->OnSideClick(rightCard.get());
    EXPECT_EQ(window->selectedId, 2);
    // A balance below the amount: the notice, no dialog.
    features::test::ServerSendsBalances(0, 0, 19, 30);
    window->OnConfirmClick(nullptr);
    EXPECT_EQ(notices.shown, std::vector<std::string>{"元宝不足"});
    features::test::ServerSendsBalances(0, 0, 20, 30);  // exactly the amount
    window->OnConfirmClick(nullptr);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    EXPECT_EQ(ui::ConfirmDialog::message, "确定花费50元宝支持乙队吗？");
    // Called directly in place of pressing the dialog's confirm button.
    window->SendChoice();
    auto frame = server.WaitForFrame(871, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0871 choice;
    // 7 comes from the notification, 2 from the click on the right card and 50 from the third
    // amount button.
    choice.value = 7;
    choice.sideId = 2;
    choice.amount = 50;
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(choice));
}
