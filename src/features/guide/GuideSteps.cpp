/*
 * Plays the guide's single steps: walks and waits, glides of the camera, the player or an entity,
 * effects and models loaded from bundles, spawned characters and drops, and a filter on the shown
 * characters. A waiting step typically calls Keep, registers callbacks on the main channel, and
 * ends by removing them, calling Release and passing control on through Done or its handler.
 * Progress between ticks lives in the step's own fields, while entities and the local player are
 * looked up again where they may have changed. Ending methods that still use the step after
 * Release first take a local shared pointer, since the held list may own the last one.
 */
#include "features/guide/GuideSteps.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideWorld.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/RegisteredView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"

namespace features {

namespace n = names;
using framework::ChannelListener;

namespace {

std::shared_ptr<framework::EventChannel> MainEvents() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}
std::shared_ptr<framework::TimerChannel> MainTimer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

// Turns a missing player into an exception, for steps that cannot go on without one. Callbacks
// that may simply try again on a later tick use GuidePlayer and return instead.
scene::LocalPlayer& GuideStepsRequirePlayer() {
    auto* player = GuidePlayer();
    if (!player) throw std::invalid_argument("guide: no local player");
    return *player;
}

// The map's second coordinate is the scene's z axis, and the height is set to 0. The map point
// (1972, 944) becomes (1972, 0, 944); RootPoint reads it back the same way.
void SetRoot(scene::LocalPlayer& player, engine::Vector2 p) {
    auto root = player.GetRootObject();
    if (!root) throw std::invalid_argument("guide: the local player has no root object");
    root->transform()->SetLocalPosition(engine::Vector3(p.x, 0, p.y));
}

// A missing object and a missing animator are both errors here, so a caller must not use this
// before the character's model exists.
void GuideStepsSetAction(const engine::Handle<engine::GameObject>& object, int32_t value) {
    if (!object) throw std::invalid_argument("guide: no object for the action state");
    auto animator = object->GetComponent<engine::Animator>();
    if (!animator) throw std::invalid_argument("guide: no animator on " + object->name());
    animator->SetInteger(n::kGuideActionParameter, value);
}

std::string ExtraTextOf(const framework::EntityData& data) { return data.ExtraText.value_or(""); }

}  // namespace

// ---------------------------------------------------------------- shared

namespace {
// The list is created on first use and is the single store behind Hold, Drop, Holds and Clear. An
// object in it stays alive even if nobody else refers to it.
std::vector<std::shared_ptr<void>>& Held() {
    static std::vector<std::shared_ptr<void>> held;
    return held;
}
}  // namespace

// An object is entered once however often it is held, so a single Drop is enough to let it go.
void GuideLive::Hold(std::shared_ptr<void> object) {
    if (!Holds(object.get())) Held().push_back(std::move(object));
}

// Objects are matched by address, so the pointer must be the one that Hold stored. An address that
// is not in the list changes nothing.
void GuideLive::Drop(const void* object) {
    auto& held = Held();
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->get() == object) {
            // The object may go with its last holder: out of the list first.
            auto last = std::move(*it);
            held.erase(it);
            return;
        }
}

bool GuideLive::Holds(const void* object) {
    for (const auto& h : Held())
        if (h.get() == object) return true;
    return false;
}

void GuideLive::Clear() {
    // The entries move to a local first and die when it goes out of scope. A destructor that calls
    // back into GuideLive then meets an empty list and not one that is half cleared.
    auto gone = std::move(Held());
    Held().clear();
}

// Calls the continuation at most once per step. A missing handler throws before done_ is set,
// which is why steps that may run without a continuation test OnDone before calling this.
void StepBase::Done() {
    if (done_) return;
    if (!OnDone) throw std::invalid_argument("guide step: no continuation");
    // Set before the handler runs, so a handler that leads back into Done returns at the check
    // above.
    done_ = true;
    auto keep = shared_from_this();
    // A copy is called, so the handler may replace or clear OnDone without destroying the function
    // that is still running.
    auto handler = OnDone;
    handler(nullptr);
}

scene::LocalPlayer* GuidePlayer() { return scene::LocalPlayer::Instance(); }

// The root is searched first and the loaded model second, because the component may sit on either.
// The caller gets a plain pointer that it does not own, or null if neither object has one.
engine::Animation* EntityAnimation(const scene::SceneEntity& entity) {
    if (auto root = entity.GetRootObject())
        if (auto animation = root->GetComponent<engine::Animation>()) return animation.get();
    if (auto model = entity.GetGameObject())
        if (auto animation = model->GetComponent<engine::Animation>()) return animation.get();
    return nullptr;
}

// Looks for the path below the root and falls back to the loaded model, so a part is found
// whichever of the two objects carries it. Null means that neither has it.
engine::Transform* EntityPart(const scene::SceneEntity& entity, std::string_view path) {
    if (auto root = entity.GetRootObject())
        if (engine::Transform* part = root->transform()->Find(path)) return part;
    if (auto model = entity.GetGameObject()) return model->transform()->Find(path);
    return nullptr;
}

// Gives null both for a window that was never registered and for one that is closed, so callers
// need a single test.
ui::RegisteredView* OpenGuideWindowView() {
    auto& registry = ui::ComponentRegistry::Instance();
    if (!registry.Contains(n::kGuideWindowName)) return nullptr;
    auto* view = registry.Get(n::kGuideWindowName, false);
    return view && view->IsOpen() ? view : nullptr;
}

// The cast of a null view is null again, so a closed window and an open one without the lines
// interface look the same to the caller.
IGuideWindowLines* OpenGuideWindowLines() { return dynamic_cast<IGuideWindowLines*>(OpenGuideWindowView()); }

// Takes x and z of the root as the map point, the reverse of SetRoot. The result is empty while
// the player or its root object is missing, which the polling steps treat as "not yet".
std::optional<engine::Vector2> RootPoint(scene::LocalPlayer* player) {
    if (!player) return std::nullopt;
    auto root = player->GetRootObject();
    if (!root) return std::nullopt;
    const engine::Vector3 p = root->transform()->localPosition();
    return engine::Vector2(p.x, p.z);
}

// ---------------------------------------------------------------- walk

void WalkStep::Run() {
    Keep();
    GuideCurrentSteps::controller = std::dynamic_pointer_cast<WalkStep>(shared_from_this());
    // Two callbacks run on every tick. Move repeats until it has been able to give the walking
    // order and then removes itself; CheckArrival goes on until the target is reached.
    MainTimer()->Add(1, 0, ChannelListener(this, &WalkStep::Move));
    MainTimer()->Add(1, 0, ChannelListener(this, &WalkStep::CheckArrival));
}

void WalkStep::Move() {
    auto* player = GuidePlayer();
    // While there is no player or its animation is locked, the callback stays registered and tries
    // again on the next tick.
    if (!player || player->IsAnimationLocked()) return;
    player->MoveTo(engine::Vector2(Record->Position.x, Record->Position.y), scene::LocalPlayer::kModeGround);
    // The order is given once, so from now on every tenth tick looks whether the player has
    // stopped on the way.
    MainEvents()->AddListener(10, 0, ChannelListener(this, &WalkStep::KeepWalking));
    MainTimer()->Remove(ChannelListener(this, &WalkStep::Move));
}

