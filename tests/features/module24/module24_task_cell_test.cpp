// A task row of Module24's detail pages: its button by state and jump
// types, its title link, its limit columns, its cooldown, the jump list's
// position, the gated page types and the redraw after a claim.
#include "Module24TestFixture.h"
#include "features/module24/Module24TaskCell.h"

// The cell takes the type from the static current record and the state from the task it is given,
// so each case sets the record before SetData; the other way round the button would be drawn for
// the previous type.
TEST_F(Module24Test, ATaskButtonFollowsTheStateAndTheJumpTypes) {
    framework::TextTable::Load("110060=领取\n110061=未达成\n110062=已领取\n");
    // 1050 is both listed as a jump type and given a caption; 1027 has a caption but is not
    // listed. That difference lets the cases tell the list from the caption.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable,
        framework::Json::Deserialize(R"({"jumptypes":[1050],"1050":{"caption":"前往"},"1027":{"caption":"去"}})"));
    Module24Config::ResetForTests();
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    struct Case {
        int32_t type, state;
        const char* caption;
        bool enabled, shown;
    };
    // State 1 disables the button for 1060 but not for jump type 1050, which shows its configured
    // caption instead of the state's text. For 1027 in state 2 the caption is set and the button
    // enabled, yet its object is hidden.
    const Case cases[] = {
        {1060, 0, "领取", true, true}, {1060, 1, "未达成", false, true}, {1050, 1, "前往", true, true},
        {1050, 2, "前往", true, true}, {1027, 2, "去", true, false},
    };
    for (const Case& c : cases) {
        Module24Detail::CurrentRecord = Record(c.type);
        auto task = std::make_shared<net::Msg1109>();
        task->state = c.state;
        cell->SetData(engine::Value(task));
        EXPECT_EQ(cell->actionButton->GetText(), c.caption) << c.type << "/" << c.state;
        EXPECT_EQ(cell->actionButton->isEnabled, c.enabled) << c.type << "/" << c.state;
        EXPECT_EQ(cell->actionButton->gameObject()->activeSelf(), c.shown) << c.type << "/" << c.state;
    }
    // State 1 of a type that is no jump type: the click does nothing.
    Module24Detail::CurrentRecord = Record(1060);
    auto task = std::make_shared<net::Msg1109>();
    task->state = 1;
    cell->SetData(engine::Value(task));
    // The recorder is made after SetData and listens for both outcomes a click can have, a claim
    // and a window request, so an empty list rules out either.
    support::NotificationRecorder recorder({Module25Note::Claim.Name(), framework::kWindowOpen.Name()});
    cell->OnAction(nullptr);
    EXPECT_TRUE(recorder.entries.empty());
}

TEST_F(Module24Test, ATitleLinkIsTouchedWhereItsNameIsDrawn) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable, framework::Json::Deserialize(R"({"linkoffsets":{"巡山客":12}})"));
    Module24Config::ResetForTests();
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    // Type 6 with a second text: 10 x the name's offset + 450; without an
    // offset 450; any other type 400.
    const struct {
        int32_t type;
        const char *name, *second;
        float centre;
    } cases[] = {{6, "巡山客", "一区", 570}, {6, "路人", "一区", 450}, {1050, "巡山客", "一区", 400}};
    // The offset counts only for type 6: 10 * 12 + 450 = 570 for the listed name, while type 1050
    // with the same name and second text stays at 400.
    for (const auto& c : cases) {
        Module24Detail::CurrentRecord = Record(c.type);
        auto task = std::make_shared<net::Msg1109>();
        auto player = std::make_unique<net::Msg1125>();
        player->name = c.name;
        player->secondText = c.second;
        task->players.push_back(std::move(player));
        cell->SetData(engine::Value(task));
        // The touch area is the collider on the title label's own object, and its centre moves
        // along x with the name.
        auto box = cell->titleLabel->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->center().x, c.centre) << c.type << " " << c.name;
    }
}

TEST_F(Module24Test, TheLimitColumnsTakeThreeRewardsLeftAndSkipTextsOutsideTheList) {
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(1028);
    auto task = std::make_shared<net::Msg1109>();
    // The reward's item id serves here as a 1-based index into the configured limit texts, so 1 is
    // the first text and 9 and 0 fall outside the list of two.
    for (int32_t text : {1, 2, 1, 9, 0}) task->rewards.push_back(Reward(text));  // 9 and 0: no such text
    cell->SetData(engine::Value(task));
    const std::string sep = n::kModule24PeriodSeparator;
    // The number before the slash is the reward's place, not its text index: 1, 2, 1 becomes 1/,
    // 2/, 3/. A row without a text keeps its number, and a separator follows every row except the
    // last, so the left column ends with one and the right does not.
    EXPECT_EQ(cell->limitLeft->GetText(), "1/甲" + sep + "2/乙" + sep + "3/甲" + sep);
    EXPECT_EQ(cell->limitRight->GetText(), "4/" + sep + "5/");
}

TEST_F(Module24Test, TheCooldownOfTheCarrierTypeShowsTheWholeSecondsLeft) {
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(10004);
    auto task = std::make_shared<net::Msg1109>();
    task->state = 0;
    cell->SetData(engine::Value(task));
    // The caption is read back from the button instead of being written out, so the checks below
    // do not depend on which text the table gives.
    const std::string caption = cell->actionButton->GetText();
    // Cooldown is static and so shared by all cells; it is put to 0 before each tick so that what
    // an earlier step left there does not decide the result.
    Module24TaskCell::Cooldown = 0;
    cell->Refresh();
    cell->CooldownTick();
    EXPECT_EQ(cell->actionButton->GetText(), caption + "(30)");
    EXPECT_FALSE(cell->actionButton->isEnabled);
    Module24TaskCell::Cooldown = 0;
    // With a hundredth of a second left the tick ends the wait: the bare caption returns, without
    // a "(0)", and the button can be pressed again.
    cell->remaining = 0.01f;
    cell->CooldownTick();
    EXPECT_EQ(cell->actionButton->GetText(), caption);
    EXPECT_TRUE(cell->actionButton->isEnabled);
    Module24TaskCell::Cooldown = 0;
}

