// Module56's rules: where the board's cells sit, what skipping the refill
// costs (a step of 0 seconds included), the spin's stop (also for a target
// the pictures do not have), turns that must end (changing cells that
// change into themselves or cannot change, forward and back cells that send
// the token between them, jumps of no cells, kinds the board does not know)
// and a jump back past the first cell, the rewards' stacking, flight and
// notices, the effect bundles by kind, the footprints' life and pool, and
// the reward popup's confirm, which closes the window without opening it.
#include "features/module56/Module56.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/module56/Module56Names.h"
#include "features/module75/Module75Data.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0316.h"
#include "net/messages/Msg0318.h"
#include "net/messages/Msg1062.h"
#include "tween/ArgTable.h"
#include "tween/TweenEngine.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"

using namespace features;

namespace {

// The cases take the ends of the four sides, so the spacing can be checked from them. Cells 0 to
// 10 span 820 units, 82 a cell along the bottom, and 11 to 16 span 445, 89 a cell up the right
// side. The floats are compared exactly, so a change in how positions are computed must still give
// these whole numbers.
TEST(Module56Board, CellsRunAnticlockwiseAroundTheRectangle) {
    struct Case {
        int32_t cell;
        float x, y;
    };
    // The left column starts at 239, not at the top row's 240: four cells of 89 further down, cell
    // 31 is at 239 - 356 = -117. Indices off either end, 32 and -1, give the origin and do not
    // wrap round the board.
    const Case cases[] = {{0, -458, -205}, {10, 362, -205}, {11, 444, -205},  {16, 444, 240}, {17, 362, 240},
                          {26, -376, 240}, {27, -458, 239}, {31, -458, -117}, {32, 0, 0},     {-1, 0, 0}};
    for (const Case& c : cases) {
        const engine::Vector2 p = Module56BoardView::CellPosition(c.cell);
        EXPECT_EQ(p.x, c.x) << "cell " << c.cell;
        EXPECT_EQ(p.y, c.y) << "cell " << c.cell;
    }
}

// Gives each record different numbers, so a swapped field or a shifted index shows up, then checks
// that a record's item can outlive both the record list and the messages it was read from.
TEST(Module56Board, RecordsKeepTheirOrderValuesAndItemsAfterTheListIsGone) {
    net::MessageList<net::Msg1062> list;
    for (int32_t i = 0; i < 3; ++i) {
        auto m = std::make_unique<net::Msg1062>();
        m->kind = i + 1;
        m->value = 10 * i;
        m->extra = -i;
        m->item->index = i;
        m->item->itemId = 200001 + i;
        m->item->amount = 5 + i;
        m->item->details->starLevel = 7 * i;
        list.push_back(std::move(m));
    }
    // Declared outside the block, so that it is the one thing kept when the records go out of
    // scope.
    std::shared_ptr<ItemGroupEntry> lastItem;
    {
        // The message list is moved into a temporary shared pointer. The test keeps no other hold
        // on it, so from here on the records have to keep alive whatever they still read from.
        const Module56RecordList records =
            Module56Proxy::ToRecordList(std::make_shared<const net::MessageList<net::Msg1062>>(std::move(list)));
        ASSERT_EQ(records.size(), 3u);
        for (int32_t i = 0; i < 3; ++i) {
            const Module56RewardRecord& r = *records[size_t(i)];
            EXPECT_EQ(r.Kind, i + 1);
            EXPECT_EQ(r.Value, 10 * i);
            EXPECT_EQ(r.Extra, -i);
            ASSERT_TRUE(r.Item);
            // The numeric item id becomes text on the way: the third record's 200003 reads as
            // "200003".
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

// Items and details are missing at different places, so counting them separately from the records
// would give wrong matches. Record 2 holds the second item but the first details, and record 4 the
// third item but the second details.
TEST(Module56Board, RecordsWithoutItemsOrDetailsKeepTheirOwnPlaces) {
    // Which records carry an item, and which items carry details.
    struct Case {
        bool item, details;
    };
    const Case cases[] = {{false, false}, {true, false}, {true, true}, {false, false}, {true, true}, {true, false}};
    net::MessageList<net::Msg1062> list;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto m = std::make_unique<net::Msg1062>();
        m->kind = int32_t(i) + 1;
        if (cases[i].item) {
            m->item->itemId = 300000 + int32_t(i);
            if (cases[i].details)
                m->item->details->starLevel = 5 + int32_t(i);
            else
                m->item->details.reset();
        } else {
            // A new message already comes with its item and the item's details, as the writes
            // above rely on, so a missing one has to be reset explicitly.
            m->item.reset();
        }
        list.push_back(std::move(m));
    }
    const Module56RecordList records =
        Module56Proxy::ToRecordList(std::make_shared<const net::MessageList<net::Msg1062>>(std::move(list)));
    ASSERT_EQ(records.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Module56RewardRecord& r = *records[i];
        EXPECT_EQ(r.Kind, int32_t(i) + 1) << "record " << i;
        // Asserted, not just expected, because the lines below dereference the item whenever the
        // case says there is one.
        ASSERT_EQ(bool(r.Item), cases[i].item) << "record " << i;
        if (!r.Item) continue;
        EXPECT_EQ(r.Item->id, std::to_string(300000 + i)) << "record " << i;
        ASSERT_EQ(bool(r.Item->details), cases[i].details) << "record " << i;
        if (r.Item->details) EXPECT_EQ(r.Item->details->first, 5 + int32_t(i)) << "record " << i;
    }
}

// Reads the records out of order, second before first, around a push. Reading one must neither
// disturb its neighbours nor make a second object for the same place.
TEST(Module56Board, ARecordIsMadeOnceWhenReadAndAddedRecordsFollowTheList) {
    auto list = std::make_shared<net::MessageList<net::Msg1062>>();
    for (int32_t kind : {4, 5}) {
        auto m = std::make_unique<net::Msg1062>();
        m->kind = kind;
        list->push_back(std::move(m));
    }
    // A null message still takes up a place: the size below is 3, and the record pushed later gets
    // index 3, not 2.
    list->push_back(nullptr);
    Module56RecordList records = Module56Proxy::ToRecordList(list);
    ASSERT_EQ(records.size(), 3u);
    // Held so the next read can be compared by pointer. Two reads must give the same object, or a
    // change made through one would not be seen through the other.
    const std::shared_ptr<Module56RewardRecord> second = records[1];
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Kind, 5);
    EXPECT_EQ(records[1], second) << "read again: the same record";
    EXPECT_FALSE(records[2]) << "an element left out reads as no record";
    auto added = std::make_shared<Module56RewardRecord>();
    added->Kind = 9;
    records.push_back(added);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3], added);
    EXPECT_EQ(records[0]->Kind, 4) << "the list's records are still made after a push";
    // Clearing has to drop both sorts of record, those backed by the message list and the one
    // pushed.
    records.clear();
    EXPECT_TRUE(records.empty());
}

