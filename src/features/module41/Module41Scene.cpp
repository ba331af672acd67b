/*
 * Registers a test scene that opens the module's window and hands it a fixed list through the
 * ListReceived notification, the way a real list reaches it.
 */
#include "engine/scene/Scene.h"
#include "features/module41/Module41.h"
#include "features/module41/Module41Names.h"
#include "features/module73/Module73Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule41Scene() {
    Prepare({n::kModule41WindowName, n::kModule73DataTable});
    Open(n::kModule41WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module41ListBody body;
        body.value = 40;
        // States 2, 1 and 0 show the three button forms; two entries count as done for group 101,
        // none for 102.
        body.entries = {{101, 101001, 3, 1, 2}, {101, 101002, 10, 1, 1}, {102, 102001, 25, 0, 0}};
        framework::Send(features::Module41Note::ListReceived, body);
    };
}

}  // namespace

void RegisterModule41Scenes() {
    engine::SceneManager::RegisterScene("Module41", BuildModule41Scene,
                                        "Module41's window with three entries of the development table");
}

}  // namespace features