TEST_F(Module24Test, TheJumpListPositionComesFromTheServerAndIsChecked) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable, framework::Json::Deserialize(R"({"1050":{"action":"Module42Window"}})"));
    Module24Config::ResetForTests();
    ui::GameGlobals::SetFeatureOpen(n::kModule24Module42Window, true);
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(1050);
    // The order of the pairs matters. Position 2 sets the selection, 9 and 0 must leave that value
    // standing, and 5 then replaces it; with 9 first there would be no earlier selection to keep.
    for (auto [value, expected] :
         {std::pair<int64_t, int32_t>{2, 100000034}, {9, 100000034}, {0, 100000034}, {5, 100000030}}) {
        auto task = std::make_shared<net::Msg1109>();
        task->state = 2;
        task->values = {value};
        cell->SetData(engine::Value(task));
        // A new recorder for each click keeps the count at one; the window is requested even when
        // the position is out of range.
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        cell->OnAction(nullptr);
        // The window's selection; outside 1-5: left as it was.
        EXPECT_EQ(Module42Window::SelectedId, expected) << value;
        EXPECT_EQ(recorder.entries.size(), 1u) << value;
    }
    // The selection is static and would otherwise carry over into later tests.
    Module42Window::SelectedId = Module42Window::kNoSelection;
}

// Types 1022, 1023, 1029 and 1030 go to the paged window's page only when
// that page's own feature is open; type 1040 needs Module04's window and
// opens it on its fourth tab.
TEST_F(Module24Test, PagedAndTabTypesAreGatedByTheirOwnFeatures) {
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule24ConfigTable,
        framework::Json::Deserialize(R"({"1022":{"action":"Module73Window"},"1030":{"action":"Module73Window"},)"
                                     R"("1040":{"action":"Module04Window"}})"));
    Module24Config::ResetForTests();
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    struct Case {
        int32_t type;
        std::vector<const char*> open;
        bool opens;
        int32_t page, tab;
    };
    // The page is written even when the gate stops the opening, as the first and third cases show
    // with pages 1 and 5. The feature of page 1 does not open page 5.
    const Case cases[] = {
        {1022, {"Module73Window"}, false, 1, 0},
        {1022, {"Module73Window", n::kModule24PageFeature1}, true, 1, 0},
        {1030, {"Module73Window", n::kModule24PageFeature1}, false, 5, 0},
        {1030, {"Module73Window", n::kModule24PageFeature5}, true, 5, 0},
        {1040, {"Module04Window"}, true, 0, 3},
    };
    for (const Case& c : cases) {
        // Features opened for one case must not let the next one through, so all are reset first.
        ui::GameGlobals::ResetOpenFeatures();
        for (const char* f : c.open) ui::GameGlobals::SetFeatureOpen(f, true);
        // Both statics start from 0, so a 0 afterwards means that the click did not write them.
        FeatureJumpDispatcher::pagedWindowPage = 0;
        Module04Start::InitialTabIndex = 0;
        Module24Detail::CurrentRecord = Record(c.type);
        auto task = std::make_shared<net::Msg1109>();
        task->state = 2;
        cell->SetData(engine::Value(task));
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        cell->OnAction(nullptr);
        // Before it opens, the guide closes what it holds open (more requests).
        const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        EXPECT_EQ(request != nullptr, c.opens) << c.type;
        if (request && c.opens) EXPECT_EQ(request->windowName, c.type == 1040 ? "Module04Window" : "Module73Window");
        EXPECT_EQ(FeatureJumpDispatcher::pagedWindowPage, c.page) << c.type;
        EXPECT_EQ(Module04Start::InitialTabIndex, c.tab) << c.type;
    }
    Module04Start::InitialTabIndex = 0;
    FeatureJumpDispatcher::pagedWindowRequested = false;
}

// A claim runs the cell's own redraw a tenth of a second later by name.
TEST_F(Module24Test, AClaimRedrawsTheButtonByNameAfterATenthOfASecond) {
    RegisterModule24Windows();
    framework::TextTable::Load("110060=领取\n110061=未达成\n");
    auto cell = Built<Module24TaskCell>(ui::UIRoots::UIRoot());
    Module24Detail::CurrentRecord = Record(1060);
    auto task = std::make_shared<net::Msg1109>();
    task->state = 0;
    cell->SetData(engine::Value(task));
    support::NotificationRecorder recorder({Module25Note::Claim.Name()});
    cell->OnAction(nullptr);
    // The claim goes out within the click itself; only the redraw is delayed.
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_TRUE(cell->IsInvoking(Module24TaskCell::kAfterClaimMethod));
    // The cell and the test share this task, so the delayed redraw sees the new state without
    // another SetData.
    task->state = 1;  // the step has changed meanwhile
    // Six steps are enough for the delay to pass. The call is then no longer pending, so it ran
    // once and does not repeat.
    engine::test::Step(6);
    EXPECT_FALSE(cell->IsInvoking(Module24TaskCell::kAfterClaimMethod));
    EXPECT_EQ(cell->actionButton->GetText(), "未达成");
    EXPECT_FALSE(cell->actionButton->isEnabled);
}