// Gives the same order again if something stopped the player before the target. A player who is
// still moving is left alone, so its current path is not restarted.
void WalkStep::KeepWalking() {
    auto& player = GuideStepsRequirePlayer();
    if (!player.IsMoving())
        player.MoveTo(engine::Vector2(Record->Position.x, Record->Position.y), scene::LocalPlayer::kModeGround);
}

void WalkStep::CheckArrival() {
    auto point = RootPoint(GuidePlayer());
    if (!point) return;
    // Both points are cut to whole units before they are compared. With a target x of 812, a
    // player at 812.9 has arrived on that axis and one at 811.9 has not.
    if (int32_t(point->x) == int32_t(Record->Position.x) && int32_t(point->y) == int32_t(Record->Position.y)) Finish();
}

// Takes away all three callbacks, because the walk can end or be cancelled before Move has given
// its order as well as after.
void WalkStep::RemoveListeners() {
    MainTimer()->Remove(ChannelListener(this, &WalkStep::Move));
    MainEvents()->RemoveListener(ChannelListener(this, &WalkStep::KeepWalking));
    MainTimer()->Remove(ChannelListener(this, &WalkStep::CheckArrival));
}

// The callbacks go before the continuation is called, so a next walk that starts inside Done is
// not disturbed by this one.
void WalkStep::Finish() {
    auto keep = shared_from_this();
    RemoveListeners();
    Release();
    Done();
}

// Ends the walk without calling Done: whoever cancels it has to carry the sequence on.
void WalkStep::Cancel() {
    auto keep = shared_from_this();
    RemoveListeners();
    Release();
}

// ---------------------------------------------------------------- actor action

void ActorActionStep::Start() {
    if (auto* player = GuidePlayer()) player->StopMoving();
    auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(ui::EntityRegistry::Get(Record->EntityId));
    if (!actor) throw std::invalid_argument("action step: no character " + std::to_string(Record->EntityId));
    // Kept for ResetState, which locks it again later and so notices if the character has gone in
    // between.
    actor_ = actor;
    actor->SetDirection(Record->Direction);
    GuideStepsSetAction(actor->GetGameObject(), Record->ActionState);
    // The sequence goes on as soon as the action has been set; it does not wait for the reset.
    // With a reset state of 0 nothing further is registered, and the step need not be kept.
    Done();
    if (Record->ResetState == 0) return;
    Keep();
    // Runs once. The delay is used directly as ticks with its fraction cut off, unlike the times
    // in ShowModelStep, which are multiplied by 60.
    MainEvents()->AddListener(int32_t(Record->ResetDelay), 1, ChannelListener(this, &ActorActionStep::ResetState));
}

void ActorActionStep::ResetState() {
    auto keep = shared_from_this();
    // Released before the character is looked up, so the exception below does not leave the step
    // in the held list.
    Release();
    auto actor = actor_.lock();
    if (!actor) throw std::invalid_argument("action step: the character is gone");
    GuideStepsSetAction(actor->GetGameObject(), Record->ResetState);
}

// ---------------------------------------------------------------- position wait

void WaitPlayerAtStep::Run() {
    Keep();
    GuideCurrentSteps::controller = std::dynamic_pointer_cast<WaitPlayerAtStep>(shared_from_this());
    MainEvents()->AddListener(5, 0, ChannelListener(this, &WaitPlayerAtStep::Check));
}

// Within 100 units on both axes counts as arrived, and exactly 100 does not. On one particular map
// a player who has passed the target in x also counts if y is within 500. For a target of (1000,
// 1000), a player at (1600, 1400) has arrived on that map and on no other.
bool WaitPlayerAtStep::Arrived(engine::Vector2 p, engine::Vector2 t, const std::string& mapText) {
    if (std::fabs(p.x - t.x) < 100 && std::fabs(p.y - t.y) < 100) return true;
    return p.x > t.x && std::fabs(p.y - t.y) < 500 && mapText == n::kGuideWaitPlayerMapId;
}

void WaitPlayerAtStep::Check() {
    // Without a player or root there is no position to judge, so the check is left to the next
    // call, five ticks later.
    auto point = RootPoint(GuidePlayer());
    if (!point) return;
    if (!Arrived(*point, engine::Vector2(Record->Position.x, Record->Position.y), framework::SceneMath::MapIdText))
        return;
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &WaitPlayerAtStep::Check));
    Release();
    // This wait may be used without a continuation. Done would throw in that case.
    if (OnDone) Done();
}

// Stops the wait without going on to the continuation.
void WaitPlayerAtStep::Cancel() {
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &WaitPlayerAtStep::Check));
    Release();
}

// ---------------------------------------------------------------- points wait

void WaitActorPointsStep::Run() {
    Keep();
    GuideCurrentSteps::controller = std::dynamic_pointer_cast<WaitActorPointsStep>(shared_from_this());
    MainEvents()->AddListener(2, 0, ChannelListener(this, &WaitActorPointsStep::Check));
}

// Searches the registry for a character whose config key or extra text equals the text. The first
// one met is returned; entities of other kinds and characters without data are passed over.
std::shared_ptr<scene::ActorEntity> WaitActorPointsStep::FindActor(const std::string& text) {
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity);
        if (!actor || !actor->GetData()) continue;
        const auto& data = *actor->GetData();
        if (data.ConfigKey == text || ExtraTextOf(data) == text) return actor;
    }
    return nullptr;
}

bool WaitActorPointsStep::Below(int32_t points, int32_t maxPoints, int32_t percent) {
    // A maximum of 0 (or less) has no ratio: the wait goes on.
    if (maxPoints <= 0) return false;
    // The volatile variable makes every intermediate result an actual float, so the comparison
    // does not depend on extra precision in registers. The factor 0.1 is put in and taken out
    // again: 29 of 100 points gives 2.9, then 0.029, then 0.29, which is below a threshold of 30
    // percent (0.3). 50 of 100 gives 0.5 and is not.
    volatile float ratio = float(points) * 0.1f;
    ratio = ratio / float(maxPoints);
    ratio = ratio / 0.1f;
    const float threshold = float(percent) / 100.0f;
    return ratio < threshold;
}

void WaitActorPointsStep::Check() {
    auto actor = actor_.lock();
    // The character may appear after the wait has started, or go and come back, so it is searched
    // for whenever the weak pointer is empty. A character found now has its points tested at the
    // next check, two ticks later.
    if (!actor) {
        actor_ = FindActor(Record->Name.value_or(""));
        return;
    }
    // A percentage below 1 is never met, so such a wait lasts until Cancel.
    if (Record->Value < 1) return;
    // An actor without its own points record has none to fall.
    auto* values = actor->GetActorData();
    if (!values || !Below(values->hp, values->maxHp, Record->Value)) return;
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &WaitActorPointsStep::Check));
    Release();
    if (OnDone) Done();
}

// Ends the wait quietly; the continuation is not called.
void WaitActorPointsStep::Cancel() {
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &WaitActorPointsStep::Check));
    Release();
}

// ---------------------------------------------------------------- quest state wait

void WaitQuestStateStep::Run() {
    Keep();
    // Quest states are polled through the second ticker and not on the main channel like the other
    // waits.
    framework::SecondTicker::Subscribe(framework::SecondTickCallback(this, &WaitQuestStateStep::Check));
}

