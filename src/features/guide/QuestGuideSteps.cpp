/*
 * Plays the guided moments of five quests as chains of main channel timers, window closings and
 * step callbacks, each ending in its own teardown. Two of them pass control from method to method;
 * the other three queue records in Script, and RunNext takes the next one whenever a step or
 * passage reports back. GuideLive holds a guide while it runs and Drop lets it go, so the path
 * that ends a guide has to reach its Drop. SceneLookups::GuidedMove is one flag shared by four of
 * the guides, raised while they control the player and cleared at their end. Two guides first poll
 * for their map and then publish themselves in a static Current.
 */
#include "features/guide/QuestGuideSteps.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/render/Animator.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideHelpers.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/GuideWorld.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace n = names;
using framework::ChannelListener;

namespace {

using guide_helpers::Main;
using guide_helpers::Note;
using guide_helpers::RequirePlayer;

// Throws with the caller's name in the message when there is no root, so callers can use the
// result without a check.
engine::GameObject* RequireRoot(const char* who) {
    auto root = RequirePlayer(who).GetRootObject();
    if (!root) throw std::invalid_argument(std::string(who) + ": the local player has no root object");
    return root.get();
}

engine::GameObject* RequireUiRoot(const char* who) {
    engine::GameObject* root = ui::GameObjectUtil::FindCached1();
    if (!root) throw std::invalid_argument(std::string(who) + ": no UI root");
    return root;
}

std::string EffectPath(const char* name) { return framework::AssetPaths::BundlePath(name, n::kGuideEffectFolder); }

// A holder under the UI root with its own panel of the depth.
engine::Handle<engine::GameObject> PanelRoot(const char* who, int32_t depth) {
    // The panel sits on the new holder and not on the UI root, so the depth applies to this
    // guide's widgets, and destroying the holder removes them together.
    auto root = ui::UIFactory::AddChildAt(RequireUiRoot(who), 0, 0, 0);
    root->AddComponent<uikit::UIRenderPanel>()->SetDepth(depth);
    return root;
}

// Accepts null, so a teardown can run for a guide that never got as far as creating the object.
void DestroyObject(engine::GameObject* object) {
    if (object) engine::Object::Destroy(object);
}

// Destroys the whole game object behind a view, not just the view component; an empty handle is
// skipped.
template <class T>
void DestroyView(const engine::Handle<T>& view) {
    if (view) engine::Object::Destroy(view->gameObject());
}

// The blocker and the growing screen effect that 03 and 04 put over the
// screen.
engine::Handle<ui::ScalableView> ScreenEffect(engine::GameObject* root) {
    MakeScreenBlocker(root);
    auto effect = ui::UIFactory::CreateScaledChild(root, EffectPath(n::kGuideQuest04ScreenEffect), 0, 0, -200);
    effect->transform()->SetLocalRotation(engine::Quaternion::identity);
    // The small scale has to be set before the tween begins, since the tween grows the effect from
    // its current scale of 0.1 to full size.
    effect->SetLocalScale(0.1f, 0.1f, 0.1f);
    uikit::UIScaleTween::Begin(effect->gameObject(), 1.0f, engine::Vector3(1, 1, 1));
    return effect;
}

bool QuestListed(int32_t quest) { return IGuideWorld::Get().QuestState(quest).has_value(); }

// While a periodic action runs, nothing is marked and the callback is discarded without being
// called, so a caller must not depend on it.
void MarkMenu(float value, IGuideWorld::Callback callback) {
    if (!framework::SceneContext::PeriodicActionRunning) IGuideWorld::Get().MarkMenuButton(value, std::move(callback));
}

// Gives a fresh record with only its kind set; the Start and Poll methods fill in the fields that
// this kind's branch in RunNext reads.
StepRecord Record(const char* kind) {
    auto r = std::make_shared<Module96Params>();
    r->Kind = kind;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- shared

engine::Vector2 ScreenBlockerSize(int32_t width, int32_t height, float scale) {
    const engine::Vector2 screen = framework::ScreenInUiUnits(width, height, scale);
    return engine::Vector2(float(int32_t(screen.x + 200)), float(int32_t(screen.y + 200)));
}

// The empty click handler is deliberate: the button exists to take the touch, not to act on it.
// The size is taken from the screen once, at creation, and does not follow later changes.
engine::Handle<engine::GameObject> MakeScreenBlocker(engine::GameObject* parent, bool lowered) {
    auto blocker = ui::UIFactory::CreateButton(parent, n::kGuidePlainSprite, 0, 0,
                                               uikit::UIObjectEventHandler::Callback([](engine::GameObject*) {}));
    if (lowered) blocker->SetDepth(-1);
    const engine::Vector2 size =
        ScreenBlockerSize(engine::Screen::width(), engine::Screen::height(), framework::SceneContext::UiScale);
    blocker->SetSize(size.x, size.y);
    return engine::Handle<engine::GameObject>(blocker->gameObject());
}

// Writes through references into the open window's own lines. It acts once on the lines present at
// the call, so callers run it a few ticks after opening the window.
void RenameGuideSpeakers(const std::string& name) {
    auto* lines = OpenGuideWindowLines();
    if (!lines) return;
    for (auto& line : lines->Lines()) line.SpeakerName = name;
}

// The loading and map tests come first, so a missing player is an error only on the right map with
// loading over. A player whose game object does not exist yet just gives false, and the poll tries
// again.
bool QuestGuidePoll::OnMapAndReady(const char* mapText) {
    if (ui::LoadingOverlay::showing || framework::SceneMath::MapIdText != mapText) return false;
    auto* player = GuidePlayer();
    if (!player) throw std::invalid_argument("quest guide: no local player");
    return bool(player->GetGameObject());
}

// True as soon as one drop is found in the registry, false when there is none. The map and the
// number of checks are left to the WatchDrops methods.
bool QuestGuidePoll::AnyDrop() {
    for (const auto& [key, entity] : ui::EntityRegistry::All())
        if (std::dynamic_pointer_cast<scene::DropItemEntity>(entity)) return true;
    return false;
}

void QuestGuidePoll::CollectAll() {
    // The drops are copied out before any pick-up is requested, so a request that changes the
    // registry cannot upset the loop over it, and the shared pointers keep each drop alive
    // meanwhile.
    std::vector<std::shared_ptr<scene::DropItemEntity>> drops;
    for (const auto& [key, entity] : ui::EntityRegistry::All())
        if (auto drop = std::dynamic_pointer_cast<scene::DropItemEntity>(entity)) drops.push_back(drop);
    // Each drop's own pick-up: a request when it may be picked up, else its
    // own refusal.
    for (const auto& drop : drops) drop->RequestPickup();
    // Runs after the requests, so a dialog that one of them opened is closed too.
    if (ui::ConfirmDialog::isShowing)
        if (auto* dialog = ui::ConfirmDialog::Instance()) dialog->Close();
    Note(GuideNote::DropsCollected);
}

// ---------------------------------------------------------------- quest 03

void QuestGuideStep03::Start() {
    engine::GameObject* anchor = ui::GameObjectUtil::FindCached3();
    if (!anchor) throw std::invalid_argument("quest 03 guide: no scene anchor");
    // A marker already placed: its wait runs. The marker has a name of its
    // own, not the factory's shared child name: any other texture view under
    // the anchor would otherwise stop this guide for good.
    if (anchor->transform()->Find(n::kGuideQuest03MarkerName)) return;
    Marker = ui::UIFactory::AddChildComponent<ui::TextureView>(anchor, 0, 0, 0);
    Marker->gameObject()->SetName(n::kGuideQuest03MarkerName);
    Marker->SetSize(0, 0);
    Marker->SetTextureName(framework::AssetPaths::SimplePath(n::kGuideQuest03Marker));
    Marker->transform()->Rotate(engine::Vector3(-40, 180, 180));
    Marker->transform()->SetPosition(engine::Vector3(2290, -45, 4985));
    auto record = std::make_shared<Module96Params>();
    // The wait has its own target in x and y. It shares x 2290 with the marker, whose position is
    // given in three scene axes instead.
    record->Position = engine::Vector3(kTargetX, kTargetY, 0);
    // Balanced by the Drop in Cleanup, which is reached when the passage window closes.
    GuideLive::Hold(shared_from_this());
    auto wait = std::make_shared<WaitPlayerAtStep>();
    wait->Record = record;
    wait->OnDone = [self = shared_from_this()](engine::GameObject* o) { self->OnArrived(o); };
    wait->Run();
}

// Takes control from the player: running periodic actions and movement stop before GuidedMove is
// raised. The flag stays up until Cleanup.
void QuestGuideStep03::OnArrived(engine::GameObject*) {
    IGuideWorld::Get().StopPeriodicActions();
    RequirePlayer("quest 03 guide").StopMoving();
    scene::SceneLookups::GuidedMove = true;
    engine::GameObject* anchor = ui::GameObjectUtil::FindCached3();
    if (!anchor) throw std::invalid_argument("quest 03 guide: no scene anchor");
    ArrivalEffect = ui::UIFactory::CreateScaledChild(anchor, EffectPath(n::kGuideQuest03SceneEffect), 2200, -100, 5200);
    ArrivalEffect->transform()->Rotate(engine::Vector3(0, 0, 180));
    // A count of 1 makes the listener fire once, so it needs no removal afterwards. The polls
    // further down pass 0 and repeat until they are removed.
    Main()->AddListener(kEffectTicks, 1, ChannelListener(this, &QuestGuideStep03::AttachEffect));
}

void QuestGuideStep03::AttachEffect() {
    PlayerEffect = ui::UIFactory::CreateScaledChild(RequireRoot("quest 03 guide"),
                                                    EffectPath(n::kGuideQuest04CharacterEffect), 0, 0, 0);
    PlayerEffect->transform()->SetLocalRotation(engine::Quaternion::identity);
    Note(GuideNote::Value, kQuestId);
    Main()->AddListener(kPanelTicks, 1, ChannelListener(this, &QuestGuideStep03::ShowPanel));
}

// Builds the blocker first and then opens the passage, so touches are already caught when the
// window appears. Closing that window is what ends the guide.
void QuestGuideStep03::ShowPanel() {
    BlockerRoot = PanelRoot("quest 03 guide", 10);
    PanelEffect = ScreenEffect(BlockerRoot.get());
    GuideActions::OpenGuideWindow(n::kGuideQuest03Passage);
    // Set after OpenGuideWindow, the order used for every passage here that has a continuation.
    // The lambda holds a strong reference, so the guide outlives the window's close call.
    GuideWindowArgs::Instance->OnClose = [self = shared_from_this()](engine::GameObject* o) {
        self->OnWindowClosed(o);
    };
    Main()->AddListener(kRenameTicks, 1, ChannelListener(this, &QuestGuideStep03::RenameSpeakers));
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kGuideQuest03ClosedWindow, -1, 2, {}});
}

