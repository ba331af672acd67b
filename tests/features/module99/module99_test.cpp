// Module99's rules without a server: the tab badges (lowered, removed, the
// notification only while others remain), the server's tab list ordered by
// the configured orders, the badge summary, the initial tab, the entry
// list's sort, the board's slot range and a claim at a time.
#include "features/module99/Module99.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0256.h"
#include "net/messages/Msg0258.h"
#include "net/messages/Msg0259.h"
#include "net/messages/Msg0272.h"
#include "net/messages/Msg0445.h"
#include "net/messages/Msg0494.h"
#include "net/messages/Msg1056.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Checks the proxy's rules by calling it directly. A test fills Module99Data or a message, calls a
// Send or On method, and then reads the static data and the notes a recorder has caught. The tab
// and entry orders come from tables that SetUp installs, so they are in place before a handler
// runs. The stub here answers for the module's neighbours and decides whether the further tab is
// listed.
struct ExtraTab : IModule99Neighbours {
    bool shown = false;
    bool ExtraTabShown() override { return shown; }
};

// The proxy is a plain member and is not registered with the facade; tests call it themselves. The
// static data, the facade and the message hub are cleared before and after each test, so no badge,
// tab or handler carries over.
class Module99Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::MessageHub::Clear();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Module99Data::ResetForTests();
        // The summary's window toggle is only recorded here: no window opens.
        AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
        auto& tables = framework::ConfigTables::Instance();
        // The entries and the milestones share order 2 on purpose, to test a clash, and 3 is left
        // free for the further tab.
        tables.SetTableForTests(
            n::kModule99TabOrderTable,
            framework::Json::Deserialize(R"({"Module99Board":{"order":1},"Module99Entries":{"order":2},
                                    "Module99Activities":{"order":4},"Module99Milestones":{"order":2}})"));
        // These orders sort the entries as 2, 3, 1, which differs from their ids.
        tables.SetTableForTests(n::kModule99EntryTab, framework::Json::Deserialize(
                                                          R"({"1":{"order":30},"2":{"order":10},"3":{"order":20}})"));
    }
    void TearDown() override {
        Module99Data::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::MessageHub::Clear();
        engine::test::Shutdown();
    }
    // Builds a packet with a header and no payload. The message id goes into bytes 0 to 3 and the
    // result code into bytes 4 to 7, both little-endian; a code of 0 is success, and the tests use
    // negative ones for failures.
    static framework::NetPacket Packet(int32_t id, int32_t code) {
        framework::NetPacket packet;
        framework::NetPacket::HeaderBytes header{};
        framework::WriteInt32LE(header.data(), id);
        framework::WriteInt32LE(header.data() + 4, code);
        packet.SetHeader(header);
        return packet;
    }

    Module99Proxy proxy_;
    ExtraTab extra_;
    // Points at extra_, so it is declared after it; a test switches the further tab by setting
    // extra_.shown.
    engine::ScopedService<IModule99Neighbours> extraSlot_{&extra_};
};

}  // namespace

