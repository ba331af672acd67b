/*
 * Plays scene effects: an effect clones a shared template, shows the clone by its subclass's
 * placement rules and hands itself to the registry's Recycle when it stops. Init finds the
 * template or starts its load; a Play that comes before the clone exists is stored by BeginPlay
 * and replayed from OnTemplateLoaded. Listeners on the scene channel, counted in ticks, end timed
 * effects, move projectiles and watch animations, so a Stop removes those that drive the play
 * before recycling. Map positions are 2D: x and y become scene x and z, at height 0.
 */
#include "scene/effects/SceneEffect.h"

#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"

namespace scene {

namespace {

// The main scene's answers; none outside a game scene (logged once), where
// the effects only play what needs nothing of it.
IEffectHost* EffectHost() { return engine::Service<IEffectHost>::Get(); }

// Converts a delay to ticks at 30 per unit: 0.5 gives 15.
int32_t DelayTicks(float delay) { return engine::CheckedInt<int32_t>(delay * 30, "scene effect", "delay"); }

// Null when there is no model, so a caller that passes the result to SetParent gets no parent.
engine::Transform* ChildOf(const engine::Handle<engine::GameObject>& model, const std::string& path) {
    return model ? model->transform()->Find(path) : nullptr;
}

}  // namespace

const engine::Quaternion SceneEffect::kTilt = FacingRotations::kRootTilt;

// The right-hand factor applies first: the model is tilted, then turned about y by the negated
// angle.
engine::Quaternion SceneEffect::Facing(float angle) { return engine::Quaternion::Euler(0, -angle, 0) * kTilt; }

SceneEffect::SceneEffect(std::string k) : key(std::move(k)) {}

// A template still alive in the registry is cloned at once; an empty or dead handle counts as
// missing and starts a load.
void SceneEffect::Init() {
    auto& templates = SceneEffectRegistry::Instance().templates;
    auto it = templates.find(key);
    if (it != templates.end() && it->second) {
        InstantiateTemplate(it->second);
        ReplayPending();
    } else {
        LoadTemplate();
    }
    ReadConfiguration();
}

// The clone stays inactive until a Play has placed it, so it does not appear at the template's
// position.
bool SceneEffect::InstantiateTemplate(const engine::Handle<engine::GameObject>& made) {
    instance = engine::Object::Instantiate(made);
    if (!instance) return false;
    instance->SetActive(false);
    GameObjectUtil::RefreshShaders(instance->transform(), false);
    return true;
}

// Overrides only the settings the table names for this key; an absent entry keeps the value the
// effect already has.
void SceneEffect::ReadConfiguration() {
    auto table = framework::ConfigTables::Instance().Get(names::kEffectTable);
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), key);
    if (!node || !node->IsObject()) return;
    if (ui::ConfigPath::GetNode(node, names::kEffectDurationKey))
        lifeTicks = ui::ConfigPath::GetInt(node, names::kEffectDurationKey);
    // Presence alone turns this on; the value stored under the key is not read.
    if (ui::ConfigPath::GetNode(node, names::kEffectFacingKey)) faceOwner = true;
    if (ui::ConfigPath::GetNode(node, names::kEffectAttachKey))
        attachMode = ui::ConfigPath::GetInt(node, names::kEffectAttachKey);
    if (ui::ConfigPath::GetNode(node, names::kEffectChildKey))
        childPath = ui::ConfigPath::GetString(node, names::kEffectChildKey);
}

std::string SceneEffect::BundlePath() const { return framework::AssetPaths::BundlePath(key, names::kEffectFolder); }

void SceneEffect::LoadTemplate() {
    framework::ResourceLoader::Instance().LoadBundle(BundlePath(),
                                                     framework::LoadCallback(this, &SceneEffect::OnTemplateLoaded));
}

