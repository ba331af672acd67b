/*
 * Turns quest events and story stages into guide passages, panels and stage reports. The
 * dispatcher passes each event to the GuideSession hooks that apply and, for certain quests,
 * starts a step object that then lives on by itself. The story handler opens a passage, and the
 * passage's close callback carries the stage on, for stage B through listeners on the main channel
 * as well. Steps and handler must be owned by shared pointers, since their callbacks are made from
 * shared_from_this or weak_from_this.
 */
#include "features/guide/QuestGuide.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideScenes.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/guide/QuestGuideSteps.h"
#include "features/module94/Module94Data.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/WalkGrid.h"

namespace features {

namespace n = names;
using framework::ChannelListener;

namespace {

std::shared_ptr<framework::EventChannel> MainEvents() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

template <class Body>
void PostGuideNote(const framework::NotificationDef<Body>& note, Body body) {
    framework::Send(framework::AppFacade::Instance(), note, std::move(body));
}

// The map id is read afresh from the own character's data on each call, which is what lets
// WaitForMapChange notice a change.
int32_t OwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::invalid_argument("story stage: no own character");
    return own->MapId;
}

// Asks Exists first, so a stage that ends without guide flags throws here and does not reach
// Instance().
GuideFlags& ExistingFlags() {
    if (!GuideFlags::Exists()) throw std::invalid_argument("story stage: no guide flags");
    return GuideFlags::Instance();
}

// The pointer made here is gone once Start returns, so a step that waits for something must take a
// reference to itself in Start, as QuestGuideStep16 does with GuideLive::Hold.
template <class Step>
void StartNew() {
    std::make_shared<Step>()->Start();
}

}  // namespace

// ---------------------------------------------------------------- dispatcher

QuestGuideDispatcher& QuestGuideDispatcher::Instance() {
    // After ClearInstance the next call makes a new dispatcher, so firstEvent is true again and
    // lastState3QuestId is back to 0.
    if (!instance_) instance_ = std::make_unique<QuestGuideDispatcher>();
    return *instance_;
}

void QuestGuideDispatcher::OnQuestEvent(int32_t questId, int32_t eventType) { Instance().Dispatch(questId, eventType); }

void QuestGuideDispatcher::Dispatch(int32_t questId, int32_t eventType) {
    if (eventType == 4) {
        if (!firstEvent) GuideSession::OnQuestEvent4(questId);
        // The early return below also skips the reset of firstEvent, so if this was the first
        // event, the next one still counts as the first.
        QuestRecordPtr entry = Module94Registry::Instance().FindEntry(questId);
        // Without its entry the event ends here, the common part included.
        if (!entry) return;
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        // The running periodic action and the player's walk are stopped only when the entry's
        // KeepActing is 0, the own character is loaded and the map check passes; otherwise they go
        // on while the step starts.
        if (entry->KeepActing == 0 && own && ui::MapKind::IsSmallId(0)) {
            ui::PeriodicActionService::Instance().Stop();
            if (auto* player = scene::LocalPlayer::Instance()) player->StopMoving();
        }
        // Starting a step does not depend on firstEvent, so even the very first event can start
        // one.
        if (questId == QuestGuideStep16::kQuestId)
            StartNew<QuestGuideStep16>();
        else if (questId == QuestGuideStep04::kQuestId)
            StartNew<QuestGuideStep04>();
        else if (questId == QuestGuideStep10::kQuestId)
            StartNew<QuestGuideStep10>();
        else if (questId == QuestGuideStep49::kQuestId)
            StartNew<QuestGuideStep49>();
        else if (questId == QuestGuideStep56::kQuestId)
            StartNew<QuestGuideStep56>();
        else if (questId == 100100051)
            GuideActions::OpenGuideWindow(n::kGuideQuest51Passage);
    } else if (eventType == 3) {
        // Only repeats in a row are held back: after the first event, type 3 for quests 7, 7, 8, 7
        // calls the hook for 7, 8 and 7. The first event is not recorded here, so a repeat of it
        // still reaches the hook. The steps below start on repeats too.
        if (questId != lastState3QuestId && !firstEvent) {
            lastState3QuestId = questId;
            GuideSession::OnQuestEvent3(questId);
        }
        if (questId == QuestGuideStep16::kQuestId)
            StartNew<QuestGuideStep16>();
        else if (questId == QuestGuideStep03::kQuestId)
            StartNew<QuestGuideStep03>();
        else if (questId == QuestGuideStep49::kQuestId)
            StartNew<QuestGuideStep49>();
        else if (questId == QuestGuideStep56::kQuestId)
            StartNew<QuestGuideStep56>();
    } else if (eventType == 2 && !firstEvent) {
        GuideSession::OnQuestEvent2(questId);
    }
    GuideSession::OnQuestEvent(questId, eventType);
    // The hint must be decided before firstEvent is cleared on the next line, or the first event
    // would show one as well.
    if (!firstEvent) GuideSession::ShowQuestHint(questId, eventType);
    firstEvent = false;
}

