// Module56's rules: where the board's cells sit, what skipping the refill
// costs (a step of 0 seconds included), the spin's stop (also for a target
// the pictures do not have), turns that must end (changing cells that
// change into themselves or cannot change, forward and back cells that send
// the token between them, jumps of no cells, kinds the board does not know)
// and a jump back past the first cell, and the reward popup's confirm,
// which closes the window without opening it.
#include "features/module56/Module56.h"

#include <limits>

#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "features/module56/Module56Names.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1062.h"

using namespace features;

namespace {

TEST(Module56Board, CellsRunAnticlockwiseAroundTheRectangle) {
    struct Case {
        int32_t cell;
        float x, y;
    };
    // Along the bottom the cells stand 82 apart (cell 10: -458 + 10 * 82 = 362), up the right side
    // 89 apart (cell 16: -205 + 5 * 89 = 240). The left side starts at 239 rather than 240 and
    // comes down to 239 - 4 * 89 = -117 at cell 31. The indices just outside the board, 32 and -1,
    // give the origin.
    const Case cases[] = {{0, -458, -205}, {10, 362, -205}, {11, 444, -205},  {16, 444, 240}, {17, 362, 240},
                          {26, -376, 240}, {27, -458, 239}, {31, -458, -117}, {32, 0, 0},     {-1, 0, 0}};
    for (const Case& c : cases) {
        const engine::Vector2 p = Module56BoardView::CellPosition(c.cell);
        EXPECT_EQ(p.x, c.x) << "cell " << c.cell;
        EXPECT_EQ(p.y, c.y) << "cell " << c.cell;
    }
}

TEST(Module56Board, RecordsKeepTheirOrderValuesAndItemsAfterTheListIsGone) {
    net::MessageList<net::Msg1062> list;
    for (int32_t i = 0; i < 3; ++i) {
        auto m = std::make_unique<net::Msg1062>();
        m->kind = i + 1;
        m->value = 10 * i;
        m->extra = -i;
        // The item and its details are written without being created here, so a new Msg1062 must
        // already own both.
        m->item->index = i;
        m->item->itemId = 200001 + i;
        m->item->amount = 5 + i;
        m->item->details->starLevel = 7 * i;
        list.push_back(std::move(m));
    }
    // Declared outside the block so that it outlives the record list. The messages in `list` stay
    // alive to the end of the test; it is the records that are gone by the last checks.
    std::shared_ptr<ItemGroupEntry> lastItem;
    {
        const Module56RecordList records = Module56Proxy::ToRecordList(list);
        // An ASSERT, since the loop below indexes three records and a short list must stop the
        // test first.
        ASSERT_EQ(records.size(), 3u);
        for (int32_t i = 0; i < 3; ++i) {
            const Module56RewardRecord& r = *records[size_t(i)];
            EXPECT_EQ(r.Kind, i + 1);
            EXPECT_EQ(r.Value, 10 * i);
            EXPECT_EQ(r.Extra, -i);
            ASSERT_TRUE(r.Item);
            EXPECT_EQ(r.Item->id, std::to_string(200001 + i));
            EXPECT_EQ(r.Item->index, i);
            EXPECT_EQ(r.Item->amount, 5 + i);
            ASSERT_TRUE(r.Item->details);
            EXPECT_EQ(r.Item->details->first, 7 * i);
        }
        lastItem = records[2]->Item;
    }
    // An item kept past its records still holds its values and details.
    EXPECT_EQ(lastItem->id, "200003");
    ASSERT_TRUE(lastItem->details);
    EXPECT_EQ(lastItem->details->first, 14);
}

TEST(Module56Board, SkipCostIsTheWholeStepsLeftTimesTheStepCost) {
    struct Case {
        int32_t seconds, step, perStep, cost;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    // In the last row the plain product is ten times the int32 limit, so the cost has to be
    // clamped before it is narrowed to int32.
    const Case cases[] = {
        {3599, 600, 10, 60},  // ceil(5.998) = 6 steps
        {61, 60, 5, 10},      // a second over one step is two
        {600, 600, 10, 10},   // exactly one step
        {100, 0, 5, 0},       // no step length: no cost, not the int32 limit
        {100, -60, 5, 0},     // nor a negative one
        {-1, 600, 10, 0},     // no refill
        {max, 1, 10, max},    // saturates
    };
    for (const Case& c : cases)
        EXPECT_EQ(Module56Data::ComputeSkipCost(c.seconds, c.step, c.perStep), c.cost)
            << c.seconds << " s at " << c.step << " s a step, " << c.perStep << " each";
}

// Module56Data is static and would carry one test's state into the next, so it is reset both
// before and after each test.
class Module56ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        test::ClearItemModuleConnection();
        framework::TextTable::ResetForTests();
        Module56Data::ResetForTests();
        RegisterModule56();
    }
    void TearDown() override {
        Module56Data::ResetForTests();
        test::ClearItemModuleConnection();
        engine::test::Shutdown();
    }
};

