/*
 * Registers a test scene that opens the kind 0 window and hands the scene ticker a function
 * building one made-up reply. That function applies the message straight to the open window, so
 * the proxy takes no part.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module18/Module18.h"
#include "features/module18/Module18Names.h"
#include "features/scenes/SceneFixtures.h"
#include "net/messages/Msg0900.h"
#include "net/messages/Msg1014.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule18Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule18WindowAName);
    FeatureSceneTicker::reply = [] {
        net::Msg0900 m;
        m.actionCount = 12;
        for (int32_t i = 0; i < 8; ++i) {
            auto& e = m.rewards.emplace_back(std::make_unique<net::Msg1014>());
            // The ids cycle through 200001 to 200003, so items repeat around the ring while the
            // amounts run from 1 to 8.
            e->itemId = 200001 + i % 3;
            e->amount = i + 1;
        }
        m.startTime = 1700000000;
        // 604800 seconds after the start, which is seven days.
        m.endTime = 1700604800;
        // 1 hour, 2 minutes and 5 seconds.
        m.remainingSeconds = 3725;
        m.buttonValues = {0, 5, 0};
        m.infoNumber = 66;
        if (features::Module18WindowA::Instance) features::Module18WindowA::Instance->ApplyInfo(m);
    };
}

}  // namespace

void RegisterModule18Scenes() {
    engine::SceneManager::RegisterScene("Module18", BuildModule18Scene,
                                        "Module18's first window with eight rewards, its dates and a countdown");
}

}  // namespace features
