/*
 * Looks up the track's configuration table on demand and caches it once it proves to be an object;
 * until then callers get null and the next call looks again.
 */
#include "features/module85/Module85Data.h"

#include "features/module85/Module85Names.h"
#include "framework/resources/ConfigTables.h"

namespace features {

const framework::JsonValue* Module85Data::Table() {
    if (!table_) {
        auto table = framework::ConfigTables::Instance().Get(names::kModule85TableName);
        if (table && table->IsObject()) table_ = table;
    }
    return table_.get();
}

void Module85Data::ResetForTests() {
    table_.reset();
    SharedLevel = 0;
    CurrencyMode = false;
}

}  // namespace features
