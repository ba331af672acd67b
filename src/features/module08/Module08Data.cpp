/*
 * Holds the configuration table in one function-local slot that ConfigTable fills and
 * ResetForTests empties, and reads the own character's camp afresh from DataManager on each call.
 */
#include "features/module08/Module08Data.h"

#include "features/module08/Module08Names.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"

namespace features {

namespace {

std::shared_ptr<const framework::JsonValue>& TableSlot() {
    static std::shared_ptr<const framework::JsonValue> table;
    return table;
}

}  // namespace

std::shared_ptr<const framework::JsonValue> Module08Data::ConfigTable() {
    auto& slot = TableSlot();
    // A null result leaves the slot empty, so the next call asks ConfigTables again.
    if (!slot) slot = framework::ConfigTables::Instance().Get(names::kModule08ConfigTable);
    return slot;
}

int32_t Module08Data::GroupValue() {
    const auto& player = framework::DataManager::Instance().LocalPlayer;
    return player ? player->Camp : 0;
}

void Module08Data::ResetForTests() {
    Page = 1;
    PageCount = 1;
    Reserved = 0;
    Records.clear();
    TableSlot().reset();
}

}  // namespace features
