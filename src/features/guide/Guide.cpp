#include "features/guide/Guide.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideEntries.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideController.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideScenes.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/QuestGuide.h"
#include "features/guide/QuestGuideSteps.h"
#include "features/guide/StoryRunner.h"
#include "features/module94/Module94Data.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/windows/TouchMask.h"
#include "framework/mvc/Services.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

class GuideEntries : public IGuideEntries {
public:
    void StartGuideOverlay() override { std::make_shared<GuideOverlay>()->Start(); }
    void CloseGuideOverlay() override {
        if (auto overlay = GuideOverlay::Instance) overlay->Close();
    }
    void StartStory(int32_t startId) override { OnGuideProgress(startId); }
};

// The quest registry's additions and changes reach the quest guide.
class QuestEvents : public IQuestEventSink {
public:
    void OnQuestEvent(int32_t questId, int32_t state) override { QuestGuideDispatcher::OnQuestEvent(questId, state); }
};

// The own character's leap glides it and the view with the guide's camera
// step; a step that cannot run is logged and the leap ends by its ticks.
class LeapCameraStep : public scene::ILeapCameraStep {
public:
    void Start(const std::string& name, engine::Vector2 point, int32_t speed, engine::Callback<void()> done) override {
        auto record = std::make_shared<Module96Params>();
        record->Name = name;
        record->Position = engine::Vector3(point.x, point.y, 0);
        record->Value = speed;
        auto step = std::make_shared<GuideCameraStep>();
        step->Record = record;
        step->OnDone = [done](engine::GameObject*) {
            if (done && done.IsAlive()) done();
        };
        try {
            step->Run();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("leap camera step: ") + e.what());
        }
    }
};

// The route state's guided stage as the guide session keeps it: its step
// counter and key, the markers (the first one's tap runs the stage again)
// and the route's end, which runs the session's route-end callback.
class SessionRouteGuide : public scene::IPkModeGuide {
public:
    int32_t StepCounter() const override { return GuideSession::step; }
    void SetStepCounter(int32_t value) override { GuideSession::step = value; }
    void SetStepKey(const std::string& key) override { GuideSession::stepKey = key; }
    void MarkTarget(engine::GameObject* target, bool callback, float delay, int32_t extraHeight, int32_t extraX,
                    int32_t width) override {
        GuideSession::Callback again;
        if (callback)
            again = [] {
                if (auto* route = scene::PkModePanel::GetShared()) route->GuideStep();
            };
        auto region = GuideSession::Start(target, again, 1, delay);
        if (!region) return;
        region->Height += extraHeight;
        region->X += extraX;
        if (width > 0) region->Width = width;
    }
    float MarkerDelay() const override { return ui::GameGlobals::ViewMoveTime; }
    void Continue() override { GuideSession::Continue(); }
};

class MapEntryGuide : public scene::IMapEntryGuide {
public:
    void StartGuideController() override { GuideController::Create()->Start(); }
    void BeforeOpen() override { GuideSession::BeforeOpen(); }
};

}  // namespace

scene::IPkModeGuide& RouteGuide() {
    static SessionRouteGuide guide;
    return guide;
}

void OnGuideProgress(int32_t startId) { StoryRunner::Instance().Start(startId); }

void OnGuideStageReply(int32_t stage) {
    if (auto controller = GuideController::Instance) controller->OnStageReply(stage);
}

void OnGuideFinalReply() {
    // The story's controller is gone once the story has ended: a late final
    // reply then finds none and changes nothing.
    if (auto controller = GuideController::Instance) controller->OnFinalReply();
}

void OnGuideStoryStage(int32_t stage) {
    if (stage == 0) StoryStageHandler::Instance().ShowStageA();
    if (stage == 2) StoryStageHandler::Instance().ShowStageB();
    if (stage == 4) StoryStageHandler::Instance().ShowStageC();
}

void OnQuestGuideHubEvent(int32_t code) {
    if (auto step = QuestGuideStep49::Current) step->OnHubEvent(code);
    if (auto step = QuestGuideStep56::Current) step->OnHubEvent();
}

void StartGuideAnimation(int64_t entityId) {
    auto step = std::make_shared<GuideAnimationStep>();
    step->Source = std::make_shared<Module96Params>();
    step->Source->EntityId = entityId;
    step->Start();
}

namespace {

// The session reset's steps in the scene and the guide: the touch mask
// closed, every scene entity but the own character destroyed and the
// registry emptied, the scene state, the guide flags, the running story and
// the guide session reset, and the own character destroyed.
struct SessionReset final : framework::ISessionReset {
    void CloseTouchMask() override { TouchMask::Close(); }
    void ClearEntityRegistry() override {
        // The own character stays for the local player's own step, which
        // destroys it once.
        ui::EntityRegistry::RemoveAllExceptKept();
        ui::EntityRegistry::Clear();
    }
    void ResetSceneState() override { scene::SceneState::Reset(); }
    void ResetGuide() override {
        GuideFlags::ClearInstance();
        StoryRunner::ClearInstance();
        // A story or quest guide cut off by the reset leaves Module25 acting.
        QuestGuideFlags::Module25Enabled = true;
    }
    void ResetGuideSession() override { GuideSession::Reset(); }
    void DestroyLocalPlayer() override {
        if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->Destroy();
        scene::LocalPlayer::ResetInstance();
    }
};

}  // namespace

void InstallGuideServices() {
    static SessionReset sessionReset;
    if (!engine::Service<framework::ISessionReset>::Installed())
        engine::Service<framework::ISessionReset>::Install(&sessionReset);
    static MapEntryGuide mapEntry;
    engine::Service<scene::IMapEntryGuide>::Install(&mapEntry);
    static GuideEntries entries;
    engine::Service<IGuideEntries>::Install(&entries);
    static LeapCameraStep leapCamera;
    engine::Service<scene::ILeapCameraStep>::Install(&leapCamera);
    static QuestEvents questEvents;
    engine::Service<IQuestEventSink>::Install(&questEvents);
    engine::Service<scene::IPkModeGuide>::Install(&RouteGuide());
    // The request hub's replies move the running guide sequences on.
    struct HubReplies final : IHubGuideReplies {
        void GuideServerAck() override { OnGuideFinalReply(); }
        void GuideApplyStep(int32_t step) override {
            OnGuideStageReply(step);
            OnQuestGuideHubEvent(step);
        }
        void GuideStoryStage(int32_t kind) override { OnGuideStoryStage(kind); }
    };
    static HubReplies hubReplies;
    if (!engine::Service<IHubGuideReplies>::Installed()) engine::Service<IHubGuideReplies>::Install(&hubReplies);
}

void ResetGuide() {
    GuideFlags::ClearInstance();
    StoryRunner::ClearInstance();
    QuestGuideFlags::Module25Enabled = true;
    GuideWindowArgs::Clear();
    QuestGuideStep49::Current.reset();
    GuideOverlay::Instance.reset();
    GuideLive::Clear();
    QuestGuideStep56::Current.reset();
    QuestGuideDispatcher::ClearInstance();
}

}  // namespace features
