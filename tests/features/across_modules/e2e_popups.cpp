// The popups that talk to the server, against the development game server
// (build/bin/devserver game) on 127.0.0.1, with the fixed frame time: the
// request frames of the countdown and revive popups, byte for byte as the
// server received them (sent through the Module102 proxy), and the entity
// prompt from a pushed Msg0855.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../../support/DevServerProcess.h"
#include "../../ui/UiTestSupport.h"
#include "engine/io/Socket.h"
#include "features/module102/Module102.h"
#include "features/module103/Module103.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/RequestHub.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/mvc/AppFacade.h"
#include "net/Registry.h"
#include "net/messages/Msg0012.h"
#include "net/messages/Msg0855.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/popup/CountdownActionPopup.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using framework::ConnectionRegistry;
using framework::NetworkSession;

namespace {

// `devserver game` with a script, for the life of the object.
struct GameServer : support::ScriptedGameServer {
    explicit GameServer(const std::string& script) : ScriptedGameServer(DEVSERVER_PATH, script) {}
};

class PopupsOnTheServer : public ui::test::PopupTest {
protected:
    void SetUp() override {
        ui::test::PopupTest::SetUp();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        features::InstallModule102Services();
        requests_ = std::make_unique<features::Module102Proxy>();
    }
    void TearDown() override {
        requests_.reset();
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        framework::MessageHub::Clear();
        ConnectionRegistry::ResetForTests();
        ui::test::PopupTest::TearDown();
    }
    // Logs in and makes the session the game connection.
    void Connect(GameServer& server) {
        ASSERT_TRUE(support::LogIn(session_, server.port(),
                                   [&](auto done) { return support::RunUntil(done, [&] { Pump(); }); }));
        ConnectionRegistry::SetFactory(session_);
        SetMap(20010);
    }
    // Game frames with the connection pumped in each.
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 30 + 0.5); i < n; ++i) {
            Pump();
            Frame();
        }
    }
    void Pump() {
        engine::NetQueue::Pump();
        if (session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
    }

    std::shared_ptr<NetworkSession> session_;
    std::unique_ptr<features::Module102Proxy> requests_;
};

// The frame of a Msg0055 as the client sends it: length 12 + payload,
// sequence number, message id 55, zero, then the payload.
std::string Msg0055Frame(int sequence, const std::string& payloadHex) {
    auto le = [](uint32_t v) {
        char b[9];
        std::snprintf(b, sizeof b, "%02x%02x%02x%02x", v & 255, (v >> 8) & 255, (v >> 16) & 255, v >> 24);
        return std::string(b);
    };
    return le(uint32_t(12 + payloadHex.size() / 2)) + le(uint32_t(sequence)) + le(55) + le(0) + payloadHex;
}

TEST_F(PopupsOnTheServer, TheCountdownPopupSendsItsRequestWhenTheCountRunsOut) {
    GameServer server("on message 55\n  dump\n");
    Connect(server);
    engine::Handle<ui::CountdownActionPopup> popup(ui::CountdownActionPopup::Instance());
    popup->SetSecondButton(false);
    popup->Show(15);
    Run(15.9);
    EXPECT_TRUE(popup->isOpen) << "the action runs 16 seconds after Show";
    EXPECT_EQ(popup->countdown, 0);
    Run(0.3);
    EXPECT_FALSE(popup) << "closed and destroyed";
    // The login request was frame 0: mode 1 (map 20010); the zero second
    // field is not written.
    EXPECT_EQ(server.NextFrameHex(), Msg0055Frame(1, "0801"));
}

TEST_F(PopupsOnTheServer, TheRevivePopupSpendsAFreeReviveAndAsksTheServer) {
    ui::test::FakeGameServices game;
    game.freeRevives = 2;
    GameServer server("on message 55\n  dump\n");
    Connect(server);
    engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
    popup->Show(10, 2);
    Run(0.2);
    EXPECT_NE(popup->reviveHereButton->GetText().find('2'), std::string::npos) << "the free revives are counted";
    Run(10.9);
    // At 0 the popup acts as its first button: a free revive in place.
    EXPECT_EQ(server.NextFrameHex(), Msg0055Frame(1, "0802109084af5f"));
    EXPECT_EQ(game.freeRevives, 1);

    // On map 50101 the standard request carries kind 4.
    SetMap(50101);
    ui::ConfigDetailPopup::RequestRevive();
    Run(0.1);
    EXPECT_EQ(server.NextFrameHex(), Msg0055Frame(2, "0804"));
}