void QuestGuideStep03::RenameSpeakers() { RenameGuideSpeakers(framework::TextTable::GetTextById(kSpeakerText)); }

// PanelEffect hangs under BlockerRoot and goes with it, which is why Cleanup does not mention it.
void QuestGuideStep03::OnWindowClosed(engine::GameObject*) {
    DestroyObject(BlockerRoot.get());
    BlockerRoot = {};
    Cleanup();
}

void QuestGuideStep03::Cleanup() {
    // Drop may release the last other reference to this object; the local one keeps it valid until
    // the method returns.
    auto keep = shared_from_this();
    scene::SceneLookups::GuidedMove = false;
    DestroyView(Marker);
    DestroyView(ArrivalEffect);
    DestroyView(PlayerEffect);
    // If the window closes within 5 ticks of opening, the rename is still pending and must not run
    // for a finished guide. A listener built anew from the same object and method is enough to
    // name the registration.
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep03::RenameSpeakers));
    GuideLive::Drop(this);
}

// ---------------------------------------------------------------- quest 04

void QuestGuideStep04::Start() {
    auto* player = GuidePlayer();
    if (!player || !player->GetRootObject()) return;
    scene::SceneLookups::GuidedMove = true;
    IGuideWorld::Get().StopPeriodicActions();
    player->StopMoving();
    CharacterEffect = ui::UIFactory::CreateScaledChild(player->GetRootObject().get(),
                                                       EffectPath(n::kGuideQuest04CharacterEffect), 0, 0, 0);
    CharacterEffect->transform()->SetLocalRotation(engine::Quaternion::identity);
    GuideLive::Hold(shared_from_this());
    Main()->AddListener(kEffectTicks, 1, ChannelListener(this, &QuestGuideStep04::OnEffectTimer));
}