// Turns the loaded bundle into the shared template, clones this effect's own instance from it and
// replays a waiting Play. A bundle that is null or holds no usable prefab of this name ends in the
// warning and leaves the effect without an instance.
void SceneEffect::OnTemplateLoaded(framework::LoadParam& asset) {
    auto& templates = SceneEffectRegistry::Instance().templates;
    auto it = templates.find(key);
    // Another effect with the same key may have filled the slot while this load ran; its template
    // is then used and the bundle is not read again.
    if (it == templates.end() || !it->second) {
        engine::Handle<engine::GameObject> made;
        if (asset.bundle) {
            engine::Handle<engine::Object> prefab = asset.bundle->LoadAsset(key);
            if (auto* model = dynamic_cast<engine::ModelAsset*>(prefab.get()))
                made = model->Instantiate();
            else if (auto* go = dynamic_cast<engine::GameObject*>(prefab.get()))
                made = engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
        }
        if (!made) {
            engine::Debug::LogWarning("scene effect " + key + ": the bundle holds no prefab of that name");
            return;
        }
        // The template is itself a scene object, so it has to stay hidden while the registry keeps
        // it for cloning.
        made->SetActive(false);
        templates[key] = made;
    }
    if (!InstantiateTemplate(templates[key])) return;
    ReplayPending();
    // Comes after the replay, since a Play may still take objects out of the bundle.
    if (!KeepsBundle()) framework::ResourceLoader::Instance().Release(BundlePath());
}

// Passes copies of the stored arguments back through Play. BeginPlay now finds an instance and
// clears playPending, so the replay happens once.
void SceneEffect::ReplayPending() {
    if (playPending) Play(owner, target, scale, delay);
}

// The part of stopping that the subclasses share: drops the references to owner and target and
// hides the instance. It removes no listeners and does not recycle; the overrides do that.
void SceneEffect::Stop() {
    // A newer effect may have taken the owner's slot since, and that one must stay registered.
    if (owner && owner->currentEffect == this) owner->currentEffect = nullptr;
    owner = nullptr;
    target = std::monostate{};
    if (instance) {
        // Unparented so that the instance does not go with the entity it hung under and can be
        // shown again.
        instance->transform()->SetParent(nullptr);
        instance->SetActive(false);
    }
}

// Stores the arguments and tells whether the effect can be shown now. On false the instance is
// null and the caller must return at once; only the latest arguments are kept, so a second early
// Play replaces the first.
bool SceneEffect::BeginPlay(std::shared_ptr<SceneEntity> o, EffectTarget t, float s) {
    owner = std::move(o);
    target = std::move(t);
    scale = s;
    playPending = !instance;
    return !playPending;
}

// Needs an instance, so call it only after BeginPlay returned true. Activation comes last, when
// rotation, place and scale are already set.
void SceneEffect::ShowAt(const engine::Quaternion& rotation, const engine::Vector3& localPosition) {
    engine::Transform* tr = instance->transform();
    tr->SetRotation(rotation);
    tr->SetLocalPosition(localPosition);
    tr->SetLocalScale(engine::Vector3(scale, scale, scale));
    instance->SetActive(true);
}

// Common end of effects that use AddLifetime. The qualified call runs just the base part, and the
// listener goes before recycling so that an old timer cannot cut short the next use.
void SceneEffect::StopTimed() {
    SceneEffect::Stop();
    RemoveLifetime();
    SceneEffectRegistry::Instance().Recycle(*this);
}

// The same rotation as Facing(90), for effects that ignore where the owner looks.
engine::Quaternion SceneEffect::Unturned() { return engine::Quaternion::Euler(0, -90, 0) * kTilt; }

void SceneEffect::AddLifetime(int32_t ticks) {
    SceneChannel()->AddListener(ticks, 0, framework::ChannelListener(this, &SceneEffect::Stop));
}

// The listener is matched by object and method, so this also removes Stop listeners added directly
// with &SceneEffect::Stop.
void SceneEffect::RemoveLifetime() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &SceneEffect::Stop));
}

// Null when the target is a point, an anchor object or nothing. The pointer is borrowed from
// target, and Stop clears target, so do not use it after a Stop.
SceneEntity* SceneEffect::TargetEntity() const {
    const auto* e = std::get_if<std::shared_ptr<SceneEntity>>(&target);
    return e ? e->get() : nullptr;
}

const engine::Vector2* SceneEffect::TargetPoint() const { return std::get_if<engine::Vector2>(&target); }

// ------------------------------------------------------------------ attached

void AttachedEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float d) {
    // Stored before BeginPlay can return, because ReplayPending reads the delay from this member.
    delay = d;
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    // There is nothing to attach to or stand on without a root object, so the effect ends instead
    // of showing.
    if (!owner || !owner->rootObject) {
        Stop();
        return;
    }
    engine::Transform* tr = instance->transform();
    if (attachMode != 0) {
        // The parent is the first that applies: the anchor object given as target, the configured
        // child of the owner's model, the owner's root.
        if (const auto* anchor = std::get_if<engine::Handle<engine::GameObject>>(&target); anchor && *anchor)
            tr->SetParent((*anchor)->transform(), false);
        else if (childPath)
            tr->SetParent(ChildOf(owner->modelObject, *childPath), false);
        else
            tr->SetParent(owner->rootObject->transform(), false);
        tr->SetLocalPosition(engine::Vector3(0, 0, 0));
        tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        // Mode 2 lets the owner detach the instance through this callback; Detach only unparents
        // it, and the effect plays on until its Stop.
        if (attachMode == 2) owner->detachCallback = framework::GameDelegate(this, &AttachedEffect::Detach);
    } else {
        // Mode 0 copies the owner's place once, so the effect does not follow when the owner
        // moves.
        tr->SetRotation(Facing(float(owner->GetDirection())));
        tr->SetLocalPosition(owner->rootObject->transform()->localPosition());
    }
    tr->SetLocalScale(engine::Vector3(1, 1, 1));
    instance->SetActive(true);
    // With lifeTicks 40 and delay 0.5 the stop comes after 40 + 15 = 55 ticks. Below 1 no timer is
    // set and the effect stays until something else stops it.
    if (lifeTicks >= 1) AddLifetime(lifeTicks + DelayTicks(delay));
    owner->currentEffect = this;
}

void AttachedEffect::Detach() {
    if (instance) instance->transform()->SetParent(nullptr);
}

void AttachedEffect::Stop() { StopTimed(); }

// ------------------------------------------------------------------ target root

void TargetRootEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float) {
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    if (SceneEntity* entity = TargetEntity()) {
        if (!entity->rootObject) {
            Stop();
            return;
        }
        ShowAt(Unturned(), entity->rootObject->transform()->localPosition());
    }
    // Also set when the target is no entity and nothing was shown, so that the effect still ends
    // and is recycled.
    AddLifetime(lifeTicks);
}

void TargetRootEffect::Stop() { StopTimed(); }

// ------------------------------------------------------------------ anchored

void AnchoredEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float) {
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    // A target entity is required even when the anchor is the owner; without one nothing is shown
    // and only the lifetime runs.
    if (SceneEntity* entity = TargetEntity()) {
        // Selector 0 anchors to the owner, any other value to the target. The owner can be null
        // here.
        SceneEntity* anchor = anchorSelector == 0 ? owner.get() : entity;
        const engine::Quaternion rotation = faceOwner && owner ? Facing(float(owner->GetDirection())) : Unturned();
        engine::Transform* tr = instance->transform();
        if (!anchor) {
            engine::Debug::Log("scene effect " + key + ": no anchor entity");
        } else if (attachMode == 1) {
            if (childPath)
                tr->SetParent(ChildOf(anchor->modelObject, *childPath), false);
            else if (anchor->rootObject)
                tr->SetParent(anchor->rootObject->transform(), false);
            else
                engine::Debug::Log("scene effect " + key + ": the anchor has no root object");
            tr->SetLocalPosition(engine::Vector3(0, 0, 0));
        } else {
            // Other modes leave the instance unparented at the anchor's current map position, so
            // it does not follow.
            tr->SetLocalPosition(engine::Vector3(anchor->position.x, 0, anchor->position.y));
        }
        // Set after parenting: this is the world rotation, so the anchor's own turn does not add
        // to it.
        tr->SetRotation(rotation);
        tr->SetLocalScale(engine::Vector3(scale, scale, scale));
        instance->SetActive(true);
    }
    AddLifetime(lifeTicks);
}

void AnchoredEffect::Stop() { StopTimed(); }

// ------------------------------------------------------------------ located

void LocatedEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float d) {
    delay = d;
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    engine::Vector2 p;
    // Selector 0 takes the owner's position; otherwise the target entity's, and pointRecord when
    // the target is no entity.
    if (positionSelector == 0) {
        if (!owner) return;
        p = owner->position;
    } else if (SceneEntity* entity = TargetEntity()) {
        p = entity->position;
    } else {
        p = engine::Vector2(pointRecord.x, pointRecord.y);
    }
    const engine::Quaternion rotation = faceOwner && owner ? Facing(float(owner->GetDirection())) : Unturned();
    engine::Transform* tr = instance->transform();
    if (attachMode == 0) {
        tr->SetRotation(rotation);
        tr->SetLocalPosition(engine::Vector3(p.x, 0, p.y));
        tr->SetLocalScale(engine::Vector3(scale, scale, scale));
    } else {
        // Mode 3 hangs the effect under the first camera so that it moves with the view; the
        // remaining modes hang it under the owner's root. Both ignore the requested scale.
        if (attachMode == 3) {
            const auto cameras = engine::Camera::allCameras();
            if (!cameras.empty()) tr->SetParent(cameras.front()->transform(), false);
            tr->SetLocalPosition(engine::Vector3(0, -288, 0));
        } else {
            if (owner && owner->rootObject) tr->SetParent(owner->rootObject->transform(), false);
            tr->SetLocalPosition(engine::Vector3(0, 0, 0));
        }
        tr->SetLocalScale(engine::Vector3(1, 1, 1));
        tr->SetLocalRotation(engine::Quaternion(0, 0, 0, 0));
    }
    instance->SetActive(true);
    AddLifetime(lifeTicks + DelayTicks(delay));
    if (owner) owner->currentEffect = this;
}

void LocatedEffect::RefreshSlots() {
    if (IEffectHost* host = EffectHost()) host->UpdateSlotPanel();
}

// StopTimed removes only the lifetime listener, so the slot refresh queued here still fires 9
// ticks later, after the effect has been recycled.
void LocatedEffect::Stop() {
    if (key == names::kSlotRefreshEffect)
        SceneChannel()->AddListener(9, 1, framework::ChannelListener(this, &LocatedEffect::RefreshSlots));
    StopTimed();
}

// ------------------------------------------------------------------ projectile

void ProjectileEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float) {
    IEffectHost* host = EffectHost();
    // Asked on each Play, since TryReturn clears the flag during a flight.
    returning = host && host->ReturnsOnce(key);
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    if (SceneEntity* entity = TargetEntity(); entity && owner) {
        const engine::Vector2 from = owner->position;
        ShowAt(Facing(float(owner->GetDirection())), engine::Vector3(from.x, 0, from.y));
        position = from;
        // The line is fixed at launch from both current positions; a target that moves later is
        // not followed.
        stepper.SetLine(from.x, from.y, entity->position.x, entity->position.y);
    }
    SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &ProjectileEffect::Step), nullptr, -1);
}

// Moves the projectile one step along the line. The check comes before the advance, so arrival is
// handled on the call after the last point was shown.
void ProjectileEffect::Step() {
    if (!stepper.HasNext()) {
        Arrive();
        return;
    }
    const engine::Vector2 p = stepper.Advance(step);
    position = p;
    if (instance) instance->transform()->SetLocalPosition(engine::Vector3(p.x, 0, p.y));
}

// A projectile that returns starts its way back here and reaches the hit only at the end of the
// second leg. The hit goes to the first target of hitRecord, looked up by id, which need not be
// the entity flown to; it is skipped when that is no actor or the host marks the code.
void ProjectileEffect::Arrive() {
    if (!instance) return;
    // The Step listener stays on, so the next call simply follows the new line.
    if (TryReturn()) return;
    Stop();
    const int64_t id = hitRecord.FirstTargetId();
    IEffectHost* host = EffectHost();
    if (!host) return;
    std::shared_ptr<SceneEntity> actor = host->FindEntity(id);
    if (!actor || !actor->IsActor()) return;
    if (host->IsMarkedCode(hitRecord.code)) return;
    host->ApplyHitEffects(hitRecord, *actor);
}