TEST_F(PopupsOnTheServer, APushedRecordShowsTheEntityPromptUntilTheMapChanges) {
    net::Msg0855 record;
    record.name = "神秘商人";
    record.entityId = 70001;
    record.kind = 2;
    std::vector<uint8_t> payload = net::MessageRegistry::Instance().Serialize(record);
    std::string hex;
    for (uint8_t b : payload) {
        char d[3];
        std::snprintf(d, sizeof d, "%02x", b);
        hex += d;
    }
    GameServer server("on login\n  login 0\n  session\n  clock now\n  send 855 0 " + hex + "\n");
    struct Handler {
        void OnRecord(const engine::Value& v) {
            const framework::NetPacket* p = framework::PacketOf(v);
            if (p == nullptr) return;
            if (auto m = framework::MessageHub::Deserialize<net::Msg0855>(p->Payload()))
                ui::EntityPromptView::Present(ui::UIRoots::UIRoot(), *m);
        }
    };
    auto handler = std::make_shared<Handler>();
    framework::MessageHub::AddListener("855", framework::MessageHandler(handler.get(), &Handler::OnRecord));
    Connect(server);
    for (int i = 0; i < 300 && !ui::EntityPromptView::instance; ++i) {
        Run(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(ui::EntityPromptView::instance) << "no prompt from the pushed record";
    engine::Handle<ui::EntityPromptView> prompt = ui::EntityPromptView::instance;
    Run(0.1);
    EXPECT_EQ(prompt->icon->GetSpriteName(), "dev_prompt_1") << "kind 2 is the second icon";
    EXPECT_EQ(prompt->nameLabel->GetText(), "神秘商人");
    EXPECT_EQ(prompt->transform()->localPosition(), engine::Vector3(0, -160, 0));

    Run(3);
    EXPECT_TRUE(prompt) << "the map did not change";
    SetMap(20011);
    Run(2.1);
    EXPECT_FALSE(prompt) << "a map change removes the prompt within 2 seconds";
    EXPECT_FALSE(ui::EntityPromptView::instance);
}

// The revive popup on a stage map asks the request hub for the revive offer
// (Msg0442 with 2); a stage's offer (Msg0443: price 3, on offer) reaches
// the popup: the first button asks to pay 3 and shows, and
// with no item and no free revive its question names 10 x 3; the answer
// goes out as the paid revive (Msg0444 with 2).
TEST_F(PopupsOnTheServer, TheRevivePopupShowsTheStagesReviveOfferAndPaysThroughTheHub) {
    ui::test::FakeGameServices game;
    game.listed = true;
    game.freeRevives = 0;
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/requesthub.script").rdbuf();
    ASSERT_FALSE(world.str().empty());
    GameServer server(
        world.str() +
        "on message 442\n  dump\n  reply Msg0443 0 priceCount=3 availableCount=1\non message 444\n  dump\n");
    std::vector<std::string> names(std::begin(features::HubNote::kAll), std::end(features::HubNote::kAll));
    framework::AppFacade::Instance().RegisterCommands<features::RequestHubCommand>(names);
    auto hub = std::make_shared<features::RequestHubProxy>();
    framework::AppFacade::Instance().RegisterProxy(hub);
    Connect(server);

    engine::Handle<ui::ConfigDetailPopup> popup(ui::ConfigDetailPopup::Instance());
    popup->Show(20, 3);
    EXPECT_EQ(server.NextFrame(), std::make_pair(442u, std::string("0802")));
    for (int i = 0; i < 300 && !popup->reviveOffer; ++i) {
        Run(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(popup->reviveOffer) << "no offer from the world";
    EXPECT_EQ(popup->reviveOffer->priceCount, 3);
    EXPECT_EQ(popup->reviveOffer->availableCount, 1);
    Run(0.2);
    EXPECT_EQ(popup->reviveHereButton->GetText(), framework::TextTable::GetText(ui::popup::kRevivePayKey) + "3");
    EXPECT_TRUE(popup->reviveHereButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->priceLabel->gameObject()->activeSelf()) << "on offer, outside 20200-20299";

    Press(popup->reviveHereButton->gameObject());
    ASSERT_TRUE(ui::KeyedTipPopup::instance) << "no item, no free revive: asked first";
    Run(0.1);
    EXPECT_EQ(ui::KeyedTipPopup::messageLabel->GetText(),
              framework::TextTable::GetText(ui::popup::kReviveAskKey) + "30");
    Press(ui::KeyedTipPopup::confirmButton->gameObject());
    EXPECT_EQ(server.NextFrame(), std::make_pair(444u, std::string("0802")));
    framework::AppFacade::Instance().RemoveProxy(features::RequestHubProxy::NAME);
    for (const std::string& name : names) framework::AppFacade::Instance().RemoveCommand(name);
}

// The own character struck down on a map where the fallen rise where they
// fell (22000-22099): the countdown popup opens over a collider that covers
// the screen, without its second button and with its text where the scene
// puts it; at the end of its count it asks to be revived (Msg0055, mode 1),
// the development world brings the character's health back and the popup
// is gone.
TEST_F(PopupsOnTheServer, AFallenCharacterWaitsOutTheCountdownPopupAndTheWorldRevivesIt) {
    features::InstallModule103Services();
    auto module103 = std::make_shared<features::Module103Proxy>();
    std::stringstream world;
    world << std::ifstream(std::string(WORLD_DIR) + "/module102.script").rdbuf();
    ASSERT_FALSE(world.str().empty());
    // The revival as the world answers a fallen character's request: its
    // health back in a record of a revival (hit kind 7).
    GameServer server(world.str() +
                      "on message 55\n  dump\n  reply Msg0058 0 entityId=10001 "
                      "change={\"1\":1,\"2\":1000,\"3\":10001,\"5\":1000,\"6\":7}\n");
    Connect(server);
    SetMap(22050);
    auto own = std::dynamic_pointer_cast<framework::LocalPlayerData>(framework::DataManager::Instance().LocalPlayer);
    ASSERT_TRUE(own);
    own->EntityId = 10001;
    scene::LocalPlayer& player = scene::LocalPlayer::Spawn(own);
    net::Msg0012 down;
    down.commandWord = "module102_down";
    session_->GetConnection()->Send(down);
    for (int i = 0; i < 300 && !player.dead; ++i) {
        Run(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(player.dead) << "the world did not strike the character down";
    engine::Handle<ui::CountdownActionPopup> popup(ui::CountdownActionPopup::instance);
    ASSERT_TRUE(popup) << "no countdown popup";
    Run(0.2);
    EXPECT_FALSE(ui::ConfigDetailPopup::instance) << "not the revive popup of other maps";
    EXPECT_EQ(popup->label->GetText(), "15秒后自动复活");
    EXPECT_FALSE(popup->secondButton->gameObject()->activeSelf());
    EXPECT_EQ(popup->label->transform()->localPosition(), engine::Vector3(150, -56, 0));
    EXPECT_EQ(popup->blocker->size(), engine::Vector3(1500, 1000, 0));

    Run(16);
    // Frames 0 and 1 were the login and the developer command.
    EXPECT_EQ(server.NextFrameHex(), Msg0055Frame(2, "0801"));
    for (int i = 0; i < 300 && (player.dead || player.Values().hp != 1000); ++i) {
        Run(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(player.dead);
    EXPECT_EQ(player.Values().hp, 1000);
    EXPECT_FALSE(popup) << "closed at the end of its count";
    for (const auto& [key, entity] : ui::EntityRegistry::All())
        if (entity) entity->Destroy();
    ui::EntityRegistry::ResetForTests();
    scene::LocalPlayer::ResetInstance();
}

}  // namespace
