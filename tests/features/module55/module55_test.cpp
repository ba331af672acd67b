// Module55's rules: the prize ring's draw (32 steps a draw from where the
// last stopped, however many draws went before; items whose ring index is
// out of range stay off the ring), the winners records and notices, the
// refresh that rebuilds only at draw limit 5, the cost panel's slots for the
// starting and the missing cost pairs, and the board's escaped names.
#include "features/module55/Module55.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/items/ItemCatalog.h"
#include "features/module55/Module55Names.h"
#include "features/module55/Module55Window.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0505.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1047.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/RebuildWidget.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Puts items, results, rewards and cost pairs straight into Module55Data, then refreshes a view or
// ticks a draw to its end and checks what the view and that data hold afterwards. Module55Data is
// static and shared by the ring, the cost panel, the board and the proxy, so the fixture resets it
// around each test. The ring's tests fill Items before Refresh, which builds the cells, then call
// StartDraw and tick the main channel, since the run advances on those ticks. The last test feeds
// a serialised reply to the proxy instead.
Module55Item Item(const char* id, int32_t ringIndex, int32_t count = 1) {
    auto item = std::make_shared<framework::ItemData>();
    item->IdText = id;
    item->Index = ringIndex;
    item->count = count;
    item->itemName = std::string("item") + id;
    return item;
}

// Gives each test an engine, a UI root, a text table and a local player, and clears the static
// state again afterwards.
class Module55Test : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        RegisterModule55();
        framework::EventChannels::ClearAll();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        // The texts are short markers, so an expectation such as "NONE" or "L1" shows which entry
        // the view picked.
        framework::TextTable::Load("101201=L{0}\n101202=FREE\n101214=NONE\n101215=W{0}\n101223=GOT\n");
        // Holds the one item the board test names in its records, 100301.
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable,
            framework::Json::Deserialize(R"({"100301": {"name": "剑", "quality": 2, "type": 3}})"));
        // Reset also puts back the seven empty cost pairs, which the cost tests take as their
        // starting point.
        Module55Data::Reset();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
        // This is the name the ring writes into a record for the player's own reward.
        framework::DataManager::Instance().LocalPlayer->ExtraText = "me";
        root_ = uikit::UITools::CreateUI(false);
    }
    void TearDown() override {
        Module55Data::Reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    // Adds a view under the root and runs one engine frame before handing it out. The pointer does
    // not own the view, so it must not be used after the root is gone.
    template <class V>
    V* View() {
        auto view = ui::UIFactory::AddChildComponent<V>(root_->gameObject(), 0, 0, 0);
        engine::test::Step(1);
        return view.get();
    }
    // Ticks the main channel until the ring's run ends; the ticks it took
    // (the listener first fires on the tick after the one that sees it:
    // 32 steps and the stop are 34 ticks).
    static int32_t RunToStop(Module55PrizeRing* ring, std::vector<int32_t>* visited = nullptr) {
        auto channel = framework::EventChannels::Get(framework::kMainChannelName);
        for (int32_t tick = 1; tick <= 500; ++tick) {
            // The index is read before the tick so that a step can be told from a tick that moved
            // nothing.
            const int32_t before = ring->highlightIndex;
            channel->Tick();
            // In a first draw, tick 1 adds nothing, ticks 2 to 33 add one index each and tick 34
            // ends the run, which leaves 32 entries. Checking Running() keeps the stopping tick
            // out of the list.
            if (visited && ring->Running() && ring->highlightIndex != before) visited->push_back(ring->highlightIndex);
            if (!ring->Running()) return tick;
        }
        // The 500-tick bound turns a run that does not end into a failed comparison instead of a
        // hang; the longest run expected in these tests is 125 ticks.
        return -1;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    // As a member it is in place before SetUp and outlives TearDown, so the views have the catalog
    // for the whole test.
    engine::ScopedService<ui::IItemCatalog> catalog_{&TheItemCatalogService()};
};

}  // namespace

TEST_F(Module55Test, EveryDrawRaisesTheStopCountByThirtyTwoFromWhereTheLastStopped) {
    Module55Data::Items = {Item("7001", 0), Item("7002", 5), Item("7003", 9)};
    auto* ring = View<Module55PrizeRing>();
    ring->Refresh(false);
    // Created after Refresh, so the names it holds come from the draw alone.
    support::NotificationRecorder recorder({Module55Note::RefreshBoard.Name(), Module55Note::SelectAll.Name()});

    // The first draw: indices 0-15 twice, stopping on the 33rd firing.
    std::vector<int32_t> visited;
    ring->StartDraw();
    EXPECT_EQ(RunToStop(ring, &visited), 34);
    ASSERT_EQ(visited.size(), 32u);
    // The run starts at index 0 and wraps after 15, so entry 16 is index 0 again.
    for (size_t i = 0; i < visited.size(); ++i) EXPECT_EQ(visited[i], int32_t(i % 16)) << i;
    // The recorder is compared as a whole, so the order of the two notes and the absence of
    // repeats count too.
    EXPECT_EQ(recorder.Names(),
              (std::vector<std::string>{Module55Note::RefreshBoard.Name(), Module55Note::SelectAll.Name()}));

    // Later draws start at the last drawn item's index (0 after the first,
    // which drew nothing, then 5) while the stop count keeps adding 32:
    // 64 - 0, 96 - 5 and 128 - 5 steps, each with its two ticks more.
    Module55Data::Results = {Item("7002", 5)};
    for (int32_t draw = 2; draw <= 4; ++draw) {
        const int32_t start = draw == 2 ? 0 : 5;
        ring->StartDraw();
        EXPECT_EQ(Module55Data::TargetSteps, 32 * draw);
        // Draw 2 takes 64 - 0 + 2 = 66 ticks, draw 3 takes 96 - 5 + 2 = 93 and draw 4 takes 128 -
        // 5 + 2 = 125.
        EXPECT_EQ(RunToStop(ring), 32 * draw - start + 2) << "draw " << draw;
        EXPECT_EQ(ring->lastIndex, 5);
        // The step counter goes back to 1 at the stop while TargetSteps keeps its total, which is
        // why later runs are longer.
        EXPECT_EQ(ring->step, 1);
    }
}

