// Module103's test scenes: the revive windows of the own character's death.
// RevivePopup: the revive popup on a stage map with the server's revive
// offer (Msg0443, handed on by the request hub) and no free revive left;
// RevivePopupChoice: the same with the revive point's choice beside it.
// CountdownPopup: the countdown popup that a death on the maps 22000-22099
// opens, as the scene opens it.
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module103/Module103.h"
#include "features/module98/Module98Data.h"
#include "features/requesthub/RequestHub.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Retrieve.h"
#include "net/messages/Msg0443.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

void OwnOnMap(int32_t mapId) {
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->MapId = mapId;
    own->Level = 30;
    own->Field6 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
}

void ShowRevivePopup(int32_t mode) {
    scenes::Prepare({ui::ItemUtil::kItemTable});
    OwnOnMap(1001);
    Module98State::current = std::make_shared<Module98Record>();
    scenes::UseProxy<RequestHubProxy>();
    if (ui::ConfigDetailPopup* popup = ui::ConfigDetailPopup::Instance()) popup->Show(15, mode);
    scenes::FeatureSceneTicker::reply = [] {
        net::Msg0443 offer;
        offer.priceCount = 3;
        offer.availableCount = 1;
        if (auto hub = framework::RetrieveProxy<RequestHubProxy>()) hub->OnMsg0443(offer);
    };
}

void BuildRevivePopupScene() { ShowRevivePopup(3); }
void BuildRevivePopupChoiceScene() { ShowRevivePopup(4); }

void BuildCountdownPopupScene() {
    scenes::Prepare({});
    OwnOnMap(22050);
    scene::ILocalPlayerHost().OpenRevivePanel(15, 0, 150, -56);
}

}  // namespace

void RegisterModule103Scenes() {
    engine::SceneManager::RegisterScene(
        "RevivePopup", BuildRevivePopupScene,
        "the revive popup with the revive item's icon and the server's offer: pay 3, no free revive left");
    engine::SceneManager::RegisterScene(
        "RevivePopupChoice", BuildRevivePopupChoiceScene,
        "the revive popup with both choices, revive here above revive at the revive point");
    engine::SceneManager::RegisterScene("CountdownPopup", BuildCountdownPopupScene,
                                        "the countdown popup of a death on the maps 22000-22099");
}

}  // namespace features
