// The title screen: its sizes for two screens, the start report's address,
// the build that waits for the shared atlases, the skin from the
// development resources, the start that needs no press, the five-second
// gate and the own login panel without an SDK platform.
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "../support/RunUntil.h"
#include "BootTestSupport.h"
#include "LoginTestSupport.h"
#include "boot/UIAssetLoader.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/StartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/UIAssets.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/text/UILabel.h"

using boot::StartScreen;
namespace names = boot::login;

namespace {

TEST(StartScreenSizes, SizesForTwoResolutions) {
    EXPECT_FLOAT_EQ(StartScreen::UiScale(1136, 640), 1.0f);
    EXPECT_EQ(StartScreen::BackgroundSize(1136, 640), (StartScreen::Size{1140, 640}));
    EXPECT_FLOAT_EQ(StartScreen::UiScale(1024, 768), 1024.0f / 960.0f);
    // The virtual height comes to just under 720 in single precision.
    EXPECT_EQ(StartScreen::BackgroundSize(1024, 768), (StartScreen::Size{1013, 719}));
    // Exactly 3 : 2 takes the height rule.
    EXPECT_FLOAT_EQ(StartScreen::UiScale(960, 640), 1.0f);
}

TEST(StartScreenSizes, ReportEncodesEveryValueAndCarriesNoToken) {
    EXPECT_EQ(StartScreen::StartReportAddress("127.0.0.1:8001", "dev 1&x=2", "应用宝", 3, ""),
              "http://127.0.0.1:8001/client/start?device=dev%201%26x%3D2&channel=%E5%BA%94%E7%94%A8%E5%AE%9D"
              "&package=3");
    EXPECT_EQ(StartScreen::StartReportAddress("h", "d", "c", 0, "a/b"),
              "http://h/client/start?device=d&channel=c&package=0&extra=a%2Fb");
    EXPECT_EQ(StartScreen::StartReportAddress("h", "d", "c", 0, "").find("token"), std::string::npos);
}

class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver_ = &engine::test::Reset();
        boot::test::SetUpLoginUi();
        folder_ = std::filesystem::path(::testing::TempDir()) / ("start_screen_" + std::to_string(::getpid()));
        boot::test::UseDevResources(folder_, DEVDATA_DIR);
        engine::PlayerPrefs::Unload();
        framework::MessageHub::Clear();
        framework::ResourceLoader::Instance().Reset();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        boot::SDKInterface::ResetForTests();
        boot::LoginPanel::sharedAtlas = nullptr;
        boot::SDKInterface::sink.login = [this] { ++logins; };
        values.texts[boot::SessionFields::kAccountServer] = "127.0.0.1:9";
        values.texts[framework::DeviceInfo::kDeviceIdField] = "dev-1";
        values.texts[boot::SessionFields::kUserId] = "someone";
        values.ints[boot::SessionFields::kPackageId] = 7;
        root_ = engine::GameObject::Create("UI Root");
        ui::UIRoots::SetUIRoot(root_.get());
    }
    void TearDown() override {
        boot::SDKInterface::ResetForTests();
        boot::LoginPanel::sharedAtlas = nullptr;
        engine::test::Shutdown();
        framework::MessageHub::Clear();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        engine::Application::SetPersistentDataPath("");
        engine::PlayerPrefs::Unload();
        std::filesystem::remove_all(folder_);
    }
    // Frames until pred holds: the files are read on the download thread.
    // The bound only ends a run that hangs.
    template <class P>
    bool RunUntil(P pred) {
        return support::RunUntil(
            pred, [] { engine::test::Step(1); }, 2000);
    }
    // The screen once its skin is in (the routine done).
    engine::Handle<StartScreen> StartedScreen() {
        auto screen = boot::BuildStartScreen(root_.get());
        EXPECT_TRUE(RunUntil([&] { return screen->skinState == -1; }));
        return screen;
    }

    engine::FixedStepDriver* driver_ = nullptr;
    std::filesystem::path folder_;
    engine::Handle<engine::GameObject> root_;
    boot::test::MapSessionValues values;
    engine::ScopedService<framework::ISessionValues> valuesSlot{&values};
    int logins = 0;
};

TEST_F(StartScreenTest, TheBuildWaitsForTheThirdAtlasRunsOnceAndTheSkinReplacesTheButtonsLook) {
    values.ints[boot::SessionFields::kPlatform] = 10042;
    auto screen = boot::BuildStartScreen(root_.get());
    engine::test::Step(1);
    // The third atlas comes from the loader the screen adds to its parent.
    EXPECT_FALSE(screen->built);
    ASSERT_NE(root_->GetComponent<boot::UIAssetLoader>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return screen->skinState == -1; }));
    EXPECT_NE(ui::UIAssets::GetAtlasC(), nullptr);
    EXPECT_EQ(framework::SceneContext::UiScale, 1.0f);
    ASSERT_TRUE(screen->background);
    EXPECT_EQ(screen->background->transform()->parent(), screen->transform());
    EXPECT_EQ(screen->versionLabel->GetText(), "版本号：1.0.0");
    engine::test::Step(5);
    // Built once: one image-swap button on the start button.
    auto* button = screen->transform()->Find(names::objects::kStartButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject()->GetComponents<uikit::UIImageSwapButton>().size(), 1u);
    // The skin: the start button's look, shared with the own login panel.
    ASSERT_TRUE(screen->skinAtlas);
    EXPECT_EQ(screen->startSprite->GetAtlas(), screen->skinAtlas.get());
    EXPECT_EQ(screen->startSprite->GetSpriteName(), names::sprites::kStartNormal);
    EXPECT_EQ(boot::AccountLoginPanel::sharedAtlas.get(), screen->skinAtlas.get());
}