TEST_F(Module55Test, ItemsWithAnIndexOutsideTheRingStayOffIt) {
    // Valid indices are 0 to 15: 16 and -1 lie just outside, and 15 is the last one kept.
    Module55Data::Items = {Item("7001", 3), Item("7002", 16), Item("7003", -1), Item("7004", 15)};
    auto* ring = View<Module55PrizeRing>();
    ring->Refresh(false);
    EXPECT_EQ(ring->ringCells.size(), 2u);
    EXPECT_TRUE(ring->ringCells.count(3));
    EXPECT_TRUE(ring->ringCells.count(15));

    // A drawn item out of range neither moves the next start nor marks a cell.
    ring->lastIndex = 3;
    Module55Data::Results = {Item("7002", 16)};
    ring->StartDraw();
    // The start at index 3 shortens the first run to 29 steps, 31 ticks with the two extra ones.
    EXPECT_EQ(RunToStop(ring), 32 - 3 + 2);
    EXPECT_EQ(ring->lastIndex, 3);
}

TEST_F(Module55Test, ARefreshRebuildsTheCellsOnlyAtDrawLimitFive) {
    Module55Data::Items = {Item("7001", 0), Item("7002", 1)};
    Module55Data::Results = {Item("7001", 0)};
    auto* ring = View<Module55PrizeRing>();
    ring->Refresh(false);
    // Keeps a handle to the first cell, so the test can tell a reused cell from a rebuilt one;
    // comparing counts would not show it.
    const auto first = ring->ringCells.at(0);
    // There are five result cells although just one result is set.
    ASSERT_EQ(ring->resultCells.size(), 5u);
    ring->Refresh(false);
    EXPECT_EQ(ring->ringCells.at(0).get(), first.get());
    Module55Data::DrawLimit = 5;
    ring->Refresh(false);
    engine::test::Step(1);
    // The handle turns false once its cell is destroyed, and the frame step above comes first so
    // that the destruction has taken effect.
    EXPECT_FALSE(first);
    // The counts are unchanged after the rebuild, so the new cells replace the old ones and are
    // not added to them.
    EXPECT_EQ(ring->ringCells.size(), 2u);
    EXPECT_EQ(ring->resultCells.size(), 5u);
}

TEST_F(Module55Test, ADrawnRewardWritesTheNewestFourRecordsAndFlushesNotices) {
    Module55Data::Items = {Item("7001", 2, 3)};
    Module55Data::Rewards = {Item("7001", 2)};
    // Fills the list to its limit of four with p0 to p3, so the record of the draw has to push out
    // p0.
    for (int32_t i = 0; i < 4; ++i) {
        auto r = std::make_shared<net::Msg1047>();
        r->playerName = "p" + std::to_string(i);
        Module55Data::AddRecord(r);
    }
    auto* ring = View<Module55PrizeRing>();
    ring->Refresh(false);
    Module55Data::Results = {Item("7001", 2, 3)};
    Module55Data::PendingNotices = {Item("7001", 2, 3)};
    // The record and the notices are handled by the run itself, so they are checked after it has
    // stopped.
    ring->StartDraw();
    ASSERT_EQ(RunToStop(ring), 34);
    ASSERT_EQ(Module55Data::Records.size(), 4u);
    EXPECT_EQ(Module55Data::Records.front()->playerName, "p1");
    EXPECT_EQ(Module55Data::Records.back()->playerName, "me");
    EXPECT_EQ(Module55Data::Records.back()->itemId, 7001);
    // The number is the drawn amount, 3; the entry in Rewards has a count of 1.
    EXPECT_EQ(Module55Data::Records.back()->number, 3);
    EXPECT_TRUE(Module55Data::PendingNotices.empty());
    Module55Data::FlushNotices();  // an empty list shows nothing
    EXPECT_TRUE(Module55Data::PendingNotices.empty());
}

