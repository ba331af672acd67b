// Module97 against the development game server: the command's requests go
// out byte for byte (the flagged pair of ids, the answer built from a
// request table, no block request for the own id), and the party replies
// land in the own character's party state: formed, listed, left.
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "features/module97/Module97.h"
#include "features/module97/Module97Data.h"
#include "features/module97/Module97Names.h"
#include "features/module97/Module97Panel.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "net/messages/Msg0192.h"
#include "net/messages/Msg0195.h"
#include "net/messages/Msg0297.h"
#include "scene/entity/BarPairWidget.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Each test runs with a fresh own player of id 7, and the party state is reached through that
// player, so it starts empty too. The fixture's base calls the hooks below around the test.
// Notices go into a log.
class Module97OnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        framework::DataManager::Instance().LocalPlayer = own_;
        // The request queue is static and not tied to the player, so a new player does not empty
        // it. It is cleared on the way in and on the way out.
        Module97Helper::PendingRequests.clear();
        RegisterModule97();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module97Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module97Proxy::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module97Helper::PendingRequests.clear();
    }
    // Returns a reference to the live state, so the tests both read what the replies left and set
    // fields directly.
    Module97State& Party() { return Module97StateOf(*own_); }
    std::shared_ptr<framework::LocalPlayerData> own_;
    support::NoticeLog notices_;
};

}  // namespace

TEST_P(Module97OnTheServer, TheRequestsGoOutAsTheCommandMapsThem) {
    // The server script checks the answer a second time, on its own side: it decodes message 195
    // and expects choice 3. The outcome is read at the end of the test through ExpectResults.
    support::ModuleServer server(DEVSERVER_PATH, "on message 195\n  expect Msg0195 choice=3\n");
    Connect(server);
    auto& facade = AppFacade::Instance();
    using N = Module97Note;
    // The same note is sent with 0 and with 5, and the loop below waits for one flag-off and one
    // flag-on request. The 5 shows that the flag is not limited to the value 1.
    framework::Send(facade, N::Flagged, 0);
    framework::Send(facade, N::Flagged, 5);
    framework::Send(facade, N::Create);
    framework::Send(facade, N::Leave);
    framework::Send(facade, N::Command10400009);
    framework::Send(facade, N::Command10400008);
    for (int32_t id : {n::kModule97FlagOffCommand, n::kModule97FlagOnCommand, n::kModule97CreateCommand,
                       n::kModule97LeaveCommand, n::kModule97Command10400009, n::kModule97Command10400008}) {
        // The client has to be pumped while waiting, or its requests would not leave and the wait
        // could only time out. These six commands carry no body, hence the empty payload.
        auto frame = server.WaitForFrame(id, [&] { Pump(); });
        ASSERT_TRUE(frame) << "no request " << id;
        EXPECT_EQ(frame->payloadHex, "") << id;
    }

    // The id is cast because a note's body is read back by its exact type; a plain literal would
    // be boxed as int.
    framework::Send(facade, N::SendMsg0192, int64_t(30002));
    // The expected bytes come from encoding a message built here with the same field, so the
    // comparison covers the whole body and not only the id.
    net::Msg0192 kicked;
    kicked.targetId = 30002;
    auto sent = server.WaitForFrame(192, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(kicked));

    // The answer takes the kind as text and the id boxed as int64; a table
    // without them sends nothing.
    framework::Send(facade, N::SendMsg0195,
                    Module97Request{{n::kModule97RequestKindKey, engine::Value(std::string("x"))},
                                    {n::kModule97RequestIdKey, engine::Value(int64_t(30002))}});
    // Here the kind is a number instead of text and the id is missing. Neither this table nor the
    // one before it, whose kind "x" is no number, may lead to a request. That shows only at the
    // end, where a single frame of 195 is counted.
    framework::Send(facade, N::SendMsg0195, Module97Request{{n::kModule97RequestKindKey, engine::Value(int32_t(3))}});
    framework::Send(facade, N::SendMsg0195,
                    Module97Request{{n::kModule97RequestKindKey, engine::Value(std::string("3"))},
                                    {n::kModule97RequestIdKey, engine::Value(int64_t(30002))}});
    net::Msg0195 answer;
    answer.choice = 3;
    answer.ids = {30002};
    sent = server.WaitForFrame(195, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(answer));

    // No block request for the own id nor for a text that is no id.
    for (const char* text : {"7", "abc", "30003"}) framework::Send(facade, N::SendMsg0297, std::string(text));
    net::Msg0297 blocked;
    blocked.playerId = 30003;
    sent = server.WaitForFrame(297, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(blocked));
    // A request sent by mistake might still be on its way, so ten more rounds are pumped before
    // counting. Three block notes must have given one frame, for 30003, and three answer tables
    // one frame as well.
    Pump(10);
    EXPECT_EQ(server.FramesOf(297).size(), 1u);
    EXPECT_EQ(server.FramesOf(195).size(), 1u);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0195 ok"}));
}

