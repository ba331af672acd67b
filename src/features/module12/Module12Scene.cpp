#include <memory>

#include "engine/scene/Scene.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Names.h"
#include "features/module12/Module12Window.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0985.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module12's window on its entry 101 (star 1, level 3).
void BuildModule12Scene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule12Table, n::kModule12RuleTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module12Window::preselectedId = 101;
    Open(n::kModule12WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0985>();
        m->ids = {205, 101};
        m->levels = {100, 3};
        m->progress = {0, 400};
        m->options = {0, 0};
        m->extras = {0, 0};
        if (features::Module12Window::instance) features::Module12Window::instance->OnListReceived(m);
    };
}

}  // namespace

void RegisterModule12Scenes() {
    engine::SceneManager::RegisterScene("Module12", BuildModule12Scene,
                                        "Module12's window on its entry 101 at star 1, level 3");
}

}  // namespace features
