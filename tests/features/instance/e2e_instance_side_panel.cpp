// A side panel of the instance window: panel A buys points through its
// popup.
#include "InstanceServerFixture.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstanceSidePanel.h"
#include "features/instance/InstanceWindow.h"
#include "framework/text/IndexedFormat.h"

// Side panel A: its cost line tells enough points from too few, its popup
// opens the purchase of points (map 22000: the opener's maximum and price
// text stay, the special buy note goes out) and the benefit view.
TEST_P(InstanceWindows, SidePanelABuysPointsThroughItsPopup) {
    support::NotificationRecorder hub(
        {HubNote::Msg0897.Name(), HubNote::Msg0501.Name(), framework::kWindowOpen.Name()});
    support::NotificationRecorder& opened = hub;
    auto* window = OpenWindow<InstanceWindow>(ui::shortcut::kHostP52);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);  // the window builds once its bundle has loaded
    framework::Send(AppFacade::Instance(), InstanceNote::Records, std::shared_ptr<const net::Msg0478>(DevRecords()));
    PumpLoads(5);
    window->SwitchTab(InstanceTabs::Panel(1));
    Pump(3);
    InstanceSidePanel* panel = window->sidePanels[0].get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->costLabel);
    ASSERT_TRUE(panel->helpLink);
    const auto costText = [](const char* format, const std::string& cost, const std::string& have) {
        return framework::TextTable::GetText(n::kInstanceTextCostPrefix) +
               framework::FormatIndexedSafe(framework::TextTable::GetText(format), {cost, have});
    };
    // Level 60 reaches tier 2 (3 points); 7 points are held.
    EXPECT_EQ(panel->selectedTier, 2);
    EXPECT_EQ(panel->costLabel->GetText(), costText(n::kInstanceTextCostEnough, "3", "7"));
    scene::SceneState::InstanceValue1 = 2;
    panel->RefreshCostLabel();
    EXPECT_EQ(panel->costLabel->GetText(), costText(n::kInstanceTextCostShort, "3", "2"));
    EXPECT_FALSE(panel->rewardCells.empty());
    ASSERT_TRUE(panel->rewardCells[0]->GetData());
    EXPECT_EQ(panel->rewardCells[0]->GetData()->count, 4) << "tier 2's first reward";

    panel->ShowPurchasePopup(nullptr);
    ASSERT_TRUE(panel->purchasePopup);
    EXPECT_TRUE(panel->purchasePopup->activeSelf());
    PumpLoads(4);
    support::CompareWithGolden(GoldenDir(), "instance_side_panel_a", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    panel->HidePurchasePopup();
    EXPECT_FALSE(panel->purchasePopup->activeSelf());
    panel->OpenAttemptPurchase(nullptr);
    const auto* request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kInstancePurchaseWindow);
    EXPECT_EQ(InstanceWindow::purchaseEntry, InstanceTabs::Panel(1));
    EXPECT_EQ(AttemptPurchaseWindow::quotedMax, 4) << "the second instance value";
    const std::string priceText = AttemptPurchaseWindow::priceText;
    EXPECT_NE(priceText.find("试炼之地"), std::string::npos) << priceText;

    auto* purchase = OpenWindow<AttemptPurchaseWindow>(n::kInstancePurchaseWindow);
    ASSERT_NE(purchase, nullptr);
    Pump(3);
    EXPECT_EQ(purchase->MapId(), AttemptPurchaseWindow::kSpecialMap);
    EXPECT_EQ(purchase->height, 280);
    EXPECT_TRUE(purchase->pointsLabel);
    // The hub's price reply for the points carries no maximum nor text.
    HubViewState::EntryInfo.RequiredValue = 30;
    HubViewState::EntryInfo.ExtraValue = 99;
    HubViewState::EntryInfo.Text = "stale";
    engine::Service<IHubInstanceViews>::Find()->AttemptWindowRefresh();
    EXPECT_EQ(AttemptPurchaseWindow::quotedMax, 4);
    EXPECT_EQ(AttemptPurchaseWindow::priceText, priceText);
    EXPECT_EQ(purchase->costLabel->GetText(), "30");
    purchase->OnStepClick(purchase->maxButton->gameObject());
    EXPECT_EQ(purchase->count, 4);
    purchase->OnBuy(nullptr);
    const auto* bought = hub.Last<int32_t>(HubNote::Msg0897.Name());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(*bought, 4);
    EXPECT_EQ(hub.Last<int32_t>(HubNote::Msg0501.Name()), nullptr);
    Pump(2);
    // The benefit view is Module75's (not registered here: only the request is seen).
    framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
    panel->OpenBenefitView(nullptr);
    request = opened.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, n::kInstanceBenefitWindow);
    window->Close();
    Pump(2);
}
