#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module78/Module78.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// The character window of a tier-1 character of class 3 without a group;
// its model loads from the development bundles. The values no server
// message fills (the pairs, the pools, score, rating, panel value) show no
// text, as in the game.
void BuildModule78Scene() {
    UseDevBundles();
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ExtraText = "云天行";
    own->Level = 1234;
    own->Field6 = 3;
    for (auto [number, value] : {std::pair{3, 45}, {4, 120}, {5, 30}, {6, 88}})
        features::SetModule78Stat(*own, number, value);
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule78WindowName);
}

}  // namespace

void RegisterModule78Scenes() {
    engine::SceneManager::RegisterScene(
        "Module78", BuildModule78Scene,
        "the character window of a class 3 character without a group, its model from the bundles");
}

}  // namespace features