bool ProjectileEffect::TryReturn() {
    SceneEntity* entity = TargetEntity();
    if (!returning || !entity || !entity->IsActor() || !owner) return false;
    // Cleared before the second leg, so the next arrival ends the flight instead of turning round
    // again.
    returning = false;
    stepper.SetLine(entity->position.x, entity->position.y, owner->position.x, owner->position.y);
    return true;
}

void ProjectileEffect::Stop() {
    SceneEffect::Stop();
    if (instance) instance->SetActive(false);
    // Without this a recycled projectile would go on stepping.
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &ProjectileEffect::Step));
    SceneEffectRegistry::Instance().Recycle(*this);
}

// ------------------------------------------------------------------ ground and placed

namespace {

// Kinds 1 and 2 bypass the usual tilt: kind 1 turns about z, so facing 45 gives 135, and kind 2
// has one fixed rotation whatever the facing. Without a host the kind is 0 and the faceOwner rule
// applies.
engine::Quaternion GroundRotation(const SceneEffect& e, float facing) {
    // The route display's own ground effects turn their own way.
    IEffectHost* host = EffectHost();
    switch (host ? host->RouteGroundKind(e.key) : 0) {
        case 1:
            return engine::Quaternion::Euler(0, 0, facing + 90);
        case 2:
            return engine::Quaternion::Euler(337, 331, 191);
        default:
            break;
    }
    if (e.faceOwner) return SceneEffect::Facing(facing);
    return SceneEffect::Unturned();
}

}  // namespace

// Shows the effect at a point, with the local player's entity standing in for a missing owner. No
// timer is set, so it stays until Stop is called; a target that is no point shows nothing.
void GroundEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float) {
    if (IEffectHost* host = EffectHost(); !o && host) o = host->LocalPlayerEntity();
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    const engine::Vector2* v = TargetPoint();
    if (!v) return;
    ShowAt(GroundRotation(*this, owner ? float(owner->GetDirection()) : 0), engine::Vector3(v->x, 0, v->y));
}

void GroundEffect::Stop() {
    SceneEffect::Stop();
    SceneEffectRegistry::Instance().Recycle(*this);
}

void PlacedEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float) {
    if (IEffectHost* host = EffectHost(); !o && host) o = host->LocalPlayerEntity();
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    engine::Transform* tr = instance->transform();
    if (const engine::Vector2* v = TargetPoint()) {
        // Unparented first, so that the local position ShowAt sets is a scene position.
        tr->SetParent(nullptr);
        ShowAt(Facing(owner ? float(owner->GetDirection()) : 0), engine::Vector3(v->x, 0, v->y));
    }
    instance->SetName(key);
    // This one key ignores the point: it is moved under the object found here, and its place,
    // scale and rotation are reset, replacing what ShowAt set above.
    if (key == names::kFixedPlacedEffect) {
        if (auto* fixed = ui::GameObjectUtil::FindCached9()) tr->SetParent(fixed->transform(), false);
        instance->SetActive(true);
        tr->SetLocalPosition(engine::Vector3(0, 0, 0));
        tr->SetLocalScale(engine::Vector3(1, 1, 1));
        tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    }
    // A configured lifetime ends the effect by ticks; without one WatchAnimation ends it when its
    // animation is over.
    if (lifeTicks >= 1)
        SceneChannel()->AddListener(lifeTicks, 1, framework::ChannelListener(this, &SceneEffect::Stop));
    else
        SceneChannel()->AddListener(kWatchTicks, 0, framework::ChannelListener(this, &PlacedEffect::WatchAnimation));
}

// Looks at the instance's own animation first, then at that of its first child, but only if the
// child bears the effect's key as its name. If neither has an animation, this does not stop the
// effect.
void PlacedEffect::WatchAnimation() {
    if (!instance) return;
    if (auto animation = instance->GetComponent<engine::Animation>(); animation && !animation->isPlaying()) {
        Stop();
        return;
    }
    engine::Transform* tr = instance->transform();
    if (tr->childCount() == 0) return;
    engine::Transform* child = tr->GetChild(0);
    if (child->gameObject()->name() != key) return;
    if (auto animation = child->gameObject()->GetComponent<engine::Animation>(); animation && !animation->isPlaying())
        Stop();
}

