// The quests against the development game server: the quest list asks for
// the player's quests (a command request) and lists the reply's quests in
// their order, the tracker follows the quest in progress, the talk window
// asks for the NPC's quests (Msg0045), shows the quest's lines, and its
// end accepts the quest (Msg0042); the server's change reaches the list
// and the tracker. A completion talk shows the rewards before it sends the
// completion (Msg0044), and the server's removal flies them out.
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0042.h"
#include "net/messages/Msg0044.h"
#include "net/messages/Msg0045.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Braces in the texts hold a name first and an id last: the elder in the first textA ends in 3001,
// which is also the quest's acceptNpc. Views show only the name. The first quest has three texts
// for its stages, and its count of 5 is what the tracker counts down from. The last quest's reward
// of 9 is a key into the reward table.
constexpr const char* kQuestTable = R"({
  "100100004": {"kind": 1, "title": "初入江湖", "acceptNpc": 3001, "submitNpc": 3002,
                "textA": "去找{村长|10400|120|85|3001}谈谈", "textB": "击败{野狼|10400|300|200|5001}",
                "textC": "回去见{铁匠|10400|50|60|3002}", "count": 5, "targetKind": "3", "level": 5},
  "100100005": {"kind": 3, "title": "寻找药草", "textA": "采集{药草|10400|90|40|6001}", "level": 3},
  "100100006": {"kind": 5, "title": "每日修炼", "textA": "完成一次{修炼|10400|10|20|3003}", "level": 1,
                "reward": 9}
})";
// Keys join the quest id with a suffix: here _1 is the talk that offers 100100004 and _2 the one
// that completes 100100006. A speaker is an NPC id or self for the player, and {name} is replaced
// by the player's name. The two voices of the first line are variants, of which one is taken.
constexpr const char* kTalkTable = R"({
  "100100004_1": [{"speaker": "3001", "text": "年轻人，村外的野狼越来越多了。", "voice": ["v1a", "v1b"]},
                  {"speaker": "self", "text": "{name}愿意帮忙。"},
                  {"speaker": "3001", "text": "去吧，击败五只野狼再回来。"}],
  "100100006_2": [{"speaker": "3003", "text": "修炼得不错。"}]
})";
// One item and two amounts, so the reward row is expected to have three children.
constexpr const char* kRewardTable = R"({"9": {"a1": 500, "a3": 20, "items": [[200001, 2, 0]]}})";

// The list's quests come in the order 5, 1, 3 of their kinds; the NPC offers
// the first one; its acceptance makes it a quest in progress (state 3).
constexpr const char* kModule94Script =
    "on message 11400325\n"
    "  reply Msg0047 0 quests=[{\"1\":100100006,\"3\":2},{\"1\":100100004,\"3\":2,\"4\":[{\"1\":0}]},"
    "{\"1\":100100005,\"3\":2}]\n"
    "on message 45\n"
    "  expect Msg0045 npcId=3001\n"
    "  reply Msg0048 0 quests=[{\"1\":100100004,\"2\":1,\"3\":2}]\n"
    "on message 42\n"
    "  expect Msg0042 questId=100100004\n"
    "  reply Msg0049 0 operation=3 quest={\"1\":100100004,\"3\":3,\"4\":[{\"1\":0,\"2\":2}]}\n";

