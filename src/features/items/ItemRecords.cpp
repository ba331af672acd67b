/*
 * Formats an entry's five leading fields as text, such as [entry 1,25,4001,3 state=0].
 */
#include "features/items/ItemRecords.h"

namespace features {

std::string ItemGroupEntry::ToString() const {
    return "[entry " + std::to_string(container) + "," + std::to_string(index) + "," + id + "," +
           std::to_string(amount) + " state=" + std::to_string(state) + "]";
}

}  // namespace features