void WaitQuestStateStep::Check() {
    auto& world = IGuideWorld::Get();
    const auto state = world.QuestState(Record->NoticeValue);
    // For this one quest the main scene's periodic work is switched off while the wait lasts, and
    // AutoTarget picks a target every ten ticks. Both are undone at the end of this method.
    if (state && Record->NoticeValue == kAutoTargetQuest) {
        world.SetMainScenePeriodic(false);
        MainEvents()->AddListener(10, 0, ChannelListener(this, &WaitQuestStateStep::AutoTarget));
    }
    // An unknown quest state and a state other than the expected one both leave the ticker
    // subscribed.
    if (!state || *state != Record->QuestState) return;
    auto keep = shared_from_this();
    framework::SecondTicker::Unsubscribe(framework::SecondTickCallback(this, &WaitQuestStateStep::Check));
    Release();
    // The continuation runs before the main scene's periodic work is switched on again, so a
    // change it makes to that switch is overwritten by the next line.
    Done();
    world.SetMainScenePeriodic(true);
    MainEvents()->RemoveListener(ChannelListener(this, &WaitQuestStateStep::AutoTarget));
}

// Selects the first entity in registry order that qualifies, which need not be the nearest. It
// needs a config key with the fixed prefix and a distance below kAutoTargetRange.
void WaitQuestStateStep::AutoTarget() {
    auto* player = GuidePlayer();
    if (!player) throw std::invalid_argument("quest state wait: no local player");
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto* scene = dynamic_cast<scene::SceneEntity*>(entity.get());
        if (!scene || !scene->GetData() || !scene->GetData()->ConfigKey) continue;
        if (!scene::TextRules::HasFixedPrefix(std::string_view(*scene->GetData()->ConfigKey))) continue;
        if (engine::Vector2::Distance(scene->GetPosition(), player->GetPosition()) >= kAutoTargetRange) continue;
        scene->SetSelected(true);
        scene::SkillTargetState::selectedTargetId = scene->GetData()->EntityId;
        return;
    }
}

// ---------------------------------------------------------------- camera pan

float CameraPanStep::GlideTicks(engine::Vector2 from, engine::Vector2 to, int32_t speed) {
    // The longer axis alone decides the duration. From (0, 0) to (300, -400) at speed 10 the x
    // axis needs 30 ticks and the y axis 40, so the result is 40, and the diagonal is covered at
    // 12.5 units per tick. The sign of the way does not matter. A speed of 0 must be refused by
    // the caller, as the pan and the glides do.
    const float s = float(speed);
    float ticks = std::fabs((to.y - from.y) / s);
    if (std::fabs(to.x - from.x) > std::fabs(to.y - from.y)) ticks = std::fabs((to.x - from.x) / s);
    return ticks;
}

void CameraPanStep::Start() {
    // A speed of 0 or less would never arrive: refused.
    if (Record->Value <= 0) throw std::invalid_argument("camera pan: speed " + std::to_string(Record->Value));
    auto point = RootPoint(&GuideStepsRequirePlayer());
    if (!point) throw std::invalid_argument("camera pan: the local player has no root object");
    Current = Origin = *point;
    // The fraction is kept in Ticks for the size of a step, while the number of calls is cut to a
    // whole number. With 40.5 ticks there are 40 calls of 1/40.5 of the way each, so the pan stops
    // just short of the target.
    Ticks = GlideTicks(Origin, engine::Vector2(Record->Position.x, Record->Position.y), Record->Value);
    // One tick or less (a count of 0 would never end): finished at once.
    if (Ticks <= 1.0f) {
        Finish();
        return;
    }
    Keep();
    MainEvents()->AddListener(1, int32_t(Ticks), ChannelListener(this, &CameraPanStep::Tick),
                              framework::ActionCallback(this, &CameraPanStep::Finish));
    // With this flag cleared, effects that follow an entity go on following it;
    // EntityEffectStep::Follow stops as soon as it is set.
    GuideFlags::Instance().GuideReady = false;
}

void CameraPanStep::Tick() {
    Current.x += (Record->Position.x - Origin.x) / Ticks;
    Current.y += (Record->Position.y - Origin.y) / Ticks;
    // Only the player's position value and the camera move. The root object stays where it is, and
    // Finish relies on that to find the way back.
    auto& player = GuideStepsRequirePlayer();
    player.position = Current;
    player.UpdateCamera();
}

void CameraPanStep::Finish() {
    auto keep = shared_from_this();
    Release();
    auto& player = GuideStepsRequirePlayer();
    // The root was not moved by the pan, so its place is still the character's real one and
    // replaces the position that Tick changed.
    if (auto point = RootPoint(&player)) player.position = *point;
    Done();
}

// ---------------------------------------------------------------- player glide

void GuideCameraStep::Run() {
    // A speed of 0 would divide by zero and a negative one makes no sense as a speed, so both are
    // refused before anything is registered.
    if (Record->Value <= 0) throw std::invalid_argument("player glide: speed " + std::to_string(Record->Value));
    GuideCurrentSteps::runner = std::dynamic_pointer_cast<GuideCameraStep>(shared_from_this());
    auto point = RootPoint(&GuideStepsRequirePlayer());
    if (!point) throw std::invalid_argument("player glide: the local player has no root object");
    Current = Origin = *point;
    Steps = CameraPanStep::GlideTicks(Origin, engine::Vector2(Record->Position.x, Record->Position.y), Record->Value);
    // Less than one tick's travel: a count of 0 would never end; done now.
    if (int32_t(Steps) == 0) {
        Finish();
        return;
    }
    Keep();
    // The channel calls Tick a whole number of times and then Finish. Finish uses the point
    // reached, not the recorded target, so a fraction cut from Steps leaves the player slightly
    // before it.
    MainEvents()->AddListener(1, int32_t(Steps), ChannelListener(this, &GuideCameraStep::Tick),
                              framework::ActionCallback(this, &GuideCameraStep::Finish));
}

void GuideCameraStep::Tick() {
    Current.x += (Record->Position.x - Origin.x) / Steps;
    Current.y += (Record->Position.y - Origin.y) / Steps;
    auto& player = GuideStepsRequirePlayer();
    // Unlike the camera pan, this moves the root object together with the position, so the
    // character itself travels. The camera follows only if the record asks for it.
    SetRoot(player, Current);
    player.position = Current;
    if (Record->TrackView) player.UpdateCamera();
}

void GuideCameraStep::Finish() {
    // Cancel also ends here, so a glide that has already finished must not write its old point
    // over a newer position.
    if (IsDone()) return;
    auto keep = shared_from_this();
    Release();
    auto& player = GuideStepsRequirePlayer();
    // The character's data holds whole map units, so the reached point is cut: 1234.8 is stored as
    // 1234.
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        own->MapX = int32_t(Current.x);
        own->MapY = int32_t(Current.y);
    }
    // Destination and position are set to the same point, so no earlier destination is left over
    // from before the glide.
    player.destination = Current;
    player.position = Current;
    SetRoot(player, Current);
    Done();
}

// Stops the glide at the point reached so far, and does not jump to the target. The action
// parameter is set back to 0 before Finish stores the place and calls the continuation.
void GuideCameraStep::Cancel() {
    if (IsDone()) return;
    MainEvents()->RemoveListener(ChannelListener(this, &GuideCameraStep::Tick));
    auto& player = GuideStepsRequirePlayer();
    if (auto root = player.GetRootObject())
        if (auto animator = root->GetComponentInChildren<engine::Animator>(true))
            animator->SetInteger(n::kGuideActionParameter, 0);
    Finish();
}

