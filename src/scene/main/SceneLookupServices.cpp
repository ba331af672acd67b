/*
 * Answers what targeting, effects, drops and UI code ask about the scene, through six small
 * service objects. The objects hold no data of their own: they read the entity registry, the own
 * character, the skill table and shared flags at the moment of the call.
 * InstallSceneLookupServices puts them into their service slots, from which callers reach them by
 * interface. Much of the code tolerates a missing player, record or entity and then answers false,
 * 0 or null.
 */
#include "scene/main/SceneLookupServices.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/combat/TargetSelector.h"
#include "scene/effects/EffectRecords.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/popup/PopupServices.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/CountdownNoticeWindow.h"

namespace scene {

namespace {

// The cast also gives null when the id belongs to a registered object that is not a SceneEntity,
// so callers need just one null test.
std::shared_ptr<SceneEntity> RegisteredEntity(int64_t id) {
    return std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id));
}

class LocalPlayerView final : public ILocalPlayerView {
public:
    // On false, out is left as the caller passed it, so the result must be checked before the
    // position is used. The position is relative to the root object's parent.
    bool RootLocalPosition(engine::Vector3& out) const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        if (!player || !player->rootObject) return false;
        out = player->rootObject->transform()->localPosition();
        return true;
    }
    bool IsMoving() const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        return player && player->IsMoving();
    }
    // Taken from the own character's data record, so it can be read before a LocalPlayer exists; 0
    // means there is no record yet.
    int32_t MapId() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? own->MapId : 0;
    }
};

class TargetingHost final : public ITargetingHost {
public:
    // Narrower than RegisteredEntity: a scene entity that is not an actor also comes back as null.
    std::shared_ptr<ActorEntity> FindEntity(int64_t id) const override {
        return std::dynamic_pointer_cast<ActorEntity>(RegisteredEntity(id));
    }
    // The selector's result is used just for its id, which is looked up again. The answer can
    // therefore be null even though the selector chose a target, if no actor is registered under
    // that id.
    std::shared_ptr<ActorEntity> NextCandidate(int32_t kind) override {
        const auto target = TargetSelector::Instance().NextAttackTarget(kind, true);
        return target ? FindEntity(target->id) : nullptr;
    }
    // Despite the name nothing moves here: the answer is the attack rule's.
    // PathHelper::OnEntityTapped uses it to choose between walking up to act and merely selecting.
    bool Navigate(const ActorEntity& candidate) override { return OwnCharacterMayAttack(candidate); }
    bool Chasing() const override { return ChaseState::Chasing(); }
    // This is the gather listener's flag, not the running flag that DropHost::AutoPlayRunning
    // reads, so the two can differ.
    bool PeriodicBusy() const override { return ui::PeriodicActionService::gatherListenerOn; }
    // An actor without data counts as no object, which makes PathHelper choose MoveMode::k1
    // instead of k3.
    bool HasFixedPrefix(const ActorEntity& actor) const override {
        const framework::EntityData* data = actor.GetData();
        return data && TextRules::IsObject(*data);
    }
};

class EntityNavigation final : public ui::IEntityNavigation {
public:
    bool HasEntity(int64_t entityId) const override { return RegisteredEntity(entityId) != nullptr; }
    void GoToEntity(int64_t entityId) override {
        auto entity = RegisteredEntity(entityId);
        LocalPlayer* player = LocalPlayer::Instance();
        if (!entity || !player) return;
        // Done before the walk is ordered, because the walk is in attack mode. Without a caster
        // the walk is still ordered.
        if (SkillCaster* caster = OwnSkillCaster()) caster->EnsureBasicAttack();
        // The target is held weakly, so a walk under way does not keep a removed entity alive.
        player->MoveTo(LocalPlayer::Target(std::weak_ptr<SceneEntity>(entity)), LocalPlayer::kModeAttack);
    }
};