TEST_P(Module97OnTheServer, ThePartyIsFormedListedAndLeft) {
    // In an entry, key 1 is the name, 2 the id, 3 the level and 8 the state, as the checks below
    // read them back. The create command draws four replies: formed, the list, and two
    // applications, the first with code -3. The leave command draws a failure with -2 and then the
    // success.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message kModule97CreateCommand\n  send kModule97FormedReplyId 0\n"
        "  reply Msg0197 0 characterId=7 partyMode=2 entries=[{\"1\":\"队员\",\"2\":30002,\"3\":40,\"8\":3},"
        "{\"1\":\"自己\",\"2\":7,\"3\":50}]\n"
        "  reply Msg0309 -3 applicant={\"2\":5}\n  reply Msg0309 0 applicant={\"1\":\"申请者\",\"2\":6}\n"
        "on message kModule97LeaveCommand\n  send kModule97LeftReplyId -2\n  send kModule97LeftReplyId 0\n");
    Connect(server);
    support::NotificationRecorder recorder({Module97Note::ShowCreate.Name(), Module97Note::MembersChanged.Name(),
                                            Module97Note::ApplicationsChanged.Name()});
    framework::Send(AppFacade::Instance(), Module97Note::Create);
    // Four notes are due, one for each reply, so waiting for the fourth means that all of them
    // have been handled.
    ASSERT_TRUE(RunUntil([&] { return recorder.entries.size() >= 4; })) << "no party";
    // A new application is taken whatever the reply's result code.
    EXPECT_EQ(
        recorder.Names(),
        (std::vector<std::string>{Module97Note::ShowCreate.Name(), Module97Note::MembersChanged.Name(),
                                  Module97Note::ApplicationsChanged.Name(), Module97Note::ApplicationsChanged.Name()}));
    // The body says whether the create button is to be shown: false once a party is formed, true
    // again after leaving.
    EXPECT_FALSE(recorder.entries[0].body.As<bool>());
    EXPECT_TRUE(Party().InParty);
    // The list names character 7, the own id, as leader. That sets the flag on the party and on
    // the matching member, which stands second.
    EXPECT_TRUE(Party().IsLeader);
    EXPECT_EQ(Party().PartyMode, 2);
    ASSERT_EQ(Party().Members.size(), 2u);
    EXPECT_EQ(Party().Members[0].Name, "队员");
    EXPECT_EQ(Party().Members[0].Level, 40);
    EXPECT_EQ(Party().Members[0].State, 3);
    EXPECT_TRUE(Party().Members[1].IsLeader);
    // The player's own data is kept in step with the party state, for code that looks only there.
    EXPECT_TRUE(own_->TeamActive);
    EXPECT_TRUE(Module97Helper::IsPartyMember(30002));
    ASSERT_EQ(Party().Applications.size(), 2u);
    EXPECT_EQ(Party().Applications[0].Id, 5);
    EXPECT_EQ(Party().Applications[1].Id, 6);
    EXPECT_EQ(Party().Applications[1].Name, "申请者");

    // The failed leave reply changes nothing; the next one ends the party.
    recorder.entries.clear();
    framework::Send(AppFacade::Instance(), Module97Note::Leave);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no leave";
    // If the failed reply had acted as well, there would be two notes. The extra rounds let a late
    // second one arrive before the count.
    Pump(4);
    EXPECT_EQ(recorder.entries.size(), 1u);
    EXPECT_TRUE(recorder.entries[0].body.As<bool>());
    EXPECT_FALSE(Party().InParty);
    EXPECT_TRUE(Party().Members.empty());
    EXPECT_FALSE(Module97Helper::IsPartyMember(30002));
}