void PlacedEffect::Stop() {
    SceneEffect::Stop();
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlacedEffect::WatchAnimation));
    // Play adds either this listener or the watch, depending on lifeTicks, so both are removed.
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &SceneEffect::Stop));
    SceneEffectRegistry::Instance().Recycle(*this);
}

// ------------------------------------------------------------------ status

void FixedRotation::Awake() { cached_ = transform(); }

// Written again on each update and in world space, so the turning of a parent does not show.
void FixedRotation::Update() {
    if (cached_) cached_->SetRotation(engine::Quaternion::Euler(0, 0, 180));
}

// The mode is read here because OnTemplateLoaded needs it to decide whether to keep the bundle.
StatusEffect::StatusEffect(std::string k, StatusRecord r) : SceneEffect(std::move(k)), record(r) {
    auto table = framework::ConfigTables::Instance().Get(names::kStatusTable);
    statusMode = ui::ConfigPath::GetInt(table.get(), key + names::kStatusModeSuffix);
}

// Keys that are not in the table get no special behaviour.
StatusEffect::Behaviour StatusEffect::BehaviourOf(const std::string& k) {
    static const std::unordered_map<std::string, Behaviour> table{
        {names::kStatusStackKey, kStacks},      {names::kStatusFixedKey1, kFixed},
        {names::kStatusFixedKey2, kFixed},      {names::kStatusRaisedKey, kRaised},
        {names::kStatusLabelKey1, kUnderLabel}, {names::kStatusLabelKey2, kUnderLabel},
    };
    auto it = table.find(k);
    return it == table.end() ? kNone : it->second;
}

void StatusEffect::OnTemplateLoaded(framework::LoadParam& asset) {
    // Kept before the base replays a pending play: the stack objects of
    // that first play come out of this bundle.
    if (statusMode == 1) keptBundle = std::make_shared<framework::LoadParam>(asset);
    SceneEffect::OnTemplateLoaded(asset);
}

