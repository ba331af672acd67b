// The step classes that the guide's runners share: each holds its record and
// its continuation, set by the creator before the step starts, and calls the
// continuation once when it is over. A running step keeps itself alive
// until it ends; the listeners it adds on the main channel die with it.
//
//   auto walk = std::make_shared<WalkStep>();
//   walk->Record = record;
//   walk->OnDone = [](engine::GameObject*) { ... };
//   walk->Run();
//
// Map points: scene entities keep their root at local (x, 0, y), so the
// steps read and write a map point (x, y) as the root's local x and z.
// Timing is in ticks of the main channel (one a frame). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/guidance/GuideRecords.h"
#include "features/guidance/GuideWindowRequest.h"

namespace engine {
class Animation;
}

namespace scene {
class ActorEntity;
class SceneEntity;
class LocalPlayer;
}  // namespace scene

namespace ui {
class CellGroupView;
class RegisteredView;
class SpriteButton;
}  // namespace ui

namespace framework {
class LoadParam;
class LoadRequest;
}  // namespace framework

namespace uikit {
class UIRenderPanel;
}

namespace features {

// The actors' facing directions (record 62 of the story and quest 10's
// action take the third).
struct ActorStatics {
    static constexpr std::array<int32_t, 8> Directions = {0, 45, 90, 135, 180, 225, 270, 315};
};

// The open guide window (none when it is not open) and its lines (none
// when the window does not show them).
ui::RegisteredView* OpenGuideWindowView();
IGuideWindowLines* OpenGuideWindowLines();

// The guide objects that keep themselves alive while they wait (polls,
// continuations of windows): held here until they are over, and all
// dropped by the start-up reset (which clears the channels first).
struct GuideLive {
    static void Hold(std::shared_ptr<void> object);
    static void Drop(const void* object);
    static bool Holds(const void* object);
    static void Clear();
};

// A step that a runner may cancel.
class GuideStep {
public:
    virtual ~GuideStep() = default;
    virtual void Run() = 0;
    virtual void Cancel() = 0;
};

// The running cancellable step of each runner (cleared each time the
// runner takes a record): the story runner's and the introductory story's.
struct GuideCurrentSteps {
    static inline std::shared_ptr<GuideStep> runner;
    static inline std::shared_ptr<GuideStep> controller;
};

class StepBase : public std::enable_shared_from_this<StepBase> {
public:
    virtual ~StepBase() = default;
    StepRecord Record;
    StepDoneHandler OnDone;

    // Runs the continuation, at most once a step (a cancel after the end, or
    // a second completion, does not run it again). Throws
    // std::invalid_argument when none was set.
    void Done();
    bool IsDone() const { return done_; }

protected:
    void Keep() { self_ = shared_from_this(); }
    void Release() { self_.reset(); }

private:
    std::shared_ptr<StepBase> self_;
    bool done_ = false;
};

// The local player and its point: (root x, root z).
scene::LocalPlayer* GuidePlayer();
std::optional<engine::Vector2> RootPoint(scene::LocalPlayer* player);

// An entity's animation and model parts: the root's own, else those of its
// loaded model (the loader puts the legacy animation and the model's named
// parts on the model object under the root). Null while neither has one.
engine::Animation* EntityAnimation(const scene::SceneEntity& entity);
engine::Transform* EntityPart(const scene::SceneEntity& entity, std::string_view path);

class WalkStep : public StepBase, public GuideStep {
public:
    void Run() override;
    void Cancel() override;
    void Move();
    void KeepWalking();
    void CheckArrival();

private:
    void RemoveListeners();
    void Finish();
};

class ActorActionStep : public StepBase {
public:
    void Start();
    void ResetState();

private:
    std::weak_ptr<scene::ActorEntity> actor_;
};

class WaitPlayerAtStep : public StepBase, public GuideStep {
public:
    void Run() override;
    void Cancel() override;
    void Check();
    // Whether a player at `player` counts as arrived at `target` (on the
    // map whose decimal text is `mapText`).
    static bool Arrived(engine::Vector2 player, engine::Vector2 target, const std::string& mapText);
};

class WaitActorPointsStep : public StepBase, public GuideStep {
public:
    void Run() override;
    void Cancel() override;
    void Check();
    // The first actor whose key, else whose extra text, is the text.
    static std::shared_ptr<scene::ActorEntity> FindActor(const std::string& text);
    // The points ratio test in single precision: ratio below percent / 100.
    static bool Below(int32_t points, int32_t maxPoints, int32_t percent);

private:
    std::weak_ptr<scene::ActorEntity> actor_;
};

class WaitQuestStateStep : public StepBase {
public:
    // The quest whose wait also marks the actors near the player.
    static constexpr int32_t kAutoTargetQuest = 100100004;
    static constexpr float kAutoTargetRange = 200;
    void Run();
    void Check();
    void AutoTarget();
};

// Glides the map view from the player to the record's point (Value map
// units a tick), then puts the view back on the player.
class CameraPanStep : public StepBase {
public:
    void Start();
    void Tick();
    void Finish();
    // The glide's tick count (not truncated), by the longer axis (a tie: y).
    static float GlideTicks(engine::Vector2 from, engine::Vector2 to, int32_t speed);

