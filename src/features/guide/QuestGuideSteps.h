// The guided moments of single quests that the quest guide dispatcher
// starts (QuestGuide.h): each class is bound to one quest id, is made anew
// for every matching quest event and keeps itself alive through its
// listeners and continuations until it is over.
//
//   std::make_shared<QuestGuideStep49>()->Start();   // polls for its map
//   if (auto s = QuestGuideStep49::Current) s->OnHubEvent(2);   // the hub
//
// Timing is in ticks of the main channel. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/guidance/GuideRecords.h"

namespace ui {
class ScalableView;
class TextureView;
}  // namespace ui

namespace uikit {
class UILabel;
}

namespace features {

class WalkStep;

// The blocker that swallows every touch over the screen and 200 units
// beyond, under the parent; its click does nothing. Lowered, it draws at
// depth -1, under the parent's other widgets.
engine::Handle<engine::GameObject> MakeScreenBlocker(engine::GameObject* parent, bool lowered = true);
// The blocker's size for the screen (in pixels) and its scale.
engine::Vector2 ScreenBlockerSize(int32_t width, int32_t height, float scale);
// The open guide window's lines get the speaker name (nothing when no guide
// window is open).
void RenameGuideSpeakers(const std::string& name);

// Quest 100100003: a marker on the map; at its place the player is held,
// effects show, and a passage over a blocker ends it.
class QuestGuideStep03 : public std::enable_shared_from_this<QuestGuideStep03> {
public:
    static constexpr int32_t kQuestId = 100100003;
    static constexpr float kTargetX = 2290, kTargetY = 5230;
    static constexpr int32_t kEffectTicks = 40, kPanelTicks = 60, kRenameTicks = 5;
    static constexpr int32_t kSpeakerText = 110371;

    engine::Handle<ui::ScalableView> PanelEffect, ArrivalEffect, PlayerEffect;
    engine::Handle<ui::TextureView> Marker;
    engine::Handle<engine::GameObject> BlockerRoot;

    void Start();
    void OnArrived(engine::GameObject*);
    void AttachEffect();
    void ShowPanel();
    void RenameSpeakers();
    void OnWindowClosed(engine::GameObject*);
    void Cleanup();
};

// Quest 100100004: an effect on the held character, then a passage over a
// blocker with a growing screen effect.
class QuestGuideStep04 : public std::enable_shared_from_this<QuestGuideStep04> {
public:
    static constexpr int32_t kQuestId = 100100004;
    static constexpr int32_t kEffectTicks = 60, kRenameTicks = 5;

    engine::Handle<ui::ScalableView> CharacterEffect;
    engine::Handle<engine::GameObject> BlockerRoot;

    void Start();
    void OnEffectTimer();
    void RenameSpeakers();
    void OnWindowClosed(engine::GameObject*);
};

// Quest 100100010: a passage, a walk, an action, a glide and the travel to
// the story map, with a small runner of its own (no delays).
class QuestGuideStep10 : public std::enable_shared_from_this<QuestGuideStep10> {
public:
    static constexpr int32_t kQuestId = 100100010;
    static constexpr float kPollMaxX = 6354;
    static constexpr int32_t kLoadingPollTicks = 20, kWalkPollTicks = 25, kTravelMap = 10100;

    ScriptList Script;
    std::shared_ptr<WalkStep> Walk;
    StepRecord Current;

    void Start();
    void OnLoadingPoll();
    void OnWalkPoll();
    void RunNext();
    void Finish();
};

// Quest 100100049: the Module82 panel gives way to a small guide panel
// while a passage, a walk and a passage run; the request hub's codes show
// the later passages and start the drop collection; leaving the map tears
// it down.
class QuestGuideStep49 : public std::enable_shared_from_this<QuestGuideStep49> {
public:
    static constexpr int32_t kQuestId = 100100049;
    static constexpr int32_t kPollTicks = 10, kDropWatchTicks = 30, kDropChecks = 20, kCollectTicks = 150;
    static constexpr float kMarkerValue = 0.5f;
    static constexpr float kWalkX = 793, kWalkY = 1719, kFallbackX = 1312, kFallbackY = 1336;
    static constexpr int32_t kAwayX = -2000;
    static constexpr int32_t kPanelText = 110464, kPanelTextCodeOne = 110465;

    ScriptList Script;
    engine::Handle<engine::GameObject> Panel;
    engine::Handle<uikit::UILabel> Label;
    engine::Vector2 SavedPosition{0, 0};
    int32_t DropChecks = 0;
    std::shared_ptr<WalkStep> WalkStep;

    // The running object (none at start-up and after a teardown).
    static inline std::shared_ptr<QuestGuideStep49> Current;

    void Start();
    void Poll();
    void RunNext();
    void Finish();
    void OnHubEvent(int32_t code);
    void OnPanelButton(engine::GameObject*);
    void WatchMap();
    void WatchDrops();
    void CollectDrops();

private:
    void BuildPanel();
};

// Quest 100100056: a passage, then a wait until the named character has
// fallen below half of its points while the route is marked; an arrow over
// the target and highlights; the request hub's message starts the drop
// collection.
class QuestGuideStep56 : public std::enable_shared_from_this<QuestGuideStep56> {
public:
    static constexpr int32_t kQuestId = 100100056;
    static constexpr int32_t kPollTicks = 10, kDropWatchTicks = 30, kDropChecks = 20, kCollectTicks = 150;
    static constexpr int32_t kMarkerTicks = 60, kHighlightTicks = 30, kHighlights = 20;
    static constexpr float kMarkerValue = 0.5f;
    static constexpr int32_t kTargetText = 110466, kCaptionText = 110467;

    ScriptList Script;
    engine::Handle<engine::GameObject> Marker;
    int32_t DropChecks = 0;

    // The object waiting for the request hub's message.
    static inline std::shared_ptr<QuestGuideStep56> Current;

    void Start();
    void Poll();
    void RunNext();
    void OnBlockingStepDone();
    void HighlightTarget();
    void OnHubEvent();
    void RemoveMarker();
    void WatchDrops();
    void CollectDrops();

private:
    void ShowMarker();
    // The collection is over: what is left goes and the object with it.
    void End();
};

// The shared parts of the quest guides' polls and drop collection.
struct QuestGuidePoll {
    // The map, loading and player conditions of a poll (the quest listing
    // is the caller's).
    static bool OnMapAndReady(const char* mapText);
    // One check of the drop watch: true when the collection is due (drops
    // gone or the checks used up) on the map.
    static bool AnyDrop();
    // Picks up every drop, closes the confirm dialog, sends the collection.
    static void CollectAll();
};

}  // namespace features
