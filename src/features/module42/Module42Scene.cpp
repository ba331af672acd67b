#include "engine/scene/Scene.h"
#include "features/module42/Module42.h"
#include "features/module42/Module42Data.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::OwnLevel;
using scenes::Prepare;

void BuildModule42Scene() {
    Prepare({n::kModule42ConfigTable, ui::ItemUtil::kItemTable});
    OwnLevel(30);
    Open(n::kModule42WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module42ListBody body;
        body.list = {{100000004, 0, 1}, {100000001, 2, 1}, {100000002, 3}};
        framework::Send(features::Module42Note::ListReceived, body);
    };
}

}  // namespace

void RegisterModule42Scenes() {
    engine::SceneManager::RegisterScene("Module42", BuildModule42Scene,
                                        "Module42's window with three entries for a level 30 character");
}

}  // namespace features