// Sending a board claim or an entry pair takes one off its badge, and a badge that reaches zero
// leaves the list. A note goes out only when a badge was removed and others remain, so 3 -> 2 is
// silent, and so is removing the last one.
TEST_F(Module99Rules, ABadgeIsLoweredThenRemovedAndOnlyRemainingBadgesAreAnnounced) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int32_t>> before;
        // A plain function pointer, so the lambdas capture nothing and are handed the proxy.
        void (*act)(Module99Proxy&);
        std::vector<std::pair<std::string, int32_t>> after;
        // How many TabBadgesChanged notes the action sends.
        size_t announced;
    };
    const Case cases[] = {
        {"board 2 -> 1",
         {{n::kModule99BoardTab, 2}},
         [](Module99Proxy& p) { p.SendBoardSlot(); },
         {{n::kModule99BoardTab, 1}},
         0},
        {"board 1 -> gone, nothing left",
         {{n::kModule99BoardTab, 1}},
         [](Module99Proxy& p) { p.SendBoardSlot(); },
         {},
         0},
        {"board 1 -> gone, entries left",
         {{n::kModule99BoardTab, 1}, {n::kModule99EntryTab, 3}},
         [](Module99Proxy& p) { p.SendBoardSlot(); },
         {{n::kModule99EntryTab, 3}},
         1},
        {"no board badge: the slot is still claimed",
         {{n::kModule99EntryTab, 3}},
         [](Module99Proxy& p) { p.SendBoardSlot(); },
         {{n::kModule99EntryTab, 3}},
         0},
        {"milestone 1 -> gone",
         {{n::kModule99MilestonePage, 1}, {n::kModule99BoardTab, 1}},
         [](Module99Proxy& p) { p.ClearMilestoneBadge(7); },
         {{n::kModule99BoardTab, 1}},
         1},
        {"entry pair lowers the entry badge",
         {{n::kModule99EntryTab, 3}},
         [](Module99Proxy& p) {
             // The values are given as int32_t because the body is checked by type; a string id is
             // refused.
             p.SendEntryPair(BodyTable{{n::kModule99EntryIdKey, int32_t{4}}, {n::kModule99ActionKey, int32_t{1}}});
         },
         {{n::kModule99EntryTab, 2}},
         0},
        {"entry id removes the entry badge whatever its count",
         {{n::kModule99EntryTab, 5}, {n::kModule99BoardTab, 1}},
         [](Module99Proxy& p) { p.SendEntryId(1); },
         {{n::kModule99BoardTab, 1}},
         1},
    };
    for (const Case& c : cases) {
        Module99Data::badges = c.before;
        // Made anew for each case, so the count covers that case's action alone.
        support::NotificationRecorder recorder({Module99Note::TabBadgesChanged.Name()});
        c.act(proxy_);
        EXPECT_EQ(Module99Data::badges, c.after) << c.what;
        EXPECT_EQ(recorder.entries.size(), c.announced) << c.what;
        // The note's body is read only where one is expected, since Last has nothing to point to
        // otherwise.
        if (c.announced) EXPECT_TRUE(*recorder.Last<bool>(Module99Note::TabBadgesChanged.Name())) << c.what;
    }
}

// The body is checked before the badge is lowered, so a refused call leaves no half-done change.
TEST_F(Module99Rules, AnEntryPairWithoutItsKeysLowersNoBadge) {
    Module99Data::badges = {{n::kModule99EntryTab, 2}};
    // The action key is missing.
    EXPECT_THROW(proxy_.SendEntryPair(BodyTable{{n::kModule99EntryIdKey, int32_t{4}}}), std::invalid_argument);
    // Both keys are there, but the id is a string where an int32_t is needed.
    EXPECT_THROW(proxy_.SendEntryPair(
                     BodyTable{{n::kModule99EntryIdKey, std::string("4")}, {n::kModule99ActionKey, int32_t{1}}}),
                 std::invalid_argument);
    EXPECT_EQ(Module99Data::badges, (std::vector<std::pair<std::string, int32_t>>{{n::kModule99EntryTab, 2}}));
}

TEST_F(Module99Rules, TheTabListFollowsTheConfiguredOrder) {
    struct Case {
        std::vector<std::string> names;
        bool extra;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{n::kModule99ActivityTab, n::kModule99BoardTab}, false, {n::kModule99BoardTab, n::kModule99ActivityTab}},
        // Two names of one order: the later one stays.
        {{n::kModule99EntryTab, n::kModule99MilestonePage}, false, {n::kModule99MilestonePage}},
        // The further tab takes order 3, between the entries and activities.
        {{n::kModule99ActivityTab, n::kModule99EntryTab},
         true,
         {n::kModule99EntryTab, n::kModule99ExtraTab, n::kModule99ActivityTab}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        // The further tab does not come from the server's names: the third case sends two names
        // and ends with three tabs.
        extra_.shown = c.extra;
        support::NotificationRecorder recorder({Module99Note::TabListChanged.Name()});
        net::Msg0445 m;
        m.names = c.names;
        proxy_.OnTabs(m);
        EXPECT_EQ(Module99Data::tabNames, c.expected);
        // One note for each list, the empty one included, so the window also learns that no tabs
        // are left.
        EXPECT_EQ(recorder.entries.size(), 1u);
    }
}

