// The selection state that the skill input, the caster and the entities
// share (static fields the scene code reads and writes), and the targets of
// an area skill.
#pragma once

#include <cstdint>
#include <vector>

namespace scene {

class SkillTargetState {
public:
    static inline bool skillInputEnabled = true;
    static inline bool specialSkillPending = false;
    static inline int64_t selectedTargetId = 0;
    // The one player PK mode 4 lets the own character attack.
    static inline int64_t markedEntityId = 0;

    static void SetSpecialPending(bool pending) { specialSkillPending = pending; }
    // The ids an area skill centred at (x, y) hits: the selection first
    // (unless it is the own character), then every entity of the kinds
    // within radius that may be attacked; at most 20.
    static std::vector<int64_t> CollectInRadius(float x, float y, int32_t radius, const std::vector<int32_t>& kinds);
    static void Reset();
};

}  // namespace scene