// Swaps the character effect for the full-screen one 60 ticks after the start, then opens the
// passage. The screen effect's handle is not kept, because it is destroyed together with
// BlockerRoot.
void QuestGuideStep04::OnEffectTimer() {
    if (CharacterEffect) engine::Object::DestroyImmediate(CharacterEffect->gameObject());
    CharacterEffect = {};
    BlockerRoot = PanelRoot("quest 04 guide", 10);
    ScreenEffect(BlockerRoot.get());
    GuideActions::OpenGuideWindow(n::kGuideQuest04Passage);
    GuideWindowArgs::Instance->OnClose = [self = shared_from_this()](engine::GameObject* o) {
        self->OnWindowClosed(o);
    };
    Main()->AddListener(kRenameTicks, 1, ChannelListener(this, &QuestGuideStep04::RenameSpeakers));
}

void QuestGuideStep04::RenameSpeakers() {
    auto* lines = OpenGuideWindowLines();
    if (!lines) return;
    // The text is fetched again for each line.
    for (auto& line : lines->Lines())
        line.SpeakerName = framework::TextTable::GetTextById(QuestGuideStep03::kSpeakerText);
}

// Ends the guide: gives the player back, removes the blocker with its effect and withdraws a
// rename that has not fired yet. The local reference keeps the object valid past Drop.
void QuestGuideStep04::OnWindowClosed(engine::GameObject*) {
    auto keep = shared_from_this();
    scene::SceneLookups::GuidedMove = false;
    if (BlockerRoot) engine::Object::DestroyImmediate(BlockerRoot.get());
    BlockerRoot = {};
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep04::RenameSpeakers));
    GuideLive::Drop(this);
}