// The quest module on a real connection to the development server, with hand-written quest, talk
// and reward tables. The registry, the guide window's arguments and the talk NPC are static, so
// they are cleared both before and after each test.
class QuestsOnTheServer : public features::test::ModuleWindowTest {
protected:
    void Register() override {
        framework::ConfigTables::Instance().SetTableForTests(n::kQuestTableA,
                                                             framework::Json::Deserialize(kQuestTable));
        framework::ConfigTables::Instance().SetTableForTests(n::kQuestTalkTable,
                                                             framework::Json::Deserialize(kTalkTable));
        framework::ConfigTables::Instance().SetTableForTests(n::kQuestRewardTable,
                                                             framework::Json::Deserialize(kRewardTable));
        // The NPC table comes from the development config, because the talk lines give only ids.
        // The name shown for speaker 3001 is looked up there.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kQuestNpcTable, framework::Json::Deserialize(features::test::DevConfigText("npc.json.gz")));
        Module94Registry::ResetForTests();
        GuideWindowArgs::Clear();
        TalkNpc::id = 0;
        // The level of 12 is above what the three quests ask for, and map 10400 is the one their
        // texts name. The extra text holds the player's name that the talk puts in for {name}.
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 12;
        own_->MapId = 10400;
        own_->Field5 = 1;
        own_->ExtraText = "云天行";
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule94();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module94Proxy>()); }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module94Proxy::NAME);
        Module94Registry::ResetForTests();
        GuideWindowArgs::Clear();
        TalkNpc::id = 0;
        // The data manager is a singleton and shares ownership of this player, so it has to let go
        // of it for the next test.
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // The main screen's quest list and tracker at the top left.
    void BuildMainScreenParts() {
        engine::GameObject* ui = ui::UIRoots::UIRoot();
        // The list asks the server for the quests, so a test calls this after it has connected.
        // The tracker is only the second reader of what the list's request brings in.
        list_ = ui::UIFactory::AddChildComponent<QuestListPanel>(ui, -560, 200, 0);
        host_ = ui::UIFactory::AddChildComponent<QuestTrackerHost>(ui, -470, -75, 0);
    }
    // Taps the talk window until its talk is over or `taps` ran out.
    void TapThrough(GuideTalkWindow* window, int taps) {
        // The instance is checked before each tap because a tap may end the talk and destroy the
        // window, after which the pointer must not be used. The number of taps is only an upper
        // limit.
        for (int i = 0; i < taps && GuideTalkWindow::instance; ++i) {
            window->Advance();
            Pump(2);
        }
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    engine::Handle<QuestListPanel> list_;
    engine::Handle<QuestTrackerHost> host_;
};

// Reads the rows in their order on screen. A row without a quest gives a question mark and a quest
// without a title an empty string, so a broken row shows up in the comparison instead of being
// skipped.
std::vector<std::string> Titles(QuestListPanel* panel) {
    std::vector<std::string> out;
    for (QuestListEntry* row : panel->Rows()) out.push_back(row->quest ? row->quest->Title().value_or("") : "?");
    return out;
}

}  // namespace

// The module's name on the shared fixture's tests.
using Module94QuestsOnTheServer = QuestsOnTheServer;

