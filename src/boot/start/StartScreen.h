// The title screen of the start scene. StartScreen waits for the shared UI
// atlases, sets the UI scale for the screen, shows the background picture
// (the 1140 : 640 picture at the full virtual height), the version label
// and the start button, loads the button's skin atlas (the login atlas,
// which the own account-login panel then shares) and, once it is in,
// starts by itself for packages outside the SDK-login set. The start signs
// in through the SDK, with the start report to the web service (at most one
// in five seconds of real time), or, without an SDK platform, opens the own
// account-login panel.
//
// StartSceneRefs is the scene's component on the same object: the version
// label and the start button's sprite. BuildStartScreen makes the screen's
// objects under a parent as the start scene holds them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace engine {
class Download;
class GameObject;
}  // namespace engine
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UISpriteAtlas;
}  // namespace uikit
namespace ui {
class IconCell;
class ScalableView;
class TextureView;
}  // namespace ui

namespace boot {

class StartSceneRefs : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> versionLabel;
    engine::Handle<uikit::UIAtlasSprite> startSprite;
};

class StartScreen : public engine::MonoBehaviour {
public:
    static constexpr int32_t kBackgroundWidth = 1140;
    static constexpr int32_t kDesignHeight = 640;
    static constexpr int32_t kDesignWidthNarrow = 960;
    static constexpr float kStartInterval = 5.0f;
    static constexpr float kBuildRepeat = 0.01f;
    static constexpr float kEffectZ = -30.0f;
    // The two SDK buttons: positions, depth and size.
    static constexpr int32_t kSdkButtonAX = -135, kSdkButtonBX = 185, kSdkButtonY = -90;
    static constexpr int32_t kSdkButtonDepth = 30, kSdkButtonWidth = 215, kSdkButtonHeight = 60;
    static constexpr const char* kBuildMethod = "Build";
    static constexpr int32_t kPanelDepth = 100;
    // The start button as the scene holds it (the skin's sprites' size).
    static constexpr int32_t kStartButtonWidth = 240, kStartButtonHeight = 72;

    struct Size {
        int32_t width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };

    // Height / 640 on screens at least 3 : 2 wide, else width / 960.
    static float UiScale(int32_t screenWidth, int32_t screenHeight);
    // The background's size in UI units (single precision, truncated).
    static Size BackgroundSize(int32_t screenWidth, int32_t screenHeight);

    // The start report's address from the web service's host (session
    // text 14), the device (text 8), the channel (text 25), the package
    // (int 26) and the SDK's extra text (appended when not empty). Every
    // text is percent-encoded; the report carries no session token.
    static std::string StartReportAddress(const std::string& service, const std::string& device,
                                          const std::string& channel, int32_t package, const std::string& extra);
    // The skin's download address.
    static std::string SkinAddress();
    // The bundle asked for at start (and its callbacks cancelled at the end).
    static std::string StartBundlePath();

    engine::Handle<uikit::UISpriteAtlas> skinAtlas;
    engine::Handle<uikit::UILabel> versionLabel;
    engine::Handle<uikit::UIAtlasSprite> startSprite;
    engine::Handle<ui::TextureView> background;
    engine::Handle<ui::ScalableView> startEffect;
    engine::Handle<ui::IconCell> sdkButtonA;
    engine::Handle<ui::IconCell> sdkButtonB;
    // Real time of the last SDK sign-in request; 0 at start. It only holds
    // back a repeated start: the first start signs in however soon after
    // the program started it comes (the start that needs no press comes as
    // soon as the skin is in, often within the first five seconds).
    float lastLoginTime = 0;
    bool signInRequested = false;
    // The skin routine's state: 0 start, 1 after the download, -1 done.
    int32_t skinState = 0;
    // Set once the build ran (it runs once).
    bool built = false;

    void Build();
    engine::IEnumerator LoadSkinRoutine();
    void OnSkinLoaded();
    // The start button's click; none for the start that needs no press.
    void OnStartPressed(engine::GameObject* sender);
    void OnSdkButton(engine::GameObject*) {}
    void OnBundleLoaded(framework::LoadParam&) {}
    void OpenOwnLogin();
    void ReattachBackground();
    // The last start report's address (empty until one was sent).
    const std::string& lastReport() const { return lastReport_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MakeStartEffect(engine::GameObject* parent);
    std::shared_ptr<engine::Download> report_;
    std::string lastReport_;
    bool bundleRequested_ = false;
};

// The title screen's objects under parent: the screen object (named
// kStartScreen) with its StartSceneRefs, the start button (its sprite, a
// touch area, its caption) and the version label, then the StartScreen.
engine::Handle<StartScreen> BuildStartScreen(engine::GameObject* parent);

}  // namespace boot
