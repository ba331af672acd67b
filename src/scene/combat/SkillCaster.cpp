/*
 * Turns a skill use or an object interaction into movement, pacing and finally a request to the
 * sender. UseSkill loads the skill's configuration and either casts on the own character at once
 * or hands the combat world a destination. Tick works on the stored target: it drops one that is
 * gone or dead, waits out the last cast's interval, checks rules and range, advances the combo and
 * calls SendCast. Interact shares that target and that path, because its progress bar calls back
 * into Tick. LoadSkill must therefore run before a cast, and the target must be set before a bar
 * starts.
 */
#include "scene/combat/SkillCaster.h"

#include <cmath>
#include <numbers>

#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/combat/CombatNames.h"
#include "scene/combat/SkillRules.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/services/ActionProgressBar.h"

namespace scene {

namespace {

// Points to the newest caster without owning it. Destroying that one leaves null here, even if an
// older caster is still alive.
SkillCaster* g_current = nullptr;

ISkillSender& Sender() { return SkillSenderInUse(); }

}  // namespace

double SkillCaster::Now() { return clock ? clock() : double(engine::Time::realtimeSinceStartup()); }

SkillCaster::SkillCaster() {
    g_current = this;
    RegisterReplies();
}

SkillCaster::~SkillCaster() {
    // The reply handler is shared and may outlive the caster, so its back pointer is cut here.
    if (replies_) replies_->caster = nullptr;
    // A newer caster may already have taken the slot, and destroying the older one must not clear
    // it.
    if (g_current == this) g_current = nullptr;
}

SkillCaster* SkillCaster::Current() { return g_current; }

void SkillCaster::Reset() {
    second_.id = 0;
    EnsureBasicAttack();
}

// Keeps a basic attack that is already loaded. A class entry of 0 means there is nothing to load,
// so the current skill stays.
void SkillCaster::EnsureBasicAttack() {
    if (BasicAttackSkills::Contains(current_.id)) return;
    const int32_t basic = framework::DataManager::Instance().GetClassEntry();
    if (basic != 0) LoadSkill(basic);
}

void SkillCaster::LoadSkill(int32_t skillId) {
    current_.id = skillId;
    // node_ is a raw pointer looked up in this table, so the two are replaced together and table_
    // is held for as long as node_ is used.
    table_ = MapIdRules::SkillTable();
    node_ = MapIdRules::SkillNode(table_.get(), skillId);
    const auto& ranges = framework::DataManager::Instance().Values;
    auto own = ranges.find(skillId);
    // A range in the player's own values wins if it is at least 1; a missing or zero entry falls
    // back to the skill's configuration.
    current_.range = own != ranges.end() && own->second >= 1 ? own->second : NodeInt32(node_, combat_names::kRange);
    current_.loaded = false;
    current_.secondRange =
        NodeHas(node_, combat_names::kSecondRange) ? NodeInt32(node_, combat_names::kSecondRange) : 0;
    if (NodeHas(node_, combat_names::kAreaMarker)) {
        current_.areaWidth = NodeInt32(node_, combat_names::kAreaWidth, kCell);
        current_.areaHeight = NodeInt32(node_, combat_names::kAreaHeight, kCell);
    } else {
        current_.areaWidth = current_.areaHeight = 0;
    }
}

bool SkillCaster::UseSkill(int32_t skillId) {
    if (!SkillTargetState::skillInputEnabled) return false;
    auto table = MapIdRules::SkillTable();
    const framework::JsonValue* node = MapIdRules::SkillNode(table.get(), skillId);
    if (!node) return false;
    ICombatWorld& world = CombatWorld();
    const bool special = MapIdRules::IsBand100InGroup(skillId);
    // Must be set before CastAtPoint below, which refuses to run without the pending flag.
    SkillTargetState::SetSpecialPending(special);
    if (special) {
        special_.id = skillId;
        if (NodeInt(node, combat_names::kKind) == 2) {
            // Kind 2 is centred on the own character and needs no selected target; the other kinds
            // fail when none is selected.
            targetPoint_ = world.Own().position;
        } else {
            const int64_t selected = SkillTargetState::selectedTargetId;
            if (selected < 1) {
                SkillTargetState::SetSpecialPending(false);
                return false;
            }
            if (auto entity = world.Find(selected); entity && entity->isActor) targetPoint_ = entity->position;
        }
        CastAtPoint(targetPoint_.x, targetPoint_.y);
        return true;
    }
    LoadSkill(skillId);
    const int64_t selected = SkillTargetState::selectedTargetId;
    // A self-targeted skill needs no walk, so Tick is called directly. Its pace checks still
    // apply, so the result is true even if nothing was sent yet.
    if (MapIdRules::IsSelfTargetFlag(MapIdRules::TargetFlagsOf(skillId))) {
        target_ = CastTarget::Entity(world.Own().id);
        Tick();
        return true;
    }
    if (!NodeHas(node_, combat_names::kDirectionMarker)) {
        if (selected == 0) return false;
        auto entity = world.Find(selected);
        if (!entity || !CanAttack(*entity, skillId)) {
            // Puts the basic attack back in place of the skill loaded above and clears the target.
            // The use still counts as handled.
            CancelSpecial();
            return true;
        }
        world.MoveTo(CastTarget::Entity(entity->id),
                     TextRules::HasFixedPrefix(entity->keyText) ? ActionModes::kInteract : ActionModes::kAttack);
        return true;
    }
    // Aims at a point straight ahead, (distance - 1) cells away. With direction 0 and distance 5,
    // x grows by 4 * 30 = 120 and y stays practically the same; cos(90 - direction) is the sine,
    // so direction 90 moves y instead.
    const OwnCharacter own = world.Own();
    const double a = double(own.direction) * std::numbers::pi / 180.0;
    const double d = double(NodeInt(node_, combat_names::kDirectionDistance));
    const float x = float(std::cos(a) * (d - 1) * kCell + own.position.x);
    const float y =
        float(std::cos((90.0 - own.direction) * std::numbers::pi / 180.0) * (d - 1) * kCell + own.position.y);
    targetPoint_ = engine::Vector2(x, y);
    world.MoveTo(CastTarget::Point(x, y), ActionModes::kAttack);
    return true;
}

bool SkillCaster::CastAtPoint(float x, float y) {
    if (!SkillTargetState::specialSkillPending) return false;
    ICombatWorld& world = CombatWorld();
    // Outside automatic play the flag is used up by one cast. While automatic play runs it stays
    // set, so the same special skill can be cast at a point again.
    if (!world.AutoPlayRunning()) SkillTargetState::SetSpecialPending(false);
    LoadSkill(special_.id);
    world.MoveTo(CastTarget::Point(x, y), ActionModes::kAttack);
    return true;
}

void SkillCaster::Tick() {
    if (target_.IsNone()) return;
    ICombatWorld& world = CombatWorld();
    std::optional<Combatant> entity;
    if (target_.kind == CastTarget::Kind::Entity) {
        entity = world.Find(target_.entityId);
        if (!entity) {
            // A target that has left the registry is dropped silently.
            target_ = CastTarget{};
            return;
        }
        if (entity->isActor && entity->dead) {
            target_ = CastTarget{};
            return;
        }
    }
    auto table = MapIdRules::SkillTable();
    const framework::JsonValue* stepNode = MapIdRules::SkillNode(table.get(), lastSkillId_);
    // The interval belongs to the cast already sent, not the coming one. After basic attack step 2
    // the key ends in 1; a skill that is no basic attack uses the key ending in 0. Without a
    // configuration node the interval is 0.
    const int32_t index = BasicAttackSkills::Contains(lastSkillId_) ? comboStep_ - 1 : 0;
    const double interval =
        stepNode ? NodeNumber(stepNode, std::string(combat_names::kStepIntervalPrefix) + std::to_string(index)) : 0.0;
    const double now = Now();
    OwnCharacter own = world.Own();
    if (own.modelState == 0 && own.hasWaitingCast) {
        world.DropWaitingCast();
        // The own character is a snapshot, so the local flag has to follow the drop or the check
        // below would still stop this cast.
        own.hasWaitingCast = false;
    }
    if (!(now - lastCastTime_ > interval)) return;
    if (own.hasWaitingCast) return;
    if (entity && entity->isActor) {
        if (!CanAttack(*entity, 0)) {
            target_ = CastTarget{};
            return;
        }
        // Out of range keeps the target, so a later Tick can try again; a target that may not be
        // attacked is cleared instead.
        if (!InRange(entity->position.x, entity->position.y)) return;
    }
    int32_t step = 1;
    if (BasicAttackSkills::Contains(current_.id)) {
        const int32_t previous = comboStep_;
        step = previous + 1;
        // Steps run 1, 2, 3 and back to 1. A pause of more than 2 seconds also restarts at 1: step
        // 2 sent at 10.0 is followed by step 3 at 11.5, but by step 1 at 12.5.
        if (previous >= 3 || now - comboTime_ > kComboWindow) step = 1;
        comboStep_ = step;
        comboTime_ = now;
    }
    SendCast(step);
    lastCastTime_ = now;
}

bool SkillCaster::InRange(float x, float y) const {
    // Tick asks this before it advances the combo, so a value of 2 means step 2 was the last one
    // sent. Ranges count cells: a range of 4 reaches 120 units.
    const int32_t reach = comboStep_ == 2 && current_.secondRange >= 1 ? current_.secondRange : current_.range;
    return DistanceTo(x, y) <= kCell * reach;
}

int32_t SkillCaster::DistanceTo(float x, float y) const {
    const engine::Vector2 p = CombatWorld().Own().position;
    return engine::CheckedInt<int32_t>(std::sqrt(double(p.x - x) * (p.x - x) + double(p.y - y) * (p.y - y)), "skill",
                                       "target distance");
}

void SkillCaster::SendCast(int32_t step) {
    ICombatWorld& world = CombatWorld();
    SkillRequest request;
    std::optional<Combatant> entity;
    if (target_.kind == CastTarget::Kind::Entity) entity = world.Find(target_.entityId);
    if (entity && entity->isActor) {
        request.point = entity->position;
        request.targetIds.push_back(entity->id);
    }
    if (NodeHas(node_, combat_names::kKind)) {
        const int64_t kind = NodeInt(node_, combat_names::kKind);
        if (kind == 1 || kind == 2) {
            // The point has to be final before the collection below, which uses it as the centre.
            // The collected ids replace the single target added above.
            if (target_.kind == CastTarget::Kind::Point) request.point = target_.point;
            request.targetIds = SkillTargetState::CollectInRadius(request.point.x, request.point.y,
                                                                  NodeInt32(node_, combat_names::kAreaRadius, kCell),
                                                                  AreaTargetKinds());
        }
    }
    if (target_.kind == CastTarget::Kind::Point) request.point = target_.point;
    // A directional skill sends its point and no target list, whatever was gathered before.
    if (NodeHas(node_, combat_names::kDirectionMarker)) request.targetIds.clear();
    // Recorded before the interaction branch returns, so the next Tick takes its interval from
    // this skill in both cases.
    lastSkillId_ = current_.id;
    request.skillId = current_.id;
    request.comboStep = step;
    request.casterId = world.Own().id;
    request.targetId = SkillTargetState::selectedTargetId;
    current_.used = true;
    // An entity with the fixed key prefix gets an interaction request in place of the skill
    // request.
    if (entity && TextRules::HasFixedPrefix(entity->keyText)) {
        Sender().SendInteract(entity->id);
        world.SetAutoPlayTarget(entity->id);
        return;
    }
    Sender().SendSkill(request);
}

void SkillCaster::CancelSpecial() {
    SkillTargetState::SetSpecialPending(false);
    target_ = CastTarget{};
    EnsureBasicAttack();
}

std::vector<int32_t> SkillCaster::AreaTargetKinds() {
    return {framework::EntityKind::Kind261, framework::EntityKind::Kind259};
}

void SkillCaster::OnSkillFailed() {
    requestGap = 0;
    // Lets the failed step be repeated: if step 3 fails the counter returns to 2, and the next
    // basic attack within the window is step 3 again.
    if (comboStep_ > 1) --comboStep_;
    ClearLastSkill();
}

// ------------------------------------------------------------ object interaction

void SkillCaster::Interact(const CastTarget& target) {
    ICombatWorld& world = CombatWorld();
    std::optional<Combatant> entity;
    if (target.kind == CastTarget::Kind::Entity) {
        entity = world.Find(target.entityId);
    } else if (target.kind == CastTarget::Kind::Pair) {
        entity = FindInteractTarget(std::to_string(target.pair.Second));
    }
    if (!entity) return;
    // Set before the bar check, so a call during a running bar still changes the target that the
    // bar's callback will find.
    target_ = CastTarget::Entity(entity->id);
    if (ActionProgressBar::Instance().IsRunning()) return;
    // Object keys are decimal configuration ids; anything else is no object.
    char* end = nullptr;
    const long long parsed = std::strtoll(entity->keyText.c_str(), &end, 10);
    // The whole key must be a number: "12a" stops the parse at the letter and is rejected.
    if (entity->keyText.empty() || !end || *end != '\0') return;
    const int64_t code = parsed;
    // Matches the four ids 505000021 to 505000024, which are asked to open without a local bar.
    // The similar test further down covers 505000031 to 505000034, which open a dialog.
    if (code - 505000021 >= 0 && code - 505000021 <= 3) {
        // The open request is no skill's: the last request built names no
        // skill now. (A basic attack left from a fight before would
        // otherwise hold the route when the server's opening bar ends, and
        // the object would never be asked for again.)
        ClearLastSkill();
        Sender().SendOpen(entity->id);
        return;
    }
    if (entity->keyText == combat_names::kLongGatherKey) {
        StartBar(*entity, 30);
    } else if (code - 505000031 >= 0 && code - 505000031 <= 3) {
        if (world.Own().modelState == kBlockedModelState) return;
        framework::AppFacade::Instance().SendNotification(combat_names::kOpenDialogNotification,
                                                          engine::Value(int64_t(entity->id)));
        return;
    } else {
        StartBar(*entity, 3);
    }
    if (entity->rootDestroyed) return;
    world.PlayOwnAnimation(kGatherAnimation, 1, false);
    Sender().SendStartGather();
    if (world.OwnModelInRideState()) world.Dismount();
}

void SkillCaster::StartBar(const Combatant& entity, float seconds) {
    // When the bar calls Tick, the target stored by Interact goes through the usual checks, and
    // SendCast then sends the interaction request.
    ActionProgressBar::Instance().Start(CombatWorld().BarTarget(entity.id), int32_t(seconds),
                                        ActionBarCallback(this, &SkillCaster::Tick), std::string(), false);
}

std::optional<Combatant> SkillCaster::FindInteractTarget(const std::string& keyText) const {
    for (const Combatant& c : CombatWorld().All())
        if (c.isActor && c.keyText == keyText && TextRules::HasFixedPrefix(c.keyText) &&
            c.id == SkillTargetState::selectedTargetId)
            return c;
    return std::nullopt;
}

void SkillCaster::StartCollect(const Combatant& entity) {
    ICombatWorld& world = CombatWorld();
    // NotifyTarget reads the target when the bar calls it, not when the bar starts. Changing the
    // target meanwhile changes which entity is reported, and clearing it suppresses the
    // notification.
    target_ = CastTarget::Entity(entity.id);
    world.RemoveAttachment(entity.id);
    ActionProgressBar::Instance().Start(world.BarTarget(entity.id), 3,
                                        ActionBarCallback(this, &SkillCaster::NotifyTarget), std::string(), true);
}

void SkillCaster::NotifyTarget() {
    if (target_.kind != CastTarget::Kind::Entity) return;
    framework::AppFacade::Instance().SendNotification(combat_names::kCollectDoneNotification,
                                                      engine::Value(int64_t(target_.entityId)));
}

bool SkillCaster::CheckLevel(const framework::JsonValue* node) const {
    if (!node || !NodeHas(node, combat_names::kLevel)) return true;
    const int64_t level = NodeInt(node_, combat_names::kLevel);
    // A configured level below 1 sets no requirement. With level 10, a character of level 10
    // passes and one of level 9 gets the notice.
    if (level < 1 || CombatWorld().Own().level >= level) return true;
    framework::services::ShowNotice(framework::TextTable::GetTextById(kLevelNoticeText));
    return false;
}

}  // namespace scene
