// The scene as the automatic play (ui::PeriodicActionService) drives it:
// the own character and its skill caster (the route planner the automatic
// play's rules call PathNavigator: its current action is the caster's
// current skill, its mode the combo step, its Navigate test the attack
// rules, its action request times the caster's), the target selector, the
// registered actors, players and drops, the action indicator, the action
// bar and the scene's map flags.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/SkillCaster.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/combat/TargetSelector.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/main/SceneLookupServices.h"
#include "scene/player/PlayerEntity.h"
#include "scene/services/ActionIndicator.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"

namespace scene {

namespace {

std::shared_ptr<SceneEntity> EntityById(int64_t id) {
    return std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::Get(id));
}

const framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

// The team rule compares team ids; the records keep the own team's member
// list, so a member of it carries the own team's id and any other player none.
constexpr int64_t kOwnTeam = 1;
constexpr int64_t kNoTeam = -1;

class AutoPlayScene final : public ui::IAutoPlayScene {
public:
    // ---- the local player
    bool HasLocalPlayer() const override { return LocalPlayer::Instance() != nullptr; }
    bool LocalStateFlagB() const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        return player && player->IsDead();
    }
    int32_t LocalModelState() const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        return player ? player->animState : 0;
    }
    int32_t LocalActionKind() const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        return player ? player->GetActionMode() : 0;
    }
    engine::Vector2 LocalPosition() const override {
        const LocalPlayer* player = LocalPlayer::Instance();
        return player ? player->GetPosition() : engine::Vector2();
    }
    int64_t OwnId() const override { return Own() ? Own()->EntityId : 0; }
    int64_t OwnSide() const override { return Own() ? Own()->SideMark : 0; }
    std::optional<int64_t> OwnGroupId() const override {
        if (!Own() || Own()->GroupId == 0) return std::nullopt;
        return Own()->GroupId;
    }
    int64_t OwnTeamId() const override { return Own() && Own()->TeamActive ? kOwnTeam : 0; }
    // The own stat table's entry under the status slot (the one the
    // contest sides and titles are kept under).
    bool OwnHasStatus(int32_t statusId) const override {
        if (!Own()) return false;
        const auto it = Own()->Stats.find(ui::GameGlobals::kGroupStatKey);
        return it != Own()->Stats.end() && it->second == statusId;
    }
    void StopAction() override {
        if (LocalPlayer* player = LocalPlayer::Instance()) player->Stop();
    }
    void MoveToEntity(int64_t id, int32_t actionKind) override {
        auto entity = EntityById(id);
        if (LocalPlayer* player = LocalPlayer::Instance(); player && entity)
            player->MoveTo(LocalPlayer::Target(std::weak_ptr<SceneEntity>(entity)), actionKind);
    }
    void MoveToPoint(engine::Vector2 point, int32_t actionKind) override {
        if (LocalPlayer* player = LocalPlayer::Instance()) player->MoveTo(LocalPlayer::Target(point), actionKind);
    }

    // ---- the route planner: the own skill caster
    float DistanceTo(engine::Vector2 point) const override {
        const SkillCaster* caster = OwnSkillCaster();
        return caster ? float(caster->DistanceTo(point.x, point.y)) : 0;
    }
    void NavigateToEntity(int32_t actionId) override {
        if (SkillCaster* caster = OwnSkillCaster()) caster->UseSkill(actionId);
    }
    int32_t CurrentActionId() const override {
        const SkillCaster* caster = OwnSkillCaster();
        return caster ? caster->CurrentSkill().id : 0;
    }
    void SetAction(int32_t actionId) override {
        if (SkillCaster* caster = OwnSkillCaster()) caster->LoadSkill(actionId);
    }
    int32_t NavigatorMode() const override {
        const SkillCaster* caster = OwnSkillCaster();
        return caster ? caster->ComboStep() : 0;
    }
    int32_t CurrentActionRange() const override {
        const SkillCaster* caster = OwnSkillCaster();
        return caster ? caster->CurrentSkill().range : 0;
    }
    int32_t CurrentActionAltRange() const override {
        const SkillCaster* caster = OwnSkillCaster();
        return caster ? caster->CurrentSkill().secondRange : 0;
    }
    float LastActionRequestTime() const override { return float(SkillCaster::lastRequestTime); }
    float MinActionInterval() const override { return float(SkillCaster::requestGap); }
    // Ranges are in map cells.
    float RangeUnit() const override { return float(SkillCaster::kCell); }

    // ---- the target selector and the registry
    void RefreshSelector() override { TargetSelector::Instance().Refresh(); }
    int32_t SelectorCandidateCount() const override { return int32_t(TargetSelector::Instance().Candidates().size()); }
    int32_t SelectorSecondKind() const override {
        const auto& candidates = TargetSelector::Instance().Candidates();
        return candidates.size() >= 2 && candidates[1].data ? candidates[1].data->kind : 0;
    }
    std::vector<ui::AutoPlayActor> Actors() const override {
        std::vector<ui::AutoPlayActor> actors;
        for (const auto& [key, entry] : ui::EntityRegistry::All()) {
            const auto* actor = dynamic_cast<const ActorEntity*>(entry.get());
            if (!actor || !actor->GetData()) continue;
            const framework::EntityData& d = *actor->GetData();
            actors.push_back({d.EntityId, d.Kind, TextRules::KeyTextOf(d), actor->IsTargetable(), actor->IsDead(),
                              OwnCharacterMayAttack(*actor), actor->GetPosition()});
        }
        return actors;
    }
    std::vector<ui::AutoPlayPlayer> Players() const override {
        std::vector<ui::AutoPlayPlayer> players;
        const framework::LocalPlayerData* own = Own();
        for (const auto& [key, entry] : ui::EntityRegistry::All()) {
            const auto* player = dynamic_cast<const PlayerEntity*>(entry.get());
            const auto* d = player ? dynamic_cast<const framework::PlayerData*>(player->GetData()) : nullptr;
            if (!d) continue;
            ui::AutoPlayPlayer p;
            p.id = d->EntityId;
            p.side = d->SideMark;
            if (d->GroupId != 0) p.groupId = d->GroupId;
            p.teamId = kNoTeam;
            if (own && own->TeamActive)
                for (int64_t member : own->TeamMembers)
                    if (member == d->EntityId) p.teamId = kOwnTeam;
            p.stateFlagB = player->IsDead();
            p.reachable = OwnCharacterMayAttack(*player);
            p.position = player->GetPosition();
            players.push_back(p);
        }
        return players;
    }
    std::vector<ui::AutoPlayDrop> Drops() const override {
        std::vector<ui::AutoPlayDrop> drops;
        for (const auto& [key, entry] : ui::EntityRegistry::All()) {
            const auto* drop = dynamic_cast<const DropItemEntity*>(entry.get());
            const DropItemData* d = drop ? drop->GetDropData() : nullptr;
            if (!d) continue;
            drops.push_back({d->EntityId, bool(drop->modelObject), drop->pickRank, d->protectedUntil, d->itemKey,
                             drop->IsPickable()});
        }
        return drops;
    }
    void SetSelected(int64_t id, bool selected) override {
        if (auto entity = EntityById(id)) entity->SetSelected(selected);
    }
    void SendTargetChosen(int64_t id) override {
        if (auto entity = EntityById(id))
            framework::Facade::InstanceBase().SendNotification(mainnames::kTargetSelected, engine::Value(entity->data));
    }
    int64_t SelectedEntity() const override { return SkillTargetState::selectedTargetId; }
    void SetSelectedEntity(int64_t id) override { SkillTargetState::selectedTargetId = id; }
    // The special skill that waits for its point.
    void SetRouting(bool routing) override { SkillTargetState::SetSpecialPending(routing); }

    // ---- actions
    bool RouteKnows(int32_t id) const override { return BasicAttackSkills::Contains(id); }
    int32_t ActionRange(int32_t id) const override {
        auto table = MapIdRules::SkillTable();
        return int32_t(NodeInt(MapIdRules::SkillNode(table.get(), id), combat_names::kRange));
    }
    int32_t DefaultActionId() const override { return framework::DataManager::Instance().GetClassEntry(); }
    void SetIndicator(int32_t state, bool flag) override { ActionIndicator::Instance().SetState(state, flag); }

    // ---- scene flags
    bool TargetLock() const override { return MainScene::tapOnEntity; }
    void SetTargetLock(bool on) override { MainScene::tapOnEntity = on; }
    bool Map30301Flag() const override { return SceneState::Map30301Flag; }
    bool Map70Flag() const override { return SceneState::SeventyBandFlag; }
    bool SharedStateFlag() const override { return ActionProgressBar::Instance().IsRunning(); }
    bool HasActionBar() const override { return ActionProgressBar::Instance().IsRunning(); }
    void EndActionBar(bool completed, bool keepStopped) override {
        ActionProgressBar::Instance().End(completed, keepStopped);
    }
    // The entity Module24's and the start-up's replies name (the one the
    // own character escorts), not the last attacker the PK rule keeps: an
    // attacker is fought by the target search, never followed.
    int64_t MarkedOpponentA() const override { return ui::GameGlobals::ProtectedEntityA; }
    // The entity Module65's and Module66's replies name on their map.
    int64_t MarkedOpponentB() const override { return ui::GameGlobals::ProtectedEntityB; }

    // ---- drops
    int32_t DropCounter() const override { return DropItemEntity::dropCount; }
    void SetDropCounter(int32_t count) override { DropItemEntity::dropCount = count; }
    bool BagHasRoomFor(const std::string& itemKey) const override {
        auto* catalog = engine::Service<ui::IItemCatalog>::Get();
        return catalog && catalog->CheckFree(itemKey);
    }
};

}  // namespace

void InstallAutoPlayScene() {
    static AutoPlayScene scene;  // lives as long as the program: the slot may be read until the end
    engine::Service<ui::IAutoPlayScene>::Install(&scene);
}

}  // namespace scene
