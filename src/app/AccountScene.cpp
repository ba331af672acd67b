/*
 * Puts single account screens on show without a running game. A builder first lays down a plain
 * frame with the view overlay, then shows one native screen over it and, where needed, presses its
 * buttons from code. The service address travels through NativeSettings: UseAccountService sets
 * it, and the frame fills in a loopback address only when none is there. Builders that need
 * storage switch the home folder before they make a store or a screen.
 */
#include "AccountScene.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "native/MoreGames.h"
#include "native/NativeSettings.h"
#include "native/QelnDataBase.h"
#include "native/SignInScreens.h"
#include "platform/Paths.h"
#include "platform/ViewOverlay.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The frame, the overlay and the screens' pictures and service.
void AccountFrame() {
    // The screens' pictures: the application's bundle, else the development one.
    const fs::path dev = fs::path(engine::Application::dataPath()) / "dev" / "native" / "bundle";
    // The development bundle is taken only when the main bundle lacks the SDK's folder and the
    // development one has it. If neither has it, the main bundle path stays as it was.
    if (!fs::exists(platform::Bundle::mainBundle().bundlePath() / native::kSdkBundle) &&
        fs::exists(dev / native::kSdkBundle))
        platform::Bundle::SetMainBundlePath(dev);

    // No account server configured: requests go to a loopback port where
    // nothing listens (and fail at once), never to a name to look up.
    if (native::NativeSettings::Get("AccountServiceBaseURL").empty())
        native::NativeSettings::Set("AccountServiceBaseURL", "http://127.0.0.1:1/qeln/");

    engine::Handle<engine::GameObject> frame = engine::GameObject::Create("Game Frame");
    engine::Handle<engine::Camera> camera = frame->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.12f, 0.16f, 0.24f, 1));

    platform::ViewOverlay::Install();
    native::InstallSignInScreens();
}

// The scenes' own sandbox (account store, credentials, picture cache),
// empty at each start.
void SceneSandbox() {
    // With an error_code, remove_all reports a failed delete instead of throwing, and a folder
    // that does not exist yet is no error.
    const fs::path home = fs::path(engine::Application::temporaryCachePath()) / "account-scenes";
    std::error_code ec;
    fs::remove_all(home, ec);
    platform::Paths::SetHome(home);
}

void SignedIn(const platform::Value&) { engine::Debug::Log("account scene: signed in"); }

// The saved-account screen over the saved accounts, newest last.
std::shared_ptr<native::QelnDefaultLogin> SavedAccounts(const std::vector<native::QelnUserInfo>& accounts) {
    // The records go in before the screen is made and shown, so they are there for it to list.
    native::QelnDataBase store;
    for (const auto& record : accounts) store.insertTestList(record);
    auto screen = std::make_shared<native::QelnDefaultLogin>(
        SignedIn, [](int32_t) {}, true);
    screen->show(platform::UnityGetGLView());
    return screen;
}

}  // namespace

void UseAccountService(const std::string& url) {
    // The path is appended directly, so url comes without a trailing slash. The second setting
    // takes the bare url.
    native::NativeSettings::Set("AccountServiceBaseURL", url + "/qeln/");
    native::NativeSettings::Set("MakerServerURL", url);
}

void BuildAccountLoginScene() {
    AccountFrame();
    auto screen = std::make_shared<native::QelnLoginView>(
        SignedIn, [](int32_t) {}, true, nullptr);
    screen->show(platform::UnityGetGLView());
}

void BuildAccountSavedListScene() {
    AccountFrame();
    // The sandbox has to be in place before SavedAccounts opens the store, or the sample accounts
    // would land in the current home.
    SceneSandbox();
    using native::QelnUserInfo;
    auto screen = SavedAccounts({
        QelnUserInfo::initWithInfo("player01", "pw123456", "0", "0", "20260101120001"),
        QelnUserInfo::initWithInfo("player02", "pw123456", "0", "0", "20260101120002"),
        QelnUserInfo::initWithInfo("player03", "pw123456", "0", "0", "20260101120003"),
        QelnUserInfo::initWithInfo("player04", "pw123456", "0", "0", "20260101120004"),
        QelnUserInfo::initWithInfo("G123456789", "guestpassword", "0", "1", "20260101120005"),
    });
    screen->accountClick();
}

void BuildAccountEmailResetScene() {
    AccountFrame();
    SceneSandbox();
    auto screen = SavedAccounts({native::QelnUserInfo::initWithInfo("devmail01", "devpass1", "0", "0", "")});
    // phoneClick is reached through forgetView, so the recovery chooser must be opened first.
    screen->forgetButton();
    screen->forgetView->phoneClick();
    // The reset view is not handed back by the click, so it is looked up by type in the overlay.
    // If none is found, nothing is typed.
    for (auto* reset : platform::UnityGetGLView()->FindAll<native::QelnForgetEmailView>())
        reset->username->setText("devmail01");
}

void BuildAccountMoreGamesScene() {
    AccountFrame();
    SceneSandbox();
    platform::UnityGetGLViewController()->presentViewController(
        std::make_shared<native::MoreGameViewController>(true, ""), false);
}

}  // namespace app
