/*
 * Registers two fixture scenes that open Module22's windows without a server. The main scene
 * installs the proxy, opens the window and leaves a reply function with the scene ticker; when
 * run, that function builds a sample record and sends it as a notification.
 */
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg1059.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module22's portrait and name window.
void BuildModule22NameScene() {
    // No proxy or reply is set up here, since this scene only opens the window.
    Prepare({});
    Open(n::kModule22WindowAName);
}

// Module22's main window on its first tab with the own group's record.
void BuildModule22Scene() {
    Prepare({});
    // The proxy is put in place before the window opens, so it is there for whatever the window
    // asks while opening.
    scenes::UseProxy<features::Module22Proxy>();
    Open(n::kModule22MainWindowName);
    // Only stored here, not run. It captures nothing, so it stays valid after this function
    // returns.
    FeatureSceneTicker::reply = [] {
        auto r = std::make_shared<net::Msg0794>();
        r->recordId = 5;
        r->periodStart = 1700000000;
        r->periodEnd = 1700600000;
        r->remainingSeconds = 3600;
        r->portrait = 1;
        r->name = "雷霆";
        r->number = 7;
        // Kept equal to the number of members added by the loop below.
        r->slotCount = 2;
        const char* names[] = {"云天行", "雪见"};
        for (int i = 0; i < 2; ++i) {
            auto m = std::make_unique<net::Msg1059>();
            // The loop gives ids 11 and 12 with levels 30 and 31, so the two rows can be told
            // apart.
            m->entityId = 11 + i;  // player id
            m->name = names[i];
            m->level = 30 + i;
            r->members.push_back(std::move(m));
        }
        framework::Send(features::Module22Note::Got0794, r);
    };
}

}  // namespace

void RegisterModule22Scenes() {
    engine::SceneManager::RegisterScene(
        "Module22", BuildModule22Scene,
        "Module22's main window on its first tab with the own group's record of two members");
    engine::SceneManager::RegisterScene("Module22Name", BuildModule22NameScene, "Module22's portrait and name window");
}

}  // namespace features
