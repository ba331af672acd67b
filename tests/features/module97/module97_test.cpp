// Module97's rules: the party queries, the queue of party requests and what
// the party replies leave in the own character's party state.
#include "features/module97/Module97.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Testing.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/module97/Module97Panel.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/EntryBar.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0197.h"
#include "net/messages/Msg0199.h"
#include "net/messages/Msg0251.h"
#include "net/messages/Msg0252.h"
#include "net/messages/Msg0300.h"
#include "net/messages/Msg0309.h"
#include "net/messages/Msg0418.h"
#include "net/messages/Msg0738.h"
#include "net/messages/Msg0739.h"
#include "net/messages/Msg0740.h"
#include "net/messages/Msg1045.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TextureCells.h"

using namespace features;
namespace n = features::names;

namespace {

// Builds a packet that carries nothing but a result code. The code goes into header bytes 4 to 7,
// lowest byte first, and the rest stays zero: 5 becomes 05 00 00 00 and -3 becomes FD FF FF FF.
// The cast to unsigned makes the shifts well defined for negative codes.
framework::NetPacket PacketWithCode(int32_t code) {
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    for (int i = 0; i < 4; ++i) header[size_t(4 + i)] = uint8_t(uint32_t(code) >> (8 * i));
    packet.SetHeader(header);
    return packet;
}

// Only the id is set and the other fields keep their defaults, which is enough where a rule
// compares ids alone.
Module97Member Member(int64_t id) {
    Module97Member m;
    m.Id = id;
    return m;
}

// These tests need no server and no window: they call the helper and the proxy directly and read
// the state hanging on the own player, id 7. The facade is reset on both sides, so no recorder or
// command of an earlier test listens in.
class Module97Rules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        framework::AppFacade::Reset();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own_;
        Module97Helper::PendingRequests.clear();
    }
    void TearDown() override {
        // The data manager is a singleton and shares ownership of the player. Without this reset
        // the player would outlive the test and the next code to ask would find its party.
        framework::DataManager::Instance().LocalPlayer.reset();
        Module97Helper::PendingRequests.clear();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    Module97State& Party() { return Module97StateOf(*own_); }

    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

// Membership needs two things at once: the party flag and the id in the list. The table varies
// each on its own, and shows that the own id 7 gets no special treatment in either direction.
TEST_F(Module97Rules, PartyQueries) {
    struct Case {
        const char* name;
        bool inParty;
        std::vector<int64_t> members;
        int64_t asked;
        bool member;
    };
    const Case cases[] = {
        {"out of a party no id is a member, the own included", false, {7, 8}, 7, false},
        {"out of a party a listed id is no member", false, {7, 8}, 8, false},
        {"in a party a listed id is a member", true, {7, 8}, 8, true},
        {"in a party the own listed id is a member", true, {7, 8}, 7, true},
        {"in a party an unlisted id is no member", true, {7, 8}, 9, false},
        {"in a party without members nobody is", true, {}, 7, false},
    };
    for (const Case& c : cases) {
        Party().InParty = c.inParty;
        // All cases work on the same state, so the members of the previous case must go before the
        // next ones are added.
        Party().Members.clear();
        for (int64_t id : c.members) Party().Members.push_back(Member(id));
        EXPECT_EQ(Module97Helper::IsPartyMember(c.asked), c.member) << c.name;
    }
    // Only map 30201 refuses parties. Its neighbours 30200 and 30202 are allowed, which shows a
    // comparison with one id and not with a range, and the id 0 is allowed as well.
    for (auto [map, allowed] : {std::pair{30201, false}, {30200, true}, {30202, true}, {0, true}}) {
        own_->MapId = map;
        EXPECT_EQ(Module97Helper::IsPartyAllowed(), allowed) << map;
    }
}

TEST_F(Module97Rules, TheQueueDropsTheOldestRequestOfAnIdAndClearsTheEntryOnceEmpty) {
    support::NotificationRecorder recorder({EntryBarNote::kAddName, EntryBarNote::kRemoveName});
    // Both requests have the same id and differ in the later numbers, 4 and 5 against 6 and 7, so
    // that the test can tell which of them is left after a removal.
    Module97Helper::AddRequest(1, 30002, "云天行", 4, 5);
    Module97Helper::AddRequest(0, 30002, "云天行", 6, 7);
    ASSERT_EQ(Module97Helper::PendingRequests.size(), 2u);
    // Each request adds the entry again, even when one of the same kind is already waiting.
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{EntryBarNote::kAddName, EntryBarNote::kAddName}));
    // The entry stays when it is tapped. It goes only through the remove note that an emptied
    // queue sends.
    const Module82Entry* entry = recorder.Last<Module82Entry>(EntryBarNote::kAddName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, n::kModule97PartyEntryKind);
    EXPECT_FALSE(entry->removeOnTap);
    // Another module's kind-2 request (no id) stands before them.
    Module97Helper::PendingRequests.insert(Module97Helper::PendingRequests.begin(),
                                           Module97Request{{n::kModule97RequestKindKey, engine::Value(int32_t(2))}});

    recorder.entries.clear();
    // The search has to get past the request at the front, which has no id key at all, and then
    // takes only the first match.
    Module97Helper::RemoveRequest(30002);
    ASSERT_EQ(Module97Helper::PendingRequests.size(), 2u);
    // Index 0 is the request without an id, so index 1 is the one left of the pair. Its first
    // number is 6: the request with 4, added earlier, has gone.
    EXPECT_EQ(Module97Helper::PendingRequests[1].at(n::kModule97RequestFirstKey).As<int32_t>(), 6)
        << "the older request goes";
    EXPECT_TRUE(recorder.entries.empty()) << "requests remain: no clear";

    // The request without an id is taken out by hand, since a removal by id does not match it and
    // the queue would never become empty.
    Module97Helper::PendingRequests.erase(Module97Helper::PendingRequests.begin());
    Module97Helper::RemoveRequest(30002);
    EXPECT_TRUE(Module97Helper::PendingRequests.empty());
    // Nothing is left to remove this time, yet the note is sent again. Callers may therefore use
    // the call to make sure that the entry is gone.
    Module97Helper::RemoveRequest(30002);
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{EntryBarNote::kRemoveName, EntryBarNote::kRemoveName}))
        << "an empty queue clears the entry each time";
    // The body is the entry's name as a std::string, not an entry, so a listener has to read it by
    // that type.
    EXPECT_EQ(*recorder.Last<std::string>(EntryBarNote::kRemoveName), n::kModule97PartyEntryKind);
}

