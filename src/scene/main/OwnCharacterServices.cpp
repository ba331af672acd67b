/*
 * Answers the questions that the entity, combat, cast and name code ask about the own character,
 * and carries out their requests on the scene. Most methods forward to shared state or services:
 * the skill caster, the selected target id, the automatic play, the own record and the entity
 * registry. Fight code works on values instead of live objects, so an entity is found by id and
 * then flattened into a Combatant. The caster, the own entity and the features may be absent, and
 * the methods that use them then do nothing or return a neutral value such as 0 or false. The
 * installer at the end puts one object per interface into the service slots that are still empty.
 */
#include "scene/main/OwnCharacterServices.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/SkillSlots.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/ConfiguredSceneEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/Map30201Handler.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/PathHelper.h"
#include "scene/main/SceneLookupServices.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ActionIndicator.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/effects/CameraShake.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace scene {

namespace {

// The registry holds a broader type than SceneEntity. An entry of another type comes back as null
// just like an empty pointer, so callers need a single test for both.
std::shared_ptr<SceneEntity> OwnCharacterServicesEntityById(int64_t id) {
    return std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id));
}

// The record is data and can be there while the own character has no entity in the scene. It can
// also be null, so each caller tests it before reading.
std::shared_ptr<framework::LocalPlayerData> OwnRecord() { return framework::DataManager::Instance().LocalPlayer; }

}  // namespace

// Takes a snapshot by probing the entity's class and its record's class separately. Whatever does
// not apply keeps the Combatant's defaults, and later changes of the entity do not reach the copy,
// so callers take a new one when they need current values.
Combatant CombatantOf(const SceneEntity& entity) {
    Combatant c;
    // May be null. The casts of this pointer further down then give null as well, which skips the
    // player and companion parts without a test of their own.
    const framework::EntityData* data = entity.GetData();
    if (data) {
        c.id = data->EntityId;
        c.kind = data->Kind;
        c.keyText = TextRules::KeyTextOf(*data);
        c.name = data->ExtraText.value_or("");
        // Only the first half of the answer: for actors the untargetable value below can still
        // take it back.
        c.selectable = data->enabledFlag;
    }
    c.position = entity.GetPosition();
    c.ready = entity.modelReady;
    // Also true for an entity that has no root object yet, so it must be read together with the
    // ready flag.
    c.rootDestroyed = !entity.GetRootObject();
    c.isPlayer = dynamic_cast<const PlayerEntity*>(&entity) != nullptr;
    // Asks for the record's class, while isPlayer above asks for the entity's class. A player
    // entity without a record is therefore a player with default guild and camp.
    if (const auto* player = dynamic_cast<const framework::PlayerData*>(data)) {
        c.guildId = player->GroupId;
        if (const PlayerLook* look = FindLook(*player)) c.guildName = look->groupName;
        c.camp = player->Camp;
        // The player's state value of its record (98 and 99: open to PK mode 4).
        c.status = player->Field12;
    }
    if (const auto* actor = dynamic_cast<const ActorEntity*>(&entity)) {
        c.isActor = true;
        c.isLocalPlayer = actor->IsLocalPlayer();
        c.dead = actor->IsDead();
        const ActorData& values = actor->Values();
        // Values() hands out a reference in either case, so whether the actor really has a record
        // has to be noted separately.
        c.hasActorData = actor->GetActorData() != nullptr;
        c.health = values.hp;
        c.actionLock = values.actionLock;
        // Can only narrow the record's flag: enabled and untargetable gives false, and a disabled
        // entity stays unselectable whatever the actor's values say.
        c.selectable = c.selectable && !values.untargetable;
        c.casting = values.currentAction != nullptr;
        // Copied only while an action runs; otherwise the target list stays at its default and
        // casting is false.
        if (values.currentAction) c.castTargets = values.currentAction->targetIds;
    }
    // Companions are recognised by their record's type, and the owner's id is what ties them to a
    // player.
    if (const auto* linked = dynamic_cast<const LinkedActorData*>(data)) {
        c.isCompanion = true;
        c.ownerId = linked->ownerId;
    }
    return c;
}