// The cost is the seconds divided by the step length, rounded up, times the cost of a step: 61 s
// at 60 s a step is 2 steps, and 2 x 5 = 10. In the last case the product is ten times the int32
// limit, so it has to be clamped before it is narrowed; plain int32 arithmetic would overflow,
// which is undefined for signed integers.
TEST(Module56Board, SkipCostIsTheWholeStepsLeftTimesTheStepCost) {
    struct Case {
        int32_t seconds, step, perStep, cost;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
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

class Module56ViewTest : public ::testing::Test {
protected:
    // Module56Data is static and would carry over from one test to the next, so it is reset here
    // as well as in TearDown. The module is registered last, on top of the cleared state.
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

// The stop steps fit a highlight that goes round three pictures: 16 is five full rounds and one
// more, so it is on the first picture, 17 is on the second and 18 on the third. Targets 3 and -2
// match no picture and run on to 18 like target 2.
TEST_F(Module56ViewTest, TheSpinStopsOnItsTargetAndOnTheThirdPictureForAnyOther) {
    struct Case {
        std::optional<int32_t> target;
        int32_t stopStep;  // 0: still running after six seconds
    };
    const Case cases[] = {{0, 16}, {1, 17}, {2, 18}, {3, 18}, {-2, 18}, {std::nullopt, 0}};
    for (const Case& c : cases) {
        // Made anew for each case, so a stop recorded for the case before cannot end this one's
        // loop on its first frame.
        test::NotificationRecorder stopped({Module56Note::SpinStopped.Name()});
        auto view = engine::GameObject::Create("Spin")->AddComponent<Module56SpinView>();
        engine::test::Step();
        // The case without a value leaves the target unset; such a spin has to keep running
        // instead of picking a picture by itself.
        if (c.target) view->SetTarget(*c.target);
        view->OnSpinClicked(nullptr);
        view->OnSpinClicked(nullptr);  // a second tap does nothing
        int32_t stopAt = 0;
        // Runs 180 frames, six seconds at 30 frames a second, or until the stop is seen. Zero can
        // mean "not stopped" because no case expects a stop at step 0.
        for (int32_t frame = 0; frame < 180 && stopAt == 0; ++frame) {
            engine::test::Step();
            // The step count is read in the same frame in which the notification is first seen,
            // before another step could raise it.
            if (!stopped.entries.empty()) stopAt = view->Steps;
        }
        EXPECT_EQ(stopAt, c.stopStep) << "target " << c.target.value_or(-99);
        if (stopAt != 0) {
            // The one shared highlight frame stays on the picture stopped on.
            const ui::ButtonView* on = c.stopStep == 16   ? view->PictureA.get()
                                       : c.stopStep == 17 ? view->PictureB.get()
                                                          : view->PictureC.get();
            ASSERT_TRUE(Module75Helper::marker);
            EXPECT_EQ(Module75Helper::marker->transform()->parent(), on->transform());
            EXPECT_TRUE(Module75Helper::marker->gameObject()->activeSelf());
        }
        // Ends the spin that has no target as well. The frame after it lets the destruction take
        // effect before the next case builds its view.
        engine::Object::Destroy(view->gameObject());
        engine::test::Step();
    }
}

// A board on a 32-cell record list whose cells are all kind 1 (a plain
// cell) but those a case sets; turns run until the draw is free again.
class Module56TurnTest : public Module56ViewTest {
protected:
    // The base set-up has to come first, since Start builds a board of the module it registers.
    void SetUp() override {
        Module56ViewTest::SetUp();
        Start();
    }
    // A fresh state and board.
    void Start() {
        if (board_) engine::Object::Destroy(board_->gameObject());
        engine::test::Step();
        // The reset also empties the record list. Without it a second Start would append 32 more
        // records, and the cells a former case had set would still be in front.
        Module56Data::ResetForTests();
        for (int32_t i = 0; i < Module56BoardView::kCells; ++i) {
            auto r = std::make_shared<Module56RewardRecord>();
            r->Kind = 1;
            Module56Data::RecordsA.push_back(r);
        }
        Module56Data::LapLimit = 9;
        // Creates an empty reward list. The tests read it through the optional, which must hold a
        // value by then.
        Module56Data::Rewards.emplace();
        board_ = engine::GameObject::Create("Board")->AddComponent<Module56BoardView>();
        engine::test::Step(2);
    }
    // Changes the shared record in place, after the board has been built; Turn refreshes the board
    // before it rolls. The cell is not range-checked and must be 0 to 31.
    void Set(int32_t cell, int32_t kind, int32_t value, int32_t extra = 0) {
        auto& r = *Module56Data::RecordsA[size_t(cell)];
        r.Kind = kind;
        r.Value = value;
        r.Extra = extra;
    }
    // Rolls `roll` from the cell; true when the turn ended within a minute.
    bool Turn(int32_t from, int32_t roll) {
        // The refresh has to follow the new key, so that the board starts the walk from this cell
        // and not from where the last turn ended.
        Module56Data::DrawKey = from;
        board_->RefreshBoard();
        // Set by hand because no request is sent here. The loop below waits for the board to clear
        // it, and would take the turn for finished after one frame if it were not set.
        Module56Data::RequestPending = true;
        // The second value is the roll, and the last one is the number of free draws the turn has
        // to leave behind, which the tests check as 4.
        board_->OnRollResult(Module56DrawResult{0, roll, -1, 4});
        for (int32_t frame = 0; frame < 1800; ++frame) {
            engine::test::Step();
            if (!Module56Data::RequestPending) {
                // One more second, so that anything still running after the draw was freed shows
                // in what the caller checks.
                engine::test::Step(30);
                return true;
            }
        }
        return false;
    }
    engine::Handle<Module56BoardView> board_;
};

// In these cases kind 4 moves forward and kind 5 back by the cell's value, and kind 9 turns the
// cell into the kind in its extra field. The last case rolls 3 from cell 2 to cell 5, which
// becomes a forward cell of 2 and sends the token to 7. The back cell at 2 goes 5 back to -3,
// which is 29 on a board of 32. The facing pair goes 5, 8, 5 and must then stop, though cell 5
// still points forward.
TEST_F(Module56TurnTest, EveryLandingEndsTheTurn) {
    struct Case {
        const char* what;
        std::vector<std::array<int32_t, 4>> cells;  // cell, kind, value, extra
        int32_t from, roll, lands;
    };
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
        // A fresh board for each case, so that cells changed by the case before are plain again.
        Start();
        for (const auto& cell : c.cells) Set(cell[0], cell[1], cell[2], cell[3]);
        // Expected, not asserted, so a turn that hangs is reported by name and the remaining cases
        // still run.
        EXPECT_TRUE(Turn(c.from, c.roll)) << c.what << ": the turn never ended";
        EXPECT_EQ(Module56Data::DrawKey, c.lands) << c.what;
        EXPECT_EQ(Module56Data::FreeDraws, 4) << c.what;
    }
}

// Follows one cell through its kinds: 9 becomes 4 by its extra field, and the jump then leaves it
// as 3. The order of the notices shows the path: the roll of 3, the change, the jump of 2, and
// then the roll's text again with 2, as the jump's own walk is announced like a roll.
TEST_F(Module56TurnTest, AChangedJumpCellIsUsedOnceTheJumpHasLanded) {
    test::NoticeLog notices;
    framework::TextTable::Load("102715=掷出{0}点\n102716=前进{0}格\n102719=变化\n");
    Set(5, 9, 2, 4);
    ASSERT_TRUE(Turn(2, 3));
    EXPECT_EQ(Module56Data::DrawKey, 7);
    EXPECT_EQ(Module56Data::RecordsA[5]->Kind, 3);
    // -1 stands for no cell waiting to be used up; a value left here would mean the jump landed
    // without settling the cell it came from.
    EXPECT_EQ(board_->pendingCell, -1);
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"掷出3点", "变化", "前进2格", "掷出2点"}));
}

