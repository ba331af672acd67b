/*
 * Plays a staged scene with two models, and separately hangs an animated attachment on a scene
 * entity's object; one class serves both uses. In the scene use, Start loads a stage, the stage's
 * arrival hides three named objects and requests a prop and both models, and each arriving model
 * registers timed steps on the main event channel until End tears it all down. In the entity use,
 * GetOrCreate yields the instance for an id, Load fetches the attachment or just a preload, and
 * Remove undoes it. Shared ownership sits in `running` for the first use and in `table` for the
 * second. Loads finish at their own time, so the callbacks that create objects first check that
 * the result is still wanted.
 */
#include "features/module95/Module95Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module95/Module95Names.h"
#include "features/module96/Module96State.h"
#include "framework/channels/EventChannel.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ModelAnimator.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AssetPaths;
using framework::ChannelListener;
using framework::LoadStatusCallback;
using framework::ResourceLoader;

constexpr int32_t kPriority = 2;
constexpr int32_t kIdleState = 0, kWalkState = 2, kMode = 1;
constexpr int32_t kKindPreload = 1, kKindAttach = 2;
// Local x positions and the turn in degrees. Model A starts at -30 and is later placed at -40,
// model B goes from 75 to 80, and the two turn by the same angle in opposite directions, 90 and
// -90.
constexpr float kModelAStartX = -30, kModelBStartX = 75, kModelAPlaceX = -40, kModelBPlaceX = 80, kTurnAngle = 90;

std::shared_ptr<framework::EventChannel> Main() { return framework::EventChannels::Get(framework::kMainChannelName); }

// Call this after SetParent: the values are local, so they count from whichever anchor or stage
// the object now hangs under.
void Reset(engine::GameObject* go, const Vector3& position) {
    engine::Transform* t = go->transform();
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(position);
}

// A load callback that keeps the scene alive until its load has come in, so
// that a load which arrives after the end still gives its bundle back.
framework::LoadCallback Holding(const std::shared_ptr<Module95Scene>& scene,
                                void (Module95Scene::*method)(framework::LoadParam&)) {
    // The lambda holds its own copy of the shared pointer, which is what keeps the scene alive
    // while the load is pending.
    return framework::LoadCallback([scene, method](framework::LoadParam& loaded) { ((*scene).*method)(loaded); });
}

// A null animator is skipped, but callers also test the model first, because End empties the model
// handles and leaves the animators in place.
void SetAnimator(const std::unique_ptr<ui::ModelAnimator>& animator, int32_t state) {
    if (animator) animator->SetState(state, kMode, false);
}

}  // namespace

Module95Scene::Module95Scene() = default;
Module95Scene::~Module95Scene() = default;

std::string Module95Scene::StagePath() {
    return AssetPaths::BundlePath(n::kModule95StageBundle, n::kModule95StageFolder);
}
std::string Module95Scene::PropPath() {
    return AssetPaths::BundlePath(n::kModule95PropBundle, n::kModule95ModelFolder);
}
std::string Module95Scene::ModelAPath() {
    // The model name is read from Module96State here and again in OnModelALoaded as the asset
    // name, so it has to stay the same between request and arrival.
    return AssetPaths::BundlePath(Module96State::ModelName(), n::kModule95ModelFolder);
}
std::string Module95Scene::ModelBPath() { return AssetPaths::BundlePath(n::kModule95ModelB, n::kModule95ModelFolder); }
std::string Module95Scene::AttachmentPath() {
    return AssetPaths::BundlePath(n::kModule95AttachmentBundle, n::kModule95AttachmentFolder);
}
std::string Module95Scene::PreloadPath() {
    return AssetPaths::BundlePath(n::kModule95PreloadBundle, n::kModule95ModelFolder);
}

// ================================================================ scene use

void Module95Scene::Start(std::shared_ptr<Module95Scene> scene, std::shared_ptr<net::Msg0707> record) {
    // One scene plays at a time: a second Start returns before it touches SceneRecord, so the
    // playing scene keeps its record.
    if (running || !scene) return;
    Module96State::SceneRecord = std::move(record);
    // Set before the load is requested, since the load's callbacks act only while the scene counts
    // as running.
    running = scene;
    ResourceLoader::Instance().LoadBundle(StagePath(), Holding(scene, &Module95Scene::OnStageLoaded), {},
                                          LoadStatusCallback(scene, &Module95Scene::OnStageFailed), {}, kPriority);
}