// The map is checked before anything is sent. On a refusing map the player sees one notice and no
// request leaves.
TEST_F(Module97Rules, InviteOrApplyIsRefusedOnTheMapWithoutParties) {
    framework::TextTable::ResetForTests();
    // The three texts are short and different, so the list of notices alone tells which branch was
    // taken.
    framework::TextTable::Load(std::string(n::kModule97TextNotHere) + "=不能\n" + n::kModule97TextInParty + "=邀请\n" +
                               n::kModule97TextNoParty + "=申请\n");
    support::NotificationRecorder recorder({Module97Note::SendMsg0194.Name()});
    support::NoticeLog notices;
    own_->MapId = 30201;
    Module97Helper::InviteOrApply(30002);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"不能"}));

    own_->MapId = 100;
    // The same request goes out in both rounds and only the notice differs: the invitation text
    // inside a party, the application text outside one.
    for (bool inParty : {true, false}) {
        Party().InParty = inParty;
        Module97Helper::InviteOrApply(30002);
    }
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"不能", "邀请", "申请"}));
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[1].body.As<int64_t>(), 30002);
    // The fixture does not touch the text table, so this test has to clear what it loaded.
    framework::TextTable::ResetForTests();
}

// The proxy is not registered here. Its handlers are called directly, one after the other on the
// same state, so each part starts from what the part before it left behind.
TEST_F(Module97Rules, ThePartyListAndTheResets) {
    support::NotificationRecorder recorder({Module97Note::MembersChanged.Name(), Module97Note::ShowCreate.Name()});
    Module97Proxy proxy;
    // A party without members still counts as one.
    net::Msg0197 empty;
    // The list names character 9 as leader while the own id is 7, so the own character is in the
    // party without leading it.
    empty.characterId = 9;
    proxy.OnPartyList(empty);
    EXPECT_TRUE(Party().InParty);
    EXPECT_FALSE(Party().IsLeader);
    EXPECT_TRUE(Party().Members.empty());
    const auto* sent = recorder.Last<std::vector<Module97Member>>(Module97Note::MembersChanged.Name());
    // The two checks differ: a null pointer would mean that no note was sent, whereas the note
    // must be there and carry an empty list.
    ASSERT_NE(sent, nullptr);
    EXPECT_TRUE(sent->empty());

    net::Msg0197 list;
    list.characterId = 7;
    list.partyMode = 2;
    // The other member comes first and the own character second. This way the leader's mark has to
    // be found by id, and a mark simply put on the first entry would fail.
    for (int64_t id : {int64_t(30002), int64_t(7)}) {
        auto& e = list.entries.emplace_back(std::make_unique<net::Msg1045>());
        e->entryId = id;
        e->name = "队员";
        e->level = 40;
        e->state = 3;
    }
    proxy.OnPartyList(list);
    ASSERT_EQ(Party().Members.size(), 2u);
    EXPECT_TRUE(Party().IsLeader);
    EXPECT_EQ(Party().PartyMode, 2);
    EXPECT_FALSE(Party().Members[0].IsLeader);
    EXPECT_TRUE(Party().Members[1].IsLeader);
    EXPECT_EQ(Party().Members[0].State, 3);
    // The player's own list of ids holds the same members in the same order as the party state.
    EXPECT_EQ(own_->TeamMembers, (std::vector<int64_t>{30002, 7}));

    // Every member of the old id takes the new one.
    Party().Members.push_back(Member(30002));
    net::Msg0418 moved;
    moved.oldId = 30002;
    moved.newId = 30009;
    proxy.OnMemberIdChanged(moved, PacketWithCode(0));
    EXPECT_EQ(Party().Members[0].Id, 30009);
    EXPECT_EQ(Party().Members[2].Id, 30009);

    // The failure reply acts only on a failure.
    recorder.entries.clear();
    // Code 0 must leave the party standing and send nothing. The list of notes was emptied just
    // before, so a note found now could only come from this call.
    proxy.OnFailureReset(PacketWithCode(0));
    EXPECT_TRUE(Party().InParty);
    EXPECT_TRUE(recorder.entries.empty());
    // With -1 the whole party state goes back to that of a player without a party, and the create
    // button is asked for again.
    proxy.OnFailureReset(PacketWithCode(-1));
    EXPECT_FALSE(Party().InParty);
    EXPECT_FALSE(Party().IsLeader);
    EXPECT_TRUE(Party().Members.empty());
    EXPECT_FALSE(own_->TeamActive);
    ASSERT_NE(recorder.Last<bool>(Module97Note::ShowCreate.Name()), nullptr);
    EXPECT_TRUE(*recorder.Last<bool>(Module97Note::ShowCreate.Name()));
}