// A roll of 3 from cell 30 goes to 31, then to the start, with one step left over. The walk has to
// pause there, ask for a board once, and keep the draw locked until the board has changed.
TEST_F(Module56TurnTest, AWalkPastTheStartWaitsOnItForTheNextBoard) {
    test::NotificationRecorder spins({Module56Note::Spin.Name()});
    Module56Data::DrawKey = 30;
    board_->RefreshBoard();
    Module56Data::RequestPending = true;
    board_->OnRollResult(Module56DrawResult{0, 3, -1, 4});
    for (int32_t frame = 0; frame < 600 && spins.entries.empty(); ++frame) engine::test::Step();
    ASSERT_EQ(spins.entries.size(), 1u) << "passing the start asks for the next board";
    EXPECT_EQ(*spins.Last<int32_t>(Module56Note::Spin.Name()), 2);
    EXPECT_TRUE(Module56Data::RefreshOnly);
    EXPECT_EQ(board_->lastStep.z, 0.0f) << "the walk stops on the start";
    // Four seconds without a new board: the turn must neither go on by itself nor ask a second
    // time.
    engine::test::Step(120);
    EXPECT_TRUE(Module56Data::RequestPending) << "the turn waits for the board";
    EXPECT_EQ(spins.entries.size(), 1u);

    // Called directly in place of a board's arrival. It clears the refresh flag and lets the walk
    // take its remaining step, from 0 to 1.
    board_->OnBoardChanged();
    EXPECT_FALSE(Module56Data::RefreshOnly);
    for (int32_t frame = 0; frame < 600 && Module56Data::RequestPending; ++frame) engine::test::Step();
    EXPECT_FALSE(Module56Data::RequestPending);
    EXPECT_EQ(Module56Data::DrawKey, 1) << "the new board takes the last step";
    EXPECT_EQ(Module56Data::FreeDraws, 4);
}

