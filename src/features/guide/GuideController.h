// The introductory story of map 60100: made and started on every entry into
// the map, it plays its fixed script with the shared step classes, and the
// request hub moves it on with the stages of its replies.
//
//   GuideController::Create()->Start();                          // map entry
//   if (auto c = GuideController::Instance) c->OnStageReply(2);  // the hub
//
// Delays are ticks (0 waits 10). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "features/guidance/GuideRecords.h"
#include "features/guide/NextRunSlots.h"

namespace features {

class SkipButtonStep;
class WaitPlayerAtStep;

class GuideController : public std::enable_shared_from_this<GuideController>, public NextRunSlots<GuideController> {
public:
    static constexpr int32_t kMapId = 60100;
    static constexpr int32_t kZeroDelayTicks = 10;
    static constexpr int32_t kPassageTicks = 5;
    static constexpr int32_t kHighlightTicks = 30;
    static constexpr int32_t kCollectTicks = 150;
    static constexpr int32_t kResnapTicks = 30;
    static constexpr int32_t kLoadingPollTicks = 30;
    static constexpr int32_t kGuardRuns = 5;
    // The start point of the camera rig and of the player.
    static constexpr float kRigX = 4216, kRigZ = 658, kStartX = 4223, kStartY = 658;
    // The arrow's place under the UI root.
    static constexpr float kArrowX = 220, kArrowY = 50;
    // Text ids: the characters the story marks, the story actor, the
    // character the points waits watch, the last panel's text, the detail
    // panel's two texts.
    static constexpr int32_t kMarkedActorsText = 110441, kStoryActorText = 110439, kTargetActorText = 110372;
    static constexpr int32_t kPanelText = 110440, kDetailText = 106000, kDetailSecondText = 100218;

    ScriptList Script;
    engine::Handle<engine::GameObject> Arrow;
    StepRecord Current;
    std::shared_ptr<WaitPlayerAtStep> PositionWait;
    std::shared_ptr<SkipButtonStep> Label;

    static inline std::shared_ptr<GuideController> Instance;
    static std::shared_ptr<GuideController> Create() { return std::make_shared<GuideController>(); }
    // The 43 records of the story.
    static ScriptList BuildScript();

    void Start();
    void OnStageReply(int32_t stage);
    void OnFinalReply();

    void OnLoadingPoll();
    void Next(engine::GameObject* ignored);
    void RunNext();
    void ResnapPlayer();
    void OpenPassage();
    void OnSlotHighlighted();
    void ContinueHighlights();
    void OnRouteDone();
    void OnDetailPanelClosed();
    void ShowPanel();
    void Skip(engine::GameObject* ignored);
    void Finish();
    void MarkStoryActors();
    void WalkToStoryActor();
    void GuardPlayers();
    void CollectDrops();
    bool Finished() const { return finished_; }

private:
    void Perform(const StepRecord& r);
    void OpenGuideWindow(const StepRecord& r);
    // The pointing arrow (one at a time) and, for the story's own arrow, the hint.
    void ShowArrow(const StepRecord& r);
    void SetSkipVisible(bool visible);
    void DropWhile(bool (*keep)(const Module96Params&));
    std::function<void(engine::GameObject*)> NextHandler();
    std::shared_ptr<GuideController> self_;
    bool finished_ = false;
};

}  // namespace features