TEST_P(Module94QuestsOnTheServer, TheListArrivesInOrderTheTalkAcceptsAndTheTrackerFollows) {
    support::ModuleServer server(DEVSERVER_PATH, kModule94Script);
    Connect(server);
    BuildMainScreenParts();
    // The client runs inside the callback while the test waits. Without those frames nothing would
    // be sent and the wait could only time out.
    auto frame = server.WaitForFrame(n::kModule94ListCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no quest list request";
    // The request is a bare command, so its payload is empty.
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return list_->Rows().size() == 3; })) << "no quest rows";
    Pump(8);
    EXPECT_EQ(Titles(list_.get()), (std::vector<std::string>{"初入江湖", "寻找药草", "每日修炼"}))
        << "kinds 5, 1, 3 list as 1, 3, 5 (one reward key alone does not count)";
    QuestTracker* tracker = QuestTracker::Instance();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(tracker->GetQuest());

    // The player reaches NPC 3001: the window asks for its quests.
    TalkNpc::id = 3001;
    // The window asks for the quests of the NPC set just above, so the id has to be in place
    // before the window opens.
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kGuideWindowName, 0, 1, {}});
    auto ask = server.WaitForFrame(45, [&] { Pump(); });
    ASSERT_TRUE(ask) << "no NPC quest request";
    net::Msg0045 expected;
    expected.npcId = 3001;
    // Encoding the expected message and comparing the bytes covers all fields, including those
    // left at their defaults.
    EXPECT_EQ(ask->payloadHex, features::test::HexOf(expected));
    // The window exists before it has anything to say: its lines depend on the server's reply
    // about the NPC's quests. Waiting for the instance alone would read the lines too early.
    ASSERT_TRUE(RunUntil([&] { return GuideTalkWindow::instance && GuideTalkWindow::instance->lines; }));
    GuideTalkWindow* window = GuideTalkWindow::instance.get();
    ASSERT_EQ(window->lines->size(), 3u);
    EXPECT_EQ((*window->lines)[0].VariantA, "v1a") << "variant 1 takes the first voice";
    EXPECT_EQ((*window->lines)[1].LineText, "云天行愿意帮忙。");
    Pump(40);
    // The talk table names the speaker only as 3001, so this text shows that the name was found in
    // the NPC table.
    EXPECT_EQ(window->nameLabel->GetText(), "村长");
    EXPECT_EQ(window->textPlayer->Label()->GetText(), "年轻人，村外的野狼越来越多了。");
    support::CompareWithGolden(GoldenDir(), "module94_talk_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    // Three lines: each tap on a finished line shows the next; the last one
    // ends the talk, which accepts the quest.
    TapThrough(window, 6);
    auto accept = server.WaitForFrame(42, [&] { Pump(); });
    ASSERT_TRUE(accept) << "no acceptance";
    net::Msg0042 accepted;
    accepted.questId = 100100004;
    EXPECT_EQ(accept->payloadHex, features::test::HexOf(accepted));
    // The entry has been in the registry since the first list, so the wait is for its state to go
    // from 2 to 3.
    ASSERT_TRUE(RunUntil([&] { return Module94Registry::Instance().FindEntry(100100004)->State == 3; }));
    Pump(4);
    EXPECT_FALSE(GuideTalkWindow::instance) << "the talk is over";
    EXPECT_EQ(tracker->GetQuest()->Id, 100100004);
    // The 5 comes from the quest table and the 2 from the progress in the server's reply, so 3 are
    // left. In this state the tracker describes the quest by textB, and of its braces only the
    // name is shown.
    EXPECT_EQ(tracker->shownCount, 3) << "5 wolves, 2 done";
    EXPECT_EQ(tracker->descriptionLabel->GetText(), "野狼");
    support::CompareWithGolden(GoldenDir(), "module94_quest_list", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // The server checks the fields on its side as well. Two results mean that each of the two
    // messages was expected and matched.
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0045 ok", "expect Msg0042 ok"}));
}

TEST_P(Module94QuestsOnTheServer, ACompletionShowsTheRewardsFirstAndTheRemovalFliesThemOut) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 45\n"
                                 "  reply Msg0048 0 quests=[{\"1\":100100006,\"2\":5,\"3\":4}]\n"
                                 "on message 44\n"
                                 "  expect Msg0044 questId=100100006 choice=0\n"
                                 "  reply Msg0049 0 operation=2 quest={\"1\":100100006,\"3\":4}\n");
    Connect(server);
    // No quest list is requested here, so the quest is put into the registry directly, already in
    // state 4 and ready to hand in.
    Module94Registry::Instance().AddRecord(std::make_shared<QuestRecord>(100100006, 4));
    TalkNpc::id = 3003;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kGuideWindowName, 0, 1, {}});
    ASSERT_TRUE(RunUntil([&] { return GuideTalkWindow::instance && GuideTalkWindow::instance->lines; }));
    GuideTalkWindow* window = GuideTalkWindow::instance.get();
    Pump(20);
    window->Advance();  // past the line: the reward row
    Pump(2);
    // The talk has one line, so the first tap already passes it. It does not end the talk but puts
    // the reward row in its place.
    ASSERT_TRUE(window->rewardRow);
    EXPECT_EQ(window->rewardRow->transform()->childCount(), 3) << "the item, then amounts 3 and 1";
    // This wait is meant to fail, so it has a short limit of 300 milliseconds: long enough to
    // catch a completion sent too early, and all of it is spent each time the test passes.
    EXPECT_FALSE(server.WaitForFrame(
        44, [&] { Pump(); }, 1, std::chrono::milliseconds(300)))
        << "no completion before the rewards were seen";
    window->Advance();
    auto done = server.WaitForFrame(44, [&] { Pump(); });
    ASSERT_TRUE(done);
    net::Msg0044 completion;
    // The choice stays at its default, which the server's script expects as 0.
    completion.questId = 100100006;
    EXPECT_EQ(done->payloadHex, features::test::HexOf(completion));
    ASSERT_TRUE(RunUntil([&] { return !GuideTalkWindow::instance; })) << "the removal closes the window";
    // The removal takes the quest out of the registry as well as closing the window.
    EXPECT_EQ(Module94Registry::Instance().FindEntry(100100006), nullptr);
    // The flying rewards are found by name after the window is gone, so they cannot be its
    // children; otherwise they would have vanished with it.
    EXPECT_TRUE(engine::GameObject::Find(n::kQuestRewardFlyingName)) << "the rewards are in flight";
    Pump(60);
    EXPECT_FALSE(engine::GameObject::Find(n::kQuestRewardFlyingName)) << "and gone after it";
}

