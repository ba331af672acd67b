/*
 * Sets up a demonstration scene that opens Module09's window and feeds it a made-up list message.
 * Registration stores the builder under a scene name; the builder prepares the item table, opens
 * the window and leaves a lambda that sends the message when it is called.
 */
#include <memory>
#include <tuple>

#include "engine/scene/Scene.h"
#include "features/module09/Module09.h"
#include "features/module09/Module09Data.h"
#include "features/module09/Module09Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0755.h"
#include "net/messages/Msg1014.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module09's window with three positions, two of them holding items.
void BuildModule09Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule09WindowName);
    FeatureSceneTicker::reply = [] {
        auto list = std::make_shared<net::Msg0755>();
        list->slotCount = 3;
        list->used = 2;
        list->total = 9;
        // Position 1 gets no entry, so Module09Window::OnList keeps a null item there and Fill
        // clears that icon while its slot still counts as in use.
        for (auto [index, id, amount] : {std::tuple{0, 200001, 2}, std::tuple{2, 200002, 5}}) {
            auto& e = list->entries.emplace_back(std::make_unique<net::Msg1014>());
            e->index = index;
            e->itemId = id;
            e->amount = amount;
        }
        framework::Send(features::Module09Note::ListReceived, std::shared_ptr<const net::Msg0755>(list));
    };
}

}  // namespace

void RegisterModule09Scenes() {
    engine::SceneManager::RegisterScene("Module09", BuildModule09Scene,
                                        "Module09's window with three positions, two of them holding items");
}

}  // namespace features