// ---------------------------------------------------------------- quest 10

void QuestGuideStep10::Start() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::invalid_argument("quest 10 guide: no own character");
    Script.clear();
    auto passage = Record(n::kGuideKindOpenGuideWindow);
    passage->Text = n::kGuideQuest10Passage;
    // Copied to NotifyOnClose when the passage opens, so this window closes with that flag off.
    passage->Enabled = false;
    Script.push_back(passage);
    auto walk = Record(n::kGuideKindWalkTo);
    walk->Position = engine::Vector3(5650, 7693, 0);
    Script.push_back(walk);
    auto action = Record(n::kGuideKindAction);
    action->EntityId = own->EntityId;
    action->Direction = ActorStatics::Directions.at(2);
    action->ActionState = 5;
    action->ResetDelay = 38.0f;
    action->ResetState = 0;
    Script.push_back(action);
    auto glide = Record(n::kGuideKindCameraScene);
    // The same point as the travel target below, so the camera glides to the place the player is
    // then sent to.
    glide->Position = engine::Vector3(6911, 7450, 0);
    glide->Value = 42;
    Script.push_back(glide);
    auto travel = Record(n::kGuideKindAutoTravel);
    travel->Position = engine::Vector3(6911, 7450, 0);
    Script.push_back(travel);
    GuideLive::Hold(shared_from_this());
    // The polls are set up only up to this x: an own character at 6354 gets them, one at 6355
    // relies on the direct call below alone.
    if (float(own->MapX) <= kPollMaxX) {
        Main()->AddListener(kLoadingPollTicks, 0, ChannelListener(this, &QuestGuideStep10::OnLoadingPoll));
        Main()->AddListener(kWalkPollTicks, 0, ChannelListener(this, &QuestGuideStep10::OnWalkPoll));
    }
    // Called directly so that the guide begins at once when no loading overlay is showing, without
    // waiting 20 ticks for the first poll.
    OnLoadingPoll();
    // Unstarted under the loading overlay with no poll: nothing is left to do.
    if (!Current && !Main()->HasListener(ChannelListener(this, &QuestGuideStep10::OnLoadingPoll)))
        GuideLive::Drop(this);
}

// Removes itself before running the first record, so the loading poll can start the script only
// once. Further records come from the steps' callbacks or from OnWalkPoll.
void QuestGuideStep10::OnLoadingPoll() {
    if (ui::LoadingOverlay::showing) return;
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep10::OnLoadingPoll));
    RunNext();
}

// A second way into the walk: when the walk is next and no guide window is open, it starts here
// even if the window's close callback did not start it. Once another kind of record is at the
// front, this poll removes itself.
void QuestGuideStep10::OnWalkPoll() {
    if (!Script.empty() && Script.front()->IsKind(n::kGuideKindWalkTo)) {
        if (!OpenGuideWindowView()) RunNext();
        return;
    }
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep10::OnWalkPoll));
}

// Takes records from the queue until one has to wait for a callback. With the full script, the
// passage, walk, action and glide each return and come back through next, while the travel loops
// on to the empty queue and so to Finish.
void QuestGuideStep10::RunNext() {
    auto keep = shared_from_this();
    // Weak, so a step or window that outlives the guide neither keeps it alive nor calls into a
    // dead object.
    auto next = [weak = weak_from_this()](engine::GameObject*) {
        if (auto s = weak.lock()) s->RunNext();
    };
    while (true) {
        if (Script.empty()) {
            Finish();
            return;
        }
        Current = Script.front();
        Script.pop_front();
        // A reference to the member, so it changes when a step calls RunNext from inside its own
        // start. Nothing may read r after a step has been started.
        const StepRecord& r = Current;
        if (r->IsKind(n::kGuideKindOpenGuideWindow)) {
            scene::SceneLookups::GuidedMove = true;
            RequirePlayer("quest 10 guide").StopMoving();
            GuideActions::OpenGuideWindow(r->Text.value_or(""));
            GuideWindowArgs::Instance->OnClose = next;
            GuideWindowArgs::Instance->NotifyOnClose = r->Enabled;
            return;
        }
        if (r->IsKind(n::kGuideKindCameraScene)) {
            auto step = std::make_shared<GuideCameraStep>();
            step->Record = r;
            step->OnDone = next;
            step->Run();
            // The pose is set after the glide has begun and stays until Finish puts the parameter
            // back to 0.
            auto model = RequirePlayer("quest 10 guide").GetGameObject();
            if (!model) throw std::invalid_argument("quest 10 guide: the local player has no model");
            if (auto animator = model->GetComponent<engine::Animator>())
                animator->SetInteger(n::kGuideActionParameter, 5);
            return;
        }
        if (r->IsKind(n::kGuideKindAction)) {
            // The action continues at once; its call of RunNext takes the
            // next record itself.
            auto step = std::make_shared<ActorActionStep>();
            step->Record = r;
            step->OnDone = next;
            step->Start();
            return;
        }
        if (r->IsKind(n::kGuideKindAutoTravel)) {
            scene::TravelTarget target;
            target.mapId = kTravelMap;
            target.x = int32_t(r->Position.x);
            target.y = int32_t(r->Position.y);
            // Only a notification is sent and no callback is awaited, so the loop goes straight on
            // to the next record.
            Note(Module83Shared::TravelNotification, target);
            continue;
        }
        if (r->IsKind(n::kGuideKindWalkTo)) {
            Walk = std::make_shared<WalkStep>();
            Walk->Record = r;
            Walk->OnDone = next;
            Walk->Run();
            return;
        }
        // Any other kind: the step stops here.
        return;
    }
}

