/*
 * Registers a test scene that opens Module35's window and supplies a made-up state reply, sent as
 * the same notification a decoded reply uses, so the window can be shown without a server.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module35/Module35.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0695.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module35 with an open draw.
void BuildModule35Scene() {
    Prepare({});
    Open(n::kModule35WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0695>();
        // Values and counters pair up by index. By TierOf the list covers tiers 1 to 5 (3 gives 1,
        // 7 gives 2, 12 gives 3, 16 gives 4, 21 gives 5), and the 0 shows the zero symbol.
        m->tileValues = {3, 7, 12, 21, 0, 5, 16, 9, 1, 20};
        m->tileCounters = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0};
        m->counterA = 125;
        m->counterB = 40;
        m->firstCost = 50;
        m->drawsUsed = 3;
        m->secondCost = 20;
        m->thirdCost = 30;
        m->fourthCost = 10;
        framework::Send(features::Module35Note::StateUpdated, std::shared_ptr<const net::Msg0695>(m));
    };
}

}  // namespace

void RegisterModule35Scenes() {
    engine::SceneManager::RegisterScene("Module35", BuildModule35Scene,
                                        "Module35's window with an open draw of ten tiles");
}

}  // namespace features
