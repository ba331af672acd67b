#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "features/module40/Module40.h"
#include "features/module40/Module40Names.h"
#include "features/module40/Module40SecondWindow.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::OwnWithBalance;
using scenes::Prepare;

// Module40's window on a progress entry with three rows (its state filled
// here, as nothing in the game fills it).
void BuildModule40Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule40WindowName);
    FeatureSceneTicker::reply = [] {
        using features::Module40State;
        Module40State::Tabs = {"每日", "每周", "活动"};
        Module40State::Badges = {1, 0, 3};
        Module40State::StartTime = 1767225600;
        Module40State::EndTime = 1767830400;
        auto entry = features::Module40Entry::Create();
        entry->kind = 1004;
        entry->description = "完成以下目标领取奖励";
        entry->progress = 3;
        entry->target = 5;
        for (int32_t r = 0; r < 3; ++r) {
            features::Module40ItemRow row;
            row.title = "第" + std::to_string(r + 1) + "档";
            row.state = r;
            for (int32_t k = 0; k <= r; ++k)
                if (auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k))) row.items.push_back(item);
            entry->rows.push_back(row);
        }
        Module40State::Current = entry;
        framework::Send(features::Module40Note::Refresh);
    };
}

// Module40's second window: four rows of its table in the states 0, 1, 2, 1
// and the bar at 1200 of 2000 (the record filled here, as nothing in the
// game fills it).
void BuildModule40SecondScene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule40SecondTable});
    OwnWithBalance(0)->Field5 = 2;
    auto record = std::make_shared<features::Module40SecondRecord>();
    record->current = 1200;
    record->target = 2000;
    record->rowStates = {0, 1, 2, 1};
    features::Module40SecondState::Current = record;
    Open(n::kModule40SecondWindowName);
}

}  // namespace

void RegisterModule40Scenes() {
    engine::SceneManager::RegisterScene(
        "Module40Second", BuildModule40SecondScene,
        "Module40's second window: four rows in their states and the bar at 1200 of 2000");
    engine::SceneManager::RegisterScene("Module40", BuildModule40Scene,
                                        "Module40's window on a progress entry with three rows of rewards");
}

}  // namespace features
