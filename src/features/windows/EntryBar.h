// The entry button bar of the main screen as other modules reach it: one
// pending entry (its kind text, whether a tap removes it and what it
// carries), the add and remove notifications the HUD's mediator handles,
// and the opener a tapped entry of the invitation kind calls. Main thread
// only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "framework/mvc/Notifications.h"

namespace features {

// A pending entry of the entry row: its name (the kind text), whether a tap
// removes it and what it carries.
struct Module82Entry {
    std::string name;
    bool removeOnTap = true;
    engine::Value payload;
    // The entry's text (an invitation's: the inviter's name).
    std::string text;
    bool operator==(const Module82Entry&) const = default;
};

struct EntryBarNote {
    static constexpr const char* kAddName = "HudAddPendingEntry";
    static constexpr const char* kRemoveName = "HudRemovePendingEntry";
    static constexpr const char* kAddAllName = "HudAddPendingEntries";
    static constexpr framework::NotificationDef<Module82Entry> Add{kAddName};
    // Several entries at once, added in their order as Add adds each (a
    // long list in one notification).
    static constexpr framework::NotificationDef<std::vector<Module82Entry>> AddAll{kAddAllName};
    // The kind text of the entry to remove.
    static constexpr framework::NotificationDef<std::string> Remove{kRemoveName};
};

// What the bar does with a tapped entry of the invitation kind: the
// exchange module shows its invitation dialog. Without one the tap is
// logged.
class IEntryBarInvitations {
public:
    static constexpr const char* kServiceName = "features::IEntryBarInvitations";
    virtual ~IEntryBarInvitations() = default;
    virtual void OpenInvitation(const Module82Entry& entry) = 0;
};

// The main screen's drawer of feature entry buttons as other modules reach
// it: whether it is slid up, and sliding it down again.
class IEntryButtonDrawer {
public:
    static constexpr const char* kServiceName = "features::IEntryButtonDrawer";
    virtual ~IEntryButtonDrawer() = default;
    virtual bool IsExpanded() const = 0;
    virtual void Collapse() = 0;
};

}  // namespace features