// The target slot is the reward's index in the list, 92 units apart from x = -336, so index 2 is
// at -336 + 184 = -152. An id already in the list adds to its entry: the third grant leaves the
// list at two, flies to slot 0 again, and its notice names the 3 just granted, not the total of 5.
TEST_F(Module56TurnTest, RewardsStackOnTheirSlotOrFlyToTheSlotOfTheirNewIndex) {
    test::NoticeLog notices;
    framework::TextTable::Load("102720=绕圈{0}\n102721=获得{0}x{1}\n");
    struct Case {
        const char* id;
        int32_t amount, cell, slot;
        size_t rewards;
        const char* notice;
    };
    const Case cases[] = {
        {"100301", 2, 5, 0, 1, "获得药水x2"},  {"100302", 1, 31, 1, 2, "绕圈宝箱"},  // the last cell's own text
        {"100301", 3, 7, 0, 2, "获得药水x3"},                                        // stacks onto the first
        {"21039", 1, 8, 2, 3, "获得强化石x1"}, {"22001", 4, 9, 3, 4, "获得羽毛x4"},
        {"23001", 1, 10, 4, 5, "获得礼包x1"},  // beyond the four slots shown
    };
    for (const Case& c : cases) {
        board_->GrantReward(std::make_shared<ItemGroupEntry>(2, 0, c.id, c.amount, 0), c.cell);
        // No frame runs between the grants, so an earlier flight has had no time to finish. The
        // front of the registry must still be the flight of this grant.
        ASSERT_FALSE(tween::TweenEngine::Registry.empty()) << c.id;
        const auto* to = tween::TweenEngine::Registry.front()->Find("position");
        ASSERT_NE(to, nullptr);
        EXPECT_EQ(to->As<engine::Vector3>(), engine::Vector3(float(-336 + 92 * c.slot), -44, -0.1f)) << c.id;
        // Read before any frame has moved the flying cell, so this is still its starting point,
        // the cell that gave the reward.
        const engine::Vector3 from = board_->flyCell->transform()->localPosition();
        EXPECT_EQ(engine::Vector2(from.x, from.y), Module56BoardView::CellPosition(c.cell)) << c.id;
        EXPECT_EQ(Module56Data::Rewards->size(), c.rewards) << c.id;
        ASSERT_FALSE(notices.shown.empty());
        EXPECT_EQ(notices.shown.back(), c.notice);
    }
    EXPECT_EQ((*Module56Data::Rewards)[0]->count, 5);
    EXPECT_TRUE(board_->claimButton->gameObject()->activeSelf());
    // Compares pointers: a slot shows the list's own entry, so a stacked amount needs no copy to
    // be kept in step. The loop goes by the number of slots, as the list is longer by one here.
    for (size_t i = 0; i < board_->rewardCells.size(); ++i)
        EXPECT_EQ(board_->rewardCells[i]->GetData(), (*Module56Data::Rewards)[i]) << i;

    // No entry grants nothing and says nothing.
    const size_t shown = notices.shown.size();
    board_->GrantReward(nullptr, 5);
    EXPECT_EQ(Module56Data::Rewards->size(), 5u);
    EXPECT_EQ(notices.shown.size(), shown);

    // Emptying the list does not update the board by itself here; the refresh is what hides the
    // claim button and clears the slots.
    Module56Data::Rewards->clear();
    board_->RefreshRewardCells();
    EXPECT_FALSE(board_->claimButton->gameObject()->activeSelf());
    EXPECT_FALSE(board_->rewardCells[0]->GetData());
}