// ---------------------------------------------------------------- the own character's host

int32_t SceneLocalPlayerHost::SkillRange() const {
    const SkillCaster* caster = OwnSkillCaster();
    return caster ? caster->CurrentSkill().range : 0;
}

int32_t SceneLocalPlayerHost::SkillSecondRange() const {
    const SkillCaster* caster = OwnSkillCaster();
    return caster ? caster->CurrentSkill().secondRange : 0;
}

int32_t SceneLocalPlayerHost::ComboStep() const {
    const SkillCaster* caster = OwnSkillCaster();
    return caster ? caster->ComboStep() : 0;
}

// Starts no walk despite its name: it only returns the result of the attack test for this entity.
bool SceneLocalPlayerHost::Navigate(const SceneEntity& entity) const { return OwnCharacterMayAttack(entity); }

int32_t SceneLocalPlayerHost::SkillId() const {
    const SkillCaster* caster = OwnSkillCaster();
    return caster ? caster->CurrentSkill().id : 0;
}

// Writes the same id that SceneActorRules reads and writes. The skill caster keeps its own target,
// which this does not change.
void SceneLocalPlayerHost::SetSelectedTarget(int64_t id) { SkillTargetState::selectedTargetId = id; }

int64_t SceneLocalPlayerHost::SelectedTarget() const { return SkillTargetState::selectedTargetId; }

// Only aims the caster; the cast itself needs a later Tick, as CastAt does in one go.
void SceneLocalPlayerHost::SetCastTargetPoint(engine::Vector2 point) {
    if (SkillCaster* caster = OwnSkillCaster()) caster->SetTarget(CastTarget::Point(point.x, point.y));
}

// Aims the caster first and ticks it afterwards, because the tick works with the target set at
// that moment. An entity with a record is aimed at by id, anything else by the own character's
// target point.
void SceneLocalPlayerHost::CastAt(const std::shared_ptr<SceneEntity>& entity) {
    SkillCaster* caster = OwnSkillCaster();
    if (!caster) return;
    // An entity without a record has no id to aim at, so it takes the map point branch just like a
    // null entity.
    if (entity && entity->GetData()) {
        caster->SetTarget(CastTarget::Entity(entity->GetData()->EntityId));
    } else if (auto own = ExistingOwnEntity()) {
        // A cast at a map point (a directed skill).
        auto point = own->TargetPoint();
        // Leaving before the tick keeps the caster from acting on the target of an earlier call.
        if (!point) return;
        caster->SetTarget(CastTarget::Point(point->x, point->y));
    }
    // Also reached when there is neither a usable entity nor an own character; the caster then
    // ticks with the target it already has.
    caster->Tick();
}

void SceneLocalPlayerHost::Interact(const std::shared_ptr<SceneEntity>& entity) {
    SkillCaster* caster = OwnSkillCaster();
    if (caster && entity && entity->GetData()) caster->Interact(CastTarget::Entity(entity->GetData()->EntityId));
}

// Hands over a full snapshot where Interact passes only an id, so an entity without a record is
// accepted here but not there.
void SceneLocalPlayerHost::StartCollect(const std::shared_ptr<SceneEntity>& entity) {
    if (SkillCaster* caster = OwnSkillCaster(); caster && entity) caster->StartCollect(CombatantOf(*entity));
}

// With no conversation service the request is dropped and leaves just a log line.
void SceneLocalPlayerHost::Talk(LocalPlayer&, int32_t characterId) {
    if (auto* conversation = engine::Service<INpcConversation>::Get())
        conversation->Talk(characterId);
    else
        engine::Debug::Log("own character: talks to " + std::to_string(characterId) + ", no conversation to open");
}

void SceneLocalPlayerHost::EnsureBasicAttack() {
    if (SkillCaster* caster = OwnSkillCaster()) caster->EnsureBasicAttack();
}

