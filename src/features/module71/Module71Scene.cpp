#include <memory>

#include "engine/scene/Scene.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0716.h"
#include "net/messages/Msg0779.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// Module71's window with its info, the player on its stage and the rank
// board with three lines.
void BuildModule71Scene() {
    UseDevBundles();
    Prepare({});
    // The proxy is made with the session; here the scene's reply stands in
    // for its server.
    scenes::UseProxy<features::Module71Proxy>();
    Open(n::kModule71WindowName);
    FeatureSceneTicker::reply = [] {
        auto info = std::make_shared<net::Msg0716>();
        info->infoText1 = "今日剩余3次";
        info->infoText2 = "排名：5";
        info->toggleState = 2;
        framework::Send(framework::AppFacade::Instance(), features::Module71Note::InfoReceived,
                        std::shared_ptr<const net::Msg0716>(info));
        // The player the window stands on its stage.
        auto model = std::make_shared<net::Msg0779>();
        model->playerId = 20001;
        model->modelKind = 1;
        framework::Send(framework::AppFacade::Instance(), features::Module71Note::ModelReceived,
                        std::shared_ptr<const net::Msg0779>(model));
    };
}

}  // namespace

void RegisterModule71Scenes() {
    engine::SceneManager::RegisterScene("Module71", BuildModule71Scene,
                                        "Module71's window with its info and the rank board");
}

}  // namespace features
