/*
 * Keeps a sorted snapshot of the entities around the own character and answers target queries from
 * it. Both queries first rebuild the snapshot if it is due, then look each candidate up again in
 * the world by id. The order can therefore lag behind the entities' movements, while death,
 * disappearance and kind are judged on current data.
 */
#include "scene/combat/TargetSelector.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/OutsideNumbers.h"
#include "framework/data/EntityData.h"
#include "scene/combat/SkillRules.h"

namespace scene {

namespace {

constexpr int32_t kMonster = framework::EntityKind::Kind261;
constexpr int32_t kPlayer = framework::EntityKind::Kind259;

bool DeadMonster(const Combatant& c) { return c.kind == kMonster && c.dead; }

}  // namespace

// True while the candidate was casting with the own character among its cast targets, as recorded
// at the last rebuild.
bool TargetCandidateComparer::Attacking(const TargetCandidate& c) const {
    return c.data && c.data->casting &&
           std::find(c.data->castTargets.begin(), c.data->castTargets.end(), ownId_) != c.data->castTargets.end();
}

// A negative result sorts a first. The tests run from the strongest rule to the weakest and give
// this order: monsters without the object prefix, monsters with it, other entities, players with
// an action lock above 1, and last whoever is casting at the own character. Distance decides only
// within a group. A candidate without data counts as kind 0.
int32_t TargetCandidateComparer::Compare(const TargetCandidate& a, const TargetCandidate& b) const {
    const int32_t byDistance = a.distance - b.distance;
    const bool aAttacking = Attacking(a), bAttacking = Attacking(b);
    if (aAttacking && bAttacking) return byDistance;
    if (aAttacking) return 1;
    if (bAttacking) return -1;
    const int32_t aKind = a.data ? a.data->kind : 0, bKind = b.data ? b.data->kind : 0;
    const bool aLocked = aKind == kPlayer && a.data->actionLock > 1;
    const bool bLocked = bKind == kPlayer && b.data->actionLock > 1;
    if (aLocked && bLocked) return byDistance;
    if (aLocked) return 1;
    if (bLocked) return -1;
    if (aKind == kMonster && bKind == kMonster) {
        const bool aPrefixed = TextRules::HasFixedPrefix(a.data->keyText);
        const bool bPrefixed = TextRules::HasFixedPrefix(b.data->keyText);
        if (aPrefixed == bPrefixed) return byDistance;
        return aPrefixed ? 1 : -1;
    }
    if (aKind == kMonster) return -1;
    if (bKind == kMonster) return 1;
    return byDistance;
}

TargetSelector& TargetSelector::Instance() {
    static TargetSelector instance;
    return instance;
}

void TargetSelector::Reset() {
    candidates_.clear();
    // The minimum value marks a list that was never built, so the next query rebuilds at once.
    lastRebuildMs_ = INT64_MIN;
}

void TargetSelector::Rebuild() {
    ICombatWorld& world = CombatWorld();
    candidates_.clear();
    const OwnCharacter own = world.Own();
    ownId_ = own.id;
    for (const Combatant& e : world.All()) {
        if (!e.selectable || e.isLocalPlayer || e.isCompanion || !e.ready || DeadMonster(e) || !e.hasActorData)
            continue;
        const double dx = double(e.position.x) - own.position.x, dy = double(e.position.y) - own.position.y;
        candidates_.emplace_back(
            e, engine::CheckedInt<int32_t>(std::sqrt(dx * dx + dy * dy), "target search", "distance"));
    }
    const TargetCandidateComparer comparer(ownId_);
    // The stable sort keeps the world's order among candidates that compare equal, so ties do not
    // swap places from one rebuild to the next without cause.
    std::stable_sort(candidates_.begin(), candidates_.end(),
                     [&](const TargetCandidate& a, const TargetCandidate& b) { return comparer.Compare(a, b) < 0; });
    lastRebuildMs_ = engine::Clock::NowUnixMs();
}

void TargetSelector::RebuildIfDue() {
    const int64_t now = engine::Clock::NowUnixMs();
    // The marker is tested first because subtracting INT64_MIN from the current time would
    // overflow.
    if (lastRebuildMs_ == INT64_MIN || now - lastRebuildMs_ >= kRebuildIntervalMs) Rebuild();
}

int64_t TargetSelector::NextTargetId(int32_t kind) {
    RebuildIfDue();
    ICombatWorld& world = CombatWorld();
    for (const TargetCandidate& c : candidates_) {
        const std::optional<Combatant> e = world.Find(c.entityId);
        if (!e || DeadMonster(*e)) continue;
        if (kind == -1 || e->kind == kind) return e->id;
    }
    return 0;
}

// The list is brought up to date before the allowed test, so a refused call refreshes it too.
// Selectability is checked again here because it may have changed since the rebuild.
std::optional<Combatant> TargetSelector::NextAttackTarget(int32_t kind, bool allowed) {
    RebuildIfDue();
    if (candidates_.empty() || !allowed) return std::nullopt;
    ICombatWorld& world = CombatWorld();
    const OwnCharacter own = world.Own();
    for (const TargetCandidate& c : candidates_) {
        const std::optional<Combatant> e = world.Find(c.entityId);
        if (!e || DeadMonster(*e) || !e->selectable) continue;
        // With PK mode 0, entities of Kind100 are passed over even when the caller asks for that
        // very kind.
        if (e->kind == framework::EntityKind::Kind100 && own.pkMode == 0) continue;
        if (kind != -1 && e->kind != kind) continue;
        if (own.mapId == 40003 && kind == kPlayer && e->camp == own.camp) continue;
        return e;
    }
    return std::nullopt;
}

}  // namespace scene