void SceneLocalPlayerHost::ClearCasterTarget() {
    if (SkillCaster* caster = OwnSkillCaster()) caster->ClearTarget();
}

bool SceneLocalPlayerHost::InSkillRange(engine::Vector2 point) const {
    const SkillCaster* caster = OwnSkillCaster();
    return caster && caster->InRange(point.x, point.y);
}

void SceneLocalPlayerHost::StampCastTime() {
    if (SkillCaster* caster = OwnSkillCaster()) caster->StampCastTime();
}

void SceneLocalPlayerHost::ActOn(const std::shared_ptr<SceneEntity>& entity) {
    if (PathHelper* helper = OwnPathHelper()) helper->OnEntityTapped(entity);
}

void SceneLocalPlayerHost::ClearPickedTarget() {
    if (auto* features = engine::Service<IPlayerFeatures>::Get()) features->ClearPickedTarget();
}

void SceneLocalPlayerHost::SetSkillInputEnabled(bool on) { SkillTargetState::skillInputEnabled = on; }

void SceneLocalPlayerHost::WalkTo(float x, float y) {
    if (MainScene* scene = MainScene::Current()) scene->WalkLocalPlayerTo(x, y);
}

void SceneLocalPlayerHost::SetViewOffset(float x, float y) {
    if (MainScene* scene = MainScene::Current()) scene->SetViewOffset(x, y);
}

void SceneLocalPlayerHost::SetIndicatorState(int32_t state, bool force) {
    ActionIndicator::Instance().SetState(state, force);
}

void SceneLocalPlayerHost::ShowIndicatorAt(bool visible, float x, float y) {
    ActionIndicator::Instance().ShowAt(visible, x, y);
}

void SceneLocalPlayerHost::ResetIndicator() { ActionIndicator::Reset(); }

bool SceneLocalPlayerHost::AutoPlayHold() const { return framework::SceneContext::AutoPlayHold; }

bool SceneLocalPlayerHost::AutoPlayRunning() const { return framework::SceneContext::PeriodicActionRunning; }

bool SceneLocalPlayerHost::AutoReviveOption() const { return ui::PeriodicActionSettings::FlagOne; }

int32_t SceneLocalPlayerHost::ReviveCount() const { return SceneState::HubCounter; }

// An action the own character reaches takes a paused automatic play up again.
void SceneLocalPlayerHost::InterruptAutoPlay() {
    // Does nothing while the automatic play is off, so reaching an action cannot switch it on.
    if (framework::SceneContext::PeriodicActionRunning) ui::PeriodicActionService::Instance().Resume();
}

void SceneLocalPlayerHost::ScheduleAutoPlayGather(int32_t ticks) {
    ui::PeriodicActionService::Instance().ScheduleGather(ticks);
}

void SceneLocalPlayerHost::StartAutoPlay() { ui::PeriodicActionService::Instance().Start(); }

void SceneLocalPlayerHost::StopPeriodicAction() { ui::PeriodicActionService::Instance().Stop(); }

// Reads and clears the pending flag in one call, so one request is handed out once: after the flag
// is set, the first call returns true and the next returns false until it is set again.
bool SceneLocalPlayerHost::TakeSpecialPending() {
    if (!SkillTargetState::specialSkillPending) return false;
    SkillTargetState::SetSpecialPending(false);
    return true;
}

bool SceneLocalPlayerHost::AutoTravelPending() const { return ui::AutoTravel::pendingRequest.has_value(); }

// Passes the kept request on without clearing it here; with nothing pending no travel starts.
void SceneLocalPlayerHost::ResumeAutoTravel() {
    if (ui::AutoTravel::pendingRequest) ui::AutoTravel::GoTo(ui::AutoTravel::pendingRequest);
}

bool SceneLocalPlayerHost::SpecialMap() const { return SceneState::SeventyBandFlag; }

