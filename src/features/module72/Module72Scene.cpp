/*
 * Registers a test scene that opens Module72's window and, through the ticker's reply callback,
 * sends it three made-up entries as a ListReceived notification, so the list can be seen without a
 * server.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module72/Module72.h"
#include "features/module72/Module72Names.h"
#include "features/module92/Module92Shared.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module72's window; three entries of its first tab arrive on frame 3.
void BuildModule72Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule72WindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<features::Module92Entry> list(3);
        // The rows cover the branches of the entry view: prices 50, 0 and 150, so the second shows
        // no price, and limits 5, 5 and 0, so two show 5 - 3 = 2 left and the third the no-limit
        // text.
        for (int32_t i = 0; i < 3; ++i) {
            list[size_t(i)].ItemId = std::to_string(200001 + i);
            list[size_t(i)].Kind = 2 + i % 2;
            list[size_t(i)].Price = i == 1 ? 0 : 50 * (i + 1);
            list[size_t(i)].extra11 = i == 2 ? 0 : 5;
            list[size_t(i)].extra10 = 3;
        }
        framework::Send(features::Module72Note::ListReceived, list);
    };
}

}  // namespace

void RegisterModule72Scenes() {
    engine::SceneManager::RegisterScene("Module72", BuildModule72Scene,
                                        "Module72's window with three entries of its first tab");
}

}  // namespace features
