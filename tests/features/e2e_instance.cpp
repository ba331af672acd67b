// The scene-instance windows on the development table and skin: records
// into the instance window's cells, the pending selection by hundreds, the
// accordion, enter and its hub request, the purchase window's clamps, the
// choice window's countdown and picks, and the progress view's stored
// state; golden images of the instance and choice windows. (The request
// hub turns the notifications checked here into the server's requests.)
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "../support/Golden.h"
#include "../support/RecordingItemTaps.h"
#include "InstanceFixture.h"
#include "ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/Instance.h"
#include "features/instance/InstanceChoiceWindow.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceProgressView.h"
#include "features/instance/InstanceRewardCell.h"
#include "features/instance/InstanceSidePanel.h"
#include "features/instance/InstanceTeam.h"
#include "features/instance/InstanceTierCard.h"
#include "features/instance/InstanceTimerPanel.h"
#include "features/instance/InstanceWindow.h"
#include "features/instance/MilestoneRewardWindow.h"
#include "features/instance/Module77Popup.h"
#include "features/items/ItemCatalog.h"
#include "features/module01/Module01Data.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/DropListSelector.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubReplyNotes.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/StageMapWindow.h"
#include "features/world/TeamRoster.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0230.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0304.h"
#include "net/messages/Msg0323.h"
#include "net/messages/Msg0405.h"
#include "net/messages/Msg0413.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0500.h"
#include "net/messages/Msg0551.h"
#include "net/messages/Msg0552.h"
#include "net/messages/Msg0984.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1050.h"
#include "net/messages/Msg1063.h"
#include "net/messages/Msg1079.h"
#include "net/messages/Msg1081.h"
#include "net/messages/Msg1086.h"
#include "scene/state/SceneMapRecord.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
using framework::JsonValue;
namespace n = features::names;

namespace {

// The own team as a test sets it.
struct TestRoster : ITeamRoster {
    bool leads = true;
    int32_t mode = 0;
    std::vector<TeamRosterMember> members;
    std::vector<TeamRosterApplicant> applicants;
    bool InTeam() const override { return true; }
    bool IsLeader() const override { return leads; }
    int32_t Mode() const override { return mode; }
    std::vector<TeamRosterMember> Members() const override { return members; }
    std::string ChangedNote() const override { return "TeamChanged"; }
    std::string LeaveNote() const override { return "TeamLeave"; }
    std::string MemberCardNote() const override { return "TeamMemberCard"; }
    std::vector<TeamRosterApplicant> Applicants() const override { return applicants; }
    std::string ApplicantsChangedNote() const override { return "TeamApplicants"; }
};

// The request hub's start countdown and countdown ring as the instance
// panels see them.
struct FakeHubViews : IHubSceneViews {
    bool overlay = false;
    bool countdown = true;
    uikit::UISpriteAtlas* atlas = nullptr;
    std::vector<float> fills;
    bool StartOverlayExists() override { return overlay; }
    bool CountdownExists() override { return countdown; }
    void CountdownResetFill(float fraction) override { fills.push_back(fraction); }
    uikit::UISpriteAtlas* CountdownAtlas() override { return atlas; }
};

// A candidate list of the players of these ids, named "c" and the id.
std::shared_ptr<net::Msg0405> CandidateList(std::initializer_list<int64_t> ids) {
    auto list = std::make_shared<net::Msg0405>();
    for (int64_t id : ids) {
        auto m = std::make_unique<net::Msg1079>();
        m->playerId = id;
        m->name = "c" + std::to_string(id);
        m->kind = 2;
        list->entries.push_back(std::move(m));
    }
    return list;
}

using R = features::test::InstanceRecordRow;
using features::test::MakeInstanceRecords;
using features::test::SetOwnLevel;

}  // namespace

// ---------------------------------------------------------------- windows

namespace {

// The atlases of the windows' own picture bundles.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class InstanceWindows : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {n::kInstanceConfigTable, n::kMilestoneRewardTable, "item", n::kInstanceStageTable};
    }
    void Register() override {
        // The entry cells' pictures are files of the development data.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        // No atlas of an earlier test's objects is handed out again.
        framework::ResourceLoader::Instance().Reset();
        InstanceTable::ResetForTests();
        InstanceWindow::pendingId = InstanceRules::kNoPending;
        Module01Data::Instance().StageMapId.clear();
        SetOwnLevel(60);
        ItemCatalog::Instance().SetCount(30);
        RegisterInstance();
        InstallInstanceServices();  // as the client does after the registration
        // The instance window's own atlas bundle is read as the client's UI reads it.
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
    }
    void RegisterProxies() override {}
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        AppFacade::Instance().RemoveMediator(Feature52MediatorC::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorB::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorA::NAME);
        AppFacade::Instance().RemoveMediator(InstanceEnterMediator::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorD::NAME);
        AppFacade::Instance().RemoveMediator(Feature52MediatorE::NAME);
        InstanceEnterWindow::FreeSlots = 2;
        InstanceEnterWindow::FirstOpenDone = false;
        SceneInstanceWindow::TargetMapId = 0;
        SceneInstanceWindow::TargetLevel = 0;
        framework::SecondTicker::Reset();
        InstanceTable::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemCatalog::ResetForTests();
        engine::Application::SetPersistentDataPath("");
    }
    // Frames with the resource loader's step (the entry cells ask for their
    // bundle; without it they build their objects all the same).
    void PumpLoads(int frames) {
        for (int i = 0; i < frames; ++i) {
            framework::ResourceLoader::Instance().Tick();
            Pump(1);
        }
    }
    SkinAtlasDecoder decoder_;
    // Frames with the loader's step until the lobby's cards have their atlas
    // and show their entries (at most 20).
    bool PumpUntilCardsShown(InstanceEnterWindow* lobby) {
        for (int i = 0; i < 20; ++i) {
            PumpLoads(1);
            bool shown = true;
            for (const auto& card : lobby->cards) shown = shown && card && card->background && !card->dirty;
            if (shown) return true;
        }
        return false;
    }
    std::shared_ptr<net::Msg0478> DevRecords() {
        return MakeInstanceRecords(
            {{20100, 2, 3, 1, 1, 3}, {20110, 1}, {20140, 1, 3, 1}, {20500, 0, 0, 0, 1, 2}, {20200, 1}, {20300, 5}}, 7,
            4);
    }
};

// The windows with the request hub's command and proxy on a connection to
// the development game server.
class InstanceWindowsOnTheWorld : public InstanceWindows {
protected:
    void Register() override {
        InstanceWindows::Register();
        AppFacade::Instance().RegisterCommands<RequestHubCommand>(HubNames());
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
        for (const std::string& name : HubNames()) AppFacade::Instance().RemoveCommand(name);
        InstanceWindows::Unregister();
    }
    static std::vector<std::string> HubNames() {
        return std::vector<std::string>(std::begin(HubNote::kAll), std::end(HubNote::kAll));
    }
};

}  // namespace

TEST_P(InstanceWindows, RecordsFillTheListAndASelectionOpensTheDetail) {
    support::NotificationRecorder hub({HubNote::Command10400918.Name(), HubNote::Msg0225Exact.Name()});
    auto* window = OpenWindow<InstanceWindow>(ui::shortcut::kHostP52);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);  // the window builds once its bundle has loaded
    ASSERT_TRUE(window->built);
    EXPECT_EQ(hub.Names(), std::vector<std::string>{HubNote::Command10400918.Name()}) << "records asked once built";
    framework::Send(AppFacade::Instance(), InstanceNote::Records, std::shared_ptr<const net::Msg0478>(DevRecords()));
    PumpLoads(5);
    EXPECT_EQ(scene::SceneState::InstanceValue1, 7);
    EXPECT_EQ(window->listA, (std::vector<std::string>{"20100", "20500"}));
    EXPECT_EQ(window->listB, (std::vector<std::string>{"20200", "20300"}));
    std::vector<InstanceEntryCell*> cells = window->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1]->GetActionValue(), 0) << "no attempt left, attempts to buy";
    EXPECT_EQ(cells[0]->remainingLabel->GetText(),
              framework::TextTable::GetText(n::kInstanceEntryRemainingCaption) + "3")
        << "the cell shows the entry's purchasable attempts";
    EXPECT_TRUE(cells[0]->selectFrame->gameObject()->activeSelf()) << "the first cell is taken without a pending id";

    // The second cell, tapped on its hit area (its relay, wired before the
    // cell's bundle came in): the detail opens under it, the tiers show.
    {
        engine::GameObject* go = cells[1]->gameObject();
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
        ASSERT_TRUE(relay->onClick);
        relay->onClick(go);
    }
    Pump(3);
    EXPECT_TRUE(window->expanded);
    EXPECT_EQ(window->expandedIndex, 1);
    EXPECT_EQ(InstanceWindow::selectedEntry, "20500");
    EXPECT_EQ(InstanceWindow::selectedTier, 2) << "the highest tier the level unlocks";
    EXPECT_TRUE(window->detailPanel->activeSelf());
    // The first cell: the cells between move back.
    const float y1 = cells[1]->transform()->localPosition().y;
    cells[0]->OnClick(cells[0]->gameObject());
    Pump(3);
    EXPECT_FLOAT_EQ(cells[1]->transform()->localPosition().y, y1 - InstanceWindow::kExpandHeight);
    EXPECT_EQ(InstanceWindow::selectedEntry, "20100");
    EXPECT_TRUE(window->tierTabs[1]->gameObject()->activeSelf()) << "20110 is kept in 20100's node";
    EXPECT_FALSE(window->tierTabs[3]->gameObject()->activeSelf())
        << "the fourth tab reads 20140, which found no node: no record hides it";
    Pump(2);
    support::CompareWithGolden(GoldenDir(), "instance_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Again the same cell: it folds.
    cells[0]->OnClick(cells[0]->gameObject());
    Pump(2);
    EXPECT_FALSE(window->expanded);
    EXPECT_FALSE(window->detailPanel->activeSelf());

    // Enter: the sweep kind sends the tier's map with mode 0.
    cells[0]->OnClick(cells[0]->gameObject());
    Pump(2);
    window->tierTabs[1]->OnClicked();
    window->OnEnter(nullptr);
    const auto* sent = hub.Last<std::vector<int32_t>>(HubNote::Msg0225Exact.Name());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, (std::vector<int32_t>{20110, 0, 0}));
    Pump(3);
    EXPECT_EQ(InstanceWindow::Instance(), nullptr) << "closed after entering with attempts left";
}

