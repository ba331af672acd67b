// Module01 end to end against the development game server (devserver game
// on 127.0.0.1), with the texts and the chapter table that tools/devdata
// built from the feature names table: the window asks for its first page,
// the server's script checks the request and answers with the information
// reply, and the window shows it (golden image on both render backends);
// the go button's enter request and a page switch go out byte for byte.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew (the software backend).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../../support/BackendParam.h"
#include "../../support/DevServerProcess.h"
#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../../support/ModuleServer.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/Gzip.h"
#include "engine/io/Socket.h"
#include "engine/render/Display.h"
#include "features/module01/Module01.h"
#include "features/module01/Module01Data.h"
#include "features/module01/Module01Names.h"
#include "features/module01/Module01Window.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/windows/StageInfoPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0567.h"
#include "net/messages/Msg0572.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/GameGlobals.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/UILabel.h"

#ifndef DEVSERVER_PATH
#error "DEVSERVER_PATH names the devserver program"
#endif

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

using features::test::HexOf;

// The first page's reply of the script: chapter 3, records in times.
constexpr const char* kScript =
    "on message 567\n"
    "  expect Msg0567 page=0\n"
    "  reply Msg0566 0 chapter=3 recordAValue=75 recordALevel=2 recordBValue=600 recordBLevel=1"
    " recordCValue=3725 recordCLevel=4 recordCHolder=云天行 actionState=1 actionId=9\n"
    "on message 572\n"
    "  expect Msg0572 level=1\n"
    "  send kModule01SecondReplyId 0\n";

// The atlases of the windows' own picture bundles, read as the client's UI
// reads them.
struct SkinAtlasDecoder : framework::IAtlasDecoder {
    engine::Handle<engine::Component> Decode(engine::AssetBundle& bundle, const std::string& address) override {
        return ui::SkinAtlas::FromAddress(bundle, address);
    }
};

class Module01OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override { return {n::kModule01ConfigTable, n::kModule01StageTable}; }
    void Register() override {
        // The window waits for its atlas before it asks for its information.
        tickLoader_ = true;
        // The window's own atlas and its two model bundles, as built.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        framework::ResourceLoader::Instance().Reset();
        engine::Service<framework::IAtlasDecoder>::Install(&decoder_);
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
        RegisterModule01();
    }
    void RegisterProxies() override { AppFacade::Instance().RegisterProxy(std::make_shared<Module01Proxy>()); }
    void Unregister() override {
        engine::Service<framework::IAtlasDecoder>::Uninstall(&decoder_);
        AppFacade::Instance().RemoveProxy(Module01Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module01Mediator::NAME);
    }
    void TearDown() override {
        ModuleWindowTest::TearDown();
        engine::Application::SetPersistentDataPath("");
        Module01IdList::ResetForTests();
        Module01Data::ResetForTests();
    }
    Module01Window* OpenWindow() { return ModuleWindowTest::OpenWindow<Module01Window>(n::kModule01WindowName); }
    SkinAtlasDecoder decoder_;
};

}  // namespace