    engine::Vector2 Current, Origin;
    float Ticks = 0;
};

// Slides the own character to the record's point (Value map units a tick).
class GuideCameraStep : public StepBase, public GuideStep {
public:
    void Run() override;
    void Cancel() override;
    void Tick();
    void Finish();

    engine::Vector2 Current, Origin;
    float Steps = 0;
};

// Hides every character but the few a scene needs, or shows them all again
// (Enabled). Nothing to wait for: the continuation is never called.
class ActorFilterStep : public StepBase {
public:
    // The ids kept visible while a filter is on, none while off, are the
    // entity registry's update filter (ui::EntityRegistry::updateFilter):
    // while the filter is on, only the listed entities keep moving.
    // The clip a shown character plays.
    static constexpr const char* kDefaultClip = "idle";
    void Run();
    static std::shared_ptr<scene::ActorEntity> FindActorByExtraText(const std::string& text);
    static void RefreshAll();
    void Apply();
};

// Slides one entity to the record's point (Value map units a tick).
class EntityGlideStep : public StepBase {
public:
    void Start();
    void Advance();
    void Finish();

    engine::Vector2 Current, Origin;
    float Steps = 0;
    std::shared_ptr<scene::SceneEntity> Entity;
};

// An effect from a bundle shown at an entity, following it while the guide
// holds the sequence (GuideReady false), for LingerTime seconds or until
// something destroys it; the sequence goes on two ticks after it shows.
class EntityEffectStep : public StepBase, public GuideStep {
public:
    void Run() override;
    void Cancel() override;
    void Prepare();
    void OnLoaded(framework::LoadParam& asset);
    // A bundle that cannot be loaded is logged and the sequence goes on.
    void OnLoadFailed(framework::LoadRequest& request);
    void Follow();
    void Expire();
    void Finish();
    // The expiry in ticks of a lifetime in seconds.
    static int32_t LifetimeTicks(float seconds) { return int32_t(seconds * 60.0f); }

    engine::Handle<engine::GameObject> Effect;
    engine::Handle<engine::GameObject> Root;

private:
    void FindRoot();
    std::string BundlePath() const;
};

// A model from a bundle shown at a map point for the record's show time
// (Delay seconds), gliding to its end point at Value map units a tick, and
// staying LingerTime seconds more.
class ShowModelStep : public StepBase, public GuideStep {
public:
    void Run() override;
    void Cancel() override;
    void OnModelLoaded(framework::LoadParam& asset);
    void OnLoadFailed(framework::LoadRequest& request);
    void Tick();
    void OnShowEnd();
    void Remove();
    static int32_t FacingBetween(engine::Vector2 from, engine::Vector2 to);