// The completion note takes two kinds of body: a list with the quest's id and the chosen reward,
// or the id alone, which means choice 0. No window is involved, so this checks the handling of the
// note itself.
TEST_P(Module94QuestsOnTheServer, TheCompletionTakesAListOfTwoIntsOrOneInt) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 44\n"
                                 "  expect Msg0044 questId=100100004 choice=2\n");
    Connect(server);
    AppFacade::Instance().SendNotification(Module94Note::kComplete, engine::Value(std::vector<int32_t>{100100004, 2}));
    auto first = server.WaitForFrame(44, [&] { Pump(); });
    ASSERT_TRUE(first);
    net::Msg0044 withChoice;
    withChoice.questId = 100100004;
    withChoice.choice = 2;
    EXPECT_EQ(first->payloadHex, features::test::HexOf(withChoice));
    // A string is neither of the two. Nothing waits here; the next frame's content shows whether
    // this one was dropped.
    AppFacade::Instance().SendNotification(Module94Note::kComplete, engine::Value(std::string("12x")));
    AppFacade::Instance().SendNotification(Module94Note::kComplete, engine::Value(int32_t{100100004}));
    // Waits for the second frame of this kind. Had the string sent something, that would be the
    // second frame, and its payload would not match the plain completion below.
    auto second = server.WaitForFrame(
        44, [&] { Pump(); }, 2);
    ASSERT_TRUE(second) << "a body that is no int sends nothing; the int sends (id, 0)";
    net::Msg0044 plain;
    plain.questId = 100100004;
    EXPECT_EQ(second->payloadHex, features::test::HexOf(plain));
    // The script expects choice 2, which fits only the first completion, so only the first result
    // is read.
    EXPECT_EQ(server.ExpectResults().front(), "expect Msg0044 ok");
}

