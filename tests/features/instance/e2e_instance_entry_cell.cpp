// An entry cell of the instance window: it buys attempts and the
// acknowledgement raises it.
#include "InstanceServerFixture.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstanceWindow.h"
#include "features/module19/Module19Config.h"

// The cells are the window's entry cells: the action of an entry without
// attempts opens the purchase window for it, and the hub's acknowledgement
// of the purchase raises the cell and the table by the count bought.
TEST_P(InstanceWindows, AnEntryCellBuysAttemptsAndTheAcknowledgementRaisesIt) {
    support::NotificationRecorder opened(
        {framework::kWindowOpen.Name(), Module19Notes::MapEnter.Name(), HubNote::Msg0499.Name()});
    auto* window = OpenWindow<InstanceWindow>(ui::shortcut::kHostP52);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);  // the window builds once its bundle has loaded
    framework::Send(AppFacade::Instance(), InstanceNote::Records, std::shared_ptr<const net::Msg0478>(DevRecords()));
    PumpLoads(5);
    std::vector<InstanceEntryCell*> cells = window->Cells();
    ASSERT_EQ(cells.size(), 2u);
    InstanceEntryCell* cell = cells[1];  // 20500: no attempt left, two to buy
    ASSERT_EQ(cell->RowId(), "20500");
    cell->OnAction(nullptr);
    const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kInstancePurchaseWindow);
    EXPECT_EQ(InstanceWindow::purchaseEntry, "20500");

    AttemptPurchaseWindow::lastCount = 2;
    framework::Send(AppFacade::Instance(), HubReplyNote::EntryRefused, 20500);
    EXPECT_EQ(cell->raisedLabel->GetText(), framework::TextTable::GetText(n::kInstanceEntryRaisedCaption) + "2");
    EXPECT_EQ(cell->remainingLabel->GetText(), framework::TextTable::GetText(n::kInstanceEntryRemainingCaption) + "0");
    const JsonValue* node = InstanceTable::Node("20500");
    EXPECT_EQ(ui::ConfigPath::GetInt(node, n::kInstanceKeyRemaining), 2) << "the table takes the bought attempts";
    EXPECT_EQ(ui::ConfigPath::GetInt(node, n::kInstanceKeyPurchasable), 0);
    EXPECT_EQ(cell->GetActionValue(), 2);
    window->Close();
    Pump(2);
}
