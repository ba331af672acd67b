#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module93/Module93.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93Names.h"
#include "features/module93/Module93Window.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"

namespace features {
namespace {

using scenes::Open;
using scenes::Prepare;

// Module93's skill window: nine skills of the own kind (two pages), two of
// them known, one on the bar.
void BuildModule93Scene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(features::names::kModule93Table,
                                                         framework::Json::Deserialize(R"({
        "kind0": {"skills": ["1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008", "1009"]},
        "1001": {"name": "烈火", "format": "造成{0}点伤害，持续{1}秒",
                 "effect": {"2": {"value": 120, "count": 3}, "3": {"value": 150, "count": 3}}},
        "1002": {"name": "寒冰"}, "1003": {"name": "疾风"}, "1005": {"name": "护盾", "need_level": 30}})"));
    for (auto [id, level] : {std::pair{1001, 3}, std::pair{1002, 1}}) {
        features::Module93Skill skill;
        skill.Id = id;
        skill.Level = level;
        features::Module93Data::PutSkill(id, skill);
    }
    features::Module93Data::SetSlots(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 1002, 0, 0, 0}));
    Open(features::Module93Window::kRegistryName);
}

}  // namespace

void RegisterModule93Scenes() {
    engine::SceneManager::RegisterScene(
        "Module93", BuildModule93Scene,
        "Module93's skill window: nine skills over two pages, two known, one on the bar");
}

}  // namespace features