// ---------------------------------------------------------------- entity effect

void EntityEffectStep::FindRoot() {
    // A missing entity is an error, but an entity without a root object is not: Root is then empty
    // and Prepare asks again.
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(Record->EntityId));
    if (!entity) throw std::invalid_argument("entity effect: no entity " + std::to_string(Record->EntityId));
    Root = entity->GetRootObject();
}

std::string EntityEffectStep::BundlePath() const {
    return framework::AssetPaths::BundlePath(Record->Name.value_or(""), Record->Folder.value_or(""));
}

void EntityEffectStep::Run() {
    Keep();
    GuideCurrentSteps::runner = std::dynamic_pointer_cast<EntityEffectStep>(shared_from_this());
    FindRoot();
    if (!Root) {
        // The entity exists but its object has not been built, so Prepare is repeated every five
        // ticks until there is a root.
        MainEvents()->AddListener(5, 0, ChannelListener(this, &EntityEffectStep::Prepare));
        return;
    }
    Prepare();
}

// Reached directly from Run or as a repeated callback. Once a root is there it removes its own
// registration, so that the effect is not loaded a second time.
void EntityEffectStep::Prepare() {
    FindRoot();
    if (!Root) return;
    MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Prepare));
    // This name stands for an object that is already in the scene. It is found by name and made to
    // follow, nothing is loaded, and the sequence goes on after one tick.
    if (Record->Name == n::kGuideTimedSignal) {
        Effect = engine::GameObject::Find(n::kGuideFollowObject);
        MainEvents()->AddListener(1, 0, ChannelListener(this, &EntityEffectStep::Follow));
        MainEvents()->AddListener(1, 1, ChannelListener(this, &EntityEffectStep::Finish));
        return;
    }
    framework::ResourceLoader::Instance().LoadBundle(
        BundlePath(), framework::LoadCallback(this, &EntityEffectStep::OnLoaded), {},
        framework::LoadStatusCallback(this, &EntityEffectStep::OnLoadFailed), {}, 2);
}

void EntityEffectStep::OnLoadFailed(framework::LoadRequest&) {
    // A missing bundle costs only the effect: it is logged, and Finish lets the sequence go on.
    engine::Debug::LogWarning("entity effect: no bundle at " + BundlePath());
    Finish();
}

void EntityEffectStep::OnLoaded(framework::LoadParam& asset) {
    // The root is fetched again because the entity may have changed while the bundle was loading.
    FindRoot();
    const std::string name = Record->Name.value_or("");
    Effect = scene::InstantiateAsset(asset.bundle, name);
    if (!Effect) throw std::invalid_argument("entity effect: the bundle has no " + name);
    // Effects with a limited time and those without one get different object names.
    Effect->SetName(Record->LingerTime != 0 ? n::kGuideTimedEffect : n::kGuideDefaultDestroyTarget);
    engine::Transform* t = Effect->transform();
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    // Some effects have a fixed turn that is added to the rotation they were built with. Effects
    // without such an entry take the rotation of the entity's root instead.
    if (name == n::kGuideTiltedEffect)
        t->Rotate(engine::Vector3(25, 0, 0));
    else if (name == n::kGuideTurnedEffect)
        t->Rotate(engine::Vector3(0, 180, 0));
    else if (name == n::kGuideFlippedEffect)
        t->Rotate(engine::Vector3(0, 0, 180));
    else if (name == n::kGuideQuarterTurnEffect)
        t->Rotate(engine::Vector3(0, 0, 90));
    else if (name == n::kGuideUprightEffect)
        t->Rotate(engine::Vector3(90, 0, 0));
    else if (name == n::kGuideScreenEffect) {
        // The screen effect hangs under the interface and not beside the entity. Its x depends on
        // the screen width: at 1280 it is 345 - 640 = -295. It is complete once placed, so it
        // finishes here and never follows.
        if (engine::GameObject* ui = ui::GameObjectUtil::FindCached1()) t->SetParent(ui->transform(), false);
        t->SetLocalPosition(engine::Vector3(float(345 - engine::Screen::width() / 2), -100, 0));
        t->SetLocalScale(engine::Vector3(1, 1, 1));
        t->Rotate(engine::Vector3(0, 180, 0));
        Finish();
        return;
    } else if (Root) {
        t->SetRotation(Root->transform()->rotation());
    }
    // Called once by hand so that the effect is already in place before the first tick of the
    // registration below.
    Follow();
    MainEvents()->AddListener(1, 0, ChannelListener(this, &EntityEffectStep::Follow));
    if (Record->LingerTime != 0)
        MainEvents()->AddListener(LifetimeTicks(Record->LingerTime), 1,
                                  ChannelListener(this, &EntityEffectStep::Expire));
    // The continuation comes one tick later and does not wait for the effect, which goes on
    // following and expires on its own.
    MainEvents()->AddListener(1, 1, ChannelListener(this, &EntityEffectStep::Finish));
}

void EntityEffectStep::Follow() {
    if (Effect && Root) {
        // The recorded position is an offset from the root in x and y, while z is always 400. A
        // root at (10, 20, 30) with an offset of (5, 6) puts the effect at (15, 26, 400).
        const engine::Vector3 r = Root->transform()->localPosition();
        Effect->transform()->SetLocalPosition(engine::Vector3(r.x + Record->Position.x, r.y + Record->Position.y, 400));
    } else {
        MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Follow));
    }
    // Setting the flag leaves the effect standing at its last place; the object itself is not
    // destroyed here.
    if (GuideFlags::Instance().GuideReady)
        MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Follow));
}

// Clearing the handle also makes the next call of Follow remove itself.
void EntityEffectStep::Expire() {
    if (Effect) engine::Object::Destroy(Effect.get());
    Effect = {};
}

void EntityEffectStep::Finish() {
    auto keep = shared_from_this();
    // Releases the load made for this effect; the instance that was built from it stays in the
    // scene.
    framework::ResourceLoader::Instance().Release(BundlePath());
    // The effect's own listeners keep the step while they run.
    if (!MainEvents()->HasListener(ChannelListener(this, &EntityEffectStep::Follow)) &&
        !MainEvents()->HasListener(ChannelListener(this, &EntityEffectStep::Expire)))
        Release();
    if (OnDone) Done();
}

void EntityEffectStep::Cancel() {
    auto keep = shared_from_this();
    // All four registrations go first, so that Finish below finds no listener and the step can be
    // released.
    MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Prepare));
    MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Follow));
    MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Expire));
    MainEvents()->RemoveListener(ChannelListener(this, &EntityEffectStep::Finish));
    if (Effect) engine::Object::Destroy(Effect.get());
    Effect = {};
    // Finish is used here for the bundle and the continuation. If the continuation has already
    // run, Done ignores the second call.
    Finish();
    Release();
}

// ---------------------------------------------------------------- show model

std::string ShowModelStep::BundlePath() const {
    return framework::AssetPaths::BundlePath(Record->Name.value_or(""), Record->Folder.value_or(""));
}