// The note asks for a window to be opened in both situations. The argument carries the difference:
// 0 after an answer and -1 after a removal.
TEST_F(Module97Rules, TheAnswersAndTheRemovalReachTheSceneInstanceLobbyAsThePartyWindow) {
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    Module97Proxy proxy;
    struct Case {
        int32_t kind;
        bool opens;
    };
    // Of the four kinds only 2 opens the window. The answer code is 5 throughout, so the kind
    // alone decides.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, false}}) {
        // Without clearing, kind 3 would find the request that kind 2 left and seem to open the
        // window.
        recorder.entries.clear();
        net::Msg0199 answer;
        answer.answerKind = c.kind;
        answer.answerCode = 5;
        proxy.OnRequestAnswer(answer);
        const auto* open = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        // This must stop the test on a mismatch, because the lines below read through the pointer.
        // For the kinds that open nothing the loop goes on to the next one.
        ASSERT_EQ(open != nullptr, c.opens) << c.kind;
        if (!open) continue;
        EXPECT_EQ(open->windowName, SceneInstanceWindow::kWindowName);
        EXPECT_EQ(open->openArgument, 0);
        EXPECT_EQ(open->mode, 0);
    }
    recorder.entries.clear();
    net::Msg0251 removed;
    removed.removedFlag = 1;
    proxy.OnRemoved(removed);
    const auto* close = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->windowName, SceneInstanceWindow::kWindowName);
    EXPECT_EQ(close->openArgument, -1);
}

