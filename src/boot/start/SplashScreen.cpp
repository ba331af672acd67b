/*
 * Shows the opening picture for a fixed time, then moves on to the start scene. Start creates the
 * SDK object, loads and sizes the picture and schedules Finish, which loads the next scene and
 * destroys this object; OnDestroy then unloads the picture.
 */
#include "boot/start/SplashScreen.h"

#include <algorithm>
#include <cstdio>

#include "boot/start/SDKInterface.h"
#include "boot/start/StartNames.h"
#include "boot/start/StartScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/io/Resources.h"
#include "engine/io/ServerWait.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ResourceLoader.h"
#include "uikit/panel/UITextureQuad.h"

namespace boot {

float SplashScreen::FitScale(int screenWidth, int screenHeight) {
    // The smaller ratio keeps the whole picture on screen: with ratios 1.5 and 1.2 the result is
    // 1.2, leaving bars along the width.
    return std::min(float(screenWidth) / float(kDesignWidth), float(screenHeight) / float(kDesignHeight));
}

void SplashScreen::Start() {
    // The first scene's components start together: from here the start-up
    // goes at the pace of its delays and frames.
    char line[80];
    std::snprintf(line, sizeof line, "start-up: first scene started %.3f s after the program started",
                  engine::ServerWait::ProgramSeconds());
    engine::Debug::Log(line);
    auto cameraObject = engine::GameObject::Find(StartNames::kSplashCamera);
    if (cameraObject) camera = cameraObject->GetComponent<engine::Camera>();
    // Created before the picture is checked, so the SDK object is requested even when the splash
    // is skipped.
    SDKInterface::Create();
    auto picture = engine::Resources::Load<engine::Texture2D>(StartNames::kSplashPicture);
    picture_ = picture;
    if (!picture) {
        // No timer has been set yet, so Finish runs just once on this path.
        Finish();
        return;
    }
    if (camera) {
        // Black fills whatever the fitted picture leaves uncovered; Finish switches the camera to
        // depth-only clearing.
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    }
    // Finish is looked up by this text, so renaming the method means changing it here too.
    Invoke("Finish", kShowSeconds);
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const float s = boot::StartScreen::UiScale(w, h);
    // Cancels the UI scale: at 0.5 the local scale becomes 2, so the size below counts in screen
    // pixels.
    transform()->SetLocalScale(engine::Vector3(1 / s, 1 / s, 1 / s));
    auto quad = gameObject()->AddComponent<uikit::UITextureQuad>();
    quad->SetMainTexture(picture.get());
    const float f = FitScale(w, h);
    quad->SetDimensions(int(f * kDesignWidth), int(f * kDesignHeight));
}

void SplashScreen::Finish() {
    char line[80];
    std::snprintf(line, sizeof line, "start-up: splash done %.3f s after the program started",
                  engine::ServerWait::ProgramSeconds());
    engine::Debug::Log(line);
    if (camera) camera->SetClearFlags(engine::CameraClearFlags::Depth);
    framework::services::LoadScene(StartNames::kStartScene);
    engine::Object::Destroy(gameObject());
}

void SplashScreen::OnDestroy() {
    // Nothing after the splash shows its picture: it goes with the splash,
    // as the scene it was loaded for ends, instead of staying loaded.
    if (picture_) engine::Resources::UnloadAsset(engine::Handle<engine::Object>(picture_.get()));
    picture_ = nullptr;
}

void SplashScreen::ReleaseAsset(const std::string& path) { framework::ResourceLoader::Instance().Release(path); }

}  // namespace boot