// The summary replaces the badge list instead of adding to it, and a count of 0 makes no badge. Of
// the three cases, the window opens in the one with both a board count and the open flag; the
// first has the flag without the count, the third the count without the flag.
TEST_F(Module99Rules, TheSummarySetsTheBadgesPostsTheEntryBadgeAndOpensTheWindow) {
    struct Case {
        int32_t board, entries, open, mode;
        std::vector<std::pair<std::string, int32_t>> badges;
        bool opens;
    };
    const Case cases[] = {
        {0, 2, 1, 0, {{n::kModule99EntryTab, 2}}, false},
        {5, 0, 1, 1, {{n::kModule99BoardTab, 5}}, true},
        {5, 3, 0, 0, {{n::kModule99BoardTab, 5}, {n::kModule99EntryTab, 3}}, false},
    };
    for (const Case& c : cases) {
        // A leftover badge that no case expects, to show that the old list is dropped.
        Module99Data::badges = {{n::kModule99MilestonePage, 9}};
        support::NotificationRecorder recorder({Module99Note::EntryBadge.Name(), framework::kWindowOpen.Name()});
        net::Msg0259 m;
        m.boardBadge = c.board;
        m.entryBadge = c.entries;
        m.openFlag = c.open;
        m.counterMode = c.mode;
        proxy_.OnSummary(m);
        EXPECT_EQ(Module99Data::badges, c.badges) << c.board;
        EXPECT_EQ(Module99Data::counterLabelMode, c.mode);
        const BodyTable* badge = recorder.Last<BodyTable>(Module99Note::EntryBadge.Name());
        // The note is posted for a board count of 0 too, so it is required in each case.
        ASSERT_TRUE(badge);
        // The count in the body is the board's, not the entries': the first case has two entries
        // and still posts 0.
        EXPECT_EQ(BodyInt(*badge, n::kModule99BadgeCountKey), c.board);
        EXPECT_EQ(BodyInt(*badge, n::kModule99BadgeFlagKey), 1);
        const auto* open = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        EXPECT_EQ(open != nullptr, c.opens) << c.board;
        // Last gives null when no open request was recorded, so the request is looked into only
        // where there is one.
        if (open) {
            EXPECT_EQ(open->windowName, n::kModule99WindowName);
            EXPECT_EQ(open->mode, 0) << "the summary toggles the window";
        }
    }
}

TEST_F(Module99Rules, TheInitialTabIsTheRememberedThenTheFirstBadgedThenTheFirstListed) {
    // With no tabs, badges or remembered tab the answer is an empty name.
    EXPECT_EQ(Module99Data::GetInitialTab(), "");
    Module99Data::tabNames = {n::kModule99BoardTab, n::kModule99EntryTab};
    EXPECT_EQ(Module99Data::GetInitialTab(), n::kModule99BoardTab);
    // The order of the badges decides, not that of the tabs: the entries come first here although
    // the board is the first tab.
    Module99Data::badges = {{n::kModule99EntryTab, 1}, {n::kModule99BoardTab, 1}};
    EXPECT_EQ(Module99Data::GetInitialTab(), n::kModule99EntryTab);
    // The remembered tab wins over the badges, and it is returned even though tabNames does not
    // hold it.
    Module99Data::selectedTab = n::kModule99ActivityTab;
    EXPECT_EQ(Module99Data::GetInitialTab(), n::kModule99ActivityTab);
}