// Applications are kept as they come, duplicates included, and are taken away one at a time. The
// two removal messages differ in when they send a note.
TEST_F(Module97Rules, ApplicationsComeAndGo) {
    support::NotificationRecorder recorder({Module97Note::ApplicationsChanged.Name()});
    Module97Proxy proxy;
    // Id 5 applies twice and stays in the list twice, giving 5, 6, 5. The removals below depend on
    // that duplicate.
    for (int64_t id : {int64_t(5), int64_t(6), int64_t(5)}) {
        net::Msg0309 added;
        added.applicant = std::make_unique<net::Msg1045>();
        added.applicant->entryId = id;
        added.applicant->name = "申请者";
        // The record arrives with state 3, and the stored application must nevertheless read 0.
        added.applicant->state = 3;
        proxy.OnApplicationAdded(added, PacketWithCode(0));
    }
    ASSERT_EQ(Party().Applications.size(), 3u);
    EXPECT_EQ(Party().Applications[0].State, 0) << "an application carries no state";
    EXPECT_EQ(recorder.entries.size(), 3u);

    struct Case {
        const char* name;
        std::vector<int64_t> removed;  // by one Msg0252 each (one id) or one Msg0300 (several)
        bool several;
        std::vector<int64_t> left;
        size_t notes;
    };
    // The cases share one list and must run in this order. The first two leave 5, 6, 5 as it is.
    // The third removes the first 5 and leaves 6, 5. The fourth names both ids once, which is just
    // enough to empty the list.
    const Case cases[] = {
        {"an unknown id by Msg0252: nothing, no note", {9}, false, {5, 6, 5}, 0},
        {"unknown ids by Msg0300: nothing, yet a note", {9, 10}, true, {5, 6, 5}, 1},
        {"Msg0252 removes the first application of the id", {5}, false, {6, 5}, 1},
        {"Msg0300 removes one application per id", {5, 6}, true, {}, 1},
    };
    for (const Case& c : cases) {
        recorder.entries.clear();
        if (c.several) {
            net::Msg0300 m;
            m.ids = c.removed;
            proxy.OnApplicationsRemoved(m);
        } else {
            net::Msg0252 m;
            // This message holds a single id, so only the first of the case's ids is used.
            m.entryId = c.removed[0];
            proxy.OnApplicationRemoved(m);
        }
        std::vector<int64_t> left;
        // Comparing the ids in order also shows which of the two fives was removed, not only how
        // many are left.
        for (const Module97Member& a : Party().Applications) left.push_back(a.Id);
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(recorder.entries.size(), c.notes) << c.name;
    }
}

TEST(Module97Percent, TheWholePercentageOfAProgress) {
    // The result is cut off and not rounded, so 2 of 3 gives 66, and it is kept between 0 and 100:
    // 5 of 3 gives 100, -1 of 3 gives 0. A maximum of 0 causes no division; a positive current
    // value then counts as full and 0 or less as empty.
    for (auto [current, maximum, percent] :
         {std::tuple{0, 0, 0}, {5, 0, 100}, {-5, 0, 0}, {1, 3, 33}, {2, 3, 66}, {5, 3, 100}, {-1, 3, 0}, {3, 3, 100}})
        EXPECT_EQ(Module97MemberCell::Percent(current, maximum), percent) << current << "/" << maximum;
}

// The new application, a member's new id, info, position and departure
// arrive whatever the result code; a removed application only on success.
TEST_F(Module97Rules, TheMembersRepliesApplyWhateverTheResultCode) {
    support::NotificationRecorder recorder(
        {Module97Note::ApplicationsChanged.Name(), Module97Note::MemberInfo.Name(), Module97Note::MemberGone.Name()});
    Module97Proxy proxy;
    // Unlike in the tests above, the messages travel through the hub here, so the proxy first has
    // to subscribe its handlers. Only on this path does the check of the result code come into
    // play.
    proxy.OnRegister();
    // One success, one negative and one positive code, so that a check for negative codes only
    // would be noticed at 5.
    for (int32_t code : {0, -3, 5}) {
        SCOPED_TRACE(code);
        recorder.entries.clear();
        // Each round starts from the same state. After a failed code the application is still in
        // the list, and the member has changed its id.
        Party().Applications.clear();
        Party().Members = {Member(30002)};
        net::Msg0309 added;
        added.applicant = std::make_unique<net::Msg1045>();
        added.applicant->entryId = 5;
        test::Deliver(added, code);
        EXPECT_EQ(Party().Applications.size(), 1u);
        net::Msg0418 moved;
        moved.oldId = 30002;
        moved.newId = 30009;
        test::Deliver(moved, code);
        EXPECT_EQ(Party().Members[0].Id, 30009);
        // From here on the member is addressed by its new id, as the message just before renamed
        // it.
        net::Msg0738 info;
        info.memberId = 30009;
        test::Deliver(info, code);
        net::Msg0740 position;
        position.memberId = 30009;
        position.mapX = 12;
        test::Deliver(position, code);
        net::Msg0739 gone;
        gone.memberId = 30009;
        test::Deliver(gone, code);
        // Info and position arrive as two different messages but are passed on under the same
        // note, hence two of them in each round.
        EXPECT_EQ(std::count_if(recorder.entries.begin(), recorder.entries.end(),
                                [](const auto& e) { return e.name == Module97Note::MemberInfo.Name(); }),
                  2);
        ASSERT_NE(recorder.Last<int64_t>(Module97Note::MemberGone.Name()), nullptr);
        EXPECT_EQ(*recorder.Last<int64_t>(Module97Note::MemberGone.Name()), 30009);
        // The application added at the start of the round is still there. Code 0 takes it away,
        // while -3 and 5 leave it.
        net::Msg0252 removed;
        removed.entryId = 5;
        test::Deliver(removed, code);
        EXPECT_EQ(Party().Applications.size(), code == 0 ? 0u : 1u) << "a removal needs success";
    }
}

