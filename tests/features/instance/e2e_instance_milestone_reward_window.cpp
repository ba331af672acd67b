// The milestone reward window: its claims, its claim button, the rewards of
// the selected milestone and the world's categories.
#include "InstanceServerFixture.h"
#include "features/instance/MilestoneRewardWindow.h"

// These tests drive the milestone reward window through its tabs, slots and claim button and read
// back its sprites, labels and the notes it sends. The usual path is: opening sends a request, the
// reply's number of categories builds the tabs, selecting a tab asks for that category's state,
// and the state sets the counter and the claimed slots. A tab's index is one below its category
// number. The order matters: tabs must exist before one is selected, and a state must be shown
// before a claim can find a reached level. The last test takes the same path against a development
// server.
TEST_P(InstanceWindows, TheMilestoneWindowClaimsTheFirstReachedMilestone) {
    SkinAtlasDecoder decoder;
    engine::ScopedService<framework::IAtlasDecoder> decoderSlot{&decoder};
    support::NotificationRecorder hub({HubNote::Command10400911.Name(), HubNote::Msg0550.Name(),
                                       HubNote::Msg0552.Name(), framework::kWindowOpen.Name()});
    auto* window = OpenWindow<MilestoneRewardWindow>(n::kInstanceMilestoneWindow);
    ASSERT_NE(window, nullptr);
    PumpLoads(3);
    // The recorder keeps notes in the order they were sent, so the front entry shows that the
    // opening request came before any other note it listens for.
    EXPECT_EQ(hub.Names().front(), HubNote::Command10400911.Name());
    // Its pictures and the slots' effects come from its own bundles.
    for (const auto& slot : window->slotSprites)
        EXPECT_NE(slot->GetSpritePath().find(n::kMilestoneImageBundle), std::string::npos) << slot->GetSpritePath();
    // The pictures are named by level, not by slot index: slot 0 needs the picture for level 12,
    // the level its claim sends below.
    for (int32_t i = 0; i < MilestoneRewardWindow::kSlots; ++i)
        EXPECT_NE(window->levelImages[size_t(i)]->GetSpritePath().find(
                      n::kMilestoneLevelPrefix + std::to_string(MilestoneRewardWindow::LevelOf(i))),
                  std::string::npos);
    // The reply says seven categories but there are texts for five tabs, so the tab count stops at
    // five instead of following the number.
    framework::Send(AppFacade::Instance(), HubReplyNote::StageMapMsg0401, 7);
    Pump(1);
    ASSERT_EQ(window->tabButtons.size(), 5u) << "five tab texts";
    // The buttons exist one frame after the reply; their labels get extra frames before sprite,
    // colour and position are checked.
    Pump(2);
    for (const auto& tab : window->tabButtons) {
        EXPECT_EQ(tab->spriteName, n::kMilestoneTabSprite);
        EXPECT_EQ(tab->labelColor, engine::Color(0, 0, 0, 1));
        ASSERT_TRUE(tab->label);
        EXPECT_EQ(tab->label->transform()->localPosition(), engine::Vector3(5, -3, 0)) << "labels aligned";
    }
    // The note carries the tab's index, while the window keeps and sends the category number:
    // index 1 becomes category 2.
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
    // Bundles arrive over a varying number of frames, so the loop stops as soon as the three
    // sprite groups are valid and gives up after 100 frames. The check after it turns a timeout
    // into a failure.
    for (int frame = 0;
         frame < 100 && !(shown(window->slotSprites) && shown(window->levelImages) && shown(window->decorations));
         ++frame)
        PumpLoads(1);
    EXPECT_TRUE(shown(window->slotSprites) && shown(window->levelImages) && shown(window->decorations));
    PumpLoads(3);
    support::CompareWithGolden(GoldenDir(), "instance_milestone_window", {8, 0.01},
                               support::GoldenWriter::SoftwareOnly);
    // The claim is the pair of category and level. With 30 counted and nothing claimed, levels 12
    // and 24 are both reached, and the lower one is sent first.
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
        // The header holds two little-endian integers: the reply's id in bytes 0 to 3 and the
        // result code in bytes 4 to 7. The packet has no body, so the code alone separates an
        // accepted claim (0) from a refused one (4).
        framework::WriteInt32LE(header.data(), n::kHubPlainAckReplyId);
        framework::WriteInt32LE(header.data() + 4, code);
        packet.SetHeader(header);
        framework::MessageHub::Broadcast(n::kHubPlainAckReplyId,
                                         engine::Value(framework::SharePacket(std::move(packet))));
    };
    // The proxy is not named again, but it has to be alive during the broadcasts below, as it
    // turns the hub's replies into the notes that windows listen for.
    RequestHubProxy replies;
    // Selecting the tab has already asked once or more, so the checks below compare against this
    // count and not against zero.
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
    // The handler is called directly, so the disabled button does not stop it. It does not claim
    // the selected slot 0 but looks for the first level that is reached and unclaimed: 12 is
    // claimed, 24 is within 30, so 24 is sent.
    window->ClaimClicked(nullptr);
    EXPECT_EQ(*hub.Last<std::vector<int32_t>>(HubNote::Msg0552.Name()), (std::vector<int32_t>{2, 24}));
    // The selected tab clicked again asks again and shows every slot unclaimed
    // until the state arrives.
    window->TabClicked(window->tabButtons[1]->gameObject());
    // One request came from the accepted acknowledgement and one from this click; the claim in
    // between asked for no category.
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
    // The first opening is already in the record, so the check after reopening expects exactly one
    // more than this count. No frame runs between the close and the reopening, which keeps the
    // window pointer usable.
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
    // Slot 0 stands for level 12, slot 1 for 24 and slot 3 for 48. Reaching a level includes
    // equality: 47 leaves slot 3 disabled, 48 enables it. A claimed slot is disabled and changes
    // its text to 110315, while an unreached one keeps 110314. The last row shows that a claimed
    // slot 0 does not block slot 1.
    const Case cases[] = {{47, {}, 3, false, 110314}, {48, {}, 3, true, 110314}, {48, {48}, 3, false, 110315},
                          {11, {}, 0, false, 110314}, {12, {}, 0, true, 110314}, {30, {12}, 1, true, 110314}};
    for (const Case& c : cases) {
        net::Msg0551 state;
        state.starTotal = c.counter;
        state.claimed = c.claimed;
        // The category asked for again: every slot unclaimed until its state.
        window->TabClicked(window->tabButtons[0]->gameObject());
        window->ShowState(&state);
        // The slot is clicked after the state is shown, so the button is judged by this case's
        // counter and claims. The click also enlarges the slot's picture to 1.2 in width and
        // height.
        window->SlotClicked(window->slotSprites[size_t(c.slot)]->gameObject());
        EXPECT_EQ(window->claimButton->IsEnabled(), c.enabled) << c.counter << " slot " << c.slot;
        EXPECT_EQ(window->claimButton->GetText(), framework::TextTable::GetTextById(c.text)) << c.counter;
        EXPECT_EQ(window->slotSprites[size_t(c.slot)]->transform()->localScale(), engine::Vector3(1.2f, 1.2f, 1));
    }
    struct Text {
        int32_t counter;
        const char* shown;
    };
    // The counter is padded with a zero to two digits, so 9 reads "09" and 10 stays as it is.
    for (const Text& t : {Text{9, "09"}, Text{0, "00"}, Text{10, "10"}, Text{48, "48"}})
        EXPECT_EQ(MilestoneRewardWindow::CounterText(t.counter), t.shown);
}