// The cells whose entry offers a raise blink; an action reaches the window
// by the cell's selection message and makes that cell the selected one.
TEST_P(InstanceWindows, RaiseOffersBlinkAndAnActionSelectsItsCell) {
    auto* window = OpenWindow<InstanceWindow>(ui::shortcut::kHostP52);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);  // the window builds once its bundle has loaded
    framework::Send(AppFacade::Instance(), InstanceNote::Records, std::shared_ptr<const net::Msg0478>(DevRecords()));
    PumpLoads(5);
    std::vector<InstanceEntryCell*> cells = window->Cells();
    ASSERT_EQ(cells.size(), 2u);
    int32_t offering = 0;
    for (InstanceEntryCell* cell : cells) {
        SCOPED_TRACE(cell->RowId());
        EXPECT_EQ(cell->IsInvoking(n::kInstanceEntryBlinkMethod), cell->WantsEffect());
        EXPECT_TRUE(cell->itemStrip->RootObject()->activeSelf()) << "the strip shows, only its bar is hidden";
        offering += cell->WantsEffect() ? 1 : 0;
    }
    ASSERT_EQ(offering, 1);
    InstanceEntryCell* blinking = cells[0]->WantsEffect() ? cells[0] : cells[1];
    InstanceEntryCell* other = blinking == cells[0] ? cells[1] : cells[0];
    PumpLoads(3);
    EXPECT_LT(blinking->actionButton->GetColor().a, 1.0f) << "the blink has begun";
    // The strips' rewards: each row's item with its count, tapped open in
    // the item window's context of the instance rewards.
    std::vector<engine::Handle<InstanceRewardCell>> rewards;
    for (InstanceEntryCell* cell : cells)
        for (auto& r : cell->itemStrip->RootObject()->GetComponentsInChildren<InstanceRewardCell>(true))
            rewards.push_back(r);
    ASSERT_FALSE(rewards.empty());
    for (const auto& r : rewards) {
        ASSERT_TRUE(r->icon && r->icon->GetData());
        EXPECT_GT(r->icon->GetData()->count, 0);
        EXPECT_EQ(r->icon->GetContextKind(), 12);
    }

    window->selectedCell = engine::Handle<InstanceEntryCell>(other);
    blinking->OnAction(nullptr);
    EXPECT_EQ(window->selectedCell.get(), blinking);
    EXPECT_EQ(InstanceWindow::selectedEntry, blinking->RowId());
    // A raise ends the offer: the blink stops and the button is whole again.
    const int32_t step = AttemptPurchaseWindow::lastCount;
    AttemptPurchaseWindow::lastCount = 1;
    window->OnCellRefresh(std::stoi(blinking->RowId()));
    AttemptPurchaseWindow::lastCount = step;
    EXPECT_FALSE(blinking->IsInvoking(n::kInstanceEntryBlinkMethod));
    EXPECT_FLOAT_EQ(blinking->actionButton->GetColor().a, 1.0f);
}

TEST_P(InstanceWindows, APendingIdSelectsByHundredsAndTheCloseNoteCloses) {
    // The entry is set on the window itself, or handed over as the map the
    // scene map opens with (the task board's jumps set it).
    const std::tuple<int32_t*, int32_t, std::string> cases[] = {
        {&InstanceWindow::pendingId, 20130, "20100"},
        {&SceneMapStart::MapId, 20500, "20500"},
    };
    for (const auto& [value, id, entry] : cases) {
        *value = id;
        auto* window = OpenWindow<InstanceWindow>(SceneMapStart::kWindowName);
        ASSERT_NE(window, nullptr);
        PumpLoads(3);  // the window builds once its bundle has loaded
        framework::Send(AppFacade::Instance(), InstanceNote::Records,
                        std::shared_ptr<const net::Msg0478>(DevRecords()));
        PumpLoads(20);
        EXPECT_EQ(InstanceWindow::selectedEntry, entry) << id;
        EXPECT_EQ(InstanceWindow::pendingId, InstanceRules::kNoPending) << "used once";
        EXPECT_EQ(SceneMapStart::MapId, 0) << "used once";
        EXPECT_TRUE(window->expanded);
        // A records note with another body hands none to the window: nothing changes.
        framework::Send(AppFacade::Instance(), InstanceNote::Records, std::shared_ptr<const net::Msg0478>());
        framework::Send(AppFacade::Instance(), SharedNote::CloseWindows);
        Pump(3);
        EXPECT_EQ(InstanceWindow::Instance(), nullptr);
        EXPECT_EQ(AppFacade::Instance().RetrieveMediator(Feature52MediatorC::NAME), nullptr);
    }
}

// The cells are the window's entry cells: the action of an entry without
// attempts opens the purchase window for it, and the hub's acknowledgement
// of the purchase raises the cell and the table by the count bought.
TEST_P(InstanceWindows, AnEntryCellBuysAttemptsAndTheAcknowledgementRaisesIt) {
    support::NotificationRecorder opened(
        {framework::kWindowOpen.Name(), HubNote::Msg0225Exact.Name(), HubNote::Msg0499.Name()});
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
    for (int i = 0; i < 5; ++i) window->OnStepClick(window->plusButton->gameObject());
    EXPECT_EQ(window->count, 3);
    EXPECT_EQ(window->countInput->GetValue(), 3);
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
    window->OnStepClick(window->maxButton->gameObject());
    EXPECT_EQ(window->count, 2) << "the quoted maximum";
    window->OnBuy(nullptr);
    const auto* bought = hub.Last<int32_t>(HubNote::Msg0501.Name());
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(*bought, 2);
    EXPECT_EQ(AttemptPurchaseWindow::lastCount, 2);
    Pump(2);
    EXPECT_EQ(AttemptPurchaseWindow::Instance(), nullptr);
}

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
               framework::TextTable::Format({framework::TextTable::GetText(format), cost, have});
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

TEST_P(InstanceWindows, TheChoiceCountsDownAndPicksOnce) {
    support::NotificationRecorder hub({HubNote::Msg0998.Name()});
    auto* window = OpenWindow<InstanceChoiceWindow>(n::kInstanceChoiceWindow);
    ASSERT_NE(window, nullptr);
    Pump(1);  // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    // The centre picture, the options and the badges from the window's own atlas.
    ASSERT_TRUE(window->picture && window->atlas);
    EXPECT_EQ(window->picture->GetAtlas(), window->atlas.get());
    EXPECT_EQ(window->options[4]->GetAtlas(), window->atlas.get());
    EXPECT_EQ(window->badges[0]->GetAtlas(), window->atlas.get());
    // The base's start centres the window after its build hook, the
    // background with it: all of its 549 units stand on the 640-unit screen.
    const engine::Vector3 at = window->transform()->localPosition();
    EXPECT_EQ(at, engine::Vector3(-197, 274, -10));
    EXPECT_TRUE(at.y <= 320 && at.y - 549 >= -320) << "top " << at.y;
    ASSERT_NE(window->GetBackgroundObject(), nullptr);
    EXPECT_EQ(window->GetBackgroundObject()->transform()->localPosition(), at);
    auto state = std::make_shared<net::Msg0984>();
    state->secondsLeft = 12;
    state->badges = {2, 0, 1, 9};  // one more than the slots
    state->pictures = {3, 4};      // fewer pictures than slots
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0984Arrived, std::shared_ptr<const net::Msg0984>(state));
    Pump(2);
    EXPECT_EQ(window->secondsLeft, 12);
    EXPECT_FALSE(window->slotLabels[0]->gameObject()->activeSelf());
    EXPECT_TRUE(window->slotLabels[1]->gameObject()->activeSelf()) << "a 0 result shows the slot text";
    EXPECT_EQ(window->slotPictures, (std::array<int32_t, 3>{2, 3, 0}));
    // The title bar stands on the window, the options below its header.
    const float optionTop =
        window->contentRoot->transform()->localPosition().y + window->options[0]->transform()->localPosition().y + 34;
    EXPECT_LT(optionTop, window->texts[0]->transform()->localPosition().y - 16) << "the first option clears the title";
    support::CompareWithGolden(GoldenDir(), "instance_choice_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    window->Pick(1);
    window->Pick(3);
    ASSERT_EQ(hub.entries.size(), 2u);
    EXPECT_EQ(*hub.entries[1].body.TryAs<int32_t>(), 4);
    for (int i = 0; i < 13; ++i) window->Tick();
    EXPECT_EQ(InstanceChoiceWindow::Instance(), nullptr) << "closed one tick after 0";
    EXPECT_EQ(hub.entries.size(), 2u) << "picked already: no random pick";
}

