/*
 * Plays the story script one record at a time. Start fills the script, drops the records before
 * the checkpoint and registers WaitForPlayerReady, which calls RunNext once the player is in the
 * scene. RunNext moves the front record into Current and passes it to Perform, which goes on
 * directly or gives a step the handler from NextHandler. That handler leads back to Next, which
 * applies the finished record's delay. When the script is empty, RunNext ends the run and turns
 * the frame-rate monitor on again.
 */
#include "features/guide/StoryRunner.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideScenes.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/guide/StoryIntroView.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/settings/FrameRateMonitor.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "scene/combat/SkillRecords.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"

namespace features {

namespace n = names;
using framework::ChannelListener;

namespace {

std::shared_ptr<framework::EventChannel> StoryRunnerMain() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

void SendWindow(int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kGuideWindowName, argument, mode, {}});
}

template <class Body>
void StoryRunnerNote(const framework::NotificationDef<Body>& note, Body body) {
    framework::Send(framework::AppFacade::Instance(), note, std::move(body));
}

int32_t StoryRunnerOwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::invalid_argument("story: no own character");
    return own->MapId;
}

// The callers in Perform keep no reference to the returned step, so a step that finishes later has
// to be held by something else until then.
template <class Step>
std::shared_ptr<Step> MakeStep(const StepRecord& record, StepDoneHandler done) {
    auto step = std::make_shared<Step>();
    step->Record = record;
    step->OnDone = std::move(done);
    return step;
}

}  // namespace

StoryRunner& StoryRunner::Instance() {
    if (!instance_) instance_ = std::make_shared<StoryRunner>();
    return *instance_;
}

// Undoes what Start changed globally: the frame-rate monitor goes back on and the current tile
// swap is let go. Handlers already given to steps hold weak references and do nothing once the
// runner is gone.
void StoryRunner::ClearInstance() {
    FrameRateMonitor::Enabled = true;
    if (instance_) {
        instance_->Script.clear();
        instance_.reset();
    }
    MapTileSwap::Current.reset();
}

// Moves a start id inside a staged passage to a record where play can resume: 10 gives 22, 30
// gives 40, 105 goes back to 102 and 205 goes ahead to 209. Other ids, such as 50, stay as they
// are, and 0 means the whole script. A result that no record carries makes Start drop every
// record, so the first RunNext ends the run.
int32_t StoryRunner::Checkpoint(int32_t id) {
    if (id == 0) return 0;
    if (id <= 22) return 22;
    if (id >= 23 && id <= 39) return 40;
    if (id >= 103 && id <= 114) return 102;
    if (id >= 202 && id <= 208) return 209;
    return id;
}

// Half a second gives 30, then 90, then 12.86, so 12 ticks; one second gives 25. Very short delays
// become 0 ticks, as 0.01 does.
int32_t StoryRunner::DelayTicks(float seconds) {
    float t = seconds * 60.0f;
    t = t * 3.0f;
    t = t / 7.0f;
    return int32_t(t);
}

// The weak reference lets a step outlive the runner: its late call finds nothing to lock and is
// dropped. This needs a runner owned by a shared_ptr, which Instance provides.
StepDoneHandler StoryRunner::NextHandler() {
    return [weak = weak_from_this()](engine::GameObject* o) {
        if (auto runner = weak.lock()) runner->Next(o);
    };
}

// BuildScript does nothing while ScriptBuilt is set, so a second Start would work on whatever
// records are left. A caller that wants the full script again clears the flag first, as
// CheckMapRestart does.
void StoryRunner::Start(int32_t startId) {
    BuildScript();
    StartId = startId;
    // The frame-rate monitor leaves the display settings alone while the
    // sequence runs.
    FrameRateMonitor::Enabled = false;
    // These ids lie between the record that begins the tile swap (33) and the one that waits on it
    // (49). Resuming there passes over the first, so the swap is begun here.
    if (startId >= kTileSwapFirst && startId <= kTileSwapLast) std::make_shared<MapTileSwap>()->Begin();
    // The search stops at the first record with the checkpoint's id. Several records may share an
    // id: for 102 it stops at the first of three, and the other two play after it.
    const int32_t checkpoint = Checkpoint(startId);
    if (checkpoint >= 1)
        while (!Script.empty() && Script.front()->Id != checkpoint) Script.pop_front();
    StoryRunnerMain()->AddListener(1, 0, ChannelListener(this, &StoryRunner::WaitForPlayerReady));
    if (StoryRunnerOwnMapId() == kStoryMapId)
        StoryRunnerMain()->AddListener(30, 0, ChannelListener(this, &StoryRunner::CheckMapRestart));
}