TEST_F(Module56TurnTest, EffectsLoadTheirBundleByKind) {
    struct Case {
        int32_t kind;
        const char* bundle;
    };
    const Case cases[] = {{6, names::kModule56EffectA},
                          {7, names::kModule56EffectB},
                          {0, names::kModule56EffectC},
                          {9, names::kModule56EffectC}};
    auto& loader = framework::ResourceLoader::Instance();
    for (const Case& c : cases) {
        // Kinds 0 and 9 ask for the same bundle, so without this reset the request of the first
        // would pass for that of the second.
        loader.Reset();
        board_->PlayEffect(false, c.kind);
        const std::string path = framework::AssetPaths::BundlePath(c.bundle, names::kModule56EffectFolder);
        // A request may still be queued or may already have started loading, so both places are
        // searched.
        const bool asked =
            loader.queued().count(path) != 0 || std::any_of(loader.loading().begin(), loader.loading().end(),
                                                            [&](const auto& r) { return r && r->path() == path; });
        EXPECT_TRUE(asked) << "kind " << c.kind;
    }
    // Drops the requests still pending, so that none of them outlasts the test.
    loader.Reset();
}

// The load's user data is the kind: its text picks the asset of the
// loaded bundle (6 the first effect's, 7 the second's, others the third's).
TEST_F(Module56TurnTest, ALoadedEffectTakesTheAssetOfItsKind) {
    struct Case {
        int32_t kind;
        const char* bundle;
        bool placed;
    };
    const Case cases[] = {{6, names::kModule56EffectA, true},
                          {7, names::kModule56EffectB, true},
                          {9, names::kModule56EffectC, true},
                          // The kind, not the bundle, names the asset.
                          {6, names::kModule56EffectC, false}};
    // The bundle is read from the development data and handed straight to the load callback, so
    // the loader's queue plays no part. In the last case kind 6 looks for its asset in the third
    // effect's bundle, finds none, and must leave no effect behind.
    for (const Case& c : cases) {
        framework::LoadParam loaded;
        loaded.path = framework::AssetPaths::BundlePath(c.bundle, names::kModule56EffectFolder);
        std::string error;
        loaded.bundle = engine::AssetBundle::LoadFromFile(std::filesystem::path(DEVDATA_DIR) / "res" /
                                                              names::kModule56EffectFolder /
                                                              (std::string(c.bundle) + ".iphone.assetbundle"),
                                                          &error);
        ASSERT_TRUE(loaded.bundle) << error;
        loaded.userData = engine::Value(c.kind);
        board_->OnEffectLoaded(loaded);
        EXPECT_EQ(bool(board_->effect), c.placed) << "kind " << c.kind << " from " << c.bundle;
        if (board_->effect) EXPECT_EQ(board_->effect->name(), names::kModule56EffectObject);
        // Called with true between the cases, so that the last one, which expects no effect, does
        // not find the one the third case placed.
        board_->PlayEffect(true, 0);
    }
}