void SceneLocalPlayerHost::ActOnConfigured(LocalPlayer&, const std::shared_ptr<SceneEntity>& entity) {
    // The cast of a null entity also gives null, so this test covers both a missing entity and one
    // of another class, and entity can be dereferenced below.
    if (!dynamic_cast<ConfiguredSceneEntity*>(entity.get())) return;
    // Null for a missing record as well as for one of another type; both end in the logged error.
    const auto* placed = dynamic_cast<const PlacedObjectData*>(entity->GetData());
    if (!placed) {
        engine::Debug::LogError("own character: a configured entity without its placed record");
        return;
    }
    // Nearness is measured to where the entity stands, but the request carries the record's second
    // point. An object at (10, 20) with second point (55, 60) is tested at (10, 20) and sends (55,
    // 60).
    const engine::Vector2 at = entity->GetPosition();
    if (SceneState::IsNearLocalPlayer(at.x, at.y))
        framework::Send(entity_names::kMapPointRequest,
                        engine::Vector2(float(placed->secondX), float(placed->secondY)));
}

void SceneLocalPlayerHost::CloseWindows() { ui::WindowManager::Close(); }

bool SceneLocalPlayerHost::GuideControllerExists() const {
    auto* features = engine::Service<IPlayerFeatures>::Get();
    return features && features->GuideControllerExists();
}

// Parses the current map's text strictly and then asks the features about the number. Text that is
// not a whole int32 number counts as a map that is not listed.
bool SceneLocalPlayerHost::Module01ListsMap() const {
    // The map's server tag is the map text as a decimal number.
    const std::string& text = framework::SceneMath::MapIdText;
    int32_t tag = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tag);
    // The end check refuses trailing characters: "1203" gives 1203, while "1203_2" stops at the
    // underscore and returns false. Empty text and a number too large for int32 set the error
    // instead.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    auto* features = engine::Service<IPlayerFeatures>::Get();
    return features && features->Module01ListsMap(tag);
}

int32_t SceneLocalPlayerHost::Module01State() const {
    auto* features = engine::Service<IPlayerFeatures>::Get();
    return features ? features->Module01State() : 0;
}

bool SceneLocalPlayerHost::TrySendAutoRevive() {
    IPlayerFeatures* features = PlayerFeatures();
    return features && features->TrySendAutoRevive();
}

void SceneLocalPlayerHost::RunMap30201Handler() {
    if (auto* handler = engine::Service<IMap30201Handler>::Find()) handler->Run();
}

bool SceneLocalPlayerHost::ReviveDelayFlag() const {
    auto* features = engine::Service<IPlayerFeatures>::Get();
    return features && features->ReviveDelayFlag();
}

bool SceneLocalPlayerHost::Module65DeathFlag() const {
    auto* features = engine::Service<IPlayerFeatures>::Get();
    return features && features->Module65DeathFlag();
}

// ---------------------------------------------------------------- the actors' rules

bool SceneActorRules::IsBasicAttack(int32_t skillId) const { return BasicAttackSkills::Contains(skillId); }

bool SceneActorRules::IsListedSpecial(int32_t skillId) const { return BasicAttackSkills::IsListedSpecial(skillId); }

int64_t SceneActorRules::SelectedTargetId() const { return SkillTargetState::selectedTargetId; }

void SceneActorRules::SetSelectedTargetId(int64_t id) { SkillTargetState::selectedTargetId = id; }

// The target is held in two places, the shared id and the skill caster. Clearing only the id would
// leave the caster aimed at the dropped entity.
void SceneActorRules::DropSelectedTarget() {
    SkillTargetState::selectedTargetId = 0;
    if (SkillCaster* caster = OwnSkillCaster()) caster->ClearTarget();
}

int32_t SceneActorRules::CurrentSkillId() const {
    const SkillCaster* caster = OwnSkillCaster();
    return caster ? caster->CurrentSkill().id : 0;
}

bool SceneActorRules::CanAttack(const ActorEntity& actor) { return CanAttackEntity(CombatantOf(actor), 0); }

