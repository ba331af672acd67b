// The instance window on the development table and skin: records into its
// cells and a selection opening the detail, the raise offers, the pending
// selection by hundreds and the close note. (The request hub turns the
// notifications checked here into the server's requests.)
#include "InstanceServerFixture.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstanceRewardCell.h"
#include "features/instance/InstanceWindow.h"
#include "features/module19/Module19Config.h"
#include "ui/skin/LiteralTable.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/panel/UISpriteFrameAnimation.h"

TEST_P(InstanceWindows, RecordsFillTheListAndASelectionOpensTheDetail) {
    support::NotificationRecorder hub({HubNote::Command10400918.Name(), Module19Notes::MapEnter.Name()});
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
    // A press that turns into a drag ends without a click and enters
    // nothing; the tap enters.
    uikit::UIEventRelay* enter = uikit::UIEventRelay::Get(window->enterButton->gameObject());
    enter->OnPress(true);
    enter->OnPress(false);
    EXPECT_EQ(hub.Last<std::vector<int32_t>>(Module19Notes::MapEnter.Name()), nullptr);
    enter->OnPress(true);
    enter->OnPress(false);
    enter->OnClick();
    const auto* sent = hub.Last<std::vector<int32_t>>(Module19Notes::MapEnter.Name());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, (std::vector<int32_t>{20110, 0, 0}));
    Pump(3);
    EXPECT_EQ(InstanceWindow::Instance(), nullptr) << "closed after entering with attempts left";
}

// The enter button wears the style its map's kind names (a text): the maps
// entered alone and swept, and the team maps of the second list; its
// caption stays the one it was built with.
TEST_P(InstanceWindows, TheEnterButtonWearsTheStyleOfItsMapsKind) {
    auto* window = OpenWindow<InstanceWindow>(ui::shortcut::kHostP52);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);
    framework::Send(AppFacade::Instance(), InstanceNote::Records, std::shared_ptr<const net::Msg0478>(DevRecords()));
    PumpLoads(5);
    struct Case {
        const char* list;
        const char* entry;
        const char* styleKey;
        const char *normal, *pressed;
    } cases[] = {
        {InstanceTabs::ListA(), "20100", n::kInstanceTextEnterStyle, n::kInstanceEnterSprite,
         n::kInstanceEnterPressedSprite},
        {InstanceTabs::ListB(), "20200", n::kInstanceTextTeamStyle, n::kInstanceTeamSprite,
         n::kInstanceTeamPressedSprite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        window->SwitchTab(c.list);
        PumpLoads(5);
        std::vector<InstanceEntryCell*> cells = window->Cells();
        ASSERT_FALSE(cells.empty());
        cells[0]->OnClick(cells[0]->gameObject());
        Pump(3);
        ASSERT_EQ(InstanceWindow::selectedEntry, c.entry);
        ui::SpriteButton* enter = window->enterButton.get();
        EXPECT_EQ(enter->spriteName, framework::TextTable::GetText(c.styleKey));
        ASSERT_NE(enter->GetBackground(), nullptr);
        EXPECT_EQ(enter->GetBackground()->GetSpriteName(), c.normal);
        EXPECT_EQ(enter->GetBackground()->GetAtlas(), window->atlas.get()) << "the face is the window's own art";
        EXPECT_EQ(enter->StateSprite(ui::LiteralTable::kPressed), c.pressed);
        EXPECT_EQ(enter->GetText(), framework::TextTable::GetText(n::kInstanceTextEnter));
    }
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

INSTANTIATE_TEST_SUITE_P(Backends, InstanceWindows, backendtest::BothBackends(), backendtest::BackendName);

INSTANTIATE_TEST_SUITE_P(Backends, InstanceWindowsOnTheWorld, backendtest::BothBackends(), backendtest::BackendName);
