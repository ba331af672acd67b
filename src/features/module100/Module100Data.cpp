#include "features/module100/Module100Data.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "features/module100/Module100Names.h"
#include "framework/resources/ConfigTables.h"

namespace features {

const framework::JsonValue* Module100Table::Get() {
    // A table that is not there yet is asked for again on the next call.
    if (!table_) {
        try {
            auto table = framework::ConfigTables::Instance().Get(names::kModule100Table);
            if (table && table->IsObject()) table_ = table;
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("Module100: table: ") + e.what());
        }
    }
    return table_.get();
}

void Module100Table::ResetForTests() { table_.reset(); }

}  // namespace features
