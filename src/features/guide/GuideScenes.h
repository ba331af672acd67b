// The guide's staged scenes: the introductory story's model dialogues, the
// story's map tile swap, the feature panel highlight, the guide overlay,
// the rival character's card, the drop reward show and the character
// showcase. Each keeps itself alive (GuideLive) while it waits for its
// loads, listeners and windows.
//
//   auto step = std::make_shared<SceneModelDialogStep>();
//   step->Run();
//   step->OnDone = [](engine::GameObject*) { ... };
//
// Timing is in ticks of the main channel. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/guidance/GuideRecords.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideSteps.h"

namespace engine {
class Texture2D;
}

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace ui {
class CellGroupView;
class ScalableView;
}  // namespace ui

namespace uikit {
class UIElement;
}

namespace features {

// A callback without arguments whose invocation calls its chain in order.
class StepDoneCallback {
public:
    void Add(std::function<void()> callback) { chain_.push_back(std::move(callback)); }
    void Invoke() const;
    explicit operator bool() const { return !chain_.empty(); }

private:
    std::vector<std::function<void()>> chain_;
};

// The path of a guide bundle in the guide's prefab folder.
std::string GuidePrefabPath(const char* name);

// The model scene behind a fading blocker at the scene root; its passage
// closes itself after 150 ticks.
class SceneModelDialogStep : public std::enable_shared_from_this<SceneModelDialogStep>, public GuideStep {
public:
    static constexpr int32_t kTimeoutTicks = 150, kContinueTicks = 10;
    StepDoneHandler OnDone;
    engine::Handle<uikit::UIElement> Blocker;
    engine::Handle<engine::GameObject> Model;

    void Run() override;
    void Cancel() override;
    void LoadModel();
    void OnModelLoaded(framework::LoadParam& asset);
    // A bundle that cannot be loaded skips the scene (logged).
    void OnLoadFailed(framework::LoadRequest& request);
    void OnTimeout();
    void OnDialogClosed(engine::GameObject*);
    void Continue();
};

// The model in a panel of its own before the first passage of the
// introductory story.
class PanelModelDialogStep : public std::enable_shared_from_this<PanelModelDialogStep>, public GuideStep {
public:
    static constexpr int32_t kFinishTicks = 50;
    StepDoneCallback OnDone;
    engine::Handle<engine::GameObject> Panel;

    void Run() override;
    void Cancel() override;
    void LoadModel();
    void OnModelLoaded(framework::LoadParam& asset);
    void OnLoadFailed(framework::LoadRequest& request);
    void OpenDialog();
    void OnDialogClosed(engine::GameObject*);
    void Finish();

private:
    void Release();
};

// Two sets of downloaded map tiles: the first shown while it is built, the
// second shown by Swap.
class MapTileSwap : public std::enable_shared_from_this<MapTileSwap> {
public:
    StepDoneHandler OnDone;
    std::vector<engine::Vector2> TileListA, TileListB;
    std::vector<engine::Handle<engine::GameObject>> ShownTiles, HiddenTiles;
    struct Loaded {
        std::string path;
        engine::Handle<engine::Texture2D> texture;
    };
    std::vector<Loaded> PendingTiles;

    static inline std::shared_ptr<MapTileSwap> Current;

    MapTileSwap();
    void Begin();
    void Tick();
    void RequestNextTile();
    void OnTileLoaded(framework::LoadParam& asset);
    void BuildTile(const Loaded& asset);
    void Swap();
    void NotifyDone();
    void End();
    // The file name of a tile of the first (or second) state.
    static std::string TileName(engine::Vector2 tile, bool first);
};

// The feature panel's controls raised over a faint blocker with two
// highlight effects beside them, for 60 ticks.
class FeaturePanelStep : public std::enable_shared_from_this<FeaturePanelStep> {
public:
    static constexpr int32_t kEndTicks = 60, kCleanupTicks = 120;
    StepDoneHandler OnDone;
    StepRecord Record;
    engine::Handle<engine::GameObject> EffectA, EffectB, Blocker;
    // The panel the start added to the feature panel's object; or, when
    // the object has a panel of its own, that panel and the depth it had.
    engine::Handle<engine::Component> RaisedPanel;
    engine::Handle<engine::Component> OwnPanel;
    int32_t OwnDepth = 0;

    void Start();
    void BuildBlocker();
    void OnTimeout();
    void Finish();
    void Cleanup();
    void OnEffectLoaded(framework::LoadParam& asset);
    static void PlaceEffect(engine::GameObject* effect, engine::Transform* parent, engine::Vector3 position);
    // The main screen's feature panel (logged when missing).
    static engine::GameObject* FeaturePanel();
};

// A pointer animation over the main screen for 300 ticks.
class GuideOverlay : public std::enable_shared_from_this<GuideOverlay> {
public:
    static constexpr int32_t kLifetimeTicks = 300;
    static inline std::shared_ptr<GuideOverlay> Instance;
    engine::Handle<engine::GameObject> Prefab;
    engine::Handle<engine::Transform> Anchor;
    engine::Handle<ui::CellGroupView> Image;
    engine::Handle<engine::GameObject> BlockerRoot;

    void Start();
    void Close();
    void BuildBlocker();
    void OnLoaded(framework::LoadParam& asset);

private:
    engine::Handle<engine::Component> anchorPanel_;
};

// The rival character: a player of the other type, dressed and posed; the
// sequence goes on once its object exists.
class ActorCardStep : public std::enable_shared_from_this<ActorCardStep>, public GuideStep {
public:
    static constexpr float kMapX = 3435, kMapY = 3890;
    static constexpr int32_t kDirection = -135;
    StepDoneHandler OnDone;
    StepRecord Record;
    std::shared_ptr<scene::SceneEntity> Character;

    void Run() override;
    void Cancel() override;
    void WaitReady();
    void HoldPose();
};

// The rewards of the story's first fight rising over the own character.
class DropRewardEffect : public std::enable_shared_from_this<DropRewardEffect> {
public:
    static constexpr int32_t kEffectTicks = 60, kRewardTicks = 10;
    engine::Handle<ui::ScalableView> Effect;
    std::vector<std::string> Pending;

    DropRewardEffect();
    void Start();
    void EndEffect();
    void ShowNext();
};

// The own character's type shown large with its effect and a passage.
class CharacterShowcaseStep : public std::enable_shared_from_this<CharacterShowcaseStep> {
public:
    static constexpr int32_t kPopupValue = 150;
    StepDoneHandler OnDone;
    std::vector<std::string> ModelNames, EffectNames;
    engine::Handle<engine::GameObject> BlockerRoot;

    CharacterShowcaseStep();
    void Start();
    void OnModelLoaded(framework::LoadParam& asset);
    void OnLoadFailed(framework::LoadRequest& request);
    void OnWindowClosed(engine::GameObject*);
    // The growth factor of a character type.
    static float GrowthOf(int32_t type);

private:
    int32_t Type() const;
    std::string BundlePath() const;
};

}  // namespace features