// The effects' neighbours. The main screen's panel belongs to its feature
// module, which installs it.
class EffectHost final : public IEffectHost {
public:
    std::shared_ptr<SceneEntity> FindEntity(int64_t id) const override { return RegisteredEntity(id); }
    void ApplyHitEffects(const HitRecord& hit, SceneEntity&) override {
        // The hits are shown by action through the shared flags, so the entity argument is not
        // needed; a record without an action shows nothing.
        if (hit.action) SceneSharedFlags::Instance().ShowHits(hit.action);
    }
    bool ReturnsOnce(const std::string& key) const override {
        // The setting is found under the key with the suffix appended, and only the value 1 counts
        // as yes.
        return ui::ConfigPath::GetInt(MapIdRules::SkillTable().get(), key + names::kReturnFlightSuffix) == 1;
    }
    // The skill rules' two flag characters.
    bool IsMarkedCode(const std::string& code) const override {
        return MapIdRules::IsThirdCharFlagA(code) || MapIdRules::IsSelfTargetFlag(code);
    }
    std::shared_ptr<SceneEntity> LocalPlayerEntity() const override { return LocalPlayer::Shared(); }
    void UpdateSlotPanel() override {
        if (auto* panel = engine::Service<IMainScreenPanel>::Get()) panel->SetSharedCooldown(0, false);
    }
    int64_t OwnCharacterId() const override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        return own ? own->EntityId : 0;
    }
    // The own character's companion: the numbers of its hits show as the
    // own character's helper's.
    int64_t OwnCharacterFixedId() const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        return player ? player->companionId : 0;
    }
    // Compares addresses, not ids. With no own character the pointer is null and matches no
    // entity.
    bool IsLocalPlayer(const SceneEntity& entity) const override { return &entity == LocalPlayer::Instance(); }
    bool MapInStatusBands() const override {
        const int32_t map = SceneState::CurrentMapId();
        return MapIdRules::IsMapBand701(map) || MapIdRules::IsMapBand702(map);
    }
    std::shared_ptr<SceneEntity> SelectedTarget() const override {
        // An id of 0 means no target and skips the lookup. A target that has left the registry
        // gives null too, but its id stays set.
        return SkillTargetState::selectedTargetId == 0 ? nullptr : RegisteredEntity(SkillTargetState::selectedTargetId);
    }
    int32_t RouteGroundKind(const std::string& key) const override {
        if (key == names::kRouteGroundKey) return 1;
        // The conditional binds last: either list key gives 2, and any other key gives 0.
        return key == names::kRouteGroundListKey1 || key == names::kRouteGroundListKey2 ? 2 : 0;
    }
};

// A drop's neighbours: the bag (the item catalog), the automatic play, the
// settings and the own character's walk.
class DropHost final : public IDropHost {
public:
    bool HasRoomFor(const std::string& itemKey) const override {
        auto* catalog = engine::Service<ui::IItemCatalog>::Get();
        // Without an item catalog the answer is no room.
        return catalog && catalog->CheckFree(itemKey);
    }
    bool AutoPlayRunning() const override { return framework::SceneContext::PeriodicActionRunning; }
    bool AutoPlayPicksAll() const override { return ui::PeriodicActionService::Instance().pickupEnabled; }
    int32_t AutoPlayMinimumQuality() const override { return ui::PeriodicActionSettings::MinimumDropQuality; }
    void ResetAutoPlayScan() override { ui::PeriodicActionService::Instance().nextPickTime = -1; }
    bool DropLabelsHidden() const override { return DisplaySetting(&ISceneDisplaySettings::DropLabelsHidden); }
    void WalkToDrop(SceneEntity& drop) override {
        // The walk keeps a weak reference, so the drop may vanish on the way. shared_from_this
        // requires the drop to be owned by a shared_ptr already.
        if (LocalPlayer* player = LocalPlayer::Instance())
            player->MoveTo(LocalPlayer::Target(std::weak_ptr<SceneEntity>(drop.shared_from_this())),
                           LocalPlayer::kModePickup);
    }
};

class NoticeState final : public ui::ISceneNoticeState {
public:
    void SetNoticeShown(bool shown) override { SceneState::NoticeShown = shown; }
};

}  // namespace

// The entity is converted into the fight code's Combatant anew on each call, so the answer
// reflects its state at that moment and should not be kept.
bool OwnCharacterMayAttack(const SceneEntity& entity) { return CanAttackEntity(CombatantOf(entity), 0); }

// The caller names the option as a member pointer, as DropLabelsHidden does above, and one null
// test serves them all. While no settings are installed every option reads as false, so drop
// labels are not hidden.
bool DisplaySetting(bool (ISceneDisplaySettings::*option)() const) {
    auto* settings = engine::Service<ISceneDisplaySettings>::Get();
    return settings && (settings->*option)();
}

// The statics are built on the first call; calling again installs the same objects.
void InstallSceneLookupServices() {
    // These live as long as the program: the slots may be read until the end.
    static LocalPlayerView view;
    static TargetingHost targeting;
    static EntityNavigation navigation;
    static NoticeState notice;
    static EffectHost effects;
    static DropHost drops;
    engine::Service<ILocalPlayerView>::Install(&view);
    // Once this is installed, Targets() in PathHelper.cpp finds this host instead of its fallback.
    engine::Service<ITargetingHost>::Install(&targeting);
    engine::Service<ui::IEntityNavigation>::Install(&navigation);
    engine::Service<ui::ISceneNoticeState>::Install(&notice);
    engine::Service<IEffectHost>::Install(&effects);
    engine::Service<IDropHost>::Install(&drops);
}

}  // namespace scene