void SceneActorRules::PlaySound(const std::string& name) { framework::SoundFacade::Play(name, false); }

// The callback goes to the camera step, if one is installed. Without a step it is neither called
// nor kept, so the leap must not depend on it to end.
void SceneActorRules::StartLeapCamera(engine::Vector2 point, engine::Callback<void()> done) {
    ILeapCameraStep* step = engine::Service<ILeapCameraStep>::Find();
    if (!step) {
        engine::Debug::Log("scene: no leap camera step; the leap ends by its ticks");
        return;
    }
    step->Start(entity_names::kLeapStepName, point, entity_names::kLeapCameraSpeed, std::move(done));
}

bool SceneActorRules::MapBandRuleApplies() const {
    return ui::PeriodicActionSettings::FlagThree && SceneState::IsMapBand100();
}

void SceneActorRules::RestartHitCountdown() { HitComboCounter::Instance().CountHit(); }

void SceneActorRules::ShakeCamera(int32_t effectId, float strength, float seconds) {
    // The effect's row of the skill table: an object without the no-shake key shakes.
    auto table = MapIdRules::SkillTable();
    // Rows are keyed by the id as decimal text, so effect 1203 is looked up under "1203". The row
    // points into the table, which is why the table stays in a local until the test is done.
    const framework::JsonValue* row = ui::ConfigPath::GetNode(table.get(), std::to_string(effectId));
    // A missing row does not shake. The strength loses its fraction on the way: 2.9 shakes with 2
    // and 0.8 with 0.
    if (row && row->IsObject() && !row->Find(names::kNoShakeKey)) ui::CameraShake::Shake(int32_t(strength), seconds);
}

void SceneActorRules::ShakeCameraBy(int32_t strength, float seconds) { ui::CameraShake::Shake(strength, seconds); }

void SceneActorRules::ShowNextTarget() {
    // Null when there is no main scene or the context holds another type; the selection then stays
    // as it is.
    auto* scene = dynamic_cast<MainScene*>(framework::SceneContext::MainScene);
    if (!scene) return;
    if (SceneState::IsMap40003())
        scene->AutoTargetArena();
    else
        scene->AutoTarget();
}

void SceneActorRules::ShowFloatingText(SceneEntity& entity, int32_t style, int32_t value, int64_t sourceId) {
    entity.PlayEffectAtPoint(style, value, sourceId);
}

int64_t SceneActorRules::OwnCompanionId() const {
    const LocalPlayer* player = LocalPlayer::Instance();
    return player ? player->companionId : 0;
}

// Touches nothing on the panel but the shared cooldown, which it sets to 0.
void SceneActorRules::RefreshMainPanel() {
    if (auto* panel = engine::Service<IMainScreenPanel>::Get()) panel->SetSharedCooldown(0, false);
}

bool SceneActorRules::ActorLabelsHidden() const { return DisplaySetting(&ISceneDisplaySettings::ActorLabelsHidden); }

// Replaces the selected id with whatever the selector returns, without asking whether something
// was selected before. The caster's own target is left alone.
void SceneActorRules::SelectNearestMonster() {
    TargetSelector& selector = TargetSelector::Instance();
    // Must come before NextTargetId, so that the choice is made from the entities present now and
    // not from an earlier collection.
    selector.Rebuild();
    SkillTargetState::selectedTargetId = selector.NextTargetId(framework::EntityKind::Kind261);
}

// ---------------------------------------------------------------- the fight's world

std::vector<Combatant> SceneCombatWorld::All() const {
    // Builds a new snapshot of each scene entity on every call, so a caller that needs several
    // passes should keep the result. Registry entries of other types are left out.
    std::vector<Combatant> all;
    for (const auto& [key, entry] : ui::EntityRegistry::All())
        if (auto* entity = dynamic_cast<const SceneEntity*>(entry.get())) all.push_back(CombatantOf(*entity));
    // The registry keeps no order: the fight code sees the entities by id.
    std::sort(all.begin(), all.end(), [](const Combatant& a, const Combatant& b) { return a.id < b.id; });
    return all;
}