void StoryRunner::WaitForPlayerReady() {
    if (ui::LoadingOverlay::showing) return;
    auto* player = GuidePlayer();
    if (!player || !player->GetRootObject()) return;
    // The listener goes before RunNext, not after it. The script's first record moves the player
    // and adds this same listener again; removing it afterwards would take away that new
    // registration and the story would stop there.
    StoryRunnerMain()->RemoveListener(ChannelListener(this, &StoryRunner::WaitForPlayerReady));
    RunNext();
}

void StoryRunner::Next(engine::GameObject*) {
    // Keeps the finished record, because RunNext replaces Current. If a record started from here
    // throws, the log can then name both the finished one and the one that failed.
    const StepRecord record = Current;
    try {
        // Any delay other than 0 goes through ScheduleNext, even one that comes to 0 ticks;
        // without a delay the next record runs inside this call.
        if (record && record->Delay != 0)
            ScheduleNext(DelayTicks(record->Delay));
        else
            RunNext();
    } catch (const std::exception& e) {
        // The script waits where the failing record left it.
        engine::Debug::LogError("story: the record after " + std::to_string(record ? record->Id : -1) + " (" +
                                (Current && Current->Kind ? *Current->Kind : std::string("none")) + ", id " +
                                std::to_string(Current ? Current->Id : -1) + ") failed: " + e.what());
    } catch (...) {
        engine::Debug::LogError("story: the record after " + std::to_string(record ? record->Id : -1) + " failed");
    }
}

void StoryRunner::RunNext() {
    if (Script.empty()) {
        CancelNext();
        FrameRateMonitor::Enabled = true;
        return;
    }
    // Performing a record may reach ClearInstance, which drops the static reference; this one
    // keeps the runner alive until the call returns.
    auto keep = shared_from_this();
    Current = Script.front();
    Script.pop_front();
    // Lets go of the previous step before the new record is performed, so that whatever the new
    // step stores here stays for CheckMapRestart to cancel.
    GuideCurrentSteps::runner.reset();
    StoryRunnerNote(GuideNote::StepReached, Current->Id);
    Perform(Current);
}

