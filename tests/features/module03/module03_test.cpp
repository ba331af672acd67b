// Module03's rules: the entry list's states and the tabs' badges, the
// tracked entity look-up, the level text and the page request it shares
// with Module65.
#include "Module03TestFixture.h"
#include "features/module03/Module03PanelBase.h"
#include "features/module03/Module03Proxy.h"

TEST_F(Module03Test, StoredEntriesTakeTheirStateAndTheBadgesFollowTheOpenOnes) {
    OwnAtLevel(30);
    Module03Data& d = Module03Data::Instance();
    // Both entries carry end flag 0, so they take state 0 and none of the six badges is lit.
    d.StoreEntryList({Entry(11, 1, 0), Entry(11, 2, 0)});
    for (auto& e : d.EntriesByKind()[1]) EXPECT_EQ(e.State, 0);
    EXPECT_EQ(Module03Data::Badges, (std::array<bool, 6>{}));

    // Kind 2, open, no count, above the player's level: closed, then locked.
    d.ClearEntryLists();
    // Id 10 needs level 40 and the player has 30, so it ends at state 2. Id 12 needs level 5 and
    // has a count of 1, which gives state 1 and lights badge 3. The id 11 entry on tab 4 has a
    // flag and a count as well, yet badge 4 stays dark.
    d.StoreEntryList({Entry(10, 0, 1, 0), Entry(12, 3, 1), Entry(11, 4, 1)});
    EXPECT_EQ(d.EntriesByKind()[0][0].State, 2);
    EXPECT_EQ(d.EntriesByKind()[0][0].Name, "试炼");
    EXPECT_EQ(d.EntriesByKind()[3][0].State, 1);
    EXPECT_EQ(Module03Data::Badges, (std::array<bool, 6>{false, false, false, true, false, false}));
    Module03Data::PanelBadges[4] = true;
    d.StoreEntryList({Entry(11, 4, 2)});
    EXPECT_FALSE(Module03Data::Badges[4]) << "an open entry on tab 4 clears its badge";

    // An entry outside the six tabs ends the list there.
    d.ClearEntryLists();
    // The list is not rolled back: the entry before the bad one stays on tab 1, the one after it
    // never reaches tab 2, and the false result tells the caller.
    EXPECT_FALSE(d.StoreEntryList({Entry(11, 1, 0), Entry(11, 6, 0), Entry(11, 2, 0)}));
    EXPECT_EQ(d.EntriesByKind()[1].size(), 1u);
    EXPECT_TRUE(d.EntriesByKind()[2].empty());
}

TEST_F(Module03Test, EntriesOfOneIdInARowEachTakeTheIdsValuesAndTheirOwnState) {
    OwnAtLevel(30);
    Module03Data& d = Module03Data::Instance();
    // Tab 1 receives the ids 10, 12, 12, 11 in the order sent, and the indexes 0 to 3 below rely
    // on that order. The sizes are asserted first because a shorter list would be read past its
    // end.
    ASSERT_TRUE(d.StoreEntryList(
        {Entry(10, 0, 1, 0), Entry(10, 2, 1), Entry(10, 1, 0), Entry(12, 1, 1), Entry(12, 1, 1, 0), Entry(11, 1, 1)}));
    const auto& lists = d.EntriesByKind();
    ASSERT_EQ(lists[0].size(), 1u);
    ASSERT_EQ(lists[1].size(), 4u);
    ASSERT_EQ(lists[2].size(), 1u);
    for (const Module03Entry* e : {&lists[0][0], &lists[2][0], &lists[1][0]}) {
        EXPECT_EQ(e->Name, "试炼");
        EXPECT_EQ(e->Kind, 2);
        EXPECT_EQ(e->State, 2) << "level 40 is above the player's";
    }
    EXPECT_EQ(lists[1][1].Kind, 2);
    EXPECT_EQ(lists[1][1].State, 1) << "open, with a count, level 5 reached";
    // Both entries of id 12 share one table row, and only their counts differ: 1 gives state 1, 0
    // gives state 0. The state is thus worked out for each entry, not carried along with the id.
    EXPECT_EQ(lists[1][2].State, 0) << "open without a count";
    EXPECT_EQ(lists[1][2].Name, "");
    EXPECT_EQ(lists[1][3].Kind, 1);
    EXPECT_EQ(lists[1][3].State, 1);
}