// A milestone's rewards are four item cells, 90 apart from the container's
// origin, filled from the reward table's rows of the category and the level;
// the previous slot's container goes first.
TEST_P(InstanceWindows, TheMilestoneRewardsAreTheTablesItemsOfTheSelectedMilestone) {
    // Only category 2 at level 24 has rows, which is what tab 1 and slot 1 select below. Two rows
    // leave out the state to show that it then reads as 0.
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
    // The handle turns false once its object is destroyed, which a plain pointer could not show.
    // Destruction is seen only after a frame, hence the pump following the click.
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
        // The window builds four cells whatever the table holds, and a cell without a row stays
        // empty. The loop must leave here, as there is neither data to read nor a fourth expected
        // entry.
        if (r == 3) {
            EXPECT_FALSE(cell->data) << "the table has three rewards here";
            continue;
        }
        ASSERT_TRUE(cell->data) << "reward " << r;
        EXPECT_EQ(cell->data->count, shown[r].count);
        EXPECT_EQ(cell->data->State, shown[r].state);
    }
    // The path takes the category and the row as given but turns the slot into its level, so slot
    // 1 appears as 24.
    EXPECT_EQ(MilestoneRewardWindow::RewardPath(2, 1, 3, n::kMilestoneRewardIdSuffix), "kind2.24.3.id");
}

// Against the development world: the milestone window's opening request
// brings the number of categories (its tabs), a category's request its
// counter, and a claim the hub's plain acknowledgement, on which the window
// asks for the category again.
TEST_P(InstanceWindowsOnTheWorld, TheMilestoneWindowShowsTheWorldsCategoriesAndRefreshesAfterAClaim) {
    std::stringstream world;
    // A script that cannot be opened adds nothing to the stream, so the check for an empty text
    // stops the test before a server starts without a world.
    world << std::ifstream(std::string(WORLD_DIR) + "/requesthub.script").rdbuf();
    ASSERT_FALSE(world.str().empty());
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    // The connection has to stand before the window opens, because opening already sends the
    // request that brings the tabs.
    Connect(server);
    auto* window = OpenWindow<MilestoneRewardWindow>(n::kInstanceMilestoneWindow);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return window->tabButtons.size() == 3u; })) << "the world's three categories";
    window->SelectTab(0);
    // The label is tested before its text is read, since this condition runs on every round of the
    // wait, including those before the label exists.
    ASSERT_TRUE(RunUntil([&] { return window->counterLabel && window->counterLabel->GetText() == "30"; }))
        << "no category state";
    EXPECT_TRUE(window->Claimed(0)) << "the world's first category has 12 claimed";
    EXPECT_FALSE(window->Claimed(1));
    window->ClaimClicked(nullptr);
    ASSERT_TRUE(server.WaitForFrame(552, [&] { Pump(); })) << "no claim";
    // The expected claim is encoded and compared byte for byte with the frame the server received.
    // Its page is the category number, 1 for tab 0, and its starTotal carries the claimed level,
    // not the counter: 12 is taken and 30 reaches 24.
    net::Msg0552 claim;
    claim.page = 1;
    claim.starTotal = 24;
    EXPECT_EQ(server.FramesOf(552)[0].payloadHex, features::test::HexOf(claim)) << "the first category's 24";
    // The first 550 frame belongs to the tab's selection, so the second one shows that the
    // acknowledgement made the window ask again.
    EXPECT_TRUE(RunUntil([&] { return server.FramesOf(550).size() == 2u; }))
        << "the acknowledgement asks for the category again";
}