TEST_P(Module94QuestsOnTheServer, AGuideTalkEndingOnAnEmptyLineHandsBackAndStays) {
    // The empty text of the third line is what ends this talk. The second line has an emoticon
    // code, /12, in the middle, which must not appear in the label.
    framework::ConfigTables::Instance().SetTableForTests(n::kGuideDialogTable,
                                                         framework::Json::Deserialize(R"({"talktest": [
            {"speakerId": "3001", "name": "村长", "text": "走吧，我们去村口看看那些野狼。"},
            {"speakerId": "3001", "text": "小心/12它们的牙。"}, {"speakerId": "3001", "text": ""}]})"));
    int handedBack = 0;
    GuideActions::OpenGuideWindow("talktest");
    // Opening the window creates these arguments, so the continuation can only be set afterwards,
    // and it has to be there before the talk reaches its empty line.
    GuideWindowArgs::Instance->OnClose = [&](engine::GameObject*) { ++handedBack; };
    ASSERT_TRUE(RunUntil([&] { return GuideTalkWindow::instance && GuideTalkWindow::instance->textPlayer; }));
    GuideTalkWindow* window = GuideTalkWindow::instance.get();
    ASSERT_TRUE(window->lines);
    Pump(1);
    EXPECT_TRUE(window->textPlayer->IsFinished()) << "a line stands whole on its first frame";
    EXPECT_EQ(window->textPlayer->Label()->GetText(), "走吧，我们去村口看看那些野狼。");
    // Between this tap and the next frame the new line has started but shows nothing yet. The tap
    // that follows falls into that gap and must finish this line, not go on to the third.
    window->Advance();  // the next line: its text is cleared until the view's frame
    EXPECT_FALSE(window->textPlayer->IsFinished()) << "still typing";
    EXPECT_EQ(window->textPlayer->Label()->GetText(), "");
    window->Advance();  // a tap before that frame completes it at once, its emoticon a sprite
    EXPECT_TRUE(window->textPlayer->IsFinished());
    // The code is replaced by a placeholder that keeps room in the label, and the picture is a
    // sprite of its own: one code, so one child below.
    EXPECT_EQ(window->textPlayer->Label()->GetText(),
              std::string("小心") + scene::StoryTextView::kPlaceholder + "它们的牙。");
    ASSERT_TRUE(window->textPlayer->EmoticonParent());
    EXPECT_EQ(window->textPlayer->EmoticonParent()->transform()->childCount(), 1);
    // A frame after the early completion must not start the line again or replace its emoticon a
    // second time.
    Pump(1);
    EXPECT_EQ(window->textPlayer->Label()->GetText(),
              std::string("小心") + scene::StoryTextView::kPlaceholder + "它们的牙。")
        << "the completed line stays as it is";
    EXPECT_EQ(handedBack, 0);
    // Here the talk gives control back to the guide, whose continuation runs at once. The window
    // is emptied but not closed, since the guide may go on using it.
    window->Advance();  // the empty last line: the guide takes over
    EXPECT_EQ(handedBack, 1);
    EXPECT_TRUE(GuideTalkWindow::instance) << "the window stays for the guide";
    EXPECT_EQ(window->textPlayer->Label()->GetText(), "");
    EXPECT_EQ(window->nameLabel->GetText(), "");
    // Closing also leads to the continuation, so it has to remember that it has run already; a
    // second call would move the guide on twice.
    window->Close();
    EXPECT_EQ(handedBack, 1) << "the continuation runs once";
    // A one-line talk without an NPC speaks for the default NPC.
    TalkNpc::id = 0;
    auto other = engine::GameObject::Create("Talk");
    // Added to a plain object and not opened as a window, so the line is set without any guide
    // arguments or server reply. With a talk NPC of 0 the default one becomes the speaker.
    auto standalone = other->AddComponent<GuideTalkWindow>();
    standalone->SetSingleLine("你好");
    ASSERT_TRUE(standalone->lines);
    EXPECT_EQ((*standalone->lines)[0].SpeakerId, std::to_string(n::kQuestDefaultTalkNpc));
    // Destroyed at once, so that this second talk does not live on into the fixture's teardown.
    engine::Object::DestroyImmediate(other.get());
}

// The way to the rewards is the same as in a completion that succeeds, but the server answers the
// second tap with the code -1. The result note must still be sent, since whatever waits for it
// would otherwise never go on.
TEST_P(Module94QuestsOnTheServer, AFailedRewardResultClosesTheTalkWithoutAFlight) {
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 45\n"
                                 "  reply Msg0048 0 quests=[{\"1\":100100006,\"2\":5,\"3\":4}]\n"
                                 "on message 44\n"
                                 "  send kModule94RewardResultReplyId -1\n");
    Connect(server);
    // Recording starts before the window opens, so the note cannot be missed however soon the
    // result arrives.
    support::NotificationRecorder done({Module94Note::RewardDone.Name()});
    TalkNpc::id = 3003;
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kGuideWindowName, 0, 1, {}});
    ASSERT_TRUE(RunUntil([&] { return GuideTalkWindow::instance && GuideTalkWindow::instance->lines; }));
    GuideTalkWindow* window = GuideTalkWindow::instance.get();
    Pump(20);
    window->Advance();
    Pump(2);
    ASSERT_TRUE(window->rewardRow);
    window->Advance();
    ASSERT_TRUE(RunUntil([&] { return !done.entries.empty(); })) << "no reward result";
    EXPECT_FALSE(GuideTalkWindow::instance) << "the window closes";
    EXPECT_FALSE(engine::GameObject::Find(n::kQuestRewardFlyingName)) << "nothing flies";
    // The NPC's offer alone does not list a quest: this test never adds a record, and the failed
    // result must not create one either.
    EXPECT_TRUE(Module94Registry::Instance().FindEntry(100100006) == nullptr) << "the quest was never listed";
}

