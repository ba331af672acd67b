// Module69 end to end against the development game server: its three
// requests go out byte for byte from their notifications (a body of another
// type sends nothing); the ranking reply fills the ranking panel and the
// countdown label of its map, the result reply closes them and asks its
// question; the match reply reaches Module68's board, the variant reply
// loads the walk data again, the spawn reply spawns and the reply without a
// body closes the windows and the board.
#include <fstream>
#include <sstream>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Service.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Data.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/WindowCommands.h"
#include "net/messages/Msg0329.h"
#include "net/messages/Msg0334.h"
#include "scene/entry/MapEntryNotes.h"
#include "ui/popup/ConfirmDialog.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

// Stands in for Module68's board: it keeps a copy of each result it is asked to show and counts
// the closes. It reports itself not live and lets a timer start do nothing, so the tests judge the
// record alone.
struct Board : IModule68Board {
    std::vector<Module69Result> shown;
    int32_t closes = 0;
    void Show(const Module69Result& r) override { shown.push_back(r); }
    bool IsLive() const override { return false; }
    void StartTimer(int32_t) override {}
    void Close() override { ++closes; }
};

// Counts spawns and keeps the paths of the walk data asked for. It knows no positions at all,
// neither the own character's nor an entity's, so nothing here can lead to a walk.
struct Scene : IModule69Scene {
    int32_t spawns = 0;
    std::vector<std::string> loads;
    void SpawnConfiguredObjects() override { ++spawns; }
    void LoadWalkData(int32_t, const std::string& path) override { loads.push_back(path); }
    bool LocalPlayerDead() const override { return false; }
    std::optional<engine::Vector2> LocalPlayerPosition() const override { return std::nullopt; }
    std::optional<engine::Vector2> EntityPosition(int64_t) const override { return std::nullopt; }
    void MoveTo(int64_t, int32_t) override {}
    bool PartyActive() const override { return false; }
    bool PartyHasMember(int64_t) const override { return false; }
};

// Members are destroyed in reverse order, so the two service slots go before the board and the
// scene they point to. Keep the slots declared last.
class Module69OnTheServer : public features::test::ModuleWindowTest {
protected:
    // The own name and group 900 match the first ranking entry the scripts send, which makes that
    // row the own one. The map must be the module's own for the countdown label to appear.
    void Register() override {
        Module69Data::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->ExtraText = "云天行";
        own_->MapId = Module69Data::kMapId;
        Module65StateOf(*own_).Id = 900;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule69();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module69Proxy>()); }
    // A test may already have closed the panel or the label, so Current is checked first. The
    // views are closed while the own character's record is still there.
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module69Proxy::NAME);
        if (Module69RankPanel::Current) Module69RankPanel::Current->Close();
        if (Module69CountdownLabel::Current) Module69CountdownLabel::Current->Close();
        framework::DataManager::Instance().LocalPlayer = nullptr;
        Module69Data::ResetForTests();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    Board board_;
    Scene scene_;
    engine::ScopedService<IModule68Board> boardSlot_{&board_};
    engine::ScopedService<IModule69Scene> sceneSlot_{&scene_};
};

}  // namespace