// A branch goes on in one of three ways. RunNext takes the next record at once and ignores this
// record's delay, Next(nullptr) honours the delay, and NextHandler leaves both to the step.
// Records that go on at once nest: 16, 17 and 18 each call on to the next, up to 19, which waits
// for a quest state.
void StoryRunner::Perform(const StepRecord& r) {
    auto& world = IGuideWorld::Get();
    auto& flags = GuideFlags::Instance();
    if (r->IsKind(n::kGuideKindCameraScene)) {
        MakeStep<GuideCameraStep>(r, NextHandler())->Run();
    } else if (r->IsKind(n::kGuideKindOpenGuideWindow)) {
        SendWindow(0, 2);
        GuideActions::OpenGuideWindow(r->Text.value_or(""));
        GuideWindowArgs::Instance->OnClose = NextHandler();
        GuideWindowArgs::Instance->NotifyOnClose = r->Enabled;
    } else if (r->IsKind(n::kGuideKindAction)) {
        MakeStep<ActorActionStep>(r, NextHandler())->Start();
    } else if (r->IsKind(n::kGuideKindSwitchMainScreen)) {
        StoryRunnerNote(ui::kHudExpandedNote, r->Enabled ? 1 : 2);
        Next(nullptr);
    } else if (r->IsKind(n::kGuideKindAutoTravel)) {
        // The map is always the story's own, and the position loses its fraction. The travel flag
        // is set before the notification, so a receiver that acts on it at once already sees the
        // flag. The script does not wait for the arrival.
        scene::TravelTarget target;
        target.x = int32_t(r->Position.x);
        target.y = int32_t(r->Position.y);
        target.mapId = kStoryMapId;
        ui::AutoTravel::guideTravel = true;
        StoryRunnerNote(Module83Shared::TravelNotification, target);
        RunNext();
    } else if (r->IsKind(n::kGuideKindFilterActors)) {
        MakeStep<ActorFilterStep>(r, NextHandler())->Run();
        RunNext();
    } else if (r->IsKind(n::kGuideKindWalkTo)) {
        world.StopPeriodicActions();
        world.EndActionBar();
        SendWindow(-1, 2);
        MakeStep<WalkStep>(r, NextHandler())->Run();
    } else if (r->IsKind(n::kGuideKindWaitPlayerAt)) {
        SendWindow(-1, 2);
        MakeStep<WaitPlayerAtStep>(r, NextHandler())->Run();
    } else if (r->IsKind(n::kGuideKindDropSpawn)) {
        auto drops = MakeStep<DropSpawnStep>(r, nullptr);
        // Only the low 32 bits of the entity id are passed; record 21 gives 1 and record 25 gives
        // 2.
        drops->Start(int32_t(r->EntityId & 0xffffffff));
        RunNext();
    } else if (r->IsKind(n::kGuideKindEntityEffect)) {
        MakeStep<EntityEffectStep>(r, NextHandler())->Run();
    } else if (r->IsKind(n::kGuideKindDestroyObject)) {
        // Finding no object is no error; the script goes on either way.
        if (auto target = engine::GameObject::Find(n::kGuideDefaultDestroyTarget)) engine::Object::Destroy(target);
        Next(nullptr);
    } else if (r->IsKind(n::kGuideKindTileSwapBegin)) {
        std::make_shared<MapTileSwap>()->Begin();
        Next(nullptr);
    } else if (r->IsKind(n::kGuideKindTileSwapNextWait)) {
        if (auto swap = MapTileSwap::Current) {
            // The handler is set before Swap, so that even a swap that finishes at once continues
            // the script. With no current swap, as when the story resumes at 49, the record is
            // passed over together with its delay.
            swap->OnDone = NextHandler();
            swap->Swap();
        } else {
            RunNext();
        }
    } else if (r->IsKind(n::kGuideKindTileSwapEnd)) {
        if (auto swap = MapTileSwap::Current) swap->End();
        RunNext();
    } else if (r->IsKind(n::kGuideKindStoryDialog)) {
        // No handler is given out here and nothing goes on by itself: the runner stays at this
        // record until Next or RunNext is called from outside Perform.
        if (r->WindowValue != 0) StoryWindowState::Value = r->WindowValue;
        SendWindow(0, 1);
        // Written again after the window request, so the value holds whatever handling that
        // request did to it.
        if (r->WindowValue != 0) StoryWindowState::Value = r->WindowValue;
    } else if (r->IsKind(n::kGuideKindShowModel)) {
        MakeStep<ShowModelStep>(r, NextHandler())->Run();
        // The escorts must exist by the time CommandEscorts runs, since it throws for a missing
        // one. Their spawn records therefore stand before this model's record in the script.
        if (r->Name && *r->Name == n::kGuideDelayedSetup)
            StoryRunnerMain()->AddListener(20, 1, ChannelListener(this, &StoryRunner::CommandEscorts));
    } else if (r->IsKind(n::kGuideKindSpawnActor)) {
        MakeStep<SpawnActorStep>(r, NextHandler())->Run();
    } else if (r->IsKind(n::kGuideKindRemoveEntity)) {
        ui::EntityRegistry::Remove(r->EntityId);
        RunNext();
    } else if (r->IsKind(n::kGuideKindPanCamera)) {
        MakeStep<CameraPanStep>(r, NextHandler())->Start();
    } else if (r->IsKind(n::kGuideKindSetGuideReady)) {
        flags.GuideReady = r->ReadyValue;
        RunNext();
    } else if (r->IsKind(n::kGuideKindStoryIntro)) {
        engine::GameObject* root = ui::GameObjectUtil::FindCached1();
        if (!root) throw std::invalid_argument("story: no UI root for the introduction");
        auto view = ui::UIFactory::AddChildComponent<StoryIntroView>(root, 0, 0, 0);
        auto next = NextHandler();
        view->OnFinished = uikit::UIObjectEventHandler::Callback([next](engine::GameObject* o) { next(o); });
    } else if (r->IsKind(n::kGuideKindWaitQuestState)) {
        MakeStep<WaitQuestStateStep>(r, NextHandler())->Run();
        if (r->Id == 19) StoryRunnerNote(GuideNote::SceneLoadFlag, true);
    } else if (r->IsKind(n::kGuideKindProgressAction)) {
        MakeStep<ProgressActionStep>(r, NextHandler())->Run();
    } else if (r->IsKind(n::kGuideKindSlideHint)) {
        auto hint = std::make_shared<SlideHintStep>();
        hint->OnDone = NextHandler();
        hint->Run();
    } else if (r->IsKind(n::kGuideKindShowSkipButton)) {
        MakeStep<SkipButtonStep>(r, nullptr)->Start();
        RunNext();
    } else if (r->IsKind(n::kGuideKindActorCard)) {
        auto card = std::make_shared<ActorCardStep>();
        card->Record = r;
        card->OnDone = NextHandler();
        card->Run();
    } else if (r->IsKind(n::kGuideKindGuideReadyOn)) {
        flags.GuideReady = true;
        RunNext();
    } else if (r->IsKind(n::kGuideKindGuideReadyOnValue)) {
        flags.GuideReady = true;
        StoryRunnerNote(GuideNote::Value, r->NoticeValue);
        RunNext();
    } else if (r->IsKind(n::kGuideKindPlacePlayerStart)) {
        auto* player = GuidePlayer();
        if (!player || !player->GetData()) throw std::invalid_argument("story: no local player to place");
        player->GetData()->MapX = 1560;
        player->GetData()->MapY = 5;
        player->position = engine::Vector2(1560, 10);
        auto root = player->GetRootObject();
        if (!root) throw std::invalid_argument("story: the local player has no root object");
        // The root object's own start position, beside the data record's cell
        // and the map position.
        root->transform()->SetLocalPosition(engine::Vector3(1560, 5, 200));
        // Does not go on directly: the next record runs once WaitForPlayerReady finds the moved
        // player ready.
        StoryRunnerMain()->AddListener(1, 0, ChannelListener(this, &StoryRunner::WaitForPlayerReady));
    }
    // Any other kind: the script stops here.
}

