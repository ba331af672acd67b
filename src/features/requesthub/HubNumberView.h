// The number shown in digit sprites above one scene entity: the view of a
// HubViewHandle. The holder goes under the entity's overhead root (its name
// label); an entity that is missing, not ready or without one gets no
// holder, and its number is then never shown. The scene destroying the
// entity takes the holder with it.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"

namespace ui {
class SpriteNumber;
}

namespace features {

class HubNumberViews {
public:
    static constexpr float kHolderX = -10, kHolderY = 63;
    static constexpr int32_t kDigitSpacing = 20;

    // Makes the holder and its digit row over the entity (once per id).
    static void Attach(int64_t entityId);
    static bool Alive(int64_t entityId);
    static void SetNumber(int64_t entityId, int32_t value);
    static void Destroy(int64_t entityId);
    // The digit row of the id, or none.
    static ui::SpriteNumber* NumberOf(int64_t entityId);
    static void ResetForTests();
};

}  // namespace features
