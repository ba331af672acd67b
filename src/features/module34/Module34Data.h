// The exchange's shared state: the partner of the last invitation or
// exchange result, whether the own offer is locked, whether the exchange
// window is open, the partner's offer as last sent, and the bag table the
// window showed last. The exchange
// module writes it; the item tip and the feature dispatcher read it. Main
// thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/items/ItemCatalog.h"

namespace features {

struct Module34Data {
    static inline int64_t PartnerId = 0;
    static inline std::string PartnerName;
    static inline bool Locked = false;
    static inline bool WindowOpen = false;
    // The catalog's bag table (a copy: shown counts are derived from it and
    // from the own offer, never written back).
    static inline std::optional<ItemTable> BagTable;
    // The partner's offer of the running exchange as the server sent it
    // last: the server sends the first one with the exchange's start, before
    // the window that shows it is built.
    static inline std::vector<ItemPtr> PartnerOffer;

    static void ResetForTests() {
        PartnerId = 0;
        PartnerName.clear();
        Locked = false;
        WindowOpen = false;
        BagTable.reset();
        PartnerOffer.clear();
    }
};

}  // namespace features
