// The popups that talk to the server, against the development game server
// (build/bin/devserver game) on 127.0.0.1, with the fixed frame time: the
// request frames of the countdown and revive popups, byte for byte as the
// server received them (sent through the Module102 proxy), and the entity
// prompt from a pushed Msg0855.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "../support/DevServerProcess.h"
#include "../ui/UiTestSupport.h"
#include "engine/io/Socket.h"
#include "features/module102/Module102.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "net/Registry.h"
#include "net/messages/Msg0855.h"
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

}  // namespace
