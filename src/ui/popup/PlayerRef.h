// The other player a player menu acts on, as chat and feature code give it.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct PlayerRef {
    std::string name;
    int64_t id = 0;
    int32_t level = 0;     // the entity data's level, as the own character's
    int32_t status = 0;    // the entity data's status value, as the own character's
    int32_t modeFlag = 0;  // 1: picked in a special scene context
    bool reduced = false;  // the action menu hides its fifth action
};

}  // namespace ui
