// Module77's shared data: its two entries (state 0 not yet open, 1 a reward
// to claim, 2 done; the counters the cells show), the number of claimable
// entries (which Module26's summary reply may also set) and the summary
// value the main screen reads for the module's entry button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/module77/Module77Names.h"
#include "framework/mvc/Notifications.h"

namespace features {

struct Module77Entry {
    int32_t state = 0;
    int32_t remaining = 0;
    int32_t total = 0;
    int32_t extra = 0;
    bool operator==(const Module77Entry&) const = default;
};

class Module77Data {
public:
    static inline std::vector<Module77Entry> entries;
    static inline int32_t claimable = 0;
    static inline int32_t summaryValue = 0;

    // Counts the entries in state 1, keeps the count and returns it.
    static int32_t CountClaimable();
    // The second icon for index 1, the first for any other.
    static std::string IconName(int32_t index);
    static std::string StateTextA(int32_t state);
    static std::string StateTextB(int32_t state);
    static void ResetForTests();
};

struct Module77Note {
    static constexpr framework::NotificationDef<int32_t> SendA{names::kModule77SendANote};
    static constexpr framework::NotificationDef<int32_t> SendB{names::kModule77SendBNote};
    static constexpr framework::NotificationDef<> RequestInfo{names::kModule77InfoRequestNote};
    // Whether an entry can be claimed (the attention mark of its entry point).
    static constexpr framework::NotificationDef<bool> Claimable{names::kModule77ClaimableNote};
    static constexpr framework::NotificationDef<> Updated{names::kModule77UpdatedNote};
};

// Module77's popup (shown when an entry with one remaining claim is
// claimed); none installed: no popup.
class IModule77Popup {
public:
    static constexpr const char* kServiceName = "features::IModule77Popup";
    virtual ~IModule77Popup() = default;
    virtual void ShowPopup(int32_t index) = 0;
};

}  // namespace features
