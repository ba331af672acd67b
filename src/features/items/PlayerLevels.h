// The own character's effective level, which the bag's cells compare an
// item's required level with: the character module's level table maps a
// level of 1000 and above to its level within the tier. That module
// installs the answer; before it does, the record's plain level holds
// (the two agree below 1000).
#pragma once

#include <cstdint>

namespace features {

class IPlayerLevels {
public:
    static constexpr const char* kServiceName = "features::IPlayerLevels";
    virtual ~IPlayerLevels() = default;
    virtual int32_t EffectiveLevel() const = 0;
};

struct PlayerLevels {
    static int32_t EffectiveLevel();
};

}  // namespace features