// The ticks are called by hand and no frames run, so the count is exact. Both footprints are
// dropped before the first tick and are due at the 20th, but a tick retires just one, so the
// second goes at the 21st.
TEST_F(Module56TurnTest, FootprintsStayTwentyTicksAndOneRetiresATick) {
    for (int32_t outside : {-1, 32}) board_->DropFootprint(outside);
    EXPECT_TRUE(board_->footprints.empty()) << "no footprint off the board";

    board_->DropFootprint(3);
    board_->DropFootprint(4);
    ASSERT_EQ(board_->footprints.size(), 2u);
    // A copy of the handle, kept so that the sprite can still be recognised after it has left the
    // list.
    const auto first = board_->footprints[0];
    const engine::Vector3 at = first->transform()->localPosition();
    EXPECT_EQ(engine::Vector2(at.x, at.y), Module56BoardView::CellPosition(3));
    for (int32_t tick = 1; tick < 20; ++tick) board_->FootprintTick();
    EXPECT_EQ(board_->footprints.size(), 2u) << "19 ticks: both still shown";
    board_->FootprintTick();
    ASSERT_EQ(board_->footprints.size(), 1u) << "the 20th tick (2.0 s) retires the first";
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(board_->footprintPool.size(), 1u);
    // Retiring a footprint does not lower this count: it stays at 2 with one shown and one in the
    // pool.
    EXPECT_EQ(board_->footprintCount, 2);
    board_->FootprintTick();
    EXPECT_TRUE(board_->footprints.empty()) << "the second waited one tick for its turn";

    // The pool now holds both sprites in the order they retired. The drop takes the oldest one,
    // and has to switch it on again because retiring switched it off.
    board_->DropFootprint(10);
    ASSERT_EQ(board_->footprints.size(), 1u);
    EXPECT_EQ(board_->footprints[0], first) << "the pool's first sprite is used again";
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

// The close goes out on the same note as an open; what sets it apart is the request's mode, 2 here
// against the 0 of the proxy's opening. The claim has to be sent before it.
TEST_F(Module56ViewTest, ThePopupsConfirmClaimsAndClosesTheWindowWithoutOpeningIt) {
    test::NotificationRecorder sent({Module56Note::Claim.Name(), framework::kWindowOpen.Name()});
    Module56RewardPopup* popup = Module56RewardPopup::Instance();
    ASSERT_NE(popup, nullptr);
    Module56Data::Rewards.emplace();
    popup->Show();
    engine::test::Step(2);
    // Counted after two frames and again two frames after the second show, so that parts being
    // replaced have had time to go. Parts that piled up would raise the count.
    const int32_t parts = popup->transform()->childCount();
    popup->Show();
    engine::test::Step(2);
    EXPECT_EQ(popup->transform()->childCount(), parts) << "a second show builds its parts in place of the first's";
    popup->OnConfirmClicked(nullptr);
    ASSERT_EQ(sent.Names(), (std::vector<std::string>{Module56Note::Claim.Name(), framework::kWindowOpen.Name()}));
    const auto* request = sent.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->windowName, names::kModule56WindowName);
    EXPECT_EQ(request->mode, 2);
}

}  // namespace