// The angle is counted from the positive x axis and cut to whole degrees. From (0, 0) to (0, -50)
// it is -90, and to (-50, 0) it is 180.
int32_t ShowModelStep::FacingBetween(engine::Vector2 from, engine::Vector2 to) {
    // Degrees, as the characters' facing values are.
    return int32_t(std::atan2(double(to.y - from.y), double(to.x - from.x)) * 180.0 / 3.14159265358979323846);
}

void ShowModelStep::Run() {
    Keep();
    GuideCurrentSteps::runner = std::dynamic_pointer_cast<ShowModelStep>(shared_from_this());
    Current = engine::Vector2(Record->Position.x, Record->Position.y);
    // A speed is needed only if the model has somewhere to go. A record whose start and end are
    // the same may leave it at 0.
    if (Record->EndPosition.x != Current.x || Record->EndPosition.y != Current.y) {
        if (Record->Value <= 0) throw std::invalid_argument("show model: speed " + std::to_string(Record->Value));
        Steps = CameraPanStep::GlideTicks(Current, Record->EndPosition, Record->Value);
    }
    // Less than one tick's travel would make an endless listener: the model
    // stands still.
    if (int32_t(Steps) == 0) Steps = 0;
    framework::ResourceLoader::Instance().LoadBundle(
        BundlePath(), framework::LoadCallback(this, &ShowModelStep::OnModelLoaded), {},
        framework::LoadStatusCallback(this, &ShowModelStep::OnLoadFailed), {}, 2);
}

void ShowModelStep::OnLoadFailed(framework::LoadRequest&) {
    // The scene goes on without its model: the failure is logged, the step is released and the
    // continuation is called if there is one.
    engine::Debug::LogWarning("show model: no bundle at " + BundlePath());
    auto keep = shared_from_this();
    Release();
    if (OnDone) Done();
}

void ShowModelStep::Place() {
    // A recorded depth of 0 or less is replaced by 200.
    const float depth = Record->Position.z > 0 ? Record->Position.z : 200;
    Model->transform()->SetLocalPosition(engine::Vector3(Current.x, Current.y, depth));
}

void ShowModelStep::OnModelLoaded(framework::LoadParam& asset) {
    const std::string name = Record->Name.value_or("");
    Model = scene::InstantiateAsset(asset.bundle, name);
    if (!Model) throw std::invalid_argument("show model: the bundle has no " + name);
    Model->SetName(std::string(n::kGuideShowModelPrefix) + name);
    Model->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    Model->SetActive(true);
    ui::GameObjectUtil::RefreshShaders(Model->transform(), false);
    // The delay is in seconds at 60 ticks each, so 2.5 becomes 150 ticks.
    const int32_t showTicks = int32_t(Record->Delay * 60.0f);
    // Three ways to end the show: a model that stands still is shown for the delay, one that moves
    // without a delay until its way is done, and one that moves with a delay for just that delay,
    // however far it has come.
    if (Steps == 0) {
        Model->transform()->SetLocalPosition(engine::Vector3(Current.x, Current.y, 200));
        MainEvents()->AddListener(showTicks, 1, ChannelListener(this, &ShowModelStep::OnShowEnd));
    } else if (Record->Delay == 0) {
        MainEvents()->AddListener(1, int32_t(Steps), ChannelListener(this, &ShowModelStep::Tick),
                                  framework::ActionCallback(this, &ShowModelStep::OnShowEnd));
    } else {
        MainEvents()->AddListener(1, int32_t(Steps), ChannelListener(this, &ShowModelStep::Tick));
        // This runs independently of the movement, so OnShowEnd may come before the last Tick as
        // well as after it.
        MainEvents()->AddListener(showTicks, 1, ChannelListener(this, &ShowModelStep::OnShowEnd));
    }
    if (Record->EntityId != 0) {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(Record->EntityId));
        if (!entity || !entity->GetRootObject())
            throw std::invalid_argument("show model: no entity " + std::to_string(Record->EntityId));
        // A direction of -1 means "along the path": the entity is turned towards the end point
        // first, and the model then copies its rotation.
        if (Record->Direction == -1)
            entity->SetDirection(
                FacingBetween(engine::Vector2(Record->Position.x, Record->Position.y), Record->EndPosition));
        Model->transform()->SetRotation(entity->GetRootObject()->transform()->rotation());
    }
    // The recorded rotation is added to whatever rotation the model has now, so it must follow the
    // copy from the entity.
    Model->transform()->Rotate(Record->Rotation);
    // This model carries several children of which one is wanted; the others are switched off by
    // name.
    if (name == n::kGuideEscortSceneModel)
        for (int i = 0; i < Model->transform()->childCount(); ++i) {
            engine::GameObject* child = Model->transform()->GetChild(i)->gameObject();
            child->SetActive(child->name() == n::kGuideEscortVisibleChild);
        }
}

void ShowModelStep::Tick() {
    // The model may have been destroyed by OnShowEnd or Remove while the movement was still
    // running, so the movement stops itself.
    if (!Model) {
        MainEvents()->RemoveListener(ChannelListener(this, &ShowModelStep::Tick));
        return;
    }
    // The step is the whole way divided by Steps with its fraction, added to the running point.
    // From 100 to 500 in 40 steps this is 10 units per tick.
    Current.x += (Record->EndPosition.x - Record->Position.x) / Steps;
    Current.y += (Record->EndPosition.y - Record->Position.y) / Steps;
    Place();
}

void ShowModelStep::OnShowEnd() {
    auto keep = shared_from_this();
    // Without a linger time the model goes at once. Otherwise it stays and Remove takes it later:
    // a linger time of 1.5 gives 90 ticks. The continuation is called now in both cases and does
    // not wait for Remove.
    if (Record->LingerTime == 0) {
        if (Model) engine::Object::Destroy(Model.get());
        if (!MainEvents()->HasListener(ChannelListener(this, &ShowModelStep::Tick))) Release();
    } else {
        MainEvents()->AddListener(int32_t(Record->LingerTime * 60.0f), 1,
                                  ChannelListener(this, &ShowModelStep::Remove));
    }
    if (OnDone) Done();
}

void ShowModelStep::Remove() {
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &ShowModelStep::Remove));
    // The instance goes before the bundle it was made from is released.
    if (Model) engine::Object::Destroy(Model.get());
    framework::ResourceLoader::Instance().Release(BundlePath());
    Release();
}

void ShowModelStep::Cancel() {
    auto keep = shared_from_this();
    framework::ResourceLoader::Instance().Release(BundlePath());
    MainEvents()->RemoveListener(ChannelListener(this, &ShowModelStep::Tick));
    MainEvents()->RemoveListener(ChannelListener(this, &ShowModelStep::Remove));
    // With OnShowEnd removed as well, no later callback can touch the destroyed model. Done has no
    // effect if the show had already ended.
    MainEvents()->RemoveListener(ChannelListener(this, &ShowModelStep::OnShowEnd));
    if (Model) engine::Object::Destroy(Model.get());
    Release();
    if (OnDone) Done();
}

// ---------------------------------------------------------------- spawn actor

