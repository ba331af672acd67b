/*
 * Registers a test scene that opens Module66's window and sets a reply hook that sends
 * CountArrived with 4, so that the count label can be seen filled without a server.
 */
#include "engine/scene/Scene.h"
#include "features/module66/Module66.h"
#include "features/module66/Module66Names.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule66Scene() {
    Prepare({});
    Open(n::kModule66WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module66Note::CountArrived, 4); };
}

}  // namespace

void RegisterModule66Scenes() {
    engine::SceneManager::RegisterScene("Module66", BuildModule66Scene, "Module66's three cards with a count of 4");
}

}  // namespace features
