/*
 * Registers a development scene that opens the exchange window and fills both offers from fixed
 * item ids. The builder prepares the item table, sets the partner's name and opens the window; the
 * offers follow later, when the scene ticker runs the callback left in its reply slot.
 */
#include <cstdint>

#include "engine/scene/Scene.h"
#include "features/items/ItemCatalog.h"
#include "features/module34/Module34.h"
#include "features/module34/Module34Data.h"
#include "features/module34/Module34Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module34's exchange window with two items on each side.
void BuildModule34Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    features::Module34Data::PartnerName = "玩家乙";
    Open(n::kModule34WindowName);
    FeatureSceneTicker::reply = [] {
        auto item = [](const char* id, int32_t index, int32_t count) {
            features::ItemPtr i = ui::ItemUtil::GetItemData(id);
            // Index and count are set only on an item that was found; for an unknown id the null
            // goes into the offer as it is.
            if (i) {
                i->Index = index;
                i->count = count;
            }
            return i;
        };
        framework::Send(features::Module34Note::PartnerOfferA,
                        features::Module34Offer{item("200001", 0, 1), item("200003", 1, 5)});
        framework::Send(features::Module34Note::OwnOfferA, features::Module34Offer{item("200002", 4, 1)});
    };
}

}  // namespace

void RegisterModule34Scenes() {
    engine::SceneManager::RegisterScene("Module34", BuildModule34Scene,
                                        "Module34's exchange window with items on both sides");
}

}  // namespace features