// An empty result means no scene entity has this id, which differs from a Combatant with defaults,
// the result for an entity without a record.
std::optional<Combatant> SceneCombatWorld::Find(int64_t id) const {
    auto entity = OwnCharacterServicesEntityById(id);
    if (!entity) return std::nullopt;
    return CombatantOf(*entity);
}

// Merges two sources in a fixed order: first the record, then the live entity, which overrides the
// position and adds what only it knows. With neither, the defaults come back and the id is not a
// real one.
OwnCharacter SceneCombatWorld::Own() const {
    OwnCharacter own;
    if (auto record = OwnRecord()) {
        own.id = record->EntityId;
        own.mapId = record->MapId;
        own.level = record->Level;
        own.bodyClass = record->Field6;
        // The record's map position is a fallback for when no entity exists. A record at (40, 25)
        // gives that point, but an entity standing at (41.5, 25) replaces it below.
        own.position = engine::Vector2(float(record->MapX), float(record->MapY));
        own.pkMode = record->PkMode;
        own.guildId = record->GroupId;
        if (const PlayerLook* look = FindLook(*record)) {
            own.guildName = look->groupName;
            // The hostility rules read the own title record's item id.
            if (auto title = look->titles.find(PlayerLook::kTitleKey); title != look->titles.end())
                own.keyItemId = title->second;
        }
        own.hasTeam = record->TeamActive;
        own.teamMembers = record->TeamMembers;
        own.camp = record->Camp;
    }
    if (auto player = ExistingOwnEntity()) {
        // Must stay after the record's part, or the recorded position would overwrite the live
        // one.
        own.position = player->GetPosition();
        own.direction = player->GetDirection();
        // Without a model holder the state keeps its default, while position and direction are
        // still filled in.
        if (const ui::ModelAnimator* model = player->GetModelHolder()) own.modelState = model->GetState();
        own.hasWaitingCast = player->waitingCast != nullptr;
    }
    return own;
}

// Picks the own character's walk by the kind of target. The mode is passed through unchanged in
// the three cases that move.
void SceneCombatWorld::MoveTo(const CastTarget& target, int32_t mode) {
    auto player = ExistingOwnEntity();
    if (!player) return;
    switch (target.kind) {
        case CastTarget::Kind::Entity:
            // The walk receives a weak reference, so it does not keep alive a target that leaves
            // the scene. If the id is no longer registered, no new walk starts and the present
            // movement is not touched.
            if (auto entity = OwnCharacterServicesEntityById(target.entityId))
                player->MoveTo(std::weak_ptr<SceneEntity>(entity), mode);
            return;
        case CastTarget::Kind::Point:
            player->MoveTo(target.point, mode);
            return;
        case CastTarget::Kind::Pair:
            player->MoveTo(target.pair, mode);
            return;
        case CastTarget::Kind::None:
            return;
    }
}

bool SceneCombatWorld::AutoPlayRunning() const { return framework::SceneContext::PeriodicActionRunning; }

void SceneCombatWorld::PlayOwnAnimation(int32_t state, int32_t mode, bool flag) {
    if (auto player = ExistingOwnEntity()) player->SetAnimState(state, mode, flag);
}

// The two object pointers are borrowed from the entity, and the target does not keep them alive.
// An unknown id gives the default target.
ActionBarTarget SceneCombatWorld::BarTarget(int64_t id) const {
    ActionBarTarget t;
    auto entity = OwnCharacterServicesEntityById(id);
    if (!entity) return t;
    t.root = entity->GetRootObject().get();
    // Attached widgets (the name label) stand on the model object.
    t.attachAnchor = entity->GetGameObject().get();
    t.mapX = entity->GetPosition().x;
    t.mapY = entity->GetPosition().y;
    return t;
}

