// The fixture of the feature windows' end-to-end tests: the development
// skin, texts and named configuration tables (as tools/devdata built them),
// a UI root on the design height, one render backend (the test's
// parameter) and a session with `devserver game` running a module script.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/BackendParam.h"
#include "../../support/DevServerProcess.h"
#include "../../support/ModuleServer.h"
#include "FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/Gzip.h"
#include "engine/io/Socket.h"
#include "engine/render/Display.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/NetworkSession.h"
#include "framework/connection/Packet.h"
#include "framework/connection/SocketClient.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/globals/FeatureBadgeState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace features::test {

inline std::string HexOf(net::MessageBase& m) { return support::ScriptHex(framework::MessageEncoder::Serialize(m)); }

// Window-open requests reach the component registry, as the UI area's
// service does in the game.
struct RegistryViews : framework::IViewRegistry {
    framework::IRegisteredView* Get(const std::string& name, bool create) override {
        return ui::ComponentRegistry::Instance().Get(name, create);
    }
};

// For one test, the game's switchable windows as the main scene's start
// lists them (a window of the list is placed and replaced as one of them).
struct SwitchableWindowsListed {
    SwitchableWindowsListed() : saved(ui::GameGlobals::FeatureWindows) {
        ui::GameGlobals::FeatureWindows.assign(ui::globals_names::kFeatureWindows.begin(),
                                               ui::globals_names::kFeatureWindows.end());
    }
    ~SwitchableWindowsListed() { ui::GameGlobals::FeatureWindows = saved; }
    std::vector<std::string> saved;
};

class ModuleWindowTest : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    static constexpr int W = 568, H = 320;

    // The configuration tables the module reads, by name.
    virtual std::vector<std::string> Tables() const { return {}; }
    // The module's registration and everything it needs before a window opens.
    virtual void Register() = 0;
    // The module's proxies, made once the session is there.
    virtual void RegisterProxies() = 0;
    virtual void Unregister() {}

    void SetUp() override {
        engine::Screen::SetResolution(W, H, false);
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::EventChannels::ClearAll();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(DevConfigText("texts.gz"));
        for (const std::string& table : Tables())
            framework::ConfigTables::Instance().SetTableForTests(
                table, framework::Json::Deserialize(DevConfigText(table + ".json.gz")));
        framework::SceneMath::ScreenWidth = 1136;
        framework::SceneMath::ScreenHeight = 640;
        atlas_ = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas_);
        ui::UIAssets::SetAtlasA(atlas_.get());
        root_ = uikit::UITools::CreateUI(false);
        root_->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        root_->GetScreenRoot()->manualHeight = 640;
        ui::UIRoots::SetUIRoot(root_->gameObject());
        ui::GameGlobals::CoverWidth = 1136 + 100;
        ui::GameGlobals::CoverHeight = 640 + 100;
        ui::WindowManager::depth = 15;
        // No feature badges configured: the windows' shortcut bars show none.
        ui::FeatureBadgeState::WindowNames.emplace();
        ui::FeatureBadgeState::States.emplace();
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        Register();
    }
    void TearDown() override {
        if (session_ && session_->GetConnection()) session_->GetConnection()->Close();
        session_.reset();
        Unregister();
        framework::MessageHub::Clear();
        framework::ConnectionRegistry::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::TextTable::ResetForTests();
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::FeatureBadgeState::ResetForTests();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
        framework::SceneMath::ScreenWidth = 960;
        framework::SceneMath::ScreenHeight = 640;
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRenderer(engine::RendererKind::GL);
    }
    void Connect(support::ModuleServer& server) {
        ASSERT_GT(server.port(), 0) << server.firstLine();
        session_ = framework::NetworkSession::Create();
        session_->Connect("127.0.0.1", server.port());
        ASSERT_TRUE(session_->GetConnection()->IsConnected());
        ASSERT_TRUE(RunUntil([&] { return session_->HasSessionData(); })) << "no session data";
        framework::ConnectionRegistry::SetFactory(session_);
        RegisterProxies();
    }
    void Pump() {
        if (tickLoader_) framework::ResourceLoader::Instance().Tick();
        engine::NetQueue::Pump();
        if (session_ && session_->GetConnection()->IsConnected()) session_->GetConnection()->Update();
        engine::test::Step();
        framework::EventChannels::TickAll();
    }
    void Pump(int frames) {
        for (int i = 0; i < frames; ++i) Pump();
    }
    template <class P>
    bool RunUntil(P done) {
        return support::RunUntil(done, [&] { Pump(); });
    }
    // The frames tick the resource loader too, for windows whose art loads
    // from the development resources.
    bool tickLoader_ = false;
    // Frames (with the loader's step) until the resource loader has nothing
    // queued or loading: every bundle a window asked for has arrived and
    // its callback has run (the downloads run beside the frames, so their
    // end is waited for, not a count of frames guessed). Then one frame
    // more for what the callbacks built to be laid out.
    bool RunUntilLoadsEnd() {
        const bool ticking = tickLoader_;
        tickLoader_ = true;
        const bool ended = RunUntil([] {
            const framework::ResourceLoader& loader = framework::ResourceLoader::Instance();
            return loader.queued().empty() && loader.loading().empty();
        });
        Pump();
        tickLoader_ = ticking;
        return ended;
    }
    template <class T>
    T* OpenWindow(const char* name, int32_t argument = 0) {
        ui::RegisteredView* view = ui::ComponentRegistry::Instance().Get(name, true);
        if (!view) return nullptr;
        view->Open(argument);
        return dynamic_cast<T*>(view);
    }
    static std::filesystem::path GoldenDir() { return std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden"; }

    RegistryViews views_;
    engine::ScopedService<framework::IViewRegistry> viewSlot_{&views_};
    std::shared_ptr<framework::NetworkSession> session_;
    engine::Handle<uikit::UISpriteAtlas> atlas_;
    engine::Handle<uikit::UIRenderPanel> root_;
};

}  // namespace features::test