// An unpicked choice closes with a random pick of options 1-4, also when
// the server's state ended it.
TEST_P(InstanceWindows, AnUnpickedChoiceGetsARandomPickOfTheFirstFour) {
    support::NotificationRecorder hub({HubNote::Msg0998.Name()});
    std::set<int32_t> picks;
    for (int seed = 0; seed < 24; ++seed) {
        engine::Random::InitState(seed);
        auto* window = OpenWindow<InstanceChoiceWindow>(n::kInstanceChoiceWindow);
        ASSERT_NE(window, nullptr);
        Pump(3);
        if (seed == 0) {
            auto ended = std::make_shared<net::Msg0984>();
            ended->ended = 1;
            window->ApplyState(ended);
        } else {
            for (int i = 0; i < 16; ++i) window->Tick();
        }
        ASSERT_EQ(hub.entries.size(), size_t(seed + 1)) << "15 s and one more tick, or the server's end";
        picks.insert(*hub.entries.back().body.TryAs<int32_t>());
        Pump(3);
    }
    EXPECT_EQ(picks, (std::set<int32_t>{1, 2, 3, 4})) << "never 5";
}

TEST_P(InstanceWindows, TheProgressViewShowsWhatCameBeforeItWasBuilt) {
    // The view takes its map (the first entry of it) out of the periodic
    // action's excluded maps.
    framework::SceneMath::MapIdText = "23001";
    auto& excluded = ui::PeriodicActionService::Instance().excludedMaps;
    excluded = std::vector<std::string>{"23001", "20100", "23001"};
    FakeHubViews hubViews;
    engine::ScopedService<IHubSceneViews> hubViewsSlot(&hubViews);
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("progress");
    go->transform()->SetParent(root_->transform(), false);
    auto view = go->AddComponent<InstanceProgressView>();
    ASSERT_EQ(InstanceProgressView::Instance(), view.get());
    EXPECT_EQ(*excluded, (std::vector<std::string>{"20100", "23001"}));
    excluded.reset();
    net::Msg0228 full;
    full.remainingSeconds = 70;
    full.totalSeconds = 100;
    full.kindId = 508000088;
    full.stage = 1;
    full.stageCount = 5;
    view->SetProgress(full);
    net::Msg0241 score;
    score.stage = 5;
    score.stageTotal = 5;
    view->SetScore(score);
    Pump(1);  // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(view->countLabel);
    EXPECT_EQ(view->frame->GetAtlas(), view->atlas.get()) << "the frame from the view's own atlas";
    EXPECT_EQ(view->secondsLeft, 70);
    EXPECT_TRUE(view->countReached) << "the count came later and wins";
    EXPECT_EQ(view->kindIcon->GetSpriteName(), "instance_kind_508000009");
    EXPECT_TRUE(view->kindIcon->gameObject()->activeSelf());
    view->OnSecond();
    EXPECT_EQ(view->secondsLeft, 69);
    ASSERT_EQ(hubViews.fills.size(), 1u);
    EXPECT_FLOAT_EQ(hubViews.fills[0], 0.69f) << "the ring shows the remaining share";
    // While the hub's start countdown counts, the view and the ring stand still.
    hubViews.overlay = true;
    view->OnSecond();
    EXPECT_EQ(view->secondsLeft, 69);
    EXPECT_EQ(hubViews.fills.size(), 1u);
    engine::Object::DestroyImmediate(go.get());
    EXPECT_EQ(InstanceProgressView::Instance(), nullptr);
    framework::SceneMath::MapIdText = framework::SceneMath::kDefaultMapIdText;
}

TEST_P(InstanceWindows, TheTimerPanelCountsDownAndItsGuideCheckEnds) {
    framework::DataManager::Instance().LocalPlayer->MapId = 20350;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("timer");
    go->transform()->SetParent(root_->transform(), false);
    auto panel = go->AddComponent<InstanceTimerPanel>();
    net::Msg0228 full;
    full.remainingSeconds = 76;
    for (int32_t v : {3, 4, 5}) {
        auto e = std::make_unique<net::Msg1050>();
        e->itemId = v;
        full.entries.push_back(std::move(e));
    }
    full.stageStep = 1;
    full.stageNumber = 2;
    panel->ApplyProgress(full);  // before the build: kept
    Pump(1);                     // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(panel->timeLabel && panel->atlas);
    // The stage map's goal line: the stage's name of the hub's stage table.
    EXPECT_EQ(panel->goalLabel->GetText(), "关卡：石桥");
    EXPECT_EQ(scene::SceneState::HubValue1, 2);
    EXPECT_EQ(scene::SceneState::HubValue2, 1);
    EXPECT_EQ(panel->shownNumber, 12);
    scene::SceneMapRecord::X = scene::SceneMapRecord::Y = 7;
    panel->OnSecond();
    EXPECT_EQ(panel->timeLabel->GetText(), InstanceTimerPanel::TimeText(75));
    EXPECT_EQ(scene::SceneMapRecord::X, -1) << "the run's first tick resets the map record";
    EXPECT_EQ(scene::SceneMapRecord::MapId, 20350);
    EXPECT_NE(InstanceTimerPanel::TimeText(65).find("05"), std::string::npos) << "seconds padded";
    panel->secondsLeft = 0;
    const std::string shown = panel->timeLabel->GetText();
    panel->OnSecond();
    EXPECT_EQ(panel->timeLabel->GetText(), shown) << "the tick from 0 changes no text";
    // Its art: without the countdown ring a lost atlas hides the panel; with
    // the ring the panel takes the ring's atlas and shows.
    FakeHubViews hubViews;
    engine::ScopedService<IHubSceneViews> hubViewsSlot(&hubViews);
    uikit::UISpriteAtlas* skin = panel->background->GetAtlas();
    ASSERT_NE(skin, nullptr);
    hubViews.countdown = false;
    panel->CheckAtlas();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));
    panel->background->SetAtlas(nullptr);
    panel->CheckAtlas();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(0, 0, 0));
    hubViews.countdown = true;
    hubViews.atlas = skin;
    panel->CheckAtlas();
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(panel->background->GetAtlas(), skin);
    // The hub's start of the map's scene run starts the guide check.
    InstallInstanceServices();
    RequestHubProxy hub;
    hub.OnStartSceneRun(framework::NetPacket());
    EXPECT_TRUE(panel->IsInvoking(InstanceTimerPanel::kGuideCheckStep));
    panel->Invoke(InstanceTimerPanel::kWalkStep, 3.0f);
    panel->CheckGuideTarget();
    EXPECT_FALSE(panel->IsInvoking(InstanceTimerPanel::kGuideCheckStep)) << "no entity 50: the check ends";
    EXPECT_TRUE(panel->IsInvoking(InstanceTimerPanel::kWalkStep)) << "a walk already asked for stays";
    engine::Object::DestroyImmediate(go.get());
    EXPECT_EQ(InstanceTimerPanel::Instance(), nullptr);
    EXPECT_EQ(framework::ResourceLoader::Instance().loaded().count(InstanceTimerPanel::AtlasPath()), 0u)
        << "the bundle goes with the panel";
}

// The hub's wave reply reaches the timer panel's progress line, the line of
// the full record's wave numbers (on the maps 28000-28999, where it is), and
// stores the wave value.
TEST_P(InstanceWindows, TheWaveReplyWritesTheTimerPanelsProgressLine) {
    InstallInstanceServices();
    RequestHubProxy hub;
    framework::DataManager::Instance().LocalPlayer->MapId = 28120;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("timer");
    go->transform()->SetParent(root_->transform(), false);
    auto panel = go->AddComponent<InstanceTimerPanel>();
    Pump(1);  // started: its bundle asked for
    ASSERT_TRUE(RunUntilLoadsEnd());
    ASSERT_TRUE(panel->progressLabel);
    net::Msg0228 full;
    full.wave = 1;
    full.waves = 6;
    panel->ApplyProgress(full);
    const std::string afterRecord = panel->progressLabel->GetText();
    net::Msg0230 wave;
    wave.wave = 4;
    wave.waves = 6;
    hub.HandleMsg0230(wave);
    EXPECT_EQ(scene::SceneState::HubCounter, 4);
    const std::string afterWave = panel->progressLabel->GetText();
    EXPECT_NE(afterWave, afterRecord) << "the wave reply wrote no progress line";
    full.wave = 4;
    panel->ApplyProgress(full);
    EXPECT_EQ(panel->progressLabel->GetText(), afterWave) << "the record and the wave reply write one line";
    // The hub's record gives the result line its runner stage.
    IHubInstanceViews* views = engine::Service<IHubInstanceViews>::Find();
    ASSERT_NE(views, nullptr);
    for (const auto& [stage, text] : {std::pair<int32_t, const char*>{0, "挑战未完成"}, {2, "挑战成功"}}) {
        full.runnerStage = stage;
        views->ApplyRecord(full);
        EXPECT_EQ(InstanceTimerPanel::LastValue, stage);
        EXPECT_EQ(panel->resultLabel->GetText(), text) << stage;
    }
    engine::Object::DestroyImmediate(go.get());
    engine::Service<IHubInstanceViews>::Uninstall(views);
}

