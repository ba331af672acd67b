/*
 * Feeds Module27's rank window with made-up data, so it can be looked at without a real reply. The
 * builder opens the window and leaves a lambda in FeatureSceneTicker::reply, which sends the info
 * and then the page as the notifications Module27Note defines.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module27/Module27.h"
#include "features/module27/Module27Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0936.h"
#include "net/messages/Msg0950.h"
#include "net/messages/Msg1146.h"
#include "net/messages/Msg1148.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module27's rank window with a page of three entries and the info.
void BuildModule27Scene() {
    Prepare({});
    Open(n::kModule27WindowName);
    FeatureSceneTicker::reply = [] {
        auto info = std::make_shared<net::Msg0950>();
        // This time lies 100000 seconds after the start and 300000 before the end, so the ranking
        // is running. It is 80000 seconds into its UTC day, past kResetTime (57600), which leaves
        // 64000 seconds to the next reset.
        info->serverTime = 1700000000;
        info->info = std::make_unique<net::Msg1146>();
        info->info->startTime = 1699900000;
        info->info->endTime = 1700300000;
        info->info->description = "rules";
        framework::Send(features::Module27Note::Info, info);
        auto page = std::make_shared<net::Msg0936>();
        page->pageCount = 3;
        page->page = 0;
        page->own = std::make_unique<net::Msg1148>();
        page->own->rank = 12;
        page->own->value = 340;
        const char* names[3] = {"云天行", "雪见", "龙葵"};
        // Ranks 1 to 3 get the values 900, 800 and 700; three entries leave two of the window's
        // kRows unfilled.
        for (int32_t i = 0; i < 3; ++i) {
            auto& e = page->entries.emplace_back(std::make_unique<net::Msg1148>());
            e->rank = i + 1;
            e->name = names[i];
            e->value = 900 - 100 * i;
        }
        framework::Send(features::Module27Note::Page, page);
    };
}

}  // namespace

void RegisterModule27Scenes() {
    engine::SceneManager::RegisterScene(
        "Module27", BuildModule27Scene,
        "Module27's rank window with a page of three entries, the own rank and the info");
}

}  // namespace features