// Clears the cast that waits and the one that runs. Leaving the running one would make CombatantOf
// go on reporting the own character as casting.
void SceneCombatWorld::DropWaitingCast() {
    auto player = ExistingOwnEntity();
    if (!player) return;
    player->waitingCast.reset();
    player->Values().currentAction.reset();
}

// This is the automatic play's own target, separate from the selected id that the player's
// targeting uses.
void SceneCombatWorld::SetAutoPlayTarget(int64_t id) { ui::PeriodicActionService::Instance().currentTarget = id; }

bool SceneCombatWorld::OwnModelInRideState() const {
    auto player = ExistingOwnEntity();
    if (!player) return false;
    const ui::ModelAnimator* model = player->GetModelHolder();
    // The model's state has the first word; the riding flag is asked only while there is no model
    // holder.
    return model ? model->IsInState() : player->IsRiding();
}

// Reads the mode from the panel when one exists and from the own record otherwise, the same order
// in which RefreshPkMode writes it.
int32_t SceneCombatWorld::PanelPkMode() const {
    if (const PkModePanel* panel = PkModePanel::GetShared()) return panel->GetMode();
    return Own().pkMode;
}

void SceneCombatWorld::Dismount() {
    if (auto player = ExistingOwnEntity()) player->Dismount();
}

void SceneCombatWorld::RemoveAttachment(int64_t entityId) {
    if (auto* features = engine::Service<IPlayerFeatures>::Get()) features->RemoveAttachments(entityId);
}

// With a panel the mode goes to the panel alone and this method leaves the record untouched; the
// record is written directly only when no panel exists.
void SceneActorRules::RefreshPkMode(int32_t mode) {
    if (auto* panel = PkModePanel::GetShared()) {
        panel->Refresh(mode);
        return;
    }
    if (auto own = OwnRecord()) own->PkMode = mode;
}

// ---------------------------------------------------------------- the cast stage

std::optional<CastActor> SceneCastStage::Actor(int64_t id) const {
    auto entity = OwnCharacterServicesEntityById(id);
    if (!entity) return std::nullopt;
    const Combatant c = CombatantOf(*entity);
    CastActor a;
    a.entity = entity;
    a.id = c.id;
    a.kind = c.kind;
    a.isActor = c.isActor;
    a.isPlayer = c.isPlayer;
    a.isLocalPlayer = c.isLocalPlayer;
    // Stricter than the Combatant's ready flag: an entity whose model is ready but which was not
    // visible last is ready for the fight rules and not ready for the stage.
    a.ready = entity->modelReady && entity->lastVisible;
    a.dead = c.dead;
    a.hasCurrentCast = c.casting;
    // Entities that are not actors skip this block and keep the default state, hidden flag and
    // variant.
    if (auto* actor = dynamic_cast<ActorEntity*>(entity.get())) {
        a.modelState = actor->animState;
        // A player the display filter hides shows neither its casts nor its hits.
        a.hidden = c.isPlayer && actor->displayMode == IPlayerHost::kHiddenDisplayMode;
        // The record's variant flag (the one that also keeps its foot marker
        // away) as the value the first effect's variant asks for.
        a.variant = actor->Values().noMarker ? 1 : 0;
    }
    a.position = c.position;
    a.ownerId = c.ownerId;
    a.keyText = c.keyText;
    return a;
}

// An id that is unknown or belongs to something other than an actor is passed over silently, as in
// SetWaitingCast and Hit.
void SceneCastStage::PlayCast(int64_t id, const std::shared_ptr<SkillRequest>& request) {
    if (auto* actor = dynamic_cast<ActorEntity*>(OwnCharacterServicesEntityById(id).get())) actor->StartAction(request);
}

// Stores the request without starting it. For the own character, Own() then reports a waiting cast
// until DropWaitingCast or a null request clears it.
void SceneCastStage::SetWaitingCast(int64_t id, const std::shared_ptr<SkillRequest>& request) {
    if (auto* actor = dynamic_cast<ActorEntity*>(OwnCharacterServicesEntityById(id).get()))
        actor->waitingCast = request;
}

