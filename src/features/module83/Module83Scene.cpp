/*
 * Registers two scenes that show Module83's window with made-up data. The local player and the map
 * id text are set before the window opens, because its map panel reads both while it builds. What
 * needs a finished window waits in FeatureSceneTicker::reply; that step looks the window up again
 * by name and does nothing if it or a panel it needs is absent.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module83/Module83Window.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/ComponentRegistry.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module83's travel window on map 1001: the map's picture, its points and
// exit, the own character and another player; Module83Travel shows the
// world map tab with the prompt of its first region.
features::Module83Window* PrepareModule83Scene() {
    Prepare({"map"});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = 1001;
    own->MapX = 600;
    own->MapY = 900;
    framework::DataManager::Instance().LocalPlayer = own;
    // Must agree with own->MapId: the map panel takes its first map from this text, but the player
    // markers stay hidden unless MapId is the shown map.
    framework::SceneMath::MapIdText = "1001";
    Open(n::kModule83WindowName);
    return dynamic_cast<features::Module83Window*>(
        ui::ComponentRegistry::Instance().Get(n::kModule83WindowName, false));
}

void ShowModule83Picture(features::Module83Window* window) {
    if (!window || !window->listPanel) return;
    auto other = std::make_shared<framework::PlayerData>();
    other->EntityId = 88;
    // Its marker is the module atlas's sprite of its appearance number.
    other->Kind = 2;
    other->MapX = 1024;
    other->MapY = 1024;
    other->ExtraText = "雪见";
    window->listPanel->AddPlayer(*other);
}

void BuildModule83Scene() {
    PrepareModule83Scene();
    FeatureSceneTicker::reply = [] {
        ShowModule83Picture(dynamic_cast<features::Module83Window*>(
            ui::ComponentRegistry::Instance().Get(n::kModule83WindowName, false)));
    };
}

void BuildModule83TravelScene() {
    PrepareModule83Scene();
    FeatureSceneTicker::reply = [] {
        auto* window = dynamic_cast<features::Module83Window*>(
            ui::ComponentRegistry::Instance().Get(n::kModule83WindowName, false));
        if (!window || !window->tabTwo || !window->secondPanel) return;
        window->tabTwo->Select();
        // Called directly, so that the panels switch whether or not Select runs the tab's press
        // handler.
        window->OnTabClick(window->tabTwo->gameObject());
        // Returns at once on a built panel; otherwise it makes the region buttons that the next
        // lines read.
        window->secondPanel->OnInit();
        if (!window->secondPanel->buttons.empty())
            window->secondPanel->OnMapButtonClick(window->secondPanel->buttons[0]->gameObject());
    };
}

}  // namespace

void RegisterModule83Scenes() {
    engine::SceneManager::RegisterScene(
        "Module83", BuildModule83Scene,
        "Module83's travel window on map 1001 with the own character and another player");
    engine::SceneManager::RegisterScene(
        "Module83Travel", BuildModule83TravelScene,
        "Module83's travel window on its world map tab with the prompt of its first region");
}

}  // namespace features