// ---------------------------------------------------------------- controls

void StoryRunner::CheckMapRestart() {
    // Applies while the actor card (record 103) is current on the story's map. The running step is
    // cancelled first; clearing ScriptBuilt then lets Start build the script anew and drop
    // everything before record 101.
    if (StoryRunnerOwnMapId() == kStoryMapId && Current && Current->Id == kRestartRecord) {
        if (auto step = GuideCurrentSteps::runner) step->Cancel();
        ScriptBuilt = false;
        Start(kRestartCheckpoint);
        GuideFlags::Instance().GuideReady = true;
        StoryRunnerNote(ui::kHudExpandedNote, 1);
        StoryRunnerNote(GuideNote::Value, kRestartQuest);
        // A filter record made by hand and run outside the script. It has no done handler, so it
        // cannot move the script on.
        auto record = std::make_shared<Module96Params>();
        record->Enabled = true;
        MakeStep<ActorFilterStep>(record, nullptr)->Run();
    }
    // The map is read again here; once the character is on another map, the check removes itself.
    if (StoryRunnerOwnMapId() != kStoryMapId)
        StoryRunnerMain()->RemoveListener(ChannelListener(this, &StoryRunner::CheckMapRestart));
}

// Appends to the end of Script, so the escorts' place in the story depends on where BuildScript
// makes this call. The ids 50001 to 50004 are the ones CommandEscorts looks up.
void StoryRunner::AddEscortActors() {
    struct Escort {
        float x, y;
        int32_t direction;
    };
    // The corners of a rectangle around (690, 2565). Taken as angles from the x axis towards y,
    // the directions all point inwards, as 45 does from the corner with the lowest x and y.
    static constexpr Escort kEscorts[4] = {{465, 2415, 45}, {465, 2715, -45}, {915, 2715, -135}, {915, 2415, 135}};
    for (int32_t i = 0; i < 4; ++i) {
        auto r = std::make_shared<Module96Params>();
        r->Kind = n::kGuideKindSpawnActor;
        r->EntityId = 50001 + i;
        r->Name = n::kGuideStoryEscortKey;
        r->Position = engine::Vector3(kEscorts[i].x, kEscorts[i].y, 0);
        r->Direction = kEscorts[i].direction;
        Script.push_back(r);
    }
}

void StoryRunner::CommandEscorts() {
    auto* player = GuidePlayer();
    if (!player) throw std::invalid_argument("story: no local player for the escorts");
    const engine::Vector2 kept = player->position;
    player->position = engine::Vector2(727, 2642);
    // Puts the player's position back when the function is left, also when a missing escort throws
    // halfway. Escorts handled before that point keep their orders.
    struct Restore {
        scene::LocalPlayer* p;
        engine::Vector2 v;
        ~Restore() { p->position = v; }
    } restore{player, kept};
    for (int64_t id = 50001; id <= 50004; ++id) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(ui::EntityRegistry::Get(id));
        if (!actor) throw std::invalid_argument("story: no escort " + std::to_string(id));
        actor->movementLocked = true;
        if (actor->GetData()) actor->GetData()->Kind = framework::EntityKind::Kind261;
        actor->SetAnimState(3, 0, false);
        // The escort walks to the own character (standing at the meeting
        // point for the time of this order).
        scene::SkillRequest order;
        order.target = player->weak_from_this().lock();
        order.targetId = player->GetData() ? player->GetData()->EntityId : 0;
        actor->ExecuteOrder(order);
    }
}

}  // namespace features