void SpawnActorStep::Run() {
    if (!Record) throw std::invalid_argument("spawn actor: no record");
    // The character is described by the guide itself from the record and handed to the registry,
    // which makes the entity.
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = Record->EntityId;
    data->Kind = framework::EntityKind::Kind257;
    data->ConfigKey = Record->Name;
    auto names = framework::ConfigTables::Instance().Get(n::kGuideNameTable);
    // The shown name is looked up under the recorded name with a fixed suffix added.
    data->ExtraText = ui::ConfigPath::GetString(names.get(), Record->Name.value_or("") + n::kGuideNameSuffix);
    data->MapX = int32_t(Record->Position.x);
    data->MapY = int32_t(Record->Position.y);
    data->Direction = Record->Direction;
    Actor = std::dynamic_pointer_cast<scene::ActorEntity>(ui::EntityRegistry::CreateActor(data));
    if (!Actor) throw std::invalid_argument("spawn actor: no character was made for " + std::to_string(data->EntityId));
    Actor->UpdateVisibility();
    Keep();
    // The sequence goes on after a fixed time, whether or not the character's model has been
    // loaded by then.
    MainEvents()->AddListener(kFinishTicks, 1, ChannelListener(this, &SpawnActorStep::Finish));
    // One particular character also needs a pose. Its model may come later, so this is tried on
    // every tick until it succeeds.
    if (Record->Name == n::kGuidePosedActorKey)
        MainEvents()->AddListener(1, 0, ChannelListener(this, &SpawnActorStep::PoseSpecialActor));
}

void SpawnActorStep::PoseSpecialActor() {
    auto root = Actor->GetRootObject();
    // Without a root there is nothing to pose yet; the callback stays registered for the next
    // tick.
    if (!root) return;
    Actor->SetMapPosition(kPoseX, kPoseY);
    // The pose child and the clip are on the loaded model when the root has none.
    engine::Transform* child = EntityPart(*Actor, n::kGuidePosedActorChild);
    if (!child) throw std::invalid_argument("spawn actor: the posed character has no pose child");
    child->gameObject()->SetActive(true);
    engine::Animation* animation = EntityAnimation(*Actor);
    if (!animation) throw std::invalid_argument("spawn actor: the posed character has no animation");
    animation->Play(n::kGuidePosedActorClip);
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &SpawnActorStep::PoseSpecialActor));
    // Whichever part of the step ends last releases it. With a sound that is PlayDelayedSound or
    // Finish; without one the step is released here only if Finish has already run.
    if (Record->Sound)
        MainEvents()->AddListener(kSoundTicks, 1, ChannelListener(this, &SpawnActorStep::PlayDelayedSound));
    else if (IsDone())
        Release();
}

void SpawnActorStep::PlayDelayedSound() {
    auto keep = shared_from_this();
    Release();
    // The sound can be read without a test, because PoseSpecialActor registers this callback only
    // for a record that has one.
    framework::SoundFacade::PlayWithSetting(*Record->Sound);
}

void SpawnActorStep::Finish() {
    auto keep = shared_from_this();
    // While the pose or its sound is still to come, the step stays held and those callbacks
    // release it. The continuation is called in either case.
    const bool posing = MainEvents()->HasListener(ChannelListener(this, &SpawnActorStep::PoseSpecialActor)) ||
                        MainEvents()->HasListener(ChannelListener(this, &SpawnActorStep::PlayDelayedSound));
    if (!posing) Release();
    Done();
}

// ---------------------------------------------------------------- progress action

namespace {
// A missing player is an error, but a player without an animation component simply shows no clip.
void PlayOnPlayer(const char* clip) {
    auto* player = GuidePlayer();
    if (!player || !player->GetRootObject()) throw std::invalid_argument("progress action: no local player");
    if (engine::Animation* animation = EntityAnimation(*player)) animation->Play(clip);
}
}  // namespace

void ProgressActionStep::Run() {
    Keep();
    GuideCurrentSteps::runner = std::dynamic_pointer_cast<ProgressActionStep>(shared_from_this());
    // Ends a bar left from an earlier action, so that the running bar WaitBarStart later sees
    // belongs to this target.
    scene::ActionProgressBar::Instance().End(false, false);
    Target = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(Record->EntityId));
    if (!Target) return;
    scene::SkillTargetState::selectedTargetId = Target->GetData() ? Target->GetData()->EntityId : 0;
    Target->SetSelected(true);
    // The bar is watched from the start, separately from the approach, so it is noticed even if
    // the player is already at the target.
    MainEvents()->AddListener(10, 0, ChannelListener(this, &ProgressActionStep::WaitBarStart));
    MainEvents()->AddListener(20, 0, ChannelListener(this, &ProgressActionStep::ApproachTarget));
}

void ProgressActionStep::ApproachTarget() {
    auto* player = GuidePlayer();
    // Retried every 20 ticks until there is a player who is free to move.
    if (!player || player->IsAnimationLocked()) return;
    player->MoveTo(std::weak_ptr<scene::SceneEntity>(Target), scene::LocalPlayer::kModeAttack);
    // A single second order 50 ticks later, for a player who has stopped on the way by then.
    MainEvents()->AddListener(50, 1, ChannelListener(this, &ProgressActionStep::ReissueMove));
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::ApproachTarget));
}

void ProgressActionStep::ReissueMove() {
    auto* player = GuidePlayer();
    if (player && !player->IsMoving())
        player->MoveTo(std::weak_ptr<scene::SceneEntity>(Target), scene::LocalPlayer::kModeAttack);
}

void ProgressActionStep::WaitBarStart() {
    if (!scene::ActionProgressBar::Instance().IsRunning()) return;
    // The first sight of the bar exchanges this watch for the one on its end. If Cancel had set
    // Armed before the bar appeared, the bar's start leads to the real cancel below instead.
    if (!Armed) {
        MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::WaitBarStart));
        MainEvents()->AddListener(10, 0, ChannelListener(this, &ProgressActionStep::WaitBarEnd));
        Armed = true;
        return;
    }
    Cancel();
}

void ProgressActionStep::WaitBarEnd() {
    if (scene::ActionProgressBar::Instance().IsRunning()) return;
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::WaitBarEnd));
    PlayOnPlayer(n::kGuideProgressDoneClip);
    // The continuation is called while the closing clip plays. The step stays held for another 40
    // ticks so that RestorePose can bring back the default clip.
    Done();
    MainEvents()->AddListener(40, 1, ChannelListener(this, &ProgressActionStep::RestorePose));
}

void ProgressActionStep::RestorePose() {
    auto keep = shared_from_this();
    // Released before the clip is played, so that a missing player, which makes PlayOnPlayer
    // throw, does not leave the step held.
    Release();
    PlayOnPlayer(n::kGuideDefaultClip);
}

void ProgressActionStep::Cancel() {
    // A cancel before the bar has started is only remembered, and WaitBarStart calls this again
    // once the bar runs. A second cancel, or one after the start, goes straight on to the
    // clean-up.
    if (!Armed) {
        Armed = true;
        return;
    }
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::ApproachTarget));
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::WaitBarStart));
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::WaitBarEnd));
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::RestorePose));
    MainEvents()->RemoveListener(ChannelListener(this, &ProgressActionStep::ReissueMove));
    scene::ActionProgressBar::Instance().End(false, false);
    Release();
    // Done remembers that it has run, so a cancel during the closing clip does not continue the
    // sequence twice.
    if (OnDone) Done();
}

// ---------------------------------------------------------------- slide hint

