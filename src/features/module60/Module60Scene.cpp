/*
 * Offers Module60's window as a named test scene. The builder runs PrepareItemScene before it
 * opens the window, because the window reads the local player and the settings table while it is
 * built.
 */
#include "engine/scene/Scene.h"
#include "features/items/ItemsScene.h"
#include "features/module60/Module60.h"
#include "features/module60/Module60Names.h"
#include "features/scenes/SceneFixtures.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;

void BuildModule60Scene() {
    PrepareItemScene(0);
    Open(n::kModule60WindowName);
}

}  // namespace

void RegisterModule60Scenes() {
    engine::SceneManager::RegisterScene("Module60", BuildModule60Scene,
                                        "Module60's upgrade window on the own character's worn and carried pieces");
}

}  // namespace features