TEST_P(Module69OnTheServer, RequestsGoOutFromTheirNotifications) {
    // Each expect line names the field value the server must find in the frame. The outcome is
    // read back through ExpectResults at the end of the test.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 329\n  expect Msg0329 value=7\n"
                                 "on message 334\n  expect Msg0334 page=2\n");
    Connect(server);
    // A body of another type is refused, not converted.
    AppFacade::Instance().SendNotification(Module69Notes::Submit, engine::Value(int64_t(8)));
    // The typed send carries the 7 as the int32 the note expects, so this one goes out where the
    // int64 8 above does not.
    framework::Send(AppFacade::Instance(), Module69Note::Submit, 7);
    net::Msg0329 submit;
    submit.value = 7;
    // The client has to keep running while the server waits for the frame, hence the Pump in the
    // callback.
    auto sent = server.WaitForFrame(329, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(submit));

    // After the reset, a step of 0 restarts the ranking at page 1; adding 1 gives 2, the page the
    // script expects.
    framework::Send(AppFacade::Instance(), scene::kMap30201ValueNote, Module69Data::StepRankPage(0) + 1);
    net::Msg0334 page;
    page.page = 2;
    sent = server.WaitForFrame(334, [&] { Pump(); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->payloadHex, features::test::HexOf(page));

    // The entry ignores any body.
    AppFacade::Instance().SendNotification(Module69Notes::Enter, engine::Value(std::string("x")));
    sent = server.WaitForFrame(n::kModule69EnterCommand, [&] { Pump(); });
    ASSERT_TRUE(sent);
    // The entry request is a command with an empty payload: the string sent as its body must leave
    // no trace in the frame.
    EXPECT_EQ(sent->payloadHex, "");
    // A few more frames give a late or doubled request time to show up before the frames are
    // counted.
    Pump(4);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0329 ok", "expect Msg0334 ok"}));
    EXPECT_EQ(server.FramesOf(329).size(), 1u) << "the int64 submit sent nothing";
}

