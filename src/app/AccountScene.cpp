#include "AccountScene.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "native/NativeSettings.h"
#include "native/SignInScreens.h"
#include "platform/Paths.h"
#include "platform/ViewOverlay.h"

namespace app {

void BuildAccountLoginScene() {
    // The screens' pictures: the application's bundle, else the development one.
    namespace fs = std::filesystem;
    const fs::path dev = fs::path(engine::Application::dataPath()) / "dev" / "native" / "bundle";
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
    auto screen = std::make_shared<native::QelnLoginView>(
        [](const platform::Value&) { engine::Debug::Log("account scene: signed in"); }, [](int32_t) {}, true, nullptr);
    screen->show(platform::UnityGetGLView());
}

}  // namespace app