// Undoes what the script changed: the walk is cancelled, the flag cleared, the animation parameter
// reset and the polls removed. Both polls go whether or not they were registered or have already
// ended.
void QuestGuideStep10::Finish() {
    auto keep = shared_from_this();
    if (Walk) Walk->Cancel();
    scene::SceneLookups::GuidedMove = false;
    auto model = RequirePlayer("quest 10 guide").GetGameObject();
    if (!model) throw std::invalid_argument("quest 10 guide: the local player has no model");
    if (auto animator = model->GetComponent<engine::Animator>()) animator->SetInteger(n::kGuideActionParameter, 0);
    Note(ui::kHudExpandedNote, 1);
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep10::OnLoadingPoll));
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep10::OnWalkPoll));
    GuideLive::Drop(this);
}

// ---------------------------------------------------------------- quest 49

void QuestGuideStep49::Start() {
    GuideLive::Hold(shared_from_this());
    Main()->AddListener(kPollTicks, 0, ChannelListener(this, &QuestGuideStep49::Poll));
}

// Waits for the map, then turns this object into the running guide. A poll that finds the quest
// gone stops the polling but still goes through the map check below.
void QuestGuideStep49::Poll() {
    auto keep = shared_from_this();
    if (!QuestListed(kQuestId)) {
        // The quest is gone: no more polls once this one is through.
        Main()->RemoveListener(ChannelListener(this, &QuestGuideStep49::Poll));
        GuideLive::Drop(this);
    }
    // A guide already in Current blocks this one, which keeps polling and can start after the
    // other has been torn down.
    if (!QuestGuidePoll::OnMapAndReady(n::kGuideQuest49MapId) || Current) return;
    // Held anew because the branch above may just have dropped this object, and a guide that
    // starts has to stay alive.
    GuideLive::Hold(shared_from_this());
    Current = shared_from_this();
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep49::Poll));
    // From here the map is watched instead of awaited: WatchMap takes over at the same interval
    // and ends the guide when the player leaves.
    Main()->AddListener(kPollTicks, 0, ChannelListener(this, &QuestGuideStep49::WatchMap));
    Script.clear();
    auto a = Record(n::kGuideKindOpenGuideWindow);
    a->Text = n::kGuideQuest49PassageA;
    Script.push_back(a);
    auto walk = Record(n::kGuideKindWalkTo);
    walk->Position = engine::Vector3(kWalkX, kWalkY, 0);
    Script.push_back(walk);
    auto b = Record(n::kGuideKindOpenGuideWindow);
    b->Text = n::kGuideQuest49PassageB;
    Script.push_back(b);
    auto& world = IGuideWorld::Get();
    // Without Module82's panel the start stops here (the guide stays current
    // and its map watch runs).
    auto rest = world.Module82RestPosition();
    if (!rest) throw std::invalid_argument("quest 49 guide: no Module82 panel to replace");
    // Has to be stored before the panel is moved away: BuildPanel puts the guide's panel at this
    // place, and WatchMap later returns the old one to it.
    SavedPosition = *rest;
    BuildPanel();
    world.PlaceModule82Panel(0, kAwayX, 0);
    world.ReportGuideStage(1);
    RunNext();
}