// ---------------------------------------------------------------- quest 16

void QuestGuideStep16::Start() {
    // The caller's pointer ends with Start, so GuideLive holds the step while it polls. The
    // listener's count of 0 keeps it firing until Poll removes it.
    GuideLive::Hold(shared_from_this());
    MainEvents()->AddListener(kPollTicks, 0, ChannelListener(this, &QuestGuideStep16::Poll));
}

void QuestGuideStep16::Poll() {
    // Keeps waiting until the story map is the current one and the loading overlay is gone, so the
    // passage does not open over a loading screen.
    if (ui::LoadingOverlay::showing || framework::SceneMath::MapIdText != n::kGuideStoryMapId) return;
    // Polling ends before the window opens, so the passage is opened once. The listener is matched
    // by the same object and method that Start registered.
    MainEvents()->RemoveListener(ChannelListener(this, &QuestGuideStep16::Poll));
    GuideActions::OpenGuideWindow(n::kGuideQuest16Passage);
    // OnClose is set after OpenGuideWindow because it belongs to that window's request. The
    // captured shared pointer lets the step outlive the Drop below.
    GuideWindowArgs::Instance->OnClose = [self = shared_from_this()](engine::GameObject* o) {
        self->OnWindowClosed(o);
    };
    // The window's continuation keeps the step from here on.
    GuideLive::Drop(this);
}

void QuestGuideStep16::OnWindowClosed(engine::GameObject*) {
    // The menu marker is left out while a periodic action is running; stage 1 is reported either
    // way.
    if (!framework::SceneContext::PeriodicActionRunning) IGuideWorld::Get().MarkMenuButton(kMarkerValue, nullptr);
    IGuideWorld::Get().ReportGuideStage(1);
}

// ---------------------------------------------------------------- story stages

StoryStageHandler& StoryStageHandler::Instance() {
    // Made with make_shared because Show calls weak_from_this, which gives a usable pointer only
    // when a shared pointer owns the object.
    if (!instance_) instance_ = std::make_shared<StoryStageHandler>();
    return *instance_;
}

StepDoneHandler StoryStageHandler::Show(const char* key, void (StoryStageHandler::*done)(engine::GameObject*)) {
    GuideActions::OpenGuideWindow(key);
    // The callback holds the handler weakly, so a window closed after ResetForTests has released
    // the handler does nothing. `done` selects the stage's own ending.
    GuideWindowArgs::Instance->OnClose = [weak = weak_from_this(), done](engine::GameObject* o) {
        if (auto handler = weak.lock()) (handler.get()->*done)(o);
    };
    return GuideWindowArgs::Instance->OnClose;
}

StepDoneHandler StoryStageHandler::ShowStageA() {
    return Show(n::kGuideStagePassageA, &StoryStageHandler::OnStageADone);
}
StepDoneHandler StoryStageHandler::ShowStageB() {
    return Show(n::kGuideStagePassageB, &StoryStageHandler::OnStageBDone);
}
StepDoneHandler StoryStageHandler::ShowStageC() {
    return Show(n::kGuideStagePassageC, &StoryStageHandler::OnStageCDone);
}

