#include <memory>

#include "engine/scene/Scene.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Names.h"
#include "features/module12/Module12Window.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0985.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

constexpr const char* kModule12SceneTable = R"({
    "groups": [[101, 102], [201, 202, 205]], "unlocked": {"0": [101]}, "maxLevel": 100, "costItem": 200003,
    "1": {"name": "青龙", "rule": 1, "levels": {"3": {"stats": {"hp": 100, "attack": 10, "defense": 20, "hit": 5,
          "dodge": 5, "crit": 3, "tough": 4}}, "4": {"stats": {"hp": 120, "attack": 12, "defense": 20, "hit": 6,
          "dodge": 5, "crit": 3, "tough": 5}}}},
    "2": {"name": "白虎", "rule": 1, "levels": {}},
    "costs": {"x1": {"3": {"item": 3, "currency": 500}}}})";

constexpr const char* kModule12SceneRules = R"({"1": {"keys": ["attack", "crit"], "template": "攻击{0} 暴击{1}",
    "0": {"attack": "+10", "crit": "1"}, "1": {"attack": "+20", "crit": "2"}}})";

// Module12's window on its entry 101 (star 1, level 3).
void BuildModule12Scene() {
    Prepare({"item"});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule12Table,
                                                         framework::Json::Deserialize(kModule12SceneTable));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule12RuleTable,
                                                         framework::Json::Deserialize(kModule12SceneRules));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ScoreCoefficientA = 1.5;
    own->ScoreCoefficientB = 2.0;
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module12Window::preselectedId = 101;
    Open(n::kModule12WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0985>();
        m->ids = {205, 101};
        m->levels = {100, 3};
        m->progress = {0, 400};
        m->options = {0, 0};
        m->extras = {0, 0};
        if (features::Module12Window::instance) features::Module12Window::instance->OnListReceived(m);
    };
}

}  // namespace

void RegisterModule12Scenes() {
    engine::SceneManager::RegisterScene("Module12", BuildModule12Scene,
                                        "Module12's window on its entry 101 at star 1, level 3");
}

}  // namespace features
