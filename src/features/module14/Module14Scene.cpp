/*
 * Registers a development scene that shows the board window without a server. The builder prepares
 * the item table and the proxy, opens the window, and leaves a made-up page reply with the scene
 * ticker, which stands in for the server's answer.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module14/Module14.h"
#include "features/module14/Module14Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0918.h"
#include "net/messages/Msg1143.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module14's board window with board 1's first page.
void BuildModule14Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    scenes::UseProxy<features::Module14Proxy>();
    Open(n::kModule14BoardWindowName);
    // The reply is stored as a callback and not sent here, because a board page drops data that
    // comes before its grid is built.
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0918>();
        m->boardKind = 1;
        m->pageNumber = 1;
        m->pageCount = 3;
        const char* names[] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto& row = m->rows.emplace_back(std::make_unique<net::Msg1143>());
            row->first = i + 1;
            row->name = names[i];
            // Gives 123456, 61728 and 41152, so the rows all go through the thousands format.
            row->value = 123456 / (i + 1);
            row->fourth = 60 - i;
            row->fifth = 3 - i;
        }
        framework::Send(features::Module14Note::PageData, std::shared_ptr<const net::Msg0918>(m));
    };
}

}  // namespace

void RegisterModule14Scenes() {
    engine::SceneManager::RegisterScene("Module14", BuildModule14Scene,
                                        "Module14's board window on board 1's first page of three rows");
}

}  // namespace features