TEST_P(Module01OnTheServer, TheFirstPageIsAskedForAndItsRecordsAreShown) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder({Module01Note::InfoReady.Name()});
    Module01Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The window's atlas, then the pedestal that its arrival asks for, before
    // the server's answer is read: the page picture's place among the
    // plates (both at depth 1) follows the order in which the bundles come,
    // which the frames below fix (the connection is not read meanwhile).
    ASSERT_TRUE(support::RunUntil([&] { return bool(window->Pedestal); },
                                  [] {
                                      framework::ResourceLoader::Instance().Tick();
                                      engine::test::Step();
                                      framework::EventChannels::TickAll();
                                  }))
        << "the pedestal's bundle never came";

    net::Msg0567 ask;
    ask.page = 0;
    auto frame = server.WaitForFrame(567, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no information request";
    EXPECT_EQ(frame->payloadHex, HexOf(ask));
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no information reply";
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0567 ok"}));
    // The pedestal, the action's highlight and the chapters' icons arrive
    // from their bundles.
    ASSERT_TRUE(RunUntil([&] {
        if (!window->Pedestal || !window->ActionHighlight) return false;
        for (const auto& icon : window->ChapterIcons)
            if (!icon || !icon->icon) return false;
        return true;
    }));
    // The icons' own loads (their effects) end too before the picture.
    ASSERT_TRUE(RunUntilLoadsEnd()) << "a bundle never came";
    Pump(2);

    const Module01Data& d = Module01Data::Instance();
    EXPECT_EQ(d.Chapter, 3);
    EXPECT_TRUE(d.ActionAvailable);
    EXPECT_EQ(d.ActionId, 9);
    EXPECT_EQ(window->RecordLineA->GetText(), "最快：01:15 ·普通");
    EXPECT_EQ(window->RecordLineB->GetText(), "最佳：10:00 ·简单");
    EXPECT_EQ(window->RecordLineC->GetText(), "全服：云天行：62:05 ·噩梦");
    EXPECT_EQ(window->ChapterLabel->GetText(), "【雪原】");
    ASSERT_EQ(window->ChapterIcons.size(), 7u);
    // Chapter 3: icon 5 stands at the front of the ring (slot (4 + 3 + 3) mod 7 = 3).
    EXPECT_EQ(window->ChapterIcons[4]->Scale, engine::Vector3(1, 1, 1));
    EXPECT_EQ(window->ChapterIcons[2]->Scale, engine::Vector3(0.65f, 0.65f, 1));
    EXPECT_EQ(window->SelectedLevel, 1);
    EXPECT_TRUE(window->Ready);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "module01_window", {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);

    // The chapter's name opens the stage popup of the chosen level's stage
    // (chapter 3, level 1: stage 29350); a tap on it closes it.
    window->OnStageInfo(window->ChapterLabel->gameObject());
    engine::Handle<engine::GameObject> popupObject = engine::GameObject::Find(StageInfoPopup::kObjectName);
    ASSERT_TRUE(popupObject);
    auto popup = popupObject->GetComponent<StageInfoPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->nameLabel->GetText(), "雪原·简单");
    EXPECT_EQ(popup->levelLabel->GetText(), "推荐等级：30");
    EXPECT_EQ(popup->items.size(), 2u);
    popup->OnTap(nullptr);
    Pump();
    EXPECT_FALSE(popupObject);

    // The window's own atlas is loaded while it is open; its close gives
    // back that bundle, the pedestal's and the highlight's.
    framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
    EXPECT_TRUE(window->WindowAssets);
    EXPECT_EQ(loader.loaded().count(Module01Window::BundlePath()), 1u);
    window->Close();
    for (const std::string& path :
         {Module01Window::BundlePath(), Module01Window::PedestalBundlePath(), Module01Window::HighlightBundlePath()})
        EXPECT_EQ(loader.loaded().count(path), 0u) << path;
}

TEST_P(Module01OnTheServer, GoSendsTheEnterRequestAndAPageSwitchAsksForTheSecondPage) {
    support::ModuleServer server(DEVSERVER_PATH, kScript);
    Connect(server);
    support::NotificationRecorder recorder({Module01Note::InfoReady.Name()});
    Module01Window* window = OpenWindow();
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); }));
    Pump();

    window->OnGo(nullptr);
    net::Msg0572 enter;
    enter.level = 1;
    auto frame = server.WaitForFrame(572, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, HexOf(enter));

    // A page switch waits a second after the last one (the window's start).
    window->LastPageSwitch = -10;
    window->OnPageButton(window->PageButton2->gameObject());
    EXPECT_FALSE(window->FirstPage);
    EXPECT_FALSE(window->Ready) << "no second switch before the reply";
    net::Msg0567 second;
    second.page = 1;
    frame = server.WaitForFrame(
        567, [&] { Pump(); }, 2);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, HexOf(second));
    ASSERT_TRUE(RunUntil([&] { return server.ExpectResults().size() >= 3; }));
    EXPECT_EQ(server.ExpectResults(),
              (std::vector<std::string>{"expect Msg0567 ok", "expect Msg0572 ok",
                                        "expect Msg0567 failed (script line 2): page is 1, expected 0"}));

    // The shared close closes the window and removes its mediator; on the
    // second page the stage map stays.
    Module01Data::Instance().StageMapId = "29360";
    framework::Send(AppFacade::Instance(), SharedNote::CloseWindows);
    EXPECT_FALSE(AppFacade::Instance().HasMediator(Module01Mediator::NAME));
    EXPECT_EQ(Module01Data::Instance().StageMapId, "29360");
}

INSTANTIATE_TEST_SUITE_P(Backends, Module01OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
