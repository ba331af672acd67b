/*
 * Plays the introductory story as a queue of step records. Start fills the queue and takes the
 * scene's locks, OnLoadingPoll waits for the loading overlay to go, and from then on RunNext pops
 * one record at a time and Perform carries it out. A step that finishes by itself comes back
 * through Next, which waits for the record's delay; other steps stand still until OnStageReply or
 * OnFinalReply drops the overtaken records and runs the next one. An empty queue or the skip
 * button leads to Finish, which gives back the locks. The controller owns itself through self_
 * until then, and callbacks hold it weakly.
 */
#include "features/guide/GuideController.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideHelpers.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideScenes.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/names/FeatureNames.h"
#include "features/settings/FrameRateMonitor.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "scene/player/PlayerEntity.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"

namespace features {

namespace n = names;
using framework::ChannelListener;

namespace {

using guide_helpers::Main;
using guide_helpers::Note;

scene::LocalPlayer& RequirePlayer() { return guide_helpers::RequirePlayer("introductory story"); }

// An entity without data and one without the text both give an empty string, so callers can
// compare without null checks.
std::string ExtraText(const framework::ISceneEntity& entity) {
    return entity.GetData() ? entity.GetData()->ExtraText.value_or("") : std::string();
}

// Marking leaves earlier marks in place, but there is one target id: after several calls it
// belongs to the last entity marked, or is 0 if that one has no data.
void Mark(scene::SceneEntity& entity) {
    entity.SetSelected(true);
    scene::SkillTargetState::selectedTargetId = entity.GetData() ? entity.GetData()->EntityId : 0;
}

// The open guide window closes.
void CloseGuideWindow() {
    auto& registry = ui::ComponentRegistry::Instance();
    if (!registry.Contains(n::kGuideWindowName)) return;
    if (auto* view = registry.Get(n::kGuideWindowName, false); view && view->IsOpen()) view->Close();
}

// The record and the handler are set before the step is returned, so Run may be called on it
// directly. The caller decides whether to keep it; the controller holds on only to the position
// wait.
template <class Step>
std::shared_ptr<Step> MakeStep(const StepRecord& record, StepDoneHandler done) {
    auto step = std::make_shared<Step>();
    step->Record = record;
    step->OnDone = std::move(done);
    return step;
}

}  // namespace

// ---------------------------------------------------------------- the script

ScriptList GuideController::BuildScript() {
    // The order matters beyond playback: the reply handlers look for passages 13 and 15, for the
    // next arrow and for runs of highlights. Moving or removing one of these changes where a reply
    // resumes the story.
    ScriptList s;
    // The returned reference stays valid while more records are added, because the list holds
    // pointers and not the records themselves.
    auto add = [&](const char* kind) -> Module96Params& {
        s.push_back(std::make_shared<Module96Params>());
        s.back()->Kind = kind;
        return *s.back();
    };
    // The delay counts after the passage is done, not before it opens: passage 12 with 10 makes
    // the following walk start 10 ticks after its window closes.
    auto passage = [&](const char* key, float delay = 0) {
        auto& r = add(n::kGuideKindOpenGuideWindow);
        r.Text = key;
        r.Delay = delay;
    };
    auto arrow = [&] { add(n::kGuideKindShowArrow).Name = n::kGuideArrowAsset; };
    auto waitAt = [&](float x, float y) { add(n::kGuideKindWaitPlayerAt).Position = engine::Vector3(x, y, 0); };
    auto highlight = [&](int32_t slot) { add(n::kGuideKindHighlightSlot).Id = slot; };
    auto walk = [&](float x, float y) { add(n::kGuideKindWalkTo).Position = engine::Vector3(x, y, 0); };
    auto text = [](int32_t id) { return framework::TextTable::GetTextById(id); };
    auto points = [&](int32_t percent) {
        auto& r = add(n::kGuideKindWaitActorPoints);
        r.Name = text(kTargetActorText);
        r.Value = percent;
    };

    add(n::kGuideKindShowSkipButton);
    // The pan step calls Next at once, so these 210 ticks are the time the camera gets before
    // passage 01.
    add(n::kGuideKindPanCamera).Delay = 210;
    passage(n::kGuideIntroPassage01);
    arrow();
    waitAt(1239, 3687);
    passage(n::kGuideIntroPassage02);
    // Two records for the same slot make a chain: the first brings on the second, and the second
    // then waits for the stage 1 reply.
    highlight(0);
    highlight(0);
    arrow();
    waitAt(1716, 3419);
    passage(n::kGuideIntroPassage03);
    highlight(1);
    highlight(2);
    highlight(4);
    passage(n::kGuideIntroPassage04);
    passage(n::kGuideIntroPassage05);
    arrow();
    waitAt(2590, 2500);
    passage(n::kGuideIntroPassage06);
    add(n::kGuideKindAutoRoute);
    passage(n::kGuideIntroPassage07);
    passage(n::kGuideIntroPassage08);
    arrow();
    waitAt(3861, 1000);
    passage(n::kGuideIntroPassage09);
    // Perform also compares this value with 95 to start GuardPlayers, so a different percentage
    // here would leave the guard off.
    points(95);
    walk(3611, 777);
    passage(n::kGuideIntroPassage10);
    add(n::kGuideKindShowDetailPanel);
    passage(n::kGuideIntroPassage11);
    add(n::kGuideKindWalkToActor).Name = text(kTargetActorText);
    points(30);
    passage(n::kGuideIntroPassage12, 10);
    walk(3738, 801);
    add(n::kGuideKindMarkStoryActors);
    passage(n::kGuideIntroPassage13, 30);
    add(n::kGuideKindCollectDrops);
    passage(n::kGuideIntroPassage14);
    {
        auto& r = add(n::kGuideKindWalkToActor);
        r.Name = text(kStoryActorText);
        // Without this, Perform would go straight on to passage 15. The story is meant to stand
        // here until OnFinalReply looks for that passage.
        r.AutoContinue = false;
    }
    passage(n::kGuideIntroPassage15, 30);
    passage(n::kGuideIntroTapPrompt, 60);
    passage(n::kGuideIntroPassage16, 30);
    // Being the last record, its done handler finds the queue empty on the next run, and that ends
    // the story.
    add(n::kGuideKindShowGuidePanel).PanelText = text(kPanelText);
    return s;
}

// ---------------------------------------------------------------- running

std::function<void(engine::GameObject*)> GuideController::NextHandler() {
    // The weak pointer lets a window or step outlive the controller: a callback that comes too
    // late finds nothing and does nothing.
    return [weak = weak_from_this()](engine::GameObject* o) {
        if (auto c = weak.lock()) c->Next(o);
    };
}

void GuideController::Start() {
    // The controller must already be owned by a shared_ptr here, or shared_from_this throws. The
    // self-reference then keeps the story alive after the creator lets go, until Finish drops it.
    self_ = shared_from_this();
    Instance = self_;
    Script = BuildScript();
    scene::SceneLookups::GuidedMove = true;
    scene::SceneLookups::StoryLock = true;
    // The frame-rate monitor leaves the display settings alone while the
    // story runs.
    FrameRateMonitor::Enabled = false;
    auto& world = IGuideWorld::Get();
    world.PlaceCameraRig(engine::Vector3(kRigX, 0, kRigZ));
    RequirePlayer().position = engine::Vector2(kStartX, kStartY);
    world.HoldPeriodicActions();
    // The poll stays registered until OnLoadingPoll removes it, so the script can't begin under
    // the loading overlay.
    Main()->AddListener(kLoadingPollTicks, 0, ChannelListener(this, &GuideController::OnLoadingPoll));
    world.SetModule25Enabled(false);
}

void GuideController::OnLoadingPoll() {
    if (ui::LoadingOverlay::showing) return;
    auto& world = IGuideWorld::Get();
    world.SetMainHudActive(false);
    world.SetModule82Hidden(true);
    // The poll goes before the story runs; otherwise the next tick would start a second record on
    // top of the first.
    Main()->RemoveListener(ChannelListener(this, &GuideController::OnLoadingPoll));
    Note(GuideNote::HudVisible, false);
    scene::TextItem item;
    item.kind = 0;
    item.value = 0;
    Note(GuideNote::MainUiText, item);
    Note(GuideNote::MapUiReset);
    world.ReportGuideStage(1);
    Note(GuideNote::MapModeValue, 0);
    RunNext();
}

void GuideController::Next(engine::GameObject*) {
    // A delay of 0 becomes kZeroDelayTicks, and fractions are cut off: 210 stays 210, 10.9 would
    // become 10.
    const float delay = Current ? Current->Delay : 0;
    ScheduleNext(delay == 0 ? kZeroDelayTicks : int32_t(delay));
}

void GuideController::SetSkipVisible(bool visible) {
    if (Label && Label->Button) Label->Button->gameObject()->SetActive(visible);
}

void GuideController::RunNext() {
    // Finish may release the last owning reference, so this local one keeps the object valid until
    // the call returns.
    auto keep = shared_from_this();
    if (Script.empty()) {
        Finish();
        return;
    }
    // Current is set and the record popped before Perform runs. Next, OpenPassage, ShowPanel and
    // WalkToStoryActor read Current, and the highlight branch looks at the front of the queue to
    // see what follows.
    Current = Script.front();
    Script.pop_front();
    GuideCurrentSteps::controller.reset();
    // Each step starts with the skip button shown; the route, the detail panel and the guide panel
    // hide it again in their own branches.
    SetSkipVisible(true);
    Perform(Current);
}

void GuideController::Perform(const StepRecord& r) {
    auto& world = IGuideWorld::Get();
    if (r->IsKind(n::kGuideKindShowSkipButton)) {
        Label = std::make_shared<SkipButtonStep>();
        Label->Record = r;
        Label->OnDone = [weak = weak_from_this()](engine::GameObject* o) {
            if (auto c = weak.lock()) c->Skip(o);
        };
        Label->Start();
        // The button lasts for the whole story, so its record is over as soon as it exists and the
        // next one runs in the same call.
        RunNext();
    } else if (r->IsKind(n::kGuideKindPanCamera)) {
        world.PlaceCameraRig(engine::Vector3(kRigX, 0, kRigZ));
        ResnapPlayer();
        // The start position is set once above and then again by this listener, while the 210 tick
        // delay is running.
        Main()->AddListener(kResnapTicks, 2, ChannelListener(this, &GuideController::ResnapPlayer));
        world.ReportGuideStage(4);
        Note(ui::kHudExpandedNote, 2);
        Next(nullptr);
    } else if (r->IsKind(n::kGuideKindWaitPlayerAt)) {
        // This step is kept as a member so that a stage reply can cancel it while the player is
        // still on the way.
        PositionWait = MakeStep<WaitPlayerAtStep>(r, NextHandler());
        PositionWait->Run();
    } else if (r->IsKind(n::kGuideKindWalkTo)) {
        MakeStep<WalkStep>(r, NextHandler())->Run();
        scene::SceneLookups::GuidedMove = true;
        Note(ui::kHudExpandedNote, 2);
    } else if (r->IsKind(n::kGuideKindOpenGuideWindow)) {
        OpenGuideWindow(r);
    } else if (r->IsKind(n::kGuideKindShowArrow)) {
        ShowArrow(r);
        RunNext();
    } else if (r->IsKind(n::kGuideKindMarkStoryActors)) {
        // Nothing here moves the script on: the stage 5 reply does, by looking for passage 13.
        MarkStoryActors();
        scene::SceneLookups::GuidedMove = false;
        Note(ui::kHudExpandedNote, 1);
    } else if (r->IsKind(n::kGuideKindShowGuidePanel)) {
        ShowPanel();
    } else if (r->IsKind(n::kGuideKindAutoRoute)) {
        SetSkipVisible(false);
        // The route's end comes back through OnRouteDone.
        world.AdvanceRoute([weak = weak_from_this()] {
            if (auto c = weak.lock()) c->OnRouteDone();
        });
    } else if (r->IsKind(n::kGuideKindShowDetailPanel)) {
        scene::SceneLookups::GuidedMove = false;
        SetSkipVisible(false);
        world.ShowDetailPanel(framework::TextTable::GetTextById(kDetailText), n::kGuideIntroDetailKey,
                              framework::TextTable::GetTextById(kDetailSecondText), [weak = weak_from_this()] {
                                  if (auto c = weak.lock()) c->OnDetailPanelClosed();
                              });
    } else if (r->IsKind(n::kGuideKindHighlightSlot)) {
        // For slots 1, 2 and 4 in a row, 1 and 2 get a callback and 4 gets an empty one. The chain
        // therefore stops at the last slot, and the stage 2 reply picks up the story.
        const bool more = !Script.empty() && Script.front()->IsKind(n::kGuideKindHighlightSlot);
        IGuideWorld::Callback callback;
        if (more)
            callback = [weak = weak_from_this()] {
                if (auto c = weak.lock()) c->OnSlotHighlighted();
            };
        world.HighlightSlot(r->Id, callback);
    } else if (r->IsKind(n::kGuideKindCollectDrops)) {
        CollectDrops();
        RunNext();
    } else if (r->IsKind(n::kGuideKindWalkToActor)) {
        WalkToStoryActor();
        // Continuing at once takes both the story actor's name and AutoContinue; with either
        // missing, the walk stands until something else moves the script.
        if (r->Name && *r->Name == framework::TextTable::GetTextById(kStoryActorText) && r->AutoContinue) RunNext();
    } else if (r->IsKind(n::kGuideKindWaitActorPoints)) {
        MakeStep<WaitActorPointsStep>(r, NextHandler())->Run();
        if (r->Value == 95)
            Main()->AddListener(kHighlightTicks, kGuardRuns, ChannelListener(this, &GuideController::GuardPlayers));
    }
    // Any other kind is taken and dropped: an outside entry moves on.
}

void GuideController::OpenGuideWindow(const StepRecord& r) {
    Note(ui::kHudExpandedNote, 2);
    RequirePlayer().StopMoving();
    // Guided movement stays on from here until OpenPassage turns it off, so it covers the gap
    // before the window appears.
    scene::SceneLookups::GuidedMove = true;
    if (Arrow) engine::Object::Destroy(Arrow.get());
    const std::string key = r->Text.value_or("");
    auto& world = IGuideWorld::Get();
    if (key == n::kGuideIntroPassage01) {
        // The panel-model dialogue runs first; the passage follows it.
        auto dialogue = std::make_shared<PanelModelDialogStep>();
        dialogue->Run();
        dialogue->OnDone.Add([weak = weak_from_this()] {
            if (auto c = weak.lock()) c->OpenPassage();
        });
        return;
    }
    if (key == n::kGuideIntroTapPrompt) {
        // The scene-model dialogue opens its passage itself.
        auto dialogue = std::make_shared<SceneModelDialogStep>();
        dialogue->Run();
        dialogue->OnDone = NextHandler();
        return;
    }
    if (key == n::kGuideIntroPassage06) world.ReportGuideStage(3);
    if (key == n::kGuideIntroPassage12) world.ReportGuideStage(5);
    // OpenPassage takes the key from Current when it fires, not from this record, so it opens
    // whatever passage is current by then.
    Main()->AddListener(kPassageTicks, 1, ChannelListener(this, &GuideController::OpenPassage));
}

void GuideController::ShowArrow(const StepRecord& r) {
    const std::string name = r->Name.value_or("");
    // An arrow that is still there is reused; the hint below is shown again either way.
    if (!Arrow) {
        engine::GameObject* root = ui::GameObjectUtil::FindCached1();
        if (!root) throw std::invalid_argument("introductory story: no UI root for the arrow");
        auto view = ui::UIFactory::CreateScaledChild(root, GuidePrefabPath(name.c_str()), kArrowX, kArrowY, 0);
        Arrow = engine::Handle<engine::GameObject>(view->gameObject());
        Arrow->transform()->Rotate(engine::Vector3(45, 90, 270), engine::Space::Self);
    }
    if (name == n::kGuideArrowAsset) IGuideWorld::Get().ShowHint();
}

void GuideController::OpenPassage() {
    scene::SceneLookups::GuidedMove = false;
    const std::string key = Current && Current->Text ? *Current->Text : std::string();
    GuideActions::OpenGuideWindow(key);
    // The handler can go on only after the open call, since Instance is used without a check and
    // has to be set by then.
    GuideWindowArgs::Instance->OnClose = NextHandler();
    // Passage 04's closing does not move the story: a stage reply does.
    if (key == n::kGuideIntroPassage04) GuideWindowArgs::Instance->OnClose = nullptr;
}

void GuideController::OnSlotHighlighted() {
    // The pause separates two highlights, so that the slots light up one after another.
    Main()->AddListener(kHighlightTicks, 1, ChannelListener(this, &GuideController::ContinueHighlights));
}

void GuideController::ContinueHighlights() {
    // The queue may have changed during the pause. If the stage 2 reply has dropped the remaining
    // highlights, the front is another kind and this call must not run it early.
    if (!Script.empty() && Script.front()->IsKind(n::kGuideKindHighlightSlot)) RunNext();
}

void GuideController::ResnapPlayer() {
    auto& player = RequirePlayer();
    player.position = engine::Vector2(kStartX, kStartY);
    player.UpdateCamera();
}

void GuideController::OnRouteDone() {
    // The route's end only restores the button and sends its notification. The script itself moves
    // on with the stage 3 reply, which in script order brings passage 07.
    GuideSession::routeDone = nullptr;
    SetSkipVisible(true);
    Note(GuideNote::RouteFinished);
}

void GuideController::OnDetailPanelClosed() {
    auto showcase = std::make_shared<CharacterShowcaseStep>();
    showcase->Start();
    showcase->OnDone = NextHandler();
}

void GuideController::ShowPanel() {
    SetSkipVisible(false);
    auto panel = std::make_shared<GuidePanelStep>();
    // The panel takes its text from the current record, so this must run before another record
    // becomes current.
    panel->Record = Current;
    panel->Show();
    panel->OnDone = NextHandler();
}

// ---------------------------------------------------------------- outside entries

void GuideController::DropWhile(bool (*drop)(const Module96Params&)) {
    while (!Script.empty() && drop(*Script.front())) Script.pop_front();
}

void GuideController::OnStageReply(int32_t stage) {
    auto keep = shared_from_this();
    // Without the cancel, the player reaching the old spot would call Next and move the script a
    // second time after the reply already had.
    if (PositionWait) {
        PositionWait->Cancel();
        PositionWait.reset();
    }
    auto& world = IGuideWorld::Get();
    switch (stage) {
        case 1:
            // Skips highlights that haven't run yet and stops at the arrow that leads to the next
            // spot.
            DropWhile([](const Module96Params& r) { return !r.IsKind(n::kGuideKindShowArrow); });
            RunNext();
            world.ReportGuideStage(2);
            break;
        case 2:
            // Clears what is left of passage 03 and its three highlights, so that passage 04 is
            // next.
            DropWhile([](const Module96Params& r) {
                return r.IsKind(n::kGuideKindHighlightSlot) || (r.Text && *r.Text == n::kGuideIntroPassage03);
            });
            RunNext();
            break;
        case 3:
            RunNext();
            break;
        case 5:
            // Drops everything before passage 13. If that passage is no longer queued, the search
            // empties the queue and RunNext ends the story; the search in OnFinalReply works the
            // same way.
            DropWhile([](const Module96Params& r) { return !(r.Text && *r.Text == n::kGuideIntroPassage13); });
            RunNext();
            break;
        default:
            break;
    }
    // Runs for every stage, even those the switch ignores. After stage 2 it is also what takes the
    // story from passage 04 to 05.
    Main()->AddListener(kCollectTicks, 1, ChannelListener(this, &GuideController::CollectDrops));
    if (stage <= 3) {
        world.LoadMapAssets(kMapId, stage);
        // Stages 1, 2 and 3 remove the registry entries 100, 101 and 102.
        ui::EntityRegistry::Remove(stage + 99);
    }
}

void GuideController::OnFinalReply() {
    auto keep = shared_from_this();
    DropWhile([](const Module96Params& r) { return !(r.Text && *r.Text == n::kGuideIntroPassage15); });
    RunNext();
    RequirePlayer().StopMoving();
    IGuideWorld::Get().ShakeCamera(3, 3.0f);
    scene::SceneLookups::GuidedMove = true;
    // Outside entries that go through Instance no longer find this controller, while self_ keeps
    // it alive to play passages 15 and 16 and the closing panel.
    if (Instance.get() == this) Instance.reset();
}

void GuideController::Skip(engine::GameObject*) {
    auto keep = shared_from_this();
    if (auto step = GuideCurrentSteps::controller) step->Cancel();
    CloseGuideWindow();
    // With the queue empty, a RunNext that still arrives can't start another step.
    Script.clear();
    if (Arrow) engine::Object::Destroy(Arrow.get());
    auto main = Main();
    // These are the listeners the steps may have left behind. The loading poll isn't among them,
    // because it is gone before the skip button exists.
    main->RemoveListener(ChannelListener(this, &GuideController::ResnapPlayer));
    main->RemoveListener(ChannelListener(this, &GuideController::OpenPassage));
    main->RemoveListener(ChannelListener(this, &GuideController::GuardPlayers));
    main->RemoveListener(ChannelListener(this, &GuideController::CollectDrops));
    main->RemoveListener(ChannelListener(this, &GuideController::ContinueHighlights));
    auto& world = IGuideWorld::Get();
    world.HideHint();
    world.ClearPanelGuide();
    Note(ui::kHudExpandedNote, 1);
    Finish();
}

// Reached from an empty queue or from Skip. It reverses what Start and OnLoadingPoll set: a lock
// or hidden HUD part added there needs its counterpart here.
void GuideController::Finish() {
    auto keep = shared_from_this();
    if (Instance.get() == this) Instance.reset();
    scene::SceneLookups::GuidedMove = false;
    scene::SceneLookups::StoryLock = false;
    FrameRateMonitor::Enabled = true;
    // The player is optional here, so the rest of the clean-up also runs when there is none.
    if (auto* player = scene::LocalPlayer::Instance()) player->movementLocked = false;
    auto& world = IGuideWorld::Get();
    world.SetModule82Hidden(false);
    world.SetModule25Enabled(true);
    world.SetMainHudActive(true);
    world.SetIndicatorState(3, false);
    if (Label && Label->Button) engine::Object::Destroy(Label->Button->gameObject());
    Note(GuideNote::DropsCollected);
    Note(GuideNote::HudVisible, true);
    finished_ = true;
    // Dropped last, as this may be the final owning reference besides the local one.
    self_.reset();
}

// ---------------------------------------------------------------- actors and drops

void GuideController::MarkStoryActors() {
    const std::string text = framework::TextTable::GetTextById(kMarkedActorsText);
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity);
        if (!actor || ExtraText(*actor) != text) continue;
        // Dead actors are passed over. Of several living ones, each is marked and the last one
        // visited becomes the target.
        if (!actor->IsDead()) Mark(*actor);
    }
}