void Module95Scene::OnStageFailed(framework::LoadRequest&) {
    engine::Debug::LogWarning("Module95: no stage at " + StagePath());
    if (IsRunning()) End();
}

void Module95Scene::OnStageLoaded(framework::LoadParam& loaded) {
    // A stage that arrives after the end is given back unused.
    if (!IsRunning() || stage) {
        ResourceLoader::Instance().Release(loaded.path);
        return;
    }
    engine::Handle<engine::GameObject>* hidden[3] = {&hiddenA, &hiddenB, &hiddenC};
    const char* hiddenNames[3] = {n::kModule95HiddenA, n::kModule95HiddenB, n::kModule95HiddenC};
    // Whatever is found is remembered in the handles, because End switches exactly these objects
    // on again. A name that finds nothing leaves an empty handle and is passed over both times.
    for (int i = 0; i < 3; ++i) {
        *hidden[i] = engine::GameObject::Find(hiddenNames[i]);
        if (*hidden[i]) (*hidden[i])->SetActive(false);
    }
    stage = scene::InstantiateAsset(loaded.bundle, n::kModule95StageBundle);
    ResourceLoader::Instance().Release(loaded.path);
    if (!stage) return;
    stage->transform()->SetParent(nullptr, false);
    stage->transform()->SetLocalScale(Vector3(1, 1, 1));
    stage->transform()->SetLocalPosition(Vector3(0, 0, 0));
    scene::GameObjectUtil::RefreshShaders(stage->transform(), false);
    if (engine::Transform* light = stage->transform()->Find(n::kModule95LightPath))
        if (auto box = light->gameObject()->GetComponent<engine::BoxCollider>()) engine::Object::Destroy(box.get());
    auto self = shared_from_this();
    auto& loader = ResourceLoader::Instance();
    // The three loads are independent and may arrive in any order. All of them are requested only
    // now because their objects are parented under the stage.
    loader.LoadBundle(PropPath(), Holding(self, &Module95Scene::OnPropLoaded), {}, {}, {}, kPriority);
    loader.LoadBundle(ModelAPath(), Holding(self, &Module95Scene::OnModelALoaded), {}, {}, {}, kPriority);
    loader.LoadBundle(ModelBPath(), Holding(self, &Module95Scene::OnModelBLoaded), {}, {}, {}, kPriority);
}

void Module95Scene::OnPropLoaded(framework::LoadParam& loaded) {
    // Stays empty when the scene has ended or has no stage, so the bundle is given back on every
    // path before the early return.
    engine::Handle<engine::GameObject> prop;
    if (IsRunning() && stage) prop = scene::InstantiateAsset(loaded.bundle, n::kModule95PropBundle);
    ResourceLoader::Instance().Release(loaded.path);
    if (!prop) return;
    engine::Transform* anchor = stage->transform()->Find(n::kModule95PropAnchor);
    prop->transform()->SetParent(anchor ? anchor : stage->transform(), false);
    Reset(prop.get(), Vector3(0, 0, 0));
    // Has an effect only if model A arrived before the prop; it then changes from the walk state
    // to idle. With the prop first, model A starts walking when it loads.
    if (modelA) ui::ModelAnimator(modelA.get()).SetState(kIdleState, kMode, false);
}

// Shared by both models: `field` is filled only while the scene runs and has a stage, and the
// bundle is released either way. Callers must test `field` afterwards, as an empty one means there
// is nothing to animate or schedule. A missing anchor falls back to the stage's own transform.
void Module95Scene::PlaceModel(engine::Handle<engine::GameObject>& field, framework::LoadParam& loaded,
                               const std::string& name, float x) {
    if (IsRunning() && stage) field = scene::InstantiateAsset(loaded.bundle, name);
    ResourceLoader::Instance().Release(loaded.path);
    if (!field) return;
    engine::Transform* anchor = stage->transform()->Find(n::kModule95ModelAnchor);
    field->transform()->SetParent(anchor ? anchor : stage->transform(), false);
    Reset(field.get(), Vector3(x, 0, 0));
}

