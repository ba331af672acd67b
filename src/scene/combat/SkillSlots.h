// The skill module's slots as the scene's cast presentation marks them: the
// own character's cast of a skill uses its slot (its cooldown on the skill
// bar starts). Installed by the skill module.
#pragma once

#include <cstdint>

namespace scene {

class ISkillSlots {
public:
    static constexpr const char* kServiceName = "scene::ISkillSlots";
    virtual ~ISkillSlots() = default;
    // Nothing for a skill the module does not know.
    virtual void SetUsed(int32_t skillId, bool used) = 0;
};

}  // namespace scene
