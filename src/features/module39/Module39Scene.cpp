#include "engine/scene/Scene.h"
#include "features/module39/Module39.h"
#include "features/module39/Module39Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule39Scene() {
    Prepare({n::kModule39ConfigTable});
    Open(n::kModule39WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module39Data::Entries = {{1, "云天行", 75, 3}, {2, "雪见", 96, 2}, {3, "龙葵", 130, 1}};
        features::Module39Data::Featured = features::Module39Featured{"本周之星", "云天行"};
        features::Module39Data::FeaturedLook = features::Module39Look{};
        framework::Send(features::Module39Note::ListChanged);
    };
}

}  // namespace

void RegisterModule39Scenes() {
    engine::SceneManager::RegisterScene("Module39", BuildModule39Scene,
                                        "Module39's window with three entries and the featured one");
}

}  // namespace features