void SlideHintStep::Run() {
    GuideCurrentSteps::runner = std::dynamic_pointer_cast<SlideHintStep>(shared_from_this());
    engine::GameObject* parent = IGuideWorld::Get().HintParent();
    if (!parent) throw std::invalid_argument("slide hint: no hint parent");
    View = ui::UIFactory::AddChildComponent<ui::CellGroupView>(parent, 0, 0, 0);
    View->SetPosition(1, 100, 0);
    View->SetTextureName(framework::AssetPaths::SimplePath(n::kGuideSlideHintImage));
    Keep();
    // The channel calls Fade kCalls times and then Finish, so the hint ends by itself.
    MainEvents()->AddListener(kInterval, kCalls, ChannelListener(this, &SlideHintStep::Fade),
                              framework::ActionCallback(this, &SlideHintStep::Finish));
}

void SlideHintStep::Fade() {
    // Until the view has built its picture there is nothing to colour.
    if (View && View->textureWidget) View->textureWidget->SetColor(1, 1, 1, Alpha);
    // The value grows even before there is a picture, so a picture that comes late joins the fade
    // partway.
    Alpha += kAlphaStep;
    if (Alpha < 1.0f || !View) return;
    Alpha = 0;
    // The sign of x tells which of the two places the hint is at: 1 leads to -50, and -50 back to
    // 1. Each place is shown for one full fade.
    if (View->transform()->localPosition().x > 0)
        View->SetPosition(-50, 100, 0);
    else
        View->SetPosition(1, 100, 0);
}

void SlideHintStep::Finish() {
    auto keep = shared_from_this();
    MainEvents()->RemoveListener(ChannelListener(this, &SlideHintStep::Fade));
    // View is cleared further down, so a second call ends here and the texture and the object are
    // not destroyed twice.
    if (!View) return;
    // Each load makes its own texture: it goes with the hint.
    if (engine::Texture* texture = View->GetWidgetValue()) engine::Object::Destroy(texture);
    engine::Object::Destroy(View->gameObject());
    View = {};
    Release();
    if (OnDone) Done();
}

// ---------------------------------------------------------------- drop spawn

DropSpawnStep::DropSpawnStep()
    : PointsA{{1972, 944}, {1960, 864}, {2062, 867}, {2082, 758}, {2190, 775}, {2372, 741}, {2278, 637}},
      PointsB{{3400, 1071}, {3261, 1141}, {3403, 1243}, {3120, 1230}, {3224, 1339}, {1935, 767}, {3414, 1436}} {}

// An alpha of exactly 1 is taken as a picture that has not begun to fade and is set to kFadeStart.
// After that it grows by kFadeStep until it is above 1, where it stays. A sum that landed exactly
// on 1 would start the fade again, so the constants must step past it.
float DropSpawnStep::NextAlpha(float alpha) {
    if (alpha > 1) return alpha;
    if (alpha == 1) return kFadeStart;
    return alpha + kFadeStep;
}

void DropSpawnStep::Start(int32_t set) {
    // Set 1 means the first list; any other number means the second.
    Points = set == 1 ? &PointsA : &PointsB;
    Keep();
    if (Record->Enabled) {
        Spawned.clear();
        // This also stops the effects that follow an entity, since EntityEffectStep::Follow checks
        // the flag.
        GuideFlags::Instance().GuideReady = true;
        MainEvents()->AddListener(kSpawnTicks, 0, ChannelListener(this, &DropSpawnStep::SpawnNext));
        // The fade has a fixed number of ticks, and its end releases the step. Spawning runs
        // beside it at its own pace and stops when the points are used up.
        MainEvents()->AddListener(1, kFadeTicks, ChannelListener(this, &DropSpawnStep::FadeIn),
                                  framework::ActionCallback(this, &DropSpawnStep::Release));
    } else {
        MainEvents()->AddListener(1, kClearTicks, ChannelListener(this, &DropSpawnStep::ClearSecondSet),
                                  framework::ActionCallback(this, &DropSpawnStep::Release));
    }
}

void DropSpawnStep::SpawnNext() {
    // One drop is made per call, and the callback removes itself after the last point.
    if (NextIndex >= int32_t(Points->size())) {
        MainEvents()->RemoveListener(ChannelListener(this, &DropSpawnStep::SpawnNext));
        return;
    }
    // The second set has its own base for ids, which lets ClearSecondSet work out the ids later
    // without a list of the drops.
    if (Points == &PointsB) BaseId = kSecondBase;
    const engine::Vector2 p = (*Points)[size_t(NextIndex)];
    auto data = std::make_shared<scene::DropItemData>();
    data->EntityId = BaseId + NextIndex;
    data->MapX = int32_t(p.x);
    data->MapY = int32_t(p.y);
    // Ids count from the base plus 0, while the names count from 1.
    data->ExtraText = std::string(n::kGuideDropNamePrefix) + std::to_string(NextIndex + 1);
    data->KindText = n::kGuideDropKindText;
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::CreateDropItem(data));
    if (!entity) throw std::invalid_argument("drop spawn: no drop item was made");
    entity->UpdateVisibility();
    Spawned.push_back(entity);
    ++NextIndex;
}

namespace {

// A drop's object: the root an entity keeps, else the drop's own model
// object (a drop builds no root of its own).
engine::Handle<engine::GameObject> DropObject(const scene::SceneEntity& drop) {
    if (auto root = drop.GetRootObject()) return root;
    return drop.GetGameObject();
}

}  // namespace

void DropSpawnStep::FadeIn() {
    for (size_t i = 0; i < Spawned.size(); ++i) {
        auto root = DropObject(*Spawned[i]);
        // A drop without an object ends the whole pass, so the drops after it wait too. A drop
        // that only lacks its picture is skipped alone further down.
        if (!root) return;
        // The drop's view: its item picture, once built.
        auto* drop = dynamic_cast<scene::DropItemEntity*>(Spawned[i].get());
        uikit::UIElement* element = drop ? drop->iconSprite.get() : nullptr;
        if (!element) continue;
        engine::Color c = element->GetColor();
        c.a = NextAlpha(c.a);
        element->SetColor(c);
    }
}

void DropSpawnStep::ClearSecondSet() {
    // Both lists have seven points, so the ids run from kSecondBase to kSecondBase + 6 whichever
    // set was chosen.
    for (size_t i = 0; i < Points->size(); ++i) {
        const int64_t id = kSecondBase + int64_t(i);
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(id));
        // A drop whose object has not been built yet is left for a later tick; the pass is
        // repeated kClearTicks times.
        if (entity && DropObject(*entity)) ui::EntityRegistry::Remove(id);
    }
}

// ---------------------------------------------------------------- guided animation

void GuideAnimationStep::Start() {
    // Both legs use one glide with one record. This is the first leg, and OnFirstLegDone changes
    // the target for the second.
    auto record = std::make_shared<Module96Params>();
    record->Position = engine::Vector3(kFirstX, kFirstY, 0);
    record->Value = kStepSize;
    record->EntityId = Source->EntityId;
    Glide = std::make_shared<EntityGlideStep>();
    Glide->Record = record;
    // The handler holds this step, and the step holds the glide. That circle keeps both alive
    // between the ticks and is broken by clearing the handler, in OnSecondLegDone or when a leg
    // fails to start.
    Glide->OnDone = [self = std::static_pointer_cast<GuideAnimationStep>(shared_from_this())](engine::GameObject* o) {
        self->OnFirstLegDone(o);
    };
    StartLeg();
    // From here the glide runs on by itself: a failure below still leaves
    // the two legs and the final placement to come.
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(Source->EntityId));
    if (!entity || !entity->GetRootObject())
        throw std::invalid_argument("guided animation: no entity " + std::to_string(Source->EntityId));
    // The clip is on the entity's loaded model when its root has none.
    engine::Animation* animation = EntityAnimation(*entity);
    if (!animation) throw std::invalid_argument("guided animation: no animation on the entity");
    animation->Play(n::kGuideAnimClip);
    auto* player = GuidePlayer();
    if (!player || !player->GetData()) throw std::invalid_argument("guided animation: no own character");
    // When the guided entity is the own character, the final point is also announced through the
    // facade.
    if (player->GetData()->EntityId == record->EntityId)
        framework::Send(framework::AppFacade::Instance(), HubNote::Msg0377, engine::Vector2(kFinalX, kFinalY));
}

