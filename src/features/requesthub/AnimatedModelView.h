// The hub's one-time intro scene on map entry: two scene objects hidden, a
// stage prefab placed at the scene root once the loading overlay is gone,
// two actor models and four figures put on the stage's anchors, two player
// characters built through model previews, two captions in the guide
// window, a pooled music track with sound channel 1 muted, and a skip
// button. The timed steps run on the main event channel, counted in ticks
// from the stage's placement. Finish (skip, the second caption's confirm or
// a failed load) restores what the scene changed, clears the scene state's
// pending view so that it does not play again, and asks the hub for its
// start request.
//
//   AnimatedModelView::Launch();   // made, kept alive and started
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework
namespace scene {
class PlayerModelPreview;
}
namespace ui {
class SpriteButton;
}

namespace features {

// What the scene needs of the guide (none installed: no guide flag, no host
// refresh).
class IIntroSceneHooks {
public:
    static constexpr const char* kServiceName = "features::IIntroSceneHooks";
    virtual ~IIntroSceneHooks() = default;
    // The guide session's scene flag.
    virtual void SetGuideSceneFlag(bool on) = 0;
    // The guide host view's refresh once the scene is over (when it exists).
    virtual void RefreshGuideHost() = 0;
};

// The local position of the main screen's second anchor object, which
// places the intro scene's skip button (none installed: the button at -100,
// -100).
class IIntroSkipAnchor {
public:
    static constexpr const char* kServiceName = "features::IIntroSkipAnchor";
    virtual ~IIntroSkipAnchor() = default;
    virtual engine::Vector2 SkipAnchorPosition() = 0;
};

class AnimatedModelView : public std::enable_shared_from_this<AnimatedModelView> {
public:
    static constexpr int32_t kFigureCount = 4;
    static constexpr int32_t kOverlayPollTicks = 2, kMusicPollTicks = 10;
    static constexpr int32_t kSkipTick = 100, kFigureTick = 105, kFigureSpacing = 12, kAnimateFiguresTick = 201,
                             kFirstCharacterTick = 288, kSecondCharacterTick = 300, kAnimateCharactersTick = 360;
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kCharacterScale = 1.5f;
    static constexpr float kSecondActorScale = 100.0f;

    // The slot path of a figure when n figure names are still pending.
    static std::string FigureSlotPath(int32_t pending);

    // A new view, kept as the current one, started.
    static std::shared_ptr<AnimatedModelView> Launch();
    // The view the last Launch made (kept alive for its callbacks).
    static std::shared_ptr<AnimatedModelView> Current();
    static void ResetForTests();

    std::vector<std::string> pendingFigures;
    std::vector<engine::Handle<engine::GameObject>> figures;
    std::vector<engine::Handle<engine::GameObject>> characters;
    std::shared_ptr<scene::PlayerModelPreview> preview;
    engine::Handle<engine::GameObject> stage;
    engine::Handle<engine::GameObject> hiddenObjectA, hiddenObjectB;
    engine::Handle<ui::SpriteButton> skipButton;
    std::string actorName;
    bool savedChannel1On = true;
    bool finished = false;

    AnimatedModelView();
    ~AnimatedModelView();

    void Start();
    void WaitForLoadingOverlay();
    void WaitForMusic();
    void OnStageLoaded(framework::LoadParam& loaded);
    void OnActorLoaded(framework::LoadParam& loaded);
    void StartFigureLoads();
    void LoadFigure();
    void OnFigureLoaded(framework::LoadParam& loaded);
    void AnimateFigures();
    void ShowFirstCharacter();
    void ShowSecondCharacter();
    void OnCharacterBuilt();
    void AnimateCharacters();
    void ShowSkipButton();
    void Finish(engine::GameObject* = nullptr);
    void IgnoreCaption(engine::GameObject*) {}
    void OnLoadFailed(framework::LoadRequest&) { Finish(); }

    static std::string StagePath();
    static std::string ActorPath(bool first);
    static std::string FigurePath();

private:
    void Load(const std::string& path, void (AnimatedModelView::*callback)(framework::LoadParam&));
    void ShowCharacter(int32_t kind, const char* modelName);
    // Keeps the previews whose builds are outstanding.
    std::vector<std::shared_ptr<scene::PlayerModelPreview>> previews_;
};

}  // namespace features