TEST_P(InstanceWindows, TheLobbyShowsAPaddedCopyOfTheTeamAndAsksForTheTier) {
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::NotificationRecorder hub({HubNote::Msg0293.Name(), HubNote::Msg0302.Name(), HubNote::Msg0303.Name(),
                                       HubNote::Command10100402.Name(), HubNote::Command10100415.Name(), "TeamLeave",
                                       HubNote::Command10100301.Name()});
    framework::DataManager::Instance().LocalPlayer->EntityId = 7;
    TestRoster roster;
    roster.members = {{7, "云天行", 60, 1200, 1}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    SceneInstanceWindow::TargetMapId = 20200;
    SceneInstanceWindow::TargetLevel = 1;
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(PumpUntilCardsShown(lobby));
    ASSERT_TRUE(lobby->titleLabel);
    EXPECT_EQ(hub.Names().front(), HubNote::Msg0293.Name()) << "the first open";
    EXPECT_EQ(*hub.entries.front().body.TryAs<int32_t>(), 20200);
    EXPECT_EQ(InstanceEnterWindow::FreeSlots, 2);
    EXPECT_EQ(roster.members.size(), 1u) << "the team's own list is not padded";
    EXPECT_TRUE(lobby->cards[0]->member.has_value());
    EXPECT_FALSE(lobby->cards[2]->member.has_value());
    EXPECT_TRUE(lobby->inviteButton->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->readyButton->gameObject()->activeSelf());
    EXPECT_EQ(lobby->GetPanelDepth(), InstanceEnterWindow::kPanelDepth);
    EXPECT_EQ(lobby->contentRoot->transform()->localPosition(), engine::Vector3(3, -60, 0));
    EXPECT_EQ(lobby->tabs[3]->GetText(), framework::TextTable::GetTextById(InstanceEnterWindow::kLastTierTextId));
    ASSERT_TRUE(lobby->picture);
    EXPECT_EQ(lobby->picture->GetTextureName(), framework::AssetPaths::SimplePath(n::kInstanceLobbyPicture));
    EXPECT_EQ(hub.Last<int32_t>(HubNote::Msg0302.Name()), nullptr) << "the tier waits for the list's selection";
    // Half a second after the list is filled the window selects the target
    // map and asks for its tier.
    engine::test::StepFor(0.55);
    const auto* target = hub.Last<int32_t>(HubNote::Msg0302.Name());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, 20210);
    // The tier's four rewards fill three a row; a tier with fewer hides the
    // rest. The cells are placed 85 apart, then the grid lays them out in its
    // cells of 83 x 75.
    lobby->SelectTier(1);
    ASSERT_EQ(lobby->rewardCells.size(), 4u);
    const engine::Vector3 places[] = {{0, 0, 0}, {85, 0, 0}, {170, 0, 0}, {0, -75, 0}};
    const engine::Vector3 laidOut[] = {{0, 0, 0}, {83, 0, 0}, {166, 0, 0}, {0, -75, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(lobby->rewardCells[i]->gameObject()->activeSelf());
        EXPECT_EQ(lobby->rewardCells[i]->transform()->localPosition(), places[i]) << "reward " << i;
        ASSERT_TRUE(lobby->rewardCells[i]->data);
    }
    EXPECT_EQ(lobby->rewardCells[2]->data->count, 5);
    // The picture comes with the loader's frames.
    PumpLoads(4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(lobby->rewardCells[i]->transform()->localPosition(), laidOut[i]) << "reward " << i;
    {
        // A tap on a reward shows the item's detail window.
        support::RecordingItemTaps taps;
        engine::ScopedService<ui::IItemCellHooks> hooks{&taps};
        engine::GameObject* go = lobby->rewardCells[1]->gameObject();
        uikit::UIEventRelay* relay = uikit::UIEventRelay::Get(go);
        ASSERT_TRUE(relay->onClick);
        relay->onClick(go);
        EXPECT_EQ(taps.kinds, std::vector<int32_t>{12});
    }
    support::CompareWithGolden(GoldenDir(), "instance_enter_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // A second after the list is filled the window locks it, and the tab
    // whose tier asks for more than the own level (75 against 60).
    ASSERT_TRUE(lobby->mapSelector);
    ASSERT_FALSE(lobby->mapSelector->Entries().empty());
    ASSERT_NE(lobby->mapSelector->SelectedItem(), nullptr) << "the target's map is selected";
    EXPECT_EQ(ui::ConfigPath::GetInt(lobby->mapSelector->SelectedItem(), n::kInstanceKeyMapId), 20200);
    EXPECT_EQ(lobby->mapSelector->header->GetText(), "雪原试炼");
    engine::test::StepFor(0.5);
    for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(lobby->tabs[k]->IsEnabled()) << "tab " << k;
    EXPECT_FALSE(lobby->tabs[3]->IsEnabled());
    auto collider = lobby->mapSelector->header->gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
    ASSERT_TRUE(collider);
    EXPECT_FALSE(collider->enabled()) << "the map list is locked";
    EXPECT_FALSE(lobby->mapSelector->IsOpen());
    const auto names = hub.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), HubNote::Msg0302.Name()), 1) << "the tier is asked for once";
    // The delay counts down from 3: its third tick asks for the target map.
    EXPECT_EQ(lobby->delayCounter, 3);
    lobby->OnDelayTick();
    lobby->OnDelayTick();
    EXPECT_EQ(hub.Names().size(), names.size()) << "two ticks ask for nothing";
    lobby->OnDelayTick();
    ASSERT_EQ(hub.Names().size(), names.size() + 1);
    EXPECT_EQ(hub.Names().back(), HubNote::Msg0302.Name());
    EXPECT_EQ(*hub.Last<int32_t>(HubNote::Msg0302.Name()), 20200) << "the target map itself";
    // Shown again, the window takes its mediator back and runs the first
    // open again: without a team in status 2 it asks to open the team again.
    AppFacade::Instance().RemoveMediator(InstanceEnterMediator::NAME);
    const auto opens = [&] {
        const auto all = hub.Names();
        return std::count(all.begin(), all.end(), HubNote::Msg0293.Name());
    };
    const auto opensBefore = opens();
    lobby->RefreshDepth();
    EXPECT_TRUE(AppFacade::Instance().HasMediator(InstanceEnterMediator::NAME));
    EXPECT_EQ(opens(), opensBefore + 1);
    roster.mode = 2;
    lobby->RefreshDepth();
    EXPECT_EQ(hub.Names().back(), HubNote::Command10100301.Name()) << "a team in status 2 opens it again";
    roster.mode = 0;
    lobby->cards[0]->OnClick(nullptr);
    Pump(2);
    EXPECT_EQ(hub.Names().back(), HubNote::Command10100415.Name()) << "the leader's own card";
    EXPECT_EQ(ui::ComponentRegistry::Instance().Get(n::kInstanceCandidateWindow, false), nullptr);
    lobby->cards[2]->OnClick(nullptr);
    Pump(2);
    EXPECT_NE(ui::ComponentRegistry::Instance().Get(n::kInstanceCandidateWindow, false), nullptr)
        << "the empty slot adds players";
    lobby->OnStart(nullptr);
    const auto* start = hub.Last<std::vector<int32_t>>(HubNote::Msg0303.Name());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(*start, (std::vector<int32_t>{20210, 0}));
    lobby->SelectTier(0);
    EXPECT_TRUE(lobby->rewardCells[1]->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->rewardCells[2]->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->rewardCells[3]->gameObject()->activeSelf());
    framework::SceneContext::ServerTime = 1000;
    lobby->OnRecruit();
    EXPECT_EQ(InstanceEnterWindow::RecruitReadyAt, 1030);
    EXPECT_FALSE(lobby->inviteButton->IsEnabled());
    EXPECT_EQ(lobby->inviteButton->GetText(), framework::TextTable::GetText(n::kInstanceTextInvite) + "(30)");
    lobby->OnRecruitTick();
    EXPECT_EQ(lobby->inviteButton->GetText(), framework::TextTable::GetText(n::kInstanceTextRecruit) + "(29)");
    for (int i = 1; i < 30; ++i) lobby->OnRecruitTick();
    EXPECT_TRUE(lobby->inviteButton->IsEnabled());
    EXPECT_EQ(lobby->inviteButton->GetText(), framework::TextTable::GetText(n::kInstanceTextRecruit));
    EXPECT_NE(lobby->tabs[0]->GetText(), n::kInstanceFloorCaptions[0]) << "only the tower's maps name floors";
    // The maps 28110-28140 give the tier in their fourth digit, one up.
    const std::pair<int32_t, int32_t> tiers[] = {{28120, 1}, {28140, 3}, {28100, 2}};
    for (const auto& [map, tier] : tiers) {
        SceneInstanceWindow::TargetLevel = 2;
        lobby->SetTargetMap(map);
        EXPECT_EQ(SceneInstanceWindow::TargetLevel, tier) << map;
    }
    lobby->OnLeave(nullptr);
    EXPECT_EQ(hub.Names().back(), "TeamLeave") << "leaving asks the team to let go";
    Pump(2);
    EXPECT_EQ(InstanceEnterWindow::Instance(), nullptr);
    SceneInstanceWindow::TargetMapId = 28120;
    auto* tower = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(tower, nullptr);
    Pump(3);
    EXPECT_EQ(tower->tabs[2]->GetText(), n::kInstanceFloorCaptions[2]) << "the tower's tabs name its floors";
}