TEST_F(Module03Test, TrackedEntriesOfOneIdInARowEachTakeTheIdsName) {
    Module03Data& d = Module03Data::Instance();
    // The last entry changes to id 12, whose row has no name. Its name must come out empty rather
    // than keep the one found for id 10.
    ASSERT_TRUE(d.StoreTrackList({Entry(10, 1, 0), Entry(10, 2, 0), Entry(12, 2, 0)}));
    const auto& lists = d.TrackedByKind();
    ASSERT_EQ(lists[1].size(), 1u);
    ASSERT_EQ(lists[2].size(), 2u);
    EXPECT_EQ(lists[1][0].Name, "试炼");
    EXPECT_EQ(lists[2][0].Name, "试炼");
    EXPECT_EQ(lists[2][1].Name, "");
}

TEST_F(Module03Test, TheTrackedEntityIsTheFirstMatchFromTabZeroOn) {
    Module03Data& d = Module03Data::Instance();
    Module03Entry onTwo = Entry(11, 2, 77), onOne = Entry(11, 1, 77), untracked = Entry(11, 0, 77);
    onTwo.TrackInfo = 2002;
    onOne.TrackInfo = 1001;
    // Tab 2's entry is stored first, yet tab 1's answer 1001 wins, so the tab order decides and
    // not the order of arrival. The entry on tab 0 matches flag 77 too but has no track info set,
    // and the search passes over it.
    d.StoreTrackList({onTwo, onOne, untracked});
    EXPECT_EQ(d.FindTrackedEntity(77), 1001);
    EXPECT_EQ(d.FindTrackedEntity(5), 0);
}

TEST_F(Module03Test, LevelTextsAbove999UseTheFormat) {
    const std::pair<const char*, const char*> cases[] = {
        {"2050", "2转50"}, {"1000", "1转0"}, {"999", "999"}, {"-5", "-5"}, {"", n::kModule03NoLevel}};
    for (auto [value, text] : cases) EXPECT_EQ(Module03PanelBase::LevelText(value, 110516), text) << value;
}

namespace {

using SentMessagesFactory = testsupport::OneConnectionFactory<testsupport::RecordingConnection>;

}  // namespace

// Module03 and Module65 send the one page request class: the same message id
// and the same bytes for the same value.
TEST_F(Module03Test, ThePageRequestIsOneClassForModule03AndModule65) {
    framework::MessageHub::Clear();
    framework::ConnectionRegistry::ResetForTests();
    auto factory = std::make_shared<SentMessagesFactory>();
    framework::ConnectionRegistry::SetFactory(factory);
    {
        // The two proxies share the factory's connection, so their messages land in one list in
        // call order: 1 from Module03, 1 from Module65, then -7 from Module03.
        Module03Proxy module03;
        Module65Proxy module65;
        module03.SendMsg0173(1);
        module65.SendMsg0173(1);
        module03.SendMsg0173(-7);
    }
    net::Msg0173 expected;
    expected.page = 1;
    const auto bytes = framework::MessageEncoder::Serialize(expected);
    ASSERT_EQ(factory->connection->sent.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(factory->connection->sent[i].id, 173) << i;
        EXPECT_EQ(factory->connection->sent[i].payload, bytes) << i;
    }
    // The negative page goes through the same encoder, which shows that the proxy neither clamps
    // the value nor drops its sign.
    expected.page = -7;
    EXPECT_EQ(factory->connection->sent[2].payload, framework::MessageEncoder::Serialize(expected));
    framework::ConnectionRegistry::ResetForTests();
    framework::MessageHub::Clear();
}