namespace {

// The portrait key is 1 for each record, so the picture expected further down ends in "1"
// whichever member is looked at.
Module97Member Record(int64_t id, const char* name, int32_t level, int32_t state = 0, bool leader = false) {
    Module97Member m;
    m.Id = id;
    m.Name = name;
    m.Level = level;
    m.PortraitKey = 1;
    m.State = state;
    m.IsLeader = leader;
    return m;
}

// An empty handle counts as not shown. Only the button's own active flag is looked at, so a hidden
// parent makes no difference.
bool Shown(const engine::Handle<ui::ButtonView>& button) { return button && button->gameObject()->activeSelf(); }

}  // namespace

TEST_P(Module97OnTheServer, ThePanelListsTheOtherMembersAndFollowsTheirProgress) {
    Module97Manager panel(ui::UIRoots::UIRoot());
    panel.SetPosition(130 - 568, -60 + 320, 0);
    support::NotificationRecorder changed({kModule97PanelChanged.Name()});
    EXPECT_TRUE(Shown(panel.createButton)) << "no party at first";
    // The own record (id 7) is skipped without leaving a gap.
    framework::Send(
        AppFacade::Instance(), Module97Note::MembersChanged,
        {Record(30002, "云天行", 1234, 0, true), Record(7, "自己", 50), Record(30003, "[ff0000]红", 40, 3)});
    ASSERT_EQ(panel.activeCells.size(), 2u);
    EXPECT_FALSE(Shown(panel.createButton));
    // The leave button stays hidden here: the list holds three records and the own character is
    // not the leader.
    EXPECT_FALSE(Shown(panel.leaveButton));
    EXPECT_EQ(changed.entries.size(), 1u);
    // The references are taken once and used through the next steps, so they hold only until the
    // list changes and the cells are handed out anew.
    Module97MemberCell& first = *panel.activeCells[0];
    Module97MemberCell& second = *panel.activeCells[1];
    // Rows are 90 apart and start at 35, so the second stands at 35 - 90 = -55. Had the own record
    // left a gap, it would stand at -145.
    EXPECT_EQ(first.root->transform()->localPosition(), engine::Vector3(-42, 35, 0));
    EXPECT_EQ(second.root->transform()->localPosition(), engine::Vector3(-42, -55, 0));
    EXPECT_EQ(first.levelLabel->GetText(), "1,234");
    EXPECT_TRUE(first.leaderMark->gameObject()->activeSelf());
    EXPECT_FALSE(first.stateMark->gameObject()->activeSelf());
    EXPECT_TRUE(second.stateMark->gameObject()->activeSelf());
    // A member in state 3 shows the state's text where the percentage would be.
    EXPECT_EQ(second.percentLabel->GetText(), framework::TextTable::GetText(n::kModule97TextState));
    EXPECT_NE(second.nameLabel->GetText(), "[ff0000]红") << "a name's markup is escaped";

    // Progress reaches the member's cell only.
    Module97Member progress;
    progress.Id = 30002;
    progress.Current = 1;
    progress.Maximum = 3;
    framework::Send(AppFacade::Instance(), Module97Note::MemberProgress, progress);
    EXPECT_EQ(first.percentLabel->GetText(), "33%");
    // Id 40000 is in no cell. Its 3 of 3 would read "100%", so an update given to the wrong cell
    // could not pass unnoticed.
    progress.Id = 40000;
    progress.Current = 3;
    framework::Send(AppFacade::Instance(), Module97Note::MemberProgress, progress);
    EXPECT_EQ(first.percentLabel->GetText(), "33%");
    first.percentLabel->SetEnabled(true);
    second.percentLabel->SetEnabled(true);
    Pump(3);
    // The portrait is the key's own picture; the bars show the progress
    // given before they were built (a third, and full for state 3).
    EXPECT_EQ(first.portrait->GetName(),
              framework::AssetPaths::SimplePath(std::string(n::kModule97PortraitPrefix) + "1"));
    ASSERT_TRUE(first.bar->firstBar && second.bar->firstBar);
    // The widths are whole numbers: 68 / 3 gives 22.
    EXPECT_EQ(first.bar->firstBar->GetWidth(), 68 / 3);
    EXPECT_EQ(second.bar->firstBar->GetWidth(), 68);
    support::CompareWithGolden(GoldenDir(), "module97_panel", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // A recycled cell keeps its previous member's percentage until the next
    // progress; the leader alone in the party gets the leave button.
    Party().IsLeader = true;
    framework::Send(AppFacade::Instance(), Module97Note::MembersChanged, {Record(30004, "新人", 10)});
    ASSERT_EQ(panel.activeCells.size(), 1u);
    // The value belongs to member 30002, who had this cell before; the new member has sent no
    // progress yet.
    EXPECT_EQ(panel.activeCells[0]->percentLabel->GetText(), "33%");
    EXPECT_TRUE(Shown(panel.leaveButton));
    framework::Send(AppFacade::Instance(), Module97Note::MembersChanged, {Record(7, "自己", 50)});
    EXPECT_TRUE(panel.activeCells.empty());
    EXPECT_TRUE(Shown(panel.leaveButton)) << "a leader alone";
    // An empty list hides the cells and the leave button, keeps the create
    // button as it was and still tells Module82.
    changed.entries.clear();
    framework::Send(AppFacade::Instance(), Module97Note::MembersChanged, std::vector<Module97Member>{});
    EXPECT_FALSE(Shown(panel.leaveButton));
    EXPECT_FALSE(Shown(panel.createButton));
    EXPECT_EQ(changed.entries.size(), 1u);
    framework::Send(AppFacade::Instance(), Module97Note::ShowCreate, true);
    // The create button comes back through its own note and not through a list of members.
    EXPECT_TRUE(Shown(panel.createButton));
    // At most two cells were in use at once so far, so two were made, and both are back in the
    // pool.
    EXPECT_EQ(panel.cellPool.size(), 2u) << "cells wait for reuse";

    // A list longer than the screen holds gets cells for the members that
    // can show, in order, and no more.
    std::vector<Module97Member> crowd;
    for (int64_t id = 50000; id < 55000; ++id) crowd.push_back(Record(id, "路人", 20));
    framework::Send(AppFacade::Instance(), Module97Note::MembersChanged, crowd);
    ASSERT_EQ(panel.activeCells.size(), size_t(Module97Manager::MaxCells()));
    EXPECT_LT(panel.activeCells.size(), 20u);
    EXPECT_EQ(panel.activeCells.front()->GetId(), 50000);
    // The last row follows the same spacing. With four cells, for example, it would stand at 35 -
    // 90 * 3 = -235.
    EXPECT_EQ(panel.activeCells.back()->root->transform()->localPosition(),
              engine::Vector3(-42, float(35 - 90 * (Module97Manager::MaxCells() - 1)), 0));
}

// Runs each of the tests above once for either rendering backend, with the backend's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Module97OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
