// The login front end's screens against golden images, drawn with the
// development skin by both backends (software is the reference): the login
// panel, the server selection window with the sample list (popup open) and
// the role creation screen. CLIENT_UPDATE_GOLDEN=1 writes them anew. The
// role creation's name box opens the keyboard wherever it is tapped.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginScene.h"
#include "boot/start/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "framework/connection/MessageHub.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/window/UIRoots.h"
#include "uikit/text/UIInput.h"

namespace {

constexpr int W = 568, H = 320;

class LoginGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        boot::RegisterStartTypes();
        engine::Screen::SetResolution(W, H, false);
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        folder_ = std::filesystem::path(::testing::TempDir()) / ("login_golden_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Application::SetPersistentDataPath(folder_.string());
        engine::PlayerPrefs::Unload();
        engine::PlayerPrefs::DeleteAll();
        framework::MessageHub::Clear();
        framework::ResourceLoader::Instance().Reset();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        boot::LoginPanel::sharedAtlas = nullptr;
    }
    void TearDown() override {
        engine::test::Shutdown();
        framework::MessageHub::Clear();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRenderer(engine::RendererKind::GL);
        engine::Application::SetPersistentDataPath("");
        engine::PlayerPrefs::Unload();
        std::filesystem::remove_all(folder_);
    }
    void Compare(const char* name) {
        support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {8, 0.01},
                                   support::GoldenWriter::SoftwareOnly);
    }
    std::filesystem::path folder_;
};

TEST_P(LoginGolden, LoginPanel) {
    boot::BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(4);
    Compare("login_panel");
}

TEST_P(LoginGolden, ServerSelectionWindow) {
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    boot::ShowSampleServerSelect(scene);
    engine::test::Step(8);
    auto window = scene.serverWindowObject->GetComponent<boot::ServerSelectWindow>();
    ASSERT_TRUE(window);
    // The list arrives through the loader, in real time: a loaded machine
    // may need more frames than eight.
    for (int i = 0; i < 500 && !window->List(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine::test::Step(1);
    }
    ASSERT_TRUE(window->List());
    engine::test::Step(2);
    Compare("server_selection_window");
}

TEST_P(LoginGolden, RoleCreationPanel) {
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(1);
    boot::ShowRoleCreation(scene);
    engine::test::Step(6);
    Compare("role_creation_panel");
}

TEST_P(LoginGolden, TheNameBoxOpensTheKeyboardOverItsWholeSizeAndNowhereBeside) {
    // The phone's screen at UI scale 1: the name box (kNameBoxWidth x
    // kNameBoxHeight) is centred at (568, 60) in pixels from the bottom left.
    engine::Screen::SetResolution(1136, 640, false);
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    engine::test::Step(1);
    boot::ShowRoleCreation(scene);
    engine::test::Step(6);
    ASSERT_TRUE(scene.nameField);
    const int cx = 568, cy = 60, hw = boot::login::kNameBoxWidth / 2, hh = boot::login::kNameBoxHeight / 2;
    struct Case {
        int x, y;
        bool opens;
    };
    const Case cases[] = {
        {cx, cy, true},
        {cx - hw + 3, cy, true},
        {cx + hw - 3, cy, true},
        {cx, cy + hh - 3, true},
        {cx, cy - hh + 3, true},
        {cx - hw + 3, cy + hh - 3, true},
        {cx + hw - 3, cy - hh + 3, true},
        {cx - hw - 6, cy, false},
        {cx + hw + 6, cy, false},
        {cx, cy + hh + 6, false},
        {cx, cy - hh - 6, false},
    };
    for (const Case& c : cases) {
        scene.nameField->RemoveFocus();
        engine::test::Step(2);
        ASSERT_FALSE(scene.nameField->IsSelected());
        engine::InputScript taps;
        std::string error;
        ASSERT_TRUE(taps.Parse(
            std::to_string(engine::Time::frameCount() + 1) + " tap " + std::to_string(c.x) + " " + std::to_string(c.y),
            "taps", &error))
            << error;
        taps.Start();
        engine::test::Step(3);
        EXPECT_EQ(scene.nameField->IsSelected(), c.opens) << c.x << ", " << c.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