// The members' ready states (Msg0323) and details (Msg0413) come through
// the request hub's proxy: the lobby marks the cards of the members they
// name, and an unknown member changes no card.
TEST_P(InstanceWindows, TheLobbyMarksTheMembersOfTheServersReplies) {
    framework::DataManager::Instance().LocalPlayer->EntityId = 7;
    TestRoster roster;
    roster.members = {{7, "云天行", 60}, {8, "巡山客", 50}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    SceneInstanceWindow::TargetMapId = 20200;
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(PumpUntilCardsShown(lobby));
    auto states = std::make_shared<net::Msg0323>();
    for (auto [id, ready] : {std::pair<int64_t, bool>{8, true}, {99, true}}) {
        auto e = std::make_unique<net::Msg1063>();
        e->memberId = id;
        e->ready = ready;
        states->entries.push_back(std::move(e));
    }
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0323Arrived, std::shared_ptr<const net::Msg0323>(states));
    const auto readyName = [&](size_t i) { return lobby->cards[i]->readyMarker->GetSpriteName(); };
    EXPECT_EQ(readyName(0), n::kInstanceCardNotReadySprite);
    EXPECT_EQ(readyName(1), n::kInstanceCardReadySprite);
    auto details = std::make_shared<net::Msg0413>();
    for (auto [id, detail] : {std::pair<int64_t, int32_t>{7, 3}, {99, 5}}) {
        auto e = std::make_unique<net::Msg1081>();
        e->memberId = id;
        e->detail = detail;
        details->updates.push_back(std::move(e));
    }
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0413List, std::shared_ptr<const net::Msg0413>(details));
    // Without a remembered map every detail shows.
    EXPECT_EQ(lobby->cards[0]->detailLabel->GetText(), "次数3/1");
    EXPECT_TRUE(lobby->cards[0]->detailLabel->gameObject()->activeSelf());
    EXPECT_EQ(lobby->cards[1]->detailLabel->GetText(), "");
    EXPECT_FALSE(lobby->cards[2]->readyMarker->gameObject()->activeSelf());
}

// The cards' power text: the thousands format (text 110308, thousands and
// the rest, both truncating) from 1000 and -1000 on; the rest keeps its three
// places, so the number reads whole.
TEST_P(InstanceWindows, TheMemberCardsPrintThePowerInThousandsFromAThousandOn) {
    const std::pair<int32_t, const char*> cases[] = {{999, "999"},      {1000, "1,000"},   {12345, "12,345"},
                                                     {12045, "12,045"}, {-1500, "-1,500"}, {-1005, "-1,005"},
                                                     {-999, "-999"},    {0, "0"}};
    for (const auto& [power, text] : cases) EXPECT_EQ(TeamMemberCard::PowerText(power), text) << power;
}

// The member cards show their member (picture, name in green for the own
// character, power, level, leader badge, state marker, ready mark) or an
// empty slot whose caption the target decides; a click acts by the caption,
// and the recruit countdown counts on the slot that recruits.
TEST_P(InstanceWindows, TheMemberCardsShowTheTeamAndActByTheirCaption) {
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::NotificationRecorder notes({HubNote::Command10100415.Name(), HubNote::Command10100402.Name(),
                                         "TeamMemberCard", framework::kWindowOpen.Name()});
    auto& own = *framework::DataManager::Instance().LocalPlayer;
    own.EntityId = 7;
    own.ExtraText = "云天行";
    TestRoster roster;
    roster.members = {{7, "云天行", 60, 12345, 2, 3, true}, {8, "巡山客", 50, 999, 1, 1, false}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    // A recruiting target: the empty slot recruits though a map is remembered.
    SceneInstanceWindow::TargetMapId = 23000;
    Module01Data::Instance().StageMapId = "20210";
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(PumpUntilCardsShown(lobby));
    TeamMemberCard& lead = *lobby->cards[0];
    TeamMemberCard& other = *lobby->cards[1];
    TeamMemberCard& empty = *lobby->cards[2];
    ASSERT_TRUE(lead.background && other.background && empty.background) << "the cards' atlas came";
    ASSERT_TRUE(lead.atlas);
    EXPECT_EQ(lead.background->GetAtlas(), lead.atlas.get());
    EXPECT_EQ(lead.background->GetSpriteName(), std::string(n::kInstanceCardPicturePrefix) + "2");
    EXPECT_EQ(empty.background->GetSpriteName(), n::kInstanceCardEmptySprite);
    const auto text = [](const char* key) { return framework::TextTable::GetText(key); };
    EXPECT_EQ(lead.nameLabel->GetText(), "云天行");
    EXPECT_EQ(lead.nameLabel->GetColor(), engine::Color(0, 1, 0, 1)) << "the own name";
    EXPECT_EQ(other.nameLabel->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(lead.nameLabel->transform()->localPosition(), engine::Vector3(0, -57, 0));
    EXPECT_EQ(lead.powerLabel->GetText(), text(n::kInstanceCardTextPower) + ":12,345");
    EXPECT_EQ(other.powerLabel->GetText(), text(n::kInstanceCardTextPower) + ":999");
    EXPECT_EQ(lead.levelLabel->GetText(), text(n::kInstanceCardTextLevel) + "60");
    EXPECT_EQ(empty.nameLabel->GetText(), "");
    const auto shown = [](const auto& part) { return part->gameObject()->activeSelf(); };
    struct Marks {
        TeamMemberCard* card;
        bool ready, leader, state;
    } marks[] = {{&lead, false, true, true}, {&other, true, false, false}, {&empty, false, false, false}};
    for (const auto& m : marks) {
        EXPECT_EQ(shown(m.card->readyMarker), m.ready) << m.card->gameObject()->name();
        EXPECT_EQ(shown(m.card->leaderBadge), m.leader) << m.card->gameObject()->name();
        EXPECT_EQ(shown(m.card->stateMarker), m.state) << m.card->gameObject()->name();
    }
    EXPECT_EQ(lead.stateMarker->transform()->localPosition().y, 164);
    // The leader's captions: the own card, another member's, the recruit.
    EXPECT_EQ(lead.actionButton->GetText(), text(n::kInstanceCardTextOwn));
    EXPECT_EQ(other.actionButton->GetText(), text(n::kInstanceCardTextMember));
    EXPECT_EQ(empty.actionButton->GetText(), n::kInstanceCardRecruitCaption);
    EXPECT_EQ(lead.actionButton->transform()->localPosition(), engine::Vector3(0, -180, -1));
    lead.OnClick(nullptr);
    EXPECT_EQ(notes.Names().back(), HubNote::Command10100415.Name());
    other.OnClick(nullptr);
    ASSERT_EQ(notes.Names().back(), "TeamMemberCard");
    EXPECT_EQ(*notes.entries.back().body.TryAs<int64_t>(), 8) << "the member's id";
    // Recruiting: the slot counts 14 ... 0 disabled, then takes its caption
    // back; the member cards keep theirs and take taps.
    empty.OnClick(nullptr);
    EXPECT_EQ(notes.Names().back(), HubNote::Command10100402.Name());
    RecruitCountdown& countdown = RecruitCountdown::Instance();
    EXPECT_EQ(countdown.value, RecruitCountdown::kFirstValue);
    for (int32_t v = 14; v >= 0; --v) {
        countdown.OnTick();
        ASSERT_EQ(countdown.value, v);
        EXPECT_FALSE(empty.actionButton->IsEnabled()) << v;
        EXPECT_EQ(empty.actionButton->GetText(),
                  framework::TextTable::Format({n::kInstanceCardCountdownFormat, std::to_string(v)}));
    }
    EXPECT_TRUE(other.actionButton->IsEnabled());
    EXPECT_EQ(other.actionButton->GetText(), text(n::kInstanceCardTextMember));
    countdown.OnTick();
    EXPECT_TRUE(empty.actionButton->IsEnabled());
    EXPECT_EQ(empty.actionButton->GetText(), n::kInstanceCardRecruitCaption);
    // Below -1 nothing changes.
    empty.actionButton->SetEnabled(false);
    while (countdown.value > RecruitCountdown::kLastValue) countdown.OnTick();
    EXPECT_FALSE(empty.actionButton->IsEnabled());
    // With a remembered map a detail shows only at 0.
    net::Msg1081 detail;
    detail.memberId = 8;
    detail.detail = 2;
    other.ShowDetail(detail);
    EXPECT_FALSE(shown(other.detailLabel));
    detail.detail = 0;
    other.ShowDetail(detail);
    EXPECT_TRUE(shown(other.detailLabel));
    // A member who does not lead sees no buttons.
    roster.leads = false;
    AppFacade::Instance().SendNotification(roster.ChangedNote());
    Pump(2);
    for (const auto& m : marks) EXPECT_FALSE(shown(m.card->actionButton)) << m.card->gameObject()->name();
    Module01Data::Instance().StageMapId.clear();
}

// A member's lobby takes the leader's target map: the tier from its fourth
// digit, the title and the tier's rewards of the target's entry, and its
// tabs stop taking taps. Its close releases the cards' art.
TEST_P(InstanceWindows, AMembersLobbyShowsTheLeadersTarget) {
    framework::DataManager::Instance().LocalPlayer->EntityId = 8;
    TestRoster roster;
    roster.leads = false;
    roster.members = {{7, "云天行", 60}, {8, "巡山客", 50}};
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    auto* lobby = OpenWindow<InstanceEnterWindow>(SceneInstanceWindow::kWindowName);
    ASSERT_NE(lobby, nullptr);
    Pump(3);
    EXPECT_TRUE(lobby->readyButton->gameObject()->activeSelf());
    framework::Send(AppFacade::Instance(), InstanceLobbyNote::TargetMap, std::string("20210"));
    EXPECT_EQ(SceneInstanceWindow::TargetMapId, 20210);
    EXPECT_EQ(SceneInstanceWindow::TargetLevel, 1);
    EXPECT_EQ(lobby->titleLabel->GetText(), "雪原试炼");
    size_t shown = 0;
    for (const auto& cell : lobby->rewardCells) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4u) << "the target entry's tier 1 rewards";
    for (const auto& tab : lobby->tabs) {
        auto collider = tab->gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
        ASSERT_TRUE(collider);
        EXPECT_FALSE(collider->enabled());
    }
    // A fourth digit above 4 is taken as it stands and lights no tab.
    framework::Send(AppFacade::Instance(), InstanceLobbyNote::TargetMap, std::string("20260"));
    EXPECT_EQ(SceneInstanceWindow::TargetLevel, 6);
    for (const auto& highlight : lobby->highlights) EXPECT_FALSE(highlight->gameObject()->activeSelf());
    lobby->Close();
    Pump(2);
    EXPECT_EQ(InstanceEnterWindow::Instance(), nullptr);
}

TEST_P(InstanceWindows, TheMilestoneWindowClaimsTheFirstReachedMilestone) {
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::NotificationRecorder hub({HubNote::Command10400911.Name(), HubNote::Msg0550.Name(),
                                       HubNote::Msg0552.Name(), framework::kWindowOpen.Name()});
    auto* window = OpenWindow<MilestoneRewardWindow>(n::kInstanceMilestoneWindow);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);
    EXPECT_EQ(hub.Names().front(), HubNote::Command10400911.Name());
    // Its pictures and the slots' effects come from its own bundles.
    for (const auto& slot : window->slotSprites)
        EXPECT_NE(slot->GetSpritePath().find(n::kMilestoneImageBundle), std::string::npos) << slot->GetSpritePath();
    for (int32_t i = 0; i < MilestoneRewardWindow::kSlots; ++i)
        EXPECT_NE(window->levelImages[size_t(i)]->GetSpritePath().find(
                      n::kMilestoneLevelPrefix + std::to_string(MilestoneRewardWindow::LevelOf(i))),
                  std::string::npos);
    framework::Send(AppFacade::Instance(), HubReplyNote::StageMapMsg0401, 7);
    Pump(1);
    ASSERT_EQ(window->tabButtons.size(), 5u) << "five tab texts";
    Pump(2);
    for (const auto& tab : window->tabButtons) {
        EXPECT_EQ(tab->spriteName, n::kMilestoneTabSprite);
        EXPECT_EQ(tab->labelColor, engine::Color(0, 0, 0, 1));
        ASSERT_TRUE(tab->label);
        EXPECT_EQ(tab->label->transform()->localPosition(), engine::Vector3(5, -3, 0)) << "labels aligned";
    }
    framework::Send(AppFacade::Instance(), InstanceNote::MilestoneSelectTab, 1);
    EXPECT_EQ(window->currentKind, 2);
    EXPECT_EQ(*hub.Last<int32_t>(HubNote::Msg0550.Name()), 2);
    auto state = std::make_shared<net::Msg0551>();
    state->starTotal = 30;
    framework::Send(AppFacade::Instance(), HubReplyNote::StageMapMsg0551, std::shared_ptr<const net::Msg0551>(state));
    PumpLoads(3);
    EXPECT_EQ(window->counterLabel->GetText(), "30");
    // Its pictures (and the rewards' icons) arrive with their bundles.
    const auto shown = [](const auto& sprites) {
        return std::all_of(sprites.begin(), sprites.end(), [](const auto& s) { return s->IsValid(); });
    };
    for (int frame = 0;
         frame < 100 && !(shown(window->slotSprites) && shown(window->levelImages) && shown(window->decorations));
         ++frame)
        PumpLoads(1);
    EXPECT_TRUE(shown(window->slotSprites) && shown(window->levelImages) && shown(window->decorations));
    PumpLoads(3);
    support::CompareWithGolden(GoldenDir(), "instance_milestone_window", {8, 0.01},
                               support::GoldenWriter::SoftwareOnly);
    window->ClaimClicked(nullptr);
    EXPECT_EQ(*hub.Last<std::vector<int32_t>>(HubNote::Msg0552.Name()), (std::vector<int32_t>{2, 12}));
    // The server's plain acknowledgement of the claim asks for the category
    // again; a refused claim (another result code) changes nothing.
    const auto asked = [&] {
        const std::vector<std::string> names = hub.Names();
        return std::count(names.begin(), names.end(), HubNote::Msg0550.Name());
    };
    const auto acknowledge = [](int32_t code) {
        framework::NetPacket packet;
        framework::NetPacket::HeaderBytes header{};
        framework::WriteInt32LE(header.data(), n::kHubPlainAckReplyId);
        framework::WriteInt32LE(header.data() + 4, code);
        packet.SetHeader(header);
        framework::MessageHub::Broadcast(n::kHubPlainAckReplyId,
                                         engine::Value(framework::SharePacket(std::move(packet))));
    };
    RequestHubProxy replies;
    const auto before = asked();
    acknowledge(4);
    EXPECT_EQ(asked(), before) << "a refused claim";
    acknowledge(0);
    EXPECT_EQ(asked(), before + 1);
    EXPECT_EQ(*hub.Last<int32_t>(HubNote::Msg0550.Name()), 2);
    state = std::make_shared<net::Msg0551>();
    state->starTotal = 30;
    state->claimed = {12};
    window->ShowState(state.get());
    EXPECT_TRUE(window->Claimed(0));
    EXPECT_TRUE(window->slotEffects[0]->activeSelf()) << "the claimed slot's effect";
    EXPECT_FALSE(window->slotEffects[1]->activeSelf());
    EXPECT_FALSE(window->claimButton->IsEnabled()) << "slot 0 is claimed";
    EXPECT_EQ(window->claimButton->GetText(), framework::TextTable::GetTextById(110315));
    window->ClaimClicked(nullptr);
    EXPECT_EQ(*hub.Last<std::vector<int32_t>>(HubNote::Msg0552.Name()), (std::vector<int32_t>{2, 24}));
    // The selected tab clicked again asks again and shows every slot unclaimed
    // until the state arrives.
    window->TabClicked(window->tabButtons[1]->gameObject());
    EXPECT_EQ(asked(), before + 2);
    EXPECT_FALSE(window->Claimed(0));
    EXPECT_FALSE(window->slotEffects[0]->activeSelf());
    RegisterStageMap();
    window->Close();
    AppFacade::Instance().RemoveMediator(StageMapMediator::NAME);
    const auto* reopened = hub.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->windowName, n::kHubStageMapWindowName) << "the stage map window follows";
    EXPECT_EQ(framework::ResourceLoader::Instance().Loaded(MilestoneRewardWindow::BundlePath()), nullptr)
        << "the window's bundle is released";
    // Opened again before it is gone, it listens and asks again.
    const std::vector<std::string> names = hub.Names();
    const auto opened = std::count(names.begin(), names.end(), HubNote::Command10400911.Name());
    window->Open(0);
    EXPECT_TRUE(AppFacade::Instance().HasMediator(Feature52MediatorA::NAME));
    const std::vector<std::string> after = hub.Names();
    EXPECT_EQ(std::count(after.begin(), after.end(), HubNote::Command10400911.Name()), opened + 1);
}

