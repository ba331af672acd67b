/*
 * Registers a scene by name and builds it on request. The builder prepares the configuration
 * table, opens the window and sets a reply callback, which stores a fixed summary page in
 * Module33Data and then announces it.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module33/Module33.h"
#include "features/module33/Module33Names.h"
#include "features/module33/Module33State.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module33's main window on the second of three pages.
void BuildModule33Scene() {
    Prepare({n::kModule33ConfigTable});
    Open(n::kModule33WindowName);
    FeatureSceneTicker::reply = [] {
        auto s = std::make_shared<features::Module33Summary>();
        s->Id = 301;
        s->Player = std::make_shared<framework::PlayerData>();
        s->Player->EntityId = 9001;
        s->Player->ExtraText = "云天行";
        features::Module33StateOf(*s->Player).DisplayNumber = 12;
        const char* names[] = {"雪见", "龙葵", "紫萱"};
        // The three listed players get the ids 9002 to 9004 and the display numbers 20 to 22;
        // their popup number stays 0.
        for (int32_t i = 0; i < 3; ++i) s->Players.push_back({9002 + i, names[i], 20 + i, 0});
        s->TotalA = 1200;
        s->TotalB = 800;
        s->SupportOpen = true;
        s->JoinOpen = true;
        s->Countdown = 90;
        s->PageIds = {301, 302, 303};
        // The page and its title id are stored before the note goes out: the note has no body, so
        // a listener has to read them from Module33Data.
        features::Module33Data::Summary = s;
        features::Module33Data::SummaryTitleId = 3;
        framework::Send(features::Module33Note::SummaryChanged);
    };
}

}  // namespace

void RegisterModule33Scenes() {
    engine::SceneManager::RegisterScene("Module33", BuildModule33Scene,
                                        "Module33's main window on the second of three pages");
}

}  // namespace features