// The create and leave buttons show their pictures: each button is given
// its picture's path as its content, which its sprite loads once the button
// has started (a load asked before the start found no sprite and the
// buttons stayed blank).
TEST_F(Module97Rules, TheCreateAndLeaveButtonsCarryTheirPictures) {
    namespace n = features::names;
    auto parent = engine::GameObject::Create("Module97Parent");
    Module97Manager panel(parent.get());
    // No member list has been given, so the leave button is switched on by hand. Both buttons are
    // then active while the frames are stepped.
    panel.SetLeaveButtonShown(true);
    engine::test::Step(2);
    for (const auto& [button, image] : {std::pair{panel.createButton, n::kModule97CreateImage},
                                        std::pair{panel.leaveButton, n::kModule97LeaveImage}}) {
        ASSERT_TRUE(button) << image;
        // The cast checks the concrete type, since the panel holds its buttons by their common
        // base. For a picture button the text is the path of the picture, which is what the next
        // check compares.
        EXPECT_TRUE(dynamic_cast<ui::PictureButtonView*>(button.get())) << image;
        EXPECT_EQ(button->GetText(),
                  framework::AssetPaths::BundlePathMapped(n::kModule97ButtonFolder, image, n::kModule97ImageExtension));
        EXPECT_TRUE(button->sprite) << image << ": the sprite that shows the picture";
    }
}

// A member's name reaches into the portrait's lower edge: its labels stand
// over the portrait's picture whether the cell was made on a shown page or
// on a hidden one (whose widgets the next free depth does not see).
TEST_F(Module97Rules, TheCellsLabelsStandOverThePortraitOnAShownOrHiddenPage) {
    for (bool shown : {true, false}) {
        auto parent = engine::GameObject::Create("Module97Parent");
        Module97Manager panel(parent.get());
        // The page is hidden or shown before the cell is made, because the depths are handed out
        // while the cell is being built. It is made visible only afterwards, so that the portrait
        // gets its texture widget during the steps.
        panel.SetVisible(shown);
        Module97Member other = Member(30002);
        other.Name = "云天行";
        other.Level = 40;
        // The own character is in the list as well and gets no cell, so the single cell belongs to
        // member 30002.
        panel.ShowMembers({Member(7), other});
        panel.SetVisible(true);
        engine::test::Step(2);
        ASSERT_EQ(panel.activeCells.size(), 1u);
        const Module97MemberCell& cell = *panel.activeCells[0];
        // The texture widget has to exist before its depth can be read, so its absence stops the
        // test here.
        ASSERT_TRUE(cell.portrait->textureWidget) << "shown " << shown;
        // A widget with a greater depth is drawn later and covers the ones below. All three labels
        // are therefore compared with the portrait's depth, and an equal depth is not enough.
        const int portrait = cell.portrait->textureWidget->GetDepth();
        for (const auto& label : {cell.levelLabel, cell.nameLabel, cell.percentLabel})
            EXPECT_GT(label->GetDepth(), portrait) << "shown " << shown << ": " << label->gameObject()->name();
    }
}