TEST_P(Module69OnTheServer, TheRankingFillsThePanelAndTheResultClosesIt) {
    // The reply with code -1 comes first and carries 99, so finding 3 in the panel proves that the
    // refused reply did not fill it. The 75 remaining seconds become 01:15 on the label.
    support::ModuleServer server(
        DEVSERVER_PATH,
        "on message 334\n"
        "  reply Msg0333 -1 valueA=99\n"
        "  reply Msg0333 0 valueA=3 valueB=9 remainingSeconds=75 mode=0 "
        "entries=[{\"1\":1,\"2\":\"云天行\",\"3\":120,\"4\":900},{\"1\":2,\"2\":\"风无痕\",\"3\":80,\"4\":901}]\n"
        "on message kModule69EnterCommand\n"
        "  reply Msg0338 0 resultA=2 resultB=1\n");
    Connect(server);
    framework::Send(AppFacade::Instance(), scene::kMap30201ValueNote, 1);
    // Waiting for the entries, not just for the panel, makes sure the good reply has arrived,
    // because the refused one carries no entries.
    ASSERT_TRUE(RunUntil([&] { return Module69RankPanel::Current && !Module69RankPanel::Current->Entries.empty(); }));
    Pump(10);
    // This reference is good only while the panel is open. The entry request further down closes
    // it, and from there on the test reads Current instead.
    Module69RankPanel& panel = *Module69RankPanel::Current;
    EXPECT_EQ(panel.ValueTexts[1], "3");
    EXPECT_EQ(panel.ValueTexts[2], "9");
    ASSERT_EQ(panel.Entries.size(), 2u);
    EXPECT_EQ(panel.Entries[0].colours[1], engine::Color(1, 1, 1, 1)) << "the own group in white";
    // The second entry belongs to group 901, not the own 900, and so is red.
    EXPECT_EQ(panel.Entries[1].colours[1], engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(panel.ValueLabels[2]);
    EXPECT_EQ(panel.ValueLabels[2]->GetText(), framework::TextTable::GetText(n::kModule69TextValueC) + "9");
    EXPECT_EQ(panel.ValueLabels[0]->GetFontSize(), 18);
    ASSERT_TRUE(Module69CountdownLabel::Current) << "the countdown of the module's map";
    ASSERT_TRUE(Module69CountdownLabel::Current->Label);
    EXPECT_EQ(Module69CountdownLabel::Current->Label->GetText(),
              framework::TextTable::GetText(n::kModule69TextCountdown) + "01:15");
    // The picture has to be compared here, while the panel and the countdown are both still on
    // screen.
    support::CompareWithGolden(GoldenDir(), "module69_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);

    framework::Send(AppFacade::Instance(), Module69Note::Enter);
    ASSERT_TRUE(RunUntil([&] { return !Module69RankPanel::Current; })) << "the result closes the panel";
    EXPECT_FALSE(Module69CountdownLabel::Current);
    EXPECT_TRUE(ui::ConfirmDialog::isShowing);
    EXPECT_EQ(ui::ConfirmDialog::message, framework::TextTable::GetTextById(100754));
}

TEST_P(Module69OnTheServer, MatchVariantSpawnAndCloseReplies) {
    // One submit triggers all five messages. The close stands last, so waiting for it is enough to
    // know that the ones before it were handled.
    support::ModuleServer server(DEVSERVER_PATH,
                                 "on message 329\n"
                                 "  reply Msg0328 0 markedId=12 ids=[5,0] stage=2 mode=1 "
                                 "groups=[{\"1\":[{\"1\":11,\"2\":\"甲\"},{\"1\":12,\"2\":\"乙\"}]}]\n"
                                 "  reply Msg0390 0 variant=3\n"
                                 "  reply Msg0344 0 spawn=0\n"
                                 "  reply Msg0344 0 spawn=1\n"
                                 "  send kModule69CloseReplyId 0\n");
    Connect(server);
    // The recorder must be listening before the submit goes out, or the window requests caused by
    // the replies would be missed.
    support::NotificationRecorder windows({framework::kWindowOpen.Name()});
    framework::Send(AppFacade::Instance(), Module69Note::Submit, 1);
    ASSERT_TRUE(RunUntil([&] { return board_.closes == 1; })) << "no close";
    ASSERT_EQ(board_.shown.size(), 1u);
    const Module69Result& r = board_.shown[0];
    EXPECT_EQ(r.Stage, 2);
    EXPECT_EQ(r.Mode, 1);
    // Two ids arrive and a zero fills the third place; the 5 alone is enough to set HasIds.
    EXPECT_EQ(r.Ids, (std::vector<int64_t>{5, 0, 0}));
    EXPECT_TRUE(r.HasIds);
    // The single group brings two members, and an empty slot makes it three.
    ASSERT_EQ(r.Members.size(), 3u);
    EXPECT_EQ(r.MarkedName, "乙");
    EXPECT_EQ(Module69Data::Variant, 3);
    ASSERT_EQ(scene_.loads.size(), 1u);
    EXPECT_NE(scene_.loads[0].find("30201_3"), std::string::npos);
    EXPECT_EQ(scene_.spawns, 1) << "only spawn=1 spawns";
    ASSERT_EQ(windows.entries.size(), 2u);
    // TryAs gives null for a body of another type, so the pointer is checked before it is read.
    // The second request is counted but its contents are not compared.
    const auto* first = windows.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, (framework::WindowOpenRequest{n::kModule65WindowName, -1, 2, {}}));
}

// The development world's board: three groups of three, all nine places
// named, the first two groups decided, the marked player the first's winner.
TEST_P(Module69OnTheServer, TheWorldFillsTheBoardsNinePlaces) {
    // If the script file can't be opened, nothing is copied and the server gets an empty script;
    // the test then fails at the wait with "no board".
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module69.script").rdbuf();
    support::ModuleServer server(DEVSERVER_PATH, world.str());
    Connect(server);
    framework::Send(AppFacade::Instance(), Module69Note::Submit, 0);
    ASSERT_TRUE(RunUntil([&] { return !board_.shown.empty(); })) << "no board";
    const Module69Result& r = board_.shown[0];
    ASSERT_EQ(r.Members.size(), 9u);
    for (const auto& member : r.Members) EXPECT_FALSE(member.Name.empty()) << member.Id;
    // Ids holds one winner a group: 12 and 15 for the decided groups, and 0 for the third, which
    // has none yet.
    EXPECT_EQ(r.Ids, (std::vector<int64_t>{12, 15, 0}));
    EXPECT_EQ(r.MarkedName, "萧逸风");
}

INSTANTIATE_TEST_SUITE_P(Backends, Module69OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