void QuestGuideStep49::BuildPanel() {
    Panel = ui::UIFactory::AddChildAt(RequireUiRoot("quest 49 guide"), SavedPosition.x, SavedPosition.y, 0);
    auto button = ui::UIFactory::CreateButton(
        Panel.get(), n::kGuidePlainSprite, 83, -49,
        uikit::UIObjectEventHandler::Callback([weak = weak_from_this()](engine::GameObject* o) {
            if (auto s = weak.lock()) s->OnPanelButton(o);
        }));
    button->SetDimensions(180, 62);
    button->SetAlpha(0.4f);
    button->SetDepth(10);
    Label =
        ui::UIFactory::CreateLabel(Panel.get(), framework::TextTable::GetTextById(kPanelText), 18, -50, 100, 30, 20);
    Label->SetDepth(11);
    ui::UIFactory::CreateButton(Panel.get(), n::kGuideModule82IconSprite, 39, 0);
}

// Runs a single record per call and leaves the next to its callback. An empty queue means Finish,
// which can happen more than once, because closing the later passage C also comes back here.
void QuestGuideStep49::RunNext() {
    auto keep = shared_from_this();
    auto next = [weak = weak_from_this()](engine::GameObject*) {
        if (auto s = weak.lock()) s->RunNext();
    };
    if (Script.empty()) {
        Finish();
        return;
    }
    StepRecord r = Script.front();
    Script.pop_front();
    if (r->IsKind(n::kGuideKindWalkTo)) {
        // The member has the same name as its class and hides it in this scope, hence the
        // qualified type.
        WalkStep = std::make_shared<features::WalkStep>();
        WalkStep->Record = r;
        WalkStep->OnDone = next;
        WalkStep->Run();
        scene::SceneLookups::GuidedMove = true;
        // Value 2 is sent for the walk, and Finish sends 1 once the queue is empty.
        Note(ui::kHudExpandedNote, 2);
    } else if (r->IsKind(n::kGuideKindOpenGuideWindow)) {
        GuideActions::OpenGuideWindow(r->Text.value_or(""));
        GuideWindowArgs::Instance->OnClose = next;
    }
    // Any other kind: dropped; nothing continues.
}

// Ends the script but not the guide: there is no Drop here, since hub events and the drop watch
// may still follow. WatchMap or the drop methods release the object.
void QuestGuideStep49::Finish() {
    scene::SceneLookups::GuidedMove = false;
    MarkMenu(kMarkerValue, nullptr);
    Note(ui::kHudExpandedNote, 1);
}

// Reacts to codes 1 and 2 and ignores others. Code 1 shows the next passage and changes the panel
// text; code 2 removes the panel and begins the drop watch.
void QuestGuideStep49::OnHubEvent(int32_t code) {
    auto keep = shared_from_this();
    if (code == 1) {
        GuideActions::OpenGuideWindow(n::kGuideQuest49PassageC);
        GuideWindowArgs::Instance->OnClose = [weak = weak_from_this()](engine::GameObject*) {
            if (auto s = weak.lock()) s->RunNext();
        };
        // The label exists only once BuildPanel has run, so the handle is tested first.
        if (Label) Label->SetText(framework::TextTable::GetTextById(kPanelTextCodeOne));
        IGuideWorld::Get().StopPeriodicActions();
        IGuideWorld::Get().ReportGuideStage(2);
    } else if (code == 2) {
        // Only the passage depends on the map; the panel is removed and the drop watch started in
        // either case.
        if (framework::SceneMath::MapIdText == n::kGuideQuest49MapId)
            GuideActions::OpenGuideWindow(n::kGuideQuest49PassageD);
        DestroyObject(Panel.get());
        Panel = {};
        Main()->AddListener(kDropWatchTicks, 0, ChannelListener(this, &QuestGuideStep49::WatchDrops));
    }
}

// With a target selected the player moves to it in attack mode. Only a selected id of 0 sends the
// player to the fixed point (1312, 1336) instead.
void QuestGuideStep49::OnPanelButton(engine::GameObject*) {
    auto& player = RequirePlayer("quest 49 guide");
    const int64_t id = scene::SkillTargetState::selectedTargetId;
    if (id != 0) {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
        player.MoveTo(std::weak_ptr<scene::SceneEntity>(entity), scene::LocalPlayer::kModeAttack);
    } else {
        player.MoveTo(engine::Vector2(kFallbackX, kFallbackY), scene::LocalPlayer::kModeTalked);
    }
}

// The teardown for leaving the map; it does nothing while the player is still there. It frees
// Current for a later guide, removes the panel, puts the replaced one back and cancels the walk.
void QuestGuideStep49::WatchMap() {
    if (framework::SceneMath::MapIdText == n::kGuideQuest49MapId) return;
    // Both resetting Current and Drop can give up a reference to this object, so one is kept here
    // for the rest of the method.
    auto keep = shared_from_this();
    if (Current.get() == this) Current.reset();
    DestroyObject(Panel.get());
    Panel = {};
    scene::SceneLookups::GuidedMove = false;
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep49::Poll));
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep49::WatchMap));
    IGuideWorld::Get().PlaceModule82Panel(0, int32_t(SavedPosition.x), int32_t(SavedPosition.y));
    if (WalkStep) WalkStep->Cancel();
    // A drop watch still running keeps the object until it ends.
    if (!Main()->HasListener(ChannelListener(this, &QuestGuideStep49::WatchDrops)) &&
        !Main()->HasListener(ChannelListener(this, &QuestGuideStep49::CollectDrops)))
        GuideLive::Drop(this);
}

