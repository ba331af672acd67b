// The notifications of the own character's values, which several modules
// send (the item module's proxy, the stats record's handler, the record
// windows) and many windows handle.
#pragma once

#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace features {

struct OwnCharacterNote {
    // The own character's balances changed (the item module's proxy posts
    // it after copying them).
    static constexpr framework::NotificationDef<> OwnBalancesChanged{names::kOwnBalancesChangedNote};
    // The own character's data changed (sent with the balances' change).
    static constexpr framework::NotificationDef<> OwnCharacterUpdated{names::kOwnCharacterUpdatedNote};
    // The player's values changed (the balances or the stats record
    // arrived): the character window refreshes its values and bars, the
    // windows that show what the values allow ask again.
    static constexpr framework::NotificationDef<> PlayerValuesChanged{names::kPlayerValuesChangedNote};
};

}  // namespace features
