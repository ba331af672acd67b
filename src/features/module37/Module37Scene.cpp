/*
 * Fills the board window with made-up replies, so that it can be looked at without a server's
 * answers. The scene opens the window and leaves a function with the ticker, which hands a state
 * and a log to the window's own reply methods, past the proxy and the mediator.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module37/Module37.h"
#include "features/module37/Module37Names.h"
#include "features/module37/Module37Window.h"
#include "features/scenes/SceneFixtures.h"
#include "net/messages/Msg0991.h"
#include "net/messages/Msg0992.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1047.h"
#include "net/messages/Msg1152.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::OwnWithBalance;
using scenes::Prepare;

// Module37's board with its prizes, slots and log.
void BuildModule37Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    OwnWithBalance(640);
    Open(n::kModule37WindowName);
    FeatureSceneTicker::reply = [] {
        auto* window = features::Module37Window::instance.get();
        if (!window) return;
        // ShowRecords writes into labels that BuildLayout makes. If the atlas has not come yet,
        // the failure path lays the window out without it.
        if (!window->laidOut) window->OnBundleFailed();
        auto state = std::make_shared<net::Msg0991>();
        for (int32_t i = 0; i < 9; ++i) {
            auto& slot = state->slots.emplace_back(std::make_unique<net::Msg1152>());
            // The fifth slot is a taken one, its id negated. It is shown highlighted, and its
            // second counter of 8 stays out of the claim sum, which becomes 72 - 8 = 64.
            slot->itemId = i == 4 ? -200005 : 200001 + i;
            slot->count = 1;
            slot->firstCounter = i + 1;
            slot->secondCounter = 2 * i;
            slot->mark = i == 2 ? 1 : 0;
        }
        for (int32_t i = 0; i < 6; ++i)
            state->prizes.emplace_back(std::make_unique<net::Msg1014>())->itemId = 200010 + i;
        state->combinedPrizes.emplace_back(std::make_unique<net::Msg1014>())->itemId = 200020;
        state->secondsLeft = 3725;
        // The two ends are 604800 seconds apart, which is seven days.
        state->periodStart = 1767225600;
        state->periodEnd = 1767830400;
        window->ShowState(state);
        auto records = std::make_shared<net::Msg0992>();
        records->progressFirst = 3;
        records->progressSecond = 9;
        records->duration = 12345;
        const char* names[] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto& e = records->entries.emplace_back(std::make_unique<net::Msg1047>());
            e->playerName = names[i];
            e->itemId = 200001 + i;
            e->number = i + 1;
            e->count = 2;
        }
        window->ShowRecords(records);
    };
}

}  // namespace

void RegisterModule37Scenes() {
    engine::SceneManager::RegisterScene("Module37", BuildModule37Scene,
                                        "Module37's board with its prizes, nine slots and a log of three records");
}

}  // namespace features
