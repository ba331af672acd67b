// The introductory story of map 60100 against the development game server
// (devserver game on 127.0.0.1): the story opens its passages, walks its
// legs and highlights its slots; the server's script answers the player's
// actions (stood in for by the frames the test sends when the story waits)
// with its stage replies, which move the story on; the drop collection sends
// its pick-up request byte for byte, and the skip button ends the story.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/ModuleServer.h"
#include "GuideTestSupport.h"
#include "engine/io/Socket.h"
#include "features/guide/GuideNames.h"
#include "features/module102/Module102.h"
#include "features/module94/Module94Data.h"
#include "features/names/MainScreenNames.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SocketClient.h"
#include "net/messages/Msg0246.h"
#include "net/messages/Msg0730.h"
#include "net/messages/Msg0731.h"
#include "net/messages/Msg0732.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/SceneLookups.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/SpriteButton.h"
#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

namespace {

using namespace features;
using features::test::TestGuideWindow;
namespace n = features::names;
using framework::ConnectionRegistry;
using framework::NetworkSession;

// The player's first highlight run ends (731), the second (732); the drop
// is picked up.
constexpr const char* kScript =
    "on message 731\n"
    "  reply Msg0730 0 stage=1\n"
    "on message 732\n"
    "  reply Msg0730 0 stage=2\n"
    "on message 246\n"
    "  expect Msg0246 entityId=5000000555\n";

class IntroductoryStory : public features::test::GuideScene {
protected:
    void SetUp() override {
        GuideScene::SetUp();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        own_->MapId = GuideController::kMapId;
        // The sender of the pick-up request.
        InstallModule102Services();
        requests_ = std::make_unique<Module102Proxy>();
    }
    void TearDown() override {
        requests_.reset();
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        GuideScene::TearDown();
    }
    // `hub` stands in for the request hub's handler of Msg0730.
    void Connect(support::ModuleServer& server, void (*hub)(int32_t) = &OnGuideStageReply) {
        ASSERT_GT(server.port(), 0) << server.firstLine();
        session_ = NetworkSession::Create();
        session_->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(session_->GetConnection()->IsConnected());
        ASSERT_TRUE(Until([&] { return session_->HasSessionData(); })) << "no session data";
        ConnectionRegistry::SetFactory(session_);
        // The request hub's stage reply reaches the running story.
        hub_ = hub;
        framework::MessageHub::AddListener(
            framework::KeyOf(net::Msg0730::kMessageId), framework::MessageHandler([](const engine::Value& argument) {
                const auto* packet = framework::detail::ReplyPacket(argument, net::Msg0730::kMessageId, "Msg0730",
                                                                    framework::ReplyCodes::Any);
                if (!packet) return;
                if (auto m = framework::MessageHub::Deserialize<net::Msg0730>(packet->Payload())) hub_(m->stage);
            }));
    }
    void Pump() {
        engine::NetQueue::Pump();
        if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        Ticks(1);
    }
    bool Until(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    bool Showing(const char* key) {
        return Until([key] { return TestGuideWindow::IsShowing(key); });
    }
    void Send(net::MessageBase& m) { session_->GetConnection()->Send(m); }

    std::shared_ptr<NetworkSession> session_;
    std::unique_ptr<Module102Proxy> requests_;
    static inline void (*hub_)(int32_t) = nullptr;
};

TEST_F(IntroductoryStory, StageRepliesMoveTheStoryOnAndTheSkipButtonEndsIt) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder notes(
        {n::kGuideHudVisibleNote, ui::kHudExpandedNote.Name(), n::kGuideDropsCollectedNote, n::kGuideMapUiResetNote});
    PutPlayerAt(1239, 3687);
    GuideController::Create()->Start();
    ASSERT_TRUE(GuideController::Instance);
    EXPECT_TRUE(scene::SceneLookups::StoryLock);
    EXPECT_EQ(player_->GetPosition(), engine::Vector2(4223, 658));