// What the claim button says and allows for a slot: claimed slots are done,
// others wait for the counter to reach their level.
TEST_P(InstanceWindows, TheMilestoneClaimButtonFollowsTheSelectedSlot) {
    auto* window = OpenWindow<MilestoneRewardWindow>(n::kInstanceMilestoneWindow);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);
    framework::Send(AppFacade::Instance(), HubReplyNote::StageMapMsg0401, 1);
    window->SelectTab(0);
    struct Case {
        int32_t counter;
        std::vector<int32_t> claimed;
        int32_t slot;
        bool enabled;
        int32_t text;
    };
    const Case cases[] = {{47, {}, 3, false, 110314}, {48, {}, 3, true, 110314}, {48, {48}, 3, false, 110315},
                          {11, {}, 0, false, 110314}, {12, {}, 0, true, 110314}, {30, {12}, 1, true, 110314}};
    for (const Case& c : cases) {
        net::Msg0551 state;
        state.starTotal = c.counter;
        state.claimed = c.claimed;
        // The category asked for again: every slot unclaimed until its state.
        window->TabClicked(window->tabButtons[0]->gameObject());
        window->ShowState(&state);
        window->SlotClicked(window->slotSprites[size_t(c.slot)]->gameObject());
        EXPECT_EQ(window->claimButton->IsEnabled(), c.enabled) << c.counter << " slot " << c.slot;
        EXPECT_EQ(window->claimButton->GetText(), framework::TextTable::GetTextById(c.text)) << c.counter;
        EXPECT_EQ(window->slotSprites[size_t(c.slot)]->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1));
    }
    struct Text {
        int32_t counter;
        const char* shown;
    };
    for (const Text& t : {Text{9, "09"}, Text{0, "00"}, Text{10, "10"}, Text{48, "48"}})
        EXPECT_EQ(MilestoneRewardWindow::CounterText(t.counter), t.shown);
}

