/*
 * Resets the shared level state for tests and loads the configuration table on demand.
 */
#include "features/module98/Module98Data.h"

#include "features/module98/Module98Names.h"
#include "framework/resources/ConfigTables.h"

namespace features {

void Module98State::ResetForTests() {
    current.reset();
    active = false;
    pendingLevel = -1;
    pendingItems.reset();
    presetLevel = -1;
}

const framework::JsonValue* Module98Data::GetTable() {
    if (!table) {
        auto loaded = framework::ConfigTables::Instance().Get(names::kModule98Name);
        // A missing or non-object table isn't kept: the caller gets null and the next call
        // retries.
        if (loaded && loaded->IsObject()) table = loaded;
    }
    return table.get();
}

}  // namespace features