TEST_F(StartScreenTest, TheScreensEndReleasesItsSkinsPixels) {
    // The skin's texture, material and object go with the screen (a texture
    // something still holds would keep its pixels for the rest of the game),
    // and the login panel no longer names it.
    values.ints[boot::SessionFields::kPlatform] = 10042;
    auto screen = StartedScreen();
    ASSERT_TRUE(screen->skinAtlas);
    std::weak_ptr<engine::Object> texture = engine::Handle<engine::Object>(screen->skinAtlas->GetTexture()).weak();
    std::weak_ptr<engine::Object> material = engine::Handle<engine::Object>(screen->skinAtlas->GetMaterial()).weak();
    engine::Handle<engine::GameObject> atlasObject(screen->skinAtlas->gameObject());
    ASSERT_FALSE(texture.expired());
    ASSERT_FALSE(material.expired());
    engine::Object::Destroy(root_.get());
    engine::test::Step(1);
    EXPECT_TRUE(texture.expired());
    EXPECT_TRUE(material.expired());
    EXPECT_FALSE(atlasObject);
    EXPECT_FALSE(boot::AccountLoginPanel::sharedAtlas);
}

TEST_F(StartScreenTest, OnAnSdkPlatformTheStartSignsInAtMostOnceInFiveSecondsOfRealTime) {
    values.ints[boot::SessionFields::kPlatform] = 10042;
    // The start that needs no press comes once the skin is in and signs in,
    // even within the first five seconds after the program started.
    auto screen = StartedScreen();
    EXPECT_LT(engine::Time::realtimeSinceStartup(), 5.0f);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(screen->lastReport(), "http://127.0.0.1:9/client/start?device=dev-1&channel=&package=7");
    // Presses within five seconds of the last sign-in send nothing more.
    const float started = engine::Time::realtimeSinceStartup();
    struct Case {
        float after;  // real time of the press after the automatic start
        int logins;
    } presses[] = {{0.5f, 1}, {4.9f, 1}, {5.1f, 2}, {6.0f, 2}, {10.0f, 2}, {10.2f, 3}};
    auto* button = screen->startSprite->gameObject();
    for (const auto& c : presses) {
        SCOPED_TRACE(c.after);
        driver_->AdvanceRealtime(started + c.after - engine::Time::realtimeSinceStartup());
        screen->OnStartPressed(button);
        EXPECT_EQ(logins, c.logins);
    }
    // The sign-in starts with no user id.
    EXPECT_EQ(values.texts[boot::SessionFields::kUserId], std::string());
}

TEST_F(StartScreenTest, StartedLaterTheScreenSignsInByItselfOnceTheSkinIsIn) {
    values.ints[boot::SessionFields::kPlatform] = 10042;
    driver_->AdvanceRealtime(6.0);
    auto screen = boot::BuildStartScreen(root_.get());
    // A press before the skin is in does nothing.
    screen->OnStartPressed(screen->gameObject());
    EXPECT_EQ(logins, 0);
    ASSERT_TRUE(RunUntil([&] { return screen->skinState == -1; }));
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(screen->lastReport().empty());
}

TEST_F(StartScreenTest, AnSdkLoginPackageShowsTwoButtonsAndWaitsForTheNativeSide) {
    values.ints[boot::SessionFields::kPlatform] = 10042;
    values.ints[boot::SessionFields::kPackageId] = 350001;  // in the SDK-login set
    driver_->AdvanceRealtime(6.0);
    auto screen = StartedScreen();
    EXPECT_FALSE(screen->startSprite->gameObject()->activeSelf());
    struct Want {
        engine::Handle<ui::IconCell> cell;
        float x;
    } cells[] = {{screen->sdkButtonA, -135}, {screen->sdkButtonB, 185}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(c.cell);
        EXPECT_EQ(c.cell->GetX(), c.x);
        EXPECT_EQ(c.cell->GetY(), -90);
        EXPECT_EQ((std::pair{c.cell->GetWidth(), c.cell->GetHeight()}), (std::pair{215, 60}));
    }
    // No start by itself: the sign-in waits for the native side.
    EXPECT_EQ(logins, 0);
}

TEST_F(StartScreenTest, APendingLoginMessageIsHandedOnOnceTheSkinIsIn) {
    values.ints[boot::SessionFields::kPlatform] = 10042;
    driver_->AdvanceRealtime(6.0);
    boot::SDKInterface::pendingLoginMessage = "9;x";  // a code the interface does not take
    auto screen = StartedScreen();
    EXPECT_TRUE(boot::SDKInterface::pendingLoginMessage.empty());
    EXPECT_EQ(logins, 0) << "the pending message, not a new sign-in";
}

TEST_F(StartScreenTest, WithoutAnSdkPlatformTheStartOpensTheOwnLoginPanelOverTheBackground) {
    values.ints[boot::SessionFields::kPlatform] = 0;
    auto screen = StartedScreen();
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    ASSERT_TRUE(boot::LoginPanel::instance);
    EXPECT_TRUE(boot::LoginPanel::instance->gameObject()->activeInHierarchy());
    ASSERT_TRUE(screen->background);
    EXPECT_EQ(screen->background->transform()->parent(), boot::LoginPanel::instance->transform());
    screen->ReattachBackground();
    EXPECT_EQ(screen->background->transform()->parent(), screen->transform());
}

}  // namespace