    engine::Vector2 Current;
    engine::Handle<engine::GameObject> Model;
    float Steps = 0;

private:
    std::string BundlePath() const;
    void Place();
};

// A character made for the script at the record's point; the script goes
// on two ticks later. The posed character also stands at its pose point.
class SpawnActorStep : public StepBase {
public:
    static constexpr int32_t kFinishTicks = 2, kSoundTicks = 50;
    static constexpr float kPoseX = 4395, kPoseY = 1035;
    std::shared_ptr<scene::ActorEntity> Actor;
    void Run();
    void PoseSpecialActor();
    void PlayDelayedSound();
    void Finish();
};

// Walks the own character to the record's entity and waits for the timed
// action there to run and end; a cancel before the bar runs waits for it.
class ProgressActionStep : public StepBase, public GuideStep {
public:
    std::shared_ptr<scene::SceneEntity> Target;
    bool Armed = false;
    void Run() override;
    void Cancel() override;
    void ApproachTarget();
    void ReissueMove();
    void WaitBarStart();
    void WaitBarEnd();
    void RestorePose();
};

// A hint picture that fades in again and again while it jumps between two
// points, for 60 calls two ticks apart.
class SlideHintStep : public StepBase, public GuideStep {
public:
    static constexpr int32_t kInterval = 2, kCalls = 60;
    static constexpr float kAlphaStep = 0.05f;
    engine::Handle<ui::CellGroupView> View;
    float Alpha = 1.0f;
    void Run() override;
    void Cancel() override { Finish(); }
    void Fade();
    void Finish();
};

// The story's drops: seven drop items appear one by one at a point set
// and fade in (Enabled), or the second set's drops are cleared again.
class DropSpawnStep : public StepBase {
public:
    static constexpr int32_t kSpawnTicks = 15, kFadeTicks = 200, kClearTicks = 200;
    static constexpr int32_t kFirstBase = 10000, kSecondBase = 10050;
    static constexpr float kFadeStart = 0.13f, kFadeStep = 0.03f;
    DropSpawnStep();
    std::vector<std::shared_ptr<scene::SceneEntity>> Spawned;
    int32_t BaseId = kFirstBase;
    const std::vector<engine::Vector2>* Points = nullptr;
    std::vector<engine::Vector2> PointsA, PointsB;
    int32_t NextIndex = 0;
    void Start(int32_t set);
    void SpawnNext();
    void FadeIn();
    void ClearSecondSet();
    // The alpha of a drop's element one fading tick later.
    static float NextAlpha(float alpha);
};

// The server's guided animation of an entity: two glide legs with a clip,
// then the entity stands on the final point.
class GuideAnimationStep : public StepBase {
public:
    static constexpr float kFirstX = 2377, kFirstY = 2199, kFinalX = 1982, kFinalY = 2482;
    static constexpr int32_t kStepSize = 8;
    StepRecord Source;
    std::shared_ptr<EntityGlideStep> Glide;
    void Start();
    void OnFirstLegDone(engine::GameObject*);
    void OnSecondLegDone(engine::GameObject*);

private:
    // Starts the glide towards the record's point.
    void StartLeg();
};

// The skip button beside the main UI's anchor; a tap removes it and runs
// the continuation when one is set.
class SkipButtonStep : public StepBase {
public:
    static constexpr int32_t kOffset = 100;
    static constexpr int32_t kWidth = 94, kHeight = 95, kWidgetValue = 24, kButtonDepth = 5, kPanelDepth = 100;
    static constexpr int32_t kCaptionTextId = 110468;
    static constexpr int32_t kCaptionX = -76, kCaptionY = -56, kCaptionWidth = 200, kCaptionHeight = 30,
                             kCaptionFontSize = 20;
    // The button's position for an anchor's local position.
    static engine::Vector2 ButtonPosition(engine::Vector3 anchor);
    void Start();
    void OnSkip(engine::GameObject* tapped);
    engine::Handle<ui::SpriteButton> Button;
};

// The record's panel text in a dialogue box on a panel of its own; the
// continuation runs when the box has finished, the panel goes 30 ticks later.
class GuidePanelStep : public StepBase {
public:
    static constexpr int32_t kPanelDepth = 210;
    static constexpr int32_t kRemoveTicks = 30;
    void Show();
    void OnBoxDone(engine::GameObject* box);
    void RemovePanel();
    engine::Handle<uikit::UIRenderPanel> Panel;
};

}  // namespace features
