// What the top-up window (Module21PayWindow) shares with the modules around
// it: the notifications of the product request (Module25), the payment
// start and the level record (Module98), the level record itself (Module98
// keeps it; absent until that module is there) and the switch that every
// opener of the window tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/module21/Module21Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/globals/GameGlobals.h"

namespace features {

struct PayNotes {
    // Module25's text reply arrived, with its text; the top-up window
    // shows the currency again on it and leaves the text alone.
    static constexpr framework::NotificationDef<std::string> Module25Got0722{names::kModule25Got0722Note};
    // Module98's status record arrived (no body): the same notification
    // starts the top-up window's payment for the product chosen there.
    static constexpr framework::NotificationDef<> Module98Status{names::kModule98StartPaymentNote};
    // Module98's level record request (no body).
    static constexpr framework::NotificationDef<> Module98Request0804{names::kModule98Request0804Note};
    // Sent after each gained entry of the currency kind and when the level record changes.
    static constexpr framework::NotificationDef<> LevelRecordChanged{names::kLevelRecordChangedNote};
};

// Module98's level record: the level code, the points the next level needs
// and the points reached.
struct PayLevelRecord {
    int32_t code = 0;
    int32_t needed = 0;
    int32_t reached = 0;
};

// Where the window reads the level record (none before Module98's first
// reply). Module98 installs it.
class IPayWindowSource {
public:
    static constexpr const char* kServiceName = "features::IPayWindowSource";
    virtual ~IPayWindowSource() = default;
    virtual std::optional<PayLevelRecord> LevelRecord() const = 0;
};

// The game-wide switch that guards the top-up window; every opener tests it.
// It is the game globals' switch that the server's switch message sets from
// its field 6, so turning that field off closes every way into the window.
struct Module21PayEntry {
    static constexpr const char* kWindowName = names::kModule21PayWindowName;
    static bool Enabled() { return ui::GameGlobals::Switch06; }
};

}  // namespace features