TEST_P(Module94QuestsOnTheServer, TheHubWindowsButtonsShowNoticesWhereTheyCannotLead) {
    // An empty script: the buttons are decided on the client, so the server only has to accept the
    // connection.
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    auto* hub = OpenWindow<QuestHubWindow>(n::kQuestHubWindowName);
    ASSERT_NE(hub, nullptr);
    Pump(4);
    ASSERT_EQ(hub->buttons.size(), 4u);
    // Set up after the hub has opened, so the hub's own opening is not recorded and an empty list
    // means that no button opened a window.
    support::NotificationRecorder opens({framework::kWindowOpen.Name()});
    // Counts waiting and visible notices together, because a notice may pass from the queue to the
    // screen between two checks; the sum does not change when it does.
    auto notices = [] {
        auto& m = ui::NoticeManager::Instance();
        return m.queue.size() + m.active.size();
    };
    // Notices may be there already, so the checks compare with this count and not with zero.
    const size_t before = notices();
    hub->OnButton(hub->buttons[0]->gameObject());  // A on map 10400
    EXPECT_EQ(notices(), before + 1);
    EXPECT_TRUE(hub->isOpen) << "the window stays";
    hub->OnButton(hub->buttons[2]->gameObject());  // C while its feature is closed
    EXPECT_EQ(notices(), before + 2);
    EXPECT_TRUE(opens.entries.empty()) << "no feature window opens";
    EXPECT_TRUE(hub->isOpen);
    support::CompareWithGolden(GoldenDir(), "module94_hub_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
}

// The development world's guide commands move the story's quests and the
// quest guides' quests into the states the guide waits for or starts on:
// each arrives in the registry and its event reaches the quest guides.
TEST_P(Module94QuestsOnTheServer, TheWorldsGuideCommandsBringTheGuidesQuestsInTheirStates) {
    // Keeps each event in the order of arrival, so that a case can look at the last one.
    struct Events final : IQuestEventSink {
        std::vector<std::pair<int32_t, int32_t>> seen;
        void OnQuestEvent(int32_t questId, int32_t state) override { seen.emplace_back(questId, state); }
    } events;
    // Declared after the sink it points to, so it is removed before the sink goes away.
    engine::ScopedService<IQuestEventSink> installed(&events);
    std::stringstream world;
    // A script file that cannot be read leaves the stream empty, and the check below then stops
    // the test before a server is started without commands.
    world << std::ifstream(std::string(WORLD_DIR) + "/guide.script").rdbuf();
    ASSERT_FALSE(world.str().empty());
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    // Each quest id appears once in the table. This matters for the wait below, which takes the
    // mere presence of an entry as the sign that the command has worked.
    const struct {
        const char* command;
        int32_t quest;
        int32_t state;
    } cases[] = {{"guide_quest04", 100100004, 4},  {"guide_quest08", 100100008, 3},  {"guide_quest14", 100100014, 4},
                 {"guide_quest21", 100100021, 2},  {"quest_guide_03", 100100003, 3}, {"quest_guide_10", 100100010, 4},
                 {"quest_guide_16", 100100016, 4}, {"quest_guide_49", 100100049, 3}, {"quest_guide_51", 100100051, 4},
                 {"quest_guide_56", 100100056, 3}};
    for (const auto& c : cases) {
        // Adds the command to each failure message in this round, since all ten cases share the
        // same checks.
        SCOPED_TRACE(c.command);
        net::Msg0012 command;
        command.commandWord = c.command;
        session_->GetConnection()->Send(command);
        ASSERT_TRUE(RunUntil([&] { return Module94Registry::Instance().FindEntry(c.quest) != nullptr; }));
        EXPECT_EQ(Module94Registry::Instance().FindEntry(c.quest)->State, c.state);
        // Reading the last element of an empty list is undefined, so the test stops here if no
        // event came.
        ASSERT_FALSE(events.seen.empty());
        // The registry and the event must agree: the sink is told the same quest and the same
        // state that the entry now holds.
        EXPECT_EQ(events.seen.back(), std::make_pair(c.quest, c.state));
    }
}

// Runs each of these tests once for each backend. Parameterized tests do not run at all unless
// they are instantiated like this.
INSTANTIATE_TEST_SUITE_P(Backends, Module94QuestsOnTheServer, backendtest::BothBackends(), backendtest::BackendName);