// Takes the first actor in registry order whose text is the current record's name, and stops
// there. Without a match nothing is marked and the player stays put.
void GuideController::WalkToStoryActor() {
    const std::string text = Current && Current->Name ? *Current->Name : std::string();
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity);
        if (!actor || ExtraText(*actor) != text) continue;
        Mark(*actor);
        RequirePlayer().MoveTo(std::weak_ptr<scene::SceneEntity>(actor), scene::LocalPlayer::kModeAttack);
        return;
    }
}

// Repeats for kGuardRuns, so players who appear during the fight are caught too. One whose
// collider is already gone is simply passed over on the next run.
void GuideController::GuardPlayers() {
    const std::string story = framework::TextTable::GetTextById(kStoryActorText);
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity);
        if (!actor) continue;
        const bool player = actor->IsPlayerKind();
        if (player && ExtraText(*actor) != story) {
            // Without a collider, other players' characters can no longer be hit by collision
            // tests while the player fights the story's target.
            if (auto root = actor->GetRootObject())
                if (auto collider = root->GetComponent<engine::Collider>()) {
                    collider->SetEnabled(false);
                    engine::Object::Destroy(collider.get());
                }
        } else if (ExtraText(*actor) == story) {
            // The story actor, a player character carrying its text too.
            Mark(*actor);
        }
    }
}

void GuideController::CollectDrops() {
    // The drops are held here so that they stay alive through the pick-up calls, and are cleared
    // only once the walk over the registry is done.
    std::vector<std::shared_ptr<scene::DropItemEntity>> drops;
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto drop = std::dynamic_pointer_cast<scene::DropItemEntity>(entity);
        if (!drop) continue;
        auto* data = drop->GetDropData();
        if (!data) throw std::invalid_argument("introductory story: a drop without its data");
        drops.push_back(drop);
        IGuideWorld::Get().PickUp(data->dropId);
    }
    for (const auto& drop : drops) drop->ClearPickUp();
    // True only while passage 04 is the current step. Its window closes without moving the story,
    // so collecting the drops plays the reward, closes that window and brings up passage 05.
    if (!Script.empty() && Script.front()->Text && *Script.front()->Text == n::kGuideIntroPassage05) {
        std::make_shared<DropRewardEffect>()->Start();
        CloseGuideWindow();
        RunNext();
    }
}

}  // namespace features
