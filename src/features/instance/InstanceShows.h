// The timed shows of the scene-instance feature, played in the main scene
// on the main channel (one tick a frame). Each hides scene objects, waits
// until the loading overlay is gone, loads its stage prefab and its models
// from bundles, mutes sound channel 1 while its own sound plays, offers a
// skip button from tick 100 of the stage's placement and ends at its
// length, on a skip or on the first failed load. The end restores the
// scene and the sound, clears the scene state's pending view so that the
// next entry does not play it again, and tells the request hub (its
// sequence-end request).
//
//   ModelShowSequence::Launch();   // made, kept as the current show, begun
//
// The model show is what the map entry starts for the scene-instance
// view; nothing of the client starts the stage show by itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace ui {
class SpriteButton;
}

namespace features {

// The main screen's button a running guide marks once the stage show is
// over (the function menu's fold toggle). Module82 installs it; without it
// the guide marks nothing.
class IShowGuideButton {
public:
    static constexpr const char* kServiceName = "features::IShowGuideButton";
    virtual ~IShowGuideButton() = default;
    virtual engine::GameObject* GuideButton() = 0;
};

class StageShowSequence : public std::enable_shared_from_this<StageShowSequence> {
public:
    static constexpr int32_t kOverlayPollTicks = 2, kSkipTick = 100, kLengthTicks = 750;
    static constexpr int32_t kModelCount = 6;
    // The guide's hook looks at maps from this id on.
    static constexpr int32_t kGuideFirstMap = 20001;
    static constexpr float kSecondaryScale = 0.01f;

    // The seat of the k-th secondary model (1..5).
    static std::string SeatPath(int32_t k);
    static std::string StagePath();
    static std::string ModelPath(const std::string& model);

    // A new show, kept as the current one (its callbacks find it), begun.
    static std::shared_ptr<StageShowSequence> Launch();
    static std::shared_ptr<StageShowSequence> Current();
    static void ResetForTests();

    // Model names still to load: an empty first entry, then the secondary
    // model five times.
    std::vector<std::string> pendingModels;
    std::vector<std::string> loadedPaths;
    engine::Handle<engine::GameObject> stage;
    engine::Handle<engine::GameObject> hiddenObject4, hiddenObject1, hiddenSceneObject;
    engine::Handle<engine::GameObject> mainModel;
    std::vector<engine::Handle<engine::GameObject>> models;
    engine::Handle<ui::SpriteButton> skipButton;
    std::string currentModel;
    bool savedChannel1 = false;
    // Set once the stage's placement muted channel 1 (only then is it put back).
    bool muted = false;
    bool finished = false;

    StageShowSequence();
    ~StageShowSequence();

    void Begin();
    void WaitForOverlay();
    void OnStageLoaded(framework::LoadParam& loaded);
    void OnModelLoaded(framework::LoadParam& loaded);
    void OnLoadFailed(framework::LoadRequest&) { Finish(); }
    void ShowSkipButton();
    void SkipClicked(engine::GameObject*);
    void Finish();
    // The show's clip on every model not already playing it.
    void PlayAnimationAll();
    // A running guide on the maps from 20001 whose scene step waits marks
    // the main screen's guide button.
    static void GuideHook();

private:
    void Load(const std::string& path, void (StageShowSequence::*callback)(framework::LoadParam&));
};

class ModelShowSequence : public std::enable_shared_from_this<ModelShowSequence> {
public:
    static constexpr int32_t kOverlayPollTicks = 2, kSkipTick = 100, kLengthTicks = 330;
    static constexpr int32_t kClipATick = 45, kClipBTick = 75;
    static constexpr float kMovedAsideX = 2000;
    static constexpr float kStageCameraDepth = -1;

    static std::string StagePath();
    static std::string ModelPath();

    // A new show, kept as the current one, begun.
    static std::shared_ptr<ModelShowSequence> Launch();
    static std::shared_ptr<ModelShowSequence> Current();
    static void ResetForTests();

    engine::Handle<engine::GameObject> model;
    engine::Handle<engine::GameObject> stage;
    engine::Handle<engine::GameObject> movedObject, hiddenObjectA, hiddenObjectB;
    engine::Handle<ui::SpriteButton> skipButton;
    bool savedChannel1 = false;
    // Set once the stage's placement muted channel 1 (only then is it put back).
    bool muted = false;
    bool finished = false;

    ModelShowSequence();
    ~ModelShowSequence();

    void Begin();
    void WaitForOverlay();
    void OnStageLoaded(framework::LoadParam& loaded);
    void OnModelLoaded(framework::LoadParam& loaded);
    void OnLoadFailed(framework::LoadRequest&) { Finish(); }
    void ShowSkipButton();
    void PlayClipA();
    void PlayClipB();
    void SkipClicked(engine::GameObject*);
    void Finish();

private:
    void PlayClip(const char* clip);
};

}  // namespace features