// A milestone's rewards are four item cells, 90 apart from the container's
// origin, filled from the reward table's rows of the category and the level;
// the previous slot's container goes first.
TEST_P(InstanceWindows, TheMilestoneRewardsAreTheTablesItemsOfTheSelectedMilestone) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kMilestoneRewardTable,
        framework::Json::Deserialize(
            R"({"kind2":{"24":[{"id":"200001","count":3,"state":2},{"id":"200002","count":1},{"id":"200003","count":7}]}})"));
    auto* window = OpenWindow<MilestoneRewardWindow>(n::kInstanceMilestoneWindow);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);
    framework::Send(AppFacade::Instance(), HubReplyNote::StageMapMsg0401, 2);
    Pump(1);
    framework::Send(AppFacade::Instance(), InstanceNote::MilestoneSelectTab, 1);
    net::Msg0551 state;
    state.starTotal = 30;
    window->ShowState(&state);
    engine::Handle<engine::GameObject> first = window->rewardContainer;
    window->SlotClicked(window->slotSprites[1]->gameObject());
    Pump(1);
    EXPECT_FALSE(first) << "the previous slot's rewards are gone";
    ASSERT_EQ(window->rewardCells.size(), 4u);
    EXPECT_EQ(window->rewardContainer->transform()->localPosition(), engine::Vector3(111, -305, 0));
    const struct { int32_t count, state; } shown[] = {{3, 2}, {1, 0}, {7, 0}};
    for (size_t r = 0; r < 4; ++r) {
        const auto& cell = window->rewardCells[r];
        EXPECT_EQ(cell->transform()->parent(), window->rewardContainer->transform());
        EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3(90.0f * float(r), 0, 0));
        EXPECT_EQ(cell->GetContextKind(), 12);
        EXPECT_EQ(cell->GetShowMode(), 3);
        if (r == 3) {
            EXPECT_FALSE(cell->data) << "the table has three rewards here";
            continue;
        }
        ASSERT_TRUE(cell->data) << "reward " << r;
        EXPECT_EQ(cell->data->count, shown[r].count);
        EXPECT_EQ(cell->data->State, shown[r].state);
    }
    EXPECT_EQ(MilestoneRewardWindow::RewardPath(2, 1, 3, n::kMilestoneRewardIdSuffix), "kind2.24.3.id");
}

// Against the development world: the milestone window's opening request
// brings the number of categories (its tabs), a category's request its
// counter, and a claim the hub's plain acknowledgement, on which the window
// asks for the category again.
TEST_P(InstanceWindowsOnTheWorld, TheMilestoneWindowShowsTheWorldsCategoriesAndRefreshesAfterAClaim) {
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/requesthub.script").rdbuf();
    ASSERT_FALSE(world.str().empty());
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    auto* window = OpenWindow<MilestoneRewardWindow>(n::kInstanceMilestoneWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->tabButtons.size() == 3u; })) << "the world's three categories";
    window->SelectTab(0);
    ASSERT_TRUE(RunUntil([&] { return window->counterLabel && window->counterLabel->GetText() == "30"; }))
        << "no category state";
    EXPECT_TRUE(window->Claimed(0)) << "the world's first category has 12 claimed";
    EXPECT_FALSE(window->Claimed(1));
    window->ClaimClicked(nullptr);
    ASSERT_TRUE(server.WaitForFrame(552, [&] { Pump(); })) << "no claim";
    net::Msg0552 claim;
    claim.page = 1;
    claim.starTotal = 24;
    EXPECT_EQ(server.FramesOf(552)[0].payloadHex, features::test::HexOf(claim)) << "the first category's 24";
    EXPECT_TRUE(RunUntil([&] { return server.FramesOf(550).size() == 2u; }))
        << "the acknowledgement asks for the category again";
}

TEST_P(InstanceWindows, Module77PopupPicksItsPictureAndReleasesItOnce) {
    Module77Popup* popup = Module77Popup::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Module77Popup::Instance(), popup) << "one popup";
    popup->ShowIndex(1);
    Pump(3);
    ASSERT_TRUE(popup->picture1);
    ASSERT_TRUE(popup->picture2);
    // Both pictures come from the popup's own bundle: the fixed one whatever
    // the index, the second by the index.
    const auto shows = [](const ui::GameSprite& sprite, const std::string& name) {
        return sprite.GetSpritePath().find(n::kModule77PopupBundle) != std::string::npos &&
               sprite.GetSpritePath().find(name) != std::string::npos;
    };
    EXPECT_TRUE(shows(*popup->picture1, n::kModule77PopupFixedPicture)) << popup->picture1->GetSpritePath();
    EXPECT_TRUE(shows(*popup->picture2, popup->pictureNames[1])) << popup->picture2->GetSpritePath();
    // A later index changes the index only: the second picture is the build's.
    popup->ShowIndex(0);
    EXPECT_EQ(popup->index, 0);
    EXPECT_TRUE(shows(*popup->picture1, n::kModule77PopupFixedPicture));
    EXPECT_TRUE(shows(*popup->picture2, popup->pictureNames[1])) << popup->picture2->GetSpritePath();
    EXPECT_EQ(popup->zOffset, -700);
    EXPECT_EQ(popup->gameObject()->name(), n::kModule77PopupObjectName);
    ASSERT_TRUE(popup->background);
    EXPECT_EQ(popup->background->GetSpriteName(), n::kModule77PopupHeaderSprite) << "the header on the frame";
    engine::Handle<engine::GameObject> first(popup->picture1->gameObject()), second(popup->picture2->gameObject());
    popup->Close();
    popup->Close();
    EXPECT_EQ(popup->releases, 2) << "each picture once";
    Pump(1);
    EXPECT_FALSE(first) << "the fixed picture is gone with the popup's close";
    EXPECT_FALSE(second);
}

// Panel A's cards show the cleared stamp for a record whose field 4 is
// exactly 1 and the tier's cost; a card is darkened when its picture arrives
// only while the own level is below the tier's (40 is tier 2's level).
TEST_P(InstanceWindows, TierCardsStampClearedTiersAndDarkenOnlyBelowTheirLevel) {
    SetOwnLevel(40);
    JsonValue& panelA = InstanceTable::Get().AsObject()[InstanceTabs::Panel(1)];
    panelA.AsObject().Set("22000", JsonValue(framework::JsonObject{{"4", 1}}));
    panelA.AsObject().Set("22010", JsonValue(framework::JsonObject{{"4", 2}}));
    struct Case {
        int32_t panel, tier;
        bool stamp, darkened;
    };
    const Case cases[] = {{1, 1, true, false}, {1, 2, false, false}, {2, 2, false, false}, {3, 3, false, true}};
    std::vector<engine::Handle<InstanceTierCard>> cards;
    for (const Case& c : cases) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create("card");
        go->transform()->SetParent(root_->transform(), false);
        engine::Handle<InstanceTierCard> card;
        if (c.panel == 1) card = go->AddComponent<InstanceTierCardA>();
        if (c.panel == 2) card = go->AddComponent<InstanceTierCardB>();
        if (c.panel == 3) card = go->AddComponent<InstanceTierCardC>();
        card->tierIndex = c.tier;
        cards.push_back(card);
    }
    Pump(2);
    for (size_t i = 0; i < cards.size(); ++i) {
        const Case& c = cases[i];
        InstanceTierCard* card = cards[i].get();
        SCOPED_TRACE(std::to_string(c.panel) + "/" + std::to_string(c.tier));
        ASSERT_TRUE(card->nameLabel);
        EXPECT_EQ(card->TierMap(), 21000 + 1000 * c.panel + 10 * (c.tier - 1));
        EXPECT_EQ(card->nameLabel->GetText(), InstanceRules::TierName(c.tier));
        EXPECT_EQ(card->levelLabel->GetText(),
                  InstanceRules::LevelText(InstanceRules::TierLevel(card->Node(), c.tier)));
        EXPECT_EQ(bool(card->stamp), c.stamp);
        EXPECT_EQ(bool(card->costLabel), c.panel == 1) << "only panel A has the cost line";
        EXPECT_EQ(card->nameLabel->GetGradientBottom(), InstanceRules::TierColor(c.tier));
        card->OnPictureLoaded("");
        EXPECT_EQ(card->nameLabel->GetGradientBottom() == engine::Color(0, 0, 0, 1), c.darkened);
    }
    EXPECT_EQ(cards[0]->costLabel->GetText(), framework::TextTable::GetText(n::kInstanceTextCost) + "1");
}

TEST_P(InstanceWindows, ARewardCellKeepsItsItemForAnUnknownRow) {
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("reward");
    go->transform()->SetParent(root_->transform(), false);
    auto cell = go->AddComponent<InstanceRewardCell>();
    cell->ShowRow(framework::Json::Deserialize(R"({"item":"200001","count":3})"));  // before the build: nothing
    Pump(2);
    ASSERT_TRUE(cell->icon);
    cell->ShowRow(framework::Json::Deserialize(R"({"item":"200001","count":3})"));
    ASSERT_TRUE(cell->icon->GetData());
    EXPECT_EQ(cell->icon->GetData()->count, 3);
    cell->ShowRow(framework::Json::Deserialize(R"({"item":"999999999","count":5})"));
    EXPECT_EQ(cell->icon->GetData()->count, 3) << "an unknown item leaves the previous one";
}