TEST_F(Module99Rules, TheEntryListIsSortedByTheEntryTableAndReplacesTheOldOne) {
    // An old entry that must be gone once the new list arrives.
    Module99Data::entries = {std::make_shared<net::Msg1056>()};
    support::NotificationRecorder recorder({Module99Note::EntryListChanged.Name()});
    net::Msg0272 m;
    for (int32_t id : {1, 2, 3}) {
        auto e = std::make_unique<net::Msg1056>();
        e->entryId = id;
        // The cost is tied to the id, so a cost that strayed to another entry while sorting would
        // show.
        e->cost = id * 10;
        m.entries.push_back(std::move(e));
    }
    proxy_.OnEntryList(m);
    std::vector<int32_t> ids;
    for (const auto& e : Module99Data::entries) ids.push_back(e->entryId);
    // The table gives entry 2 order 10, entry 3 order 20 and entry 1 order 30.
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1}));
    // Entry 1 is last and still carries its own cost, 1 * 10.
    EXPECT_EQ(Module99Data::entries[2]->cost, 10);
    EXPECT_EQ(recorder.entries.size(), 1u);
}

TEST_F(Module99Rules, TheMilestoneStateFillsTheProgressAndTheClaimedThresholds) {
    support::NotificationRecorder recorder({Module99Note::MilestonesChanged.Name()});
    net::Msg0494 m;
    m.progress = 25;
    m.claimed = {10, 20};
    // OnMilestones takes the raw packet and decodes it itself, so the message has to be serialized
    // into the payload. The reply carries the module's own id with the fields of Msg0494.
    framework::NetPacket packet = Packet(n::kModule99MilestonesReplyId, 0);
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    proxy_.OnMilestones(packet);
    EXPECT_EQ(Module99Data::milestoneProgress, 25);
    EXPECT_EQ(Module99Data::milestoneClaimed, (std::vector<int32_t>{10, 20}));
    // An empty list has to clear the 10 and 20 of the first state, not leave them standing.
    m.claimed.clear();
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    proxy_.OnMilestones(packet);
    EXPECT_TRUE(Module99Data::milestoneClaimed.empty()) << "each state replaces the last";
    EXPECT_EQ(recorder.entries.size(), 2u);
}

// The board has 18 slots, 0 to 17, and a slot outside them leaves the last good one in place. A
// claim's answer hides the piece only when its code is 0.
TEST_F(Module99Rules, ABoardSlotOutsideTheBoardIsNotTakenAndAnyAnswerEndsAClaim) {
    support::NotificationRecorder recorder({Module99Note::BoardCounter.Name(), Module99Note::BoardState.Name()});
    net::Msg0256 m;
    m.stage = 2;
    m.slot = 7;
    m.counter = 4;
    m.pieceShown = 1;
    proxy_.OnBoardState(m, Packet(256, 0));
    EXPECT_EQ(Module99Data::boardSlot, 7);
    // 18 is the first value past the end and -1 the last before the start.
    for (int32_t bad : {18, -1, 1000}) {
        m.slot = bad;
        proxy_.OnBoardState(m, Packet(256, 0));
        EXPECT_EQ(Module99Data::boardSlot, 7) << bad;
    }
    // A failed state keeps the values and still tells the window.
    m.counter = 99;
    proxy_.OnBoardState(m, Packet(256, -3));
    EXPECT_EQ(Module99Data::boardCounter, 4);
    // Each of the five answers tells the counter and the state.
    EXPECT_EQ(recorder.Names().size(), 2u * 5u);
    // The last note carries the kept counter of 4, not the 99 of the failed state.
    EXPECT_EQ(*recorder.Last<int32_t>(Module99Note::BoardCounter.Name()), 4);

    net::Msg0258 result;
    result.result = 1;
    result.counter = 3;
    // The code of -2 marks a failure, so the result of 1 in the body does not count.
    proxy_.OnBoardSlotResult(result, Packet(258, -2));
    EXPECT_EQ(Module99Data::boardPieceShown, 1) << "a failed claim changes nothing";
    // The same body with code 0 is a success and takes the piece off the board.
    proxy_.OnBoardSlotResult(result, Packet(258, 0));
    EXPECT_EQ(Module99Data::boardPieceShown, 0);
}
