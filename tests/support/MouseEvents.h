// A mouse event queued for the next frame's input, at a screen position.
#pragma once

#include "engine/core/Math.h"
#include "engine/input/InputEvents.h"

namespace support {

inline void PushMouse(engine::InputEvent::Type type, engine::Vector2 where) {
    engine::InputEvent e;
    e.type = type;
    e.position = where;
    engine::InputEvents::Push(e);
}

}  // namespace support