void SceneCastStage::Hit(int64_t id, const std::shared_ptr<SkillRequest>& request) {
    if (auto* actor = dynamic_cast<ActorEntity*>(OwnCharacterServicesEntityById(id).get())) actor->OnHit(request);
}

void SceneCastStage::MarkSlotUsed(int32_t skillId) {
    if (auto* slots = engine::Service<ISkillSlots>::Find()) slots->SetUsed(skillId, true);
}

void SceneCastStage::ShakeCamera(int32_t amount, float time) { ui::CameraShake::Shake(amount, time); }

void SceneCastStage::SetDirection(int64_t id, int32_t angle) {
    if (auto entity = OwnCharacterServicesEntityById(id)) entity->SetDirection(angle);
}

// Taken from the record and not from the entity, so the id is available even while the own
// character is not in the scene.
int64_t SceneCastStage::OwnId() const {
    auto record = OwnRecord();
    return record ? record->EntityId : 0;
}

// Only companions speak this way; for an id of any other entity the text is dropped.
void SceneCastStage::CompanionSays(int64_t id, const std::string& text) {
    if (auto* companion = dynamic_cast<CompanionActorEntity*>(OwnCharacterServicesEntityById(id).get()))
        companion->ShowTitleIcon(text);
}

bool SceneCastStage::HideOwnEffects() const { return DisplaySetting(&ISceneDisplaySettings::HideOwnEffects); }

bool SceneCastStage::HideOthersEffects() const { return DisplaySetting(&ISceneDisplaySettings::HideOthersEffects); }

int32_t SceneCastStage::FrameRate() const { return framework::SceneContext::FrameRate; }

int32_t SceneCastStage::LowFrameRate() const { return framework::SceneContext::LowFrameRate; }

// Returns 0 without an own record, so 0 stands for an unknown map here.
int32_t SceneNameRules::CurrentMapId() const {
    auto record = OwnRecord();
    return record ? record->MapId : 0;
}

int32_t SceneNameRules::OwnCamp() const {
    auto record = OwnRecord();
    return record ? record->Camp : 0;
}

bool SceneNameRules::IsLocalPlayer(const PlayerEntity& player) const { return player.IsOwnPlayer(); }

// The scene's route planner is the own character's skill caster: its
// Navigate towards an entity (with 0) is the caster's attack test with
// skill 0, the same test the targeting asks (OwnCharacterMayAttack).
bool SceneNameRules::NavigatorFindsWay(const PlayerEntity& player) const { return OwnCharacterMayAttack(player); }

bool SceneNameRules::HideOtherNames() const { return DisplaySetting(&ISceneDisplaySettings::HideOtherNames); }

bool SceneNameRules::HideOwnName() const { return DisplaySetting(&ISceneDisplaySettings::HideOwnName); }

// The service slots receive addresses, so the objects are static and outlive the call. Each slot
// is filled only when empty: an implementation installed earlier stays in place, and calling this
// again changes nothing.
void InstallOwnCharacterServices() {
    static SceneLocalPlayerHost host;
    static SceneActorRules rules;
    static SceneCombatWorld world;
    static SceneCastStage stage;
    static SceneNameRules nameRules;
    static ScenePlayerHost playerHost;
    if (!engine::Service<IPlayerNameRules>::Installed()) engine::Service<IPlayerNameRules>::Install(&nameRules);
    if (!engine::Service<IPlayerHost>::Installed()) engine::Service<IPlayerHost>::Install(&playerHost);
    if (!engine::Service<ILocalPlayerHost>::Installed()) engine::Service<ILocalPlayerHost>::Install(&host);
    if (!engine::Service<IActorRules>::Installed()) engine::Service<IActorRules>::Install(&rules);
    if (!engine::Service<ICombatWorld>::Installed()) engine::Service<ICombatWorld>::Install(&world);
    if (!engine::Service<ICastStage>::Installed()) engine::Service<ICastStage>::Install(&stage);
}

}  // namespace scene