void Module95Scene::OnModelALoaded(framework::LoadParam& loaded) {
    PlaceModel(modelA, loaded, Module96State::ModelName(), kModelAStartX);
    if (!modelA) return;
    auto relay = modelA->AddComponent<scene::ActorAnimationEvents>();
    // The relay component on the model calls back into the scene, which puts that model into its
    // idle state.
    relay->callback = engine::Callback<void()>(shared_from_this(), &Module95Scene::IdleA);
    animatorA = std::make_unique<ui::ModelAnimator>(modelA.get());
    animatorA->SetState(kWalkState, kMode, false);
    auto main = Main();
    auto self = shared_from_this();
    // Three one-shot steps: walk, begin the turn, then the final placing. They are registered only
    // once the model exists, and each must also be in End's removal list.
    main->AddListener(kMoveTick, 1, ChannelListener(self, &Module95Scene::MoveA));
    main->AddListener(kTurnTick, 1, ChannelListener(self, &Module95Scene::BeginTurn));
    main->AddListener(kPlaceTick, 1, ChannelListener(self, &Module95Scene::PlaceA));
}

void Module95Scene::OnModelBLoaded(framework::LoadParam& loaded) {
    PlaceModel(modelB, loaded, n::kModule95ModelB, kModelBStartX);
    if (!modelB) return;
    auto relay = modelB->AddComponent<scene::ActorAnimationEvents>();
    relay->callback = engine::Callback<void()>(shared_from_this(), &Module95Scene::IdleB);
    animatorB = std::make_unique<ui::ModelAnimator>(modelB.get());
    animatorB->SetState(kWalkState, kMode, false);
    auto main = Main();
    auto self = shared_from_this();
    // Model B registers no turn of its own; BeginTurn, registered with model A, starts the turning
    // of both.
    main->AddListener(kMoveTick, 1, ChannelListener(self, &Module95Scene::MoveB));
    main->AddListener(kPlaceTick, 1, ChannelListener(self, &Module95Scene::PlaceB));
}

void Module95Scene::MoveA() {
    if (modelA) SetAnimator(animatorA, kWalkState);
}
void Module95Scene::MoveB() {
    if (modelB) SetAnimator(animatorB, kWalkState);
}

void Module95Scene::BeginTurn() {
    auto main = Main();
    auto self = shared_from_this();
    // Unlike the one-shot steps, these repeat kTurnTicks times at an interval of 1, each call
    // advancing its model's turn a little.
    main->AddListener(1, kTurnTicks, ChannelListener(self, &Module95Scene::TurnA));
    main->AddListener(1, kTurnTicks, ChannelListener(self, &Module95Scene::TurnB));
}

// Sets the angle from the number of calls so far instead of adding to the current rotation, so
// rounding does not build up. Halfway to kTurnFullAt, t is 0.5 and model A stands at 45 degrees,
// model B at -45; past kTurnFullAt the clamp holds the full angle. The count advances even without
// a model, so one that loads late joins at the current angle.
void Module95Scene::Turn(engine::GameObject* model, int32_t& count, float angle) {
    ++count;
    if (!model) return;
    const float t = std::clamp(float(count) / float(kTurnFullAt), 0.0f, 1.0f);
    model->transform()->SetLocalEulerAngles(Vector3(0, angle * t, 0));
}

void Module95Scene::TurnA() { Turn(modelA.get(), turnCountA, kTurnAngle); }
void Module95Scene::TurnB() { Turn(modelB.get(), turnCountB, -kTurnAngle); }

// Sets the end position and the full angle outright, so the result does not depend on how many
// turn steps have run.
void Module95Scene::PlaceA() {
    if (!modelA) return;
    SetAnimator(animatorA, kWalkState);
    modelA->transform()->SetLocalPosition(Vector3(kModelAPlaceX, 0, 0));
    modelA->transform()->SetLocalEulerAngles(Vector3(0, kTurnAngle, 0));
}

void Module95Scene::PlaceB() {
    if (!modelB) return;
    SetAnimator(animatorB, kWalkState);
    modelB->transform()->SetLocalPosition(Vector3(kModelBPlaceX, 0, 0));
    modelB->transform()->SetLocalEulerAngles(Vector3(0, -kTurnAngle, 0));
}

void Module95Scene::IdleA() {
    if (modelA) SetAnimator(animatorA, kIdleState);
}
void Module95Scene::IdleB() {
    if (modelB) SetAnimator(animatorB, kIdleState);
}