// Checks every 30 ticks whether drops remain. With none left, the collection is scheduled at once;
// otherwise the 20th check forces it, as 20 > 19. That is at most 600 ticks of watching plus 150
// before CollectDrops.
void QuestGuideStep49::WatchDrops() {
    auto keep = shared_from_this();
    ++DropChecks;
    const bool drops = QuestGuidePoll::AnyDrop();
    if (framework::SceneMath::MapIdText == n::kGuideQuest49MapId) {
        if (!drops || DropChecks > kDropChecks - 1) {
            // The collection is registered before the watch is removed, so WatchMap finds one of
            // the two and does not drop the object in between.
            Main()->AddListener(kCollectTicks, 1, ChannelListener(this, &QuestGuideStep49::CollectDrops));
            Main()->RemoveListener(ChannelListener(this, &QuestGuideStep49::WatchDrops));
        }
        return;
    }
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep49::WatchDrops));
    scene::SceneLookups::GuidedMove = false;
    // While this guide is still current, WatchMap has yet to run its teardown and will do the
    // Drop; otherwise it has already passed and the object is released here.
    if (!Current || Current.get() != this) GuideLive::Drop(this);
}

void QuestGuideStep49::CollectDrops() {
    auto keep = shared_from_this();
    // The map is tested again because the player may have left during the 150 ticks of waiting.
    if (framework::SceneMath::MapIdText == n::kGuideQuest49MapId) QuestGuidePoll::CollectAll();
    scene::SceneLookups::GuidedMove = false;
    if (!Current || Current.get() != this) GuideLive::Drop(this);
}

// ---------------------------------------------------------------- quest 56

void QuestGuideStep56::Start() {
    GuideLive::Hold(shared_from_this());
    Main()->AddListener(kPollTicks, 0, ChannelListener(this, &QuestGuideStep56::Poll));
}

// Like the quest 49 poll it goes on to the map check even when the quest is gone, and so holds
// itself again before starting. It does not look at Current, though: a new guide simply takes the
// place of the old one.
void QuestGuideStep56::Poll() {
    auto keep = shared_from_this();
    if (!QuestListed(kQuestId)) {
        Main()->RemoveListener(ChannelListener(this, &QuestGuideStep56::Poll));
        GuideLive::Drop(this);
    }
    if (!QuestGuidePoll::OnMapAndReady(n::kGuideQuest56MapId)) return;
    // Stays off until OnHubEvent turns it on again.
    IGuideWorld::Get().SetModule25Enabled(false);
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep56::Poll));
    GuideLive::Hold(shared_from_this());
    Current = shared_from_this();
    Script.clear();
    auto passage = Record(n::kGuideKindOpenGuideWindow);
    passage->Text = n::kGuideQuest56Passage;
    Script.push_back(passage);
    auto wait = Record(n::kGuideKindWaitActorPoints);
    wait->Name = framework::TextTable::GetTextById(kTargetText);
    wait->Value = 50;
    Script.push_back(wait);
    RunNext();
}

void QuestGuideStep56::RunNext() {
    auto keep = shared_from_this();
    auto next = [weak = weak_from_this()](engine::GameObject*) {
        if (auto s = weak.lock()) s->RunNext();
    };
    if (Script.empty()) {
        ShowMarker();
        return;
    }
    StepRecord r = Script.front();
    Script.pop_front();
    if (r->IsKind(n::kGuideKindWaitActorPoints)) {
        auto step = std::make_shared<WaitActorPointsStep>();
        step->Record = r;
        step->OnDone = next;
        step->Run();
        // Runs alongside the wait, giving two independent continuations: the end of the wait leads
        // through RunNext to ShowMarker, and the end of the route leads to OnBlockingStepDone.
        IGuideWorld::Get().AdvanceRoute([weak = weak_from_this()] {
            if (auto s = weak.lock()) s->OnBlockingStepDone();
        });
    } else if (r->IsKind(n::kGuideKindOpenGuideWindow)) {
        GuideActions::OpenGuideWindow(r->Text.value_or(""));
        GuideWindowArgs::Instance->OnClose = next;
    }
}

