// The small component the record cells of the panel sets carry beside their
// model cell. It holds nothing and the cells set nothing on it: it marks the
// object as such a cell.
#pragma once

#include "engine/core/Component.h"

namespace ui {

class CellAddonComponent : public engine::MonoBehaviour {};

}  // namespace ui
