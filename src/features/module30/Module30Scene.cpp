/*
 * Puts Module30's window on screen with fixture data: the entry scene is prepared, the window
 * opened, and a stored reply later sends the entry list as a server answer would.
 */
#include "engine/scene/Scene.h"
#include "features/module30/Module30.h"
#include "features/module31/Module31Scene.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;

void BuildModule30Scene() {
    PrepareModule31EntryScene();
    Open(n::kModule30WindowName);
    // Module31SceneEntries gets false here because this window shows track B.
    FeatureSceneTicker::reply = [] { framework::Send(features::Module30Note::EntryList, Module31SceneEntries(false)); };
}

}  // namespace

void RegisterModule30Scenes() {
    engine::SceneManager::RegisterScene(
        "Module30", BuildModule30Scene,
        "Module30's entry window: one entry owned and trained, one not owned, one locked");
}

}  // namespace features
