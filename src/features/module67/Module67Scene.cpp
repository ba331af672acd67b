/*
 * Builds a test scene for the list window by putting two fixed rows into the shared InfoEntries
 * and only then opening the window.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/instance/InfoPanel.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67.h"
#include "features/module67/Module67Names.h"
#include "features/scenes/SceneFixtures.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;

void BuildModule67Scene() {
    Prepare({});
    // The list is static and outlives the scene, so it is emptied first: building the scene twice
    // still gives two rows, not four.
    features::Module66Data::InfoEntries.clear();
    for (const auto& [index, name, a, b] :
         std::vector<std::tuple<int32_t, std::string, int32_t, int32_t>>{{1, "云天行", 30, 4}, {2, "风无痕", 12, 1}}) {
        features::InfoEntry e;
        e.firstNumber = index;
        e.name = name;
        e.groupValue = a;
        e.thirdNumber = b;
        features::Module66Data::InfoEntries.push_back(e);
    }
    Open(n::kModule67WindowName);
}

}  // namespace

void RegisterModule67Scenes() {
    engine::SceneManager::RegisterScene("Module67", BuildModule67Scene, "Module67's list of two rows");
}

}  // namespace features
