// The full-screen loading overlay: covers the screen while the client
// waits (resource update, start-up data, map entry, the hand-over from the
// start screen) with a black backdrop that swallows every touch, an art
// illustration, a progress bar with message and percentage, and a tip line
// that changes every 150 ticks of the main channel.
//
// A lazily made singleton component on its own object under the UI root.
// Order of use: Instance, Show, any number of SetProgress, then Hide or
// Close. Show in mode 1 or 2 while showing is ignored; mode 0 restarts at
// depth 0. Hide waits until one second after Show, then fades out in five
// 0.1 s steps; a mode other than 0 and 2 hides by itself after 13 s.
// `showing` is read by code that skips work while loading. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AssetBundle;
class BoxCollider;
}  // namespace engine
namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
}  // namespace uikit

namespace ui {

class LoadingProgressBar;
class ScalableView;
class TextureView;

class LoadingOverlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "LoadingOverlay";
    static constexpr const char* kPanelName = "LoadingPanel";
    static constexpr const char* kUpperPanelName = "LoadingUpperPanel";
    static constexpr const char* kPictureAName = "LoadingPictureA";
    static constexpr const char* kPictureBName = "LoadingPictureB";
    static constexpr const char* kBackdropName = "LoadingBackdrop";
    static constexpr const char* kBarName = "LoadingBar";
    static constexpr const char* kPicturePrefix = "loading_bg_";
    static constexpr const char* kPictureSuffix = "";
    static constexpr const char* kPictureDefault = "loading_bg_default";
    static constexpr const char* kPictureMarker = "loading_bg_";
    static constexpr const char* kArtFolder = "loadingart";
    static constexpr const char* kArt2 = "loading_art_2";
    static constexpr const char* kArt3 = "loading_art_3";
    static constexpr const char* kArt4 = "loading_art_4";
    static constexpr const char* kArtDefault = "loading_art_1";
    static constexpr const char* kDecorationPrefab = "LoadingDecoration";
    static constexpr const char* kBlankSprite = "dev_backdrop";
    static constexpr const char* kStartScreenRoot = "StartScreenRoot";
    static constexpr const char* kStartScreenExtraA = "StartScreenLogo";
    static constexpr const char* kStartScreenExtraB = "StartScreenButton";
    static constexpr int32_t kStartTextId = 107534;
    static constexpr int32_t kTipInterval = 150;
    static constexpr float kMinimumSeconds = 1.0f;
    static constexpr float kAutoHideSeconds = 13.0f;
    static constexpr float kFadeStepSeconds = 0.1f;

    static LoadingOverlay* Instance();
    // Set while the overlay shows (from Show to Hide or Close).
    static bool showing;
    // Set by the start-up's SDK interface: no art illustration.
    static bool HideLoadingArt;
    // Set once the overlay was attached to the start screen: it is shown
    // there again (ShowAttached) instead of on its own.
    static bool attached;

    void Show(int32_t mode, int32_t percent);
    // Show, re-parented under the start screen's root (found by name) when
    // it is there.
    void ShowAttached(int32_t mode, int32_t percent);
    void SetProgress(const std::string& message, int32_t percent);
    void Hide();
    void Close();
    void AttachToStartScreen();
    void OnDecorationBundle(engine::AssetBundle* bundle);
    void OnMinimumTime();
    void FadeStep();
    void ShowNextTip();
    // A background picture is in place: the loader's copy of a loading
    // picture is let go (the view keeps its texture).
    void OnPictureReleased(const std::string& name);
    const char* GetArtName() const;
    void PickBackground();

    std::vector<std::string> tips;
    int32_t tipIndex = 0;
    engine::Handle<uikit::UILabel> tipLabel;
    engine::Handle<engine::BoxCollider> touchCollider;
    engine::Handle<uikit::UIRenderPanel> panel;
    engine::Handle<uikit::UIRenderPanel> upperPanel;
    engine::Handle<uikit::UIAtlasSprite> backdrop;
    engine::Handle<LoadingProgressBar> progressBar;
    int32_t depth = 0;
    engine::Handle<engine::GameObject> ownObject;
    std::string message;
    int32_t percent = 0;
    bool progressVisible = false;
    int32_t mode = 0;
    bool minimumTimePassed = false;
    bool hideRequested = false;
    engine::Handle<TextureView> pictureB;
    engine::Handle<TextureView> pictureA;
    int32_t fittedWidth = 1136;
    int32_t fittedHeight = 640;
    engine::Handle<engine::GameObject> decoration;
    engine::Handle<ScalableView> artView;
    int32_t shownPicture = 0;
    int32_t pictureNumberB = 1;
    int32_t pictureNumberA = 1;
    float alpha = 1.0f;
    engine::Handle<engine::GameObject> shiftedObject;
    engine::Vector3 savedPosition{};

    // Forgets the singleton (tests; the object itself goes with its scene).
    static void ResetForTests();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The UI root (the first cached object) moves to x 1500 while the
    // overlay shows and back to where it stood when the overlay hides.
    void ShiftSceneObject(bool show);
    void ClearPlayerTarget();
    void OnFadedOut();
};

}  // namespace ui