void Module95Scene::End() {
    // Kept alive until the end step is done.
    auto self = shared_from_this();
    // Clears the slot only if it holds this scene, so ending one scene cannot stop another. This
    // may drop the last outside reference, hence `self` above.
    if (running.get() == this) running.reset();
    // The prop and both models hang under the stage and are destroyed with it, so their handles
    // only need emptying.
    if (stage) engine::Object::Destroy(stage.get());
    stage = {};
    modelA = {};
    modelB = {};
    for (auto* hidden : {&hiddenA, &hiddenB, &hiddenC})
        if (*hidden) (*hidden)->SetActive(true);
    hiddenA = hiddenB = hiddenC = {};
    // Every timed step of this scene goes, the one-shot moves and placings
    // included: none of them runs against a destroyed model.
    auto main = Main();
    // Each listener is rebuilt from the same object and method it was added with, which is how the
    // channel finds it. A new timed step has to be added to this list.
    for (auto step : {&Module95Scene::MoveA, &Module95Scene::MoveB, &Module95Scene::BeginTurn, &Module95Scene::TurnA,
                      &Module95Scene::TurnB, &Module95Scene::PlaceA, &Module95Scene::PlaceB})
        main->RemoveListener(ChannelListener(self, step));
}

// ================================================================ entity use

std::shared_ptr<Module95Scene> Module95Scene::GetOrCreate(int64_t id) {
    auto found = table.find(id);
    if (found != table.end()) return found->second;
    auto made = std::make_shared<Module95Scene>();
    made->entityId = id;
    table[id] = made;
    return made;
}

// Kind 2 loads the attachment and, once that is in place, the preload; kind 1 loads only the
// preload; other values load nothing. With an attachment already present only `kind` changes. An
// id without a scene entity or root object ends the call quietly.
void Module95Scene::Load(int32_t value) {
    kind = value;
    if (attachment) return;
    auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
    if (!entity) return;
    engine::Handle<engine::GameObject> root = entity->GetRootObject();
    if (!root) return;
    entityObject = root;
    auto self = shared_from_this();
    if (kind == kKindAttach)
        ResourceLoader::Instance().LoadBundle(AttachmentPath(), Holding(self, &Module95Scene::OnAttachmentLoaded), {},
                                              {}, {}, kPriority);
    else if (kind == kKindPreload)
        ResourceLoader::Instance().LoadBundle(PreloadPath(), Holding(self, &Module95Scene::OnPreloaded), {}, {}, {},
                                              kPriority);
}

void Module95Scene::OnAttachmentLoaded(framework::LoadParam& loaded) {
    engine::Handle<engine::GameObject> copy;
    // One attachment at a time, on a living entity object.
    if (!attachment && entityObject) copy = scene::InstantiateAsset(loaded.bundle, n::kModule95AttachmentBundle);
    ResourceLoader::Instance().Release(loaded.path);
    if (!copy) return;
    attachment = copy;
    attachment->transform()->SetParent(entityObject->transform(), false);
    Reset(attachment.get(), Vector3(0, 0, 0));
    if (auto animation = attachment->GetComponent<engine::Animation>()) animation->Play(n::kModule95AttachmentClip);
    scene::GameObjectUtil::RefreshShaders(attachment->transform(), false);
    ResourceLoader::Instance().LoadBundle(PreloadPath(), Holding(shared_from_this(), &Module95Scene::OnPreloaded), {},
                                          {}, {}, kPriority);
}

void Module95Scene::OnPreloaded(framework::LoadParam&) {}

// Switches at most the first two children of the entity's object: with five children, indices 0
// and 1; with one, just index 0. Passing true also destroys the attachment, so showing the
// children again ends the attachment's use.
void Module95Scene::SetChildrenActive(bool active) {
    if (entityObject) {
        engine::Transform* t = entityObject->transform();
        for (int i = 0; i < 2 && i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(active);
    }
    if (active && attachment) {
        engine::Object::Destroy(attachment.get());
        attachment = {};
    }
}

void Module95Scene::Remove() {
    // Erasing the table entry may release the last reference, so this one keeps the object valid
    // until the method returns. The children are restored and the attachment destroyed before
    // that.
    auto self = shared_from_this();
    SetChildrenActive(true);
    table.erase(entityId);
}

// ================================================================ mirror

void AnimationMirror::Update() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    auto theirs = parent->gameObject()->GetComponent<engine::Animation>();
    auto mine = gameObject()->GetComponent<engine::Animation>();
    if (!theirs || !mine) return;
    for (const char* clip : {n::kModule95FirstClip, n::kModule95AttachmentClip}) {
        if (!theirs->IsPlaying(clip)) continue;
        if (!mine->IsPlaying(clip)) mine->Play(clip);
        return;
    }
}

void RegisterModule95Scene() { engine::Class<AnimationMirror>("AnimationMirror").Base<engine::MonoBehaviour>(); }

}  // namespace features
