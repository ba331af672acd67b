/*
 * Builds three preview scenes for Module95's windows and registers them by name with the
 * SceneManager. Each builder prepares config tables and then opens its window. The status scene
 * also sets a local player and the active flag beforehand, and leaves a reply function with
 * FeatureSceneTicker that sends a sample record as a notification.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module95/Module95.h"
#include "features/module95/Module95Names.h"
#include "features/module96/Module96State.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0706.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// Module95's choice window with the development items on its cards.
void BuildModule95ChoiceScene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule95ChoiceWindowName);
}

// Module95's status window with the activity running and a record of level
// 4 (the second title, twelve beside the middle icon) on frame 3.
void BuildModule95Scene() {
    UseDevBundles();
    auto player = std::make_shared<framework::LocalPlayerData>();
    // The panel subtracts one from Field6 to name the own icon's sprite, so 2 picks the sprite
    // numbered 1.
    player->Field6 = 2;
    framework::DataManager::Instance().LocalPlayer = player;
    Prepare({ui::ItemUtil::kItemTable, n::kModule95LevelTable, n::kModule95AttributeTable});
    // Set before the window opens: the panel reads this flag when its atlas arrives, and while it
    // is false it builds the empty message instead of the record's elements.
    features::Module96State::Active = true;
    Open(n::kModule95WindowName);
    FeatureSceneTicker::reply = [] {
        auto r = std::make_shared<net::Msg0706>();
        // Level 4 fills four pips and looks up the requirements of level 5; the value 36.5 is cut
        // to 36 on the bar.
        r->level = 4, r->title = 2, r->middleNumber = 12, r->itemId = 200012, r->partnerIcon = 3;
        r->value = 36.5, r->jumpCount = 3, r->text = "与伙伴同行", r->time = 1700000000;
        framework::Send(features::Module95StatusNote::Record, r);
    };
}

// Module95's gift window with its three offers.
void BuildModule95GiftScene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule95GiftWindowName);
}

}  // namespace

void RegisterModule95Scenes() {
    engine::SceneManager::RegisterScene("Module95Choice", BuildModule95ChoiceScene,
                                        "Module95's choice window with the development items on its cards");
    engine::SceneManager::RegisterScene("Module95", BuildModule95Scene,
                                        "Module95's status window with the activity running and a record of level 4");
    engine::SceneManager::RegisterScene("Module95Gift", BuildModule95GiftScene,
                                        "Module95's gift window with its three offers");
}

}  // namespace features