    // The loading poll hides the HUD and reports stage 1; the pan reports
    // 4; 210 ticks later the panel-model dialogue leads to passage 01.
    ASSERT_TRUE(Showing(n::kGuideIntroPassage01));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1, 4}));
    EXPECT_TRUE(std::find(fake_.calls.begin(), fake_.calls.end(), "hudOff") != fake_.calls.end());
    ASSERT_TRUE(engine::GameObject::Find(n::kGuideSkipButtonName)) << "the skip button is up";
    TestGuideWindow::Tap();
    // The arrow and the first leg (the player stands on its point).
    ASSERT_TRUE(Showing(n::kGuideIntroPassage02));
    TestGuideWindow::Tap();
    ASSERT_TRUE(Until([&] { return fake_.highlights.size() == 1; }));
    ASSERT_TRUE(fake_.highlights[0].second) << "a highlight with another after it continues";
    fake_.highlights[0].second();
    ASSERT_TRUE(Until([&] { return fake_.highlights.size() == 2; }));
    EXPECT_FALSE(fake_.highlights[1].second) << "the last of a run waits for the server";
    Ticks(60);
    EXPECT_EQ(fake_.highlights.size(), 2u);

    // The server's stage 1 resumes at the next arrow and the story reports 2.
    PutPlayerAt(1716, 3419);
    net::Msg0731 firstRun;
    Send(firstRun);
    ASSERT_TRUE(Showing(n::kGuideIntroPassage03));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1, 4, 2}));
    TestGuideWindow::Tap();
    for (size_t i = 2; i < 4; ++i) {
        ASSERT_TRUE(Until([&] { return fake_.highlights.size() == i + 1; }));
        ASSERT_TRUE(fake_.highlights[i].second);
        fake_.highlights[i].second();
    }
    ASSERT_TRUE(Until([&] { return fake_.highlights.size() == 5; }));
    EXPECT_EQ(fake_.highlights[4].first, 4);

    // Stage 2: passage 04 has no continuation; the drop collection 150
    // ticks after the reply picks the drop up, closes it and runs passage 05.
    auto drop = std::make_shared<scene::DropItemEntity>();
    auto data = std::make_shared<scene::DropItemData>();
    data->EntityId = 900;
    // A drop id beyond 32 bits goes out whole.
    data->dropId = 5000000555;
    drop->data = data;
    ui::EntityRegistry::Add(drop);
    net::Msg0732 secondRun;
    Send(secondRun);
    ASSERT_TRUE(Showing(n::kGuideIntroPassage04));
    EXPECT_TRUE(std::find(fake_.calls.begin(), fake_.calls.end(), "assets 60100 2") != fake_.calls.end());
    ASSERT_TRUE(Showing(n::kGuideIntroPassage05));
    auto frame = server.WaitForFrame(246, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0246 pick;
    pick.entityId = 5000000555;
    EXPECT_EQ(frame->payloadHex, support::ScriptHex(framework::MessageEncoder::Serialize(pick)));
    ASSERT_TRUE(Until([&] { return !server.ExpectResults().empty(); }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0246 ok"}));
    EXPECT_TRUE(Until([&] { return Logged("drop reward: the own character has no overhead anchor"); }))
        << "the reward show runs (the test's character has no anchor for its rows)";

    // The skip button: the window closes, the HUD comes back.
    auto skip = engine::GameObject::Find(n::kGuideSkipButtonName);
    ASSERT_TRUE(skip);
    notes.entries.clear();
    auto button = skip->GetComponent<ui::SpriteButton>();
    ASSERT_TRUE(button);
    button->onClick.Invoke(skip.get());
    EXPECT_FALSE(GuideController::Instance);
    EXPECT_FALSE(scene::SceneLookups::StoryLock);
    EXPECT_FALSE(engine::GameObject::Find(n::kGuideSkipButtonName));
    EXPECT_EQ(notes.Names(), (std::vector<std::string>{ui::kHudExpandedNote.Name(), n::kGuideDropsCollectedNote,
                                                       n::kGuideHudVisibleNote}));
    EXPECT_EQ(fake_.calls.back(), "hudOn");
    Ticks(300);
    EXPECT_EQ(TestGuideWindow::opened.back(), n::kGuideIntroPassage05) << "nothing runs after the skip";
}

// Quest 49's guide on its map: the server's codes (answers to the player's
// actions, stood in for by the frames the test sends) show the later
// passages; the drop collection sends its pick-up request byte for byte.
constexpr const char* kQuest49Script =
    "on message 731\n"
    "  reply Msg0730 0 stage=1\n"
    "on message 732\n"
    "  reply Msg0730 0 stage=2\n"
    "on message 246\n"
    "  expect Msg0246 entityId=556\n";

using QuestGuideOnline = IntroductoryStory;

TEST_F(QuestGuideOnline, Quest49TakesTheServersCodesAndCollectsTheDrops) {
    support::ModuleServer server(DEVSERVER_PATH, kQuest49Script);
    Connect(server, &OnQuestGuideHubEvent);
    support::NotificationRecorder notes({n::kGuideDropsCollectedNote});
    fake_.questState = 1;
    fake_.restPosition = engine::Vector2(0, 0);
    framework::SceneMath::MapIdText = n::kGuideQuest49MapId;
    Module94Registry::ResetForTests();
    Module94Registry::Instance().Second.push_back(std::make_shared<QuestRecord>(QuestGuideStep49::kQuestId, 4));
    Module94Registry::Instance().Second.back()->KeepActing = 1;
    QuestGuideDispatcher::OnQuestEvent(QuestGuideStep49::kQuestId, 4);
    ASSERT_TRUE(Showing(n::kGuideQuest49PassageA));
    TestGuideWindow::Tap();
    PutPlayerAt(793, 1719);
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    ASSERT_TRUE(Showing(n::kGuideQuest49PassageB));
    TestGuideWindow::Tap();
    EXPECT_EQ(fake_.menuMarks, (std::vector<float>{0.5f}));

    // Code 1: passage C and stage 2.
    net::Msg0731 first;
    Send(first);
    ASSERT_TRUE(Showing(n::kGuideQuest49PassageC));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1, 2}));
    TestGuideWindow::Tap();

    // Code 2: passage D, the panel goes, the drops are watched and picked up.
    auto drop = std::make_shared<scene::DropItemEntity>();
    auto data = std::make_shared<scene::DropItemData>();
    data->EntityId = 901;
    data->dropId = 556;
    drop->data = data;
    drop->modelObject = engine::GameObject::Create("DropModel");
    // Far from the player: the drop does not pick itself up.
    drop->position = engine::Vector2(5000, 5000);
    ui::EntityRegistry::Add(drop);
    net::Msg0732 second;
    Send(second);
    ASSERT_TRUE(Showing(n::kGuideQuest49PassageD));
    ASSERT_TRUE(QuestGuideStep49::Current);
    EXPECT_FALSE(QuestGuideStep49::Current->Panel);
    // The 20 checks of a drop left, 30 ticks apart, and the collection 150
    // ticks after the last.
    Ticks(30 * 20 + 150 + 2);
    EXPECT_FALSE(notes.entries.empty()) << "collected";
    auto frame = server.WaitForFrame(246, [&] { Pump(); });
    ASSERT_TRUE(frame);
    net::Msg0246 pick;
    pick.entityId = 556;
    EXPECT_EQ(frame->payloadHex, support::ScriptHex(framework::MessageEncoder::Serialize(pick)));
    ASSERT_TRUE(Until([&] { return !server.ExpectResults().empty(); }));
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0246 ok"}));
    EXPECT_EQ(notes.Names(), (std::vector<std::string>{n::kGuideDropsCollectedNote}));
    for (int i = 0; i < 50; ++i) Pump();
    EXPECT_EQ(server.ExpectResults().size(), 1u) << "one pick-up request";
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
}

}  // namespace