// The request hub's map request (Msg0542) has this one sender in the
// client: the story's map, 60200. The request hub's command sends whatever
// number a notification of that name carries. A second sender, posting a
// map held by a quest registry entry, is not built: nothing in the client
// says when it would post or which entry's value it would take, and a
// guessed trigger would send the server map requests it never asked for.
void StoryStageHandler::RequestStoryMap() {
    // OnMapLeft sets MapLeft, and nothing in this class sets it back, so once the player has left
    // the map this handler sends no more requests.
    if (!MapLeft) PostGuideNote(HubNote::Msg0542, kStoryMap);
}

void StoryStageHandler::RestoreMainUi() {
    scene::TextItem item;
    item.kind = 0;
    PostGuideNote(GuideNote::MainUiFlag, false);
    PostGuideNote(GuideNote::MainUiText, item);
    PostGuideNote(GuideNote::MainUiMode, false);
}

void StoryStageHandler::OnStageADone(engine::GameObject*) {
    RestoreMainUi();
    ExistingFlags().GuideReady = true;
    IGuideWorld::Get().ReportGuideStage(1);
}

void StoryStageHandler::OnStageBDone(engine::GameObject*) {
    RestoreMainUi();
    ExistingFlags().GuideReady = true;
    framework::SoundFacade::Play(n::kGuideStageSound, false);
    // The current map must be saved before the poll starts, since WaitForMapChange compares
    // against it; a stale value could look like a change at once.
    SavedMapId = OwnMapId();
    MainEvents()->AddListener(kMapPollTicks, 0, ChannelListener(this, &StoryStageHandler::WaitForMapChange));
    // The timer fires once after 315 ticks, whether or not the map has changed by then, so
    // OnMapLeft and OnStageBTimer can come in either order.
    MainEvents()->AddListener(kSceneChangeTicks, 1, ChannelListener(this, &StoryStageHandler::OnStageBTimer));
}

void StoryStageHandler::WaitForMapChange() {
    // Both conditions must clear in the same poll. If the map changes at tick 12 and loading ends
    // at tick 18, the polls at 5, 10 and 15 return early and the one at 20 goes on.
    if (OwnMapId() == SavedMapId || ui::LoadingOverlay::showing) return;
    MainEvents()->RemoveListener(ChannelListener(this, &StoryStageHandler::WaitForMapChange));
    OnMapLeft();
}

void StoryStageHandler::OnMapLeft() {
    // From here on RequestStoryMap stays silent.
    MapLeft = true;
    ExistingFlags().GuideReady = true;
    auto& world = IGuideWorld::Get();
    if (world.SharedOverlayOpen()) world.CloseSharedOverlay();
    // Sets the mode that RestoreMainUi had posted as false when the passage closed.
    PostGuideNote(GuideNote::MainUiMode, true);
}

void StoryStageHandler::OnStageBTimer() {
    // The step takes its mode from a record, so one is built here by hand with Value 4.
    auto step = std::make_shared<FeaturePanelStep>();
    step->Record = std::make_shared<Module96Params>();
    step->Record->Value = kFeaturePanelMode;
    step->Start();
    auto* player = GuidePlayer();
    if (!player || !player->GetRootObject() || !player->GetRootObject()->transform()->parent())
        throw std::invalid_argument("story stage: the own character has no parent object");
    // It is the parent of the character's root object that is switched on, not the root itself.
    // Stage 3 is reported after this, so it is sent only once the parent has been found.
    player->GetRootObject()->transform()->parent()->gameObject()->SetActive(true);
    IGuideWorld::Get().ReportGuideStage(3);
}

void StoryStageHandler::OnStageCDone(engine::GameObject*) { IGuideWorld::Get().ReportGuideStage(5); }

}  // namespace features
