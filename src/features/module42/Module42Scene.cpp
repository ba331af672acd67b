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
        // Every activity of the development table: the escort (100000031)
        // with its own caption and state text, and the one of levels 150 to
        // 200, which a level 30 character does not see.
        body.list = {{100000004, 0, 1}, {100000001, 2, 1}, {100000002, 3}, {100000031, 0},
                     {100000003, 1},    {100000005, 0},    {100000006, 0}, {100000007, 2}};
        framework::Send(features::Module42Note::ListReceived, body);
    };
}

}  // namespace

void RegisterModule42Scenes() {
    engine::SceneManager::RegisterScene(
        "Module42", BuildModule42Scene,
        "Module42's window with the development table's activities for a level 30 character");
}

}  // namespace features