// The proxy's state messages: the full state asks the spin view for its
// target in phase 1, opens the window on its board in any other phase, and
// only refreshes the open window while a refresh is asked for; it frees the
// board's buttons only when it brings records. A draw result uses a free
// draw, never going below none.
class Module56ProxyTest : public ::testing::Test {
protected:
    // The facade is reset along with the engine and the data, so that nothing registered on it by
    // another test receives or answers the notes recorded here.
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        Module56Data::ResetForTests();
    }
    void TearDown() override {
        Module56Data::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Serializes the message, so the handlers are given encoded bytes and have to decode them,
    // which puts the message's fields through the encoder as well. Each call makes a packet of its
    // own.
    template <class M>
    static framework::NetPacket PacketOf(M& m) {
        framework::NetPacket packet;
        packet.SetPayload(framework::MessageEncoder::Serialize(m));
        return packet;
    }
};

TEST_F(Module56ProxyTest, TheFullStateFollowsThePhaseAndTheRefreshFlag) {
    struct Case {
        const char* what;
        int32_t phase;
        bool refreshOnly, withRecord, busyBefore;
        std::string sent;
        int32_t phaseAfter;
        bool busyAfter;
    };
    // The refresh flag outranks the phase: the last case is in phase 1 too, yet it sends no target
    // and stays in phase 1, while the first moves on to 2. The first also stays busy, as it is the
    // one that brings no record.
    const Case cases[] = {
        {"the spin's target", 1, false, false, true, names::kModule56SpinTargetNote, 2, true},
        {"the board opens", 2, false, true, true, framework::kWindowOpen.Name(), 2, false},
        {"a refresh only", 1, true, true, true, names::kModule56DataRefreshedNote, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Module56Data::ResetForTests();
        Module56Data::Phase = c.phase;
        Module56Data::RefreshOnly = c.refreshOnly;
        Module56Data::Busy = c.busyBefore;
        net::Msg0318 m;
        m.spinResult = 2;
        m.freeDraws = 3;
        if (c.withRecord) {
            auto record = std::make_unique<net::Msg1062>();
            record->kind = 1;
            m.recordsB.push_back(std::move(record));
        }
        support::NotificationRecorder recorder(
            {names::kModule56SpinTargetNote, framework::kWindowOpen.Name(), names::kModule56DataRefreshedNote});
        Module56Proxy proxy;
        proxy.OnFullState(PacketOf(m));
        // Compares the whole list of names, so a second note sent beside the expected one fails
        // the case too.
        ASSERT_EQ(recorder.Names(), std::vector<std::string>{c.sent});
        if (c.phase == 1 && !c.refreshOnly) EXPECT_EQ(*recorder.Last<int32_t>(c.sent), 2) << "the spin's result";
        // The lookup gives a request just for the case that opens the window; for the others this
        // block is skipped.
        if (const auto* open = recorder.Last<framework::WindowOpenRequest>(c.sent)) {
            EXPECT_EQ(open->windowName, names::kModule56WindowName);
            EXPECT_EQ(open->openArgument, 1);
            EXPECT_EQ(open->mode, 0);
        }
        EXPECT_EQ(Module56Data::Phase, c.phaseAfter);
        EXPECT_EQ(Module56Data::Busy, c.busyAfter);
        EXPECT_EQ(Module56Data::FreeDraws, 3);
    }
}

// The same result is handled twice with one free draw left: the first takes it from 1 to 0, and
// the second must leave it at 0, not -1. The counters are set to the message's values, not added
// up, so they still read 2 and 5.
TEST_F(Module56ProxyTest, TwoDrawResultsFromOneFreeDrawLeaveNone) {
    Module56Data::FreeDraws = 1;
    net::Msg0316 m;
    m.value1 = 4;
    m.counterA = 2;
    m.counterB = 5;
    support::NotificationRecorder recorder({names::kModule56DrawResultNote});
    Module56Proxy proxy;
    proxy.OnDrawResult(PacketOf(m));
    proxy.OnDrawResult(PacketOf(m));
    EXPECT_EQ(Module56Data::FreeDraws, 0);
    EXPECT_EQ(Module56Data::CounterA, 2);
    EXPECT_EQ(Module56Data::CounterB, 5);
    // The second result is announced like the first, even though there was no free draw left for
    // it to use.
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.Last<Module56DrawResult>(names::kModule56DrawResultNote)->Value1, 4);
}
