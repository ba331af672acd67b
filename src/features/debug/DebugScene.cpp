#include "engine/scene/Scene.h"
#include "features/debug/DebugNames.h"
#include "features/debug/DebugWindow.h"
#include "features/scenes/SceneFixtures.h"
#include "scene/dev/DeveloperTools.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::Open;
using scenes::Prepare;

// The developer's debug window on its command panel (the developer
// setting on, as with --developer).
void BuildDebugScene() {
    Prepare({});
    scene::DeveloperSettings::Enabled = true;
    Open(n::kDebugWindowName);
}

}  // namespace

void RegisterDebugScenes() {
    engine::SceneManager::RegisterScene("Debug", BuildDebugScene, "the developer's debug window on its command panel");
}

}  // namespace features