// Hangs an arrow and a caption on the selected target for 60 ticks. Without a selected scene
// entity nothing is shown, and the guide carries on without a marker.
void QuestGuideStep56::ShowMarker() {
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(
        ui::EntityRegistry::Get(scene::SkillTargetState::selectedTargetId));
    if (!entity) return;
    auto root = entity->GetRootObject();
    if (!root) throw std::invalid_argument("quest 56 guide: the target has no root object");
    Marker = ui::UIFactory::AddChildAt(root.get(), 50, 0, 0);
    // Turns the marker against the target's own direction: a direction of 90 gives 0 degrees, 0
    // gives 90 and 180 gives -90.
    Marker->transform()->Rotate(engine::Vector3(0, float(90 - entity->GetDirection()), 0));
    auto arrow = ui::UIFactory::CreateButton(Marker.get(), n::kGuideArrowSprite, -100, 280);
    // The negative scales mirror the widgets: the arrow is flipped on both axes, the caption only
    // from left to right.
    arrow->transform()->SetLocalScale(engine::Vector3(-1, -1, 1));
    arrow->SetDimensions(221, 100);
    auto caption =
        ui::UIFactory::CreateLabelB(Marker.get(), framework::TextTable::GetTextById(kCaptionText), 0, 290, 250, 50, 20);
    caption->SetFontSize(24);
    caption->transform()->SetLocalScale(engine::Vector3(-1, 1, 1));
    Main()->AddListener(kMarkerTicks, 1, ChannelListener(this, &QuestGuideStep56::RemoveMarker));
}

void QuestGuideStep56::OnBlockingStepDone() {
    GuideSession::routeDone = nullptr;
    MarkMenu(kMarkerValue, [] { IGuideWorld::Get().ContinueFromMenu(); });
    IGuideWorld::Get().ReportGuideStage(1);
    // Up to 20 highlights, 30 ticks apart, so about 600 ticks in all unless OnHubEvent or End
    // removes the listener earlier.
    Main()->AddListener(kHighlightTicks, kHighlights, ChannelListener(this, &QuestGuideStep56::HighlightTarget));
}

// Looks up the selection anew on each call, so the highlight follows a change of target. A call
// with no valid target does nothing.
void QuestGuideStep56::HighlightTarget() {
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(
        ui::EntityRegistry::Get(scene::SkillTargetState::selectedTargetId));
    if (!entity) return;
    entity->SetSelected(true);
    Note(GuideNote::TargetHighlight, entity->GetEntityData());
}

// Switches from fighting the target to collecting: highlights stop and the drop watch begins.
// Current is cleared first, so from here GuideLive alone is meant to hold the object until End.
void QuestGuideStep56::OnHubEvent() {
    auto keep = shared_from_this();
    if (Current.get() == this) Current.reset();
    IGuideWorld::Get().SetModule25Enabled(true);
    Main()->AddListener(kDropWatchTicks, 0, ChannelListener(this, &QuestGuideStep56::WatchDrops));
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep56::HighlightTarget));
}

// Called by its timer or early by End. Clearing the handle makes a second call harmless.
void QuestGuideStep56::RemoveMarker() {
    DestroyObject(Marker.get());
    Marker = {};
}

// Counts as in the quest 49 guide, with the 20th check forcing the collection. Leaving the map
// goes straight to End, with no test of Current, since OnHubEvent has already cleared it.
void QuestGuideStep56::WatchDrops() {
    auto keep = shared_from_this();
    ++DropChecks;
    const bool drops = QuestGuidePoll::AnyDrop();
    if (framework::SceneMath::MapIdText == n::kGuideQuest56MapId) {
        if (!drops || DropChecks > kDropChecks - 1) {
            Main()->AddListener(kCollectTicks, 1, ChannelListener(this, &QuestGuideStep56::CollectDrops));
            Main()->RemoveListener(ChannelListener(this, &QuestGuideStep56::WatchDrops));
        }
        return;
    }
    Main()->RemoveListener(ChannelListener(this, &QuestGuideStep56::WatchDrops));
    End();
}

void QuestGuideStep56::CollectDrops() {
    auto keep = shared_from_this();
    if (framework::SceneMath::MapIdText == n::kGuideQuest56MapId) QuestGuidePoll::CollectAll();
    End();
}

void QuestGuideStep56::End() {
    auto main = Main();
    // A pending timer means the marker is still up, so it is removed now and does not outlast the
    // guide. With no timer pending there is no marker left to take down.
    if (main->HasListener(ChannelListener(this, &QuestGuideStep56::RemoveMarker))) {
        main->RemoveListener(ChannelListener(this, &QuestGuideStep56::RemoveMarker));
        RemoveMarker();
    }
    main->RemoveListener(ChannelListener(this, &QuestGuideStep56::HighlightTarget));
    GuideLive::Drop(this);
}

}  // namespace features
