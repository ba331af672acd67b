// The next target around the own character: a sorted list of candidates,
// rebuilt at most every 1500 ms, from which the target button, the
// automatic play and the target frame pick. Between rebuilds the same order
// is used; entities that have gone or died are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "scene/combat/CombatWorld.h"

namespace scene {

class TargetCandidate {
public:
    TargetCandidate(const Combatant& data, int32_t distance) : entityId(data.id), distance(distance), data(data) {}
    TargetCandidate(int64_t id, int32_t distance) : entityId(id), distance(distance) {}

    int64_t entityId = 0;
    int32_t distance = 0;
    std::optional<Combatant> data;
};

class TargetCandidateComparer {
public:
    explicit TargetCandidateComparer(int64_t ownId) : ownId_(ownId) {}
    int32_t Compare(const TargetCandidate& a, const TargetCandidate& b) const;

private:
    bool Attacking(const TargetCandidate& c) const;
    int64_t ownId_;
};

class TargetSelector {
public:
    static constexpr int64_t kRebuildIntervalMs = 1500;

    static TargetSelector& Instance();

    void Rebuild();
    // Rebuilds the list when the rebuild interval has passed.
    void Refresh() { RebuildIfDue(); }
    // The first usable candidate of the kind (-1: any); 0 when none.
    int64_t NextTargetId(int32_t kind);
    // The first candidate the own character may pick as attack target.
    std::optional<Combatant> NextAttackTarget(int32_t kind, bool allowed);

    const std::vector<TargetCandidate>& Candidates() const { return candidates_; }
    // Forgets the list (tests, a new session).
    void Reset();

private:
    void RebuildIfDue();
    std::vector<TargetCandidate> candidates_;
    int64_t lastRebuildMs_ = INT64_MIN;
    int64_t ownId_ = 0;
};

}  // namespace scene