TEST_F(Module55Test, TheCostSlotsFollowThePairsThatExist) {
    // One row holds the expected text and icon state of the three slots, with pairs telling
    // whether the cost pairs exist.
    struct Case {
        bool pairs;
        const char* middle;
        bool middleIcon;
        const char* left;
        bool leftIcon;
        const char* right;
        bool rightIcon;
    };
    // An empty pair and a missing pair are different things. Missing ones give "NONE" in the
    // middle and "FREE" on the right, both without an icon, while the left slot reads "FREE" with
    // its icon in both rows.
    const Case cases[] = {
        {true, "0", true, "FREE", true, "0", true},           // the seven empty starting pairs
        {false, "NONE", false, "FREE", true, "FREE", false},  // every pair missing
    };
    for (const Case& c : cases) {
        // Brings the pairs back at the start of each turn, so a row does not depend on the one
        // before it.
        Module55Data::Reset();
        if (!c.pairs)
            for (auto* pair : {&Module55Data::CostA, &Module55Data::CostB, &Module55Data::CostC, &Module55Data::CostD,
                               &Module55Data::CostE, &Module55Data::CostF, &Module55Data::CostG})
                pair->reset();
        auto* panel = View<Module55CostPanel>();
        panel->Refresh(false);
        // The 1 is the value that Reset leaves, as no reply has set the counters.
        EXPECT_EQ(panel->limitLabel->GetText(), "L1");
        EXPECT_EQ(panel->prizeLabel->GetText(), "");
        EXPECT_EQ(panel->costSlotMiddle->GetObject(), c.middle);
        EXPECT_EQ(panel->costSlotMiddle->iconVisible, c.middleIcon);
        EXPECT_EQ(panel->costSlotLeft->GetObject(), c.left);
        EXPECT_EQ(panel->costSlotLeft->iconVisible, c.leftIcon);
        EXPECT_EQ(panel->costSlotRight->GetObject(), c.right);
        EXPECT_EQ(panel->costSlotRight->iconVisible, c.rightIcon);
    }
}

TEST_F(Module55Test, TheBoardListsRecordsOldestFirstWithNamesEscaped) {
    // The second name looks like a colour code of the label's markup, which would colour the text
    // if it got through unescaped.
    for (const char* name : {"a", "[ff0000]b"}) {
        auto r = std::make_shared<net::Msg1047>();
        r->playerName = name;
        r->itemId = 100301;
        r->number = 2;
        Module55Data::AddRecord(r);
    }
    const std::string text = Module55WinnersBoard::BoardText();
    const std::string sep = n::kModule55BoardSeparator;
    // A match at position 0 shows both that the oldest record comes first and that a plain name is
    // left as it is.
    EXPECT_EQ(text.find("Wa" + sep), 0u);
    EXPECT_EQ(text.find("W[ff0000]b"), std::string::npos) << "a name's colour code reached the label";
    size_t pieces = 0;
    for (size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, at + 1)) ++pieces;
    // Each record brings two separators, so two records give four, and the last check shows that
    // the text ends with one.
    EXPECT_EQ(pieces, 4u);
    EXPECT_EQ(text.substr(text.size() - sep.size()), sep);
}

// The costs reply fills the pairs A to G in order: a pair the list does not
// reach is one the page lacks; the counters come with it.
TEST_F(Module55Test, TheCostsReplyFillsThePairsItReachesAndLeavesTheRestMissing) {
    // The second pair is all zeros on purpose: it was sent, so it must exist and not count as
    // missing.
    const std::vector<std::pair<int32_t, int32_t>> sent = {{1, 10}, {0, 0}, {2, 20}};
    net::Msg0505 m;
    for (const auto& [id, amount] : sent) {
        auto pair = std::make_unique<net::Msg1029>();
        pair->first = id;
        pair->second = amount;
        m.costs.push_back(std::move(pair));
    }
    m.drawCount = 2;
    m.drawLimit = 5;
    framework::NetPacket packet;
    // The message goes through the serialiser, so the handler's decoding is tested along with the
    // assignment.
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    support::NotificationRecorder recorder({Module55Note::RefreshCost.Name()});
    // A temporary proxy is enough, because the handler stores its results in Module55Data.
    Module55Proxy().OnCosts(packet);
    const std::shared_ptr<net::Msg1029>* pairs[] = {&Module55Data::CostA, &Module55Data::CostB, &Module55Data::CostC,
                                                    &Module55Data::CostD, &Module55Data::CostE, &Module55Data::CostF,
                                                    &Module55Data::CostG};
    // Indices 0 to 2 must hold the sent values. D to G held empty pairs after Reset, so finding
    // them null shows that the handler clears what the list does not reach.
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        if (i < sent.size()) {
            // Stops the test before a null pair would be dereferenced below.
            ASSERT_TRUE(*pairs[i]);
            EXPECT_EQ((*pairs[i])->first, sent[i].first);
            EXPECT_EQ((*pairs[i])->second, sent[i].second);
        } else {
            EXPECT_FALSE(*pairs[i]);
        }
    }
    EXPECT_EQ(Module55Data::DrawCount, 2);
    EXPECT_EQ(Module55Data::DrawLimit, 5);
    // One reply sends exactly one refresh note, not one for each pair.
    EXPECT_EQ(recorder.Names(), std::vector<std::string>{Module55Note::RefreshCost.Name()});
}
