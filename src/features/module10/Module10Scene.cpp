/*
 * Registers a test scene that sets up an own character and a slot key, opens the window and leaves
 * a canned list as the ticker's reply. That list goes straight to Module10Data::OnList, so the
 * proxy takes no part in delivering it.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module10/Module10.h"
#include "features/module10/Module10Data.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0895.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module10's window with two candidates, the first flagged.
void BuildModule10Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field6 = 1;
    framework::DataManager::Instance().LocalPlayer = own;
    features::Module10Data::Instance().SlotKey = 2;
    Open(n::kModule10WindowName);
    FeatureSceneTicker::reply = [] {
        net::Msg0895 list;
        list.itemIds = {200001, 200002};
        // OnList refuses a list with fewer flags than ids; here 200001 is paired with 1 and 200002
        // with 0.
        list.flags = {1, 0};
        features::Module10Data::Instance().OnList(list);
    };
}

}  // namespace

void RegisterModule10Scenes() {
    engine::SceneManager::RegisterScene("Module10", BuildModule10Scene,
                                        "Module10's window with two candidates, the first flagged");
}

}  // namespace features
