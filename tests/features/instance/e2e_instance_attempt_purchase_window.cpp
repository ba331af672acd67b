// The attempt purchase window: its count within its bounds.
#include "InstanceServerFixture.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstanceWindow.h"

// Opens the attempt purchase window for one entry and drives its count by step buttons, typed
// values and the maximum button, down to the purchase. The table record bounds the count at first,
// then the server's price quote does. A recorder collects the notifications sent, so the running
// totals show which actions ask for a price. The records and the entry are set before the window
// opens, since its first price query goes out on opening.
TEST_P(InstanceWindows, ThePurchaseCountStaysWithinItsBounds) {
    support::NotificationRecorder hub({HubNote::Msg0499.Name(), HubNote::Msg0501.Name(), HubNote::Msg0897.Name()});
    InstanceTable::Merge(*DevRecords());
    InstanceWindow::purchaseEntry = "20100";  // 3 purchasable
    auto* window = OpenWindow<AttemptPurchaseWindow>(n::kInstancePurchaseWindow);
    ASSERT_NE(window, nullptr);
    Pump(3);
    ASSERT_EQ(hub.entries.size(), 1u) << "the first price query";
    ASSERT_TRUE(window->countInput);
    EXPECT_EQ(window->countInput->GetValue(), 1);
    window->OnStepClick(window->minusButton->gameObject());
    EXPECT_EQ(window->count, 1);
    // Five steps from 1 would reach 6; the record's 3 purchasable attempts stop the count after
    // two.
    for (int i = 0; i < 5; ++i) window->OnStepClick(window->plusButton->gameObject());
    EXPECT_EQ(window->count, 3);
    EXPECT_EQ(window->countInput->GetValue(), 3);
    // One query on opening, one for the minus step and five for the plus steps.
    EXPECT_EQ(hub.entries.size(), 7u) << "a query also when the count stays";
    // Typed counts are clamped and written back to the input.
    window->SetCountInput(999);
    EXPECT_EQ(window->count, 3);
    EXPECT_EQ(window->countInput->GetValue(), 3);
    window->SetCountInput(0);
    EXPECT_EQ(window->count, 1);
    EXPECT_EQ(hub.entries.size(), 9u);
    window->SetCountInput(3);
    const auto* query = hub.Last<HubEntryTable>(HubNote::Msg0499.Name());
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->map, 20100);
    EXPECT_EQ(query->second, 3);
    AttemptPurchaseWindow::ApplyPrice(20100, 40, 2, "[雪原]");
    EXPECT_EQ(AttemptPurchaseWindow::basePrice, 5);
    EXPECT_EQ(window->priceLabel->GetText(), "[雪原]");
    EXPECT_EQ(window->costLabel->GetText(), "40");
    EXPECT_EQ(window->costLabel->GetColor(), engine::Color(1, 0, 0, 1)) << "too little currency shows red";
    // The cost line's caption stays clear of the cost, however long it is.
    for (int32_t cost : {40, 12345, 7}) {
        AttemptPurchaseWindow::ApplyPrice(20100, cost, 2, "[雪原]");
        // The caption extends right from its position and the cost left from its own, so a longer
        // cost narrows the gap.
        const float captionRight =
            window->costCaption->transform()->localPosition().x + window->costCaption->GetPrintedSize().x;
        const float costLeft =
            window->costLabel->transform()->localPosition().x - window->costLabel->GetPrintedSize().x;
        EXPECT_LT(captionRight, costLeft) << cost;
    }
    AttemptPurchaseWindow::ApplyPrice(20100, 40, 2, "[雪原]");
    window->OnStepClick(window->maxButton->gameObject());
    // The quote's 2 wins over the record's 3.
    EXPECT_EQ(window->count, 2) << "the quoted maximum";
    window->OnBuy(nullptr);
    const auto* bought = hub.Last<int32_t>(HubNote::Msg0501.Name());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(*bought, 2);
    // The acknowledgement carries no count: the entry's cell is raised by this kept value.
    EXPECT_EQ(AttemptPurchaseWindow::lastCount, 2);
    Pump(2);
    EXPECT_EQ(AttemptPurchaseWindow::Instance(), nullptr);
}
