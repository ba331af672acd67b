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
    if (!slot) slot = framework::ConfigTables::Instance().Get(names::kModule08ConfigTable);
    return slot;
}

Module08PlayerState* Module08Data::PlayerState() {
    auto& player = framework::DataManager::Instance().LocalPlayer;
    if (!player) return nullptr;
    return &player->Modules.Get<Module08PlayerState>();
}

int32_t Module08Data::GroupValue() {
    const Module08PlayerState* state = PlayerState();
    return state ? state->groupValue : 0;
}

void Module08Data::ResetForTests() {
    Page = 1;
    PageCount = 1;
    Reserved = 0;
    Records.clear();
    TableSlot().reset();
}

}  // namespace features
