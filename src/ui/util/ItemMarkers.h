// The marker of marked items, read by the client (ItemUtil::HasMarker) and
// by the development world (Module21's mount and combine): a marked item's
// decimal id begins with kMarker, and the last digit of such an id names
// the item's slot. The marker begins with the general items' kind digit, so
// that marked items are general items.
#pragma once

namespace ui::item_markers {

inline constexpr const char* kMarker = "18";

}  // namespace ui::item_markers
