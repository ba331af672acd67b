/*
 * Registers two scenes that show Module29's windows without a server. The main one loads the
 * tables, puts a local player in place, opens the window and leaves a function with the scene
 * ticker that sends a made-up information reply as a notification. The level scene needs only
 * table A and opens its window directly. Nothing is built until the scene manager runs the builder
 * registered under the scene's name.
 */
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module29/Module29.h"
#include "features/module29/Module29LevelWindow.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29State.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0808.h"
#include "net/messages/Msg1130.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module29's window on its information page: level 5, one other member.
void BuildModule29Scene() {
    Prepare({n::kModule29TableA, n::kModule29TableB, ui::ItemUtil::kItemTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    // Has to differ from the member id 901 below, or the listed member would be the player's own
    // character.
    own->EntityId = 900;
    own->Level = 12;
    own->ExtraText = "云天行";
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module29State::IdSet = true;
    Open(n::kModule29WindowName);
    // Stored here and run later by the ticker, so the window is already open when the reply
    // reaches it.
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0808>();
        m->level = 5;
        m->progress = 40;
        m->storedText = "口号";
        auto member = std::make_unique<net::Msg1130>();
        member->memberId = 901;
        member->name = "雪见";
        member->portraitKind = 2;
        member->level = 1001;
        member->badgeNumber = 7;
        m->members.push_back(std::move(member));
        framework::Send(features::Module29Note::Info, m);
    };
}

// Module29's level window on level 5 beside level 6.
void BuildModule29LevelScene() {
    Prepare({n::kModule29TableA});
    features::Module29LevelWindow::Instance()->Open(5);
}

}  // namespace

void RegisterModule29Scenes() {
    engine::SceneManager::RegisterScene("Module29Level", BuildModule29LevelScene,
                                        "Module29's level window on level 5 beside level 6");
    engine::SceneManager::RegisterScene("Module29", BuildModule29Scene,
                                        "Module29's window on its information page: level 5, one other member");
}

}  // namespace features
