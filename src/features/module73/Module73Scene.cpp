/*
 * Registers a scene that opens Module73's window on fixed data. The builder first fills the item
 * table, the local player and the controller's entry table, then opens the window. The level
 * summary and the item list are not passed in directly. They are sent as notifications from a
 * reply callback left with the scene ticker.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/items/ItemRecords.h"
#include "features/module73/Module73.h"
#include "features/module73/Module73Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0948.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module73 with two look items and a worn one; the item list and the
// summary arrive on frame 3.
constexpr const char* kModule73SceneItems = R"({
    "1300101": {"name": "青衫", "quality": 3, "type": 2, "tag": "coat", "icon": 1001},
    "1300102": {"name": "白袍", "quality": 4, "type": 2, "tag": "robe", "icon": 1002},
    "1300201": {"name": "玉佩", "quality": 5, "type": 11, "tag": "jade", "icon": 1003}})";

// The entry is also stored in the controller's entryTable under its id, because the cells look
// their record up there when a caption is finished or an item is clicked.
std::shared_ptr<features::ItemGroupEntry> Module73SceneEntry(const std::string& id, int32_t state, int32_t value) {
    auto entry = std::make_shared<features::ItemGroupEntry>();
    entry->container = 3;
    entry->id = id;
    auto record = features::Module73Item::Make();
    record->state = state;
    record->value = value;
    record->groupId = 2;
    entry->details = std::make_shared<features::ItemListPair>();
    entry->details->extraRecord = record;
    features::Module73Controller::entryTable[id] = entry;
    return entry;
}

void BuildModule73Scene() {
    Prepare({n::kModule73WindowName});
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(kModule73SceneItems));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Kind = 1;
    own->Level = 30;
    framework::DataManager::Instance().LocalPlayer = own;
    // The main view reads the own value and the current data record while it builds, so both are
    // set before Open.
    features::Module73ItemsOf(*own).Value = 1280;
    auto current = std::make_shared<features::Module73Data>();
    current->Id = 1000001;
    features::Module73ItemsOf(*own).Items[features::kModule73OwnItemKey] = current;
    Open(n::kModule73WindowName);
    FeatureSceneTicker::reply = [] {
        auto summary = std::make_shared<net::Msg0948>();
        summary->level = 3;
        summary->progress = 150;
        framework::Send(features::Module73Note::SummaryChanged, features::Module73Note::Summary(summary));
        auto body = std::make_shared<features::Module73ListBody>();
        // The first page takes only lists of group 2; with another number here the main view would
        // hand it no rows.
        body->group = 2;
        // The three states take different caption branches in the cell: 4 shows a fixed text, 2
        // with the value 45 shows that number because it is below 60, and 5 shows the item's
        // configured line.
        body->items = {engine::Value(Module73SceneEntry("1300101", 4, 0)),
                       engine::Value(Module73SceneEntry("1300102", 2, 45)),
                       engine::Value(Module73SceneEntry("1300201", 5, 0))};
        framework::Send(features::Module73Note::ItemListReceived, features::Module73Note::List(body));
    };
}

}  // namespace

void RegisterModule73Scenes() {
    engine::SceneManager::RegisterScene("Module73", BuildModule73Scene,
                                        "Module73's window with two look items and a worn one");
}

}  // namespace features