TEST_F(Module56ViewTest, TheSpinStopsOnItsTargetAndOnTheThirdPictureForAnyOther) {
    struct Case {
        std::optional<int32_t> target;
        int32_t stopStep;  // 0: still running after six seconds
    };
    // Targets 0 to 2 stop at step 16 + target. Targets 3 and -2 stop at 18, the step of target 2.
    // With no target set the spin keeps running, since it has nothing to stop on.
    const Case cases[] = {{0, 16}, {1, 17}, {2, 18}, {3, 18}, {-2, 18}, {std::nullopt, 0}};
    for (const Case& c : cases) {
        // Made anew for each case, so a stop heard in an earlier case cannot end this one's loop.
        test::NotificationRecorder stopped({Module56Note::SpinStopped.Name()});
        auto view = engine::GameObject::Create("Spin")->AddComponent<Module56SpinView>();
        engine::test::Step();
        if (c.target) view->SetTarget(*c.target);
        view->OnSpinClicked(nullptr);
        view->OnSpinClicked(nullptr);  // a second tap does nothing
        int32_t stopAt = 0;
        // 180 frames are the six seconds, 30 frames a second. Steps is read in the first frame
        // that has the note, before the view can run on.
        for (int32_t frame = 0; frame < 180 && stopAt == 0; ++frame) {
            engine::test::Step();
            if (!stopped.entries.empty()) stopAt = view->Steps;
        }
        EXPECT_EQ(stopAt, c.stopStep) << "target " << c.target.value_or(-99);
        engine::Object::Destroy(view->gameObject());
        engine::test::Step();
    }
}

// A board on a 32-cell record list whose cells are all kind 1 (a plain
// cell) but those a case sets; turns run until the draw is free again.
class Module56TurnTest : public Module56ViewTest {
protected:
    void SetUp() override {
        Module56ViewTest::SetUp();
        Start();
    }
    // A fresh state and board.
    void Start() {
        // The handle is empty on the call from SetUp; later calls replace the board of the case
        // before. The old board goes before the data is reset, and the new one is created only
        // when its records, lap limit and rewards are in place.
        if (board_) engine::Object::Destroy(board_->gameObject());
        engine::test::Step();
        Module56Data::ResetForTests();
        for (int32_t i = 0; i < Module56BoardView::kCells; ++i) {
            auto r = std::make_shared<Module56RewardRecord>();
            r->Kind = 1;
            Module56Data::RecordsA.push_back(r);
        }
        Module56Data::LapLimit = 9;
        Module56Data::Rewards.emplace();
        board_ = engine::GameObject::Create("Board")->AddComponent<Module56BoardView>();
        engine::test::Step(2);
    }
    // Changes the record in place without telling the board, which is refreshed at the start of
    // Turn. The cell must be 0 to 31, as the index is not checked.
    void Set(int32_t cell, int32_t kind, int32_t value, int32_t extra = 0) {
        auto& r = *Module56Data::RecordsA[size_t(cell)];
        r.Kind = kind;
        r.Value = value;
        r.Extra = extra;
    }
    // Rolls `roll` from the cell; true when the turn ended within a minute.
    bool Turn(int32_t from, int32_t roll) {
        // DrawKey holds the token's cell: the start goes in here, and the tests read the landing
        // cell from it afterwards.
        Module56Data::DrawKey = from;
        board_->RefreshBoard();
        // The result is handed straight to the board with no request sent, so the pending flag is
        // raised by hand. The turn's end is seen by the board clearing it.
        Module56Data::RequestPending = true;
        board_->OnRollResult(Module56DrawResult{0, roll, -1, 4});
        // The frame limit turns a turn that would go round for ever into a false return instead of
        // a hanging test.
        for (int32_t frame = 0; frame < 1800; ++frame) {
            engine::test::Step();
            if (!Module56Data::RequestPending) {
                // Another 30 frames run after the flag clears, so the callers check a state that
                // has stayed put.
                engine::test::Step(30);
                return true;
            }
        }
        return false;
    }
    engine::Handle<Module56BoardView> board_;
};