TEST_P(InstanceWindows, TheTeamWindowsListPlayersAndInviteTheTickedOnes) {
    support::NotificationRecorder hub({HubNote::Command10100403.Name(), HubNote::Msg0406.Name(),
                                       HubNote::Msg0404.Name(), InstanceTeamNote::InviteAction.Name(),
                                       InstanceTeamNote::ApplicantAction.Name()});
    TestRoster roster;
    engine::ScopedService<ITeamRoster> rosterSlot(&roster);
    auto* invite = OpenWindow<TeamInviteWindow>(n::kInstanceInviteWindow);
    ASSERT_NE(invite, nullptr);
    Pump(3);
    EXPECT_EQ(hub.Names(), std::vector<std::string>{HubNote::Command10100403.Name()});
    // Eight players, the last without a name: every one gets a row of the
    // scroll list (more than the seven the clip shows).
    auto players = std::make_shared<net::Msg0304>();
    for (int64_t id = 101; id <= 108; ++id) {
        auto m = std::make_unique<net::Msg1045>();
        m->entryId = id;
        if (id != 108) m->name = "p" + std::to_string(id);
        m->level = 2500;  // power
        m->shownValue = 40;
        players->entries.push_back(std::move(m));
    }
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0304List, std::shared_ptr<const net::Msg0304>(players));
    ASSERT_EQ(invite->rows.size(), 8u);
    EXPECT_EQ(invite->rows[0].power, 2500);
    Pump(features::test::ListBuildFrames(8) + 2);
    ASSERT_TRUE(invite->list);
    std::vector<TeamInviteCell*> cells;
    for (const auto& c : invite->list->RootObject()->GetComponentsInChildren<TeamInviteCell>(false))
        cells.push_back(c.get());
    std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->index < b->index; });
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[1]->nameLabel->GetText(), "p102");
    EXPECT_EQ(cells[1]->levelLabel->GetText(), "40");
    EXPECT_FALSE(cells[1]->acceptButton->gameObject()->activeSelf());
    EXPECT_TRUE(cells[1]->inviteButton->gameObject()->activeSelf());
    EXPECT_EQ(cells[7]->nameLabel->GetText(), framework::TextTable::GetText(n::kInstanceTextInvitePlaceholder))
        << "a nameless record keeps the placeholders";
    // The list's scroll bar shows beside the rows, which overflow the clip.
    ASSERT_TRUE(invite->list->ScrollBarObject());
    EXPECT_TRUE(invite->list->ScrollBarObject()->activeInHierarchy());
    EXPECT_EQ(invite->list->ScrollBarObject()->transform()->localPosition(), engine::Vector3(395, -153, 0));
    support::CompareWithGolden(GoldenDir(), "instance_team_invite_window", {8, 0.01},
                               support::GoldenWriter::SoftwareOnly);
    // A row's button selects its row (the background moves) and invites.
    cells[1]->OnClick(cells[1]->inviteButton->gameObject());
    EXPECT_EQ(*hub.Last<int64_t>(InstanceTeamNote::InviteAction.Name()), 102);
    EXPECT_TRUE(cells[1]->background->gameObject()->activeSelf());
    cells[7]->OnClick(nullptr);
    EXPECT_EQ(*hub.Last<int64_t>(InstanceTeamNote::InviteAction.Name()), 108);
    EXPECT_FALSE(cells[1]->background->gameObject()->activeSelf());
    EXPECT_TRUE(cells[7]->background->gameObject()->activeSelf());
    // The invitation is Module75's: its command sends it on.
    EXPECT_EQ(InstanceTeamNote::InviteAction.Name(), std::string(names::kModule75Send0295Note));
    EXPECT_EQ(InstanceTeamNote::ApplicantAction.Name(), std::string(names::kModule75Send0299Note));
    // The team's applicants replace the list when they change; none is an
    // empty list, and an applicant's accept answers with its id.
    framework::Send(AppFacade::Instance(), framework::NotificationDef<>{"TeamApplicants"});
    EXPECT_TRUE(invite->rows.empty()) << "no applicants";
    roster.applicants = {{301, "雪见", 3100, 45}};
    framework::Send(AppFacade::Instance(), framework::NotificationDef<>{"TeamApplicants"});
    ASSERT_EQ(invite->rows.size(), 1u);
    EXPECT_TRUE(invite->rows[0].applicant);
    EXPECT_EQ(invite->rows[0].power, 3100);
    EXPECT_EQ(invite->rows[0].level, 45);
    invite->OnRowClick(0);
    EXPECT_EQ(*hub.Last<std::vector<int64_t>>(InstanceTeamNote::ApplicantAction.Name()), std::vector<int64_t>{301});
    invite->Close();

    // Two free slots: two ticks grey the other rows' tick boxes, a third
    // does nothing, unticking one restores them; seven rows keep scrolling.
    InstanceEnterWindow::FreeSlots = 2;
    auto* candidates = OpenWindow<TeamCandidateWindow>(n::kInstanceCandidateWindow);
    ASSERT_NE(candidates, nullptr);
    Pump(3);
    EXPECT_EQ(*hub.Last<int32_t>(HubNote::Msg0406.Name()), 0);
    ASSERT_TRUE(candidates->panel && candidates->list);
    EXPECT_EQ(candidates->list->transform()->parent()->gameObject(), candidates->panel->clipPanel->gameObject());
    EXPECT_EQ(candidates->panel->clipPanel->GetDepth(), candidates->GetPanelDepth() + 1);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List,
                    std::shared_ptr<const net::Msg0405>(CandidateList({201, 202, 203, 204, 205, 206, 207})));
    Pump(12);
    auto rows = candidates->Cells();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_TRUE(candidates->panel->dragPanel->enabled()) << "seven rows scroll";
    EXPECT_EQ(rows[6]->nameLabel->GetText(), "c207");
    support::CompareWithGolden(GoldenDir(), "team_candidate_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    const auto grey = [](TeamCandidateCell* c) { return c->toggle->boxSprite->GetColor().r < 0.9f; };
    candidates->InviteSelected(nullptr);
    EXPECT_EQ(hub.Last<int64_t>(HubNote::Msg0404.Name()), nullptr) << "nothing ticked: nothing sent";
    candidates->list->Select(6);
    candidates->list->Select(1);
    EXPECT_TRUE(rows[6]->IsSelected());
    EXPECT_TRUE(rows[6]->background->gameObject()->activeSelf());
    EXPECT_TRUE(grey(rows[0]) && grey(rows[5]));
    EXPECT_FALSE(grey(rows[1]));
    candidates->list->Select(3);
    EXPECT_FALSE(rows[3]->IsSelected()) << "a third tick does nothing";
    candidates->list->Select(1);
    EXPECT_FALSE(grey(rows[0]) || grey(rows[3])) << "unticking one restores them";
    EXPECT_FALSE(rows[1]->background->gameObject()->activeSelf());
    candidates->list->Select(3);
    // The tick boxes take no clicks once the rows are built: the row does.
    Pump(20);  // past the rows' and the window's half-second steps
    EXPECT_FALSE(rows[0]->toggle->collider->enabled());
    EXPECT_GT(candidates->panel->dragCollider->size().y, 6.5f * TeamCandidateWindow::kRowHeight)
        << "the drag area takes the clicks of every row";
    candidates->InviteSelected(nullptr);
    std::vector<int64_t> invited;
    for (const auto& e : hub.entries)
        if (e.name == HubNote::Msg0404.Name()) invited.push_back(*e.body.TryAs<int64_t>());
    EXPECT_EQ(invited, (std::vector<int64_t>{204, 207}));
}

// A full team ticks nobody and greys nobody; six rows or fewer do not scroll.
TEST_P(InstanceWindows, AFullTeamTicksNoCandidate) {
    InstanceEnterWindow::FreeSlots = 0;
    auto* candidates = OpenWindow<TeamCandidateWindow>(n::kInstanceCandidateWindow);
    ASSERT_NE(candidates, nullptr);
    Pump(3);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List,
                    std::shared_ptr<const net::Msg0405>(CandidateList({201, 202})));
    Pump(6);
    auto cells = candidates->Cells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(candidates->panel->dragPanel->enabled());
    candidates->list->Select(0);
    EXPECT_FALSE(cells[0]->IsSelected());
    EXPECT_EQ(cells[1]->toggle->boxSprite->GetColor().r, 1.0f) << "the rows stay white";
}

// The server's invite list (Msg0304) and candidate list (Msg0405) come
// through the request hub's proxy, which passes each reply on whole: the
// open team windows list their rows, an empty element left out.
TEST_P(InstanceWindows, TheTeamWindowsListTheServersRepliesThroughTheHub) {
    auto* invite = OpenWindow<TeamInviteWindow>(n::kInstanceInviteWindow);
    ASSERT_NE(invite, nullptr);
    Pump(3);
    auto players = std::make_shared<net::Msg0304>();
    for (int64_t id : {101, 102}) {
        auto m = std::make_unique<net::Msg1045>();
        m->entryId = id;
        m->name = "p" + std::to_string(id);
        m->level = 2500;  // power
        m->shownValue = 40;
        players->entries.push_back(std::move(m));
    }
    players->entries.push_back(nullptr);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0304List, std::shared_ptr<const net::Msg0304>(players));
    ASSERT_EQ(invite->rows.size(), 2u);
    EXPECT_EQ(invite->rows[1].id, 102);
    EXPECT_EQ(invite->rows[1].power, 2500);
    EXPECT_EQ(invite->rows[1].level, 40);
    invite->Close();

    InstanceEnterWindow::FreeSlots = 1;
    auto* candidates = OpenWindow<TeamCandidateWindow>(n::kInstanceCandidateWindow);
    ASSERT_NE(candidates, nullptr);
    Pump(3);
    auto list = CandidateList({201, 202, 203});
    list->entries.push_back(nullptr);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List, std::shared_ptr<const net::Msg0405>(list));
    EXPECT_EQ(candidates->list->items.size(), 3u);
    framework::Send(AppFacade::Instance(), HubReplyNote::Msg0405List, std::shared_ptr<const net::Msg0405>());
    EXPECT_TRUE(candidates->list->items.empty()) << "no list: no rows";
}

INSTANTIATE_TEST_SUITE_P(Backends, InstanceWindows, backendtest::BothBackends(), backendtest::BackendName);
INSTANTIATE_TEST_SUITE_P(Backends, InstanceWindowsOnTheWorld, backendtest::BothBackends(), backendtest::BackendName);