void StatusEffect::Play(std::shared_ptr<SceneEntity> o, EffectTarget t, float s, float) {
    // The code below uses the owner without checking it, so a play without one is dropped before
    // anything is stored.
    if (!o) return;
    if (!BeginPlay(std::move(o), std::move(t), s)) return;
    IEffectHost* host = EffectHost();
    // On the local player, on a map within the status bands, a gated status shows only while the
    // owner's list still holds one of that kind. The list is read at this moment, so a replay
    // after loading sees its current state.
    if (record && record->kind == kGatedKind && host && host->IsLocalPlayer(*owner) && host->MapInStatusBands()) {
        bool listed = false;
        for (const StatusRecord& r : owner->statusList) listed = listed || r.kind == kGatedKind;
        if (!listed) return;
    }
    engine::Transform* tr = instance->transform();
    if (attachMode == 0) {
        tr->SetRotation(Facing(float(owner->GetDirection())));
        tr->SetLocalPosition(engine::Vector3(owner->position.x, 0, owner->position.y));
    } else {
        if (owner->rootObject) tr->SetParent(owner->rootObject->transform(), false);
        tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        tr->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    instance->SetActive(true);
    // Runs after the general placement because the raised and label cases overwrite the local
    // position set above.
    switch (BehaviourOf(key)) {
        case kStacks:
            // Starts from zero so that ShowStacks builds the objects for the whole count.
            shownCount = 0;
            ShowStacks();
            break;
        case kFixed:
            instance->AddComponent<FixedRotation>();
            break;
        case kRaised:
            tr->SetLocalPosition(engine::Vector3(0, 150, 0));
            break;
        case kUnderLabel:
            tr->SetLocalPosition(engine::Vector3(0, 244, 0));
            // The effect waits at height 244 until the timer fires, and stays there if the owner
            // has no name label by then.
            SceneTimer()->Add(3, 1, framework::ChannelListener(this, &StatusEffect::MoveUnderLabel));
            break;
        case kNone:
            break;
    }
}

// Clones the extra prefab, named by the key plus a suffix, from the kept bundle. That bundle is
// held only for statusMode 1 after a load, so callers must expect null.
engine::Handle<engine::GameObject> StatusEffect::CloneExtra() const {
    if (!keptBundle || !keptBundle->bundle) return nullptr;
    engine::Handle<engine::Object> prefab = keptBundle->bundle->LoadAsset(key + names::kStatusStackSuffix);
    if (auto* model = dynamic_cast<engine::ModelAsset*>(prefab.get())) return model->Instantiate();
    if (auto* go = dynamic_cast<engine::GameObject*>(prefab.get()))
        return engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    return nullptr;
}

// Adds objects only for the stacks not shown yet. With 1 shown and a count of 3, the loop runs for
// i = 1 and 2 and fills slots 2 and 3; slot names count from 1, which is why i is raised before
// the name is built. No record counts as zero.
void StatusEffect::ShowStacks() {
    const int32_t count = record ? record->stackCount : 0;
    engine::Debug::Log("status stacks: shown " + std::to_string(shownCount) + ", now " + std::to_string(count));
    for (int32_t i = shownCount; count > i;) {
        extraObject = CloneExtra();
        ++i;
        if (!extraObject) {
            engine::Debug::LogWarning("status " + key + ": no stack object (the effect bundle was not kept)");
            break;
        }
        engine::Transform* tr = extraObject->transform();
        tr->SetParent(instance ? instance->transform()->Find(names::kStatusSlotPrefix + std::to_string(i)) : nullptr,
                      false);
        tr->SetLocalPosition(engine::Vector3(0, 0, 0));
        tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        tr->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    shownCount = count;
    // The clones now belong to their slots. Letting go here keeps End and Stop from showing or
    // hiding the last one as the end object.
    extraObject = nullptr;
}

void StatusEffect::MoveUnderLabel() {
    // The call comes from a timer, so the owner may be gone by now.
    if (!instance || !owner) return;
    auto label = owner->GetNameLabel();
    if (!label) return;
    engine::Transform* tr = instance->transform();
    tr->SetParent(label->transform(), false);
    tr->SetLocalPosition(engine::Vector3(0, 71, 0));
    tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    tr->SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::Transform* child = tr->Find(names::kStatusLabelChild))
        child->SetLocalPosition(engine::Vector3(0, 10, 0));
}

// Plays the closing phase and leaves the real end to a later Stop. The stack status flies to the
// selected target, or stops at once if there is none; other statuses swap the instance for the
// extra object at the owner's position for 30 ticks.
void StatusEffect::End() {
    if (key == names::kStatusStackKey) {
        IEffectHost* host = EffectHost();
        auto selected = host ? host->SelectedTarget() : nullptr;
        if (selected && selected->rootObject && instance) {
            tween::TweenEngine::StartMove(engine::Handle<engine::GameObject>(instance),
                                          selected->rootObject->transform()->position(), 0.3f);
            // 9 ticks match the 0.3 move at the 30 ticks per unit that DelayTicks uses.
            SceneChannel()->AddListener(9, 1, framework::ChannelListener(this, &SceneEffect::Stop));
        } else {
            Stop();
        }
        return;
    }
    if (instance) {
        // Play adds a new component for the fixed keys, so this use's component goes with it.
        if (auto fixed = instance->GetComponent<FixedRotation>()) engine::Object::Destroy(fixed);
        instance->SetActive(false);
    }
    // Stop only hides this object, so a later use shows it again instead of cloning another.
    if (extraObject)
        extraObject->SetActive(true);
    else
        extraObject = CloneExtra();
    if (extraObject && owner)
        extraObject->transform()->SetLocalPosition(engine::Vector3(owner->position.x, 0, owner->position.y));
    SceneChannel()->AddListener(30, 1, framework::ChannelListener(this, &SceneEffect::Stop));
}

void StatusEffect::Stop() {
    // Has to come before the base Stop, which drops the owner.
    if (owner) owner->stackEffect = nullptr;
    SceneEffect::Stop();
    // A pending end or move no longer applies to this use of the effect.
    RemoveLifetime();
    // This move was queued on the scene timer, not the channel, so RemoveLifetime does not cover
    // it.
    SceneTimer()->Remove(framework::ChannelListener(this, &StatusEffect::MoveUnderLabel));
    // The record belongs to this use alone; a leftover would give the next one its stack count and
    // kind.
    record.reset();
    if (extraObject) extraObject->SetActive(false);
    SceneEffectRegistry::Instance().Recycle(*this);
}

}  // namespace scene
