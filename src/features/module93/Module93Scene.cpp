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
#include "scene/combat/CombatNames.h"

namespace features {
namespace {

using scenes::Open;
using scenes::Prepare;

// Module93's skill window on the development table: nine skills of the own
// kind (two pages), two of them known, one on the bar.
void BuildModule93Scene() {
    Prepare({scene::combat_names::kSkillTable});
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