TEST_F(Module56TurnTest, EveryLandingEndsTheTurn) {
    struct Case {
        const char* what;
        std::vector<std::array<int32_t, 4>> cells;  // cell, kind, value, extra
        int32_t from, roll, lands;
    };
    // Kind 4 jumps forward and kind 5 back by the value; kind 9 turns into the kind in extra.
    // Facing cells: 2 + 3 = 5, forward to 8, back to 5, where the used jump no longer fires. Past
    // the first cell: 0 + 2 = 2, then 2 - 5 = -3, which is cell 29 of 32. Change into a jump: 2 +
    // 3 = 5 becomes kind 4 and goes on to 7.
    const Case cases[] = {
        {"a changing cell that changes into itself", {{5, 9, 0, 9}}, 2, 3, 5},
        {"a changing cell into a kind the board does not know", {{5, 9, 0, 12}}, 2, 3, 5},
        {"a changing last cell (it never changes)", {{31, 9, 2, 4}}, 28, 3, 31},
        {"a kind the board does not know", {{6, 13, 1, 0}}, 2, 4, 6},
        {"a forward cell of no cells", {{4, 4, 0, 0}}, 2, 2, 4},
        {"a forward and a back cell facing each other", {{5, 4, 3, 0}, {8, 5, 3, 0}}, 2, 3, 5},
        {"a back cell past the first cell comes round from the last", {{2, 5, 5, 0}}, 0, 2, 29},
        {"a changing cell into a forward jump", {{5, 9, 2, 4}}, 2, 3, 7},
    };
    for (const Case& c : cases) {
        // A turn can rewrite the records it lands on, so each case needs a fresh list, and its
        // cells must be set after this call.
        Start();
        for (const auto& cell : c.cells) Set(cell[0], cell[1], cell[2], cell[3]);
        EXPECT_TRUE(Turn(c.from, c.roll)) << c.what << ": the turn never ended";
        EXPECT_EQ(Module56Data::DrawKey, c.lands) << c.what;
        EXPECT_EQ(Module56Data::FreeDraws, 4) << c.what;
    }
}

TEST_F(Module56TurnTest, AChangedJumpCellIsUsedOnceTheJumpHasLanded) {
    test::NoticeLog notices;
    framework::TextTable::Load("102715=掷出{0}点\n102716=前进{0}格\n102719=变化\n");
    Set(5, 9, 2, 4);
    ASSERT_TRUE(Turn(2, 3));
    EXPECT_EQ(Module56Data::DrawKey, 7);
    // The cell went from kind 9 to 4 for the jump and is 3 once the token has landed, so a later
    // landing here does not jump again.
    EXPECT_EQ(Module56Data::RecordsA[5]->Kind, 3);
    EXPECT_EQ(board_->pendingCell, -1);
    // The jump is walked like a roll of its own, so the roll text comes a second time, with the
    // jump's 2 cells.
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"掷出3点", "变化", "前进2格", "掷出2点"}));
}

TEST_F(Module56TurnTest, AWalkPastTheStartWaitsOnItForTheNextBoard) {
    test::NotificationRecorder spins({Module56Note::Spin.Name()});
    // From 30 a roll of 3 goes over 31 and 0 to 1, so one step is left when the token reaches the
    // start. Turn() is not used here because it waits for the turn's end, and this turn halts
    // halfway.
    Module56Data::DrawKey = 30;
    board_->RefreshBoard();
    Module56Data::RequestPending = true;
    board_->OnRollResult(Module56DrawResult{0, 3, -1, 4});
    for (int32_t frame = 0; frame < 600 && spins.entries.empty(); ++frame) engine::test::Step();
    ASSERT_EQ(spins.entries.size(), 1u) << "passing the start asks for the next board";
    EXPECT_EQ(*spins.Last<int32_t>(Module56Note::Spin.Name()), 2);
    EXPECT_TRUE(Module56Data::RefreshOnly);
    EXPECT_EQ(board_->lastStep.z, 0.0f) << "the walk stops on the start";
    // Four more seconds show that the walk does not resume by itself and that the request for the
    // board is not repeated.
    engine::test::Step(120);
    EXPECT_TRUE(Module56Data::RequestPending) << "the turn waits for the board";
    EXPECT_EQ(spins.entries.size(), 1u);

    // Called by hand in place of a new board arriving; the records stay the same. It clears
    // RefreshOnly at once, and the remaining step is walked in the frames that follow.
    board_->OnBoardChanged();
    EXPECT_FALSE(Module56Data::RefreshOnly);
    for (int32_t frame = 0; frame < 600 && Module56Data::RequestPending; ++frame) engine::test::Step();
    EXPECT_FALSE(Module56Data::RequestPending);
    EXPECT_EQ(Module56Data::DrawKey, 1) << "the new board takes the last step";
    EXPECT_EQ(Module56Data::FreeDraws, 4);
}

TEST_F(Module56ViewTest, ThePopupsConfirmClaimsAndClosesTheWindowWithoutOpeningIt) {
    test::NotificationRecorder sent({Module56Note::Claim.Name(), framework::kWindowOpen.Name()});
    Module56RewardPopup* popup = Module56RewardPopup::Instance();
    ASSERT_NE(popup, nullptr);
    Module56Data::Rewards.emplace();
    popup->Show();
    engine::test::Step(2);
    popup->OnConfirmClicked(nullptr);
    // The order counts: the claim goes out before the note that closes the window.
    ASSERT_EQ(sent.Names(), (std::vector<std::string>{Module56Note::Claim.Name(), framework::kWindowOpen.Name()}));
    const auto* request = sent.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, names::kModule56WindowName);
    // The close travels as a window-open note, so the name alone would not tell it from an
    // opening; the mode has to be checked too.
    EXPECT_EQ(request->mode, 2);
}

}  // namespace
