/*
 * Registers a scene that loads the item table, writes items into the first seven entries of the
 * shared slot table and then opens Module38's window, which reads that table when it fills its
 * slots.
 */
#include <cstdint>
#include <string>

#include "engine/scene/Scene.h"
#include "features/module38/Module38.h"
#include "features/module38/Module38State.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;

void BuildModule38Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    for (int32_t k = 0; k < 7; ++k) {
        // The keys repeat after three: k = 3 takes 200001 again, with count 4.
        auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k % 3));
        if (item) item->count = k + 1;
        features::Module38State::Slots[k] = item;
    }
    Open(n::kModule38WindowName);
}

}  // namespace

void RegisterModule38Scenes() {
    engine::SceneManager::RegisterScene("Module38", BuildModule38Scene,
                                        "Module38's window with seven slots holding items");
}

}  // namespace features
