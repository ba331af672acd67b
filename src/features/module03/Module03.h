// Module03, the six-tab entry window: its notifications, the arguments of
// an enter request and the module's registration. Its parts stand in a
// file pair each (Module03Proxy, Module03Command, Module03Window, the panels
// and cells); the data are in features/module03/Module03Data.h.
#pragma once

#include <cstdint>

#include "features/module03/Module03Names.h"
#include "features/names/FeatureNames.h"
#include "scene/SceneNames.h"

namespace features {

// The arguments of an enter request: the entry and its kind + 1.

struct Module03Enter {
    int32_t entryId = 0;
    int32_t kind = 0;
};

struct Module03Note {
    static constexpr framework::NotificationDef<int32_t> PickEntry{"Module03Note.PickEntry"};
    static constexpr framework::NotificationDef<> RequestEntries{"Module03Note.RequestEntries"};
    static constexpr framework::NotificationDef<> LoadFixedEntries{"Module03Note.LoadFixedEntries"};
    static constexpr framework::NotificationDef<Module03Enter> Enter{"Module03Note.Enter"};
    // The map entry's mode for the map (sent by the scene's map entry).
    static constexpr framework::NotificationDef<int32_t> Selection{"Module03Note.Selection"};
    // The tab to show (the entry lists changed, or a panel asks for its tab).
    static constexpr framework::NotificationDef<int32_t> EntriesChanged{"Module03Note.EntriesChanged"};
    static constexpr framework::NotificationDef<int32_t> ShowPanel{"Module03Note.ShowPanel"};
    static constexpr framework::NotificationDef<> ShowModel{"Module03Note.ShowModel"};
};

void RegisterModule03();
// Registers its test scenes (client --scene list names them).
void RegisterModule03Scenes();

}  // namespace features