void GuideAnimationStep::OnFirstLegDone(engine::GameObject*) {
    // The glide calls a copy of its handler, so the handler can be replaced here while it is
    // running. Start then reads the entity's present place as the origin of the second leg.
    Glide->Record->Position = engine::Vector3(kFinalX, kFinalY, 0);
    Glide->OnDone = [self = std::static_pointer_cast<GuideAnimationStep>(shared_from_this())](engine::GameObject* o) {
        self->OnSecondLegDone(o);
    };
    StartLeg();
}

void GuideAnimationStep::StartLeg() {
    try {
        Glide->Start();
    } catch (...) {
        // The glide's handler holds this step: a leg that does not start
        // (the entity has gone) never calls it, so it lets go of the step
        // and neither is kept for ever.
        Glide->OnDone = nullptr;
        throw;
    }
}

void GuideAnimationStep::OnSecondLegDone(engine::GameObject*) {
    // The glide's handler held the step: it goes with it.
    auto keep = shared_from_this();
    Glide->OnDone = nullptr;
    if (OnDone) Done();
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(Source->EntityId));
    if (!entity) throw std::invalid_argument("guided animation: the entity is gone");
    // The glide can stop a little short, because its number of steps is cut to a whole number.
    // This puts the entity exactly on the final point.
    entity->SetMapPosition(kFinalX, kFinalY);
}

// ---------------------------------------------------------------- actor filter

std::shared_ptr<scene::ActorEntity> ActorFilterStep::FindActorByExtraText(const std::string& text) {
    // Compares the extra text alone, unlike WaitActorPointsStep::FindActor, which accepts the
    // config key too. The first match is returned.
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity);
        if (actor && actor->GetData() && ExtraTextOf(*actor->GetData()) == text) return actor;
    }
    return nullptr;
}

void ActorFilterStep::RefreshAll() {
    for (const auto& [key, entity] : ui::EntityRegistry::All())
        if (auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity)) actor->UpdateVisibility();
}

void ActorFilterStep::Run() {
    if (Record->Enabled) {
        RefreshAll();
        // An empty filter is not the same as no filter: reset removes it, while the other branch
        // below creates a list and fills it.
        ui::EntityRegistry::updateFilter.reset();
        Apply();
        return;
    }
    // A reference to the registry's own filter, so the list stays in force after this step has
    // ended, until a record with Enabled set removes it.
    std::optional<std::vector<int64_t>>& shownIds = ui::EntityRegistry::updateFilter;
    // Starts with a fresh list, so ids from an earlier filter do not stay visible. The recorded
    // entity, the own character and a character named by the record are then added.
    shownIds.emplace();
    shownIds->push_back(Record->EntityId);
    if (auto* player = GuidePlayer(); player && player->GetData()) shownIds->push_back(player->GetData()->EntityId);
    if (Record->Name)
        if (auto actor = FindActorByExtraText(*Record->Name)) shownIds->push_back(actor->GetData()->EntityId);
    Apply();
}

void ActorFilterStep::Apply() {
    for (const auto& [key, entity] : ui::EntityRegistry::All()) {
        auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(entity);
        if (!actor) continue;
        auto root = actor->GetRootObject();
        if (!root) continue;
        // Characters with the guide's scene models keep their present state in both directions.
        if (actor->GetModelFolder() == n::kGuideSceneModelFolder) continue;
        if (Record->Enabled) {
            root->SetActive(true);
            if (engine::Animation* animation = EntityAnimation(*actor)) animation->Play(kDefaultClip);
            continue;
        }
        const int64_t id = actor->GetData() ? actor->GetData()->EntityId : 0;
        const auto& shownIds = ui::EntityRegistry::updateFilter;
        // Without a filter this is false, but Run has always filled the list before it comes here
        // with Enabled unset.
        const bool shown = shownIds && std::find(shownIds->begin(), shownIds->end(), id) != shownIds->end();
        root->SetActive(shown);
    }
}

// ---------------------------------------------------------------- entity glide

void EntityGlideStep::Start() {
    // Checked here because GlideTicks divides by the speed without a test of its own.
    if (Record->Value <= 0) throw std::invalid_argument("entity glide: speed " + std::to_string(Record->Value));
    Entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(Record->EntityId));
    if (!Entity || !Entity->GetRootObject())
        throw std::invalid_argument("entity glide: no entity " + std::to_string(Record->EntityId));
    // The origin is the place of the root object, with z as the second map coordinate. The step
    // can therefore be started again for another leg from wherever the entity is.
    const engine::Vector3 p = Entity->GetRootObject()->transform()->localPosition();
    Current = Origin = engine::Vector2(p.x, p.z);
    Steps = CameraPanStep::GlideTicks(Origin, engine::Vector2(Record->Position.x, Record->Position.y), Record->Value);
    // Less than one tick's travel: a count of 0 would never end; done now.
    if (int32_t(Steps) == 0) {
        Finish();
        return;
    }
    Keep();
    MainEvents()->AddListener(1, int32_t(Steps), ChannelListener(this, &EntityGlideStep::Advance),
                              framework::ActionCallback(this, &EntityGlideStep::Finish));
}

void EntityGlideStep::Advance() {
    Current.x += (Record->Position.x - Origin.x) / Steps;
    Current.y += (Record->Position.y - Origin.y) / Steps;
    // The logical position and the root object are moved together, so distance checks and the
    // picture agree during the glide.
    Entity->position = Current;
    if (auto root = Entity->GetRootObject())
        root->transform()->SetLocalPosition(engine::Vector3(Current.x, 0, Current.y));
    if (Entity.get() == GuidePlayer() && Record->TrackView) GuidePlayer()->UpdateCamera();
}

void EntityGlideStep::Finish() {
    auto keep = shared_from_this();
    Release();
    if (Entity->GetData()) {
        // The data takes whole units while position keeps the fraction: 3120.7 is stored as 3120.
        Entity->GetData()->MapX = int32_t(Current.x);
        Entity->GetData()->MapY = int32_t(Current.y);
    }
    Entity->position = Current;
    // For the own character the camera is brought up to date at the end even if the record did not
    // ask to track the glide.
    if (Entity.get() == GuidePlayer()) GuidePlayer()->UpdateCamera();
    // The handler is called directly and not through Done, which works once per step.
    // GuideAnimationStep starts the same glide twice and needs a call after each leg.
    if (OnDone) {
        // Started again later, the step continues again.
        auto handler = OnDone;
        handler(nullptr);
    }
}

}  // namespace features
