#include <cstdint>

#include "engine/scene/Scene.h"
#include "features/module04/Module04.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module04's categories in Module62's table, and the holdings the scene shows.
constexpr const char* kModule04Config = R"({"module04": {
    "kinds": [101, 102, 117], "0": {"start": 101},
    "101": {"name": "宝石", "201": {"cost": [200001, 3]}, "202": {"cost": [200002, 5]}},
    "102": {"name": "材料", "301": {"cost": [200003, 4]}}, "117": {"name": "限定"}}})";

void BuildModule04Scene() {
    Prepare({"item"});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule04Config));
    features::Module04Window::HeldAmount = [](int32_t id) { return id == 200001 ? 7 : 4; };
    Open(features::Module04Start::kWindowName);
    FeatureSceneTicker::reply = [] {
        features::Module04List list;
        list.kind = 101;
        list.entries = {{200010, 0, 0, 101, {{200001, 3}}},
                        {200011, 0, 0, 101, {{200002, 5}}},
                        {200012, 0, 0, 101, {{200001, 1}, {200002, 1}, {200003, 1}, {200004, 1}}}};
        framework::Send(features::Module04Note::ListReady, list);
    };
}

}  // namespace

void RegisterModule04Scenes() {
    engine::SceneManager::RegisterScene("Module04", BuildModule04Scene,
                                        "Module04's window on its first category with three entries and their costs");
}

}  // namespace features
